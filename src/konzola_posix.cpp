// The console on POSIX systems: the terminal itself stands in for the command processor's
// "pause" and "cls". The terminal's modes belong to terminal_posix.cpp.

#include "konzola.h"

#include "cakanie_posix.h"
#include "editor.h"
#include "odpoved.h"
#include "stit.h"
#include "stlpec_posix.h"
#include "terminal_posix.h"
#include "terminfo_posix.h"
#include "texty.h"
#include "zberac_posix.h"
#include "znacky.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <langinfo.h>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Where on its line the cursor stands after what a screen was given, so that the editor knows
// the column its prompt starts at after a file whose last line has no line end.
stlpec_terminalu stlpec;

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
    return citaj_klaves(fd, klaves, [fd] { return cakaj_na_klaves_alebo_fg(fd); });
}

/// How much one write into a pipe (or a socket) hands over: what its reader takes while it is
/// still in the processor's cache (4 KiB to 8 KiB measured some twice as fast as 64 KiB through
/// a pipe into cat, and 16 KiB no faster than 64).
constexpr std::size_t zapis_do_rury = 8 * 1024;

// stdio's buffer for a pipe's output.
char blok_vystupu[zapis_do_rury];

// Output into a file or a device (/dev/null) goes through it, with no copy on the way.
zberac zberac_vystupu;

/// A page break where nobody waits, as the collector writes it: the blank line, then the
/// invitation and its line end. One piece, as both go on where the blank line ends.
const std::string zlom_bez_cakania = std::string("\n") + text_pokracovanie + "\n";

/// Whether output goes out through the collector above, rather than through stdio. Asked a
/// few times at every page break: after the first time, one load.
[[gnu::always_inline]] inline bool zbiera_sa()
{
    static const bool zbiera = !obrazovka_vystupu().je && obrazovka_vystupu().zapis == 0;
    return zbiera;
}

/// How much one write into where standard output goes is to hand over: zapis_do_rury into a
/// pipe or a socket; anything else (a file, /dev/null) 0, for whole blocks without a copy.
std::size_t velkost_zapisu()
{
    struct stat st;
    if (fstat(STDOUT_FILENO, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)))
        return zapis_do_rury;
    return 0;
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
        r.utf8 = l == nullptr || std::strcmp(l, "C") == 0 || std::strcmp(l, "POSIX") == 0
            || std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    }
    return r;
}

void priprav_konzolu()
{
    // A buffer may only be given while the stream is still untouched.
    if (!obrazovka_vystupu().je && obrazovka_vystupu().zapis > 0)
        std::setvbuf(stdout, blok_vystupu, _IOFBF, obrazovka_vystupu().zapis);
    else // a listed file's colours must not outlive a signal, where the terminal has colours
        chran_terminal(obrazovka_vystupu().maze);
}

std::size_t riadkov_obrazovky()
{
    return obrazovka_vystupu().je ? okno_terminalu().ws_row : 0;
}

// The page break's calls take the collector's way first and alone: into a file or /dev/null
// a page break is then a few instructions, as a page of short lines costs little more.

void prazdny_riadok()
{
    if (zbiera_sa()) {
        zberac_vystupu.pridaj(zlom_bez_cakania.data(), 1);
        return;
    }
    std::putchar('\n');
    stlpec.novy_riadok();
}

void cakaj_na_klaves()
{
    if (zbiera_sa()) { // nobody sees the wait: the invitation between the pages, as text
        zberac_vystupu.pridaj(zlom_bez_cakania.data() + 1, zlom_bez_cakania.size() - 1);
        return;
    }
    obnov_atributy();
    std::fputs(text_pokracovanie, stdout);
    // Where output is no screen, nobody sees the wait: no key is waited for.
    termios t;
    int* fd = obrazovka_vystupu().je ? &klavesnica() : nullptr;
    if (fd != nullptr && *fd >= 0 && tcgetattr(*fd, &t) == 0) {
        const termios klavesy = rezim_klavesu(t);
        drzba_terminalu drzba(*fd, &klavesy);
        // The whole page and the invitation are on the screen before the wait. When they
        // cannot be, there is nothing to wait for: the listing ends on the failed output.
        if (std::fflush(stdout) == 0 && !precitaj_klaves(*fd))
            *fd = -1; // hung up: no key will ever come, so the listing goes on without waits
    }
    std::putchar('\n');
    stlpec.novy_riadok();
}

