// UTF-8, read and written in one place: which bytes form a character and which it is, a
// character's bytes; and, for a console that draws bytes in a code page of its own, how to
// hand it UTF-8 characters whole.
#pragma once

#include <cstddef>
#include <string>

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

/// Draws valid UTF-8 `p` (`n` bytes), converted into `jednotiek` UTF-16 code units, by
/// `znaky(od, kolko)`, which draws `kolko` units from unit `od` on and returns how many it drew,
/// 0 when it failed. A console may draw fewer than asked: the next call goes on after them.
/// Once it fails (or there are no units to draw), what is not on the screen yet goes to `bajty`
/// as UTF-8, from the first character not drawn whole, so no text is written twice. (A
/// character of two units cut after its first draws nothing of its own and goes whole.)
template <typename Z, typename B>
void pis_utf16(const char* p, std::size_t n, std::size_t jednotiek, Z znaky, B bajty)
{
    std::size_t od = 0;
    while (od < jednotiek) {
        const std::size_t z = znaky(od, jednotiek - od);
        if (z == 0 || z > jednotiek - od)
            break;
        od += z;
    }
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

/// Splits the bytes of a file into runs for such a console: runs that hold UTF-8 characters
/// beyond ASCII, to be drawn as those characters, and runs of bytes, to be drawn in the code
/// page as they are (ASCII, and bytes that are no UTF-8, as in a file in that code page).
/// A character cut by the end of a piece is held back until the next piece.
class delenie_utf8 {
public:
    /// `bez_bom`: a UTF-8 byte order mark at the very start is not to be drawn.
    explicit delenie_utf8(bool bez_bom)
        : bez_bom_(bez_bom)
        , zaciatok_(bez_bom)
    {
    }

    /// Hands the runs of the next piece, in order, to `znaky` (valid UTF-8) and `bajty`.
    template <typename Z, typename B> void pridaj(const char* p, std::size_t n, Z znaky, B bajty);

    /// The end of the text: what was held back goes out as bytes, and the next text starts
    /// afresh.
    template <typename B> void koniec(B bajty)
    {
        if (dlzka_ > 0)
            bajty(zvysok_, dlzka_);
        dlzka_ = 0;
        zaciatok_ = bez_bom_;
    }

private:
    bool bez_bom_;
    bool zaciatok_; // nothing of the text has gone out yet, so a byte order mark may come
    char zvysok_[4] {};
    std::size_t dlzka_ = 0;
    std::string spojene_; // what was held back and the piece after it
};

template <typename Z, typename B>
void delenie_utf8::pridaj(const char* p, std::size_t n, Z znaky, B bajty)
{
    if (dlzka_ > 0) {
        spojene_.assign(zvysok_, dlzka_);
        spojene_.append(p, n);
        p = spojene_.data();
        n = spojene_.size();
        dlzka_ = 0;
    }
    if (zaciatok_) {
        static constexpr char bom[] = "\xef\xbb\xbf";
        const std::size_t k = n < 3 ? n : 3;
        if (std::char_traits<char>::compare(p, bom, k) == 0) {
            if (k < 3) { // perhaps a byte order mark, cut short: wait for the rest
                std::char_traits<char>::copy(zvysok_, p, k);
                dlzka_ = k;
                return;
            }
            p += 3;
            n -= 3;
        }
        zaciatok_ = false;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    // The run being built: [od, i), holding characters beyond ASCII or bytes that are no
    // UTF-8, never both. Plain ASCII goes with either.
    std::size_t od = 0, i = 0;
    bool ma_znaky = false, ma_bajty = false;
    const auto vypust = [&] {
        if (i > od)
            ma_znaky ? znaky(p + od, i - od) : bajty(p + od, i - od);
        od = i;
        ma_znaky = ma_bajty = false;
    };
    while (i < n) {
        const kus_utf8 k = rozpoznaj_utf8(b + i, n - i);
        if (k.druh == druh_utf8::neuplny) {
            vypust();
            std::char_traits<char>::copy(zvysok_, p + i, k.dlzka);
            dlzka_ = k.dlzka;
            return;
        }
        if (k.druh == druh_utf8::znak && ma_bajty)
            vypust();
        if (k.druh == druh_utf8::neplatny && ma_znaky)
            vypust();
        ma_znaky = ma_znaky || k.druh == druh_utf8::znak;
        ma_bajty = ma_bajty || k.druh == druh_utf8::neplatny;
        i += k.dlzka;
    }
    vypust();
}
