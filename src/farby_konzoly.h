// A file's attributes as a console that knows 16 colours and no escape sequences keeps them: a
// foreground and a background of 4 bits each (1 blue, 2 green, 4 red, 8 bright), the word the
// Windows console takes in SetConsoleTextAttribute.
#pragma once

#include "stit.h"

/// The colours and attributes a file has set so far.
struct farby_konzoly {
    unsigned char popredie = 7; ///< the console's colour number, 0 to 15
    unsigned char pozadie = 0;
    bool tucne = false; ///< drawn as the bright form of the foreground
    bool inverzne = false; ///< foreground and background swapped
    /// underlined: the console's grid line under the cell, which it draws where grid lines are
    /// on (the CJK pages, or a console its owner has set so); elsewhere not seen
    bool podciarknute = false;

    bool operator==(const farby_konzoly&) const = default;
};

/// The console's colours for text drawn with `a` (as the screen stage keeps a file's
/// attributes), on a console whose own colours are `povodne`, which the defaults stand for.
/// The 8 colours and their bright forms, bold (as bright), reverse video, underline, and the
/// 256-colour and RGB forms as the nearest of the 16 (a foreground kept off the background it
/// would vanish on) are honoured; every other attribute (italics, blink...) is dropped.
farby_konzoly farby_pre_konzolu(const atributy_textu& a, const farby_konzoly& povodne);

/// farby_pre_konzolu for a console found with `povodne`, remembering the foreground and the
/// background it mapped last: a file sets the same few colours again and again, and one of 256
/// or an RGB one is mapped by a search of the palette.
class mapa_farieb {
public:
    explicit mapa_farieb(const farby_konzoly& povodne = {})
        : povodne_(povodne)
    {
    }
    farby_konzoly operator()(const atributy_textu& a);

private:
    /// A colour of the stage's, the background it was kept off, and the console's number for it.
    struct mapovana {
        unsigned farba = 0;
        int pozadie = -1;
        int cislo = -1;
    };
    static int cislo(mapovana& m, unsigned farba, int pozadie);

    farby_konzoly povodne_;
    mapovana popredie_, pozadie_;
};

/// The console's attribute word for `f`: background in bits 4 to 7, foreground in 0 to 3, the
/// grid line under the cell (COMMON_LVB_UNDERSCORE) in bit 15.
unsigned short atribut_konzoly(const farby_konzoly& f);

/// The colours an attribute word holds, with no bold and no reverse video.
farby_konzoly z_atributu(unsigned short atribut);
