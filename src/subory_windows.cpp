// Opening and reading the listed file on Windows: wide names, binary reads.

#include "subory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwctype>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <string_view>
#include <windows.h>

namespace {

/// `nazov` as UTF-16 from the code page `stranka`; empty when it is none of its (with
/// MB_ERR_INVALID_CHARS in `priznaky`: when any byte is).
std::wstring nazov_v_utf16(const char* nazov, UINT stranka, DWORD priznaky = 0)
{
    const int n = MultiByteToWideChar(stranka, priznaky, nazov, -1, nullptr, 0);
    if (n <= 0)
        return {};
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(stranka, priznaky, nazov, -1, w.data(), n);
    w.resize(static_cast<std::size_t>(n - 1));
    return w;
}

/// `c` in upper case, as Windows compares names.
wchar_t velke(wchar_t c)
{
    return static_cast<wchar_t>(towupper(c));
}

/// Whether two names are the same without regard to case.
bool rovnake(std::wstring_view a, std::wstring_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(),
            [](wchar_t x, wchar_t y) { return velke(x) == velke(y); });
}

/// What Windows takes for the name of a device in the last part of a path: everything before
/// its first dot or colon, without the blanks before them ("COM1:foo", "com1.:x", "CON .txt").
std::wstring meno_zariadenia(const std::wstring& w)
{
    std::size_t od = w.find_last_of(L"\\/");
    od = od == std::wstring::npos ? 0 : od + 1;
    // A drive-relative name (C:COM1) names the device as well.
    if (od == 0 && w.size() >= 2 && w[1] == L':')
        od = 2;
    std::wstring meno = w.substr(od, w.find_first_of(L".:", od) - od);
    while (!meno.empty() && meno.back() == L' ')
        meno.pop_back();
    for (wchar_t& c : meno)
        c = velke(c);
    return meno;
}

/// The device a name stands for in every directory (CON, PRN, AUX, COM0 to COM9, LPT0 to
/// LPT9, the console's own CONIN$, CONOUT$ and CONERR$, CLOCK$), with anything after a dot or
/// a colon: opening one reads from a device or waits for it, and none is a file to list. NUL is
/// one too, but it is known to read as empty and never to wait.
bool je_meno_zariadenia(const std::wstring& meno)
{
    if (meno == L"CON" || meno == L"PRN" || meno == L"AUX" || meno == L"CONIN$"
        || meno == L"CONOUT$" || meno == L"CONERR$" || meno == L"CLOCK$")
        return true;
    // COM0 and LPT0, and COM¹ to COM³ and LPT¹ to LPT³, are reserved as devices too.
    const wchar_t cislo = meno.size() == 4 ? meno[3] : L'\0';
    return (meno.rfind(L"COM", 0) == 0 || meno.rfind(L"LPT", 0) == 0)
        && ((cislo >= L'0' && cislo <= L'9') || cislo == L'\u00b9' || cislo == L'\u00b2'
            || cislo == L'\u00b3');
}

/// Whether a UNC path's server and share (`\\server\share\...`, after `od`) can only be a
/// device: the server "." or "?" (the local device namespaces), or the share through which a
/// server offers its named pipes and mailslots rather than files.
bool unc_zariadenie(const std::wstring& w, std::size_t od)
{
    const std::size_t koniec_servera = w.find(L'\\', od);
    const std::wstring_view server = std::wstring_view(w).substr(od, koniec_servera - od);
    if (server.empty() || server == L"." || server == L"?")
        return true;
    if (koniec_servera == std::wstring::npos)
        return false;
    const std::size_t od_zdielania = koniec_servera + 1;
    const std::wstring_view zdielanie
        = std::wstring_view(w).substr(od_zdielania, w.find(L'\\', od_zdielania) - od_zdielania);
    return rovnake(zdielanie, L"PIPE") || rovnake(zdielanie, L"MAILSLOT");
}

