// What the screen stage draws at a real terminal emulator (tmux), read back with its
// attributes: bytes that form no UTF-8, overstruck text, concealed text, and the file's own
// attributes across a shown control, a page break and a stop in the middle of output.

#include "beh.h"
#include "pomocky.h"
#include "scenar.h"
#include "tmux.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

/// The attributes a cell is drawn in, as the colour sequences of a screen read back with
/// capture-pane -e set them: SGR numbers (1 bold, 4 underline, 7 reverse, 8 concealed...) and
/// the colours' parameters.
struct atributy {
    std::set<unsigned> znaky;
    std::string popredie, pozadie;
};

/// What the first `text` on the screen `obr` is drawn in: the sequences before it, in order.
atributy atributy_pri(const std::string& obr, const std::string& text)
{
    atributy a;
    const std::size_t koniec = obr.find(text);
    if (koniec == std::string::npos) {
        a.znaky.insert(9999); // no such text: no expectation holds
        return a;
    }
    for (std::size_t i = obr.find("\x1b["); i < koniec; i = obr.find("\x1b[", i + 1)) {
        const std::size_t m = obr.find_first_not_of("0123456789;:", i + 2);
        if (m == std::string::npos || obr[m] != 'm')
            continue;
        std::vector<std::string> p;
        std::stringstream ss(obr.substr(i + 2, m - i - 2));
        for (std::string x; std::getline(ss, x, ';');)
            p.push_back(x);
        if (p.empty())
            p.emplace_back();
        for (std::size_t k = 0; k < p.size(); ++k) {
            const unsigned n = p[k].empty() ? 0 : static_cast<unsigned>(std::stoul(p[k]));
            if (n == 0) {
                a = {};
            } else if (n == 38 || n == 48) {
                std::string f = p[k];
                const std::size_t dalej = k + 1 < p.size() ? (p[k + 1] == "5" ? 2 : 4) : 0;
                for (std::size_t j = 0; j < dalej && k + 1 < p.size(); ++j)
                    f += ";" + p[++k];
                (n == 38 ? a.popredie : a.pozadie) = f;
            } else if (n == 39) {
                a.popredie.clear();
            } else if (n == 49) {
                a.pozadie.clear();
            } else if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97)) {
                a.popredie = p[k];
            } else if ((n >= 40 && n <= 47) || (n >= 100 && n <= 107)) {
                a.pozadie = p[k];
            } else if (n == 22) {
                a.znaky.erase(1);
                a.znaky.erase(2);
            } else if (n >= 23 && n <= 29) {
                a.znaky.erase(n - 20);
            } else {
                a.znaky.insert(n);
            }
        }
    }
    return a;
}

std::ostream& operator<<(std::ostream& o, const atributy& a)
{
    for (const unsigned z : a.znaky)
        o << z << ' ';
    return o << "fg " << a.popredie << " bg " << a.pozadie;
}

class stit_tmux : public testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v tmux >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "needs tmux";
    }
    /// Lists `obsah` at a UTF-8 terminal 80x30 (a page of 23 lines, whatever the height rule
    /// of small screens), up to the first page's invitation or the prompt after it.
    void vypis(okno_tmux& o, const std::string& obsah, const std::string& po)
    {
        a.subor("s.txt", obsah);
        ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
        o.zmen_velkost(80, 30);
        ASSERT_TRUE(otvor(o, "s.txt", po));
        ASSERT_TRUE(o.cakaj_na_ticho(200ms));
    }
    std::string prikaz() const
    {
        return "cd '" + a.cesta() + "' && LC_ALL=C.UTF-8 '" PREZERAC_CESTA "'";
    }
    adresar a;
};

/// Whether `a` holds the SGR attribute `n`.
bool ma(const atributy& a, unsigned n)
{
    return a.znaky.count(n) != 0;
}

