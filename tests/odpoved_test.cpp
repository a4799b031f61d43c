// The answers of a stream, as the tools that write answer files spell them.

#include "odpoved.h"
#include "pomocky.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Each row holds the raw bytes of a stream and the answers that must be read from it, in order.
// The test writes the bytes to a temporary file, reads them back through odpovede_z_prudu and
// compares the whole list, so a missing, extra or wrongly split answer fails.
struct pripad {
    const char* meno;
    std::string vstup;
    std::vector<std::string> odpovede;
    // Both switches go straight to the reader's constructor; rows that leave them out run with
    // both off.
    bool ctrl_z_konci = false;
    bool znacka_v_kazdej = false;
};

std::ostream& operator<<(std::ostream& o, const pripad& p)
{
    return o << p.meno;
}

// In UTF-16LE this letter is 0C 01, with no zero byte, so in the row without a mark the zeros come
// only from the letters after it.
const std::string c_s_mackom = "\xc4\x8c"; // Č
// This character lies above U+FFFF, so UTF-16 needs a surrogate pair for it.
const std::string emoji = "\xf0\x9f\x98\x80";

// Expected answers keep their line ends. Literals are split after a hex escape because a following
// "a" or "b" would be read as another hex digit, and inputs with zero bytes give their length, or
// the string would stop at the first zero. With the per-answer mark switch on, a mark at the very
// end leaves an empty last answer, while a stream of nothing but a mark gives none.
const pripad pripady[] = {
    { "bajty", "a.txt\r\nb\n", { "a.txt\r\n", "b\n" } },
    { "posledna_bez_konca", "a\nb", { "a\n", "b" } },
    { "prazdny", "", {} },
    { "znacka_utf8",
        "\xef\xbb\xbf"
        "a\n",
        { "a\n" } },
    { "len_znacka_utf8", "\xef\xbb\xbf", {} },
    { "znacka_utf8_v_dalsej_zostane",
        "a\n\xef\xbb\xbf"
        "b\n",
        { "a\n",
            "\xef\xbb\xbf"
            "b\n" } },
    // Two Notepad files joined with `copy`, where that is asked for.
    { "znacka_utf8_v_dalsej_odpadne",
        "a\n\xef\xbb\xbf"
        "b\n\xef\xbb\xbf",
        { "a\n", "b\n", "" }, true, true },
    { "znacka_utf8_len_na_zaciatku",
        "a\xef\xbb\xbf"
        "b\n",
        { "a\xef\xbb\xbf"
          "b\n" } },
    { "zaciatok_znacky_nie_je_znacka",
        "\xef\xbb"
        "a\n",
        { "\xef\xbb"
          "a\n" } },
    { "ef_a_koniec_riadku", "\xef\n", { "\xef\n" } },
    { "ff_bez_fe",
        "\xff"
        "a\n",
        { "\xff"
          "a\n" } },
    { "fe_na_konci", "\xfe", { "\xfe" } },
    { "utf16le", "\xff\xfe" + v_kodovani(c_s_mackom + "aj.txt\r\nk\r\n", "UTF-16LE"),
        { c_s_mackom + "aj.txt\r\n", "k\r\n" } },
    { "utf16be", "\xfe\xff" + v_kodovani(c_s_mackom + "aj\nb", "UTF-16BE"),
        { c_s_mackom + "aj\n", "b" } },
    { "utf16_znacka_utf16_v_texte",
        v_kodovani("\xef\xbb\xbf"
                   "a\n",
            "UTF-16LE"),
        { "a\n" } },
    { "utf16_mimo_bmp", "\xff\xfe" + v_kodovani(emoji + "\n", "UTF-16LE"), { emoji + "\n" } },
    // Ě is 1A 01 in UTF-16LE: never Ctrl-Z there.
    { "utf16_s_1a", "\xff\xfe" + v_kodovani("\xc4\x9amil\n", "UTF-16LE"), { "\xc4\x9amil\n" },
        true },
    { "utf16_osamely_surogat",
        std::string("\xff\xfe\x00\xd8"
                    "a\0\n\0",
            8),
        { "\xef\xbf\xbd"
          "a\n" } },
    { "utf16_neparny_bajt",
        std::string("\xff\xfe"
                    "a\0b",
            5),
        { "a" } },
    { "utf16_len_znacka", "\xff\xfe", {} },
    // `cmd /u` writes UTF-16LE with no mark; the zero bytes tell it.
    { "utf16le_bez_znacky", v_kodovani(c_s_mackom + "aj.txt\r\nk\r\n", "UTF-16LE"),
        { c_s_mackom + "aj.txt\r\n", "k\r\n" } },
    { "utf16be_bez_znacky", v_kodovani("a\nb", "UTF-16BE"), { "a\n", "b" } },
    { "utf16le_bez_znacky_jeden_znak", std::string("a\0", 2), { "a" } },
    { "utf16le_bez_znacky_znacka_v_dalsej",
        v_kodovani("a\n\xef\xbb\xbf"
                   "b\n",
            "UTF-16LE"),
        { "a\n", "b\n" }, true, true },
    { "jeden_bajt", "a", { "a" } },
    { "dva_nuly_su_bajty", std::string("\0\0a\n", 4), { std::string("\0\0a\n", 4) } },
    // Text mode's Ctrl-Z, where it is asked for.
    { "ctrl_z_konci",
        "a\n\x1a"
        "b\n",
        { "a\n" }, true },
    { "ctrl_z_v_odpovedi",
        "a\x1a"
        "b\n",
        { "a" }, true },
    { "ctrl_z_inak_bajt",
        "a\x1a"
        "b\n",
        { "a\x1a"
          "b\n" } },
};

class odpovede : public testing::TestWithParam<pripad> { };

TEST_P(odpovede, z_prudu)
{
    const pripad& p = GetParam();
    // tmpfile opens in binary update mode, so the bytes come back unchanged, and the file vanishes
    // once closed.
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fwrite(p.vstup.data(), 1, p.vstup.size(), f);
    // A stream must be repositioned between writing and reading; this also puts the reader at the
    // first byte.
    std::rewind(f);
    odpovede_z_prudu o(f, p.ctrl_z_konci, p.znacka_v_kazdej);
    std::vector<std::string> precitane;
    std::string odpoved;
    // The limit of ten stops a reader that never reports the end; the longest expected list has
    // three answers.
    while (o.citaj(odpoved) && precitane.size() < 10)
        precitane.push_back(odpoved);
    EXPECT_EQ(precitane, p.odpovede);
    // Reading once more after the end must fail again rather than give a further answer.
    EXPECT_FALSE(o.citaj(odpoved)) << "the end stays the end";
    std::fclose(f);
}

// The row's name becomes the test's name, so a single case can be picked with a gtest filter.
INSTANTIATE_TEST_SUITE_P(, odpovede, testing::ValuesIn(pripady),
    [](const testing::TestParamInfo<pripad>& i) { return std::string(i.param.meno); });

} // namespace
