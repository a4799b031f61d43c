// What each language the judgement knows looks like to it: tables learned from large text by
// tools/jazyky_gen.py (the sources are named in tools/zdroje_jazykov.md).
#pragma once

#include "kodovanie.h"

#include <cstddef>
#include <cstdint>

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

/// The words of a language's running text that have letters beyond ASCII, as hash_slova of
/// their small letters, sorted (src/slova.cpp): for the program's own language and its
/// neighbour, and for languages whose pages another family's read alike, where letter pairs
/// alone cannot always tell close pages apart.
struct slova_jazyka {
    const char* kod;
    const std::uint32_t* hase;
    std::size_t pocet;
};

extern const slova_jazyka slova_jazykov[];
extern const std::size_t pocet_slov_jazykov;

/// FNV-1a, one small letter's code point at a time; hash_slova_zaciatok for no letter yet.
constexpr std::uint32_t hash_slova_zaciatok = 2166136261U;
constexpr std::uint32_t hash_slova(std::uint32_t h, char32_t male_pismeno)
{
    return (h ^ static_cast<std::uint32_t>(male_pismeno)) * 16777619U;
}
