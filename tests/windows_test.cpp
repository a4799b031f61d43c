// The Windows build, prezerac.exe, run under wine: through pipes with Windows' line
// ends, and at a console (wine in a tmux pane, the screen read back with capture-pane).

#include "beh.h"
#include "pomocky.h"
#include "tmux.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

// capture-pane drops the blanks at the end of a row, so on the screen the prompt ends in ':'.
const std::string Vs = "Zadaj nazov suboru aj s priponou:";
const std::string Nw = "Taky subor nie je k dispozicii!\r\n";

// Text mode would end this file at its Ctrl-Z and change its lone LF and its CR LF.
const std::string bajty = std::string("pred\x1apo\r\nlen lf\nsamotne\rcr\r\n\xff\x00koniec", 36);

class windows_cez_rury : public testing::Test {
protected:
    void SetUp() override
    {
        a.subor("a.txt", "ahoj\r\nsvet\r\n");
        a.subor("30.txt", s_crlf(riadky(1, 30)));
        a.subor("\xc3\xbaloha.txt", "s diakritikou\r\n"); // úloha.txt
        a.subor("bajty", bajty);
        a.priecinok("pod");
    }
    adresar a;
};

TEST_F(windows_cez_rury, dialog)
{
    struct pripad {
        const char* meno;
        std::string vstup;
        std::string vystup;
    };
    const pripad pripady[] = {
        { "k", "k\r\n", V },
        { "velke_K", "K\r\n", V },
        { "prazdny_riadok", "\r\n", V },
        { "koniec_vstupu", "", V + "\r\n" },
        { "subor_chybajuci_priecinok", "a.txt\r\nnie.txt\r\npod\r\nk\r\n",
            V + "ahoj\r\nsvet\r\n" + V + Nw + V + Nw + V },
        { "kk_je_nazov", "kk\r\nk\r\n", V + Nw + V },
        { "bajty_bez_zmeny", "bajty\r\nk\r\n", V + bajty + V },
        { "nazov_v_utf8", "\xc3\xbaloha.txt\r\nk\r\n", V + "s diakritikou\r\n" + V },
        { "nazov_v_ansi", "\xfaloha.txt\r\nk\r\n", V + "s diakritikou\r\n" + V },
        // As Explorer's "Copy as path" gives a name: the quotes are no part of it.
        { "nazov_v_uvodzovkach", "\"a.txt\"\r\nk\r\n", V + "ahoj\r\nsvet\r\n" + V },
        { "uvodzovka_len_na_zaciatku", "\"a.txt\r\nk\r\n", V + Nw + V },
        // Devices are no files: refused before they are opened, so nothing waits for them.
        { "zariadenia", "aux\r\ncom1\r\nLPT1.txt\r\nprn\r\ncon\r\nCOM9 .log\r\npod\\aux.c\r\nk\r\n",
            V + Nw + V + Nw + V + Nw + V + Nw + V + Nw + V + Nw + V + Nw + V },
        // With a colon, and the console's own names: none waits on its device or echoes.
        { "zariadenia_s_dvojbodkou",
            "CON:\r\ncom1:\r\nCONIN$\r\nconin$:\r\nCONOUT$\r\npod\\con:\r\nLPT1:\r\nx:\r\nk\r\n",
            V + Nw + V + Nw + V + Nw + V + Nw + V + Nw + V + Nw + V + Nw + V + Nw + V },
        // Answer files as Windows tools leave them: CR CR LF line ends (no Windows name ends
        // in a CR), two Notepad files joined with `copy`, `cmd /u`'s UTF-16 with no mark.
        { "cr_cr_lf", "a.txt\r\r\n\"a.txt\"\r\r\r\nk\r\n",
            V + "ahoj\r\nsvet\r\n" + V + "ahoj\r\nsvet\r\n" + V },
        { "znacka_v_kazdej_odpovedi",
            "\xef\xbb\xbf"
            "a.txt\r\n\xef\xbb\xbf"
            "a.txt\r\n\xef\xbb\xbf"
            "k\r\n",
            V + "ahoj\r\nsvet\r\n" + V + "ahoj\r\nsvet\r\n" + V },
        { "utf16le_bez_znacky", v_kodovani("\xc3\xbaloha.txt\r\na.txt\r\nk\r\n", "UTF-16LE"),
            V + "s diakritikou\r\n" + V + "ahoj\r\nsvet\r\n" + V },
        { "nul_je_prazdny", "nul\r\nk\r\n", V + V },
        { "nul_s_dvojbodkou_je_prazdny", "NUL:\r\npod\\nul:\r\nk\r\n", V + V + V },
    };
    for (const pripad& p : pripady) {
        const vysledok v = spusti_cez_rury(p.vstup, a.cesta(), {}, 30000);
        ASSERT_FALSE(v.vyprsal) << p.meno;
        EXPECT_EQ(v.vystup, p.vystup) << p.meno;
        EXPECT_TRUE(skoncil_nulou(v.stav)) << p.meno;
    }
}

/// A Unix path as wine's drive Z: names it.
std::string windows_cesta(std::string p)
{
    for (char& c : p)
        if (c == '/')
            c = '\\';
    return "Z:" + p;
}

/// The test's named-pipe server (tests/windows/rura_server.cpp) on \\.\pipe\<meno>, running
/// while the object lives; what it recorded of its clients is read back from a file.
class rura_server {
public:
    rura_server(const std::string& meno, const std::string& zaznam)
        : meno_(meno)
        , zaznam_(zaznam)
    {
        spusti();
    }
    ~rura_server()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    rura_server(const rura_server&) = delete;
    rura_server& operator=(const rura_server&) = delete;

