// Telling UTF-8 characters apart from bytes that form none.

#include "utf8.h"

std::size_t dlzka_utf8(unsigned char prvy)
{
    if (prvy >= 0xc2 && prvy <= 0xdf)
        return 2;
    if (prvy >= 0xe0 && prvy <= 0xef)
        return 3;
    if (prvy >= 0xf0 && prvy <= 0xf4)
        return 4;
    return 1;
}

kus_utf8 rozpoznaj_utf8(const unsigned char* p, std::size_t n)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return { druh_utf8::ascii, 1 };
    const std::size_t dlzka = dlzka_utf8(c);
    if (dlzka == 1)
        return { druh_utf8::neplatny, 1 };
    // The range the second byte must fall in shuts out overlong forms, the surrogates and
    // whatever lies past U+10FFFF.
    unsigned char od = 0x80, po = 0xbf;
    if (c == 0xe0)
        od = 0xa0;
    if (c == 0xed)
        po = 0x9f;
    if (c == 0xf0)
        od = 0x90;
    if (c == 0xf4)
        po = 0x8f;
    for (std::size_t k = 1; k < dlzka; ++k) {
        if (k == n)
            return { druh_utf8::neuplny, n };
        const unsigned char d = p[k];
        if (d < (k == 1 ? od : 0x80) || d > (k == 1 ? po : 0xbf))
            return { druh_utf8::neplatny, 1 };
    }
    return { druh_utf8::znak, dlzka };
}
