// What may ever leave the screen stage, whatever went in: checked by the unit tests on random
// bytes and by the fuzz target.
#pragma once

#include "stit.h"
#include "utf8.h"

#include <algorithm>
#include <string>

/// Collects what the stage hands on.
struct do_retazca final : vystup_stitu {
    std::string s;
    void pis(const char* p, std::size_t n) override
    {
        s.append(p, n);
    }
};

/// Empty when `von`, the stage's output for `dnu`, holds nothing a terminal would obey but
/// colour sequences and the stage's own reverse video, and as many line feeds as `dnu`;
/// otherwise what is wrong, and where.
inline std::string porus_stitu(const std::string& dnu, const std::string& von)
{
    if (std::count(dnu.begin(), dnu.end(), '\n') != std::count(von.begin(), von.end(), '\n'))
        return "line feeds differ";
    const auto* b = reinterpret_cast<const unsigned char*>(von.data());
    const std::size_t n = von.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = b[i];
        const std::string kde = " at " + std::to_string(i);
        if (c == 0x1b) {
            std::size_t j = i + 1;
            if (j == n || b[j] != '[')
                return "ESC without [" + kde;
            for (++j; j < n && ((b[j] >= '0' && b[j] <= '9') || b[j] == ';' || b[j] == ':'); ++j) {
            }
            if (j == n || b[j] != 'm')
                return "ESC [ that is no colour sequence" + kde;
            i = j + 1;
            continue;
        }
        if (c == '\r') {
            if (i + 1 == n || b[i + 1] != '\n')
                return "CR not before LF" + kde;
            i += 2;
            continue;
        }
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7f)
            return "control byte " + std::to_string(c) + kde;
        if (c < 0x80) {
            ++i;
            continue;
        }
        const kus_utf8 k = rozpoznaj_utf8(b + i, n - i);
        if (k.druh == druh_utf8::znak && c == 0xc2 && b[i + 1] <= 0x9f)
            return "C1 control in UTF-8" + kde;
        if (k.druh == druh_utf8::neplatny && c < 0xa0)
            return "C1 byte" + kde;
        i += k.dlzka;
    }
    return "";
}
