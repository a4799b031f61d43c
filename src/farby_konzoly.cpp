// Colour sequences as 16 console colours. Parameters are split at ';' and, within one, at ':'
// (ITU T.416's own form of 38 and 48); a number too long for a colour is simply out of range.

#include "farby_konzoly.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

/// An SGR colour 0 to 7 (red 1, green 2, blue 4) as the console's number (blue 1, green 2, red 4).
unsigned char z_ansi(unsigned n)
{
    return static_cast<unsigned char>(((n & 1) << 2) | (n & 2) | ((n & 4) >> 2));
}

struct rgb {
    int r, g, b;
};

// The console's classic palette, by its colour number.
constexpr std::array<rgb, 16> paleta { { { 0, 0, 0 }, { 0, 0, 128 }, { 0, 128, 0 }, { 0, 128, 128 },
    { 128, 0, 0 }, { 128, 0, 128 }, { 128, 128, 0 }, { 192, 192, 192 }, { 128, 128, 128 },
    { 0, 0, 255 }, { 0, 255, 0 }, { 0, 255, 255 }, { 255, 0, 0 }, { 255, 0, 255 }, { 255, 255, 0 },
    { 255, 255, 255 } } };

/// The palette's colour nearest to `c`, other than `okrem` (-1: any). A grey takes a grey:
/// the nearest of the rest by distance alone would turn a dark grey dark blue.
unsigned char najblizsia(rgb c, int okrem = -1)
{
    const auto [mn, mx] = std::minmax({ c.r, c.g, c.b });
    const bool seda = mx - mn < 32;
    unsigned char naj = 0;
    long najmenej = -1;
    for (std::size_t i = 0; i < paleta.size(); ++i) {
        if (static_cast<int>(i) == okrem)
            continue;
        const rgb& p = paleta[i];
        if (okrem >= 0 && seda && !(p.r == p.g && p.g == p.b))
            continue;
        const long dr = c.r - p.r, dg = c.g - p.g, db = c.b - p.b;
        const long d = dr * dr + dg * dg + db * db;
        if (najmenej < 0 || d < najmenej) {
            najmenej = d;
            naj = static_cast<unsigned char>(i);
        }
    }
    return naj;
}

/// The nearest colour, and should that be the background `pozadie` (-1: none to avoid), the
/// nearest one that can be seen on it: a dark grey would vanish on a black console.
unsigned char viditelna(rgb c, int pozadie)
{
    const unsigned char naj = najblizsia(c);
    return naj == pozadie ? najblizsia(c, pozadie) : naj;
}

/// Colour n of the 256 as red, green and blue: the 16 first by the palette, a 6x6x6 cube,
/// 24 greys.
rgb rgb_256(unsigned n)
{
    if (n < 16)
        return paleta[n < 8 ? z_ansi(n) : static_cast<unsigned char>(z_ansi(n - 8) | 8)];
    if (n < 232) {
        const auto uroven = [](unsigned k) { return k == 0 ? 0 : static_cast<int>(55 + 40 * k); };
        n -= 16;
        return { uroven(n / 36), uroven(n / 6 % 6), uroven(n % 6) };
    }
    const int seda = static_cast<int>(8 + 10 * (n - 232));
    return { seda, seda, seda };
}

/// Colour n of the 256, kept off the background `pozadie` where it was mapped to it.
unsigned char z_256(unsigned n, int pozadie)
{
    if (n < 8)
        return z_ansi(n);
    if (n < 16)
        return static_cast<unsigned char>(z_ansi(n - 8) | 8);
    return viditelna(rgb_256(n), pozadie);
}

constexpr unsigned prilis_velke = 100000;

/// One parameter: its numbers, split at ':'; an empty one is 0. Numbers past the sixth are
/// of no form we know, and only counted.
struct parameter {
    std::array<unsigned, 6> c {};
    std::size_t n = 1;
};

parameter cisla(std::string_view p)
{
    parameter v;
    for (const char c : p) {
        if (c == ':')
            ++v.n;
        else if (v.n <= v.c.size() && v.c[v.n - 1] < prilis_velke)
            v.c[v.n - 1] = v.c[v.n - 1] * 10 + static_cast<unsigned>(c - '0');
    }
    return v;
}

