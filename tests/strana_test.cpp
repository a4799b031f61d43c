// The listing's page scan, block by block, against the plain loop that reads one character
// at a time and breaks the page whenever its counter reaches a multiple of 24.

#include "strana.h"

#include "pomocky.h"
#include "referencia.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <utility>

namespace {

// Both sides get the same marker, so a break that either puts elsewhere shows as a difference
// between the strings.
const std::string zlom = "<ZLOM>";

// Every draw comes from `g`, so a seed alone brings a failing content back.
std::string nahodny_obsah(std::mt19937& g)
{
    // From files of nothing but line ends to files of long lines.
    const double podiel_lf = std::uniform_real_distribution<double>(0.0005, 1.0)(g);
    const std::size_t dlzka = std::uniform_int_distribution<std::size_t>(0, 20000)(g);
    std::bernoulli_distribution je_lf(podiel_lf);
    std::uniform_int_distribution<int> bajt(0, 255);
    std::string s;
    // The random byte may be a line feed too: at the lowest share, 0.0005, about one byte in 227
    // is one.
    for (std::size_t i = 0; i < dlzka; ++i)
        s += je_lf(g) ? '\n' : static_cast<char>(bajt(g));
    return s;
}

TEST(strana, rovnako_ako_po_znakoch)
{
    for (unsigned semienko = 1; semienko <= 400; ++semienko) {
        std::mt19937 g(semienko);
        const std::string obsah = nahodny_obsah(g);
        // The upper bound is drawn anew for each seed, so some runs have small blocks only; no
        // block is empty.
        const std::size_t najviac = std::uniform_int_distribution<std::size_t>(1, 9000)(g);
        std::uniform_int_distribution<std::size_t> blok(1, najviac);
        ASSERT_EQ(
            rozdiel(po_blokoch(obsah, zlom, [&] { return blok(g); }), po_znakoch(obsah, zlom)), "")
            << "seed " << semienko;
    }
}

TEST(strana, okraje_blokov)
{
    struct pripad {
        const char* meno;
        std::string obsah;
        std::size_t blok;
    };
    // The 23rd line end completes a page: with blocks of 23 it is the first block's last byte, or,
    // after an "x", the second block's first.
    const std::string lf23(23, '\n');
    const pripad pripady[] = {
        { "zlom_na_poslednom_bajte_bloku", lf23 + "x", 23 },
        { "zlom_na_prvom_bajte_bloku", "x" + lf23, 23 },
        { "po_jednom_bajte", lf23 + lf23 + "ab\ncd", 1 },
        { "cely_subor_naraz", lf23 + lf23 + lf23, 1 << 20 },
        { "bez_konca_riadku", std::string(5000, 'a'), 7 },
        { "prazdny", "", 1 },
    };
    for (const pripad& p : pripady)
        EXPECT_EQ(
            rozdiel(po_blokoch(p.obsah, zlom, [&] { return p.blok; }), po_znakoch(p.obsah, zlom)),
            "")
            << p.meno;
}

TEST(strana, zostava_klesa_o_konce_riadkov)
{
    const std::string s = "a\nb\nc";
    int zostava = 5;
    // Too few line ends for the page: null, and the two found are taken off, 5 - 2 = 3, for the
    // next block to go on from.
    EXPECT_EQ(najdi_koniec_strany(s.data(), s.data() + s.size(), zostava), nullptr);
    EXPECT_EQ(zostava, 3);
    zostava = 2;
    // The second line end is at offset 3; the result points just past it, at the "c" that begins
    // the next page.
    EXPECT_EQ(najdi_koniec_strany(s.data(), s.data() + s.size(), zostava), s.data() + 4);
}

} // namespace
