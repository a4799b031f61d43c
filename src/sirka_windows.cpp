// The cells a character takes at the Windows console, which has no wcwidth: the system's
// character types (GetStringTypeW) tell combining marks and East Asian full-width letters,
// which the console draws in none and in two cells.

#include "strana_obrazovky.h"

#include <windows.h>

int sirka_znaku(char32_t c)
{
    if (c >= 0x10000) {
        // Past the 16 bits the types are given for: the ideographs of planes 2 and 3 are wide.
        return c >= 0x20000 && c <= 0x3fffd ? 2 : 1;
    }
    const wchar_t w = static_cast<wchar_t>(c);
    WORD typ = 0;
    if (!GetStringTypeW(CT_CTYPE3, &w, 1, &typ))
        return 1;
    if (typ & C3_NONSPACING)
        return 0;
    if (typ & (C3_FULLWIDTH | C3_IDEOGRAPH))
        return 2;
    if ((typ & (C3_HIRAGANA | C3_KATAKANA)) && !(typ & C3_HALFWIDTH))
        return 2;
    return 1;
}