    /// What it has recorded: "pripraveny" once the pipe is there, then a row per client.
    std::string zaznam() const
    {
        std::ifstream f(zaznam_, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    /// Waits for the pipe; a server that wine failed to start is started once more at once.
    bool cakaj_na_ruru(std::chrono::milliseconds ms)
    {
        for (auto koniec = std::chrono::steady_clock::now() + ms;
             std::chrono::steady_clock::now() < koniec; std::this_thread::sleep_for(50ms)) {
            if (zaznam().find("pripraveny") != std::string::npos)
                return true;
            if (!znova_ && pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                std::ifstream f(zaznam_ + ".chyby", std::ios::binary);
                const std::string chyby(
                    (std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
                if (!wine_nezacal(chyby))
                    return false;
                znova_ = true;
                oznam_zlyhanie_wine(RURA_SERVER_EXE);
                spusti();
            }
        }
        return false;
    }

private:
    void spusti()
    {
        pid_ = fork();
        if (pid_ == 0) {
            // Its standard error apart, where wine's own failure to start can be read.
            const int f = open((zaznam_ + ".chyby").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (f >= 0)
                dup2(f, STDERR_FILENO);
            const std::string z = windows_cesta(zaznam_);
            execl(WINE64, WINE64, RURA_SERVER_EXE, meno_.c_str(), z.c_str(), nullptr);
            _exit(127);
        }
    }

    std::string meno_;
    std::string zaznam_;
    pid_t pid_ = -1;
    bool znova_ = false;
};

/// The pipe `rura` in every spelling that reaches it (slashes either way, the Win32, NT and
/// GLOBALROOT namespaces, a share's pipes), and devices by names with anything after a colon or
/// dot: none of them a file to list.
std::vector<std::string> mena_rury_a_zariadeni(const std::string& rura)
{
    return {
        "\\\\.\\pipe\\" + rura,
        "//./pipe/" + rura,
        "\\\\?\\pipe\\" + rura,
        "\\??\\pipe\\" + rura,
        "/?"
        "?/pipe/"
            + rura,
        "\\\\?\\GLOBALROOT\\Device\\NamedPipe\\" + rura,
        "\\\\.\\GLOBALROOT\\Device\\NamedPipe\\" + rura,
        "\\/./pipe/" + rura,
        "/\\.\\pipe\\" + rura,
        "\\\\localhost\\pipe\\" + rura,
        "\\\\?\\UNC\\localhost\\PIPE\\" + rura,
        "\"//./pipe/" + rura + "\"",
        "COM1:foo",
        "COM1:.txt",
        "com1.:x",
        "pod\\lpt2 .:x",
        "C:AUX",
        "com0.log",
        "CONERR$",
        "clock$:",
        "//./PhysicalDrive0",
        "\\\\?\\PhysicalDrive0",
        "\\??\\PhysicalDrive0",
        "\\\\.\\C:",
        "\\\\?\\C:",
        "\\\\?\\Volume{00000000-0000-0000-0000-000000000000}\\",
    };
}

TEST_F(windows_cez_rury, rura_a_zariadenia_v_kazdom_zapise)
{
    // Whoever controls an answer file or a pasted name must not make the viewer connect to a
    // pipe (where its server would keep it waiting and act as the user) or read a device,
    // whatever the spelling: slashes either way, the Win32, NT and GLOBALROOT namespaces, a
    // share's pipes, device names with anything after a colon or dot.
    const std::string meno = "prezerac_test_" + std::to_string(getpid());
    rura_server server(meno, a.cesta() + "/zaznam.txt");
    ASSERT_TRUE(server.cakaj_na_ruru(60s)) << server.zaznam();
    const std::vector<std::string> mena = mena_rury_a_zariadeni(meno);
    std::string vstup, vystup = V;
    for (const std::string& m : mena) {
        vstup += m + "\r\n";
        vystup += Nw + V;
    }
    // A file by the Win32 namespace's own spelling of a drive's path is still a file.
    vstup += "\\\\?\\" + windows_cesta(a.cesta()) + "\\a.txt\r\nk\r\n";
    vystup += "ahoj\r\nsvet\r\n" + V;
    const vysledok v = spusti_cez_rury(vstup, a.cesta(), {}, 60000);
    ASSERT_FALSE(v.vyprsal) << "waited on a pipe or a device: " << server.zaznam();
    EXPECT_EQ(rozdiel(v.vystup, vystup), "");
    EXPECT_TRUE(skoncil_nulou(v.stav));
    EXPECT_EQ(server.zaznam(), "pripraveny\n") << "a client connected to the pipe";
}

/// Whether the Slovak locale is there for wine to take its code pages from (852, 1250).
bool slovenske_stranky()
{
    static const bool su = std::system("locale -a 2>/dev/null | grep -qi '^sk_SK.utf-\\?8$'") == 0;
    return su;
}

/// Files whose names in 852 or in 1250 happen to be valid UTF-8 too, made in `a`; the answers
/// that name them in the page, and what listing them writes.
struct mena_v_strankach {
    std::string mena_852, vypis_852, mena_1250, vypis_1250;
};

mena_v_strankach zaloz_mena_v_strankach(const adresar& a)
{
    mena_v_strankach z { {}, V, {}, V };
    for (const char* m : { "t\xc4\x9b\xc5\xbe"
                           "ba",
             "\xc4\x8e\xc3\xa1"
             "blice",
             "lo\xc4\x8f\xc3\xa1k" }) { // těžba, Ďáblice, loďák
        a.subor(std::string(m) + ".txt", std::string(m) + "\r\n");
        z.mena_852 += std::string(m) + ".txt\r\n";
        z.vypis_852 += std::string(m) + "\r\n" + V;
    }
    for (const char* m : { "V\xc3\x9d\xc5\xa0KA",
             "\xc3\x9a\xc5\xbd"
             "AS" }) { // VÝŠKA, ÚŽAS
        a.subor(std::string(m) + ".txt", "ascii\r\n");
        z.mena_1250 += std::string(m) + ".txt\r\n";
        z.vypis_1250 += "ascii\r\n" + V;
    }
    return z;
}

TEST_F(windows_cez_rury, odpovede_ako_ich_pisu_nastroje_windows)
{
    // With a Slovak Windows' code pages: 852 for the console, as cmd writes names into a pipe
    // or a file, and 1250 for the rest of Windows.
    if (!slovenske_stranky())
        GTEST_SKIP() << "needs the sk_SK.UTF-8 locale (localedef -i sk_SK -f UTF-8 sk_SK.UTF-8)";
    const std::string caj = "\xc4\x8d"
                            "aj.txt"; // čaj.txt
    const std::string emil = "\xc4\x9a"
                             "mil.txt"; // Ěmil.txt: 1A 01 in UTF-16LE
    const std::string uloha = "\xc3\xbaloha.txt"; // úloha.txt
    a.subor(caj, "caj\r\n");
    a.subor(emil, "emil\r\n");
    const std::string mena = uloha + "\r\n" + caj + "\r\n" + emil + "\r\nk\r\nnie\r\n";
    const std::string vypis = V + "s diakritikou\r\n" + V + "caj\r\n" + V + "emil\r\n" + V;
    const mena_v_strankach z = zaloz_mena_v_strankach(a);
    struct pripad {
        const char* meno;
        std::string vstup;
        std::string vystup;
    };
    const pripad pripady[] = {
        { "utf8", mena, vypis },
        { "utf8_so_znackou", "\xef\xbb\xbf" + mena, vypis },
        { "utf16le_so_znackou", v_kodovani("\xef\xbb\xbf" + mena, "UTF-16LE"), vypis },
        { "utf16be_so_znackou", v_kodovani("\xef\xbb\xbf" + mena, "UTF-16BE"), vypis },
        { "utf16le_bez_cr", v_kodovani("\xef\xbb\xbf" + uloha + "\nk\n", "UTF-16LE"),
            V + "s diakritikou\r\n" + V },
        { "oem_852_z_cmd", v_kodovani(uloha + "\r\n" + caj + "\r\nk\r\n", "CP852"),
            V + "s diakritikou\r\n" + V + "caj\r\n" + V },
        { "ansi_1250", v_kodovani(uloha + "\r\n" + caj + "\r\n" + emil + "\r\nk\r\n", "CP1250"),
            vypis },
        // Names whose bytes in 852 or 1250 happen to be valid UTF-8 too: the reading that
        // names a file that is there wins.
        { "oem_852_aj_platne_utf8", v_kodovani(z.mena_852 + "k\r\n", "CP852"), z.vypis_852 },
        { "ansi_1250_aj_platne_utf8", v_kodovani(z.mena_1250 + "k\r\n", "CP1250"), z.vypis_1250 },
        { "ctrl_z_konci",
            "a.txt\r\n\x1a"
            "k\r\n",
            V + "ahoj\r\nsvet\r\n" + V + "\r\n" },
    };
    for (const pripad& p : pripady) {
        moznosti_rur m;
        m.ms = 30000;
        m.prostredie = { { "LANG", "sk_SK.UTF-8" } };
        const vysledok v = spusti_cez_rury(p.vstup, a.cesta(), m);
        ASSERT_FALSE(v.vyprsal) << p.meno;
        EXPECT_EQ(rozdiel(v.vystup, p.vystup), "") << p.meno;
        EXPECT_TRUE(skoncil_nulou(v.stav)) << p.meno;
    }
}

// A page break into a pipe: no pause and no cls, but what it writes on POSIX with no terminal.
const std::string Zw = s_crlf(Z);

TEST_F(windows_cez_rury, vypis_so_zlomom)
{
    const vysledok v = spusti_cez_rury("30.txt\r\nk\r\n", a.cesta(), {}, 30000);
    ASSERT_FALSE(v.vyprsal);
    EXPECT_EQ(v.vystup, V + s_crlf(riadky(1, 23)) + Zw + s_crlf(riadky(24, 30)) + V);
    EXPECT_TRUE(skoncil_nulou(v.stav));
}

TEST_F(windows_cez_rury, ziadna_odpoved_sa_nestrati)
{
    // Far more answers than the C library reads ahead, each with a page break: the wait takes
    // none of their bytes, so every file is listed.
    const std::string meno = "subor_s_dlhym_nazvom_styridsat_znakov.txt";
    ASSERT_EQ(meno.size(), 41u);
    a.subor(meno, s_crlf(riadky(1, 30)));
    const vysledok v = spusti_cez_rury(opakuj(meno + "\r\n", 120) + "k\r\n", a.cesta(), {}, 60000);
    ASSERT_FALSE(v.vyprsal);
    EXPECT_EQ(
        rozdiel(v.vystup, V + opakuj(s_crlf(riadky(1, 23)) + Zw + s_crlf(riadky(24, 30)) + V, 120)),
        "");
    EXPECT_TRUE(skoncil_nulou(v.stav));
}

TEST_F(windows_cez_rury, neskorsia_odpoved_cela)
{
    // An answer that arrives after a page break has passed is read whole.
    a.subor("nonl.txt", "bez konca");
    nastavenie_terminalu n;
    n.adresar = a.cesta();
    n.bez_terminalu = true;
    terminal t(n);
    ASSERT_TRUE(t.cakaj_na(V, 40000)) << t.vystup();
    t.posli("30.txt\r\n");
    ASSERT_TRUE(t.cakaj_na(s_crlf(riadky(24, 30)) + V, 40000)) << t.vystup();
    t.posli("nonl.txt\r\n");
    ASSERT_TRUE(t.cakaj_na("bez konca" + V, 40000)) << t.vystup();
    t.posli("k\r\n");
    EXPECT_TRUE(skoncil_nulou(t.skonci(40000)));
}

TEST_F(windows_cez_rury, vystup_zlyha)
{
    // A full disk ends the program with status 1 and a word on the error stream, as on POSIX.
    moznosti_rur m;
    m.vystup_do = "/dev/full";
    m.vstup_otvoreny = true; // a further turn would wait for an answer that never comes
    m.ms = 30000;
    const vysledok v = spusti_cez_rury("a.txt\r\n", a.cesta(), m);
    ASSERT_FALSE(v.vyprsal);
    EXPECT_TRUE(WIFEXITED(v.stav) && WEXITSTATUS(v.stav) == 1) << "status " << v.stav;
    EXPECT_EQ(v.chyby, "Neda sa zapisat vystup.\r\n");
}

TEST_F(windows_cez_rury, vlastny_vystup_sa_nevypise)
{
    // prezerac.exe > out.txt answered out.txt, by any name of that file (the same volume and
    // file index): listing it would read back what it writes until the disk is full. Another
    // file still lists. The size limit ends a run that does list it.
    const std::string subor = a.cesta() + "/out.txt";
    a.subor("out.txt", "stary obsah\r\n"); // truncated, not replaced: the link stays its name
    ASSERT_EQ(link(subor.c_str(), (a.cesta() + "/odkaz.txt").c_str()), 0);
    moznosti_rur m;
    m.vystup_do = "out.txt";
    m.najvacsi_subor = 1 << 20;
    m.ms = 30000;
    const vysledok v = spusti_cez_rury(
        "out.txt\r\n.\\OUT.TXT\r\nZ:" + subor + "\r\nodkaz.txt\r\na.txt\r\nk\r\n", a.cesta(), m);
    ASSERT_FALSE(v.vyprsal);
    EXPECT_TRUE(skoncil_nulou(v.stav)) << "status " << v.stav << " " << v.chyby;
    std::ifstream f(subor, std::ios::binary);
    const std::string zapisane { std::istreambuf_iterator<char>(f), {} };
    EXPECT_EQ(zapisane, V + Nw + V + Nw + V + Nw + V + Nw + V + "ahoj\r\nsvet\r\n" + V);
}

/// prezerac.exe at a console: wine in a pane of a private tmux server. Keys are typed once the
/// prompt is there and every process at the console has come to rest (cakaj_na_pokoj): wine
/// echoes a second time the keys that come before the read has begun, and after the prompt
/// nothing but the read is left for prezerac.exe to wait in.
class konzola : public okno_tmux {
public:
    /// `presmerovanie`: what the shell adds after the program, such as "> vystup.txt"; `lang`:
    /// the locale wine takes its code pages from (sk_SK.UTF-8: 852 and 1250).
    explicit konzola(const std::string& adresar, const std::string& presmerovanie = "",
        const std::string& lang = "C.UTF-8")
        : okno_tmux("cd '" + adresar + "' && LANG=" + lang + " WINEDEBUG=-all WINEPREFIX='"
            + WINEPREFIX + "' " + WINE64 + " '" + PREZERAC_EXE + "' " + presmerovanie)
    {
    }
    /// With ComSpec naming `comspec` (a Windows path): wine takes ComSpec from its registry,
    /// so the command processor sets it and starts us. It is named whole: wine would
    /// take a cmd.exe in the working directory first.
    konzola(const std::string& adresar, const std::string& comspec, bool,
        const std::string& presmerovanie = "")
        : okno_tmux("cd '" + adresar + "' && LANG=C.UTF-8 WINEDEBUG=-all WINEPREFIX='" + WINEPREFIX
            + "' " + WINE64 + " 'C:\\windows\\system32\\cmd.exe' /c 'set ComSpec=" + comspec + "&& "
            + windows_cesta(PREZERAC_EXE) + "' " + presmerovanie)
    {
    }
};

class windows_na_konzole : public testing::Test {
protected:
    void SetUp() override
    {
        a.subor("30.txt", s_crlf(riadky(1, 30)));
        a.subor("\xc3\xbaloha.txt", "s diakritikou\r\n");
    }
    adresar a;
};

TEST_F(windows_na_konzole, strana_caka_na_klaves_potom_zmaze)
{
    konzola k(a.cesta());
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    k.pis("30.txt");
    k.klaves("Enter");
    // At rest with the wait's invitation on the screen, the command processor waiting for
    // a key: nothing more comes by itself.
    // The window's 24 rows hold 22 lines, the blank line and the invitation.
    ASSERT_TRUE(k.cakaj_na("riadok 22\n\nPress any key") && k.cakaj_na_pokoj()) << k.obrazovka();
    EXPECT_EQ(k.obrazovka().find("riadok 23"), std::string::npos) << "did not wait for a key";
    EXPECT_NE(k.obrazovka().find("riadok 1\n"), std::string::npos) << k.obrazovka();

    k.klaves("x");
    ASSERT_TRUE(k.cakaj_na("riadok 30\n" + Vs)) << k.obrazovka();
    // Cleared: the next page stands at the top of the screen.
    EXPECT_EQ(k.obrazovka().rfind("riadok 23\n", 0), 0u) << k.obrazovka();

    k.pis("k");
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

TEST_F(windows_na_konzole, strana_podla_riadkov_konzoly)
{
    // The console's window holds a page of lines that wrap: 11 lines of two rows each, the
    // blank line and the invitation in its 24 rows, none scrolled away unread. A line taller
    // than the window stands on a page of its own; the short lines after it fill the next.
    std::string obsah;
    for (int i = 1; i <= 22; ++i)
        obsah += "riadok " + std::string(i < 10 ? "0" : "") + std::to_string(i) + " "
            + std::string(90, 'x') + "\r\n";
    a.subor("d.txt", obsah + "vysoky " + std::string(3000, 'v') + "\r\n" + s_crlf(riadky(1, 5)));
    konzola k(a.cesta());
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    k.pis("d.txt");
    k.klaves("Enter");
    struct strana {
        const char *prvy, *posledny, *dalsi;
    };
    for (const strana& st : { strana { "riadok 01", "riadok 11", "riadok 12" },
             strana { "riadok 12", "riadok 22", "vysoky" } }) {
        ASSERT_TRUE(k.cakaj_na(std::string(st.posledny) + " x") && k.cakaj_na("\n\nPress any key")
            && k.cakaj_na_pokoj())
            << k.obrazovka();
        const std::string obr = k.obrazovka();
        if (std::string(st.prvy) == "riadok 01")
            EXPECT_NE(obr.find(st.prvy), std::string::npos) << obr;
        else
            EXPECT_EQ(obr.rfind(st.prvy, 0), 0u) << obr;
        EXPECT_EQ(obr.find(st.dalsi), std::string::npos) << obr;
        k.klaves("x");
    }
    ASSERT_TRUE(k.cakaj_na(std::string(40, 'v') + "\n\nPress any key") && k.cakaj_na_pokoj())
        << k.obrazovka();
    EXPECT_EQ(k.obrazovka().find("riadok 1\n"), std::string::npos) << k.obrazovka();
    k.klaves("x");
    ASSERT_TRUE(k.cakaj_na_pokoj());
    EXPECT_EQ(k.obrazovka().rfind(riadky(1, 5) + Vs, 0), 0u) << k.obrazovka();
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

TEST_F(windows_na_konzole, prikazovy_procesor_bez_autorun)
{
    // A command processor that shows how it was started: with /d, so that no AutoRun command
    // of the registry runs at each page break.
    konzola k(a.cesta(), "Z:" + std::string(UKAZ_PRIKAZ_EXE), true);
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    k.pis("30.txt");
    k.klaves("Enter");
    ASSERT_TRUE(k.cakaj_na("riadok 30\n" + Vs)) << k.obrazovka();
    // The command lines as one text: a long path wraps them on the screen, at a blank too.
    std::string obrazovka = k.obrazovka_spojena();
    obrazovka.erase(std::remove(obrazovka.begin(), obrazovka.end(), '\n'), obrazovka.end());
    EXPECT_NE(obrazovka.find("\" /d /c pause]ADRESAR["), std::string::npos) << k.obrazovka();
    EXPECT_NE(obrazovka.find("\" /d /c cls]ADRESAR["), std::string::npos) << k.obrazovka();
    // In the system's folder, never in the one being listed (a share's folder would have cmd
    // warn of its UNC path at every page break).
    std::transform(obrazovka.begin(), obrazovka.end(), obrazovka.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_NE(obrazovka.find("adresar[c:\\windows\\system32]prikaz["), std::string::npos)
        << k.obrazovka();
    EXPECT_NE(obrazovka.find("adresar[c:\\windows\\system32]riadok 23"), std::string::npos)
        << k.obrazovka();
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

TEST_F(windows_na_konzole, prikazovy_procesor_nededi_subor)
{
    // The command processor gets the console and nothing else of ours: not the file being
    // listed, nor a file our own error output goes to.
    for (const char* hladany : { "30.txt", "chyby.txt" }) {
        konzola k(a.cesta(),
            "Z:" + std::string(UKAZ_PRIKAZ_EXE) + "&& set HLADANY_SUBOR=" + windows_cesta(a.cesta())
                + "\\" + hladany,
            true, "2> chyby.txt");
        ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << hladany << k.obrazovka();
        k.pis("30.txt");
        k.klaves("Enter");
        ASSERT_TRUE(k.cakaj_na("riadok 30\n" + Vs)) << hladany << k.obrazovka();
        // Once for "pause", once for "cls".
        const std::string obrazovka = k.obrazovka();
        std::size_t n = 0;
        for (std::size_t i = 0; (i = obrazovka.find("ZDEDENE[", i)) != std::string::npos; ++i) {
            EXPECT_EQ(obrazovka.compare(i, 10, "ZDEDENE[0]"), 0) << hladany << obrazovka;
            ++n;
        }
        EXPECT_EQ(n, 2u) << hladany << obrazovka;
        k.klaves("Enter");
        EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << hladany << k.obrazovka();
    }
}

TEST_F(windows_na_konzole, bez_prikazoveho_procesora_caka_sam)
{
    // ComSpec names a file that is no program: the wait and the clearing are the program's
    // own, so no page scrolls past unread.
    a.subor("nie_program.exe", "text\r\n");
    konzola k(a.cesta(), windows_cesta(a.cesta()) + "\\nie_program.exe", true);
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    k.pis("30.txt");
    k.klaves("Enter");
    // capture-pane drops the invitation's last blank.
    ASSERT_TRUE(k.cakaj_na("riadok 22\n\n" + pozvanka.substr(0, pozvanka.size() - 1)))
        << k.obrazovka();
    ASSERT_TRUE(k.cakaj_na_pokoj());
    EXPECT_EQ(k.obrazovka().find("riadok 23"), std::string::npos) << "did not wait for a key";
    k.klaves("x");
    ASSERT_TRUE(k.cakaj_na("riadok 30\n" + Vs)) << k.obrazovka();
    EXPECT_EQ(k.obrazovka().rfind("riadok 23\n", 0), 0u) << k.obrazovka();
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

TEST_F(windows_na_konzole, prikazovy_procesor_nie_z_priecinka)
{
    // A ComSpec that is no absolute path to a file that is there: the system's cmd.exe
    // waits, never a cmd.exe left in the folder being listed.
    std::filesystem::copy_file(UKAZ_PRIKAZ_EXE, a.cesta() + "/cmd.exe");
    a.priecinok("pod");
    std::filesystem::copy_file(UKAZ_PRIKAZ_EXE, a.cesta() + "/pod/cmd.exe");
    for (const char* comspec : { "cmd.exe", "pod\\cmd.exe", "C:\\nie\\je\\cmd.exe" }) {
        konzola k(a.cesta(), comspec, true);
        ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << comspec << k.obrazovka();
        k.pis("30.txt");
        k.klaves("Enter");
        ASSERT_TRUE(k.cakaj_na("riadok 22\n\nPress any key") && k.cakaj_na_pokoj())
            << comspec << k.obrazovka();
        EXPECT_EQ(k.obrazovka().find("riadok 23"), std::string::npos) << "did not wait";
        k.klaves("x");
        ASSERT_TRUE(k.cakaj_na("riadok 30\n" + Vs)) << comspec << k.obrazovka();
        EXPECT_EQ(k.obrazovka().find("PRIKAZ["), std::string::npos) << comspec << k.obrazovka();
        // The system's own "pause" waited, not the program's.
        EXPECT_EQ(k.obrazovka().find(pozvanka.substr(0, 20)), std::string::npos)
            << comspec << k.obrazovka();
        k.klaves("Enter");
        EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << comspec << k.obrazovka();
    }
}

TEST_F(windows_na_konzole, tab_s_presmerovanym_vystupom_nestrati_riadok)
{
    // With output in a file nothing completes, as nothing of it would be seen: a Tab is a
    // character of the line, which is answered like any other.
    a.subor("a.txt", "ahoj\r\n");
    konzola k(a.cesta(), "> vystup.txt");
    // The prompt is in the file, and the program at rest after it: its read has begun.
    const auto po_vyzve = [&](const std::string& vystup) {
        const auto koniec = std::chrono::steady_clock::now() + 40s;
        for (;;) {
            std::ifstream f(a.cesta() + "/vystup.txt", std::ios::binary);
            const std::string je { std::istreambuf_iterator<char>(f), {} };
            if (je == vystup)
                return k.cakaj_na_pokoj();
            if (std::chrono::steady_clock::now() > koniec) {
                ADD_FAILURE() << testing::PrintToString(je);
                return false;
            }
            std::this_thread::sleep_for(20ms);
        }
    };
    ASSERT_TRUE(po_vyzve(V)) << k.obrazovka();
    k.pis("a.t");
    k.klaves("Tab");
    ASSERT_TRUE(k.cakaj_na_pokoj()) << k.obrazovka();
    k.pis("xt");
    k.klaves("Enter");
    ASSERT_TRUE(po_vyzve(V + Nw + V)) << k.obrazovka();
    k.pis("a.txt");
    k.klaves("Enter");
    ASSERT_TRUE(po_vyzve(V + Nw + V + "ahoj\r\n" + V)) << k.obrazovka();
    k.pis("k");
    k.klaves("Enter");
    ASSERT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
    std::ifstream f(a.cesta() + "/vystup.txt", std::ios::binary);
    const std::string vystup((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(vystup, V + Nw + V + "ahoj\r\n" + V);
}

TEST_F(windows_na_konzole, nazov_s_diakritikou)
{
    konzola k(a.cesta());
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    k.pis("\xc3\xbaloha.txt");
    k.klaves("Enter");
    ASSERT_TRUE(k.cakaj_na("s diakritikou\n" + Vs)) << k.obrazovka();
    EXPECT_EQ(k.obrazovka().find("Taky subor"), std::string::npos);
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

struct obsah_pripad {
    const char* meno;
    std::string obsah; // of the file "s.txt"
    std::string obrazovka; // the rows the screen then holds
    std::string nesmie = {}; // what must not be on it
    std::string po_klavese = {}; // after a key at the page's wait, if it has one
};

std::ostream& operator<<(std::ostream& o, const obsah_pripad& p)
{
    return o << p.meno;
}

const std::string c_s_mackom = "\xc4\x8d"; // č
const std::string prilis = "Pr\xc3\xadli\xc5\xa1 \xc5\xbeltu\xc4\x8dk\xc3\xbd k\xc3\xb4\xc5\x88";

/// `text` (UTF-8) in the page iconv calls `stranka`, with CR LF line ends.
std::string v_stranke(const std::string& text, const char* stranka)
{
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return v_kodovani(crlf, stranka);
}

const std::string nemecky = "Größe der Straße: 25°C ±2.\nÜber die Brücke gehen wir.\n";
const std::string rusky = "Съешь же ещё этих мягких булок.\nДа выпей чаю, пожалуйста.\n";

// The console's code page under wine here is 437: its letters are written out in UTF-8 below,
// as capture-pane gives them.
const obsah_pripad obsah_pripady[] = {
    // A DOS file of another family than the console's page, drawn with its own letters.
    { "ibm850_nemecky", v_stranke(nemecky, "CP850"), "s.txt\n" + nemecky + Vs },
    { "ibm866_rusky", v_stranke(rusky, "CP866"), "s.txt\n" + rusky + Vs },
    // Each code page reads as its letters at the console, whatever the console's own page.
    { "windows_1250", veta_1250 + "\r\n", "s.txt\n" + veta_utf8 + "\n" + Vs },
    { "iso_8859_2", veta_8859_2 + "\r\n", "s.txt\n" + veta_utf8 + "\n" + Vs },
    { "ibm852", veta_852 + "\r\n", "s.txt\n" + veta_utf8 + "\n" + Vs },
    { "utf16le", utf16le("Hello\r\n"), "s.txt\nHello\n" + Vs, "\xe2\x96\xa0" }, // ■
    { "pismena", prilis + "\r\n", "s.txt\n" + prilis + "\n" + Vs },
    { "kodova_stranka", "caf\x82 \xb3\r\n", "s.txt\ncaf\xc3\xa9 \xe2\x94\x82\n" + Vs }, // café │
    { "bom", "\xef\xbb\xbfs bom\r\n", "s.txt\ns bom\n" + Vs, "\xe2\x88\xa9" }, // ∩
    // A byte ahead shifts the letters so that the end of the first 128 KiB block cuts one.
    // 65601 columns: 820 full rows and one letter, a page of its own.
    { "pismeno_cez_hranicu_bloku", "x" + opakuj(c_s_mackom, 65600) + "\r\n",
        opakuj(c_s_mackom, 80) + "\n" + c_s_mackom + "\n\nPress any key", "\xe2\x94\x80",
        Vs }, // ─, what C4 is in 437
    { "neplatne_a_neuplne", "\xc4 \xe2\x82 \xc0\xaf \xed\xa0\x80 koniec\xc4",
        "s.txt\n\xe2\x94\x80 \xce\x93\xc3\xa9 \xe2\x94\x94\xc2\xbb \xcf\x86\xc3\xa1\xc3\x87 "
        "koniec\xe2\x94\x80"
            + Vs }, // ─ Γé └» φáÇ koniec─
    // A file's controls are shown, so nothing of it is overwritten or obeyed.
    { "samotny_cr", "safe\rEVIL\r\n", "s.txt\nsafe^MEVIL\n" + Vs },
    { "backspace", "back\b\b\b\bXX\r\n", "s.txt\nback^H^H^H^HXX\n" + Vs },
    { "zvonec_a_titul", "zvon\a \x1b]2;PWNED\atitul\r\n",
        "s.txt\nzvon^G ^[]2;PWNED^Gtitul\n" + Vs },
    { "kurzor_a_mazanie", "pred\x1b[2J\x1b[Hpo\x7f\r\n", "s.txt\npred^[[2J^[[Hpo^?\n" + Vs },
    { "c1_znak",
        "a\xc2\x9b"
        "6n\r\n",
        "s.txt\na<U+009B>6n\n" + Vs },
    { "farba_nie_ako_text", "\x1b[31mcervena\x1b[0m\r\n", "s.txt\ncervena\n" + Vs, "[31m" },
};

class windows_obsah : public windows_na_konzole,
                      public testing::WithParamInterface<obsah_pripad> { };

TEST_P(windows_obsah, na_konzole)
{
    const obsah_pripad& p = GetParam();
    a.subor("s.txt", p.obsah);
    konzola k(a.cesta());
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    k.pis("s.txt");
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na(p.obrazovka, 30s)) << k.obrazovka();
    if (!p.nesmie.empty()) {
        EXPECT_EQ(k.obrazovka().find(p.nesmie), std::string::npos) << k.obrazovka();
    }
    if (!p.po_klavese.empty()) {
        ASSERT_TRUE(k.cakaj_na_pokoj());
        k.klaves("x");
        EXPECT_TRUE(k.cakaj_na(p.po_klavese, 30s)) << k.obrazovka();
    }
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

INSTANTIATE_TEST_SUITE_P(, windows_obsah, testing::ValuesIn(obsah_pripady),
    [](const testing::TestParamInfo<obsah_pripad>& i) { return std::string(i.param.meno); });

/// The screen's row just before the last "koniec" row.
std::string riadok_pred_koncom(const std::string& obrazovka)
{
    const std::size_t koniec = obrazovka.rfind("\nkoniec\n");
    const std::size_t od = obrazovka.rfind('\n', koniec - 1);
    return obrazovka.substr(od + 1, koniec - od - 1);
}

TEST_F(windows_na_konzole, utf16_par_cez_hranicu_bloku)
{
    // A UTF-16 surrogate pair that the end of the first 128 KiB block cuts in two is drawn as
    // the same pair inside a block (whatever the console draws for it), after the same 14
    // letters of its row, and the text after it comes whole.
    const std::string par("\x3d\xd8\x00\xde", 4); // U+1F600
    const std::string za = utf16le("\r\nkoniec\r\n").substr(2);
    a.subor("vnutri.txt", utf16le(opakuj("a", 14)) + par + za);
    // The mark, then 65534 units: the pair starts two bytes before the block's end.
    a.subor("cez.txt", utf16le(opakuj("a", 65534)) + par + za);
    konzola k(a.cesta());
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_ticho(300ms)) << k.obrazovka();
    k.pis("vnutri.txt");
    k.klaves("Enter");
    ASSERT_TRUE(k.cakaj_na("koniec\n" + Vs)) << k.obrazovka();
    const std::string vnutri = riadok_pred_koncom(k.obrazovka());
    ASSERT_EQ(vnutri.rfind(opakuj("a", 14), 0), 0u) << vnutri;
    k.pis("cez.txt");
    k.klaves("Enter");
    // A line taller than the window stands on a page of its own.
    ASSERT_TRUE(k.cakaj_na(opakuj("a", 80) + "\n" + vnutri + "\n\nPress any key")) << k.obrazovka();
    ASSERT_TRUE(k.cakaj_na_pokoj());
    k.klaves("x");
    ASSERT_TRUE(k.cakaj_na("koniec\n" + Vs)) << k.obrazovka();
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

TEST_F(windows_na_konzole, poznamka_1250_na_konzole_852)
{
    // A Slovak Windows: the console in 852, the rest in 1250. A one-line note written in
    // Notepad's 1250 reads as its letters, not as the console's 852 (Nßkupnř ... vajÝŔka).
    if (!slovenske_stranky())
        GTEST_SKIP() << "needs the sk_SK.UTF-8 locale (localedef -i sk_SK -f UTF-8 sk_SK.UTF-8)";
    const std::string poznamka = "N\xc3\xa1kupn\xc3\xbd zoznam: mlieko, chlieb, maslo, "
                                 "vaj\xc3\xad\xc4\x8dka";
    a.subor("n.txt", v_stranke(poznamka + "\n", "CP1250"));
    konzola k(a.cesta(), "", "sk_SK.UTF-8");
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    k.pis("n.txt");
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("n.txt\n" + poznamka + "\n" + Vs, 30s)) << k.obrazovka();
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

TEST_F(windows_na_konzole, farby_suboru_ako_atributy_konzoly)
{
    // wine's console draws the console's attributes as colour sequences, so capture-pane reads
    // them back: console red as 31, bright green as 92, a control in black on grey, a dark
    // grey that would have been black on black as 90. (It draws a
    // blank by erasing to the end of the row, so a background is checked only under letters.)
    // A sequence of 239 bytes, as a generated log may write: bright red at its end.
    const std::string dlha_cervena = "\x1b[" + opakuj("38;2;10;20;30;", 16) + "38;2;255;0;0m";
    a.subor("f.txt",
        "\x1b[31mcervena\x1b[0m \x1b[1;32mjasna\x1b[m \x1b[38;5;21mmodra\x1b[m\r\n"
        "\x1b[44mPOZADIE\x1b[49mx\r\nzly\rcr\r\n\x1b[38;2;40;40;40mtmava\x1b[m "
        "\x1b[38;5;233mseda\x1b[m\r\n"
            + dlha_cervena + "dlha\x1b[m\r\n\x1b[33mzlta ostane\r\n");
    a.subor("dlhy.txt", "\x1b[35mfialova\r\n" + s_crlf(riadky(2, 30)));
    konzola k(a.cesta());
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    k.pis("f.txt");
    k.klaves("Enter");
    ASSERT_TRUE(k.cakaj_na("zlta ostane\n" + Vs)) << k.obrazovka();
    const std::string farebna = k.obrazovka(true);
    for (const std::string& s : { std::string("\x1b[31mcervena"), std::string("\x1b[92mjasna"),
             std::string("\x1b[94mmodra"), std::string("\x1b[44mPOZADIE"),
             std::string("\x1b[30m\x1b[47m^M"), std::string("\x1b[90mtmava"),
             std::string("\x1b[90mseda"), std::string("\x1b[91mdlha"),
             std::string("\x1b[33mzlta ostane") })
        EXPECT_NE(farebna.find(s), std::string::npos) << s << "\n" << farebna;
    // The prompt after it in the console's own colours: the file left yellow on.
    ASSERT_TRUE(k.cakaj_na_pokoj());
    EXPECT_EQ(k.riadok_kurzora().find("\x1b["), std::string::npos) << k.obrazovka(true);

    // The wait's invitation too, and what Ctrl-C leaves for the shell.
    k.pis("dlhy.txt");
    k.klaves("Enter");
    ASSERT_TRUE(k.cakaj_na("riadok 22\n\n")) << k.obrazovka();
    ASSERT_TRUE(k.cakaj_na_pokoj());
    // The colour goes on to the page's end.
    EXPECT_NE(k.obrazovka(true).find("\x1b[35mfialova\n" + riadky(2, 22)), std::string::npos)
        << k.obrazovka(true);
    EXPECT_EQ(k.riadok_kurzora().find("\x1b["), std::string::npos) << k.obrazovka(true);
    k.klaves("C-c");
    ASSERT_TRUE(k.cakaj_na("KONIEC")) << k.obrazovka();
    EXPECT_EQ(k.riadok_kurzora().find("\x1b["), std::string::npos) << k.obrazovka(true);
}

TEST_F(windows_na_konzole, text_vo_farbe_pozadia_viditelny)
{
    // Text a file colours in its own background's colour is drawn in the console's own
    // foreground, or in its background's colour where that is the background too (grey on
    // grey: black on grey); the file's foreground comes back where the background changes.
    a.subor("f.txt",
        "\x1b[30;40mcierna\x1b[0m \x1b[38;5;196;48;5;196mcervena\x1b[0m \x1b[37;47msiva\x1b[0m "
        "\x1b[31;41mx\x1b[42mzelena\x1b[0m koniec\r\n");
    konzola k(a.cesta());
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    k.pis("f.txt");
    k.klaves("Enter");
    ASSERT_TRUE(k.cakaj_na("koniec\n" + Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    const std::string f = k.obrazovka(true);
    for (const std::string& h : { std::string("f.txt\ncierna \x1b[101mcervena"),
             std::string("\x1b[30m\x1b[47msiva"), std::string("\x1b[41mx\x1b[31m\x1b[42mzelena") })
        EXPECT_NE(f.find(h), std::string::npos) << testing::PrintToString(h) << "\n" << f;
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

TEST_F(windows_na_konzole, farby_po_zlome_strany_a_znacke)
{
    // A colour set on line 22 and reset on line 25: the page after the wait starts in it. A
    // mark inside the file's reverse video is drawn the plain way, and the reverse goes on.
    // Overstruck text as nroff writes it is bold, which the console draws bright.
    a.subor("z.txt",
        s_crlf(riadky(1, 21))
            + "\x1b[35mriadok 22\r\nriadok 23\r\nriadok 24\r\n\x1b[0mriadok 25\r\n"
            + "\x1b[7mpred\azatym\x1b[27m N\bNA\bAM\bME\bE x\bz\r\n" + s_crlf(riadky(27, 30)));
    konzola k(a.cesta());
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    k.pis("z.txt");
    k.klaves("Enter");
    ASSERT_TRUE(k.cakaj_na("riadok 22\n\n")) << k.obrazovka();
    ASSERT_TRUE(k.cakaj_na_pokoj());
    k.klaves("x");
    ASSERT_TRUE(k.cakaj_na("riadok 30\n" + Vs)) << k.obrazovka();
    ASSERT_TRUE(k.cakaj_na_pokoj());
    EXPECT_NE(k.obrazovka().find("pred^Gzatym NAME x^Hz\n"), std::string::npos) << k.obrazovka();
    const std::string f = k.obrazovka(true);
    // wine draws console magenta as 35, reverse video as the colours swapped (black on grey),
    // bright grey as 97.
    for (const std::string& s :
        { std::string("\x1b[35mriadok 23\nriadok 24\n"), std::string("\x1b[30m\x1b[47mpred"),
            std::string("^G\x1b[30m\x1b[47mzatym"), std::string("\x1b[97mNAME") })
        EXPECT_NE(f.find(s), std::string::npos) << s << "\n" << f;
    EXPECT_EQ(f.find("\x1b[35mriadok 25"), std::string::npos) << f;
    k.pis("k");
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

TEST_F(windows_na_konzole, sprava_s_menom_s_diakritikou)
{
    // /proc/self/mem opens and cannot be read from its start: a read failure to report.
    const std::string meno = c_s_mackom + "\xc3\xadtaj"; // čítaj
    std::filesystem::create_symlink("/proc/self/mem", a.cesta() + "/" + meno);
    konzola k(a.cesta());
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    k.pis(meno);
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("\nNeda sa citat subor " + meno + ".\n" + Vs)) << k.obrazovka();
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

TEST_F(windows_cez_rury, utf8_bez_zmeny)
{
    // Into a pipe every byte goes unchanged, whatever it is.
    for (const obsah_pripad& p : obsah_pripady) {
        a.subor("s.txt", p.obsah);
        const vysledok v = spusti_cez_rury("s.txt\r\nk\r\n", a.cesta(), {}, 30000);
        ASSERT_FALSE(v.vyprsal) << p.meno;
        EXPECT_EQ(rozdiel(v.vystup, V + p.obsah + V), "") << p.meno;
    }
    const std::string meno = c_s_mackom + "\xc3\xadtaj";
    std::filesystem::create_symlink("/proc/self/mem", a.cesta() + "/" + meno);
    const vysledok v = spusti_cez_rury(meno + "\r\nk\r\n", a.cesta(), {}, 30000);
    EXPECT_EQ(v.vystup, V + "Neda sa citat subor " + meno + ".\r\n" + V);
}

struct doplnanie_pripad {
    const char* meno;
    std::vector<std::pair<std::string, std::string>> kroky; // text typed, then a key (tmux names)
    std::string obrazovka; // the rows the screen then holds
};

std::ostream& operator<<(std::ostream& o, const doplnanie_pripad& p)
{
    return o << p.meno;
}

const doplnanie_pripad doplnania[] = {
    // Tab inside the line adds nothing and takes the cursor to the end: the X typed then
    // stands where the screen shows it, and that very name is what opens.
    { "tab_v_strede_riadku",
        { { "bx.txt", "Left" }, { "", "Left" }, { "", "Left" }, { "", "Tab" }, { "X", "Enter" } },
        "priponou: bx.txtX\nTaky subor nie je k dispozicii!\n" + Vs },
    { "nazov_v_uvodzovkach", { { "\"bx.txt\"", "Enter" } },
        "priponou: \"bx.txt\"\nobsah bx\n" + Vs },
    { "jedinecny", { { "bx", "Tab" }, { "", "Enter" } }, "priponou: bx.txt\nobsah bx\n" + Vs },
    { "priecinok", { { "po", "Tab" }, { "su", "Tab" }, { "", "Enter" } },
        "priponou: pod\\subor.txt\nobsah pod\n" + Vs },
    { "druhy_tab_vypise", { { "a", "Tab" }, { "", "Tab" }, { "b", "Tab" }, { "", "Enter" } },
        "priponou: a\na.txt   ab.txt\n" + Vs + " ab.txt\nobsah ab\n" + Vs },
    // The Tab after one that added a common start lists, as bash does.
    { "tab_po_spolocnom_zaciatku_vypise",
        { { "dl", "Tab" }, { "", "Tab" }, { "2", "Tab" }, { "", "Enter" } },
        "priponou: dlhy_nazov_\ndlhy_nazov_1.txt  dlhy_nazov_2.txt\n" + Vs
            + " dlhy_nazov_2.txt\nobsah dlhy_nazov_2\n" + Vs },
    // After an opening quote the name is completed inside it, and a unique file closes it.
    { "v_uvodzovkach", { { "\"b", "Tab" }, { "", "Enter" } },
        "priponou: \"bx.txt\"\nobsah bx\n" + Vs },
    { "priecinok_v_uvodzovkach", { { "\"po", "Tab" }, { "su", "Tab" }, { "", "Enter" } },
        "priponou: \"pod\\subor.txt\"\nobsah pod\n" + Vs },
    { "ziadny_nic_neprida", { { "a.txtq", "Tab" }, { "", "BSpace" }, { "", "Enter" } },
        "priponou: a.txt\nobsah a\n" + Vs },
    { "velkost_pismen", { { "BX", "Tab" }, { "", "Enter" } }, "priponou: BX.txt\nobsah bx\n" + Vs },
    { "s_diakritikou", { { "\xc4\x8d", "Tab" }, { "", "Enter" } }, // č
        "priponou: \xc4\x8d"
        "aj.txt\nobsah caj\n"
            + Vs },
    // Two names whose emoji differ only in the second half of their surrogate pairs share just
    // the x: no half of a character goes into the line, so one BSpace takes the x away. (How
    // wine's console draws such names is its own affair: the row never shows them.)
    { "spolocny_zaciatok_nedeli_znak", { { "x", "Tab" }, { "", "BSpace" }, { "a.txt", "Enter" } },
        "priponou: a.txt\nobsah a\n" + Vs },
    { "potom_hore_zopakuje", { { "bx", "Tab" }, { "", "Enter" }, { "", "Up" }, { "", "Enter" } },
        "priponou: bx.txt\nobsah bx\n" + Vs + " bx.txt\nobsah bx\n" + Vs },
};

class windows_doplnanie : public windows_na_konzole,
                          public testing::WithParamInterface<doplnanie_pripad> { };

TEST_P(windows_doplnanie, tab)
{
    // ReadConsoleW ends its read at the Tab, and takes the completed line back as typed.
    const doplnanie_pripad& p = GetParam();
    for (const char* nazov :
        { "a.txt", "ab.txt", "bx.txt", "dlhy_nazov_1.txt", "dlhy_nazov_2.txt" })
        a.subor(nazov,
            std::string("obsah ") + std::string(nazov).substr(0, std::string(nazov).find('.'))
                + "\r\n");
    a.subor("\xc4\x8d"
            "aj.txt",
        "obsah caj\r\n");
    for (const char* nazov :
        { "x\xf0\x9f\x98\x80.txt", "x\xf0\x9f\x98\x81.txt" }) // U+1F600, U+1F601
        a.subor(nazov, "emoji\r\n");
    a.priecinok("pod");
    a.subor("pod/subor.txt", "obsah pod\r\n");
    konzola k(a.cesta());
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    // As a person types: after the read has begun, and each key once the last one has been
    // drawn. Keys typed before the read are echoed by wine's console with the Tab as blanks,
    // and the completed line drawn after them once more; wine shows no sign of the read
    // itself, so the sign taken is every process at the console come to rest.
    ASSERT_TRUE(k.cakaj_na_pokoj()) << k.obrazovka();
    for (const auto& [text, klaves] : p.kroky) {
        if (!text.empty())
            k.pis(text);
        k.klaves(klaves);
        ASSERT_TRUE(k.cakaj_na_pokoj()) << k.obrazovka();
    }
    EXPECT_TRUE(k.cakaj_na(p.obrazovka, 10s)) << k.obrazovka();
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

INSTANTIATE_TEST_SUITE_P(, windows_doplnanie, testing::ValuesIn(doplnania),
    [](const testing::TestParamInfo<doplnanie_pripad>& i) { return std::string(i.param.meno); });

TEST_F(windows_na_konzole, tab_vypise_mena_ako_obsah)
{
    // Names with controls, as a drive wine maps or a share of another system can hold, or with
    // a character that turns the text around or draws nothing: the list shows them with the
    // marks of a name, in reverse video, so none sets the title, a colour or the row.
    struct pripad {
        const char* meno;
        std::vector<std::string> subory;
        std::string zoznam; // the list's row, then the prompt's
        std::string znacka; // a mark that stands in reverse video
    };
    const pripad pripady[] = {
        // Sorted by their characters, CR before ESC; columns as wide as the widest as shown.
        { "riadiace", { "a\x1b]2;PWNED\x07.txt", "a\x1b[32mb.txt", "a\rc.txt" },
            "a^Mc.txt           a^[[32mb.txt       a^[]2;PWNED^G.txt\n" + Vs + " a\n", "^[" },
        { "bidi_a_neviditelne", { "a\xe2\x80\xaeTXT.exe", "a\xe2\x80\x8b.txt" }, // U+202E, U+200B
            "a<U+200B>.txt     a<U+202E>TXT.exe\n" + Vs + " a\n", "<U+202E>" },
    };
    for (const pripad& p : pripady) {
        adresar d;
        for (const std::string& subor : p.subory)
            d.subor(subor, "1\r\n");
        konzola k(d.cesta());
        ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << p.meno << k.obrazovka();
        k.pis("a");
        for (const char* klaves : { "Tab", "Tab" }) {
            k.klaves(klaves);
            ASSERT_TRUE(k.cakaj_na_pokoj()) << p.meno << k.obrazovka();
        }
        EXPECT_TRUE(k.cakaj_na(p.zoznam)) << p.meno << k.obrazovka();
        EXPECT_EQ(k.titul().find("PWNED"), std::string::npos) << p.meno << k.titul();
        // Each mark in black on grey, as a listing's controls; nothing green.
        const std::string farebna = k.obrazovka(true);
        EXPECT_NE(farebna.find("\x1b[30m\x1b[47m" + p.znacka), std::string::npos)
            << p.meno << farebna;
        EXPECT_EQ(farebna.find("\x1b[32m"), std::string::npos) << p.meno << farebna;
        k.klaves("BSpace");
        k.klaves("Enter");
        EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << p.meno << k.obrazovka();
    }
}

TEST_F(windows_na_konzole, tab_doplni_meno_ako_obsah)
{
    // A unique name with controls (a title, a colour, a carriage return) or a character that
    // turns the text around is drawn as the list draws it, never obeyed, as it completes.
    struct pripad {
        const char* meno;
        std::string subor;
        std::string riadok; // the prompt's row after Tab
    };
    const pripad pripady[] = {
        { "titul", "a\x1b]2;PWNED\x07.txt", Vs + " a^[]2;PWNED^G.txt" },
        { "farba", "a\x1b[32mb.txt", Vs + " a^[[32mb.txt" },
        { "cr", "a\rFAKE.txt", Vs + " a^MFAKE.txt" },
        { "bidi", "a\xe2\x80\xaeTXT.exe", Vs + " a<U+202E>TXT.exe" },
    };
    for (const pripad& p : pripady) {
        adresar d;
        d.subor(p.subor, "1\r\n");
        konzola k(d.cesta());
        ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << p.meno << k.obrazovka();
        k.pis("a");
        k.klaves("Tab");
        ASSERT_TRUE(k.cakaj_na_pokoj()) << p.meno << k.obrazovka();
        EXPECT_TRUE(k.cakaj_na(p.riadok + "\n")) << p.meno << k.obrazovka();
        EXPECT_EQ(k.titul().find("PWNED"), std::string::npos) << p.meno << k.titul();
        const std::string farebna = k.obrazovka(true);
        EXPECT_NE(farebna.find("\x1b[30m\x1b[47m"), std::string::npos) << p.meno << farebna;
        EXPECT_EQ(farebna.find("\x1b[32m"), std::string::npos) << p.meno << farebna;
        // The name as it is, whatever it opens, then an empty answer.
        k.klaves("Enter");
        ASSERT_TRUE(k.cakaj_na_pokoj()) << p.meno << k.obrazovka();
        k.klaves("Enter");
        EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << p.meno << k.obrazovka();
    }
}

TEST_F(windows_na_konzole, odpovede_zo_suboru_za_vyzvou)
{
    // Answers from a file stand after their prompts as if typed, as on POSIX.
    a.subor("a.txt", "obsah a\r\n");
    a.subor("odpovede.txt", "a.txt\r\nchyba.txt\r\nk\r\n");
    konzola k(a.cesta(), "< odpovede.txt");
    EXPECT_TRUE(k.cakaj_na(Vs + " a.txt\nobsah a\n" + Vs
        + " chyba.txt\nTaky subor nie je k "
          "dispozicii!\n"
        + Vs + " k\n"))
        << k.obrazovka();
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

TEST_F(windows_na_konzole, tab_stlpce_v_bunkach_obrazovky)
{
    // Wide letters take two columns each: the list's columns are counted in them, so the
    // next column stands straight after a name with them.
    const std::string japonsky = "\xe6\x97\xa5\xe6\x9c\xac"; // 日本, 4 columns
    const std::string tri = japonsky + "\xe8\xaa\x9e"; // 日本語, 6 columns
    for (const std::string& m : { "a1" + japonsky + ".txt", "a2" + tri + ".txt",
             std::string("a3.txt"), std::string("a4.txt") })
        a.subor(m, "x\r\n");
    konzola k(a.cesta());
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    k.pis("a");
    for (const char* klaves : { "Tab", "Tab" }) {
        k.klaves(klaves);
        ASSERT_TRUE(k.cakaj_na_pokoj()) << k.obrazovka();
    }
    EXPECT_TRUE(k.cakaj_na(
        "a1" + japonsky + ".txt    a2" + tri + ".txt  a3.txt        a4.txt\n" + Vs + " a\n"))
        << k.obrazovka();
    k.klaves("BSpace");
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

TEST_F(windows_na_konzole, sprava_s_menom_ukaze_riadiace_znaky)
{
    // A C1 control is a valid letter of a Windows name; in the message it is shown, as in a
    // listing, never handed to the terminal as a control.
    const std::string meno = "\xc2\x9b"
                             "31mcitaj"; // CSI 31 m
    std::filesystem::create_symlink("/proc/self/mem", a.cesta() + "/" + meno);
    a.subor("odpovede.txt", meno + "\r\nk\r\n");
    konzola k(a.cesta(), "< odpovede.txt");
    EXPECT_TRUE(k.cakaj_na("Neda sa citat subor <U+009B>31mcitaj.\n" + Vs)) << k.obrazovka();
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

TEST_F(windows_na_konzole, tab_sa_spyta_pred_obrazovkou_mien)
{
    // 30 names too long for two columns: the list would not fit on 24 rows, so it is asked
    // for first, and one key answers, read whole.
    for (int i = 1; i <= 30; ++i) {
        char meno[64];
        std::snprintf(meno, sizeof meno, "dlhe_meno_suboru_cislo_%02d_aby_sa_nezmestili.txt", i);
        a.subor(meno, "obsah " + std::to_string(i) + "\r\n");
    }
    const std::string otazka = "Ukazat vsetkych 30 moznosti? (a/n)";
    konzola k(a.cesta());
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    const auto stlac = [&k](const std::string& text, const std::string& klaves) {
        if (!text.empty())
            k.pis(text);
        k.klaves(klaves);
        return k.cakaj_na_pokoj();
    };
    // An arrow is no: no list, and nothing of it typed into the name.
    ASSERT_TRUE(stlac("dlhe", "Tab") && stlac("", "Tab")) << k.obrazovka();
    ASSERT_TRUE(k.cakaj_na(otazka)) << k.obrazovka();
    ASSERT_TRUE(stlac("", "Down")) << k.obrazovka();
    EXPECT_EQ(k.obrazovka().find("cislo_01_aby"), std::string::npos) << k.obrazovka();
    ASSERT_TRUE(stlac("07", "Tab") && stlac("", "Enter")) << k.obrazovka();
    // The prompt and a name take 81 columns: the last letter wraps.
    const auto riadok = [](const std::string& cislo) {
        const std::string r = Vs + " dlhe_meno_suboru_cislo_" + cislo + "_aby_sa_nezmestili.txt";
        return r.substr(0, 80) + "\n" + r.substr(80);
    };
    EXPECT_TRUE(k.cakaj_na(otazka + "\n" + riadok("07") + "\nobsah 7\n" + Vs)) << k.obrazovka();
    // a: the list, in one column, and the line under it.
    ASSERT_TRUE(stlac("dlhe", "Tab") && stlac("", "Tab") && stlac("", "a")) << k.obrazovka();
    EXPECT_TRUE(k.cakaj_na("cislo_29_aby_sa_nezmestili.txt\ndlhe_meno_suboru_cislo_30_aby_sa_"
                           "nezmestili.txt\n"
        + Vs + " dlhe_meno_suboru_cislo_\n"))
        << k.obrazovka();
    ASSERT_TRUE(stlac("30", "Tab") && stlac("", "Enter")) << k.obrazovka();
    EXPECT_TRUE(k.cakaj_na(riadok("30") + "\nobsah 30\n" + Vs)) << k.obrazovka();
    // Y, as a shell's y or n takes it, shows the list too.
    ASSERT_TRUE(stlac("dlhe", "Tab") && stlac("", "Tab") && stlac("", "Y")) << k.obrazovka();
    EXPECT_TRUE(k.cakaj_na("cislo_30_aby_sa_nezmestili.txt\n" + Vs + " dlhe_meno_suboru_cislo_\n"))
        << k.obrazovka();
    ASSERT_TRUE(stlac("29", "Tab") && stlac("", "Enter")) << k.obrazovka();
    EXPECT_TRUE(k.cakaj_na(riadok("29") + "\nobsah 29\n" + Vs)) << k.obrazovka();
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

/// Lists 11.txt twice: its 22 lines take the prompt to the console's last row, and no page is
/// full, so none waits.
void na_posledny_riadok(konzola& k)
{
    ASSERT_TRUE(k.cakaj_na(Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    k.pis("11.txt");
    k.klaves("Enter");
    ASSERT_TRUE(k.cakaj_na("riadok 11\n" + Vs) && k.cakaj_na_pokoj()) << k.obrazovka();
    k.pis("11.txt");
    k.klaves("Enter");
    ASSERT_TRUE(
        k.cakaj_na("riadok 11\n" + Vs + " 11.txt\n" + riadky(1, 11) + Vs) && k.cakaj_na_pokoj())
        << k.obrazovka();
}

TEST_F(windows_na_konzole, tab_v_strede_dlheho_riadku_po_posune)
{
    // The prompt on the last row, and a name that wraps onto the next: the console scrolls
    // the line up. Tab inside it takes the cursor to its end all the same, where the X goes.
    a.subor("11.txt", s_crlf(riadky(1, 11)));
    const std::string meno = std::string(95, 'x') + ".txt";
    konzola k(a.cesta());
    ASSERT_NO_FATAL_FAILURE(na_posledny_riadok(k));
    k.pis(meno);
    ASSERT_TRUE(k.cakaj_na_pokoj());
    for (const char* klaves : { "Left", "Left", "Left", "Tab" }) {
        k.klaves(klaves);
        ASSERT_TRUE(k.cakaj_na_pokoj());
    }
    k.pis("X");
    k.klaves("Enter");
    const std::string riadok = Vs + " " + meno + "X";
    EXPECT_TRUE(k.cakaj_na(
        riadok.substr(0, 80) + "\n" + riadok.substr(80) + "\n" + Nw.substr(0, Nw.size() - 2)))
        << k.obrazovka();
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

TEST_F(windows_na_konzole, tab_v_strede_riadku_po_posune_a_skrateni)
{
    // The line wraps on the last row, so the console scrolls it up, then gets short again:
    // the console does not scroll back, and Tab inside it must find the line where it now is.
    a.subor("11.txt", s_crlf(riadky(1, 11)));
    konzola k(a.cesta());
    ASSERT_NO_FATAL_FAILURE(na_posledny_riadok(k));
    k.pis(std::string(95, 'x') + ".txt");
    ASSERT_TRUE(k.cakaj_na_pokoj());
    for (int i = 0; i < 60; ++i)
        k.klaves("BSpace");
    ASSERT_TRUE(k.cakaj_na_pokoj());
    for (const char* klaves : { "Left", "Left", "Left", "Tab" }) {
        k.klaves(klaves);
        ASSERT_TRUE(k.cakaj_na_pokoj());
    }
    k.pis("X");
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na(
        Vs + " " + std::string(39, 'x') + "X\n" + Nw.substr(0, Nw.size() - 2) + "\n" + Vs))
        << k.obrazovka();
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

TEST_F(windows_na_konzole, fifo_sa_odmietne)
{
    // A FIFO is no file on a disk: refused, even with its writer waiting to send, so that no
    // writer can hold the viewer (wine's Unix FIFO is what Windows would reach as a device).
    a.fifo("rura");
    const std::string cesta = a.cesta() + "/rura";
    std::signal(SIGPIPE, SIG_IGN); // the writer's bytes, should the FIFO have been closed
    std::thread pisar([&cesta] {
        const int fd = open(cesta.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        if (write(fd, "prvy\n", 5) == 5) { }
        close(fd);
    });
    konzola k(a.cesta());
    const bool vyzva = k.cakaj_na(Vs) && k.cakaj_na_pokoj();
    k.pis("rura");
    k.klaves("Enter");
    const bool odmietnuty = vyzva && k.cakaj_na("rura\n" + Nw.substr(0, Nw.size() - 2) + "\n" + Vs);
    // The writer's open returns, whether or not the program opened the FIFO.
    const int uvolni = open(cesta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    pisar.join();
    if (uvolni >= 0)
        close(uvolni);
    ASSERT_TRUE(odmietnuty) << k.obrazovka();
    EXPECT_EQ(k.obrazovka().find("prvy"), std::string::npos) << k.obrazovka();
    k.klaves("Enter");
    EXPECT_TRUE(k.cakaj_na("KONIEC 0")) << k.obrazovka();
}

TEST(windows_exe, verzia_a_manifest)
{
    // What Explorer shows under Properties, Details: UTF-16 strings of the VERSIONINFO
    // resource, from the project's version; and the manifest beside it.
    std::ifstream f(PREZERAC_EXE, std::ios::binary);
    const std::string exe((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(exe.empty());
    const auto u16 = [](const std::string& s) {
        std::string r;
        for (const char c : s) {
            r += c;
            r += '\0';
        }
        return r;
    };
    for (const std::string& s : { std::string("FileVersion"), std::string("ProductVersion"),
             std::string("ProductName"), std::string("FileDescription"),
             std::string("LegalCopyright"), std::string("OriginalFilename"),
             std::string("prezerac.exe"), std::string(PREZERAC_VERZIA) })
        EXPECT_NE(exe.find(u16(s)), std::string::npos) << s;
    // The strings are English, filed under US English, and the Translation names the same.
    EXPECT_NE(exe.find(u16("040904B0")), std::string::npos);
    const std::size_t preklad = exe.find(u16("Translation"));
    ASSERT_NE(preklad, std::string::npos);
    EXPECT_NE(exe.substr(preklad, 32).find("\x09\x04\xb0\x04"), std::string::npos);
    EXPECT_EQ(exe.find(u16("041B04B0")), std::string::npos);
    EXPECT_NE(exe.find("<longPathAware"), std::string::npos);
    EXPECT_NE(
        exe.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos); // Windows 10, 11
    EXPECT_EQ(exe.find("activeCodePage"), std::string::npos) << "the code page is the user's";
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    nastav_program({ WINE64, PREZERAC_EXE });
    return RUN_ALL_TESTS();
}
