// The names Tab can complete to at a POSIX terminal, and the list of them under the line: read
// from a directory and drawn, by what doplnanie.h decides.
#pragma once

#include "doplnanie.h"

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using kandidat_posix = kandidat<std::string>;

/// Names here: byte for byte, a leading dot hides them, the locale's characters, a slash after
/// a directory.
extern const pravidla_mien<std::string> pravidla_posix;

/// The names in `adresar` (empty: the working directory) that begin with `zaciatok`, sorted.
/// Hidden names only when asked for by a leading dot, as in a shell.
std::vector<kandidat_posix> kandidati(const std::string& adresar, const std::string& zaciatok);

/// The columns `s` takes on the screen: a two-byte letter takes one.
std::size_t stlpce(const std::string& s);

/// Reads one whole key into its first argument (false: none came), calling the second whenever
/// what stands on the screen must be drawn again meanwhile: with true at a new size of the
/// window, with false after Ctrl-Z and fg.
using citanie_klavesu
    = std::function<bool(std::string& klaves, const std::function<void(bool)>& prekresli)>;

/// Draws the candidates on `von` in columns under the line, as a shell lists them, each name
/// with its controls, invisible and bidi characters and bytes that form no character as marks
/// (znacky.h), never obeyed. Where they would not fit in the window, it first asks `Ukazat
/// vsetkych N moznosti? (a/n)`, drawn again whenever the screen must be, and reads one whole
/// key with `citaj`: a, A, y or Y (in any of a terminal's forms) shows them, any other key does not
/// and types nothing. False when the list was not shown.
bool vypis_kandidatov(
    std::FILE* von, const std::vector<kandidat_posix>& k, const citanie_klavesu& citaj);
