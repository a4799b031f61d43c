// The console on Windows: the command processor's own "pause" and "cls".

#include "konzola.h"

#include "editor_windows.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>

namespace {

/// Runs a command of the command processor once all we wrote is on the screen before it; not
/// at all when that output failed, since the listing then ends.
void prikaz(const char* p)
{
    if (std::fflush(stdout) == 0)
        std::system(p);
}

/// Standard input when it is a console, or nullptr when it is a pipe or a file.
HANDLE vstupna_konzola()
{
    static const HANDLE h = [] {
        const HANDLE vstup = GetStdHandle(STD_INPUT_HANDLE);
        DWORD rezim;
        return GetConsoleMode(vstup, &rezim) ? vstup : nullptr;
    }();
    return h;
}

// The current answer typed at the console, as UTF-8, and how much of it was handed out.
std::string riadok;
std::size_t vydane = 0;
bool koniec_vstupu = false;

// The prompt of the answer being read, drawn again under a list of names to complete.
const char* vyzva_odpovede = "";

/// Reads the next line typed at the console. The console gives UTF-16, whatever its code
/// page; UTF-8 keeps every letter of a name for the open call.
void nacitaj_z_konzoly(HANDLE h)
{
    std::wstring w;
    citaj_riadok_konzoly(h, vyzva_odpovede, w);
    // Ctrl-Z at the start of a line is the console's end of input, as for the C library.
    if (w.empty() || w[0] == L'\x1a') {
        koniec_vstupu = true;
        return;
    }
    const int dlzka = WideCharToMultiByte(
        CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    riadok.assign(static_cast<std::size_t>(dlzka), '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, w.data(), static_cast<int>(w.size()), riadok.data(), dlzka, nullptr, nullptr);
    vydane = 0;
}

} // namespace

void cakaj_na_klaves()
{
    prikaz("pause");
}

void zmaz_obrazovku()
{
    prikaz("cls");
}

bool vystup_je_obrazovka()
{
    static const bool obrazovka = _isatty(_fileno(stdout)) != 0;
    return obrazovka;
}

void pis_obsah(const char* data, std::size_t n)
{
    // Text mode would turn each LF of the file into CR LF, and CR LF into CR CR LF. The file is
    // read in binary for the same reason, so its bytes pass as they are, while the dialogue
    // keeps the console's line ends.
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(data, 1, n, stdout);
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_TEXT);
}

void ukaz_vyzvu(const char* vyzva)
{
    vyzva_odpovede = vyzva;
    std::fputs(vyzva, stdout);
    std::fflush(stdout);
}

// The console keeps its own recall of what was typed (Up, Down, F7).
void zapamataj_nazov(const char*) { }

int citaj_znak_odpovede()
{
    const HANDLE h = vstupna_konzola();
    if (h == nullptr)
        return std::getc(stdin);
    if (vydane == riadok.size() && !koniec_vstupu)
        nacitaj_z_konzoly(h);
    if (vydane == riadok.size())
        return EOF;
    return static_cast<unsigned char>(riadok[vydane++]);
}
