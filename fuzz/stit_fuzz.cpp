// libFuzzer target: the screen stage on any bytes, in pieces whose sizes the first two bytes
// choose. Nothing but colours (none concealing text) and the stage's own reverse video may leave
// it as a control, nor a byte a UTF-8 terminal would drop, and the line feeds, which make the
// pages, stay as many as went in.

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
    const stit_obrazovky::druh druh { (data[1] & 1) == 0, (data[1] & 2) == 0, true,
        (data[1] & 4) == 0 };
    stit_obrazovky st(druh);
    do_retazca von;
    for (std::size_t od = 0; od < dnu.size();) {
        stav = stav * 1664525u + 1013904223u;
        const std::size_t n = std::min<std::size_t>(1 + (stav >> 8) % najviac, dnu.size() - od);
        st.pridaj(dnu.data() + od, n, von);
        od += n;
        // Now and then a page break: the screen's defaults back, the file's own again after.
        if ((stav >> 4) % 16 == 0)
            st.atributy_obnovene();
    }
    st.koniec(von);
    if (!porus_stitu(dnu, von.s, druh).empty())
        __builtin_trap();
    return 0;
}
