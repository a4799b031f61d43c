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

/// A run of bytes beyond ASCII in a file of a single-byte page: how long it is, and how many
/// UTF-8 characters it holds where every byte of it belongs to one that text holds (a letter
/// of the languages judged, common punctuation; one cut by the end counts), 0 where not.
/// IBM866's список is two valid UTF-8 characters of Batak, which no text here holds.
struct beh_utf8 {
    std::size_t dlzka;
    std::size_t znakov;
};

/// The run of bytes beyond ASCII that starts at `p`, up to the first ASCII byte or `n`.
beh_utf8 beh_nad_ascii(const unsigned char* p, std::size_t n);

/// The run of bytes beyond ASCII of p[0, n) that byte `i` stands in: where it starts, and
/// beh_nad_ascii from there.
struct beh_okolo_bajtu {
    std::size_t od;
    beh_utf8 beh;
};
beh_okolo_bajtu beh_okolo(const unsigned char* p, std::size_t n, std::size_t i);

/// The runs of bytes beyond ASCII in p[0, n): the UTF-8 characters of those that are all UTF-8
/// text, and how many runs are not.
struct behy_utf8 {
    std::size_t znakov = 0;
    std::size_t inych = 0;
};

behy_utf8 behy_nad_ascii(const unsigned char* p, std::size_t n);

/// What stands beside a UTF-8 character in a file of a single-byte page.
struct okolie_utf8 {
    char32_t pred = 0; ///< the character before it, as drawn
    bool pred_zo_stranky = false; ///< and that one is the page's own, from a byte beyond ASCII
    int za = -1; ///< the byte after it, -1 where it has not come yet
    /// The UTF-8 characters of the run of bytes beyond ASCII it stands in, where all of the run
    /// is UTF-8 (beh_nad_ascii); 0 where some of it is not.
    std::size_t znakov_behu = 1;
    /// Its line is UTF-8 wherever it goes beyond ASCII, two characters at least.
    bool riadok_utf8 = false;
};

/// Where the line around byte `i` of p[0, n) ends, and whether it is UTF-8 wherever it goes
/// beyond ASCII; `pred`: what the line's part before p held (a piece's file goes on from the
/// last).
struct riadok_v_stranke {
    std::size_t koniec;
    bool utf8;
};
riadok_v_stranke riadok_okolo(
    const unsigned char* p, std::size_t n, std::size_t i, const behy_utf8& pred = {});

/// Whether the valid multi-byte UTF-8 character at `p` (`dlzka` bytes, `c`) in a file of the
/// single-byte page `k` is UTF-8 rather than that page's characters. A word is written in one
/// encoding: where the run of bytes beyond ASCII it stands in is not all UTF-8, or a letter of
/// the page's own bytes stands glued to it, it is the page's; where the run is two UTF-8
/// characters or more, or its line is UTF-8 throughout, it is UTF-8 (a page's text seldom forms
/// even two in a row). A character
/// alone is UTF-8 where it is one text holds and its bytes in the page would be no text (a
/// symbol inside a word, a capital after a small letter).
bool utf8_v_stranke(
    kodovanie k, const unsigned char* p, std::size_t dlzka, char32_t c, const okolie_utf8& o);
