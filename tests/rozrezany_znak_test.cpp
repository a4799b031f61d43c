// A character cut at a block's end: held, completed from the blocks after it however they are
// cut, in UTF-8, UTF-16 and UTF-32; and the converter that holds it, on text cut everywhere.

#include "prevod.h"
#include "rozrezany_znak.h"

#include "pomocky.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

/// What the converters are handed of `text` in `k`, cut into pieces at `rezy`: the runs of
/// whole characters, as rozrezany_znak hands them on, each piece's cut end held as they hold it
/// (for UTF-16 and UTF-32 by cele_znaky, as on Windows; else by the length of each character).
/// One cut short at the very end comes last, with '?' before it.
std::vector<std::string> behy(kodovanie k, const std::string& text, std::vector<std::size_t> rezy)
{
    const auto dlzka = [k](const char* p, std::size_t n) { return dlzka_znaku(k, p, n); };
    const bool jednotky = k != kodovanie::utf8;
    rezy.push_back(text.size());
    std::vector<std::string> r;
    rozrezany_znak z;
    const auto preved = [&](const char* p, std::size_t n) {
        std::size_t cele = 0;
        if (jednotky)
            cele = cele_znaky(k, p, n);
        else
            while (cele < n && cele + dlzka(p + cele, n - cele) <= n)
                cele += dlzka(p + cele, n - cele);
        if (cele > 0)
            r.emplace_back(p, cele);
        z.drz(p + cele, n - cele);
    };
    std::size_t od = 0;
    for (const std::size_t po : rezy) {
        z.pridaj(text.data() + od, po - od, dlzka, preved);
        od = po;
    }
    if (!z.prazdny())
        r.push_back("?" + std::string(z.data(), z.size()));
    return r;
}

/// Whether the runs put together are `znaky` put together, every run made of whole ones.
::testing::AssertionResult cele_behy(
    const std::vector<std::string>& behy, const std::vector<std::string>& znaky)
{
    std::string spolu, cakane;
    std::vector<std::size_t> hranice = { 0 };
    for (const std::string& z : znaky) {
        cakane += z;
        hranice.push_back(cakane.size());
    }
    for (const std::string& b : behy) {
        spolu += b;
        if (std::find(hranice.begin(), hranice.end(), spolu.size()) == hranice.end())
            return ::testing::AssertionFailure()
                << "a run ends inside a character at " << spolu.size() << " of " << cakane.size();
    }
    if (spolu != cakane)
        return ::testing::AssertionFailure()
            << testing::PrintToString(spolu) << " instead of " << testing::PrintToString(cakane);
    return ::testing::AssertionSuccess();
}

struct text_pripad {
    const char* meno;
    kodovanie k;
    std::vector<std::string> znaky;
};

std::ostream& operator<<(std::ostream& o, const text_pripad& p)
{
    return o << p.meno;
}

const std::string smajlik = "\xf0\x9f\x98\x80"; // U+1F600, a surrogate pair in UTF-16

const text_pripad texty[] = {
    { "utf8", kodovanie::utf8, { "a", "\xc4\x8d", "\xe2\x82\xac", smajlik, "b" } },
    { "utf16le", kodovanie::utf16le,
        { std::string("a\0", 2), std::string("\x0d\x01", 2), std::string("\x3d\xd8\x00\xde", 4),
            std::string("\xac\x20", 2) } },
    // A high surrogate that another follows stands alone; the second pairs.
    { "utf16le_dva_vysoke", kodovanie::utf16le,
        { std::string("\x3d\xd8", 2), std::string("\x3d\xd8\x00\xde", 4), std::string("x\0", 2),
            std::string("\x3d\xd8\x00\xde", 4) } },
    { "utf16be", kodovanie::utf16be,
        { std::string("\0a", 2), std::string("\xd8\x3d\xde\x00", 4), std::string("\x01\x0d", 2) } },
    { "utf32le", kodovanie::utf32le,
        { std::string("a\0\0\0", 4), std::string("\x00\xf6\x01\x00", 4),
            std::string("\x0d\x01\0\0", 4) } },
};

class rozrezany_text : public testing::TestWithParam<text_pripad> { };

TEST_P(rozrezany_text, cele_znaky_pri_kazdom_rozrezani)
{
    // Cut once and twice at every pair of places, so that one character can be cut in three
    // (a surrogate pair: a byte, a unit, a byte): every byte handed on once, in order, in
    // whole characters.
    const text_pripad& p = GetParam();
    std::string text;
    for (const std::string& z : p.znaky)
        text += z;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        for (std::size_t j = i; j <= text.size(); ++j)
            ASSERT_TRUE(cele_behy(behy(p.k, text, { i, j }), p.znaky))
                << "cut at " << i << " and " << j;
    }
}

