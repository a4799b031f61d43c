// The line editor, built on libedit (BSD licence): its own editing keys in emacs style, a
// history in memory, and completion of file names that we provide, since an answer is one
// name taken literally (blanks and all), not a shell word.

#include "editor.h"

#include "cakanie_posix.h"
#include "kandidati_posix.h"
#include "klaves.h"
#include "konzola.h"
#include "nazov.h"
#include "terminal_posix.h"
#include "terminfo_posix.h"
#include "znacky.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <histedit.h>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

/// What the editor keeps for the run, reached from libedit's callbacks through its client
/// data.
struct stav_editora {
    EditLine* el = nullptr;
    History* historia = nullptr;
    const char* vyzva = "";
    // What the editor draws goes to a stream of its own on the same terminal, so that its
    // writes never mark standard output as failed; a terminal that fails shows at the next
    // answer.
    FILE* kresba = nullptr;
    // The bytes of the last key read that libedit is still to get, one at a time.
    std::string klaves;
    std::size_t vydane_z_klavesu = 0;
    // Where the last Tab left the line for the next one there to list.
    tab_naposledy tab;
    // What stands on the prompt's line before it (the last line of a file without its line
    // end): its cells as if no row wrapped, and the column the prompt starts at.
    std::size_t bunky_pred = 0;
    std::size_t odsadenie = 0;
    // The prompt as libedit gets it, which counts those columns without drawing over them.
    std::string vyzva_editora;
};

stav_editora editor;

stav_editora& stav(EditLine* e)
{
    void* d = nullptr;
    el_get(e, EL_CLIENTDATA, &d);
    return *static_cast<stav_editora*>(d);
}

char* vyzva(EditLine* e)
{
    return const_cast<char*>(stav(e).vyzva_editora.c_str());
}

// Marks the start and the end of what libedit writes as it is without counting its columns.
constexpr char doslovne = '\1';

/// The prompt starts `stlpec` columns into its row, after what stands there. libedit counts a
/// prompt from column 0 and can be given no offset, so the prompt begins with `stlpec` hidden
/// cells, each a column in libedit's count: each moves to the prompt's column and draws a blank
/// there, which the prompt's first letter covers, so that however often and from wherever
/// libedit draws them again, no cell before the prompt is written over. The prompt itself is
/// written once, moved to its column too.
void nastav_odsadenie(stav_editora& s, std::size_t stlpec)
{
    s.odsadenie = stlpec;
    if (stlpec == 0 || *s.vyzva == '\0') {
        s.vyzva_editora = s.vyzva;
        return;
    }
    const std::string presun = std::string(1, doslovne) + na_stlpec(stlpec) + doslovne;
    s.vyzva_editora.clear();
    for (std::size_t i = 0; i < stlpec; ++i)
        s.vyzva_editora += presun + ' ';
    s.vyzva_editora += presun + s.vyzva;
}

/// The column at the window's width that `bunky` cells of a line leave the cursor at: 0 after
/// a row filled exactly, where the next letter starts a row of its own.
std::size_t stlpec_po(std::size_t bunky)
{
    return bunky % okno_terminalu().ws_col;
}

/// The window has a new size: the cursor goes back to where the prompt starts and what stood
/// from there on is erased, so that the line is drawn once, in place, at the new width. A
/// terminal that rewraps rows (tmux, VTE, kitty) lays the whole line out anew at the new width,
/// from the start of what stands before the prompt (a file's last line) to the answer, with the
/// cursor on the same cell of it; so the rows between the cursor and the prompt's first are
/// counted at the new width, and gone up by reverse index, as readline does, which at the top
/// row scrolls instead of stopping short. Nothing above the prompt's first row is erased. (After
/// fg there is nothing to erase: the shell left the cursor on a fresh line.)
void na_zaciatok_riadku(EditLine* e)
{
    const auto sirka = static_cast<std::size_t>(okno_terminalu().ws_col);
    const LineInfoW* li = el_wline(e);
    const int pred = wcswidth(li->buffer, static_cast<std::size_t>(li->cursor - li->buffer));
    stav_editora& s = stav(e);
    const std::size_t k_vyzve = s.bunky_pred;
    const std::size_t ku_kurzoru
        = k_vyzve + stlpce(s.vyzva) + static_cast<std::size_t>(pred > 0 ? pred : 0);
    FILE* von = s.kresba;
    const schopnosti_terminalu& t = schopnosti();
    std::fputc('\r', von);
    for (std::size_t vyssie = ku_kurzoru / sirka - k_vyzve / sirka; vyssie > 0; --vyssie)
        std::fputs(t.riadok_vyssie.c_str(), von);
    // What stood before the prompt on its line stays; at the new width it ends elsewhere.
    nastav_odsadenie(s, stlpec_po(s.bunky_pred));
    if (s.odsadenie > 0)
        std::fputs(na_stlpec(s.odsadenie).c_str(), von);
    std::fputs(t.zmaz_do_konca.c_str(), von);
    std::fflush(von);
}

