// What the viewer needs from the console it runs in, one line a call. One implementation per
// platform.
//
// Rules every call keeps. Where output is no screen (a pipe, a file, /dev/null, NUL) the listed
// file's bytes go out exactly as they are, and the page break neither waits nor clears: a wait
// nobody sees would eat the keys meant for the next answer, and of the clears only the last
// page would ever be seen. At a screen the file goes through the screen stage (stit.h), and the
// program's own texts are never drawn in a file's colours.
//
// Who writes what: the listed file's bytes reach standard output only through pis_obsah (and
// odosli_blok, dopis_obsah); the program's own texts through pis_text, pis_nazov, ukaz_vyzvu
// and zlom_strany, except two that FCE writes itself through stdio, as plain ASCII means the
// same to every console: the message for a name that does not open (puts) and the line end
// when the answers have ended (putchar). The line editor draws the prompt, the answer being
// typed and Tab's list of names (each name through the screen stage), and nothing else.
#pragma once

#include <cstddef>
#include <string>

/// What standard output is, asked once for the run.
struct druh_vystupu {
    bool je = false; ///< a screen (a terminal, a console): a person reads what is written
    bool maze = false; ///< it can be cleared by us
    bool editor = false; ///< answers are typed at it in a line editor of ours
    bool kresli_utf8 = false; ///< a screen that draws UTF-8: a file in a page we know is converted
    /// Where output is no screen: the bytes one write hands over (0: the platform's own way).
    std::size_t zapis = 0;
};

/// Works the answer out, each platform its own way; only obrazovka_vystupu calls it.
druh_vystupu zisti_obrazovku();

/// The answer for this run; inline, as it is asked several times a page.
inline const druh_vystupu& obrazovka_vystupu()
{
    static const druh_vystupu o = zisti_obrazovku();
    return o;
}

/// Readies the console before anything is written: main calls it first.
void priprav_konzolu();

/// The break under a full page: default attributes, a blank line, "pause", then "cls"; at a
/// screen the next page is sized anew to it. Returns whether something went out now, so that a
/// failure is to be asked for now.
bool zlom_strany();

/// The next bytes of the listed file; a character or sequence cut at the end waits for the rest.
/// Returns how many it took: all of them, but at a screen, which measures each page as it draws
/// it (strana_obrazovky.h) and takes nothing past the end of a full one.
std::size_t pis_obsah(const char* data, std::size_t n);

/// Whether the page on the screen is full, to be broken before more is handed on. Never where
/// output is no screen: the listing counts the lines of those pages itself.
bool strana_plna();

/// The block handed to pis_obsah is about to be read over: what of it waits goes out now.
void odosli_blok();

/// The listed file has ended: what pis_obsah held back goes out; the next file starts afresh.
void dopis_obsah();

/// Whether writing standard output has failed, by any of the ways above.
bool vystup_zlyhal();

/// The screen's default attributes back, where the listed file changed them.
void obnov_atributy();

/// A message of ours, which may hold a name as typed (UTF-8), in the dialogue's line ends.
void pis_text(const char* text);

/// A file name inside a message of ours: at a screen its hidden characters as marks (znacky.h).
void pis_nazov(const char* nazov);

/// Shows the prompt for the next answer (where an editor reads it, the editor draws it).
void ukaz_vyzvu(const char* vyzva);

/// A name the user gave, for recall where the console keeps none of its own.
void zapamataj_nazov(const char* nazov);

/// The user's next answer (UTF-8 when typed), with its line end; false once answers have ended.
bool citaj_odpoved(std::string& odpoved);
