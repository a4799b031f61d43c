// The cells a terminal's last line takes after what it was given, in pieces cut anywhere.

#include "konzola.h"
#include "stlpec_posix.h"

#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct pripad {
    const char* meno;
    std::string text;
    std::size_t bunky;
};

const pripad pripady[] = {
    { "prazdny", "", 0 },
    { "text", "posledny", 8 },
    { "po_konci_riadku", "prvy\nposledny", 8 },
    { "koniec_riadku_na_konci", "prvy\n", 0 },
    { "cr_lf", "prvy\r\n", 0 },
    { "tabulator", "x\ty", 9 },
    { "tabulator_na_zarazke", "12345678\tz", 17 },
    { "farby_nic", "\x1b[31;1mcervena\x1b[0m", 7 },
    { "inverzne_znacky", "a\x1b[7m^J\x1b[27mb", 4 },
    { "pismeno_s_diakritikou",
        "\xc4\x8d"
        "aj",
        3 },
    { "siroke", "\xe6\xbc\xa2\xe5\xad\x97", 4 },
    { "kombinacne", "e\xcc\x81", 1 },
    { "bajt_bez_znaku",
        "a\xff"
        "b",
        3 },
    { "useknuty_znak",
        "a\xc4"
        "b",
        3 },
};

TEST(stlpec, po_kusoch_kdekolvek)
{
    // The widths are the locale's, as at a terminal in a UTF-8 locale; the others' as before.
    const std::string predtym = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C.UTF-8");
    for (const pripad& p : pripady) {
        for (std::size_t rez = 0; rez <= p.text.size(); ++rez) {
            stlpec_terminalu s;
            s.pridaj("predtym", 7); // what came before is no part of the count after a line end
            s.pridaj("\n", 1);
            s.pridaj(p.text.data(), rez);
            s.pridaj(p.text.data() + rez, p.text.size() - rez);
            EXPECT_EQ(s.bunky(), p.bunky) << p.meno << " cut at " << rez;
        }
    }
    stlpec_terminalu s;
    s.pridaj("abc", 3);
    s.novy_riadok();
    EXPECT_EQ(s.bunky(), 0u);
    std::setlocale(LC_CTYPE, predtym.c_str());
}

TEST(obrazovka_vystupu, znakova_sada_pre_toho_kto_sa_spyta_prvy)
{
    // The column count and the editor measure letters in the locale that the answer about the
    // screen names. At a terminal in the C locale the answer is UTF-8: asked before anything
    // else (no priprav_konzolu first), the locale must be a UTF-8 one by then too.
    int rura[2];
    ASSERT_EQ(pipe(rura), 0);
    int pty = -1;
    const pid_t pid = forkpty(&pty, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        unsetenv("LC_ALL");
        unsetenv("LC_CTYPE");
        setenv("LANG", "C", 1);
        const bool utf8 = obrazovka_vystupu().kresli_utf8;
        const char odpoved[2] = { utf8 ? 'u' : '-', MB_CUR_MAX > 1 ? 'm' : '-' };
        _exit(write(rura[1], odpoved, 2) == 2 ? 0 : 1);
    }
    close(rura[1]);
    char odpoved[2] = {};
    const ssize_t n = read(rura[0], odpoved, 2);
    int stav = 0;
    waitpid(pid, &stav, 0);
    close(rura[0]);
    close(pty);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(std::string(odpoved, 2), "um") << "u: the answer says UTF-8, m: the locale is one";
}

} // namespace
