// Judging a file's encoding by how well its text reads, in each page, as one of the languages
// written in it.
//
// Each language is known by tables learned from large text (jazyky.cpp): how often a letter
// follows another, a word's edge or a digit. A page is read as each language of its family and
// scored by those pairs; a wrong page turns letters into letters that follow each other as no
// language has them, into symbols inside words, or into capitals after small letters. A page
// wins only far ahead of every page that would draw other letters, and only where its letters
// read much better than unknown ones would: a wrong letter on the screen is worse than the
// file's bytes as they are, since the user cannot tell it from the file's own.

#include "posudok.h"

#include "jazyky.h"
#include "prevod.h"
#include "utf16.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// ---- characters ---------------------------------------------------------------------------

bool ascii_alnum(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// Whether the family's script has no capitals: its letters read in another page are one case
/// alone of a cased script (KOI8 reads Hebrew's as Russian capitals), and the cased script's
/// text in small letters alone reads as it too.
bool bez_velkych(rodina_jazyka r)
{
    return r == rodina_jazyka::hebrejska || r == rodina_jazyka::arabska;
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

constexpr float cena_nedelitelnej = 3; // the no-break space's
// What a symbol inside a word costs, beyond its own.
constexpr double cena_symbolu_v_slove = 4;
// More middle dots between letters than this are words' separators.
constexpr std::size_t najviac_bodiek_v_slove = 2;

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
    { U'\u00a0', cena_nedelitelnej, false },
    { U'·', 3, false }, // inside a word, see citatel::krok
    { U'°', 2.5, false },
    { U'±', 3, false },
    { U'€', 2.5, false },
    { U'₪', 1.5, false }, // the shekel, in Hebrew text as common as a quote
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
    // Hebrew's own marks: the direction marks its text carries beside Latin words, the
    // hyphen, geresh and gershayim inside its words.
    { U'\u200e', 2, true },
    { U'\u200f', 2, true },
    // Persian's zero-width non-joiner, inside its words.
    { U'\u200c', 1.5, true },
    { U'\u05be', 2, true },
    { U'\u05f3', 2.5, true },
    { U'\u05f4', 2.5, true },
};

/// A symbol that stands before a word's small letters only where a page has put it in place
/// of a capital: not punctuation, the bullet, the no-break space nor a single guillemet.
bool symbol_pred_slovom(char32_t c)
{
    if (c == U'\u00a0' || c == U'•' || c == U'‹' || c == U'›')
        return false;
    for (const cena_symbolu& s : symboly) {
        if (s.znak == c)
            return s.cena > 2.5F && !s.v_slove;
    }
    return false;
}

/// The punctuation French typography puts a no-break space before.
bool francuzska_za_medzerou(char32_t c)
{
    return c == ':' || c == ';' || c == '!' || c == '?' || c == U'»';
}

/// The mark a program's message puts before its key letter, inside a word (s_krývat, S&oubor).
bool znacka_klavesu(char32_t c)
{
    return c == '_' || c == '&';
}

/// A word of one letter that Czech, Slovak and Polish typography ties to the word after it with
/// a no-break space (s kresbami, v prostoru, w katalogu).
bool predlozka(char32_t c)
{
    return c != 0 && c < 0x80 && std::strchr("aikosuvzwAIKOSUVZW", static_cast<int>(c)) != nullptr;
}

bool bezna_interpunkcia(char32_t c)
{
    if (c == U'\u00a0')
        return true;
    for (const cena_symbolu& s : symboly) {
        if (s.znak == c)
            return s.cena <= 2.5F;
    }
    return false;
}

// ---- a language's letter pairs ------------------------------------------------------------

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
// What a word the language is known to write is worth.
constexpr float zisk_slova = 5;
// What a word of one letter beyond ASCII costs where the language's text never has it as one.
constexpr float cena_samostatneho = 3;
// A C1 control: text never holds one.
constexpr float cena_c1 = 16;

// A symbol costs what a rare letter does, and more as it is rarer in text: the letters'
// tables give a letter of the language a cost of its own.
constexpr float cena_za_symbol = 3;
constexpr float nasobok_symbolu = 1.5;

struct model_jazyka {
    const tabulka_jazyka* jazyk = nullptr;
    const slova_jazyka* slova = nullptr; // its words, where it knows them
    const tvary_jazyka* tvary = nullptr; // and its dictionary's forms with a letter of a pair
    // Its letters beyond ASCII that are words of one letter, where its running text told.
    std::vector<char32_t> samostatne;
    bool samostatne_zname = false;
    // The pair's letters, the deciding ones, and the rarer ones every form of which it knows.
    std::vector<char32_t> dvojica, rozhodne, vzacne;
    // Its small letters, sorted, each with its symbol.
    std::vector<std::pair<char32_t, int>> pismena;
    int velkost = 0;
    std::vector<float> logp; // [predosly * velkost + dalsi]

    int symbol(char32_t male_pismeno) const
    {
        const auto it = std::lower_bound(
            pismena.begin(), pismena.end(), std::pair<char32_t, int>(male_pismeno, 0));
        if (it == pismena.end() || it->first != male_pismeno)
            return cudzie;
        return it->second;
    }

    bunka pre(char32_t c) const;

    bool pozna_slovo(std::uint32_t h) const
    {
        if (slova != nullptr && std::binary_search(slova->hase, slova->hase + slova->pocet, h))
            return true;
        if (tvary == nullptr)
            return false;
        const std::uint32_t p = h >> (32 - bity_priehradky);
        return std::binary_search(tvary->odtlacky + tvary->zaciatky[p],
            tvary->odtlacky + tvary->zaciatky[p + 1], static_cast<std::uint16_t>(h & 0xffff));
    }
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
        if (k.druh == druh_utf8::znak)
            f(k.kod);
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
        return { hranica, symbol_f | nad_ascii_f | necisty_f, cena_c1 };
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
                cena_za_symbol + nasobok_symbolu * s.cena };
    }
    return { hranica, symbol_f | nad_ascii_f | necisty_f, 6 };
}

/// The characters of a string of the tables, in UTF-8.
std::vector<char32_t> znaky_retazca(const char* t)
{
    std::vector<char32_t> znaky;
    znaky_utf8(reinterpret_cast<const unsigned char*>(t), std::strlen(t),
        [&](char32_t c) { znaky.push_back(c); });
    return znaky;
}

model_jazyka nacitaj(const tabulka_jazyka& t)
{
    model_jazyka m;
    m.jazyk = &t;
    int s = prve_pismeno;
    for (char32_t c = 'a'; c <= 'z'; ++c)
        m.pismena.emplace_back(c, s++);
    for (const char32_t c : znaky_retazca(t.abeceda))
        m.pismena.emplace_back(c, s++);
    std::sort(m.pismena.begin(), m.pismena.end());
    m.velkost = t.velkost;
    for (std::size_t i = 0; i < pocet_slov_jazykov; ++i) {
        if (std::strcmp(slova_jazykov[i].kod, t.kod) == 0)
            m.slova = &slova_jazykov[i];
    }
    for (std::size_t i = 0; i < pocet_tvarov_jazykov; ++i) {
        if (std::strcmp(tvary_jazykov[i].kod, t.kod) != 0)
            continue;
        m.tvary = &tvary_jazykov[i];
        m.dvojica = znaky_retazca(m.tvary->dvojica);
        m.rozhodne = znaky_retazca(m.tvary->rozhodne);
        m.vzacne = znaky_retazca(m.tvary->vzacne);
    }
    if (t.samostatne != nullptr) {
        m.samostatne = znaky_retazca(t.samostatne);
        m.samostatne_zname = true;
    }
    const auto v = static_cast<std::size_t>(t.velkost);
    m.logp.resize(v * v);
    for (std::size_t i = 0; i < v * v; ++i)
        m.logp[i] = static_cast<float>(-double(t.tabulka[i]) / krok_tabulky);
    return m;
}

// ---- scoring a reading --------------------------------------------------------------------

/// What a reading of the sample in one language came to.
struct citanie {
    double skore = -nemozne;
    bool ciste = true; // every character beyond ASCII a letter of the language or common
    std::size_t necistych = 0; // characters beyond ASCII that are neither
    std::size_t dobrych = 0; // letters of the language, the commonest punctuation, box lines
    std::size_t pismen = 0; // letters of the language and box lines
    std::size_t nad = 0; // characters beyond ASCII
    // What text never looks like: a box's line that joins nothing, a quote glued to a word on
    // the wrong side, a capital inside a small word. Any one of them and the reading is no text.
    std::size_t nezmyslov = 0;
    // A guillemet opened and still open at the end: unsure, and no rival to a clean reading in
    // the user's own language.
    bool otvorena_na_konci = false;
    // What makes the reading unsure without ruling it out as another's rival.
    std::size_t nejasnych = 0;
    // Letters beyond ASCII of a script other than Latin, capitals and small ones.
    std::size_t velkych_inych = 0;
    std::size_t malych_inych = 0;
    // What the pairs of the ASCII words (their letters, digits and edges) add to the score:
    // how well the language's tables know the Latin words around other scripts' text.
    double ascii = 0;
};

/// The arms a box-drawing character stretches to its left and right: 0 none, 1 a single line,
/// 2 a double one; -1 for a character that is no box line (blocks and shades have none either).
struct ramena {
    int vlavo;
    int vpravo;
};

ramena ramena_znaku(char32_t c)
{
    switch (c) {
    case U'─':
    case U'┬':
    case U'┴':
    case U'┼':
    case U'╥':
    case U'╨':
    case U'╫':
        return { 1, 1 };
    case U'═':
    case U'╤':
    case U'╦':
    case U'╧':
    case U'╩':
    case U'╪':
    case U'╬':
        return { 2, 2 };
    case U'┌':
    case U'└':
    case U'├':
    case U'╓':
    case U'╙':
    case U'╟':
        return { 0, 1 };
    case U'┐':
    case U'┘':
    case U'┤':
    case U'╖':
    case U'╜':
    case U'╢':
        return { 1, 0 };
    case U'╒':
    case U'╔':
    case U'╘':
    case U'╚':
    case U'╞':
    case U'╠':
        return { 0, 2 };
    case U'╕':
    case U'╗':
    case U'╛':
    case U'╝':
    case U'╡':
    case U'╣':
        return { 2, 0 };
    default:
        return { -1, -1 };
    }
}

bool je_ramcek(char32_t c)
{
    return c >= 0x2500 && c <= 0x25a0;
}

/// A table's plain line, which may end anywhere.
bool rovna_ciara(char32_t c)
{
    return c == U'─' || c == U'═';
}

/// Blocks and shades (▀ █ ░ ▓), not the square ■ that DOS text uses for a bullet.
bool je_blok(char32_t c)
{
    return c >= 0x2580 && c <= 0x259f;
}

/// Whether two characters side by side could be a table's: each arm meets an arm of the same
/// line, and a corner's or a joint's arm never ends in the air. A plain line may end at a
/// space or a line's end (a rule under a title); blocks and shades stand anywhere.
bool ramcek_nespojeny(char32_t a, char32_t b)
{
    const ramena ra = ramena_znaku(a), rb = ramena_znaku(b);
    const bool rovna_a = rovna_ciara(a), rovna_b = rovna_ciara(b);
    if (ra.vpravo >= 0 && rb.vlavo >= 0)
        return ra.vpravo != rb.vlavo;
    if (ra.vpravo > 0 && !rovna_a && !je_ramcek(b))
        return true;
    if (rb.vlavo > 0 && !rovna_b && !je_ramcek(a))
        return true;
    // A box line beside a block: no table draws them touching.
    return (ra.vpravo >= 0 && je_ramcek(b)) || (rb.vlavo >= 0 && je_ramcek(a));
}

