// UTF-8 for a console that draws bytes in its own code page: which bytes form characters, and
// how the bytes of a file are split into runs of characters and runs of bytes, and what
// goes on after a console that stopped partway.

#include "utf8.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

struct rozpoznanie {
    const char* meno;
    std::string bajty;
    druh_utf8 druh;
    std::size_t dlzka;
};

std::ostream& operator<<(std::ostream& o, const rozpoznanie& p)
{
    return o << p.meno;
}

const rozpoznanie rozpoznania[] = {
    { "ascii", "a", druh_utf8::ascii, 1 },
    { "nula", std::string(1, '\0'), druh_utf8::ascii, 1 },
    { "dvojbajtovy", "\xc4\x8d", druh_utf8::znak, 2 }, // č
    { "trojbajtovy", "\xe2\x82\xac", druh_utf8::znak, 3 }, // €
    { "stvorbajtovy", "\xf0\x9f\x98\x80", druh_utf8::znak, 4 },
    { "najvyssi", "\xf4\x8f\xbf\xbf", druh_utf8::znak, 4 }, // U+10FFFF
    { "bom", "\xef\xbb\xbf", druh_utf8::znak, 3 },
    { "pokracovaci_sam", "\x8d", druh_utf8::neplatny, 1 },
    { "ff", "\xff", druh_utf8::neplatny, 1 },
    { "prilis_dlhy_c0", "\xc0\xaf", druh_utf8::neplatny, 1 },
    { "prilis_dlhy_e0", "\xe0\x80\xaf", druh_utf8::neplatny, 1 },
    { "prilis_dlhy_f0", "\xf0\x80\x80\xaf", druh_utf8::neplatny, 1 },
    { "surogat", "\xed\xa0\x80", druh_utf8::neplatny, 1 },
    { "za_10ffff", "\xf4\x90\x80\x80", druh_utf8::neplatny, 1 },
    { "f5", "\xf5\x80\x80\x80", druh_utf8::neplatny, 1 },
    { "chyba_pokracovanie", "\xc4 ", druh_utf8::neplatny, 1 },
    { "chyba_treti", "\xe2\x82x", druh_utf8::neplatny, 1 },
    { "neuplny_dvoj", "\xc4", druh_utf8::neuplny, 1 },
    { "neuplny_troj", "\xe2\x82", druh_utf8::neuplny, 2 },
    { "neuplny_stvor", "\xf0\x9f\x98", druh_utf8::neuplny, 3 },
    { "znak_a_dalsi", "\xc4\x8dx", druh_utf8::znak, 2 },
};

class utf8_rozpoznanie : public testing::TestWithParam<rozpoznanie> { };

TEST_P(utf8_rozpoznanie, druh_a_dlzka)
{
    const rozpoznanie& p = GetParam();
    const kus_utf8 k
        = rozpoznaj_utf8(reinterpret_cast<const unsigned char*>(p.bajty.data()), p.bajty.size());
    EXPECT_EQ(k.druh, p.druh);
    EXPECT_EQ(k.dlzka, p.dlzka);
}

INSTANTIATE_TEST_SUITE_P(, utf8_rozpoznanie, testing::ValuesIn(rozpoznania),
    [](const testing::TestParamInfo<rozpoznanie>& i) { return std::string(i.param.meno); });

/// The runs a split hands out for these pieces, "Z:" before characters, "B:" before bytes.
std::vector<std::string> behy(delenie_utf8& d, const std::vector<std::string>& kusy)
{
    std::vector<std::string> r;
    const auto znaky = [&](const char* p, std::size_t n) { r.push_back("Z:" + std::string(p, n)); };
    const auto bajty = [&](const char* p, std::size_t n) { r.push_back("B:" + std::string(p, n)); };
    for (const std::string& k : kusy)
        d.pridaj(k.data(), k.size(), znaky, bajty);
    d.koniec(bajty);
    return r;
}

struct delenie {
    const char* meno;
    std::vector<std::string> kusy;
    std::vector<std::string> behy;
};

std::ostream& operator<<(std::ostream& o, const delenie& p)
{
    return o << p.meno;
}

