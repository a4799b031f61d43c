// Judging a file's encoding by how Slovak or Czech its letters read in each code page, and
// decoding it for a screen.

#include "kodovanie.h"

#include "utf8.h"

#include <cstdint>
#include <cstring>

namespace {

struct vaha {
    char32_t znak;
    double kolko;
};

struct pismeno {
    char32_t male, velke;
    double kolko;
};

// Slovak and Czech letters by how often they stand in text: the commoner, the more a code page
// that reads them gains. Capitals count somewhat less.
constexpr pismeno pismena[] = {
    { U'á', U'Á', 3 },
    { U'í', U'Í', 3 },
    { U'é', U'É', 2.5 },
    { U'č', U'Č', 2.5 },
    { U'ý', U'Ý', 2 },
    { U'ž', U'Ž', 2 },
    { U'š', U'Š', 2 },
    { U'ě', U'Ě', 2 },
    { U'ř', U'Ř', 2 },
    { U'ú', U'Ú', 1.5 },
    { U'ů', U'Ů', 1.5 },
    { U'ľ', U'Ľ', 1.5 },
    { U'ť', U'Ť', 1.2 },
    { U'ď', U'Ď', 1 },
    { U'ň', U'Ň', 1 },
    { U'ô', U'Ô', 1 },
    { U'ä', U'Ä', 1 },
    { U'ó', U'Ó', 1 },
    { U'ĺ', U'Ĺ', 0.5 },
    { U'ŕ', U'Ŕ', 0.5 },
};

// What such text also holds: its quotation marks and dashes, a little; a few symbols, hardly.
constexpr vaha ostatne[] = {
    { U'„', 0.5 },
    { U'“', 0.5 },
    { U'”', 0.3 },
    { U'‚', 0.3 },
    { U'‘', 0.3 },
    { U'’', 0.3 },
    { U'–', 0.5 },
    { U'—', 0.3 },
    { U'…', 0.3 },
    { U'\u00a0', 0.2 },
    { U'§', 0.2 },
    { U'°', 0.2 },
    { U'«', 0.1 },
    { U'»', 0.1 },
    { U'×', 0 },
    { U'÷', 0 },
    { U'±', 0 },
    { U'µ', 0 },
    { U'©', 0 },
    { U'®', 0 },
    { U'€', 0.2 },
    { U'•', 0 },
    { U'™', 0 },
    // Spacing accents are letters' parts that text hardly ever writes alone.
    { U'´', -1 },
    { U'ˇ', -1 },
    { U'˘', -1 },
    { U'¨', -1 },
    { U'¸', -1 },
    { U'˛', -1 },
    { U'˙', -1 },
    { U'˝', -1 },
};

/// Whether `b` is an ASCII letter: a letter of ours inside a word counts more.
bool pismeno_ascii(unsigned char b)
{
    return (b | 0x20) >= 'a' && (b | 0x20) <= 'z';
}

/// How Slovak or Czech `p` reads in the single-byte page `k`, how many real letters of ours it
/// holds and how many bytes beyond ASCII.
double skore(const unsigned char* p, std::size_t n, kodovanie k, int& pismen, int& bajtov)
{
    static const std::array<char32_t, 128> tabulky[] = { horna_polovica(kodovanie::cp1250),
        horna_polovica(kodovanie::iso8859_2), horna_polovica(kodovanie::cp852) };
    const std::array<char32_t, 128>& t = tabulky[k == kodovanie::cp1250 ? 0
            : k == kodovanie::iso8859_2                                 ? 1
                                                                        : 2];
    double s = 0;
    pismen = 0;
    bajtov = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] < 0x80)
            continue;
        ++bajtov;
        double v = vaha_znaku(t[p[i] - 0x80]);
        if (v >= 1) {
            ++pismen;
            if ((i > 0 && pismeno_ascii(p[i - 1])) || (i + 1 < n && pismeno_ascii(p[i + 1])))
                v += 0.5;
        }
        s += v;
    }
    return s;
}

/// Whether `p` is UTF-8 throughout (a character cut by its end is no fault) with at least one
/// character beyond ASCII.
bool je_utf8(const unsigned char* p, std::size_t n)
{
    bool znak = false;
    for (std::size_t i = 0; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const kus_utf8 k = rozpoznaj_utf8(p + i, n - i);
        if (k.druh == druh_utf8::neplatny)
            return false;
        znak = znak || k.druh == druh_utf8::znak;
        i += k.dlzka;
    }
    return znak;
}

// Enough bytes to judge by: thousands of letters of ours.
constexpr std::size_t najviac_na_posudenie = 64 * 1024;

} // namespace

double vaha_znaku(char32_t c)
{
    for (const pismeno& p : pismena) {
        if (p.male == c)
            return p.kolko;
        if (p.velke == c)
            return p.kolko * 0.7;
    }
    for (const vaha& v : ostatne) {
        if (v.znak == c)
            return v.kolko;
    }
    if (c == 0 || (c >= 0x80 && c <= 0x9f) || c == 0xfffd)
        return -5; // never in text: no character at all, or a C1 control
    if (c >= 0x2500 && c <= 0x25ff)
        return -3; // box drawing and blocks: the graphics of a DOS page, not its text
    return -0.5; // the letters of other languages, other symbols
}

