// Judging a file's encoding on Slovak and Czech sentences written for these tests, and
// decoding it for a screen in pieces cut anywhere.

#include "kodovanie.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iconv.h>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

namespace {

std::vector<std::string> riadky_vzorky(const char* meno)
{
    std::ifstream f(std::string(PREZERAC_VZORKY) + "/" + meno);
    std::vector<std::string> r;
    for (std::string s; std::getline(f, s);)
        r.push_back(s + "\n");
    return r;
}

/// `text` in the encoding iconv calls `kam`, from the one it calls `z`.
std::string v_kodovani(const std::string& text, const char* kam, const char* z = "UTF-8")
{
    const iconv_t c = iconv_open(kam, z);
    std::string von(text.size() * 4 + 4, '\0');
    char* d = const_cast<char*>(text.data());
    char* v = von.data();
    std::size_t nd = text.size(), nv = von.size();
    iconv(c, &d, &nd, &v, &nv);
    iconv_close(c);
    von.resize(von.size() - nv);
    return von;
}

kodovanie posud(const std::string& s)
{
    const auto* b = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t i = 0;
    while (i < s.size() && b[i] < 0x80)
        ++i;
    return urc_kodovanie(b + i, s.size() - i, i == 0);
}

const char* meno(kodovanie k)
{
    switch (k) {
    case kodovanie::utf8:
        return "UTF-8";
    case kodovanie::cp1250:
        return "windows-1250";
    case kodovanie::iso8859_2:
        return "ISO-8859-2";
    case kodovanie::cp852:
        return "IBM852";
    case kodovanie::utf16le:
        return "UTF-16LE";
    case kodovanie::utf16be:
        return "UTF-16BE";
    default:
        return "none";
    }
}

struct stranka {
    kodovanie k;
    const char* iconv;
};

const stranka stranky[] = {
    { kodovanie::cp1250, "CP1250" },
    { kodovanie::iso8859_2, "ISO-8859-2" },
    { kodovanie::cp852, "CP852" },
};

TEST(kodovanie, vzorky_slovenske_a_ceske)
{
    // The figures to reach are those of uchardet 0.0.7 on such samples: 3-line Slovak 58 of
    // 60, 3-line Czech 50 of 60, 10-line 119 of 120.
    struct riadok_tabulky {
        const char* jazyk;
        const char* subor;
        int riadkov;
        int aspon; // right judgements of 60, at least
    };
    const riadok_tabulky tabulka[] = {
        { "sk", "slovensky.txt", 1, 0 },
        { "cs", "cesky.txt", 1, 0 },
        { "sk", "slovensky.txt", 3, 58 },
        { "cs", "cesky.txt", 3, 50 },
        { "sk", "slovensky.txt", 10, 59 },
        { "cs", "cesky.txt", 10, 60 },
    };
    std::ostringstream vypis;
    for (const riadok_tabulky& t : tabulka) {
        const std::vector<std::string> r = riadky_vzorky(t.subor);
        ASSERT_GE(r.size(), 30u);
        std::map<std::pair<std::string, std::string>, int> zamena;
        int spravne = 0, vzoriek = 0, zle_pismena = 0;
        for (int od = 0; od < 20; ++od) {
            std::string utf8;
            for (int i = od; i < od + t.riadkov; ++i)
                utf8 += r[static_cast<std::size_t>(i) % r.size()];
            EXPECT_EQ(posud(utf8), kodovanie::utf8) << t.jazyk << " " << od;
            for (const stranka& s : stranky) {
                const std::string bajty = v_kodovani(utf8, s.iconv);
                const kodovanie k = posud(bajty);
                ++zamena[{ meno(s.k), meno(k) }];
                ++vzoriek;
                spravne += k == s.k;
                // A wrong page may still draw the same letters.
                const stranka* ina = nullptr;
                for (const stranka& j : stranky)
                    ina = j.k == k ? &j : ina;
                zle_pismena += k != s.k
                    && (ina == nullptr || v_kodovani(bajty, "UTF-8", ina->iconv) != utf8);
            }
        }
        vypis << t.jazyk << ", " << t.riadkov << " line(s): " << spravne << " of " << vzoriek
              << " right, " << zle_pismena << " drawn with wrong letters;";
        for (const auto& [par, pocet] : zamena) {
            if (par.first != par.second)
                vypis << " " << par.first << " as " << par.second << ": " << pocet << ";";
        }
        vypis << "\n";
        EXPECT_GE(spravne, t.aspon) << t.jazyk << ", " << t.riadkov << " lines";
        EXPECT_EQ(zle_pismena, 0) << t.jazyk << ", " << t.riadkov << " lines";
    }
    // The confusion table, for the record.
    std::printf("%s", vypis.str().c_str());
}

TEST(kodovanie, ine_ako_text)
{
    struct pripad {
        const char* meno;
        std::string obsah;
        kodovanie k;
    };
    const pripad pripady[] = {
        { "utf16le_s_bom", "\xff\xfeH\0i\0", kodovanie::utf16le },
        { "utf16be_s_bom", std::string("\xfe\xff\0H\0i", 6), kodovanie::utf16be },
        { "utf8_s_bom",
            "\xef\xbb\xbf"
            "ahoj \xc4\x8d",
            kodovanie::utf8 },
        { "binarny",
            std::string("\x7f"
                        "ELF\x02\x01\x01\0\0\0\xff\xff\x90\x90\xe8\x00",
                16),
            kodovanie::ziadne },
        { "ff_medzi_ascii", "abc\xff\ndef\xff\n", kodovanie::ziadne },
        { "pokazene_utf8", "\xc4 \xe2\x82 \xc0\xaf \xed\xa0\x80 koniec\xc4", kodovanie::ziadne },
        { "useknuty_znak_na_konci", "ahoj \xc4\x8d\xc4", kodovanie::utf8 },
    };
    for (const pripad& p : pripady)
        EXPECT_EQ(posud(p.obsah), p.k) << p.meno;
}

/// The decoder over `obsah`, in two pieces cut at `rez`.
std::string dekoduj(const std::string& obsah, std::size_t rez)
{
    dekoder_obrazovky d;
    std::string r;
    r += d.pridaj(obsah.data(), rez);
    r += d.pridaj(obsah.data() + rez, obsah.size() - rez);
    r += d.koniec();
    return r;
}

TEST(dekoder_obrazovky, rozdeleny_kdekolvek)
{
    const std::string veta = riadky_vzorky("slovensky.txt")[2]; // Ďalší vlak do Žiliny...
    struct pripad {
        const char* meno;
        std::string obsah;
        std::string na_obrazovke;
    };
    const std::string utf16le = v_kodovani(veta, "UTF-16LE");
    const std::string utf16be = v_kodovani(veta, "UTF-16BE");
    const pripad pripady[] = {
        { "cp1250", v_kodovani(veta, "CP1250"), veta },
        { "iso8859_2", v_kodovani(veta, "ISO-8859-2"), veta },
        { "cp852", v_kodovani(veta, "CP852"), veta },
        { "utf8_bez_zmeny", veta, veta },
        { "utf16le", "\xff\xfe" + utf16le, veta },
        { "utf16be", "\xfe\xff" + utf16be, veta },
        { "utf16_mimo_bmp", "\xff\xfe" + v_kodovani("a\xf0\x9f\x98\x80\n", "UTF-16LE"),
            "a\xf0\x9f\x98\x80\n" },
        { "ascii_bez_zmeny", "len ascii\n", "len ascii\n" },
        { "binarny_bez_zmeny", "abc\xff\x01\x90", "abc\xff\x01\x90" },
        // ISO-8859-2 has no characters at 0x80 to 0x9F: there they are the C1 controls,
        // which the screen stage after this shows as such.
        { "c1_v_iso", v_kodovani(veta, "ISO-8859-2") + "\x9a", veta + "\xc2\x9a" },
    };
    for (const pripad& p : pripady) {
        for (std::size_t rez = 0; rez <= p.obsah.size(); ++rez)
            ASSERT_EQ(dekoduj(p.obsah, rez), p.na_obrazovke) << p.meno << ", cut at " << rez;
    }
}

TEST(dekoder_obrazovky, neskore_pismena_a_dalsi_subor)
{
    // 140 KiB of ASCII first: the judgement waits for the first letter beyond it, in a later
    // block, and holds to the end of the file; the next file is judged afresh.
    const std::string veta = riadky_vzorky("cesky.txt")[0];
    const std::string obsah = std::string(140 * 1024, 'a') + "\n" + v_kodovani(veta, "CP1250");
    dekoder_obrazovky d;
    std::string r;
    for (std::size_t od = 0; od < obsah.size(); od += 128 * 1024) {
        const std::size_t n = std::min<std::size_t>(128 * 1024, obsah.size() - od);
        r += d.pridaj(obsah.data() + od, n);
    }
    EXPECT_EQ(d.urcene(), kodovanie::cp1250);
    r += d.koniec();
    EXPECT_EQ(r, std::string(140 * 1024, 'a') + "\n" + veta);
    const std::string dalsi = v_kodovani(veta, "CP852");
    EXPECT_EQ(std::string(d.pridaj(dalsi.data(), dalsi.size())), veta);
    EXPECT_EQ(d.urcene(), kodovanie::cp852);
}

} // namespace
