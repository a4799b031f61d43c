// prezerac on a pseudo-terminal that is its controlling terminal: the wait for a key, the
// clear, whole keys, and the terminal's modes on every way out.

#include "beh.h"
#include "klaves.h"
#include "pomocky.h"
#include "referencia.h"
#include "scenar.h"
#include "terminal_posix.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The end of a full page as the terminal shows it (its line discipline writes CR LF).
const std::string koniec_strany = s_crlf(riadky(22, 23) + "\n") + pozvanka;

class na_terminali : public testing::Test {
protected:
    void SetUp() override
    {
        a.subor("30.txt", riadky(1, 30));
        a.subor("23.txt", riadky(1, 23));
    }
    nastavenie_terminalu nastavenie() const
    {
        nastavenie_terminalu n;
        n.adresar = a.cesta();
        return n;
    }
    adresar a;
};

TEST_F(na_terminali, caka_na_klaves_potom_zmaze)
{
    terminal t(nastavenie());
    const termios povodny = t.zaciatocny_rezim();
    ASSERT_TRUE(rezim_riadkovy(povodny));

    ASSERT_TRUE(otvor(t, "30.txt", koniec_strany));
    EXPECT_TRUE(rezim_klavesovy(t.rezim()));
    // It really waits: nothing of the next page comes without a key.
    EXPECT_EQ(t.ticho(), "");

    ASSERT_TRUE(listuj(t, "x", V));
    // No echo of the key: only the invitation's line end, the clear, then the next page.
    EXPECT_EQ(t.vystup().substr(t.vystup().find(pozvanka) + pozvanka.size()),
        "\r\n" + cls + s_crlf(riadky(24, 30)) + V);

    EXPECT_TRUE(ukonci(t));
    EXPECT_TRUE(rovnake_rezimy(t.rezim(), povodny));
}

TEST_F(na_terminali, prvu_stranu_nemaze)
{
    terminal t(nastavenie());
    ASSERT_TRUE(otvor(t, "23.txt"));
    EXPECT_EQ(t.vystup(), V + "23.txt\r\n" + s_crlf(riadky(1, 23) + "\n") + pozvanka);
}

struct klaves_pripad {
    const char* meno;
    std::string prvy; // sent first
    std::string potom; // sent a moment later, as a slow line may split a key
};

std::ostream& operator<<(std::ostream& o, const klaves_pripad& p)
{
    return o << p.meno;
}

/// Types the key, its second part (if any) well within the program's delay for the rest of a key.
void posli_klaves(terminal& t, const klaves_pripad& k)
{
    t.posli(k.prvy);
    if (!k.potom.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(cakanie_na_zvysok_klavesu_ms / 10));
        t.posli(k.potom);
    }
}

class cely_klaves : public na_terminali, public testing::WithParamInterface<klaves_pripad> { };

TEST_P(cely_klaves, nic_nezvysi)
{
    const klaves_pripad& k = GetParam();
    terminal t(nastavenie());
    ASSERT_TRUE(otvor(t, "23.txt"));
    posli_klaves(t, k);
    ASSERT_TRUE(t.cakaj_na("\r\n" + cls + V)) << t.vystup();
    // Had any byte of the key stayed behind, it would start this answer and name no file.
    EXPECT_TRUE(ukonci(t));
    EXPECT_EQ(t.zvysok(), "k\r\n");
}

const klaves_pripad klavesy[] = {
    { "pismeno", "x", "" },
    { "medzera", " ", "" },
    { "enter", "\r", "" },
    { "ctrl_d", "\x04", "" },
    { "esc", "\x1b", "" },
    { "sipka_hore", "\x1b[A", "" },
    { "f5", "\x1b[15~", "" },
    { "f1_ss3", "\x1bOP", "" },
    { "alt_x", "\x1bx", "" },
    { "c_s_mackom", "\xc4\x8d", "" },
    { "euro", "\xe2\x82\xac", "" },
    { "sipka_rozdelena", "\x1b", "[B" },
    { "c_s_mackom_rozdelene", "\xc4", "\x8d" },
    // Flow control is off at the wait: these are keys, and the screen does not freeze.
    { "ctrl_s", "\x13", "" },
    { "ctrl_q", "\x11", "" },
    // Longer than any key used to be read whole: modifyOtherKeys' Ctrl-Enter, a kitty key,
    // Shift-F1 with its modifier inside SS3.
    { "ctrl_enter_modify_other_keys", "\x1b[27;5;13~", "" },
    { "kitty", "\x1b[57441;2u", "" },
    { "kitty_rozdeleny", "\x1b[57441", ";2u" },
    { "shift_f1_ss3", "\x1bO2P", "" },
};

INSTANTIATE_TEST_SUITE_P(, cely_klaves, testing::ValuesIn(klavesy),
    [](const testing::TestParamInfo<klaves_pripad>& i) { return std::string(i.param.meno); });

class hlasenie_pri_cakani : public na_terminali,
                            public testing::WithParamInterface<klaves_pripad> { };

