// Judging a file's encoding by how well its text reads, in each encoding, as one of the
// languages written in it; and decoding it for a screen.
//
// Each language is known by the letter pairs of a text written in it (jazyky.cpp): how often
// a letter follows another, a word's start or end, or a digit. An encoding is read as each of
// its languages and scored by those pairs; a wrong page turns letters into letters that follow
// each other as no language has them, into symbols inside words, or into capitals after small
// letters. A page wins only far ahead of every page that would draw other letters, and only
// where its letters read much better than unknown ones would: a wrong letter on the screen is
// worse than a replacement mark, since the user cannot tell it from the file's own.

#include "kodovanie.h"

#include "jazyky.h"
#include "prevod.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

struct opis_stranky {
    kodovanie k;
    const char* meno; ///< iconv's
    unsigned windows; ///< MultiByteToWideChar's
    const char* jazyky; ///< the languages read in it, by their codes
};

constexpr char stredne[] = "sk cs pl hu sl hr ro";
constexpr char zapadne[] = "de fr es it pt nl en";
constexpr char cyrilske[] = "ru uk bg sr";

// Windows' own first: where two pages draw the same letters, the first of them is chosen.
constexpr opis_stranky stranky[] = {
    { kodovanie::cp1250, "CP1250", 1250, stredne },
    { kodovanie::iso8859_2, "ISO-8859-2", 28592, stredne },
    { kodovanie::cp852, "CP852", 852, stredne },
    { kodovanie::mac_ce, "MAC-CENTRALEUROPE", 10029, stredne },
    { kodovanie::cp1252, "CP1252", 1252, zapadne },
    { kodovanie::iso8859_1, "ISO-8859-1", 28591, zapadne },
    { kodovanie::iso8859_15, "ISO-8859-15", 28605, zapadne },
    { kodovanie::cp850, "CP850", 850, zapadne },
    { kodovanie::cp437, "CP437", 437, zapadne },
    { kodovanie::cp1251, "CP1251", 1251, cyrilske },
    { kodovanie::koi8_r, "KOI8-R", 20866, cyrilske },
    { kodovanie::koi8_u, "KOI8-U", 21866, cyrilske },
    { kodovanie::cp866, "CP866", 866, cyrilske },
    { kodovanie::cp1254, "CP1254", 1254, "tr" },
    { kodovanie::cp1257, "CP1257", 1257, "lt" },
    { kodovanie::cp1253, "CP1253", 1253, "el" },
    { kodovanie::iso8859_7, "ISO-8859-7", 28597, "el" },
    { kodovanie::cp1255, "CP1255", 1255, "he" },
    { kodovanie::iso8859_8, "ISO-8859-8", 28598, "he" },
};

const opis_stranky* opis(kodovanie k)
{
    for (const opis_stranky& s : stranky) {
        if (s.k == k)
            return &s;
    }
    return nullptr;
}

// ---- characters ---------------------------------------------------------------------------

bool je_pismeno(char32_t c)
{
    if (c < 0x80)
        return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    if (c >= 0xc0 && c <= 0x24f)
        return c != 0xd7 && c != 0xf7;
    return (c >= 0x370 && c <= 0x3ff && c != 0x37e && c != 0x387) || (c >= 0x400 && c <= 0x4ff)
        || (c >= 0x5d0 && c <= 0x5ea) || c == 0xaa || c == 0xba || c == 0xb5;
}

/// The small letter for a capital, of the scripts the pages hold; Romanian's ș and ț as the
/// ş and ţ its old pages write.
char32_t male(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if (c >= 0xc0 && c <= 0xde && c != 0xd7)
        return c + 0x20;
    if (c >= 0x218 && c <= 0x21b)
        return c == 0x218 || c == 0x219 ? 0x15f : 0x163;
    if (c >= 0x100 && c <= 0x17f && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149
        && c != 0x17f) {
        const bool parne_male = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17e);
        if (c == 0x178)
            return 0xff;
        if (parne_male)
            return (c & 1) ? c + 1 : c;
        return (c & 1) ? c : c + 1;
    }
    if (c == 0x130)
        return 'i';
    if (c >= 0x391 && c <= 0x3ab && c != 0x3a2)
        return c + 0x20;
    if (c >= 0x386 && c <= 0x38f) {
        switch (c) {
        case 0x386:
            return 0x3ac;
        case 0x388:
        case 0x389:
        case 0x38a:
            return c + 0x25;
        case 0x38c:
            return 0x3cc;
        case 0x38e:
        case 0x38f:
            return c + 0x3f;
        default:
            return c;
        }
    }
    if (c >= 0x400 && c <= 0x40f)
        return c + 0x50;
    if (c >= 0x410 && c <= 0x42f)
        return c + 0x20;
    if (c >= 0x460 && c <= 0x4bf)
        return (c & 1) ? c : c + 1;
    return c;
}