bool guillemet(char32_t c)
{
    return c == U'«' || c == U'»' || c == U'‹' || c == U'›';
}

bool interpunkcia(char32_t c)
{
    return c > 0x20 && c < 0x7f && !(c >= '0' && c <= '9') && !je_pismeno(c);
}

bool koniec_riadku(char32_t c)
{
    return c == 0 || c == '\n' || c == '\r';
}

/// A reading of text in one language, character by character: its letter pairs and what a
/// wrong page does to text.
class citatel {
public:
    explicit citatel(const model_jazyka& m)
        : m_(m)
        , v_(static_cast<std::size_t>(m.velkost))
    {
    }

    void krok(const bunka& b, char32_t znak)
    {
        if (b.znaky & nemozne_f) {
            mozne_ = false;
            return;
        }
        if (bod_pismena(znak))
            return;
        pocitaj(b);
        // A table's lines are runs of one box character: after the first, hardly a cost.
        s_ -= (b.znaky & ramcek_f) && znak == predosly_znak_ ? 0.5F : b.cena;
        ramcek_pri_texte(b, znak);
        ramcek_pri_cislici(b, znak);
        // A symbol inside a word (½ for œ, ™ for ô): what a wrong page does to text. Common
        // punctuation may stand so (a dash between two names, Hebrew's ב„ before a quote, a
        // no-break space between words); any other symbol (a C1 control is counted already)
        // leaves the reading unsure, at no further cost. A no-break space after a word of one
        // letter stands between two words (IBM852 reads windows-1250's s kresbami as sákresbami).
        // A middle dot between two letters is Catalan's l·l, at no cost, or French's inclusive
        // writing (utilisateur·rice), text still at a symbol's cost (counted at the end: more
        // of them are words' separators); elsewhere in a word and before one it is what IBM850
        // makes of ú and Mac Roman of á (implement·cia, ·nico).
        const bool za_predlozkou = predosly_znak_ == U'\u00a0' && predlozka(znak2_)
            && (znak3_ == 0 || znak3_ == ' ' || znak3_ == '\n' || znak3_ == '\t' || znak3_ == '(');
        const bool ela_geminada
            = predosly_znak_ == U'·' && male(znak) == 'l' && male(znak2_) == 'l';
        if ((b.znaky & pismeno_f) && (z1_ & symbol_f) && (z2_ & pismeno_f) && !za_predlozkou
            && !ela_geminada) {
            if (predosly_znak_ == U'·') {
                ++bodiek_v_slove_;
            } else {
                s_ -= cena_symbolu_v_slove;
                if (predosly_znak_ >= 0xa0 && !bezna_interpunkcia(predosly_znak_)) {
                    ++r_.nezmyslov;
                    r_.ciste = false;
                }
            }
        }
        // French sets a no-break space before : ; ! ? and » and after «: there it is as plain
        // as a space, not the symbol it is elsewhere (IBM850 reads it as á: %Pá: for %P :).
        if ((predosly_znak_ == U'\u00a0' && francuzska_za_medzerou(znak))
            || (znak == U'\u00a0' && predosly_znak_ == U'«'))
            s_ += cena_nedelitelnej;
        // An apostrophe ends a word far more often than it opens one (σ’ αυτό, l’arbre); only
        // some Latin languages open words with it ('t, 's). Before a word of another script it
        // is rather a letter of another page (’νοιγμα for Άνοιγμα, ’_λλη for Ά_λλη).
        const bool kluc = znacka_klavesu(predosly_znak_);
        const char32_t pred_apostrofom = kluc ? znak3_ : znak2_;
        if ((b.znaky & pismeno_f) && (kluc ? znak2_ : predosly_znak_) == U'’'
            && !je_pismeno(pred_apostrofom) && !(pred_apostrofom >= '0' && pred_apostrofom <= '9'))
            s_ -= (b.znaky & ine_pismo_f) ? 8 : 3;
        if (nezmysel(b, znak)) {
            s_ -= 8;
            ++r_.nezmyslov;
            r_.ciste = false;
        } else if (velke_na_konci(b)) {
            // Only the reading that shows it is unsure: it costs nothing, so that it never
            // makes another reading sure by ruling this one out.
            ++r_.nezmyslov;
            r_.ciste = false;
        }
        slovo(b, znak);
        samostatne(b, znak);
        pismena(b, znak);
        const bool ascii_slova = znak < 0x80 && predosly_znak_ < 0x80
            && (ascii_alnum(znak) || ascii_alnum(predosly_znak_));
        z3_ = z2_;
        z2_ = z1_;
        z1_ = b.znaky;
        znak3_ = znak2_;
        znak2_ = predosly_znak_;
        predosly_znak_ = znak;
        bodov_ = 0;
        if (b.symbol == hranica && predosly_ == hranica)
            return;
        s_ += m_.logp[predosly_ * v_ + b.symbol];
        if (ascii_slova)
            r_.ascii += m_.logp[predosly_ * v_ + b.symbol];
        predosly_ = b.symbol;
    }

    citanie koniec()
    {
        // A middle dot between words again and again is their separator, a visible space
        // (Just·because·a·crosswalk), not what a page makes of a letter here and there.
        if (bodiek_v_slove_ <= najviac_bodiek_v_slove)
            s_ -= cena_symbolu_v_slove * static_cast<double>(bodiek_v_slove_);
        // A guillemet opened and not closed by the end: text wrapped into lines quotes across
        // them, and the sample may end before the quote does (a single line of a wrapped
        // description: »N-Gram-Based). Unsure, at a symbol's cost, and still a rival: Mac
        // Roman's ØN-Gram for IBM850's »N-Gram is no surer than it. One opening a line that no
        // line closes, or two that none closes, is rather a letter of another page (Mac Central
        // European's »e je for windows-1250's Če je; quotes of one kind do not nest): what
        // text never holds.
        const bool zle_otvorena
            = otvorene_dvojite_ > 1 || (otvorene_dvojite_ > 0 && otvorene_od_zaciatku_);
        if (nezmysel_pri_konci_ || otvorene_jednoduche_ > 0 || zle_otvorena
            || (caka_velke_ && malych_za_velkym_ < 2) || koncovych_v_slove_ > 1
            || (koncovych_v_slove_ == 1 && hebrejskych_ < 40)) {
            s_ -= 8;
            ++r_.nezmyslov;
            r_.ciste = false;
        }
        if (otvorene_dvojite_ > 0 && !zle_otvorena) {
            s_ -= cena_za_symbol;
            ++r_.nejasnych;
            r_.ciste = false;
            r_.otvorena_na_konci = true;
        }
        slovo(bunka { hranica, 0, 0 }, 0);
        samostatne(bunka { hranica, 0, 0 }, 0);
        ramcek_pri_cislici(bunka { hranica, 0, 0 }, 0);
        // Letters of another script only one by one among Latin words (П dfait di З' for
        // Walloon's Å and ç), or in words of two among many Latin letters (IBM866's Ав for
        // € and ¢ after a font's sample letters): no text of that script is written so, though
        // a Latin one may name a Greek letter (α, σ). This reading is unsure, at no cost, and
        // still a rival.
        koniec_inych();
        if ((samotnych_inych_ > 0 || (kratkych_inych_ > 0 && latinskych_ >= 4 * inych_pismen_))
            && slov_inych_ == 0) {
            ++r_.nejasnych;
            r_.ciste = false;
        }
        if (mozne_)
            r_.skore = s_;
        return r_;
    }

private:
    /// Hebrew's vowel points and dagesh, and Arabic's harakat, sit on the letter before them: a
    /// point after a letter of its script (a few at most) is part of it and leaves its pairs as
    /// they are. Anywhere else it is a symbol no text holds.
    bool bod_pismena(char32_t znak)
    {
        const bool bod = (znak >= 0x5b0 && znak <= 0x5bd) || znak == 0x5bf || znak == 0x5c1
            || znak == 0x5c2 || znak == 0x5c7;
        const bool haraka = znak >= 0x64b && znak <= 0x652;
        // (An Arabic letter bears one haraka, or a shadda and one more.)
        constexpr char32_t shadda = 0x651;
        const bool arabsky = pismo(predosly_znak_) == 5
            && (bodov_ == 0 || (bodov_ == 1 && (znak == shadda || predosly_bod_ == shadda)));
        const bool za_pismenom = bod ? predosly_znak_ >= 0x5d0 && predosly_znak_ <= 0x5ea : arabsky;
        if (!(bod || haraka) || !za_pismenom || bodov_ >= 3)
            return false;
        predosly_bod_ = znak;
        ++bodov_;
        ++r_.nad;
        ++r_.dobrych;
        s_ -= 1;
        return true;
    }

    void pocitaj(const bunka& b)
    {
        r_.ciste = r_.ciste && !(b.znaky & necisty_f);
        r_.necistych += (b.znaky & necisty_f) != 0;
        r_.nad += (b.znaky & nad_ascii_f) != 0;
        r_.dobrych += (b.znaky & nad_ascii_f) && !(b.znaky & necisty_f)
            && ((b.znaky & (pismeno_f | ramcek_f))
                || b.cena <= cena_za_symbol + nasobok_symbolu * 2.5F);
        r_.pismen += (b.znaky & nad_ascii_f) && !(b.znaky & necisty_f)
            && (b.znaky & (pismeno_f | ramcek_f));
    }

    // A table's lines touch each other and spaces; a letter or a mark of punctuation beside
    // one is what a wrong page makes of text.
    void ramcek_pri_texte(const bunka& b, char32_t znak)
    {
        if (((b.znaky & ramcek_f) && ((z1_ & pismeno_f) || interpunkcia(predosly_znak_)))
            || ((z1_ & ramcek_f) && ((b.znaky & pismeno_f) || interpunkcia(znak)))) {
            s_ -= 4;
            ++r_.necistych; // no table's line touches a word
            r_.ciste = false;
        }
    }

    /// A line whose only box character touches a digit holds no table: IBM852's 4║ plano for
    /// windows-1252's 4º. A table's rows hold more of them, and may touch their numbers.
    void ramcek_pri_cislici(const bunka& b, char32_t znak)
    {
        const auto je_cislica = [](char32_t c) { return c >= '0' && c <= '9'; };
        if (znak == '\n' || znak == 0) {
            if (ramcekov_na_riadku_ == 1 && ramcek_pri_cislici_) {
                s_ -= 4;
                ++r_.necistych;
                r_.ciste = false;
            }
            ramcekov_na_riadku_ = 0;
            ramcek_pri_cislici_ = false;
            return;
        }
        ramcekov_na_riadku_ += (b.znaky & ramcek_f) != 0;
        ramcek_pri_cislici_ = ramcek_pri_cislici_
            || ((b.znaky & ramcek_f) && je_cislica(predosly_znak_))
            || ((z1_ & ramcek_f) && je_cislica(znak));
    }

