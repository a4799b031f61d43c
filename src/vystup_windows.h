// What of the Windows console's output the line reader and the page break share: drawing its
// characters, and the page after a break.
#pragma once

#include <cstddef>

/// Draws `n` UTF-16 units at the console, going on after a write that drew fewer; returns the
/// units drawn before a write failed (n when none did).
std::size_t kresli_na_konzolu(const wchar_t* w, std::size_t n);

/// The page has been broken: the next page, sized anew to the console, goes on with what was
/// held back of the last line.
void po_zlome_na_konzole();
