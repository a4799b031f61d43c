// Output that cannot be written: a full disk, a file past its size limit, a reader that went
// away. The program must say so on its error stream and end with status 1 at once, never
// pass the failure off as success or go on listing into nothing.

#include "beh.h"
#include "pomocky.h"
#include "referencia.h"
#include "zberac_posix.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string chyba_vystupu = "Neda sa zapisat vystup.\n";

enum class kam {
    plny_disk, // standard output is /dev/full
    obmedzeny_subor, // a file that may grow to `limit` bytes
    rura_zavreta, // a pipe whose reader goes after `limit` bytes, SIGPIPE ignored
};

struct pripad {
    const char* meno;
    kam vystup;
    long limit;
    std::string vstup;
    bool vstup_otvoreny; // no further answer comes: a further turn would wait for ever
    std::string cely_vystup; // what the run writes when nothing fails
};

std::ostream& operator<<(std::ostream& o, const pripad& p)
{
    return o << p.meno;
}

const std::string tridsat = riadky(1, 23) + Z + riadky(24, 30);
const std::string velky = riadky(1, 40000); // some 500 KiB: several blocks
const std::string velky_vypis = po_znakoch(velky, Z);

const pripad pripady[] = {
    { "plny_disk_pri_prvej_vyzve", kam::plny_disk, 0, "", true, V },
    { "plny_disk_pri_vypise", kam::plny_disk, 0, "30.txt\n", true, V + tridsat + V },
    { "vyzva_za_limitom", kam::obmedzeny_subor, 10, "", true, V },
    { "sprava_za_limitom", kam::obmedzeny_subor, 40, "nie.txt\n", true, V + N + V },
    { "zlom_strany_za_limitom", kam::obmedzeny_subor,
        static_cast<long>(V.size() + riadky(1, 23).size() + 1), "30.txt\n", true, V + tridsat + V },
    { "vypis_za_limitom", kam::obmedzeny_subor, 300000, "velky.txt\n", true, V + velky_vypis + V },
    { "koniec_vstupu_za_limitom", kam::obmedzeny_subor, static_cast<long>(V.size()), "", false,
        V + "\n" },
    { "citatel_odisiel", kam::rura_zavreta, 100000, "/dev/zero\n", true, "" },
    { "citatel_odisiel_pri_vyzve", kam::rura_zavreta, 0, "nie.txt\nnie.txt\n", true, "" },
};

class vystup_zlyha : public testing::TestWithParam<pripad> { };

TEST_P(vystup_zlyha, status_1_a_sprava)
{
    const pripad& p = GetParam();
    adresar a;
    a.subor("30.txt", riadky(1, 30));
    a.subor("velky.txt", velky);
    moznosti_rur m;
    m.vstup_otvoreny = p.vstup_otvoreny;
    m.ms = 20000;
    const std::string subor = a.cesta() + "/vystup";
    switch (p.vystup) {
    case kam::plny_disk:
        m.vystup_do = "/dev/full";
        break;
    case kam::obmedzeny_subor:
        m.vystup_do = subor;
        m.najvacsi_subor = p.limit;
        break;
    case kam::rura_zavreta:
        m.ignoruj_sigpipe = true;
        m.citaj_najviac = static_cast<std::size_t>(p.limit);
        break;
    }
    const vysledok v = spusti_cez_rury(p.vstup, a.cesta(), m);
    ASSERT_FALSE(v.vyprsal) << "went on after the failure: it waited for another answer";
    EXPECT_TRUE(WIFEXITED(v.stav) && WEXITSTATUS(v.stav) == 1) << "status " << v.stav;
    EXPECT_EQ(v.chyby, chyba_vystupu);
    if (p.vystup == kam::obmedzeny_subor) {
        // Everything up to the limit got through, in order; the rest was never written.
        std::ifstream f(subor, std::ios::binary);
        const std::string zapisane { std::istreambuf_iterator<char>(f), {} };
        EXPECT_EQ(
            rozdiel(zapisane, p.cely_vystup.substr(0, static_cast<std::size_t>(p.limit))), "");
    }
}

INSTANTIATE_TEST_SUITE_P(, vystup_zlyha, testing::ValuesIn(pripady),
    [](const testing::TestParamInfo<pripad>& i) { return std::string(i.param.meno); });

TEST(vystup_zlyha_sigpipe, predvoleny_sigpipe_ukonci_program)
{
    // With SIGPIPE at its default a reader gone ends the program by that signal, as it ends
    // cat: quietly, as a pipeline expects.
    adresar a;
    moznosti_rur m;
    m.citaj_najviac = 100000;
    m.vstup_otvoreny = true;
    const vysledok v = spusti_cez_rury("/dev/zero\n", a.cesta(), m);
    ASSERT_FALSE(v.vyprsal);
    EXPECT_TRUE(WIFSIGNALED(v.stav) && WTERMSIG(v.stav) == SIGPIPE) << "status " << v.stav;
    EXPECT_EQ(v.chyby, "");
}

