// libFuzzer target: the screen stage on any bytes, in pieces whose sizes the first two bytes
// choose. Nothing but colours and the stage's own reverse video may leave it as a control, and
// the line feeds, which make the pages, stay as many as went in.

#include "stit_vlastnost.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t najviac = 1 + data[0] * 3u;
    std::uint32_t stav = data[1] | 0x10000u;
    const std::string dnu(reinterpret_cast<const char*>(data + 2), size - 2);
    stit_obrazovky st({ (data[1] & 1) == 0, (data[1] & 2) == 0, true });
    do_retazca von;
    for (std::size_t od = 0; od < dnu.size();) {
        stav = stav * 1664525u + 1013904223u;
        const std::size_t n = std::min<std::size_t>(1 + (stav >> 8) % najviac, dnu.size() - od);
        st.pridaj(dnu.data() + od, n, von);
        od += n;
    }
    st.koniec(von);
    if (!porus_stitu(dnu, von.s).empty())
        __builtin_trap();
    return 0;
}
