// The line editor, built on libedit (BSD licence): its own editing keys in emacs style, a
// history in memory, and completion of file names that we provide, since an answer is one
// name taken literally (blanks and all), not a shell word.

#include "editor.h"

#include "doplnanie.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <dirent.h>
#include <histedit.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

EditLine* el = nullptr;
History* historia = nullptr;
const char* aktualna_vyzva = "";
// What the editor draws goes to a stream of its own on the same terminal, so that its writes
// never mark standard output as failed; a terminal that fails shows at the next answer.
FILE* von = nullptr;

char* vyzva(EditLine*)
{
    return const_cast<char*>(aktualna_vyzva);
}

// The reading end that is readable once the line must be drawn again: the program was continued
// after Ctrl-Z, or the window changed size.
int citanie_prekreslenia = -1;

/// Waits for a byte on standard input, drawing the line again (to the window's size) whenever
/// asked to meanwhile. False when the wait failed.
bool cakaj_na_vstup(EditLine* e)
{
    for (;;) {
        pollfd p[2] = { { STDIN_FILENO, POLLIN, 0 }, { citanie_prekreslenia, POLLIN, 0 } };
        const int r = poll(p, citanie_prekreslenia >= 0 ? 2 : 1, -1);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return false;
        if (citanie_prekreslenia >= 0 && (p[1].revents & POLLIN)) {
            char b[16];
            while (read(citanie_prekreslenia, b, sizeof b) > 0) { }
            el_resize(e);
            el_set(e, EL_REFRESH);
            continue;
        }
        return true;
    }
}