bool je_velke(char32_t c)
{
    return je_pismeno(c) && male(c) != c;
}

// What a character beyond ASCII that is no letter costs a reading that gives it: the
// punctuation of text a little, symbols more, the parts of letters that text never writes alone
// much more. A character no text holds (a C1 control, a byte the page leaves undefined) rules
// the reading out.
constexpr double nemozne = std::numeric_limits<double>::infinity();

struct cena_symbolu {
    char32_t znak;
    float cena;
    bool v_slove; ///< may stand between two letters (an apostrophe, a dot in the middle)
};

constexpr cena_symbolu symboly[] = {
    { U'„', 1.5, false },
    { U'“', 1.5, false },
    { U'”', 1.5, false },
    { U'‚', 2.5, false },
    { U'‘', 2, true },
    { U'’', 1.5, true },
    { U'«', 1.5, false },
    { U'»', 1.5, false },
    { U'‹', 3, false },
    { U'›', 3, false },
    { U'–', 1.5, false },
    { U'—', 2, false },
    { U'…', 2, false },
    { U'•', 3, false },
    { U'\u00a0', 3, false },
    { U'·', 3, true },
    { U'°', 2.5, false },
    { U'±', 3, false },
    { U'€', 2.5, false },
    { U'£', 2.5, false },
    { U'§', 3, false },
    { U'©', 3, false },
    { U'®', 3.5, false },
    { U'™', 3.5, false },
    { U'×', 3.5, false },
    { U'¡', 2.5, false },
    { U'¿', 2.5, false },
    { U'½', 4, false },
    { U'¼', 4.5, false },
    { U'¾', 4.5, false },
    { U'²', 4, false },
    { U'³', 4, false },
    { U'¢', 5, false },
    { U'¥', 5, false },
    { U'№', 3, false },
    { U'†', 5, false },
    { U'‰', 5, false },
    { U'÷', 4.5, false },
    { U'¬', 6, false },
    { U'¦', 6, false },
    { U'¤', 6, false },
    { U'¹', 6, false },
    { U'¯', 6, false },
    { U'´', 6, false },
    { U'¨', 6, false },
    { U'¸', 6, false },
    { U'ˇ', 6, false },
    { U'˘', 6, false },
    { U'˛', 6, false },
    { U'˙', 6, false },
    { U'˝', 6, false },
    { U'ˆ', 6, false },
    { U'˜', 6, false },
    { U'¶', 6, false },
    { U'‡', 6, false },
};

// ---- a language's letter pairs ------------------------------------------------------------

// The symbols a language's pairs are counted over: a word's edge (a space, a punctuation mark,
// a line end: any run of them), a digit, a letter the language does not have, then its letters.
constexpr int hranica = 0;
constexpr int cislica = 1;
constexpr int cudzie = 2;
constexpr int prve_pismeno = 3;

/// How a character stands in a reading, for one language.
struct bunka {
    std::uint8_t symbol;
    std::uint8_t znaky; // of the flags below
    float cena; // what it costs beyond its pair, as a symbol
};

constexpr std::uint8_t pismeno_f = 1;
constexpr std::uint8_t velke_f = 2;
constexpr std::uint8_t ramcek_f = 4; // box drawing, blocks: a DOS page's graphics
constexpr std::uint8_t symbol_f = 8; // a symbol that no word holds inside it
constexpr std::uint8_t nemozne_f = 16;
constexpr std::uint8_t nad_ascii_f = 32;
constexpr std::uint8_t necisty_f = 64; // no letter of the language, nor a common symbol
constexpr std::uint8_t ine_pismo_f = 128; // a letter of another script than Latin

