// The encodings of listed files converted by the system's MultiByteToWideChar, then to UTF-8
// for the console's WriteConsoleW path that UTF-8 files already take.

#include "prevod.h"

#include <string_view>
#include <windows.h>

namespace {

UINT kodova_stranka(kodovanie k)
{
    return cislo_stranky_windows(k);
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
    // Only a cut UTF-16 unit is ever held back; single-byte pages are converted in place.
    std::string spojene;
    if (!zvysok_.empty()) {
        spojene = zvysok_ + std::string(p, n);
        zvysok_.clear();
    }
    const std::string_view dnu = spojene.empty() ? std::string_view(p, n) : spojene;
    std::wstring w;
    if (je_utf16(k_)) {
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
