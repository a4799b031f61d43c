// libFuzzer target: the chain a screen's bytes take, the judgement of the encoding, the
// conversion and the screen stage, on any bytes in pieces whose sizes the first two bytes
// choose, now and then with a pause of the source (rozhodni). What leaves the stage is what it
// may pass; a file never judged to be in a page (nor judged to be one from its quotes alone
// before its letters judged it afresh) reaches the stage byte for byte; a single-byte page keeps
// every line feed; a UTF-8 line before a page's bytes stays UTF-8.

#include "dekoder.h"
#include "stit_vlastnost.h"

#include <algorithm>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t najviac = 1 + data[0] * 64u;
    std::uint32_t stav = data[1] | 0x10000u;
    // Now and then a file mended in a UTF-8 editor: a UTF-8 line before the rest.
    const std::string utf8_riadok = "Nieprawid\xc5\x82owy \xc5\x82\xc3\xb3"
                                    "d\xc5\xba\n";
    const bool zmiesany = (data[1] & 8) != 0;
    const std::string dnu = (zmiesany ? utf8_riadok : std::string())
        + std::string(reinterpret_cast<const char*>(data + 2), size - 2);
    dekoder_obrazovky d(predpoklad_locale(data[1] & 4 ? "de_DE" : "sk_SK"));
    stit_obrazovky st({ true, (data[1] & 2) == 0, true });
    std::string dekodovane;
    do_retazca von;
    kodovanie k = kodovanie::ziadne;
    bool stranka = false; // some judgement along the way a single-byte page
    const auto dalej = [&](std::string_view kus) {
        dekodovane.append(kus);
        st.pridaj(kus.data(), kus.size(), von);
        k = d.urcene();
        stranka = stranka || jednobajtove(k);
    };
    for (std::size_t od = 0; od < dnu.size();) {
        stav = stav * 1664525u + 1013904223u;
        const std::size_t n = std::min<std::size_t>(1 + (stav >> 8) % najviac, dnu.size() - od);
        dalej(d.pridaj(dnu.data() + od, n));
        if ((stav >> 28) == 0)
            dalej(d.rozhodni());
        od += n;
    }
    // Judged before the end, so that the judgement can be seen: koniec starts afresh.
    dalej(d.rozhodni());
    const std::size_t von_dekodera = dekodovane.size();
    dekodovane.append(d.koniec());
    st.pridaj(dekodovane.data() + von_dekodera, dekodovane.size() - von_dekodera, von);
    st.koniec(von);
    if (!porus_stitu(dekodovane, von.s).empty())
        __builtin_trap();
    if ((k == kodovanie::ziadne || k == kodovanie::utf8) && !stranka && dekodovane != dnu)
        __builtin_trap();
    // In a single-byte page's file, UTF-8 letters whose bytes make no text stay UTF-8.
    if (zmiesany && jednobajtove(k) && dekodovane.compare(0, utf8_riadok.size(), utf8_riadok) != 0)
        __builtin_trap();
    if (k != kodovanie::utf16le && k != kodovanie::utf16be && k != kodovanie::utf32le
        && k != kodovanie::utf32be
        && std::count(dnu.begin(), dnu.end(), '\n')
            != std::count(dekodovane.begin(), dekodovane.end(), '\n'))
        __builtin_trap();
    return 0;
}
