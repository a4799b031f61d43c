// The screen stage alone, on a file held in memory: how many bytes a second it judges, handed
// on to nowhere, in the 128 KiB blocks the listing reads.
//
//   prezerac_bench_stit SUBOR [KOLA]

#include "stit.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct nikam final : vystup_stitu {
    std::size_t bajtov = 0;
    void pis(const char*, std::size_t n) override
    {
        bajtov += n;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: prezerac_bench_stit SUBOR [KOLA]\n", stderr);
        return 2;
    }
    std::ifstream f(argv[1], std::ios::binary);
    const std::string obsah((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const int kola = argc > 2 ? std::atoi(argv[2]) : 5;
    constexpr std::size_t blok = 128 * 1024;
    double najlepsi = 1e30;
    nikam von;
    for (int k = 0; k < kola; ++k) {
        stit_obrazovky st;
        const auto od = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < obsah.size(); i += blok)
            st.pridaj(obsah.data() + i, std::min(blok, obsah.size() - i), von);
        st.koniec(von);
        const std::chrono::duration<double> t = std::chrono::steady_clock::now() - od;
        najlepsi = std::min(najlepsi, t.count());
    }
    std::printf("%.2f GB/s (%zu bytes in %.1f ms, best of %d)\n", obsah.size() / najlepsi / 1e9,
        obsah.size(), najlepsi * 1000, kola);
    return von.bajtov > 0 || obsah.empty() ? 0 : 1;
}