TEST(vystup_do_suboru, ten_subor_sa_nevypise)
{
    // `prezerac > out.txt` answered out.txt, by any name of that file: listing it would read
    // back what it writes until the disk is full. It is refused as cat refuses it; another file
    // still lists. The size limit ends a run that does list it.
    adresar a;
    a.subor("a.txt", "obsah a\n");
    const std::string subor = a.cesta() + "/out.txt";
    a.subor("out.txt", "stary obsah\n"); // truncated, not replaced: the link stays its name
    ASSERT_EQ(link(subor.c_str(), (a.cesta() + "/odkaz.txt").c_str()), 0);
    moznosti_rur m;
    m.vystup_do = "out.txt";
    m.najvacsi_subor = 1 << 20;
    const vysledok v = spusti_cez_rury(
        "out.txt\n./out.txt\n" + subor + "\nodkaz.txt\n/dev/stdout\na.txt\nk\n", a.cesta(), m);
    EXPECT_TRUE(skoncil_nulou(v.stav)) << "status " << v.stav << " " << v.chyby;
    std::ifstream f(subor, std::ios::binary);
    const std::string zapisane { std::istreambuf_iterator<char>(f), {} };
    EXPECT_EQ(zapisane, V + N + V + N + V + N + V + N + V + N + V + "obsah a\n" + V);
}

TEST(vystup_v_poriadku, ziadna_sprava_status_0)
{
    // Output that works gives no word on the error stream, whichever way the run ends.
    adresar a;
    a.subor("velky.txt", velky);
    const std::string subor = a.cesta() + "/vystup";
    for (const bool konci_k : { true, false }) {
        moznosti_rur m;
        m.vystup_do = subor;
        const vysledok v
            = spusti_cez_rury(konci_k ? "velky.txt\nk\n" : "velky.txt\n", a.cesta(), m);
        EXPECT_TRUE(skoncil_nulou(v.stav)) << "status " << v.stav;
        EXPECT_EQ(v.chyby, "");
        std::ifstream f(subor, std::ios::binary);
        const std::string zapisane { std::istreambuf_iterator<char>(f), {} };
        EXPECT_EQ(rozdiel(zapisane, V + velky_vypis + V + (konci_k ? "" : "\n")), "");
    }
}

// The collector that writes into a file or /dev/null, with writev's stand-ins: what a device
// that takes part of each write, or nothing at all, makes of it.
std::string zapisane_zberacom;
std::size_t najviac_za_zapis = 0;
int zapisov = 0;

ssize_t zapis_po_kuskoch(int, const iovec* v, int n)
{
    ++zapisov;
    std::size_t vzate = 0;
    for (int i = 0; i < n && vzate < najviac_za_zapis; ++i) {
        const std::size_t k = std::min(v[i].iov_len, najviac_za_zapis - vzate);
        zapisane_zberacom.append(static_cast<const char*>(v[i].iov_base), k);
        vzate += k;
    }
    return static_cast<ssize_t>(vzate);
}

TEST(zberac_vystupu, kratke_zapisy_dopisu_vsetko_v_poradi)
{
    const std::string text = riadky(1, 700); // more pieces than one writev takes
    for (const std::size_t kusok : { std::size_t { 1 }, std::size_t { 7 }, std::size_t { 4096 } }) {
        zapisane_zberacom.clear();
        najviac_za_zapis = kusok;
        zberac z(1, zapis_po_kuskoch);
        // Every other byte as a piece of its own, so that no two pieces join.
        std::string zlomy(text.size(), '|');
        for (std::size_t i = 0; i < text.size(); ++i)
            z.pridaj(i % 2 == 0 ? &text[i] : &zlomy[i], 1);
        z.vyprazdni();
        std::string cakane = text;
        for (std::size_t i = 1; i < cakane.size(); i += 2)
            cakane[i] = '|';
        EXPECT_FALSE(z.zlyhal()) << kusok;
        EXPECT_EQ(zapisane_zberacom, cakane) << kusok;
    }
}

TEST(zberac_vystupu, zapis_ktory_nic_nevezme_je_zlyhanie)
{
    // A device that takes no byte of a write would take none of the next either: the loop
    // must end, failed, instead of asking it for ever.
    zapisane_zberacom.clear();
    najviac_za_zapis = 0;
    zapisov = 0;
    const std::string text = "obsah\n";
    zberac z(1, zapis_po_kuskoch);
    z.pridaj(text.data(), text.size());
    z.vyprazdni();
    EXPECT_TRUE(z.zlyhal());
    EXPECT_EQ(zapisov, 1);
    z.pridaj(text.data(), text.size());
    z.vyprazdni();
    EXPECT_EQ(zapisov, 1) << "wrote again after the failure";
}

} // namespace
