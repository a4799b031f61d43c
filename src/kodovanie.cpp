// What the encodings a listed file may be in are called, and which family each page is for.

#include "kodovanie.h"

namespace {

const opis_stranky* opis(kodovanie k)
{
    for (std::size_t i = 0; i < pocet_stranok; ++i) {
        if (stranky[i].k == k)
            return &stranky[i];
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
