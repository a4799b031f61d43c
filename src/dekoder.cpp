// Decoding a listed file for a screen, piece by piece, judged once.

#include "dekoder.h"

#include "prevod.h"
#include "utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

// The ASCII before the first byte beyond it that the judgement reads too, on its line.
constexpr std::size_t dlzka_kontextu = 512;

// Enough to judge by: so many bytes beyond ASCII over so many lines, or so much in all.
constexpr std::size_t dost_nad_ascii = 64;
constexpr std::size_t dost_riadkov = 3;
constexpr std::size_t najviac_cakajucich = 16 * 1024;
// A file that starts with zero bytes (UTF-16 without its mark) shows it in its first lines.
constexpr std::size_t dost_od_nul = 1024;
// A file's first piece shorter than this waits for the next: UTF-16 shows in its zero bytes.
constexpr std::size_t najmenej_na_zaciatku = 4;
// Zero bytes this near the start make a file worth judging as UTF-16.
constexpr std::size_t nuly_na_zaciatku = 256;

void pridaj_kontext(std::string& kontext, const char* p, std::size_t n)
{
    if (n >= dlzka_kontextu) {
        kontext.assign(p + n - dlzka_kontextu, dlzka_kontextu);
        return;
    }
    kontext.append(p, n);
    if (kontext.size() > dlzka_kontextu)
        kontext.erase(0, kontext.size() - dlzka_kontextu);
}

/// A character's UTF-8, its length in the last byte.
std::array<char, 4> znak_utf8(char32_t c)
{
    std::array<char, 4> von {};
    von[3] = static_cast<char>(zapis_utf8(c, von.data()));
    return von;
}

/// The first byte of p[0, n) beyond ASCII that is no common punctuation in the page `u`, or n.
std::size_t prva_nie_interpunkcia(const udaje_stranky& u, const unsigned char* p, std::size_t n)
{
    for (std::size_t i = prvy_nad_ascii(p, n); i < n;
         i += 1 + prvy_nad_ascii(p + i + 1, n - i - 1)) {
        if (!u.bezna[p[i] - 0x80])
            return i;
    }
    return n;
}

// How far a run of bytes beyond ASCII cut by a piece's end is joined with its rest.
constexpr std::size_t najdlhsi_beh = 256;

} // namespace

dekoder_obrazovky::dekoder_obrazovky(const predpoklad& pred)
    : pred_(pred)
{
}

dekoder_obrazovky::~dekoder_obrazovky() = default;

void dekoder_obrazovky::stranka(const char* p, std::size_t n, std::string& von)
{
    if (!zvysok_.prazdny()) {
        // A UTF-8 character cut by the last piece's end goes on with the rest of its run of
        // bytes beyond ASCII from this one: a run is judged whole.
        std::size_t j = 0;
        while (j < n && j < najdlhsi_beh && static_cast<unsigned char>(p[j]) >= 0x80)
            ++j;
        // At least the bytes the character lacks, which a byte below 0x80 among them ends.
        const std::size_t chyba
            = dlzka_utf8(static_cast<unsigned char>(zvysok_.data()[0])) - zvysok_.size();
        j = std::max(j, std::min(n, chyba));
        std::string beh(zvysok_.data(), zvysok_.size());
        beh.append(p, j);
        zvysok_.zahod();
        stranka_celych(beh.data(), beh.size(), j == n, von);
        p += j;
        n -= j;
    }
    if (n > 0)
        stranka_celych(p, n, true, von);
}

