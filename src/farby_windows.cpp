// The Windows console's colours while a file is listed. A file's attributes become the
// console's: its mode, and with it virtual-terminal processing, is never changed, so nothing a
// file does can outlive the program. The colours are put back from the handler of Ctrl-C too,
// which runs on a thread of its own: the lock keeps it from coming between a change and the
// text it is for.

#include "farby_windows.h"

#include "farby_konzoly.h"

namespace {

/// The console's colours, as found and as they are now.
class farby_na_konzole {
public:
    farby_na_konzole()
    {
        InitializeCriticalSection(&zamok);
    }

    void zisti(HANDLE h)
    {
        CONSOLE_SCREEN_BUFFER_INFO i;
        if (h == nullptr || !GetConsoleScreenBufferInfo(h, &i))
            return;
        konzola_ = h;
        povodny_ = i.wAttributes;
        povodne_ = teraz_ = z_atributu(i.wAttributes);
        mapa_ = mapa_farieb(povodne_);
    }

    void nastav(const atributy_textu& a)
    {
        nastav(mapa_(a));
    }

    void obnov()
    {
        nastav(povodne_);
    }

    /// The attributes as found, whatever the listing was doing: it never writes again.
    void obnov_pri_konci()
    {
        // The listing may be stuck in a write (output paused by a selection): the colours go
        // back after a moment all the same.
        for (int i = 0; i < 50 && !TryEnterCriticalSection(&zamok); ++i)
            Sleep(10);
        if (konzola_ != nullptr)
            SetConsoleTextAttribute(konzola_, povodny_);
    }

    CRITICAL_SECTION zamok;

private:
    void nastav(const farby_konzoly& f)
    {
        if (konzola_ == nullptr || f == teraz_)
            return;
        teraz_ = f;
        EnterCriticalSection(&zamok);
        // The bits above the colours (grid lines and the like) stay as the console had them.
        SetConsoleTextAttribute(
            konzola_, static_cast<WORD>((povodny_ & ~0xffu) | atribut_konzoly(f)));
        LeaveCriticalSection(&zamok);
    }

    HANDLE konzola_ = nullptr;
    WORD povodny_ = 0;
    farby_konzoly povodne_, teraz_;
    mapa_farieb mapa_;
};

farby_na_konzole farby;

/// Ctrl-C, Ctrl-Break, the window closed, the user logging off: the console's colours back,
/// then the default ending.
BOOL WINAPI pri_konci(DWORD)
{
    farby.obnov_pri_konci();
    return FALSE;
}

} // namespace

void priprav_farby(HANDLE konzola, bool obrazovka)
{
    farby.zisti(konzola);
    if (obrazovka)
        SetConsoleCtrlHandler(pri_konci, TRUE);
}

void nastav_farby(const atributy_textu& a)
{
    farby.nastav(a);
}

void obnov_farby()
{
    farby.obnov();
}

zamok_farieb::zamok_farieb()
{
    EnterCriticalSection(&farby.zamok);
}

zamok_farieb::~zamok_farieb()
{
    LeaveCriticalSection(&farby.zamok);
}
