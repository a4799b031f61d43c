// One turn of the dialogue and the paged listing it hands an open file to.
#pragma once

#include <cstdio>
#include <string>

/// What vypis_subor returns when the user asked to end; main compares against this very value.
inline constexpr double koniec_dialogu = 2.2;
/// What vypis_subor returns when the named file could not be opened.
inline constexpr double subor_nedostupny = 1.1;
/// What vypis_subor returns when the file was opened and listed.
inline constexpr double subor_vypisany = 0.5;

/// The stream of the latest open attempt; null when it failed and again once listed.
extern FILE* fr;
/// The name the latest turn opened (or tried to), as typed, without its line end.
extern std::string nazov_suboruOK;

/// Asks for one file name and lists that file; returns one of the three codes above.
double vypis_subor();

/// Writes the whole of an open stream 23 lines a page (fewer on a screen too short for them),
/// then closes it; the stream is gone on return.
void vypis(FILE* file);
