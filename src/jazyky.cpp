// The fold the language tables were counted with, read from its generated table.

#include "jazyky.h"

#include <algorithm>

char32_t male(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
    const male_pismeno* koniec = male_pismena + pocet_malych_pismen;
    const male_pismeno* m = std::lower_bound(
        male_pismena, koniec, c, [](const male_pismeno& p, char32_t z) { return p.velke < z; });
    return m != koniec && m->velke == c ? m->male : c;
}
