// The one owner of the POSIX terminal: its modes as found, the signals that could leave them
// wrong, the pipe through which those signals ask for a redraw, and the reading of keys. The
// page wait (konzola_posix.cpp) and the line editor hold the terminal through it; nobody else
// calls tcsetattr, installs these handlers or reads a key.
#pragma once

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/ioctl.h>
#include <termios.h>
#include <vector>

/// Every signal whose default action ends the program and that a handler can catch (all but
/// KILL): those a user, another program or the terminal sends, those a fault in the program
/// raises (SEGV, BUS, FPE, ILL, ABRT from abort or an uncaught exception, TRAP, SYS), and the
/// real-time ones. The one list, which the handlers and the tests both take.
inline std::vector<int> ukoncujuce_signaly()
{
    std::vector<int> s
        = { SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGUSR1, SIGSEGV,
              SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS };
#ifdef __linux__
    // Elsewhere (the BSDs, macOS) the default of SIGIO is to ignore it.
    s.push_back(SIGIO);
#endif
#ifdef SIGSTKFLT
    s.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
    s.push_back(SIGPWR);
#endif
#ifdef SIGEMT
    s.push_back(SIGEMT);
#endif
#ifdef SIGLOST
    s.push_back(SIGLOST);
#endif
#ifdef SIGRTMIN
    // Not constants: the C library keeps the first few for itself.
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig)
        s.push_back(sig);
#endif
    return s;
}

/// Installs, once for the run, the handlers of the signals that end the program
/// (ukoncujuce_signaly), stop it (TSTP) and resize its window (WINCH), unless whoever started
/// us ignores them. Each puts the terminal back as found (its modes, while held, and with
/// `atributy` the screen's default attributes) before the signal does what it does by
/// default; a fault's handler runs on a stack of its own, so that even a stack overflow does.
void chran_terminal(bool atributy);

/// Holds back, while it lives, the signals that stop or end the program from outside: one that
/// comes meanwhile is handled once the holder is gone. What is written to the screen meanwhile
/// reaches it whole, so the reset a handler writes never lands inside a sequence or a
/// character of it. A write that cannot end (output stopped with Ctrl-S, a terminal that reads
/// nothing) never keeps an ending signal waiting long: the writer asks moze_dalej before each
/// write, and where it may not go on, hands what closes its last piece to prerus.
class zapis_celkom {
public:
    zapis_celkom();
    ~zapis_celkom();
    zapis_celkom(const zapis_celkom&) = delete;
    zapis_celkom& operator=(const zapis_celkom&) = delete;

    /// Whether the write may hand `fd` its next part: always, unless a signal that ends the
    /// program waits for it and either a second one came, or half a second went by (since it
    /// came, or in this wait) without the terminal taking anything.
    bool moze_dalej(int fd) const;

    /// The write stops with the first `od` bytes of `s` on the screen: what closes them
    /// (zaver_prerusenia) goes out before the handler's reset, once the holder is gone.
    void prerus(std::string_view s, std::size_t od);
};

/// What a screen given the first `od` bytes of `s` (text and colour sequences, as the program
/// writes them) needs before a sequence of its own can follow: "m" after an ESC [ and its
/// parameters, "[m" after a lone ESC (either then a colour sequence of its own, which the
/// reset after it undoes), or the rest of a UTF-8 character cut in two; nothing where `od`
/// stands between two pieces.
std::string zaver_prerusenia(std::string_view s, std::size_t od);

/// True, once, after a stop (Ctrl-Z) put the screen's default attributes back and the program
/// was continued: whatever a listed file had set must be set again.
bool atributy_po_zastaveni();

/// Why the holder of the terminal must draw it again: continued after Ctrl-Z and fg, or the
/// window has a new size. Both false when nothing came.
struct prekreslit {
    bool po_fg = false;
    bool okno = false;
};

/// The reading end of the pipe that is readable once the holder of the terminal must draw it
/// again (made at the first call; -1 where none could be made), to wait on beside the keys.
int citanie_prekreslenia();

/// What came through that pipe since the last call, drained.
prekreslit precitaj_prekreslenie();

/// Holds the terminal `fd` for one wait for a key, one edited answer or one listing: its modes
/// as they were come back once the holder is gone, whichever way it ends, and the modes as
/// found before a signal ends or stops the program. With `prekreslovat`, the signals ask
/// through the pipe above for a redraw while held. `rezim` (when not null) is set for the time
/// held; the editor sets its own modes. A hold inside another (the wait inside a listing) puts
/// back the outer one's modes. `pred_zastavenim` (when not null, and alive while held) goes to
/// the screen before a stop (Ctrl-Z), so that the shell writes on a row of its own.
class drzba_terminalu {
public:
    drzba_terminalu(int fd, const termios* rezim, bool prekreslovat = true,
        const std::string* pred_zastavenim = nullptr);
    ~drzba_terminalu();
    drzba_terminalu(const drzba_terminalu&) = delete;
    drzba_terminalu& operator=(const drzba_terminalu&) = delete;

private:
    int fd_ = -1;
    termios predtym_ {};
    bool vonkajsia_ = false;
    int zapis_predtym_ = -1;
    const std::string* zastavenie_predtym_ = nullptr;
};

/// Turns echo off on the terminal `fd` while a file lists on it, so that keys typed meanwhile
/// never show inside the listing; they stay in the terminal's queue for the wait or the next
/// answer. Nothing is changed where we are not its foreground job: the keys are not ours then.
class bez_ozveny {
public:
    explicit bez_ozveny(int fd);
    bez_ozveny(const bez_ozveny&) = delete;
    bez_ozveny& operator=(const bez_ozveny&) = delete;

private:
    std::optional<drzba_terminalu> drzba_;
};

/// Reads one whole key from the terminal `fd` into `klaves`, as dlzka_klavesu frames it (an
/// escape sequence of any length, one UTF-8 character, or a byte); a key whose rest does not
/// follow within cakanie_na_zvysok_klavesu_ms is a key of its own (Esc alone). What the
/// terminal reports by itself (je_hlasenie: the mouse, replies) is read whole and dropped.
/// Bytes read past a key begin the next. `cakaj` is called before each read and returns once `fd`
/// is readable (drawing meanwhile what the pipe above asks for), false when waiting failed. A
/// bracketed paste's markers are dropped as reports, so that at the prompt its text is typed;
/// with `vlozenie_ako_klaves` (a wait for one key, a question) the whole paste, markers and all,
/// is one key instead. False when the terminal can give no more (hang-up, error).
bool citaj_klaves(int fd, std::string& klaves, const std::function<bool()>& cakaj,
    bool vlozenie_ako_klaves = false);

/// The size of the terminal on standard output; 80 columns and 0 rows (not known) where it
/// cannot be asked.
winsize okno_terminalu();
