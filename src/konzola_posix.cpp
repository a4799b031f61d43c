// The console on POSIX systems: the terminal itself stands in for the command processor's
// "pause" and "cls".

#include "konzola.h"

#include "editor.h"
#include "klaves.h"
#include "texty.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal's modes as found, while a wait for a key or an edited answer holds the
// terminal. They belong to drzba_terminalu below and to the signal handlers, which is why they
// live at file scope.
int fd_rezimu = -1;
termios povodny_rezim;
volatile std::sig_atomic_t rezim_drzany = 0;
// Where a continue after Ctrl-Z, or a new size of the window, is told to whoever holds the
// terminal and must draw it again (the editor); -1 when nobody must.
volatile std::sig_atomic_t fd_prekreslenia = -1;

// A signal that ends the program while it waits must not leave the terminal without echo.
constexpr int ukoncujuce_signaly[] = { SIGINT, SIGTERM, SIGHUP, SIGQUIT };

void obnov_rezim()
{
    if (rezim_drzany)
        tcsetattr(fd_rezimu, TCSANOW, &povodny_rezim);
}

/// Lets `sig` do what it does by default (end or stop the program) from inside its handler,
/// where it is blocked until the handler returns.
void predvolene_pri(int sig)
{
    std::signal(sig, SIG_DFL);
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, sig);
    sigprocmask(SIG_UNBLOCK, &s, nullptr);
    raise(sig);
}

/// Tells whoever holds the terminal to draw it again; one byte waiting is as good as many.
void prekresli()
{
    if (fd_prekreslenia >= 0 && write(fd_prekreslenia, "", 1) < 0) { }
}

/// Puts the terminal back, then lets the signal do what it would have done.
extern "C" void pri_ukonceni(int sig)
{
    obnov_rezim();
    predvolene_pri(sig);
}

/// Ctrl-Z: hands the shell the terminal as found while stopped, and after fg the modes of
/// whoever held it (the wait or the editor) again.
extern "C" void pri_zastaveni(int sig)
{
    const int e = errno;
    termios drzany;
    const bool ma_rezim = rezim_drzany && tcgetattr(fd_rezimu, &drzany) == 0;
    obnov_rezim();
    struct sigaction nas;
    sigaction(sig, nullptr, &nas);
    predvolene_pri(sig);
    // Continued.
    sigaction(sig, &nas, nullptr);
    if (ma_rezim)
        tcsetattr(fd_rezimu, TCSANOW, &drzany);
    prekresli();
    errno = e;
}

/// The window has a new size: the editor draws its line again to fit.
extern "C" void pri_zmene_okna(int)
{
    const int e = errno;
    prekresli();
    errno = e;
}

/// Holds the terminal for one wait for a key or one edited answer, the only owner of its modes
/// as found: they come back once the holder is gone, whichever way it ends, and before a
/// signal ends or stops the program. The wait's modes are set here (`rezim`); the editor sets
/// its own, and learns through `prekreslenie` (a pipe's writing end, or -1) when to draw its
/// line again: after Ctrl-Z and fg, and when the window changes size.
class drzba_terminalu {
public:
    drzba_terminalu(int fd, const termios* rezim, int prekreslenie = -1)
    {
        if (tcgetattr(fd, &povodny_rezim) != 0)
            return;
        fd_rezimu = fd;
        fd_prekreslenia = prekreslenie;
        zachyt(SIGTSTP, pri_zastaveni, predtym_[0]);
        zachyt(SIGWINCH, pri_zmene_okna, predtym_[1]);
        for (std::size_t i = 0; i < std::size(ukoncujuce_signaly); ++i)
            zachyt(ukoncujuce_signaly[i], pri_ukonceni, predtym_[i + 2]);
        rezim_drzany = 1;
        if (rezim != nullptr)
            tcsetattr(fd, TCSANOW, rezim);
    }

    ~drzba_terminalu()
    {
        if (!rezim_drzany)
            return;
        tcsetattr(fd_rezimu, TCSANOW, &povodny_rezim);
        rezim_drzany = 0;
        fd_prekreslenia = -1;
        sigaction(SIGTSTP, &predtym_[0], nullptr);
        sigaction(SIGWINCH, &predtym_[1], nullptr);
        for (std::size_t i = 0; i < std::size(ukoncujuce_signaly); ++i)
            sigaction(ukoncujuce_signaly[i], &predtym_[i + 2], nullptr);
    }

    drzba_terminalu(const drzba_terminalu&) = delete;
    drzba_terminalu& operator=(const drzba_terminalu&) = delete;

private:
    /// Installs `obsluha` for `sig` unless whoever started us chose to ignore it.
    static void zachyt(int sig, void (*obsluha)(int), struct sigaction& predtym)
    {
        sigaction(sig, nullptr, &predtym);
        if (predtym.sa_handler == SIG_IGN)
            return;
        struct sigaction sa { };
        sa.sa_handler = obsluha;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(sig, &sa, nullptr);
    }

    struct sigaction predtym_[2 + std::size(ukoncujuce_signaly)];
};

/// Keys one at a time without echo or line editing, as the wait reads them; the rest of the
/// modes as `t` has them. IEXTEN is off too, so that Ctrl-V and Ctrl-O count as keys.
termios rezim_klavesu(termios t)
{
    t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    return t;
}

/// The terminal keys come from: standard input when it is one, else the controlling terminal;
/// -1 when there is none, or once it has hung up. Asked once, at the first page break.
int& klavesnica()
{
    static int fd = [] {
        if (isatty(STDIN_FILENO))
            return STDIN_FILENO;
        return open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
    }();
    return fd;
}

