// The cells a character takes at a POSIX terminal: the locale's wcwidth, the width the
// terminal's own programs (the shell, the editors) draw it in.

#include "strana_obrazovky.h"

#include <cwchar>

int sirka_znaku(char32_t c)
{
    return wcwidth(static_cast<wchar_t>(c));
}
