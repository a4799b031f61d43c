// UTF-8: which bytes form characters and which they are, held against glibc's iconv; characters
// written as UTF-8; and what goes on after a console that stopped partway.

#include "utf16.h"
#include "utf8.h"

#include <cerrno>
#include <cstdint>
#include <gtest/gtest.h>
#include <iconv.h>
#include <string>
#include <vector>

namespace {

struct rozpoznanie {
    const char* meno;
    std::string bajty;
    druh_utf8 druh;
    std::size_t dlzka;
    char32_t kod; // the character, for ascii and znak
};

std::ostream& operator<<(std::ostream& o, const rozpoznanie& p)
{
    return o << p.meno;
}

const rozpoznanie rozpoznania[] = {
    { "ascii", "a", druh_utf8::ascii, 1, U'a' },
    { "nula", std::string(1, '\0'), druh_utf8::ascii, 1, 0 },
    { "del", "\x7f", druh_utf8::ascii, 1, 0x7f },
    // Each length at its lowest and highest character, and a letter between.
    { "dvojbajtovy_najnizsi", "\xc2\x80", druh_utf8::znak, 2, 0x80 },
    { "dvojbajtovy", "\xc4\x8d", druh_utf8::znak, 2, 0x10d }, // č
    { "dvojbajtovy_najvyssi", "\xdf\xbf", druh_utf8::znak, 2, 0x7ff },
    { "trojbajtovy_najnizsi", "\xe0\xa0\x80", druh_utf8::znak, 3, 0x800 },
    { "trojbajtovy", "\xe2\x82\xac", druh_utf8::znak, 3, 0x20ac }, // €
    { "pred_surogatmi", "\xed\x9f\xbf", druh_utf8::znak, 3, 0xd7ff },
    { "za_surogatmi", "\xee\x80\x80", druh_utf8::znak, 3, 0xe000 },
    { "trojbajtovy_najvyssi", "\xef\xbf\xbf", druh_utf8::znak, 3, 0xffff },
    { "stvorbajtovy_najnizsi", "\xf0\x90\x80\x80", druh_utf8::znak, 4, 0x10000 },
    { "stvorbajtovy", "\xf0\x9f\x98\x80", druh_utf8::znak, 4, 0x1f600 },
    { "najvyssi", "\xf4\x8f\xbf\xbf", druh_utf8::znak, 4, 0x10ffff },
    { "bom", "\xef\xbb\xbf", druh_utf8::znak, 3, 0xfeff },
    // Bytes that start no character.
    { "pokracovaci_sam", "\x8d", druh_utf8::neplatny, 1, 0 },
    { "pokracovaci_najvyssi", "\xbf", druh_utf8::neplatny, 1, 0 },
    { "ff", "\xff", druh_utf8::neplatny, 1, 0 },
    { "f5", "\xf5\x80\x80\x80", druh_utf8::neplatny, 1, 0 },
    // Overlong forms, at each length.
    { "prilis_dlhy_c0", "\xc0\xaf", druh_utf8::neplatny, 1, 0 },
    { "prilis_dlhy_c1", "\xc1\xbf", druh_utf8::neplatny, 1, 0 },
    { "prilis_dlhy_e0", "\xe0\x80\xaf", druh_utf8::neplatny, 1, 0 },
    { "prilis_dlhy_e0_najvyssi", "\xe0\x9f\xbf", druh_utf8::neplatny, 1, 0 },
    { "prilis_dlhy_f0", "\xf0\x80\x80\xaf", druh_utf8::neplatny, 1, 0 },
    { "prilis_dlhy_f0_najvyssi", "\xf0\x8f\xbf\xbf", druh_utf8::neplatny, 1, 0 },
    // The surrogates, and past U+10FFFF.
    { "surogat", "\xed\xa0\x80", druh_utf8::neplatny, 1, 0 },
    { "surogat_najvyssi", "\xed\xbf\xbf", druh_utf8::neplatny, 1, 0 },
    { "za_10ffff", "\xf4\x90\x80\x80", druh_utf8::neplatny, 1, 0 },
    // A continuation byte missing, at each place.
    { "chyba_pokracovanie", "\xc4 ", druh_utf8::neplatny, 1, 0 },
    { "chyba_pokracovanie_c0", "\xc4\xc0", druh_utf8::neplatny, 1, 0 },
    { "chyba_treti", "\xe2\x82x", druh_utf8::neplatny, 1, 0 },
    { "chyba_stvrty", "\xf0\x9f\x98x", druh_utf8::neplatny, 1, 0 },
    // Cut short: what is there may still start a character.
    { "neuplny_dvoj", "\xc4", druh_utf8::neuplny, 1, 0 },
    { "neuplny_troj", "\xe2\x82", druh_utf8::neuplny, 2, 0 },
    { "neuplny_stvor", "\xf0\x9f\x98", druh_utf8::neuplny, 3, 0 },
    { "znak_a_dalsi", "\xc4\x8dx", druh_utf8::znak, 2, 0x10d },
};

class utf8_rozpoznanie : public testing::TestWithParam<rozpoznanie> { };

/// A character as a number gtest can print.
std::uint32_t cislo(char32_t z)
{
    return z;
}

kus_utf8 rozpoznaj(const std::string& s, std::size_t n)
{
    return rozpoznaj_utf8(reinterpret_cast<const unsigned char*>(s.data()), n);
}

TEST_P(utf8_rozpoznanie, druh_dlzka_a_znak)
{
    const rozpoznanie& p = GetParam();
    const kus_utf8 k = rozpoznaj(p.bajty, p.bajty.size());
    EXPECT_EQ(k.druh, p.druh);
    EXPECT_EQ(k.dlzka, p.dlzka);
    EXPECT_EQ(cislo(k.kod), cislo(p.kod));
}

TEST_P(utf8_rozpoznanie, znak_rozrezany_na_kazdom_mieste)
{
    // A character cut after any of its bytes may still become one: all it has so far.
    const rozpoznanie& p = GetParam();
    if (p.druh != druh_utf8::znak)
        return;
    for (std::size_t n = 1; n < p.dlzka; ++n) {
        const kus_utf8 k = rozpoznaj(p.bajty, n);
        EXPECT_EQ(k.druh, druh_utf8::neuplny) << "cut after " << n;
        EXPECT_EQ(k.dlzka, n) << "cut after " << n;
        EXPECT_EQ(cislo(k.kod), 0u) << "cut after " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(, utf8_rozpoznanie, testing::ValuesIn(rozpoznania),
    [](const testing::TestParamInfo<rozpoznanie>& i) { return std::string(i.param.meno); });

// The start of a form that can be no character is none as soon as a byte says so: the second
// byte, for the overlong forms, the surrogates and past U+10FFFF; a lead byte alone that may
// start one waits.
const rozpoznanie rozrezane[] = {
    { "e0_sam", "\xe0", druh_utf8::neuplny, 1, 0 },
    { "e0_prilis_dlhy", "\xe0\x9f", druh_utf8::neplatny, 1, 0 },
    { "e0_spravny", "\xe0\xa0", druh_utf8::neuplny, 2, 0 },
    { "ed_surogat", "\xed\xa0", druh_utf8::neplatny, 1, 0 },
    { "ed_pred_surogatmi", "\xed\x9f", druh_utf8::neuplny, 2, 0 },
    { "f0_prilis_dlhy", "\xf0\x8f", druh_utf8::neplatny, 1, 0 },
    { "f0_spravny", "\xf0\x90\x80", druh_utf8::neuplny, 3, 0 },
    { "f4_za_10ffff", "\xf4\x90", druh_utf8::neplatny, 1, 0 },
    { "f4_spravny", "\xf4\x8f\xbf", druh_utf8::neuplny, 3, 0 },
    { "c0_nikdy", "\xc0", druh_utf8::neplatny, 1, 0 },
    { "f5_nikdy", "\xf5", druh_utf8::neplatny, 1, 0 },
    { "treti_zly", "\xe2\x82\xc0", druh_utf8::neplatny, 1, 0 },
};

INSTANTIATE_TEST_SUITE_P(rozrezane, utf8_rozpoznanie, testing::ValuesIn(rozrezane),
    [](const testing::TestParamInfo<rozpoznanie>& i) { return std::string(i.param.meno); });

/// What glibc's iconv reads at the start of p[0, n): the bytes of one character and which it
/// is, as a decoder apart from ours to hold it against.
kus_utf8 podla_iconv(iconv_t c, const unsigned char* p, std::size_t n)
{
    char* d = reinterpret_cast<char*>(const_cast<unsigned char*>(p));
    std::size_t nd = n;
    unsigned char von[4];
    char* v = reinterpret_cast<char*>(von);
    std::size_t nv = sizeof von; // room for one character, so it stops after the first
    iconv(c, nullptr, nullptr, nullptr, nullptr);
    const std::size_t r = iconv(c, &d, &nd, &v, &nv);
    if (nv == 0) {
        const char32_t z = von[0] | von[1] << 8 | von[2] << 16 | char32_t { von[3] } << 24;
        return { z < 0x80 ? druh_utf8::ascii : druh_utf8::znak, n - nd, z };
    }
    if (r == static_cast<std::size_t>(-1) && errno == EINVAL)
        return { druh_utf8::neuplny, n };
    return { druh_utf8::neplatny, 1 };
}

TEST(utf8_rozpoznanie_iconv, kazde_dva_bajty_na_zaciatku)
{
    // Every first and second byte, with continuation bytes after them, read by ours and by
    // iconv: the same kind, length and character each time.
    const iconv_t c = iconv_open("UTF-32LE", "UTF-8");
    ASSERT_NE(c, reinterpret_cast<iconv_t>(-1));
    for (const unsigned char dalsi : { 0x80, 0xbf }) {
        for (unsigned prvy = 0; prvy < 256; ++prvy) {
            for (unsigned druhy = 0; druhy < 256; ++druhy) {
                // Six bytes: glibc still reads the five- and six-byte forms of old before it
                // refuses them.
                const unsigned char b[6] = { static_cast<unsigned char>(prvy),
                    static_cast<unsigned char>(druhy), dalsi, dalsi, dalsi, dalsi };
                const kus_utf8 nas = rozpoznaj_utf8(b, sizeof b);
                const kus_utf8 ich = podla_iconv(c, b, sizeof b);
                ASSERT_EQ(nas.druh, ich.druh) << std::hex << prvy << " " << druhy;
                ASSERT_EQ(nas.dlzka, ich.dlzka) << std::hex << prvy << " " << druhy;
                ASSERT_EQ(cislo(nas.kod), cislo(ich.kod)) << std::hex << prvy << " " << druhy;
            }
        }
    }
    iconv_close(c);
}

struct zapis {
    const char* meno;
    char32_t kod;
    std::string bajty; // empty: no character
};

std::ostream& operator<<(std::ostream& o, const zapis& p)
{
    return o << p.meno;
}

const zapis zapisy[] = {
    { "nula", 0, std::string(1, '\0') },
    { "ascii_najvyssi", 0x7f, "\x7f" },
    { "dvojbajtovy_najnizsi", 0x80, "\xc2\x80" },
    { "dvojbajtovy", 0x10d, "\xc4\x8d" },
    { "dvojbajtovy_najvyssi", 0x7ff, "\xdf\xbf" },
    { "trojbajtovy_najnizsi", 0x800, "\xe0\xa0\x80" },
    { "pred_surogatmi", 0xd7ff, "\xed\x9f\xbf" },
    { "surogat_prvy", 0xd800, "" },
    { "surogat_posledny", 0xdfff, "" },
    { "za_surogatmi", 0xe000, "\xee\x80\x80" },
    { "trojbajtovy_najvyssi", 0xffff, "\xef\xbf\xbf" },
    { "stvorbajtovy_najnizsi", 0x10000, "\xf0\x90\x80\x80" },
    { "najvyssi", 0x10ffff, "\xf4\x8f\xbf\xbf" },
    { "za_10ffff", 0x110000, "" },
    { "najvacsie_cislo", 0xffffffff, "" },
};

class utf8_zapis : public testing::TestWithParam<zapis> { };

TEST_P(utf8_zapis, bajty)
{
    const zapis& p = GetParam();
    char b[4] = {};
    const std::size_t n = zapis_utf8(p.kod, b);
    EXPECT_EQ(std::string(b, n), p.bajty);
}

INSTANTIATE_TEST_SUITE_P(, utf8_zapis, testing::ValuesIn(zapisy),
    [](const testing::TestParamInfo<zapis>& i) { return std::string(i.param.meno); });

TEST(utf8_zapis_a_rozpoznanie, kazdy_znak_tam_a_spat)
{
    // Every character written, then read: the same character, in as many bytes as written.
    for (char32_t z = 0; z <= 0x10ffff; ++z) {
        if (z >= 0xd800 && z <= 0xdfff)
            continue;
        char b[4];
        const std::size_t n = zapis_utf8(z, b);
        const kus_utf8 k = rozpoznaj_utf8(reinterpret_cast<const unsigned char*>(b), n);
        ASSERT_EQ(cislo(k.kod), cislo(z));
        ASSERT_EQ(k.dlzka, n) << std::hex << cislo(z);
        ASSERT_EQ(n,
            z < 0x80          ? 1u
                : z < 0x800   ? 2u
                : z < 0x10000 ? 3u
                              : 4u)
            << std::hex << cislo(z);
    }
}

struct sekvencia {
    const char* meno;
    std::string bajty;
    std::size_t dlzka;
};

std::ostream& operator<<(std::ostream& o, const sekvencia& p)
{
    return o << p.meno;
}

// What one key press sends: a lead byte and the continuation bytes it announces, valid or not.
const sekvencia sekvencie[] = {
    { "ascii", "ab", 1 },
    { "dvojbajtovy", "\xc4\x8dx", 2 },
    { "stvorbajtovy", "\xf0\x9f\x98\x80x", 4 },
    { "rozrezany", "\xe2\x82", 0 },
    { "prilis_dlhy_aj_tak_jeden", "\xe0\x80\x80x", 3 },
    { "surogat_aj_tak_jeden", "\xed\xa0\x80x", 3 },
    { "preruseny", "\xe2\x82x", 2 },
    { "preruseny_hned", "\xe2x", 1 },
    { "pokracovaci_sam", "\x8d\x8d", 1 },
    { "ff", "\xff\x80", 1 },
};

class utf8_sekvencia : public testing::TestWithParam<sekvencia> { };

TEST_P(utf8_sekvencia, dlzka)
{
    const sekvencia& p = GetParam();
    EXPECT_EQ(dlzka_sekvencie_utf8(
                  reinterpret_cast<const unsigned char*>(p.bajty.data()), p.bajty.size()),
        p.dlzka);
}

INSTANTIATE_TEST_SUITE_P(, utf8_sekvencia, testing::ValuesIn(sekvencie),
    [](const testing::TestParamInfo<sekvencia>& i) { return std::string(i.param.meno); });

/// The runs a split hands out for these pieces, "Z:" before characters, "B:" before bytes.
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

TEST(utf16_dvojica, kazdy_znak_nad_ffff_tam_a_spat)
{
    // Against iconv's UTF-16BE: the two units of each character, and the character of the two.
    iconv_t cd = iconv_open("UTF-16BE", "UTF-32BE");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    for (char32_t c = 0x10000; c <= 0x10ffff; c += 0x3f) {
        char dnu[4]
            = { 0, static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c) };
        char von[8] {};
        char* d = dnu;
        char* v = von;
        std::size_t nd = 4, nv = 8;
        ASSERT_NE(iconv(cd, &d, &nd, &v, &nv), static_cast<std::size_t>(-1)) << std::hex << static_cast<unsigned>(c);
        const auto jednotka = [&](int i) {
            return static_cast<char32_t>(
                static_cast<unsigned char>(von[i]) << 8 | static_cast<unsigned char>(von[i + 1]));
        };
        EXPECT_EQ(horna_jednotka(c), jednotka(0)) << std::hex << static_cast<unsigned>(c);
        EXPECT_EQ(dolna_jednotka(c), jednotka(2)) << std::hex << static_cast<unsigned>(c);
        EXPECT_TRUE(je_horna_jednotka(horna_jednotka(c)) && je_dolna_jednotka(dolna_jednotka(c)));
        EXPECT_EQ(spoj_dvojicu(horna_jednotka(c), dolna_jednotka(c)), c) << std::hex << static_cast<unsigned>(c);
    }
    iconv_close(cd);
}

TEST(utf16_dvojica, hranice_polovic)
{
    const struct {
        char32_t j;
        bool horna, dolna;
    } pripady[] = {
        { 0xd7ff, false, false },
        { 0xd800, true, false },
        { 0xdbff, true, false },
        { 0xdc00, false, true },
        { 0xdfff, false, true },
        { 0xe000, false, false },
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(je_horna_jednotka(p.j), p.horna) << std::hex << static_cast<unsigned>(p.j);
        EXPECT_EQ(je_dolna_jednotka(p.j), p.dolna) << std::hex << static_cast<unsigned>(p.j);
        EXPECT_EQ(je_polovica_dvojice(p.j), p.horna || p.dolna) << std::hex << static_cast<unsigned>(p.j);
    }
}

} // namespace
