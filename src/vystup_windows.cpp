// The Windows console's output, in the way standard output takes it: a pipe, a file or NUL
// gets the bytes as they are; a console gets what the screen stage lets it show, its text as
// characters whatever the code page and its colours as attributes; the program's own texts on
// each.

#include "konzola.h"

#include "farby_windows.h"
#include "konzola_windows.h"
#include "stit.h"
#include "strana_obrazovky.h"
#include "utf8.h"
#include "vystup_windows.h"
#include "znacky.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <string_view>

namespace {

/// One write of `n` UTF-16 units at the console: the units it drew, 0 when it failed.
std::size_t kresli_raz(const wchar_t* w, std::size_t n)
{
    DWORD zapisane = 0;
    return WriteConsoleW(vystupna_konzola(), w, static_cast<DWORD>(n), &zapisane, nullptr)
        ? zapisane
        : 0;
}

} // namespace

std::size_t kresli_na_konzolu(const wchar_t* w, std::size_t n)
{
    return kresli_utf16(
        n, [w](std::size_t od, std::size_t kolko) { return kresli_raz(w + od, kolko); });
}

namespace {

void pis_bajty(const char* p, std::size_t n)
{
    std::fwrite(p, 1, n, stdout);
}

/// Valid UTF-8, drawn as its characters whatever the console's code page: converted to UTF-16
/// once. Should the console refuse it, what it has not drawn goes the plain way, so that a
/// failure shows on the stream as any other.
void pis_znaky(const char* p, std::size_t n)
{
    static std::wstring w;
    w.resize(n);
    const int dlzka = MultiByteToWideChar(
        CP_UTF8, 0, p, static_cast<int>(n), w.data(), static_cast<int>(w.size()));
    std::fflush(stdout);
    pis_utf16(
        p, n, dlzka > 0 ? static_cast<std::size_t>(dlzka) : 0,
        [](std::size_t od, std::size_t kolko) -> std::size_t {
            return kresli_raz(w.data() + od, kolko);
        },
        pis_bajty);
}

/// Writes with no line-end translation: text mode would turn each LF of the file into CR LF,
/// and CR LF into CR CR LF. The file is read in binary for the same reason, so its bytes pass
/// as they are, while the dialogue keeps the console's line ends.
template <typename F> void binarne(F pis)
{
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
    pis();
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_TEXT);
}

/// What the screen stage hands on, drawn at the console: its text gathered and drawn as
/// characters, the bytes that form no UTF-8 as letters of the console's code page, its
/// attribute changes as the console's attributes.
class na_konzolu final : public vystup_stitu {
public:
    void text(const char* p, std::size_t n) override
    {
        text_.append(p, n);
        if (text_.size() >= 64 * 1024)
            vyprazdni();
    }

    void bajty(const char* p, std::size_t n) override
    {
        vyprazdni();
        const zamok_farieb z;
        pis_bajty(p, n);
        std::fflush(stdout); // before the next characters and colours, which stdio does not see
    }

    void farba(std::string_view, const atributy_textu& a) override
    {
        vyprazdni();
        nastav_farby(a);
    }

    /// What was gathered goes to the console.
    void vyprazdni()
    {
        if (text_.empty())
            return;
        {
            const zamok_farieb z;
            pis_znaky(text_.data(), text_.size());
        }
        text_.clear();
    }

private:
    std::string text_;
};

na_konzolu konzola_stitu;

// The page on the console, and the line a full page may push to the next one, held back.
strana_obrazovky strana_konzoly;
zadrzany_riadok konzola_strany(konzola_stitu, strana_konzoly);

// A listing is on the console, with its page measured.
bool strana_bezi = false;

/// What of a listed file the console may show: see stit.h. Its code page has a letter in
/// every byte from 0x80 on, and no C1 controls.
stit_obrazovky& stit()
{
    static stit_obrazovky s = [] {
        stit_obrazovky t(stit_obrazovky::druh { true, true, true, false });
        t.meraj(&strana_konzoly);
        return t;
    }();
    return s;
}