    /// What no text holds, seen at this character.
    bool nezmysel(const bunka& b, char32_t znak)
    {
        // A table's neighbours join: ═ beside ╔, never ╙ beside ╔ nor ╔ before a space.
        bool n = (je_ramcek(znak) || je_ramcek(predosly_znak_)) && !koniec_riadku(predosly_znak_)
            && !koniec_riadku(znak) && ramcek_nespojeny(predosly_znak_, znak);
        // Nor does a corner's or a joint's arm reach the line's end, or its start (Mac Roman's
        // ellipsis as IBM850's ╔ at the end of a sentence); a plain line may end there.
        if ((znak == '\n' || znak == '\r') && !rovna_ciara(predosly_znak_)
            && ramena_znaku(predosly_znak_).vpravo > 0)
            n = true;
        if (koniec_riadku(predosly_znak_) && !rovna_ciara(znak) && ramena_znaku(znak).vlavo > 0)
            n = true; // (the text's own start too: IBM850's Galician Á impresora as ╡ impresora)
        n = guillemet_nesedi(znak) || n;
        n = kratka_ciara(znak) || n;
        // A block or shade alone (IBM850's ░ for windows-1252's ° after a number): a DOS
        // page's graphics draw them in runs or against a table's lines.
        if (je_blok(predosly_znak_) && !je_ramcek(znak2_) && !je_ramcek(znak))
            n = true;
        // Hebrew writes its final letters at a word's end only: windows-1255's reading of
        // Cyrillic or Greek small letters puts them anywhere (ךנטעטק for критичен). Counted,
        // for a typo's one in a long text (ניןת) is Hebrew still.
        if (znak >= U'א' && znak <= U'ת') {
            ++hebrejskych_;
            if (predosly_znak_ == U'ך' || predosly_znak_ == U'ם' || predosly_znak_ == U'ן'
                || predosly_znak_ == U'ף' || predosly_znak_ == U'ץ')
                ++koncovych_v_slove_;
        }
        // A degree sign follows a number, or a numero's N (N° 5), never a longer word (Mac
        // Central European's Neover° for IBM852's Neoverí).
        if (predosly_znak_ == U'°' && je_pismeno(znak2_) && je_pismeno(znak3_))
            n = true;
        // A unit's square or cube follows its symbol (m², cm³) or a bracket, a name's may
        // follow its capitals (GOsa²), never a longer word of small letters (IBM850's korumal²
        // for windows-1254's Turkish korumalı, nov² for windows-1250's nový).
        if ((znak == U'²' || znak == U'³') && malych_za_sebou_ > 2)
            n = true;
        malych_za_sebou_ = je_pismeno(znak) && !je_velke(znak) ? malych_za_sebou_ + 1 : 0;
        // A pilcrow stands apart from what it marks: glued to a word's letter, a key's mark
        // between or not, it is a page's letter (windows-1253's ¶_νοιγμα for ISO-8859-7's
        // Ά_νοιγμα, windows-1252's ¶mieci for ISO-8859-2's śmieci).
        if (je_pismeno(znak)
            && (predosly_znak_ == U'¶' || (znacka_klavesu(predosly_znak_) && znak2_ == U'¶')))
            n = true;
        // Spanish's inverted marks open what follows, never end a word (windows-1252's
        // Neover¡ for IBM852's Neoverí).
        if ((predosly_znak_ == U'¡' || predosly_znak_ == U'¿') && je_pismeno(znak2_))
            n = true;
        // A double quote glued to Latin letters on both sides (clitch”z for Mac Roman's î);
        // Hebrew writes its gershayim so, Latin text does not, save a suffix after a quote that
        // closes one opened before it (Turkish's “Sürdür”e basın).
        const bool uvodzovka
            = predosly_znak_ == U'”' || predosly_znak_ == U'“' || predosly_znak_ == U'„';
        if (uvodzovka && pismo(znak2_) == 1 && pismo(znak) == 1) {
            if (predosly_znak_ == U'”' && otvorena_uvodzovka_)
                otvorena_uvodzovka_ = false;
            else
                n = true;
        } else if (uvodzovka && predosly_znak_ != U'”' && !je_pismeno(znak2_)
            && (je_pismeno(znak) || znak == '%'))
            otvorena_uvodzovka_ = true; // (around a placeholder too: “%s”e)
        else if (predosly_znak_ == U'”' && je_pismeno(znak2_))
            otvorena_uvodzovka_ = false;
        if (znak == '\n') {
            otvorena_uvodzovka_ = false;
            // A single guillemet quotes inside a quote, within a line (Mac Roman's ‹bersetzung
            // for windows-1252's Übersetzung opens none).
            nezmysel_pri_konci_ = nezmysel_pri_konci_ || otvorene_jednoduche_ > 0;
            otvorene_jednoduche_ = 0;
        }
        // A symbol opening a word of small letters (windows-1250's ©tandard for ISO-8859-2's
        // Štandard): what text puts there is punctuation (¿qué, „so), not a symbol.
        if ((b.znaky & pismeno_f) && !(b.znaky & velke_f) && (z1_ & symbol_f) && !(z2_ & pismeno_f)
            && !(znak2_ >= '0' && znak2_ <= '9') && symbol_pred_slovom(predosly_znak_))
            n = true;
        // A capital beyond ASCII inside a word of small letters (doktrinÉr). A Greek or
        // Cyrillic one followed by three small letters or more opens a word of its own, as
        // names joined in a program's translation are (ΓραμμήΚουμπιών), or by two that end the
        // word (ΒαφήΜου).
        if (caka_velke_) {
            if ((b.znaky & pismeno_f) && !(b.znaky & velke_f))
                ++malych_za_velkym_;
            else {
                caka_velke_ = false;
                n = n || malych_za_velkym_ < 2 || (malych_za_velkym_ == 2 && je_pismeno(znak));
            }
        }
        // Or two capitals after a word's small Latin letters, the first beyond ASCII (viedĒĻ,
        // TĒĻtĒĻ: windows-1257's reading of UTF-8 shown as Latin-1). Irish puts a small letter
        // before a capital, but only at the word's start (hÉIREANN); Serbian spells out Latin
        // names' capitals in its own (ОпенГЛ).
        if ((b.znaky & velke_f) && (z1_ & velke_f) && (z1_ & nad_ascii_f) && (z2_ & pismeno_f)
            && !(z2_ & velke_f) && (z3_ & pismeno_f) && pismo(predosly_znak_) == 1)
            n = true;
        // A letter after % $ or \ is a placeholder's or an escape's (%sÖnceki, $tÖnceki), not
        // the word's.
        if ((b.znaky & pismeno_f) && !(b.znaky & velke_f) && (z1_ & velke_f) && (z1_ & nad_ascii_f)
            && (z2_ & pismeno_f) && !(z2_ & velke_f) && znak3_ != '%' && znak3_ != '$'
            && znak3_ != '\\') {
            if (pismo(predosly_znak_) == 1)
                n = true;
            else {
                caka_velke_ = true;
                malych_za_velkym_ = 1;
            }
        }
        // A left-to-right mark stands beside Latin words or placeholders in Hebrew text (after
        // a prefix letter too: ה\u200eGNOME), never between two Hebrew letters (windows-1255's
        // for Greek's ύ in σύμβολο). The right-to-left one may stand after a prefix letter
        // (ל\u200fשני).
        if (predosly_znak_ == U'\u200e' && pismo(znak2_) == 4 && pismo(znak) == 4)
            n = true;
        // And a small one inside a word of capitals (ЕТОИЛОХэМАТА), two of them before it at
        // least: units write one between two (МиБ, КиБ).
        if ((b.znaky & velke_f) && (z1_ & pismeno_f) && !(z1_ & velke_f) && (z1_ & nad_ascii_f)
            && (z2_ & velke_f) && (z3_ & velke_f))
            n = true;
        return n;
    }

    /// A table's rule that stands alone is longer than two: one or two plain lines with no
    /// other part of a table beside them are what a wrong page makes of a short word (KOI8's
    /// мм, a unit, as IBM850's ══).
    bool kratka_ciara(char32_t znak)
    {
        if (rovna_ciara(znak)) {
            if (rovnych_ == 0)
                rovne_od_ramceka_ = je_ramcek(predosly_znak_);
            ++rovnych_;
            return false;
        }
        const bool kratka = rovnych_ > 0 && rovnych_ < 3 && !rovne_od_ramceka_ && !je_ramcek(znak);
        rovnych_ = 0;
        return kratka;
    }

    /// A Latin capital beyond ASCII that ends a word of small letters (ArgentiniČ, LomŽ):
    /// only other scripts write units so (кВ, kΩ).
    bool velke_na_konci(const bunka& b) const
    {
        return !(b.znaky & pismeno_f) && (z1_ & velke_f) && (z1_ & nad_ascii_f)
            && !(z1_ & ine_pismo_f) && (z2_ & pismeno_f) && !(z2_ & velke_f);
    }

