// The terminal's owner at a real terminal emulator (tmux), under the shells users have: a stop
// at the page wait under dash.

#include "pomocky.h"
#include "scenar.h"
#include "tmux.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace std::chrono_literals;

/// The screen's row that holds `text`, whole; empty where none does.
std::string riadok_s(const std::string& obrazovka, const std::string& text)
{
    std::istringstream s(obrazovka);
    for (std::string r; std::getline(s, r);) {
        if (r.find(text) != std::string::npos)
            return r;
    }
    return "";
}

TEST(terminal_tmux, ctrl_z_pri_cakani_pod_dash)
{
    // dash writes its word on a stopped job where the cursor stands: a stop at the wait takes
    // the invitation off its row first, and after fg it is drawn again on a row of its own.
    if (std::system("command -v tmux >/dev/null 2>&1 && command -v dash >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs tmux and dash";
    adresar a;
    a.subor("30.txt", riadky(1, 30));
    okno_tmux o("cd '" + a.cesta() + "' && PS1='$ ' dash -i");
    ASSERT_TRUE(o.cakaj_na("$")) << o.obrazovka();
    o.pis("LC_ALL=C.UTF-8 '" PREZERAC_CESTA "'");
    o.klaves("Enter");
    ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
    ASSERT_TRUE(otvor(o, "30.txt")) << o.obrazovka();
    ASSERT_TRUE(listuj(o, "C-z", "Stopped")) << o.obrazovka();
    const std::string zastaveny = riadok_s(o.obrazovka(), "Stopped");
    EXPECT_EQ(zastaveny.rfind("[1]", 0), 0u) << zastaveny;
    o.pis("fg");
    ASSERT_TRUE(listuj(o, "Enter", "prezerac\n" + pozvanka_s)) << o.obrazovka();
    EXPECT_EQ(riadok_s(o.obrazovka(), "Stopped"), zastaveny) << o.obrazovka();
    ASSERT_TRUE(listuj(o, "x", "riadok 30\n" + Vs)) << o.obrazovka();
    o.pis("k");
    ASSERT_TRUE(listuj(o, "Enter", Vs + " k\n$")) << o.obrazovka();
    o.pis("exit");
    EXPECT_TRUE(listuj(o, "Enter", "KONIEC 0")) << o.obrazovka();
}

} // namespace
