// The page at a screen: the cells and rows of what the screen stage hands on, counted as it
// hands it on in pieces cut anywhere, and where a page ends at screens of several sizes.

#include "konzola.h"
#include "pomocky.h"
#include "stit_vlastnost.h"
#include "strana_obrazovky.h"

#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

/// The tests run as at a terminal in a UTF-8 locale, whose widths the counter takes; the
/// locale as it was afterwards.
class v_utf8 : public testing::Test {
protected:
    void SetUp() override
    {
        predtym_ = std::setlocale(LC_CTYPE, nullptr);
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    void TearDown() override
    {
        std::setlocale(LC_CTYPE, predtym_.c_str());
    }

private:
    std::string predtym_;
};

using strana_obrazovky_test = v_utf8;

struct pripad_bunky {
    const char* meno;
    std::string text;
    std::size_t bunky; // of the cursor's line as the screen drew it, rows filled included
    bool isty = true;
};

const std::string x78(78, 'x');

const pripad_bunky pripady_bunky[] = {
    { "prazdny", "", 0 },
    { "text", "posledny", 8 },
    { "po_konci_riadku", "prvy\nposledny", 8 },
    { "koniec_riadku_na_konci", "prvy\n", 0 },
    { "cr_lf", "prvy\r\n", 0 },
    { "tabulator", "x\ty", 9 },
    { "tabulator_na_zarazke", "12345678\tz", 17 },
    // A tab never goes past the last column, where a terminal stops it.
    { "tabulator_k_okraju", x78 + "\t", 79 },
    { "dva_tabulatory_k_okraju", std::string(75, 'x') + "\t\t", 79 },
    { "tabulator_za_okrajom", x78 + "xx\t", 80, false },
    { "farby_nic", "\x1b[31;1mcervena\x1b[0m", 7 },
    { "znacky_ako_su_nakreslene",
        "a\x01"
        "b\x1b[5n",
        9 },
    { "bajt_bez_znaku",
        "a\xff"
        "b",
        6 },
    { "c1_v_utf8", "\xc2\x9b", 8 },
    { "pismeno_s_diakritikou",
        "\xc4\x8d"
        "aj",
        3 },
    { "siroke", "\xe6\xbc\xa2\xe5\xad\x97", 4 },
    // A wide letter that does not fit in the last column starts the next row.
    { "siroke_na_okraji", x78 + "x\xe6\xbc\xa2", 82 },
    { "kombinacne", "e\xcc\x81", 1 },
    { "kombinacne_dvojbajtove",
        "a\xcc\x81\xcc\x82"
        "b",
        2 },
    { "zalomeny", std::string(100, 'p'), 100 },
    { "cely_riadok", std::string(80, 'p'), 80 },
    { "prepisany_tucne", "x\bx", 1 },
    { "prepisany_podciarknuty", "_\bx", 1 },
    { "backspace_ukazany", "x\by\b", 6 },
};

TEST_F(strana_obrazovky_test, bunky_po_kusoch_kdekolvek)
{
    for (const pripad_bunky& p : pripady_bunky) {
        for (std::size_t rez = 0; rez <= p.text.size(); ++rez) {
            strana_obrazovky s;
            s.nova(24, 80, zalomenie::s_dalsim);
            stit_obrazovky st;
            st.meraj(&s);
            do_retazca von;
            st.pridaj("predtym\n", 8, von); // what came before a line end counts for nothing
            st.pridaj(p.text.data(), rez, von);
            st.pridaj(p.text.data() + rez, p.text.size() - rez, von);
            st.koniec(von);
            EXPECT_EQ(s.bunky_riadku(), p.bunky) << p.meno << " cut at " << rez;
            EXPECT_EQ(s.isty(), p.isty) << p.meno << " cut at " << rez;
            EXPECT_FALSE(s.plna()) << p.meno;
        }
    }
}

const std::string zlom = "<ZLOM>";

/// `obsah` listed through the stage at a screen `riadkov` by `stlpcov`, handed on in pieces of
/// `kus` bytes, with zlom where each page was broken.
std::string po_strankach(const std::string& obsah, std::size_t riadkov, std::size_t stlpcov,
    zalomenie z, std::size_t kus)
{
    strana_obrazovky s;
    s.nova(riadkov, stlpcov, z);
    stit_obrazovky st;
    st.meraj(&s);
    do_retazca von;
    zadrzany_riadok drzany(von, s);
    for (std::size_t od = 0; od < obsah.size();) {
        const std::size_t n = std::min(kus, obsah.size() - od);
        od += st.pridaj(obsah.data() + od, n, drzany);
        if (s.plna()) {
            von.s += zlom;
            s.dalsia(riadkov, stlpcov);
            drzany.po_zlome();
        }
    }
    st.koniec(drzany);
    drzany.pusti();
    return von.s;
}

/// The lines [od, po] of `riadky` joined, with a page break after every `na_stranu`-th.
std::string strany(const std::vector<std::string>& riadky, const std::vector<int>& na_stranach)
{
    std::string r;
    std::size_t i = 0;
    for (const int n : na_stranach) {
        for (int k = 0; k < n && i < riadky.size(); ++k)
            r += riadky[i++] + "\n";
        r += zlom;
    }
    while (i < riadky.size())
        r += riadky[i++] + "\n";
    return r;
}

std::vector<std::string> opakovane(const std::string& riadok, int krat)
{
    return std::vector<std::string>(static_cast<std::size_t>(krat), riadok);
}

TEST_F(strana_obrazovky_test, strana_sa_zmesti_na_obrazovku)
{
    struct pripad {
        const char* meno;
        std::size_t riadkov, stlpcov;
        std::vector<std::string> riadky;
        std::vector<int> na_stranach; // lines on each page that is broken
        zalomenie z = zalomenie::s_dalsim;
    };
    const std::string d100(100, 'd');
    std::vector<std::string> kratky_a_dlhy = { "prvy", std::string(2000, 'd') };
    for (int i = 0; i < 5; ++i)
        kratky_a_dlhy.push_back("dalsi");
    std::vector<std::string> zmiesane;
    for (int i = 0; i < 40; ++i)
        zmiesane.push_back(i % 3 == 0 ? std::string(150, 'm') : "kratky");
    const pripad pripady[] = {
        // Short lines: the height less the blank line and the invitation, 23 at most.
        { "24_riadkov", 24, 80, opakovane("riadok", 50), { 22, 22 } },
        { "10_riadkov", 10, 80, opakovane("riadok", 20), { 8, 8 } },
        { "4_riadky", 4, 80, opakovane("riadok", 5), { 2, 2 } },
        { "3_riadky", 3, 80, opakovane("riadok", 3), { 1, 1, 1 } },
        { "1_riadok", 1, 80, opakovane("riadok", 2), { 1, 1 } },
        { "25_riadkov", 25, 80, opakovane("riadok", 50), { 23, 23 } },
        { "vysoka", 200, 80, opakovane("riadok", 50), { 23, 23 } },
        // An unknown size: 23 lines, a long one counting once.
        { "neznama", 0, 0, opakovane(d100, 50), { 23, 23 } },
        // Lines of two rows; a row filled exactly takes one.
        { "dvojriadkove", 24, 80, opakovane(d100, 25), { 11, 11 } },
        { "presne_na_sirku", 24, 80, opakovane(std::string(80, 'p'), 25), { 22 } },
        { "dvojriadkove_120x30", 30, 120, opakovane(std::string(200, 'd'), 30), { 14, 14 } },
        // A line that does not fit goes to the next page whole; one taller than the screen
        // stands on a page of its own.
        { "dlhsi_ako_obrazovka", 24, 80, kratky_a_dlhy, { 1, 1 } },
        { "zmiesane", 24, 80, zmiesane, { 16, 17 } },
        // Tabs stop at the last column; wide letters wrap whole.
        { "tabulatory", 24, 80, opakovane(std::string(12, '\t') + "t", 30), { 22 } },
        { "siroke", 24, 80, opakovane(opakuj("\xe6\xbc\xa2", 41), 30), { 11, 11 } },
        // The Windows console goes to the next row with the last column: a line as wide as
        // the console takes two.
        { "konzola_presne_na_sirku", 24, 80, opakovane(std::string(80, 'p'), 25), { 11, 11 },
            zalomenie::hned },
        { "konzola_kratke", 30, 120, opakovane("riadok", 60), { 23, 23 }, zalomenie::hned },
    };
    for (const pripad& p : pripady) {
        std::string obsah;
        for (const std::string& r : p.riadky)
            obsah += r + "\n";
        const std::string cakany = strany(p.riadky, p.na_stranach);
        for (const std::size_t kus :
            { std::size_t { 1 }, std::size_t { 7 }, std::size_t { 100 }, std::size_t { 1 } << 20 })
            EXPECT_EQ(rozdiel(po_strankach(obsah, p.riadkov, p.stlpcov, p.z, kus), cakany), "")
                << p.meno << ", pieces of " << kus;
    }
}

TEST_F(strana_obrazovky_test, farby_prenesene_na_dalsiu_stranu)
{
    // A line pushed to the next page starts there in the attributes it was begun in, after the
    // break's defaults.
    const std::string obsah = "\x1b[31mcerveny\n" + std::string(2000, 'd') + "\x1b[0m\n";
    const std::string r = po_strankach(obsah, 24, 80, zalomenie::s_dalsim, 1 << 20);
    EXPECT_EQ(
        r, "\x1b[31mcerveny\n" + zlom + "\x1b[31m" + std::string(2000, 'd') + "\x1b[0m\n" + zlom);
}

TEST(obrazovka_vystupu, znakova_sada_pre_toho_kto_sa_spyta_prvy)
{
    // The column count and the editor measure letters in the locale that the answer about the
    // screen names. At a terminal in the C locale the answer is UTF-8: asked before anything
    // else (no priprav_konzolu first), the locale must be a UTF-8 one by then too.
    int rura[2];
    ASSERT_EQ(pipe(rura), 0);
    int pty = -1;
    const pid_t pid = forkpty(&pty, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        unsetenv("LC_ALL");
        unsetenv("LC_CTYPE");
        setenv("LANG", "C", 1);
        const bool utf8 = obrazovka_vystupu().kresli_utf8;
        const char odpoved[2] = { utf8 ? 'u' : '-', MB_CUR_MAX > 1 ? 'm' : '-' };
        _exit(write(rura[1], odpoved, 2) == 2 ? 0 : 1);
    }
    close(rura[1]);
    char odpoved[2] = {};
    const ssize_t n = read(rura[0], odpoved, 2);
    int stav = 0;
    waitpid(pid, &stav, 0);
    close(rura[0]);
    close(pty);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(std::string(odpoved, 2), "um") << "u: the answer says UTF-8, m: the locale is one";
}

} // namespace
