// Small helpers the tests share: a scratch directory and the texts they expect.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

/// `s` (ASCII) as UTF-16LE with its byte order mark, as Notepad saves "Unicode".
std::string utf16le(const std::string& s);

/// `text` in the encoding iconv calls `kam`, from the one it calls `z`.
std::string v_kodovani(const std::string& text, const char* kam, const char* z = "UTF-8");

/// "Ďalší vlak do Žiliny odchádza až o štvrť na desať." in UTF-8, and as each code page that
/// Slovak text was written in has it (the bytes iconv gives), with no line end.
inline const std::string veta_utf8 = "\xc4\x8e"
                                     "al\xc5\xa1\xc3\xad vlak do \xc5\xbdiliny odch\xc3\xa1"
                                     "dza a\xc5\xbe o \xc5\xa1tvr\xc5\xa5 na desa\xc5\xa5.";
inline const std::string veta_1250 = "\xcf"
                                     "al\x9a\xed vlak do \x8eiliny odch\xe1"
                                     "dza a\x9e o \x9atvr\x9d na desa\x9d.";
inline const std::string veta_8859_2 = "\xcf"
                                       "al\xb9\xed vlak do \xaeiliny odch\xe1"
                                       "dza a\xbe o \xb9tvr\xbb na desa\xbb.";
inline const std::string veta_852 = "\xd2"
                                    "al\xe7\xa1 vlak do \xa6iliny odch\xa0"
                                    "dza a\xa7 o \xe7tvr\x9c na desa\x9c.";

/// "riadok od\n" ... "riadok do\n".
std::string riadky(int od, int po);

/// What prezerac writes, spelled out once for every test.
inline const std::string V = "Zadaj nazov suboru aj s priponou: ";
inline const std::string N = "Taky subor nie je k dispozicii!\n";
/// The invitation of the page wait.
inline const std::string pozvanka = "Pre pokracovanie stlac lubovolny klaves . . . ";
/// A page break with no terminal at hand: the blank line, the invitation, its line end.
inline const std::string Z = "\n" + pozvanka + "\n";
inline const std::string cls = "\x1b[H\x1b[2J";

/// A text file that tries to take over the terminal it is listed on: a colour and concealed
/// text left on, modes a terminal keeps (cursor hidden, insert, no wrap, mouse, keypad, origin,
/// the alternate screen, line drawing), a window title, and two queries whose answers a
/// terminal would type into the program's input. 30 lines, so that the page wait comes.
inline const std::string zly_obsah = "\x1b[?25l\x1b[4h\x1b[?7l\x1b[?1000h\x1b=\x1b[?6h\n"
                                     "\x1b(0\x0eqqq\x0f\x1b]2;titul\x07\x1b[?1049h\n"
                                     "\x1b[6n\x1b[c\x1b[>c\n"
                                     "\x1b[31mcervena\n"
    + riadky(5, 22) + "\x1b[8mriadok 23\n" + riadky(24, 30);

/// Empty when the two are equal; otherwise where they first differ, with a little of each
/// around that place. Large outputs are compared with it: a full diff of them would not fit.
std::string rozdiel(const std::string& dostal, const std::string& cakal);

/// `s` with each line end as CR LF: how a terminal shows it, and Windows' line ends.
std::string s_crlf(const std::string& s);

/// `s`, `krat` times over.
std::string opakuj(const std::string& s, int krat);

/// Opens the FIFO `cesta` for writing as soon as a reader has opened it; -1 when none has after
/// `ms` milliseconds. Never blocks for longer, so a reader that never comes fails the test
/// instead of hanging it.
int otvor_fifo_na_zapis(const std::string& cesta, int ms = 5000);

/// The processes whose parent is `pid`, with the names they run under (comm).
std::vector<std::pair<pid_t, std::string>> deti_procesu(pid_t pid);

/// The peak resident memory of the running process `pid` since it started its program
/// (VmHWM), in KiB; 0 where it cannot be read.
long spicka_pamate_kib(pid_t pid);

/// Waits until the process `pid` and every process under it waits, with no time limit, for
/// something from outside: asleep in poll, select or read with no timeout, waiting for a child,
/// stopped, or ended, and not woken between two looks. That is the event that "the program has
/// done all it will do by itself" (it is not in its delay for the rest of a key, nor still
/// writing). Under wine every wait is a read of the server's answer, one with a timeout too,
/// and the processes a program starts are no children of it. False after `ms` milliseconds
/// without it, or where the processes' state cannot be read.
bool cakaj_na_necinnost(pid_t pid, int ms = 10000);

/// The same for the processes `procesy` names, asked anew at every look, each with every
/// process under it.
bool cakaj_na_necinnost(const std::function<std::vector<pid_t>()>& procesy, int ms = 10000);

/// The processes whose standard input is the terminal `tty` (a /dev/pts path). Under wine the
/// console's own process and the processes a program starts are no children of it, but each
/// reads the terminal the program was started at.
std::vector<pid_t> procesy_terminalu(const std::string& tty);

/// A fresh directory that is removed with everything in it when the object goes.
class adresar {
public:
    adresar();
    ~adresar();
    adresar(const adresar&) = delete;
    adresar& operator=(const adresar&) = delete;

    const std::string& cesta() const
    {
        return cesta_;
    }
    /// Creates (or replaces) the file `nazov` inside, holding exactly `obsah`.
    void subor(const std::string& nazov, const std::string& obsah) const;
    /// Creates the directory `nazov` inside.
    void priecinok(const std::string& nazov) const;
    /// Creates the FIFO `nazov` inside.
    void fifo(const std::string& nazov) const;

private:
    std::string cesta_;
};
