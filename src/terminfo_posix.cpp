// The terminal's capabilities from terminfo (ncurses' libtinfo, which libedit links already).
// term.h defines a macro for every capability name, so it is kept to this file.

#include "terminfo_posix.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace {

std::string* zapis_tputs = nullptr;

int pridaj_znak(int c)
{
    zapis_tputs->push_back(static_cast<char>(c));
    return c;
}

/// The capability `meno` as bytes to send: tputs turns its padding ($<50>) into what the
/// line needs, which on a terminal emulator is nothing.
std::string retazec(const char* meno)
{
    const char* s = tigetstr(meno);
    if (s == nullptr || s == reinterpret_cast<char*>(-1))
        return {};
    std::string r;
    zapis_tputs = &r;
    tputs(s, 1, pridaj_znak);
    zapis_tputs = nullptr;
    return r;
}

schopnosti_terminalu zisti()
{
    schopnosti_terminalu s;
    int chyba = 0;
    // No entry: what the program has always sent, the ECMA-48 forms.
    if (setupterm(nullptr, STDOUT_FILENO, &chyba) != OK) {
        s.zmaz = "\x1b[H\x1b[2J";
        return s;
    }
    s.zmaz = retazec("clear");
    s.inverzne = !retazec("rev").empty();
    return s;
}

} // namespace

const schopnosti_terminalu& schopnosti()
{
    static const schopnosti_terminalu s = zisti();
    return s;
}
