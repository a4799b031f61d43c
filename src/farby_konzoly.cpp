// The screen stage's attributes as 16 console colours: the palette, and the nearest of its
// colours to one of 256 or an RGB one.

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
    const unsigned c = rgb_z_256(n);
    return { static_cast<int>(c >> 16), static_cast<int>((c >> 8) & 0xff),
        static_cast<int>(c & 0xff) };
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

/// The console's colour number for a colour of the stage's (atributy_textu), a foreground kept
/// off the background `pozadie` (-1: none to avoid) where only the mapping made it that; -1 for
/// the default.
int farba_konzoly(unsigned f, int pozadie)
{
    const unsigned kod = f & ~atributy_textu::trieda;
    switch (f & atributy_textu::trieda) {
    case atributy_textu::zakladna: // 30 to 37 and 40 to 47 dark, 90 to 97 and 100 to 107 bright
        return kod >= 90 ? z_ansi(kod % 10) | 8 : z_ansi(kod % 10);
    case atributy_textu::z_256:
        return z_256(kod & 0xff, pozadie);
    case atributy_textu::rgb:
        return viditelna({ static_cast<int>((kod >> 16) & 0xff),
                             static_cast<int>((kod >> 8) & 0xff), static_cast<int>(kod & 0xff) },
            pozadie);
    default:
        return -1;
    }
}

} // namespace

farby_konzoly farby_pre_konzolu(const atributy_textu& a, const farby_konzoly& povodne)
{
    return mapa_farieb(povodne)(a);
}

int mapa_farieb::cislo(mapovana& m, unsigned farba, int pozadie)
{
    if (farba != m.farba || pozadie != m.pozadie)
        m = { farba, pozadie, farba_konzoly(farba, pozadie) };
    return m.cislo;
}

farby_konzoly mapa_farieb::operator()(const atributy_textu& a)
{
    farby_konzoly f = povodne_;
    if (const int c = cislo(pozadie_, a.farby[1], -1); c >= 0)
        f.pozadie = static_cast<unsigned char>(c);
    // A foreground the mapping put on the background's colour would vanish.
    if (const int c = cislo(popredie_, a.farby[0], f.pozadie); c >= 0)
        f.popredie = static_cast<unsigned char>(c);
    // Text in its background's colour, as only the mapping to 16 colours may make it here (the
    // screen stage has shown it in the default foreground where the file set it so): in the
    // console's own foreground, or where that is the background's colour too, its own
    // background's.
    if (f.popredie == f.pozadie && !(a.farby[0] == 0 && a.farby[1] == 0))
        f.popredie = povodne_.popredie != f.pozadie ? povodne_.popredie : povodne_.pozadie;
    f.tucne = (a.znaky & atributy_textu::tucne) != 0;
    f.inverzne = (a.znaky & atributy_textu::obratene) != 0;
    f.podciarknute = a.podciarknutie != 0;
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
