// The page at a screen, counted as the screen stage hands it on: see strana_obrazovky.h.

#include "strana_obrazovky.h"

#include "strana.h"
#include "texty.h"

namespace {

// Where the size is not known, a row and a page that nothing fills.
constexpr std::size_t bez_konca = static_cast<std::size_t>(-1) / 4;

// The most of a line held back for the next page: a line of colour sequences alone could grow
// without end, as it takes no cells.
constexpr std::size_t najviac_drzanych = 1 << 20;

} // namespace

void strana_obrazovky::zacni(std::size_t riadkov, std::size_t stlpcov)
{
    znama_ = riadkov > 0 && stlpcov > 0;
    sirka_ = znama_ ? stlpcov : bez_konca;
    // A terminal's cursor leaves the row with the character after the last column.
    hranica_ = hned_ || !znama_ ? sirka_ : sirka_ + 1;
    riadkov_ = bez_konca;
    if (znama_) {
        // The blank line under the page, and the invitation's rows at this width.
        const std::size_t pozvanka = (sizeof text_pokracovanie - 1 + sirka_ - 1) / sirka_;
        riadkov_ = riadkov > pozvanka + 1 ? riadkov - pozvanka - 1 : 1;
    }
    pouzite_ = 0;
    riadky_ = 0;
    plna_ = false;
    drzi_ = false;
}

void strana_obrazovky::nova(std::size_t riadkov, std::size_t stlpcov, zalomenie z)
{
    hned_ = z == zalomenie::hned;
    zacni(riadkov, stlpcov);
    vypis_ = true;
    x_ = 0;
    zalomene_ = 0;
    isty_ = true;
    od_zaciatku_ = true;
    drzane_bunky_ = 0;
}

void strana_obrazovky::bez_vypisu()
{
    vypis_ = false;
    plna_ = false;
    drzi_ = false;
}

void strana_obrazovky::zalom()
{
    if (!znama_)
        return;
    if (hned_) {
        zalomene_ += x_ / sirka_;
        x_ %= sirka_;
    } else if (x_ > sirka_) {
        zalomene_ += (x_ - 1) / sirka_;
        x_ = (x_ - 1) % sirka_ + 1;
    }
    // A line after the page's first that no longer fits goes to the next page whole, so that
    // none scrolls away unread.
    if (drzi_ && pouzite_ + zalomene_ + 1 > riadkov_)
        plna_ = true;
}

void strana_obrazovky::znak(int sirka)
{
    if (sirka < 0) {
        // The screen may draw it in one cell or in two.
        isty_ = false;
        sirka = 1;
    }
    if (sirka == 2 && znama_ && x_ + 2 > sirka_) {
        // It does not fit on the row: the next one starts with it, the last cell left blank.
        drzane_bunky_ += sirka_ - x_;
        x_ = 0;
        ++zalomene_;
        zalom();
    }
    bunky(static_cast<std::size_t>(sirka));
}

void strana_obrazovky::tab_pri_okraji()
{
    if (x_ >= sirka_ - 1) {
        // At the margin a tab stays; past it, with the cursor waiting for the next character,
        // some terminals stay and some go back into the last column.
        if (x_ == sirka_)
            isty_ = false;
        return;
    }
    bunky(sirka_ - 1 - x_);
}

void strana_obrazovky::riadok_na_strane(std::size_t riadkov)
{
    pouzite_ += riadkov;
    ++riadky_;
    plna_ = riadky_ >= riadkov_na_stranu || pouzite_ >= riadkov_;
    drzi_ = !plna_ && znama_;
}

void strana_obrazovky::ukazane()
{
    od_zaciatku_ = false;
    drzane_bunky_ = 0;
}

void strana_obrazovky::dalsia(std::size_t riadkov, std::size_t stlpcov)
{
    const std::size_t stara = sirka_;
    const bool znama = znama_;
    zacni(riadkov, stlpcov);
    if (x_ == 0 && zalomene_ == 0)
        return;
    // What was held goes on from the top of the cleared screen. Begun after a pause, or at
    // another width, its rows are counted anew as if it had no tab or wide letter at a margin.
    if (od_zaciatku_ && znama == znama_ && stara == sirka_)
        return;
    isty_ = false;
    x_ = drzane_bunky_;
    zalomene_ = 0;
    od_zaciatku_ = true;
    if (x_ >= hranica_)
        zalom();
}

std::size_t strana_obrazovky::bunky_riadku() const
{
    return znama_ ? zalomene_ * sirka_ + x_ : x_;
}

void zadrzany_riadok::drz(druh_kusu d, const char* p, std::size_t n, const atributy_textu& a)
{
    if (kusy_.empty())
        a_pred_ = a_;
    kusy_.push_back({ d, drzane_.size(), n, a });
    drzane_.append(p, n);
    if (drzane_.size() > najviac_drzanych)
        pusti();
}

void zadrzany_riadok::posli(const kus& k)
{
    const char* p = drzane_.data() + k.od;
    switch (k.druh) {
    case druh_kusu::text:
        von_.text(p, k.dlzka);
        break;
    case druh_kusu::farba:
        von_.farba(std::string_view(p, k.dlzka), k.a);
        a_ = k.a;
        break;
    case druh_kusu::bajty:
        von_.bajty(p, k.dlzka);
        break;
    }
}

void zadrzany_riadok::text(const char* p, std::size_t n)
{
    if (!strana_.drzi()) {
        von_.text(p, n);
        return;
    }
    drz(druh_kusu::text, p, n);
    // The line has ended on the page.
    if (n > 0 && p[n - 1] == '\n')
        pusti();
}

void zadrzany_riadok::farba(std::string_view sekvencia, const atributy_textu& a)
{
    if (!strana_.drzi()) {
        von_.farba(sekvencia, a);
        a_ = a;
        return;
    }
    drz(druh_kusu::farba, sekvencia.data(), sekvencia.size(), a);
}

void zadrzany_riadok::bajty(const char* p, std::size_t n)
{
    if (!strana_.drzi())
        von_.bajty(p, n);
    else
        drz(druh_kusu::bajty, p, n);
}

void zadrzany_riadok::pusti()
{
    if (kusy_.empty())
        return;
    for (const kus& k : kusy_)
        posli(k);
    kusy_.clear();
    drzane_.clear();
    strana_.ukazane();
}

bool zadrzany_riadok::po_zlome()
{
    a_ = {};
    if (!kusy_.empty() && !(a_pred_ == atributy_textu {})) {
        const std::string s = sekvencia_atributov(a_pred_);
        von_.farba(s, a_pred_);
        a_ = a_pred_;
    }
    for (const kus& k : kusy_)
        posli(k);
    kusy_.clear();
    drzane_.clear();
    return !(a_ == atributy_textu {});
}
