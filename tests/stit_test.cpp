// The screen stage: what passes, what is shown as text, and that a cut anywhere changes
// nothing.

#include "stit.h"
#include "stit_vlastnost.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// `s` in reverse video, as the stage shows a control.
std::string R(const std::string& s)
{
    return "\x1b[7m" + s + "\x1b[27m";
}

/// `s` in bold, as an overstruck character is drawn.
std::string B(const std::string& s)
{
    return "\x1b[1m" + s + "\x1b[22m";
}

/// `s` underlined.
std::string U(const std::string& s)
{
    return "\x1b[4m" + s + "\x1b[24m";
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
    // Long runs, found many bytes a step: a control anywhere in them, cut anywhere.
    { "dlhy_beh",
        std::string(70, 'a') + "\x07" + std::string(130, 'b') + "\x1b[1m" + std::string(64, 'c'),
        std::string(70, 'a') + R("^G") + std::string(130, 'b') + "\x1b[1m" + std::string(64, 'c') },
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
    // Bytes that form no UTF-8: a terminal would drop them, so each is a mark.
    { "neplatny_bajt",
        "a\xff"
        "b\xc0\xaf",
        "a" + R("<FF>") + "b" + R("<C0>") + R("<AF>") },
    { "polstina_v_latin2",
        "uporz\xb9"
        "dkowany",
        "uporz" + R("<B9>") + "dkowany" },
    { "useknuty_znak_na_konci", "a\xc4", "a" + R("<C4>") },
    { "useknuty_trojbajtovy_na_konci", "a\xe2\x82", "a" + R("<E2>") + R("<82>") },
    { "pokracovanie_bez_zaciatku", "\xe0\x80", R("<E0>") + R("<80>") },
    { "useknuty_a_neplatny",
        "\xe2\x82"
        "A",
        R("<E2>") + R("<82>") + "A" },
    // A screen that draws one byte a character (ISO-8859-2): 0x80 to 0x9F are C1.
    { "osembitova", "\xa9\xb9\x9a\n", "\xa9\xb9" + R("<9A>") + "\n", { false, true, true } },
    // The Windows console: a byte 0x80 to 0x9F that starts no character is a letter of its code
    // page (é in 437, č in 852), drawn as it is; C1 characters and every control still shown.
    { "konzola_windows", "caf\x82 \xe2\x82 \x9f\xc2\x9b\r\x1b[31m\x1b]0;t\x07",
        "caf\x82 \xe2\x82 \x9f" + R("<U+009B>") + R("^M") + "\x1b[31m" + R("^[") + "]0;t" + R("^G"),
        { true, true, true, false } },
    { "konzola_windows_neplatne_bajty", "a\xff b\xb9 c\xc4", "a\xff b\xb9 c\xc4",
        { true, true, true, false } },
    // Overstruck text as nroff writes it: bold and underlined, as a pager draws it.
    { "tucne_prepisom", "N\bNA\bAM\bME\bE\n", B("N") + B("A") + B("M") + B("E") + "\n" },
    { "podciarknute_prepisom", "_\bf_\bi_\bl_\be", U("f") + U("i") + U("l") + U("e") },
    { "tucne_aj_podciarknute", "_\bx\bx", "\x1b[1m\x1b[4mx\x1b[24m\x1b[22m" },
    { "podciarknik_tucne", "_\b_", B("_") },
    { "prepis_utf8", "\xc5\xbe\b\xc5\xbe_\b\xc3\xa1", B("\xc5\xbe") + U("\xc3\xa1") },
    { "prepis_v_riadku", "ls - \x6c\bls\bs\tx\n", "ls - " + B("l") + B("s") + "\tx\n" },
    { "prepis_v_tucnom", "\x1b[1mx\bx\x1b[0m", "\x1b[1mx\x1b[0m" },
    { "prepis_pri_slabom", "\x1b[2mx\bx", "\x1b[2m\x1b[1mx\x1b[22m\x1b[2m" },
    { "podciarknute_v_podciarknutom", "\x1b[4m_\bx", "\x1b[4mx" },
    // Any other backspace is shown.
    { "iny_bs", "a\bb", "a" + R("^H") + "b" },
    { "iny_bs_potom_prepis", "a\bb\bb", "a" + R("^H") + B("b") },
    { "bs_na_zaciatku", "\bx", R("^H") + "x" },
    { "bs_pred_riadkom", "x\b\n", "x" + R("^H") + "\n" },
    { "bs_pred_riadiacim", "x\b\x07", "x" + R("^H") + R("^G") },
    { "bs_na_konci", "x\b", "x" + R("^H") },
    { "bs_pred_useknutym", "x\b\xc5", "x" + R("^H") + R("<C5>") },
    { "bs_pred_neplatnym",
        "x\b\xc5"
        "a",
        "x" + R("^H") + R("<C5>") + "a" },
    { "bs_po_riadku", "x\n\bx", "x\n" + R("^H") + "x" },
    { "bs_pred_c1", "x\b\xc2\x85", "x" + R("^H") + R("<U+0085>") },
    { "bs_bs", "x\b\bx", "x" + R("^H") + R("^H") + "x" },
    { "prepis_osembitova", "\xb9\b\xb9", B("\xb9"), { false, true, true } },
    { "prepis_konzola_windows", "x\bx_\b\x82", B("x") + U("\x82"), { true, true, true, false } },
    // There a byte that starts a character but is none is a letter too, though a cut after it
    // leaves it unjudged until the next piece.
    { "prepis_konzola_windows_zaciatok_znaku", "\xef\b\xef_\b\xc4\xe2\x82\bx",
        B("\xef") + U("\xc4") + "\xe2\x82" + R("^H") + "x", { true, true, true, false } },
    { "prepis_bez_farieb", "x\bx", "x" + R("^H") + "x", { true, false, true } },
    // A file cannot hide text: a concealing 8 is dropped from its sequence.
    { "skryte", "\x1b[8mtajne\x1b[0m", "tajne\x1b[0m" },
    { "skryte_medzi_inymi", "\x1b[1;8;31mx\x1b[08;4m", "\x1b[1;31mx\x1b[4m" },
    { "skryte_a_prazdny", "\x1b[8;mx", "\x1b[mx" },
    { "skryte_dvojbodka", "\x1b[8:1mx", "x" },
    { "farba_8_nie_je_skryte", "\x1b[38;5;8mx\x1b[48:5:8mx\x1b[38;2;8;8;8m\x1b[28m",
        "\x1b[38;5;8mx\x1b[48:5:8m\x1b[39mx\x1b[38;2;8;8;8m\x1b[28m" },
    // Text in its background's colour, however each is given, is drawn in the default
    // foreground; the file's own comes back once the pair differs again.
    { "popredie_ako_pozadie_16", "\x1b[30;40mx\x1b[0my", "\x1b[30;40m\x1b[39mx\x1b[0my" },
    { "popredie_ako_pozadie_256", "\x1b[38;5;196;48;5;196mx", "\x1b[38;5;196;48;5;196m\x1b[39mx" },
    { "popredie_ako_pozadie_rgb", "\x1b[38;2;0;0;0;48;2;0;0;0mx",
        "\x1b[38;2;0;0;0;48;2;0;0;0m\x1b[39mx" },
    { "popredie_ako_pozadie_v_inej_forme", "\x1b[38;5;1;41mx\x1b[38;5;16m\x1b[48;2;0;0;0my",
        "\x1b[38;5;1;41m\x1b[39mx\x1b[38;5;16m\x1b[48;2;0;0;0m\x1b[39my" },
    { "pozadie_sa_zmeni", "\x1b[31;41mx\x1b[42my", "\x1b[31;41m\x1b[39mx\x1b[42m\x1b[31my" },
    { "popredie_sa_zmeni", "\x1b[31;41mx\x1b[32my\x1b[31mz",
        "\x1b[31;41m\x1b[39mx\x1b[32my\x1b[31m\x1b[39mz" },
    { "16_a_rgb_nie_su_rovnake", "\x1b[30;48;2;0;0;0mx", "\x1b[30;48;2;0;0;0mx" },
    // A mark in reverse video of the file's own is drawn the plain way, and the file's reverse
    // video goes on after it.
    { "znacka_v_obratenom",
        "\x1b[7ma\x07"
        "b\x1b[27m\x07",
        "\x1b[7ma\x1b[27m^G\x1b[7mb\x1b[27m" + R("^G") },
    { "znacka_po_resete", "\x1b[1;7m\x1b[mx\x07", "\x1b[1;7m\x1b[mx" + R("^G") },
    { "znacka_v_obratenom_bez_bs", "\x1b[7mx\by", "\x1b[7mx\x1b[27m^H\x1b[7my" },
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

struct stav_atributov {
    const char* meno;
    std::string dnu;
    std::string atributy; // what sets them again on a screen with its defaults
};

std::ostream& operator<<(std::ostream& o, const stav_atributov& p)
{
    return o << p.meno;
}

const stav_atributov stavy[] = {
    { "ziadne", "text\n", "" },
    { "zakladne", "\x1b[1;4;7;31;48;5;200mx\n", "\x1b[1;7;4;31;48;5;200m" },
    { "jasne_farby", "\x1b[93;104m", "\x1b[93;104m" },
    { "rgb_a_podciarknutie", "\x1b[38:2::10:20:30m\x1b[4:3m\x1b[58:5:9m",
        "\x1b[4:3;38;2;10;20;30;58:5:9m" },
    { "rgb_bodkociarkami", "\x1b[48;2;1;2;3m", "\x1b[48;2;1;2;3m" },
    { "vypnute_znova", "\x1b[1;2m\x1b[22m\x1b[7m\x1b[27m\x1b[5;6m\x1b[25m\x1b[4m\x1b[24m", "" },
    { "ostatne", "\x1b[9;53;3m", "\x1b[3;9;53m" },
    { "reset", "\x1b[31;1m\x1b[0m", "" },
    { "prazdny_reset", "\x1b[31;1m\x1b[m", "" },
    { "reset_v_strede", "\x1b[31;0;32m", "\x1b[32m" },
    { "reset_na_konci", "\x1b[31;m", "" },
    { "predvolene_farby", "\x1b[31;41;58:5:1m\x1b[39;49;59m", "" },
    { "skryte_sa_nedrzi", "\x1b[31;8m", "\x1b[31m" },
    { "dvojite_podciarknutie", "\x1b[21m", "\x1b[4:2m" },
    { "podciarknutie_0", "\x1b[4m\x1b[4:0m", "" },
    { "neuplna_farba", "\x1b[38;5m\x1b[48;2;1;2m\x1b[38;5;300m", "" },
    { "neznamy_parameter", "\x1b[1;73;10m", "\x1b[1m" },
    { "ukazana_nie", "\x1b[1 m\x1b[?7m", "" },
};

class stit_stav : public testing::TestWithParam<stav_atributov> { };

TEST_P(stit_stav, zapamata_sa_v_kusoch_akychkolvek)
{
    const stav_atributov& p = GetParam();
    for (std::size_t k = 0; k <= p.dnu.size(); ++k) {
        stit_obrazovky st;
        do_retazca von;
        st.pridaj(p.dnu.data(), k, von);
        st.pridaj(p.dnu.data() + k, p.dnu.size() - k, von);
        EXPECT_EQ(st.atributy_suboru(), p.atributy) << "cut at " << k;
        // Handed again before the next byte once the screen has its defaults back.
        st.atributy_obnovene();
        von.s.clear();
        st.pridaj("z", 1, von);
        st.koniec(von);
        EXPECT_EQ(von.s, p.atributy + "z") << "cut at " << k;
        EXPECT_EQ(st.atributy_suboru(), "") << "the next file starts afresh";
    }
}

INSTANTIATE_TEST_SUITE_P(, stit_stav, testing::ValuesIn(stavy),
    [](const testing::TestParamInfo<stav_atributov>& i) { return std::string(i.param.meno); });

TEST(stit_prepis, pauza_zdroja_ukaze_drzany_znak)
{
    // The last character waits for a backspace that may strike it over, unless the source
    // pauses: then all that came is shown, and a backspace after it too.
    stit_obrazovky st;
    do_retazca von;
    st.pridaj("ab", 2, von);
    EXPECT_EQ(von.s, "a");
    st.odosli(von);
    EXPECT_EQ(von.s, "ab");
    st.odosli(von);
    EXPECT_EQ(von.s, "ab");
    st.pridaj("\bbc\b", 4, von);
    st.pridaj("c", 1, von);
    st.koniec(von);
    EXPECT_EQ(von.s, "ab" + R("^H") + "b" + B("c"));
}

TEST(stit_atributy, po_zlome_strany_znova_a_len_raz)
{
    stit_obrazovky st;
    do_retazca von;
    const std::string a = "\x1b[7;33mriadok 22\n";
    st.pridaj(a.data(), a.size(), von);
    ASSERT_TRUE(st.zmenil_atributy());
    st.atributy_obnovene(); // the page break's reset
    EXPECT_FALSE(st.zmenil_atributy());
    von.s.clear();
    st.pridaj("riadok 24", 9, von);
    st.pridaj("\x07\n", 2, von);
    EXPECT_EQ(von.s, "\x1b[7;33mriadok 24\x1b[27m^G\x1b[7m\n");
    EXPECT_TRUE(st.zmenil_atributy()) << "what is handed again needs the reset again";
    // Nothing to hand where the file had put the defaults back itself.
    st.pridaj("\x1b[0m\n", 5, von);
    st.atributy_obnovene();
    von.s.clear();
    st.pridaj("x", 1, von);
    st.koniec(von);
    EXPECT_EQ(von.s, "x");
}

/// One call the stage makes of its sink: text (T), bytes of the code page (B) or a colour
/// change (F) with the attributes after it.
struct volanie {
    char druh;
    std::string obsah;
    atributy_textu a {};
    bool operator==(const volanie&) const = default;
};

std::ostream& operator<<(std::ostream& o, const volanie& v)
{
    o << v.druh << ':' << testing::PrintToString(v.obsah);
    if (v.druh == 'F')
        o << " znaky " << v.a.znaky << " podciarknutie " << v.a.podciarknutie << " farby "
          << std::hex << v.a.farby[0] << ' ' << v.a.farby[1] << ' ' << v.a.farby[2] << std::dec;
    return o;
}

/// The calls, text and bytes that follow one another put together, as however a piece was cut
/// they come to the same.
struct do_volani final : vystup_stitu {
    std::vector<volanie> v;
    void text(const char* p, std::size_t n) override
    {
        pridaj('T', p, n);
    }
    void bajty(const char* p, std::size_t n) override
    {
        pridaj('B', p, n);
    }
    void farba(std::string_view sekvencia, const atributy_textu& a) override
    {
        v.push_back({ 'F', std::string(sekvencia), a });
    }
    void pridaj(char druh, const char* p, std::size_t n)
    {
        if (!v.empty() && v.back().druh == druh)
            v.back().obsah.append(p, n);
        else
            v.push_back({ druh, std::string(p, n) });
    }
};

constexpr unsigned cervena = atributy_textu::zakladna | 31;
constexpr atributy_textu obratene { atributy_textu::obratene };

struct pripad_volani {
    const char* meno;
    std::string dnu;
    std::vector<volanie> volania;
    stit_obrazovky::druh druh = { true, true, true, false }; // the Windows console's
};

std::ostream& operator<<(std::ostream& o, const pripad_volani& p)
{
    return o << p.meno;
}

const pripad_volani pripady_volani[] = {
    // Whole characters as text, bytes that form none as bytes of the code page, in order.
    { "znaky_a_bajty", "a\xc4\x8d b\xff c\xc3\xa1\n",
        { { 'T', "a\xc4\x8d b" }, { 'B', "\xff" }, { 'T', " c\xc3\xa1\n" } } },
    { "useknuty_na_konci", "koniec\xc4", { { 'T', "koniec" }, { 'B', "\xc4" } } },
    { "neuplny_a_neplatny", "\xe2\x82x", { { 'B', "\xe2\x82" }, { 'T', "x" } } },
    { "bajt_prepisany", "\xff\b\xff",
        { { 'F', "\x1b[1m", { atributy_textu::tucne } }, { 'B', "\xff" }, { 'F', "\x1b[22m" } } },
    { "bajt_pred_riadiacim", "\xb9\x07",
        { { 'B', "\xb9" }, { 'F', "\x1b[7m", obratene }, { 'T', "^G" }, { 'F', "\x1b[27m" } } },
    // Colour sequences with the attributes they leave, a concealing 8 dropped.
    { "farba_suboru", "\x1b[1;31mx\x1b[8;4m",
        { { 'F', "\x1b[1;31m", { atributy_textu::tucne, 0, { cervena } } }, { 'T', "x" },
            { 'F', "\x1b[4m", { atributy_textu::tucne, 1, { cervena } } } } },
    { "len_skryte", "\x1b[8mx", { { 'T', "x" } } },
    // The stage's own: a mark against the file's reverse video, overstrike in faint text.
    { "znacka_v_obratenom", "\x1b[7ma\x07",
        { { 'F', "\x1b[7m", obratene }, { 'T', "a" }, { 'F', "\x1b[27m" }, { 'T', "^G" },
            { 'F', "\x1b[7m", obratene } } },
    { "prepis_pri_slabom", "\x1b[2mx\bx",
        { { 'F', "\x1b[2m", { atributy_textu::slabe } },
            { 'F', "\x1b[1m", { atributy_textu::slabe | atributy_textu::tucne } }, { 'T', "x" },
            { 'F', "\x1b[22m" }, { 'F', "\x1b[2m", { atributy_textu::slabe } } } },
    { "podciarknute_prepisom", "_\bx",
        { { 'F', "\x1b[4m", { 0, 1 } }, { 'T', "x" }, { 'F', "\x1b[24m" } } },
    // A terminal is never handed bytes: each that forms no character is a mark.
    { "terminal", "a\xff",
        { { 'T', "a" }, { 'F', "\x1b[7m", obratene }, { 'T', "<FF>" }, { 'F', "\x1b[27m" } }, {} },
};

class stit_volania : public testing::TestWithParam<pripad_volani> { };

TEST_P(stit_volania, cele_a_rozdelene_kdekolvek)
{
    const pripad_volani& p = GetParam();
    for (std::size_t k = 0; k <= p.dnu.size(); ++k) {
        stit_obrazovky st(p.druh);
        do_volani von;
        st.pridaj(p.dnu.data(), k, von);
        st.pridaj(p.dnu.data() + k, p.dnu.size() - k, von);
        st.koniec(von);
        EXPECT_EQ(von.v, p.volania) << "cut at " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(, stit_volania, testing::ValuesIn(pripady_volani),
    [](const testing::TestParamInfo<pripad_volani>& i) { return std::string(i.param.meno); });

TEST(stit_volania_po_zlome, atributy_suboru_znova)
{
    // After the page break's reset, the file's attributes go out again with what they are.
    stit_obrazovky st;
    do_volani von;
    st.pridaj("\x1b[7;33mx", 9, von);
    st.atributy_obnovene();
    von.v.clear();
    st.pridaj("y", 1, von);
    st.koniec(von);
    const atributy_textu a { atributy_textu::obratene, 0, { atributy_textu::zakladna | 33 } };
    EXPECT_EQ(von.v, (std::vector<volanie> { { 'F', "\x1b[7;33m", a }, { 'T', "y" } }));
}

TEST(stit_atributy, nahodne_bajty_nic_neriadia)
{
    // Bytes drawn mostly from those that start or end sequences, so that many are made.
    const std::string abeceda
        = std::string("\x1b[;:0123456789m?\r\n\t\x07\xc2\x9b\x80\xe2\x82\xff]P\\ a\b_\b", 34);
    std::mt19937 g(1234);
    for (int kolo = 0; kolo < 3000; ++kolo) {
        std::string dnu(g() % 200, '\0');
        for (char& c : dnu)
            c = g() % 4 == 0 ? static_cast<char>(g()) : abeceda[g() % abeceda.size()];
        const stit_obrazovky::druh druh { kolo % 5 != 0, kolo % 7 != 0, true, kolo % 3 != 0 };
        stit_obrazovky st(druh);
        do_retazca von;
        for (std::size_t od = 0; od < dnu.size();) {
            const std::size_t n = std::min<std::size_t>(1 + g() % 40, dnu.size() - od);
            st.pridaj(dnu.data() + od, n, von);
            od += n;
            if (g() % 8 == 0) // a page break
                st.atributy_obnovene();
        }
        st.koniec(von);
        ASSERT_EQ(porus_stitu(dnu, von.s, druh), "") << "round " << kolo;
    }
}

} // namespace