void dekoder_obrazovky::stranka_celych(
    const char* p, std::size_t n, bool koniec_prislych, std::string& von)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    // Three bytes of UTF-8 at most for each byte; written in place, then cut to size.
    const std::size_t od = von.size();
    von.resize(od + 3 * n);
    char* v = von.data() + od;
    const auto& znaky = *udaje_->znaky;
    // What stands before byte i: the last UTF-8 character kept, where it ended at i.
    std::size_t koniec_utf8 = 0;
    okolie_utf8 posledny_utf8 = posledny_;
    const auto pred = [&](std::size_t i) -> okolie_utf8 {
        if (i == koniec_utf8)
            return posledny_utf8;
        const unsigned char c = b[i - 1];
        const char32_t z = c < 0x80 ? char32_t(c) : znaky[c - 0x80];
        return { z, c >= 0x80, -1 };
    };
    // A run beyond ASCII at the piece's start goes on from a UTF-8 character of the last one.
    okolie_v_stranke okolie(
        *udaje_, b, n, posledny_.pred >= 0x80 && !posledny_.pred_zo_stranky, riadok_pred_);
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            // ASCII passes in runs.
            const std::size_t j = i + prvy_nad_ascii(b + i, n - i);
            std::memcpy(v, p + i, j - i);
            v += j - i;
            i = j;
            continue;
        }
        // A lead byte with a continuation after it (or the end of the piece) may start UTF-8.
        if (c >= 0xc2 && c <= 0xf4 && (i + 1 == n || (b[i + 1] & 0xc0) == 0x80)) {
            const kus_utf8 k = rozpoznaj_utf8(b + i, n - i);
            if (k.druh == druh_utf8::neuplny && koniec_prislych) {
                zvysok_.drz(p + i, n - i);
                break;
            }
            if (k.druh == druh_utf8::znak) {
                okolie_utf8 o = pred(i);
                o.za = i + k.dlzka < n ? b[i + k.dlzka] : -1;
                okolie.pre(i, o);
                if (utf8_v_stranke(*udaje_, b + i, k.dlzka, k.kod, o)) {
                    std::memcpy(v, p + i, k.dlzka);
                    v += k.dlzka;
                    i += k.dlzka;
                    koniec_utf8 = i;
                    posledny_utf8 = { k.kod, false, -1 };
                    continue;
                }
            }
        }
        const std::array<char, 4>& z = znaky_[c];
        std::memcpy(v, z.data(), 3);
        v += z[3];
        ++i;
    }
    if (i > 0)
        posledny_ = pred(i);
    // What the line the next piece goes on with held here.
    std::size_t riadok = n;
    while (riadok > 0 && b[riadok - 1] != '\n')
        --riadok;
    const behy_utf8 chvost = behy_nad_ascii(*udaje_, b + riadok, n - riadok);
    if (riadok == 0) {
        riadok_pred_.znakov += chvost.znakov;
        riadok_pred_.inych += chvost.inych;
    } else
        riadok_pred_ = chvost;
    von.resize(static_cast<std::size_t>(v - von.data()));
}

