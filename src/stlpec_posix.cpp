// Counting the cells of a terminal's last line: see stlpec_posix.h.

#include "stlpec_posix.h"

#include "csi.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

void stlpec_terminalu::pridaj(const char* p, std::size_t n)
{
    // Only what follows the last line end counts: a long listing is skipped at memrchr's pace.
    if (const void* lf = memrchr(p, '\n', n)) {
        const auto* za = static_cast<const char*>(lf) + 1;
        novy_riadok();
        n -= static_cast<std::size_t>(za - p);
        p = za;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = b[i];
        if (stav_ == stav::text && c >= 0x20 && c < 0x7f)
            ++bunky_;
        else
            bajt(c);
    }
}

void stlpec_terminalu::bajt(unsigned char c)
{
    switch (stav_) {
    case stav::esc:
        stav_ = c == '[' ? stav::csi : stav::text;
        return;
    case stav::csi:
        if (je_koncovy_csi(c))
            stav_ = stav::text;
        return;
    case stav::utf8:
        if ((c & 0xc0) == 0x80) {
            znak_ = (znak_ << 6) | (c & 0x3f);
            if (--chyba_ > 0)
                return;
            stav_ = stav::text;
            const int w = wcwidth(static_cast<wchar_t>(znak_));
            bunky_ += w < 0 ? 1 : static_cast<std::size_t>(w);
            return;
        }
        stav_ = stav::text;
        ++bunky_; // the terminal's mark for what formed no character
        break; // and this byte is judged afresh
    case stav::text:
        break;
    }
    if (c == 0x1b) {
        stav_ = stav::esc;
    } else if (c == '\t') {
        bunky_ = (bunky_ / 8 + 1) * 8;
    } else if (c == '\r') {
        bunky_ = 0;
    } else if (c >= 0xc2 && c <= 0xf4 && MB_CUR_MAX > 1) {
        stav_ = stav::utf8;
        chyba_ = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : 1;
        znak_ = c & (0x3f >> chyba_);
    } else if (c >= 0x20) {
        ++bunky_; // a letter of an 8-bit set, or a byte the terminal draws its mark for
    }
}
