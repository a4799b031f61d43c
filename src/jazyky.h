// What each language the judgement knows looks like to it: tables learned from large text by
// tools/jazyky_gen.py (the sources are named in tools/zdroje_jazykov.md), generated into
// src/tabulky/.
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
    /// Its letters beyond ASCII that its running text holds as words of one letter (Italian's
    /// è), in UTF-8; nullptr where it learned from too little running text to tell.
    const char* samostatne;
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

/// Every form of a language's dictionary with one of two letters that one byte gives in two
/// close pages (ISO-8859-2's ž, windows-1250's ľ) and none of those that tell the pages apart
/// by themselves, or with one of the rarer letters another page's are read as (windows-1252's
/// å as windows-1250's ĺ) (src/tvary.cpp): a line may hold no other word to tell them by. The top
/// bity_priehradky bits of a form's hash_slova choose its bucket, `zaciatky[b]` to
/// `zaciatky[b + 1]` in `odtlacky`, which holds the hash's low 16 bits, sorted.
struct tvary_jazyka {
    const char* kod;
    const char* dvojica; ///< the two letters, small, in UTF-8
    const char* rozhodne; ///< the letters that tell the pages apart by themselves
    const char* vzacne; ///< the rarer letters, every form with one of which is here
    const std::uint32_t* zaciatky;
    const std::uint16_t* odtlacky;
};

constexpr unsigned bity_priehradky = 12;

extern const tvary_jazyka tvary_jazykov[];
extern const std::size_t pocet_tvarov_jazykov;

/// A capital and its small letter.
struct male_pismeno {
    char32_t velke;
    char32_t male;
};

/// The fold the tables were counted with, sorted by capital (src/tabulky/pismena.cpp): every
/// capital of the scripts the pages hold with its small letter (Turkish's İ as i, Romanian's ș
/// and ț as the ş and ţ of its old pages).
extern const male_pismeno male_pismena[];
extern const std::size_t pocet_malych_pismen;

/// The small letter for `c` by that fold; `c` itself where it has none.
char32_t male(char32_t c);

/// FNV-1a's start and prime, as the generator hashed the words it wrote.
extern const std::uint32_t hash_slova_zaciatok;
extern const std::uint32_t hash_slova_nasobok;

/// FNV-1a, one small letter's code point at a time; hash_slova_zaciatok for no letter yet.
inline std::uint32_t hash_slova(std::uint32_t h, char32_t male_pismeno)
{
    return (h ^ static_cast<std::uint32_t>(male_pismeno)) * hash_slova_nasobok;
}

/// A word, in UTF-8, with the hash the generator gave it: what ties the program's fold and
/// hash to the generator's.
struct priklad_hasu {
    const char* slovo;
    std::uint32_t hash;
};

extern const priklad_hasu priklady_hasu[];
extern const std::size_t pocet_prikladov_hasu;

/// A letter of the scripts the pages hold (Latin, Greek, Cyrillic, Hebrew, Arabic): not the
/// signs those blocks hold that stand apart (Greek's tonos alone and its numeral signs,
/// Arabic's tatweel, which only stretches a word).
bool je_pismeno(char32_t c);

/// A capital: a letter the fold changes (save Arabic's script, which has no capitals and folds
/// Persian's forms of two letters into Arabic's).
bool je_velke(char32_t c);

/// The script of a letter: 1 Latin, 2 Greek, 3 Cyrillic, 4 Hebrew, 5 Arabic; 0 for no letter.
int pismo(char32_t c);
