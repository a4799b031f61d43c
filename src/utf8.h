// UTF-8, read and written in one place: which bytes form a character and which it is, a
// character's bytes; and how a console that draws UTF-16 is handed them whole.
#pragma once

#include <cstddef>

/// What the bytes at the start of a piece of text are, as UTF-8.
enum class druh_utf8 {
    ascii, ///< one byte below 0x80
    znak, ///< a whole character of two to four bytes
    neplatny, ///< a byte that starts no valid character: overlong, a surrogate, past U+10FFFF
    neuplny, ///< the valid start of a character that the piece cuts short
};

struct kus_utf8 {
    druh_utf8 druh;
    std::size_t dlzka; ///< bytes it takes: 1 for ascii and neplatny, all that is left for neuplny
    char32_t kod = 0; ///< the character, for ascii and znak; 0 for the others
};

/// The bytes of the UTF-8 character that `prvy` starts: 2 to 4 for a lead byte, 1 for anything
/// else (ASCII, a continuation byte, a byte that never starts a character).
std::size_t dlzka_utf8(unsigned char prvy);

/// What starts at `p`, of `n` bytes (at least 1), and which character it is. The one UTF-8
/// decoder: a lead byte gives the length, and the second byte's range shuts out overlong
/// forms, the surrogates and whatever lies past U+10FFFF.
kus_utf8 rozpoznaj_utf8(const unsigned char* p, std::size_t n);

/// The bytes, 1 to `n`, that a terminal sends for one character at `p`: a lead byte and the
/// continuation bytes up to the length it announces, whether or not they form a valid
/// character (a key is whatever one press sent); 0 while they are cut short.
std::size_t dlzka_sekvencie_utf8(const unsigned char* p, std::size_t n);

/// Writes `kod` as UTF-8 into `von` (room for 4 bytes); returns the bytes written, 0 for a
/// surrogate or a number past U+10FFFF.
std::size_t zapis_utf8(char32_t kod, char* von);

/// The byte order mark in UTF-8, which Notepad and other tools put at the start of a text.
inline constexpr char znacka_utf8[] = "\xef\xbb\xbf";

/// U+FFFD, which stands for bytes that form no character, in UTF-8.
inline constexpr char nahradny_znak_utf8[] = "\xef\xbf\xbd";

/// Draws `jednotiek` UTF-16 code units by `znaky(od, kolko)`, which draws `kolko` units from
/// unit `od` on and returns how many it drew, 0 when it failed. A console may draw fewer than
/// asked: the next call goes on after them. Returns the units drawn before a call failed.
template <typename Z> std::size_t kresli_utf16(std::size_t jednotiek, Z znaky)
{
    std::size_t od = 0;
    while (od < jednotiek) {
        const std::size_t z = znaky(od, jednotiek - od);
        if (z == 0 || z > jednotiek - od)
            break;
        od += z;
    }
    return od;
}

/// Draws valid UTF-8 `p` (`n` bytes), converted into `jednotiek` UTF-16 code units, by
/// `znaky` as kresli_utf16 does. Once it fails (or there are no units to draw), what is not
/// on the screen yet goes to `bajty` as UTF-8, from the first character not drawn whole, so no
/// text is written twice. (A character of two units cut after its first draws nothing of its
/// own and goes whole.)
template <typename Z, typename B>
void pis_utf16(const char* p, std::size_t n, std::size_t jednotiek, Z znaky, B bajty)
{
    const std::size_t od = kresli_utf16(jednotiek, znaky);
    if (od == jednotiek && jednotiek > 0)
        return;
    std::size_t bajt = 0;
    for (std::size_t cely = 0; bajt < n;) {
        const std::size_t d = dlzka_utf8(static_cast<unsigned char>(p[bajt]));
        cely += d == 4 ? 2 : 1; // beyond U+FFFF: a surrogate pair
        if (cely > od)
            break;
        bajt += d;
    }
    if (bajt < n)
        bajty(p + bajt, n - bajt);
}