TEST_P(hlasenie_pri_cakani, nie_je_klaves)
{
    // The mouse, and a terminal answering a query, are no key: the wait goes on, and nothing
    // of them stands in the next answer.
    const klaves_pripad& k = GetParam();
    terminal t(nastavenie());
    ASSERT_TRUE(otvor(t, "23.txt"));
    posli_klaves(t, k);
    EXPECT_EQ(t.ticho(), "") << "taken for a key";
    ASSERT_TRUE(listuj(t, "x", "\r\n" + cls + V));
    EXPECT_TRUE(ukonci(t));
    EXPECT_EQ(t.zvysok(), "k\r\n");
}

const klaves_pripad hlasenia[] = {
    { "mys_sgr", "\x1b[<0;12;5M", "" },
    { "mys_sgr_pustenie", "\x1b[<0;12;5m", "" },
    { "mys_sgr_pohyb", "\x1b[<35;1;1M\x1b[<35;2;1M\x1b[<35;3;1M", "" },
    { "mys_sgr_rozdelena", "\x1b[<0;1", "2;5M" },
    { "mys_x10", "\x1b[M !!", "" },
    { "mys_x10_utf8", "\x1b[M \xc2\xa0!", "" },
    { "mys_urxvt", "\x1b[32;12;5M", "" },
    { "atributy_da1", "\x1b[?62;22c", "" },
    { "atributy_da2", "\x1b[>41;380;0c", "" },
    { "poloha_kurzora", "\x1b[12;5R", "" },
    { "velkost_okna", "\x1b[8;24;80t", "" },
    { "farba_osc_st", "\x1b]11;rgb:0000/0000/0000\x1b\\", "" },
    { "farba_osc_bel", "\x1b]10;rgb:ffff/ffff/ffff\x07", "" },
    { "verzia_dcs", "\x1bP>|XTerm(380)\x1b\\", "" },
    { "zameranie", "\x1b[I", "" },
    { "kitty_pustenie", "\x1b[97;1:3u", "" },
    { "kitty_priznaky", "\x1b[?1u", "" },
};

INSTANTIATE_TEST_SUITE_P(, hlasenie_pri_cakani, testing::ValuesIn(hlasenia),
    [](const testing::TestParamInfo<klaves_pripad>& i) { return std::string(i.param.meno); });

TEST_F(na_terminali, hlasenia_a_dlhe_klavesy_nic_nevpisu)
{
#ifndef PREZERAC_S_EDITOROM
    GTEST_SKIP() << "built without libedit: no line editor at the prompt";
#endif
    // Typed between the letters of a name: a mouse report, a key longer than eight bytes, a
    // kitty key and a reply. None of them adds a byte to it, so the name opens.
    terminal t(nastavenie());
    ASSERT_TRUE(t.cakaj_na(V));
    for (const std::string kus : { "2", "\x1b[<0;12;5M", "3", "\x1b[27;5;13~", ".", "\x1b[57441;2u",
             "\x1b[?62;22c", "\x1b]11;rgb:0000/0000/0000\x1b\\", "txt\r" })
        t.posli(kus);
    ASSERT_TRUE(t.cakaj_na(pozvanka)) << t.vystup();
    EXPECT_EQ(t.vystup(), V + "23.txt\r\n" + s_crlf(riadky(1, 23) + "\n") + pozvanka);
}

TEST_F(na_terminali, kitty_a_modify_other_keys_ako_klavesy)
{
#ifndef PREZERAC_S_EDITOROM
    GTEST_SKIP() << "built without libedit: no line editor at the prompt";
#endif
    // A terminal left in kitty's or xterm's modifyOtherKeys mode sends Ctrl-A, Ctrl-E and
    // Enter as CSI sequences: they still do what they do.
    terminal t(nastavenie());
    ASSERT_TRUE(t.cakaj_na(V));
    for (const std::string kus : { "3.txt", "\x1b[97;5u", "2", "\x1b[27;5;101~", "\x1b[13u" })
        t.posli(kus);
    ASSERT_TRUE(t.cakaj_na(s_crlf(riadky(1, 23) + "\n") + pozvanka)) << t.vystup();
}

TEST(ukoncujuce_signaly, su_prave_tie_co_koncia_program)
{
    // Found out apart from the list: a child raises each signal at its default action, and
    // those it dies of are exactly the program's list (KILL aside, which nobody can catch).
    const std::vector<int> zoznam = ukoncujuce_signaly();
    for (int sig = 1; sig <= SIGRTMAX; ++sig) {
        if (sig == SIGKILL || sig == SIGSTOP || (sig > 31 && sig < SIGRTMIN))
            continue; // the C library's own real-time signals
        const pid_t p = fork();
        ASSERT_GE(p, 0);
        if (p == 0) {
            const rlimit bez_jadra { 0, 0 };
            setrlimit(RLIMIT_CORE, &bez_jadra);
            struct sigaction sa { };
            sa.sa_handler = SIG_DFL;
            sigaction(sig, &sa, nullptr);
            sigset_t s;
            sigemptyset(&s);
            sigaddset(&s, sig);
            sigprocmask(SIG_UNBLOCK, &s, nullptr);
            raise(sig);
            _exit(0);
        }
        int stav = 0;
        ASSERT_EQ(waitpid(p, &stav, WUNTRACED), p);
        const bool konci = WIFSIGNALED(stav) && WTERMSIG(stav) == sig;
        if (WIFSTOPPED(stav)) {
            kill(p, SIGKILL);
            waitpid(p, nullptr, 0);
        }
        const bool v_zozname = std::find(zoznam.begin(), zoznam.end(), sig) != zoznam.end();
        EXPECT_EQ(konci, v_zozname) << sig << " (" << strsignal(sig) << ")";
    }
}