    /// A guillemet opens before a word and closes after one (»so« and «so», also »so»,
    /// around a placeholder too: «%s»); one glued to letters on both sides, or closing what
    /// nothing opened, is a letter of another page.
    bool guillemet_nesedi(char32_t znak)
    {
        if (!guillemet(predosly_znak_))
            return false;
        const bool dvojity = predosly_znak_ == U'«' || predosly_znak_ == U'»';
        int& otvorene = dvojity ? otvorene_dvojite_ : otvorene_jednoduche_;
        const bool pismeno_pred = je_pismeno(znak2_), pismeno_za = je_pismeno(znak);
        const auto medzera
            = [](char32_t c) { return c == 0 || c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        if (pismeno_pred && pismeno_za)
            return true;
        // Closing: glued to what stands before it, not to what follows (a space, or
        // punctuation: «_», «[» quote marks of their own). With none open, one after an opening
        // bracket opens, before punctuation too: («%s»).
        const bool po_zatvorke = otvorene == 0 && (znak2_ == '(' || znak2_ == '[' || znak2_ == '{');
        if (pismeno_pred
            || (!medzera(znak2_) && !po_zatvorke && (medzera(znak) || interpunkcia(znak)))) {
            if (otvorene == 0)
                return true;
            --otvorene;
        } else if (!medzera(znak)) {
            if (dvojity && otvorene == 0)
                otvorene_od_zaciatku_ = znak2_ == 0 || znak2_ == '\n' || znak2_ == '\r';
            ++otvorene;
        }
        return false;
    }

    /// Letters of other scripts counted by case; a capital after a small letter, two scripts in
    /// one word (Latin letters with Cyrillic, Greek or Hebrew ones).
    void pismena(const bunka& b, char32_t znak)
    {
        if ((b.znaky & pismeno_f) && (b.znaky & ine_pismo_f)) {
            ++((b.znaky & velke_f) ? r_.velkych_inych : r_.malych_inych);
            ++inych_za_sebou_;
            ++inych_pismen_;
        } else {
            koniec_inych();
            latinskych_ += (b.znaky & pismeno_f) != 0;
        }
        if ((b.znaky & velke_f) && (z1_ & pismeno_f) && !(z1_ & velke_f))
            s_ -= 3;
        if ((b.znaky & pismeno_f) && (z1_ & pismeno_f) && ((b.znaky ^ z1_) & ine_pismo_f))
            s_ -= 6;
        // A Latin capital beyond ASCII standing alone after a word of small letters (IBM850's
        // non Å valido, Kea Å un server for Mac Roman's è): sentences open with one, they
        // seldom hold one, and the reading that does is unsure (still a rival). A key's mark
        // after it goes on with the word (Ş_ifrele).
        if (!(b.znaky & pismeno_f) && !znacka_klavesu(znak) && (z1_ & velke_f)
            && (z1_ & nad_ascii_f) && !(z1_ & ine_pismo_f) && znak2_ == ' ' && (z3_ & pismeno_f)
            && !(z3_ & velke_f)) {
            s_ -= 3;
            ++r_.nejasnych;
            r_.ciste = false;
        }
    }

    /// A word of the language's running text with letters beyond ASCII: what a wrong page
    /// seldom makes (už, where windows-1250 reads ISO-8859-2's ž as ľ: uľ). Where the language
    /// knows every form with a letter of a pair of pages' (ž and ľ), a word with one of them
    /// and no letter that tells the pages apart is no word unless the dictionary has it: the
    /// other page's reading then is (vožba for voľba). So is a word with a rarer letter it knows
    /// every form of (hazĺrd is windows-1250's reading of windows-1252's hazård).
    void slovo(const bunka& b, char32_t znak)
    {
        if (m_.slova == nullptr && m_.tvary == nullptr)
            return; // a language whose words are not known
        // A program's messages mark a key letter inside a word (s_krývat, S&oubor): the word
        // goes on.
        if (znacka_klavesu(znak) && hash_ != hash_slova_zaciatok)
            return;
        if (b.znaky & pismeno_f) {
            const char32_t m = male(znak);
            hash_ = hash_slova(hash_, m);
            nad_v_slove_ = nad_v_slove_ || (b.znaky & nad_ascii_f);
            if ((b.znaky & nad_ascii_f) && m_.tvary != nullptr) {
                for (std::size_t i = 0; i < m_.dvojica.size(); ++i)
                    dvojica_v_slove_ |= m == m_.dvojica[i] ? 1U << i : 0U;
                rozhodne_v_slove_ = rozhodne_v_slove_
                    || std::find(m_.rozhodne.begin(), m_.rozhodne.end(), m) != m_.rozhodne.end();
                vzacne_v_slove_ = vzacne_v_slove_
                    || std::find(m_.vzacne.begin(), m_.vzacne.end(), m) != m_.vzacne.end();
            }
            return;
        }
        if (nad_v_slove_) {
            if (m_.pozna_slovo(hash_))
                s_ += zisk_slova;
            else if (((dvojica_v_slove_ == 1 || dvojica_v_slove_ == 2) && !rozhodne_v_slove_)
                || vzacne_v_slove_)
                s_ -= zisk_slova;
        }
        hash_ = hash_slova_zaciatok;
        nad_v_slove_ = false;
        dvojica_v_slove_ = 0;
        rozhodne_v_slove_ = false;
        vzacne_v_slove_ = false;
    }

    /// A word of one letter beyond ASCII that the language's running text never has as one
    /// (Croatian's č, Finnish's ä): what a wrong page makes of another's word (Italian's è as
    /// windows-1250's č or Š, Mac Roman's as Finnish's ä), whatever its pairs with a word's
    /// edge say. (A capital opening a line may be a word of a language the tables do not know:
    /// Galician's Á impresora.)
    void samostatne(const bunka& b, char32_t znak)
    {
        if (!m_.samostatne_zname)
            return;
        if (znacka_klavesu(znak) && znakov_slova_ > 0) {
            ++znakov_slova_; // a key's mark inside a word (Ý_kt): no word of one letter
            return;
        }
        if ((b.znaky & pismeno_f) || (znak >= '0' && znak <= '9')) {
            if (znakov_slova_++ == 0) {
                prve_slova_ = b;
                prvy_znak_slova_ = znak;
            }
            return;
        }
        const std::uint8_t z = prve_slova_.znaky;
        if (znakov_slova_ == 1 && (z & pismeno_f) && (z & nad_ascii_f) && !(z & necisty_f)
            && !((z & velke_f) && slovo_na_zaciatku_)
            && std::find(m_.samostatne.begin(), m_.samostatne.end(), male(prvy_znak_slova_))
                == m_.samostatne.end())
            s_ -= cena_samostatneho;
        if (znakov_slova_ > 0)
            slovo_na_zaciatku_ = false;
        if (znak == '\n')
            slovo_na_zaciatku_ = true;
        znakov_slova_ = 0;
    }

    /// A run of letters of another script ends: a word of them, or a letter alone.
    void koniec_inych()
    {
        if (inych_za_sebou_ == 1)
            ++samotnych_inych_;
        else if (inych_za_sebou_ == 2)
            ++kratkych_inych_;
        else if (inych_za_sebou_ > 2)
            ++slov_inych_;
        inych_za_sebou_ = 0;
    }

    const model_jazyka& m_;
    std::size_t v_;
    citanie r_;
    double s_ = 0;
    std::size_t predosly_ = hranica;
    std::uint8_t z1_ = 0, z2_ = 0, z3_ = 0; // the flags of the last three characters
    bool mozne_ = true;
    char32_t predosly_znak_ = 0;
    char32_t znak2_ = 0; // the one before
    char32_t znak3_ = 0; // and the one before that
    int bodov_ = 0; // Hebrew points (or Arabic harakat) on the last letter
    char32_t predosly_bod_ = 0; // the last of them
    std::uint32_t hash_ = hash_slova_zaciatok; // of the word so far
    bool nad_v_slove_ = false; // and whether it has a letter beyond ASCII
    std::size_t znakov_slova_ = 0; // letters and digits of the word so far
    bool slovo_na_zaciatku_ = true; // and whether it opens its line
    std::size_t ramcekov_na_riadku_ = 0; // box characters on the line so far
    bool ramcek_pri_cislici_ = false; // and whether one touches a digit
    bunka prve_slova_ {}; // and its first
    char32_t prvy_znak_slova_ = 0;
    unsigned dvojica_v_slove_ = 0; // which letters of the pair it has, a bit each
    bool rozhodne_v_slove_ = false; // and whether a deciding letter
    bool vzacne_v_slove_ = false; // or a rarer one
    // Letters of another script than Latin: in a row now, alone, in words of two, in longer
    // words; of them and of Latin letters, how many.
    std::size_t inych_za_sebou_ = 0, samotnych_inych_ = 0, kratkych_inych_ = 0, slov_inych_ = 0;
    std::size_t inych_pismen_ = 0, latinskych_ = 0;
    // Guillemets opened and not yet closed, double (a quote may span lines) and single (on
    // this line).
    int otvorene_dvojite_ = 0, otvorene_jednoduche_ = 0;
    bool otvorene_od_zaciatku_ = false; // and whether the first double one open opened a line
    bool otvorena_uvodzovka_ = false; // a “ or „ before a word, not yet closed
    // Hebrew letters, and those after a final letter in the same word.
    std::size_t hebrejskych_ = 0, koncovych_v_slove_ = 0;
    std::size_t bodiek_v_slove_ = 0; // middle dots between two letters, not Catalan's l·l
    bool nezmysel_pri_konci_ = false; // a single guillemet never closed by its line's end
    // A Greek or Cyrillic capital inside a small word, and the small letters after it so far.
    bool caka_velke_ = false;
    std::size_t malych_za_velkym_ = 0;
    std::size_t rovnych_ = 0; // plain box lines in a row just before this character
    bool rovne_od_ramceka_ = false; // and whether another part of a table stands before them
    std::size_t malych_za_sebou_ = 0; // small letters in a row up to this character
};

/// Scores the cells `bunky` hands out one by one, in the language `m`.
template <typename B> citanie precitaj(const model_jazyka& m, B bunky)
{
    citatel c(m);
    bunky([&](const bunka& b, char32_t znak) { c.krok(b, znak); });
    return c.koniec();
}

/// A page read in one of its languages: the cells of each byte, made once.
struct citanie_stranky {
    std::size_t stranka; // in stranky
    const model_jazyka* jazyk;
    std::array<bunka, 256> bunky;
};

/// Everything the judgement knows, made at its first use: the languages' tables, and each
/// page's bytes as each language of its family reads them.
struct znalosti {
    std::vector<model_jazyka> jazyky;
    std::vector<std::array<char32_t, 128>> znaky; // per page, as stranky
    std::vector<citanie_stranky> citania;
    std::vector<char32_t> pismena; // of every language, small, sorted
    // Of the languages of each family, small, sorted (by rodina_jazyka).
    std::array<std::vector<char32_t>, static_cast<std::size_t>(rodina_jazyka::ziadna) + 1>
        pismena_rodiny;
    // The characters beyond ASCII text holds that are no letters, sorted.
    std::vector<char32_t> interpunkcia;
    // What the decoder's front stage knows of each page (as stranky), and of none.
    std::vector<udaje_stranky> udaje;
    udaje_stranky vseobecne;

    znalosti()
    {
        for (std::size_t i = 0; i < pocet_jazykov; ++i) {
            jazyky.push_back(nacitaj(tabulky_jazykov[i]));
            auto& r = pismena_rodiny[static_cast<std::size_t>(tabulky_jazykov[i].rodina)];
            for (const auto& [c, symbol] : jazyky.back().pismena) {
                pismena.push_back(c);
                r.push_back(c);
            }
        }
        const auto zorad = [](std::vector<char32_t>& v) {
            std::sort(v.begin(), v.end());
            v.erase(std::unique(v.begin(), v.end()), v.end());
        };
        zorad(pismena);
        for (auto& r : pismena_rodiny)
            zorad(r);
        for (const cena_symbolu& s : symboly) {
            if (s.cena <= 3)
                interpunkcia.push_back(s.znak);
        }
        zorad(interpunkcia);
        vseobecne.pismena = &pismena;
        vseobecne.interpunkcia = &interpunkcia;
        for (std::size_t i = 0; i < pocet_stranok; ++i)
            znaky.push_back(*stranky[i].znaky);
        for (std::size_t i = 0; i < pocet_stranok; ++i) {
            udaje_stranky u = vseobecne;
            u.znaky = &znaky[i];
            u.pismena_rodiny = &pismena_rodiny[static_cast<std::size_t>(stranky[i].rodina)];
            for (std::size_t b = 0; b < 128; ++b)
                u.bezna[b] = bezna_interpunkcia(znaky[i][b]);
            udaje.push_back(u);
        }
        for (std::size_t i = 0; i < pocet_stranok; ++i) {
            for (const model_jazyka& m : jazyky) {
                if (m.jazyk->rodina != stranky[i].rodina)
                    continue;
                citanie_stranky c { i, &m, {} };
                for (int b = 0; b < 256; ++b)
                    c.bunky[static_cast<std::size_t>(b)] = m.pre(
                        b < 0x80 ? char32_t(b) : znaky[i][static_cast<std::size_t>(b - 0x80)]);
                citania.push_back(c);
            }
        }
    }

