// The screen stage: plain text is found 64 and 16 bytes at a time and handed on in whole runs;
// only the bytes that may be controls are looked at one by one, and a colour sequence is read
// once, straight from the piece, for the attributes the file sets.

#include "stit.h"

#include "csi.h"
#include "rozrezany_znak.h"
#include "strana_obrazovky.h"
#include "utf8.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#if (defined(__SSE2__) || defined(_M_X64)) && !defined(PREZERAC_BEZ_SIMD)
#include <emmintrin.h>
#define PREZERAC_SSE2 1
#endif

namespace {

constexpr unsigned char esc = 0x1b;
constexpr unsigned char bs = 0x08;

// Reverse video around what stands for a control, then back to whatever the file had set.
constexpr char zapni[] = "\x1b[7m";
constexpr char vypni[] = "\x1b[27m";

constexpr char hex[] = "0123456789ABCDEF";

/// The bytes of the UTF-8 character that the bytes held at `p` begin: what completes one cut by
/// the end of a piece.
std::size_t dlzka_rozrezaneho(const char* p, std::size_t)
{
    return dlzka_utf8(static_cast<unsigned char>(p[0]));
}

/// Whether a character is a C1 control (U+0080 to U+009F) spelt in UTF-8.
bool c1_v_utf8(const kus_utf8& k)
{
    return k.druh == druh_utf8::znak && k.kod < 0xa0;
}

/// What follows a backspace: the bytes of the character it starts (0 while they are cut
/// short), and whether it can strike over the character before (a printable one).
struct znak_po_bs {
    std::size_t dlzka;
    bool prepise;
};

znak_po_bs po_backspace(const rozrezany_znak& t, const stit_obrazovky::druh& d)
{
    const auto* b = reinterpret_cast<const unsigned char*>(t.data());
    if (b[0] < 0x80)
        return { 1, b[0] >= 0x20 && b[0] < 0x7f };
    if (!d.utf8)
        return { 1, b[0] >= 0xa0 };
    const kus_utf8 k = rozpoznaj_utf8(b, t.size());
    if (k.druh == druh_utf8::neuplny)
        return { 0, false };
    // Where a byte that starts no character is a letter of the screen's code page, it is one.
    return { k.dlzka,
        (k.druh == druh_utf8::znak && !c1_v_utf8(k))
            || (k.druh == druh_utf8::neplatny && !d.c1_bajty) };
}

/// Whether a byte needs a look of its own: every control, line feed and tab among them (where
/// lines end and cells are counted), DEL, and every byte from 0x80 on.
bool zvlastny(unsigned char c)
{
    return c < 0x20 || c >= 0x7f;
}

/// Past the run of two-byte UTF-8 letters (U+00A0 to U+07FF) that starts at i, or i.
std::size_t za_dvojbajtovymi(const unsigned char* b, std::size_t i, std::size_t n)
{
    while (n - i >= 2 && b[i] >= 0xc2 && b[i] <= 0xdf && (b[i + 1] & 0xc0) == 0x80
        && (b[i] != 0xc2 || b[i + 1] >= 0xa0))
        i += 2;
    return i;
}

/// For each character from U+0000 to U+07FF, whether it takes no cell (a combining mark): the
/// two-byte letters are counted by it, at the speed they are scanned. Asked once the screen's
/// character set has been chosen.
const std::array<std::uint64_t, 32>& bez_bunky()
{
    static const std::array<std::uint64_t, 32> t = [] {
        std::array<std::uint64_t, 32> r {};
        for (char32_t c = 0xa0; c < 0x800; ++c)
            if (sirka_znaku(c) == 0)
                r[c >> 6] |= std::uint64_t { 1 } << (c & 63);
        return r;
    }();
    return t;
}

/// The cells of the two-byte letters in [od, po).
std::size_t bunky_dvojbajtovych(const unsigned char* b, std::size_t od, std::size_t po)
{
    const auto& nulove = bez_bunky();
    std::size_t bunky = (po - od) / 2;
    for (std::size_t i = od; i < po; i += 2) {
        const unsigned kod = (b[i] & 0x1fu) << 6 | (b[i + 1] & 0x3fu);
        bunky -= (nulove[kod >> 6] >> (kod & 63)) & 1;
    }
    return bunky;
}

/// The first byte in [i, n) that needs a look of its own, or n.
std::size_t najdi_zvlastny(const unsigned char* b, std::size_t i, std::size_t n)
{
#ifdef PREZERAC_SSE2
    // As signed bytes, everything from 0x80 on is below 0x20 too.
    const __m128i medzera = _mm_set1_epi8(0x20);
    const __m128i del = _mm_set1_epi8(0x7f);
    const auto zvlastne = [&](std::size_t od) {
        __m128i v;
        std::memcpy(&v, b + od, sizeof v);
        return _mm_or_si128(_mm_cmplt_epi8(v, medzera), _mm_cmpeq_epi8(v, del));
    };
    // Plain text runs long: 64 bytes a step, tested at once, before the 16 that hold the byte.
    for (; n - i >= 64; i += 64) {
        const __m128i a = zvlastne(i), c = zvlastne(i + 16), d = zvlastne(i + 32),
                      e = zvlastne(i + 48);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, c), _mm_or_si128(d, e))) != 0)
            break;
    }
    for (; n - i >= 16; i += 16) {
        const int m = _mm_movemask_epi8(zvlastne(i));
        if (m != 0)
            return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(m)));
    }
