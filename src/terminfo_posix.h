// What the terminal on standard output can do, as its terminfo entry (TERM) says.
#pragma once

#include <cstddef>
#include <string>

struct schopnosti_terminalu {
    /// Home and clear the screen (clear); empty where the terminal cannot be cleared, which
    /// is a terminal that knows no escape sequences at all (TERM=dumb).
    std::string zmaz;
    /// It draws reverse video (rev), which marks a file's controls shown as text.
    bool inverzne = true;
    /// Erase from the cursor to the end of its row (el); empty where the terminal cannot.
    std::string zmaz_riadok;
    /// Erase from the cursor to the end of the screen (ed); empty where the terminal cannot.
    std::string zmaz_do_konca;
    /// One row up, scrolling the screen down on its top row (ri); empty where it cannot.
    std::string riadok_vyssie;
};

/// Asked once for the run. Where the terminal has no entry (TERM unset or unknown), the
/// ECMA-48 forms an xterm-like terminal takes.
const schopnosti_terminalu& schopnosti();

/// What takes the cursor to column `stlpec` (from 0) of its row, as the terminal can: straight
/// there (hpa), or to the row's start and right (cr, then cuf, or cuf1 `stlpec` times).
/// Empty where it can do none of them. The ECMA-48 form where the terminal has no entry.
std::string na_stlpec(std::size_t stlpec);
