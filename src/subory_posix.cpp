#include "subory.h"

#include <cerrno>
#include <sys/stat.h>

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
