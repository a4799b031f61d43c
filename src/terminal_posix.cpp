// The terminal's modes as found and the signal handlers that put them back: state shared with
// the handlers, which is why it lives at file scope. And the one reader of keys.

#include "terminal_posix.h"

#include "cakanie_posix.h"
#include "klaves.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <poll.h>
#include <unistd.h>

namespace {

// What a handler writes into the redraw pipe.
constexpr char prekreslit_po_fg = 'c';
constexpr char prekreslit_okno = 'w';

// The modes as found, which every way out puts back. The handlers read them whenever
// rezim_drzany is set, so they are written only while it is not, and fenced before it is.
volatile std::sig_atomic_t fd_rezimu = -1;
termios povodny_rezim;
volatile std::sig_atomic_t rezim_drzany = 0;
// The writing end through which a continue after Ctrl-Z, or a new size of the window, is told
// to whoever holds the terminal and must draw it again; -1 while nobody holds it.
volatile std::sig_atomic_t zapis_prekreslenia = -1;
// Standard output is a screen, whose attributes a listed file may have changed.
volatile std::sig_atomic_t na_obrazovke = 0;
// A write to the screen is under way (zapis_celkom), and the signal that waits for its end.
volatile std::sig_atomic_t v_zapise = 0;
volatile std::sig_atomic_t odlozeny = 0;
// A stop has put the screen's default attributes back (atributy_po_zastaveni).
volatile std::sig_atomic_t zastavenim = 0;

/// What a screen is left with on every way out: the default attributes.
void predvolene_atributy()
{
    static constexpr char reset[] = "\x1b[0m";
    if (na_obrazovke && write(STDOUT_FILENO, reset, sizeof reset - 1) < 0) { }
}

void obnov_rezim()
{
    if (rezim_drzany)
        tcsetattr(fd_rezimu, TCSANOW, &povodny_rezim);
}

/// Lets `sig` do what it does by default (end or stop the program) from inside its handler,
/// where it is blocked until the handler returns.
void predvolene_pri(int sig)
{
    struct sigaction predvolena { };
    predvolena.sa_handler = SIG_DFL;
    sigemptyset(&predvolena.sa_mask);
    sigaction(sig, &predvolena, nullptr);
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, sig);
    sigprocmask(SIG_UNBLOCK, &s, nullptr);
    raise(sig);
}

/// Tells whoever holds the terminal to draw it again, and why: one byte waiting is as good as
/// many of its kind.
void poziadaj_o_prekreslenie(char preco)
{
    if (zapis_prekreslenia >= 0 && write(zapis_prekreslenia, &preco, 1) < 0) { }
}

/// Whether `sig` waits for the end of a write to the screen: one sent from outside does, the
/// first time; a fault in the program itself never does, as nothing can go on after it.
bool odlozi_sa(int sig)
{
    if (!v_zapise || odlozeny != 0 || sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE
        || sig == SIGILL || sig == SIGABRT || sig == SIGTRAP || sig == SIGSYS)
        return false;
    odlozeny = sig;
    return true;
}

/// What a typed Ctrl-C, Ctrl-Backslash or Ctrl-Z does to the keys typed before it where NOFLSH is
/// off: they are gone, and none reaches the shell.
void zahod_napisane(int sig)
{
    if (rezim_drzany && (sig == SIGINT || sig == SIGQUIT || sig == SIGTSTP))
        tcflush(fd_rezimu, TCIFLUSH);
}

extern "C" void pri_ukonceni(int sig)
{
    if (odlozi_sa(sig))
        return;
    zahod_napisane(sig);
    predvolene_atributy();
    obnov_rezim();
    predvolene_pri(sig);
}

