// Where one key press ends in what a terminal sends.

#include "klaves.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct pripad {
    const char* meno;
    std::string bajty;
    std::size_t dlzka; // 0: the key is not complete yet
};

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
    { "c_s_mackom", "\xc4\x8d", 2 },
    { "c_s_mackom_rozpracovane", "\xc4", 0 },
    { "euro", "\xe2\x82\xac", 3 },
    { "euro_rozpracovane", "\xe2\x82", 0 },
    { "emoji", "\xf0\x9f\x99\x82", 4 },
    { "utf8_preruseny", "\xc4x", 1 },
    { "samotne_pokracovanie", "\x8d", 1 },
    { "ff", "\xff", 1 },
};

std::ostream& operator<<(std::ostream& o, const pripad& p)
{
    return o << p.meno;
}

class klaves : public testing::TestWithParam<pripad> { };

TEST_P(klaves, dlzka)
{
    const pripad& p = GetParam();
    const auto* b = reinterpret_cast<const unsigned char*>(p.bajty.data());
    EXPECT_EQ(dlzka_klavesu(b, p.bajty.size()), p.dlzka);
}

INSTANTIATE_TEST_SUITE_P(, klaves, testing::ValuesIn(pripady),
    [](const testing::TestParamInfo<pripad>& i) { return std::string(i.param.meno); });

TEST(klaves_pre_editor, jedna_podoba_alebo_nic)
{
    struct preklad {
        const char* meno;
        std::string klaves;
        std::string editor;
    };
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
    };
    for (const preklad& p : preklady) {
        const auto* b = reinterpret_cast<const unsigned char*>(p.klaves.data());
        EXPECT_EQ(klaves_pre_editor(b, p.klaves.size()), p.editor) << p.meno;
    }
}

} // namespace