TEST_P(rozrezany_text, neuplny_na_konci)
{
    // The end of the text cuts the last character: what came of it is held, and only that.
    const text_pripad& p = GetParam();
    std::string text;
    for (const std::string& z : p.znaky)
        text += z;
    const std::string posledny = p.znaky.back();
    for (std::size_t n = 1; n < posledny.size(); ++n) {
        const std::string bez = text.substr(0, text.size() - posledny.size() + n);
        for (std::size_t rez = 0; rez <= bez.size(); ++rez) {
            std::vector<std::string> r = behy(p.k, bez, { rez });
            ASSERT_FALSE(r.empty());
            EXPECT_EQ(r.back(), "?" + posledny.substr(0, n)) << n << " bytes, cut at " << rez;
            r.pop_back();
            EXPECT_TRUE(cele_behy(r, { p.znaky.begin(), p.znaky.end() - 1 }))
                << n << " bytes, cut at " << rez;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, rozrezany_text, testing::ValuesIn(texty),
    [](const testing::TestParamInfo<text_pripad>& i) { return std::string(i.param.meno); });

TEST(rozrezany_znak_prazdny, berie_znak_od_zaciatku)
{
    // Holding nothing, it takes the character a block starts with, and no more.
    const auto utf8
        = [](const char* p, std::size_t n) { return dlzka_znaku(kodovanie::utf8, p, n); };
    rozrezany_znak z;
    EXPECT_FALSE(z.cely(utf8));
    EXPECT_EQ(z.dopln("\xe2\x82\xac\xc4\x8d", 5, utf8), 3u);
    EXPECT_TRUE(z.cely(utf8));
    EXPECT_EQ(std::string(z.data(), z.size()), "\xe2\x82\xac");
    EXPECT_EQ(z.dopln("x", 1, utf8), 0u) << "a whole character takes nothing more";
    z.zahod();
    EXPECT_TRUE(z.prazdny());
}

struct cele_pripad {
    const char* meno;
    kodovanie k;
    std::string bajty;
    std::size_t cele;
};

std::ostream& operator<<(std::ostream& o, const cele_pripad& p)
{
    return o << p.meno;
}

const cele_pripad cele[] = {
    { "utf16_cele_jednotky", kodovanie::utf16le, std::string("a\0b\0", 4), 4 },
    { "utf16_neparny_bajt", kodovanie::utf16le, std::string("a\0b", 3), 2 },
    { "utf16_vysoky_na_konci", kodovanie::utf16le, std::string("a\0\x3d\xd8", 4), 2 },
    { "utf16_vysoky_a_bajt", kodovanie::utf16le, std::string("a\0\x3d\xd8\x00", 5), 2 },
    { "utf16_cely_par", kodovanie::utf16le, std::string("\x3d\xd8\x00\xde", 4), 4 },
    // Only the last unit waits: a high surrogate before it is no pair, and goes on as it is.
    { "utf16_dva_vysoke", kodovanie::utf16le, std::string("\x3d\xd8\x3d\xd8", 4), 2 },
    { "utf16_nizky_na_konci", kodovanie::utf16le, std::string("a\0\x00\xde", 4), 4 },
    { "utf16be_vysoky_na_konci", kodovanie::utf16be, std::string("\0a\xd8\x3d", 4), 2 },
    { "utf16be_nie_vysoky", kodovanie::utf16be, std::string("\0a\x3d\xd8", 4), 4 },
    { "utf32_cele", kodovanie::utf32le, std::string("a\0\0\0b\0\0\0", 8), 8 },
    { "utf32_rozrezany", kodovanie::utf32be, std::string("\0\0\0a\0\0", 6), 4 },
    { "prazdne", kodovanie::utf16le, "", 0 },
};

class cele_znaky_pripad : public testing::TestWithParam<cele_pripad> { };

TEST_P(cele_znaky_pripad, bajty)
{
    const cele_pripad& p = GetParam();
    EXPECT_EQ(cele_znaky(p.k, p.bajty.data(), p.bajty.size()), p.cele);
}

INSTANTIATE_TEST_SUITE_P(, cele_znaky_pripad, testing::ValuesIn(cele),
    [](const testing::TestParamInfo<cele_pripad>& i) { return std::string(i.param.meno); });

struct prevod_pripad {
    const char* meno;
    kodovanie k;
    std::string dnu;
    std::string von; // UTF-8
};

std::ostream& operator<<(std::ostream& o, const prevod_pripad& p)
{
    return o << p.meno;
}

const std::string nahrada = "\xef\xbf\xbd";

const prevod_pripad prevody[] = {
    { "utf16le", kodovanie::utf16le, v_kodovani("a\xc4\x8d" + smajlik + "\n", "UTF-16LE"),
        "a\xc4\x8d" + smajlik + "\n" },
    { "utf16be", kodovanie::utf16be, v_kodovani(smajlik + "\xe2\x82\xac", "UTF-16BE"),
        smajlik + "\xe2\x82\xac" },
    // A high surrogate with no pair is no character; the one after it pairs.
    { "utf16_dva_vysoke", kodovanie::utf16le, std::string("\x3d\xd8\x3d\xd8\x00\xdex\0", 8),
        nahrada + smajlik + "x" },
    { "utf16_vysoky_na_konci", kodovanie::utf16le, std::string("a\0\x3d\xd8", 4), "a" + nahrada },
    { "utf16_neparny_bajt_na_konci", kodovanie::utf16le, std::string("a\0b", 3), "a" + nahrada },
    { "utf32le", kodovanie::utf32le, v_kodovani("a" + smajlik, "UTF-32LE"), "a" + smajlik },
    { "utf32_za_10ffff", kodovanie::utf32be, std::string("\0\x11\0\0\0\0\0a", 8), nahrada + "a" },
};

class prevod_rozrezany : public testing::TestWithParam<prevod_pripad> { };

TEST_P(prevod_rozrezany, rovnaky_pri_kazdom_rozrezani)
{
    // Cut at every pair of places: the same text each time, as written out here.
    const prevod_pripad& p = GetParam();
    for (std::size_t i = 0; i <= p.dnu.size(); ++i) {
        for (std::size_t j = i; j <= p.dnu.size(); ++j) {
            prevod c(p.k);
            std::string von;
            c.pridaj(p.dnu.data(), i, von);
            c.pridaj(p.dnu.data() + i, j - i, von);
            c.pridaj(p.dnu.data() + j, p.dnu.size() - j, von);
            c.koniec(von);
            ASSERT_EQ(von, p.von) << "cut at " << i << " and " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, prevod_rozrezany, testing::ValuesIn(prevody),
    [](const testing::TestParamInfo<prevod_pripad>& i) { return std::string(i.param.meno); });

} // namespace
