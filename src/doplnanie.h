// What Tab does with a name being typed, for the POSIX editor and the Windows console alike:
// which names it completes to and in what order, their common start, the step a Tab takes,
// when a second Tab lists, and the list laid out in columns with its question. A platform
// only reads its directory and draws.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

/// A name in the directory the typed name points into.
template <typename S> struct kandidat {
    S meno;
    bool priecinok;
};

/// How a platform's names compare: the rest is the same everywhere.
template <typename S> struct pravidla_mien {
    using znak = typename S::value_type;
    /// What a directory gets after its name, in the line and in the list.
    znak lomka;
    /// A leading dot hides a name, unless the typed start has one too (as in a shell).
    bool skryte_s_bodkou;
    /// Whether the first `n` units of `a` and `b` are the same by the platform's rules of case.
    bool (*rovnake)(const znak* a, const znak* b, std::size_t n);
    /// Whether `a` is listed before `b`.
    bool (*mensie)(const S& a, const S& b);
    /// The first `n` units of `s` cut back to whole characters.
    std::size_t (*cele_znaky)(const S& s, std::size_t n);
};

/// Whether `meno`, found in the directory, is one Tab may complete `zaciatok` to.
template <typename S> bool je_kandidat(const S& meno, const S& zaciatok, const pravidla_mien<S>& p)
{
    using Z = typename S::value_type;
    const bool bodky // "." and ".."
        = (meno.size() == 1 || meno.size() == 2) && meno[0] == Z('.') && meno.back() == Z('.');
    if (bodky || meno.size() < zaciatok.size()
        || !p.rovnake(meno.data(), zaciatok.data(), zaciatok.size()))
        return false;
    return !p.skryte_s_bodkou || meno[0] != Z('.') || (!zaciatok.empty() && zaciatok[0] == Z('.'));
}

/// Puts the candidates in the order they are listed in and completed from.
template <typename S> void zorad_kandidatov(std::vector<kandidat<S>>& k, const pravidla_mien<S>& p)
{
    std::sort(k.begin(), k.end(),
        [&p](const kandidat<S>& a, const kandidat<S>& b) { return p.mensie(a.meno, b.meno); });
}

/// How long a start all of `k` (at least one) share, in whole characters.
template <typename S>
std::size_t spolocny_zaciatok(const std::vector<kandidat<S>>& k, const pravidla_mien<S>& p)
{
    std::size_t n = k[0].meno.size();
    for (const kandidat<S>& c : k) {
        n = n < c.meno.size() ? n : c.meno.size();
        if (p.rovnake(c.meno.data(), k[0].meno.data(), n))
            continue;
        // A start shared is shared by every shorter start too: halving finds the longest in
        // a few comparisons, however long the names.
        std::size_t spolocne = 0, rozne = n;
        while (rozne - spolocne > 1) {
            const std::size_t m = spolocne + (rozne - spolocne) / 2;
            (p.rovnake(c.meno.data(), k[0].meno.data(), m) ? spolocne : rozne) = m;
        }
        n = spolocne;
    }
    return p.cele_znaky(k[0].meno, n);
}

/// The first `n` bytes of `s` cut back to whole characters of the locale's character set; a
/// byte that forms no character stands for itself, as the list marks it.
std::size_t cele_znaky_locale(const std::string& s, std::size_t n);

/// The first `n` UTF-16 units of `s`, never ending between the two halves of a surrogate pair.
std::size_t cele_znaky_utf16(const std::wstring& s, std::size_t n);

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
/// `k` begins with it (by `p`'s rules of case); `opakovany` that the last Tab left the line and
/// cursor just as they are now for the next one to list (`tab_naposledy`). A unique file gets
/// no blank after it, so that the answer opens as it stands.
template <typename S>
doplnenie<S> rozhodni_tab(
    const std::vector<kandidat<S>>& k, const S& zaciatok, bool opakovany, const pravidla_mien<S>& p)
{
    if (k.empty())
        return { krok_doplnenia::ziadny };
    if (k.size() == 1) {
        S zvysok = k[0].meno.substr(zaciatok.size());
        if (k[0].priecinok)
            zvysok += p.lomka;
        if (zvysok.empty())
            return { krok_doplnenia::hotovy };
        return { krok_doplnenia::pridaj, zvysok };
    }
    const std::size_t n = spolocny_zaciatok(k, p);
    if (n > zaciatok.size())
        return { krok_doplnenia::pridaj, k[0].meno.substr(zaciatok.size(), n - zaciatok.size()),
            true };
    return { opakovany ? krok_doplnenia::vypis : krok_doplnenia::viac };
}

