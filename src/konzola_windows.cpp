// The console on Windows: what standard output and input are, the console readied before the
// first write, and the answers typed at it or read from a pipe or a file.

#include "konzola.h"

#include "farby_windows.h"
#include "konzola_windows.h"
#include "odpoved.h"
#include "vstup_konzoly_windows.h"

#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace {

/// The standard handle `ktory` when it is a console, or nullptr when it is a pipe, a file or a
/// character device such as NUL (for which _isatty is true all the same).
HANDLE konzola(DWORD ktory)
{
    const HANDLE h = GetStdHandle(ktory);
    DWORD rezim;
    return GetConsoleMode(h, &rezim) ? h : nullptr;
}

// The prompt of the answer being read, drawn again under a list of names to complete.
const char* vyzva_odpovede = "";

/// Reads the next line typed at the console as UTF-8, false when the console's input has
/// ended. The console gives UTF-16, whatever its code page; UTF-8 keeps every letter of a name
/// for the open call.
bool citaj_z_konzoly(HANDLE h, std::string& odpoved)
{
    std::wstring w;
    citaj_riadok_konzoly(h, vyzva_odpovede, obrazovka_vystupu().editor, w);
    // Ctrl-Z at the start of a line is the console's end of input, as for the C library.
    if (w.empty() || w[0] == L'\x1a')
        return false;
    const int dlzka = WideCharToMultiByte(
        CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    odpoved.assign(static_cast<std::size_t>(dlzka), '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, w.data(), static_cast<int>(w.size()), odpoved.data(), dlzka, nullptr, nullptr);
    return true;
}

} // namespace

HANDLE vstupna_konzola()
{
    static const HANDLE h = konzola(STD_INPUT_HANDLE);
    return h;
}

HANDLE vystupna_konzola()
{
    static const HANDLE h = konzola(STD_OUTPUT_HANDLE);
    return h;
}

HANDLE otvor_konzolu(const wchar_t* meno)
{
    SECURITY_ATTRIBUTES dedi { sizeof dedi, nullptr, TRUE };
    const HANDLE h = CreateFileW(meno, GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE, &dedi, OPEN_EXISTING, 0, nullptr);
    return h == INVALID_HANDLE_VALUE ? nullptr : h;
}

/// The console's keyboard, so that the wait never takes a byte of the answers from a pipe or a
/// file. (Under wine a console's input follows the Unix standard input, so this cannot be seen
/// there with redirected input; on Windows CONIN$ is always the keyboard.)
HANDLE klavesnica()
{
    static const HANDLE h = otvor_konzolu(L"CONIN$");
    return h;
}

druh_vystupu zisti_obrazovku()
{
    // A console, not merely a character device: NUL is one too, and _isatty says yes to it.
    // Tab completion shows what it adds on the screen, so it runs only where the line is
    // shown: with output redirected the console's own editing reads the answer.
    // The console draws UTF-8 through WriteConsoleW whatever its code page.
    const bool k = vystupna_konzola() != nullptr;
    return { .je = k, .maze = k, .editor = k && vstupna_konzola() != nullptr, .kresli_utf8 = k };
}

void priprav_konzolu()
{
    // Answers from a pipe or a file are read in binary: text mode would end them at a byte
    // 0x1A, which UTF-16 has in Ě and К. Its Ctrl-Z and CR LF are kept by the answers' reader.
    if (vstupna_konzola() == nullptr)
        _setmode(_fileno(stdin), _O_BINARY);
    priprav_farby(vystupna_konzola(), obrazovka_vystupu().je);
}

velkost_konzoly velkost()
{
    CONSOLE_SCREEN_BUFFER_INFO i;
    if (vystupna_konzola() == nullptr || !GetConsoleScreenBufferInfo(vystupna_konzola(), &i))
        return {};
    const int riadkov = i.srWindow.Bottom - i.srWindow.Top + 1;
    return { riadkov > 0 ? static_cast<std::size_t>(riadkov) : 0,
        i.dwSize.X > 0 ? static_cast<std::size_t>(i.dwSize.X) : 0 };
}

void ukaz_vyzvu(const char* vyzva)
{
    vyzva_odpovede = vyzva;
    obnov_atributy();
    std::fputs(vyzva, stdout);
    std::fflush(stdout);
}

// The console keeps its own recall of what was typed (Up, Down, F7).
void zapamataj_nazov(const char*) { }

bool citaj_odpoved(std::string& odpoved)
{
    if (const HANDLE h = vstupna_konzola())
        return citaj_z_konzoly(h, odpoved);
    // A mark may start any answer: no Windows name begins with one.
    static odpovede_z_prudu odpovede(stdin, true, true);
    if (!odpovede.citaj(odpoved))
        return false;
    // At the console an answer from a pipe or a file stands after its prompt as if typed (its
    // controls as marks), so that its reader sees what was answered, and a listing starts on a
    // line of its own.
    if (obrazovka_vystupu().je) {
        pis_nazov(bez_konca_odpovede(odpoved).c_str());
        pis_text("\n");
    }
    return true;
}
