// Opening and reading the listed file on Windows: wide names, binary reads.

#include "subory.h"

#include <io.h>
#include <string>
#include <windows.h>

namespace {

/// The name as UTF-16 when its bytes are valid UTF-8; empty otherwise.
std::wstring ako_utf16(const char* nazov)
{
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, nazov, -1, nullptr, 0);
    if (n <= 0)
        return {};
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, nazov, -1, w.data(), n);
    w.resize(static_cast<std::size_t>(n - 1));
    return w;
}

} // namespace

FILE* otvor_na_citanie(const char* nazov)
{
    // Binary, not text mode: text mode ends the file at its first Ctrl-Z byte and drops every
    // CR before an LF. Lines are still counted by their LF, so pages break where they would.
    // fopen reads a name in the ANSI code page, which cannot spell every name; a name that is
    // valid UTF-8 (what the console layer hands over) opens by its wide form instead. Bytes
    // that are not UTF-8 came from a pipe or a file in the ANSI code page, as fopen expects.
    const std::wstring w = ako_utf16(nazov);
    if (!w.empty() || *nazov == '\0')
        return _wfopen(w.c_str(), L"rb");
    return std::fopen(nazov, "rb");
}

std::ptrdiff_t citaj_kus(FILE* f, char* blok, std::size_t n)
{
    // As on POSIX: fread would wait for a whole block from a pipe or a device, where one _read
    // gives what has arrived. The file is open in binary, so _read changes no byte either.
    return _read(_fileno(f), blok, static_cast<unsigned>(n));
}
