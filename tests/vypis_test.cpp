// The paged listing, driven through pipes with no terminal: every page break shows as a line
// end, the invitation and a line end, and the file's bytes pass through untouched.

#include "beh.h"
#include "pomocky.h"
#include "referencia.h"

#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

struct pripad {
    const char* meno;
    std::string obsah;
    std::string vypis; // what stands between the prompt that names the file and the next one
};

std::ostream& operator<<(std::ostream& o, const pripad& p)
{
    return o << p.meno;
}

const std::string dlhy_riadok(300 * 1024, 'x'); // longer than any block the listing reads

const pripad pripady[] = {
    { "prazdny", "", "" },
    { "jeden_riadok", "ahoj\n", "ahoj\n" },
    { "22_riadkov", riadky(1, 22), riadky(1, 22) },
    { "23_riadkov", riadky(1, 23), riadky(1, 23) + Z },
    { "24_riadkov", riadky(1, 24), riadky(1, 23) + Z + riadky(24, 24) },
    { "46_riadkov", riadky(1, 46), riadky(1, 23) + Z + riadky(24, 46) + Z },
    { "47_riadkov", riadky(1, 47), riadky(1, 23) + Z + riadky(24, 46) + Z + riadky(47, 47) },
    { "posledny_bez_konca_riadku", riadky(1, 2) + "koniec", riadky(1, 2) + "koniec" },
    { "24_bez_konca_riadku", riadky(1, 23) + "24", riadky(1, 23) + Z + "24" },
    { "len_konce_riadkov", std::string(50, '\n'),
        std::string(23, '\n') + Z + std::string(23, '\n') + Z + "\n\n\n\n" },
    { "bajty_bez_zmeny", std::string("\xff\x00\r\x1a\x7f\x80\xc4\x8d\n", 9) + "\xff",
        std::string("\xff\x00\r\x1a\x7f\x80\xc4\x8d\n", 9) + "\xff" },
    { "riadiace_sekvencie_bez_zmeny", zly_obsah,
        zly_obsah.substr(0, zly_obsah.find("riadok 24")) + Z + riadky(24, 30) },
    { "cr_sa_nerata", opakuj("a\r", 30) + "\n", opakuj("a\r", 30) + "\n" },
    { "cr_lf_sa_rata_raz", opakuj("a\r\n", 24), opakuj("a\r\n", 23) + Z + "a\r\n" },
    { "ff_za_zlomom", riadky(1, 23) + "\xff\xff\n", riadky(1, 23) + Z + "\xff\xff\n" },
    { "dlhy_riadok", dlhy_riadok + "\n" + riadky(2, 24),
        dlhy_riadok + "\n" + riadky(2, 23) + Z + riadky(24, 24) },
    { "zlom_v_dlhom_subore", opakuj(dlhy_riadok.substr(0, 7000) + "\n", 50),
        opakuj(dlhy_riadok.substr(0, 7000) + "\n", 23) + Z
            + opakuj(dlhy_riadok.substr(0, 7000) + "\n", 23) + Z
            + opakuj(dlhy_riadok.substr(0, 7000) + "\n", 4) },
};

class vypis_cez_rury : public testing::TestWithParam<pripad> { };

TEST_P(vypis_cez_rury, strany)
{
    const pripad& p = GetParam();
    adresar a;
    a.subor("s.txt", p.obsah);
    const vysledok v = spusti_cez_rury("s.txt\nk\n", a.cesta());
    ASSERT_FALSE(v.vyprsal);
    EXPECT_EQ(rozdiel(v.vystup, V + p.vypis + V), "");
    EXPECT_EQ(v.chyby, "");
    EXPECT_TRUE(skoncil_nulou(v.stav));
}

INSTANTIATE_TEST_SUITE_P(, vypis_cez_rury, testing::ValuesIn(pripady),
    [](const testing::TestParamInfo<pripad>& i) { return std::string(i.param.meno); });

TEST(vypis_dva_subory, pocitadlo_odznova)
{
    adresar a;
    a.subor("30.txt", riadky(1, 30));
    a.subor("10.txt", riadky(1, 10));
    const std::string tridsat = riadky(1, 23) + Z + riadky(24, 30);
    const vysledok v = spusti_cez_rury("30.txt\n10.txt\n30.txt\nK\n", a.cesta());
    EXPECT_EQ(v.vystup, V + tridsat + V + riadky(1, 10) + V + tridsat + V);
}

TEST(vypis_chyba_citania, ohlasi_sa)
{
    // Reading /proc/self/mem at offset 0 fails with EIO: a file that opens and cannot be read.
    adresar a;
    const vysledok v = spusti_cez_rury("/proc/self/mem\nk\n", a.cesta());
    EXPECT_EQ(v.vystup, V + "Neda sa citat subor /proc/self/mem.\n" + V);
    EXPECT_TRUE(skoncil_nulou(v.stav));
}

TEST(vypis_fifo, rovnako_ako_subor)
{
    // A FIFO is read as its pieces come, not a block at a time; what is listed stays the same.
    adresar a;
    a.fifo("rura");
    std::string obsah;
    for (int i = 0; i < 3000; ++i)
        obsah += "riadok " + std::to_string(i) + (i % 7 ? "\n" : "\xff\r\n");
    std::thread pisar([&] {
        const int fd = otvor_fifo_na_zapis(a.cesta() + "/rura");
        for (std::size_t od = 0; fd >= 0 && od < obsah.size(); od += 1000) {
            const std::size_t n = std::min<std::size_t>(1000, obsah.size() - od);
            if (write(fd, obsah.data() + od, n) != static_cast<ssize_t>(n))
                break;
            usleep(200);
        }
        if (fd >= 0)
            close(fd);
    });
    const vysledok v = spusti_cez_rury("rura\nk\n", a.cesta());
    pisar.join();
    ASSERT_FALSE(v.vyprsal);
    EXPECT_EQ(rozdiel(v.vystup, V + po_znakoch(obsah, Z) + V), "");
    EXPECT_TRUE(skoncil_nulou(v.stav));
}

} // namespace
