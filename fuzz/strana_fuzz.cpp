// libFuzzer target: the block scan against the one-character-at-a-time listing. The first two
// bytes of an input choose the block sizes, the rest is the file.

#include "referencia.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t najviac = 1 + data[0] * 3u;
    std::uint32_t stav = data[1] | 0x10000u;
    const std::string obsah(reinterpret_cast<const char*>(data + 2), size - 2);
    const auto dalsi_blok = [&] {
        stav = stav * 1664525u + 1013904223u;
        return 1 + (stav >> 8) % najviac;
    };
    const std::string zlom = "<ZLOM>";
    if (po_blokoch(obsah, zlom, dalsi_blok) != po_znakoch(obsah, zlom))
        __builtin_trap();
    return 0;
}
