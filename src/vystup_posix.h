// What the POSIX console's two files share about standard output: the collector that writes
// into a file or /dev/null, the column a screen's cursor stands at, and the keyboard.
#pragma once

#include "konzola.h"
#include "strana_obrazovky.h"
#include "zberac_posix.h"

#include <cstddef>

/// The page on the screen, and where on its row the cursor stands after what the screen was
/// given, so that the editor knows the column its prompt starts at after a file whose last line
/// has no line end.
extern strana_obrazovky strana_vystupu;

/// The page has been broken and the screen cleared: the next page, sized anew, goes on with
/// what was held back of the last line.
void po_zlome_na_obrazovke();

/// Output into a file or a device (/dev/null) goes through it, with no copy on the way.
extern zberac zberac_vystupu;

/// Whether output goes out through the collector: 1 or 0 once asked, -1 before.
extern signed char zbiera_sa_;

/// Works zbiera_sa's answer out, the first time it is asked.
bool zisti_zbieranie();

/// Whether output goes out through the collector above, rather than through stdio. Asked at
/// every page break: after the first time a load and a test, with no guard of a static's.
[[gnu::always_inline]] inline bool zbiera_sa()
{
    const signed char z = zbiera_sa_;
    return z >= 0 ? z != 0 : zisti_zbieranie();
}

/// How much one write into where standard output goes is to hand over (druh_vystupu::zapis).
std::size_t velkost_zapisu();

/// Readies standard output before anything is written: a pipe's buffer, or at a screen the
/// signals that put its attributes back.
void priprav_vystup();

/// Echo off on the terminal keys come from, where output is a screen, from an answer taken to
/// the end of what it starts (a listing, or the message for a name that opens nothing): keys
/// typed before a slow source's first bytes never show inside the listing, and stay typed
/// ahead.
void stlm_ozvenu();

/// Echo back as it was, for the next answer.
void vrat_ozvenu();

/// The terminal keys come from: standard input when it is one, else the controlling terminal;
/// -1 when there is none, or once it has hung up.
int& klavesnica();
