// Finding where a page ends inside a block of the file.
#pragma once

#include <cstddef>

/// Lines on one page of the listing.
inline constexpr int riadkov_na_stranu = 23;

/// Scans [p, koniec) for line ends. `zostava` is the number of line ends still missing from the
/// current page (1 to riadkov_na_stranu). Returns the position just past the line end that
/// completes the page, or nullptr when the block does not complete it; in that case `zostava`
/// has been lowered by the line ends the block holds. The caller starts the next page itself.
const char* najdi_koniec_strany(const char* p, const char* koniec, int& zostava);
