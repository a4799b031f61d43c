// The terminal's modes as found and the signal handlers that put them back: state shared with
// the handlers, which is why it lives at file scope. And the one reader of keys.

#include "terminal_posix.h"

#include "cakanie_posix.h"
#include "csi.h"
#include "klaves.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <poll.h>
#include <sys/time.h>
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
// A write to the screen is under way (zapis_celkom), and the signal that waits for its end;
// `hned` once that write is to stop, as a second ending signal or the timer said.
volatile std::sig_atomic_t v_zapise = 0;
volatile std::sig_atomic_t odlozeny = 0;
volatile std::sig_atomic_t hned = 0;
// What closes the part of a stopped write that reached the screen (zapis_celkom::prerus),
// written before the reset.
char zaver[8];
volatile std::sig_atomic_t dlzka_zaveru = 0;
// What whoever holds the terminal has the screen given before a stop (drzba_terminalu), and
// its length, set while no stop can read it halfway.
const char* volatile text_zastavenia = nullptr;
volatile std::sig_atomic_t dlzka_zastavenia = 0;
// A stop has put the screen's default attributes back (atributy_po_zastaveni).
volatile std::sig_atomic_t zastavenim = 0;

// How long an ending signal lets a write to the screen take, and how long the handler's own
// reset waits for a terminal that takes nothing.
constexpr int cakanie_na_zapis_ms = 500;
constexpr int cakanie_na_reset_ms = 200;

/// Writes the `n` bytes at `p` to the terminal `fd` from a handler, within a bound whatever
/// the terminal does. Output the user stopped with Ctrl-S is let go first: the program ends,
/// and what it leaves must reach the screen (a stop of our own, TCOOFF, lifted by TCOON, lifts
/// the user's too; Ctrl-Q could not undo ours, so none is left).
void zapis_z_obsluhy(int fd, const char* p, std::size_t n)
{
    pollfd q { fd, POLLOUT, 0 };
    if (poll(&q, 1, 0) <= 0) {
        tcflow(fd, TCOOFF);
        tcflow(fd, TCOON);
    }
    while (n > 0 && poll(&q, 1, cakanie_na_reset_ms) > 0) {
        const ssize_t r = write(fd, p, n);
        if (r <= 0)
            return;
        p += r;
        n -= static_cast<std::size_t>(r);
    }
}

/// What a screen is left with on every way out: whatever closes a write cut short, then the
/// default attributes.
void predvolene_atributy()
{
    if (!na_obrazovke)
        return;
    static constexpr char reset[] = "\x1b[0m";
    char b[sizeof zaver + sizeof reset];
    std::size_t n = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(dlzka_zaveru); ++i)
        b[n++] = zaver[i];
    for (std::size_t i = 0; i + 1 < sizeof reset; ++i)
        b[n++] = reset[i];
    dlzka_zaveru = 0;
    zapis_z_obsluhy(STDOUT_FILENO, b, n);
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

/// Whether `sig` is a fault of the program itself, which nothing can go on after: one the
/// kernel raised (a positive si_code), not one another program sent with kill.
bool chyba_programu(int sig, const siginfo_t* i)
{
    return (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL || sig == SIGTRAP
               || sig == SIGSYS)
        && (i == nullptr || i->si_code > 0);
}

/// A SIGALRM after `ms` milliseconds: the bound of the write an ending signal waits for, which
/// it cuts short wherever it blocks. (alarm counts whole seconds. Where whoever started us
/// ignores SIGALRM, the wait of zapis_celkom::moze_dalej alone bounds the writes after the
/// signal.)
void nastav_casovac(int ms)
{
    itimerval t {};
    t.it_value.tv_sec = ms / 1000;
    t.it_value.tv_usec = (ms % 1000) * 1000;
    setitimer(ITIMER_REAL, &t, nullptr);
}

/// Whether `sig` waits for the end of a write to the screen, which then reaches the screen
/// whole. A stop does, however long; the first ending signal does for a bounded time, which a
/// second one (or the timer's SIGALRM) ends; a fault in the program never does.
bool odlozi_sa(int sig, const siginfo_t* i)
{
    if (!v_zapise || chyba_programu(sig, i))
        return false;
    if (sig == SIGTSTP) {
        if (odlozeny == 0)
            odlozeny = sig;
        return true;
    }
    if (odlozeny == 0 || odlozeny == SIGTSTP) {
        odlozeny = sig;
        nastav_casovac(cakanie_na_zapis_ms);
    } else {
        hned = 1;
    }
    return true;
}

