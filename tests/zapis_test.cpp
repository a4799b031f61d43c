// What closes a write to the screen cut short, so that the reset after it is a sequence of its
// own.

#include "terminal_posix.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct pripad {
    const char* meno;
    std::string zapis;
    std::size_t od; // how much of it reached the screen
    std::string zaver;
};

std::ostream& operator<<(std::ostream& o, const pripad& p)
{
    return o << p.meno;
}

const std::string rgb = "ab\x1b[38;2;139;205;50mcd\x1b[0m";

const pripad pripady[] = {
    { "nic_nezapisane", rgb, 0, "" },
    { "medzi_kusmi", rgb, 2, "" },
    { "po_esc", rgb, 3, "[m" },
    { "po_zatvorke", rgb, 4, "m" },
    { "v_parametroch", rgb, 13, "m" },
    { "pred_koncovym", rgb, 19, "m" },
    { "po_sekvencii", rgb, 20, "" },
    { "cele", rgb, rgb.size(), "" },
    { "v_pismene", "x\xc4\x8dy", 2, "\x8d" },
    { "v_stvorbajtovom", "\xf0\x9f\x98\x80z", 1, "\x9f\x98\x80" },
    { "za_pismenom", "x\xc4\x8dy", 3, "" },
    { "v_texte_po_sekvencii", rgb + std::string(600, 'x'), rgb.size() + 300, "" },
};

class zaver_prerusenia_t : public testing::TestWithParam<pripad> { };

TEST_P(zaver_prerusenia_t, uzavrie_zaciate)
{
    const pripad& p = GetParam();
    EXPECT_EQ(zaver_prerusenia(p.zapis, p.od), p.zaver);
}

INSTANTIATE_TEST_SUITE_P(, zaver_prerusenia_t, testing::ValuesIn(pripady),
    [](const testing::TestParamInfo<pripad>& i) { return std::string(i.param.meno); });

} // namespace
