// The screen stage: what passes, what is shown as text, and that a cut anywhere changes
// nothing.

#include "stit.h"
#include "stit_vlastnost.h"

#include <gtest/gtest.h>
#include <random>

namespace {

/// `s` in reverse video, as the stage shows a control.
std::string R(const std::string& s)
{
    return "\x1b[7m" + s + "\x1b[27m";
}

std::string cez_stit(stit_obrazovky& st, const std::string& a, const std::string& b = {})
{
    do_retazca von;
    st.pridaj(a.data(), a.size(), von);
    st.pridaj(b.data(), b.size(), von);
    st.koniec(von);
    return von.s;
}

struct pripad {
    const char* meno;
    std::string dnu;
    std::string von;
    stit_obrazovky::druh druh = {};
};

std::ostream& operator<<(std::ostream& o, const pripad& p)
{
    return o << p.meno;
}

/// A colour sequence of 242 bytes: seventeen RGB foregrounds and bold, as generated logs write.
std::string dlha_farba()
{
    std::string s = "\x1b[";
    for (int i = 0; i < 17; ++i)
        s += "38;2;10;20;30;";
    return s + "1m";
}

const pripad pripady[] = {
    // Passed as they are.
    { "text", "ahoj svet\n\tdalej\n", "ahoj svet\n\tdalej\n" },
    { "cr_lf", "a\r\nb\r\n", "a\r\nb\r\n" },
    { "utf8_pismena",
        "\xc4\x8d\xc5\xa5\xc5\xbe\xc4\xbe\xc5\xa1\xc3\xb4\xc3\xa4 \xe2\x82\xac \xf0\x9f\x98\x80",
        "\xc4\x8d\xc5\xa5\xc5\xbe\xc4\xbe\xc5\xa1\xc3\xb4\xc3\xa4 \xe2\x82\xac \xf0\x9f\x98\x80" },
    { "nezlomitelna_medzera",
        "a\xc2\xa0"
        "b",
        "a\xc2\xa0"
        "b" },
    { "farba", "\x1b[31mcervena\x1b[0m", "\x1b[31mcervena\x1b[0m" },
    { "farba_256_a_rgb", "\x1b[38;5;196mx\x1b[38:2::1:2:3mx\x1b[m",
        "\x1b[38;5;196mx\x1b[38:2::1:2:3mx\x1b[m" },
    { "neplatny_bajt_prejde",
        "a\xff"
        "b\xc0\xaf",
        "a\xff"
        "b\xc0\xaf" },
    { "useknuty_znak_na_konci", "a\xc4", "a\xc4" },
    // C0 controls and DEL.
    { "nul_bel_bs",
        std::string("a\0b\x07"
                    "c\x08",
            6),
        "a" + R("^@") + "b" + R("^G") + "c" + R("^H") },
    { "vt_ff_so_si_del", "\x0b\x0c\x0e\x0f\x7f", R("^K") + R("^L") + R("^N") + R("^O") + R("^?") },
    { "samotny_cr", "a\rb", "a" + R("^M") + "b" },
    { "cr_na_konci", "a\r", "a" + R("^M") },
    { "cr_cr_lf", "a\r\r\n", "a" + R("^M") + "\r\n" },
    // Escape sequences other than colours.
    { "kurzor_skryty", "\x1b[?25l", R("^[") + "[?25l" },
    { "otazka_na_poziciu", "\x1b[6n", R("^[") + "[6n" },
    { "otazka_na_terminal", "\x1b[c", R("^[") + "[c" },
    { "vkladanie_a_mazanie", "\x1b[4h\x1b[2J", R("^[") + "[4h" + R("^[") + "[2J" },
    { "alternativna_obrazovka", "\x1b[?1049h", R("^[") + "[?1049h" },
    { "sgr_s_medzistupnom", "\x1b[1 m", R("^[") + "[1 m" },
    { "sgr_s_otaznikom", "\x1b[?1m", R("^[") + "[?1m" },
    { "esc_rovna_sa", "\x1b=", R("^[") + "=" },
    { "ciary", "\x1b(0qqq", R("^[") + "(0qqq" },
    { "osc_titul", "\x1b]0;titul\x07", R("^[") + "]0;titul" + R("^G") },
    { "dcs", "\x1bPq#0\x1b\\", R("^[") + "Pq#0" + R("^[") + "\\" },
    { "esc_esc_farba", "\x1b\x1b[1m", R("^[") + "\x1b[1m" },
    { "esc_na_konci", "a\x1b", "a" + R("^[") },
    { "csi_preruseny_riadkom", "\x1b[12\nx", R("^[") + "[12\nx" },
    { "csi_preruseny_riadiacim", "\x1b[1\x07", R("^[") + "[1" + R("^G") },
    { "csi_na_konci", "\x1b[31", R("^[") + "[31" },
    { "csi_prilis_dlhy", "\x1b[" + std::string(270, '1') + "m",
        R("^[") + "[" + std::string(254, '1') + std::string(16, '1') + "m" },
    { "csi_dlha_farba", dlha_farba(), dlha_farba() },
    // C1 controls, as bytes and in UTF-8.
    { "c1_bajt",
        "a\x9b"
        "6n\x80",
        "a" + R("<9B>") + "6n" + R("<80>") },
    { "c1_utf8",
        "\xc2\x9b"
        "6n\xc2\x85",
        R("<U+009B>") + "6n" + R("<U+0085>") },
    { "pokracovanie_bez_zaciatku", "\xe0\x80", "\xe0" + R("<80>") },
    { "useknuty_a_neplatny",
        "\xe2\x82"
        "A",
        "\xe2" + R("<82>") + "A" },
    // A screen that draws one byte a character (ISO-8859-2): 0x80 to 0x9F are C1.
    { "osembitova", "\xa9\xb9\x9a\n", "\xa9\xb9" + R("<9A>") + "\n", { false, true, true } },
    // The Windows console: a byte 0x80 to 0x9F that starts no character is a letter of its code
    // page (é in 437, č in 852), drawn as it is; C1 characters and every control still shown.
    { "konzola_windows", "caf\x82 \xe2\x82 \x9f\xc2\x9b\r\x1b[31m\x1b]0;t\x07",
        "caf\x82 \xe2\x82 \x9f" + R("<U+009B>") + R("^M") + "\x1b[31m" + R("^[") + "]0;t" + R("^G"),
        { true, true, true, false } },
    // Colours off, for the program's own messages.
    { "bez_farieb", "\x1b[31mx", R("^[") + "[31mx", { true, false, true } },
    // A dumb terminal: no sequence of ours either.
    { "hlupy_terminal", "\x1b[31m\x07\xc2\x9b", "^[[31m^G<U+009B>", { true, false, false } },
};

class stit : public testing::TestWithParam<pripad> { };

TEST_P(stit, cely_a_rozdeleny_kdekolvek)
{
    const pripad& p = GetParam();
    stit_obrazovky st(p.druh);
    EXPECT_EQ(cez_stit(st, p.dnu), p.von);
    // Cut into two pieces at every offset, and one byte at a time: the same.
    for (std::size_t k = 0; k <= p.dnu.size(); ++k)
        EXPECT_EQ(cez_stit(st, p.dnu.substr(0, k), p.dnu.substr(k)), p.von) << "cut at " << k;
    do_retazca von;
    for (const char c : p.dnu)
        st.pridaj(&c, 1, von);
    st.koniec(von);
    EXPECT_EQ(von.s, p.von) << "byte by byte";
}

INSTANTIATE_TEST_SUITE_P(, stit, testing::ValuesIn(pripady),
    [](const testing::TestParamInfo<pripad>& i) { return std::string(i.param.meno); });

TEST(stit_atributy, farba_sa_zapamata_kym_sa_neobnovi)
{
    stit_obrazovky st;
    EXPECT_FALSE(st.zmenil_atributy());
    cez_stit(st, "\x1b[?25l\x07 ziadna farba");
    EXPECT_FALSE(st.zmenil_atributy()) << "only a colour sequence that passes counts";
    cez_stit(st, "\x1b[3", "1m");
    EXPECT_TRUE(st.zmenil_atributy());
    st.atributy_obnovene();
    EXPECT_FALSE(st.zmenil_atributy());
}

TEST(stit_atributy, nahodne_bajty_nic_neriadia)
{
    // Bytes drawn mostly from those that start or end sequences, so that many are made.
    const std::string abeceda
        = std::string("\x1b[;:0123456789m?\r\n\t\x07\xc2\x9b\x80\xe2\x82\xff]P\\ a", 31);
    std::mt19937 g(1234);
    for (int kolo = 0; kolo < 3000; ++kolo) {
        std::string dnu(g() % 200, '\0');
        for (char& c : dnu)
            c = g() % 4 == 0 ? static_cast<char>(g()) : abeceda[g() % abeceda.size()];
        stit_obrazovky st({ kolo % 5 != 0, kolo % 7 != 0, true });
        do_retazca von;
        for (std::size_t od = 0; od < dnu.size();) {
            const std::size_t n = std::min<std::size_t>(1 + g() % 40, dnu.size() - od);
            st.pridaj(dnu.data() + od, n, von);
            od += n;
        }
        st.koniec(von);
        ASSERT_EQ(porus_stitu(dnu, von.s), "") << "round " << kolo;
    }
}

} // namespace
