// Runs a command with its standard output on a fresh pseudo-terminal, read as fast as the kernel
// hands it over, and ends when the command has ended and its output is read.
//
//   na_pty [--velkost STLPCOVxRIADKOV] [--vstup SUBOR] [--surovo] -- PRIKAZ...
//
// Standard input is SUBOR (answers through a pipe) or the pseudo-terminal itself. The
// pseudo-terminal is the command's controlling terminal, so a page wait reads its key from it:
// the reader presses one whenever the page wait's invitation has come. With --velkost the window
// has that size, as a terminal emulator's has; without, none is known. With --surovo the
// terminal does no output processing (stty -opost): the kernel then does the least a writer can
// ask of it, which makes the fastest writer there is.
//
// Written in C++ rather than a script: a reader that spends time of its own on every read is
// what the row would measure instead of the writer (a Python reader took a quarter more time
// with every writer alike).

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::string_view pozvanka = "lubovolny klaves . . . ";

[[noreturn]] void chyba(const char* co)
{
    std::perror(co);
    std::exit(2);
}

/// The command's side: a session of its own with the pseudo-terminal as its controlling
/// terminal, its output there and its input from `vstup` (or there too).
[[noreturn]] void spusti(int slave, const char* vstup, char** prikaz)
{
    setsid();
    // Opening the slave after setsid makes it the controlling terminal.
    const int tty = open(ttyname(slave), O_RDWR);
    if (tty < 0)
        chyba("na_pty: the terminal");
    close(tty);
    const int dnu = vstup != nullptr ? open(vstup, O_RDONLY) : slave;
    if (dnu < 0)
        chyba(vstup);
    dup2(dnu, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    dup2(slave, STDERR_FILENO);
    execvp(prikaz[0], prikaz);
    chyba(prikaz[0]);
}

} // namespace

int main(int argc, char** argv)
{
    winsize okno {};
    const char* vstup = nullptr;
    bool surovo = false;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--velkost") == 0 && i + 1 < argc)
            std::sscanf(argv[++i], "%hux%hu", &okno.ws_col, &okno.ws_row);
        else if (std::strcmp(argv[i], "--vstup") == 0 && i + 1 < argc)
            vstup = argv[++i];
        else if (std::strcmp(argv[i], "--surovo") == 0)
            surovo = true;
        else
            break;
    }
    if (i + 1 >= argc || std::strcmp(argv[i], "--") != 0) {
        std::fputs("usage: na_pty [--velkost STLPCOVxRIADKOV] [--vstup SUBOR] [--surovo] -- "
                   "PRIKAZ...\n",
            stderr);
        return 2;
    }
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &okno) != 0)
        chyba("openpty");
    if (surovo) {
        termios t {};
        tcgetattr(slave, &t);
        t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        tcsetattr(slave, TCSANOW, &t);
    }
    const pid_t p = fork();
    if (p < 0)
        chyba("fork");
    if (p == 0) {
        close(master);
        spusti(slave, vstup, argv + i + 1);
    }
    close(slave);

    // Reads as large as the kernel will give: the invitation, which may come cut in two reads,
    // is looked for with the end of the last read kept in front of the next.
    const std::size_t kus = 1 << 20;
    std::vector<char> b(pozvanka.size() + kus);
    std::size_t drzane = 0;
    long long precitane = 0;
    for (;;) {
        const ssize_t r = read(master, b.data() + drzane, kus);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0) // EIO: every writer has gone
            break;
        precitane += r;
        const std::string_view v(b.data(), drzane + static_cast<std::size_t>(r));
        if (v.find(pozvanka) != std::string_view::npos) {
            if (write(master, "x", 1) != 1)
                chyba("na_pty: the key");
            drzane = 0;
            continue;
        }
        drzane = std::min(v.size(), pozvanka.size() - 1);
        std::memmove(b.data(), v.data() + v.size() - drzane, drzane);
    }
    int stav = 0;
    waitpid(p, &stav, 0);
    if (WIFSIGNALED(stav)) {
        std::fprintf(stderr, "%s ended by signal %d after %lld bytes\n", argv[i + 1],
            WTERMSIG(stav), precitane);
        return 1;
    }
    if (WEXITSTATUS(stav) != 0) {
        std::fprintf(stderr, "%s ended with status %d after %lld bytes\n", argv[i + 1],
            WEXITSTATUS(stav), precitane);
        return 1;
    }
    return 0;
}
