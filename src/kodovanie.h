// The encodings a listed file may be in, and the families of languages their pages are for.
#pragma once

#include <array>
#include <cstddef>

/// The encodings the viewer tells apart.
enum class kodovanie {
    ziadne, ///< none sure: ASCII so far, a binary file, a page the judgement cannot tell
    utf8,
    utf16le,
    utf16be,
    utf32le, ///< with its byte order mark
    utf32be, ///< with its byte order mark
    // Central European
    cp1250, ///< windows-1250
    iso8859_2,
    cp852, ///< IBM852, the DOS and console code page
    mac_ce, ///< Mac Central European
    // Western
    cp1252, ///< windows-1252
    iso8859_1,
    iso8859_15,
    cp437, ///< IBM437, the first PC's page
    cp850, ///< IBM850, DOS Western
    mac_roman, ///< Mac OS Roman
    // Cyrillic
    cp1251, ///< windows-1251
    koi8_r,
    koi8_u,
    cp866, ///< IBM866, DOS Cyrillic
    iso8859_5,
    // Pages of one language or a few
    cp1254, ///< windows-1254, Turkish
    iso8859_9, ///< Turkish
    cp1257, ///< windows-1257, Baltic
    iso8859_13, ///< Baltic
    iso8859_4, ///< Baltic, the older page of Lithuanian and Latvian
    cp1253, ///< windows-1253, Greek
    iso8859_7, ///< Greek
    cp1255, ///< windows-1255, Hebrew
    iso8859_8, ///< Hebrew
    cp1256, ///< windows-1256, Arabic and Persian
    iso8859_6, ///< Arabic
};

/// Which pages a language is written in; a page is for one family.
enum class rodina_jazyka {
    stredna, ///< Central European Latin
    zapadna, ///< Western Latin, Nordic included
    cyrilika,
    baltska, ///< Lithuanian, Latvian, Estonian
    turecka,
    grecka,
    hebrejska,
    arabska, ///< Arabic and Persian
    ziadna, ///< UTF-8, UTF-16 and UTF-32, or no encoding at all
};

/// The name the encoding goes by (iconv's, as uchardet prints it too).
const char* meno_kodovania(kodovanie k);

/// The family of languages the page `k` is for (ziadna for Unicode and ziadne).
rodina_jazyka rodina_kodovania(kodovanie k);

/// A single-byte page: one byte, one character.
bool jednobajtove(kodovanie k);

/// One single-byte page the judgement reads: its encoding, iconv's name, its family, and the
/// characters of its bytes 0x80 to 0xFF (0 where it has none).
struct opis_stranky {
    kodovanie k;
    const char* meno;
    rodina_jazyka rodina;
    const std::array<char32_t, 128>* znaky;
};

/// Every single-byte page, Windows' own first in each family: where two pages draw a file's
/// bytes as the same letters, the first of them is chosen. Generated from iconv's tables
/// (src/tabulky/stranky.cpp), so that every platform reads a page alike.
extern const opis_stranky stranky[];
extern const std::size_t pocet_stranok;
