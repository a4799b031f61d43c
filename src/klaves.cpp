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

namespace {

struct preklad {
    const char* klaves;
    const char* editor;
};

// Home and End to Ctrl-A and Ctrl-E, a word left and right (Ctrl or Alt with an arrow) to
// Alt-B and Alt-F, as a shell's emacs mode has them.
constexpr preklad preklady[] = {
    { "\x1b[A", "\x1b[A" },
    { "\x1b[B", "\x1b[B" },
    { "\x1b[C", "\x1b[C" },
    { "\x1b[D", "\x1b[D" },
    { "\x1bOA", "\x1b[A" },
    { "\x1bOB", "\x1b[B" },
    { "\x1bOC", "\x1b[C" },
    { "\x1bOD", "\x1b[D" },
    { "\x1b[H", "\x01" },
    { "\x1bOH", "\x01" },
    { "\x1b[1~", "\x01" },
    { "\x1b[7~", "\x01" },
    { "\x1b[F", "\x05" },
    { "\x1bOF", "\x05" },
    { "\x1b[4~", "\x05" },
    { "\x1b[8~", "\x05" },
    { "\x1b[3~", "\x1b[3~" },
    { "\x1b[1;5D",
        "\x1b"
        "b" },
    { "\x1b[5D",
        "\x1b"
        "b" },
    { "\x1bOd",
        "\x1b"
        "b" },
    { "\x1b[1;3D",
        "\x1b"
        "b" },
    { "\x1b[1;5C",
        "\x1b"
        "f" },
    { "\x1b[5C",
        "\x1b"
        "f" },
    { "\x1bOc",
        "\x1b"
        "f" },
    { "\x1b[1;3C",
        "\x1b"
        "f" },
};

} // namespace

std::string klaves_pre_editor(const unsigned char* b, std::size_t n)
{
    const std::string k(reinterpret_cast<const char*>(b), n);
    if (n == 0 || b[0] != esc)
        return k;
    for (const preklad& p : preklady) {
        if (k == p.klaves)
            return p.editor;
    }
    // Alt with a key: ESC and a byte that starts no sequence of its own.
    if (n == 2 && b[1] >= 0x20 && b[1] != '[' && b[1] != 'O' && b[1] < 0x7f)
        return k;
    return {};
}
