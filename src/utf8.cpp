// Telling UTF-8 characters apart from bytes that form none, and writing characters as UTF-8.

#include "utf8.h"

std::size_t dlzka_utf8(unsigned char prvy)
{
    // C0 and C1 could only begin overlong forms of ASCII, so two-byte leads start at C2.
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
        return { druh_utf8::ascii, 1, c };
    const std::size_t dlzka = dlzka_utf8(c);
    if (dlzka == 1)
        return { druh_utf8::neplatny, 1 };
    // The range the second byte must fall in shuts out overlong forms, the surrogates and
    // whatever lies past U+10FFFF.
    unsigned char od = 0x80, po = 0xbf;
    if (c == 0xe0)
        od = 0xa0;
    // ED A0 80 would decode to U+D800, the first surrogate.
    if (c == 0xed)
        po = 0x9f;
    if (c == 0xf0)
        od = 0x90;
    if (c == 0xf4)
        po = 0x8f;
    // Keeps the lead byte's payload bits: for C3 A9 the mask is 1F, leaving 3, and the loop makes
    // 3 << 6 | 29 = E9 (hex).
    char32_t kod = c & (0x7f >> dlzka);
    for (std::size_t k = 1; k < dlzka; ++k) {
        // Tested before p[k] is read, so nothing past the piece is touched.
        if (k == n)
            return { druh_utf8::neuplny, n };
        const unsigned char d = p[k];
        // Gives up the lead byte alone, since the byte that broke the sequence may itself start a
        // character.
        if (d < (k == 1 ? od : 0x80) || d > (k == 1 ? po : 0xbf))
            return { druh_utf8::neplatny, 1 };
        kod = kod << 6 | (d & 0x3f);
    }
    return { druh_utf8::znak, dlzka, kod };
}

std::size_t dlzka_sekvencie_utf8(const unsigned char* p, std::size_t n)
{
    const std::size_t treba = dlzka_utf8(p[0]);
    for (std::size_t i = 1; i < treba; ++i) {
        if (i == n)
            return 0;
        // That byte belongs to the next key: E2 41 gives 1.
        if ((p[i] & 0xc0) != 0x80)
            return i;
    }
    return treba;
}

std::size_t zapis_utf8(char32_t kod, char* von)
{
    const auto bajt = [](char32_t b) { return static_cast<char>(b); };
    if (kod < 0x80) {
        von[0] = bajt(kod);
        return 1;
    }
    if (kod < 0x800) {
        von[0] = bajt(0xc0 | kod >> 6);
        von[1] = bajt(0x80 | (kod & 0x3f));
        return 2;
    }
    if ((kod >= 0xd800 && kod <= 0xdfff) || kod > 0x10ffff)
        return 0;
    const std::size_t n = kod < 0x10000 ? 3 : 4;
    von[0] = bajt(n == 3 ? 0xe0 | kod >> 12 : 0xf0 | kod >> 18);
    // Runs from the last byte back, consuming kod, so the lead byte had to be written first:
    // U+20AC gives E2, then AC, then 82 before it.
    for (std::size_t i = n - 1; i > 0; --i, kod >>= 6)
        von[i] = bajt(0x80 | (kod & 0x3f));
    return n;
}
