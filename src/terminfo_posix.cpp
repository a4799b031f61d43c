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

/// The capability `meno` as terminfo has it, parameters and padding unexpanded; empty where
/// the terminal has none.
std::string surovy(const char* meno)
{
    const char* s = tigetstr(meno);
    if (s == nullptr || s == reinterpret_cast<char*>(-1))
        return {};
    return s;
}

/// A capability as bytes to send: tputs turns its padding ($<50>) into what the line needs,
/// which on a terminal emulator is nothing.
std::string na_odoslanie(const std::string& s)
{
    if (s.empty())
        return {};
    std::string r;
    zapis_tputs = &r;
    tputs(s.c_str(), 1, pridaj_znak);
    zapis_tputs = nullptr;
    return r;
}

std::string retazec(const char* meno)
{
    return na_odoslanie(surovy(meno));
}

/// The terminal's moves to a column, kept as terminfo has them, for na_stlpec to expand.
struct pohyby {
    bool zaznam = false; // the terminal has an entry
    std::string hpa, cr, cuf, cuf1;
};

pohyby& pohyby_terminalu()
{
    static pohyby p;
    return p;
}

schopnosti_terminalu zisti()
{
    schopnosti_terminalu s;
    int chyba = 0;
    // No entry: what the program has always sent, the ECMA-48 forms.
    if (setupterm(nullptr, STDOUT_FILENO, &chyba) != OK) {
        s.zmaz = "\x1b[H\x1b[2J";
        s.zmaz_riadok = "\x1b[K";
        s.zmaz_do_konca = "\x1b[J";
        s.riadok_vyssie = "\x1bM";
        return s;
    }
    s.zmaz = retazec("clear");
    s.inverzne = !retazec("rev").empty();
    s.zmaz_riadok = retazec("el");
    s.zmaz_do_konca = retazec("ed");
    s.riadok_vyssie = retazec("ri");
    pohyby& p = pohyby_terminalu();
    p = { true, surovy("hpa"), surovy("cr"), surovy("cuf"), surovy("cuf1") };
    if (p.cr.empty())
        p.cr = "\r";
    return s;
}

/// `s` (terminfo's form) with `n` for its parameter, ready to send.
std::string s_parametrom(const std::string& s, std::size_t n)
{
    const char* r = tiparm(s.c_str(), static_cast<int>(n));
    return r != nullptr ? na_odoslanie(r) : std::string();
}

} // namespace

const schopnosti_terminalu& schopnosti()
{
    static const schopnosti_terminalu s = zisti();
    return s;
}

std::string na_stlpec(std::size_t stlpec)
{
    schopnosti();
    const pohyby& p = pohyby_terminalu();
    if (!p.zaznam)
        return "\x1b[" + std::to_string(stlpec + 1) + "G";
    if (!p.hpa.empty())
        return s_parametrom(p.hpa, stlpec);
    const std::string cr = na_odoslanie(p.cr);
    if (stlpec == 0)
        return cr;
    if (!p.cuf.empty())
        return cr + s_parametrom(p.cuf, stlpec);
    if (p.cuf1.empty())
        return {};
    std::string r = cr;
    const std::string vpravo = na_odoslanie(p.cuf1);
    for (std::size_t i = 0; i < stlpec; ++i)
        r += vpravo;
    return r;
}