class signal_pocas_cakania : public na_terminali,
                             public testing::WithParamInterface<signal_pripad> { };

TEST_P(signal_pocas_cakania, terminal_ostane_ako_bol)
{
    const signal_pripad& s = GetParam();
    terminal t(nastavenie());
    const termios povodny = t.zaciatocny_rezim();
    ASSERT_TRUE(otvor(t, "30.txt"));
    ASSERT_TRUE(t.cakaj_na_rezim(rezim_klavesovy));
    if (s.klaves.empty())
        ASSERT_EQ(kill(t.pid(), s.sig), 0);
    else
        t.posli(s.klaves);
    const int stav = t.skonci();
    ASSERT_NE(stav, -1) << "did not end";
    EXPECT_TRUE(WIFSIGNALED(stav) && WTERMSIG(stav) == s.sig) << "status " << stav;
    EXPECT_TRUE(rovnake_rezimy(t.rezim(), povodny));
}

INSTANTIATE_TEST_SUITE_P(, signal_pocas_cakania, testing::ValuesIn(signaly_ukoncenia()),
    [](const testing::TestParamInfo<signal_pripad>& i) { return std::string(i.param.meno); });

TEST_F(na_terminali, ctrl_z_vrati_terminal_a_fg_caka_dalej)
{
    nastavenie_terminalu n = nastavenie();
    n.riadenie_uloh = true;
    terminal t(n);
    const termios povodny = t.zaciatocny_rezim();
    ASSERT_TRUE(otvor(t, "30.txt"));
    ASSERT_TRUE(t.cakaj_na_rezim(rezim_klavesovy));

    t.posli("\x1a");
    ASSERT_TRUE(t.cakaj_na("[zastaveny]\r\n")) << t.vystup();
    EXPECT_TRUE(rovnake_rezimy(t.rezim(), povodny));

    t.fg();
    ASSERT_TRUE(t.cakaj_na_rezim(rezim_klavesovy));
    // The shell wrote over the invitation: it is drawn again, and the wait goes on.
    ASSERT_TRUE(t.cakaj_na("\r" + pozvanka)) << t.vystup();
    EXPECT_EQ(t.ticho(), "") << "continued without a key";
    ASSERT_TRUE(listuj(t, "x", "\r\n" + cls + s_crlf(riadky(24, 30)) + V));
    EXPECT_TRUE(ukonci(t));
    EXPECT_TRUE(rovnake_rezimy(t.rezim(), povodny));
}

TEST_F(na_terminali, farby_suboru_nepresiahnu_jeho_koniec)
{
    // A file that leaves a colour on: the defaults come back right after it, before the prompt,
    // and nothing more where no colour was set.
    a.subor("farba.txt", "\x1b[31mcervena\n");
    a.subor("plain.txt", "obycajny\n");
    terminal t(nastavenie());
    ASSERT_TRUE(otvor(t, "farba.txt", V));
    ASSERT_TRUE(otvor(t, "plain.txt", V));
    EXPECT_TRUE(ukonci(t));
    EXPECT_EQ(t.vystup(),
        V + "farba.txt\r\n\x1b[31mcervena\r\n\x1b[0m" + V + "plain.txt\r\nobycajny\r\n" + V
            + "k\r\n");
}

/// Lists a file that leaves a background colour on, up to the wait of its first page.
void po_cakanie_na_farebnej(terminal& t, const adresar& a)
{
    a.subor("farba30.txt", "\x1b[41m" + riadky(1, 30));
    ASSERT_TRUE(otvor(t, "farba30.txt"));
    ASSERT_TRUE(t.cakaj_na_rezim(rezim_klavesovy));
}

TEST_F(na_terminali, ctrl_z_pri_farbe_vrati_predvolene)
{
    nastavenie_terminalu n = nastavenie();
    n.riadenie_uloh = true;
    terminal t(n);
    ASSERT_NO_FATAL_FAILURE(po_cakanie_na_farebnej(t, a));
    t.posli("\x1a");
    ASSERT_TRUE(t.cakaj_na("[zastaveny]\r\n")) << t.vystup();
    // Reset before the page break's invitation, and again as the program stops, once the
    // invitation is off its row (xterm's el) for the shell's word.
    const std::string& v = t.vystup();
    EXPECT_NE(v.find("\x1b[0m\r\n" + pozvanka), std::string::npos) << v;
    EXPECT_NE(v.find(pozvanka + "\r\x1b[K\x1b[0m"), std::string::npos) << v;
    t.fg();
    ASSERT_TRUE(t.cakaj_na_rezim(rezim_klavesovy));
    // The file's colour again for the next page, and the defaults for the prompt after it.
    ASSERT_TRUE(listuj(t, "x", "\x1b[41m" + s_crlf(riadky(24, 30)) + "\x1b[0m" + V));
    EXPECT_TRUE(ukonci(t));
}

