// What Tab decides for both the POSIX editor and the Windows console: which names, in what
// order, their common start, when a second Tab lists, and the list with its question.

#include "doplnanie.h"

#include <algorithm>
#include <clocale>
#include <gtest/gtest.h>

namespace {

using kand = kandidat<std::string>;

/// Names as a POSIX directory has them: byte for byte, hidden by a dot.
const pravidla_mien<std::string> presne {
    '/',
    true,
    [](const char* a, const char* b, std::size_t n) {
        return std::char_traits<char>::compare(a, b, n) == 0;
    },
    [](const std::string& a, const std::string& b) { return a < b; },
    cele_znaky_locale,
};

wchar_t male(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

/// Names as Windows has them: UTF-16, without regard to case (ASCII is enough here), none
/// hidden.
const pravidla_mien<std::wstring> bez_velkosti {
    L'\\',
    false,
    [](const wchar_t* a, const wchar_t* b, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            if (male(a[i]) != male(b[i]))
                return false;
        return true;
    },
    [](const std::wstring& a, const std::wstring& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
            [](wchar_t x, wchar_t y) { return male(x) < male(y); });
    },
    cele_znaky_utf16,
};

/// The C library's character set for one test, put back after it.
class so_sadou {
public:
    explicit so_sadou(const char* locale)
        : predtym_(std::setlocale(LC_CTYPE, nullptr))
    {
        std::setlocale(LC_CTYPE, locale);
    }
    ~so_sadou()
    {
        std::setlocale(LC_CTYPE, predtym_.c_str());
    }
    so_sadou(const so_sadou&) = delete;
    so_sadou& operator=(const so_sadou&) = delete;

private:
    std::string predtym_;
};

TEST(doplnanie, rozhodnutie)
{
    struct pripad {
        const char* meno;
        std::vector<kand> k;
        std::string zaciatok;
        bool opakovany;
        krok_doplnenia krok;
        std::string pridat;
    };
    const pripad pripady[] = {
        { "ziadny", {}, "x", false, krok_doplnenia::ziadny, "" },
        { "jedinecny_subor_bez_medzery", { { "bx.txt", false } }, "b", false,
            krok_doplnenia::pridaj, "x.txt" },
        { "jedinecny_priecinok_s_lomkou", { { "pod", true } }, "po", false, krok_doplnenia::pridaj,
            "d/" },
        { "priecinok_uz_napisany_dostane_lomku", { { "pod", true } }, "pod", false,
            krok_doplnenia::pridaj, "/" },
        { "subor_uz_cely", { { "a.txt", false } }, "a.txt", true, krok_doplnenia::hotovy, "" },
        { "spolocny_zaciatok", { { "ab1.txt", false }, { "ab2.txt", false } }, "a", false,
            krok_doplnenia::pridaj, "b" },
        { "nic_spolocne_prvy_tab", { { "a.txt", false }, { "ab.txt", false } }, "a", false,
            krok_doplnenia::viac, "" },
        { "nic_spolocne_druhy_tab_vypise", { { "a.txt", false }, { "ab.txt", false } }, "a", true,
            krok_doplnenia::vypis, "" },
        { "druhy_tab_so_spolocnym_stale_prida", { { "ab1", false }, { "ab2", false } }, "", true,
            krok_doplnenia::pridaj, "ab" },
    };
    for (const pripad& p : pripady) {
        const doplnenie<std::string> d = rozhodni_tab(p.k, p.zaciatok, p.opakovany, presne);
        EXPECT_EQ(d.krok, p.krok) << p.meno;
        EXPECT_EQ(d.pridat, p.pridat) << p.meno;
        // Only a common start of several leaves the next Tab to list them.
        EXPECT_EQ(d.dalsi_vypise, d.krok == krok_doplnenia::pridaj && p.k.size() > 1) << p.meno;
    }
}

TEST(doplnanie, zoznam_v_stlpcoch)
{
    struct pripad {
        const char* meno;
        std::vector<std::string> mena;
        std::size_t sirka_obrazovky;
        std::vector<std::string> riadky;
    };
    const pripad pripady[] = {
        { "jeden_riadok", { "a.txt", "ab.txt", "b/" }, 80, { "a.txt   ab.txt  b/" } },
        // Down, then across: 5 names in 2 columns of 3 rows.
        { "dole_potom_vedla", { "a1", "a2", "a3", "a4", "a5" }, 9, { "a1  a4", "a2  a5", "a3" } },
        { "dlhsi_nez_obrazovka", { std::string(30, 'x'), "y" }, 20, { std::string(30, 'x'), "y" } },
        { "presne_na_sirku", { "abc", "def" }, 10, { "abc  def" } },
        { "prazdny", {}, 80, {} },
    };
    for (const pripad& p : pripady) {
        std::vector<std::size_t> sirky;
        for (const std::string& m : p.mena)
            sirky.push_back(m.size());
        const rozlozenie_zoznamu r = rozloz_zoznam(sirky, p.sirka_obrazovky);
        EXPECT_EQ(riadky_zoznamu(p.mena, sirky, r), p.riadky) << p.meno;
    }
    // Asked first where the list and the line under it would not fit.
    EXPECT_FALSE(spytat_sa_pred_zoznamom(22, 24));
    EXPECT_TRUE(spytat_sa_pred_zoznamom(23, 24));
    EXPECT_FALSE(spytat_sa_pred_zoznamom(500, 0));
}

TEST(doplnanie, siroke_retazce_a_spatna_lomka)
{
    // As the Windows console has it: UTF-16 names, a directory ends with a backslash, and the
    // typed start matches without regard to case.
    const std::vector<kandidat<std::wstring>> k = { { L"Podklady", true } };
    const auto d = rozhodni_tab(k, std::wstring(L"pod"), false, bez_velkosti);
    EXPECT_EQ(d.krok, krok_doplnenia::pridaj);
    EXPECT_EQ(d.pridat, L"klady\\");
}

TEST(doplnanie, vyber_a_poradie_kandidatov)
{
    struct pripad {
        const char* meno;
        std::vector<std::string> v_priecinku;
        std::string zaciatok;
        std::vector<std::string> kandidati;
    };
    const std::vector<std::string> priecinok
        = { ".", "..", "b.txt", ".skryty", "a.txt", "ab", "B.txt", "..dva" };
    const pripad pripady[] = {
        { "vsetky_okrem_skrytych_zoradene", priecinok, "", { "B.txt", "a.txt", "ab", "b.txt" } },
        { "podla_zaciatku", priecinok, "a", { "a.txt", "ab" } },
        { "velkost_pismen_plati", priecinok, "b", { "b.txt" } },
        { "bodka_ukaze_skryte", priecinok, ".", { "..dva", ".skryty" } },
        { "dlhsi_zaciatok_nez_meno", priecinok, "ab.txt", {} },
    };
    for (const pripad& p : pripady) {
        std::vector<kand> k;
        for (const std::string& m : p.v_priecinku)
            if (je_kandidat(m, p.zaciatok, presne))
                k.push_back({ m, false });
        zorad_kandidatov(k, presne);
        std::vector<std::string> mena;
        for (const kand& c : k)
            mena.push_back(c.meno);
        EXPECT_EQ(mena, p.kandidati) << p.meno;
    }
    // Without regard to case a dot hides nothing, and B sorts beside b.
    std::vector<kandidat<std::wstring>> k;
    for (const wchar_t* m : { L".", L"..", L"b.txt", L".skryty", L"a.txt", L"B2.txt" })
        if (je_kandidat(std::wstring(m), std::wstring(), bez_velkosti))
            k.push_back({ m, false });
    zorad_kandidatov(k, bez_velkosti);
    std::vector<std::wstring> mena;
    for (const auto& c : k)
        mena.push_back(c.meno);
    EXPECT_EQ(mena, (std::vector<std::wstring> { L".skryty", L"a.txt", L"b.txt", L"B2.txt" }));
    EXPECT_TRUE(je_kandidat(std::wstring(L"Podklady"), std::wstring(L"pOD"), bez_velkosti));
}

TEST(doplnanie, spolocny_zaciatok_v_celych_znakoch)
{
    const so_sadou utf8("C.UTF-8");
    struct pripad {
        const char* meno;
        std::vector<std::string> mena;
        std::size_t dlzka;
    };
    const pripad pripady[] = {
        { "ascii", { "abc1", "abc2", "abd" }, 2 },
        { "jedno_meno_cele",
            { "\xc5\xbe"
              "aba" },
            5 },
        { "cely_dvojbajtovy_znak",
            { "\xc5\xbe"
              "aba",
                "\xc5\xbe"
                "ena" },
            2 },
        // c-caron and c-acute share their first byte, which is no character alone.
        { "znak_nerozdeleny", { "\xc4\x8d", "\xc4\x87" }, 0 },
        { "bajt_mimo_znakov_sam_za_seba",
            { "\xff"
              "a",
                "\xff"
                "b" },
            1 },
        { "jedno_je_zaciatkom_druheho", { "ab", "abc" }, 2 },
        { "nic_spolocne", { "a", "b" }, 0 },
        { "dlhe_mena_rozne_skoro_aj_neskoro",
            { std::string(200, 'a') + "x", std::string(200, 'a') + "y", std::string(7, 'a') + "b" },
            7 },
    };
    for (const pripad& p : pripady) {
        std::vector<kand> k;
        for (const std::string& m : p.mena)
            k.push_back({ m, false });
        EXPECT_EQ(spolocny_zaciatok(k, presne), p.dlzka) << p.meno;
    }
    const auto siroke = [](std::initializer_list<std::wstring> mena) {
        std::vector<kandidat<std::wstring>> k;
        for (const std::wstring& m : mena)
            k.push_back({ m, false });
        return spolocny_zaciatok(k, bez_velkosti);
    };
    EXPECT_EQ(siroke({ L"ABc1", L"abd" }), 2u);
    // Two emoji that differ only in their second half: no half of a pair goes into the line.
    EXPECT_EQ(siroke({ L"x\xd83d\xde00", L"x\xd83d\xde01" }), 1u);
    EXPECT_EQ(siroke({ L"x\xd83d\xde00"
                       L"a",
                  L"x\xd83d\xde00"
                  L"b" }),
        3u);
}

TEST(doplnanie, druhy_tab_vypise)
{
    // Each row: what a Tab did and the line after it; then whether a Tab with that line and
    // cursor, or with the cursor elsewhere, is the one that lists.
    struct pripad {
        const char* meno;
        doplnenie<std::string> d;
        bool vypise;
    };
    const pripad pripady[] = {
        { "viac_bez_spolocneho", { krok_doplnenia::viac }, true },
        { "spolocny_zaciatok_viacerych", { krok_doplnenia::pridaj, "b", true }, true },
        { "jedinecny_doplneny", { krok_doplnenia::pridaj, "b.txt", false }, false },
        { "hotovy", { krok_doplnenia::hotovy }, false },
        { "ziadny", { krok_doplnenia::ziadny }, false },
        { "po_vypise", { krok_doplnenia::vypis }, false },
    };
    for (const pripad& p : pripady) {
        tab_naposledy t;
        t.po_tabe(doplnenie<std::string> { krok_doplnenia::viac }, L"a", 1);
        t.po_tabe(p.d, L"ab", 2);
        EXPECT_EQ(t.opakovany(L"ab", 2), p.vypise) << p.meno;
        EXPECT_FALSE(t.opakovany(L"ab", 1)) << p.meno;
        EXPECT_FALSE(t.opakovany(L"abc", 2)) << p.meno;
        EXPECT_FALSE(t.opakovany(L"a", 1)) << p.meno;
        t.zabudni();
        EXPECT_FALSE(t.opakovany(L"ab", 2)) << p.meno;
    }
    EXPECT_FALSE(tab_naposledy().opakovany(L"", 0));
    EXPECT_FALSE(tab_naposledy().opakovany(L"", -1));
}

TEST(doplnanie, otazka_a_odpoved)
{
    EXPECT_EQ(otazka_pred_zoznamom(57), "Ukazat vsetkych 57 moznosti? (a/n) ");
    struct pripad {
        char32_t znak;
        bool ano;
    };
    const pripad pripady[] = { { U'a', true }, { U'A', true }, { U'y', true }, { U'n', false },
        { U'Y', true }, { U'N', false }, { U'\r', false }, { U'\u00e1', false }, { 0, false } };
    for (const pripad& p : pripady)
        EXPECT_EQ(ano_na_otazku(p.znak), p.ano) << static_cast<unsigned>(p.znak);
}

TEST(doplnanie, kandidati_na_obrazovke)
{
    // A name shows with its marks standing out ("[" and "]" here); its cells are counted from
    // its plain form, in characters, not bytes, so a two-byte letter pads as one.
    const auto ukaz
        = [](const std::string& meno, bool inverzne) { return inverzne ? "[" + meno + "]" : meno; };
    const auto bunky = [](const std::string& s) {
        std::size_t n = 0;
        for (const unsigned char c : s)
            n += (c & 0xc0) != 0x80;
        return n;
    };
    struct pripad {
        const char* meno;
        std::vector<kand> k;
        std::size_t stlpcov, riadkov;
        bool spytat;
        std::vector<std::string> riadky;
    };
    const pripad pripady[] = {
        { "priecinok_s_lomkou", { { "a", false }, { "dir", true } }, 80, 24, false,
            { "[a]     [dir/]" } },
        { "bunky_nie_bajty", { { "\xc5\xbe\xc5\xbe", false }, { "abc", false } }, 80, 24, false,
            { "[\xc5\xbe\xc5\xbe]   [abc]" } },
        { "stlpce_podla_sirky", { { "a1", false }, { "a2", false }, { "a3", false } }, 9, 24, false,
            { "[a1]  [a3]", "[a2]" } },
        { "nezmesti_sa_spyta", { { "a1", false }, { "a2", false }, { "a3", false } }, 4, 3, true,
            { "[a1]", "[a2]", "[a3]" } },
        { "vyska_neznama", { { "a1", false }, { "a2", false }, { "a3", false } }, 4, 0, false,
            { "[a1]", "[a2]", "[a3]" } },
    };
    for (const pripad& p : pripady) {
        const zoznam_kandidatov z
            = rozloz_kandidatov(p.k, presne, p.stlpcov, p.riadkov, ukaz, bunky);
        EXPECT_EQ(z.spytat, p.spytat) << p.meno;
        EXPECT_EQ(z.otazka, otazka_pred_zoznamom(p.k.size())) << p.meno;
        EXPECT_EQ(z.riadky, p.riadky) << p.meno;
    }
}

} // namespace