void zmaz_obrazovku()
{
    // Home and clear the screen, but not the lines scrolled off it: they are the user's own
    // history from before the program, and the lines of a page that wrapped off the top.
    if (obrazovka_vystupu().maze && klavesnica() >= 0) {
        std::fputs(schopnosti().zmaz.c_str(), stdout);
        stlpec.novy_riadok();
    }
}

namespace {

stit_obrazovky& stit();

/// What the screen stage hands on for the terminal, gathered and written in whole pieces: a
/// write ends only where a piece of the stage ends, and no stop or ending signal comes inside
/// one, so the reset its handler writes never cuts a sequence or a character in two. After a
/// stop, the file's attributes as written so far go out again first.
class na_stdout final : public vystup_stitu {
public:
    void pis(const char* p, std::size_t n) override
    {
        b_.append(p, n);
        stlpec.pridaj(p, n);
        if (b_.size() >= 64 * 1024)
            vyprazdni();
    }
    void vyprazdni();
    /// The next file starts with the defaults.
    void novy_subor()
    {
        atributy_.clear();
    }
    bool zlyhal() const
    {
        return zlyhal_;
    }

private:
    void zapis(const std::string& s);
    std::string b_;
    std::string atributy_; // the sequence that sets what the file had set at the last write's end
    bool zlyhal_ = false;
};

void na_stdout::zapis(const std::string& s)
{
    for (std::size_t od = 0; od < s.size() && !zlyhal_;) {
        const ssize_t r = write(STDOUT_FILENO, s.data() + od, s.size() - od);
        if (r > 0) {
            od += static_cast<std::size_t>(r);
        } else if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p { STDOUT_FILENO, POLLOUT, 0 }; // left non-blocking by someone before us
            cakaj_poll(&p, 1, -1);
        } else if (r == 0 || errno != EINTR) {
            zlyhal_ = true;
        }
    }
}

void na_stdout::vyprazdni()
{
    if (zlyhal_)
        b_.clear(); // nothing more reaches the screen: the listing ends on it
    if (b_.empty())
        return;
    std::fflush(stdout); // the program's own texts before it go first
    {
        zapis_celkom z;
        if (atributy_po_zastaveni())
            zapis(atributy_);
        zapis(b_);
        atributy_ = stit().atributy_suboru();
    }
    b_.clear();
}

na_stdout stdout_stitu;

/// What the terminal can show: one that cannot be cleared knows no escape sequences at all
/// (TERM=dumb), so no colours; reverse video where it has it.
stit_obrazovky::druh druh_terminalu(bool farby)
{
    const bool sekvencie = obrazovka_vystupu().maze;
    return { obrazovka_vystupu().utf8, farby && sekvencie, sekvencie && schopnosti().inverzne };
}

/// What a listed file may show on the terminal: see stit.h.
stit_obrazovky& stit()
{
    static stit_obrazovky s(druh_terminalu(true));
    return s;
}

// Echo off from a listing's first bytes at a screen to its end: keys typed meanwhile wait
// unseen for the page wait or the next answer.
std::optional<bez_ozveny> ticho_pri_vypise;

} // namespace

namespace {

// The file's bytes handed to the screen since the last block: fewer than a block's half, and
// the source has paused (a FIFO, a program), or ended.
std::size_t od_bloku = 0;

// Apart, so that the collector's way in pis_obsah stays a few instructions.
[[gnu::noinline]] void pis_obsah_cez_stdio(const char* data, std::size_t n)
{
    if (obrazovka_vystupu().je) {
        od_bloku += n;
        if (!ticho_pri_vypise)
            ticho_pri_vypise.emplace(klavesnica());
        stit().pridaj(data, n, stdout_stitu);
    } else {
        std::fwrite(data, 1, n, stdout);
    }
}

} // namespace

