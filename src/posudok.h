// Which encoding a listed file is in, judged from its first bytes beyond ASCII.
#pragma once

#include "kodovanie.h"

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

/// The characters the bytes 0x80 to 0xFF stand for in the single-byte page `k` (0 where the
/// page has none), as the judgement reads them.
const std::array<char32_t, 128>& znaky_stranky(kodovanie k);

/// What stands beside a UTF-8 character in a file of a single-byte page.
struct okolie_utf8 {
    char32_t pred = 0; ///< the character before it, as drawn
    bool pred_zo_stranky = false; ///< and that one is the page's own, from a byte beyond ASCII
    int za = -1; ///< the byte after it, -1 where it has not come yet
};

/// Whether the valid multi-byte UTF-8 character at `p` (`dlzka` bytes, `c`) in a file of the
/// single-byte page `k` is UTF-8 rather than that page's characters: it is a character text
/// holds, its bytes in the page would be no text (a symbol inside a word, a capital after a
/// small letter), and no letter of the page's own bytes stands glued to it: a word is written
/// in one encoding.
bool utf8_v_stranke(
    kodovanie k, const unsigned char* p, std::size_t dlzka, char32_t c, const okolie_utf8& o);
