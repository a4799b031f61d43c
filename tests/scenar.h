// The steps every end-to-end scenario is made of, the same at a pseudo-terminal (terminal) and
// at a terminal emulator (okno_tmux): open a name at the prompt, turn a page, end and expect
// the status. Each step is an AssertionResult that shows the screen when it fails, so that a
// test reads as its user's steps:
//
//     terminal t(nastavenie());
//     ASSERT_TRUE(otvor(t, "30.txt"));                          // up to the first page's wait
//     ASSERT_TRUE(listuj(t, "x", s_crlf(riadky(24, 30)) + V));  // a key, then the next page
//     EXPECT_TRUE(ukonci(t));                                   // "k" Enter, and status 0
#pragma once

#include "beh.h"
#include "pomocky.h"
#include "tmux.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

/// The prompt as a screen read back with capture-pane holds it: without its last blank.
inline const std::string Vs = "Zadaj nazov suboru aj s priponou:";
/// The page wait's invitation as capture-pane holds it, or any part of it, to wait for.
inline const std::string pozvanka_s = "Pre pokracovanie stlac lubovolny klaves . . .";

/// At the prompt (waited for unless the last wait ended on it), types `nazov` and Enter, then
/// waits for `po`: by default the first page's invitation.
testing::AssertionResult otvor(
    terminal& t, const std::string& nazov, const std::string& po = pozvanka, int ms = 5000);
/// Types `klavesy` (a page wait's key, or anything else) and waits for `po`.
testing::AssertionResult listuj(
    terminal& t, const std::string& klavesy, const std::string& po, int ms = 5000);
/// At the prompt (as otvor), gives the end answer "k" and expects the program to exit with
/// status `stav`.
testing::AssertionResult ukonci(terminal& t, int stav = 0, int ms = 5000);

/// At the prompt on the screen, types `nazov` and Enter, then waits for `po` on the screen: by
/// default the first page's invitation.
testing::AssertionResult otvor(okno_tmux& o, const std::string& nazov,
    const std::string& po = pozvanka_s,
    std::chrono::milliseconds cas = std::chrono::milliseconds(40000));
/// Presses the key tmux calls `klaves` (x, Enter, C-c...) and waits for `po` on the screen.
testing::AssertionResult listuj(okno_tmux& o, const std::string& klaves, const std::string& po,
    std::chrono::milliseconds cas = std::chrono::milliseconds(40000));
/// Gives the end answer "k" and waits for the pane's shell to tell the status `stav`.
testing::AssertionResult ukonci(
    okno_tmux& o, int stav = 0, std::chrono::milliseconds cas = std::chrono::milliseconds(40000));