/// The line drawn again at the window's size.
void prekresli(EditLine* e, bool nova_velkost)
{
    if (nova_velkost) {
        na_zaciatok_riadku(e);
    } else {
        // After fg the prompt starts a fresh line of its own.
        stav(e).bunky_pred = 0;
        nastav_odsadenie(stav(e), 0);
    }
    el_resize(e);
    el_set(e, EL_REFRESH);
}

/// What is drawn again when the screen must be: the line, or with `ine` what stands in its
/// place (Tab's question), libedit then only told of the window's size.
void prekresli_co_je(EditLine* e, bool nova_velkost, const std::function<void(bool)>* ine)
{
    if (ine == nullptr) {
        prekresli(e, nova_velkost);
        return;
    }
    el_resize(e);
    (*ine)(nova_velkost);
}

/// Waits for a byte on standard input, drawing the line (or `ine`) again, to the window's size,
/// whenever asked to meanwhile. False when the wait failed.
bool cakaj_na_vstup(EditLine* e, const std::function<void(bool)>* ine = nullptr)
{
    const int rura = citanie_prekreslenia();
    for (;;) {
        pollfd p[2] = { { STDIN_FILENO, POLLIN, 0 }, { rura, POLLIN, 0 } };
        if (cakaj_poll(p, rura >= 0 ? 2 : 1, -1) < 0)
            return false;
        if (rura >= 0 && (p[1].revents & POLLIN)) {
            prekresli_co_je(e, precitaj_prekreslenie().okno, ine);
            continue;
        }
        // A key may overtake the signal of a new size: drawn at the old width, it would leave
        // the line scattered over the new one.
        int sirka = 0;
        if (el_get(e, EL_GETTC, "co", &sirka) == 0 && sirka != okno_terminalu().ws_col)
            prekresli_co_je(e, true, ine);
        return true;
    }
}

/// One whole key typed at the prompt (or at what stands in the line's place, `ine`, which is
/// drawn again instead of the line); false when none will come.
bool citaj_cely_klaves(EditLine* e, std::string& k, const std::function<void(bool)>* ine = nullptr)
{
    // At what stands in the line's place (Tab's question), a paste is one key, as at the wait.
    return citaj_klaves(
        STDIN_FILENO, k, [e, ine] { return cakaj_na_vstup(e, ine); }, ine != nullptr);
}

/// The next byte for libedit: of each key, the form it is bound to, or nothing at all when it
/// has no use for the key, so no stray "~" or "5D" of a function key ends up in the name and
/// none of libedit's own commands starts.
int dalsi_bajt(EditLine* e, char& bajt)
{
    stav_editora& s = stav(e);
    while (s.vydane_z_klavesu == s.klaves.size()) {
        std::string k;
        if (!citaj_cely_klaves(e, k))
            return 0;
        s.klaves = klaves_pre_editor(reinterpret_cast<const unsigned char*>(k.data()), k.size());
        s.vydane_z_klavesu = 0;
    }
    bajt = s.klaves[s.vydane_z_klavesu++];
    return 1;
}

/// The editor's reader: one character of the locale's character set from standard input.
int citaj_znak(EditLine* e, wchar_t* znak)
{
    std::mbstate_t mb {};
    for (;;) {
        char b;
        const int r = dalsi_bajt(e, b);
        if (r <= 0)
            return r;
        const std::size_t n = std::mbrtowc(znak, &b, 1, &mb);
        if (n == static_cast<std::size_t>(-2))
            continue; // more of the character is to come
        if (n == static_cast<std::size_t>(-1)) {
            mb = {}; // no character of this set: dropped, as it could not be shown
            continue;
        }
        return 1;
    }
}

