// vypis on streams it cannot tell from files: random contents read in random short pieces
// (from a stream made in memory, and from a real pipe written piece by piece), against the
// one-character-at-a-time listing; a read error part way through; a close that
// fails. glibc's fopencookie makes the streams. Each listing runs in a child process with no
// terminal, so that a page break never waits for a key.

#include "FCE.h"
#include "pomocky.h"
#include "referencia.h"
#include "texty.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct zdroj {
    std::string data;
    std::mt19937* nahoda; // chooses each read's size when set
    std::size_t najviac_naraz; // the largest piece one read gives
    bool chyba_na_konci; // the read after the data fails
    bool zatvorenie_zlyha;
    std::size_t pozicia = 0;
    bool rura = false; // a real pipe, written in pieces of the sizes above, instead of a cookie
};

/// The size of the next piece `z` gives.
std::size_t dalsi_kus(zdroj& z)
{
    if (z.nahoda == nullptr)
        return z.najviac_naraz;
    return std::uniform_int_distribution<std::size_t>(1, z.najviac_naraz)(*z.nahoda);
}

/// A pipe's reading end as a stream, its other end written by a thread, one piece at a time.
FILE* rura_po_kusoch(zdroj& z, std::thread& pisar)
{
    int r[2];
    if (pipe(r) != 0)
        return nullptr;
    pisar = std::thread([&z, w = r[1]] {
        while (z.pozicia < z.data.size()) {
            const std::size_t n = std::min(dalsi_kus(z), z.data.size() - z.pozicia);
            if (write(w, z.data.data() + z.pozicia, n) != static_cast<ssize_t>(n))
                break;
            z.pozicia += n;
        }
        close(w);
    });
    return fdopen(r[0], "r");
}

ssize_t citaj(void* c, char* b, std::size_t n)
{
    auto* z = static_cast<zdroj*>(c);
    if (z->pozicia == z->data.size()) {
        if (z->chyba_na_konci) {
            errno = EIO;
            return -1;
        }
        return 0;
    }
    n = std::min({ n, dalsi_kus(*z), z->data.size() - z->pozicia });
    std::memcpy(b, z->data.data() + z->pozicia, n);
    z->pozicia += n;
    return static_cast<ssize_t>(n);
}

int zatvor(void* c)
{
    return static_cast<zdroj*>(c)->zatvorenie_zlyha ? -1 : 0;
}

/// What vypis writes for this stream, run in a child in a session of its own.
std::string vypis_v_detskom_procese(zdroj& z)
{
    FILE* von = std::tmpfile();
    if (von == nullptr)
        return "tmpfile failed";
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        const int nic = open("/dev/null", O_RDONLY);
        dup2(nic, STDIN_FILENO);
        dup2(fileno(von), STDOUT_FILENO);
        nazov_suboruOK = "menny.txt";
        std::thread pisar;
        FILE* f = z.rura
            ? rura_po_kusoch(z, pisar)
            : fopencookie(&z, "r", cookie_io_functions_t { citaj, nullptr, nullptr, zatvor });
        if (f == nullptr)
            _exit(2);
        vypis(f);
        std::fflush(stdout);
        if (pisar.joinable())
            pisar.join();
        _exit(0);
    }
    int stav = 0;
    waitpid(pid, &stav, 0);
    std::string s;
    std::rewind(von);
    char b[65536];
    std::size_t n;
    while ((n = std::fread(b, 1, sizeof b, von)) > 0)
        s.append(b, n);
    std::fclose(von);
    if (!WIFEXITED(stav) || WEXITSTATUS(stav) != 0)
        return "child failed, status " + std::to_string(stav);
    return s;
}

// The page break as the program has it: these rows check where it comes, while the runs of
// the built program check its words against the text a user reads.
const std::string zlom(text_zlom_strany.data(), text_zlom_strany.size() - 1);

const std::string chyba_citania = "Neda sa citat subor menny.txt.\n";
const std::string chyba_zatvorenia = "Neda sa zatvorit subor menny.txt.\n";

TEST(vypis_prudu, rovnako_ako_po_znakoch)
{
    for (unsigned semienko = 1; semienko <= 60; ++semienko) {
        std::mt19937 g(semienko);
        // From files of nothing but line ends to files of long lines, over several blocks.
        const double podiel_lf = std::uniform_real_distribution<double>(0.001, 1.0)(g);
        const auto dlzka = std::uniform_int_distribution<std::size_t>(0, 600000)(g);
        std::bernoulli_distribution je_lf(podiel_lf);
        std::uniform_int_distribution<int> bajt(0, 255);
        std::string obsah;
        for (std::size_t i = 0; i < dlzka; ++i)
            obsah += je_lf(g) ? '\n' : static_cast<char>(bajt(g));
        // Every third stream fails at its end; every fourth is a real pipe, read as its
        // pieces arrive rather than a block at a time.
        const bool rura = semienko % 4 == 0;
        const bool chyba = !rura && semienko % 3 == 0;
        const auto najviac = std::uniform_int_distribution<std::size_t>(1, 300000)(g);
        zdroj z { obsah, &g, najviac, chyba, false };
        z.rura = rura;
        ASSERT_EQ(rozdiel(vypis_v_detskom_procese(z),
                      po_znakoch(obsah, zlom) + (chyba ? chyba_citania : "")),
            "")
            << "seed " << semienko;
    }
}

struct pripad {
    const char* meno;
    std::string data;
    std::size_t najviac_naraz;
    bool chyba_na_konci;
    bool zatvorenie_zlyha;
    std::string vystup;
};

std::ostream& operator<<(std::ostream& o, const pripad& p)
{
    return o << p.meno;
}

const pripad pripady[] = {
    { "v_poriadku", "a\nb\n", 4096, false, false, "a\nb\n" },
    { "chyba_po_bajtoch", "riadok 1\nriadok 2\nnedoko", 5, true, false,
        "riadok 1\nriadok 2\nnedoko" + chyba_citania },
    { "chyba_po_strane", riadky(1, 23) + "x", 7, true, false,
        riadky(1, 23) + zlom + "x" + chyba_citania },
    { "chyba_hned", "", 4096, true, false, chyba_citania },
    { "zatvorenie_zlyha", "x\n", 4096, false, true, "x\n" + chyba_zatvorenia },
    { "oboje", "x", 1, true, true, "x" + chyba_citania + chyba_zatvorenia },
};

class vypis_zlyhania : public testing::TestWithParam<pripad> { };

TEST_P(vypis_zlyhania, hlasenia)
{
    const pripad& p = GetParam();
    zdroj z { p.data, nullptr, p.najviac_naraz, p.chyba_na_konci, p.zatvorenie_zlyha };
    EXPECT_EQ(vypis_v_detskom_procese(z), p.vystup);
}

INSTANTIATE_TEST_SUITE_P(, vypis_zlyhania, testing::ValuesIn(pripady),
    [](const testing::TestParamInfo<pripad>& i) { return std::string(i.param.meno); });

} // namespace
