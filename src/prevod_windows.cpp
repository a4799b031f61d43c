// The encodings of listed files converted by the system's MultiByteToWideChar, then to UTF-8
// for the console's WriteConsoleW path that UTF-8 files already take.

#include "prevod.h"

#include "posudok.h"

#include <string_view>
#include <windows.h>

namespace {

/// The number Windows gives each page.
struct cislo_stranky {
    kodovanie k;
    UINT cislo;
};

constexpr cislo_stranky cisla[] = {
    { kodovanie::cp1250, 1250 },
    { kodovanie::iso8859_2, 28592 },
    { kodovanie::cp852, 852 },
    { kodovanie::mac_ce, 10029 },
    { kodovanie::cp1252, 1252 },
    { kodovanie::iso8859_1, 28591 },
    { kodovanie::iso8859_15, 28605 },
    { kodovanie::cp850, 850 },
    { kodovanie::cp437, 437 },
    { kodovanie::mac_roman, 10000 },
    { kodovanie::cp1251, 1251 },
    { kodovanie::koi8_r, 20866 },
    { kodovanie::koi8_u, 21866 },
    { kodovanie::cp866, 866 },
    { kodovanie::iso8859_5, 28595 },
    { kodovanie::cp1254, 1254 },
    { kodovanie::iso8859_9, 28599 },
    { kodovanie::cp1257, 1257 },
    { kodovanie::iso8859_13, 28603 },
    { kodovanie::cp1253, 1253 },
    { kodovanie::iso8859_7, 28597 },
    { kodovanie::cp1255, 1255 },
    { kodovanie::iso8859_8, 28598 },
};

UINT kodova_stranka(kodovanie k)
{
    for (const cislo_stranky& c : cisla) {
        if (c.k == k)
            return c.cislo;
    }
    return CP_UTF8;
}

void pridaj_utf8(const wchar_t* w, int n, std::string& von)
{
    if (n <= 0)
        return;
    const int d = WideCharToMultiByte(CP_UTF8, 0, w, n, nullptr, 0, nullptr, nullptr);
    const std::size_t od = von.size();
    von.resize(od + static_cast<std::size_t>(d));
    WideCharToMultiByte(CP_UTF8, 0, w, n, von.data() + od, d, nullptr, nullptr);
}

bool je_utf16(kodovanie k)
{
    return k == kodovanie::utf16le || k == kodovanie::utf16be;
}

bool je_utf32(kodovanie k)
{
    return k == kodovanie::utf32le || k == kodovanie::utf32be;
}

} // namespace

std::array<char32_t, 128> horna_polovica(kodovanie k)
{
    std::array<char32_t, 128> t {};
    for (int b = 0x80; b <= 0xff; ++b) {
        const char c = static_cast<char>(b);
        wchar_t w[2];
        if (MultiByteToWideChar(kodova_stranka(k), MB_ERR_INVALID_CHARS, &c, 1, w, 2) == 1)
            t[b - 0x80] = w[0];
    }
    return t;
}

prevod::prevod(kodovanie k)
    : k_(k)
{
}

prevod::~prevod() = default;

void prevod::pridaj(const char* p, std::size_t n, std::string& von)
{
    // Only a cut unit of UTF-16 or UTF-32 is ever held back; single-byte pages are converted
    // in place.
    std::string spojene;
    if (!zvysok_.empty()) {
        spojene = zvysok_ + std::string(p, n);
        zvysok_.clear();
    }
    const std::string_view dnu = spojene.empty() ? std::string_view(p, n) : spojene;
    std::wstring w;
    if (je_utf32(k_)) {
        // Windows has no converter of its own for UTF-32: each unit is one character.
        const std::size_t jednotiek = dnu.size() / 4;
        for (std::size_t i = 0; i < jednotiek; ++i) {
            char32_t c = 0;
            for (std::size_t j = 0; j < 4; ++j) {
                const auto b = static_cast<unsigned char>(
                    dnu[4 * i + (k_ == kodovanie::utf32le ? 3 - j : j)]);
                c = c << 8 | b;
            }
            if (c > 0x10ffff || (c >= 0xd800 && c < 0xe000))
                c = 0xfffd;
            if (c >= 0x10000) {
                w += static_cast<wchar_t>(0xd800 + ((c - 0x10000) >> 10));
                w += static_cast<wchar_t>(0xdc00 + ((c - 0x10000) & 0x3ff));
            } else {
                w += static_cast<wchar_t>(c);
            }
        }
        zvysok_ = std::string(dnu.substr(4 * jednotiek));
    } else if (je_utf16(k_)) {
        // Whole code units; a surrogate pair cut by the end waits whole for the next piece.
        std::size_t jednotiek = dnu.size() / 2;
        const auto jednotka = [&](std::size_t i) {
            const auto a = static_cast<unsigned char>(dnu[2 * i]);
            const auto b = static_cast<unsigned char>(dnu[2 * i + 1]);
            return static_cast<wchar_t>(k_ == kodovanie::utf16le ? a | b << 8 : b | a << 8);
        };
        if (jednotiek > 0 && jednotka(jednotiek - 1) >= 0xd800 && jednotka(jednotiek - 1) < 0xdc00)
            --jednotiek;
        for (std::size_t i = 0; i < jednotiek; ++i)
            w += jednotka(i);
        zvysok_ = std::string(dnu.substr(2 * jednotiek));
    } else {
        // One byte a character: nothing is ever cut.
        w.resize(dnu.size());
        const int d = MultiByteToWideChar(kodova_stranka(k_), 0, dnu.data(),
            static_cast<int>(dnu.size()), w.data(), static_cast<int>(w.size()));
        w.resize(static_cast<std::size_t>(d > 0 ? d : 0));
    }
    pridaj_utf8(w.data(), static_cast<int>(w.size()), von);
}

void prevod::koniec(std::string& von)
{
    if (!zvysok_.empty())
        von += "\xef\xbf\xbd";
    zvysok_.clear();
}

predpoklad predpoklad_systemu()
{
    return predpoklad_stranok(GetACP(), GetOEMCP());
}
