// A build without terminfo: the ECMA-48 forms, and TERM=dumb for a terminal that knows none.

#include "terminfo_posix.h"

#include <cstdlib>
#include <cstring>

namespace {

bool hlupy()
{
    const char* term = std::getenv("TERM");
    return term != nullptr && std::strcmp(term, "dumb") == 0;
}

} // namespace

const schopnosti_terminalu& schopnosti()
{
    static const schopnosti_terminalu s = [] {
        schopnosti_terminalu r;
        if (hlupy()) {
            r.inverzne = false;
            return r;
        }
        r.zmaz = "\x1b[H\x1b[2J";
        r.zmaz_riadok = "\x1b[K";
        r.zmaz_do_konca = "\x1b[J";
        r.riadok_vyssie = "\x1bM";
        return r;
    }();
    return s;
}

std::string na_stlpec(std::size_t stlpec)
{
    if (stlpec == 0)
        return "\r";
    return hlupy() ? std::string() : "\x1b[" + std::to_string(stlpec + 1) + "G";
}
