// The shared helpers of the tests: scratch directories, expected texts, comparing outputs.

#include "pomocky.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iconv.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// CI may start the tests with standard input closed. The first pipe or file a test opens would
// then become fd 0, and handing fds to a child by number would go wrong; /dev/null holds the
// place of every standard stream that is missing.
const bool standardne_fd = [] {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && open("/dev/null", O_RDWR) != fd)
            return false;
    }
    return true;
}();

/// The process's state letter (R, S, D, T, Z...); 0 when it is gone.
char stav_procesu(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string riadok;
    std::getline(f, riadok);
    const std::size_t zatvorka = riadok.rfind(')');
    return zatvorka == std::string::npos || zatvorka + 2 >= riadok.size() ? 0
                                                                          : riadok[zatvorka + 2];
}

/// The system call `pid` is blocked in, with its arguments, as /proc shows it: empty where it
/// cannot be read, the single -1 where the process is running.
std::vector<unsigned long long> volanie(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/syscall");
    std::vector<unsigned long long> r;
    std::string slovo;
    while (f >> slovo) {
        if (slovo.find_first_not_of("0123456789abcdefx") != std::string::npos)
            return { ~0ull }; // "running"
        r.push_back(std::stoull(slovo, nullptr, 0));
    }
    return r;
}

/// Whether a call blocked with these arguments waits for ever: no timeout given.
bool bez_limitu(const std::vector<unsigned long long>& v)
{
    if (v.size() < 7)
        return false;
    const long long cislo = static_cast<long long>(v[0]);
    const auto cele = [](unsigned long long a) { return static_cast<int>(a & 0xffffffffu); };
    if (cislo == SYS_read || cislo == SYS_wait4 || cislo == SYS_rt_sigsuspend)
        return true;
#ifdef SYS_poll
    if (cislo == SYS_poll)
        return cele(v[3]) < 0;
#endif
#ifdef SYS_select
    if (cislo == SYS_select)
        return v[5] == 0;
#endif
#ifdef SYS_pause
    if (cislo == SYS_pause)
        return true;
#endif
    if (cislo == SYS_ppoll)
        return v[3] == 0;
    if (cislo == SYS_pselect6)
        return v[5] == 0;
    return false;
}

/// 1 when `pid` waits for ever, as cakaj_na_necinnost means it; 0 when not; -1 when /proc
/// cannot tell.
int necinny(pid_t pid)
{
    const char stav = stav_procesu(pid);
    if (stav == 0 || stav == 'Z' || stav == 'T' || stav == 't')
        return 1;
    if (stav != 'S')
        return 0;
    const auto v = volanie(pid);
    if (v.empty())
        return -1;
    // Asleep on both sides of the look: not woken in between.
    return bez_limitu(v) && stav_procesu(pid) == 'S' && volanie(pid) == v ? 1 : 0;
}

/// How often the process `pid` (its main thread, the one /proc/pid/syscall shows) has been put
/// to sleep or taken off the processor: a count that stays the same while it sleeps on.
std::string prepnutia(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string r;
    for (std::string riadok; std::getline(f, riadok);) {
        if (riadok.find("ctxt_switches:") != std::string::npos)
            r += riadok.substr(riadok.find(':') + 1);
    }
    return r;
}

/// Whether `pid` and every process under it waits for ever; `podpis` gets what each of them
/// waits in and how often it has slept, so that two looks can tell that none was woken between
/// them.
bool strom_necinny(pid_t pid, bool& da_sa_zistit, std::string& podpis)
{
    const int n = necinny(pid);
    if (n < 0)
        da_sa_zistit = false;
    if (n <= 0)
        return false;
    podpis += std::to_string(pid) + ':' + prepnutia(pid) + ';';
    for (const auto& [d, meno] : deti_procesu(pid)) {
        if (!strom_necinny(d, da_sa_zistit, podpis))
            return false;
    }
    return true;
}

} // namespace

std::vector<std::pair<pid_t, std::string>> deti_procesu(pid_t pid)
{
    std::vector<std::pair<pid_t, std::string>> r;
    for (const auto& z : std::filesystem::directory_iterator("/proc")) {
        const std::string cislo = z.path().filename();
        if (cislo.find_first_not_of("0123456789") != std::string::npos)
            continue; // not a process
        std::ifstream f(z.path() / "stat");
        std::string riadok;
        std::getline(f, riadok);
        // The name in parentheses may hold blanks; the state and the parent follow the last ')'.
        const std::size_t od = riadok.find('(');
        const std::size_t zatvorka = riadok.rfind(')');
        if (od == std::string::npos || zatvorka == std::string::npos || zatvorka < od)
            continue;
        std::istringstream zvysok(riadok.substr(zatvorka + 1));
        char stav = 0;
        pid_t rodic = -1;
        if (zvysok >> stav >> rodic && rodic == pid)
            r.emplace_back(
                static_cast<pid_t>(std::stol(cislo)), riadok.substr(od + 1, zatvorka - od - 1));
    }
    return r;
}

long spicka_pamate_kib(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    for (std::string riadok; std::getline(f, riadok);) {
        if (riadok.rfind("VmHWM:", 0) == 0)
            return std::stol(riadok.substr(6));
    }
    return 0;
}

