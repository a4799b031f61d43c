// Answers from a stream: the line is made here, once, and handed over whole.

#include "odpoved.h"

namespace {

void pridaj(std::string& odpoved, char c)
{
    if (odpoved.size() <= najdlhsia_odpoved)
        odpoved += c;
}

/// A character as UTF-8, at most as long as an answer may be.
void pridaj_utf8(std::string& odpoved, char32_t z)
{
    if (z < 0x80) {
        pridaj(odpoved, static_cast<char>(z));
    } else if (z < 0x800) {
        pridaj(odpoved, static_cast<char>(0xc0 | (z >> 6)));
        pridaj(odpoved, static_cast<char>(0x80 | (z & 0x3f)));
    } else if (z < 0x10000) {
        pridaj(odpoved, static_cast<char>(0xe0 | (z >> 12)));
        pridaj(odpoved, static_cast<char>(0x80 | ((z >> 6) & 0x3f)));
        pridaj(odpoved, static_cast<char>(0x80 | (z & 0x3f)));
    } else {
        pridaj(odpoved, static_cast<char>(0xf0 | (z >> 18)));
        pridaj(odpoved, static_cast<char>(0x80 | ((z >> 12) & 0x3f)));
        pridaj(odpoved, static_cast<char>(0x80 | ((z >> 6) & 0x3f)));
        pridaj(odpoved, static_cast<char>(0x80 | (z & 0x3f)));
    }
}

constexpr char32_t nahradny = 0xfffd;

} // namespace

bool odpovede_z_prudu::citaj(std::string& odpoved)
{
    odpoved.clear();
    if (zapis_ == zapis::nezisteny)
        zisti_zapis();
    return zapis_ == zapis::bajty ? citaj_bajty(odpoved) : citaj_utf16(odpoved);
}

void odpovede_z_prudu::zisti_zapis()
{
    // Up to three bytes, as long as they can still be a mark.
    const auto je_zaciatok = [this](const char* znacka) {
        return std::char_traits<char>::compare(vratene_.data(), znacka, vratene_.size()) == 0;
    };
    for (;;) {
        const int c = std::getc(f_);
        if (c == EOF)
            break;
        vratene_ += static_cast<char>(c);
        if (vratene_ == "\xff\xfe" || vratene_ == "\xfe\xff") {
            zapis_ = vratene_[0] == '\xff' ? zapis::utf16le : zapis::utf16be;
            vratene_.clear();
            return;
        }
        if (vratene_ == "\xef\xbb\xbf") {
            vratene_.clear();
            break;
        }
        if (!je_zaciatok("\xef\xbb\xbf") && !je_zaciatok("\xff\xfe") && !je_zaciatok("\xfe\xff"))
            break;
    }
    zapis_ = zapis::bajty;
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
        if (j >= 0xd800 && j <= 0xdbff) {
            const int druha = jednotka_utf16();
            if (druha >= 0xdc00 && druha <= 0xdfff) {
                pridaj_utf8(odpoved,
                    0x10000 + ((static_cast<char32_t>(j) - 0xd800) << 10)
                        + (static_cast<char32_t>(druha) - 0xdc00));
                j = jednotka_utf16();
            } else {
                pridaj_utf8(odpoved, nahradny); // a lone surrogate; what follows is judged afresh
                j = druha;
            }
            continue;
        }
        pridaj_utf8(odpoved, j >= 0xdc00 && j <= 0xdfff ? nahradny : static_cast<char32_t>(j));
        j = jednotka_utf16();
    }
    return nieco;
}
