#include "utf8.h"

kus_utf8 rozpoznaj_utf8(const unsigned char* p, std::size_t n)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return { druh_utf8::ascii, 1 };
    // The length a lead byte announces, and the range its second byte must fall in, which
    // shuts out overlong forms, the surrogates and whatever lies past U+10FFFF.
    std::size_t dlzka;
    unsigned char od = 0x80, po = 0xbf;
    if (c >= 0xc2 && c <= 0xdf) {
        dlzka = 2;
    } else if (c >= 0xe0 && c <= 0xef) {
        dlzka = 3;
        if (c == 0xe0)
            od = 0xa0;
        if (c == 0xed)
            po = 0x9f;
    } else if (c >= 0xf0 && c <= 0xf4) {
        dlzka = 4;
        if (c == 0xf0)
            od = 0x90;
        if (c == 0xf4)
            po = 0x8f;
    } else {
        return { druh_utf8::neplatny, 1 };
    }
    for (std::size_t k = 1; k < dlzka; ++k) {
        if (k == n)
            return { druh_utf8::neuplny, n };
        const unsigned char d = p[k];
        if (d < (k == 1 ? od : 0x80) || d > (k == 1 ? po : 0xbf))
            return { druh_utf8::neplatny, 1 };
    }
    return { druh_utf8::znak, dlzka };
}