kodovanie urc_kodovanie(const unsigned char* p, std::size_t n, bool na_zaciatku)
{
    if (na_zaciatku && n >= 2 && p[0] == 0xff && p[1] == 0xfe)
        return kodovanie::utf16le;
    if (na_zaciatku && n >= 2 && p[0] == 0xfe && p[1] == 0xff)
        return kodovanie::utf16be;
    if (n > najviac_na_posudenie)
        n = najviac_na_posudenie;
    if (je_utf8(p, n))
        return kodovanie::utf8;
    // Where two pages score alike, the commoner one wins: Windows' own first. Text in a page
    // reads as letters nearly byte for byte; what reads as letters only here and there (a
    // binary file, broken UTF-8) is in none of them.
    kodovanie najlepsie = kodovanie::ziadne;
    double najviac = 0;
    for (const kodovanie k : { kodovanie::cp1250, kodovanie::iso8859_2, kodovanie::cp852 }) {
        int pismen = 0, bajtov = 0;
        const double s = skore(p, n, k, pismen, bajtov);
        if (pismen > 0 && s >= bajtov && s > najviac) {
            najviac = s;
            najlepsie = k;
        }
    }
    return najlepsie;
}

dekoder_obrazovky::dekoder_obrazovky() = default;
dekoder_obrazovky::~dekoder_obrazovky() = default;

namespace {

/// The first byte of [p, p + n) beyond ASCII, or n; eight bytes at a time.
std::size_t prvy_nad_ascii(const unsigned char* p, std::size_t n)
{
    std::size_t i = 0;
    for (; n - i >= 8; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        if ((w & 0x8080808080808080u) != 0)
            break;
    }
    while (i < n && p[i] < 0x80)
        ++i;
    return i;
}

} // namespace

void dekoder_obrazovky::urc(bool na_zaciatku)
{
    kodovanie_ = urc_kodovanie(
        reinterpret_cast<const unsigned char*>(cakajuce_.data()), cakajuce_.size(), na_zaciatku);
    urcene_ = true;
    if (kodovanie_ != kodovanie::utf8 && kodovanie_ != kodovanie::ziadne)
        prevod_ = std::make_unique<prevod>(kodovanie_);
}

namespace {

// Bytes enough to judge by when no line has ended yet.
constexpr std::size_t dost_na_posudenie = 256;

// UTF-16's byte order mark says how the file is written; it is no character to draw.
constexpr char bom_utf8[] = "\xef\xbb\xbf";

} // namespace

std::string_view dekoder_obrazovky::pridaj(const char* p, std::size_t n)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    if (!urcene_) {
        std::size_t ascii = 0;
        if (cakajuce_.empty()) {
            ascii = prvy_nad_ascii(b, n);
            if (ascii == n) {
                zaciatok_ = zaciatok_ && n == 0;
                return { p, n };
            }
            cakajuce_od_zaciatku_ = zaciatok_ && ascii == 0;
        }
        zaciatok_ = false;
        cakajuce_.append(p + ascii, n - ascii);
        if (cakajuce_.size() < dost_na_posudenie && cakajuce_.find('\n') == std::string::npos)
            return { p, ascii }; // the ASCII before it goes out; the rest waits
        urc(cakajuce_od_zaciatku_);
        // What waited, and the ASCII before it, in one piece.
        std::string cakalo = std::move(cakajuce_);
        cakajuce_.clear();
        von_.assign(p, ascii);
        if (!prevod_) {
            von_ += cakalo;
            return von_;
        }
        std::string znaky;
        prevod_->pridaj(cakalo.data(), cakalo.size(), znaky);
        if (cakajuce_od_zaciatku_ && znaky.compare(0, 3, bom_utf8) == 0)
            znaky.erase(0, 3);
        von_ += znaky;
        return von_;
    }
    zaciatok_ = false;
    if (!prevod_)
        return { p, n };
    von_.clear();
    prevod_->pridaj(p, n, von_);
    return von_;
}

std::string_view dekoder_obrazovky::koniec()
{
    von_.clear();
    if (!urcene_ && !cakajuce_.empty()) {
        urc(cakajuce_od_zaciatku_);
        if (prevod_) {
            prevod_->pridaj(cakajuce_.data(), cakajuce_.size(), von_);
            if (cakajuce_od_zaciatku_ && von_.compare(0, 3, bom_utf8) == 0)
                von_.erase(0, 3);
        } else {
            von_ = cakajuce_;
        }
    }
    if (prevod_)
        prevod_->koniec(von_);
    prevod_.reset();
    cakajuce_.clear();
    kodovanie_ = kodovanie::ziadne;
    urcene_ = false;
    zaciatok_ = true;
    return von_;
}
