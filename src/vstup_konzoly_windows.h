// Reading a name typed at the Windows console: the console's own editing and recall, and Tab
// completing file names.
#pragma once

#include <string>
#include <windows.h>

/// Reads one line typed at the console `h` into `w`, its line end included (empty when
/// nothing could be read). With `doplnanie` (the line is shown on the console that standard
/// output is), Tab at the end of the line completes a file or directory name from the
/// directory the line names, the working one when it names none, and a second Tab lists the
/// candidates under the line and draws `vyzva` and the line again; Tab inside the line only
/// takes the cursor to its end, so that what the screen shows is what is read.
void citaj_riadok_konzoly(HANDLE h, const char* vyzva, bool doplnanie, std::wstring& w);

/// Waits for one key pressed at the console `h`, read whole as the console gives it, and
/// returns its character (0 for a key with none: an arrow, F5). A key that is only Shift,
/// Ctrl, Alt, Windows or a lock is no key here. 0 too when the console can give no more.
wchar_t precitaj_klaves_konzoly(HANDLE h);
