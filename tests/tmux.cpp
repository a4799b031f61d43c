// The tests' tmux pane: started, typed at and read through tmux's own commands.

#include "tmux.h"

#include "beh.h"
#include "pomocky.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

/// Within one run of a test program, every pane gets a server of its own.
std::string novy_socket()
{
    // The process id keeps test programs running at the same time apart, the counter keeps panes
    // of one program apart: process 4711 gets prezerac-test-4711-0, then prezerac-test-4711-1.
    static std::atomic<int> pocet { 0 };
    return "prezerac-test-" + std::to_string(getpid()) + "-" + std::to_string(pocet++);
}

} // namespace

okno_tmux::okno_tmux(const std::string& prikaz, const std::string& term)
    : socket_(novy_socket())
{
    // A config of none, so that the user's own cannot change what the pane does. The shell
    // outlives a Ctrl-C of the command to tell its status (a handler, unlike an ignored
    // signal, is not handed on to the command).
    prikaz_
        = "\"trap : INT; export TERM=" + term + "; " + prikaz + "; echo KONIEC \\$?; sleep 600\"";
    // prikaz_ brings its own double quotes for the shell that std::system starts. The escaped \$?
    // passes through that shell unexpanded, so the pane's shell fills it in after the command, as
    // in "KONIEC 0". The sleep then keeps the pane alive for ten minutes, with its last screen
    // still there to read.
    tmux("-f /dev/null new-session -d -x 80 -y 24 -s p " + prikaz_);
}

okno_tmux::~okno_tmux()
{
    tmux("kill-server");
}

void okno_tmux::pis(const std::string& text)
{
    // From here on cakaj_na no longer starts the command anew, since a fresh one would lack the
    // keys already sent.
    pisane_ = true;
    // With -l tmux takes the text as characters: "Enter" is typed as five letters, where klaves
    // presses the key.
    tmux("send-keys -t p -l '" + text + "'");
}

void okno_tmux::klaves(const std::string& meno)
{
    pisane_ = true;
    tmux("send-keys -t p " + meno);
}

