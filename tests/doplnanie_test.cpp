// What Tab decides, from the names it could complete to: the one decision both the POSIX
// editor and the Windows console act on.

#include "doplnanie.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using kand = kandidat<std::string>;

/// The common start in bytes, as the POSIX editor takes it for ASCII names.
std::size_t spolocny(const std::vector<kand>& k)
{
    std::size_t n = k[0].meno.size();
    for (const kand& c : k) {
        n = std::min(n, c.meno.size());
        while (c.meno.compare(0, n, k[0].meno, 0, n) != 0)
            --n;
    }
    return n;
}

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
        const doplnenie<std::string> d = rozhodni_tab(p.k, p.zaciatok, '/', p.opakovany, spolocny);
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
        EXPECT_EQ(
            riadky_zoznamu(p.mena, sirky, r, [](std::size_t n) { return std::string(n, ' '); }),
            p.riadky)
            << p.meno;
    }
    // Asked first where the list and the line under it would not fit.
    EXPECT_FALSE(spytat_sa_pred_zoznamom(22, 24));
    EXPECT_TRUE(spytat_sa_pred_zoznamom(23, 24));
    EXPECT_FALSE(spytat_sa_pred_zoznamom(500, 0));
}

TEST(doplnanie, siroke_retazce_a_spatna_lomka)
{
    // As the Windows console has it: UTF-16 names, a directory ends with a backslash, and the
    // common start is counted by a rule of the caller's (here: ignoring case).
    const std::vector<kandidat<std::wstring>> k = { { L"Podklady", true } };
    const auto d = rozhodni_tab(k, std::wstring(L"pod"), L'\\', false,
        [](const std::vector<kandidat<std::wstring>>& v) { return v[0].meno.size(); });
    EXPECT_EQ(d.krok, krok_doplnenia::pridaj);
    EXPECT_EQ(d.pridat, L"klady\\");
}

} // namespace