TEST_F(stit_tmux, bajt_mimo_utf8_ako_znacka)
{
    // A UTF-8 file with stray bytes of another page: tmux would drop them without a trace.
    okno_tmux o(prikaz());
    ASSERT_NO_FATAL_FAILURE(vypis(o,
        veta_utf8 + "\n" + veta_utf8
            + "\nuporz\xb9"
              "dkowany a\xff"
              "b\n",
        "dkowany"));
    EXPECT_NE(o.obrazovka().find("uporz<B9>dkowany a<FF>b\n"), std::string::npos) << o.obrazovka();
    EXPECT_NE(o.obrazovka().find(veta_utf8 + "\n"), std::string::npos) << o.obrazovka();
    const std::string f = o.obrazovka(true);
    EXPECT_TRUE(ma(atributy_pri(f, "<B9>"), 7)) << atributy_pri(f, "<B9>");
    EXPECT_TRUE(ma(atributy_pri(f, "<FF>"), 7)) << atributy_pri(f, "<FF>");
    EXPECT_FALSE(ma(atributy_pri(f, "dkowany"), 7)) << atributy_pri(f, "dkowany");
}

TEST_F(stit_tmux, prepisany_text_tucne_a_podciarknute)
{
    // What nroff writes for a manual page, as `man` leaves it in a file.
    okno_tmux o(prikaz());
    ASSERT_NO_FATAL_FAILURE(vypis(
        o, "N\bNA\bAM\bME\bE\n       l\bls\bs - _\bf_\bi_\bl_\be_\bs x\bz koniec\n", "koniec"));
    EXPECT_NE(o.obrazovka().find("NAME\n       ls - files x^Hz koniec\n"), std::string::npos)
        << o.obrazovka();
    const std::string f = o.obrazovka(true);
    EXPECT_TRUE(ma(atributy_pri(f, "NAME"), 1)) << atributy_pri(f, "NAME");
    EXPECT_TRUE(ma(atributy_pri(f, "ls"), 1)) << atributy_pri(f, "ls");
    EXPECT_FALSE(ma(atributy_pri(f, " -"), 1)) << atributy_pri(f, " -");
    const atributy podciarknute = atributy_pri(f, "files");
    EXPECT_TRUE(ma(podciarknute, 4) && !ma(podciarknute, 1)) << podciarknute;
    EXPECT_TRUE(ma(atributy_pri(f, "^H"), 7)) << atributy_pri(f, "^H");
    EXPECT_TRUE(atributy_pri(f, " koniec").znaky.empty()) << atributy_pri(f, " koniec");
}

TEST_F(stit_tmux, pomaly_zdroj_ukaze_aj_posledny_znak)
{
    // A FIFO that sends part of a line and waits: the last letter, which a backspace could
    // still strike over, is on the screen with the rest; the overstrike that follows later is
    // shown as it came.
    a.fifo("rura");
    okno_tmux o(prikaz());
    ASSERT_TRUE(o.cakaj_na(Vs)) << o.obrazovka();
    o.pis("rura");
    o.klaves("Enter");
    const int fd = otvor_fifo_na_zapis(a.cesta() + "/rura");
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "stav: hotovo", 12), 12);
    EXPECT_TRUE(o.cakaj_na("stav: hotovo\n", 3s)) << o.obrazovka();
    ASSERT_EQ(write(fd, "\bo x\bx\n", 7), 7);
    close(fd);
    EXPECT_TRUE(o.cakaj_na("stav: hotovo^Ho x\n" + Vs, 5s)) << o.obrazovka();
}

TEST_F(stit_tmux, skryty_text_viditelny)
{
    okno_tmux o(prikaz());
    ASSERT_NO_FATAL_FAILURE(
        vypis(o, "\x1b[8mtajne\x1b[0m \x1b[31;8;1mcervene\x1b[m koniec\n", "koniec"));
    const std::string f = o.obrazovka(true);
    EXPECT_FALSE(ma(atributy_pri(f, "tajne"), 8)) << atributy_pri(f, "tajne");
    const atributy c = atributy_pri(f, "cervene");
    EXPECT_FALSE(ma(c, 8)) << c;
    EXPECT_TRUE(ma(c, 1) && c.popredie == "31") << "the rest of it stays: " << c;
}

