// The POSIX console's output, in the way standard output takes it best: a file, /dev/null or
// a pipe that holds two blocks through the collector with no copy, a socket or a smaller pipe
// through stdio in pieces its reader takes while they are in the processor's cache, a screen
// through the screen stage in whole pieces; the program's own texts on each.

#include "vystup_posix.h"

#include "stit.h"
#include "terminal_posix.h"
#include "terminfo_posix.h"
#include "znacky.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

strana_obrazovky strana_vystupu;

namespace {

/// How much one write into a socket, or a pipe that cannot hold two blocks, hands over: what its
/// reader takes while it is still in the processor's cache (through a pipe of 64 KiB into cat,
/// 8 KiB measured faster than a whole block).
constexpr std::size_t zapis_do_rury = 8 * 1024;

/// What a pipe must hold for the listing's blocks of 128 KiB to go in whole, each with one
/// writev and no copy, while its reader takes the one before.
constexpr std::size_t rura_na_bloky = 256 * 1024;

// stdio's buffer for a pipe's output.
char blok_vystupu[zapis_do_rury];

} // namespace

zberac zberac_vystupu;

signed char zbiera_sa_ = -1;

[[gnu::noinline]] bool zisti_zbieranie()
{
    const bool zbiera = !obrazovka_vystupu().je && obrazovka_vystupu().zapis == 0;
    zbiera_sa_ = zbiera ? 1 : 0;
    return zbiera;
}

namespace {

/// Whether the pipe `fd` holds at least `bajtov`, made to if it held less. Only Linux lets a
/// program size its pipe (up to /proc/sys/fs/pipe-max-size, 1 MiB unless set otherwise); a
/// user with too many large pipes is refused.
bool rura_pojme(int fd, std::size_t bajtov)
{
#ifdef F_SETPIPE_SZ
    const int ma = fcntl(fd, F_GETPIPE_SZ);
    if (ma >= 0 && static_cast<std::size_t>(ma) >= bajtov)
        return true;
    const int bude = fcntl(fd, F_SETPIPE_SZ, static_cast<int>(bajtov));
    return bude >= 0 && static_cast<std::size_t>(bude) >= bajtov;
#else
    (void)fd;
    (void)bajtov;
    return false;
#endif
}

} // namespace

/// How much one write into where standard output goes is to hand over: 0, whole blocks without
/// a copy, into a file, a device (/dev/null) or a pipe that holds two of them (a pipe of its
/// default 64 KiB took them at two thirds of stdio's speed, a larger one some a fifth faster
/// than stdio, and than cat); zapis_do_rury into a socket or a pipe that stays small.
std::size_t velkost_zapisu()
{
    struct stat st;
    if (fstat(STDOUT_FILENO, &st) != 0)
        return 0;
    if (S_ISSOCK(st.st_mode) || (S_ISFIFO(st.st_mode) && !rura_pojme(STDOUT_FILENO, rura_na_bloky)))
        return zapis_do_rury;
    return 0;
}

void priprav_vystup()
{
    // A buffer may only be given while the stream is still untouched.
    if (!obrazovka_vystupu().je && obrazovka_vystupu().zapis > 0)
        std::setvbuf(stdout, blok_vystupu, _IOFBF, obrazovka_vystupu().zapis);
    else // a listed file's colours must not outlive a signal, where the terminal has colours
        chran_terminal(obrazovka_vystupu().maze);
}

