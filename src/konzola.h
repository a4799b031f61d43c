// What the viewer needs from the console it runs in. One implementation per platform.
#pragma once

#include <cstddef>

/// "pause": shows an invitation and waits for one key where a key can be pressed, then ends
/// the line. Without a keyboard at hand it only writes the invitation and the line end.
void cakaj_na_klaves();

/// "cls": leaves an empty screen with the cursor top left; writes nothing where output is no
/// screen.
void zmaz_obrazovku();

/// True when standard output is a screen, so that what is listed is flushed as it is written.
bool vystup_je_obrazovka();

/// Writes bytes of the listed file to standard output exactly as they are, with no line-end
/// translation on the way. A console that draws bytes in a code page of its own is handed the
/// file's UTF-8 characters as characters; one cut at the end of `data` waits for the rest.
void pis_obsah(const char* data, std::size_t n);

/// The listed file has ended: whatever pis_obsah held back goes out, and the next file starts
/// afresh.
void dopis_obsah();

/// Writes a message of the program's own, which may hold a file name as typed (UTF-8), in the
/// dialogue's line ends; a console draws the name's letters right.
void pis_text(const char* text);

/// Shows the prompt for the next answer, after everything written so far. Where a line editor
/// reads the answer, it is drawn by the editor when that starts, so that a redraw keeps it.
void ukaz_vyzvu(const char* vyzva);

/// A name the user gave, for recall in later answers where the console keeps none of its own.
void zapamataj_nazov(const char* nazov);

/// The next byte of the user's answers (UTF-8 for what was typed at a console), or EOF once
/// they have ended or can no longer be read.
int citaj_znak_odpovede();
