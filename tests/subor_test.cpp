// vypis on streams that fail: a read error part way through, a close that fails. glibc's
// fopencookie makes such streams; the listing cannot tell them from a file.

#include "FCE.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// Runs vypis over an in-memory stream whose read and close can be made to fail, then compares what
// it printed to stdout with the expected text. Each table row fills one zdroj, and fopencookie
// passes its address to both callbacks, so the object must live until the stream is closed.
struct zdroj {
    std::string data;
    std::size_t pozicia = 0;
    std::size_t najviac_naraz; // a short read now and then, as a slow device gives
    bool chyba_na_konci;
    bool zatvorenie_zlyha;
};

ssize_t citaj(void* c, char* b, std::size_t n)
{
    auto* z = static_cast<zdroj*>(c);
    // The error comes only after all the data is handed out, so a row can check that text before
    // it is still listed.
    if (z->pozicia == z->data.size()) {
        if (z->chyba_na_konci) {
            errno = EIO;
            return -1;
        }
        return 0;
    }
    // The 24 bytes of chyba_po_bajtoch arrive as 5, 5, 5, 5 and 4 when more is asked for, so
    // chunks cut across lines.
    n = std::min({ n, z->najviac_naraz, z->data.size() - z->pozicia });
    std::memcpy(b, z->data.data() + z->pozicia, n);
    z->pozicia += n;
    return static_cast<ssize_t>(n);
}

int zatvor(void* c)
{
    return static_cast<zdroj*>(c)->zatvorenie_zlyha ? -1 : 0;
}

struct pripad {
    const char* meno;
    std::string data;
    std::size_t najviac_naraz;
    bool chyba_na_konci;
    bool zatvorenie_zlyha;
    std::string vystup;
};

const pripad pripady[] = {
    { "v_poriadku", "a\nb\n", 4096, false, false, "a\nb\n" },
    { "chyba_po_bajtoch", "riadok 1\nriadok 2\nnedoko", 5, true, false,
        "riadok 1\nriadok 2\nnedokoNeda sa citat subor menny.txt.\n" },
    { "chyba_hned", "", 4096, true, false, "Neda sa citat subor menny.txt.\n" },
    { "zatvorenie_zlyha", "x\n", 4096, false, true, "x\nNeda sa zatvorit subor menny.txt.\n" },
    { "oboje", "x", 1, true, true,
        "xNeda sa citat subor menny.txt.\nNeda sa zatvorit subor menny.txt.\n" },
};

std::ostream& operator<<(std::ostream& o, const pripad& p)
{
    return o << p.meno;
}

class vypis_zlyhania : public testing::TestWithParam<pripad> { };

TEST_P(vypis_zlyhania, hlasenia)
{
    const pripad& p = GetParam();
    zdroj z { p.data, 0, p.najviac_naraz, p.chyba_na_konci, p.zatvorenie_zlyha };
    // The test never closes f: rows with zatvorenie_zlyha expect vypis to close it and report the
    // failure.
    FILE* f = fopencookie(&z, "r", cookie_io_functions_t { citaj, nullptr, nullptr, zatvor });
    ASSERT_NE(f, nullptr);
    nazov_suboruOK = "menny.txt";
    testing::internal::CaptureStdout();
    vypis(f);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), p.vystup);
}

// gtest takes meno as part of the test's name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, vypis_zlyhania, testing::ValuesIn(pripady),
    [](const testing::TestParamInfo<pripad>& i) { return std::string(i.param.meno); });

} // namespace