bool cakaj_na_necinnost(pid_t pid, int ms)
{
    return cakaj_na_necinnost([pid] { return std::vector<pid_t> { pid }; }, ms);
}

std::vector<pid_t> procesy_terminalu(const std::string& tty)
{
    std::vector<pid_t> r;
    for (const auto& z : std::filesystem::directory_iterator("/proc")) {
        const std::string cislo = z.path().filename();
        if (cislo.find_first_not_of("0123456789") != std::string::npos)
            continue; // not a process
        std::error_code chyba; // another user's, or gone meanwhile
        if (std::filesystem::read_symlink(z.path() / "fd" / "0", chyba) == tty && !chyba)
            r.push_back(static_cast<pid_t>(std::stol(cislo)));
    }
    return r;
}

bool cakaj_na_necinnost(const std::function<std::vector<pid_t>()>& procesy, int ms)
{
    using namespace std::chrono;
    const auto koniec = steady_clock::now() + milliseconds(ms);
    // Twice in a row, 10 ms apart, and not woken in between: a process between two waits, or
    // about to be woken by what was just sent to it, is caught by one look or the other, and
    // one that only passes through the same wait again and again (a program under wine waits
    // for its server at every call) by the count of its sleeps.
    int za_sebou = 0;
    std::string bolo;
    while (steady_clock::now() < koniec) {
        bool da_sa_zistit = true;
        std::string podpis;
        bool necinny = true;
        for (const pid_t pid : procesy())
            necinny = necinny && strom_necinny(pid, da_sa_zistit, podpis);
        za_sebou = necinny && (za_sebou == 0 || podpis == bolo) ? za_sebou + 1 : necinny ? 1 : 0;
        bolo = podpis;
        if (!da_sa_zistit)
            return false;
        if (za_sebou == 2)
            return true;
        std::this_thread::sleep_for(milliseconds(10));
    }
    return false;
}

std::string rozdiel(const std::string& dostal, const std::string& cakal)
{
    if (dostal == cakal)
        return {};
    const auto [d, c] = std::mismatch(dostal.begin(), dostal.end(), cakal.begin(), cakal.end());
    const auto kde = static_cast<std::size_t>(d - dostal.begin());
    const std::size_t od = kde < 40 ? 0 : kde - 40;
    return "first difference at byte " + std::to_string(kde) + " of "
        + std::to_string(dostal.size()) + " (expected " + std::to_string(cakal.size())
        + ")\n  got      " + testing::PrintToString(dostal.substr(od, 80)) + "\n  expected "
        + testing::PrintToString(cakal.substr(od, 80));
}

std::string s_crlf(const std::string& s)
{
    std::string r;
    for (const char c : s) {
        if (c == '\n')
            r += '\r';
        r += c;
    }
    return r;
}

std::string v_kodovani(const std::string& text, const char* kam, const char* z)
{
    const iconv_t c = iconv_open(kam, z);
    if (c == reinterpret_cast<iconv_t>(-1))
        return {};
    std::string von(text.size() * 4 + 4, '\0');
    char* d = const_cast<char*>(text.data());
    char* v = von.data();
    std::size_t nd = text.size(), nv = von.size();
    iconv(c, &d, &nd, &v, &nv);
    iconv(c, nullptr, nullptr, &v, &nv); // what a converter holds back to the end
    iconv_close(c);
    von.resize(von.size() - nv);
    return von;
}

std::string utf16le(const std::string& s)
{
    std::string r = "\xff\xfe";
    for (const char c : s) {
        r += c;
        r += '\0';
    }
    return r;
}

std::string opakuj(const std::string& s, int krat)
{
    std::string r;
    for (int i = 0; i < krat; ++i)
        r += s;
    return r;
}

std::string riadky(int od, int po)
{
    std::string s;
    for (int i = od; i <= po; ++i)
        s += "riadok " + std::to_string(i) + "\n";
    return s;
}

adresar::adresar()
{
    std::string vzor = (std::filesystem::temp_directory_path() / "prezerac.XXXXXX").string();
    if (mkdtemp(vzor.data()) == nullptr)
        throw std::runtime_error("mkdtemp");
    cesta_ = vzor;
}

adresar::~adresar()
{
    std::error_code e;
    std::filesystem::remove_all(cesta_, e);
}

void adresar::subor(const std::string& nazov, const std::string& obsah) const
{
    std::ofstream f(cesta_ + "/" + nazov, std::ios::binary | std::ios::trunc);
    f.write(obsah.data(), static_cast<std::streamsize>(obsah.size()));
    if (!f)
        throw std::runtime_error("cannot write " + nazov);
}

void adresar::priecinok(const std::string& nazov) const
{
    std::filesystem::create_directories(cesta_ + "/" + nazov);
}

void adresar::fifo(const std::string& nazov) const
{
    if (mkfifo((cesta_ + "/" + nazov).c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo " + nazov);
}

int otvor_fifo_na_zapis(const std::string& cesta, int ms)
{
    // Without O_NONBLOCK the open would wait for a reader for ever; with it, it fails with
    // ENXIO until there is one.
    for (int i = 0; i < ms; ++i) {
        const int fd = open(cesta.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        usleep(1000);
    }
    return -1;
}
