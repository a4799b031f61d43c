// UTF-8 in a listed file's bytes: which bytes form characters, and what goes on after a console
// that stopped partway.

#include "utf8.h"

#include <gtest/gtest.h>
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
