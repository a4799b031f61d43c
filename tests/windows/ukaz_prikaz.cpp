// A stand-in for the command processor in the Windows tests: it shows the command line it was
// started with, so that a test can read what the viewer asks the command processor to run.

#include <windows.h>

int main()
{
    const wchar_t* riadok = GetCommandLineW();
    const HANDLE von = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD n = 0;
    WriteConsoleW(von, L"PRIKAZ[", 7, &n, nullptr);
    WriteConsoleW(von, riadok, static_cast<DWORD>(lstrlenW(riadok)), &n, nullptr);
    WriteConsoleW(von, L"]\r\n", 3, &n, nullptr);
    return 0;
}
