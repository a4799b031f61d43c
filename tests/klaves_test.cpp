// Where one key press ends in what a terminal sends.

#include "klaves.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// One row of the table that both parameterised tests run over. The input may hold more than one
// key, but the expected length covers only the first: "xy" gives 1, and an arrow followed by a
// letter, "\x1b[Ax", gives 3 of its 4 bytes.
struct pripad {
    // Also becomes the last part of the gtest name, so it must be unique in the table and hold
    // only ASCII letters, digits and underscores.
    const char* meno;
    std::string bajty;
    std::size_t dlzka; // 0: the key is not complete yet
};

// Where a byte cannot continue a sequence, the length stops before it and leaves that byte for the
// next call. In "\x1b[1$1y" the second 1 is a parameter after an intermediate byte, so ESC, [, 1
// and $ count and the result is 4. A new ESC ends an unfinished OSC in the same way: "\x1b]11;rgb"
// is 8 bytes, and the "\x1b[A" after it is a key of its own.
const pripad pripady[] = {
    { "pismeno", "x", 1 },
    { "pismeno_a_dalsie", "xy", 1 },
    { "enter", "\r", 1 },
    { "esc_sam_caka", "\x1b", 0 },
    { "sipka_hore", "\x1b[A", 3 },
    { "sipka_rozpracovana", "\x1b[", 0 },
    { "f5", "\x1b[15~", 5 },
    { "f5_rozpracovana", "\x1b[15", 0 },
    { "ctrl_sipka", "\x1b[1;5C", 6 },
    { "sipka_a_pismeno", "\x1b[Ax", 3 },
    { "ss3_f1", "\x1bOP", 3 },
    { "ss3_rozpracovana", "\x1bO", 0 },
    { "konzola_linux_f1", "\x1b[[A", 4 },
    { "alt_x", "\x1bx", 2 },
    { "alt_c_s_mackom", "\x1b\xc4\x8d", 3 },
    { "esc_esc_sipka", "\x1b\x1b[A", 4 },
    { "pokazena_postupnost", "\x1b[1\x01", 3 },
    // The bytes of a sequence at the edges of their ranges.
    { "csi_medzera_medzi", "\x1b[2 q", 5 },
    { "csi_lomka_medzi_zavinac_na_konci", "\x1b[1/@", 5 },
    { "csi_otaznik_parameter", "\x1b[?1h", 5 },
    { "csi_vlnovka_na_konci", "\x1b[~", 3 },
    { "csi_del_nie_je_koniec", "\x1b[1\x7f", 3 },
    { "csi_parameter_po_medzibajte", "\x1b[1$1y", 4 },
    { "csi_riadiaci_po_medzibajte", "\x1b[1$\x1f", 4 },
    { "c_s_mackom", "\xc4\x8d", 2 },
    { "c_s_mackom_rozpracovane", "\xc4", 0 },
    { "euro", "\xe2\x82\xac", 3 },
    { "euro_rozpracovane", "\xe2\x82", 0 },
    { "emoji", "\xf0\x9f\x99\x82", 4 },
    { "utf8_preruseny", "\xc4x", 1 },
    // One press, though no valid character: a key all the same.
    { "utf8_prilis_dlhy", "\xe0\x80\x80", 3 },
    { "samotne_pokracovanie", "\x8d", 1 },
    { "ff", "\xff", 1 },
    // However long: a modified key, a kitty key, mouse reports, replies.
    { "modify_other_keys", "\x1b[27;5;13~x", 10 },
    { "kitty", "\x1b[57441;2u", 10 },
    { "kitty_rozpracovany", "\x1b[57441;2", 0 },
    { "dlha_csi", "\x1b[" + std::string(200, '1') + "~", 203 },
    { "ss3_s_modifikatorom", "\x1bO2P", 4 },
    { "ss3_s_modifikatorom_rozpracovany", "\x1bO2", 0 },
    { "mys_sgr", "\x1b[<0;12;5Mx", 10 },
    { "mys_x10", "\x1b[M !!x", 6 },
    { "mys_x10_rozpracovana", "\x1b[M !", 0 },
    { "mys_x10_utf8", "\x1b[M \xc2\xa0!x", 7 },
    { "mys_x10_utf8_rozpracovana", "\x1b[M \xc2", 0 },
    { "osc_st", "\x1b]11;rgb:0/0/0\x1b\\x", 16 },
    { "osc_bel", "\x1b]11;rgb:0/0/0\x07x", 15 },
    { "osc_rozpracovany", "\x1b]11;rgb:0/0/0\x1b", 0 },
    { "osc_zruseny_dalsim_esc", "\x1b]11;rgb\x1b[A", 8 },
    { "dcs", "\x1bP>|XTerm(380)\x1b\\", 16 },
    { "apc_kitty", "\x1b_Gi=1;OK\x1b\\", 11 },
    { "esc_zatvorka_caka", "\x1b]", 0 },
    { "alt_zatvorka_pismeno", "\x1b]a", 2 },
    { "alt_shift_p", "\x1bPa", 2 },
};

