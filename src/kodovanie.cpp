// The pages a listed file may be in, in one table.

#include "kodovanie.h"

#include <iterator>

// Describes each single-byte page by one row: its value, its name and the family of languages it
// serves. The functions below look a page up here through opis, so a row is what makes a value a
// page to them. The Unicode encodings and `ziadne` have no row, and get their names from a switch
// instead.
const opis_stranky stranky[] = {
    { kodovanie::cp1250, "CP1250", rodina_jazyka::stredna },
    { kodovanie::iso8859_2, "ISO-8859-2", rodina_jazyka::stredna },
    { kodovanie::cp852, "CP852", rodina_jazyka::stredna },
    { kodovanie::mac_ce, "MAC-CENTRALEUROPE", rodina_jazyka::stredna },
    { kodovanie::cp1252, "CP1252", rodina_jazyka::zapadna },
    { kodovanie::iso8859_1, "ISO-8859-1", rodina_jazyka::zapadna },
    { kodovanie::iso8859_15, "ISO-8859-15", rodina_jazyka::zapadna },
    { kodovanie::cp850, "CP850", rodina_jazyka::zapadna },
    { kodovanie::cp437, "CP437", rodina_jazyka::zapadna },
    { kodovanie::mac_roman, "MACINTOSH", rodina_jazyka::zapadna },
    { kodovanie::cp1251, "CP1251", rodina_jazyka::cyrilika },
    { kodovanie::koi8_r, "KOI8-R", rodina_jazyka::cyrilika },
    { kodovanie::koi8_u, "KOI8-U", rodina_jazyka::cyrilika },
    { kodovanie::cp866, "CP866", rodina_jazyka::cyrilika },
    { kodovanie::iso8859_5, "ISO-8859-5", rodina_jazyka::cyrilika },
    { kodovanie::cp1254, "CP1254", rodina_jazyka::turecka },
    { kodovanie::iso8859_9, "ISO-8859-9", rodina_jazyka::turecka },
    { kodovanie::cp1257, "CP1257", rodina_jazyka::baltska },
    { kodovanie::iso8859_13, "ISO-8859-13", rodina_jazyka::baltska },
    { kodovanie::cp1253, "CP1253", rodina_jazyka::grecka },
    { kodovanie::iso8859_7, "ISO-8859-7", rodina_jazyka::grecka },
    { kodovanie::cp1255, "CP1255", rodina_jazyka::hebrejska },
    { kodovanie::iso8859_8, "ISO-8859-8", rodina_jazyka::hebrejska },
};

// Taken from the table itself, so that a new row is counted without a change here.
const std::size_t pocet_stranok = std::size(stranky);

namespace {

// The first row for `k`, found by a linear search, or nullptr when it has none; callers must test
// for that.
const opis_stranky* opis(kodovanie k)
{
    for (const opis_stranky& s : stranky) {
        if (s.k == k)
            return &s;
    }
    return nullptr;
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
    case kodovanie::utf32le:
        return "UTF-32LE";
    case kodovanie::utf32be:
        return "UTF-32BE";
    // A value with neither a case nor a row reads "none", just as `ziadne` does.
    default:
        return opis(k) != nullptr ? opis(k)->meno : "none";
    }
}

rodina_jazyka rodina_kodovania(kodovanie k)
{
    const opis_stranky* s = opis(k);
    return s != nullptr ? s->rodina : rodina_jazyka::ziadna;
}

// Having a row is the whole test: cp852 gives true, utf8 false, so a multi-byte encoding must not
// be added to the table.
bool jednobajtove(kodovanie k)
{
    return opis(k) != nullptr;
}
