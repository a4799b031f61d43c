// How names are written at a POSIX shell: its quoting, and ~ for a home directory.

#include "nazov.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

/// The home of `pouzivatel` (empty: ours, HOME first, as a shell takes it) from the user
/// database.
std::optional<std::string> domov(std::string_view pouzivatel)
{
    if (pouzivatel.empty()) {
        if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0')
            return std::string(h);
    }
    const passwd* z
        = pouzivatel.empty() ? getpwuid(getuid()) : getpwnam(std::string(pouzivatel).c_str());
    if (z == nullptr || z->pw_dir == nullptr)
        return std::nullopt;
    return std::string(z->pw_dir);
}

} // namespace

pravidla_nazvu pravidla_platformy()
{
    return { true, domov };
}