#endif
    while (i < n && !zvlastny(b[i]))
        ++i;
    return i;
}

// The file's attributes as the stage keeps them (atributy_textu): a bit each, and a colour's
// class.
constexpr unsigned tucne = atributy_textu::tucne, slabe = atributy_textu::slabe,
                   kurziva = atributy_textu::kurziva, blika = atributy_textu::blika,
                   blika_rychlo = atributy_textu::blika_rychlo, obratene = atributy_textu::obratene,
                   preskrtnute = atributy_textu::preskrtnute,
                   nadciarknute = atributy_textu::nadciarknute;
constexpr unsigned zakladna = atributy_textu::zakladna, z_256 = atributy_textu::z_256,
                   rgb = atributy_textu::rgb;

/// The number at `p` up to the next ';' or ':' (an empty one is 0); p moves past it. The
/// sequence holds only digits, ';' and ':', which come after the digits.
unsigned cislo(const char*& p, const char* k)
{
    unsigned v = 0;
    for (; p < k && *p <= '9'; ++p)
        if (v < 100000)
            v = v * 10 + static_cast<unsigned>(*p - '0');
    return v;
}

/// A colour given as `forma` (5 or 2) and the numbers after it; 0 when it is none.
unsigned farba(unsigned forma, const unsigned* c, std::size_t n)
{
    if (forma == 5 && n >= 1 && c[0] < 256)
        return z_256 | c[0];
    if (forma == 2 && n >= 3 && c[0] < 256 && c[1] < 256 && c[2] < 256)
        return rgb | c[0] << 16 | c[1] << 8 | c[2];
    return 0;
}

/// Calls `f(kod, styl, farba, od, po)` for each setting of the parameters [z, k) of a colour
/// sequence: a parameter (its first number the code, the number after its ':' the style, -1
/// where it has none), or 38, 48 or 58 with its colour, from the numbers after ':' (38:5:n,
/// 38:2:r:g:b, 38:2:space:r:g:b) or from the parameters after it (38;5;n, 38;2;r;g;b), which
/// it takes. [od, po) bounds the setting; `farba` is 0 where none was read.
template <typename F> void po_nastaveniach(const char* z, const char* k, F f)
{
    const char* const zaciatok = z;
    for (;;) {
        const char* od = z;
        const unsigned kod = cislo(z, k);
        unsigned c[6];
        std::size_t n = 0;
        while (z < k && *z == ':') {
            ++z;
            const unsigned v = cislo(z, k);
            if (n < 6)
                c[n] = v;
            ++n;
        }
        unsigned f_ = 0;
        if (kod == 38 || kod == 48 || kod == 58) {
            if (n > 0) {
                const std::size_t o = c[0] == 2 && n >= 5 ? 2 : 1;
                const std::size_t mame = n < 6 ? n : 6;
                f_ = farba(c[0], c + o, mame > o ? mame - o : 0);
            } else {
                // The parameters after it: each a number, anything after its ':' left aside.
                const auto dalsi = [&z, k](unsigned& v) {
                    if (z == k)
                        return false;
                    ++z;
                    v = cislo(z, k);
                    while (z < k && *z != ';')
                        ++z;
                    return true;
                };
                unsigned forma = 0;
                if (dalsi(forma)) {
                    const std::size_t treba = forma == 5 ? 1 : forma == 2 ? 3 : 0;
                    std::size_t mame = 0;
                    while (mame < treba && dalsi(c[mame]))
                        ++mame;
                    f_ = farba(forma, c, mame);
                }
            }
        }
        f(kod, n > 0 ? static_cast<int>(c[0]) : -1, f_, static_cast<std::size_t>(od - zaciatok),
            static_cast<std::size_t>(z - zaciatok));
        if (z == k)
            return;
        ++z; // every ';' is followed by a parameter, an empty one too (which is 0)
    }
}

