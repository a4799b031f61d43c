// Opening and reading the listed file on POSIX systems.

#include "subory.h"

#include "cakanie_posix.h"

#include <cerrno>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

FILE* otvor_na_citanie(const char* nazov)
{
    FILE* f = std::fopen(nazov, "r");
    if (f == nullptr)
        return nullptr;
    // POSIX lets a directory be opened for reading, and its first read fails with EISDIR.
    // The user asked for a file, so a directory is answered as a name that does not open.
    struct stat st;
    if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        errno = EISDIR;
        return nullptr;
    }
    return f;
}

bool je_subor_vystupu(FILE* f)
{
    struct stat von;
    struct stat dnu;
    const int fd = fileno(f);
    return fd >= 0 && fstat(STDOUT_FILENO, &von) == 0 && S_ISREG(von.st_mode)
        && fstat(fd, &dnu) == 0 && von.st_dev == dnu.st_dev && von.st_ino == dnu.st_ino;
}

std::ptrdiff_t citaj_kus(FILE* f, char* blok, std::size_t n)
{
    // fread waits until the whole block is full, which from a FIFO or a terminal can take for
    // ever. One read(2) gives what has arrived there, and from a regular file the whole block,
    // just as fread would, at the same cost. The stream's own buffer stays unused, since
    // nothing reads this stream through stdio. Only a stream with no descriptor of its own (one
    // made in memory) goes through fread.
    if (const int fd = fileno(f); fd >= 0) {
        ssize_t r;
        while ((r = read(fd, blok, n)) < 0 && errno == EINTR) { }
        return r;
    }
    const std::size_t r = std::fread(blok, 1, n, f);
    return r == 0 && std::ferror(f) ? -1 : static_cast<std::ptrdiff_t>(r);
}

bool pride_dalsie(FILE* f, int ms)
{
    const int fd = fileno(f);
    if (fd < 0)
        return true;
    pollfd p { fd, POLLIN, 0 };
    return cakaj_poll(&p, 1, ms) != 0;
}
