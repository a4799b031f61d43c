// Opening the files the user names. One implementation per platform.
#pragma once

#include <cstddef>
#include <cstdio>

/// Opens the file named by `nazov` (bytes as typed, UTF-8 where they are valid) for reading,
/// its bytes as they are: no line-end translation and no end at a Ctrl-Z byte. Returns nullptr
/// when it cannot be opened or is a directory; on Windows also when it is anything but a file
/// on a disk (a device, a pipe), which is known before anything opens or is read.
FILE* otvor_na_citanie(const char* nazov);

/// Whether `f`, opened above, is the very file standard output is written into (a regular
/// file, the same by device and inode, or on Windows by volume and file index): listing it
/// would read back what the listing writes, until the disk is full.
bool je_subor_vystupu(FILE* f);

/// Reads the next piece of a file opened above into `blok`: a whole block from a regular file,
/// whatever one read gives from anything slower (a FIFO, a terminal, a device), so that it can
/// be shown before the next read waits. The bytes read; 0 at the end of the file; -1 when
/// reading failed.
std::ptrdiff_t citaj_kus(FILE* f, char* blok, std::size_t n);

/// Whether more of a file opened above can be read within `ms` milliseconds, or its end is
/// there: at once for a regular file; a FIFO or a device may take its time.
bool pride_dalsie(FILE* f, int ms);