/// One setting of a colour sequence (its code, the style after its ':' or -1, the colour read
/// for 38, 48 and 58 or 0) made in `a`; one the stage does not keep changes nothing. True for
/// the one that conceals text (8), which it never keeps. A case for each code: grouped, or
/// split by ranges, the switch costs the coloured log a few per cent.
bool nastav(atributy_textu& a, unsigned kod, int styl, unsigned f)
{
    switch (kod) {
    case 4: // 4:0 none, 4:1 single, 4:2 double, 4:3 curly...
        a.podciarknutie = styl < 0 ? 1 : styl < 6 ? static_cast<unsigned>(styl) : 1;
        break;
    case 0:
        a = {};
        break;
    case 1:
        a.znaky |= tucne;
        break;
    case 2:
        a.znaky |= slabe;
        break;
    case 3:
        a.znaky |= kurziva;
        break;
    case 5:
        a.znaky |= blika;
        break;
    case 6:
        a.znaky |= blika_rychlo;
        break;
    case 7:
        a.znaky |= obratene;
        break;
    case 9:
        a.znaky |= preskrtnute;
        break;
    case 53:
        a.znaky |= nadciarknute;
        break;
    case 21:
        a.podciarknutie = 2;
        break;
    case 22:
        a.znaky &= ~(tucne | slabe);
        break;
    case 23:
        a.znaky &= ~kurziva;
        break;
    case 24:
        a.podciarknutie = 0;
        break;
    case 25:
        a.znaky &= ~(blika | blika_rychlo);
        break;
    case 27:
        a.znaky &= ~obratene;
        break;
    case 29:
        a.znaky &= ~preskrtnute;
        break;
    case 55:
        a.znaky &= ~nadciarknute;
        break;
    case 39:
    case 49:
    case 59:
        a.farby[(kod - 39) / 10] = 0;
        break;
    case 38:
    case 48:
    case 58:
        if (f != 0)
            a.farby[(kod - 38) / 10] = f;
        break;
    case 8:
        return true;
    default:
        if ((kod >= 30 && kod <= 37) || (kod >= 90 && kod <= 97))
            a.farby[0] = zakladna | kod;
        else if ((kod >= 40 && kod <= 47) || (kod >= 100 && kod <= 107))
            a.farby[1] = zakladna | kod;
        break;
    }
    return false;
}

/// A colour of the stage's as the value it is drawn in: one of the 16 by its number, any other
/// by its red, green and blue; 0 the screen's default.
unsigned hodnota_farby(unsigned f)
{
    const unsigned kod = f & ~atributy_textu::trieda;
    switch (f & atributy_textu::trieda) {
    case zakladna: // 30 to 37 and 40 to 47 the first 8, 90 to 97 and 100 to 107 their bright forms
        return zakladna | (kod % 10 + (kod >= 90 ? 8 : 0));
    case z_256:
        return kod < 16 ? zakladna | kod : rgb | rgb_z_256(kod);
    default:
        return f;
    }
}

void pridaj_cislo(std::string& s, unsigned c)
{
    char b[12];
    std::size_t n = 0;
    do {
        b[n++] = static_cast<char>('0' + c % 10);
        c /= 10;
    } while (c > 0);
    while (n > 0)
        s += b[--n];
}

/// A colour of the stage's as the parameters that set it: 31, 38;5;n, 38;2;r;g;b (or with
/// ':' for the underline's colour, which only that form makes plain to every reader).
void pridaj_farbu(std::string& s, unsigned f, unsigned rozsirena, char medzi)
{
    if ((f & 0xff000000u) == zakladna) {
        pridaj_cislo(s, f & 0xff);
        return;
    }
    pridaj_cislo(s, rozsirena);
    s += medzi;
    if ((f & 0xff000000u) == z_256) {
        s += '5';
        s += medzi;
        pridaj_cislo(s, f & 0xff);
        return;
    }
    s += '2';
    s += medzi;
    if (medzi == ':')
        s += ':';
    pridaj_cislo(s, (f >> 16) & 0xff);
    s += medzi;
    pridaj_cislo(s, (f >> 8) & 0xff);
    s += medzi;
    pridaj_cislo(s, f & 0xff);
}

} // namespace

unsigned rgb_z_256(unsigned n)
{
    if (n < 232) {
        const auto uroven = [](unsigned k) { return k == 0 ? 0u : 55 + 40 * k; };
        n -= 16;
        return uroven(n / 36) << 16 | uroven(n / 6 % 6) << 8 | uroven(n % 6);
    }
    return (8 + 10 * (n - 232)) * 0x010101u;
}

