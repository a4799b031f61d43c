// The page break at the Windows console: the command processor's own "pause" and "cls",
// started so that the wait reads the console's keyboard, never the answers; a wait and a clear
// of our own where it cannot be started.

#include "konzola.h"

#include "konzola_windows.h"
#include "texty.h"
#include "vstup_konzoly_windows.h"
#include "vystup_windows.h"

#include <cstddef>
#include <cstdio>
#include <cwctype>
#include <string>
#include <vector>

namespace {

/// The system's own folder (System32), where the command processor runs.
std::wstring systemovy_priecinok()
{
    wchar_t b[MAX_PATH];
    const UINT d = GetSystemDirectoryW(b, MAX_PATH);
    return std::wstring(b, d < MAX_PATH ? d : 0);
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
    return systemovy_priecinok() + L"\\cmd.exe";
}

/// Starts `riadok` of the command processor `cmd` with the console's keyboard and screen
/// `dedene` as its standard handles and nothing else of ours: a child given every inheritable
/// handle would hold, for one, the file our error output goes to, or a pipe's end open. It runs
/// in the system's folder, not in ours: cmd warns at every start in a UNC working directory
/// (a share's folder being listed), and holds the folder it runs in open. False when it could
/// not be started.
bool spusti(
    const std::wstring& cmd, std::wstring& riadok, HANDLE (&dedene)[2], PROCESS_INFORMATION& pi)
{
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
    si.StartupInfo.hStdOutput = dedene[1];
    si.StartupInfo.hStdError = dedene[1];
    si.lpAttributeList = zoznam;
    const bool spusteny = UpdateProcThreadAttribute(zoznam, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                              dedene, sizeof dedene, nullptr, nullptr)
        && CreateProcessW(cmd.c_str(), riadok.data(), nullptr, nullptr, TRUE,
            EXTENDED_STARTUPINFO_PRESENT, nullptr, systemovy_priecinok().c_str(), &si.StartupInfo,
            &pi);
    DeleteProcThreadAttributeList(zoznam);
    return spusteny;
}

/// Runs a command of the command processor at the console, its input the keyboard and its
/// output the screen, once all we wrote is on the screen before it. /d: no AutoRun command of
/// the user's registry runs at every page break. False when it could not be started at all (a
/// ComSpec that names no program); true too when output failed, as nothing is left to do.
bool prikaz(const wchar_t* p)
{
    static const HANDLE vystup = otvor_konzolu(L"CONOUT$");
    if (std::fflush(stdout) != 0 || vystup == nullptr)
        return true;
    const std::wstring cmd = prikazovy_procesor();
    std::wstring riadok = L"\"" + cmd + L"\" /d /c " + p;
    HANDLE dedene[] = { klavesnica(), vystup };
    PROCESS_INFORMATION pi {};
    if (!spusti(cmd, riadok, dedene, pi))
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

// Where no key can be pressed for the wait (a pipe, a file, NUL, or no keyboard), the break's
// text in one piece, the same bytes as on POSIX (in text mode, CR LF), and no process started.
bool zlom_strany()
{
    obnov_atributy();
    if (!moze_cakat()) {
        std::fputs(text_zlom_strany.data(), stdout);
    } else {
        std::putchar('\n');
        if (!prikaz(L"pause"))
            cakaj_sam();
        if (!prikaz(L"cls"))
            zmaz_sam();
    }
    if (obrazovka_vystupu().je)
        po_zlome_na_konzole();
    return true;
}
