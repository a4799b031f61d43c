// What Tab does with a name being typed, given the names it could complete to: the same
// decision for the POSIX editor and the Windows console, whatever their strings and rules of
// case.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// A name in the directory the typed name points into.
template <typename S> struct kandidat {
    S meno;
    bool priecinok;
};

enum class krok_doplnenia {
    pridaj, ///< add `pridat` at the cursor
    hotovy, ///< a unique match, already typed in full: nothing to add
    ziadny, ///< no name matches: a bell
    viac, ///< several match and share nothing more: a bell, and a second Tab lists them
    vypis, ///< the second such Tab: list the candidates
};

template <typename S> struct doplnenie {
    krok_doplnenia krok;
    S pridat {};
    /// After `pridaj`: several names still match, so the next Tab, with the line as it then
    /// is, lists them (as bash does), the same as after `viac`.
    bool dalsi_vypise = false;
};

/// Decides a Tab. `zaciatok` is the part of the last name component already typed, every one of
/// `k` begins with it (by the platform's rules of case); `lomka` is what a directory gets after
/// its name; `spolocny` tells how long a start all of `k` share (in whole characters);
/// `opakovany` that the last Tab gave `viac` with the line and cursor just as they are now. A
/// unique file gets no blank after it, so that the answer opens as it stands.
template <typename S, typename F>
doplnenie<S> rozhodni_tab(const std::vector<kandidat<S>>& k, const S& zaciatok,
    typename S::value_type lomka, bool opakovany, F spolocny)
{
    if (k.empty())
        return { krok_doplnenia::ziadny };
    if (k.size() == 1) {
        S zvysok = k[0].meno.substr(zaciatok.size());
        if (k[0].priecinok)
            zvysok += lomka;
        if (zvysok.empty())
            return { krok_doplnenia::hotovy };
        return { krok_doplnenia::pridaj, zvysok };
    }
    const std::size_t n = spolocny(k);
    if (n > zaciatok.size())
        return { krok_doplnenia::pridaj, k[0].meno.substr(zaciatok.size(), n - zaciatok.size()),
            true };
    return { opakovany ? krok_doplnenia::vypis : krok_doplnenia::viac };
}

/// How a list of candidates stands under the line, in columns down then across, as a shell
/// lists them: names padded to the widest, two blanks between columns.
struct rozlozenie_zoznamu {
    std::size_t stlpcov; ///< columns of names
    std::size_t riadkov; ///< rows they take
    std::size_t sirka; ///< the columns of the screen a name's column takes, blanks included
};

/// The columns and rows for names of screen widths `sirky` on a screen `sirka_obrazovky`
/// columns wide: at least one column, however long a name.
inline rozlozenie_zoznamu rozloz_zoznam(
    const std::vector<std::size_t>& sirky, std::size_t sirka_obrazovky)
{
    std::size_t najsirsi = 0;
    for (const std::size_t s : sirky)
        najsirsi = najsirsi < s ? s : najsirsi;
    const std::size_t sirka = najsirsi + 2;
    std::size_t stlpcov = sirka_obrazovky / sirka;
    if (stlpcov == 0)
        stlpcov = 1;
    const std::size_t riadkov = sirky.empty() ? 0 : (sirky.size() + stlpcov - 1) / stlpcov;
    return { stlpcov, riadkov, sirka };
}

/// Whether a list of `riadkov` rows is asked for first: with the line under it, it would not
/// fit on a screen of `riadkov_obrazovky` rows (0: not known, so never).
inline bool spytat_sa_pred_zoznamom(std::size_t riadkov, std::size_t riadkov_obrazovky)
{
    return riadkov_obrazovky > 0 && riadkov + 1 >= riadkov_obrazovky;
}

/// The rows of the list: `mena` (each with its directory mark) of screen widths `sirky`, laid
/// out by `r`; no blanks after a row's last name. `medzery(n)` gives n blanks.
template <typename S, typename M>
std::vector<S> riadky_zoznamu(const std::vector<S>& mena, const std::vector<std::size_t>& sirky,
    const rozlozenie_zoznamu& r, M medzery)
{
    std::vector<S> riadky(r.riadkov);
    for (std::size_t i = 0; i < r.riadkov; ++i) {
        for (std::size_t s = 0; s < r.stlpcov && s * r.riadkov + i < mena.size(); ++s) {
            const std::size_t j = s * r.riadkov + i;
            riadky[i] += mena[j];
            if (s + 1 < r.stlpcov && (s + 1) * r.riadkov + i < mena.size())
                riadky[i] += medzery(r.sirka - sirky[j]);
        }
    }
    return riadky;
}
