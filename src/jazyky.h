// What each language the judgement knows looks like to it: tables learned from large text by
// tools/jazyky_gen.py (the sources are named in tools/zdroje_jazykov.md).
#pragma once

#include "kodovanie.h"

#include <cstddef>

/// How often each letter follows another, as -ln(p) * krok_tabulky in a byte. The symbols are
/// a word's edge, a digit, a letter the language does not have, a-z, then the letters of
/// `abeceda` in its order.
struct tabulka_jazyka {
    const char* kod; ///< ISO 639-1
    rodina_jazyka rodina;
    const char* abeceda; ///< its small letters beyond ASCII, in UTF-8
    int velkost; ///< symbols in all
    const unsigned char* tabulka; ///< velkost * velkost, row by the symbol before
};

constexpr double krok_tabulky = 8;

extern const tabulka_jazyka tabulky_jazykov[];
extern const std::size_t pocet_jazykov;
