// What the terminal on standard output can do, as its terminfo entry (TERM) says.
#pragma once

#include <string>

struct schopnosti_terminalu {
    /// Home and clear the screen (clear); empty where the terminal cannot be cleared, which
    /// is a terminal that knows no escape sequences at all (TERM=dumb).
    std::string zmaz;
    /// It draws reverse video (rev), which marks a file's controls shown as text.
    bool inverzne = true;
};

/// Asked once for the run. Where the terminal has no entry (TERM unset or unknown), the
/// ECMA-48 forms an xterm-like terminal takes.
const schopnosti_terminalu& schopnosti();
