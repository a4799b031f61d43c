// A file name as a screen may show it: every character that would move the cursor, hide
// itself or turn the text around it (a line feed, a tab, a bidi override, a zero-width space),
// and every byte that forms no character, as a visible mark. Platform-free.
#pragma once

#include <string>
#include <string_view>

/// Whether the character `z` of a name must be shown as a mark: C0, DEL and C1 controls, the
/// line and paragraph separators, the bidi controls, and the characters that draw nothing
/// (zero-width spaces and joiners, soft hyphen, word joiner, byte order mark, tags, fillers).
bool je_skryty_znak(char32_t z);

/// How a screen draws the bytes of a name.
enum class pismo_obrazovky {
    utf8, ///< UTF-8; a byte that forms no character is marked
    bajty, ///< a byte a character: bytes 0x80 to 0x9F are C1 controls, all others letters
    utf8_alebo_stranka, ///< UTF-8, and a byte that forms none a letter of a code page (Windows)
};

/// `nazov` with those characters and the bytes that form no character of the screen's
/// encoding as marks: ^J, ^I, ^? for C0 and DEL; <U+202E> for a character; <FF> for a byte.
/// Each mark stands between `pred` and `za` (reverse video on and off, or nothing).
std::string nazov_so_znackami(std::string_view nazov, pismo_obrazovky pismo,
    std::string_view pred = {}, std::string_view za = {});

/// The same for a screen that draws UTF-8 (`utf8`) or a byte a character.
inline std::string nazov_so_znackami(
    std::string_view nazov, bool utf8, std::string_view pred = {}, std::string_view za = {})
{
    return nazov_so_znackami(
        nazov, utf8 ? pismo_obrazovky::utf8 : pismo_obrazovky::bajty, pred, za);
}