const delenie delenia[] = {
    { "ascii_ako_bajty", { "ahoj\r\n" }, { "B:ahoj\r\n" } },
    { "utf8_ako_znaky", { "P\xc3\xadli\xc5\xa1 \xc5\xbeltu\xc4\x8dk\xc3\xbd\n" },
        { "Z:P\xc3\xadli\xc5\xa1 \xc5\xbeltu\xc4\x8dk\xc3\xbd\n" } },
    { "kodova_stranka_ako_bajty", { "k\xa0\xd8\n\x9f" }, { "B:k\xa0\xd8\n\x9f" } }, // 852
    { "zmes", { "a\xc4\x8d b\xff c\xc3\xa1" }, { "Z:a\xc4\x8d b", "B:\xff c", "Z:\xc3\xa1" } },
    { "bom_na_zaciatku_vypadne",
        { "\xef\xbb\xbf"
          "ahoj" },
        { "B:ahoj" } },
    { "bom_rozdeleny",
        { "\xef", "\xbb",
            "\xbf"
            "a" },
        { "B:a" } },
    { "bom_inde_ostane", { "a\xef\xbb\xbf" }, { "Z:a\xef\xbb\xbf" } },
    { "len_zaciatok_bom", { "\xef\xbb" }, { "B:\xef\xbb" } },
    { "zaciatok_bom_a_ine", { "\xef\xbbx" }, { "B:\xef\xbbx" } },
    { "znak_rozdeleny",
        { "ab\xc4",
            "\x8d"
            "cd" },
        { "B:ab",
            "Z:\xc4\x8d"
            "cd" } },
    { "stvorbajtovy_po_bajtoch", { "\xf0", "\x9f", "\x98", "\x80" }, { "Z:\xf0\x9f\x98\x80" } },
    { "neuplny_na_konci", { "koniec\xc4" }, { "B:koniec", "B:\xc4" } },
    { "neuplny_a_neplatny", { "\xe2\x82", "x" }, { "B:\xe2\x82x" } },
    { "prazdne_kusy", { "", "a", "" }, { "B:a" } },
};

class utf8_delenie : public testing::TestWithParam<delenie> { };

TEST_P(utf8_delenie, behy)
{
    const delenie& p = GetParam();
    delenie_utf8 d(true);
    EXPECT_EQ(behy(d, p.kusy), p.behy);
}

INSTANTIATE_TEST_SUITE_P(, utf8_delenie, testing::ValuesIn(delenia),
    [](const testing::TestParamInfo<delenie>& i) { return std::string(i.param.meno); });

TEST(utf8_delenie_suborov, kazdy_subor_odznova)
{
    // The byte order mark is dropped at the start of every file, and nothing held back of one
    // file reaches the next.
    delenie_utf8 d(true);
    EXPECT_EQ(behy(d,
                  { "\xef\xbb\xbf"
                    "a\xc4" }),
        (std::vector<std::string> { "B:a", "B:\xc4" }));
    EXPECT_EQ(behy(d,
                  { "\xef\xbb\xbf"
                    "b" }),
        std::vector<std::string> { "B:b" });
}

TEST(utf8_delenie_spravy, bom_ostane)
{
    delenie_utf8 d(false);
    EXPECT_EQ(behy(d, { "\xef\xbb\xbf" }), std::vector<std::string> { "Z:\xef\xbb\xbf" });
}