/// The editor's reader: one character of the locale's character set from standard input.
int citaj_znak(EditLine* e, wchar_t* znak)
{
    std::mbstate_t stav {};
    for (;;) {
        if (!cakaj_na_vstup(e))
            return -1;
        char b;
        const ssize_t r = read(STDIN_FILENO, &b, 1);
        if (r < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (r <= 0)
            return static_cast<int>(r);
        const std::size_t n = std::mbrtowc(znak, &b, 1, &stav);
        if (n == static_cast<std::size_t>(-2))
            continue; // more of the character is to come
        if (n == static_cast<std::size_t>(-1)) {
            stav = {}; // no character of this set: dropped, as it could not be shown
            continue;
        }
        return 1;
    }
}

/// `w` in the locale's multibyte form; characters it cannot spell are left out.
std::string na_bajty(const wchar_t* od, const wchar_t* po)
{
    std::string s;
    std::mbstate_t stav {};
    char b[MB_LEN_MAX];
    for (; od < po; ++od) {
        const std::size_t n = std::wcrtomb(b, *od, &stav);
        if (n != static_cast<std::size_t>(-1))
            s.append(b, n);
    }
    return s;
}

using kandidat = ::kandidat<std::string>;

/// The names in `adresar` that begin with `zaciatok`, sorted. Hidden names only when asked
/// for by a leading dot, as in a shell.
std::vector<kandidat> kandidati(const std::string& adresar, const std::string& zaciatok)
{
    std::vector<kandidat> k;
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
    std::sort(
        k.begin(), k.end(), [](const kandidat& a, const kandidat& b) { return a.meno < b.meno; });
    return k;
}

/// How many leading bytes all the names share, cut back to a whole character.
std::size_t spolocny_zaciatok(const std::vector<kandidat>& k)
{
    std::size_t n = k[0].meno.size();
    for (const kandidat& c : k) {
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
        if (d == 0 || d > n - cele)
            break;
        cele += d;
    }
    return cele;
}

/// The columns `s` takes on the screen: a two-byte letter takes one.
std::size_t stlpce(const std::string& s)
{
    std::wstring w(s.size(), L'\0');
    const std::size_t n = std::mbstowcs(w.data(), s.c_str(), w.size());
    if (n == static_cast<std::size_t>(-1))
        return s.size();
    const int sirka = wcswidth(w.data(), n);
    return sirka < 0 ? s.size() : static_cast<std::size_t>(sirka);
}

/// The candidates in columns under the line, as a shell lists them.
void vypis_kandidatov(const std::vector<kandidat>& k)
{
    std::size_t sirka = 0;
    for (const kandidat& c : k)
        sirka = std::max(sirka, stlpce(c.meno) + (c.priecinok ? 1 : 0));
    winsize okno {};
    const std::size_t stlpcov_okna
        = ioctl(STDOUT_FILENO, TIOCGWINSZ, &okno) == 0 && okno.ws_col > 0 ? okno.ws_col : 80;
    const std::size_t stlpcov = std::max<std::size_t>(1, stlpcov_okna / (sirka + 2));
    const std::size_t riadkov = (k.size() + stlpcov - 1) / stlpcov;
    std::fputc('\n', von);
    for (std::size_t r = 0; r < riadkov; ++r) {
        for (std::size_t s = 0; s < stlpcov && s * riadkov + r < k.size(); ++s) {
            const kandidat& c = k[s * riadkov + r];
            const std::string meno = c.meno + (c.priecinok ? "/" : "");
            std::fputs(meno.c_str(), von);
            if (s + 1 < stlpcov && (s + 1) * riadkov + r < k.size())
                std::fprintf(von, "%*s", static_cast<int>(sirka + 2 - stlpce(meno)), "");
        }
        std::fputc('\n', von);
    }
    std::fflush(von);
}

// Where the last Tab that could add nothing left the line: a second Tab there lists.
std::wstring riadok_po_tabe;
std::ptrdiff_t kurzor_po_tabe = -1;

/// Tab: completes the name before the cursor from the directory it names (the working one
/// when it names none). A unique file gets no blank after it, so that the answer opens as it
/// stands; a directory gets its slash. A second Tab lists what is left to choose from.
unsigned char dopln(EditLine* e, int)
{
    const LineInfoW* li = el_wline(e);
    const std::wstring riadok(li->buffer, li->lastchar);
    const std::ptrdiff_t kurzor = li->cursor - li->buffer;
    const std::string slovo = na_bajty(li->buffer, li->cursor);
    const std::size_t lomka = slovo.rfind('/');
    const std::string adresar = lomka == std::string::npos ? "" : slovo.substr(0, lomka + 1);
    const std::string zaciatok = slovo.substr(adresar.size());
    const std::vector<kandidat> k = kandidati(adresar, zaciatok);
    const bool opakovany = kurzor_po_tabe == kurzor && riadok_po_tabe == riadok;
    const doplnenie<std::string> d = rozhodni_tab(k, zaciatok, '/', opakovany, spolocny_zaciatok);
    kurzor_po_tabe = -1;
    switch (d.krok) {
    case krok_doplnenia::pridaj:
        el_insertstr(e, d.pridat.c_str());
        return CC_REFRESH;
    case krok_doplnenia::hotovy:
        return CC_REFRESH;
    case krok_doplnenia::vypis:
        vypis_kandidatov(k);
        return CC_REDISPLAY;
    case krok_doplnenia::viac:
        riadok_po_tabe = riadok;
        kurzor_po_tabe = kurzor;
        return CC_ERROR;
    case krok_doplnenia::ziadny:
        break;
    }
    return CC_ERROR;
}

/// Made at the first answer, kept for the run. Never ended: el_end would set the terminal's
/// modes of that first moment once more.
bool priprav()
{
    if (el != nullptr)
        return true;
    // Backspace and the cursor keys move by whole letters of the user's character set. The C
    // locale names none (it is also what a locale that is not installed falls back to), and
    // would drop every letter beyond ASCII: UTF-8 is then the best guess at what the terminal
    // sends.
    const char* locale = std::setlocale(LC_CTYPE, "");
    if (locale == nullptr || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
    const int fd = dup(STDOUT_FILENO);
    von = fd >= 0 ? fdopen(fd, "w") : nullptr;
    if (von == nullptr)
        return false;
    el = el_init("prezerac", stdin, von, stderr);
    historia = history_init();
    if (el == nullptr || historia == nullptr)
        return false;
    HistEvent u;
    history(historia, &u, H_SETSIZE, 1000);
    history(historia, &u, H_SETUNIQUE, 1); // no name twice in a row
    el_set(el, EL_EDITOR, "emacs");
    // Signals and the terminal's modes as found belong to the console, not to the editor.
    el_set(el, EL_SIGNAL, 0);
    el_set(el, EL_PROMPT, vyzva);
    el_set(el, EL_GETCFN, citaj_znak);
    el_set(el, EL_HIST, history, historia);
    el_set(el, EL_ADDFN, "prezerac-dopln", "Complete a file name", dopln);
    el_set(el, EL_BIND, "^I", "prezerac-dopln", nullptr);
    // As in a shell: Ctrl-W erases the word before the cursor, Ctrl-U the line before it.
    el_set(el, EL_BIND, "^W", "ed-delete-prev-word", nullptr);
    el_set(el, EL_BIND, "^U", "vi-kill-line-prev", nullptr);
    return true;
}

} // namespace

bool editor_zabudovany()
{
    return true;
}

bool edituj_riadok(const char* vyzva_riadku, int prekreslenie, std::string& riadok)
{
    if (!priprav())
        return false;
    aktualna_vyzva = vyzva_riadku;
    citanie_prekreslenia = prekreslenie;
    el_resize(el); // the window may have changed while a file was listed
    kurzor_po_tabe = -1;
    // The editor's modes before its prompt is drawn: a key typed the moment the prompt shows
    // must not be echoed by the terminal as well.
    el_set(el, EL_PREP_TERM, 1);
    int n = 0;
    const char* r = el_gets(el, &n);
    std::fflush(von);
    if (r == nullptr || n <= 0)
        return false;
    riadok.assign(r, static_cast<std::size_t>(n));
    if (riadok.back() != '\n')
        riadok += '\n';
    return true;
}

void pridaj_do_historie(const char* nazov)
{
    if (historia == nullptr || *nazov == '\0')
        return;
    HistEvent u;
    history(historia, &u, H_ENTER, nazov);
}
