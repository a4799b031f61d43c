// The page at a real terminal emulator (tmux): what fits the screen, counted in rows, so that no
// line scrolls away unread; and the prompt after a last line without its line end, which starts
// where the terminal puts the next character.

#include "pomocky.h"
#include "scenar.h"
#include "tmux.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

class strana_tmux : public testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v tmux >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "needs tmux";
        a.subor("a.txt", "obsah a\n");
    }
    std::string prikaz() const
    {
        return "cd '" + a.cesta() + "' && LC_ALL=C.UTF-8 '" PREZERAC_CESTA "'";
    }
    adresar a;
};

/// The start of line `i`, from 1, which names it on the screen: "riadok 07".
std::string zaciatok(int i)
{
    return "riadok " + std::string(i < 10 ? "0" : "") + std::to_string(i);
}

/// Lines 1 to `pocet`, each its start and then `chvost`, but those `ine` names, which have
/// their own.
std::vector<std::string> riadky_s(
    int pocet, const std::string& chvost, const std::vector<std::pair<int, std::string>>& ine = {})
{
    std::vector<std::string> r;
    for (int i = 1; i <= pocet; ++i)
        r.push_back(zaciatok(i) + chvost);
    for (const auto& [i, chvost_i] : ine)
        r[static_cast<std::size_t>(i - 1)] = zaciatok(i) + chvost_i;
    return r;
}

TEST_F(strana_tmux, strana_podla_riadkov_obrazovky)
{
    // At every page's wait, the page's lines, the blank line and the invitation are all in
    // view: its first line at the top (page 1: on the screen at all), and nothing of the next
    // page. A line that wraps takes its rows; a tab stops at the last column; a line taller
    // than the screen stands on a page of its own, scrolled within itself.
    struct pripad {
        const char* meno;
        int stlpcov, riadkov;
        std::vector<std::string> riadky;
        std::vector<int> strany; // the first line of each page
        std::set<int> vysoke = {}; // pages whose line is taller than the screen
    };
    const std::string dvojite = " " + std::string(90, 'x'); // 100 cells: two rows at 80
    const std::string tabulatory = std::string(10, '\t') + "koniec"; // "koniec" from column 79
    const std::string siroke = " " + opakuj("\xe6\xbc\xa2", 40); // 90 cells
    const pripad pripady[] = {
        { "dlhe_80x24", 80, 24, riadky_s(30, dvojite), { 1, 12, 23 } },
        { "dlhe_120x30", 120, 30, riadky_s(40, " " + std::string(190, 'x')), { 1, 15, 29 } },
        { "tabulatory_80x24", 80, 24, riadky_s(30, tabulatory), { 1, 12, 23 } },
        { "tabulatory_120x30", 120, 30, riadky_s(30, tabulatory), { 1, 24 } },
        { "siroke_80x24", 80, 24, riadky_s(30, siroke), { 1, 12, 23 } },
        { "dlhsi_ako_obrazovka_80x24", 80, 24,
            riadky_s(30, "", { { 2, " " + std::string(3000, 'd') } }), { 1, 2, 3, 25 }, { 2 } },
        { "dlhsi_ako_obrazovka_120x30", 120, 30,
            riadky_s(30, "", { { 2, " " + std::string(4000, 'd') } }), { 1, 2, 3, 26 }, { 2 } },
    };
    for (const pripad& p : pripady) {
        std::string obsah;
        for (const std::string& r : p.riadky)
            obsah += r + "\n";
        a.subor("s.txt", obsah);
        okno_tmux o(prikaz(), "tmux-256color");
        o.zmen_velkost(p.stlpcov, p.riadkov);
        ASSERT_TRUE(otvor(o, "s.txt")) << p.meno;
        const int pocet = static_cast<int>(p.riadky.size());
        for (std::size_t k = 0; k < p.strany.size(); ++k) {
            const int prvy = p.strany[k];
            const int dalsi = k + 1 < p.strany.size() ? p.strany[k + 1] : pocet + 1;
            if (k > 0) {
                ASSERT_TRUE(listuj(o, "x", dalsi <= pocet ? pozvanka_s : Vs)) << p.meno;
            }
            ASSERT_TRUE(o.cakaj_na_ticho(200ms)) << p.meno;
            const std::string obr = o.obrazovka();
            const std::string kde = std::string(p.meno) + ", page " + std::to_string(k + 1) + "\n";
            if (p.vysoke.count(static_cast<int>(k) + 1) == 0) {
                EXPECT_EQ(k == 0 ? obr.find(zaciatok(prvy)) == std::string::npos
                                 : obr.rfind(zaciatok(prvy), 0) != 0,
                    false)
                    << kde << obr;
                EXPECT_NE(obr.find(zaciatok(dalsi - 1)), std::string::npos) << kde << obr;
            }
            if (dalsi <= pocet) {
                EXPECT_EQ(obr.find(zaciatok(dalsi)), std::string::npos) << kde << obr;
                EXPECT_NE(obr.find("\n\n" + pozvanka_s), std::string::npos) << kde << obr;
            }
        }
        EXPECT_TRUE(ukonci(o)) << p.meno;
    }
}

/// `text` as a screen 80 columns wide shows it, row by row.
std::string po_riadkoch(const std::vector<std::string>& riadky)
{
    std::string r;
    for (const std::string& s : riadky)
        r += s + "\n";
    return r;
}