TEST(utf8_delenie_nahodne, nic_sa_nestrati)
{
    // Random bytes split at random places: the runs put together give the bytes back (the
    // byte order mark aside), a run of characters is valid UTF-8 with a character beyond
    // ASCII, and a run of bytes holds no such character.
    for (unsigned semienko = 1; semienko <= 300; ++semienko) {
        std::mt19937 g(semienko);
        std::string bajty;
        const int dlzka = std::uniform_int_distribution<int>(0, 400)(g);
        const char* kusy_textu[] = { "a", "\n", "\xc4\x8d", "\xe2\x82\xac", "\xf0\x9f\x98\x80",
            "\xff", "\xc4", "\xe2\x82", "\xef\xbb\xbf", "\xed\xa0\x80" };
        for (int i = 0; i < dlzka; ++i)
            bajty += kusy_textu[std::uniform_int_distribution<int>(0, 9)(g)];
        std::vector<std::string> kusy;
        for (std::size_t od = 0; od < bajty.size();) {
            const std::size_t n = std::uniform_int_distribution<std::size_t>(0, 9)(g);
            kusy.push_back(bajty.substr(od, n));
            od += n;
        }
        delenie_utf8 d(true);
        std::string spolu;
        for (const std::string& b : behy(d, kusy)) {
            const auto* p = reinterpret_cast<const unsigned char*>(b.data()) + 2;
            const std::size_t n = b.size() - 2;
            bool ma_znak = false;
            for (std::size_t i = 0; i < n;) {
                const kus_utf8 k = rozpoznaj_utf8(p + i, n - i);
                if (b[0] == 'Z') {
                    ASSERT_TRUE(k.druh == druh_utf8::ascii || k.druh == druh_utf8::znak)
                        << "seed " << semienko;
                } else {
                    ASSERT_NE(k.druh, druh_utf8::znak) << "seed " << semienko;
                }
                ma_znak = ma_znak || k.druh == druh_utf8::znak;
                i += k.dlzka;
            }
            if (b[0] == 'Z') {
                ASSERT_TRUE(ma_znak) << "seed " << semienko;
            }
            spolu += b.substr(2);
        }
        const std::string bez_bom = bajty.rfind("\xef\xbb\xbf", 0) == 0 ? bajty.substr(3) : bajty;
        ASSERT_EQ(spolu, bez_bom) << "seed " << semienko;
    }
}

/// A console that draws at most the given counts of UTF-16 units, call after call (0: the call
/// fails), and what reaches the screen by units and by bytes.
struct zapis_konzoly {
    const char* meno;
    std::string text;
    std::size_t jednotiek;
    std::vector<std::size_t> kresli;
    std::vector<std::size_t> od; // where each call starts
    std::string bajty; // what goes the plain way
};

std::ostream& operator<<(std::ostream& o, const zapis_konzoly& p)
{
    return o << p.meno;
}

const zapis_konzoly zapisy_konzoly[] = {
    { "naraz", "ahoj", 4, { 4 }, { 0 }, "" },
    { "po_castiach", "ahoj", 4, { 1, 2, 1 }, { 0, 1, 3 }, "" },
    { "zlyha_hned", "ahoj", 4, { 0 }, { 0 }, "ahoj" },
    { "zlyha_v_polovici", "ahoj", 4, { 2, 0 }, { 0, 2 }, "oj" },
    { "zlyha_za_dvojbajtovym",
        "\xc4\x8d"
        "aj",
        3, { 1, 0 }, { 0, 1 }, "aj" },
    { "zlyha_za_parom", "x\xf0\x9f\x98\x80y", 4, { 3, 0 }, { 0, 3 }, "y" },
    // The first half of a pair shows nothing: the character goes again whole, as bytes.
    { "zlyha_v_pare", "x\xf0\x9f\x98\x80y", 4, { 2, 0 }, { 0, 2 }, "\xf0\x9f\x98\x80y" },
    { "ziadne_jednotky", "ahoj", 0, {}, {}, "ahoj" },
    { "viac_nez_pyta", "ahoj", 4, { 2, 9 }, { 0, 2 }, "oj" },
};

class utf8_zapis_konzoly : public testing::TestWithParam<zapis_konzoly> { };

TEST_P(utf8_zapis_konzoly, nic_dvakrat)
{
    const zapis_konzoly& p = GetParam();
    std::vector<std::size_t> od;
    std::string bajty;
    pis_utf16(
        p.text.data(), p.text.size(), p.jednotiek,
        [&](std::size_t zaciatok, std::size_t kolko) -> std::size_t {
            EXPECT_EQ(zaciatok + kolko, p.jednotiek) << "asks for the rest";
            const std::size_t i = od.size();
            od.push_back(zaciatok);
            return i < p.kresli.size() ? p.kresli[i] : 0;
        },
        [&](const char* b, std::size_t n) { bajty.append(b, n); });
    EXPECT_EQ(od, p.od);
    EXPECT_EQ(bajty, p.bajty);
}

INSTANTIATE_TEST_SUITE_P(, utf8_zapis_konzoly, testing::ValuesIn(zapisy_konzoly),
    [](const testing::TestParamInfo<zapis_konzoly>& i) { return std::string(i.param.meno); });

} // namespace
