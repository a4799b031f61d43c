// Reading the names Tab can complete to from a directory, and drawing their list, at a POSIX
// terminal.

#include "kandidati_posix.h"

#include "klaves.h"
#include "konzola.h"
#include "terminal_posix.h"
#include "terminfo_posix.h"
#include "znacky.h"

#include <cwchar>
#include <dirent.h>
#include <string>
#include <sys/stat.h>

const pravidla_mien<std::string> pravidla_posix {
    '/',
    true,
    [](const char* a, const char* b, std::size_t n) {
        return std::char_traits<char>::compare(a, b, n) == 0;
    },
    [](const std::string& a, const std::string& b) { return a < b; },
    cele_znaky_locale,
};

std::vector<kandidat_posix> kandidati(const std::string& adresar, const std::string& zaciatok)
{
    std::vector<kandidat_posix> k;
    DIR* d = opendir(adresar.empty() ? "." : adresar.c_str());
    if (d == nullptr)
        return k;
    while (const dirent* z = readdir(d)) {
        const std::string meno = z->d_name;
        if (!je_kandidat(meno, zaciatok, pravidla_posix))
            continue;
        bool priecinok = z->d_type == DT_DIR;
        if (z->d_type == DT_UNKNOWN || z->d_type == DT_LNK) {
            struct stat st;
            priecinok = stat((adresar + meno).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        k.push_back({ meno, priecinok });
    }
    closedir(d);
    zorad_kandidatov(k, pravidla_posix);
    return k;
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
        meno, obrazovka_vystupu().kresli_utf8, rev ? "\x1b[7m" : "", rev ? "\x1b[27m" : "");
}

/// Whether the whole key `k` answers yes: its plain form one character of the answers' table.
bool ano_na_klaves(const std::string& k)
{
    const std::string p
        = klaves_pre_editor(reinterpret_cast<const unsigned char*>(k.data()), k.size());
    return p.size() == 1 && ano_na_otazku(static_cast<unsigned char>(p[0]));
}

/// What takes the cursor from the end of `otazka`, drawn from the start of a row, back to that
/// start: where it wrapped, over the rows it takes at the window's width now, as a terminal that
/// rewraps rows lays it out anew at a new width, the cursor after it.
std::string na_zaciatok_otazky(const std::string& otazka)
{
    const auto sirka = static_cast<std::size_t>(okno_terminalu().ws_col);
    const std::size_t bunky = stlpce(otazka);
    std::string r = "\r";
    for (std::size_t vyssie = bunky > 0 ? (bunky - 1) / sirka : 0; vyssie > 0; --vyssie)
        r += schopnosti().riadok_vyssie;
    return r;
}

/// Whether the user, asked `otazka`, wants to see names that take more rows than the window has.
bool chce_vidiet(std::FILE* von, const std::string& otazka, const citanie_klavesu& citaj)
{
    std::fputc('\n', von);
    std::fputs(otazka.c_str(), von);
    std::fflush(von);
    // Drawn again once, so that it never takes a key unseen: at a new size over itself, as the
    // terminal laid it out anew (erasing the screen from its top, where the question may
    // stand, would make tmux keep the screen's rows in its history), or on the fresh row the
    // shell left after fg.
    const auto znova = [von, &otazka](bool nova_velkost) {
        std::fputs(nova_velkost ? na_zaciatok_otazky(otazka).c_str() : "\r", von);
        std::fputs(otazka.c_str(), von);
        std::fputs(schopnosti().zmaz_riadok.c_str(), von);
        std::fflush(von);
    };
    std::string k;
    // A terminal in kitty's or modifyOtherKeys' mode sends a letter as a sequence (ESC [ 97 u):
    // the letter it stands for answers.
    const bool ano = citaj(k, znova) && ano_na_klaves(k);
    if (ano) {
        std::fputs(na_zaciatok_otazky(otazka).c_str(), von);
        std::fputs(schopnosti().zmaz_do_konca.c_str(), von);
    } else {
        std::fputs("\n", von);
    }
    return ano;
}

} // namespace

bool vypis_kandidatov(
    std::FILE* von, const std::vector<kandidat_posix>& k, const citanie_klavesu& citaj)
{
    const winsize okno = okno_terminalu();
    const zoznam_kandidatov z = rozloz_kandidatov(
        k, pravidla_posix, okno.ws_col, okno.ws_row,
        [](const std::string& meno, bool inverzne) { return ako_na_obrazovke(meno, inverzne); },
        [](const std::string& s) { return stlpce(s); });
    if (z.spytat && !chce_vidiet(von, z.otazka, citaj)) {
        std::fflush(von);
        return false;
    }
    std::fputc('\n', von);
    for (const std::string& riadok : z.riadky) {
        std::fputs(riadok.c_str(), von);
        std::fputc('\n', von);
    }
    std::fflush(von);
    return true;
}
