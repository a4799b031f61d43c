// A listed file's control sequences at a real terminal emulator (tmux): its colours show, and
// nothing else of it reaches the terminal as a control, so the terminal's modes, the program's
// own texts and the next answer stay the user's.

#include "beh.h"
#include "pomocky.h"
#include "scenar.h"
#include "tmux.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

class obrazovka_tmux : public testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v tmux >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "needs tmux";
        a.subor("zly.txt", zly_obsah);
        a.subor("a.txt", "obsah a\n");
        a.subor("farebny.txt", "\x1b[41;1mpozadie\n" + riadky(2, 30));
    }
    std::string prikaz() const
    {
        return "cd '" + a.cesta() + "' && LC_ALL=C.UTF-8 '" PREZERAC_CESTA "'";
    }
    adresar a;
};

TEST_F(obrazovka_tmux, subor_neprevezme_terminal)
{
    okno_tmux o(prikaz());
    ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
    const std::string rezimy = o.rezimy();
    ASSERT_TRUE(otvor(o, "zly.txt"));
    // The invitation in the default attributes, though the file left concealed red text on.
    EXPECT_EQ(o.riadok_kurzora(), "Pre pokracovanie stlac lubovolny klaves . . .\n");
    // The colour shows; the other sequences stand on the screen as text.
    const std::string farebna = o.obrazovka(true);
    EXPECT_NE(farebna.find("\x1b[31mcervena"), std::string::npos) << farebna;
    EXPECT_NE(o.obrazovka().find("^[[6n^[[c^[[>c"), std::string::npos) << o.obrazovka();
    EXPECT_NE(o.obrazovka().find("^[(0^Nqqq^O^[]2;titul^G^[[?1049h"), std::string::npos);
    // No answer to a query has ended the wait: once the program rests, the page stays.
    ASSERT_TRUE(o.cakaj_na_ticho(50ms));
    EXPECT_EQ(o.obrazovka().find("riadok 24"), std::string::npos) << "did not wait for a key";
    EXPECT_EQ(o.rezimy(), rezimy);

    ASSERT_TRUE(listuj(o, "x", "riadok 30\n" + Vs));
    EXPECT_EQ(o.riadok_kurzora(), Vs + "\n");
    EXPECT_EQ(o.rezimy(), rezimy);
    // Nothing of an answer to a query stands in the next answer: the name typed opens.
    ASSERT_TRUE(otvor(o, "a.txt", "obsah a\n" + Vs));
    EXPECT_EQ(o.obrazovka().find("Taky subor"), std::string::npos) << o.obrazovka();
    ASSERT_TRUE(ukonci(o));
    // The shell after it gets the terminal as it was.
    EXPECT_EQ(o.riadok_kurzora().find('\x1b'), std::string::npos) << o.riadok_kurzora();
    EXPECT_EQ(o.rezimy(), rezimy);
}

TEST_F(obrazovka_tmux, ctrl_c_pri_farbe_necha_predvolene)
{
    okno_tmux o(prikaz());
    ASSERT_TRUE(otvor(o, "farebny.txt"));
    ASSERT_TRUE(listuj(o, "C-c", "KONIEC 130"));
    const std::string obr = o.obrazovka(true);
    const std::size_t koniec = obr.find("KONIEC 130");
    // What the shell writes after it has the default attributes: the last attribute sequence
    // before it resets them.
    const std::size_t sgr = obr.rfind("\x1b[", koniec);
    ASSERT_NE(sgr, std::string::npos);
    EXPECT_TRUE(obr.compare(sgr, 4, "\x1b[0m") == 0 || obr.compare(sgr, 5, "\x1b[49m") == 0
        || obr.compare(sgr, 5, "\x1b[39m") == 0)
        << obr.substr(sgr, 12);
}

