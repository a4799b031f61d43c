// What the viewer needs from the console it runs in. One implementation per platform.
//
// Who writes what: the listed file's bytes reach standard output only through pis_obsah (and
// odosli_blok, dopis_obsah); the program's own texts through pis_text, pis_nazov, ukaz_vyzvu
// and zlom_strany, except two that FCE writes itself through stdio, as plain ASCII means the
// same to every console: the message for a name that does not open (puts) and the line end
// when the answers have ended (putchar).
// The line editor draws the prompt, the answer being typed and Tab's list of names (each name
// through the screen stage), and nothing else.
#pragma once

#include <cstddef>
#include <string>

/// What standard output is, asked once for the run: every decision that depends on a screen
/// being there takes it from here.
struct druh_vystupu {
    bool je = false; ///< a screen (a terminal, a console): a person reads what is written
    bool maze = false; ///< it can be cleared by us
    bool editor = false; ///< answers are typed at it in a line editor of ours
    /// it draws UTF-8 (a terminal in a UTF-8 locale, the Windows console): a listed file in
    /// another encoding the viewer knows is converted for it
    bool utf8 = false;
    /// Where output is no screen: the bytes one write hands over (0: the platform's own way).
    /// A pipe is fastest in pieces that its reader takes while they are still in the
    /// processor's cache; a file or /dev/null in whole blocks written without a copy.
    std::size_t zapis = 0;
};

/// Works the answer out: each platform's own. Only obrazovka_vystupu calls it.
druh_vystupu zisti_obrazovku();

/// The answer for this run. Asked several times a page, so asking is inline: a test and a load.
inline const druh_vystupu& obrazovka_vystupu()
{
    static const druh_vystupu o = zisti_obrazovku();
    return o;
}

/// Readies the console before anything is written: main calls it first.
void priprav_konzolu();

/// The rows of the screen standard output is, asked anew at every call (the window may change
/// its size between pages); 0 where output is no screen or its height is not known.
std::size_t riadkov_obrazovky();

/// What a page break tells the listing about the page after it.
struct po_zlome_strany {
    /// The screen's rows, as riadkov_obrazovky tells them: 0 where output is no screen.
    std::size_t riadkov = 0;
    /// Whether something went out to standard output at it (at a screen, through a pipe), so
    /// that a failure there is to be asked for now; into a file or /dev/null its bytes wait
    /// with the page's for the block's write.
    bool zapisal = false;
};

/// The break under a full page, in one call: the screen's default attributes back, the blank
/// line, then "pause" (an invitation, a wait for one key, the line's end) and "cls" (an empty
/// screen with the cursor top left, where the screen can be cleared). Where no key can be
/// pressed for the wait, as where output is no screen, there is neither wait nor clear: the
/// bytes are text_zlom_strany's. A wait nobody sees would eat the keys meant for the next
/// answer, and of the clears only the last page would ever be seen.
po_zlome_strany zlom_strany();

/// Writes bytes of the listed file to standard output, with no line-end translation on the way
/// (they stay where they are until odosli_blok):
/// exactly as they are where output is no screen. A screen is handed what it may show (a
/// terminal: text and colours, every other control shown as text); a console that draws bytes
/// in a code page of its own is handed the file's UTF-8 characters as characters. A character
/// or a sequence cut at the end of `data` waits for the rest.
void pis_obsah(const char* data, std::size_t n);

/// The block whose bytes were handed to pis_obsah is about to be read over: whatever of it
/// waits goes out (output that is no screen may have kept pointers into it, to write it
/// without a copy), and a screen sees it at once.
void odosli_blok();

/// The listed file has ended: whatever pis_obsah held back goes out, and the next file starts
/// afresh.
void dopis_obsah();

/// Whether writing standard output has failed, by any of the ways above.
bool vystup_zlyhal();

/// The screen's default attributes back, where the listed file changed them (a colour): the
/// program's own texts are never drawn in a file's colours. The console does it by itself
/// before its own texts (a page break's too) and at the end of a file.
void obnov_atributy();

/// Writes a message of the program's own, which may hold a file name as typed (UTF-8), in the
/// dialogue's line ends; a console draws the name's letters right.
void pis_text(const char* text);

/// Writes a file name inside a message of ours (after pis_text): at a screen every character
/// of it that would move the cursor, hide itself or turn the text around (a line feed, a tab,
/// a bidi override), and every byte that forms no character, as a mark (znacky.h), so that a
/// name cannot forge a line of its own; elsewhere as it is.
void pis_nazov(const char* nazov);

/// Shows the prompt for the next answer, after everything written so far. Where a line editor
/// reads the answer, it is drawn by the editor when that starts, so that a redraw keeps it.
void ukaz_vyzvu(const char* vyzva);

/// A name the user gave, for recall in later answers where the console keeps none of its own.
void zapamataj_nazov(const char* nazov);

/// Reads the user's next answer (UTF-8 for what was typed at a console) into `odpoved`, with
/// its line end when it has one. False once the answers have ended or can no longer be read.
bool citaj_odpoved(std::string& odpoved);
