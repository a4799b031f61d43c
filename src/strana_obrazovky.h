// A page at a screen: where the cursor stands on its row, the rows the page's lines take at the
// screen's width, and when the page is full. Counted from what the screen stage hands on, as
// it hands it on; and the last line held back while it may still go to the next page.
#pragma once

#include "stit.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// The cells a character takes on the screen as the system says: 0 (a combining mark), 1, 2 (a
/// wide letter), or -1 where it gives the character no width. One implementation per platform.
int sirka_znaku(char32_t c);

/// How a screen goes on after a character in its last column.
enum class zalomenie {
    s_dalsim, ///< a terminal: the cursor waits at the margin, the next character starts a row
    hned, ///< the Windows console: the cursor goes to the next row at once
};

/// The cursor and the page at a screen. A line takes as many rows as its cells at the screen's
/// width: a tab goes to the next stop of 8 (never past the last column), a wide letter that does
/// not fit on the row starts the next one, a colour takes none. A page holds at most
/// riadkov_na_stranu lines and, at a screen of known size, only as many as fit with the blank
/// line and the invitation under them; a line taller than that stands on a page of its own.
class strana_obrazovky {
public:
    /// A new page starts, on a screen of `riadkov` rows and `stlpcov` columns (either 0: not
    /// known, and then only its lines are counted, a long one once). The cursor stands at the
    /// start of a row.
    void nova(std::size_t riadkov, std::size_t stlpcov, zalomenie z);
    /// No listing is on the screen: only the cursor is followed, and no page fills.
    void bez_vypisu();

    /// `n` cells of letters one cell wide (ASCII, a control's mark).
    [[gnu::always_inline]] void bunky(std::size_t n)
    {
        x_ += n;
        drzane_bunky_ += n;
        if (x_ >= hranica_) [[unlikely]]
            zalom();
    }
    /// A character of `sirka` cells (as sirka_znaku says).
    void znak(int sirka);
    /// A tab: to the next stop of 8, as every screen starts with them.
    [[gnu::always_inline]] void tab()
    {
        const std::size_t po = (x_ / 8 + 1) * 8;
        if (po < sirka_)
            bunky(po - x_);
        else
            tab_pri_okraji();
    }
    /// A line feed (or CR LF) was handed on: the line ends.
    [[gnu::always_inline]] void koniec_riadku()
    {
        const std::size_t riadkov = zalomene_ + 1;
        x_ = 0;
        zalomene_ = 0;
        isty_ = true;
        od_zaciatku_ = true;
        drzane_bunky_ = 0;
        if (vypis_)
            riadok_na_strane(riadkov);
    }
    /// The cursor stands at the start of a row after a line end of the program's own.
    void novy_riadok()
    {
        x_ = 0;
        zalomene_ = 0;
        isty_ = true;
    }

    /// The page is full: the screen stage hands on no more, the listing breaks the page.
    bool plna() const
    {
        return plna_;
    }
    /// What is handed on now may still go to the next page: it is part of a line after the
    /// page's first, which a full page would push over.
    bool drzi() const
    {
        return drzi_;
    }
    /// What was held back has gone to the screen (the source paused, or it grew too large):
    /// only what comes after it can still go to the next page.
    void ukazane();

    /// The page was broken: the rest of its last line, which was held back, starts the next
    /// page, which is `riadkov` by `stlpcov` now.
    void dalsia(std::size_t riadkov, std::size_t stlpcov);

    /// The cells the cursor's line has taken as the screen drew them, its rows filled included
    /// (0: it stands at the start of a row).
    std::size_t bunky_riadku() const;
    /// The width that was counted at (0: not known).
    std::size_t sirka() const
    {
        return znama_ ? sirka_ : 0;
    }
    /// Whether the cursor's column is certain: screens differ on a tab at the margin.
    bool isty() const
    {
        return isty_;
    }

private:
    void zalom();
    void tab_pri_okraji();
    void riadok_na_strane(std::size_t riadkov);
    void zacni(std::size_t riadkov, std::size_t stlpcov);

    // The screen.
    std::size_t sirka_ = 0;
    bool znama_ = false;
    bool hned_ = false;
    std::size_t hranica_ = 0; // x_ at which the cursor leaves its row
    std::size_t riadkov_ = 0; // the rows a page's lines may take
    // The cursor's line: its column, the rows it has filled, whether both are certain.
    std::size_t x_ = 0;
    std::size_t zalomene_ = 0;
    bool isty_ = true;
    // The page.
    bool vypis_ = false;
    std::size_t pouzite_ = 0; // rows of the page's lines before the cursor's
    int riadky_ = 0; // those lines
    bool plna_ = false;
    bool drzi_ = false;
    bool od_zaciatku_ = true; // what is held starts the cursor's line
    std::size_t drzane_bunky_ = 0; // the cells of what is held, as if no row had wrapped
};

/// What the screen stage hands on for a page, on its way to the screen `von`: passed on at
/// once, but for the line that a full page may still push to the next one, which is held here
/// until it ends on the page, or goes on after the break.
class zadrzany_riadok final : public vystup_stitu {
public:
    zadrzany_riadok(vystup_stitu& von, strana_obrazovky& strana)
        : von_(von)
        , strana_(strana)
    {
    }

    void text(const char* p, std::size_t n) override;
    void farba(std::string_view sekvencia, const atributy_textu& a) override;
    void bajty(const char* p, std::size_t n) override;

    /// What is held goes to the screen now (the source paused, or the listing ended).
    void pusti();
    /// The page has been broken, on a screen in its default attributes: what was held goes on,
    /// with the attributes it started in. True when they are other than the defaults.
    bool po_zlome();

private:
    enum class druh_kusu { text, farba, bajty };
    struct kus {
        druh_kusu druh;
        std::size_t od, dlzka; // in drzane_
        atributy_textu a;
    };
    void drz(druh_kusu d, const char* p, std::size_t n, const atributy_textu& a = {});
    void posli(const kus& k);

    vystup_stitu& von_;
    strana_obrazovky& strana_;
    std::string drzane_;
    std::vector<kus> kusy_;
    atributy_textu a_; // what the screen was set to last, before what is held
    atributy_textu a_pred_; // what it is set to where what is held starts
};
