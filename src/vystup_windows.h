// What of the Windows console's output the line reader shares: drawing its characters.
#pragma once

#include <cstddef>

/// Draws `n` UTF-16 units at the console, going on after a write that drew fewer; returns the
/// units drawn before a write failed (n when none did).
std::size_t kresli_na_konzolu(const wchar_t* w, std::size_t n);
