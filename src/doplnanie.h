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
        return { krok_doplnenia::pridaj, k[0].meno.substr(zaciatok.size(), n - zaciatok.size()) };
    return { opakovany ? krok_doplnenia::vypis : krok_doplnenia::viac };
}