/// Ctrl-Z: hands the shell the terminal as found while stopped, and after fg the modes of
/// whoever held it (the wait or the editor) again.
extern "C" void pri_zastaveni(int sig)
{
    const int e = errno;
    if (odlozi_sa(sig)) {
        errno = e;
        return;
    }
    termios drzany;
    const bool ma_rezim = rezim_drzany && tcgetattr(fd_rezimu, &drzany) == 0;
    zahod_napisane(sig);
    predvolene_atributy();
    obnov_rezim();
    struct sigaction nas;
    sigaction(sig, nullptr, &nas);
    predvolene_pri(sig);
    // Here again after fg.
    sigaction(sig, &nas, nullptr);
    if (ma_rezim)
        tcsetattr(fd_rezimu, TCSANOW, &drzany);
    if (na_obrazovke)
        zastavenim = 1;
    poziadaj_o_prekreslenie(prekreslit_po_fg);
    errno = e;
}

/// The window has a new size: the editor draws its line again to fit.
extern "C" void pri_zmene_okna(int)
{
    const int e = errno;
    poziadaj_o_prekreslenie(prekreslit_okno);
    errno = e;
}

/// Installs `obsluha` for `sig` unless it is ignored. With `vsetky_blokuj`, every other signal
/// waits while it runs, so that a second one cannot cut the putting back of the first.
void zachyt(int sig, void (*obsluha)(int), bool vsetky_blokuj = false)
{
    struct sigaction predtym;
    if (sigaction(sig, nullptr, &predtym) != 0 || predtym.sa_handler == SIG_IGN)
        return;
    struct sigaction sa { };
    sa.sa_handler = obsluha;
    if (vsetky_blokuj)
        sigfillset(&sa.sa_mask);
    else
        sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART | SA_ONSTACK;
    sigaction(sig, &sa, nullptr);
}

/// A stack for the handlers apart from the program's own, which a stack overflow has used up
/// by the time its SIGSEGV comes.
void zaloz_zasobnik_signalov()
{
    static char zasobnik[64 * 1024];
    stack_t s {};
    s.ss_sp = zasobnik;
    s.ss_size = sizeof zasobnik;
    sigaltstack(&s, nullptr);
}

/// The redraw pipe: {read, write}, both ends non-blocking, made once.
const int* rura_prekreslenia()
{
    static int r[2] = { -1, -1 };
    static const bool hotova = pipe2(r, O_CLOEXEC | O_NONBLOCK) == 0;
    return hotova ? r : nullptr;
}

/// Whether a byte arrives on `fd` within `ms` milliseconds (-1: however long it takes).
bool pride_bajt(int fd, int ms)
{
    pollfd p { fd, POLLIN, 0 };
    return cakaj_poll(&p, 1, ms) > 0;
}

// No key or reply of a terminal is this long: a longer run is handed on as it is, rather than
// kept for ever.
constexpr std::size_t najdlhsi_klaves = 64 * 1024;

} // namespace

int citanie_prekreslenia()
{
    const int* r = rura_prekreslenia();
    return r != nullptr ? r[0] : -1;
}

prekreslit precitaj_prekreslenie()
{
    prekreslit r;
    const int citanie = citanie_prekreslenia();
    char b[16];
    for (ssize_t k; citanie >= 0 && (k = read(citanie, b, sizeof b)) > 0;) {
        for (ssize_t i = 0; i < k; ++i) {
            r.po_fg = r.po_fg || b[i] == prekreslit_po_fg;
            r.okno = r.okno || b[i] == prekreslit_okno;
        }
    }
    return r;
}

void chran_terminal(bool atributy)
{
    if (atributy)
        na_obrazovke = 1;
    static bool chraneny = false;
    if (chraneny)
        return;
    chraneny = true;
    zaloz_zasobnik_signalov();
    zachyt(SIGTSTP, pri_zastaveni);
    zachyt(SIGWINCH, pri_zmene_okna);
    for (const int sig : ukoncujuce_signaly())
        zachyt(sig, pri_ukonceni, true);
}

