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

/// The judgement of a file, and the one byte of its page shown as a mark (-1 for none).
struct posudok {
    kodovanie k;
    int znacka;
};

/// urc_kodovanie, and where it is sure of no encoding, the page the sample reads in but for one
/// byte that stands in it once: that page, that byte as a mark.
posudok urc_kodovanie_so_znackou(
    const unsigned char* p, std::size_t n, bool na_zaciatku, const predpoklad& pred = {});

/// Whether `c` is punctuation text holds often (quotes, guillemets, dashes, the ellipsis, the
/// no-break space, the degree, ¿ and ¡, € and £): alone it may decide a page, and the file's
/// letters are yet to say which of the pages that read it alike the file is in.
bool bezna_interpunkcia(char32_t c);
/// The characters the bytes 0x80 to 0xFF stand for in the single-byte page `k` (0 where the
/// page has none), as the judgement reads them.
const std::array<char32_t, 128>& znaky_stranky(kodovanie k);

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
    /// is UTF-8 text (a letter of the languages judged, common punctuation; one cut by the end
    /// counts); 0 where some of it is not: IBM866's список is two valid UTF-8 characters of
    /// Batak, which no text here holds.
    std::size_t znakov_behu = 1;
    /// Its line is UTF-8 wherever it goes beyond ASCII, two characters at least.
    bool riadok_utf8 = false;
};

/// Where the UTF-8 characters of p[0, n), a piece of a page's file, stand: the run of bytes
/// beyond ASCII and the line of each, each looked at once. The one place the judgement and the
/// decoder ask.
class okolie_v_stranke {
public:
    /// `beh_z_minula`: p goes on with a run a UTF-8 character before it began; `riadok_pred`:
    /// the runs of the line's part before p (a piece's file goes on from the last).
    okolie_v_stranke(const unsigned char* p, std::size_t n, bool beh_z_minula = false,
        const behy_utf8& riadok_pred = {})
        : p_(p)
        , n_(n)
        , beh_z_minula_(beh_z_minula)
        , riadok_pred_(riadok_pred)
    {
    }

    /// Sets `o.znakov_behu` and `o.riadok_utf8` for the UTF-8 character at byte `i`; asked in
    /// the order the characters stand.
    void pre(std::size_t i, okolie_utf8& o);

private:
    const unsigned char* p_;
    std::size_t n_;
    bool beh_z_minula_;
    behy_utf8 riadok_pred_;
    std::size_t koniec_behu_ = 0, znakov_behu_ = 1; // the run of the last character asked
    std::size_t koniec_riadku_ = 0; // and the last line looked at
    bool riadok_utf8_ = false;
};

/// Whether the valid multi-byte UTF-8 character at `p` (`dlzka` bytes, `c`) in a file of the
/// single-byte page `k` is UTF-8 rather than that page's characters. A word is written in one
/// encoding: where the run of bytes beyond ASCII it stands in is not all UTF-8, or a letter of
/// the page's own bytes stands glued to it, it is the page's; where the run is two UTF-8
/// characters or more, or its line is UTF-8 throughout, it is UTF-8 (a page's text seldom forms
/// even two in a row). A character alone is UTF-8 where it is one text holds and its bytes in
/// the page would be no text (a symbol inside a word, a capital after a small letter).
bool utf8_v_stranke(
    kodovanie k, const unsigned char* p, std::size_t dlzka, char32_t c, const okolie_utf8& o);