constexpr float cena_cudzieho = 5;

// Pairs never seen in a language's text are not impossible in it: each gets a little.
constexpr double vyhladenie = 0.1;

struct model_jazyka {
    const text_jazyka* jazyk = nullptr;
    std::vector<char32_t> pismena; // small, sorted
    int velkost = 0;
    std::vector<float> logp; // [predosly * velkost + dalsi]

    int symbol(char32_t male_pismeno) const
    {
        const auto it = std::lower_bound(pismena.begin(), pismena.end(), male_pismeno);
        if (it == pismena.end() || *it != male_pismeno)
            return cudzie;
        return prve_pismeno + static_cast<int>(it - pismena.begin());
    }

    bunka pre(char32_t c) const;
};

/// The characters of UTF-8 text, each handed to `f`; false at a byte that is no UTF-8 (one cut
/// by the end is skipped).
template <typename F> bool znaky_utf8(const unsigned char* p, std::size_t n, F f)
{
    for (std::size_t i = 0; i < n;) {
        if (p[i] < 0x80) {
            f(static_cast<char32_t>(p[i++]));
            continue;
        }
        const kus_utf8 k = rozpoznaj_utf8(p + i, n - i);
        if (k.druh == druh_utf8::neplatny)
            return false;
        if (k.druh == druh_utf8::znak) {
            char32_t c = p[i] & (0x7f >> k.dlzka);
            for (std::size_t j = 1; j < k.dlzka; ++j)
                c = c << 6 | (p[i + j] & 0x3f);
            f(c);
        }
        i += k.dlzka;
    }
    return true;
}

bunka model_jazyka::pre(char32_t c) const
{
    if (c == 0) // no character: a byte the page leaves undefined
        return { hranica, nemozne_f | nad_ascii_f, 0 };
    if (c < 0x80) {
        if (je_pismeno(c))
            return { static_cast<std::uint8_t>(symbol(male(c))),
                static_cast<std::uint8_t>(pismeno_f | (je_velke(c) ? velke_f : 0)), 0 };
        if (c >= '0' && c <= '9')
            return { cislica, 0, 0 };
        if (c < 0x20 && c != '\n' && c != '\t' && c != '\r' && c != '\f')
            return { hranica, static_cast<std::uint8_t>(necisty_f), 3 };
        return { hranica, 0, 0 };
    }
    if (c == 0xfffd || (c >= 0xe000 && c <= 0xf8ff))
        return { hranica, nemozne_f | nad_ascii_f, 0 };
    // A C1 control: no text holds one, though a stray one may stand in a file of a page
    // that has none there.
    if (c >= 0x80 && c <= 0x9f)
        return { hranica, symbol_f | nad_ascii_f | necisty_f, 10 };
    if (je_pismeno(c)) {
        const int s = symbol(male(c));
        const std::uint8_t pismo = c >= 0x370 ? ine_pismo_f : 0;
        // A letter the language does not write is much against a reading that gives it.
        return { static_cast<std::uint8_t>(s),
            static_cast<std::uint8_t>(pismeno_f | nad_ascii_f | pismo | (je_velke(c) ? velke_f : 0)
                | (s == cudzie ? necisty_f : 0)),
            s == cudzie ? cena_cudzieho : 0.0F };
    }
    if (c >= 0x2500 && c <= 0x25a0)
        return { hranica, ramcek_f | nad_ascii_f, 4 };
    for (const cena_symbolu& s : symboly) {
        if (s.znak == c)
            return { hranica,
                static_cast<std::uint8_t>(
                    nad_ascii_f | (s.v_slove ? 0 : symbol_f) | (s.cena >= 6 ? necisty_f : 0)),
                s.cena };
    }
    return { hranica, symbol_f | nad_ascii_f | necisty_f, 6 };
}

