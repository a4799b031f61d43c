// A build without terminfo: the ECMA-48 forms, and TERM=dumb for a terminal that knows none.

#include "terminfo_posix.h"

#include <cstdlib>
#include <cstring>

const schopnosti_terminalu& schopnosti()
{
    static const schopnosti_terminalu s = [] {
        schopnosti_terminalu r;
        const char* term = std::getenv("TERM");
        if (term != nullptr && std::strcmp(term, "dumb") == 0) {
            r.inverzne = false;
            return r;
        }
        r.zmaz = "\x1b[H\x1b[2J";
        return r;
    }();
    return s;
}
