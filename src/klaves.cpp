// Where one key press ends in the bytes a terminal sends.

#include "klaves.h"

#include "csi.h"
#include "utf8.h"

#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

constexpr unsigned char esc = 0x1b;

/// One field of an X10 mouse report: a byte, or, in xterm's UTF-8 mouse mode, a position past
/// column 95 as a UTF-8 character. 0 while it is cut short.
std::size_t dlzka_pola_mysi(const unsigned char* b, std::size_t n)
{
    const std::size_t d = dlzka_sekvencie_utf8(b, n);
    return d == 0 || d == dlzka_utf8(b[0]) ? d : 1;
}

/// ESC [ M and three fields: the button, the column and the row.
std::size_t dlzka_mysi_x10(const unsigned char* b, std::size_t n)
{
    std::size_t i = 3;
    for (int pole = 0; pole < 3; ++pole) {
        if (i == n)
            return 0;
        const std::size_t d = dlzka_pola_mysi(b + i, n - i);
        if (d == 0)
            return 0;
        i += d;
    }
    return i;
}

/// ESC [ parameters, intermediates, then one final byte from @ to ~, however many parameters
/// come (a kitty key, an SGR mouse report, a terminal's reply).
std::size_t dlzka_csi(const unsigned char* b, std::size_t n)
{
    // The Linux console sends F1 to F5 as ESC [ [ and a letter.
    if (n > 2 && b[2] == '[')
        return n >= 4 ? 4 : 0;
    if (n > 2 && b[2] == 'M')
        return dlzka_mysi_x10(b, n);
    std::size_t i = 2;
    while (i < n && je_parameter_csi(b[i]))
        ++i;
    while (i < n && je_medzibajt_csi(b[i]))
        ++i;
    if (i == n)
        return 0;
    // Anything else is no sequence after all: the key ends before this byte.
    return je_koncovy_csi(b[i]) ? i + 1 : i;
}

/// ESC O and a letter, with the modifiers some terminals put between (ESC O 2 P: Shift-F1).
std::size_t dlzka_ss3(const unsigned char* b, std::size_t n)
{
    std::size_t i = 2;
    while (i < n && je_parameter_csi(b[i]))
        ++i;
    if (i == n)
        return 0;
    if (i == 2)
        return 3;
    return je_koncovy_csi(b[i]) ? i + 1 : i;
}

/// Whether ESC, `druhy` and `treti` begin a string that only a terminal sends, as its reply:
/// OSC (a colour, a title), DCS (its version, a setting) and kitty's APC. Alt with ], P or _
/// and a letter stays a key.
bool zacina_retazec(unsigned char druhy, unsigned char treti)
{
    switch (druhy) {
    case ']':
        return (treti >= '0' && treti <= '9') || treti == 'l' || treti == 'L';
    case 'P':
        return treti >= 0x20 && treti <= 0x3f;
    case '_':
        return treti == 'G';
    default:
        return false;
    }
}

/// Such a string up to its end: ST (ESC \) or BEL. Another ESC cancels it, as do CAN and SUB.
std::size_t dlzka_retazca(const unsigned char* b, std::size_t n)
{
    for (std::size_t i = 3; i < n; ++i) {
        if (b[i] == 0x07 || b[i] == 0x18 || b[i] == 0x1a)
            return i + 1;
        if (b[i] == esc) {
            if (i + 1 == n)
                return 0;
            return b[i + 1] == '\\' ? i + 2 : i;
        }
    }
    return 0;
}

bool je_retazec(unsigned char druhy)
{
    return druhy == ']' || druhy == 'P' || druhy == '_';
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
            return dlzka_ss3(b, n);
        if (je_retazec(b[1])) {
            if (n == 2)
                return 0;
            if (zacina_retazec(b[1], b[2]))
                return dlzka_retazca(b, n);
        }
        // Alt held with a key sends ESC before that key.
        const std::size_t dalsi = dlzka_klavesu(b + 1, n - 1);
        return dalsi == 0 ? 0 : dalsi + 1;
    }
    // What one press sent, valid UTF-8 or not: an invalid character is still one key.
    return dlzka_sekvencie_utf8(b, n);
}

namespace {

/// The parameters of a CSI sequence, split at their semicolons.
std::vector<std::string_view> parametre_csi(const unsigned char* b, std::size_t n)
{
    std::size_t koniec = 2;
    while (koniec < n && je_parameter_csi(b[koniec]))
        ++koniec;
    const std::string_view p(reinterpret_cast<const char*>(b) + 2, koniec - 2);
    std::vector<std::string_view> r;
    for (std::size_t od = 0;;) {
        const std::size_t bodkociarka = p.find(';', od);
        r.push_back(p.substr(od, bodkociarka - od));
        if (bodkociarka == std::string_view::npos)
            return r;
        od = bodkociarka + 1;
    }
}

/// Whether the bytes between the parameters and the final byte hold `c`.
bool ma_medzibajt(const unsigned char* b, std::size_t n, unsigned char c)
{
    for (std::size_t i = 2; i + 1 < n; ++i) {
        if (b[i] == c && je_medzibajt_csi(b[i]))
            return true;
    }
    return false;
}

/// kitty's form of a key being let go: its modifiers' field ends in the event type 3.
bool je_pustenie_kitty(const std::vector<std::string_view>& p)
{
    if (p.size() < 2)
        return false;
    const std::size_t dvojbodka = p[1].find(':');
    return dvojbodka != std::string_view::npos && p[1].substr(dvojbodka + 1) == "3";
}

/// A cursor position report (row;column R) rather than F3 with modifiers (1;2 R to 1;16 R).
bool je_poloha_kurzora(const std::vector<std::string_view>& p)
{
    if (p.size() != 2 || p[0].empty() || p[1].empty())
        return false;
    if (p[0] != "1")
        return true;
    const int modifikator = std::atoi(std::string(p[1]).c_str());
    return modifikator < 2 || modifikator > 16;
}

} // namespace