model_jazyka nauc(const text_jazyka& t)
{
    model_jazyka m;
    m.jazyk = &t;
    const auto pridaj_pismeno = [&](char32_t c) {
        if (je_pismeno(c))
            m.pismena.push_back(male(c));
    };
    const auto* abeceda = reinterpret_cast<const unsigned char*>(t.abeceda);
    znaky_utf8(abeceda, std::strlen(t.abeceda), pridaj_pismeno);
    const auto* text = reinterpret_cast<const unsigned char*>(t.text);
    const std::size_t dlzka = std::strlen(t.text);
    znaky_utf8(text, dlzka, pridaj_pismeno);
    if (t.abeceda[0] != '\0' && static_cast<unsigned char>(t.abeceda[0]) < 0xca) { // Latin
        for (char32_t c = 'a'; c <= 'z'; ++c)
            m.pismena.push_back(c);
    }
    std::sort(m.pismena.begin(), m.pismena.end());
    m.pismena.erase(std::unique(m.pismena.begin(), m.pismena.end()), m.pismena.end());
    m.velkost = prve_pismeno + static_cast<int>(m.pismena.size());

    const auto v = static_cast<std::size_t>(m.velkost);
    std::vector<double> pocty(v * v, 0);
    int predosly = hranica;
    znaky_utf8(text, dlzka, [&](char32_t c) {
        const int s = m.pre(c).symbol;
        if (s == hranica && predosly == hranica)
            return;
        pocty[static_cast<std::size_t>(predosly) * v + static_cast<std::size_t>(s)] += 1;
        predosly = s;
    });
    m.logp.resize(v * v);
    for (std::size_t a = 0; a < v; ++a) {
        double riadok = 0;
        for (std::size_t b = 0; b < v; ++b)
            riadok += pocty[a * v + b];
        for (std::size_t b = 0; b < v; ++b)
            m.logp[a * v + b] = static_cast<float>(
                std::log((pocty[a * v + b] + vyhladenie) / (riadok + vyhladenie * double(v))));
    }
    return m;
}

// ---- scoring a reading --------------------------------------------------------------------

/// What a reading of the sample in one language came to.
struct citanie {
    double skore = -nemozne;
    bool ciste = true; // every character beyond ASCII a letter of the language or common
    std::size_t necistych = 0; // characters beyond ASCII that are neither
    std::size_t dobrych = 0; // letters of the language, the commonest punctuation, box lines
};

/// Scores the cells `bunky` hands out one by one, in the language `m`.
template <typename B> citanie precitaj(const model_jazyka& m, B bunky)
{
    citanie r;
    double s = 0;
    const auto v = static_cast<std::size_t>(m.velkost);
    std::size_t predosly = hranica;
    std::uint8_t z1 = 0, z2 = 0; // the flags of the last two characters
    bool mozne = true;
    char32_t predosly_znak = 0;
    bunky([&](const bunka& b, char32_t znak) {
        if (b.znaky & nemozne_f) {
            mozne = false;
            return;
        }
        r.ciste = r.ciste && !(b.znaky & necisty_f);
        r.necistych += (b.znaky & necisty_f) != 0;
        r.dobrych += (b.znaky & nad_ascii_f) && !(b.znaky & necisty_f)
            && ((b.znaky & (pismeno_f | ramcek_f)) || b.cena <= 2.5F);
        // A table's lines are runs of one box character: after the first, hardly a cost.
        s -= (b.znaky & ramcek_f) && znak == predosly_znak ? 0.5F : b.cena;
        predosly_znak = znak;
        // A box's line touching a letter; a symbol inside a word (½ for œ); a capital after a
        // small letter: what a wrong page does to text.
        if (((b.znaky & ramcek_f) && (z1 & pismeno_f))
            || ((z1 & ramcek_f) && (b.znaky & pismeno_f)))
            s -= 4;
        if ((b.znaky & pismeno_f) && (z1 & symbol_f) && (z2 & pismeno_f))
            s -= 4;
        if ((b.znaky & velke_f) && (z1 & pismeno_f) && !(z1 & velke_f))
            s -= 3;
        // Two scripts in one word: Latin letters with Cyrillic, Greek or Hebrew ones.
        if ((b.znaky & pismeno_f) && (z1 & pismeno_f) && ((b.znaky ^ z1) & ine_pismo_f))
            s -= 6;
        z2 = z1;
        z1 = b.znaky;
        if (b.symbol == hranica && predosly == hranica)
            return;
        s += m.logp[predosly * v + b.symbol];
        predosly = b.symbol;
    });
    if (mozne)
        r.skore = s;
    return r;
}

