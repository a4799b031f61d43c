// Marks for what a file name holds that a screen would obey or hide, and the $'...' form Tab
// puts such a name in, which the open reads back.

#include "nazov.h"
#include "znacky.h"

#include <gtest/gtest.h>

namespace {

struct pripad {
    const char* meno;
    std::string nazov;
    std::string utf8; // marked for a UTF-8 screen
    std::string bajty; // for a screen that draws a byte a character
    std::string slovo; // as Tab puts it in the line
};

const pripad pripady[] = {
    { "obycajny", "a.txt", "a.txt", "a.txt", "$'a.txt'" },
    { "pismena",
        "\xc4\x8d"
        "aj.txt",
        "\xc4\x8d"
        "aj.txt",
        "\xc4<8D>aj.txt",
        "$'\xc4\x8d"
        "aj.txt'" },
    { "novy_riadok", "mzz\nmFAKE.txt", "mzz^JmFAKE.txt", "mzz^JmFAKE.txt", "$'mzz\\nmFAKE.txt'" },
    { "tabulator", "a\tb", "a^Ib", "a^Ib", "$'a\\tb'" },
    { "cr_esc_del", "a\r\x1b[31m\x7f", "a^M^[[31m^?", "a^M^[[31m^?", "$'a\\x0D\\x1B[31m\\x7F'" },
    { "c1_znak",
        "a\xc2\x85"
        "b",
        "a<U+0085>b", "a\xc2<85>b", "$'a\\u0085b'" },
    { "bidi",
        "zly\xe2\x80\xae"
        "txt.exe",
        "zly<U+202E>txt.exe",
        "zly\xe2<80>\xae"
        "txt.exe",
        "$'zly\\u202Etxt.exe'" },
    { "nulova_medzera", "a\xe2\x80\x8b.txt", "a<U+200B>.txt", "a\xe2<80><8B>.txt",
        "$'a\\u200B.txt'" },
    { "oddelovac_riadkov", "a\xe2\x80\xa8z", "a<U+2028>z", "a\xe2<80>\xa8z", "$'a\\u2028z'" },
    { "bom",
        "\xef\xbb\xbf"
        "a",
        "<U+FEFF>a",
        "\xef\xbb\xbf"
        "a",
        "$'\\uFEFFa'" },
    { "znacka_tagu", "a\xf3\xa0\x80\x81", "a<U+E0001>", "a\xf3\xa0<80><81>", "$'a\\U000E0001'" },
    { "neplatne_utf8", "zly\xff.txt", "zly<FF>.txt", "zly\xff.txt", "$'zly\\xFF.txt'" },
    { "useknuty_znak", "a\xc4", "a<C4>", "a\xc4", "$'a\\xC4'" },
    { "apostrof_a_lomka", "it's\\", "it's\\", "it's\\", "$'it\\'s\\\\'" },
};

std::ostream& operator<<(std::ostream& o, const pripad& p)
{
    return o << p.meno;
}

class znacky : public testing::TestWithParam<pripad> { };

TEST_P(znacky, ukazu_co_nazov_skryva)
{
    const pripad& p = GetParam();
    EXPECT_EQ(nazov_so_znackami(p.nazov, true), p.utf8);
    EXPECT_EQ(nazov_so_znackami(p.nazov, false), p.bajty);
    EXPECT_EQ(ako_slovo_shellu(p.nazov, true), p.slovo);
    // Whatever the line shows, the open reads the name back from it.
    const pravidla_nazvu posix { true, nullptr };
    EXPECT_EQ(vycisteny_nazov(ako_slovo_shellu(p.nazov, true), posix), p.nazov);
    EXPECT_EQ(vycisteny_nazov(ako_slovo_shellu(p.nazov, false), posix), p.nazov);
}

INSTANTIATE_TEST_SUITE_P(, znacky, testing::ValuesIn(pripady),
    [](const testing::TestParamInfo<pripad>& i) { return std::string(i.param.meno); });

TEST(znacky_okolo, pred_a_za_kazdou)
{
    EXPECT_EQ(nazov_so_znackami("a\nb\xff", true, "[", "]"), "a[^J]b[<FF>]");
    // The Windows console draws a byte that forms no UTF-8 as a letter of its code page.
    EXPECT_EQ(
        nazov_so_znackami("\x9a\xe2\x80\xae", pismo_obrazovky::utf8_alebo_stranka), "\x9a<U+202E>");
}

TEST(ansi_c, escapes_shellu)
{
    const pravidla_nazvu posix { true, nullptr };
    const std::pair<std::string, std::string> slova[] = {
        { "$'\\a\\b\\e\\E\\f\\n\\r\\t\\v\\\\\\'\\\"\\?'", "\a\b\x1b\x1b\f\n\r\t\v\\'\"?" },
        { "$'\\101\\0611'", "A11" },
        { "$'\\x41\\x4g'", "A\x04g" },
        { "$'\\u010d\\U0001F600'", "\xc4\x8d\xf0\x9f\x98\x80" },
        { "$'\\cA\\q'", "\x01\\q" },
        { "a$'\\n'b'c d'", "a\nbc d" },
        { "$'neuzavrete", "$'neuzavrete" },
    };
    for (const auto& [slovo, nazov] : slova)
        EXPECT_EQ(vycisteny_nazov(slovo, posix), nazov) << slovo;
}

} // namespace