/// Whether the shell's text after the program, from `od` on, is in the default attributes: the
/// last attribute sequence before it resets them (or none came at all).
::testing::AssertionResult po_programe_predvolene(const std::string& obr, const std::string& od)
{
    const std::size_t koniec = obr.find(od);
    if (koniec == std::string::npos)
        return ::testing::AssertionFailure() << "no " << od << " in\n" << obr;
    const std::size_t sgr = obr.rfind("\x1b[", koniec);
    if (sgr == std::string::npos || obr.compare(sgr, 4, "\x1b[0m") == 0
        || obr.compare(sgr, 5, "\x1b[49m") == 0 || obr.compare(sgr, 5, "\x1b[39m") == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "before " << od << ": " << obr.substr(sgr, 12);
}

class signal_pri_farbe : public obrazovka_tmux,
                         public testing::WithParamInterface<signal_pripad> { };

TEST_P(signal_pri_farbe, necha_predvolene_atributy)
{
    // A FIFO whose writer has sent a coloured line and holds it open: the listing waits there,
    // with the colour on, when the signal comes.
    const signal_pripad& p = GetParam();
    a.fifo("rura");
    // The program's pid where the test can read it: the script becomes the program.
    a.subor("spusti.sh",
        "(printf '\\033[31;1mcervena\\n'; sleep 60) > rura &\n"
        "echo $$ > pid\n"
        "ulimit -c 0\n" // no core file from the signals of a fault
        "LC_ALL=C.UTF-8 exec '" PREZERAC_CESTA "'\n");
    okno_tmux o("cd '" + a.cesta() + "' && sh spusti.sh");
    ASSERT_TRUE(otvor(o, "rura", "cervena\n"));
    ASSERT_NE(o.obrazovka(true).find("\x1b[1m\x1b[31mcervena"), std::string::npos)
        << o.obrazovka(true);
    std::ifstream f(a.cesta() + "/pid");
    int pid = 0;
    ASSERT_TRUE(f >> pid) << "no pid";
    ASSERT_EQ(kill(pid, p.sig), 0);
    const std::string koniec = "KONIEC " + std::to_string(128 + p.sig);
    ASSERT_TRUE(o.cakaj_na(koniec)) << o.obrazovka();
    EXPECT_TRUE(po_programe_predvolene(o.obrazovka(true), koniec));
}

INSTANTIATE_TEST_SUITE_P(, signal_pri_farbe, testing::ValuesIn(signaly_ukoncenia()),
    [](const testing::TestParamInfo<signal_pripad>& i) { return std::string(i.param.meno); });

TEST_F(obrazovka_tmux, strana_sa_zmesti_na_obrazovku)
{
    // At every size the page, its blank line and the invitation are in view together: a screen
    // under 25 rows gets its height less 2 lines a page, a taller one keeps 23. The clear at a
    // page break leaves the lines scrolled off the screen (the user's own, from before).
    struct pripad {
        int riadkov;
        int strana;
    };
    a.subor("60.txt", riadky(1, 60));
    for (const pripad p : { pripad { 24, 22 }, pripad { 10, 8 }, pripad { 40, 23 } }) {
        const std::string meno = std::to_string(p.riadkov) + " rows";
        okno_tmux o("echo PRED PROGRAMOM; " + prikaz(), "tmux-256color");
        ASSERT_TRUE(o.cakaj_na(Vs)) << meno << "\n" << o.obrazovka();
        o.zmen_velkost(80, p.riadkov);
        ASSERT_TRUE(o.cakaj_na_ticho(200ms));
        o.pis("60.txt");
        o.klaves("Enter");
        for (int od = 1; od + p.strana <= 60; od += p.strana) {
            const std::string strana = riadky(od, od + p.strana - 1) + "\n" + pozvanka;
            // capture-pane drops the invitation's last blank.
            ASSERT_TRUE(o.cakaj_na(strana.substr(0, strana.size() - 1), 5s)) << meno << "\n"
                                                                             << o.obrazovka();
            const std::string obr = o.obrazovka();
            // Its first line is in view (at the top once the screen has been cleared), the
            // next page's is not yet.
            EXPECT_TRUE(od == 1 ? ("\n" + obr).find("\nriadok 1\n") != std::string::npos
                                : obr.rfind("riadok " + std::to_string(od) + "\n", 0) == 0)
                << meno << "\n"
                << obr;
            EXPECT_EQ(obr.find("riadok " + std::to_string(od + p.strana) + "\n"), std::string::npos)
                << meno << "\n"
                << obr;
            o.klaves("x");
        }
        ASSERT_TRUE(o.cakaj_na("riadok 60\n" + Vs, 5s)) << meno << "\n" << o.obrazovka();
        EXPECT_NE(o.historia().find("PRED PROGRAMOM\n"), std::string::npos) << meno << "\n"
                                                                            << o.historia();
        EXPECT_TRUE(ukonci(o)) << meno;
    }
}

/// `text` as a screen `sirka` columns wide shows it, row by row.
std::string zalomeny(const std::string& text, std::size_t sirka)
{
    std::string r;
    for (std::size_t i = 0; i < text.size(); i += sirka)
        r += text.substr(i, sirka) + "\n";
    return r;
}

TEST_F(obrazovka_tmux, nova_velkost_okna_nakresli_riadok_raz)
{
#ifndef PREZERAC_S_EDITOROM
    GTEST_SKIP() << "built without libedit: no line editor at the prompt";
#endif
    // Short and wrapped lines, the cursor inside: after each new size the prompt and the line
    // stand once, at the new width, and editing goes on where it was. tmux keeps the cursor's
    // row at a new size and moves the rows above it into its history or back: where the line
    // stands on the top row, its first rows at a narrower width go there, and a copy of them
    // comes back above it at a wider one. The prompt cannot tell that copy from rows of the
    // user's own above it (it does not know its row), and erases neither.
    struct pripad {
        const char* meno;
        std::string nazov;
        int vlavo;
        std::vector<std::pair<int, int>> velkosti;
        bool po_zlome = false; // the prompt at the top after a file that ended on a page break
        bool z_historie = false; // narrowed on the top row: a copy may come back above it
    };
    const std::vector<std::pair<int, int>> tri = { { 100, 30 }, { 70, 20 }, { 80, 24 } };
    const std::vector<std::pair<int, int>> uzsie = { { 40, 24 }, { 80, 24 } };
    const pripad pripady[] = {
        { "kratky", "a.txt", 2, tri },
        { "zalomeny", std::string(60, 'x') + "a.txt", 3, tri },
        // Made so narrow that the line wraps, then wide again: from the top row.
        { "zalomeny_uzsim_oknom", "abcdefghijklmnopq", 0, uzsie, false, true },
        { "zalomeny_uzsim_oknom_po_zlome", "abcdefghijklmnopq", 0, uzsie, true, true },
    };
    // A whole page at 24 rows.
    a.subor("22.txt", riadky(1, 22));
    for (const pripad& p : pripady) {
        okno_tmux o(prikaz(), "tmux-256color");
        ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
        if (p.po_zlome) {
            ASSERT_TRUE(otvor(o, "22.txt"));
            o.klaves("x");
            ASSERT_TRUE(o.cakaj_na_ticho(200ms));
            ASSERT_EQ(o.obrazovka().rfind(Vs, 0), 0u) << o.obrazovka();
        }
        o.pis(p.nazov);
        for (int i = 0; i < p.vlavo; ++i)
            o.klaves("Left");
        ASSERT_TRUE(o.dobehni()) << p.meno;
        for (const auto& [x, y] : p.velkosti) {
            o.zmen_velkost(x, y);
            // The whole screen: a copy drawn after the first would stand under it.
            const std::string cakany = zalomeny(Vs + " " + p.nazov, static_cast<std::size_t>(x))
                + std::string(
                    static_cast<std::size_t>(y) - (Vs.size() + p.nazov.size()) / x - 1, '\n');
            // From the prompt on, for a copy from the history may stand above it (and the
            // blank rows under the line are one fewer).
            const auto bez_konca = [](std::string t) {
                while (!t.empty() && t.back() == '\n')
                    t.pop_back();
                return t;
            };
            const auto od_vyzvy = [&o, &p, &bez_konca] {
                const std::string obr = o.obrazovka();
                return p.z_historie ? bez_konca(obr.substr(std::min(obr.find(Vs), obr.size())))
                                    : obr;
            };
            const std::string cakane = p.z_historie ? bez_konca(cakany) : cakany;
            const auto koniec = std::chrono::steady_clock::now() + 5s;
            while (od_vyzvy() != cakane && std::chrono::steady_clock::now() < koniec)
                std::this_thread::sleep_for(20ms);
            EXPECT_EQ(od_vyzvy(), cakane) << p.meno << " at " << x << "\n" << o.obrazovka();
            EXPECT_EQ(o.obrazovka().find(Vs), o.obrazovka().rfind(Vs)) << p.meno << " at " << x;
        }
        o.pis("Q");
        std::string cakany = Vs + " " + p.nazov;
        cakany.insert(cakany.size() - static_cast<std::size_t>(p.vlavo), "Q");
        EXPECT_TRUE(o.cakaj_na(zalomeny(cakany, 80), 5s)) << p.meno << ":\n" << o.obrazovka();
    }
}

TEST_F(obrazovka_tmux, vyzva_za_poslednym_riadkom_bez_konca)
{
#ifndef PREZERAC_S_EDITOROM
    GTEST_SKIP() << "built without libedit: no line editor at the prompt";
#endif
    // The prompt follows a last line that has no line end on its row, and editing there draws
    // exactly what the line holds: Home, typing, End and Backspace never write over the prompt
    // or what stands before it, also where that last line wraps, holds a tab or wide letters.
    struct pripad {
        const char* meno;
        std::string posledny; // the file's last line, without its line end
        std::string na_obrazovke; // as the screen shows it
    };
    const pripad pripady[] = {
        { "kratky", "posledny", "posledny" },
        { "zalomeny", std::string(100, 'p'), std::string(100, 'p') },
        // A row filled exactly: the prompt starts the next one.
        { "cely_riadok", std::string(80, 'p'), std::string(80, 'p') },
        { "tabulator_a_siroke",
            "x\t\xe6\xbc\xa2\xe5\xad\x97:", "x       \xe6\xbc\xa2\xe5\xad\x97:" },
        { "farba", "\x1b[31mcervena\x1b[0m", "cervena" },
    };
    for (const pripad& p : pripady) {
        a.subor("bez.txt", "prvy\n" + p.posledny);
        okno_tmux o(prikaz());
        const std::string pred = "prvy\n" + zalomeny(p.na_obrazovke + Vs + " ", 80);
        ASSERT_TRUE(otvor(o, "bez.txt", pred.substr(0, pred.size() - 2), 5s)) << p.meno;
        o.pis("txt");
        o.klaves("Home");
        o.pis("a.");
        o.klaves("End");
        o.pis("x");
        o.klaves("BSpace");
        ASSERT_TRUE(o.dobehni()) << p.meno;
        const std::string riadok = zalomeny(p.na_obrazovke + Vs + " a.txt", 80);
        EXPECT_NE(o.obrazovka().find("prvy\n" + riadok), std::string::npos) << p.meno << "\n"
                                                                            << o.obrazovka();
        EXPECT_TRUE(listuj(o, "Enter", riadok + "obsah a\n" + Vs, 5s)) << p.meno;
    }
}

TEST_F(obrazovka_tmux, vyzva_za_poslednym_riadkom_pri_novej_velkosti)
{
#ifndef PREZERAC_S_EDITOROM
    GTEST_SKIP() << "built without libedit: no line editor at the prompt";
#endif
    // A new size draws the prompt and the line again after the file's last line, in place.
    a.subor("bez.txt", "prvy\nposledny");
    okno_tmux o(prikaz());
    ASSERT_TRUE(otvor(o, "bez.txt", "poslednyZadaj"));
    o.pis("a.t");
    ASSERT_TRUE(o.dobehni());
    for (const auto& [x, y] :
        { std::pair { 100, 30 }, std::pair { 60, 20 }, std::pair { 80, 24 } }) {
        o.zmen_velkost(x, y);
        ASSERT_TRUE(o.cakaj_na_ticho(300ms));
        const std::string obr = o.obrazovka();
        EXPECT_NE(
            obr.find("prvy\n" + zalomeny("posledny" + Vs + " a.t", static_cast<std::size_t>(x))),
            std::string::npos)
            << x << "x" << y << "\n"
            << obr;
        EXPECT_EQ(obr.find(Vs + " a.t"), obr.rfind(Vs + " a.t")) << x << "x" << y << "\n" << obr;
    }
    EXPECT_TRUE(
        otvor(o, "xt", "poslednyZadaj nazov suboru aj s priponou: a.txt\nobsah a\n" + Vs, 5s));
    // Tab's list comes under the line; the prompt after it starts a line of its own.
    a.subor("dlhy_1.txt", "");
    a.subor("dlhy_2.txt", "");
    ASSERT_TRUE(otvor(o, "bez.txt", "obsah a\n" + Vs + " bez.txt\nprvy\nposlednyZadaj"));
    o.pis("dl");
    o.klaves("Tab");
    ASSERT_TRUE(o.dobehni());
    o.klaves("Tab");
    EXPECT_TRUE(
        o.cakaj_na("poslednyZadaj nazov suboru aj s priponou: dlhy_\ndlhy_1.txt  dlhy_2.txt\n" + Vs
                + " dlhy_\n",
            5s))
        << o.obrazovka();
}

TEST_F(obrazovka_tmux, subory_z_europy_svojimi_pismenami)
{
    // A file of each family in one of its pages, drawn at a UTF-8 terminal with its letters.
    struct pripad {
        const char* subor;
        const char* stranka;
        std::string text;
    };
    const pripad pripady[] = {
        { "pl.txt", "CP1250",
            "Zażółć gęślą jaźń, powiedział pan Łukasz.\nŚnieg pada już od rana.\n" },
        { "it.txt", "CP1252",
            "Perché la città è così bella? Più tardi andrò là.\nÈ già l'ora di cena.\n" },
        { "de.txt", "CP850", "Größe der Straße: 25°C ±2.\nÜber die Brücke gehen wir.\n" },
        // Quotes alone: what every Windows page reads them as.
        { "en.txt", "CP1252", "Don’t show “Help” again.\n" },
        { "ru.txt", "KOI8-R",
            "Съешь же ещё этих мягких французских булок.\nДа выпей чаю, пожалуйста.\n" },
    };
    for (const pripad& p : pripady)
        a.subor(p.subor, v_kodovani(p.text, p.stranka));
    okno_tmux o(prikaz());
    ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
    for (const pripad& p : pripady)
        EXPECT_TRUE(otvor(o, p.subor, p.text + Vs, 5s)) << p.subor;
}

TEST_F(obrazovka_tmux, pomaly_zdroj_nezadrzi_pismena)
{
    // A FIFO that sends one line with letters beyond ASCII and then nothing for a while: the
    // line is judged from what came and drawn at once, not when more arrives.
    a.fifo("rura");
    okno_tmux o(prikaz());
    ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
    o.pis("rura");
    o.klaves("Enter");
    const int fd = otvor_fifo_na_zapis(a.cesta() + "/rura");
    ASSERT_GE(fd, 0);
    const std::string riadok = "Śnieg pada już od rana, a ptaki śpiewają.\nŻółw idzie powoli.\n";
    const std::string bajty = v_kodovani(riadok, "CP1250");
    ASSERT_EQ(write(fd, bajty.data(), bajty.size()), static_cast<ssize_t>(bajty.size()));
    EXPECT_TRUE(o.cakaj_na(riadok, 3s)) << o.obrazovka();
    close(fd);
    EXPECT_TRUE(o.cakaj_na(riadok + Vs, 5s)) << o.obrazovka();
}

} // namespace
