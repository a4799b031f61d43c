// What of the Windows console's output the line reader and the page break share: drawing its
// characters and marks, and the page after a break.
#pragma once

#include <cstddef>
#include <string>

/// Draws `n` UTF-16 units at the console, going on after a write that drew fewer; returns the
/// units drawn before a write failed (n when none did).
std::size_t kresli_na_konzolu(const wchar_t* w, std::size_t n);

/// The page has been broken: the next page, sized anew to the console, goes on with what was
/// held back of the last line.
void po_zlome_na_konzole();

/// Where a name's mark starts and ends (znacky.h): reverse video, as a listing's controls.
inline constexpr const char* znacka_od = "\x1b[7m";
inline constexpr const char* znacka_po = "\x1b[27m";

/// Draws at the console text whose only sequences are those around its marks (names through
/// nazov_so_znackami with znacka_od and znacka_po), the marks in reverse video, and the
/// console's own attributes after it.
void kresli_so_znackami(const std::string& text);
