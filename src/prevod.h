// The system's own converter for the encodings a listed file may be in: iconv on POSIX,
// MultiByteToWideChar on Windows. One implementation per platform.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "kodovanie.h"

/// The characters the bytes 0x80 to 0xFF stand for in the single-byte code page `k`, as the
/// system's converter reads them; 0 where the page defines none.
std::array<char32_t, 128> horna_polovica(kodovanie k);

/// Text in `k` (a code page, UTF-16 or UTF-32) converted to UTF-8, piece by piece: a character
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
    std::string zvysok_; // bytes of a character cut by the end of the last piece
};
