// Reading a name typed at the Windows console: the console's own editing and recall, and Tab
// completing file names.
#pragma once

#include <string>
#include <windows.h>

/// Reads one line typed at the console `h` into `w`, its line end included (empty when
/// nothing could be read). Tab completes a file or directory name from the directory the line
/// names, the working one when it names none; a second Tab lists the candidates under the line
/// and draws `vyzva` and the line again.
void citaj_riadok_konzoly(HANDLE h, const char* vyzva, std::wstring& w);
