// Which UTF-8 characters of a page's file are UTF-8: a word is written in one encoding.

#include "zmiesany.h"

#include "jazyky.h"
#include "utf8.h"

#include <algorithm>
#include <cstring>

namespace {

/// Whether text holds the character: a letter of a language the tables know, or punctuation
/// text holds.
bool textovy_znak(const udaje_stranky& u, char32_t c)
{
    return std::binary_search(u.pismena->begin(), u.pismena->end(), male(c))
        || std::binary_search(u.interpunkcia->begin(), u.interpunkcia->end(), c);
}

/// Whether `a` and `b` are letters of two scripts.
bool ine_pismo(char32_t a, char32_t b)
{
    return pismo(a) != 0 && pismo(b) != 0 && pismo(a) != pismo(b);
}

/// The run of bytes beyond ASCII of p[0, n) that byte `i` stands in: where it starts, and what
/// it is from there.
struct beh_okolo_bajtu {
    std::size_t od;
    beh_utf8 beh;
};

beh_okolo_bajtu beh_okolo(
    const udaje_stranky& u, const unsigned char* p, std::size_t n, std::size_t i)
{
    std::size_t od = i;
    while (od > 0 && p[od - 1] >= 0x80)
        --od;
    return { od, beh_nad_ascii(u, p + od, n - od) };
}

/// The page's character for byte `b`, ASCII as itself.
char32_t v_stranke(const udaje_stranky& u, unsigned char b)
{
    return b < 0x80 ? char32_t(b) : (*u.znaky)[b - 0x80];
}

/// Whether the page's reading of the character's bytes is text: each a letter of the page's
/// languages and no capital after a small letter, nor two capitals opening a word of small
/// letters (a capital written in UTF-8 at a word's start).
bool text_v_stranke(
    const udaje_stranky& u, const unsigned char* p, std::size_t dlzka, char32_t pred, int za)
{
    const auto& vlastne = *u.pismena_rodiny;
    bool text = true;
    char32_t pred_v_stranke = pred, pred_pred = 0;
    for (std::size_t i = 0; i < dlzka; ++i) {
        const char32_t d = (*u.znaky)[p[i] - 0x80];
        if (d == 0 || !je_pismeno(d) || !std::binary_search(vlastne.begin(), vlastne.end(), male(d))
            || (je_velke(d) && je_pismeno(pred_v_stranke) && !je_velke(pred_v_stranke)))
            text = false;
        pred_pred = pred_v_stranke;
        pred_v_stranke = d;
    }
    if (za >= 0) {
        const char32_t d = v_stranke(u, static_cast<unsigned char>(za));
        if (je_velke(pred_v_stranke) && je_velke(pred_pred) && je_pismeno(d) && !je_velke(d))
            text = false;
    }
    return text;
}

} // namespace

beh_utf8 beh_nad_ascii(const udaje_stranky& u, const unsigned char* p, std::size_t n)
{
    std::size_t i = 0, znakov = 0;
    bool utf8 = true;
    int pismo_behu = 0;
    while (i < n && p[i] >= 0x80) {
        const kus_utf8 k = rozpoznaj_utf8(p + i, n - i);
        bool dobry
            = k.druh == druh_utf8::neuplny || (k.druh == druh_utf8::znak && textovy_znak(u, k.kod));
        if (dobry && k.druh == druh_utf8::znak && pismo(k.kod) != 0) {
            dobry = pismo_behu == 0 || pismo_behu == pismo(k.kod);
            pismo_behu = pismo(k.kod);
        }
        utf8 = utf8 && dobry;
        znakov += dobry;
        i += k.druh == druh_utf8::neplatny ? 1 : k.dlzka;
    }
    return { i, utf8 ? znakov : 0 };
}

behy_utf8 behy_nad_ascii(const udaje_stranky& u, const unsigned char* p, std::size_t n)
{
    behy_utf8 r;
    for (std::size_t i = 0; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const beh_utf8 b = beh_nad_ascii(u, p + i, n - i);
        r.znakov += b.znakov;
        r.inych += b.znakov == 0;
        i += b.dlzka;
    }
    return r;
}

riadok_v_stranke riadok_okolo(const udaje_stranky& u, const unsigned char* p, std::size_t n,
    std::size_t i, const behy_utf8& pred)
{
    std::size_t od = i;
    while (od > 0 && p[od - 1] != '\n')
        --od;
    const void* nl = std::memchr(p + i, '\n', n - i);
    const std::size_t po
        = nl != nullptr ? static_cast<std::size_t>(static_cast<const unsigned char*>(nl) - p) : n;
    behy_utf8 b = behy_nad_ascii(u, p + od, po - od);
    if (od == 0) {
        b.znakov += pred.znakov;
        b.inych += pred.inych;
    }
    return { po, b.inych == 0 && b.znakov >= 2 };
}

void okolie_v_stranke::pre(std::size_t i, okolie_utf8& o)
{
    if (i >= koniec_behu_) {
        const beh_okolo_bajtu r = beh_okolo(u_, p_, n_, i);
        const bool dalej = r.od == 0 && beh_z_minula_;
        koniec_behu_ = r.od + r.beh.dlzka;
        znakov_behu_ = r.beh.znakov + (dalej && r.beh.znakov > 0);
    }
    // Only a character alone in its run asks its line.
    if (znakov_behu_ == 1 && i >= koniec_riadku_) {
        const riadok_v_stranke r = riadok_okolo(u_, p_, n_, i, riadok_pred_);
        koniec_riadku_ = r.koniec;
        riadok_utf8_ = r.utf8;
    }
    o.znakov_behu = znakov_behu_;
    o.riadok_utf8 = riadok_utf8_;
}

bool utf8_v_stranke(const udaje_stranky& u, const unsigned char* p, std::size_t dlzka, char32_t c,
    const okolie_utf8& o)
{
    if (o.znakov_behu == 0 || (o.pred_zo_stranky && je_pismeno(o.pred)))
        return false;
    if (o.znakov_behu > 1 || o.riadok_utf8)
        return true;
    if (!textovy_znak(u, c))
        return false;
    if (o.za >= 0) {
        const auto za = static_cast<unsigned char>(o.za);
        const char32_t d = v_stranke(u, za);
        // A letter of the page glued after it, or a letter of another script: the bytes are
        // the page's.
        const bool moze_byt_utf8 = za >= 0xc2 && za <= 0xf4;
        if ((za >= 0x80 && !moze_byt_utf8 && je_pismeno(d)) || ine_pismo(c, d))
            return false;
    }
    // A letter of another script glued to a Latin one is no word.
    if (ine_pismo(o.pred, c))
        return false;
    bool vsetky_ramcek = true;
    for (std::size_t i = 0; i < dlzka; ++i) {
        const char32_t d = (*u.znaky)[p[i] - 0x80];
        vsetky_ramcek = vsetky_ramcek && d >= 0x2500 && d <= 0x25a0;
    }
    // A table's lines beside a letter are no table.
    return !text_v_stranke(u, p, dlzka, o.pred, o.za) && !(vsetky_ramcek && !je_pismeno(o.pred));
}