/// Whether `w` (slashes either way) reaches past the file systems: the device namespace
/// (\\.\), the Win32 one (\\?\) other than a drive's path or a UNC path, the NT object
/// namespace (\??\, GLOBALROOT), a drive or volume itself (C:), a named pipe or mailslot. No
/// file name holds a '?' or a '*', so a name with one is no file either.
bool mimo_suborov(std::wstring w)
{
    for (wchar_t& c : w)
        if (c == L'/')
            c = L'\\';
    std::wstring_view v = w;
    if (v.rfind(L"\\\\?\\", 0) == 0) {
        v.remove_prefix(4);
        if (v.size() >= 3 && std::iswalpha(v[0]) && v[1] == L':' && v[2] == L'\\')
            v.remove_prefix(3);
        else if (v.size() >= 4 && rovnake(v.substr(0, 4), L"UNC\\"))
            return unc_zariadenie(w, 8) || mimo_suborov(std::wstring(v.substr(4)));
        else
            return true;
    } else if (v.rfind(L"\\\\", 0) == 0 && unc_zariadenie(w, 2)) {
        return true;
    }
    if (v.find_first_of(L"?*") != std::wstring_view::npos)
        return true;
    // A drive or volume opened whole: "C:", "C:.", and what normalising makes of them.
    if (v.size() == 2 && v[1] == L':')
        return true;
    for (std::size_t od = 0; od <= v.size();) {
        std::size_t k = v.find(L'\\', od);
        if (k == std::wstring_view::npos)
            k = v.size();
        if (rovnake(v.substr(od, k - od), L"GLOBALROOT"))
            return true;
        od = k + 1;
    }
    return false;
}

/// `w` as Windows will open it: relative parts resolved, slashes turned, the dots and blanks at
/// its end dropped; empty when it cannot be made.
std::wstring uplne_meno(const std::wstring& w)
{
    const DWORD n = GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
    if (n == 0)
        return {};
    std::wstring u(n, L'\0');
    const DWORD m = GetFullPathNameW(w.c_str(), n, u.data(), nullptr);
    if (m == 0 || m >= n)
        return {};
    u.resize(m);
    return u;
}

/// What a name is, judged before anything is opened.
enum class druh_mena { subor, nul, zariadenie };

/// Judges `w`; for a file, `uplne` (when given) gets the name as the system resolves it, which
/// is what is then opened.
druh_mena posud(const std::wstring& w, std::wstring* uplne = nullptr)
{
    if (w.empty() || w.find(L'\0') != std::wstring::npos)
        return druh_mena::zariadenie;
    const std::wstring meno = meno_zariadenia(w);
    if (meno == L"NUL")
        return druh_mena::nul;
    if (je_meno_zariadenia(meno) || mimo_suborov(w))
        return druh_mena::zariadenie;
    // The name as the system takes it must still be a path on a drive or a share: this is
    // where "COM1:foo" turns out to be \\.\COM1, and "pod\..\..\x" what it resolves to.
    const std::wstring u = uplne_meno(w);
    if (u.empty() || mimo_suborov(u) || je_meno_zariadenia(meno_zariadenia(u)))
        return druh_mena::zariadenie;
    if (meno_zariadenia(u) == L"NUL")
        return druh_mena::nul;
    const bool na_disku = u.size() >= 3 && std::iswalpha(u[0]) && u[1] == L':' && u[2] == L'\\';
    const bool unc = u.rfind(L"\\\\", 0) == 0;
    if (!na_disku && !unc)
        return druh_mena::zariadenie;
    if (uplne != nullptr)
        *uplne = u;
    return druh_mena::subor;
}

/// Whether `w` names a file or directory that is there; devices and names outside the file
/// systems are not even asked about, as asking may open them.
bool je_tam(const std::wstring& w)
{
    return posud(w) == druh_mena::subor && GetFileAttributesW(w.c_str()) != INVALID_FILE_ATTRIBUTES;
}