    std::size_t index(kodovanie k) const
    {
        for (std::size_t i = 0; i < pocet_stranok; ++i) {
            if (stranky[i].k == k)
                return i;
        }
        return 0;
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
// How close another page's clean reading must come for its language to be asked too.
constexpr double blizka_stranka = 9;
constexpr double zisk_na_bajt = 1;
constexpr double naskok_pred_utf8 = 8;
// Ahead of another family's clean reading, for a reading that rests on one letter.
constexpr double naskok_jedneho_pismena = 7;
// Ahead of a reading in capitals alone, for a Hebrew one.
constexpr double naskok_pred_velkymi = 2;
// What the prior is worth: a page of the user's family, a reading in the user's language.
constexpr double bonus_rodiny = 3;
constexpr double bonus_jazyka = 2;
// Files in a Mac page, written before Mac OS X, are rare on any machine today.
constexpr double zriedkava_stranka = 3;
// How much of a language's fit to the ASCII around the bytes is set aside.
constexpr double vaha_bez_jazyka = 0.3;

// Enough to judge by: the pairs of a few thousand letters.
constexpr std::size_t najviac_na_posudenie = 16 * 1024;

/// Whether pages `a` and `b` give the bytes of `pritomne` the same characters.
bool rovnake_pismena(
    const znalosti& z, std::size_t a, std::size_t b, const std::array<bool, 128>& pritomne)
{
    const auto& za = z.znaky[a];
    const auto& zb = z.znaky[b];
    for (std::size_t i = 0; i < 128; ++i) {
        if (pritomne[i] && za[i] != zb[i])
            return false;
    }
    return true;
}

/// Whether a reading in language `b` is in the user's language `a`: Slovak and Czech count as
/// one, since each reads the other's files as their own.
bool blizky_jazyk(const char* a, const char* b)
{
    const auto sk_cs
        = [](const char* j) { return std::strcmp(j, "sk") == 0 || std::strcmp(j, "cs") == 0; };
    return std::strcmp(a, b) == 0 || (sk_cs(a) && sk_cs(b));
}

/// The character of the valid multi-byte UTF-8 sequence at p, its length in `dlzka`; 0 where
/// there is none.
char32_t utf8_znak(const unsigned char* p, std::size_t n, std::size_t& dlzka)
{
    dlzka = 0;
    if (p[0] < 0xc2 || p[0] > 0xf4)
        return 0;
    const kus_utf8 k = rozpoznaj_utf8(p, n);
    if (k.druh != druh_utf8::znak || k.dlzka < 2)
        return 0;
    dlzka = k.dlzka;
    return k.kod;
}

/// A control byte that text holds seldom: not a tab, a line's or a page's end, a backspace
/// (overstruck text) or an escape (colours).
bool riadiaci_bajt(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v' && c != '\b'
               && c != 0x1b)
        || c == 0x7f;
}

/// Whether p[0, n) as it is reads as ASCII text: nearly every byte printable or a space, and
/// what zero bytes there are few. UTF-16 of Latin text is a zero byte every other byte; an
/// ASCII file with a stray zero byte or two is no UTF-16 of symbols and ideographs.
bool ascii_text_s_nulami(const unsigned char* p, std::size_t n)
{
    std::size_t nul = 0, tlacitelnych = 0;
    for (std::size_t i = 0; i < n; ++i) {
        nul += p[i] == 0;
        tlacitelnych
            += (p[i] >= 0x20 && p[i] < 0x7f) || p[i] == '\n' || p[i] == '\t' || p[i] == '\r';
    }
    return nul * 8 <= n && tlacitelnych * 10 >= (n - nul) * 9;
}

/// Whether the units of UTF-16 in byte order `k` are text: no lone surrogate, no noncharacter,
/// and controls (an escape's colours, a bell, a backspace) at most one unit in four.
bool jednotky_textu(kodovanie k, const unsigned char* p, std::size_t n)
{
    bool cakam_dolny = false;
    std::size_t riadiacich = 0;
    for (std::size_t i = 0; i < n; i += 2) {
        const unsigned u = k == kodovanie::utf16le ? p[i] | p[i + 1] << 8 : p[i + 1] | p[i] << 8;
        const bool horny = je_horna_jednotka(u), dolny = je_dolna_jednotka(u);
        if (cakam_dolny != dolny || u == 0xfffe || u == 0xffff)
            return false;
        cakam_dolny = horny;
        riadiacich += (u < 0x100 && riadiaci_bajt(static_cast<unsigned char>(u)))
            || (u >= 0x80 && u < 0xa0);
    }
    return riadiacich * 4 <= n / 2;
}

/// UTF-16 without a byte order mark, told by its zero bytes: every zero byte on the same side of
/// a unit, and the units text. Enough zero bytes, or high bytes all of the alphabets' blocks and
/// punctuation: Greek or Russian text has a zero byte only at a space or a line end
/// (Γραμματοσειρά επεξεργαστή). Bytes that read as ASCII text as they are stay so.
kodovanie utf16_podla_nul(const unsigned char* p, std::size_t n)
{
    n &= ~std::size_t(1);
    if (n < 4 || ascii_text_s_nulami(p, n))
        return kodovanie::ziadne;
    std::size_t nul_parne = 0, nul_neparne = 0;
    bool abecedy_parne = true, abecedy_neparne = true;
    const auto abecedy = [](unsigned char horny) { return horny <= 0x05 || horny == 0x20; };
    for (std::size_t i = 0; i < n; i += 2) {
        nul_parne += p[i] == 0;
        nul_neparne += p[i + 1] == 0;
        abecedy_parne = abecedy_parne && abecedy(p[i]);
        abecedy_neparne = abecedy_neparne && abecedy(p[i + 1]);
    }
    const std::size_t jednotiek = n / 2;
    kodovanie k;
    if (nul_parne == 0 && nul_neparne > 0 && (nul_neparne * 8 >= jednotiek || abecedy_neparne))
        k = kodovanie::utf16le;
    else if (nul_neparne == 0 && nul_parne > 0 && (nul_parne * 8 >= jednotiek || abecedy_parne))
        k = kodovanie::utf16be;
    else
        return kodovanie::ziadne;
    return jednotky_textu(k, p, n) ? k : kodovanie::ziadne;
}

/// Whether p[0, n) is no text: a zero byte (outside UTF-16, which is told before), or control
/// bytes more than one in ten. Such a file, an image, an archive or a program, is shown as it
/// is.
bool nie_je_text(const unsigned char* p, std::size_t n)
{
    if (std::memchr(p, 0, n) != nullptr)
        return true;
    std::size_t riadiacich = 0;
    for (std::size_t i = 0; i < n; ++i)
        riadiacich += riadiaci_bajt(p[i]);
    return riadiacich * 10 > n;
}

/// What a byte order mark at the file's start says, ziadne where there is none.
kodovanie podla_znacky(const unsigned char* p, std::size_t n)
{
    if (n >= 4 && p[0] == 0xff && p[1] == 0xfe && p[2] == 0 && p[3] == 0)
        return kodovanie::utf32le;
    if (n >= 4 && p[0] == 0 && p[1] == 0 && p[2] == 0xfe && p[3] == 0xff)
        return kodovanie::utf32be;
    if (n >= 2 && p[0] == 0xff && p[1] == 0xfe)
        return kodovanie::utf16le;
    if (n >= 2 && p[0] == 0xfe && p[1] == 0xff)
        return kodovanie::utf16be;
    return kodovanie::ziadne;
}

/// The sample's UTF-8 characters as the best of the languages reads them; ciste false where no
/// language reads them at all.
citanie citaj_utf8(const znalosti& z, const std::vector<char32_t>& znaky)
{
    citanie u;
    u.ciste = false;
    for (const model_jazyka& m : z.jazyky) {
        const citanie c = precitaj(m, [&](auto f) {
            for (const char32_t znak : znaky)
                f(m.pre(znak), znak);
        });
        if (c.skore > u.skore || (c.ciste && !u.ciste && c.skore > u.skore - naskok))
            u = c;
    }
    return u;
}

/// Each language's reading of the text with letters nobody knows where its bytes beyond ASCII
/// stand: what every page's reading in it is measured against, so that how well a language's
/// tables know the ASCII around them counts only in part.
std::vector<double> bez_pismen(const znalosti& z, const unsigned char* p, std::size_t n)
{
    std::vector<double> nic(z.jazyky.size());
    for (std::size_t j = 0; j < z.jazyky.size(); ++j) {
        const model_jazyka& m = z.jazyky[j];
        nic[j] = precitaj(m, [&](auto f) {
            const bunka nezname { cudzie, pismeno_f | nad_ascii_f, 0 };
            // (Each such byte a character of no language, so that it makes none of the
            // language's words: 0xDC as Latin-1's Ü would make Turkish's üzerine one.)
            for (std::size_t i = 0; i < n; ++i) {
                if (p[i] < 0x80)
                    f(m.pre(p[i]), char32_t(p[i]));
                else
                    f(nezname, char32_t(0xe000 + p[i]));
            }
        }).skore;
    }
    return nic;
}

/// A page's reading in one language; UTF-8 characters inside it, where the page's own reading
/// of their bytes is no text, as themselves (a file mended in a UTF-8 editor).
citanie citaj_stranku(
    const znalosti& z, const citanie_stranky& cs, const unsigned char* p, std::size_t n, bool utf8)
{
    const auto& tab = z.znaky[cs.stranka];
    return precitaj(*cs.jazyk, [&](auto f) {
        okolie_utf8 o;
        okolie_v_stranke okolie(z.udaje[cs.stranka], p, n);
        for (std::size_t i = 0; i < n;) {
            std::size_t d = 0;
            const char32_t u8 = !utf8 && p[i] >= 0xc2 ? utf8_znak(p + i, n - i, d) : 0;
            if (u8 != 0)
                okolie.pre(i, o);
            o.za = i + d < n ? p[i + d] : -1;
            if (u8 != 0 && utf8_v_stranke(z.udaje[cs.stranka], p + i, d, u8, o)) {
                // Written in UTF-8, the letter is sure: another language's costs nothing.
                // Nor is it the page's evidence: how clean the page reads is judged by the
                // bytes it gives characters, so a few UTF-8 lines cannot carry a box line
                // or a symbol inside a word onto the screen.
                bunka b = cs.jazyk->pre(u8);
                b.znaky &= static_cast<std::uint8_t>(~(necisty_f | nad_ascii_f));
                b.cena = 0;
                f(b, u8);
                o.pred = u8;
                o.pred_zo_stranky = false;
                i += d;
                continue;
            }
            o.pred = p[i] < 0x80 ? char32_t(p[i]) : tab[p[i] - 0x80];
            o.pred_zo_stranky = p[i] >= 0x80;
            f(cs.bunky[p[i]], o.pred);
            ++i;
        }
    });
}

/// A page as the best of its languages reads it.
struct vysledok {
    std::size_t stranka;
    const model_jazyka* jazyk;
    citanie c;
    double s_predpokladom;
    double bonus; // what the prior gave it
    const vysledok* cisty = nullptr; // its best reading that is clean, in all
};

/// The bytes of the sample: which of them beyond ASCII stand in it, and how many.
struct vzorka {
    const unsigned char* p;
    std::size_t n;
    bool utf8; // valid UTF-8 with characters beyond ASCII
    std::array<bool, 128> pritomne;
    std::size_t nad_ascii;
    std::vector<double> nic; // bez_pismen, per language
};

std::size_t jazyk_v(const znalosti& z, const model_jazyka* m)
{
    return static_cast<std::size_t>(m - z.jazyky.data());
}

/// A Mac page: its files (from before Mac OS X) are rare on any machine.
bool stranka_macu(kodovanie k)
{
    return k == kodovanie::mac_ce || k == kodovanie::mac_roman;
}

/// Every page's reading in every language of its family, the prior added.
std::vector<vysledok> vsetky_citania(const znalosti& z, const vzorka& v, const predpoklad& pred)
{
    std::vector<vysledok> vsetky;
    vsetky.reserve(z.citania.size());
    for (const citanie_stranky& cs : z.citania) {
        const citanie c = citaj_stranku(z, cs, v.p, v.n, v.utf8);
        double bonus = 0;
        if (stranky[cs.stranka].rodina == pred.rodina)
            bonus += bonus_rodiny;
        if (pred.jazyk != nullptr && blizky_jazyk(pred.jazyk, cs.jazyk->jazyk->kod))
            bonus += bonus_jazyka;
        if (bonus > 0 && stranka_macu(stranky[cs.stranka].k))
            bonus = std::max(0.0, bonus - zriedkava_stranka);
        const double sp = c.skore - vaha_bez_jazyka * v.nic[jazyk_v(z, cs.jazyk)] + bonus;
        vsetky.push_back({ cs.stranka, cs.jazyk, c, sp, bonus });
    }
    return vsetky;
}

/// Each page's best reading of `vsetky`. Its score is the best any language gives it; the
/// language it is judged as text in is the user's own where that reads it clean and comes
/// close: a page draws the same letters whichever language reads them, and a Slovak line is no
/// less text because Hungarian, lacking its ž, happens to fit its other letters a little
/// better. For another language the best reading stands: the prior decides for the user's
/// language alone.
std::vector<vysledok> citania_stranok(const std::vector<vysledok>& vsetky, const predpoklad& pred)
{
    std::vector<vysledok> stranok;
    for (const vysledok& e : vsetky) {
        auto it = std::find_if(stranok.begin(), stranok.end(),
            [&](const vysledok& d) { return d.stranka == e.stranka; });
        if (it == stranok.end()) {
            stranok.push_back(e);
            it = stranok.end() - 1;
        } else if (e.s_predpokladom > it->s_predpokladom) {
            const vysledok* cisty = it->cisty;
            *it = e;
            it->cisty = cisty;
        }
        if (e.c.ciste && (it->cisty == nullptr || e.s_predpokladom > it->cisty->s_predpokladom))
            it->cisty = &e;
    }
    // (Arabic's and Persian's pages are one and their letters mostly alike: each lacks a few
    // of the other's, and the one that reads the text clean is the one it is written in.)
    for (vysledok& r : stranok) {
        const bool jazyk_pouzivatela = pred.jazyk != nullptr && r.cisty != nullptr
            && blizky_jazyk(pred.jazyk, r.cisty->jazyk->jazyk->kod);
        if (!r.c.ciste && r.cisty != nullptr
            && (jazyk_pouzivatela || r.jazyk->jazyk->rodina == rodina_jazyka::arabska)
            && r.cisty->s_predpokladom > r.s_predpokladom - naskok) {
            r.jazyk = r.cisty->jazyk;
            r.c = r.cisty->c;
        }
    }
    return stranok;
}

/// Whether the best reading also reads better than a close page in the language that reads
/// that page clean: where it does not, text of that language in the other page accounts for
/// the bytes as well, and only the other languages' tables (some learned from word lists
/// alone, which know real sentences less) made the difference.
bool pred_v_jazyku(
    const vysledok& najlepsi, const vysledok& cisty, const std::vector<vysledok>& vsetky)
{
    if (cisty.s_predpokladom < najlepsi.s_predpokladom - blizka_stranka)
        return true;
    for (const vysledok& e : vsetky) {
        if (e.stranka == najlepsi.stranka && e.jazyk == cisty.jazyk)
            return e.s_predpokladom > cisty.s_predpokladom;
    }
    return true; // a language of another family: no reading of it to compare
}

/// Whether the best page reads as the user's own language: the best reading is in it, or one
/// in it reads the page clean and comes close.
bool vo_vlastnom_jazyku(
    const vysledok& najlepsi, const std::vector<vysledok>& vsetky, const predpoklad& pred)
{
    if (pred.jazyk == nullptr)
        return false;
    if (blizky_jazyk(pred.jazyk, najlepsi.jazyk->jazyk->kod))
        return true;
    for (const vysledok& e : vsetky) {
        if (e.stranka == najlepsi.stranka && e.c.ciste
            && blizky_jazyk(pred.jazyk, e.jazyk->jazyk->kod)
            && e.s_predpokladom > najlepsi.s_predpokladom - naskok)
            return true;
    }
    return false;
}

/// Whether pages `a` and `r` differ in exactly one byte of the sample that `a` reads as a
/// letter, and `r` reads each such byte as a letter too: a choice between them rests on one
/// letter.
bool jedno_ine_pismeno(const znalosti& z, std::size_t a, std::size_t r, const vzorka& v)
{
    int inych = 0;
    for (std::size_t i = 0; i < 128; ++i) {
        const char32_t ca = z.znaky[a][i], cr = z.znaky[r][i];
        if (!v.pritomne[i] || ca == cr || !je_pismeno(ca))
            continue;
        if (!je_pismeno(cr) || ++inych > 1)
            return false;
    }
    return inych == 1;
}

/// Letters of another script than Latin, capitals alone or small ones alone.
bool len_velke(const citanie& c)
{
    return c.velkych_inych > 0 && c.malych_inych == 0;
}

bool len_male(const citanie& c)
{
    return c.malych_inych > 0 && c.velkych_inych == 0;
}

/// Whether `r` gives only capitals of a script that has both cases where the best reading,
/// less far ahead than others must be, is Hebrew: Hebrew's letters read in KOI8 are all
/// capitals, and Russian or Greek in capitals alone, which reads as well as in small letters,
/// seldom reads worse than as Hebrew. The user's own family keeps the full lead.
bool len_velke_pred_hebrejcinou(const vysledok& najlepsi, const vysledok& r, const predpoklad& pred)
{
    return bez_velkych(stranky[najlepsi.stranka].rodina) && najlepsi.c.ciste
        && stranky[r.stranka].rodina != pred.rodina && len_velke(r.c)
        && r.s_predpokladom < najlepsi.s_predpokladom - naskok_pred_velkymi;
}

bool ine_pismo_rodiny(rodina_jazyka r)
{
    return r == rodina_jazyka::cyrilika || r == rodina_jazyka::grecka || bez_velkych(r);
}

/// A reading's score with the ASCII words around its text set aside: Hebrew's table learned
/// from text with hardly a Latin word and pays more for them than one that learned from text
/// with many (Russian's), which says nothing of which script the other bytes are; and two
/// languages of one family read the same ASCII words differently, which says nothing of the
/// page.
double bez_ascii_slov(const vysledok& r)
{
    return r.s_predpokladom - (1 - vaha_bez_jazyka) * r.c.ascii;
}

/// The best of a page's readings with all the ASCII around the bytes counted, the prior
/// added, in any language (Italian's with its words, where Walloon's reads the bytes better).
double najlepsie_cele(const std::vector<vysledok>& vsetky, std::size_t stranka)
{
    double najlepsie = -nemozne;
    for (const vysledok& e : vsetky) {
        if (e.stranka == stranka)
            najlepsie = std::max(najlepsie, e.c.skore + e.bonus);
    }
    return najlepsie;
}

/// Whether the best reading is far ahead of every page that would draw other letters. The
/// prior decides between close readings only for the user's own language: a neighbour's page
/// of the family (ń, ć of Polish for Breton's ñ, Danish's æ) must be sure without it. A reading
/// that differs from another family's clean reading in one letter (one byte beyond ASCII,
/// however often it stands) tells little of its language: where that page reads the byte as a
/// letter too (Walloon's viè as Slovenian's vič), the prior that favours it decides nothing and
/// it must be further ahead.
bool daleko_pred(const znalosti& z, const vysledok& najlepsi, const std::vector<vysledok>& stranok,
    const std::vector<vysledok>& vsetky, const vzorka& v, const predpoklad& pred)
{
    const bool vlastny = vo_vlastnom_jazyku(najlepsi, vsetky, pred);
    // Latin text's ASCII is its own language's: its reading must be ahead of another family's
    // with all of it counted too, not only with some set aside (Italian's piè is no Slovenian
    // pič because Slovenian knows more of č than Italian of è, where the Italian words around
    // it say Italian). In other scripts the ASCII is foreign to every reading.
    const rodina_jazyka rodina = stranky[najlepsi.stranka].rodina;
    const bool latinka = !ine_pismo_rodiny(rodina);
    for (const vysledok& r : stranok) {
        if (&r == &najlepsi || r.c.skore == -nemozne
            || rovnake_pismena(z, najlepsi.stranka, r.stranka, v.pritomne))
            continue;
        // A reading that holds what no text does (a capital ending a small word, a box line
        // joining nothing) is no rival to a clean one, save where one byte beyond ASCII is all
        // there is to judge by in another's language (koinè as Finnish koinä).
        if (najlepsi.c.ciste && r.c.nezmyslov > 0 && (vlastny || v.nad_ascii > 1))
            continue;
        // Nor is one that leaves a guillemet open to the end, to the user's own language
        // (windows-1250's »ahaním for ISO-8859-2's ťahaním): its words are the best known.
        if (najlepsi.c.ciste && r.c.otvorena_na_konci && vlastny)
            continue;
        if (najlepsi.bonus > 0 && r.cisty != nullptr
            && stranky[r.stranka].rodina != stranky[najlepsi.stranka].rodina
            && jedno_ine_pismeno(z, najlepsi.stranka, r.stranka, v)
            && r.cisty->s_predpokladom - r.cisty->bonus
                > najlepsi.s_predpokladom - najlepsi.bonus - naskok_jedneho_pismena)
            return false;
        if (len_velke_pred_hebrejcinou(najlepsi, r, pred))
            continue;
        // Capitals alone of another script than Latin are what KOI8 makes of small letters
        // (windows-1251's чтобы, Greek's στις as ВРНАШ, СТИР): against a clean reading in small
        // letters alone they are sure only three times as far ahead.
        if (len_velke(najlepsi.c) && r.c.ciste && len_male(r.c)
            && r.s_predpokladom > najlepsi.s_predpokladom - 3 * naskok)
            return false;
        // Hebrew's against a cased script's: the Latin words around are neither's. (Against
        // Arabic's, whose tables learned from text with Latin words as Hebrew's did, they count.)
        const bool bez_latinky = bez_velkych(rodina) && ine_pismo_rodiny(stranky[r.stranka].rodina)
            && !bez_velkych(stranky[r.stranka].rodina);
        const auto sp
            = [&](const vysledok& e) { return bez_latinky ? bez_ascii_slov(e) : e.s_predpokladom; };
        if (!vlastny && sp(r) - r.bonus > sp(najlepsi) - najlepsi.bonus - naskok)
            return false;
        // A Mac page loses part of the prior, its files being rare: that may choose between
        // close readings of the user's family, never make the other one sure (windows-1250's
        // Czech nazůva for Mac Central European's Slovak nazýva).
        const double strata_macu = r.bonus > 0 && stranky[r.stranka].rodina == rodina
                && stranka_macu(stranky[r.stranka].k)
            ? zriedkava_stranka
            : 0;
        if (sp(r) + strata_macu > sp(najlepsi) - naskok)
            return false;
        // (Another script's reading of a Latin word is judged by what a letter of that script
        // inside it costs, not by how well its tables know the ASCII around: Když after a URL.)
        if (latinka && stranky[r.stranka].rodina != rodina
            && !ine_pismo_rodiny(stranky[r.stranka].rodina)
            && najlepsie_cele(vsetky, r.stranka) > najlepsi.c.skore + najlepsi.bonus - naskok)
            return false;
        // A page of the family read clean in the user's language, against a reading in
        // another: which language the text is in says nothing of the page, and one language's
        // tables read the ASCII words around the letters better than another's (Czech's or
        // Polish's read English and Slovak ones better than Slovak's: windows-1250's voľne as
        // ISO-8859-2's Czech vožne). Without those words the best reading must still lead.
        if (stranky[r.stranka].rodina == rodina && r.cisty != nullptr
            && r.cisty->jazyk != najlepsi.jazyk && pred.jazyk != nullptr
            && blizky_jazyk(pred.jazyk, r.cisty->jazyk->jazyk->kod)
            && bez_ascii_slov(*r.cisty) > bez_ascii_slov(najlepsi))
            return false;
        // Not asked of the user's own language, whose tables and words are the best known
        // (IBM852's transformačnej is no Polish transformaźnej of windows-1250).
        if (!vlastny && r.cisty != nullptr && !pred_v_jazyku(najlepsi, *r.cisty, vsetky))
            return false;
    }
    return true;
}

/// Letters of a script with capitals, all of one case, where a Hebrew page reads the same
/// bytes as clean Hebrew: a script without capitals gives only one case in another page, so
/// unless the user's machine expects the cased script, none is sure.
bool moze_byt_hebrejcina(
    const vysledok& najlepsi, const std::vector<vysledok>& stranok, const predpoklad& pred)
{
    const citanie& nc = najlepsi.c;
    const rodina_jazyka rodina = stranky[najlepsi.stranka].rodina;
    if (rodina == pred.rodina || bez_velkych(rodina) || (!len_velke(nc) && !len_male(nc)))
        return false;
    for (const vysledok& r : stranok) {
        const rodina_jazyka ina = stranky[r.stranka].rodina;
        if (!r.c.ciste || r.c.skore == -nemozne)
            continue;
        // (Arabic's pages read a cased script's small letters as Arabic letters too, but as no
        // text Arabic writes: only a clean Arabic reading that comes close says as much.)
        if (ina == rodina_jazyka::hebrejska
            || (ina == rodina_jazyka::arabska
                && bez_ascii_slov(r) > bez_ascii_slov(najlepsi) - naskok))
            return true;
    }
    return false;
}

/// Whether the best reading is text: nothing that no text holds, hardly a character that no
/// text of the language holds, mostly its letters, its commonest punctuation and a DOS table's
/// lines, not symbols here and there; and far ahead of the same text with letters nobody knows
/// where its bytes stand.
bool je_text(const znalosti& z, const vysledok& najlepsi, const vzorka& v)
{
    const citanie& c = najlepsi.c;
    if (c.nezmyslov > 0 || c.nejasnych > 0 || c.necistych * 10 > c.nad || c.dobrych * 2 <= c.nad
        || c.pismen == 0)
        return false;
    return c.skore - v.nic[jazyk_v(z, najlepsi.jazyk)] >= zisk_na_bajt * double(v.nad_ascii);
}

/// Whether the common punctuation `c` stands where text puts it, between `a` and `b`: a
/// guillemet not inside a word, the no-break space and the ellipsis neither inside one nor
/// between spaces (the ellipsis may end a word at a line's end or a bracket's), the degree
/// after a number, ¿ and ¡ before a word, dashes and the currencies apart from words. What another
/// page makes of a letter is glued to a word or inside one (Basque's ñabardura as €abardura,
/// Catalan's últims as £ltims, Spanish's pestaña as pesta–a, Mac Roman's 90° as 90¡; IBM850's
/// à ends a word before another, booleà entre as boole… entre, and IBM852's ů one before a
/// comma, kilobitů, as kilobit…,), or stands between spaces where no space would (Galician's
/// cara á esquerda as a no-break space).
bool symbol_na_mieste(char32_t c, char32_t a, char32_t b)
{
    const bool pa = je_pismeno(a), pb = je_pismeno(b);
    const auto je_cislica = [](char32_t x) { return x >= '0' && x <= '9'; };
    const bool koniec = b == 0 || b == '\n' || b == '\r';
    const auto medzera = [](char32_t x) { return x == ' ' || x == '\t'; };
    const bool zatvara = b == ')' || b == ']' || b == '}' || b == '"' || b == '\'' || b == U'»'
        || b == U'”' || b == U'’';
    switch (c) {
    case U'«':
    case U'»':
        return !(pa && pb);
    case U'\u00a0':
        return !(pa && pb) && !(medzera(a) && medzera(b));
    case U'…':
        // After a word it ends the line or what brackets or quotes hold; between spaces it is
        // rather a word of one letter (IBM850's Dutch 4 à 8, Mac Roman's Swedish Ö for East).
        return koniec || (pa ? zatvara : !pb && !(medzera(a) && medzera(b)));
    case U'°':
        return je_cislica(a) || ((a == 'n' || a == 'N') && !pb);
    case U'¿':
    case U'¡':
        return !pa && !je_cislica(a) && (pb || b == '"' || b == '\'');
    case U'–':
    case U'—':
    case U'€':
    case U'£':
        return !pa && !pb;
    default:
        return false;
    }
}

/// Whether the sample's characters beyond ASCII, in a page, are only quotes standing as text
/// puts them, opening before a word and closing after one in pairs on their line, and English's
/// apostrophes (don’t, it’s) in a Windows page. What another page makes of letters stands
/// otherwise (sch”n, pos’bel), or leaves a quote unpaired (sch”. for schön.). With `ostatne`,
/// other common punctuation too where it stands as text puts it (symbol_na_mieste); without,
/// dashes, the ellipsis and the like are left out: a page's letter stands so too (Galician's ó
/// between spaces, Italian's città as citt…), so only the readings' scores can tell them.
bool len_uvodzoviek(
    const std::array<char32_t, 128>& znaky, const unsigned char* p, std::size_t n, bool ostatne)
{
    const auto znak = [&](std::size_t i) -> char32_t {
        if (i >= n)
            return 0;
        return p[i] < 0x80 ? char32_t(p[i]) : znaky[p[i] - 0x80];
    };
    const auto medzera
        = [](char32_t c) { return c == 0 || c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    const auto pred_slovom = [&](char32_t c) {
        return medzera(c) || c == '(' || c == '[' || c == '{' || c == '<' || c == '/' || c == '-';
    };
    const auto za_slovom = [&](char32_t c) {
        return medzera(c) || c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?'
            || c == ')' || c == ']' || c == '}' || c == '>' || c == '/' || c == '-';
    };
    const auto ascii_pismeno = [](char32_t c) { return c < 0x80 && je_pismeno(c); };
    // What English writes after an apostrophe inside a word: n’t, ’s, ’re, ’ll, ’ve, ’d, ’m.
    const auto skratka = [&](std::size_t i) {
        const auto je = [&](std::size_t j, char c) { return male(znak(j)) == char32_t(c); };
        const auto koniec = [&](std::size_t j) { return !je_pismeno(znak(j)); };
        if (!ascii_pismeno(i > 0 ? znak(i - 1) : 0))
            return false;
        if ((je(i - 1, 'n') && je(i + 1, 't') && koniec(i + 2))
            || ((je(i + 1, 's') || je(i + 1, 'd') || je(i + 1, 'm')) && koniec(i + 2)))
            return true;
        return ((je(i + 1, 'r') && je(i + 2, 'e')) || (je(i + 1, 'l') && je(i + 2, 'l'))
                   || (je(i + 1, 'v') && je(i + 2, 'e')))
            && koniec(i + 3);
    };
    // Guillemets pair on their line too, either way round (French «x», Danish »x«): one
    // alone is what a page makes of a letter (Mac Roman's » inclusa for windows-1252's È).
    // (A key's mark before a letter is the word's: €&nderung is glued to it.)
    const auto pred_znackou = [&](std::size_t i) {
        const char32_t c = znak(i);
        return znacka_klavesu(c) && je_pismeno(znak(i + 1)) ? znak(i + 1) : c;
    };
    int dvojite = 0, jednoduche = 0, guillemety = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] == '\n') {
            if (dvojite != 0 || jednoduche != 0 || guillemety != 0)
                return false;
            continue;
        }
        if (p[i] < 0x80)
            continue;
        const char32_t c = znak(i), a = i > 0 ? znak(i - 1) : 0, b = znak(i + 1);
        // (One that stands last where the sample stops short of its line's end opens what
        // follows.)
        const bool otvara = pred_slovom(a) && (!medzera(b) || i + 1 == n);
        const bool zatvara = !medzera(a) && za_slovom(b);
        if (c == U'„' || c == U'“' || c == U'”') {
            if (otvara && !zatvara && dvojite == 0)
                ++dvojite;
            else if (zatvara && !otvara && dvojite == 1 && c != U'„')
                --dvojite;
            else
                return false;
        } else if (c == U'‘') {
            if (otvara && !zatvara && jednoduche == 0)
                ++jednoduche;
            else
                return false;
        } else if (c == U'’') {
            if (zatvara && !otvara && jednoduche == 1)
                --jednoduche;
            else if (p[i] >= 0xa0 || !skratka(i))
                return false; // (a Mac page's is IBM850's ı: Turkish's yanıt is no yan’t)
        } else if (!ostatne || !symbol_na_mieste(c, a, pred_znackou(i + 1)))
            return false;
        else
            guillemety += c == U'«' ? 1 : c == U'»' ? -1 : 0;
    }
    // A quote still open where the sample stops short of its line's end closes further on.
    return (dvojite == 0 && jednoduche == 0 && guillemety == 0) || p[n - 1] != '\n';
}

