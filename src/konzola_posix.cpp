// The POSIX console's dialogue with its user: what standard output is, the page break with
// its wait for a key and its clear (the terminal itself stands in for the command processor's
// "pause" and "cls"), the prompt and the answers. How output is written is vystup_posix.cpp's;
// the terminal's modes are terminal_posix.cpp's.

#include "konzola.h"

#include "vystup_posix.h"

#include "cakanie_posix.h"
#include "editor.h"
#include "odpoved.h"
#include "terminal_posix.h"
#include "terminfo_posix.h"
#include "texty.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

/// Keys one at a time without echo or line editing, as the wait reads them; the rest of the
/// modes as `t` has them. IEXTEN is off too, so that Ctrl-V and Ctrl-O count as keys, and so
/// is flow control, so that Ctrl-S and Ctrl-Q do too instead of freezing the screen.
termios rezim_klavesu(termios t)
{
    t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    t.c_iflag &= ~static_cast<tcflag_t>(IXON);
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    return t;
}

/// Waits until `fd` has a byte (or has hung up), drawing the invitation again whenever the
/// program is continued after Ctrl-Z: the shell wrote over its line meanwhile.
bool cakaj_na_klaves_alebo_fg(int fd)
{
    const int rura = citanie_prekreslenia();
    for (;;) {
        pollfd p[2] = { { fd, POLLIN, 0 }, { rura, POLLIN, 0 } };
        const int r = cakaj_poll(p, rura >= 0 ? 2 : 1, -1);
        if (r <= 0 || rura < 0 || (p[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)))
            return true; // the read tells what came
        if (precitaj_prekreslenie().po_fg) {
            std::fputs("\r", stdout);
            std::fputs(text_pokracovanie, stdout);
            std::fflush(stdout);
        }
    }
}

/// Reads one whole key. False when the terminal can give no more (hang-up or error).
bool precitaj_klaves(int fd)
{
    std::string klaves;
    return citaj_klaves(
        fd, klaves, [fd] { return cakaj_na_klaves_alebo_fg(fd); }, true);
}