namespace {

stit_obrazovky& stit();

/// What the screen stage hands on for the terminal, gathered and written in whole pieces: its
/// text as it is, its attribute changes as their colour sequences. A write ends only where a
/// piece of the stage ends, and no stop or ending signal comes inside one, so the reset its
/// handler writes never cuts a sequence or a character in two. After a stop, the file's
/// attributes as written so far go out again first.
class na_stdout final : public vystup_stitu {
public:
    void text(const char* p, std::size_t n) override
    {
        b_.append(p, n);
        if (b_.size() >= 64 * 1024)
            vyprazdni();
    }
    void farba(std::string_view sekvencia, const atributy_textu& a) override
    {
        b_.append(sekvencia); // it moves no cursor: the column stays
        dane_ = a;
        if (b_.size() >= 64 * 1024)
            vyprazdni();
    }
    void vyprazdni();
    /// The next file starts with the defaults.
    void novy_subor()
    {
        atributy_.clear();
        dane_ = {};
    }
    /// The screen has its default attributes again.
    void predvolene()
    {
        dane_ = {};
    }
    bool zlyhal() const
    {
        return zlyhal_;
    }

private:
    bool zapis(const std::string& s, zapis_celkom& z);
    std::string b_;
    std::string atributy_; // the sequence that sets what the file had set at the last write's end
    // What the screen is set to at the end of what was gathered: of what the stage handed on so
    // far, not of what the page holds back yet.
    atributy_textu dane_;
    bool zlyhal_ = false;
};

bool na_stdout::zapis(const std::string& s, zapis_celkom& z)
{
    for (std::size_t od = 0; od < s.size() && !zlyhal_;) {
        if (!z.moze_dalej(STDOUT_FILENO)) {
            z.prerus(s, od);
            return false;
        }
        const ssize_t r = write(STDOUT_FILENO, s.data() + od, s.size() - od);
        if (r > 0) {
            od += static_cast<std::size_t>(r);
        } else if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Left non-blocking by someone before us. A signal ends the wait, so that the loop
            // asks again whether to go on.
            pollfd p { STDOUT_FILENO, POLLOUT, 0 };
            poll(&p, 1, -1);
        } else if (r == 0 || errno != EINTR) {
            zlyhal_ = true;
        }
    }
    return true;
}

void na_stdout::vyprazdni()
{
    if (zlyhal_)
        b_.clear(); // nothing more reaches the screen: the listing ends on it
    if (b_.empty())
        return;
    std::fflush(stdout); // the program's own texts before it go first
    {
        zapis_celkom z;
        const bool po_zastaveni = atributy_po_zastaveni();
        // A write cut short ends the program once `z` is gone.
        if ((!po_zastaveni || zapis(atributy_, z)) && zapis(b_, z))
            atributy_ = sekvencia_atributov(dane_);
    }
    b_.clear();
}

na_stdout stdout_stitu;

// What goes to the screen of a listed file: the line a full page may push to the next one
// waits here.
zadrzany_riadok stdout_strany(stdout_stitu, strana_vystupu);

// A listing is on the screen, with its page measured.
bool strana_bezi = false;

/// A page starts at the screen's size as it is now.
void nova_strana()
{
    const winsize o = okno_terminalu();
    strana_vystupu.nova(o.ws_row, o.ws_col, zalomenie::s_dalsim);
    strana_bezi = true;
}

/// What the terminal can show: one that cannot be cleared knows no escape sequences at all
/// (TERM=dumb), so no colours; reverse video where it has it.
stit_obrazovky::druh druh_terminalu(bool farby)
{
    const bool sekvencie = obrazovka_vystupu().maze;
    return { obrazovka_vystupu().kresli_utf8, farby && sekvencie,
        sekvencie && schopnosti().inverzne };
}

/// What a listed file may show on the terminal: see stit.h.
stit_obrazovky& stit()
{
    static stit_obrazovky s = [] {
        stit_obrazovky t(druh_terminalu(true));
        t.meraj(&strana_vystupu);
        return t;
    }();
    return s;
}

// Echo off from an answer to the end of its listing at a screen: keys typed meanwhile wait
// unseen for the page wait or the next answer.
std::optional<bez_ozveny> ticho_pri_vypise;

} // namespace

void stlm_ozvenu()
{
    if (obrazovka_vystupu().je && !ticho_pri_vypise)
        ticho_pri_vypise.emplace(klavesnica());
}

void vrat_ozvenu()
{
    ticho_pri_vypise.reset();
}