TEST_F(strana_tmux, vyzva_pri_okraji)
{
    // After a last line without its line end the prompt starts where the terminal puts the
    // next character: after a tab that stopped at the last column, on the row a wide letter
    // went on to; where the column is not certain (a tab past the margin) on a row of its own.
    // It never starts over a cell the file drew, so no answer the file wrote seems typed, and
    // editing draws exactly what the line holds. It is written once.
    struct pripad {
        const char* meno;
        std::string posledny; // the file's last line, without its line end
        std::vector<std::string> riadky; // its rows and the prompt's, as the screen shows them
    };
    const std::string x79(79, 'x'), x80(80, 'x');
    const std::string dalej = "adaj nazov suboru aj s priponou: a.txt";
    const pripad pripady[] = {
        { "kratky", "abc def", { "abc def" + Vs + " a.txt" } },
        { "79_pismen", x79, { x79 + "Z", dalej } },
        { "tabulator_k_okraju", std::string(78, 'x') + "\t",
            { std::string(78, 'x') + " Z", dalej } },
        { "dva_tabulatory_k_okraju", std::string(75, 'x') + "\t\t",
            { std::string(75, 'x') + "    Z", dalej } },
        { "siroke_za_okraj", x79 + "\xe6\xbc\xa2", { x79, "\xe6\xbc\xa2" + Vs + " a.txt" } },
        { "tabulator_za_okrajom", x80 + "\t", { x80, Vs + " a.txt" } },
        { "cely_riadok", x80, { x80, Vs + " a.txt" } },
        // A name drawn so that the prompt, counted at the wrong column, would stand before it.
        { "podvrhnuta_odpoved",
            "Koniec." + std::string(35, ' ') + "tajne.txt" + std::string(27, ' ') + "\t\t",
            { "Koniec." + std::string(35, ' ') + "tajne.txt" + std::string(28, ' ') + "Z",
                dalej } },
    };
    for (const pripad& p : pripady) {
        a.subor("bez.txt", "prvy\n" + p.posledny);
        okno_tmux o(prikaz(), "tmux-256color");
        ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
        const std::string zaznam = a.cesta() + "/zaznam_" + p.meno;
        o.zaznamenaj(zaznam);
        ASSERT_TRUE(otvor(o, "bez.txt", "bez.txt\nprvy\n")) << p.meno;
        ASSERT_TRUE(o.cakaj_na_ticho(200ms)) << p.meno;
        std::ifstream f(zaznam, std::ios::binary);
        const std::string surove { std::istreambuf_iterator<char>(f), {} };
        EXPECT_EQ(std::count(surove.begin(), surove.end(), 'Z'), 1) << p.meno << "\n" << surove;
        o.pis("txt");
        o.klaves("Home");
        o.pis("a.");
        o.klaves("End");
        o.pis("x");
        o.klaves("BSpace");
        ASSERT_TRUE(o.dobehni()) << p.meno;
        const std::string cakany = "prvy\n" + po_riadkoch(p.riadky);
        EXPECT_NE(o.obrazovka().find(cakany), std::string::npos) << p.meno << "\n" << o.obrazovka();
        o.klaves("Enter");
        EXPECT_TRUE(o.cakaj_na(cakany + "obsah a\n" + Vs, 5s)) << p.meno << "\n" << o.obrazovka();
        EXPECT_TRUE(ukonci(o)) << p.meno;
    }
}

TEST_F(strana_tmux, vyzva_za_riadkom_pri_uzsom_a_sirsom_okne)
{
    // A terminal that rewraps rows (tmux) lays the file's last line, the prompt and a wrapped
    // answer out anew at each new width: the line is drawn again once, from its own first row
    // counted at the new width, and nothing above it is erased; editing goes on where it was.
    a.subor("bez.txt", "nad 1\nnad 2\nposledny riadok suboru");
    okno_tmux o(prikaz(), "tmux-256color");
    ASSERT_TRUE(otvor(o, "bez.txt", "suboruZadaj")) << o.obrazovka();
    const std::string odpoved(40, 'a');
    o.pis(odpoved);
    ASSERT_TRUE(o.dobehni());
    const std::string riadok = "posledny riadok suboru" + Vs + " " + odpoved;
    for (const int x : { 40, 80, 30, 80 }) {
        o.zmen_velkost(x, 24);
        ASSERT_TRUE(o.cakaj_na_ticho(300ms));
        std::string zalomeny;
        for (std::size_t i = 0; i < riadok.size(); i += static_cast<std::size_t>(x))
            zalomeny += riadok.substr(i, static_cast<std::size_t>(x)) + "\n";
        const std::string obr = o.obrazovka();
        EXPECT_NE(obr.find("nad 2\n" + zalomeny), std::string::npos) << x << "\n" << obr;
        EXPECT_EQ(obr.find("posledny"), obr.rfind("posledny")) << x << "\n" << obr;
    }
    o.pis("Q");
    const std::string s_q = riadok + "Q";
    EXPECT_TRUE(o.cakaj_na("nad 2\n" + s_q.substr(0, 80) + "\n" + s_q.substr(80) + "\n", 5s))
        << o.obrazovka();
    o.klaves("C-u");
    EXPECT_TRUE(ukonci(o));
}

} // namespace