void okno_tmux::zmen_velkost(int stlpcov, int riadkov)
{
    tmux("resize-window -t p -x " + std::to_string(stlpcov) + " -y " + std::to_string(riadkov));
    // tmux hands the pane its size a moment later: returns once the pane's terminal has it,
    // which is when the program is sent SIGWINCH.
    const std::string tty = vystup_tmux("display -p -t p '#{pane_tty}'");
    // tmux ends its answer with a newline, which is no part of the path. O_NOCTTY keeps the pane's
    // terminal from becoming the test's controlling one.
    const int fd = open(tty.substr(0, tty.find('\n')).c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    const auto koniec = std::chrono::steady_clock::now() + 20s;
    winsize w {};
    while (fd >= 0 && ioctl(fd, TIOCGWINSZ, &w) == 0 && (w.ws_col != stlpcov || w.ws_row != riadkov)
        && std::chrono::steady_clock::now() < koniec)
        std::this_thread::sleep_for(5ms);
    if (fd < 0 || w.ws_col != stlpcov || w.ws_row != riadkov)
        ADD_FAILURE() << "the pane never got the size " << stlpcov << "x" << riadkov;
    if (fd >= 0)
        close(fd);
}

void okno_tmux::zaznamenaj(const std::string& subor)
{
    tmux("pipe-pane -o -t p \"cat >> '" + subor + "'\"");
}

pid_t okno_tmux::program() const
{
    // The pane's own process is the shell that runs prikaz_, so the program is looked for among
    // its children.
    const pid_t shell = std::atoi(vystup_tmux("display -p -t p '#{pane_pid}'").c_str());
    for (const auto& [pid, meno] : deti_procesu(shell)) {
        if (meno == "prezerac" || meno == "prezerac.exe") // the latter under wine
            return pid;
    }
    return -1;
}

std::string okno_tmux::obrazovka(bool farby) const
{
    return vystup_tmux(std::string("capture-pane -p ") + (farby ? "-e " : "") + "-t p");
}

std::string okno_tmux::obrazovka_spojena() const
{
    return vystup_tmux("capture-pane -p -J -t p");
}

std::string okno_tmux::historia() const
{
    // "-S -" starts the capture at the oldest row kept, not at the top of the screen.
    return vystup_tmux("capture-pane -p -S - -t p");
}

std::string okno_tmux::riadok_kurzora() const
{
    const std::string y = vystup_tmux("display -p -t p '#{cursor_y}'");
    // Going through a number drops the answer's newline: "5\n" gives -S 5 -E 5, a capture of that
    // single row.
    const std::string r = std::to_string(std::atoi(y.c_str()));
    return vystup_tmux("capture-pane -p -e -S " + r + " -E " + r + " -t p");
}

std::string okno_tmux::titul() const
{
    return vystup_tmux("display -p -t p '#{pane_title}'");
}

std::string okno_tmux::rezimy() const
{
    return vystup_tmux("display -p -t p '#{cursor_flag} #{insert_flag} #{keypad_flag} "
                       "#{mouse_any_flag} #{alternate_on} #{wrap_flag} #{origin_flag}'");
}

bool okno_tmux::cakaj_na(const std::string& text, std::chrono::milliseconds cas) const
{
    const auto koniec = std::chrono::steady_clock::now() + cas;
    // The screen is read before the clock is checked, so even a `cas` of zero looks once.
    for (std::string obr; (obr = obrazovka()).find(text) == std::string::npos;) {
        if (!pisane_ && !znova_ && wine_nezacal(obr)) {
            znova_ = true;
            oznam_zlyhanie_wine("in a tmux pane");
            // The restart happens at most once and does not extend the deadline. Clearing the
            // history keeps rows of the failed start out of historia().
            tmux("respawn-pane -k -t p " + prikaz_);
            tmux("clear-history -t p");
            continue;
        }
        if (std::chrono::steady_clock::now() > koniec)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

bool okno_tmux::dobehni()
{
    // The screen must hold no "~" beforehand: the first wait would end at once on the old one, and
    // the second would run out, as a single BSpace erases only the probe.
    pis("~");
    if (!cakaj_na("~", 20s))
        return false;
    klaves("BSpace");
    const auto koniec = std::chrono::steady_clock::now() + 20s;
    while (obrazovka().find('~') != std::string::npos) {
        if (std::chrono::steady_clock::now() > koniec)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

bool okno_tmux::cakaj_na_ticho(std::chrono::milliseconds ticho, std::chrono::milliseconds cas) const
{
    const auto koniec = std::chrono::steady_clock::now() + cas;
    // Both waits share one deadline. Where no program is found, only the screen is watched.
    if (const pid_t p = program(); p > 0 && !cakaj_na_necinnost(p, static_cast<int>(cas.count())))
        return false;
    std::string bolo = obrazovka();
    auto od = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < koniec) {
        std::this_thread::sleep_for(20ms);
        const std::string je = obrazovka();
        // A change starts the count again: with a `ticho` of 100 ms and a change seen at 60 ms,
        // true comes no sooner than 160 ms.
        if (je != bolo) {
            bolo = je;
            od = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - od >= ticho) {
            return true;
        }
    }
    return false;
}

bool okno_tmux::cakaj_na_pokoj(std::chrono::milliseconds cas) const
{
    std::string tty = vystup_tmux("display -p -t p '#{pane_tty}'");
    while (!tty.empty() && tty.back() == '\n')
        tty.pop_back();
    // An empty answer, as when tmux fails, counts as no rest.
    return !tty.empty()
        && cakaj_na_necinnost(
            [&tty] { return procesy_terminalu(tty); }, static_cast<int>(cas.count()));
}

std::string okno_tmux::vystup_tmux(const std::string& prikaz) const
{
    // A failure here is silent and yields an empty string, while tmux() below reports it to the
    // test.
    std::string s;
    FILE* p = popen(("tmux -u -L " + socket_ + " " + prikaz + " 2>/dev/null").c_str(), "r");
    char b[4096];
    std::size_t n;
    while (p != nullptr && (n = std::fread(b, 1, sizeof b, p)) > 0)
        s.append(b, n);
    if (p != nullptr)
        pclose(p);
    return s;
}

void okno_tmux::tmux(const std::string& prikaz) const
{
    const std::string cely = "tmux -u -L " + socket_ + " " + prikaz + " >/dev/null 2>&1";
    // The failure is recorded but the test runs on. kill-server is exempt, as the server may
    // already have ended by itself.
    if (std::system(cely.c_str()) != 0 && prikaz != "kill-server")
        ADD_FAILURE() << "failed: " << cely;
}