// gtest finds this through the argument's namespace and uses it to print a parameter, so a failure
// shows the row's name instead of a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& o, const pripad& p)
{
    return o << p.meno;
}

// Holds no state of its own; it only ties the two TEST_P bodies to the table given at the
// instantiation.
class klaves : public testing::TestWithParam<pripad> { };

TEST_P(klaves, dlzka)
{
    const pripad& p = GetParam();
    const auto* b = reinterpret_cast<const unsigned char*>(p.bajty.data());
    // The whole buffer is passed, bytes after the first key included, so this also checks that the
    // function stops at the key's end.
    EXPECT_EQ(dlzka_klavesu(b, p.bajty.size()), p.dlzka);
}

TEST_P(klaves, rovnaka_pri_kazdom_rozdeleni)
{
    // However the terminal's bytes are cut into reads: every shorter piece of a key waits for
    // more, and whatever follows it changes nothing.
    const pripad& p = GetParam();
    // An unfinished row has no key end to cut before, and bytes appended to it could rightly
    // complete it, so neither check below applies.
    if (p.dlzka == 0)
        return;
    const auto* b = reinterpret_cast<const unsigned char*>(p.bajty.data());
    // The full length is left out because there the key is complete. For F5, "\x1b[15~", the
    // pieces of 1 to 4 bytes must each give 0; a one-byte key has no shorter piece and skips the
    // loop.
    for (std::size_t n = 1; n < p.dlzka; ++n)
        EXPECT_EQ(dlzka_klavesu(b, n), 0u) << "cut after " << n;
    // The followers are bytes a parser could wrongly take into the key before them: a letter, the
    // ESC of another sequence, a CSI final byte, a string terminator and a two-byte character.
    for (const std::string& dalej : { std::string("x"), std::string("\x1b"), std::string("~"),
             std::string("\x1b\\"), std::string("\xc4\x8d") }) {
        const std::string s = p.bajty + dalej;
        // PrintToString writes control bytes as escapes, so a failure message does not send a raw
        // ESC to the terminal running the tests.
        EXPECT_EQ(
            dlzka_klavesu(reinterpret_cast<const unsigned char*>(s.data()), s.size()), p.dlzka)
            << "followed by " << testing::PrintToString(dalej);
    }
}

// With an empty prefix the names come out as klaves.dlzka/f5, and each row runs once under each
// TEST_P.
INSTANTIATE_TEST_SUITE_P(, klaves, testing::ValuesIn(pripady),
    [](const testing::TestParamInfo<pripad>& i) { return std::string(i.param.meno); });

TEST(je_hlasenie, mys_a_odpovede_nie_su_klavesy)
{
    struct hlasenie_pripad {
        const char* meno;
        std::string klaves;
        bool hlasenie;
    };
    // Neighbouring forms differ by little. "\x1b[M" alone is a key, but with three bytes after it
    // a mouse report; "\x1b[12;5R" is a cursor position, while "\x1b[1;5R" counts as a key. In
    // kitty's form, event type 3 (release) is a report and 2 (repeat) a key. A lone ESC is
    // expected to be no report here, though dlzka_klavesu gives 0 for it.
    const hlasenie_pripad hlasenia[] = {
        { "mys_sgr", "\x1b[<0;12;5M", true },
        { "mys_sgr_pustenie", "\x1b[<0;12;5m", true },
        { "mys_x10", "\x1b[M !!", true },
        { "mys_urxvt", "\x1b[32;12;5M", true },
        { "da1", "\x1b[?62;22c", true },
        { "da2", "\x1b[>41;380;0c", true },
        { "poloha_kurzora", "\x1b[12;5R", true },
        { "poloha_kurzora_dec", "\x1b[?12;5;1R", true },
        { "stav", "\x1b[0n", true },
        { "rezim", "\x1b[?1000;2$y", true },
        { "okno", "\x1b[8;24;80t", true },
        { "osc", "\x1b]11;rgb:0/0/0\x1b\\", true },
        { "dcs", "\x1bP1$r0m\x1b\\", true },
        { "apc_kitty", "\x1b_Gi=1;OK\x1b\\", true },
        { "zameranie_dnu", "\x1b[I", true },
        { "zameranie_von", "\x1b[O", true },
        { "kitty_pustenie", "\x1b[97;1:3u", true },
        { "kitty_pustenie_sipky", "\x1b[1;1:3A", true },
        { "kitty_priznaky", "\x1b[?1u", true },
        // A bracketed paste's markers frame text, and are no keys themselves.
        { "zaciatok_vlozenia", "\x1b[200~", true },
        { "koniec_vlozenia", "\x1b[201~", true },
        // Keys, however long or rare.
        { "pismeno", "x", false },
        { "esc", "\x1b", false },
        { "sipka", "\x1b[A", false },
        { "f3_s_ctrl", "\x1b[1;5R", false },
        { "f1_sco", "\x1b[M", false },
        { "ss3_enter", "\x1bOM", false },
        { "kitty", "\x1b[57441;2u", false },
        { "kitty_opakovanie", "\x1b[97;1:2u", false },
        { "modify_other_keys", "\x1b[27;5;13~", false },
        { "alt_zatvorka", "\x1b]", false },
        { "alt_p", "\x1bPa", false },
        { "f9", "\x1b[20~", false },
        { "f10", "\x1b[21~", false },
    };
    for (const hlasenie_pripad& p : hlasenia) {
        const auto* b = reinterpret_cast<const unsigned char*>(p.klaves.data());
        // EXPECT lets the loop go on after a mismatch, so one run names every failing row.
        EXPECT_EQ(je_hlasenie(b, p.klaves.size()), p.hlasenie) << p.meno;
    }
}