/// Whether a byte arrives within `ms` milliseconds.
bool pride_bajt(int fd, int ms)
{
    pollfd p { fd, POLLIN, 0 };
    int r;
    while ((r = poll(&p, 1, ms)) < 0 && errno == EINTR) { }
    return r > 0;
}

// Bytes read past the end of the last key; the next wait starts with them.
unsigned char zvysok[8];
std::size_t dlzka_zvysku = 0;

/// Reads one whole key. False when the terminal can give no more (hang-up or error).
bool precitaj_klaves(int fd)
{
    unsigned char b[sizeof zvysok];
    std::size_t n = dlzka_zvysku;
    std::memcpy(b, zvysok, n);
    dlzka_zvysku = 0;
    for (;;) {
        if (n > 0) {
            std::size_t dlzka = dlzka_klavesu(b, n);
            // A sequence whose rest does not follow at once was a key of its own (Esc alone).
            if (dlzka == 0 && (n == sizeof b || !pride_bajt(fd, 100)))
                dlzka = n;
            if (dlzka > 0) {
                dlzka_zvysku = n - dlzka;
                std::memcpy(zvysok, b + dlzka, dlzka_zvysku);
                return true;
            }
        }
        // One byte at a time, so that a key is never read together with the next one.
        const ssize_t r = read(fd, b + n, 1);
        if (r == 1)
            ++n;
        else if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            pride_bajt(fd, -1);
        else if (r == 0 || errno != EINTR)
            return false;
    }
}

bool moze_mazat()
{
    static const bool moze = [] {
        const char* term = std::getenv("TERM");
        return isatty(STDOUT_FILENO) && !(term != nullptr && std::strcmp(term, "dumb") == 0);
    }();
    return moze;
}

// Output that is no screen goes out in large blocks: a listing into a pipe or a file then
// costs one system call per 64 KiB instead of one per 4 KiB. 64 KiB is what a Linux pipe
// holds, so each write fills the pipe once and never waits half done; larger blocks were
// measured slower into a pipe. This runs before main, while the stream is still untouched,
// which is when a buffer may be given.
char blok_vystupu[64 * 1024];
const bool vystup_pripraveny = [] {
    if (!isatty(STDOUT_FILENO))
        std::setvbuf(stdout, blok_vystupu, _IOFBF, sizeof blok_vystupu);
    return true;
}();

} // namespace

void cakaj_na_klaves()
{
    std::fputs(text_pokracovanie, stdout);
    int& fd = klavesnica();
    termios t;
    if (fd >= 0 && tcgetattr(fd, &t) == 0) {
        const termios klavesy = rezim_klavesu(t);
        drzba_terminalu drzba(fd, &klavesy);
        // The whole page and the invitation are on the screen before the wait. When they
        // cannot be, there is nothing to wait for: the listing ends on the failed output.
        if (std::fflush(stdout) == 0 && !precitaj_klaves(fd))
            fd = -1; // hung up: no key will ever come, so the listing goes on without waits
    }
    std::putchar('\n');
}

void zmaz_obrazovku()
{
    // Home, clear the screen, then the scroll-back too, as the home platform's cls does.
    if (moze_mazat())
        std::fputs("\x1b[H\x1b[2J\x1b[3J", stdout);
}

bool vystup_je_obrazovka()
{
    static const bool obrazovka = isatty(STDOUT_FILENO);
    return obrazovka;
}

void pis_obsah(const char* data, std::size_t n)
{
    std::fwrite(data, 1, n, stdout);
}

// A terminal takes UTF-8 as it is: nothing is ever held back.
void dopis_obsah() { }

void pis_text(const char* text)
{
    std::fputs(text, stdout);
}

namespace {

/// Answers are edited where a person types them at a terminal that can show the editing:
/// standard input and output both a terminal, and TERM not "dumb". Anywhere else they are read
/// byte by byte, as the terminal's line mode, a pipe or a file gives them.
bool s_editorom()
{
    static const bool ano = [] {
        const char* term = std::getenv("TERM");
        return editor_zabudovany() && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)
            && !(term != nullptr && std::strcmp(term, "dumb") == 0);
    }();
    return ano;
}

/// The pipe through which the signal handlers tell the editor to draw its line again: {read,
/// write}, both ends non-blocking, made once.
const int* rura_prekreslenia()
{
    static int r[2] = { -1, -1 };
    static const bool hotova = pipe2(r, O_CLOEXEC | O_NONBLOCK) == 0;
    return hotova ? r : nullptr;
}

// The prompt the editor draws at the next answer, the edited answer and how much of it was
// handed out, and whether the editor has had its last answer.
const char* vyzva_editora = "";
std::string riadok;
std::size_t vydane = 0;
bool koniec_riadkov = false;

} // namespace

void ukaz_vyzvu(const char* vyzva)
{
    // The editor draws the prompt itself, so that it can draw it again (after Ctrl-Z, or a
    // list of names to complete).
    if (s_editorom())
        vyzva_editora = vyzva;
    else
        std::fputs(vyzva, stdout);
    std::fflush(stdout);
}

void zapamataj_nazov(const char* nazov)
{
    if (s_editorom())
        pridaj_do_historie(nazov);
}

int citaj_znak_odpovede()
{
    if (!s_editorom())
        return std::getc(stdin);
    if (vydane == riadok.size() && !koniec_riadkov) {
        const int* rura = rura_prekreslenia();
        drzba_terminalu drzba(STDIN_FILENO, nullptr, rura != nullptr ? rura[1] : -1);
        koniec_riadkov = !edituj_riadok(vyzva_editora, rura != nullptr ? rura[0] : -1, riadok);
        vydane = 0;
    }
    if (koniec_riadkov)
        return EOF;
    return static_cast<unsigned char>(riadok[vydane++]);
}
