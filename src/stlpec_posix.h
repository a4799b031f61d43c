// Where a terminal's cursor stands after what was written on its last line: the cells the text
// since the last line end takes, as the terminal draws it (tabs to the next stop of 8, colour
// sequences nothing, letters as wide as the locale says).
#pragma once

#include <cstddef>

class stlpec_terminalu {
public:
    /// What was written to the terminal next; a line end starts the count afresh.
    void pridaj(const char* p, std::size_t n);
    /// The cursor is at the start of a line again (a clear, a line end written elsewhere).
    void novy_riadok()
    {
        bunky_ = 0;
        stav_ = stav::text;
        znak_ = 0;
    }
    /// The cells taken since the last line end, as if no row had wrapped.
    std::size_t bunky() const
    {
        return bunky_;
    }

private:
    enum class stav { text, esc, csi, utf8 };
    void bajt(unsigned char c);

    std::size_t bunky_ = 0;
    stav stav_ = stav::text;
    char32_t znak_ = 0; // the character whose UTF-8 bytes are still coming
    int chyba_ = 0; // how many of them
};
