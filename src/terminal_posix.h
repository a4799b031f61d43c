// The one owner of the POSIX terminal's modes and of the signals that could leave them wrong.
// Only the console (konzola_posix.cpp) calls it: the key wait holds the terminal through it,
// and so does the editor's answer; nobody else calls tcsetattr or installs these handlers.
#pragma once

#include <csignal>
#include <termios.h>

/// Installs, once for the run, the handlers of the signals that end the program (INT, TERM,
/// HUP, QUIT, USR1, USR2, ALRM, VTALRM, PROF, XCPU, XFSZ, IO, PIPE), stop it (TSTP) and resize
/// its window (WINCH), unless whoever started us ignores them. Each puts the terminal back as found (its modes, while held, and with `obrazovka` the
/// screen's default attributes) before the signal does what it does by default.
void chran_terminal(bool obrazovka);

/// What the holder of the terminal reads from `prekreslenie` below: continued after Ctrl-Z and
/// fg, or the window has a new size.
inline constexpr char prekreslit_po_fg = 'c';
inline constexpr char prekreslit_okno = 'w';

/// Why the holder of the terminal must draw it again, read (and drained) from the reading end
/// of its `prekreslenie` pipe; both false when nothing came.
struct prekreslit {
    bool po_fg = false;
    bool okno = false;
};
prekreslit precitaj_prekreslenie(int citanie);

/// Holds the terminal `fd` for one wait for a key or one edited answer: its modes as found come
/// back once the holder is gone, whichever way it ends, and before a signal ends or stops the
/// program. `rezim` (when not null) is set for the time held; the editor sets its own modes and
/// learns through `prekreslenie` (a pipe's writing end, or -1) when to draw its line again:
/// after Ctrl-Z and fg, and when the window changes size.
class drzba_terminalu {
public:
    drzba_terminalu(int fd, const termios* rezim, int prekreslenie = -1);
    ~drzba_terminalu();
    drzba_terminalu(const drzba_terminalu&) = delete;
    drzba_terminalu& operator=(const drzba_terminalu&) = delete;
};
