// What may ever leave the screen stage, whatever went in: checked by the unit tests on random
// bytes and by the fuzz target. An oracle apart from the stage on purpose: it reads colour
// sequences and controls by a grammar of its own, not by csi.h, so that a fault in the shared
// grammar cannot hide in both. UTF-8 it takes from rozpoznaj_utf8, which its own table holds
// against iconv.
#pragma once

#include "stit.h"
#include "utf8.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

/// Collects what the stage hands on as a terminal is given it: text, bytes and colour
/// sequences in one string.
struct do_retazca final : vystup_stitu {
    std::string s;
    void text(const char* p, std::size_t n) override
    {
        s.append(p, n);
    }
    void farba(std::string_view sekvencia, const atributy_textu&) override
    {
        s.append(sekvencia);
    }
};

/// Whether the parameters p[0, n) of a colour sequence hold a concealing 8 (the 8 in 38;5;8 is
/// a colour, as is every number after 38, 48 or 58 up to its colour's end).
inline bool skryva_text(const unsigned char* p, std::size_t n)
{
    std::vector<std::string> parametre(1);
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] == ';')
            parametre.emplace_back();
        else
            parametre.back() += static_cast<char>(p[i]);
    }
    // A parameter's first number; an empty one is 0.
    const auto cislo = [](const std::string& s) {
        unsigned long v = 0;
        for (std::size_t k = 0; k < s.size() && s[k] != ':' && v < 100000; ++k)
            v = v * 10 + static_cast<unsigned long>(s[k] - '0');
        return v;
    };
    for (std::size_t i = 0; i < parametre.size(); ++i) {
        const unsigned long c = cislo(parametre[i]);
        if (c == 8)
            return true;
        if ((c == 38 || c == 48 || c == 58) && parametre[i].find(':') == std::string::npos) {
            const unsigned long forma = i + 1 < parametre.size() ? cislo(parametre[i + 1]) : 0;
            i += forma == 5 ? 2 : forma == 2 ? 4 : 1;
        }
    }
    return false;
}

/// Empty when `von`, the stage's output for `dnu` on a screen of the kind `d`, holds nothing a
/// terminal would obey but colour sequences (none of them concealing text) and the stage's own
/// reverse video, no byte that a UTF-8 terminal would drop, and as many line feeds as `dnu`;
/// otherwise what is wrong, and where.
inline std::string porus_stitu(
    const std::string& dnu, const std::string& von, const stit_obrazovky::druh& d = {})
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
            if (skryva_text(b + i + 2, j - i - 2))
                return "concealing colour sequence" + kde;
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
        if (!d.utf8) {
            if (c < 0xa0)
                return "C1 byte" + kde;
            ++i;
            continue;
        }
        const kus_utf8 k = rozpoznaj_utf8(b + i, n - i);
        if (k.druh == druh_utf8::znak && c == 0xc2 && b[i + 1] <= 0x9f)
            return "C1 control in UTF-8" + kde;
        if (k.druh != druh_utf8::znak && d.c1_bajty)
            return "byte that forms no UTF-8" + kde;
        i += k.dlzka;
    }
    return "";
}
