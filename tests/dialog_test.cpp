// The dialogue, driven through pipes with no terminal: prompts, end answers, names, messages.

#include "beh.h"
#include "pomocky.h"
#include "scenar.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <unistd.h>

namespace {

struct pripad {
    const char* meno;
    std::map<std::string, std::string> subory; // files in the working directory
    std::string vstup;
    std::string vystup;
};

std::ostream& operator<<(std::ostream& o, const pripad& p)
{
    return o << p.meno;
}

const std::string dlhy_nazov(150, 'd');
// A name of 97 characters, with its line end 98: read whole, as any answer of ordinary length.
const std::string nazov_97 = std::string(93, 'n') + ".txt";

const pripad pripady[] = {
    { "k_konci", {}, "k\n", V },
    { "velke_K_konci", {}, "K\n", V },
    { "prazdny_riadok_konci", {}, "\n", V },
    { "k_s_cr_lf_konci", {}, "k\r\n", V },
    { "prazdny_riadok_s_cr_lf_konci", {}, "\r\n", V },
    { "chybajuce_subory_potom_K", {}, "nie.txt\nziaden\nK\n", V + N + V + N + V },
    { "kk_je_nazov", {}, "kk\nk\n", V + N + V },
    { "k_s_medzerou_je_nazov", {}, "k \nk\n", V + N + V },
    { "medzera_pred_k_je_nazov", {}, " k\nk\n", V + N + V },
    { "subor_kk_sa_vypise", { { "kk", "ahoj\n" } }, "kk\nk\n", V + "ahoj\n" + V },
    { "medzery_na_krajoch_zostanu", { { " a.txt ", "s medzerami\n" }, { "a.txt", "bez\n" } },
        " a.txt \na.txt\n a.txt\nk\n", V + "s medzerami\n" + V + "bez\n" + V + N + V },
    { "velkost_pismen_zostane", { { "Velke.TXT", "x\n" } }, "velke.txt\nVelke.TXT\nk\n",
        V + N + V + "x\n" + V },
    { "kratsi_nazov_po_dlhsom", { { "dlhy_nazov.txt", "1\n" }, { "kr.txt", "2\n" } },
        "dlhy_nazov.txt\nkr.txt\nk\n", V + "1\n" + V + "2\n" + V },
    { "lomky_v_nazve", { { "pod/a.txt", "v podadresari\n" } }, "pod/a.txt\n./pod/../pod/a.txt\nk\n",
        V + "v podadresari\n" + V + "v podadresari\n" + V },
    { "prazdny_subor", { { "prazdny", "" } }, "prazdny\nk\n", V + V },
    { "cr_lf_pri_nazve", { { "a.txt", "x\n" } }, "a.txt\r\nk\r\n", V + "x\n" + V },
    { "subor_s_cr_v_nazve_bez_lf", { { "a.txt\r", "s cr\n" } }, "a.txt\r",
        V + "s cr\n" + V + "\n" },
    { "nazov_97_znakov", { { nazov_97, "97\n" } }, nazov_97 + "\nk\n", V + "97\n" + V },
    { "dlhy_nazov_cely", { { dlhy_nazov, "dlhy\n" } }, dlhy_nazov + "\nk\n", V + "dlhy\n" + V },
    { "dlhy_riadok_je_jedna_odpoved", {}, std::string(250, 'k') + "\nk\n", V + N + V },
    { "koniec_vstupu_bez_odpovede", {}, "", V + "\n" },
    { "koniec_vstupu_po_nazve", {}, "nie.txt\n", V + N + V + "\n" },
    { "posledna_odpoved_bez_lf_si_necha_znak", { { "abc", "z\n" } }, "abc", V + "z\n" + V + "\n" },
    { "nula_v_odpovedi", { { "a", "nesmie sa vypisat\n" } }, std::string("a\0b\n", 4) + "k\n",
        V + N + V },
    { "nula_na_zaciatku", {}, std::string("\0\n", 2) + "k\n", V + N + V },
    { "priecinok", { { "pod/x", "" } }, "pod\npod/\n.\nk\n", V + N + V + N + V + N + V },
    // Answer files as Windows tools write them: Notepad's mark, PowerShell's UTF-16.
    { "utf8_so_znackou", { { "a.txt", "x\n" } },
        "\xef\xbb\xbf"
        "a.txt\r\nk\r\n",
        V + "x\n" + V },
    { "utf16le_so_znackou",
        { { "\xc4\x8c"
            "aj.txt",
              "caj\n" },
            { "a.txt", "x\n" } },
        v_kodovani("\xef\xbb\xbf\xc4\x8c"
                   "aj.txt\r\na.txt\r\nK\r\nnie\r\n",
            "UTF-16LE"),
        V + "caj\n" + V + "x\n" + V },
    { "utf16be_so_znackou", { { "a.txt", "x\n" } },
        v_kodovani("\xef\xbb\xbf"
                   "a.txt\nk\n",
            "UTF-16BE"),
        V + "x\n" + V },
    { "znacka_len_na_zaciatku", { { "a.txt", "x\n" } },
        "a.txt\n\xef\xbb\xbf"
        "a.txt\nk\n",
        V + "x\n" + V + N + V },
};

class dialog : public testing::TestWithParam<pripad> { };

TEST_P(dialog, cez_rury)
{
    const pripad& p = GetParam();
    adresar a;
    for (const auto& [nazov, obsah] : p.subory) {
        if (const auto lomka = nazov.rfind('/'); lomka != std::string::npos)
            a.priecinok(nazov.substr(0, lomka));
        a.subor(nazov, obsah);
    }
    const vysledok v = spusti_cez_rury(p.vstup, a.cesta());
    ASSERT_FALSE(v.vyprsal) << "hung; output so far: " << v.vystup;
    EXPECT_EQ(v.vystup, p.vystup);
    EXPECT_EQ(v.chyby, "");
    EXPECT_TRUE(skoncil_nulou(v.stav)) << "status " << v.stav;
}

INSTANTIATE_TEST_SUITE_P(, dialog, testing::ValuesIn(pripady),
    [](const testing::TestParamInfo<pripad>& i) { return std::string(i.param.meno); });

TEST(dialog_po_jednej_odpovedi, ziadne_zaseknutie)
{
    // A program that answers only once it sees the prompt: every prompt, message and page
    // must reach the pipe before prezerac waits, or both would wait for ever.
    adresar a;
    a.subor("30.txt", riadky(1, 30));
    nastavenie_terminalu n;
    n.adresar = a.cesta();
    n.bez_terminalu = true;
    terminal t(n);
    ASSERT_TRUE(otvor(t, "nie.txt", N + V));
    ASSERT_TRUE(otvor(t, "30.txt", riadky(1, 23) + Z + riadky(24, 30) + V));
    t.zaves(); // the answers end here
    EXPECT_TRUE(skoncil_nulou(t.skonci()));
    EXPECT_EQ(t.vystup(), V + N + V + riadky(1, 23) + Z + riadky(24, 30) + V + "\n");
}

TEST(dialog_nazvy, ako_ich_pise_shell)
{
    // Through a pipe too: ~/ for the home, a paste's quotes and blank, backslash escapes; a
    // name that opens as typed wins.
    adresar a;
    a.priecinok("domov");
    a.subor("domov/poznamky.txt", "doma\n");
    a.subor("moje poznamky.txt", "s medzerou\n");
    a.subor("a.txt", "bez apostrofov\n");
    a.subor("'a.txt'", "v apostrofoch\n");
    moznosti_rur m;
    m.prostredie = { { "HOME", a.cesta() + "/domov" } };
    const vysledok v = spusti_cez_rury("~/poznamky.txt\n'moje poznamky.txt' \nmoje\\ poznamky.txt\n"
                                       "'a.txt'\n\"a.txt\"\n~/nie.txt\nk\n",
        a.cesta(), m);
    EXPECT_EQ(v.vystup,
        V + "doma\n" + V + "s medzerou\n" + V + "s medzerou\n" + V + "v apostrofoch\n" + V
            + "bez apostrofov\n" + V + N + V);
    EXPECT_TRUE(skoncil_nulou(v.stav));
}

TEST(dialog_nazvy, ani_tak_nie_vlastny_vystup)
{
    // Written as a shell's user writes it, the file our output goes into is still refused.
    adresar a;
    moznosti_rur m;
    m.vystup_do = "out.txt";
    m.prostredie = { { "HOME", a.cesta() } };
    const vysledok v = spusti_cez_rury("'out.txt' \n~/out.txt\nk\n", a.cesta(), m);
    EXPECT_TRUE(skoncil_nulou(v.stav)) << v.stav;
    std::ifstream f(a.cesta() + "/out.txt", std::ios::binary);
    const std::string zapisane { std::istreambuf_iterator<char>(f), {} };
    EXPECT_EQ(zapisane, V + N + V + N + V);
}

TEST(dialog_nazvy, v_sprave_cez_ruru_ako_su)
{
    // Through a pipe a message names the file byte for byte, its line feed too; the answer
    // spells it as a shell's $'...'.
    adresar a;
    ASSERT_EQ(symlink("/proc/self/mem", (a.cesta() + "/mem\nX").c_str()), 0);
    const vysledok v = spusti_cez_rury("$'mem\\nX'\nk\n", a.cesta());
    EXPECT_EQ(v.vystup, V + "Neda sa citat subor mem\nX.\n" + V);
}

TEST(dialog_prikazovy_riadok, nic_nemeni)
{
    adresar a;
    a.subor("a.txt", "obsah\n");
    for (const std::vector<std::string>& argumenty :
        { std::vector<std::string> { "--help" }, { "a.txt" }, { "-", "k", "x y" } }) {
        const vysledok v = spusti_cez_rury("a.txt\nk\n", a.cesta(), argumenty);
        EXPECT_EQ(v.vystup, V + "obsah\n" + V) << argumenty[0];
        EXPECT_TRUE(skoncil_nulou(v.stav));
    }
}

TEST(dialog_bezpecnost, odpoved_nespusti_prikaz)
{
    adresar a;
    const vysledok v
        = spusti_cez_rury("$(touch zle)\n;touch zle\n|touch zle\n%s%n%x\nk\n", a.cesta());
    EXPECT_EQ(v.vystup, V + N + V + N + V + N + V + N + V);
    EXPECT_FALSE(std::ifstream(a.cesta() + "/zle").good());
}

TEST(dialog_obrovska_odpoved, neskonci_zle)
{
    // Far longer than any path: read to its end, refused, and memory stays bounded: the
    // program keeps no more of an answer than the longest it could open (odpoved.h), so 32 MiB
    // typed take no more than a few MiB beyond what a short answer took. Measured while the
    // program waits for its next answer, one answer at a time.
    adresar a;
    nastavenie_terminalu n;
    n.adresar = a.cesta();
    n.bez_terminalu = true;
    terminal t(n);
    ASSERT_TRUE(t.cakaj_na(V));
    t.posli("nie.txt\n");
    ASSERT_TRUE(t.cakaj_na(N + V)) << t.vystup();
    const long po_kratkej = spicka_pamate_kib(t.pid());
    t.posli(std::string(32 << 20, 'x') + "\n");
    ASSERT_TRUE(t.cakaj_na(N + V, 20000)) << t.zvysok();
    const long po_dlhej = spicka_pamate_kib(t.pid());
    ASSERT_GT(po_kratkej, 0);
    EXPECT_LT(po_dlhej - po_kratkej, 8 * 1024) << po_dlhej << " KiB against " << po_kratkej;
    t.posli("k\n");
    EXPECT_TRUE(skoncil_nulou(t.skonci()));
    EXPECT_EQ(t.vystup(), V + N + V + N + V);
}

TEST(dialog_vela_kol, konci_nulou)
{
    adresar a;
    std::string vstup, vystup;
    for (int i = 0; i < 1000; ++i) {
        vstup += "chyba" + std::to_string(i) + "\n";
        vystup += V + N;
    }
    const vysledok v = spusti_cez_rury(vstup + "K\n", a.cesta());
    EXPECT_EQ(v.vystup, vystup + V);
    EXPECT_TRUE(skoncil_nulou(v.stav));
}

} // namespace