// The file's bytes handed to the console since the last block: fewer than a block's half, and
// the source has paused (a pipe, a program), or ended.
std::size_t od_bloku = 0;

} // namespace

std::size_t pis_obsah(const char* data, std::size_t n)
{
    if (!obrazovka_vystupu().je) {
        binarne([&] { pis_bajty(data, n); });
        return n;
    }
    if (!strana_bezi) {
        // The console's cursor goes to the next row as soon as the last column is written.
        const velkost_konzoly v = velkost();
        strana_konzoly.nova(v.riadkov, v.stlpcov, zalomenie::hned);
        strana_bezi = true;
    }
    // The console draws bytes in its own code page (437, 852), where a UTF-8 file would come
    // out garbled; its UTF-8 characters are drawn as characters instead. The code page itself
    // is left alone: a change would outlive us in the user's console.
    std::size_t vzal = 0;
    binarne([&] { vzal = stit().pridaj(data, n, konzola_strany); });
    od_bloku += vzal;
    return vzal;
}

bool strana_plna()
{
    return strana_konzoly.plna();
}

void po_zlome_na_konzole()
{
    const velkost_konzoly v = velkost();
    strana_konzoly.dalsia(v.riadkov, v.stlpcov);
    bool farby = false;
    binarne([&farby] { farby = konzola_strany.po_zlome(); });
    if (farby)
        stit().atributy_zmenene();
}

void odosli_blok()
{
    const bool pauza = od_bloku < 64 * 1024;
    od_bloku = 0;
    if (!obrazovka_vystupu().je)
        return;
    binarne([pauza] {
        // All that came is seen while the source waits, the line a full page would push on
        // too; a block read whole goes on to the next.
        if (pauza) {
            stit().odosli(konzola_strany);
            konzola_strany.pusti();
        }
        konzola_stitu.vyprazdni();
    });
}

bool vystup_zlyhal()
{
    return std::ferror(stdout) != 0;
}

void dopis_obsah()
{
    if (!obrazovka_vystupu().je)
        return;
    binarne([] {
        stit().koniec(konzola_strany);
        konzola_strany.pusti();
        konzola_stitu.vyprazdni();
    });
    strana_konzoly.bez_vypisu();
    strana_bezi = false;
}

void obnov_atributy()
{
    if (!obrazovka_vystupu().je)
        return;
    binarne([] { konzola_stitu.vyprazdni(); });
    if (!stit().zmenil_atributy())
        return;
    obnov_farby();
    stit().atributy_obnovene();
}

void pis_text(const char* text)
{
    obnov_atributy();
    if (!obrazovka_vystupu().je) {
        std::fputs(text, stdout);
        return;
    }
    // A name as typed may hold controls too (ESC, CR): shown, never obeyed, as in a listing,
    // and in our message with no colours of its own.
    stit_obrazovky s(stit_obrazovky::druh { true, false, true, false });
    s.meraj(&strana_konzoly);
    binarne([&] {
        s.pridaj(text, std::strlen(text), konzola_stitu);
        s.koniec(konzola_stitu);
        konzola_stitu.vyprazdni();
    });
}

void kresli_so_znackami(const std::string& text)
{
    obnov_atributy();
    // The text holds no control of a name's own (they are its marks), so the one thing a
    // stage that lets colours pass obeys in it is the reverse video around the marks.
    stit_obrazovky s(stit_obrazovky::druh { true, true, true, false });
    binarne([&] {
        s.pridaj(text.data(), text.size(), konzola_stitu);
        s.koniec(konzola_stitu);
        konzola_stitu.vyprazdni();
    });
    obnov_farby();
}

void pis_nazov(const char* nazov)
{
    // A name typed at the console is UTF-8, one from a pipe may be in a code page: its bytes
    // that form no UTF-8 are drawn as the letters they are there.
    if (!obrazovka_vystupu().je) {
        pis_text(nazov);
        return;
    }
    kresli_so_znackami(
        nazov_so_znackami(nazov, pismo_obrazovky::utf8_alebo_stranka, znacka_od, znacka_po));
}
