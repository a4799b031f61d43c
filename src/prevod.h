// The system's own converter for UTF-16 and UTF-32 files: iconv on POSIX, WideCharToMultiByte
// on Windows. One implementation per platform. (A single-byte page is read from its generated
// table, the same on both.)
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "kodovanie.h"
#include "rozrezany_znak.h"
#include "utf8.h"

/// The bytes of one code unit of `k`: 2 in UTF-16, 4 in UTF-32, 1 in UTF-8 and a code page.
inline std::size_t dlzka_jednotky(kodovanie k)
{
    switch (k) {
    case kodovanie::utf16le:
    case kodovanie::utf16be:
        return 2;
    case kodovanie::utf32le:
    case kodovanie::utf32be:
        return 4;
    default:
        return 1;
    }
}

/// The bytes a character of `k` takes, as far as its first `n` bytes at `p` tell (n at least
/// 1): what the converters wait for when a block cuts one short. UTF-16 takes one unit, two
/// for a high surrogate; UTF-32 one unit; a code page one byte.
inline std::size_t dlzka_znaku(kodovanie k, const char* p, std::size_t n)
{
    const auto bajt = [p](std::size_t i) { return static_cast<unsigned char>(p[i]); };
    switch (k) {
    case kodovanie::ziadne:
    case kodovanie::utf8:
        return dlzka_utf8(bajt(0));
    case kodovanie::utf16le:
    case kodovanie::utf16be: {
        if (n < 2)
            return 2;
        const unsigned char vysoky = k == kodovanie::utf16le ? bajt(1) : bajt(0);
        return vysoky >= 0xd8 && vysoky < 0xdc ? 4 : 2;
    }
    default:
        return dlzka_jednotky(k);
    }
}

/// Of p[0, n) in UTF-16 or UTF-32 (`k`), the bytes from the start that hold whole units, less
/// a last one that is a high surrogate, whose pair the end cuts: what follows them is a
/// character cut short, to be held for the next piece.
inline std::size_t cele_znaky(kodovanie k, const char* p, std::size_t n)
{
    const std::size_t jednotka = dlzka_jednotky(k);
    std::size_t cele = n / jednotka * jednotka;
    if (cele > 0 && dlzka_znaku(k, p + cele - jednotka, jednotka) > jednotka)
        cele -= jednotka;
    return cele;
}

/// Text in `k` (UTF-16 or UTF-32) converted to UTF-8, piece by piece: a character
/// cut by the end of a piece waits for the rest. A byte (a unit of UTF-16 or UTF-32) the
/// encoding gives no character becomes U+FFFD.
class prevod {
public:
    explicit prevod(kodovanie k);
    ~prevod();
    prevod(const prevod&) = delete;
    prevod& operator=(const prevod&) = delete;

    /// Appends to `von` what `p` holds.
    void pridaj(const char* p, std::size_t n, std::string& von);
    /// The end of the text: a character cut short becomes U+FFFD.
    void koniec(std::string& von);

private:
    kodovanie k_;
    void* stav_ = nullptr; // the converter's own
    rozrezany_znak zvysok_; // a character cut by the end of the last piece
};