bool je_hlasenie(const unsigned char* b, std::size_t n)
{
    if (n < 3 || b[0] != esc)
        return false;
    if (je_retazec(b[1]))
        return zacina_retazec(b[1], b[2]);
    if (b[1] != '[')
        return false;
    if (b[2] == 'M')
        return n > 3; // alone, it is a key of terminals that send F1 so
    const unsigned char uvod = b[2];
    const bool sukromny = uvod == '<' || uvod == '=' || uvod == '>' || uvod == '?';
    const std::vector<std::string_view> p = parametre_csi(b, n);
    switch (b[n - 1]) {
    case 'M':
    case 'm':
        return uvod == '<' || p.size() == 3; // SGR and urxvt mouse reports
    case 'c':
        return sukromny; // device attributes
    case 'R':
        return uvod == '?' || je_poloha_kurzora(p);
    case 'n': // status
    case 't': // the window's size and place
    case 'x': // terminal parameters
        return true;
    case 'y':
        return ma_medzibajt(b, n, '$'); // a mode's setting
    case 'w':
        return ma_medzibajt(b, n, '&'); // the DEC locator
    case 'I':
    case 'O':
        return n == 3; // focus in and out
    case 'u':
        return uvod == '?' || je_pustenie_kitty(p); // kitty's flags, or a key let go
    case '~':
        return je_znacka_vlozenia(b, n, true) || je_znacka_vlozenia(b, n, false)
            || je_pustenie_kitty(p);
    default:
        return je_pustenie_kitty(p);
    }
}

bool je_znacka_vlozenia(const unsigned char* b, std::size_t n, bool zaciatok)
{
    const std::string_view k(reinterpret_cast<const char*>(b), n);
    return k == (zaciatok ? "\x1b[200~" : "\x1b[201~");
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

namespace {

/// The number a parameter (or its first part, before a colon) holds; -1 for none.
long cislo(std::string_view p)
{
    p = p.substr(0, p.find(':'));
    if (p.empty() || p.size() > 7)
        return -1;
    long r = 0;
    for (const char c : p) {
        if (c < '0' || c > '9')
            return -1;
        r = r * 10 + (c - '0');
    }
    return r;
}

/// `kod` (at least 0) in UTF-8; empty for a surrogate or a number past Unicode.
std::string utf8_znak(long kod)
{
    char b[4];
    return std::string(b, zapis_utf8(static_cast<char32_t>(kod), b));
}

/// The plain form of a key that xterm's modifyOtherKeys (ESC [ 27 ; mods ; code ~) or the
/// CSI u form (kitty, xterm's formatOtherKeys) sends, as a terminal left in that mode sends
/// Ctrl-A and Esc: text as its UTF-8, Ctrl with a letter as its control byte, Alt as ESC before
/// it. Empty when it is none of those forms, or has no plain form (Ctrl-Enter, Super, kitty's
/// own keys in Unicode's private area).
std::string prosta_podoba(const unsigned char* b, std::size_t n)
{
    if (n < 4 || b[0] != esc || b[1] != '[' || !(b[2] >= '0' && b[2] <= '9'))
        return {};
    const std::vector<std::string_view> p = parametre_csi(b, n);
    long kod = -1;
    long modifikatory = 1;
    if (b[n - 1] == '~' && p.size() == 3 && p[0] == "27") {
        modifikatory = cislo(p[1]);
        kod = cislo(p[2]);
    } else if (b[n - 1] == 'u') {
        kod = cislo(p[0]);
        if (p.size() > 1 && !p[1].empty())
            modifikatory = cislo(p[1]);
    }
    // Caps Lock and Num Lock (64, 128) change nothing here; Super, Hyper and Meta leave no
    // plain form.
    const long m = (modifikatory - 1) & ~(64L | 128L);
    if (kod < 0 || modifikatory < 1 || (m & ~7L) != 0 || (kod >= 0xe000 && kod <= 0xf8ff))
        return {};
    const bool alt = (m & 2) != 0;
    const bool ctrl = (m & 4) != 0;
    std::string k;
    if (kod == 13 || kod == 9 || kod == 127 || kod == 8)
        k = ctrl ? "" : std::string(1, static_cast<char>(kod == 8 ? 127 : kod));
    else if (ctrl)
        k = (kod >= 'a' && kod <= 'z') || (kod >= 'A' && kod <= 'Z')
            ? std::string(1, static_cast<char>(kod & 0x1f))
            : "";
    else if (kod >= 0x20 && kod != 0x7f)
        k = utf8_znak((m & 1) != 0 && kod >= 'a' && kod <= 'z' ? kod - 'a' + 'A' : kod);
    if (k.empty())
        return {};
    return alt ? "\x1b" + k : k;
}

} // namespace

std::string klaves_pre_editor(const unsigned char* b, std::size_t n)
{
    const std::string k(reinterpret_cast<const char*>(b), n);
    if (n == 0)
        return {};
    if (const std::string prosty = prosta_podoba(b, n); !prosty.empty())
        return klaves_pre_editor(
            reinterpret_cast<const unsigned char*>(prosty.data()), prosty.size());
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
