// Tab's common start cut to whole characters, the list's columns and its question: the parts
// of completion that need no template.

#include "doplnanie.h"

#include "texty.h"
#include "utf16.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <iterator>

// Supports the completion templates with plain functions that keep no state between calls. The two
// cutters shorten a start to whole characters. For a list, rozloz_kandidatov takes the layout from
// rozloz_zoznam first, since both the decision to ask and the building of rows depend on it.
std::size_t cele_znaky_locale(const std::string& s, std::size_t n)
{
    std::size_t cele = 0;
    std::mbstate_t stav {};
    while (cele < n) {
        const std::size_t d = std::mbrlen(s.data() + cele, n - cele, &stav);
        // After an error the conversion state is unspecified, so it is reset before the next byte.
        if (d == static_cast<std::size_t>(-1)) {
            stav = {};
            ++cele;
            continue;
        }
        // A character the cut leaves short (-2) stays out whole.
        if (d == 0 || d > n - cele)
            break;
        cele += d;
    }
    return cele;
}

std::size_t cele_znaky_utf16(const std::wstring& s, std::size_t n)
{
    // s[n] is read only when n lies inside the string; a cut at the end has no pair to split.
    if (n > 0 && n < s.size() && je_horna_jednotka(static_cast<char32_t>(s[n - 1]))
        && je_dolna_jednotka(static_cast<char32_t>(s[n])))
        return n - 1;
    return n;
}

rozlozenie_zoznamu rozloz_zoznam(const std::vector<std::size_t>& sirky, std::size_t sirka_obrazovky)
{
    std::size_t najsirsi = 0;
    for (const std::size_t s : sirky)
        najsirsi = najsirsi < s ? s : najsirsi;
    const std::size_t sirka = najsirsi + 2;
    std::size_t stlpcov = sirka_obrazovky / sirka;
    if (stlpcov == 0)
        stlpcov = 1;
    // Rounded up: widths 3, 8 and 5 on 24 columns give a width of 10, 2 columns and 2 rows.
    const std::size_t riadkov = sirky.empty() ? 0 : (sirky.size() + stlpcov - 1) / stlpcov;
    return { stlpcov, riadkov, sirka };
}

bool spytat_sa_pred_zoznamom(std::size_t riadkov, std::size_t riadkov_obrazovky)
{
    // On 24 rows, a list of 22 is drawn at once and one of 23 asks.
    return riadkov_obrazovky > 0 && riadkov + 1 >= riadkov_obrazovky;
}

std::vector<std::string> riadky_zoznamu(const std::vector<std::string>& mena,
    const std::vector<std::size_t>& sirky, const rozlozenie_zoznamu& r)
{
    std::vector<std::string> riadky(r.riadkov);
    for (std::size_t i = 0; i < r.riadkov; ++i) {
        for (std::size_t s = 0; s < r.stlpcov && s * r.riadkov + i < mena.size(); ++s) {
            const std::size_t j = s * r.riadkov + i;
            riadky[i] += mena[j];
            // Padding goes by screen width, not bytes, and `r` must come from the same `sirky`, or
            // the subtraction could wrap.
            if (s + 1 < r.stlpcov && (s + 1) * r.riadkov + i < mena.size())
                riadky[i].append(r.sirka - sirky[j], ' ');
        }
    }
    return riadky;
}

std::string otazka_pred_zoznamom(std::size_t pocet)
{
    char otazka[80];
    const int n = std::snprintf(otazka, sizeof otazka, text_ukazat_moznosti, pocet);
    return std::string(otazka, n > 0 ? static_cast<std::size_t>(n) : 0);
}

bool ano_na_otazku(char32_t znak)
{
    // Slovak's ano and English's yes, in either case, as a shell's question takes them.
    static constexpr char32_t ano[] = { U'a', U'A', U'y', U'Y' };
    return std::find(std::begin(ano), std::end(ano), znak) != std::end(ano);
}
