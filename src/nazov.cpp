// What a name given in a platform's usual forms stands for: see nazov.h.

#include "nazov.h"

#include <utility>

namespace {

/// The blanks a paste leaves after a name, dropped; one a backslash keeps is part of the name.
std::string_view bez_medzier_na_konci(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')
        && (s.size() < 2 || s[s.size() - 2] != '\\'))
        s.remove_suffix(1);
    return s;
}

/// A shell's word without its quoting: '...' literally, "..." with \ before $ ` " \ taken off,
/// and \ before any other character outside quotes. Nothing when a quote is left open, for such
/// an answer was never a shell's word.
std::optional<std::string> bez_uvodzoviek_shellu(std::string_view s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\\' && i + 1 < s.size()) {
            r += s[++i];
        } else if (c == '\'') {
            const std::size_t z = s.find('\'', i + 1);
            if (z == std::string_view::npos)
                return std::nullopt;
            r.append(s.substr(i + 1, z - i - 1));
            i = z;
        } else if (c == '"') {
            for (++i;; ++i) {
                if (i >= s.size())
                    return std::nullopt;
                if (s[i] == '"')
                    break;
                if (s[i] == '\\' && i + 1 < s.size()
                    && std::string_view("$`\"\\").find(s[i + 1]) != std::string_view::npos)
                    ++i;
                r += s[i];
            }
        } else {
            r += c;
        }
    }
    return r;
}

/// A leading ~ or ~user before a slash as the home directory it names (without a slash at its
/// end), as a shell puts it; and where the rest starts, at that slash. Nothing when there is
/// none or the home is not known.
std::optional<std::pair<std::string, std::size_t>> domov_na_zaciatku(
    std::string_view s, const pravidla_nazvu& p)
{
    if (s.empty() || s[0] != '~' || !p.domov)
        return std::nullopt;
    const std::size_t lomka = s.find('/');
    if (lomka == std::string_view::npos)
        return std::nullopt; // a directory, never a file to list
    const std::string_view pouzivatel = s.substr(1, lomka - 1);
    // A quoted ~ is no home to a shell either.
    if (pouzivatel.find_first_of("'\"\\") != std::string_view::npos)
        return std::nullopt;
    std::optional<std::string> d = p.domov(pouzivatel);
    if (!d || d->empty())
        return std::nullopt;
    while (!d->empty() && d->back() == '/')
        d->pop_back();
    return std::pair { *d, lomka };
}

} // namespace

std::string s_domovom(std::string_view nazov, const pravidla_nazvu& p)
{
    const auto d = p.shell ? domov_na_zaciatku(nazov, p) : std::nullopt;
    if (!d)
        return std::string(nazov);
    return d->first + std::string(nazov.substr(d->second));
}

std::string vycisteny_nazov(std::string_view odpoved, const pravidla_nazvu& p)
{
    if (!p.shell) {
        // A Windows name cannot hold a double quote: Explorer's "Copy as path" gives one so.
        if (odpoved.size() >= 2 && odpoved.front() == '"' && odpoved.back() == '"')
            return std::string(odpoved.substr(1, odpoved.size() - 2));
        return std::string(odpoved);
    }
    std::string_view s = bez_medzier_na_konci(odpoved);
    // The home first, then the rest without its quoting: ~/'my notes.txt' as a shell reads it.
    std::string domov;
    if (const auto d = domov_na_zaciatku(s, p)) {
        domov = d->first;
        s.remove_prefix(d->second);
    }
    return domov + bez_uvodzoviek_shellu(s).value_or(std::string(s));
}
