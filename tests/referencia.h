// The listing's page breaks two ways: the plain loop that reads one character at a time, and
// the block scan the program uses, fed with blocks of whatever sizes a test chooses.
#pragma once

#include "strana.h"

#include <algorithm>
#include <string>

/// The one-character-at-a-time listing: the counter starts at 1, each line end adds one, and
/// when it is a multiple of 24 the page breaks (written as `zlom`) and the counter steps on.
inline std::string po_znakoch(const std::string& obsah, const std::string& zlom)
{
    std::string r;
    int i = 1;
    for (const char c : obsah) {
        if (c == '\n')
            ++i;
        r += c;
        if (i % 24 == 0) {
            r += zlom;
            ++i;
        }
    }
    return r;
}

/// The block scan over blocks whose sizes `dalsi_blok` (returning at least 1) chooses.
template <typename F>
std::string po_blokoch(const std::string& obsah, const std::string& zlom, F dalsi_blok)
{
    std::string r;
    int zostava = riadkov_na_stranu;
    for (std::size_t od = 0; od < obsah.size();) {
        const std::size_t n = std::min<std::size_t>(dalsi_blok(), obsah.size() - od);
        const char* p = obsah.data() + od;
        const char* const koniec = p + n;
        while (const char* z = najdi_koniec_strany(p, koniec, zostava)) {
            r.append(p, z);
            r += zlom;
            zostava = riadkov_na_stranu;
            p = z;
        }
        r.append(p, koniec);
        od += n;
    }
    return r;
}