/// What a typed Ctrl-C, Ctrl-Backslash or Ctrl-Z does to the keys typed before it where NOFLSH is
/// off: they are gone, and none reaches the shell.
void zahod_napisane(int sig)
{
    if (rezim_drzany && (sig == SIGINT || sig == SIGQUIT || sig == SIGTSTP))
        tcflush(fd_rezimu, TCIFLUSH);
}

extern "C" void pri_ukonceni(int sig, siginfo_t* i, void*)
{
    const int e = errno;
    if (odlozi_sa(sig, i)) {
        errno = e;
        return;
    }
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
    if (odlozi_sa(sig, nullptr)) {
        errno = e;
        return;
    }
    termios drzany;
    const bool ma_rezim = rezim_drzany && tcgetattr(fd_rezimu, &drzany) == 0;
    zahod_napisane(sig);
    if (const char* t = text_zastavenia)
        zapis_z_obsluhy(STDOUT_FILENO, t, static_cast<std::size_t>(dlzka_zastavenia));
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

/// Installs `sa` for `sig` unless whoever started us ignores it.
void zachyt(int sig, struct sigaction& sa)
{
    struct sigaction predtym;
    if (sigaction(sig, nullptr, &predtym) != 0 || predtym.sa_handler == SIG_IGN)
        return;
    sa.sa_flags |= SA_ONSTACK;
    sigaction(sig, &sa, nullptr);
}

/// A stop or a new size: calls cut short by it go on where they were.
void zachyt(int sig, void (*obsluha)(int))
{
    struct sigaction sa { };
    sa.sa_handler = obsluha;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    zachyt(sig, sa);
}

/// An ending signal: every other signal waits while it runs, so that a second one cannot cut
/// the putting back of the first. Its handler returns only while a write to the screen is
/// under way, and then that write is to stop and ask zapis_celkom whether it may go on, so it
/// is not resumed (no SA_RESTART).
void zachyt_ukoncenie(int sig)
{
    struct sigaction sa { };
    sa.sa_sigaction = pri_ukonceni;
    sigfillset(&sa.sa_mask);
    sa.sa_flags = SA_SIGINFO;
    zachyt(sig, sa);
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
        zachyt_ukoncenie(sig);
}

zapis_celkom::zapis_celkom()
{
    v_zapise = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

zapis_celkom::~zapis_celkom()
{
    std::atomic_signal_fence(std::memory_order_seq_cst);
    const int sig = odlozeny;
    // The timer's SIGALRM must not come in place of the signal that waits: once the write is
    // over, it would end the program as itself.
    if (sig != 0 && sig != SIGTSTP)
        nastav_casovac(0);
    v_zapise = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (sig != 0) {
        odlozeny = 0;
        hned = 0;
        raise(sig);
    }
}

bool zapis_celkom::moze_dalej(int fd) const
{
    const int sig = odlozeny;
    if (sig == 0 || sig == SIGTSTP)
        return true;
    if (hned)
        return false;
    // The timer's SIGALRM cuts this wait short too: half a second after the signal at most.
    pollfd p { fd, POLLOUT, 0 };
    return poll(&p, 1, cakanie_na_zapis_ms) > 0 && !hned;
}

void zapis_celkom::prerus(std::string_view s, std::size_t od)
{
    const std::string z = zaver_prerusenia(s, od);
    const std::size_t n = z.size() < sizeof zaver ? z.size() : sizeof zaver;
    dlzka_zaveru = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    z.copy(zaver, n);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    dlzka_zaveru = static_cast<std::sig_atomic_t>(n);
}

std::string zaver_prerusenia(std::string_view s, std::size_t od)
{
    // A sequence of ours is short (stit_obrazovky::najdlhsia_sekvencia): its ESC stands
    // within that many bytes before the cut, or the cut is in no sequence.
    constexpr std::size_t najdlhsia = 512;
    const std::size_t odkial = od > najdlhsia ? od - najdlhsia : 0;
    const std::size_t esc = od == 0 ? std::string_view::npos : s.rfind('\x1b', od - 1);
    if (esc != std::string_view::npos && esc >= odkial) {
        if (esc + 1 == od)
            return "[m";
        std::size_t i = esc + 2;
        while (s[esc + 1] == '[' && i < od
            && (je_parameter_csi(static_cast<unsigned char>(s[i]))
                || je_medzibajt_csi(static_cast<unsigned char>(s[i]))))
            ++i;
        if (s[esc + 1] == '[' && i == od)
            return "m";
    }
    // Inside a character: its continuation bytes, at most three.
    std::size_t k = od;
    while (k < s.size() && k < od + 3 && (static_cast<unsigned char>(s[k]) & 0xc0) == 0x80)
        ++k;
    return std::string(s.substr(od, k - od));
}

bool atributy_po_zastaveni()
{
    if (!zastavenim)
        return false;
    zastavenim = 0;
    return true;
}

namespace {

// What nastav_zastavenie was last given.
const std::string* zastavenie_drzby = nullptr;

/// What the screen is given before a stop from now on: `t`, or nothing.
void nastav_zastavenie(const std::string* t)
{
    zastavenie_drzby = t;
    text_zastavenia = nullptr;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (t == nullptr)
        return;
    dlzka_zastavenia = static_cast<std::sig_atomic_t>(t->size());
    std::atomic_signal_fence(std::memory_order_seq_cst);
    text_zastavenia = t->c_str();
}

} // namespace

drzba_terminalu::drzba_terminalu(
    int fd, const termios* rezim, bool prekreslovat, const std::string* pred_zastavenim)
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
    zastavenie_predtym_ = zastavenie_drzby;
    if (pred_zastavenim != nullptr)
        nastav_zastavenie(pred_zastavenim);
    if (rezim != nullptr)
        tcsetattr(fd, TCSANOW, rezim);
}

drzba_terminalu::~drzba_terminalu()
{
    if (fd_ < 0)
        return;
    zapis_prekreslenia = zapis_predtym_;
    nastav_zastavenie(zastavenie_predtym_);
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

namespace {

// Bytes read past a key: the start of the next key, not a character cut by a block's end
// (rozrezany_znak). Only a key that ended before a byte it could not take (an escape sequence
// broken off, a letter's UTF-8 cut short) leaves any, as a key is read a byte at a time; how
// long the next one is, only dlzka_klavesu can tell, once it is whole.
std::string zvysok_klavesu;

/// Reads the next whole key, a report too, into `klaves`; `cakaj` as for citaj_klaves.
bool citaj_cely(int fd, std::string& klaves, const std::function<bool()>& cakaj)
{
    std::string b = std::move(zvysok_klavesu);
    zvysok_klavesu.clear();
    for (;;) {
        if (!b.empty()) {
            const auto* u = reinterpret_cast<const unsigned char*>(b.data());
            std::size_t dlzka = dlzka_klavesu(u, b.size());
            if (dlzka == 0
                && (b.size() >= najdlhsi_klaves || !pride_bajt(fd, cakanie_na_zvysok_klavesu_ms)))
                dlzka = b.size();
            if (dlzka > 0) {
                zvysok_klavesu = b.substr(dlzka);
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

/// The rest of a bracketed paste whose start marker `klaves` holds, added to it (as far as
/// najdlhsi_klaves): up to its end marker, or till the terminal sends nothing for a key's delay.
void docitaj_vlozenie(int fd, std::string& klaves)
{
    const auto pride = [fd] { return pride_bajt(fd, cakanie_na_zvysok_klavesu_ms); };
    for (std::string k; citaj_cely(fd, k, pride);) {
        if (klaves.size() < najdlhsi_klaves)
            klaves += k;
        if (je_znacka_vlozenia(reinterpret_cast<const unsigned char*>(k.data()), k.size(), false))
            return;
    }
}

} // namespace

bool citaj_klaves(
    int fd, std::string& klaves, const std::function<bool()>& cakaj, bool vlozenie_ako_klaves)
{
    for (;;) {
        if (!citaj_cely(fd, klaves, cakaj))
            return false;
        const auto* u = reinterpret_cast<const unsigned char*>(klaves.data());
        if (vlozenie_ako_klaves && je_znacka_vlozenia(u, klaves.size(), true)) {
            docitaj_vlozenie(fd, klaves);
            return true;
        }
        if (!je_hlasenie(u, klaves.size()))
            return true;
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