TEST_F(stit_tmux, popredie_ako_pozadie_viditelne)
{
    // Text a file colours in its own background's colour, in each form a colour takes, is
    // drawn in the terminal's default foreground on that background; the file's foreground
    // comes back where the background changes.
    okno_tmux o(prikaz(), "tmux-256color");
    ASSERT_NO_FATAL_FAILURE(vypis(o,
        "\x1b[38;2;0;0;0;48;2;0;0;0mrgb\x1b[0m \x1b[30;40mzakladne\x1b[0m "
        "\x1b[38;5;196;48;5;196m256\x1b[42mzelene\x1b[0m koniec\n",
        "koniec"));
    const std::string f = o.obrazovka(true);
    for (const char* text : { "rgb", "zakladne", "256" }) {
        const atributy at = atributy_pri(f, text);
        EXPECT_TRUE(at.popredie.empty() && !at.pozadie.empty()) << text << ": " << at << "\n" << f;
    }
    const atributy z = atributy_pri(f, "zelene");
    EXPECT_TRUE(z.popredie == "38;5;196" && z.pozadie == "42") << z << "\n" << f;
}

TEST_F(stit_tmux, znacka_v_obratenom_texte)
{
    // The mark stands out of the file's reverse video, which goes on after it.
    okno_tmux o(prikaz());
    ASSERT_NO_FATAL_FAILURE(vypis(o, "\x1b[7mpred\x07zatym\x1b[27m koniec\n", "koniec"));
    EXPECT_NE(o.obrazovka().find("pred^Gzatym koniec"), std::string::npos) << o.obrazovka();
    const std::string f = o.obrazovka(true);
    EXPECT_TRUE(ma(atributy_pri(f, "pred"), 7)) << atributy_pri(f, "pred");
    EXPECT_FALSE(ma(atributy_pri(f, "^G"), 7)) << atributy_pri(f, "^G");
    EXPECT_TRUE(ma(atributy_pri(f, "zatym"), 7)) << atributy_pri(f, "zatym");
    EXPECT_FALSE(ma(atributy_pri(f, " koniec"), 7)) << atributy_pri(f, " koniec");
}

TEST_F(stit_tmux, farby_po_zlome_strany)
{
    // A colour set on line 22 and reset on line 25: the next page starts in it.
    okno_tmux o(prikaz());
    ASSERT_NO_FATAL_FAILURE(vypis(o,
        riadky(1, 21) + "\x1b[35;1mriadok 22\nriadok 23\nriadok 24\n\x1b[0mriadok 25\n"
            + riadky(26, 30),
        "Pre pokracovanie"));
    EXPECT_EQ(atributy_pri(o.obrazovka(true), "riadok 23").popredie, "35");
    EXPECT_TRUE(atributy_pri(o.obrazovka(true), "Pre pokracovanie").znaky.empty());
    ASSERT_TRUE(listuj(o, "x", "riadok 30\n" + Vs));
    ASSERT_TRUE(o.cakaj_na_ticho(200ms));
    const std::string f = o.obrazovka(true);
    const atributy d = atributy_pri(f, "riadok 24");
    EXPECT_TRUE(d.popredie == "35" && ma(d, 1)) << d;
    EXPECT_EQ(atributy_pri(f, "riadok 25").popredie, "") << f;
    // The prompt after it in the defaults.
    EXPECT_EQ(o.riadok_kurzora().find('\x1b'), std::string::npos) << o.riadok_kurzora();
}

