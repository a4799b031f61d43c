// Starting the built program on pipes or on a pseudo-terminal, and reading what it wrote.

#include "beh.h"
#include "pomocky.h"

#include "klaves.h"
#include "terminal_posix.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using hodiny = std::chrono::steady_clock;

int zostava_ms(hodiny::time_point koniec)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(koniec - hodiny::now());
    return ms.count() > 0 ? static_cast<int>(ms.count()) : 0;
}

std::vector<std::string>& program()
{
    static std::vector<std::string> p { PREZERAC_CESTA };
    return p;
}

[[noreturn]] void spusti_prezerac(
    const std::vector<std::string>& argumenty, bool ignoruj_sigpipe = false)
{
    // A signal test must not leave core files behind.
    rlimit bez_jadra { 0, 0 };
    setrlimit(RLIMIT_CORE, &bez_jadra);
    std::signal(SIGPIPE, ignoruj_sigpipe ? SIG_IGN : SIG_DFL);
    std::vector<char*> argv;
    for (const auto& a : program())
        argv.push_back(const_cast<char*>(a.c_str()));
    for (const auto& a : argumenty)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

void zatvor(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

/// prezerac started with pipes for its standard streams; the parent's ends of them.
struct rury {
    pid_t pid;
    int dnu; ///< its standard input
    int von; ///< its standard output (and its error stream, when merged)
    int chyby; ///< its error stream, or -1 when merged into `von`
};

/// Starts prezerac in a session of its own (so with no controlling terminal) in `adresar`,
/// with a pipe for each standard stream (standard output into `m.vystup_do` where it is set).
rury spusti_s_rurami(const std::string& adresar, const moznosti_rur& m, bool spoj_chyby)
{
    std::signal(SIGPIPE, SIG_IGN);
    int dnu[2], von[2], chyby[2] = { -1, -1 };
    if (pipe(dnu) != 0 || pipe(von) != 0 || (!spoj_chyby && pipe(chyby) != 0))
        throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork");
    if (pid == 0) {
        setsid();
        if (chdir(adresar.c_str()) != 0)
            _exit(127);
        dup2(dnu[0], STDIN_FILENO);
        dup2(von[1], STDOUT_FILENO);
        dup2(spoj_chyby ? von[1] : chyby[1], STDERR_FILENO);
        if (m.najvacsi_subor >= 0) {
            const rlimit r { static_cast<rlim_t>(m.najvacsi_subor),
                static_cast<rlim_t>(m.najvacsi_subor) };
            setrlimit(RLIMIT_FSIZE, &r);
            std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
        }
        if (!m.vystup_do.empty()) {
            const int f = open(m.vystup_do.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (f < 0 || dup2(f, STDOUT_FILENO) < 0)
                _exit(127);
            close(f);
        }
        for (const auto& [meno, hodnota] : m.prostredie)
            setenv(meno.c_str(), hodnota.c_str(), 1);
        for (int fd : { dnu[0], dnu[1], von[0], von[1], chyby[0], chyby[1] }) {
            if (fd > STDERR_FILENO)
                close(fd);
        }
        spusti_prezerac(m.argumenty, m.ignoruj_sigpipe);
    }
    close(dnu[0]);
    close(von[1]);
    if (!spoj_chyby)
        close(chyby[1]);
    return { pid, dnu[1], von[0], chyby[0] };
}

/// Waits for `pid` until `koniec`; its status, or -1 when it did not end in time.
int pockaj(pid_t pid, hodiny::time_point koniec)
{
    for (;;) {
        int stav;
        const pid_t r = waitpid(pid, &stav, WNOHANG);
        if (r == pid)
            return stav;
        if (r < 0)
            return -1;
        if (zostava_ms(koniec) == 0)
            return -1;
        usleep(2000);
    }
}

/// Stands between the terminal and prezerac as an interactive shell does: runs it as a job
/// in the foreground, and on a stop takes the terminal back, says so, and waits for "fg".
[[noreturn]] void shell_s_riadenim_uloh(int fg)
{
    std::signal(SIGTTOU, SIG_IGN);
    const pid_t uloha = fork();
    if (uloha == 0) {
        setpgid(0, 0);
        tcsetpgrp(STDIN_FILENO, getpid());
        std::signal(SIGTTOU, SIG_DFL);
        close(fg);
        spusti_prezerac({});
    }
    setpgid(uloha, uloha);
    tcsetpgrp(STDIN_FILENO, uloha);
    for (;;) {
        int stav;
        if (waitpid(uloha, &stav, WUNTRACED) < 0)
            _exit(126);
        if (WIFSTOPPED(stav)) {
            tcsetpgrp(STDIN_FILENO, getpgrp());
            const char hlasenie[] = "\n[zastaveny]\n";
            if (write(STDOUT_FILENO, hlasenie, sizeof hlasenie - 1) < 0)
                _exit(125);
            char c;
            if (read(fg, &c, 1) != 1)
                _exit(124);
            tcsetpgrp(STDIN_FILENO, uloha);
            kill(-uloha, SIGCONT);
            continue;
        }
        _exit(WIFEXITED(stav) ? WEXITSTATUS(stav) : 128 + WTERMSIG(stav));
    }
}

} // namespace

void nastav_program(std::vector<std::string> prikaz)
{
    program() = std::move(prikaz);
}

bool skoncil_nulou(int stav)
{
    return stav != -1 && WIFEXITED(stav) && WEXITSTATUS(stav) == 0;
}

vysledok spusti_cez_rury(const std::string& vstup, const std::string& adresar,
    const std::vector<std::string>& argumenty, int ms)
{
    moznosti_rur m;
    m.argumenty = argumenty;
    m.ms = ms;
    return spusti_cez_rury(vstup, adresar, m);
}

bool wine_nezacal(const std::string& chyby)
{
    return chyby.find("failed to map the shared user data") != std::string::npos;
}

void oznam_zlyhanie_wine(const std::string& co)
{
    std::fprintf(stderr,
        "wine failed to start %s (\"failed to map the shared user data\"): "
        "wine's own fault, not the program's; started once more\n",
        co.c_str());
}

namespace {

vysledok spusti_raz_cez_rury(
    const std::string& vstup, const std::string& adresar, const moznosti_rur& m);

} // namespace

vysledok spusti_cez_rury(
    const std::string& vstup, const std::string& adresar, const moznosti_rur& m)
{
    // Under a loaded machine wine's loader now and then cannot map the page it shares with
    // wineserver, and the process ends before the program has read a byte: run it once more.
    vysledok v = spusti_raz_cez_rury(vstup, adresar, m);
    if (!v.vyprsal && !skoncil_nulou(v.stav) && wine_nezacal(v.chyby)) {
        oznam_zlyhanie_wine(program().front());
        v = spusti_raz_cez_rury(vstup, adresar, m);
    }
    return v;
}

namespace {

vysledok spusti_raz_cez_rury(
    const std::string& vstup, const std::string& adresar, const moznosti_rur& m)
{
    const int ms = m.ms;
    const rury r = spusti_s_rurami(adresar, m, false);
    const pid_t pid = r.pid;
    fcntl(r.dnu, F_SETFL, O_NONBLOCK);

    vysledok v;
    const auto koniec = hodiny::now() + std::chrono::milliseconds(ms);
    std::size_t poslane = 0;
    int fd_dnu = r.dnu, fd_von = r.von, fd_chyby = r.chyby;
    int drzany = -1; // the input, held open with nothing more to send
    auto dosla_odpoved = [&] {
        if (m.vstup_otvoreny)
            std::swap(drzany, fd_dnu);
        zatvor(fd_dnu);
    };
    if (vstup.empty())
        dosla_odpoved();
    // A reader that wants nothing is gone before the first write: closed only after a read,
    // it could let a busy machine's program write several turns into the pipe first.
    if (m.citaj_najviac == 0)
        zatvor(fd_von);
    while ((fd_von >= 0 || fd_chyby >= 0) && !v.vyprsal) {
        pollfd p[3] = { { fd_dnu, POLLOUT, 0 }, { fd_von, POLLIN, 0 }, { fd_chyby, POLLIN, 0 } };
        const int pripravene = poll(p, 3, zostava_ms(koniec));
        if (pripravene == 0) {
            v.vyprsal = true;
            break;
        }
        if (pripravene < 0 && errno == EINTR)
            continue;
        if (fd_dnu >= 0 && (p[0].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t w = write(fd_dnu, vstup.data() + poslane, vstup.size() - poslane);
            if (w > 0)
                poslane += static_cast<std::size_t>(w);
            if (w < 0)
                zatvor(fd_dnu);
            else if (poslane == vstup.size())
                dosla_odpoved();
        }
        char b[65536];
        for (auto [fd, ciel] :
            { std::pair { &fd_von, &v.vystup }, std::pair { &fd_chyby, &v.chyby } }) {
            const pollfd& q = fd == &fd_von ? p[1] : p[2];
            if (*fd >= 0 && (q.revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t n = read(*fd, b, sizeof b);
                if (n > 0)
                    ciel->append(b, static_cast<std::size_t>(n));
                else
                    zatvor(*fd);
            }
        }
        // The reader of its output goes away, as `head` does.
        if (fd_von >= 0 && v.vystup.size() >= m.citaj_najviac)
            zatvor(fd_von);
    }
    zatvor(fd_dnu);
    zatvor(drzany);
    zatvor(fd_von);
    zatvor(fd_chyby);
    if (v.vyprsal)
        kill(pid, SIGKILL);
    v.stav = pockaj(pid, v.vyprsal ? hodiny::now() + std::chrono::seconds(5) : koniec);
    if (v.stav == -1) {
        v.vyprsal = true;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return v;
}

} // namespace

terminal::terminal(const nastavenie_terminalu& n)
{
    if (n.bez_terminalu) {
        adresar_rur_ = n.adresar;
        spusti_bez_terminalu();
        return;
    }
    winsize okno {};
    okno.ws_row = n.riadkov;
    okno.ws_col = 80;
    if (openpty(&master_, &slave_, nullptr, nullptr, &okno) != 0)
        throw std::runtime_error("openpty");
    zaciatocny_rezim_ = rezim();
    int odpovede[2] = { -1, -1 };
    if (n.odpovede_z_rury && pipe(odpovede) != 0)
        throw std::runtime_error("pipe");
    int fg[2] = { -1, -1 };
    if (n.riadenie_uloh && pipe(fg) != 0)
        throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork");
    if (pid_ == 0) {
        setsid();
        if (!n.bez_riadiaceho)
            ioctl(slave_, TIOCSCTTY, 0);
        dup2(slave_, STDIN_FILENO);
        dup2(slave_, STDOUT_FILENO);
        dup2(slave_, STDERR_FILENO);
        if (!n.vystup_do.empty()) {
            const int f = open(n.vystup_do.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (f < 0 || dup2(f, STDOUT_FILENO) < 0)
                _exit(127);
        }
        close(slave_);
        close(master_);
        if (n.odpovede_z_rury) {
            dup2(odpovede[0], STDIN_FILENO);
            close(odpovede[0]);
            close(odpovede[1]);
        }
        if (chdir(n.adresar.c_str()) != 0)
            _exit(127);
        setenv("TERM", n.term.c_str(), 1);
        setenv("LC_ALL", n.locale.c_str(), 1);
        for (const auto& [meno, hodnota] : n.prostredie)
            setenv(meno.c_str(), hodnota.c_str(), 1);
        if (n.ignoruj_sighup)
            std::signal(SIGHUP, SIG_IGN);
        if (n.riadenie_uloh) {
            close(fg[1]);
            shell_s_riadenim_uloh(fg[0]);
        }
        spusti_prezerac({});
    }
    if (n.odpovede_z_rury) {
        close(odpovede[0]);
        std::signal(SIGPIPE, SIG_IGN);
        // Answers are short; the pipe holds them all at once.
        if (write(odpovede[1], n.odpovede.data(), n.odpovede.size()) < 0)
            throw std::runtime_error("write");
        close(odpovede[1]);
    }
    if (n.riadenie_uloh) {
        close(fg[0]);
        fg_ = fg[1];
    }
}

void terminal::spusti_bez_terminalu()
{
    const rury r = spusti_s_rurami(adresar_rur_, {}, true);
    pid_ = r.pid;
    vstup_ = r.dnu;
    master_ = r.von;
}

terminal::~terminal()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    zatvor(master_);
    zatvor(slave_);
    zatvor(fg_);
    zatvor(vstup_);
}

void terminal::posli(std::string_view bajty)
{
    pisane_ = true;
    while (!bajty.empty()) {
        const ssize_t w = write(vstup_ >= 0 ? vstup_ : master_, bajty.data(), bajty.size());
        if (w <= 0)
            throw std::runtime_error("write to terminal");
        bajty.remove_prefix(static_cast<std::size_t>(w));
    }
}

void terminal::citaj(int ms)
{
    if (master_ < 0) {
        usleep(static_cast<useconds_t>(std::min(ms, 10)) * 1000);
        return;
    }
    pollfd p { master_, POLLIN, 0 };
    if (poll(&p, 1, ms) <= 0)
        return;
    char b[4096];
    const ssize_t n = read(master_, b, sizeof b);
    if (n > 0)
        vystup_.append(b, static_cast<std::size_t>(n));
    else
        usleep(1000); // the slave side is closed for now; do not spin
}

bool terminal::cakaj_na(std::string_view text, int ms)
{
    const auto koniec = hodiny::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const std::size_t kde = vystup_.find(text, pozicia_);
        if (kde != std::string::npos) {
            pozicia_ = kde + text.size();
            pisane_ = false;
            return true;
        }
        // Through pipes, wine that failed to start (its error is in the output) before
        // anything was typed or waited for is started once more, as spusti_cez_rury does.
        if (!adresar_rur_.empty() && !znova_ && !pisane_ && pozicia_ == 0
            && wine_nezacal(vystup_)) {
            znova_ = true;
            oznam_zlyhanie_wine(program().front());
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            zatvor(vstup_);
            zatvor(master_);
            vystup_.clear();
            spusti_bez_terminalu();
            continue;
        }
        const int zostava = zostava_ms(koniec);
        if (zostava == 0)
            return false;
        citaj(zostava);
    }
}

bool terminal::stoji_na(std::string_view text) const
{
    return !pisane_ && pozicia_ >= text.size()
        && std::string_view(vystup_).substr(pozicia_ - text.size(), text.size()) == text;
}

std::string terminal::ticho()
{
    // The event: the program waits with no time limit (not in its delay for the rest of a
    // key, not writing). Keys typed are in its terminal's queue within microseconds, and what
    // it wrote before that wait is on its way to the master just as fast.
    if (!cakaj_na_necinnost(pid_))
        throw std::runtime_error("the program never came to rest");
    std::string nove = precitaj_pocas(20);
    for (std::string dalsie; !(dalsie = precitaj_pocas(20)).empty();)
        nove += dalsie;
    return nove;
}

std::string terminal::precitaj_pocas(int ms)
{
    const auto koniec = hodiny::now() + std::chrono::milliseconds(ms);
    while (const int zostava = zostava_ms(koniec))
        citaj(zostava);
    std::string nove = vystup_.substr(pozicia_);
    pozicia_ = vystup_.size();
    return nove;
}

termios terminal::rezim() const
{
    termios t {};
    if (tcgetattr(slave_, &t) != 0)
        throw std::runtime_error("tcgetattr");
    return t;
}

bool terminal::cakaj_na_rezim(bool (*ok)(const termios&), int ms)
{
    const auto koniec = hodiny::now() + std::chrono::milliseconds(ms);
    while (!ok(rezim())) {
        if (zostava_ms(koniec) == 0)
            return false;
        citaj(5);
    }
    return true;
}

int terminal::skonci(int ms)
{
    const auto koniec = hodiny::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int stav;
        const pid_t r = waitpid(pid_, &stav, WNOHANG);
        if (r == pid_) {
            pid_ = -1;
            // Collect what was written just before the end.
            while (master_ >= 0) {
                const std::size_t pred = vystup_.size();
                citaj(20);
                if (vystup_.size() == pred)
                    break;
            }
            return stav;
        }
        if (zostava_ms(koniec) == 0)
            return -1;
        citaj(10);
    }
}

void terminal::fg()
{
    if (write(fg_, "f", 1) != 1)
        throw std::runtime_error("fg");
}

void terminal::zmen_velkost(unsigned short riadkov, unsigned short stlpcov)
{
    winsize okno {};
    okno.ws_row = riadkov;
    okno.ws_col = stlpcov;
    if (ioctl(master_, TIOCSWINSZ, &okno) != 0)
        throw std::runtime_error("TIOCSWINSZ");
}

void terminal::zaves()
{
    if (vstup_ >= 0) {
        zatvor(vstup_);
        return;
    }
    zatvor(master_);
    zatvor(slave_);
}

bool rovnake_rezimy(const termios& a, const termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag
        && a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

bool rezim_riadkovy(const termios& t)
{
    return (t.c_lflag & ICANON) && (t.c_lflag & ECHO);
}

bool rezim_klavesovy(const termios& t)
{
    return !(t.c_lflag & ICANON) && !(t.c_lflag & ECHO);
}

namespace {

/// `sig` as a test's name: sigint, sigsegv, sigrtmin_0 and up.
std::string meno_signalu(int sig)
{
#ifdef SIGRTMIN
    if (sig >= SIGRTMIN)
        return "sigrtmin_" + std::to_string(sig - SIGRTMIN);
#endif
    const char* skratka = sigabbrev_np(sig);
    std::string m = "sig" + std::string(skratka != nullptr ? skratka : std::to_string(sig));
    for (char& c : m)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return m;
}

} // namespace

std::vector<signal_pripad> signaly_ukoncenia()
{
    std::vector<signal_pripad> r
        = { { "ctrl_c", SIGINT, "\x03" }, { "ctrl_backslash", SIGQUIT, "\x1c" } };
    for (const int sig : ukoncujuce_signaly())
        r.push_back({ meno_signalu(sig), sig, "" });
    return r;
}
