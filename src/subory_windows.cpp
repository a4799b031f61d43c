// Opening and reading the listed file on Windows: wide names, binary reads.

#include "subory.h"

#include <cstring>
#include <cwctype>
#include <io.h>
#include <string>
#include <windows.h>

namespace {

/// `nazov` as UTF-16 from the code page `stranka`; empty when it is none of its (with
/// MB_ERR_INVALID_CHARS in `priznaky`: when any byte is).
std::wstring siroky(const char* nazov, UINT stranka, DWORD priznaky = 0)
{
    const int n = MultiByteToWideChar(stranka, priznaky, nazov, -1, nullptr, 0);
    if (n <= 0)
        return {};
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(stranka, priznaky, nazov, -1, w.data(), n);
    w.resize(static_cast<std::size_t>(n - 1));
    return w;
}

/// The last part of a path, without what Windows ignores at its end when it looks for a
/// device there: an extension, blanks, and the colon of "CON:" or "COM1:".
std::wstring meno_zariadenia(const std::wstring& w)
{
    std::wstring meno = w;
    while (!meno.empty() && meno.back() == L':')
        meno.pop_back();
    const std::size_t lomka = meno.find_last_of(L"\\/:");
    meno = meno.substr(lomka == std::wstring::npos ? 0 : lomka + 1);
    meno = meno.substr(0, meno.find(L'.'));
    while (!meno.empty() && meno.back() == L' ')
        meno.pop_back();
    for (wchar_t& c : meno)
        c = static_cast<wchar_t>(towupper(c));
    return meno;
}

/// The device a name stands for in every directory (CON, PRN, AUX, COM1 to COM9, LPT1 to
/// LPT9, and the console's own CONIN$ and CONOUT$, with or without an extension or a colon), a
/// name in the device namespace (\\.\), or any other name that ends in a colon (a drive, a
/// device of a driver): opening one reads from a device or waits for it, and none is a file to
/// list. NUL and NUL: are left to open, as an empty file.
bool je_zariadenie(const std::wstring& w)
{
    if (w.rfind(L"\\\\.\\", 0) == 0)
        return true;
    const std::wstring meno = meno_zariadenia(w);
    if (meno == L"NUL")
        return false;
    if (!w.empty() && w.back() == L':')
        return true;
    if (meno == L"CON" || meno == L"PRN" || meno == L"AUX" || meno == L"CONIN$"
        || meno == L"CONOUT$")
        return true;
    // COM¹ to COM³ and LPT¹ to LPT³ are devices too.
    const wchar_t cislo = meno.size() == 4 ? meno[3] : L'\0';
    return (meno.rfind(L"COM", 0) == 0 || meno.rfind(L"LPT", 0) == 0)
        && ((cislo >= L'1' && cislo <= L'9') || cislo == L'\u00b9' || cislo == L'\u00b2'
            || cislo == L'\u00b3');
}

/// "NUL:" as the NUL it names, which opens as an empty file.
std::wstring bez_dvojbodky_nul(std::wstring w)
{
    if (!w.empty() && w.back() == L':' && meno_zariadenia(w) == L"NUL")
        while (!w.empty() && w.back() == L':')
            w.pop_back();
    return w;
}

/// A name that is no UTF-8 came from a pipe or a file: written by cmd (`dir /b > zoznam.txt`,
/// `echo meno|`) it is in the console's code page (852, 437), written by a Windows program in
/// the ANSI one (1250, 1252), as fopen would read it. The console's is taken where it names
/// something that is there, the ANSI one otherwise.
std::wstring z_kodovej_stranky(const char* nazov)
{
    UINT konzoly = GetConsoleCP();
    if (konzoly == 0) // no console: what cmd would write at one
        konzoly = GetOEMCP();
    if (konzoly != GetACP()) {
        std::wstring w = siroky(nazov, konzoly);
        if (!w.empty() && !je_zariadenie(w)
            && GetFileAttributesW(w.c_str()) != INVALID_FILE_ATTRIBUTES)
            return w;
    }
    return siroky(nazov, CP_ACP);
}

} // namespace

FILE* otvor_na_citanie(const char* nazov)
{
    // Binary, not text mode: text mode ends the file at its first Ctrl-Z byte and drops every
    // CR before an LF. Lines are still counted by their LF, so pages break where they would.
    // fopen reads a name in the ANSI code page, which cannot spell every name; a name that is
    // valid UTF-8 (what the console layer hands over, and what answers in UTF-16 become)
    // opens by its wide form instead.
    std::wstring w = siroky(nazov, CP_UTF8, MB_ERR_INVALID_CHARS);
    if (w.empty() && *nazov != '\0')
        w = z_kodovej_stranky(nazov);
    if (je_zariadenie(w))
        return nullptr;
    return _wfopen(bez_dvojbodky_nul(std::move(w)).c_str(), L"rb");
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
