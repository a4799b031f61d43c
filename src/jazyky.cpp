// The fold the language tables were counted with, read from its generated table.

#include "jazyky.h"

#include <algorithm>

// Folds and classifies code points: male searches the sorted capitals table, je_pismeno tests
// fixed ranges, and je_velke and pismo build on them, so changing a range there shifts their
// answers too.
char32_t male(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
    const male_pismeno* koniec = male_pismena + pocet_malych_pismen;
    const male_pismeno* m = std::lower_bound(
        male_pismena, koniec, c, [](const male_pismeno& p, char32_t z) { return p.velke < z; });
    // The search stops at the first capital not below c, which may be another letter or the end,
    // so both are checked.
    return m != koniec && m->velke == c ? m->male : c;
}

bool je_pismeno(char32_t c)
{
    // Setting bit 0x20 folds case: 'A' 0x41 becomes 0x61, while '@' 0x40 becomes 0x60, just below
    // 'a'.
    if (c < 0x80)
        return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    if (c >= 0xc0 && c <= 0x24f)
        return c != 0xd7 && c != 0xf7;
    if (c >= 0x370 && c <= 0x3ff)
        return c != 0x374 && c != 0x375 && c != 0x37a && c != 0x37e && c != 0x384 && c != 0x385
            && c != 0x387;
    return (c >= 0x400 && c <= 0x4ff) || (c >= 0x5d0 && c <= 0x5ea) || c == 0xaa || c == 0xba
        || c == 0xb5 || (c >= 0x621 && c <= 0x64a && c != 0x640) || (c >= 0x671 && c <= 0x6d3);
}

bool je_velke(char32_t c)
{
    return je_pismeno(c) && male(c) != c && !(c >= 0x600 && c <= 0x6ff);
}

int pismo(char32_t c)
{
    if (!je_pismeno(c))
        return 0;
    // Takes in 0xaa, 0xb5 and 0xba, so the micro sign counts as Latin, not Greek.
    if (c < 0x370)
        return 1;
    if (c < 0x400)
        return 2;
    if (c < 0x500)
        return 3;
    // je_pismeno has left only Hebrew below 0x600 and Arabic above; a range added there needs its
    // own case here.
    return c < 0x600 ? 4 : 5;
}
