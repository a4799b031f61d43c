// What a name given in a platform's usual forms stands for: see nazov.h.

#include "nazov.h"

#include "utf8.h"
#include "znacky.h"

#include <cstdint>
#include <cstdio>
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

/// The value of the hex digit `c`, or -1.
int hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// `z` in UTF-8, added to `r`.
void pridaj_utf8(std::string& r, char32_t z)
{
    if (z < 0x80) {
        r += static_cast<char>(z);
    } else if (z < 0x800) {
        r += static_cast<char>(0xc0 | (z >> 6));
        r += static_cast<char>(0x80 | (z & 0x3f));
    } else if (z < 0x10000) {
        r += static_cast<char>(0xe0 | (z >> 12));
        r += static_cast<char>(0x80 | ((z >> 6) & 0x3f));
        r += static_cast<char>(0x80 | (z & 0x3f));
    } else {
        r += static_cast<char>(0xf0 | (z >> 18));
        r += static_cast<char>(0x80 | ((z >> 12) & 0x3f));
        r += static_cast<char>(0x80 | ((z >> 6) & 0x3f));
        r += static_cast<char>(0x80 | (z & 0x3f));
    }
}

/// The escape of $'...' that starts at s[i], just after its backslash, added to `r`; `i` is left
/// on its last character. As bash reads them: \n \t and the other letters, \xHH, \uHHHH,
/// \UHHHHHHHH, \nnn in octal, \cX; any other keeps its backslash.
void ansi_c_escape(std::string_view s, std::size_t& i, std::string& r)
{
    static constexpr std::string_view pismena = "abefnrtvE\\'\"?";
    static constexpr std::string_view hodnoty = "\a\b\x1b\f\n\r\t\v\x1b\\'\"?";
    const char c = s[i];
    if (const std::size_t k = pismena.find(c); k != std::string_view::npos) {
        r += hodnoty[k];
        return;
    }
    const auto cislo = [&](int zaklad, std::size_t najviac) {
        std::uint32_t v = 0;
        std::size_t n = 0;
        for (; n < najviac && i + 1 < s.size(); ++n) {
            const int d = zaklad == 8 ? (s[i + 1] >= '0' && s[i + 1] <= '7' ? s[i + 1] - '0' : -1)
                                      : hex(s[i + 1]);
            if (d < 0)
                break;
            v = v * static_cast<std::uint32_t>(zaklad) + static_cast<std::uint32_t>(d);
            ++i;
        }
        return n > 0 ? std::optional<std::uint32_t>(v) : std::nullopt;
    };
    if (c >= '0' && c <= '7') {
        --i; // the first digit is one of the number's
        r += static_cast<char>(*cislo(8, 3) & 0xff);
    } else if (c == 'x') {
        if (const auto v = cislo(16, 2))
            r += static_cast<char>(*v);
        else
            r += "\\x";
    } else if (c == 'u' || c == 'U') {
        if (const auto v = cislo(16, c == 'u' ? 4 : 8); v && *v <= 0x10ffff)
            pridaj_utf8(r, *v);
        else
            (r += '\\') += c;
    } else if (c == 'c' && i + 1 < s.size()) {
        r += static_cast<char>(s[++i] & 0x1f);
    } else {
        (r += '\\') += c;
    }
}

/// A shell's word without its quoting: $'...' with its escapes, '...' literally, "..." with
/// \ before $ ` " \ taken off, and \ before any other character outside quotes. Nothing when a
/// quote is left open, for such an answer was never a shell's word.
std::optional<std::string> bez_uvodzoviek_shellu(std::string_view s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\\' && i + 1 < s.size()) {
            r += s[++i];
        } else if (c == '$' && i + 1 < s.size() && s[i + 1] == '\'') {
            for (i += 2;; ++i) {
                if (i >= s.size())
                    return std::nullopt;
                if (s[i] == '\'')
                    break;
                if (s[i] == '\\' && i + 1 < s.size())
                    ansi_c_escape(s, ++i, r);
                else
                    r += s[i];
            }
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

std::string slovo_shellu(std::string_view s, const pravidla_nazvu& p)
{
    if (!p.shell)
        return std::string(s);
    // The home first, then the rest without its quoting: ~/'my notes.txt' as a shell reads it.
    std::string domov;
    if (const auto d = domov_na_zaciatku(s, p)) {
        domov = d->first;
        s.remove_prefix(d->second);
    }
    return domov + bez_uvodzoviek_shellu(s).value_or(std::string(s));
}

std::string vycisteny_nazov(std::string_view odpoved, const pravidla_nazvu& p)
{
    if (!p.shell) {
        // No Windows name ends in a CR (an answer file with CR CR LF line ends leaves one), and
        // none holds a double quote: Explorer's "Copy as path" gives one so.
        while (!odpoved.empty() && odpoved.back() == '\r')
            odpoved.remove_suffix(1);
        if (odpoved.size() >= 2 && odpoved.front() == '"' && odpoved.back() == '"')
            return std::string(odpoved.substr(1, odpoved.size() - 2));
        return std::string(odpoved);
    }
    return slovo_shellu(bez_medzier_na_konci(odpoved), p);
}

std::string ako_slovo_shellu(std::string_view s, bool utf8)
{
    std::string r = "$'";
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    char b[16];
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = p[i];
        std::size_t dlzka = 1;
        char32_t z = c;
        bool cely_znak = c < 0x80 || (!utf8 && c >= 0xa0);
        if (utf8 && c >= 0x80) {
            const kus_utf8 k = rozpoznaj_utf8(p + i, s.size() - i);
            if (k.druh == druh_utf8::znak) {
                dlzka = k.dlzka;
                z = k.kod;
                cely_znak = true;
            }
        }
        if (c == '\n') {
            r += "\\n";
        } else if (c == '\t') {
            r += "\\t";
        } else if (c == '\'' || c == '\\') {
            (r += '\\') += static_cast<char>(c);
        } else if (!cely_znak || (utf8 ? je_skryty_znak(z) : c < 0x20 || c == 0x7f)) {
            if (!cely_znak || z < 0x80)
                std::snprintf(b, sizeof b, "\\x%02X", c);
            else
                std::snprintf(
                    b, sizeof b, z > 0xffff ? "\\U%08X" : "\\u%04X", static_cast<unsigned>(z));
            r += b;
        } else {
            r.append(s.substr(i, dlzka));
        }
        i += dlzka;
    }
    return r + "'";
}