bool popredie_ako_pozadie(const atributy_textu& a)
{
    // Most files set one of the two, or both as one of the 16 in their own codes.
    if (a.farby[0] == 0 || a.farby[1] == 0)
        return false;
    return hodnota_farby(a.farby[0]) == hodnota_farby(a.farby[1]);
}

atributy_textu viditelne(atributy_textu a)
{
    if (popredie_ako_pozadie(a))
        a.farby[0] = 0;
    return a;
}

std::string sekvencia_atributov(const atributy_textu& a)
{
    if (a == atributy_textu {})
        return {};
    std::string s = "\x1b[";
    const auto dalsi = [&s] {
        if (s.size() > 2)
            s += ';';
    };
    static constexpr struct {
        unsigned bit, kod;
    } znaky[] = { { tucne, 1 }, { slabe, 2 }, { kurziva, 3 }, { blika, 5 }, { blika_rychlo, 6 },
        { obratene, 7 }, { preskrtnute, 9 }, { nadciarknute, 53 } };
    for (const auto& z : znaky) {
        if (a.znaky & z.bit) {
            dalsi();
            pridaj_cislo(s, z.kod);
        }
    }
    if (a.podciarknutie != 0) {
        dalsi();
        s += '4';
        if (a.podciarknutie != 1) {
            s += ':';
            pridaj_cislo(s, a.podciarknutie);
        }
    }
    static constexpr unsigned rozsirene[] = { 38, 48, 58 };
    for (int k = 0; k < 3; ++k) {
        if (a.farby[k] != 0) {
            dalsi();
            pridaj_farbu(s, a.farby[k], rozsirene[k], k == 2 ? ':' : ';');
        }
    }
    s += 'm';
    return s;
}

namespace {

/// Whether the setting `kod` (with the colour `f` read for it) gives the foreground a value.
bool meni_popredie(unsigned kod, unsigned f)
{
    return kod == 0 || kod == 39 || (kod >= 30 && kod <= 37) || (kod >= 90 && kod <= 97)
        || (kod == 38 && f != 0);
}

/// The colour sequence [z, k) without its concealing 8; empty when nothing else is left of it.
std::string bez_skryvania(const char* z, const char* k)
{
    std::string bez = "\x1b[";
    bool nic = true;
    po_nastaveniach(
        z, k, [&bez, &nic, z](unsigned kod, int, unsigned, std::size_t od, std::size_t po) {
            if (kod == 8)
                return;
            if (!nic)
                bez += ';';
            nic = false;
            bez.append(z + od, po - od);
        });
    if (nic)
        return {};
    return bez + 'm';
}

} // namespace

/// A colour sequence, whole in `p` (ESC [ parameters m): its settings become the file's, and
/// they go on, the sequence without a concealing 8, or not at all when nothing else is left of
/// it. Where they leave the foreground in the background's colour, the screen's default
/// foreground follows, until a change shows the file's again.
void stit_obrazovky::sgr(const char* p, std::size_t n, vystup_stitu& von)
{
    const char* const z = p + 2;
    const char* const k = p + n - 1;
    const bool zakryte_pred = zakryte_;
    bool skryte = false;
    bool popredie = false;
    po_nastaveniach(z, k,
        [this, &skryte, &popredie](unsigned kod, int styl, unsigned f, std::size_t, std::size_t) {
            if (nastav(a_, kod, styl, f))
                skryte = true;
            popredie = popredie || meni_popredie(kod, f);
        });
    const bool zakryte = popredie_ako_pozadie(a_);
    zakryte_ = zakryte;
    std::string oprava;
    if (zakryte && (popredie || !zakryte_pred)) {
        oprava = "\x1b[39m";
    } else if (!zakryte && zakryte_pred && !popredie && a_.farby[0] != 0) {
        oprava = "\x1b[";
        pridaj_farbu(oprava, a_.farby[0], 38, ';');
        oprava += 'm';
    }
    if (!skryte && oprava.empty()) {
        von.farba(std::string_view(p, n), a_);
        atributy_ = true;
        return;
    }
    std::string sekvencia = skryte ? bez_skryvania(z, k) : std::string(p, n);
    sekvencia += oprava;
    if (sekvencia.empty())
        return;
    von.farba(sekvencia, viditelne(a_));
    atributy_ = true;
}