TEST_F(na_terminali, hlupy_terminal_nedostane_ziadnu_sekvenciu)
{
    // TERM=dumb knows no sequences: a file's colour is shown as text, and no reset follows,
    // not even when a signal ends the program.
    nastavenie_terminalu n = nastavenie();
    n.term = "dumb";
    terminal t(n);
    ASSERT_NO_FATAL_FAILURE(po_cakanie_na_farebnej(t, a));
    ASSERT_EQ(kill(t.pid(), SIGTERM), 0);
    const int stav = t.skonci();
    EXPECT_TRUE(stav != -1 && WIFSIGNALED(stav) && WTERMSIG(stav) == SIGTERM) << stav;
    EXPECT_NE(t.vystup().find("^[[41mriadok 1"), std::string::npos) << t.vystup();
    EXPECT_EQ(t.vystup().find('\x1b'), std::string::npos) << t.vystup();
}

TEST_F(na_terminali, zmazanie_podla_terminfo)
{
    // The page break clears the screen as the terminal's terminfo entry says, and never the
    // saved lines; the ECMA-48 forms for a terminal with no entry.
    struct pripad {
        const char* term;
        std::string zmaz; // what comes between the page break's line end and the next page
    };
    const pripad pripady[] = {
        { "xterm", "\x1b[H\x1b[2J" },
        { "screen", "\x1b[H\x1b[J" },
        { "vt100", "\x1b[H\x1b[J" },
        { "ziadny-taky-terminal", "\x1b[H\x1b[2J" },
    };
    for (const pripad& p : pripady) {
        // Debian's ncurses-base has these entries on every system: a missing one fails the
        // row rather than leave the terminal it names unchecked.
        if (p.term != std::string("ziadny-taky-terminal")) {
            ASSERT_EQ(
                std::system(("infocmp " + std::string(p.term) + " >/dev/null 2>&1").c_str()), 0)
                << "no terminfo entry for " << p.term;
        }
        nastavenie_terminalu n = nastavenie();
        n.term = p.term;
        terminal t(n);
        ASSERT_TRUE(otvor(t, "30.txt")) << p.term;
        EXPECT_TRUE(listuj(t, "x", "\r\n" + p.zmaz + s_crlf(riadky(24, 30)) + V)) << p.term;
        EXPECT_TRUE(ukonci(t)) << p.term;
    }
}

TEST_F(na_terminali, zavesenie_neskonci_zaseknutim)
{
    // With SIGHUP ignored the program outlives its terminal: the wait must end, and so must
    // the program, instead of reading nothing forever. What it still lists can no longer be
    // written, so it ends as on any output that fails: status 1.
    nastavenie_terminalu n = nastavenie();
    n.ignoruj_sighup = true;
    a.subor("100.txt", riadky(1, 100));
    terminal t(n);
    ASSERT_TRUE(otvor(t, "100.txt"));
    t.zaves();
    const int stav = t.skonci(5000);
    EXPECT_TRUE(stav != -1 && WIFEXITED(stav) && WEXITSTATUS(stav) == 1) << "status " << stav;
}

TEST_F(na_terminali, odpovede_z_rury_klavesy_z_terminalu)
{
    nastavenie_terminalu n = nastavenie();
    n.odpovede_z_rury = true;
    n.odpovede = "30.txt\n23.txt\n";
    terminal t(n);
    ASSERT_TRUE(t.cakaj_na(s_crlf(riadky(1, 23) + "\n") + pozvanka)) << t.vystup();
    EXPECT_EQ(t.ticho(), "");
    ASSERT_TRUE(listuj(t, "x", pozvanka));
    t.posli("\x1b[A");
    EXPECT_TRUE(skoncil_nulou(t.skonci()));
    // Each answer from the pipe stands after its prompt, as if typed.
    EXPECT_EQ(t.vystup(),
        V + "30.txt\r\n" + s_crlf(riadky(1, 23) + "\n") + pozvanka + "\r\n" + cls
            + s_crlf(riadky(24, 30)) + V + "23.txt\r\n" + s_crlf(riadky(1, 23) + "\n") + pozvanka
            + "\r\n" + cls + V + "\r\n");
}

struct okolie_pripad {
    const char* meno;
    bool odpovede_z_rury; // else typed at the terminal, all at once
    std::string odpovede;
    bool vystup_do_suboru;
    bool bez_riadiaceho;
    std::string cakany; // on the terminal, or in the output file
};

std::ostream& operator<<(std::ostream& o, const okolie_pripad& p)
{
    return o << p.meno;
}