/// The colour of a 38 or 48 given as `forma` (5 or 2) and the numbers after it, or -1; kept
/// off `pozadie` (-1: none) where only the mapping made it that.
int rozsirena(unsigned forma, const unsigned* c, std::size_t n, int pozadie)
{
    if (forma == 5 && n >= 1 && c[0] < 256)
        return z_256(c[0], pozadie);
    if (forma == 2 && n >= 3 && c[0] < 256 && c[1] < 256 && c[2] < 256)
        return viditelna(
            { static_cast<int>(c[0]), static_cast<int>(c[1]), static_cast<int>(c[2]) }, pozadie);
    return -1;
}

/// The parameters of a sequence, one after another.
class citac {
public:
    explicit citac(std::string_view p)
        : p_(p)
    {
    }
    bool koniec() const
    {
        return hotovo_;
    }
    parameter dalsi()
    {
        const std::size_t bodkociarka = p_.find(';');
        const parameter v = cisla(p_.substr(0, bodkociarka));
        if (bodkociarka == std::string_view::npos)
            hotovo_ = true;
        else
            p_.remove_prefix(bodkociarka + 1);
        return v;
    }

private:
    std::string_view p_;
    bool hotovo_ = false;
};

/// The colour of 38 or 48 from its numbers after ':' (38:5:n, 38:2:r:g:b, 38:2:space:r:g:b)
/// or the parameters after it (38;5;n, 38;2;r;g;b), which it takes; -1 when none.
int farba_rozsirena(const parameter& p, citac& dalsie, int pozadie)
{
    if (p.n > 1) {
        const std::size_t od = p.c[1] == 2 && p.n >= 6 ? 3 : 2;
        const std::size_t mame = p.n < p.c.size() ? p.n : p.c.size();
        return rozsirena(p.c[1], p.c.data() + od, mame > od ? mame - od : 0, pozadie);
    }
    if (dalsie.koniec())
        return -1;
    const unsigned forma = dalsie.dalsi().c[0];
    const std::size_t treba = forma == 5 ? 1 : forma == 2 ? 3 : 0;
    unsigned c[3] {};
    std::size_t mame = 0;
    for (; mame < treba && !dalsie.koniec(); ++mame)
        c[mame] = dalsie.dalsi().c[0];
    return rozsirena(forma, c, mame, pozadie);
}

} // namespace

farby_konzoly po_sgr(farby_konzoly f, const farby_konzoly& povodne, std::string_view parametre)
{
    citac p(parametre);
    while (!p.koniec()) {
        const parameter a = p.dalsi();
        const unsigned n = a.c[0];
        if (n == 0) {
            f = povodne;
        } else if (n == 1) {
            f.tucne = true;
        } else if (n == 22) {
            f.tucne = false;
        } else if (n == 4 || n == 21) { // 4:0 is none, 4:1 to 4:5 a style of it
            f.podciarknute = n == 21 || a.n == 1 || a.c[1] != 0;
        } else if (n == 24) {
            f.podciarknute = false;
        } else if (n == 7) {
            f.inverzne = true;
        } else if (n == 27) {
            f.inverzne = false;
        } else if (n >= 30 && n <= 37) {
            f.popredie = z_ansi(n - 30);
        } else if (n >= 90 && n <= 97) {
            f.popredie = static_cast<unsigned char>(z_ansi(n - 90) | 8);
        } else if (n >= 40 && n <= 47) {
            f.pozadie = z_ansi(n - 40);
        } else if (n >= 100 && n <= 107) {
            f.pozadie = static_cast<unsigned char>(z_ansi(n - 100) | 8);
        } else if (n == 39) {
            f.popredie = povodne.popredie;
        } else if (n == 49) {
            f.pozadie = povodne.pozadie;
        } else if (n == 38 || n == 48) {
            // A foreground the mapping put on the background's colour would vanish.
            const int farba = farba_rozsirena(a, p, n == 38 ? f.pozadie : -1);
            if (farba >= 0)
                (n == 38 ? f.popredie : f.pozadie) = static_cast<unsigned char>(farba);
        }
    }
    return f;
}

unsigned short atribut_konzoly(const farby_konzoly& f)
{
    const unsigned popredie = f.popredie | (f.tucne ? 8u : 0u);
    const unsigned pozadie = f.pozadie;
    const unsigned podciarknute = f.podciarknute ? 0x8000u : 0u;
    return static_cast<unsigned short>(
        podciarknute | (f.inverzne ? (popredie << 4) | pozadie : (pozadie << 4) | popredie));
}

farby_konzoly z_atributu(unsigned short atribut)
{
    farby_konzoly f;
    f.popredie = static_cast<unsigned char>(atribut & 15);
    f.pozadie = static_cast<unsigned char>((atribut >> 4) & 15);
    return f;
}