/// `w` in the locale's multibyte form; characters it cannot spell are left out.
std::string na_bajty(const wchar_t* od, const wchar_t* po)
{
    std::string s;
    std::mbstate_t mb {};
    char b[MB_LEN_MAX];
    for (; od < po; ++od) {
        const std::size_t n = std::wcrtomb(b, *od, &mb);
        if (n != static_cast<std::size_t>(-1))
            s.append(b, n);
    }
    return s;
}

/// The names Tab can complete the line before the cursor, `slovo`, to, and the part of its last
/// component that they all begin with.
struct hladanie {
    std::vector<kandidat_posix> k;
    std::string zaciatok;
};

hladanie hladaj(const std::string& slovo)
{
    const std::size_t lomka = slovo.rfind('/');
    const std::string adresar = lomka == std::string::npos ? "" : slovo.substr(0, lomka + 1);
    std::string zaciatok = slovo.substr(adresar.size());
    // ~/ and ~user/ name a home, as in a shell; the line keeps them as typed.
    return { kandidati(s_domovom(adresar, pravidla_platformy()), zaciatok), std::move(zaciatok) };
}

/// What goes into the line for `pridat`: as it is, unless a character of it would not show (a
/// line feed, a bidi override, a byte that forms no character) or the line is a shell's word
/// whose quoting it would break; then as a word in $'...', whose escapes show every character
/// and which the open reads back.
std::string na_vlozenie(const std::string& pridat, bool v_slove_shellu)
{
    const bool utf8 = obrazovka_vystupu().kresli_utf8;
    if (nazov_so_znackami(pridat, utf8) != pridat
        || (v_slove_shellu && pridat.find_first_of("'\"\\$") != std::string::npos))
        return ako_slovo_shellu(pridat, utf8);
    return pridat;
}

