// Prints, for each file named, the encoding judged for it and what a screen would get, in hex:
// "encoding TAB hex", one line a file. The prior is Slovak's unless PREZERAC_PRIOR names a
// locale (de_DE, ru_RU...).

#include "dekoder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    const char* l = std::getenv("PREZERAC_PRIOR");
    const predpoklad pred = predpoklad_locale(l != nullptr ? l : "sk_SK");
    dekoder_obrazovky d(pred);
    for (int a = 1; a < argc; ++a) {
        std::ifstream f(argv[a], std::ios::binary);
        const std::string obsah(
            (std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::string von(d.pridaj(obsah.data(), obsah.size()));
        von += d.rozhodni();
        const kodovanie k = d.urcene();
        von += d.koniec();
        std::printf("%s\t", meno_kodovania(k));
        for (const unsigned char c : von)
            std::printf("%02x", c);
        std::printf("\n");
    }
    return 0;
}
