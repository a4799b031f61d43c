// The console on Windows: the command processor's own "pause" and "cls", started so that the
// wait reads the console's keyboard, never the answers.

#include "konzola.h"

#include "farby_konzoly.h"
#include "odpoved.h"
#include "stit.h"
#include "texty.h"
#include "utf8.h"
#include "vstup_konzoly_windows.h"
#include "znacky.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace {

/// The standard handle `ktory` when it is a console, or nullptr when it is a pipe, a file or a
/// character device such as NUL (for which _isatty is true all the same).
HANDLE konzola(DWORD ktory)
{
    const HANDLE h = GetStdHandle(ktory);
    DWORD rezim;
    return GetConsoleMode(h, &rezim) ? h : nullptr;
}

/// Standard input when it is a console.
HANDLE vstupna_konzola()
{
    static const HANDLE h = konzola(STD_INPUT_HANDLE);
    return h;
}

/// Standard output when it is a console.
HANDLE vystupna_konzola()
{
    static const HANDLE h = konzola(STD_OUTPUT_HANDLE);
    return h;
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

/// A handle of the console itself (CONIN$ or CONOUT$) that a child may inherit; nullptr where
/// the process has no console.
HANDLE otvor_konzolu(const wchar_t* meno)
{
    SECURITY_ATTRIBUTES dedi { sizeof dedi, nullptr, TRUE };
    const HANDLE h = CreateFileW(meno, GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE, &dedi, OPEN_EXISTING, 0, nullptr);
    return h == INVALID_HANDLE_VALUE ? nullptr : h;
}

/// The console's keyboard, whatever standard input is, so that the wait never takes a byte of
/// the answers from a pipe or a file. (Under wine a console's input follows the Unix standard
/// input, so this cannot be seen there with redirected input; on Windows CONIN$ is always the
/// keyboard.)
HANDLE klavesnica()
{
    static const HANDLE h = otvor_konzolu(L"CONIN$");
    return h;
}

/// The command processor: ComSpec where it names an existing file by an absolute path (a
/// drive's or a share's), else the system's own cmd.exe. A bare or relative ComSpec would be
/// looked up in the working directory, which is the folder being listed, where anyone may have
/// left a cmd.exe.
std::wstring prikazovy_procesor()
{
    wchar_t b[MAX_PATH];
    const DWORD n = GetEnvironmentVariableW(L"ComSpec", b, MAX_PATH);
    if (n > 0 && n < MAX_PATH) {
        const std::wstring c(b, n);
        const bool na_disku = c.size() > 3 && std::iswalpha(c[0]) && c[1] == L':'
            && (c[2] == L'\\' || c[2] == L'/');
        const bool unc
            = c.size() > 2 && (c[0] == L'\\' || c[0] == L'/') && (c[1] == L'\\' || c[1] == L'/');
        const DWORD a = GetFileAttributesW(c.c_str());
        if ((na_disku || unc) && a != INVALID_FILE_ATTRIBUTES
            && (a & FILE_ATTRIBUTE_DIRECTORY) == 0)
            return c;
    }
    const UINT d = GetSystemDirectoryW(b, MAX_PATH);
    return std::wstring(b, d < MAX_PATH ? d : 0) + L"\\cmd.exe";
}

/// Runs a command of the command processor at the console, its input the keyboard and its
/// output the screen, once all we wrote is on the screen before it. /d: no AutoRun command of
/// the user's registry runs at every page break. False when it could not be started at all (a
/// ComSpec that names no program); true too when output failed, as nothing is left to do.
bool prikaz(const wchar_t* p)
{
    static const HANDLE obrazovka = otvor_konzolu(L"CONOUT$");
    if (std::fflush(stdout) != 0 || obrazovka == nullptr)
        return true;
    const std::wstring cmd = prikazovy_procesor();
    std::wstring riadok = L"\"" + cmd + L"\" /d /c " + p;
    // Only the console's two handles are inherited: a child given every inheritable handle of
    // ours would hold, for one, the file our error output goes to, or a pipe's end open.
    HANDLE dedene[] = { klavesnica(), obrazovka };
    SIZE_T velkost = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &velkost);
    // Aligned as the list's pointers need.
    std::vector<std::max_align_t> pamat(
        (velkost + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
    const auto zoznam = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(pamat.data());
    if (!InitializeProcThreadAttributeList(zoznam, 1, 0, &velkost))
        return false;
    STARTUPINFOEXW si {};
    si.StartupInfo.cb = sizeof si;
    si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    si.StartupInfo.hStdInput = dedene[0];
    si.StartupInfo.hStdOutput = obrazovka;
    si.StartupInfo.hStdError = obrazovka;
    si.lpAttributeList = zoznam;
    PROCESS_INFORMATION pi {};
    const bool spusteny = UpdateProcThreadAttribute(zoznam, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                              dedene, sizeof dedene, nullptr, nullptr)
        && CreateProcessW(cmd.c_str(), riadok.data(), nullptr, nullptr, TRUE,
            EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr, &si.StartupInfo, &pi);
    DeleteProcThreadAttributeList(zoznam);
    if (!spusteny)
        return false;
    WaitForSingleObject(pi.hProcess, INFINITE);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

/// "pause" of our own, where the command processor cannot be started: our invitation, then
/// one key from the keyboard. Ctrl-C ends the program as at the command processor's wait.
void cakaj_sam()
{
    std::fputs(text_pokracovanie, stdout);
    std::fflush(stdout);
    precitaj_klaves_konzoly(klavesnica());
    std::putchar('\n');
}

/// "cls" of our own: the whole screen buffer blank in the console's attributes, the cursor
/// top left.
void zmaz_sam()
{
    std::fflush(stdout);
    const HANDLE h = vystupna_konzola();
    CONSOLE_SCREEN_BUFFER_INFO i;
    if (!GetConsoleScreenBufferInfo(h, &i))
        return;
    const DWORD bunky = static_cast<DWORD>(i.dwSize.X) * static_cast<DWORD>(i.dwSize.Y);
    DWORD n = 0;
    FillConsoleOutputCharacterW(h, L' ', bunky, COORD { 0, 0 }, &n);
    FillConsoleOutputAttribute(h, i.wAttributes, bunky, COORD { 0, 0 }, &n);
    SetConsoleCursorPosition(h, COORD { 0, 0 });
}

/// A person can press a key for the wait, and sees the screen it clears.
bool moze_cakat()
{
    return obrazovka_vystupu().je && klavesnica() != nullptr;
}

} // namespace

void prazdny_riadok()
{
    std::putchar('\n');
}

void cakaj_na_klaves()
{
    if (moze_cakat()) {
        if (!prikaz(L"pause"))
            cakaj_sam();
        return;
    }
    // Into a pipe, a file or NUL: what the page break writes on POSIX with no terminal, and no
    // process started for it.
    std::fputs(text_pokracovanie, stdout);
    std::putchar('\n');
}

void zmaz_obrazovku()
{
    if (moze_cakat() && !prikaz(L"cls"))
        zmaz_sam();
}

druh_vystupu zisti_obrazovku()
{
    // A console, not merely a character device: NUL is one too, and _isatty says yes to it.
    // Tab completion shows what it adds on the screen, so it runs only where the line is
    // shown: with output redirected the console's own editing reads the answer.
    // The console draws UTF-8 through WriteConsoleW whatever its code page.
    return { vystupna_konzola() != nullptr, vystupna_konzola() != nullptr,
        vstupna_konzola() != nullptr && vystupna_konzola() != nullptr,
        vystupna_konzola() != nullptr };
}

namespace {

void pis_bajty(const char* p, std::size_t n)
{
    std::fwrite(p, 1, n, stdout);
}

/// Valid UTF-8, drawn as its characters whatever the console's code page. Should the console
/// refuse it, what it has not drawn goes the plain way, so that a failure shows on the stream
/// as any other.
void pis_znaky(const char* p, std::size_t n)
{
    static std::wstring w;
    w.resize(n);
    const int dlzka = MultiByteToWideChar(
        CP_UTF8, 0, p, static_cast<int>(n), w.data(), static_cast<int>(w.size()));
    std::fflush(stdout);
    pis_utf16(
        p, n, dlzka > 0 ? static_cast<std::size_t>(dlzka) : 0,
        [](std::size_t od, std::size_t kolko) -> std::size_t {
            DWORD zapisane = 0;
            return WriteConsoleW(vystupna_konzola(), w.data() + od, static_cast<DWORD>(kolko),
                       &zapisane, nullptr)
                ? zapisane
                : 0;
        },
        pis_bajty);
}

/// Writes with no line-end translation: text mode would turn each LF of the file into CR LF,
/// and CR LF into CR CR LF. The file is read in binary for the same reason, so its bytes pass
/// as they are, while the dialogue keeps the console's line ends.
template <typename F> void binarne(F pis)
{
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
    pis();
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_TEXT);
}

/// The console's colours, as found and as a listed file has set them. A file's colour
/// sequences become the console's attributes: its mode, and with it virtual-terminal
/// processing, is never changed, so nothing a file does can outlive the program. The colours
/// are put back from the handler of Ctrl-C too, which runs on a thread of its own: the lock
/// keeps it from coming between a change and the text it is for.
class farby_na_konzole {
public:
    farby_na_konzole()
    {
        InitializeCriticalSection(&zamok_);
    }

    /// Notes the console's attributes as found; before anything is written.
    void zisti(HANDLE h)
    {
        CONSOLE_SCREEN_BUFFER_INFO i;
        if (h == nullptr || !GetConsoleScreenBufferInfo(h, &i))
            return;
        konzola_ = h;
        povodny_ = i.wAttributes;
        povodne_ = teraz_ = z_atributu(i.wAttributes);
    }

    /// A colour sequence's parameters.
    void sgr(std::string_view parametre)
    {
        nastav(po_sgr(teraz_, povodne_, parametre));
    }

    /// The console's own attributes again.
    void obnov()
    {
        nastav(povodne_);
    }

    /// The attributes as found, whatever the listing was doing: it never writes again.
    void obnov_pri_konci()
    {
        // The listing may be stuck in a write (output paused by a selection): the colours go
        // back after a moment all the same.
        for (int i = 0; i < 50 && !TryEnterCriticalSection(&zamok_); ++i)
            Sleep(10);
        if (konzola_ != nullptr)
            SetConsoleTextAttribute(konzola_, povodny_);
    }

    /// Runs `pis` so that no ending comes between it and the colours it is written in.
    template <typename F> void pod_zamkom(F pis)
    {
        EnterCriticalSection(&zamok_);
        pis();
        LeaveCriticalSection(&zamok_);
    }

private:
    void nastav(const farby_konzoly& f)
    {
        if (konzola_ == nullptr || f == teraz_)
            return;
        teraz_ = f;
        pod_zamkom([&] {
            SetConsoleTextAttribute(
                konzola_, static_cast<WORD>((povodny_ & ~0xffu) | atribut_konzoly(f)));
        });
    }

    CRITICAL_SECTION zamok_;
    HANDLE konzola_ = nullptr;
    WORD povodny_ = 0;
    farby_konzoly povodne_, teraz_;
};

farby_na_konzole farby;

/// Ctrl-C, Ctrl-Break, the window closed, the user logging off: the console's colours back,
/// then the default ending.
BOOL WINAPI pri_konci(DWORD)
{
    farby.obnov_pri_konci();
    return FALSE;
}

/// What the screen stage hands on, drawn at the console: its text gathered and written as the
/// file's characters (valid UTF-8) or as bytes in the console's code page; its colour
/// sequences, each handed on whole, as attributes.
class na_konzolu final : public vystup_stitu {
public:
    void pis(const char* p, std::size_t n) override
    {
        if (n > 0 && p[0] == '\x1b') {
            vyprazdni();
            // ESC [ parameters m
            farby.sgr(std::string_view(p + 2, n > 3 ? n - 3 : 0));
            return;
        }
        text_.append(p, n);
        if (text_.size() >= 64 * 1024)
            vyprazdni();
    }

    /// What was gathered goes to the console.
    void vyprazdni()
    {
        if (text_.empty())
            return;
        // The stage hands on whole characters; a lead byte at the end starts none.
        farby.pod_zamkom([&] {
            delenie_.pridaj(text_.data(), text_.size(), pis_znaky, pis_bajty);
            delenie_.koniec(pis_bajty);
        });
        text_.clear();
    }

private:
    std::string text_;
    delenie_utf8 delenie_ { false };
};

na_konzolu konzola_stitu;

/// What of a listed file the console may show: see stit.h. Its code page has a letter in
/// every byte from 0x80 on, and no C1 controls.
stit_obrazovky& stit()
{
    static stit_obrazovky s(stit_obrazovky::druh { true, true, true, false });
    return s;
}

} // namespace

void priprav_konzolu()
{
    // Answers from a pipe or a file are read in binary: text mode would end them at a byte
    // 0x1A, which UTF-16 has in Ě and К. Its Ctrl-Z and CR LF are kept by the answers' reader.
    if (vstupna_konzola() == nullptr)
        _setmode(_fileno(stdin), _O_BINARY);
    farby.zisti(vystupna_konzola());
    if (obrazovka_vystupu().je)
        SetConsoleCtrlHandler(pri_konci, TRUE);
}

namespace {

// The file's bytes handed to the console since the last block: fewer than a block's half, and
// the source has paused (a pipe, a program), or ended.
std::size_t od_bloku = 0;

} // namespace

void pis_obsah(const char* data, std::size_t n)
{
    od_bloku += n;
    // The console draws bytes in its own code page (437, 852), where a UTF-8 file would come
    // out garbled; its UTF-8 characters are drawn as characters instead. The code page itself
    // is left alone: a change would outlive us in the user's console.
    if (obrazovka_vystupu().je)
        binarne([&] { stit().pridaj(data, n, konzola_stitu); });
    else
        binarne([&] { pis_bajty(data, n); });
}

void odosli_blok()
{
    const bool pauza = od_bloku < 64 * 1024;
    od_bloku = 0;
    if (!obrazovka_vystupu().je)
        return;
    binarne([pauza] {
        if (pauza) // all that came is seen while the source waits
            stit().odosli(konzola_stitu);
        konzola_stitu.vyprazdni();
    });
}

bool vystup_zlyhal()
{
    return std::ferror(stdout) != 0;
}

void dopis_obsah()
{
    if (!obrazovka_vystupu().je)
        return;
    binarne([] {
        stit().koniec(konzola_stitu);
        konzola_stitu.vyprazdni();
    });
}

void obnov_atributy()
{
    if (!obrazovka_vystupu().je)
        return;
    binarne([] { konzola_stitu.vyprazdni(); });
    if (!stit().zmenil_atributy())
        return;
    farby.obnov();
    stit().atributy_obnovene();
}

void pis_text(const char* text)
{
    obnov_atributy();
    if (!obrazovka_vystupu().je) {
        std::fputs(text, stdout);
        return;
    }
    // A name as typed may hold controls too (ESC, CR): shown, never obeyed, as in a listing,
    // and in our message with no colours of its own.
    stit_obrazovky s(stit_obrazovky::druh { true, false, true, false });
    binarne([&] {
        s.pridaj(text, std::strlen(text), konzola_stitu);
        s.koniec(konzola_stitu);
        konzola_stitu.vyprazdni();
    });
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
    return odpovede.citaj(odpoved);
}

std::size_t riadkov_obrazovky()
{
    // The console's window is the command processor's to page: its pause and cls keep the
    // page they always had, and its default height (30 rows) holds it with the invitation.
    return 0;
}

void pis_nazov(const char* nazov)
{
    // A name typed at the console is UTF-8, one from a pipe may be in a code page: its bytes
    // that form no UTF-8 are drawn as the letters they are there.
    if (!obrazovka_vystupu().je) {
        pis_text(nazov);
        return;
    }
    pis_text(nazov_so_znackami(nazov, pismo_obrazovky::utf8_alebo_stranka).c_str());
}

// The page break as the listing asks for it, from the calls above: where no key can be pressed
// for the wait, its text in one piece, the same bytes as on POSIX (in text mode, CR LF).
po_zlome_strany zlom_strany()
{
    obnov_atributy();
    if (!moze_cakat()) {
        std::fputs(text_zlom_strany.data(), stdout);
        return { riadkov_obrazovky(), true };
    }
    prazdny_riadok();
    cakaj_na_klaves();
    zmaz_obrazovku();
    return { riadkov_obrazovky(), true };
}