TEST(klaves_pre_editor, jedna_podoba_alebo_nic)
{
    struct preklad {
        const char* meno;
        std::string klaves;
        // What the line editor is to receive; empty means the key is dropped, not passed on
        // unchanged.
        std::string editor;
    };
    // In the CSI forms the modifier is 1 plus a bit mask. "\x1b[97;5u" is 'a' with 5 = 1 + 4,
    // Ctrl, hence "\x01"; 129 = 1 + 128 is Num Lock, which is ignored, and 9 = 1 + 8 is Super,
    // which leaves nothing. Code 269 is U+010D, written as UTF-8 C4 8D. Literals such as "\x1b"
    // "b" are split because a hex escape would otherwise take the b as another digit.
    const preklad preklady[] = {
        { "pismeno", "x", "x" },
        { "c_s_mackom", "\xc4\x8d", "\xc4\x8d" },
        { "ctrl_a", "\x01", "\x01" },
        { "sipka_csi", "\x1b[A", "\x1b[A" },
        { "sipka_ss3", "\x1bOD", "\x1b[D" },
        { "home_vsetky", "\x1b[H", "\x01" },
        { "home_ss3", "\x1bOH", "\x01" },
        { "home_vt", "\x1b[1~", "\x01" },
        { "end_rxvt", "\x1b[8~", "\x05" },
        { "delete", "\x1b[3~", "\x1b[3~" },
        { "ctrl_vlavo", "\x1b[1;5D",
            "\x1b"
            "b" },
        { "alt_vpravo", "\x1b[1;3C",
            "\x1b"
            "f" },
        { "alt_b",
            "\x1b"
            "b",
            "\x1b"
            "b" },
        { "f1", "\x1bOP", "" },
        { "f5", "\x1b[15~", "" },
        { "f12", "\x1b[24~", "" },
        { "page_up", "\x1b[5~", "" },
        { "insert", "\x1b[2~", "" },
        { "shift_sipka", "\x1b[1;2A", "" },
        { "esc_sam", "\x1b", "" },
        { "konzola_linux_f1", "\x1b[[A", "" },
        // Keys of libedit's own that a user of this prompt has no use for start nothing: its
        // command line (Alt-X), its searches (Ctrl-R, Ctrl-S), a redraw, a kill ring.
        { "alt_x", "\x1bx", "" },
        { "alt_d",
            "\x1b"
            "d",
            "" },
        { "ctrl_r", "\x12", "" },
        { "ctrl_s", "\x13", "" },
        { "ctrl_l", "\x0c", "" },
        { "ctrl_k", "\x0b", "" },
        { "ctrl_y", "\x19", "" },
        { "ctrl_v", "\x16", "" },
        { "ctrl_x", "\x18", "" },
        { "alt_backspace", "\x1b\x7f", "" },
        { "alt_c_s_mackom", "\x1b\xc4\x8d", "" },
        { "nul", std::string(1, '\0'), "" },
        // A terminal left in modifyOtherKeys or kitty's mode sends keys as CSI: those with a
        // plain form act as it, the rest insert nothing.
        { "kitty_ctrl_a", "\x1b[97;5u", "\x01" },
        { "modify_other_keys_ctrl_e", "\x1b[27;5;101~", "\x05" },
        { "kitty_enter", "\x1b[13u", "\r" },
        { "kitty_backspace", "\x1b[127u", "\x7f" },
        { "kitty_alt_b", "\x1b[98;3u",
            "\x1b"
            "b" },
        { "kitty_c_s_mackom", "\x1b[269u", "\xc4\x8d" },
        { "modify_other_keys_shift_a", "\x1b[27;2;65~", "A" },
        { "kitty_num_lock_a", "\x1b[97;129u", "a" },
        { "kitty_esc", "\x1b[27u", "" },
        { "kitty_shift_sam", "\x1b[57441;2u", "" },
        { "kitty_super_a", "\x1b[97;9u", "" },
        { "kitty_ctrl_r", "\x1b[114;5u", "" },
        { "modify_other_keys_ctrl_enter", "\x1b[27;5;13~", "" },
        { "f5_nie_je_modify_other_keys", "\x1b[15;5~", "" },
    };
    for (const preklad& p : preklady) {
        // The length comes from the string, not from a terminator, so the row holding a single
        // zero byte reaches the function as one byte.
        const auto* b = reinterpret_cast<const unsigned char*>(p.klaves.data());
        EXPECT_EQ(klaves_pre_editor(b, p.klaves.size()), p.editor) << p.meno;
    }
}

} // namespace