/// Tab: completes the name before the cursor from the directory it names (the working one
/// when it names none): as typed, else as the shell's word it is (a name Tab put in $'...').
/// A unique file gets no blank after it, so that the answer opens as it stands; a directory
/// gets its slash. The next Tab lists what is left to choose from.
unsigned char dopln(EditLine* e, int)
{
    stav_editora& s = stav(e);
    const LineInfoW* li = el_wline(e);
    const std::wstring riadok(li->buffer, li->lastchar);
    const std::ptrdiff_t kurzor = li->cursor - li->buffer;
    const std::string slovo = na_bajty(li->buffer, li->cursor);
    hladanie h = hladaj(slovo);
    bool v_slove_shellu = false;
    if (h.k.empty()) {
        if (const std::string c = slovo_shellu(slovo, pravidla_platformy()); c != slovo) {
            if (hladanie hc = hladaj(c); !hc.k.empty()) {
                h = std::move(hc);
                v_slove_shellu = true;
            }
        }
    }
    const doplnenie<std::string> d
        = rozhodni_tab(h.k, h.zaciatok, s.tab.opakovany(riadok, kurzor), pravidla_posix);
    if (d.krok == krok_doplnenia::pridaj)
        el_insertstr(e, na_vlozenie(d.pridat, v_slove_shellu).c_str());
    const LineInfoW* po = el_wline(e);
    s.tab.po_tabe(d, std::wstring(po->buffer, po->lastchar), po->cursor - po->buffer);
    switch (d.krok) {
    case krok_doplnenia::pridaj:
    case krok_doplnenia::hotovy:
        return CC_REFRESH;
    case krok_doplnenia::vypis:
        // The prompt comes again under the list, at the start of a line.
        s.bunky_pred = 0;
        nastav_odsadenie(s, 0);
        vypis_kandidatov(s.kresba, h.k,
            [e](std::string& klaves, const std::function<void(bool)>& prekresli_otazku) {
                return citaj_cely_klaves(e, klaves, &prekresli_otazku);
            });
        return CC_REDISPLAY;
    case krok_doplnenia::viac:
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

/// Opens libedit and its history on a stream of our own for drawing; on failure nothing of
/// it stays open and a later call starts afresh.
bool otvor(stav_editora& s)
{
    const int fd = dup(STDOUT_FILENO);
    s.kresba = fd >= 0 ? fdopen(fd, "w") : nullptr;
    if (s.kresba == nullptr) {
        if (fd >= 0)
            close(fd);
        return false;
    }
    // libedit's own messages are English ("No entry for terminal type" at every start with an
    // unknown TERM): they go nowhere.
    static FILE* const ticho = std::fopen("/dev/null", "w");
    s.el = el_init("prezerac", stdin, s.kresba, ticho != nullptr ? ticho : s.kresba);
    s.historia = history_init();
    if (s.el != nullptr && s.historia != nullptr)
        return true;
    // el_end sets the modes libedit found a moment ago, which are the ones still in place.
    if (s.el != nullptr)
        el_end(s.el);
    if (s.historia != nullptr)
        history_end(s.historia);
    std::fclose(s.kresba);
    s = stav_editora {};
    return false;
}

/// Our prompt, keys, history and functions in an editor just opened.
void nastav(stav_editora& s)
{
    // With no entry for TERM libedit would edit as on a terminal that cannot move its cursor,
    // where the rest of the program sends the ECMA-48 forms an xterm-like terminal takes.
    char* pohyb = nullptr;
    if (el_get(s.el, EL_GETTC, "cm", &pohyb) != 0 || pohyb == nullptr || *pohyb == '\0')
        el_set(s.el, EL_TERMINAL, "xterm");
    HistEvent u;
    history(s.historia, &u, H_SETSIZE, 1000);
    history(s.historia, &u, H_SETUNIQUE, 1); // no name twice in a row
    el_set(s.el, EL_CLIENTDATA, &s);
    el_set(s.el, EL_EDITOR, "emacs");
    // Signals and the terminal's modes as found belong to terminal_posix, not to the editor.
    el_set(s.el, EL_SIGNAL, 0);
    el_set(s.el, EL_PROMPT_ESC, vyzva, doslovne);
    el_set(s.el, EL_GETCFN, citaj_znak);
    el_set(s.el, EL_HIST, history, s.historia);
    el_set(s.el, EL_ADDFN, "prezerac-dopln", "Complete a file name", dopln);
    el_set(
        s.el, EL_ADDFN, "prezerac-koniec", "End on an empty line, else delete", koniec_alebo_zmaz);
    // Only the keys of klaves's table reach the editor; each is bound to its function there.
    for (std::size_t i = 0; i < pocet_vazieb_editora; ++i)
        el_set(s.el, EL_BIND, vazby_editora[i].klaves, vazby_editora[i].funkcia, nullptr);
}

/// Made at the first answer, kept for the run. Never ended: el_end would set the terminal's
/// modes of that first moment once more.
bool priprav()
{
    stav_editora& s = editor;
    if (s.el != nullptr)
        return true;
    if (!otvor(s))
        return false;
    nastav(s);
    return true;
}

} // namespace

bool editor_zabudovany()
{
    return true;
}

bool edituj_riadok(const char* vyzva_riadku, std::size_t bunky_pred, std::string& riadok)
{
    if (!priprav())
        return false;
    stav_editora& s = editor;
    s.vyzva = vyzva_riadku;
    // A terminal that cannot take the cursor to a column gets the prompt on a row of its own.
    if (stlpec_po(bunky_pred) > 0 && na_stlpec(1).empty()) {
        std::fputs("\n", s.kresba);
        bunky_pred = 0;
    }
    s.bunky_pred = bunky_pred;
    nastav_odsadenie(s, stlpec_po(bunky_pred));
    el_resize(s.el); // the window may have changed while a file was listed
    s.tab.zabudni();
    // The editor's modes before its prompt is drawn: a key typed the moment the prompt shows
    // must not be echoed by the terminal as well.
    el_set(s.el, EL_PREP_TERM, 1);
    int n = 0;
    const char* r = el_gets(s.el, &n);
    std::fflush(s.kresba);
    if (r == nullptr || n <= 0)
        return false;
    riadok.assign(r, static_cast<std::size_t>(n));
    if (riadok.back() != '\n')
        riadok += '\n';
    return true;
}

void pridaj_do_historie(const char* nazov)
{
    if (editor.historia == nullptr || *nazov == '\0')
        return;
    HistEvent u;
    history(editor.historia, &u, H_ENTER, nazov);
}