std::string_view dekoder_obrazovky::urc_a_vydaj(std::string_view ascii_pred)
{
    std::string vzorka = kontext_;
    vzorka.append(cakajuce_, 0, najviac_cakajucich);
    const auto* b = reinterpret_cast<const unsigned char*>(vzorka.data());
    const posudok po = urc_kodovanie_so_znackou(b, vzorka.size(), od_zaciatku_, pred_);
    kodovanie_ = po.k;
    udaje_ = po.udaje;
    stav_ = stav::urcene;
    len_interpunkcia_
        = udaje_ != nullptr && prva_nie_interpunkcia(*udaje_, b, vzorka.size()) == vzorka.size();
    if (udaje_ != nullptr) {
        const auto& z = *udaje_->znaky;
        for (int c = 0; c < 256; ++c)
            znaky_[static_cast<std::size_t>(c)] = znak_utf8(c < 0x80 ? char32_t(c)
                    : z[c - 0x80] != 0 && c != po.znacka             ? z[c - 0x80]
                                                                     : 0xfffd);
    } else if (kodovanie_ != kodovanie::utf8 && kodovanie_ != kodovanie::ziadne) {
        prevod_ = std::make_unique<prevod>(kodovanie_);
    }
    // What waited, and the ASCII before it, in one piece; the character before it is known.
    if (!ascii_pred.empty())
        posledny_ = { static_cast<unsigned char>(ascii_pred.back()), false, -1 };
    else if (!kontext_.empty()) {
        // (A quote before it, where the file was judged afresh after punctuation alone.)
        const auto c = static_cast<unsigned char>(kontext_.back());
        const bool zo_stranky = c >= 0x80 && udaje_ != nullptr;
        posledny_ = { zo_stranky ? (*udaje_->znaky)[c - 0x80] : char32_t(c), zo_stranky, -1 };
    }
    std::string cakalo = std::move(cakajuce_);
    cakajuce_.clear();
    kontext_.clear();
    von_.assign(ascii_pred);
    if (len_interpunkcia_) {
        std::string von = std::move(von_);
        stranka_interpunkcie(cakalo.data(), cakalo.size(), von);
        von_ = std::move(von);
        return von_;
    }
    if (udaje_ != nullptr) {
        stranka(cakalo.data(), cakalo.size(), von_);
        return von_;
    }
    if (!prevod_) {
        von_ += cakalo;
        return von_;
    }
    std::string znaky;
    prevod_->pridaj(cakalo.data(), cakalo.size(), znaky);
    // A byte order mark says how the file is written; it is no character to draw.
    if (od_zaciatku_ && znaky.compare(0, 3, znacka_utf8) == 0)
        znaky.erase(0, 3);
    von_ += znaky;
    return von_;
}

void dekoder_obrazovky::stranka_interpunkcie(const char* p, std::size_t n, std::string& von)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    const std::size_t j = prva_nie_interpunkcia(*udaje_, b, n);
    if (j == n) {
        stranka(p, n, von);
        return;
    }
    if (j > 0)
        stranka(p, j, von);
    // Another byte: the judgement starts over from it, with its line's text before it (the
    // punctuation too, which the page it finds must read as well).
    len_interpunkcia_ = false;
    kodovanie_ = kodovanie::ziadne;
    udaje_ = nullptr;
    posledny_ = {};
    riadok_pred_ = {};
    // (Bytes held from its end come again after it, below.)
    const std::size_t pred = j > zvysok_.size() ? j - zvysok_.size() : 0;
    std::size_t riadok = pred;
    while (riadok > 0 && p[riadok - 1] != '\n')
        --riadok;
    kontext_.clear();
    pridaj_kontext(kontext_, p + riadok, pred - riadok);
    od_zaciatku_ = false;
    // A Mac page's quote that may begin a UTF-8 character, held at the end of what went before:
    // the judgement has it with what follows.
    cakajuce_.assign(zvysok_.data(), zvysok_.size());
    nad_ascii_ = zvysok_.size();
    zvysok_.zahod();
    riadkov_ = 0;
    stav_ = stav::caka;
    von.append(cakaj_alebo_urc(p + j, n - j, 0));
}

std::string_view dekoder_obrazovky::preloz(const char* p, std::size_t n)
{
    if (len_interpunkcia_) {
        std::string von;
        stranka_interpunkcie(p, n, von);
        von_ = std::move(von);
        return von_;
    }
    if (udaje_ != nullptr) {
        von_.clear();
        stranka(p, n, von_);
        return von_;
    }
    if (!prevod_)
        return { p, n };
    von_.clear();
    prevod_->pridaj(p, n, von_);
    return von_;
}

std::string_view dekoder_obrazovky::znova_od_zaciatku(const char* p, std::size_t n)
{
    spojene_ = std::move(cakajuce_);
    spojene_.append(p, n);
    cakajuce_.clear();
    kontext_.clear();
    nad_ascii_ = riadkov_ = 0;
    kratky_zaciatok_ = false;
    stav_ = stav::zaciatok;
    return pridaj(spojene_.data(), spojene_.size());
}