// Where the output or the keyboard is missing, a page break neither waits nor clears: the
// bytes are what a pipe gets, with the terminal's CR LF where the terminal shows them.
const okolie_pripad okolia[] = {
    // The keys typed for the next answer are answers, not page keys.
    { "vystup_do_suboru", false, "30.txt\rk\r", true, false,
        V + riadky(1, 23) + Z + riadky(24, 30) + V },
    { "bez_riadiaceho_terminalu", true, "30.txt\n", false, true,
        V + "30.txt\r\n" + s_crlf(riadky(1, 23) + Z + riadky(24, 30)) + V + "\r\n" },
    // A last line with no line end is followed by the next prompt on the same screen line; an
    // answer from a pipe stands after its prompt as if typed, an end answer too.
    { "posledny_riadok_bez_konca", true, "bez_konca.txt\n", false, false,
        V + "bez_konca.txt\r\na\r\nposledny" + V + "\r\n" },
    { "koniec_z_rury", true, "k\n", false, false, V + "k\r\n" },
};

class okolie_dialogu : public na_terminali, public testing::WithParamInterface<okolie_pripad> { };

TEST_P(okolie_dialogu, bez_cakania_nic_neztrati)
{
    const okolie_pripad& p = GetParam();
    a.subor("bez_konca.txt", "a\nposledny");
    nastavenie_terminalu n = nastavenie();
    n.odpovede_z_rury = p.odpovede_z_rury;
    if (p.odpovede_z_rury)
        n.odpovede = p.odpovede;
    if (p.vystup_do_suboru)
        n.vystup_do = a.cesta() + "/vystup";
    n.bez_riadiaceho = p.bez_riadiaceho;
    terminal t(n);
    if (!p.odpovede_z_rury)
        t.posli(p.odpovede);
    const int stav = t.skonci(5000);
    EXPECT_TRUE(skoncil_nulou(stav)) << "status " << stav << ": " << t.vystup();
    if (p.vystup_do_suboru) {
        std::ifstream f(a.cesta() + "/vystup", std::ios::binary);
        const std::string v((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_EQ(v, p.cakany);
    } else {
        EXPECT_EQ(t.vystup(), p.cakany);
    }
}

INSTANTIATE_TEST_SUITE_P(, okolie_dialogu, testing::ValuesIn(okolia),
    [](const testing::TestParamInfo<okolie_pripad>& i) { return std::string(i.param.meno); });

TEST_F(na_terminali, kodove_stranky_ako_pismena)
{
    // At a UTF-8 terminal each code page reads as its letters; through a pipe every byte of
    // the file stays.
    struct pripad {
        const char* meno;
        std::string obsah;
        std::string na_obrazovke = veta_utf8 + "\n";
    };
    // A file mended in a UTF-8 editor: its UTF-8 line as UTF-8, its own lines in their page.
    const std::string utf8_riadok = "Nieprawid\xc5\x82owy format, non \xc3\xa8 pi\xc3\xb9.\n";
    const std::string utf8_velke
        = "\xc4\x8c"
          "as let\xc3\xad. \xc5\xa0\xc5\xa5"
          "astie praje pripraven\xc3\xbdm. \xc5\xbdivot je kr\xc3\xa1sny.\n";
    const pripad pripady[] = {
        { "windows_1250", veta_1250 + "\n" },
        { "iso_8859_2", veta_8859_2 + "\n" },
        { "ibm852", veta_852 + "\n" },
        { "utf8", veta_utf8 + "\n" },
        { "utf8_a_windows_1250", utf8_riadok + veta_1250 + "\n", utf8_riadok + veta_utf8 + "\n" },
        { "windows_1250_a_utf8", veta_1250 + "\n" + utf8_riadok, veta_utf8 + "\n" + utf8_riadok },
        // Capitals written in UTF-8 read as two capitals of the page (Čas as ÄŚas): a line of
        // UTF-8 is UTF-8, the page's line its own letters.
        { "utf8_velke_a_windows_1250", utf8_velke + veta_1250 + "\n",
            utf8_velke + veta_utf8 + "\n" },
        { "utf32le", std::string("\xff\xfe\0\0", 4) + v_kodovani(veta_utf8 + "\n", "UTF-32LE") },
    };
    for (const pripad& p : pripady) {
        a.subor("s.txt", p.obsah);
        nastavenie_terminalu n = nastavenie();
        n.odpovede_z_rury = true;
        n.odpovede = "s.txt\n";
        terminal t(n);
        EXPECT_TRUE(skoncil_nulou(t.skonci()));
        EXPECT_EQ(t.vystup(), V + "s.txt\r\n" + s_crlf(p.na_obrazovke) + V + "\r\n") << p.meno;
        const vysledok v = spusti_cez_rury("s.txt\nk\n", a.cesta());
        EXPECT_EQ(v.vystup, V + p.obsah + V) << p.meno;
    }
}

TEST_F(na_terminali, utf16_strany_podla_jeho_riadkov)
{
    // "\n" is two bytes in UTF-16: the page still breaks after its 23rd line.
    a.subor("u16.txt", utf16le(riadky(1, 30)));
    terminal t(nastavenie());
    ASSERT_TRUE(otvor(t, "u16.txt"));
    EXPECT_EQ(t.vystup(), V + "u16.txt\r\n" + s_crlf(riadky(1, 23) + "\n") + pozvanka);
    ASSERT_TRUE(listuj(t, "x", s_crlf(riadky(24, 30)) + V));
    EXPECT_TRUE(ukonci(t));
    // Through a pipe the bytes stay the file's, paged by its 0x0A bytes as any file is.
    const vysledok v = spusti_cez_rury("u16.txt\nk\n", a.cesta());
    EXPECT_EQ(v.vystup, V + po_znakoch(utf16le(riadky(1, 30)), Z) + V);
}

TEST_F(na_terminali, fifo_sa_vypisuje_ako_prichadza)
{
    a.fifo("rura");
    terminal t(nastavenie());
    ASSERT_TRUE(t.cakaj_na(V));
    t.posli("rura\r");
    const int fd = otvor_fifo_na_zapis(a.cesta() + "/rura");
    ASSERT_GE(fd, 0) << "the FIFO was never opened";
    ASSERT_EQ(write(fd, "prvy\n", 5), 5);
    // On the screen while the writer has yet to send the rest.
    EXPECT_TRUE(t.cakaj_na("prvy\r\n", 3000)) << t.vystup();
    ASSERT_EQ(write(fd, "druhy\n", 6), 6);
    close(fd);
    ASSERT_TRUE(t.cakaj_na("druhy\r\n" + V)) << t.vystup();
    EXPECT_TRUE(ukonci(t));
}

TEST_F(na_terminali, bez_mazania_na_hlupom_terminali)
{
    nastavenie_terminalu n = nastavenie();
    n.term = "dumb";
    terminal t(n);
    ASSERT_TRUE(otvor(t, "30.txt"));
    ASSERT_TRUE(listuj(t, "x", V));
    EXPECT_EQ(t.vystup().find("\x1b"), std::string::npos);
    EXPECT_NE(t.vystup().find(pozvanka + "\r\n" + s_crlf(riadky(24, 30)) + V), std::string::npos);
    EXPECT_TRUE(ukonci(t));
}

TEST_F(na_terminali, pocas_vypisu_bez_ozveny)
{
    // Keys typed while a slow source lists never show inside it; they stay typed ahead: the
    // first is the page's key, the rest the next answer.
    a.fifo("rura");
    terminal t(nastavenie());
    ASSERT_TRUE(t.cakaj_na(V));
    const termios povodny = t.zaciatocny_rezim();
    t.posli("rura\r");
    const int fd = otvor_fifo_na_zapis(a.cesta() + "/rura");
    ASSERT_GE(fd, 0) << "the FIFO was never opened";
    const std::string prva = riadky(1, 22);
    ASSERT_EQ(write(fd, prva.data(), prva.size()), static_cast<ssize_t>(prva.size()));
    ASSERT_TRUE(t.cakaj_na("riadok 22\r\n")) << t.vystup();
    t.posli("xk\r");
    EXPECT_EQ(t.ticho(), "") << "echoed into the listing";
    const std::string druha = riadky(23, 24);
    ASSERT_EQ(write(fd, druha.data(), druha.size()), static_cast<ssize_t>(druha.size()));
    close(fd);
    const int stav = t.skonci();
    EXPECT_TRUE(skoncil_nulou(stav)) << "status " << stav << ": " << t.vystup();
    EXPECT_EQ(t.vystup(),
        V + "rura\r\n" + s_crlf(riadky(1, 23) + "\n") + pozvanka + "\r\n" + cls
            + s_crlf(riadky(24, 24)) + V + "k\r\n");
    EXPECT_TRUE(rovnake_rezimy(t.rezim(), povodny));
}

TEST_F(na_terminali, vlastny_vystup_sa_nevypise)
{
    // Output into a file, keys from the terminal: that file named as the answer is not listed
    // into itself. Should it be, a limit on the file's size ends the program before the disk
    // is full.
    nastavenie_terminalu n = nastavenie();
    n.vystup_do = a.cesta() + "/vystup.txt";
    rlimit predtym {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &predtym), 0);
    const rlimit obmedzeny { 1 << 20, predtym.rlim_max };
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &obmedzeny), 0);
    terminal t(n);
    setrlimit(RLIMIT_FSIZE, &predtym);
    t.posli("vystup.txt\rk\r");
    const int stav = t.skonci(5000);
    EXPECT_TRUE(skoncil_nulou(stav)) << "status " << stav;
    std::ifstream f(a.cesta() + "/vystup.txt", std::ios::binary);
    const std::string v((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(v, V + N + V);
}

/// Waits until the process `pid` is blocked in the system call `cislo`; false after `ms`
/// milliseconds.
bool cakaj_na_volanie(pid_t pid, long cislo, int ms)
{
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < koniec) {
        std::ifstream f("/proc/" + std::to_string(pid) + "/syscall");
        long c = -1;
        if (f >> c && c == cislo)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

/// Where the screen output `v` holds an escape sequence that is no whole colour sequence (ESC
/// [ digits ; : m): a reset written inside a sequence. Empty when nowhere.
std::string rozbita_sekvencia(const std::string& v)
{
    for (std::size_t i = v.find('\x1b'); i != std::string::npos; i = v.find('\x1b', i + 1)) {
        const std::size_t m = v.find_first_not_of("0123456789;:", i + 2);
        if (i + 1 == v.size() || v[i + 1] != '[' || m == std::string::npos || v[m] != 'm')
            return "at " + std::to_string(i) + ": "
                + testing::PrintToString(v.substr(i < 20 ? 0 : i - 20, 40));
    }
    return "";
}

struct zastaveny_pripad {
    const char* meno;
    int sig;
    bool z_fifo; // the listing waits for a FIFO's next bytes, else it is blocked in a write
};

std::ostream& operator<<(std::ostream& o, const zastaveny_pripad& p)
{
    return o << p.meno;
}

class signal_pri_zastavenom_vystupe : public na_terminali,
                                      public testing::WithParamInterface<zastaveny_pripad> { };

TEST_P(signal_pri_zastavenom_vystupe, skonci_a_nerozbije_sekvenciu)
{
    // Output stopped with Ctrl-S while a file of RGB colours lists: a signal that ends the
    // program ends it, however long the output stays stopped, and the reset it leaves comes
    // after whole sequences only. The signals of a fault come here from kill, as from outside.
    const zastaveny_pripad& p = GetParam();
    a.subor("rgb.txt", opakuj("\x1b[38;2;139;205;50mab\x1b[0mcd", 400000));
    a.fifo("rura");
    terminal t(nastavenie());
    ASSERT_TRUE(t.cakaj_na(V));
    const termios povodny = t.zaciatocny_rezim();
    int fifo = -1;
    if (p.z_fifo) {
        t.posli("rura\r");
        fifo = otvor_fifo_na_zapis(a.cesta() + "/rura");
        ASSERT_GE(fifo, 0) << "the FIFO was never opened";
        const std::string riadok = "\x1b[38;2;139;205;50mzelena\n";
        ASSERT_EQ(write(fifo, riadok.data(), riadok.size()), static_cast<ssize_t>(riadok.size()));
        ASSERT_TRUE(t.cakaj_na("zelena\r\n")) << t.vystup();
        ASSERT_TRUE(cakaj_na_necinnost(t.pid()));
        t.posli("\x13");
        ASSERT_TRUE(cakaj_na_necinnost(t.pid()));
    } else {
        t.posli("rgb.txt\r");
        ASSERT_TRUE(t.cakaj_na("cd")) << t.vystup();
        t.posli("\x13");
        t.precitaj_pocas(50);
        ASSERT_TRUE(cakaj_na_volanie(t.pid(), SYS_write, 5000)) << "never blocked";
    }
    ASSERT_EQ(kill(t.pid(), p.sig), 0);
    const int stav = t.skonci(3000);
    if (fifo >= 0)
        close(fifo);
    ASSERT_NE(stav, -1) << "did not end while output was stopped";
    EXPECT_TRUE(WIFSIGNALED(stav) && WTERMSIG(stav) == p.sig) << "status " << stav;
    const std::string& v = t.vystup();
    const std::size_t od = v.find("\x1b[38");
    ASSERT_NE(od, std::string::npos) << v;
    EXPECT_EQ(rozbita_sekvencia(v.substr(od)), "");
    ASSERT_GE(v.size(), od + 4);
    EXPECT_EQ(v.substr(v.size() - 4), "\x1b[0m");
    EXPECT_TRUE(rovnake_rezimy(t.rezim(), povodny));
}

const zastaveny_pripad zastavene[] = {
    { "sigterm", SIGTERM, false },
    { "sigint", SIGINT, false },
    { "sighup", SIGHUP, false },
    { "sigquit", SIGQUIT, false },
    { "sigabrt", SIGABRT, false },
    { "sigsegv", SIGSEGV, false },
    { "sigtrap", SIGTRAP, false },
    { "sigsys", SIGSYS, false },
    { "sigterm_pri_fifo", SIGTERM, true },
};

INSTANTIATE_TEST_SUITE_P(, signal_pri_zastavenom_vystupe, testing::ValuesIn(zastavene),
    [](const testing::TestParamInfo<zastaveny_pripad>& i) { return std::string(i.param.meno); });

TEST_F(na_terminali, bez_ozveny_uz_pred_prvymi_bajtami)
{
    // Echo is off from the answer on: keys typed while a FIFO has no writer yet, or has one that
    // has sent nothing, never show; they stay typed ahead for the next answer.
    for (const bool pisatel_hned : { false, true }) {
        a.fifo("rura");
        terminal t(nastavenie());
        ASSERT_TRUE(t.cakaj_na(V));
        t.posli("rura\r");
        int fd = -1;
        if (pisatel_hned) {
            fd = otvor_fifo_na_zapis(a.cesta() + "/rura");
            ASSERT_GE(fd, 0) << "the FIFO was never opened";
            ASSERT_TRUE(cakaj_na_necinnost(t.pid()));
        } else {
            ASSERT_TRUE(cakaj_na_volanie(t.pid(), SYS_openat, 5000)) << "never opened it";
        }
        t.posli("k\r");
        if (!pisatel_hned)
            fd = otvor_fifo_na_zapis(a.cesta() + "/rura");
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, "prvy\n", 5), 5);
        close(fd);
        const int stav = t.skonci();
        EXPECT_TRUE(skoncil_nulou(stav)) << "status " << stav << ": " << t.vystup();
        EXPECT_EQ(t.vystup(), V + "rura\r\nprvy\r\n" + V + "k\r\n") << pisatel_hned;
        unlink((a.cesta() + "/rura").c_str());
    }
}

