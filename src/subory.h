// Opening the files the user names. One implementation per platform.
#pragma once

#include <cstdio>

/// Opens the file named by `nazov` (bytes as typed, UTF-8 where they are valid) for reading in
/// text mode. Returns nullptr when it cannot be opened or is a directory.
FILE* otvor_na_citanie(const char* nazov);