/// Where the last Tab left the line when the next Tab there is to list: after `viac`, and
/// after a common start that leaves several names. Any other Tab, and a new line, forget it.
class tab_naposledy {
public:
    /// Whether a Tab now, with `riadok` and the cursor at `kurzor`, is such a next Tab.
    bool opakovany(const std::wstring& riadok, std::ptrdiff_t kurzor) const
    {
        return kurzor_ >= 0 && kurzor_ == kurzor && riadok_ == riadok;
    }

    /// Notes what the Tab `d` did, with the line as it now stands.
    template <typename S>
    void po_tabe(const doplnenie<S>& d, const std::wstring& riadok, std::ptrdiff_t kurzor)
    {
        if (d.krok == krok_doplnenia::viac
            || (d.krok == krok_doplnenia::pridaj && d.dalsi_vypise)) {
            riadok_ = riadok;
            kurzor_ = kurzor;
        } else {
            zabudni();
        }
    }

    void zabudni()
    {
        riadok_.clear();
        kurzor_ = -1;
    }

private:
    std::wstring riadok_;
    std::ptrdiff_t kurzor_ = -1;
};

/// How a list of candidates stands under the line, in columns down then across, as a shell
/// lists them: names padded to the widest, two blanks between columns.
struct rozlozenie_zoznamu {
    std::size_t stlpcov; ///< columns of names
    std::size_t riadkov; ///< rows they take
    std::size_t sirka; ///< the columns of the screen a name's column takes, blanks included
};

/// The columns and rows for names of screen widths `sirky` on a screen `sirka_obrazovky`
/// columns wide: at least one column, however long a name.
rozlozenie_zoznamu rozloz_zoznam(
    const std::vector<std::size_t>& sirky, std::size_t sirka_obrazovky);

/// Whether a list of `riadkov` rows is asked for first: with the line under it, it would not
/// fit on a screen of `riadkov_obrazovky` rows (0: not known, so never).
bool spytat_sa_pred_zoznamom(std::size_t riadkov, std::size_t riadkov_obrazovky);

/// The rows of the list: `mena` (each with its directory mark) of screen widths `sirky`, laid
/// out by `r`; no blanks after a row's last name.
std::vector<std::string> riadky_zoznamu(const std::vector<std::string>& mena,
    const std::vector<std::size_t>& sirky, const rozlozenie_zoznamu& r);

/// The question asked before a list of `pocet` names that would not fit.
std::string otazka_pred_zoznamom(std::size_t pocet);

/// Whether the key typed at that question, its character `znak`, shows the list: a, A, y or Y.
/// The one table of both platforms' answers.
bool ano_na_otazku(char32_t znak);

/// A list of candidates ready to draw.
struct zoznam_kandidatov {
    /// Whether `otazka` is asked first, and the list drawn only for a yes.
    bool spytat;
    std::string otazka;
    std::vector<std::string> riadky;
};

/// Lays out `k` for a screen `stlpcov` columns wide and `riadkov` rows high (0: not known).
/// `ukaz(meno, inverzne)` gives a name, its directory mark included, as the screen is to show
/// it (its marks standing out with `inverzne`), or as it is where the rows are drawn through
/// the screen stage, and `bunky(s)` the screen cells `ukaz(meno, false)` takes.
template <typename S, typename U, typename B>
zoznam_kandidatov rozloz_kandidatov(const std::vector<kandidat<S>>& k, const pravidla_mien<S>& p,
    std::size_t stlpcov, std::size_t riadkov, U ukaz, B bunky)
{
    std::vector<std::string> mena;
    std::vector<std::size_t> sirky;
    for (const kandidat<S>& c : k) {
        const S meno = c.priecinok ? c.meno + p.lomka : c.meno;
        mena.push_back(ukaz(meno, true));
        sirky.push_back(bunky(ukaz(meno, false)));
    }
    const rozlozenie_zoznamu r = rozloz_zoznam(sirky, stlpcov);
    return { spytat_sa_pred_zoznamom(r.riadkov, riadkov), otazka_pred_zoznamom(k.size()),
        riadky_zoznamu(mena, sirky, r) };
}
