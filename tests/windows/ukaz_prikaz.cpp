// A stand-in for the command processor in the Windows tests: it shows the command line it was
// started with and the folder it runs in, so that a test can read what the viewer asks the
// command processor to run, and where.
// Where HLADANY_SUBOR names a file, it shows too how many handles to that file it inherited:
// it tries every small handle value, as a child that meant harm could.

#include <cstring>
#include <windows.h>

namespace {

/// The file's identity, or false where the handle names no file on a disk.
bool identita(HANDLE h, FILE_ID_INFO& id)
{
    return GetFileType(h) == FILE_TYPE_DISK
        && GetFileInformationByHandleEx(h, FileIdInfo, &id, sizeof id);
}

/// How many handles of this process, other than `vlastny`, name the same file as it.
int zdedene(HANDLE vlastny)
{
    FILE_ID_INFO hladany;
    if (!identita(vlastny, hladany))
        return -1;
    int n = 0;
    // Handle values are multiples of 4; a fresh process holds far fewer than these.
    for (ULONG_PTR v = 4; v < 0x10000; v += 4) {
        const auto h = reinterpret_cast<HANDLE>(v);
        FILE_ID_INFO id;
        if (h != vlastny && identita(h, id)
            && std::memcmp(&id.FileId, &hladany.FileId, sizeof id.FileId) == 0)
            ++n;
    }
    return n;
}

void pis(HANDLE von, const wchar_t* t)
{
    DWORD n = 0;
    WriteConsoleW(von, t, static_cast<DWORD>(lstrlenW(t)), &n, nullptr);
}

} // namespace

int main()
{
    const HANDLE von = GetStdHandle(STD_OUTPUT_HANDLE);
    pis(von, L"PRIKAZ[");
    pis(von, GetCommandLineW());
    pis(von, L"]\r\n");
    wchar_t adresar[MAX_PATH];
    const DWORD a = GetCurrentDirectoryW(MAX_PATH, adresar);
    pis(von, L"ADRESAR[");
    pis(von, a > 0 && a < MAX_PATH ? adresar : L"?");
    pis(von, L"]\r\n");
    wchar_t meno[MAX_PATH];
    const DWORD d = GetEnvironmentVariableW(L"HLADANY_SUBOR", meno, MAX_PATH);
    if (d > 0 && d < MAX_PATH) {
        const HANDLE h = CreateFileW(meno, FILE_READ_ATTRIBUTES,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
            nullptr);
        wchar_t riadok[32];
        wsprintfW(riadok, L"ZDEDENE[%d]\r\n", h == INVALID_HANDLE_VALUE ? -1 : zdedene(h));
        pis(von, riadok);
    }
    return 0;
}
