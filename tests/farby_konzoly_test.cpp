// Colour sequences as the 16 colours of a console: each form a file may use, read by the screen
// stage, from the console's colours as found (grey on black, or the user's own).

#include "farby_konzoly.h"
#include "stit.h"

#include <gtest/gtest.h>
#include <string>

namespace {

/// The attributes the stage hands on last.
struct posledne_atributy final : vystup_stitu {
    atributy_textu a;
    void text(const char*, std::size_t) override { }
    void farba(std::string_view, const atributy_textu& nove) override
    {
        a = nove;
    }
};

/// The console's colours after the colour sequences with the parameters `postupne`, one after
/// another, on a console found with the attribute `povodny`.
farby_konzoly po_sekvenciach(
    std::initializer_list<const char*> postupne, unsigned short povodny = 0x07)
{
    stit_obrazovky st;
    posledne_atributy von;
    for (const char* parametre : postupne) {
        const std::string s = std::string("\x1b[") + parametre + "m";
        st.pridaj(s.data(), s.size(), von);
    }
    return farby_pre_konzolu(von.a, z_atributu(povodny));
}

struct pripad {
    const char* meno;
    const char* parametre; // between ESC [ and m
    unsigned short atribut; // what the console is then given
    unsigned short povodny = 0x07; // the console's attribute as found
    const char* pred = ""; // the parameters of a sequence before it ("": the defaults)
};

std::ostream& operator<<(std::ostream& o, const pripad& p)
{
    return o << p.meno;
}

// Console colour numbers: 1 blue, 2 green, 4 red, 8 bright; background in the high nibble.
const pripad pripady[] = {
    { "cervena", "31", 0x04 },
    { "zelena_modra_azurova", "32;44", 0x12 },
    { "zlta_fialova", "33;45", 0x56 },
    { "biela_na_ciernej", "37;40", 0x07 },
    { "jasne_popredie", "91", 0x0c },
    { "jasne_pozadie", "104", 0x97 },
    { "tucne_je_jasne", "1;34", 0x09 },
    { "tucne_potom_normalne", "1;34;22", 0x01 },
    // Found white on blue: 39 and 49 give back that, not grey on black.
    { "predvolene_popredie", "39", 0x1f, 0x1f, "31" },
    { "predvolene_pozadie", "49", 0x12, 0x1f, "32;41" },
    { "reset_prazdny", "", 0x1f, 0x1f, "91;41" },
    { "reset_nula", "0", 0x1f, 0x1f, "91;41" },
    { "reset_potom_farba", "0;31", 0x14, 0x1f, "91;41" },
    { "inverzne", "7", 0x70 },
    { "inverzne_s_farbou", "7;31;42", 0x42 },
    { "inverzne_tucne", "1;7", 0xf0 },
    { "inverzne_vypnute", "7;27", 0x07 },
    { "256_zakladne", "38;5;1", 0x04 },
    { "256_jasne", "38;5;12", 0x09 },
    { "256_kocka_cervena", "38;5;196", 0x0c },
    { "256_kocka_tmava", "48;5;17", 0x17 }, // (0,0,95): nearer dark blue than black
    { "256_seda", "38;5;250", 0x07 },
    { "256_biela", "38;5;231", 0x0f },
    { "rgb", "38;2;255;0;0", 0x0c },
    { "rgb_pozadie", "48;2;0;128;0", 0x27 },
    { "dvojbodky_256", "38:5:2", 0x02 },
    { "dvojbodky_rgb", "38:2:0:0:255", 0x09 },
    { "dvojbodky_rgb_s_priestorom", "38:2::0:255:255", 0x0b },
    { "rgb_potom_dalsie", "38;2;255;255;0;44", 0x1e },
    // Mapped onto the background's colour, a foreground would vanish: the nearest one that
    // shows, a grey for a grey. Asked for in so many words, it is the console's own foreground,
    // or its background where that would vanish as well.
    { "256_tmava_seda_na_ciernej", "38;5;232", 0x08 },
    { "256_seda_237_na_ciernej", "38;5;237", 0x08 },
    { "256_kocka_cierna_na_ciernej", "38;5;16", 0x08 },
    { "rgb_tmava_seda_na_ciernej", "38;2;40;40;40", 0x08 },
    { "rgb_tmava_modra_na_modrej", "38;2;0;0;140", 0x19, 0x07, "44" },
    { "256_tmava_seda_na_modrej", "38;5;232", 0x10, 0x07, "44" },
    { "tmava_seda_aj_s_pozadim_v_sekvencii", "40;38;5;233", 0x08, 0x07, "30;47" },
    { "cierna_na_ciernej_vyslovne", "30;40", 0x07 },
    { "256_cierna_zakladna_na_ciernej", "38;5;0", 0x07 },
    { "rovnaka_256", "38;5;196;48;5;196", 0xc7 },
    { "rovnaka_rgb", "38;2;0;0;0;48;2;0;0;0", 0x07 },
    { "rovnaka_v_inej_forme", "31;48;5;1", 0x47 },
    { "cervena_na_jasnej_cervenej_ostane", "31;101", 0xc4 },
    { "seda_na_sivej", "37;47", 0x70 },
    { "biela_na_bielej_na_bielej_konzole", "97;107", 0xf0, 0xf0 },
    { "tmava_seda_na_sivej_ostane", "38;5;232", 0x70, 0x07, "47" },
    // The background set after the foreground: a foreground mapped onto it is kept off it too.
    { "pozadie_po_tmavej_sedej", "40", 0x08, 0x17, "38;5;232" },
    // Underline as the grid line under the cell (COMMON_LVB_UNDERSCORE).
    { "podciarknute", "4;31", 0x8004 },
    { "podciarknute_styl", "4:3", 0x8007 },
    { "podciarknute_styl_0", "4;4:0", 0x07 },
    { "podciarknute_dvojite", "21", 0x8007 },
    { "podciarknute_vypnute", "4;24", 0x07 },
    { "podciarknute_reset", "4;0", 0x07 },
    // Dropped quietly: what the console cannot draw, and forms that are not whole.
    { "kurziva_blikanie", "3;5;9;53", 0x07 },
    { "zly_256", "38;5;300", 0x07 },
    { "zly_rgb", "38;2;1;2", 0x07 },
    { "neznama_forma", "38;7;1;31", 0x0c }, // the form alone is skipped
    { "prilis_velke_cislo", "99999999999999999999;32", 0x02 },
    { "podciarknutie_dvojbodkou", "4:3;31", 0x8004 },
};

class farby : public testing::TestWithParam<pripad> { };

TEST_P(farby, sgr_na_atribut)
{
    const pripad& p = GetParam();
    EXPECT_EQ(atribut_konzoly(po_sekvenciach({ p.pred, p.parametre }, p.povodny)), p.atribut);
}

INSTANTIATE_TEST_SUITE_P(, farby, testing::ValuesIn(pripady),
    [](const testing::TestParamInfo<pripad>& i) { return std::string(i.param.meno); });

TEST(farby_stav, tucne_a_inverzne_vydrzia_zmenu_farby)
{
    // Bold and reverse are states of their own: a colour given later keeps them.
    EXPECT_EQ(atribut_konzoly(po_sekvenciach({ "1;7", "32" })), 0xa0); // bright green behind black
    EXPECT_EQ(atribut_konzoly(po_sekvenciach({ "1;7", "32", "27" })), 0x0a);
    EXPECT_EQ(po_sekvenciach({ "1;7", "32", "27", "" }), z_atributu(0x07));
}

} // namespace
