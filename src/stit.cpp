// The screen stage: plain text is found 16 bytes at a time and handed on in whole runs; only
// the bytes that may be controls are looked at one by one.

#include "stit.h"

#include "utf8.h"

#include <cstring>

#if (defined(__SSE2__) || defined(_M_X64)) && !defined(PREZERAC_BEZ_SIMD)
#include <emmintrin.h>
#define PREZERAC_SSE2 1
#endif

namespace {

constexpr unsigned char esc = 0x1b;

// Reverse video around what stands for a control, then back to whatever the file had set.
constexpr char zapni[] = "\x1b[7m";
constexpr char vypni[] = "\x1b[27m";

void ukaz(vystup_stitu& von, const char* znacka, std::size_t n, bool inverzne)
{
    if (inverzne)
        von.pis(zapni, sizeof zapni - 1);
    von.pis(znacka, n);
    if (inverzne)
        von.pis(vypni, sizeof vypni - 1);
}

/// A C0 control or DEL in caret notation: ^@ to ^_, and ^?.
void ukaz_riadiaci(vystup_stitu& von, unsigned char c, bool inverzne)
{
    const char znacka[2] = { '^', static_cast<char>(c ^ 0x40) };
    ukaz(von, znacka, 2, inverzne);
}

constexpr char hex[] = "0123456789ABCDEF";

/// A C1 control: <9B> for the byte, <U+009B> for the character.
void ukaz_c1(vystup_stitu& von, unsigned char c, bool ako_znak, bool inverzne)
{
    char znacka[8];
    std::size_t n = 0;
    znacka[n++] = '<';
    if (ako_znak) {
        std::memcpy(znacka + n, "U+00", 4);
        n += 4;
    }
    znacka[n++] = hex[c >> 4];
    znacka[n++] = hex[c & 15];
    znacka[n++] = '>';
    ukaz(von, znacka, n, inverzne);
}

/// Whether a byte needs a look of its own: a control other than line feed and tab, DEL, and
/// every byte from 0x80 on.
bool zvlastny(unsigned char c)
{
    return (c < 0x20 && c != '\n' && c != '\t') || c >= 0x7f;
}

/// The first byte in [i, n) that needs a look of its own, or n.
std::size_t najdi_zvlastny(const unsigned char* b, std::size_t i, std::size_t n)
{
#ifdef PREZERAC_SSE2
    // As signed bytes, everything from 0x80 on is below 0x20 too.
    const __m128i medzera = _mm_set1_epi8(0x20);
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i del = _mm_set1_epi8(0x7f);
    for (; n - i >= 16; i += 16) {
        __m128i v;
        std::memcpy(&v, b + i, sizeof v);
        const __m128i nizke
            = _mm_andnot_si128(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, tab)),
                _mm_cmplt_epi8(v, medzera));
        const int m = _mm_movemask_epi8(_mm_or_si128(nizke, _mm_cmpeq_epi8(v, del)));
        if (m != 0)
            return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(m)));
    }
#endif
    while (i < n && !zvlastny(b[i]))
        ++i;
    return i;
}

} // namespace

void stit_obrazovky::pridaj(const char* p, std::size_t n, vystup_stitu& von)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    std::size_t i = 0;
    while (i < n)
        i += stav_ == stav::text ? text(b + i, n - i, von) : v_stave(b + i, n - i, von);
}

void stit_obrazovky::koniec(vystup_stitu& von)
{
    if (stav_ == stav::znak)
        von.pis(drzane_.data(), drzane_.size()); // a character cut short: as the file has it
    else if (stav_ != stav::text)
        ukaz_drzane(von);
    stav_ = stav::text;
    drzane_.clear();
}

void stit_obrazovky::ukaz_drzane(vystup_stitu& von)
{
    // ESC or a lone CR; what followed ESC in a sequence is printable ASCII.
    ukaz_riadiaci(von, static_cast<unsigned char>(drzane_[0]), druh_.inverzne);
    if (drzane_.size() > 1)
        von.pis(drzane_.data() + 1, drzane_.size() - 1);
    drzane_.clear();
    stav_ = stav::text;
}

/// Plain text up to the first byte that needs a look, handed on as one run; then that byte.
/// Returns the bytes consumed (at least one).
std::size_t stit_obrazovky::text(const unsigned char* b, std::size_t n, vystup_stitu& von)
{
    std::size_t i = 0;
    for (;;) {
        i = najdi_zvlastny(b, i, n);
        if (i == n)
            break;
        const unsigned char c = b[i];
        if (c >= 0x80) {
            if (!druh_.utf8) {
                if (c >= 0xa0) { // a letter of the screen's code page
                    ++i;
                    continue;
                }
                break;
            }
            // Most letters beyond ASCII in European text take two bytes: judged right here.
            if (c >= 0xc2 && c <= 0xdf && n - i >= 2 && (b[i + 1] & 0xc0) == 0x80
                && (c != 0xc2 || b[i + 1] >= 0xa0)) {
                i += 2;
                continue;
            }
            const kus_utf8 k = rozpoznaj_utf8(b + i, n - i);
            // U+0080 to U+009F are the C1 controls spelt in UTF-8.
            const bool c1 = k.druh == druh_utf8::znak && c == 0xc2 && b[i + 1] <= 0x9f;
            if (k.druh == druh_utf8::znak && !c1) {
                i += k.dlzka;
                continue;
            }
            // A byte that starts no character passes, as the terminal draws it as a mark of
            // its own; only those that a terminal in an 8-bit mode takes for C1 are shown.
            if (k.druh == druh_utf8::neplatny && prejde_bajt(c)) {
                ++i;
                continue;
            }
        }
        if (c == '\r' && n - i >= 2 && b[i + 1] == '\n') {
            i += 2;
            continue;
        }
        break;
    }
    if (i > 0) {
        von.pis(reinterpret_cast<const char*>(b), i);
        return i;
    }
    return v_stave(b, n, von);
}