/// The name the bytes of an answer stand for. They may be UTF-8 (what the console layer
/// hands over, and what answers in UTF-16 become), or come from a pipe or a file in the
/// console's code page (written by cmd: `dir /b > zoznam.txt`, `echo meno|`) or the ANSI one
/// (written by a Windows program). A name in 852 or 1250 can be valid UTF-8 too, so the first
/// of these readings that names something that is there wins; where none does, UTF-8 when the
/// bytes are valid UTF-8, else the ANSI reading, as fopen would take them.
std::wstring citanie_mena(const char* nazov)
{
    const std::wstring utf8 = nazov_v_utf16(nazov, CP_UTF8, MB_ERR_INVALID_CHARS);
    if (!utf8.empty() && je_tam(utf8))
        return utf8;
    UINT konzoly = GetConsoleCP();
    if (konzoly == 0) // no console: what cmd would write at one
        konzoly = GetOEMCP();
    if (konzoly != GetACP() && konzoly != CP_UTF8) {
        const std::wstring w = nazov_v_utf16(nazov, konzoly);
        if (je_tam(w))
            return w;
    }
    const std::wstring ansi = nazov_v_utf16(nazov, CP_ACP);
    if (je_tam(ansi) || utf8.empty())
        return ansi;
    return utf8;
}

/// The file `w` names opened for reading, its bytes as they are; nullptr when it is anything
/// but a file on a disk. The open allows a server at the other end no more than to identify
/// the user, should the name reach a pipe after all (a link can point at one), and nothing is
/// read before the handle is known to be a disk file's.
FILE* otvor_subor(const std::wstring& w)
{
    const HANDLE h = CreateFileW(w.c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return nullptr;
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        return nullptr;
    }
    FILE* f = _fdopen(fd, "rb");
    if (f == nullptr)
        _close(fd);
    return f;
}

} // namespace

FILE* otvor_na_citanie(const char* nazov)
{
    // Binary, not text mode: text mode ends the file at its first Ctrl-Z byte and drops every
    // CR before an LF. Lines are still counted by their LF, so pages break where they would.
    // The name is opened by its wide form: fopen's ANSI code page cannot spell every name. A CR
    // a CR CR LF answer leaves goes with the other forms of a name as written (nazov.h).
    std::wstring uplne;
    switch (posud(citanie_mena(nazov), &uplne)) {
    case druh_mena::nul: // N: no child inherits it, as no file of ours is
        return _wfopen(L"NUL", L"rbN");
    case druh_mena::zariadenie:
        return nullptr;
    case druh_mena::subor:
        break;
    }
    return otvor_subor(uplne);
}

bool je_subor_vystupu(FILE* f)
{
    // Only a file on a disk can be read back; the console, a pipe and NUL cannot.
    const auto von = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdout)));
    const auto dnu = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
    if (von == INVALID_HANDLE_VALUE || dnu == INVALID_HANDLE_VALUE
        || GetFileType(von) != FILE_TYPE_DISK)
        return false;
    BY_HANDLE_FILE_INFORMATION a;
    BY_HANDLE_FILE_INFORMATION b;
    if (GetFileInformationByHandle(von, &a) && GetFileInformationByHandle(dnu, &b))
        return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber
            && a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
    // The standard handle wine makes of a file it was started with answers no query of its
    // volume: there the file's 128-bit identity decides, its volume too where it is known.
    FILE_ID_INFO ia;
    FILE_ID_INFO ib;
    return GetFileInformationByHandleEx(von, FileIdInfo, &ia, sizeof ia)
        && GetFileInformationByHandleEx(dnu, FileIdInfo, &ib, sizeof ib)
        && (ia.VolumeSerialNumber == ib.VolumeSerialNumber || ia.VolumeSerialNumber == 0)
        && std::memcmp(&ia.FileId, &ib.FileId, sizeof ia.FileId) == 0;
}

std::ptrdiff_t citaj_kus(FILE* f, char* blok, std::size_t n)
{
    // As on POSIX: fread would wait for a whole block from a pipe or a device, where one _read
    // gives what has arrived. The file is open in binary, so _read changes no byte either.
    return _read(_fileno(f), blok, static_cast<unsigned>(n));
}

bool pride_dalsie(FILE* f, int ms)
{
    // Only a pipe keeps us waiting without a way to ask; a file is there at once, and a
    // console or another device is read as it is.
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
    if (h == INVALID_HANDLE_VALUE || GetFileType(h) != FILE_TYPE_PIPE)
        return true;
    for (int cakal = 0;; cakal += 10) {
        DWORD bajtov = 0;
        if (!PeekNamedPipe(h, nullptr, 0, nullptr, &bajtov, nullptr) || bajtov > 0)
            return true; // bytes, or the writer gone: the read will not wait
        if (cakal >= ms)
            return false;
        Sleep(10);
    }
}
