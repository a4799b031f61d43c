// Which encoding a listed file is in, judged from its first bytes beyond ASCII.
#pragma once

#include "kodovanie.h"
#include "zmiesany.h"

#include <array>
#include <cstddef>

/// Whose machine this is: the family of pages its user's files are most likely in, and the
/// language (ISO 639-1, or "") they most likely write.
struct predpoklad {
    rodina_jazyka rodina = rodina_jazyka::stredna;
    const char* jazyk = "sk";
};

/// The prior of this machine: on POSIX the locale's language (C or none: the program's own,
/// Slovak); on Windows the ANSI and OEM code pages. One implementation per platform.
predpoklad predpoklad_systemu();

/// The prior for a locale's name (sk_SK.UTF-8, de_DE, C) or "" for none.
predpoklad predpoklad_locale(const char* meno);

/// The prior for Windows' ANSI and OEM code pages (1250 and 852, 1252 and 850...).
predpoklad predpoklad_stranok(unsigned acp, unsigned oemcp);

/// Judges the encoding from `p`, `n` bytes that hold the file's first bytes beyond ASCII (and
/// the ASCII text around them, which tells the language); `na_zaciatku` that this is the very
/// start of the file, where a byte order mark may stand. A byte order mark says it; UTF-16
/// without one shows in its zero bytes. Otherwise each page is read as text in each language
/// written in it, and one that reads far best wins, provided it reads as text at all; where two
/// read almost alike and would draw different letters, none is sure and the answer is ziadne.
/// The prior decides only between readings that are close. At most 16 KiB are read.
kodovanie urc_kodovanie(
    const unsigned char* p, std::size_t n, bool na_zaciatku, const predpoklad& pred = {});

/// The judgement of a file: its encoding, the one byte of its page shown as a mark (-1 for
/// none), and for a single-byte page what the decoder's front stage is to know of it.
struct posudok {
    kodovanie k;
    int znacka;
    const udaje_stranky* udaje;
};

/// urc_kodovanie, and where it is sure of no encoding, the page the sample reads in but for one
/// byte that stands in it once: that page, that byte as a mark.
posudok urc_kodovanie_so_znackou(
    const unsigned char* p, std::size_t n, bool na_zaciatku, const predpoklad& pred = {});
