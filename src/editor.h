// The line editor at the name prompt of a POSIX terminal: editing, recall of earlier names and
// completion of file names. The console (konzola_posix.cpp) decides when it is used; the
// terminal's modes and signals belong to terminal_posix.h, through whose hold the console runs
// it. The editor sets its own modes only inside that hold.
#pragma once

#include <cstddef>
#include <string>

/// Whether this build has a line editor at all.
bool editor_zabudovany();

/// Reads one answer typed at the terminal on standard input, drawn on standard output after
/// `vyzva`, its prompt, while the terminal is held (terminal_posix.h): drawn again after
/// Ctrl-Z and fg, and when the window changes size. The prompt starts where the cursor stands,
/// `stlpec` cells (counted as if no row wrapped) after the start of its line. On true `riadok`
/// holds the line and its line end; false when no more will come (Ctrl-D on an empty line, a
/// hang-up, a read that failed).
bool edituj_riadok(const char* vyzva, std::size_t stlpec, std::string& riadok);

/// Lets Up and Down recall `nazov` in later answers of this run. Kept in memory only.
void pridaj_do_historie(const char* nazov);
