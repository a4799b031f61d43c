// The shared steps of the end-to-end scenarios (scenar.h).

#include "scenar.h"

#include <sys/wait.h>

namespace {

/// What a failed step shows: what it waited for, and the whole screen output so far.
testing::AssertionResult neprislo(const terminal& t, const std::string& co)
{
    return testing::AssertionFailure()
        << "no " << testing::PrintToString(co) << " came; the terminal got\n"
        << testing::PrintToString(t.vystup());
}

testing::AssertionResult neprislo(const okno_tmux& o, const std::string& co)
{
    return testing::AssertionFailure() << "no " << testing::PrintToString(co) << " on the screen:\n"
                                       << o.obrazovka();
}

/// Waits for the prompt, unless the last wait already ended on it with nothing typed since
/// (a page's end, or a message, followed by the prompt): waiting once more would look past it.
testing::AssertionResult na_vyzve(terminal& t, int ms)
{
    if (t.stoji_na(V))
        return testing::AssertionSuccess();
    if (!t.cakaj_na(V, ms))
        return neprislo(t, V);
    return testing::AssertionSuccess();
}

/// A waitpid status in words.
std::string popis(int stav)
{
    if (stav == -1)
        return "still running";
    if (WIFEXITED(stav))
        return "exit status " + std::to_string(WEXITSTATUS(stav));
    if (WIFSIGNALED(stav))
        return "killed by signal " + std::to_string(WTERMSIG(stav));
    return "waitpid status " + std::to_string(stav);
}

} // namespace

testing::AssertionResult otvor(terminal& t, const std::string& nazov, const std::string& po, int ms)
{
    if (auto r = na_vyzve(t, ms); !r)
        return r;
    t.posli(nazov + t.enter());
    if (!t.cakaj_na(po, ms))
        return neprislo(t, po) << "\nafter the answer " << testing::PrintToString(nazov);
    return testing::AssertionSuccess();
}

testing::AssertionResult listuj(
    terminal& t, const std::string& klavesy, const std::string& po, int ms)
{
    t.posli(klavesy);
    if (!t.cakaj_na(po, ms))
        return neprislo(t, po) << "\nafter the keys " << testing::PrintToString(klavesy);
    return testing::AssertionSuccess();
}

testing::AssertionResult ukonci(terminal& t, int stav, int ms)
{
    if (auto r = na_vyzve(t, ms); !r)
        return r;
    t.posli(std::string("k") + t.enter());
    const int s = t.skonci(ms);
    if (s == -1 || !WIFEXITED(s) || WEXITSTATUS(s) != stav)
        return testing::AssertionFailure() << "after the answer k: " << popis(s)
                                           << ", not exit status " << stav << "; the terminal got\n"
                                           << testing::PrintToString(t.vystup());
    return testing::AssertionSuccess();
}

testing::AssertionResult otvor(
    okno_tmux& o, const std::string& nazov, const std::string& po, std::chrono::milliseconds cas)
{
    if (!o.cakaj_na(Vs, cas))
        return neprislo(o, Vs);
    o.pis(nazov);
    o.klaves("Enter");
    if (!o.cakaj_na(po, cas))
        return neprislo(o, po) << "after the answer " << nazov;
    return testing::AssertionSuccess();
}

testing::AssertionResult listuj(
    okno_tmux& o, const std::string& klaves, const std::string& po, std::chrono::milliseconds cas)
{
    o.klaves(klaves);
    if (!o.cakaj_na(po, cas))
        return neprislo(o, po) << "after the key " << klaves;
    return testing::AssertionSuccess();
}

testing::AssertionResult ukonci(okno_tmux& o, int stav, std::chrono::milliseconds cas)
{
    o.pis("k");
    o.klaves("Enter");
    // The shell tells the status in one line: once it has begun, it is whole or wrong.
    const std::string koniec = "KONIEC " + std::to_string(stav);
    if (!o.cakaj_na("KONIEC ", cas) || !o.cakaj_na(koniec, std::chrono::milliseconds(2000)))
        return neprislo(o, koniec) << "after the answer k";
    return testing::AssertionSuccess();
}
