// Answers from a stream: the line is made here, once, and handed over whole.

#include "odpoved.h"

#include "utf16.h"
#include "utf8.h"

#include <string_view>

namespace {

void pridaj(std::string& odpoved, char c)
{
    if (odpoved.size() <= najdlhsia_odpoved)
        odpoved += c;
}

/// A character (never a surrogate) as UTF-8, at most as long as an answer may be.
void pridaj_znak(std::string& odpoved, char32_t z)
{
    char b[4];
    const std::size_t n = zapis_utf8(z, b);
    for (std::size_t i = 0; i < n; ++i)
        pridaj(odpoved, b[i]);
}

constexpr char32_t nahradny = 0xfffd;

} // namespace

bool odpovede_z_prudu::citaj(std::string& odpoved)
{
    odpoved.clear();
    if (zapis_ == zapis::nezisteny)
        zisti_zapis();
    const bool je = zapis_ == zapis::bajty ? citaj_bajty(odpoved) : citaj_utf16(odpoved);
    if (znacka_v_kazdej_ && odpoved.rfind(znacka_utf8, 0) == 0)
        odpoved.erase(0, 3);
    return je;
}

namespace {

/// Whether the bytes of a first line `p` (up to its LF, if it has one) read as UTF-16 with the
/// high byte of each unit at `vysoky` (1: little-endian, 0: big-endian): the LF starts a unit,
/// and at least half the units are characters below 0x100 other than CR and LF, as a name with
/// its extension is. No name in a code page or in UTF-8 holds a zero byte.
bool je_utf16(std::string_view p, std::size_t vysoky)
{
    const std::size_t lf = p.find('\n');
    if (lf != std::string_view::npos && lf % 2 != 1 - vysoky)
        return false;
    if (lf != std::string_view::npos && vysoky == 0 && p[lf - 1] != '\0')
        return false;
    std::size_t jednotiek = 0, znakov = 0;
    for (std::size_t i = 0; i + 1 < p.size() && i < lf; i += 2, ++jednotiek) {
        const char nizky = p[i + 1 - vysoky];
        znakov += p[i + vysoky] == '\0' && nizky != '\0' && nizky != '\r' && nizky != '\n';
    }
    return znakov > 0 && znakov * 2 >= jednotiek;
}

/// How much of the first line is looked at for the zero bytes of UTF-16.
constexpr std::size_t prvy_riadok_najviac = 4096;

} // namespace

void odpovede_z_prudu::zisti_zapis()
{
    // Up to three bytes, as long as they can still be a mark.
    const auto je_zaciatok = [this](const char* znacka) {
        return std::char_traits<char>::compare(vratene_.data(), znacka, vratene_.size()) == 0;
    };
    zapis_ = zapis::bajty;
    for (;;) {
        const int c = std::getc(f_);
        if (c == EOF)
            return;
        vratene_ += static_cast<char>(c);
        if (vratene_ == "\xff\xfe" || vratene_ == "\xfe\xff") {
            zapis_ = vratene_[0] == '\xff' ? zapis::utf16le : zapis::utf16be;
            vratene_.clear();
            return;
        }
        if (vratene_ == znacka_utf8) {
            vratene_.clear();
            return;
        }
        if (!je_zaciatok(znacka_utf8) && !je_zaciatok("\xff\xfe") && !je_zaciatok("\xfe\xff"))
            break;
    }
    // No mark: UTF-16 all the same when the first line's zero bytes say so, as `cmd /u`
    // writes it. Only that line is read ahead: a later answer may not have been written yet.
    while (vratene_.find('\n') == std::string::npos && vratene_.size() < prvy_riadok_najviac) {
        const int c = std::getc(f_);
        if (c == EOF)
            break;
        vratene_ += static_cast<char>(c);
    }
    if (vratene_.find('\0') == std::string::npos)
        return;
    if (je_utf16(vratene_, 1))
        zapis_ = zapis::utf16le;
    else if (je_utf16(vratene_, 0))
        zapis_ = zapis::utf16be;
}

int odpovede_z_prudu::bajt()
{
    if (vratene_od_ < vratene_.size())
        return static_cast<unsigned char>(vratene_[vratene_od_++]);
    return std::getc(f_);
}

bool odpovede_z_prudu::citaj_bajty(std::string& odpoved)
{
    if (skoncili_)
        return false;
    int c;
    while ((c = bajt()) != EOF) {
        if (c == 0x1a && ctrl_z_konci_) {
            skoncili_ = true;
            break;
        }
        if (c == '\n') {
            odpoved += '\n';
            return true;
        }
        pridaj(odpoved, static_cast<char>(c));
    }
    return !odpoved.empty();
}

/// The next 16-bit unit, or -1 at the end (an odd byte at the end is none).
int odpovede_z_prudu::jednotka_utf16()
{
    const int a = bajt();
    if (a == EOF)
        return -1;
    const int b = bajt();
    if (b == EOF)
        return -1;
    return zapis_ == zapis::utf16le ? a | (b << 8) : (a << 8) | b;
}

bool odpovede_z_prudu::citaj_utf16(std::string& odpoved)
{
    int j = jednotka_utf16();
    bool nieco = false;
    while (j >= 0) {
        nieco = true;
        if (j == '\n') {
            odpoved += '\n';
            return true;
        }
        if (je_horna_jednotka(static_cast<char32_t>(j))) {
            const int druha = jednotka_utf16();
            if (druha >= 0 && je_dolna_jednotka(static_cast<char32_t>(druha))) {
                pridaj_znak(
                    odpoved, spoj_dvojicu(static_cast<char32_t>(j), static_cast<char32_t>(druha)));
                j = jednotka_utf16();
            } else {
                pridaj_znak(odpoved, nahradny); // a lone surrogate; what follows is judged afresh
                j = druha;
            }
            continue;
        }
        const auto u = static_cast<char32_t>(j);
        pridaj_znak(odpoved, je_dolna_jednotka(u) ? nahradny : u);
        j = jednotka_utf16();
    }
    return nieco;
}
