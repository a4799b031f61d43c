// Where one key press ends in the bytes a terminal sends.

#include "klaves.h"

#include "utf8.h"

namespace {

constexpr unsigned char esc = 0x1b;

/// ESC [ parameters, intermediates, then one final byte from @ to ~.
std::size_t dlzka_csi(const unsigned char* b, std::size_t n)
{
    // The Linux console sends F1 to F5 as ESC [ [ and a letter.
    if (n > 2 && b[2] == '[')
        return n >= 4 ? 4 : 0;
    for (std::size_t i = 2; i < n; ++i) {
        if (b[i] >= 0x40 && b[i] <= 0x7e)
            return i + 1;
        if (b[i] < 0x20 || b[i] > 0x3f)
            return i; // not a sequence after all: the key ends before this byte
    }
    return 0;
}

} // namespace

std::size_t dlzka_klavesu(const unsigned char* b, std::size_t n)
{
    if (n == 0)
        return 0;
    if (b[0] == esc) {
        if (n == 1)
            return 0;
        if (b[1] == '[')
            return dlzka_csi(b, n);
        if (b[1] == 'O')
            return n >= 3 ? 3 : 0;
        // Alt held with a key sends ESC before that key.
        const std::size_t dalsi = dlzka_klavesu(b + 1, n - 1);
        return dalsi == 0 ? 0 : dalsi + 1;
    }
    const std::size_t treba = dlzka_utf8(b[0]);
    for (std::size_t i = 1; i < treba; ++i) {
        if (i == n)
            return 0;
        if ((b[i] & 0xc0) != 0x80)
            return i;
    }
    return treba;
}