namespace {

// The file's bytes handed to the screen since the last block: fewer than a block's half, and
// the source has paused (a FIFO, a program), or ended.
std::size_t od_bloku = 0;

// Apart, so that the collector's way in pis_obsah stays a few instructions.
[[gnu::noinline]] std::size_t pis_obsah_cez_stdio(const char* data, std::size_t n)
{
    if (!obrazovka_vystupu().je) {
        std::fwrite(data, 1, n, stdout);
        return n;
    }
    if (!strana_bezi)
        nova_strana();
    const std::size_t vzal = stit().pridaj(data, n, stdout_strany);
    od_bloku += vzal;
    return vzal;
}

} // namespace

std::size_t pis_obsah(const char* data, std::size_t n)
{
    if (zbiera_sa()) {
        zberac_vystupu.pridaj(data, n);
        return n;
    }
    return pis_obsah_cez_stdio(data, n);
}

bool strana_plna()
{
    return strana_vystupu.plna();
}

void po_zlome_na_obrazovke()
{
    const winsize o = okno_terminalu();
    strana_vystupu.dalsia(o.ws_row, o.ws_col);
    if (stdout_strany.po_zlome())
        stit().atributy_zmenene();
}

void odosli_blok()
{
    if (obrazovka_vystupu().je) {
        // All that came is seen while the source waits, the line a full page would push on
        // too; a block read whole goes on to the next.
        if (od_bloku < 64 * 1024) {
            stit().odosli(stdout_strany);
            stdout_strany.pusti();
        }
        stdout_stitu.vyprazdni();
    } else if (zbiera_sa()) {
        zberac_vystupu.vyprazdni();
    }
    od_bloku = 0;
}

bool vystup_zlyhal()
{
    const bool zlyhal
        = zberac_vystupu.zlyhal() || std::ferror(stdout) != 0 || stdout_stitu.zlyhal();
    // The program ends at once on it, past every destructor: the echo comes back first.
    if (zlyhal)
        ticho_pri_vypise.reset();
    return zlyhal;
}

void dopis_obsah()
{
    if (zbiera_sa())
        zberac_vystupu.vyprazdni();
    if (!obrazovka_vystupu().je)
        return;
    stit().koniec(stdout_strany);
    stdout_strany.pusti();
    strana_vystupu.bez_vypisu();
    strana_bezi = false;
    obnov_atributy();
    stdout_stitu.novy_subor();
    std::fflush(stdout);
}

void obnov_atributy()
{
    // Only a screen is handed a file's bytes and colours.
    if (!obrazovka_vystupu().je)
        return;
    stdout_stitu.vyprazdni(); // the file's part first, before anything of ours
    if (!stit().zmenil_atributy())
        return;
    std::fputs("\x1b[0m", stdout);
    stdout_stitu.predvolene();
    stit().atributy_obnovene();
}

void pis_text(const char* text)
{
    // After a listing (its messages): what was gathered first, then stdio's turn until the
    // next listing.
    if (zbiera_sa())
        zberac_vystupu.vyprazdni();
    obnov_atributy();
    if (!obrazovka_vystupu().je) {
        std::fputs(text, stdout);
        return;
    }
    // A name as typed may hold controls too; in our message it gets no colours either.
    stit_obrazovky s(druh_terminalu(false));
    s.meraj(&strana_vystupu);
    s.pridaj(text, std::strlen(text), stdout_stitu);
    s.koniec(stdout_stitu);
    stdout_stitu.vyprazdni();
}

void pis_nazov(const char* nazov)
{
    if (!obrazovka_vystupu().je) {
        pis_text(nazov);
        return;
    }
    // Its marks stand out as a listing's controls do, where the terminal has reverse video.
    const bool rev = obrazovka_vystupu().maze && schopnosti().inverzne;
    obnov_atributy();
    const std::string s = nazov_so_znackami(
        nazov, obrazovka_vystupu().kresli_utf8, rev ? "\x1b[7m" : "", rev ? "\x1b[27m" : "");
    // A line end follows it before any prompt: the column after it counts for nothing.
    std::fputs(s.c_str(), stdout);
}
