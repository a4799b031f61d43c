// Runs the built prezerac as a user would: through pipes with no terminal at all, or on a
// pseudo-terminal that is its controlling terminal.
#pragma once

#include <csignal>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <termios.h>
#include <utility>
#include <vector>

/// The command that starts the program under test: the built prezerac unless a test program
/// chooses another (the Windows build under wine).
void nastav_program(std::vector<std::string> prikaz);

/// What one run through pipes left behind.
struct vysledok {
    std::string vystup; ///< standard output, byte for byte
    std::string chyby; ///< standard error
    int stav = -1; ///< as waitpid reports it
    bool vyprsal = false; ///< the program had to be killed: it hung
};

/// How a run through pipes differs from the plain one.
struct moznosti_rur {
    std::vector<std::string> argumenty; ///< its command line
    int ms = 10000; ///< killed after this many milliseconds
    std::string vystup_do; ///< standard output into this file (such as /dev/full), not a pipe
    bool ignoruj_sigpipe = false; ///< started with SIGPIPE ignored, as some supervisors leave it
    std::size_t citaj_najviac = std::string::npos; ///< its output's reader goes after this much
    long najvacsi_subor = -1; ///< the largest file it may write (RLIMIT_FSIZE), SIGXFSZ ignored
    bool vstup_otvoreny = false; ///< its input stays open after `vstup`: a next answer never comes
    std::vector<std::pair<std::string, std::string>> prostredie; ///< variables set for it
};

/// Runs prezerac in a session of its own (so with no controlling terminal) in `adresar`,
/// feeding `vstup` to its standard input.
vysledok spusti_cez_rury(
    const std::string& vstup, const std::string& adresar, const moznosti_rur& m);

/// The same with a command line, killed after `ms` milliseconds.
vysledok spusti_cez_rury(const std::string& vstup, const std::string& adresar,
    const std::vector<std::string>& argumenty = {}, int ms = 10000);

/// True when `chyby`, a wine process's standard error, says that wine itself failed to start
/// (its loader could not map the page it shares with wineserver): a fault of wine's, which a
/// second start does not meet.
bool wine_nezacal(const std::string& chyby);
/// Says in the test's log that wine failed so while starting `co`, and is started once more.
void oznam_zlyhanie_wine(const std::string& co);

/// True when `stav` is a normal exit with status 0.
bool skoncil_nulou(int stav);

/// How prezerac is started on a pseudo-terminal.
struct nastavenie_terminalu {
    std::string adresar; ///< working directory
    std::string term = "xterm"; ///< TERM for the program
    std::string locale = "C.UTF-8"; ///< LC_ALL for the program
    bool odpovede_z_rury = false; ///< answers come from a pipe, keys from the terminal
    std::string odpovede; ///< what that pipe holds
    bool riadenie_uloh = false; ///< run under a small job-control shell (Ctrl-Z, fg)
    bool ignoruj_sighup = false; ///< start with SIGHUP ignored, as nohup does
    bool bez_terminalu = false; ///< no terminal at all: pipes, and a session of its own
    std::string vystup_do; ///< standard output into this file instead of the terminal
    bool bez_riadiaceho = false; ///< the terminal is not its controlling one (as after setsid)
    /// The window's rows: 25 hold a whole page of 23 lines, its blank line and the invitation;
    /// a shorter window has shorter pages.
    unsigned short riadkov = 25;
    std::vector<std::pair<std::string, std::string>> prostredie; ///< variables set for it
};

/// prezerac on a pseudo-terminal of its own, or (bez_terminalu) driven through pipes one
/// answer at a time, as another program would drive it.
class terminal {
public:
    explicit terminal(const nastavenie_terminalu& n);
    ~terminal();
    terminal(const terminal&) = delete;
    terminal& operator=(const terminal&) = delete;

    /// Types these bytes at the terminal.
    void posli(std::string_view bajty);
    /// Reads the screen output until `text` appears after what earlier waits consumed; false
    /// after `ms` milliseconds without it.
    bool cakaj_na(std::string_view text, int ms = 5000);
    /// Reads whatever arrives within `ms` milliseconds and returns it (and consumes it).
    std::string precitaj_pocas(int ms);
    /// What the program wrote on its own before it came to rest: once it waits with no time
    /// limit (cakaj_na_necinnost), so that a key it took for more than it is, or a page it
    /// went on to unasked, shows here.
    std::string ticho();
    /// The process started on the terminal (the job-control shell, where there is one).
    pid_t pid() const
    {
        return pid_;
    }
    /// What ends an answer typed here: Enter at a terminal, a line end through pipes.
    const char* enter() const
    {
        return vstup_ >= 0 ? "\n" : "\r";
    }
    /// Everything written to the terminal so far.
    const std::string& vystup() const
    {
        return vystup_;
    }
    /// True when the last successful wait ended on `text` and nothing has been typed since:
    /// the program stands where that wait left it.
    bool stoji_na(std::string_view text) const;
    /// Output after the point the last successful wait stopped at.
    std::string zvysok() const
    {
        return vystup_.substr(pozicia_);
    }
    /// The terminal's modes now.
    termios rezim() const;
    /// The terminal's modes as the program found them: what it must leave behind.
    const termios& zaciatocny_rezim() const
    {
        return zaciatocny_rezim_;
    }
    /// Waits for the modes to satisfy `ok`; false after `ms` milliseconds.
    bool cakaj_na_rezim(bool (*ok)(const termios&), int ms = 5000);
    /// Waits for the program (or the job-control shell) to end; its waitpid status, or -1 if
    /// it did not end within `ms` milliseconds.
    int skonci(int ms = 5000);
    /// Tells the job-control shell to put the stopped job back in the foreground ("fg").
    void fg();
    /// Gives the terminal's window a new size, as a terminal emulator does when it is resized.
    void zmen_velkost(unsigned short riadkov, unsigned short stlpcov);
    /// Closes the terminal's master and slave: the line hangs up. Through pipes: the answers end.
    void zaves();

private:
    void citaj(int ms);
    void spusti_bez_terminalu();

    pid_t pid_ = -1;
    int master_ = -1;
    int slave_ = -1;
    int fg_ = -1;
    int vstup_ = -1; // the answers' pipe, when there is no terminal
    std::string vystup_;
    std::size_t pozicia_ = 0;
    bool pisane_ = false; // typed at since the last successful wait
    std::string adresar_rur_; // through pipes: the directory it was started in
    bool znova_ = false; // started once more, after wine failed to start
    termios zaciatocny_rezim_ {};
};

/// True when both describe the same terminal modes.
bool rovnake_rezimy(const termios& a, const termios& b);

/// Line editing and echo, as a shell expects them.
bool rezim_riadkovy(const termios& t);
/// A key at a time without echo, as the wait sets it.
bool rezim_klavesovy(const termios& t);

/// A signal that ends the program, and how it reaches it.
struct signal_pripad {
    std::string meno;
    int sig;
    std::string klaves; ///< the key that sends it at the terminal, or empty to send it with kill
};

inline std::ostream& operator<<(std::ostream& o, const signal_pripad& p)
{
    return o << p.meno;
}

/// The signals that end the program, from the keyboard and from kill: Ctrl-C and Ctrl-\, then
/// every one of the program's own list (ukoncujuce_signaly). After each, the terminal must be
/// as the program found it.
std::vector<signal_pripad> signaly_ukoncenia();
