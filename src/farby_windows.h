// The Windows console's colours while a file is listed: as found, as the file has set them,
// and put back at Ctrl-C or when the window closes, which the console's own handler thread
// does.
#pragma once

#include "stit.h"

#include <windows.h>

/// Notes the attributes of the console `konzola` (nullptr: none) as found and, at a screen,
/// puts them back from the console's handler of Ctrl-C. Before anything is written.
void priprav_farby(HANDLE konzola, bool obrazovka);

/// Text drawn from now on takes the console's colours for `a`.
void nastav_farby(const atributy_textu& a);

/// The console's own attributes again.
void obnov_farby();

/// Held while text is written: the ending's handler never comes between a change of the
/// colours and the text it is for.
class zamok_farieb {
public:
    zamok_farieb();
    ~zamok_farieb();
    zamok_farieb(const zamok_farieb&) = delete;
    zamok_farieb& operator=(const zamok_farieb&) = delete;
};
