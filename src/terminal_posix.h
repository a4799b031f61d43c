// The one owner of the POSIX terminal: its modes as found, the signals that could leave them
// wrong, the pipe through which those signals ask for a redraw, and the reading of keys. The
// page wait (konzola_posix.cpp) and the line editor hold the terminal through it; nobody else
// calls tcsetattr, installs these handlers or reads a key.
#pragma once

#include <csignal>
#include <functional>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>

/// Installs, once for the run, the handlers of the signals that end the program (INT, TERM,
/// HUP, QUIT, USR1, USR2, ALRM, VTALRM, PROF, XCPU, XFSZ, IO, PIPE), stop it (TSTP) and resize
/// its window (WINCH), unless whoever started us ignores them. Each puts the terminal back as
/// found (its modes, while held, and with `obrazovka` the screen's default attributes) before
/// the signal does what it does by default.
void chran_terminal(bool obrazovka);

/// Holds back, while it lives, the signals that stop or end the program from outside: one that
/// comes meanwhile is handled once the holder is gone. What is written to the screen meanwhile
/// reaches it whole, so the reset a handler writes never lands inside a sequence or a
/// character of it. A second such signal while one waits is handled at once: a write that
/// cannot end (output stopped with Ctrl-S) never keeps the program from ending.
class zapis_celkom {
public:
    zapis_celkom();
    ~zapis_celkom();
    zapis_celkom(const zapis_celkom&) = delete;
    zapis_celkom& operator=(const zapis_celkom&) = delete;
};

/// True, once, after a stop (Ctrl-Z) put the screen's default attributes back and the program
/// was continued: whatever a listed file had set must be set again.
bool atributy_po_zastaveni();

/// Why the holder of the terminal must draw it again: continued after Ctrl-Z and fg, or the
/// window has a new size. Both false when nothing came.
struct prekreslit {
    bool po_fg = false;
    bool okno = false;
};

/// The reading end of the pipe that is readable once the holder of the terminal must draw it
/// again (made at the first call; -1 where none could be made), to wait on beside the keys.
int citanie_prekreslenia();

/// What came through that pipe since the last call, drained.
prekreslit precitaj_prekreslenie();

/// Holds the terminal `fd` for one wait for a key or one edited answer: its modes as found come
/// back once the holder is gone, whichever way it ends, and before a signal ends or stops the
/// program; while held, the signals ask through the pipe above for a redraw. `rezim` (when not
/// null) is set for the time held; the editor sets its own modes.
class drzba_terminalu {
public:
    drzba_terminalu(int fd, const termios* rezim);
    ~drzba_terminalu();
    drzba_terminalu(const drzba_terminalu&) = delete;
    drzba_terminalu& operator=(const drzba_terminalu&) = delete;
};

/// Reads one whole key from the terminal `fd` into `klaves`, as dlzka_klavesu frames it (an
/// escape sequence, one UTF-8 character, or a byte); a key whose rest does not follow within
/// cakanie_na_zvysok_klavesu_ms is a key of its own (Esc alone). Bytes read past a key begin
/// the next. `cakaj` is called before each read and returns once `fd` is readable (drawing
/// meanwhile what the pipe above asks for), false when waiting failed. False when the terminal
/// can give no more (hang-up, error).
bool citaj_klaves(int fd, std::string& klaves, const std::function<bool()>& cakaj);

/// The size of the terminal on standard output; 80 columns and 0 rows (not known) where it
/// cannot be asked.
winsize okno_terminalu();