/// A page read in one of its languages: the cells of each byte, made once.
struct citanie_stranky {
    const opis_stranky* stranka;
    const model_jazyka* jazyk;
    std::array<bunka, 256> bunky;
};

/// Everything the judgement knows, made at its first use: the languages' pairs, and each page's
/// bytes as each of its languages reads them.
struct znalosti {
    std::vector<model_jazyka> jazyky;
    std::vector<std::array<char32_t, 128>> znaky; // per page, as stranky
    std::vector<citanie_stranky> citania;

    znalosti()
    {
        for (std::size_t i = 0; i < pocet_jazykov; ++i)
            jazyky.push_back(nauc(texty_jazykov[i]));
        for (const opis_stranky& s : stranky)
            znaky.push_back(horna_polovica(s.k));
        for (std::size_t i = 0; i < std::size(stranky); ++i) {
            for (const model_jazyka& m : jazyky) {
                if (std::strstr(stranky[i].jazyky, m.jazyk->kod) == nullptr)
                    continue;
                citanie_stranky c { &stranky[i], &m, {} };
                for (int b = 0; b < 256; ++b)
                    c.bunky[static_cast<std::size_t>(b)] = m.pre(
                        b < 0x80 ? char32_t(b) : znaky[i][static_cast<std::size_t>(b - 0x80)]);
                citania.push_back(c);
            }
        }
    }

    std::size_t index(const opis_stranky* s) const
    {
        return static_cast<std::size_t>(s - stranky);
    }
};

const znalosti& vedomosti()
{
    static const znalosti z;
    return z;
}

// How far a reading must be ahead, in the natural logarithm of how much likelier it is: of
// every reading that would draw other letters, and of the same text with its bytes beyond ASCII
// as letters nobody knows (per such byte).
constexpr double naskok = 6;
constexpr double zisk_na_bajt = 1;
constexpr double naskok_pred_utf8 = 8;

// Enough to judge by: the pairs of a few thousand letters.
constexpr std::size_t najviac_na_posudenie = 16 * 1024;

/// Whether pages `a` and `b` give the bytes of `pritomne` the same characters.
bool rovnake_pismena(const znalosti& z, const opis_stranky* a, const opis_stranky* b,
    const std::array<bool, 128>& pritomne)
{
    const auto& za = z.znaky[z.index(a)];
    const auto& zb = z.znaky[z.index(b)];
    for (std::size_t i = 0; i < 128; ++i) {
        if (pritomne[i] && za[i] != zb[i])
            return false;
    }
    return true;
}

} // namespace

const char* meno_kodovania(kodovanie k)
{
    switch (k) {
    case kodovanie::ziadne:
        return "none";
    case kodovanie::utf8:
        return "UTF-8";
    case kodovanie::utf16le:
        return "UTF-16LE";
    case kodovanie::utf16be:
        return "UTF-16BE";
    default:
        return opis(k) != nullptr ? opis(k)->meno : "none";
    }
}

unsigned cislo_stranky_windows(kodovanie k)
{
    const opis_stranky* s = opis(k);
    return s != nullptr ? s->windows : 65001; // CP_UTF8
}