/// The terminal's character set, once for the run: the user's locale (LC_CTYPE), where the
/// editor counts letters and the screen stage and Tab's list measure names. The C locale names
/// none (it is also what a locale that is not installed falls back to), and would take every
/// letter beyond ASCII for a byte of its own: UTF-8 is then the best guess at what the
/// terminal draws and sends. Through a pipe nothing depends on it, so it is left alone.
void vyber_znakovu_sadu()
{
    const char* l = std::setlocale(LC_CTYPE, "");
    if (l == nullptr || std::strcmp(l, "C") == 0 || std::strcmp(l, "POSIX") == 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

} // namespace

/// The terminal keys come from: standard input when it is one, else the controlling terminal;
/// -1 when there is none, or once it has hung up. Asked once, when a listing first reaches a
/// screen.
int& klavesnica()
{
    static int fd = [] {
        if (isatty(STDIN_FILENO))
            return STDIN_FILENO;
        return open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
    }();
    return fd;
}

druh_vystupu zisti_obrazovku()
{
    druh_vystupu r;
    r.je = isatty(STDOUT_FILENO) != 0;
    // A terminal that cannot be cleared (TERM=dumb) shows text but knows no sequence to
    // clear or edit.
    r.maze = r.je && !schopnosti().zmaz.empty();
    r.editor = r.maze && editor_zabudovany() && isatty(STDIN_FILENO) != 0;
    r.zapis = r.je ? 0 : velkost_zapisu();
    // The terminal's character set is the locale's, chosen here first, so that the answer
    // holds whoever asks for it first: UTF-8 also where the locale names none and no UTF-8 one
    // could stand in.
    if (r.je) {
        vyber_znakovu_sadu();
        const char* l = std::setlocale(LC_CTYPE, nullptr);
        r.kresli_utf8 = l == nullptr || std::strcmp(l, "C") == 0 || std::strcmp(l, "POSIX") == 0
            || std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    }
    return r;
}

void priprav_konzolu()
{
    priprav_vystup();
}

namespace {

/// "pause" at a screen: the invitation, and a wait for one key where one can be pressed; then
/// the line's end.
void cakaj_na_klaves()
{
    std::fputs(text_pokracovanie, stdout);
    termios t;
    int& fd = klavesnica();
    if (fd >= 0 && tcgetattr(fd, &t) == 0) {
        const termios klavesy = rezim_klavesu(t);
        // A stop takes the invitation off its row, for the shell's word on it (dash writes it
        // where the cursor is); after fg it is drawn again on a row of its own.
        static const std::string pred_zastavenim
            = schopnosti().zmaz_riadok.empty() ? "\n" : "\r" + schopnosti().zmaz_riadok;
        drzba_terminalu drzba(fd, &klavesy, true, &pred_zastavenim);
        // The whole page and the invitation are on the screen before the wait. When they
        // cannot be, there is nothing to wait for: the listing ends on the failed output.
        if (std::fflush(stdout) == 0 && !precitaj_klaves(fd))
            fd = -1; // hung up: no key will ever come, so the listing goes on without waits
    }
    std::putchar('\n');
}

/// "cls": home and clear the screen, but not the lines scrolled off it: they are the user's
/// own history from before the program, and the lines of a page that wrapped off the top.
/// Nothing where no key could be read for the wait before it.
void zmaz_obrazovku()
{
    if (obrazovka_vystupu().maze && klavesnica() >= 0)
        std::fputs(schopnosti().zmaz.c_str(), stdout);
}

/// The page break through stdio: into a pipe as one text, at a screen with its wait.
[[gnu::noinline]] bool zlom_cez_stdio()
{
    if (!obrazovka_vystupu().je) {
        std::fwrite(text_zlom_strany.data(), 1, text_zlom_strany.size() - 1, stdout);
        return true;
    }
    obnov_atributy();
    std::putchar('\n');
    cakaj_na_klaves();
    zmaz_obrazovku();
    po_zlome_na_obrazovke();
    return true;
}

} // namespace

bool zlom_strany()
{
    // Into a file or /dev/null the page break's bytes join the page's in the collector, in one
    // step: a page of short lines then costs little more than its scan.
    if (zbiera_sa()) [[likely]] {
        zberac_vystupu.pridaj(text_zlom_strany.data(), text_zlom_strany.size() - 1);
        return false;
    }
    return zlom_cez_stdio();
}

namespace {

// The prompt the editor draws at the next answer.
const char* vyzva_editora = "";

} // namespace

void ukaz_vyzvu(const char* vyzva)
{
    // All that was gathered goes out first: from here on stdio writes.
    if (zbiera_sa())
        zberac_vystupu.vyprazdni();
    obnov_atributy();
    vrat_ozvenu();
    // The editor draws the prompt itself, so that it can draw it again (after Ctrl-Z, or a
    // list of names to complete).
    if (obrazovka_vystupu().editor)
        vyzva_editora = vyzva;
    else
        std::fputs(vyzva, stdout);
    std::fflush(stdout);
}

void zapamataj_nazov(const char* nazov)
{
    if (obrazovka_vystupu().editor)
        pridaj_do_historie(nazov);
}

namespace {

/// An answer read from a pipe or a file, shown after its prompt as if typed: a screen's reader
/// sees what was answered, and the listing starts on a line of its own. Its controls as marks.
void ukaz_odpoved(const std::string& odpoved)
{
    pis_nazov(bez_konca_odpovede(odpoved).c_str());
    std::putchar('\n');
}

} // namespace

namespace {

/// The cells of what stands before the prompt on its row: the last line of a file without its
/// line end, which the prompt follows. Where the column it leaves is not certain (a tab at the
/// margin, the window's width changed since), the prompt starts a row of its own instead, so
/// that it is never drawn over what the file drew.
std::size_t bunky_pred_vyzvou()
{
    const std::size_t bunky = strana_vystupu.bunky_riadku();
    if (bunky == 0)
        return 0;
    if (strana_vystupu.isty() && strana_vystupu.sirka() == okno_terminalu().ws_col)
        return bunky;
    std::fputs("\r\n", stdout);
    std::fflush(stdout);
    strana_vystupu.novy_riadok();
    return 0;
}

} // namespace

bool citaj_odpoved(std::string& odpoved)
{
    static odpovede_z_prudu odpovede(stdin);
    // Typed at a terminal, the answer is on the screen already: the terminal echoed it.
    static const bool z_terminalu = isatty(STDIN_FILENO) != 0;
    if (!obrazovka_vystupu().editor) {
        if (!odpovede.citaj(odpoved))
            return false;
        stlm_ozvenu();
        if (obrazovka_vystupu().je && !z_terminalu)
            ukaz_odpoved(odpoved);
        strana_vystupu.novy_riadok(); // the answer's line end took the cursor to a row of its own
        return true;
    }
    bool r;
    {
        drzba_terminalu drzba(STDIN_FILENO, nullptr);
        r = edituj_riadok(vyzva_editora, bunky_pred_vyzvou(), odpoved);
    }
    if (r)
        stlm_ozvenu(); // the editor's own modes are gone with its hold
    strana_vystupu.novy_riadok();
    return r;
}