TEST_F(na_terminali, vypis_terminalu_ukaze_riadok_raz)
{
    // The terminal itself listed: a line typed at it shows once, as the listing writes it.
    terminal t(nastavenie());
    ASSERT_TRUE(otvor(t, "/dev/tty", "/dev/tty\r\n"));
    ASSERT_TRUE(cakaj_na_necinnost(t.pid()));
    ASSERT_TRUE(listuj(t, "ahoj\r", "ahoj\r\n"));
    ASSERT_TRUE(listuj(t, "\x04", V));
    EXPECT_TRUE(ukonci(t));
    EXPECT_EQ(t.vystup(), V + "/dev/tty\r\nahoj\r\n" + V + "k\r\n");
}

TEST_F(na_terminali, vlozenie_pri_cakani_otoci_jednu_stranu)
{
    // A bracketed paste (left on by an earlier program) at the wait is one key, whatever it
    // holds; its end marker alone is none.
    a.subor("80.txt", riadky(1, 80));
    terminal t(nastavenie());
    ASSERT_TRUE(otvor(t, "80.txt"));
    ASSERT_TRUE(listuj(t, "\x1b[200~abc\r\ndef\x1b[201~",
        "\r\n" + cls + s_crlf(riadky(24, 46) + "\n") + pozvanka));
    EXPECT_EQ(t.ticho(), "") << "turned more than one page";
    t.posli("\x1b[201~");
    EXPECT_EQ(t.ticho(), "") << "an end marker taken for a key";
    ASSERT_TRUE(listuj(t, "x", s_crlf(riadky(47, 69) + "\n") + pozvanka));
    ASSERT_TRUE(listuj(t, "x", s_crlf(riadky(70, 80)) + V));
    EXPECT_TRUE(ukonci(t));
}

