#include "strana.h"

#include <cstring>

const char* najdi_koniec_strany(const char* p, const char* koniec, int& zostava)
{
    while (p < koniec) {
        const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(koniec - p));
        if (lf == nullptr)
            return nullptr;
        p = static_cast<const char*>(lf) + 1;
        if (--zostava == 0)
            return p;
    }
    return nullptr;
}