void pis_obsah(const char* data, std::size_t n)
{
    if (zbiera_sa())
        zberac_vystupu.pridaj(data, n);
    else
        pis_obsah_cez_stdio(data, n);
}

void odosli_blok()
{
    if (obrazovka_vystupu().je && od_bloku < 64 * 1024)
        stit().odosli(stdout_stitu); // all that came is seen while the source waits
    od_bloku = 0;
    if (obrazovka_vystupu().je)
        stdout_stitu.vyprazdni();
    else if (zbiera_sa())
        zberac_vystupu.vyprazdni();
}

bool vystup_zlyhal()
{
    const bool zlyhal
        = zberac_vystupu.zlyhal() || std::ferror(stdout) != 0 || stdout_stitu.zlyhal();
    // The program ends at once on it, past every destructor: the echo comes back first.
    if (zlyhal)
        ticho_pri_vypise.reset();
    return zlyhal;
}

void dopis_obsah()
{
    if (zbiera_sa())
        zberac_vystupu.vyprazdni();
    if (!obrazovka_vystupu().je)
        return;
    stit().koniec(stdout_stitu);
    obnov_atributy();
    stdout_stitu.novy_subor();
    std::fflush(stdout);
    ticho_pri_vypise.reset();
}

void obnov_atributy()
{
    // Only a screen is handed a file's bytes and colours.
    if (!obrazovka_vystupu().je)
        return;
    stdout_stitu.vyprazdni(); // the file's part first, before anything of ours
    if (!stit().zmenil_atributy())
        return;
    std::fputs("\x1b[0m", stdout);
    stit().atributy_obnovene();
}

void pis_text(const char* text)
{
    // After a listing (its messages): what was gathered first, then stdio's turn until the
    // next listing.
    if (zbiera_sa())
        zberac_vystupu.vyprazdni();
    obnov_atributy();
    if (!obrazovka_vystupu().je) {
        std::fputs(text, stdout);
        return;
    }
    // A name as typed may hold controls too; in our message it gets no colours either.
    stit_obrazovky s(druh_terminalu(false));
    s.pridaj(text, std::strlen(text), stdout_stitu);
    s.koniec(stdout_stitu);
    stdout_stitu.vyprazdni();
}

void pis_nazov(const char* nazov)
{
    if (!obrazovka_vystupu().je) {
        pis_text(nazov);
        return;
    }
    // Its marks stand out as a listing's controls do, where the terminal has reverse video.
    const bool rev = obrazovka_vystupu().maze && schopnosti().inverzne;
    obnov_atributy();
    const std::string s = nazov_so_znackami(
        nazov, obrazovka_vystupu().utf8, rev ? "\x1b[7m" : "", rev ? "\x1b[27m" : "");
    std::fputs(s.c_str(), stdout);
    stlpec.pridaj(s.data(), s.size());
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
    std::string_view nazov = odpoved;
    if (!nazov.empty() && nazov.back() == '\n')
        nazov.remove_suffix(1);
    if (!nazov.empty() && nazov.back() == '\r')
        nazov.remove_suffix(1);
    pis_nazov(std::string(nazov).c_str());
    std::putchar('\n');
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
        if (obrazovka_vystupu().je && !z_terminalu)
            ukaz_odpoved(odpoved);
        stlpec.novy_riadok(); // the answer's line end took the cursor to a line of its own
        return true;
    }
    bool r;
    {
        drzba_terminalu drzba(STDIN_FILENO, nullptr);
        // The prompt follows what stands on its line: the last line of a file without its end.
        r = edituj_riadok(vyzva_editora, stlpec.bunky(), odpoved);
    }
    stlpec.novy_riadok();
    return r;
}
