// The encodings of listed files converted by glibc's iconv.

#include "prevod.h"

#include "posudok.h"

#include <cerrno>
#include <cstdlib>
#include <iconv.h>

namespace {

const char* meno_iconv(kodovanie k)
{
    return k == kodovanie::ziadne ? "UTF-8" : meno_kodovania(k);
}

} // namespace

prevod::prevod(kodovanie k)
    : k_(k)
{
    const iconv_t c = iconv_open("UTF-8", meno_iconv(k));
    if (c != reinterpret_cast<iconv_t>(-1))
        stav_ = c;
}

prevod::~prevod()
{
    if (stav_ != nullptr)
        iconv_close(static_cast<iconv_t>(stav_));
}

namespace {

/// p[0, n) in `k` converted by `c` onto `von`; a character cut at the end goes to `zvysok`.
void preved(
    iconv_t c, kodovanie k, const char* p, std::size_t n, std::string& von, rozrezany_znak& zvysok)
{
    char* d = const_cast<char*>(p);
    std::size_t nd = n;
    char b[16 * 1024];
    while (nd > 0) {
        char* v = b;
        std::size_t nv = sizeof b;
        const std::size_t r = iconv(c, &d, &nd, &v, &nv);
        von.append(b, static_cast<std::size_t>(v - b));
        if (r != static_cast<std::size_t>(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // Cut by the end of the piece; bytes whole by their encoding's measure that the
        // converter still finds unfinished are no character.
        if (errno == EINVAL && nd < dlzka_znaku(k, d, nd)) {
            zvysok.drz(d, nd);
            return;
        }
        // No character: a replacement mark, and on with the rest (a whole unit of UTF-16).
        von += nahradny_znak_utf8;
        const std::size_t krok = dlzka_jednotky(k);
        d += krok < nd ? krok : nd;
        nd -= krok < nd ? krok : nd;
    }
}

} // namespace

void prevod::pridaj(const char* p, std::size_t n, std::string& von)
{
    if (stav_ == nullptr) {
        von.append(p, n);
        return;
    }
    const auto dlzka = [this](const char* z, std::size_t m) { return dlzka_znaku(k_, z, m); };
    zvysok_.pridaj(p, n, dlzka, [this, &von](const char* z, std::size_t m) {
        preved(static_cast<iconv_t>(stav_), k_, z, m, von, zvysok_);
    });
}

void prevod::koniec(std::string& von)
{
    if (!zvysok_.prazdny())
        von += nahradny_znak_utf8;
    zvysok_.zahod();
    if (stav_ == nullptr)
        return;
    // What the converter still holds (a letter that waited for combining marks), then a fresh
    // state for the next file.
    char b[64];
    char* v = b;
    std::size_t nv = sizeof b;
    iconv(static_cast<iconv_t>(stav_), nullptr, nullptr, &v, &nv);
    von.append(b, static_cast<std::size_t>(v - b));
    iconv(static_cast<iconv_t>(stav_), nullptr, nullptr, nullptr, nullptr);
}

predpoklad predpoklad_systemu()
{
    // The language the user reads messages in, as setlocale would find it.
    for (const char* premenna : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const char* h = std::getenv(premenna);
        if (h != nullptr && h[0] != '\0')
            return predpoklad_locale(h);
    }
    return predpoklad_locale(nullptr);
}
