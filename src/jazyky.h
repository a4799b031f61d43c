// The languages the judgement of a file's encoding knows, each with text written in it.
#pragma once

#include <cstddef>

/// Which pages a language is written in.
enum class rodina_jazyka {
    stredna, ///< Central European Latin: windows-1250, ISO-8859-2, IBM852, Mac
    zapadna, ///< Western Latin: windows-1252, ISO-8859-1 and -15, IBM437, IBM850
    cyrilika, ///< Cyrillic: windows-1251, KOI8-R, KOI8-U, IBM866
    ina, ///< a language of its own pages (Turkish, Baltic, Greek, Hebrew)
};

struct text_jazyka {
    const char* kod; ///< ISO 639-1
    rodina_jazyka rodina;
    const char* abeceda; ///< its letters beyond ASCII, small, in UTF-8
    const char* text; ///< UTF-8
};

extern const text_jazyka texty_jazykov[];
extern const std::size_t pocet_jazykov;