std::size_t stit_obrazovky::pridaj(const char* p, std::size_t n, vystup_stitu& von)
{
    if (n == 0 || plna())
        return 0;
    if (obnovit_) {
        obnovit_ = false;
        von.farba(atributy_suboru(), viditelne(a_));
        atributy_ = true;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    std::size_t i = 0;
    while (i < n && !plna())
        i += krok(b + i, n - i, von);
    return i;
}

void stit_obrazovky::dopln(const char* p, std::size_t n, vystup_stitu& von)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n;)
        i += krok(b + i, n - i, von);
}

std::size_t stit_obrazovky::krok(const unsigned char* b, std::size_t n, vystup_stitu& von)
{
    return stav_ == stav::text ? text(b, n, von) : v_stave(b, n, von);
}

void stit_obrazovky::meraj_bunky(std::size_t n)
{
    if (strana_ != nullptr)
        strana_->bunky(n);
}

void stit_obrazovky::meraj_znak(char32_t c)
{
    if (strana_ != nullptr)
        strana_->znak(sirka_znaku(c));
}

/// The cells of `n` bytes of printable text the stage judged before (a character held for a
/// backspace, what follows one).
void stit_obrazovky::meraj_text(const char* p, std::size_t n)
{
    if (strana_ == nullptr)
        return;
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n;) {
        const kus_utf8 k = b[i] >= 0x80 && druh_.utf8 ? rozpoznaj_utf8(b + i, n - i)
                                                      : kus_utf8 { druh_utf8::ascii, 1 };
        if (k.druh == druh_utf8::znak) {
            strana_->znak(sirka_znaku(k.kod));
            i += k.dlzka;
        } else {
            strana_->bunky(1);
            ++i;
        }
    }
}

bool stit_obrazovky::plna() const
{
    return strana_ != nullptr && strana_->plna();
}

void stit_obrazovky::koniec_riadku()
{
    if (strana_ != nullptr)
        strana_->koniec_riadku();
}

void stit_obrazovky::odosli(vystup_stitu& von)
{
    if (stav_ == stav::bunka) {
        pis_bunku(von);
        stav_ = stav::text;
    }
}

void stit_obrazovky::koniec(vystup_stitu& von)
{
    switch (stav_) {
    case stav::text:
        break;
    case stav::znak: // a character cut short: its bytes start none
        if (bajt_prejde()) {
            meraj_bunky(drzane_.size());
            von.bajty(drzane_.data(), drzane_.size());
        } else
            for (const char c : drzane_)
                ukaz_bajt(von, static_cast<unsigned char>(c), false);
        break;
    case stav::bunka:
        pis_bunku(von);
        break;
    case stav::bunka_bs: {
        pis_bunku(von);
        ukaz_riadiaci(von, bs);
        // The start of a character after the backspace, cut short.
        const std::string zvysok = std::move(drzane_);
        drzane_.clear();
        stav_ = stav::text;
        dopln(zvysok.data(), zvysok.size(), von);
        koniec(von);
        break;
    }
    default:
        ukaz_drzane(von);
        break;
    }
    stav_ = stav::text;
    drzane_.clear();
    bunka_.clear();
    a_ = {};
    zakryte_ = false;
    obnovit_ = false;
}

/// Reverse video around what stands for a control, against the file's own: a mark in text the
/// file shows reversed is drawn the plain way; then the file's setting again.
void stit_obrazovky::ukaz(vystup_stitu& von, const char* znacka, std::size_t n)
{
    meraj_bunky(n);
    if (!druh_.inverzne) {
        von.text(znacka, n);
        return;
    }
    const bool obratene_uz = (a_.znaky & obratene) != 0;
    atributy_textu m = a_;
    m.znaky ^= obratene;
    von.farba(obratene_uz ? vypni : zapni, viditelne(m));
    von.text(znacka, n);
    von.farba(obratene_uz ? zapni : vypni, viditelne(a_));
}

/// A C0 control or DEL in caret notation: ^@ to ^_, and ^?.
void stit_obrazovky::ukaz_riadiaci(vystup_stitu& von, unsigned char c)
{
    const char znacka[2] = { '^', static_cast<char>(c ^ 0x40) };
    ukaz(von, znacka, 2);
}

/// A C1 control or a byte that forms no character: <9B> for the byte, <U+009B> for the
/// character.
void stit_obrazovky::ukaz_bajt(vystup_stitu& von, unsigned char c, bool ako_znak)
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
    ukaz(von, znacka, n);
}

