// The generated tables mean what their generator meant: the pages as iconv reads them, the fold
// and the hash the words were written with.

#include "jazyky.h"
#include "utf8.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iconv.h>
#include <string>

namespace {

/// The character iconv reads the byte `b` of page `meno` as, 0 where it reads none.
char32_t podla_iconv(const char* meno, unsigned char b)
{
    const iconv_t c = iconv_open("UTF-32LE", meno);
    if (c == reinterpret_cast<iconv_t>(-1))
        return 0xffffffff;
    char dnu = static_cast<char>(b);
    unsigned char von[8] {};
    char* d = &dnu;
    char* v = reinterpret_cast<char*>(von);
    std::size_t nd = 1, nv = sizeof von;
    // (A page whose letters may take combining marks, windows-1255, gives a letter only once
    // told that nothing follows.)
    const bool ok = iconv(c, &d, &nd, &v, &nv) != static_cast<std::size_t>(-1)
        && iconv(c, nullptr, nullptr, &v, &nv) != static_cast<std::size_t>(-1)
        && nv == sizeof von - 4;
    iconv_close(c);
    return ok ? von[0] | von[1] << 8 | von[2] << 16 | static_cast<char32_t>(von[3]) << 24 : 0;
}

/// A word's hash, one letter at a time through the fold, as the judgement hashes words.
std::uint32_t hash_retazca(const std::string& slovo)
{
    std::uint32_t h = hash_slova_zaciatok;
    const auto* p = reinterpret_cast<const unsigned char*>(slovo.data());
    for (std::size_t i = 0; i < slovo.size();) {
        const kus_utf8 k = rozpoznaj_utf8(p + i, slovo.size() - i);
        h = hash_slova(h, male(k.kod));
        i += k.dlzka;
    }
    return h;
}

} // namespace

TEST(tabulky, stranky_ako_iconv)
{
    for (std::size_t s = 0; s < pocet_stranok; ++s) {
        for (unsigned b = 0x80; b <= 0xff; ++b) {
            EXPECT_EQ((*stranky[s].znaky)[b - 0x80], podla_iconv(stranky[s].meno, b))
                << stranky[s].meno << " byte " << std::hex << b;
        }
    }
}

TEST(tabulky, hash_ako_generator)
{
    ASSERT_GT(pocet_prikladov_hasu, 0U);
    for (std::size_t i = 0; i < pocet_prikladov_hasu; ++i)
        EXPECT_EQ(hash_retazca(priklady_hasu[i].slovo), priklady_hasu[i].hash)
            << priklady_hasu[i].slovo;
}

TEST(tabulky, male_pismena)
{
    // The fold's sense where Unicode's lower case is not what the tables count: Turkish's
    // dotted capital is i, Romanian's comma letters are its old pages' cedilla ones, a final
    // sigma is a letter of its own, Persian's yeh and keheh are Arabic's; and capitals of every
    // script the pages hold fold.
    const struct {
        char32_t znak, male;
    } pripady[] = {
        { U'A', U'a' },
        { U'z', U'z' },
        { U'İ', U'i' },
        { U'I', U'i' },
        { U'ı', U'ı' },
        { U'Ș', U'ş' },
        { U'ș', U'ş' },
        { U'Ț', U'ţ' },
        { U'ț', U'ţ' },
        { U'Ş', U'ş' },
        { U'Ž', U'ž' },
        { U'Ľ', U'ľ' },
        { U'Ÿ', U'ÿ' },
        { U'ß', U'ß' },
        { U'Σ', U'σ' },
        { U'ς', U'ς' },
        { U'Ά', U'ά' },
        { U'Ώ', U'ώ' },
        { U'Ё', U'ё' },
        { U'Я', U'я' },
        { U'Ґ', U'ґ' },
        { U'א', U'א' },
        { U'ی', U'ي' },
        { U'ک', U'ك' },
        { U'ي', U'ي' },
        { U'€', U'€' },
    };
    for (const auto& p : pripady)
        EXPECT_EQ(male(p.znak), p.male) << std::hex << static_cast<unsigned>(p.znak);
    // Sorted, each capital once, so that the search finds every one.
    for (std::size_t i = 1; i < pocet_malych_pismen; ++i)
        EXPECT_LT(male_pismena[i - 1].velke, male_pismena[i].velke);
}

TEST(tabulky, slova_s_i_s_bodkou)
{
    // Turkish words whose only letter beyond ASCII is the dotted capital İ are words of its
    // running text, since the generator and the program fold İ alike.
    const slova_jazyka* tr = nullptr;
    for (std::size_t i = 0; i < pocet_slov_jazykov; ++i) {
        if (std::string(slova_jazykov[i].kod) == "tr")
            tr = &slova_jazykov[i];
    }
    ASSERT_NE(tr, nullptr);
    for (const char* slovo : { "İptal", "İndir", "İleri" }) {
        const std::uint32_t h = hash_retazca(slovo);
        EXPECT_TRUE(std::binary_search(tr->hase, tr->hase + tr->pocet, h)) << slovo;
    }
}
