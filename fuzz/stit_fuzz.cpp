// libFuzzer target: the screen stage on any bytes, in pieces whose sizes the first two bytes
// choose. Nothing but colours (none concealing text) and the stage's own reverse video may leave
// it as a control, nor a byte a UTF-8 terminal would drop, and the line feeds, which make the
// pages, stay as many as went in. Measured for the pages of a screen whose size the first byte
// chooses, and broken wherever a page is full, the stage hands on the same text, none of it
// lost, doubled or moved, and always takes what it is given or fills the page.

#include "stit_vlastnost.h"
#include "strana_obrazovky.h"

#include <cstdint>
#include <string>

namespace {

/// `s` without its colour sequences, which a page break may add to.
std::string bez_farieb(const std::string& s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\x1b' && i + 1 < s.size() && s[i + 1] == '[') {
            const std::size_t m = s.find('m', i);
            if (m != std::string::npos) {
                i = m;
                continue;
            }
        }
        r += s[i];
    }
    return r;
}

/// `dnu` through the stage in pieces of `kus`, its pages measured at a screen `riadkov` by
/// `stlpcov` and broken wherever one is full.
std::string po_strankach(const std::string& dnu, stit_obrazovky::druh druh, std::size_t kus,
    std::size_t riadkov, std::size_t stlpcov, zalomenie z)
{
    strana_obrazovky s;
    s.nova(riadkov, stlpcov, z);
    stit_obrazovky st(druh);
    st.meraj(&s);
    do_retazca von;
    zadrzany_riadok drzany(von, s);
    for (std::size_t od = 0; od < dnu.size();) {
        const std::size_t n = std::min(kus, dnu.size() - od);
        const std::size_t vzal = st.pridaj(dnu.data() + od, n, drzany);
        if (vzal < n && !s.plna())
            __builtin_trap(); // it would stop for ever
        od += vzal;
        if (s.plna()) {
            s.dalsia(riadkov, stlpcov);
            drzany.po_zlome();
        }
    }
    st.koniec(drzany);
    drzany.pusti();
    return von.s;
}

} // namespace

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
    const std::size_t riadkov = data[0] % 8, stlpcov = 1 + data[0] / 8 % 16;
    const std::string strankovane = po_strankach(dnu, druh, najviac, riadkov, stlpcov,
        data[0] & 128 ? zalomenie::hned : zalomenie::s_dalsim);
    if (bez_farieb(strankovane) != bez_farieb(von.s))
        __builtin_trap();
    return 0;
}
