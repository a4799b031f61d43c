// The line editor, built on libedit (BSD licence): its own editing keys in emacs style, a
// history in memory, and completion of file names that we provide, since an answer is one
// name taken literally (blanks and all), not a shell word.

#include "editor.h"

#include "doplnanie.h"
#include "klaves.h"
#include "terminal_posix.h"
#include "texty.h"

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
#include <utility>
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

/// The columns `s` takes on the screen: a two-byte letter takes one.
std::size_t stlpce(const std::string& s);

/// The window has a new size: the cursor goes back to where the prompt starts and what stood
/// from there on is erased, so that the line is drawn once, in place, at the new width. The
/// terminal has rewrapped the lines to that width, as current ones do. (After fg there is
/// nothing to erase: the shell left the cursor on a fresh line.)
void na_zaciatok_riadku(EditLine* e)
{
    winsize okno {};
    const int sirka
        = ioctl(STDOUT_FILENO, TIOCGWINSZ, &okno) == 0 && okno.ws_col > 0 ? okno.ws_col : 80;
    const LineInfoW* li = el_wline(e);
    const int pred = wcswidth(li->buffer, static_cast<std::size_t>(li->cursor - li->buffer));
    const std::size_t stlpec
        = stlpce(aktualna_vyzva) + static_cast<std::size_t>(pred > 0 ? pred : 0);
    const std::size_t vyssie = stlpec / static_cast<std::size_t>(sirka);
    std::fputc('\r', von);
    if (vyssie > 0)
        std::fprintf(von, "\x1b[%zuA", vyssie);
    std::fputs("\x1b[J", von);
    std::fflush(von);
}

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
            if (precitaj_prekreslenie(citanie_prekreslenia).okno)
                na_zaciatok_riadku(e);
            el_resize(e);
            el_set(e, EL_REFRESH);
            continue;
        }
        // A key may overtake the signal of a new size: drawn at the old width, it would leave
        // the line scattered over the new one.
        winsize okno {};
        int sirka = 0;
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &okno) == 0 && okno.ws_col > 0
            && el_get(e, EL_GETTC, "co", &sirka) == 0 && sirka != okno.ws_col) {
            na_zaciatok_riadku(e);
            el_resize(e);
            el_set(e, EL_REFRESH);
        }
        return true;
    }
}

/// Whether a byte arrives on standard input within `ms` milliseconds.
bool pride_bajt(int ms)
{
    pollfd p { STDIN_FILENO, POLLIN, 0 };
    int r;
    while ((r = poll(&p, 1, ms)) < 0 && errno == EINTR) { }
    return r > 0;
}

