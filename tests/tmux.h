// A real terminal emulator for the tests: a pane of a private tmux server, its screen, colours
// and modes read back as a user's terminal holds them.
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>

/// A shell command run in a pane of its own tmux server, 80x24. The pane keeps its last
/// screen after the command ends.
class okno_tmux {
public:
    okno_tmux(const std::string& prikaz, const std::string& term = "screen");
    ~okno_tmux();
    okno_tmux(const okno_tmux&) = delete;
    okno_tmux& operator=(const okno_tmux&) = delete;

    /// Types `text` literally.
    void pis(const std::string& text);
    /// Presses the key tmux calls `meno` (Enter, Tab, C-c...).
    void klaves(const std::string& meno);
    /// Gives the window a new size, as a user does by resizing the terminal emulator.
    void zmen_velkost(int stlpcov, int riadkov);
    /// From now on, every byte the pane's program writes is appended to the file `subor` too,
    /// as the terminal is given it.
    void zaznamenaj(const std::string& subor);
    /// The screen's rows; with `farby`, with the escape sequences of its colours and attributes.
    std::string obrazovka(bool farby = false) const;
    /// The screen's lines, each line that wrapped onto further rows joined back into one, its
    /// blanks kept (a plain capture drops a row's last blanks, and with them a blank a long
    /// line wrapped at).
    std::string obrazovka_spojena() const;
    /// The rows scrolled off the top of the screen and kept by the terminal, then the screen's.
    std::string historia() const;
    /// The row the cursor stands on, alone, with the sequences of its colours and attributes as
    /// they stand from its first cell: empty of them where every cell has the defaults.
    std::string riadok_kurzora() const;
    /// The pane's modes: cursor shown, insert, keypad, mouse, alternate screen, wrap, origin.
    std::string rezimy() const;
    /// The pane's title, as a program may set it (OSC 0 or 2).
    std::string titul() const;
    /// Waits until the screen holds `text`; false after `cas`. A command that wine failed to
    /// start (wine_nezacal), before any key was sent, is started once more.
    bool cakaj_na(const std::string& text,
        std::chrono::milliseconds cas = std::chrono::milliseconds(40000)) const;
    /// Returns once the pane's program has taken every key sent before: a probe typed now
    /// shows on the screen only after them, and is erased again. False when it never shows or
    /// never goes.
    bool dobehni();

    /// Returns once the pane's prezerac has come to rest (cakaj_na_necinnost: it waits for a
    /// key, or has ended) and the screen has then stayed the same for `ticho`, the time tmux
    /// takes to draw what it read. False when either does not come within `cas`.
    bool cakaj_na_ticho(std::chrono::milliseconds ticho,
        std::chrono::milliseconds cas = std::chrono::milliseconds(20000)) const;

    /// Returns once every process that reads the pane's terminal has come to rest
    /// (cakaj_na_necinnost): the program and what it started, and under wine the console's own
    /// process, which draws on the terminal what the program wrote. False when that does not
    /// come within `cas`.
    bool cakaj_na_pokoj(std::chrono::milliseconds cas = std::chrono::milliseconds(20000)) const;

private:
    std::string vystup_tmux(const std::string& prikaz) const;
    /// The pane's prezerac (prezerac.exe under wine), under the pane's shell; -1 once it has
    /// ended.
    pid_t program() const;
    void tmux(const std::string& prikaz) const;
    std::string socket_;
    std::string prikaz_; // the pane's shell command, as tmux is given it
    bool pisane_ = false; // a key has been sent
    mutable bool znova_ = false; // started once more, after wine failed to start
};