void stit_obrazovky::ukaz_drzane(vystup_stitu& von)
{
    // ESC or a lone CR; what followed ESC in a sequence is printable ASCII.
    ukaz_riadiaci(von, static_cast<unsigned char>(drzane_[0]));
    if (drzane_.size() > 1) {
        meraj_bunky(drzane_.size() - 1);
        von.text(drzane_.data() + 1, drzane_.size() - 1);
    }
    drzane_.clear();
    stav_ = stav::text;
}

/// The character held for a backspace, in bold or underlined as it was struck over, where the
/// file has not made it so already; then the file's own attributes again.
void stit_obrazovky::pis_bunku(vystup_stitu& von)
{
    const bool t = bunka_tucne_ && (a_.znaky & tucne) == 0;
    const bool p = bunka_podciarknuta_ && a_.podciarknutie == 0;
    atributy_textu s = viditelne(a_);
    if (t) {
        s.znaky |= tucne;
        von.farba("\x1b[1m", s);
    }
    if (p) {
        s.podciarknutie = 1;
        von.farba("\x1b[4m", s);
    }
    // At a UTF-8 screen a single byte from 0x80 on is a letter of the code page, no character.
    if (druh_.utf8 && bunka_.size() == 1 && static_cast<unsigned char>(bunka_[0]) >= 0x80)
        von.bajty(bunka_.data(), 1);
    else
        von.text(bunka_.data(), bunka_.size());
    if (p) {
        s.podciarknutie = 0;
        von.farba("\x1b[24m", s);
    }
    if (t) {
        s.znaky &= ~(tucne | slabe);
        von.farba("\x1b[22m", s); // which ends faint text too
        if (a_.znaky & slabe)
            von.farba("\x1b[2m", viditelne(a_));
    }
    bunka_.clear();
    bunka_tucne_ = bunka_podciarknuta_ = false;
}

/// Where the character that ends the run b[0, i) starts, when a backspace may strike it over
/// (a printable character); else i.
std::size_t stit_obrazovky::zaciatok_bunky(const unsigned char* b, std::size_t i) const
{
    std::size_t j = i - 1;
    const unsigned char c = b[j];
    if (c < 0x80)
        return c >= 0x20 && c < 0x7f ? j : i;
    if (!druh_.utf8)
        return j;
    while (j > 0 && i - j < 4 && (b[j] & 0xc0) == 0x80)
        --j;
    const kus_utf8 k = rozpoznaj_utf8(b + j, i - j);
    if (k.druh == druh_utf8::znak && k.dlzka == i - j)
        return j;
    return bajt_prejde() ? i - 1 : i; // there, a byte that starts no character is a letter
}

/// Hands on the run of plain text b[od, i) of the piece b[0, n); where colours pass and a
/// backspace may follow it (the piece ends with it, or b[i] is one), its last character is held
/// back for one.
inline void stit_obrazovky::pis_beh(
    const unsigned char* b, std::size_t od, std::size_t i, std::size_t n, vystup_stitu& von)
{
    std::size_t po = i;
    if (druh_.farby && i > od && (i == n || b[i] == bs)) {
        po = od + zaciatok_bunky(b + od, i - od);
        if (po < i) {
            bunka_.assign(reinterpret_cast<const char*>(b + po), i - po);
            stav_ = stav::bunka;
        }
    }
    if (po > od)
        von.text(reinterpret_cast<const char*>(b + od), po - od);
}

/// Plain text up to the first byte that needs a look, handed on in runs, each line's up to its
/// end (a byte that forms no character shown on the way); then that byte. Where colours pass,
/// the last run's last character is held back if a backspace may follow it. The cells are
/// counted as the run is scanned: printable ASCII by its length. Returns the bytes consumed (at
/// least one), fewer where the measured page is full.
std::size_t stit_obrazovky::text(const unsigned char* b, std::size_t n, vystup_stitu& von)
{
    std::size_t od = 0; // where the run not yet handed on starts
    std::size_t i = 0;
    for (;;) {
        const std::size_t j = najdi_zvlastny(b, i, n);
        meraj_bunky(j - i);
        i = j;
        if (i == n || (i > 0 && plna()))
            break;
        const unsigned char c = b[i];
        if (c == '\t') {
            ++i;
            if (strana_ != nullptr)
                strana_->tab();
            continue;
        }
        if (c == '\n' || (c == '\r' && n - i >= 2 && b[i + 1] == '\n')) {
            i += c == '\n' ? 1 : 2;
            // A line goes on whole to its end, where the page counts it.
            von.text(reinterpret_cast<const char*>(b + od), i - od);
            od = i;
            koniec_riadku();
            if (plna())
                break;
            continue;
        }
        if (c >= 0x80) {
            if (!druh_.utf8) {
                if (c >= 0xa0) { // a letter of the screen's code page
                    ++i;
                    meraj_bunky(1);
                    continue;
                }
                break;
            }
            // Most letters beyond ASCII in European text take two bytes: judged right here, as
            // fast as the scan, the letters of a word one after another (Cyrillic, Greek);
            // the decoder judges all the rest.
            const std::size_t za = za_dvojbajtovymi(b, i, n);
            if (za > i) {
                if (strana_ != nullptr)
                    strana_->bunky(bunky_dvojbajtovych(b, i, za));
                i = za;
                continue;
            }
            const kus_utf8 k = rozpoznaj_utf8(b + i, n - i);
            if (k.druh == druh_utf8::znak && !c1_v_utf8(k)) {
                meraj_znak(k.kod);
                i += k.dlzka;
                continue;
            }
            if (k.druh == druh_utf8::neplatny) {
                od = bajt_v_behu(b, od, i, n, von);
                ++i;
                continue;
            }
        }
        break;
    }
    if (i == 0)
        return v_stave(b, n, von);
    pis_beh(b, od, i, n, von);
    return i;
}