/// Whether a reading is clean and holds no letter beyond ASCII: marks alone, which letters
/// further on are to decide the page by.
bool cista_bez_pismen(const citanie& c, const vzorka& v)
{
    return c.pismen == 0 && c.ciste && c.nezmyslov == 0 && c.nejasnych == 0 && !v.utf8;
}

/// Whether the best reading is quotes alone, clean, where every page that reads them so
/// reads them alike (the Windows pages; the Mac pages).
bool len_uvodzovky(const znalosti& z, const vysledok& najlepsi, const vzorka& v)
{
    return cista_bez_pismen(najlepsi.c, v)
        && len_uvodzoviek(z.znaky[najlepsi.stranka], v.p, v.n, false);
}

/// Whether quotes alone are far ahead of every page that reads their bytes as letters, with
/// the prior (and without it, unless they read as the user's own language). A page that reads
/// them as symbols no text holds (KOI8's ⌠Back■ for the Windows pages' quotes) is no rival: its
/// own text is in letters, which those bytes there are not.
bool uvodzovky_pred_pismenami(const znalosti& z, const vysledok& najlepsi,
    const std::vector<vysledok>& stranok, const std::vector<vysledok>& vsetky, const vzorka& v,
    const predpoklad& pred)
{
    const bool vlastny = vo_vlastnom_jazyku(najlepsi, vsetky, pred);
    for (const vysledok& r : stranok) {
        if (&r == &najlepsi || r.c.skore == -nemozne || !r.c.ciste
            || rovnake_pismena(z, najlepsi.stranka, r.stranka, v.pritomne))
            continue;
        if (r.s_predpokladom > najlepsi.s_predpokladom - naskok
            || (!vlastny
                && r.s_predpokladom - r.bonus > najlepsi.s_predpokladom - najlepsi.bonus - naskok))
            return false;
    }
    return true;
}

