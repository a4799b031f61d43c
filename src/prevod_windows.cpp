// UTF-16 and UTF-32 files converted to UTF-8 for the console's WriteConsoleW path that UTF-8
// files already take: UTF-16's units as they are, UTF-32's by hand (Windows has no converter
// for it), then WideCharToMultiByte. A single-byte page is read from its generated table.

#include "prevod.h"

#include "posudok.h"
#include "utf16.h"

#include <string_view>
#include <windows.h>

namespace {

void pridaj_utf8(const wchar_t* w, int n, std::string& von)
{
    if (n <= 0)
        return;
    const int d = WideCharToMultiByte(CP_UTF8, 0, w, n, nullptr, 0, nullptr, nullptr);
    const std::size_t od = von.size();
    von.resize(od + static_cast<std::size_t>(d));
    WideCharToMultiByte(CP_UTF8, 0, w, n, von.data() + od, d, nullptr, nullptr);
}

bool je_utf32(kodovanie k)
{
    return k == kodovanie::utf32le || k == kodovanie::utf32be;
}

/// UTF-32 in `k`'s byte order as UTF-16, a whole unit at a time: Windows has no converter of
/// its own for it, and each unit is one character.
void utf32_na_utf16(kodovanie k, std::string_view dnu, std::wstring& w)
{
    for (std::size_t i = 0; i + 4 <= dnu.size(); i += 4) {
        char32_t c = 0;
        for (std::size_t j = 0; j < 4; ++j)
            c = c << 8 | static_cast<unsigned char>(dnu[i + (k == kodovanie::utf32le ? 3 - j : j)]);
        if (c > 0x10ffff || je_polovica_dvojice(c))
            c = 0xfffd;
        if (c >= 0x10000) {
            w += static_cast<wchar_t>(horna_jednotka(c));
            w += static_cast<wchar_t>(dolna_jednotka(c));
        } else {
            w += static_cast<wchar_t>(c);
        }
    }
}

/// The whole units of UTF-16 in `k`'s byte order.
void utf16_jednotky(kodovanie k, std::string_view dnu, std::wstring& w)
{
    for (std::size_t i = 0; i + 2 <= dnu.size(); i += 2) {
        const auto a = static_cast<unsigned char>(dnu[i]);
        const auto b = static_cast<unsigned char>(dnu[i + 1]);
        w += static_cast<wchar_t>(k == kodovanie::utf16le ? a | b << 8 : b | a << 8);
    }
}

/// p[0, n) in `k` (UTF-16 or UTF-32) as UTF-16 onto `w`; a character cut at the end goes to
/// `zvysok`.
void preved(kodovanie k, const char* p, std::size_t n, std::wstring& w, rozrezany_znak& zvysok)
{
    const std::size_t cele = cele_znaky(k, p, n);
    zvysok.drz(p + cele, n - cele);
    if (je_utf32(k))
        utf32_na_utf16(k, std::string_view(p, cele), w);
    else
        utf16_jednotky(k, std::string_view(p, cele), w);
}

} // namespace

prevod::prevod(kodovanie k)
    : k_(k)
{
}

prevod::~prevod() = default;

void prevod::pridaj(const char* p, std::size_t n, std::string& von)
{
    // All the units go to the system's converter at once, the character cut last time with
    // them, so that a lone surrogate is judged in its place.
    const auto dlzka = [this](const char* z, std::size_t m) { return dlzka_znaku(k_, z, m); };
    std::wstring w;
    zvysok_.pridaj(
        p, n, dlzka, [this, &w](const char* z, std::size_t m) { preved(k_, z, m, w, zvysok_); });
    pridaj_utf8(w.data(), static_cast<int>(w.size()), von);
}

void prevod::koniec(std::string& von)
{
    if (!zvysok_.prazdny())
        von += nahradny_znak_utf8;
    zvysok_.zahod();
}

predpoklad predpoklad_systemu()
{
    return predpoklad_stranok(GetACP(), GetOEMCP());
}
