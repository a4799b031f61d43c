// The encodings of listed files converted by the system's MultiByteToWideChar, then to UTF-8
// for the console's WriteConsoleW path that UTF-8 files already take.

#include "prevod.h"

#include "posudok.h"
#include "utf16.h"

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

/// p[0, n) in `k` as UTF-16 onto `w`; a character cut at the end goes to `zvysok`.
void preved(kodovanie k, const char* p, std::size_t n, std::wstring& w, rozrezany_znak& zvysok)
{
    if (je_utf32(k) || je_utf16(k)) {
        const std::size_t cele = cele_znaky(k, p, n);
        zvysok.drz(p + cele, n - cele);
        if (je_utf32(k))
            utf32_na_utf16(k, std::string_view(p, cele), w);
        else
            utf16_jednotky(k, std::string_view(p, cele), w);
        return;
    }
    // One byte a character: nothing is ever cut.
    const std::size_t od = w.size();
    w.resize(od + n);
    const int d = MultiByteToWideChar(
        kodova_stranka(k), 0, p, static_cast<int>(n), w.data() + od, static_cast<int>(n));
    w.resize(od + static_cast<std::size_t>(d > 0 ? d : 0));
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