/// Where the screen output `v` of a listing breaks a sequence or draws a letter in the wrong
/// attributes: `a` and `b` must be faint, `c` and `d` reversed, as the file sets them; empty
/// when nowhere. The job shell's "[zastaveny]" is no part of the listing.
std::string porusenie_pri_zastaveni(std::string v)
{
    for (std::size_t k; (k = v.find("\r\n[zastaveny]\r\n")) != std::string::npos;)
        v.erase(k, 15);
    std::set<unsigned> a;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        const std::string kde
            = " at " + std::to_string(i) + ": " + v.substr(i < 20 ? 0 : i - 20, 40);
        if (c == '\x1b') {
            if (i + 1 == v.size() || v[i + 1] != '[')
                return "ESC without [" + kde;
            const std::size_t m = v.find_first_not_of("0123456789;:", i + 2);
            if (m == std::string::npos || v[m] != 'm')
                return "a sequence cut in two" + kde;
            std::stringstream ss(v.substr(i + 2, m - i - 2));
            std::string x;
            if (m == i + 2)
                a.clear();
            while (std::getline(ss, x, ';')) {
                const unsigned n = x.empty() ? 0 : static_cast<unsigned>(std::stoul(x));
                if (n == 0)
                    a.clear();
                else if (n == 27)
                    a.erase(7);
                else
                    a.insert(n);
            }
            i = m;
        } else if ((c == 'a' || c == 'b') && (a.count(2) == 0 || a.count(7) != 0)) {
            return "a letter not faint" + kde;
        } else if ((c == 'c' || c == 'd') && a.count(7) == 0) {
            return "a letter not reversed" + kde;
        }
    }
    return "";
}

/// The program run through a shell that first leaves its pid in `pid`, in the directory it
/// starts in, for the life of this object.
class s_pid {
public:
    s_pid()
    {
        nastav_program({ "/bin/sh", "-c", "echo $$ > pid; exec '" PREZERAC_CESTA "'" });
    }
    ~s_pid()
    {
        nastav_program({ PREZERAC_CESTA });
    }
    static pid_t precitaj(const adresar& a)
    {
        pid_t p = 0;
        std::ifstream f(a.cesta() + "/pid");
        f >> p;
        return p;
    }
};

TEST(stit_na_terminali, zastavenie_a_koniec_uprostred_vypisu)
{
    // A long line of colour sequences, stopped (SIGTSTP) and continued with fg several times
    // while it is written to a terminal that reads slowly, then ended (SIGTERM): no sequence
    // is cut by the reset a handler writes, and after each fg the file's attributes are there
    // again. The signals are sent as kill sends them: Ctrl-Z typed at the terminal also makes
    // the kernel drop the output the terminal has not read yet, unless NOFLSH is set.
    adresar a;
    const std::string vzor = "\x1b[2;37mab\x1b[0;7mcd\x1b[27m";
    a.subor("s.txt", opakuj(vzor, 400000) + "\nkoniec\n");
    s_pid program;
    nastavenie_terminalu n;
    n.adresar = a.cesta();
    n.riadenie_uloh = true;
    terminal t(n);
    ASSERT_TRUE(t.cakaj_na(V));
    const pid_t pid = s_pid::precitaj(a);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(otvor(t, "s.txt", "cd"));
    for (int k = 0; k < 8; ++k) {
        ASSERT_EQ(kill(pid, SIGTSTP), 0);
        ASSERT_TRUE(t.cakaj_na("[zastaveny]\r\n", 10000)) << k;
        t.fg();
        // Going on: what it writes meets a terminal nobody reads yet, as a slow one would be.
        ASSERT_TRUE(t.cakaj_na("cd")) << k;
    }
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    const int stav = t.skonci(20000);
    EXPECT_TRUE(stav != -1 && WIFEXITED(stav) && WEXITSTATUS(stav) == 128 + SIGTERM) << stav;
    const std::string& v = t.vystup();
    const std::size_t od = v.find(vzor.substr(0, 7));
    ASSERT_NE(od, std::string::npos);
    ASSERT_EQ(v.find("koniec"), std::string::npos) << "ended before the line did";
    // What the end leaves: the reset, whole.
    ASSERT_GE(v.size(), od + 4);
    EXPECT_EQ(v.substr(v.size() - 4), "\x1b[0m");
    EXPECT_EQ(porusenie_pri_zastaveni(v.substr(od, v.size() - 4 - od)), "");
}

} // namespace
