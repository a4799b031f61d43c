// One answer read from a stream of bytes (a pipe, a file, a terminal in its own line mode).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

/// No system we run on opens a path anywhere near this long. Keeping at most this much of an
/// answer (and one byte more, so that it is known to be too long) bounds memory whatever is
/// piped in; a longer answer is read to its end and refused as one answer.
inline constexpr std::size_t najdlhsia_odpoved = std::size_t { 1 } << 20;

/// Reads one answer from `f` into `odpoved`, its line end included when it has one. False when
/// the input has ended (or failed) before a single byte of a new answer.
bool citaj_odpoved_z(std::FILE* f, std::string& odpoved);