/// A byte b[i] that forms no character, in the run of plain text from `od`: shown as a mark,
/// or handed on apart as a letter of the screen's code page, after the run before it. A letter
/// that a backspace may strike over stays in the run, at its end. Returns where the run not
/// yet handed on starts now.
std::size_t stit_obrazovky::bajt_v_behu(
    const unsigned char* b, std::size_t od, std::size_t i, std::size_t n, vystup_stitu& von)
{
    if (bajt_prejde() && druh_.farby && (i + 1 == n || b[i + 1] == bs)) {
        meraj_bunky(1);
        return od;
    }
    if (i > od)
        von.text(reinterpret_cast<const char*>(b + od), i - od);
    if (bajt_prejde()) {
        meraj_bunky(1);
        von.bajty(reinterpret_cast<const char*>(b + i), 1);
    } else
        ukaz_bajt(von, b[i], false);
    return i + 1;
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
            von.text("\r\n", 2);
            drzane_.clear();
            stav_ = stav::text;
            koniec_riadku();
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
    case stav::bunka:
        if (c == bs) {
            stav_ = stav::bunka_bs;
            return 1;
        }
        pis_bunku(von);
        stav_ = stav::text;
        return 0;
    case stav::bunka_bs:
        return prepis(b, n, von);
    }
    return 1;
}

/// A byte that is not plain text, seen in plain text: ESC and CR wait for what follows (a
/// colour sequence whole in the piece is taken at once), any other control is shown; returns
/// the bytes consumed.
std::size_t stit_obrazovky::zaciatok(const unsigned char* b, std::size_t n, vystup_stitu& von)
{
    const unsigned char c = b[0];
    if (c == esc && druh_.farby && n >= 3 && b[1] == '[') {
        const std::size_t po = n < najdlhsia_sekvencia ? n : najdlhsia_sekvencia;
        std::size_t j = 2;
        while (j < po && je_parameter_sgr(b[j]))
            ++j;
        if (j < po && b[j] == 'm') {
            sgr(reinterpret_cast<const char*>(b), j + 1, von);
            return j + 1;
        }
    }
    if (c == esc || c == '\r') { // judged by what follows
        drzane_.assign(1, static_cast<char>(c));
        stav_ = c == esc ? stav::esc : stav::cr;
        return 1;
    }
    if (c < 0x80) {
        ukaz_riadiaci(von, c);
        return 1;
    }
    if (!druh_.utf8) {
        ukaz_bajt(von, c, false);
        return 1;
    }
    const kus_utf8 k = rozpoznaj_utf8(b, n);
    if (k.druh == druh_utf8::neuplny) {
        drzane_.assign(reinterpret_cast<const char*>(b), k.dlzka);
        stav_ = stav::znak;
        return k.dlzka;
    }
    if (k.druh == druh_utf8::znak) { // U+0080 to U+009F
        ukaz_bajt(von, static_cast<unsigned char>(k.kod), true);
        return 2;
    }
    ukaz_bajt(von, c, false);
    return 1;
}

