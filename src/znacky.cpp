// Marks for what a name holds that a screen would obey or hide: see znacky.h.

#include "znacky.h"

#include "utf8.h"

#include <cstdio>

namespace {

void pridaj_znacku(
    std::string& r, std::string_view znacka, std::string_view pred, std::string_view za)
{
    r.append(pred);
    r.append(znacka);
    r.append(za);
}

std::string v_hex(const char* format, unsigned hodnota)
{
    char b[16];
    std::snprintf(b, sizeof b, format, hodnota);
    return b;
}

} // namespace

bool je_skryty_znak(char32_t z)
{
    if (z < 0x20 || (z >= 0x7f && z <= 0x9f))
        return true;
    switch (z) {
    case 0x00ad: // soft hyphen
    case 0x034f: // combining grapheme joiner
    case 0x061c: // Arabic letter mark
    case 0x115f: // Hangul fillers
    case 0x1160:
    case 0x17b4: // Khmer inherent vowels
    case 0x17b5:
    case 0x3164:
    case 0xfeff: // byte order mark, zero-width no-break space
    case 0xffa0:
        return true;
    default:
        break;
    }
    return (z >= 0x180b && z <= 0x180f) // Mongolian variation selectors and vowel separator
        || (z >= 0x200b && z <= 0x200f) // zero-width space, joiners, LRM, RLM
        || (z >= 0x2028 && z <= 0x202e) // line and paragraph separators, bidi embeddings
        || (z >= 0x2060 && z <= 0x206f) // word joiner, invisible operators, bidi isolates
        || (z >= 0xfff9 && z <= 0xfffb) // interlinear annotations
        || (z >= 0x1d173 && z <= 0x1d17a) // musical formatting
        || (z >= 0xe0000 && z <= 0xe007f); // tags
}

std::string nazov_so_znackami(
    std::string_view nazov, pismo_obrazovky pismo, std::string_view pred, std::string_view za)
{
    const bool utf8 = pismo != pismo_obrazovky::bajty;
    std::string r;
    const auto* p = reinterpret_cast<const unsigned char*>(nazov.data());
    for (std::size_t i = 0; i < nazov.size();) {
        const unsigned char c = p[i];
        if (c < 0x20 || c == 0x7f) {
            const char caret[2] = { '^', static_cast<char>(c ^ 0x40) };
            pridaj_znacku(r, std::string_view(caret, 2), pred, za);
            ++i;
        } else if (c < 0x80) {
            r += static_cast<char>(c);
            ++i;
        } else if (!utf8) {
            if (c <= 0x9f)
                pridaj_znacku(r, v_hex("<%02X>", c), pred, za);
            else
                r += static_cast<char>(c);
            ++i;
        } else if (const kus_utf8 k = rozpoznaj_utf8(p + i, nazov.size() - i);
                   k.druh == druh_utf8::znak) {
            const char32_t z = k.kod;
            if (je_skryty_znak(z))
                pridaj_znacku(r, v_hex("<U+%04X>", static_cast<unsigned>(z)), pred, za);
            else
                r.append(nazov.substr(i, k.dlzka));
            i += k.dlzka;
        } else if (pismo == pismo_obrazovky::utf8_alebo_stranka) {
            r += static_cast<char>(c); // a letter of the code page
            ++i;
        } else {
            // A byte that forms no character, or a character the name cuts short: each byte.
            pridaj_znacku(r, v_hex("<%02X>", c), pred, za);
            ++i;
        }
    }
    return r;
}