/// The byte at b[0] in the current state, which is not plain text; returns the bytes consumed.
std::size_t stit_obrazovky::v_stave(const unsigned char* b, std::size_t n, vystup_stitu& von)
{
    const unsigned char c = b[0];
    switch (stav_) {
    case stav::text:
        return zaciatok(b, n, von);
    case stav::cr:
        if (c == '\n') {
            von.pis("\r\n", 2);
            drzane_.clear();
            stav_ = stav::text;
            return 1;
        }
        ukaz_drzane(von);
        return 0;
    case stav::esc:
        if (c == '[') {
            drzane_ += '[';
            stav_ = stav::csi;
            len_sgr_ = true;
            return 1;
        }
        ukaz_drzane(von); // ESC x, ESC ( 0, OSC, DCS...: the rest follows as text
        return 0;
    case stav::csi:
        return csi(b, n, von);
    case stav::znak:
        return zvysok_znaku(b, n, von);
    }
    return 1;
}

/// A byte that is not plain text, seen in plain text: ESC and CR wait for what follows, any
/// other control is shown; returns the bytes consumed.
std::size_t stit_obrazovky::zaciatok(const unsigned char* b, std::size_t n, vystup_stitu& von)
{
    const unsigned char c = b[0];
    if (c == esc || c == '\r') { // judged by what follows
        drzane_.assign(1, static_cast<char>(c));
        stav_ = c == esc ? stav::esc : stav::cr;
        return 1;
    }
    if (c < 0x80) {
        ukaz_riadiaci(von, c, druh_.inverzne);
        return 1;
    }
    if (!druh_.utf8) {
        ukaz_c1(von, c, false, druh_.inverzne);
        return 1;
    }
    const kus_utf8 k = rozpoznaj_utf8(b, n);
    if (k.druh == druh_utf8::neuplny) {
        drzane_.assign(reinterpret_cast<const char*>(b), k.dlzka);
        stav_ = stav::znak;
        return k.dlzka;
    }
    if (k.druh == druh_utf8::znak) { // U+0080 to U+009F
        ukaz_c1(von, b[1], true, druh_.inverzne);
        return 2;
    }
    ukaz_c1(von, c, false, druh_.inverzne);
    return 1;
}

/// The rest of a character that the last piece cut short; returns the bytes of `b` consumed.
std::size_t stit_obrazovky::zvysok_znaku(const unsigned char* b, std::size_t n, vystup_stitu& von)
{
    std::string t = drzane_;
    const std::size_t mal = t.size();
    t.append(reinterpret_cast<const char*>(b), n < 4 - mal ? n : 4 - mal);
    const auto* d = reinterpret_cast<const unsigned char*>(t.data());
    const kus_utf8 k = rozpoznaj_utf8(d, t.size());
    if (k.druh == druh_utf8::neuplny) {
        drzane_ = t;
        return n;
    }
    const std::string drzane = std::move(drzane_);
    drzane_.clear();
    stav_ = stav::text;
    if (k.druh == druh_utf8::znak) {
        if (d[0] == 0xc2 && d[1] <= 0x9f)
            ukaz_c1(von, d[1], true, druh_.inverzne);
        else
            von.pis(t.data(), k.dlzka);
        return k.dlzka - mal;
    }
    // No character after all. Its lead byte is a byte that starts none, the bytes held after
    // it can start none either, and b[0] is judged afresh.
    const auto prvy = static_cast<unsigned char>(drzane[0]);
    if (prejde_bajt(prvy))
        von.pis(drzane.data(), 1);
    else
        ukaz_c1(von, prvy, false, druh_.inverzne);
    pridaj(drzane.data() + 1, drzane.size() - 1, von);
    return 0;
}

/// Parameter, intermediate and final bytes of ESC [ ...: a colour sequence passes whole, any
/// other is shown; a byte that cannot belong to it ends it unfinished, shown, and is judged
/// afresh.
std::size_t stit_obrazovky::csi(const unsigned char* b, std::size_t n, vystup_stitu& von)
{
    std::size_t i = 0;
    for (; i < n; ++i) {
        const unsigned char c = b[i];
        if (c < 0x20 || c > 0x7e) {
            ukaz_drzane(von);
            return i;
        }
        drzane_ += static_cast<char>(c);
        if (c >= 0x40) { // the final byte
            if (druh_.farby && len_sgr_ && c == 'm') {
                von.pis(drzane_.data(), drzane_.size());
                atributy_ = true;
                drzane_.clear();
                stav_ = stav::text;
            } else {
                ukaz_drzane(von);
            }
            return i + 1;
        }
        len_sgr_ = len_sgr_ && ((c >= '0' && c <= '9') || c == ';' || c == ':');
        if (drzane_.size() >= najdlhsia_sekvencia) {
            ukaz_drzane(von);
            return i + 1;
        }
    }
    return i;
}