/// Whether a page reads a byte beyond ASCII that stands alone between spaces as a letter: a
/// word of one letter (Galician's ó, French's à), where another page has a dash or an
/// ellipsis.
bool samostatne_pismeno(
    const std::array<char32_t, 128>& znaky, const unsigned char* p, std::size_t n)
{
    const auto medzera = [&](std::size_t i) {
        return i >= n || p[i] == ' ' || p[i] == '\t' || p[i] == '\n' || p[i] == '\r';
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] >= 0x80 && (i == 0 || medzera(i - 1)) && medzera(i + 1)
            && je_pismeno(znaky[p[i] - 0x80]))
            return true;
    }
    return false;
}

/// Whether the best reading is common punctuation alone, clean, each where text puts it.
bool len_interpunkcia(const znalosti& z, const vysledok& najlepsi, const vzorka& v)
{
    return cista_bez_pismen(najlepsi.c, v)
        && len_uvodzoviek(z.znaky[najlepsi.stranka], v.p, v.n, true);
}

/// Whether punctuation alone, already far ahead, is further still of every page that reads a
/// byte standing alone between spaces as a letter: a word of one letter (Mac Roman's Galician
/// ó, windows-1252's em dash) stands where a dash does, and only the words around can tell
/// them.
bool bez_samostatnych_pismen(const znalosti& z, const vysledok& najlepsi,
    const std::vector<vysledok>& stranok, const vzorka& v)
{
    for (const vysledok& r : stranok) {
        if (&r != &najlepsi && r.c.skore > -nemozne
            && !rovnake_pismena(z, najlepsi.stranka, r.stranka, v.pritomne)
            && r.s_predpokladom > najlepsi.s_predpokladom - 2 * naskok
            && samostatne_pismeno(z.znaky[r.stranka], v.p, v.n))
            return false;
    }
    return true;
}

