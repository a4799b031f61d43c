// Which file an answer means when it opens as typed no file: each platform's forms of a name.

#include "nazov.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs an answer as typed with the file name it must come to. The POSIX table runs as
// one test per row and the Windows table as a loop in a single test, both through vycisteny_nazov;
// the last test checks s_domovom by itself.
struct pripad {
    // In the POSIX table this becomes part of the test's name, so it must be unique there and hold
    // only letters, digits and underscores.
    const char* meno;
    std::string odpoved;
    std::string nazov;
};

// gtest prints a parameter through this operator; without it a failure would show the struct's raw
// bytes.
std::ostream& operator<<(std::ostream& o, const pripad& p)
{
    return o << p.meno;
}

/// A user database of two: us (HOME /home/ja) and eva.
pravidla_nazvu posix()
{
    // An empty user name asks for our own home, as in "~/poznamky.txt".
    return { true, [](std::string_view pouzivatel) -> std::optional<std::string> {
                if (pouzivatel.empty())
                    return "/home/ja";
                // This home ends in a slash, so "~eva/a.txt" must still give "/home/eva/a.txt"
                // with one slash.
                if (pouzivatel == "eva")
                    return "/home/eva/";
                if (pouzivatel == "koren")
                    return "/";
                // An unknown user has no home, and "~nikto/a.txt" then stays as typed.
                return std::nullopt;
            } };
}

const pripad posix_pripady[] = {
    { "bez_zmeny", "a.txt", "a.txt" },
    { "medzery_vnutri_zostanu", "moje poznamky.txt", "moje poznamky.txt" },
    { "domov", "~/poznamky.txt", "/home/ja/poznamky.txt" },
    { "domov_pouzivatela", "~eva/a.txt", "/home/eva/a.txt" },
    { "domov_korenovy", "~koren/a.txt", "/a.txt" },
    { "neznamy_pouzivatel", "~nikto/a.txt", "~nikto/a.txt" },
    { "vlnovka_bez_lomky", "~", "~" },
    { "vlnovka_v_strede", "a~/b.txt", "a~/b.txt" },
    { "vlnovka_v_uvodzovkach", "'~/a.txt'", "~/a.txt" },
    { "apostrofy", "'/home/u/moje poznamky.txt'", "/home/u/moje poznamky.txt" },
    // A file manager's paste: quotes and a blank after them.
    { "apostrofy_a_medzera", "'/home/u/moje poznamky.txt' ", "/home/u/moje poznamky.txt" },
    { "uvodzovky", "\"moje poznamky.txt\"", "moje poznamky.txt" },
    { "uvodzovky_so_spatnou_lomkou", "\"a\\\"b\\$c\\d.txt\"", "a\"b$c\\d.txt" },
    { "spatne_lomky", "moje\\ poznamky\\ \\(1\\).txt", "moje poznamky (1).txt" },
    { "apostrof_v_nazve_shellu", "'it'\\''s.txt'", "it's.txt" },
    { "medzera_na_konci", "a.txt ", "a.txt" },
    { "medzery_a_tab_na_konci", "a.txt \t ", "a.txt" },
    { "chranena_medzera_na_konci", "a\\ ", "a " },
    { "domov_a_uvodzovky", "~/'moje poznamky.txt' ", "/home/ja/moje poznamky.txt" },
    { "otvoreny_apostrof", "it's.txt", "it's.txt" },
    { "otvorene_uvodzovky", "\"a.txt", "\"a.txt" },
    { "otvoreny_apostrof_s_medzerou", "it's.txt ", "it's.txt" },
};

class nazov_posix : public testing::TestWithParam<pripad> { };

TEST_P(nazov_posix, ako_v_shelli)
{
    EXPECT_EQ(vycisteny_nazov(GetParam().odpoved, posix()), GetParam().nazov);
}

INSTANTIATE_TEST_SUITE_P(, nazov_posix, testing::ValuesIn(posix_pripady),
    [](const testing::TestParamInfo<pripad>& i) { return std::string(i.param.meno); });

TEST(nazov_windows, len_uvodzovky_okolo)
{
    // Explorer's "Copy as path"; everything else is a name as typed (a backslash separates,
    // and a Windows name may hold an apostrophe or a tilde).
    const pravidla_nazvu w { false, nullptr };
    const pripad pripady[] = {
        { "uvodzovky", "\"C:\\Users\\ja\\moje poznamky.txt\"", "C:\\Users\\ja\\moje poznamky.txt" },
        { "apostrofy", "'a.txt'", "'a.txt'" },
        { "spatna_lomka", "pod\\ a.txt", "pod\\ a.txt" },
        { "vlnovka", "~/a.txt", "~/a.txt" },
        { "len_jedna", "\"a.txt", "\"a.txt" },
        { "cr_na_konci", "\"a.txt\"\r\r", "a.txt" },
    };
    // EXPECT lets the remaining rows run after a failure, and the row's name tells which one
    // failed.
    for (const pripad& p : pripady)
        EXPECT_EQ(vycisteny_nazov(p.odpoved, w), p.nazov) << p.meno;
}

TEST(nazov_domov, len_vlnovka)
{
    EXPECT_EQ(s_domovom("~/pod/", posix()), "/home/ja/pod/");
    EXPECT_EQ(s_domovom("~eva/", posix()), "/home/eva/");
    // The quotes stay and the tilde inside is not expanded, since only a tilde at the very start
    // counts.
    EXPECT_EQ(s_domovom("'~/'", posix()), "'~/'");
    EXPECT_EQ(s_domovom("pod/", posix()), "pod/");
    EXPECT_EQ(s_domovom("~/a b", pravidla_nazvu { false, nullptr }), "~/a b");
}

} // namespace
