// Finding and listing the names Tab can complete to, at a POSIX terminal.

#include "kandidati_posix.h"

#include "konzola.h"
#include "terminal_posix.h"
#include "terminfo_posix.h"
#include "texty.h"
#include "znacky.h"

#include <algorithm>
#include <cwchar>
#include <dirent.h>
#include <sys/stat.h>

std::vector<kandidat_posix> kandidati(const std::string& adresar, const std::string& zaciatok)
{
    std::vector<kandidat_posix> k;
    DIR* d = opendir(adresar.empty() ? "." : adresar.c_str());
    if (d == nullptr)
        return k;
    while (const dirent* z = readdir(d)) {
        const std::string meno = z->d_name;
        if (meno == "." || meno == ".." || meno.compare(0, zaciatok.size(), zaciatok) != 0)
            continue;
        if (meno[0] == '.' && (zaciatok.empty() || zaciatok[0] != '.'))
            continue;
        bool priecinok = z->d_type == DT_DIR;
        if (z->d_type == DT_UNKNOWN || z->d_type == DT_LNK) {
            struct stat st;
            priecinok = stat((adresar + meno).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        k.push_back({ meno, priecinok });
    }
    closedir(d);
    std::sort(k.begin(), k.end(),
        [](const kandidat_posix& a, const kandidat_posix& b) { return a.meno < b.meno; });
    return k;
}

std::size_t spolocny_zaciatok(const std::vector<kandidat_posix>& k)
{
    std::size_t n = k[0].meno.size();
    for (const kandidat_posix& c : k) {
        n = std::min(n, c.meno.size());
        n = static_cast<std::size_t>(
            std::mismatch(
                c.meno.begin(), c.meno.begin() + static_cast<std::ptrdiff_t>(n), k[0].meno.begin())
                .first
            - c.meno.begin());
    }
    std::size_t cele = 0;
    std::mbstate_t stav {};
    while (cele < n) {
        const std::size_t d = std::mbrlen(k[0].meno.data() + cele, n - cele, &stav);
        if (d == static_cast<std::size_t>(-1)) {
            // A byte that forms no character stands for itself, as the list marks it.
            stav = {};
            ++cele;
            continue;
        }
        if (d == 0 || d > n - cele)
            break;
        cele += d;
    }
    return cele;
}

std::size_t stlpce(const std::string& s)
{
    std::wstring w(s.size(), L'\0');
    const std::size_t n = std::mbstowcs(w.data(), s.c_str(), w.size());
    if (n == static_cast<std::size_t>(-1))
        return s.size();
    const int sirka = wcswidth(w.data(), n);
    return sirka < 0 ? s.size() : static_cast<std::size_t>(sirka);
}

namespace {

/// `meno` as the list shows it: its controls, the characters that would hide or turn it around
/// and the bytes that form no character as marks; with `inverzne` the marks stand out as a
/// listing's controls do, without it the columns they take are plain.
std::string ako_na_obrazovke(const std::string& meno, bool inverzne)
{
    const bool rev = inverzne && obrazovka_vystupu().maze && schopnosti().inverzne;
    return nazov_so_znackami(
        meno, obrazovka_vystupu().utf8, rev ? "\x1b[7m" : "", rev ? "\x1b[27m" : "");
}

/// Whether the user wants to see `pocet` names that take more rows than the window has.
bool chce_vidiet(std::FILE* von, std::size_t pocet, const citanie_klavesu& citaj)
{
    std::fputc('\n', von);
    std::fprintf(von, text_ukazat_moznosti, pocet);
    std::fflush(von);
    // Drawn again on its own row, so that it never takes a key unseen.
    const auto otazka = [von, pocet] {
        std::fputs("\r\x1b[K", von);
        std::fprintf(von, text_ukazat_moznosti, pocet);
        std::fflush(von);
    };
    std::string k;
    const bool ano = citaj(k, otazka) && (k == "a" || k == "A" || k == "y");
    std::fputs(ano ? "\r\x1b[K" : "\n", von);
    return ano;
}

} // namespace

bool vypis_kandidatov(
    std::FILE* von, const std::vector<kandidat_posix>& k, const citanie_klavesu& citaj)
{
    std::vector<std::string> mena;
    std::vector<std::size_t> sirky;
    for (const kandidat_posix& c : k) {
        const std::string meno = c.meno + (c.priecinok ? "/" : "");
        mena.push_back(ako_na_obrazovke(meno, true));
        sirky.push_back(stlpce(ako_na_obrazovke(meno, false)));
    }
    const winsize okno = okno_terminalu();
    const rozlozenie_zoznamu r = rozloz_zoznam(sirky, okno.ws_col);
    if (spytat_sa_pred_zoznamom(r.riadkov, okno.ws_row) && !chce_vidiet(von, k.size(), citaj)) {
        std::fflush(von);
        return false;
    }
    std::fputc('\n', von);
    for (const std::string& riadok :
        riadky_zoznamu(mena, sirky, r, [](std::size_t n) { return std::string(n, ' '); })) {
        std::fputs(riadok.c_str(), von);
        std::fputc('\n', von);
    }
    std::fflush(von);
    return true;
}