kodovanie urc_kodovanie(const unsigned char* p, std::size_t n, bool na_zaciatku)
{
    if (na_zaciatku && n >= 2 && p[0] == 0xff && p[1] == 0xfe)
        return kodovanie::utf16le;
    if (na_zaciatku && n >= 2 && p[0] == 0xfe && p[1] == 0xff)
        return kodovanie::utf16be;
    if (n > najviac_na_posudenie)
        n = najviac_na_posudenie;
    std::array<bool, 128> pritomne {};
    std::size_t nad_ascii = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] >= 0x80) {
            pritomne[p[i] - 0x80] = true;
            ++nad_ascii;
        }
    }
    if (nad_ascii == 0)
        return kodovanie::ziadne;

    const znalosti& z = vedomosti();
    // UTF-8, where the bytes are UTF-8: as the best of the languages reads it.
    std::vector<char32_t> znaky;
    bool viacbajtovy = false;
    const bool utf8 = znaky_utf8(p, n, [&](char32_t c) {
        znaky.push_back(c);
        viacbajtovy = viacbajtovy || c >= 0x80;
    }) && viacbajtovy;
    citanie u;
    if (utf8) {
        u.ciste = false;
        for (const model_jazyka& m : z.jazyky) {
            const citanie c = precitaj(m, [&](auto f) {
                for (const char32_t znak : znaky)
                    f(m.pre(znak), znak);
            });
            if (c.skore > u.skore || (c.ciste && !u.ciste && c.skore > u.skore - naskok))
                u = c;
        }
        // Text of a language we know, or of one we do not (Chinese, say) where no page can
        // read better: UTF-8 it is. Only where its characters make no sense can it be a page.
        if (u.ciste)
            return kodovanie::utf8;
    }

    // Each page as the best of its languages reads it.
    struct vysledok {
        const opis_stranky* stranka;
        const model_jazyka* jazyk;
        citanie c;
    };
    std::vector<vysledok> stranok;
    for (const citanie_stranky& cs : z.citania) {
        const citanie c = precitaj(*cs.jazyk, [&](auto f) {
            for (std::size_t i = 0; i < n; ++i)
                f(cs.bunky[p[i]], char32_t(p[i]));
        });
        auto it = std::find_if(stranok.begin(), stranok.end(),
            [&](const vysledok& v) { return v.stranka == cs.stranka; });
        if (it == stranok.end())
            stranok.push_back({ cs.stranka, cs.jazyk, c });
        else if (c.skore > it->c.skore)
            *it = { cs.stranka, cs.jazyk, c };
    }
    const vysledok* najlepsi = nullptr;
    for (const vysledok& v : stranok) {
        if (v.c.skore > -nemozne && (najlepsi == nullptr || v.c.skore > najlepsi->c.skore))
            najlepsi = &v;
    }
    const kodovanie inak = utf8 ? kodovanie::utf8 : kodovanie::ziadne;
    if (najlepsi == nullptr)
        return inak;
    // Far ahead of every page that would draw other letters.
    for (const vysledok& v : stranok) {
        if (&v != najlepsi && v.c.skore > najlepsi->c.skore - naskok
            && !rovnake_pismena(z, najlepsi->stranka, v.stranka, pritomne))
            return inak;
    }
    if (utf8 && (!najlepsi->c.ciste || najlepsi->c.skore < u.skore + naskok_pred_utf8))
        return kodovanie::utf8;
    // Text: hardly a character that no text of the language holds, and mostly its letters, its
    // commonest punctuation and a DOS table's lines, not symbols here and there.
    if (najlepsi->c.necistych * 10 > nad_ascii || najlepsi->c.dobrych * 2 <= nad_ascii)
        return inak;
    // And far ahead of the same text with letters nobody knows where its bytes stand.
    const citanie nic = precitaj(*najlepsi->jazyk, [&](auto f) {
        const bunka nezname { cudzie, pismeno_f | nad_ascii_f, 0 };
        for (std::size_t i = 0; i < n; ++i)
            f(p[i] < 0x80 ? najlepsi->jazyk->pre(p[i]) : nezname, char32_t(p[i]));
    });
    if (najlepsi->c.skore - nic.skore < zisk_na_bajt * double(nad_ascii))
        return inak;
    return najlepsi->stranka->k;
}

dekoder_obrazovky::dekoder_obrazovky() = default;
dekoder_obrazovky::~dekoder_obrazovky() = default;

namespace {

/// The first byte of [p, p + n) beyond ASCII, or n; eight bytes at a time.
std::size_t prvy_nad_ascii(const unsigned char* p, std::size_t n)
{
    std::size_t i = 0;
    for (; n - i >= 8; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        if ((w & 0x8080808080808080u) != 0)
            break;
    }
    while (i < n && p[i] < 0x80)
        ++i;
    return i;
}

// The ASCII before the first byte beyond it that the judgement reads too, on its line.
constexpr std::size_t dlzka_kontextu = 512;

// Enough to judge by: so many bytes beyond ASCII over so many lines, or so much in all.
constexpr std::size_t dost_nad_ascii = 64;
constexpr std::size_t dost_riadkov = 3;

// UTF-16's byte order mark says how the file is written; it is no character to draw.
constexpr char bom_utf8[] = "\xef\xbb\xbf";

void pridaj_kontext(std::string& kontext, const char* p, std::size_t n)
{
    if (n >= dlzka_kontextu) {
        kontext.assign(p + n - dlzka_kontextu, dlzka_kontextu);
        return;
    }
    kontext.append(p, n);
    if (kontext.size() > dlzka_kontextu)
        kontext.erase(0, kontext.size() - dlzka_kontextu);
}

} // namespace