/// The rest of a character that the last piece cut short; returns the bytes of `b` consumed.
std::size_t stit_obrazovky::zvysok_znaku(const unsigned char* b, std::size_t n, vystup_stitu& von)
{
    rozrezany_znak t;
    t.drz(drzane_.data(), drzane_.size());
    const std::size_t mal = t.size();
    t.dopln(reinterpret_cast<const char*>(b), n, dlzka_rozrezaneho);
    const kus_utf8 k = rozpoznaj_utf8(reinterpret_cast<const unsigned char*>(t.data()), t.size());
    if (k.druh == druh_utf8::neuplny) {
        drzane_.assign(t.data(), t.size());
        return n;
    }
    const std::string drzane = std::move(drzane_);
    drzane_.clear();
    stav_ = stav::text;
    if (k.druh == druh_utf8::znak) {
        if (c1_v_utf8(k)) {
            ukaz_bajt(von, static_cast<unsigned char>(k.kod), true);
        } else {
            meraj_znak(k.kod);
            pismeno(std::string(t.data(), k.dlzka), von);
        }
        return k.dlzka - mal;
    }
    // No character after all. Its lead byte is a byte that starts none, the bytes held after
    // it can start none either, and b[0] is judged afresh.
    const auto prvy = static_cast<unsigned char>(drzane[0]);
    if (bajt_prejde()) {
        meraj_bunky(1);
        pismeno(std::string(1, drzane[0]), von);
    } else {
        ukaz_bajt(von, prvy, false);
    }
    dopln(drzane.data() + 1, drzane.size() - 1, von);
    return 0;
}

/// A letter judged whole only now, as the next piece came, its cells counted: held while a
/// backspace may still strike it over, as the same letter inside a piece would be, so that
/// where a piece ends never changes what the screen is given.
void stit_obrazovky::pismeno(std::string z, vystup_stitu& von)
{
    bunka_ = std::move(z);
    if (druh_.farby)
        stav_ = stav::bunka;
    else
        pis_bunku(von);
}

/// What follows a backspace after a character: the same character again makes it bold, any
/// character after an underscore makes that character underlined. Anything else is no
/// overstrike: the backspace is shown, and a character after it may be struck over in turn.
/// Returns the bytes of `b` consumed.
std::size_t stit_obrazovky::prepis(const unsigned char* b, std::size_t n, vystup_stitu& von)
{
    // drzane_: the start of a character that the last piece cut short. (A letter of a code
    // page takes its first byte alone, whatever more is taken here.)
    rozrezany_znak t;
    t.drz(drzane_.data(), drzane_.size());
    const std::size_t mal = t.size();
    t.dopln(reinterpret_cast<const char*>(b), n, dlzka_rozrezaneho);
    const znak_po_bs k = po_backspace(t, druh_);
    if (k.dlzka == 0) {
        drzane_.assign(t.data(), t.size());
        return n;
    }
    const std::size_t dlzka = k.dlzka;
    if (!k.prepise) {
        pis_bunku(von);
        ukaz_riadiaci(von, bs);
        stav_ = stav::text;
        const std::string drzane = std::move(drzane_);
        drzane_.clear();
        dopln(drzane.data(), drzane.size(), von);
        return 0;
    }
    const std::string_view z(t.data(), dlzka);
    if (z == bunka_) {
        bunka_tucne_ = true;
    } else if (bunka_ == "_") {
        bunka_podciarknuta_ = true;
        bunka_.assign(z);
    } else {
        pis_bunku(von);
        ukaz_riadiaci(von, bs);
        meraj_text(z.data(), z.size());
        bunka_.assign(z);
    }
    stav_ = stav::bunka;
    if (dlzka < mal) { // a lead byte that starts no character: the bytes held after it anew
        const std::string zvysok = drzane_.substr(dlzka);
        drzane_.clear();
        dopln(zvysok.data(), zvysok.size(), von);
        return 0;
    }
    drzane_.clear();
    return dlzka - mal;
}

/// Parameter, intermediate and final bytes of ESC [ ...: a colour sequence passes whole, any
/// other is shown; a byte that cannot belong to it ends it unfinished, shown, and is judged
/// afresh.
std::size_t stit_obrazovky::csi(const unsigned char* b, std::size_t n, vystup_stitu& von)
{
    std::size_t i = 0;
    for (; i < n; ++i) {
        const unsigned char c = b[i];
        if (!patri_do_csi(c)) {
            ukaz_drzane(von);
            return i;
        }
        drzane_ += static_cast<char>(c);
        if (je_koncovy_csi(c)) {
            if (druh_.farby && len_sgr_ && c == 'm') {
                const std::string s = std::move(drzane_);
                drzane_.clear();
                stav_ = stav::text;
                sgr(s.data(), s.size(), von);
            } else {
                ukaz_drzane(von);
            }
            return i + 1;
        }
        len_sgr_ = len_sgr_ && je_parameter_sgr(c);
        if (drzane_.size() >= najdlhsia_sekvencia) {
            ukaz_drzane(von);
            return i + 1;
        }
    }
    return i;
}
