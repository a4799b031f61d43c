// The console on POSIX systems: the terminal itself stands in for the command processor's
// "pause" and "cls".

#include "konzola.h"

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
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal's modes as the wait found them, and the modes of the wait. They belong to
// rezim_cakania below and to the signal handlers, which is why they live at file scope.
int fd_rezimu = -1;
termios povodny_rezim;
termios rezim_klavesu;
volatile std::sig_atomic_t rezim_zmeneny = 0;

// A signal that ends the program while it waits must not leave the terminal without echo.
constexpr int ukoncujuce_signaly[] = { SIGINT, SIGTERM, SIGHUP, SIGQUIT };

void obnov_rezim()
{
    if (rezim_zmeneny)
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

/// Puts the terminal back, then lets the signal do what it would have done.
extern "C" void pri_ukonceni(int sig)
{
    obnov_rezim();
    predvolene_pri(sig);
}

/// Ctrl-Z: hands the shell a sane terminal while stopped, and takes keys again after fg.
extern "C" void pri_zastaveni(int sig)
{
    const int e = errno;
    obnov_rezim();
    struct sigaction nas;
    sigaction(sig, nullptr, &nas);
    predvolene_pri(sig);
    // Continued.
    sigaction(sig, &nas, nullptr);
    if (rezim_zmeneny)
        tcsetattr(fd_rezimu, TCSANOW, &rezim_klavesu);
    errno = e;
}

/// Owns the terminal's modes for one wait: keys without echo or line editing while it lives,
/// the modes as found once it is gone, whichever way the wait ends.
class rezim_cakania {
public:
    explicit rezim_cakania(int fd)
    {
        if (tcgetattr(fd, &povodny_rezim) != 0)
            return;
        fd_rezimu = fd;
        rezim_klavesu = povodny_rezim;
        rezim_klavesu.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
        rezim_klavesu.c_cc[VMIN] = 1;
        rezim_klavesu.c_cc[VTIME] = 0;
        zachyt(SIGTSTP, pri_zastaveni, predtym_[0]);
        for (std::size_t i = 0; i < std::size(ukoncujuce_signaly); ++i)
            zachyt(ukoncujuce_signaly[i], pri_ukonceni, predtym_[i + 1]);
        rezim_zmeneny = 1;
        tcsetattr(fd, TCSANOW, &rezim_klavesu);
    }

    ~rezim_cakania()
    {
        if (!rezim_zmeneny)
            return;
        tcsetattr(fd_rezimu, TCSANOW, &povodny_rezim);
        rezim_zmeneny = 0;
        sigaction(SIGTSTP, &predtym_[0], nullptr);
        for (std::size_t i = 0; i < std::size(ukoncujuce_signaly); ++i)
            sigaction(ukoncujuce_signaly[i], &predtym_[i + 1], nullptr);
    }

    rezim_cakania(const rezim_cakania&) = delete;
    rezim_cakania& operator=(const rezim_cakania&) = delete;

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

    struct sigaction predtym_[1 + std::size(ukoncujuce_signaly)];
};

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
    if (fd >= 0) {
        rezim_cakania rezim(fd);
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

int citaj_znak_odpovede()
{
    return std::getc(stdin);
}
