// The screen stage alone, on a file held in memory: how many bytes a second it judges, handed
// on to nowhere, in the 128 KiB blocks the listing reads, its cells counted for the pages of a
// screen 80x200 as the listing counts them; and with a second file, the decoding of a code page
// for a screen (the file judged and converted to UTF-8) on it.
//
//   prezerac_bench_stit SUBOR [KODOVA_STRANKA_SUBOR]

#include "dekoder.h"
#include "farby_konzoly.h"
#include "stit.h"
#include "strana_obrazovky.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

struct nikam final : vystup_stitu {
    std::size_t bajtov = 0;
    void text(const char*, std::size_t n) override
    {
        bajtov += n;
    }
    void farba(std::string_view sekvencia, const atributy_textu&) override
    {
        bajtov += sekvencia.size();
    }
};

std::string nacitaj(const char* cesta)
{
    std::ifstream f(cesta, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

constexpr std::size_t blok = 128 * 1024;
constexpr int kola = 5;

/// The best of a few rounds of `kolo` over `obsah`, in bytes a second.
template <typename F> double najlepsie(const std::string& obsah, F kolo)
{
    double t = 1e30;
    for (int k = 0; k < kola; ++k) {
        const auto od = std::chrono::steady_clock::now();
        kolo();
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - od;
        t = std::min(t, d.count());
    }
    return obsah.size() / t;
}

/// The Windows console's share on top of the stage: each change of the attributes mapped to
/// the console's.
struct na_atributy final : vystup_stitu {
    mapa_farieb mapa;
    unsigned zmeny = 0;
    void text(const char*, std::size_t) override { }
    void farba(std::string_view, const atributy_textu& a) override
    {
        zmeny += atribut_konzoly(mapa(a));
    }
};

/// The stage over `obsah` in blocks, into `von`, its cells counted for the page of a screen
/// 80 columns wide, as the listing counts them: a page broken wherever it is full.
void cez_stit(const std::string& obsah, vystup_stitu& von)
{
    strana_obrazovky strana;
    strana.nova(200, 80, zalomenie::s_dalsim);
    zadrzany_riadok drzany(von, strana);
    stit_obrazovky st;
    st.meraj(&strana);
    for (std::size_t i = 0; i < obsah.size();) {
        i += st.pridaj(obsah.data() + i, std::min(blok, obsah.size() - i), drzany);
        if (strana.plna()) {
            strana.dalsia(200, 80);
            drzany.po_zlome();
        }
    }
    st.koniec(drzany);
    drzany.pusti();
}

/// A coloured log: every few words a colour sequence, of each form; `sekvencii` counts them.
std::string farebny_zaznam(std::size_t& sekvencii)
{
    const char* const farby[] = { "\x1b[31m", "\x1b[1;32m", "\x1b[0m", "\x1b[38;5;208m",
        "\x1b[48;2;10;20;200m", "\x1b[7m", "\x1b[m", "\x1b[33;44m" };
    std::string s;
    for (std::size_t i = 0; s.size() < 32u * 1024 * 1024; ++i) {
        s += farby[i % 8];
        s += i % 4 == 3 ? "ERROR connection lost\n" : "INFO ok ";
        sekvencii = i + 1;
    }
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: prezerac_bench_stit SUBOR [SUBOR_V_KODOVEJ_STRANKE...]\n", stderr);
        return 2;
    }
    const std::string obsah = nacitaj(argv[1]);
    nikam von;
    const double stit = najlepsie(obsah, [&] { cez_stit(obsah, von); });
    std::printf("%.2f GB/s (%zu bytes, best of %d)\n", stit / 1e9, obsah.size(), kola);
    std::size_t sekvencii = 0;
    const std::string zaznam = farebny_zaznam(sekvencii);
    const double holy = najlepsie(zaznam, [&] { cez_stit(zaznam, von); });
    na_atributy atributy;
    const double s_farbami = najlepsie(zaznam, [&] { cez_stit(zaznam, atributy); });
    std::printf("coloured log: stage %.0f MB/s, with its colours as console attributes %.0f MB/s "
                "(a sequence every %zu bytes)\n",
        holy / 1e6, s_farbami / 1e6, zaznam.size() / sekvencii);
    // Each further file: the decoding of a page, one of each family.
    for (int a = 2; a < argc; ++a) {
        const std::string strana = nacitaj(argv[a]);
        kodovanie k = kodovanie::ziadne;
        const double dekoder = najlepsie(strana, [&] {
            dekoder_obrazovky d;
            for (std::size_t i = 0; i < strana.size(); i += blok) {
                const std::string_view t
                    = d.pridaj(strana.data() + i, std::min(blok, strana.size() - i));
                von.text(t.data(), t.size());
            }
            k = d.urcene();
            d.koniec();
        });
        std::printf("decoding %s: %.0f MB/s (%zu bytes, judged %s, best of %d)\n", argv[a],
            dekoder / 1e6, strana.size(), meno_kodovania(k), kola);
    }
    return von.bajtov > 0 || obsah.empty() ? 0 : 1;
}