/// The sample's characters where it is UTF-8 with some beyond ASCII; false where it is not. A
/// character cut short by the end, a lead byte and what it has of the rest, counts as one
/// beyond ASCII: a file that ends there is UTF-8 cut off, and a page's text seldom ends in a
/// lead byte and a continuation (one lead byte alone is a letter of a page as often).
bool utf8_znaky(const unsigned char* p, std::size_t n, std::vector<char32_t>& znaky)
{
    bool viacbajtovy = false;
    const bool platne = znaky_utf8(p, n, [&](char32_t c) {
        znaky.push_back(c);
        viacbajtovy = viacbajtovy || c >= 0x80;
    });
    std::size_t chvost = 0;
    while (chvost < n && chvost < 3 && (p[n - 1 - chvost] & 0xc0) == 0x80)
        ++chvost;
    const bool orezany = chvost > 0 && chvost < n
        && rozpoznaj_utf8(p + n - 1 - chvost, chvost + 1).druh == druh_utf8::neuplny;
    return platne && (viacbajtovy || orezany);
}

/// The page the sample's bytes beyond ASCII are in, `inak` where none is sure.
kodovanie urc_stranku(const znalosti& z, const vzorka& v, const citanie& u, const predpoklad& pred)
{
    const kodovanie inak = v.utf8 ? kodovanie::utf8 : kodovanie::ziadne;
    const std::vector<vysledok> vsetky = vsetky_citania(z, v, pred);
    const std::vector<vysledok> stranok = citania_stranok(vsetky, pred);
    const vysledok* najlepsi = nullptr;
    for (const vysledok& r : stranok) {
        if (r.c.skore > -nemozne
            && (najlepsi == nullptr || r.s_predpokladom > najlepsi->s_predpokladom))
            najlepsi = &r;
    }
    // A clean Hebrew or Arabic reading, ahead of another script's with the Latin words set
    // aside.
    if (najlepsi != nullptr && ine_pismo_rodiny(stranky[najlepsi->stranka].rodina)) {
        for (const vysledok& r : stranok) {
            if (bez_velkych(stranky[r.stranka].rodina) && r.c.ciste && r.c.skore > -nemozne
                && bez_ascii_slov(r) > bez_ascii_slov(*najlepsi))
                najlepsi = &r;
        }
    }
    if (najlepsi == nullptr)
        return inak;
    if (len_uvodzovky(z, *najlepsi, v))
        return uvodzovky_pred_pismenami(z, *najlepsi, stranok, vsetky, v, pred)
            ? stranky[najlepsi->stranka].k
            : inak;
    if (!daleko_pred(z, *najlepsi, stranok, vsetky, v, pred))
        return inak;
    if (v.utf8 && (!najlepsi->c.ciste || najlepsi->c.skore < u.skore + naskok_pred_utf8))
        return kodovanie::utf8;
    if (len_interpunkcia(z, *najlepsi, v))
        return bez_samostatnych_pismen(z, *najlepsi, stranok, v) ? stranky[najlepsi->stranka].k
                                                                 : inak;
    if (moze_byt_hebrejcina(*najlepsi, stranok, pred) || !je_text(z, *najlepsi, v))
        return inak;
    return stranky[najlepsi->stranka].k;
}

} // namespace

kodovanie urc_kodovanie(
    const unsigned char* p, std::size_t n, bool na_zaciatku, const predpoklad& pred)
{
    if (na_zaciatku) {
        const kodovanie k = podla_znacky(p, n);
        if (k != kodovanie::ziadne)
            return k;
    }
    if (n > najviac_na_posudenie)
        n = najviac_na_posudenie;
    if (na_zaciatku && std::memchr(p, 0, n) != nullptr)
        return utf16_podla_nul(p, n);
    if (nie_je_text(p, n))
        return kodovanie::ziadne;
    const znalosti& z = vedomosti();
    vzorka v { p, n, false, {}, 0, {} };
    std::size_t koniec_riadku = 0;
    bool riadok_utf8 = false;
    for (std::size_t i = 0; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        // Bytes of UTF-8 that every page leaves as UTF-8 (a run of two characters or more, a
        // line of UTF-8) tell no page from another.
        if (i >= koniec_riadku) {
            const riadok_v_stranke r = riadok_okolo(z.vseobecne, p, n, i);
            koniec_riadku = r.koniec;
            riadok_utf8 = r.utf8;
        }
        const beh_utf8 b = beh_nad_ascii(z.vseobecne, p + i, n - i);
        v.nad_ascii += b.dlzka;
        if (!riadok_utf8 && b.znakov < 2) {
            for (std::size_t j = i; j < i + b.dlzka; ++j)
                v.pritomne[p[j] - 0x80] = true;
        }
        i += b.dlzka;
    }
    if (v.nad_ascii == 0)
        return kodovanie::ziadne;
    // UTF-8, where the bytes are UTF-8: text of a language we know, or of one we do not
    // (Chinese, say) where no page can read better. Only where its characters make no sense
    // can it be a page.
    std::vector<char32_t> znaky;
    v.utf8 = utf8_znaky(p, n, znaky);
    citanie u;
    if (v.utf8) {
        u = citaj_utf8(z, znaky);
        if (u.ciste)
            return kodovanie::utf8;
    }
    v.nic = bez_pismen(z, p, n);
    return urc_stranku(z, v, u, pred);
}

namespace {

// A sample with fewer bytes beyond ASCII than this says too little for one of them to be odd.
constexpr std::size_t najmenej_pre_zvlastny = 16;
// The bytes that stand once in the sample tried as the odd one, at most, and the most of a
// sample they are looked for in: each try is the judgement once more.
constexpr std::size_t najviac_zvlastnych = 4;
constexpr std::size_t najviac_so_zvlastnym = 4096;

posudok urc_kodovanie_a_znacku(
    const unsigned char* p, std::size_t n, bool na_zaciatku, const predpoklad& pred)
{
    const kodovanie k = urc_kodovanie(p, n, na_zaciatku, pred);
    n = std::min(n, najviac_na_posudenie);
    if (k != kodovanie::ziadne || n > najviac_so_zvlastnym || nie_je_text(p, n))
        return { k, -1, nullptr };
    // One odd byte spoils nothing: where the sample reads in a page but for a byte that stands
    // once and that the page reads as no letter (a stray symbol glued to a word), the page is
    // sure without it, and that byte is a mark.
    std::array<std::size_t, 128> pocty {};
    std::size_t nad_ascii = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] >= 0x80) {
            ++pocty[p[i] - 0x80];
            ++nad_ascii;
        }
    }
    if (nad_ascii < najmenej_pre_zvlastny)
        return { k, -1, nullptr };
    // The likeliest odd bytes first: those the fewest pages read as a letter (a stray symbol's
    // byte is one in most pages, a letter's is a letter in most).
    std::vector<std::pair<std::size_t, std::size_t>> kandidati; // pages with a letter, where
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] < 0x80 || pocty[p[i] - 0x80] != 1)
            continue;
        std::size_t pismen = 0;
        for (std::size_t s = 0; s < pocet_stranok; ++s)
            pismen += je_pismeno((*stranky[s].znaky)[p[i] - 0x80]);
        kandidati.emplace_back(pismen, i);
    }
    std::sort(kandidati.begin(), kandidati.end());
    if (kandidati.size() > najviac_zvlastnych)
        kandidati.resize(najviac_zvlastnych);
    std::vector<unsigned char> bez(p, p + n);
    for (const auto& [pismen, i] : kandidati) {
        bez[i] = ' ';
        const kodovanie bez_neho = urc_kodovanie(bez.data(), n, na_zaciatku, pred);
        bez[i] = p[i];
        // (A letter is no odd byte: where one alone leaves a page unsure, it is that page's
        // reading of a word that is unsure, and a mark would hide the word's own letter.)
        if (jednobajtove(bez_neho)
            && !je_pismeno((*stranky[vedomosti().index(bez_neho)].znaky)[p[i] - 0x80]))
            return { bez_neho, p[i], nullptr };
    }
    return { k, -1, nullptr };
}

} // namespace

posudok urc_kodovanie_so_znackou(
    const unsigned char* p, std::size_t n, bool na_zaciatku, const predpoklad& pred)
{
    posudok r = urc_kodovanie_a_znacku(p, n, na_zaciatku, pred);
    if (jednobajtove(r.k))
        r.udaje = &vedomosti().udaje[vedomosti().index(r.k)];
    return r;
}

predpoklad predpoklad_locale(const char* meno)
{
    predpoklad r;
    if (meno == nullptr || meno[0] == '\0' || std::strcmp(meno, "C") == 0
        || std::strncmp(meno, "C.", 2) == 0 || std::strcmp(meno, "POSIX") == 0)
        return r; // the program's own language
    const std::size_t d = std::strcspn(meno, "_.@");
    for (std::size_t i = 0; i < pocet_jazykov; ++i) {
        const char* kod = tabulky_jazykov[i].kod;
        if (std::strlen(kod) == d && std::strncmp(meno, kod, d) == 0)
            return { tabulky_jazykov[i].rodina, kod };
    }
    // Norwegian's other names; a language the tables do not know gives no prior of language.
    if (d == 2 && (std::strncmp(meno, "no", 2) == 0 || std::strncmp(meno, "nn", 2) == 0))
        return { rodina_jazyka::zapadna, "nb" };
    return { rodina_jazyka::ziadna, "" };
}

predpoklad predpoklad_stranok(unsigned acp, unsigned oemcp)
{
    const auto rodina = [](unsigned s) {
        switch (s) {
        case 1250:
        case 852:
            return rodina_jazyka::stredna;
        case 1252:
        case 850:
        case 437:
            return rodina_jazyka::zapadna;
        case 1251:
        case 866:
            return rodina_jazyka::cyrilika;
        case 1257:
        case 775:
            return rodina_jazyka::baltska;
        case 1254:
        case 857:
            return rodina_jazyka::turecka;
        case 1253:
        case 737:
            return rodina_jazyka::grecka;
        case 1255:
        case 862:
            return rodina_jazyka::hebrejska;
        case 1256:
        case 720:
            return rodina_jazyka::arabska;
        default:
            return rodina_jazyka::ziadna;
        }
    };
    rodina_jazyka r = rodina(acp);
    if (r == rodina_jazyka::ziadna)
        r = rodina(oemcp);
    // Central Europe's console: the program's own language among them.
    return { r, r == rodina_jazyka::stredna ? "sk" : "" };
}