/// One byte from standard input: 1, or what read returned at the end or on failure.
int citaj_bajt(EditLine* e, unsigned char& b)
{
    for (;;) {
        if (!cakaj_na_vstup(e))
            return -1;
        const ssize_t r = read(STDIN_FILENO, &b, 1);
        if (r < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        return static_cast<int>(r);
    }
}

// The bytes of the last key read that the editor is still to get, one at a time.
std::string klaves;
std::size_t vydane_z_klavesu = 0;

/// The next byte for the editor. An escape sequence is read whole, and goes on in the form
/// the editor is bound to, or not at all when the editor has no use for the key: no stray
/// "~" or "5D" of a function key ends up in the name.
int dalsi_bajt(EditLine* e, char& von)
{
    while (vydane_z_klavesu == klaves.size()) {
        unsigned char b[8];
        int r = citaj_bajt(e, b[0]);
        if (r <= 0)
            return r;
        std::size_t n = 1;
        if (b[0] == 0x1b) {
            // The rest of a sequence comes at once; Esc alone is a key of its own.
            while (n < sizeof b && dlzka_klavesu(b, n) == 0 && pride_bajt(50)
                && (r = citaj_bajt(e, b[n])) == 1)
                ++n;
            const std::size_t d = dlzka_klavesu(b, n);
            n = d == 0 ? n : d;
        }
        klaves = klaves_pre_editor(b, n);
        vydane_z_klavesu = 0;
    }
    von = klaves[vydane_z_klavesu++];
    return 1;
}

/// The editor's reader: one character of the locale's character set from standard input.
int citaj_znak(EditLine* e, wchar_t* znak)
{
    std::mbstate_t stav {};
    for (;;) {
        char b;
        const int r = dalsi_bajt(e, b);
        if (r <= 0)
            return r;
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

/// Whether the user wants to see `pocet` names that take more rows than the window has: one
/// key answers, a (or y) for yes, as a shell asks.
bool chce_vidiet(EditLine* e, std::size_t pocet)
{
    std::fputc('\n', von);
    std::fprintf(von, text_ukazat_moznosti, pocet);
    std::fflush(von);
    unsigned char b = 0;
    const bool ano = citaj_bajt(e, b) == 1 && (b == 'a' || b == 'A' || b == 'y' || b == 'Y');
    std::fputs(ano ? "\r\x1b[K" : "\n", von);
    return ano;
}

/// The candidates in columns under the line, as a shell lists them; above a screenful, only if
/// the user asks for them.
void vypis_kandidatov(EditLine* e, const std::vector<kandidat>& k)
{
    std::vector<std::string> mena;
    std::vector<std::size_t> sirky;
    for (const kandidat& c : k) {
        mena.push_back(c.meno + (c.priecinok ? "/" : ""));
        sirky.push_back(stlpce(mena.back()));
    }
    winsize okno {};
    const std::size_t stlpcov_okna
        = ioctl(STDOUT_FILENO, TIOCGWINSZ, &okno) == 0 && okno.ws_col > 0 ? okno.ws_col : 80;
    const rozlozenie_zoznamu r = rozloz_zoznam(sirky, stlpcov_okna);
    if (spytat_sa_pred_zoznamom(r.riadkov, okno.ws_row) && !chce_vidiet(e, k.size())) {
        std::fflush(von);
        return;
    }
    std::fputc('\n', von);
    for (const std::string& riadok :
        riadky_zoznamu(mena, sirky, r, [](std::size_t n) { return std::string(n, ' '); })) {
        std::fputs(riadok.c_str(), von);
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
        if (d.dalsi_vypise) { // the next Tab lists what is still left
            const LineInfoW* po = el_wline(e);
            riadok_po_tabe.assign(po->buffer, po->lastchar);
            kurzor_po_tabe = po->cursor - po->buffer;
        }
        return CC_REFRESH;
    case krok_doplnenia::hotovy:
        return CC_REFRESH;
    case krok_doplnenia::vypis:
        vypis_kandidatov(e, k);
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

/// Ctrl-D: the end of the answers on an empty line, with nothing drawn (libedit's own draws
/// "^D"); elsewhere it erases the letter under the cursor.
unsigned char koniec_alebo_zmaz(EditLine* e, int)
{
    const LineInfoW* li = el_wline(e);
    if (li->buffer == li->lastchar)
        return CC_EOF;
    if (li->cursor == li->lastchar)
        return CC_ERROR;
    el_cursor(e, 1);
    el_deletestr(e, 1);
    return CC_REFRESH;
}

// Our keys: Tab and Ctrl-D; as in a shell, Ctrl-W erases the word before the cursor and Ctrl-U
// the line before it; and the one form of each key that the reader hands on
// (klaves_pre_editor).
constexpr std::pair<const char*, const char*> vazby[] = {
    { "^I", "prezerac-dopln" },
    { "^D", "prezerac-koniec" },
    { "^W", "ed-delete-prev-word" },
    { "^U", "vi-kill-line-prev" },
    { "\033[A", "ed-prev-history" },
    { "\033[B", "ed-next-history" },
    { "\033[C", "ed-next-char" },
    { "\033[D", "ed-prev-char" },
    { "\033[3~", "ed-delete-next-char" },
    { "\033b", "ed-prev-word" },
    { "\033f", "em-next-word" },
};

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
    el_set(el, EL_ADDFN, "prezerac-koniec", "End on an empty line, else delete", koniec_alebo_zmaz);
    for (const auto& [klaves, funkcia] : vazby)
        el_set(el, EL_BIND, klaves, funkcia, nullptr);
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
