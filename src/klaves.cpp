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

// The editor's own keys and what each does, as the README lists them: editing in a shell's
// emacs style, recall, completion, and the end on an empty line.
const vazba_klavesu vazby_editora[] = {
    { "\x01", "ed-move-to-beg" }, // Ctrl-A, Home
    { "\x05", "ed-move-to-end" }, // Ctrl-E, End
    { "\x04", "prezerac-koniec" }, // Ctrl-D
    { "\t", "prezerac-dopln" },
    { "\x08", "em-delete-prev-char" }, // Backspace, as some terminals send it
    { "\x7f", "em-delete-prev-char" }, // Backspace
    { "\r", "ed-newline" },
    { "\n", "ed-newline" },
    { "\x15", "vi-kill-line-prev" }, // Ctrl-U: the line before the cursor
    { "\x17", "ed-delete-prev-word" }, // Ctrl-W: the word before the cursor
    { "\x1b[A", "ed-prev-history" },
    { "\x1b[B", "ed-next-history" },
    { "\x1b[C", "ed-next-char" },
    { "\x1b[D", "ed-prev-char" },
    { "\x1b[3~", "ed-delete-next-char" },
    { "\x1b"
      "b",
        "ed-prev-word" },
    { "\x1b"
      "f",
        "em-next-word" },
};
const std::size_t pocet_vazieb_editora = sizeof vazby_editora / sizeof vazby_editora[0];

namespace {

struct preklad {
    const char* klaves;
    const char* editor;
};

// The other encodings of those keys: Home and End to Ctrl-A and Ctrl-E, a word left and right
// (Ctrl or Alt with an arrow) to Alt-B and Alt-F, as a shell's emacs mode has them.
constexpr preklad preklady[] = {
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
    if (n == 0)
        return {};
    // Text: a printable character, or a letter of more bytes.
    if (b[0] >= 0x20 && b[0] != 0x7f)
        return k;
    for (const preklad& p : preklady) {
        if (k == p.klaves)
            return p.editor;
    }
    for (std::size_t i = 0; i < pocet_vazieb_editora; ++i) {
        if (k == vazby_editora[i].klaves)
            return k;
    }
    return {};
}