zapis_celkom::zapis_celkom()
{
    v_zapise = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

zapis_celkom::~zapis_celkom()
{
    std::atomic_signal_fence(std::memory_order_seq_cst);
    v_zapise = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (const int sig = odlozeny) {
        odlozeny = 0;
        raise(sig);
    }
}

bool atributy_po_zastaveni()
{
    if (!zastavenim)
        return false;
    zastavenim = 0;
    return true;
}

drzba_terminalu::drzba_terminalu(int fd, const termios* rezim, bool prekreslovat)
{
    chran_terminal(false);
    if (tcgetattr(fd, &predtym_) != 0)
        return;
    fd_ = fd;
    vonkajsia_ = !rezim_drzany;
    if (vonkajsia_) {
        povodny_rezim = predtym_;
        fd_rezimu = fd;
        // A handler that sees the flag must see the whole of the modes it guards.
        std::atomic_signal_fence(std::memory_order_seq_cst);
        rezim_drzany = 1;
    }
    zapis_predtym_ = zapis_prekreslenia;
    if (prekreslovat) {
        const int* rura = rura_prekreslenia();
        zapis_prekreslenia = rura != nullptr ? rura[1] : -1;
    }
    if (rezim != nullptr)
        tcsetattr(fd, TCSANOW, rezim);
}

drzba_terminalu::~drzba_terminalu()
{
    if (fd_ < 0)
        return;
    zapis_prekreslenia = zapis_predtym_;
    if (!vonkajsia_) {
        tcsetattr(fd_, TCSANOW, &predtym_);
        return;
    }
    tcsetattr(fd_rezimu, TCSANOW, &povodny_rezim);
    rezim_drzany = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

bez_ozveny::bez_ozveny(int fd)
{
    termios t;
    if (fd < 0 || tcgetpgrp(fd) != getpgrp() || tcgetattr(fd, &t) != 0)
        return;
    // The line stays cooked: what is typed waits in the queue, as it would with echo on. A
    // Ctrl-C or Ctrl-Z typed meanwhile would make the kernel throw away what the screen has
    // not drawn yet, which may end inside a colour sequence; NOFLSH keeps it, and the handlers
    // drop the typed keys themselves (zahod_napisane).
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    t.c_lflag |= NOFLSH;
    drzba_.emplace(fd, &t, false);
}

bool citaj_klaves(int fd, std::string& klaves, const std::function<bool()>& cakaj)
{
    // Bytes read past a key: the start of the next key, not a character cut by a block's end
    // (rozrezany_znak). Only a key that ended before a byte it could not take (an escape
    // sequence broken off, a letter's UTF-8 cut short) leaves any, as a key is read a byte at a
    // time; how long the next one is, only dlzka_klavesu can tell, once it is whole.
    static std::string zvysok;
    std::string b = std::move(zvysok);
    zvysok.clear();
    for (;;) {
        if (!b.empty()) {
            const auto* u = reinterpret_cast<const unsigned char*>(b.data());
            std::size_t dlzka = dlzka_klavesu(u, b.size());
            if (dlzka == 0
                && (b.size() >= najdlhsi_klaves || !pride_bajt(fd, cakanie_na_zvysok_klavesu_ms)))
                dlzka = b.size();
            if (dlzka > 0 && je_hlasenie(u, dlzka)) {
                b.erase(0, dlzka);
                continue;
            }
            if (dlzka > 0) {
                zvysok = b.substr(dlzka);
                klaves = b.substr(0, dlzka);
                return true;
            }
        }
        if (!cakaj())
            return false;
        // One byte at a time, so that a key is never read together with the next one.
        char c;
        const ssize_t r = read(fd, &c, 1);
        if (r == 1)
            b += c;
        else if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            pride_bajt(fd, -1); // left non-blocking by someone before us
        else if (r == 0 || errno != EINTR)
            return false;
    }
}

winsize okno_terminalu()
{
    winsize o {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &o) != 0 || o.ws_col == 0) {
        o.ws_col = 80;
        o.ws_row = 0;
    }
    return o;
}