std::size_t dekoder_obrazovky::ascii_na_zaciatku(const char* p, std::size_t n)
{
    std::size_t ascii = 0;
    // Zero bytes at the very start: UTF-16 without its mark, or a binary file.
    if (stav_ != stav::zaciatok || n == 0
        || std::memchr(p, 0, std::min(n, nuly_na_zaciatku)) == nullptr)
        ascii = prvy_nad_ascii(reinterpret_cast<const unsigned char*>(p), n);
    pridaj_kontext(kontext_, p, ascii);
    // Only the line the first byte beyond ASCII stands on: earlier lines may be in another
    // language (a licence, a table of numbers).
    if (const std::size_t konec = kontext_.rfind('\n'); konec != std::string::npos)
        kontext_.erase(0, konec + 1);
    return ascii;
}

std::string_view dekoder_obrazovky::cakaj_alebo_urc(const char* p, std::size_t n, std::size_t ascii)
{
    for (std::size_t i = ascii; i < n; ++i) {
        nad_ascii_ += static_cast<unsigned char>(p[i]) >= 0x80;
        riadkov_ += p[i] == '\n';
    }
    cakajuce_.append(p + ascii, n - ascii);
    const bool nuly = od_zaciatku_ && cakajuce_.find('\0') != std::string::npos;
    if (cakajuce_.size() < najviac_cakajucich && !(nuly && cakajuce_.size() >= dost_od_nul)
        && (nad_ascii_ < dost_nad_ascii || riadkov_ < dost_riadkov))
        return { p, ascii }; // the ASCII before it goes out; the rest waits
    return urc_a_vydaj({ p, ascii });
}

std::string_view dekoder_obrazovky::pridaj(const char* p, std::size_t n)
{
    if (stav_ == stav::urcene)
        return preloz(p, n);
    // The first bytes were too few to tell UTF-16 by: now with what follows, afresh.
    if (stav_ == stav::caka && kratky_zaciatok_)
        return znova_od_zaciatku(p, n);
    if (stav_ == stav::caka)
        return cakaj_alebo_urc(p, n, 0);
    const bool zaciatok = stav_ == stav::zaciatok;
    if (zaciatok && n > 0 && n < najmenej_na_zaciatku) {
        cakajuce_.assign(p, n);
        kratky_zaciatok_ = true;
        od_zaciatku_ = true;
        stav_ = stav::caka;
        return {};
    }
    const std::size_t ascii = ascii_na_zaciatku(p, n);
    if (ascii == n) {
        if (n > 0)
            stav_ = stav::ascii;
        return { p, n };
    }
    od_zaciatku_ = zaciatok && ascii == 0;
    stav_ = stav::caka;
    return cakaj_alebo_urc(p, n, ascii);
}

std::string_view dekoder_obrazovky::rozhodni()
{
    if (!caka())
        return {};
    kratky_zaciatok_ = false;
    return urc_a_vydaj({});
}

std::string_view dekoder_obrazovky::koniec()
{
    std::string r;
    if (caka())
        r = urc_a_vydaj({});
    kratky_zaciatok_ = false;
    if (prevod_)
        prevod_->koniec(r);
    // A UTF-8 character cut short by the end: its bytes in the page.
    for (std::size_t i = 0; i < zvysok_.size(); ++i) {
        const std::array<char, 4>& d = znaky_[static_cast<unsigned char>(zvysok_.data()[i])];
        r.append(d.data(), static_cast<std::size_t>(d[3]));
    }
    zvysok_.zahod();
    prevod_.reset();
    cakajuce_.clear();
    kontext_.clear();
    nad_ascii_ = 0;
    riadkov_ = 0;
    posledny_ = {};
    riadok_pred_ = {};
    kodovanie_ = kodovanie::ziadne;
    udaje_ = nullptr;
    len_interpunkcia_ = false;
    stav_ = stav::zaciatok;
    od_zaciatku_ = false;
    von_ = std::move(r);
    return von_;
}