TEST_F(na_terminali, vlozeny_nazov_otvori_a_caka)
{
#ifndef PREZERAC_S_EDITOROM
    GTEST_SKIP() << "built without libedit: no line editor at the prompt";
#endif
    // A name pasted with its line end: typed, it opens; the paste's end marker that follows
    // does not dismiss the first page.
    terminal t(nastavenie());
    ASSERT_TRUE(t.cakaj_na(V));
    ASSERT_TRUE(listuj(t, "\x1b[200~23.txt\r\x1b[201~", pozvanka));
    EXPECT_EQ(t.ticho(), "") << "the page did not wait";
    EXPECT_EQ(t.vystup(), V + "23.txt\r\n" + s_crlf(riadky(1, 23) + "\n") + pozvanka);
    ASSERT_TRUE(listuj(t, "x", V));
    EXPECT_TRUE(ukonci(t));
}

TEST_F(na_terminali, vyzva_za_riadkom_bez_konca_podla_terminfo)
{
#ifndef PREZERAC_S_EDITOROM
    GTEST_SKIP() << "built without libedit: no line editor at the prompt";
#endif
    // After a last line without its line end the prompt starts in the column that line left,
    // reached as the terminal's terminfo entry can: vt100 has no move to a column, vt52 not
    // even one of several columns right.
    struct pripad {
        const char* term;
        std::string na_stlpec; // to column 8, after "posledny"
    };
    const pripad pripady[] = {
        { "xterm", "\x1b[9G" },
        { "vt100", "\r\x1b[8C" },
        { "vt52",
            "\r"
                + opakuj("\x1b"
                         "C",
                    8) },
        { "ziadny-taky-terminal", "\x1b[9G" },
    };
    a.subor("bez.txt", "a\nposledny");
    for (const pripad& p : pripady) {
        nastavenie_terminalu n = nastavenie();
        n.term = p.term;
        terminal t(n);
        ASSERT_TRUE(t.cakaj_na(V)) << p.term;
        t.posli("bez.txt\r");
        ASSERT_TRUE(t.cakaj_na("posledny")) << p.term;
        // A hidden cell for each of the 8 columns, then the prompt once.
        EXPECT_TRUE(t.cakaj_na(opakuj(p.na_stlpec + " ", 8) + p.na_stlpec + V))
            << p.term << ": " << testing::PrintToString(t.zvysok());
        t.posli("k\r");
        EXPECT_TRUE(skoncil_nulou(t.skonci())) << p.term;
    }
}

} // namespace
