// Tab's list of names at a real terminal emulator (tmux): names are shown, never obeyed, and
// the question before a long list takes one whole key.

#include "beh.h"
#include "pomocky.h"
#include "scenar.h"
#include "tmux.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

class zoznam_tmux : public testing::Test {
protected:
    void SetUp() override
    {
#ifndef PREZERAC_S_EDITOROM
        GTEST_SKIP() << "built without libedit: no line editor at the prompt";
#endif
        if (std::system("command -v tmux >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "needs tmux";
    }
    std::string prikaz() const
    {
        return "cd '" + a.cesta() + "' && LC_ALL=C.UTF-8 '" PREZERAC_CESTA "'";
    }
    /// Types `text`, presses `klaves`, and waits until the screen has settled.
    static bool stlac(okno_tmux& o, const std::string& text, const std::string& klaves)
    {
        if (!text.empty())
            o.pis(text);
        o.klaves(klaves);
        return o.dobehni();
    }
    adresar a;
};

TEST_F(zoznam_tmux, mena_neprevezmu_terminal)
{
    // Names that set the title, switch to the other screen and hide the cursor, were they
    // written as they are.
    a.subor("ev\x1b]2;PWNED\x07.txt", "titul\n");
    a.subor("ev\x1b[?1049h\x1b[?25l.txt", "obrazovka\n");
    okno_tmux o(prikaz());
    ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
    const std::string titul = o.titul();
    const std::string rezimy = o.rezimy();
    // The first Tab adds their common start, the next lists them.
    ASSERT_TRUE(stlac(o, "ev", "Tab") && stlac(o, "", "Tab")) << o.obrazovka();
    ASSERT_TRUE(o.cakaj_na("ev^[[?1049h^[[?25l.txt  ev^[]2;PWNED^G.txt\n")) << o.obrazovka();
    EXPECT_EQ(o.titul(), titul);
    EXPECT_EQ(o.rezimy(), rezimy);
    // The marks stand out as a listing's controls do.
    EXPECT_NE(o.obrazovka(true).find("ev\x1b[7m^["), std::string::npos) << o.obrazovka(true);
    // The last answer ends the program: no probe of dobehni after it.
    ASSERT_TRUE(stlac(o, "", "C-u"));
    ASSERT_TRUE(ukonci(o));
    EXPECT_EQ(o.titul(), titul);
    EXPECT_EQ(o.rezimy(), rezimy);
}

TEST_F(zoznam_tmux, klavesy_libedit_a_tab_po_spolocnom_zaciatku)
{
    // libedit's own keys (its command line, its search) start nothing and insert nothing; the
    // Tab after one that added a common start lists.
    a.subor("a.txt", "obsah a\n");
    a.subor("moj_1.txt", "1\n");
    a.subor("moj_2.txt", "2\n");
    okno_tmux o(prikaz());
    ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
    o.pis("a.t");
    for (const char* klaves : { "M-x", "C-r", "C-l", "M-d" })
        o.klaves(klaves);
    ASSERT_TRUE(o.dobehni()) << o.obrazovka();
    // The prompt's own colon is the only one: no command line of libedit's opened.
    EXPECT_EQ(o.obrazovka().find(": "), o.obrazovka().rfind(": ")) << o.obrazovka();
    EXPECT_EQ(o.obrazovka().find("bck"), std::string::npos) << o.obrazovka();
    ASSERT_TRUE(stlac(o, "xt", "Enter")) << o.obrazovka();
    ASSERT_TRUE(o.cakaj_na("a.txt\nobsah a\n" + Vs)) << o.obrazovka();
    ASSERT_TRUE(stlac(o, "mo", "Tab") && stlac(o, "", "Tab")) << o.obrazovka();
    EXPECT_TRUE(o.cakaj_na(" moj_\nmoj_1.txt  moj_2.txt\n" + Vs + " moj_")) << o.obrazovka();
    ASSERT_TRUE(stlac(o, "", "C-u"));
    EXPECT_TRUE(ukonci(o));
}

TEST_F(zoznam_tmux, skryte_znaky_v_zozname_ako_znacky)
{
    // A line feed would make a fake row of the list, a tab would break its columns, and a bidi
    // override, a zero-width space or a line separator would hide or turn a name around; a
    // byte that forms no UTF-8 would be dropped. Each is a mark.
    a.subor("mzz\nmFAKE-ENTRY.txt", "");
    a.subor("mzz\tb.txt", "");
    a.subor("mzz\xe2\x80\xae"
            "evil.txt",
        "");
    a.subor("mzz\xe2\x80\x8bzw.txt", "");
    a.subor("mzz\xe2\x80\xa8ls.txt", "");
    a.subor("mzz\xff.txt", "");
    okno_tmux o(prikaz());
    ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
    ASSERT_TRUE(stlac(o, "mzz", "Tab") && stlac(o, "", "Tab")) << o.obrazovka();
    // In columns of 22: the widest name, its marks included, and two blanks.
    const std::string zoznam
        = std::string("mzz^Ib.txt            mzz<U+200B>zw.txt     mzz<U+202E>evil.txt\n")
        + "mzz^JmFAKE-ENTRY.txt  mzz<U+2028>ls.txt     mzz<FF>.txt\n" + Vs + " mzz";
    EXPECT_TRUE(o.cakaj_na(zoznam, 5s)) << o.obrazovka();
    EXPECT_EQ(("\n" + o.obrazovka()).find("\nmFAKE-ENTRY"), std::string::npos) << o.obrazovka();
    // The marks stand out as a listing's controls do.
    EXPECT_NE(o.obrazovka(true).find("mzz\x1b[7m^J\x1b["), std::string::npos) << o.obrazovka(true);
    ASSERT_TRUE(stlac(o, "", "C-u"));
    EXPECT_TRUE(ukonci(o));
}

TEST_F(zoznam_tmux, skryte_znaky_v_riadku_a_v_sprave)
{
    // Tab completes such a name into the line with every character in view, as a shell's
    // $'...' that the open reads back; a message that names it shows its marks too, so a name
    // cannot forge a line of the program's own.
    a.subor("zz\nFAKE.txt", "obsah fake\n");
    a.subor("zly\xff.txt", "obsah zly\n");
    ASSERT_EQ(symlink("/proc/self/mem",
                  (a.cesta() + "/mem\nTaky subor nie je k dispozicii!\xe2\x80\xae").c_str()),
        0);
    okno_tmux o(prikaz());
    ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
    ASSERT_TRUE(stlac(o, "zz", "Tab")) << o.obrazovka();
    EXPECT_TRUE(o.cakaj_na(Vs + " zz$'\\nFAKE.txt'\n", 5s)) << o.obrazovka();
    ASSERT_TRUE(listuj(o, "Enter", "obsah fake\n" + Vs, 5s));
    ASSERT_TRUE(stlac(o, "zly", "Tab")) << o.obrazovka();
    EXPECT_TRUE(o.cakaj_na(Vs + " zly$'\\xFF.txt'\n", 5s)) << o.obrazovka();
    ASSERT_TRUE(listuj(o, "Enter", "obsah zly\n" + Vs, 5s));
    ASSERT_TRUE(stlac(o, "mem", "Tab")) << o.obrazovka();
    o.klaves("Enter");
    EXPECT_TRUE(o.cakaj_na(
        "\nNeda sa citat subor mem^JTaky subor nie je k dispozicii!<U+202E>.\n" + Vs, 5s))
        << o.obrazovka();
    EXPECT_EQ(("\n" + o.obrazovka()).find("\nTaky subor"), std::string::npos) << o.obrazovka();
    EXPECT_TRUE(ukonci(o));
}

struct odpoved_pripad {
    const char* meno;
    std::string text; // typed literally
    std::string klaves; // then this key, by tmux's name (empty: none)
    bool ukaze; // the list is shown
};

std::ostream& operator<<(std::ostream& o, const odpoved_pripad& p)
{
    return o << p.meno;
}

const odpoved_pripad odpovede[] = {
    { "n", "n", "", false },
    { "a", "a", "", true },
    { "velke_a", "A", "", true },
    { "y", "y", "", true },
    { "velke_y", "Y", "", true },
    // A terminal left in kitty's or modifyOtherKeys' mode sends a letter so.
    { "kitty_a", "\x1b[97u", "", true },
    { "kitty_shift_y", "\x1b[121;2u", "", true },
    { "modify_other_keys_a", "\x1b[27;1;97~", "", true },
    { "kitty_ctrl_a", "\x1b[97;5u", "", false },
    // A bracketed paste is one key, though it begins with an a.
    { "vlozenie", "\x1b[200~abc\x1b[201~", "", false },
    { "sipka", "", "Down", false },
    { "f5", "", "F5", false },
    { "pismeno_s_diakritikou", "\xc4\x8d", "", false }, // č
    { "enter", "", "Enter", false },
};

class otazka_pred_zoznamom : public zoznam_tmux,
                             public testing::WithParamInterface<odpoved_pripad> { };

/// 30 names too long for two columns: their list would not fit on 24 rows.
void dlhe_mena(const adresar& a)
{
    for (int i = 1; i <= 30; ++i) {
        char meno[64];
        std::snprintf(meno, sizeof meno, "dlhe_meno_suboru_cislo_%02d_aby_sa_nezmestili.txt", i);
        a.subor(meno, "obsah " + std::to_string(i) + "\n");
    }
}

const std::string otazka = "Ukazat vsetkych 30 moznosti? (a/n)";

TEST_P(otazka_pred_zoznamom, jeden_cely_klaves)
{
    // The answer is read as one key: only a, A, y or Y shows the list, in any form; anything else
    // does not, and types nothing into the name, which then completes as before.
    const odpoved_pripad& p = GetParam();
    dlhe_mena(a);
    okno_tmux o(prikaz());
    ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
    // The question waits for its key: no probe of dobehni may answer it.
    ASSERT_TRUE(stlac(o, "dlhe", "Tab")) << o.obrazovka();
    o.klaves("Tab");
    ASSERT_TRUE(o.cakaj_na(otazka)) << o.obrazovka();
    if (!p.text.empty())
        o.pis(p.text);
    if (!p.klaves.empty())
        o.klaves(p.klaves);
    ASSERT_TRUE(o.dobehni()) << o.obrazovka();
    EXPECT_EQ(o.obrazovka().find("cislo_30_aby") != std::string::npos, p.ukaze) << o.obrazovka();
    ASSERT_TRUE(stlac(o, "07", "Tab") && stlac(o, "", "Enter")) << o.obrazovka();
    // The prompt and the name take 81 columns: the last letter wraps.
    EXPECT_TRUE(
        o.cakaj_na(Vs + " dlhe_meno_suboru_cislo_07_aby_sa_nezmestili.tx\nt\nobsah 7\n" + Vs))
        << o.obrazovka();
    EXPECT_TRUE(ukonci(o));
}

INSTANTIATE_TEST_SUITE_P(, otazka_pred_zoznamom, testing::ValuesIn(odpovede),
    [](const testing::TestParamInfo<odpoved_pripad>& i) { return std::string(i.param.meno); });

TEST_F(zoznam_tmux, nova_velkost_pri_otazke_ju_nakresli_znova)
{
    // A new size redraws the question, not the line over it: the key that answers it is never
    // taken unseen.
    dlhe_mena(a);
    okno_tmux o(prikaz());
    ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
    ASSERT_TRUE(stlac(o, "dlhe", "Tab")) << o.obrazovka();
    o.klaves("Tab");
    ASSERT_TRUE(o.cakaj_na(otazka)) << o.obrazovka();
    for (const auto& [x, y] :
        { std::pair { 100, 30 }, std::pair { 60, 20 }, std::pair { 80, 24 } }) {
        o.zmen_velkost(x, y);
        ASSERT_TRUE(o.cakaj_na_ticho(300ms));
        const std::string obr = o.obrazovka();
        // The question stands last, once; the prompt's line is not drawn after it.
        const std::size_t kde = obr.rfind(otazka);
        EXPECT_NE(kde, std::string::npos) << x << "x" << y << "\n" << obr;
        EXPECT_EQ(obr.find(otazka), kde) << x << "x" << y << "\n" << obr;
        EXPECT_EQ(obr.find(Vs, kde == std::string::npos ? 0 : kde), std::string::npos)
            << x << "x" << y << "\n"
            << obr;
    }
    o.pis("a");
    ASSERT_TRUE(o.cakaj_na("cislo_30_aby")) << o.obrazovka();
    ASSERT_TRUE(o.cakaj_na(Vs + " dlhe_meno_suboru_cislo_")) << o.obrazovka();
    ASSERT_TRUE(stlac(o, "", "C-u"));
    EXPECT_TRUE(ukonci(o));
}

TEST_F(zoznam_tmux, otazka_raz_pri_kazdej_sirke)
{
    // Made narrower than the question, so that it wraps, and wide again: it stands once, on the
    // screen and in what scrolled off it, as the terminal laid it out anew; its key answers it.
    dlhe_mena(a);
    okno_tmux o(prikaz());
    ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
    ASSERT_TRUE(stlac(o, "dlhe", "Tab")) << o.obrazovka();
    o.klaves("Tab");
    ASSERT_TRUE(o.cakaj_na(otazka)) << o.obrazovka();
    for (const auto& [x, y] : { std::pair { 30, 24 }, std::pair { 80, 24 }, std::pair { 18, 24 },
             std::pair { 25, 24 }, std::pair { 80, 24 } }) {
        o.zmen_velkost(x, y);
        ASSERT_TRUE(o.cakaj_na_ticho(300ms));
        const std::string h = o.historia();
        std::size_t kolko = 0;
        for (std::size_t i = h.find("Ukazat vsetkych"); i != std::string::npos;
             i = h.find("Ukazat vsetkych", i + 1))
            ++kolko;
        EXPECT_EQ(kolko, 1u) << x << "x" << y << "\n" << h;
    }
    ASSERT_TRUE(o.cakaj_na(otazka)) << o.obrazovka();
    o.pis("n");
    ASSERT_TRUE(o.cakaj_na(otazka + "\n" + Vs + " dlhe_meno_suboru_cislo_")) << o.obrazovka();
    ASSERT_TRUE(stlac(o, "", "C-u"));
    EXPECT_TRUE(ukonci(o));
}

TEST_F(zoznam_tmux, ctrl_c_pri_otazke_vrati_terminal)
{
    dlhe_mena(a);
    okno_tmux o(prikaz());
    ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
    const std::string rezimy = o.rezimy();
    // The question waits for its key: no probe of dobehni may answer it.
    ASSERT_TRUE(stlac(o, "dlhe", "Tab")) << o.obrazovka();
    o.klaves("Tab");
    ASSERT_TRUE(o.cakaj_na(otazka)) << o.obrazovka();
    ASSERT_TRUE(listuj(o, "C-c", "KONIEC 130"));
    EXPECT_EQ(o.rezimy(), rezimy);
}

} // namespace