std::string_view dekoder_obrazovky::urc_a_vydaj(std::string_view ascii_pred)
{
    std::string vzorka = kontext_;
    vzorka.append(cakajuce_, 0, najviac_na_posudenie);
    const std::size_t od = kontext_.size();
    const auto* b = reinterpret_cast<const unsigned char*>(vzorka.data());
    kodovanie_ = cakajuce_od_zaciatku_ ? urc_kodovanie(b + od, vzorka.size() - od, true)
                                       : kodovanie::ziadne;
    if (kodovanie_ != kodovanie::utf16le && kodovanie_ != kodovanie::utf16be)
        kodovanie_ = urc_kodovanie(b, vzorka.size(), false);
    urcene_ = true;
    if (kodovanie_ != kodovanie::utf8 && kodovanie_ != kodovanie::ziadne)
        prevod_ = std::make_unique<prevod>(kodovanie_);
    // What waited, and the ASCII before it, in one piece.
    std::string cakalo = std::move(cakajuce_);
    cakajuce_.clear();
    kontext_.clear();
    von_.assign(ascii_pred);
    if (!prevod_) {
        von_ += cakalo;
        return von_;
    }
    std::string znaky;
    prevod_->pridaj(cakalo.data(), cakalo.size(), znaky);
    if (cakajuce_od_zaciatku_ && znaky.compare(0, 3, bom_utf8) == 0)
        znaky.erase(0, 3);
    von_ += znaky;
    return von_;
}

std::string_view dekoder_obrazovky::pridaj(const char* p, std::size_t n)
{
    if (urcene_) {
        zaciatok_ = false;
        if (!prevod_)
            return { p, n };
        von_.clear();
        prevod_->pridaj(p, n, von_);
        return von_;
    }
    std::size_t ascii = 0;
    if (cakajuce_.empty()) {
        ascii = prvy_nad_ascii(reinterpret_cast<const unsigned char*>(p), n);
        pridaj_kontext(kontext_, p, ascii);
        // Only the line the first byte beyond ASCII stands on: earlier lines may be in another
        // language (a licence, a table of numbers).
        if (const std::size_t konec = kontext_.rfind('\n'); konec != std::string::npos)
            kontext_.erase(0, konec + 1);
        if (ascii == n) {
            zaciatok_ = zaciatok_ && n == 0;
            return { p, n };
        }
        cakajuce_od_zaciatku_ = zaciatok_ && ascii == 0;
    }
    zaciatok_ = false;
    for (std::size_t i = ascii; i < n; ++i) {
        nad_ascii_ += static_cast<unsigned char>(p[i]) >= 0x80;
        riadkov_ += p[i] == '\n';
    }
    cakajuce_.append(p + ascii, n - ascii);
    if (cakajuce_.size() < najviac_na_posudenie
        && (nad_ascii_ < dost_nad_ascii || riadkov_ < dost_riadkov))
        return { p, ascii }; // the ASCII before it goes out; the rest waits
    return urc_a_vydaj({ p, ascii });
}

std::string_view dekoder_obrazovky::rozhodni()
{
    if (!caka())
        return {};
    return urc_a_vydaj({});
}

std::string_view dekoder_obrazovky::koniec()
{
    std::string r;
    if (caka())
        r = urc_a_vydaj({});
    if (prevod_)
        prevod_->koniec(r);
    prevod_.reset();
    cakajuce_.clear();
    kontext_.clear();
    nad_ascii_ = 0;
    riadkov_ = 0;
    kodovanie_ = kodovanie::ziadne;
    urcene_ = false;
    zaciatok_ = true;
    von_ = std::move(r);
    return von_;
}
