// The program's own words, exactly as its users read them.
#pragma once

#include <array>
#include <cstddef>

/// Asks for the next file; the answer is typed on the same line.
inline constexpr char text_vyzva[] = "Zadaj nazov suboru aj s priponou: ";
/// The answer names nothing that can be opened for reading.
inline constexpr char text_nedostupny[] = "Taky subor nie je k dispozicii!";
/// Closing the listed file failed; %s is its name.
inline constexpr char text_nezatvoreny[] = "Neda sa zatvorit subor %s.\n";
/// Reading the listed file failed before its end; %s is its name.
inline constexpr char text_necitatelny[] = "Neda sa citat subor %s.\n";
/// Standard output failed (a full disk, a reader that went away); the one text written to the
/// error stream, since standard output is what failed.
inline constexpr char text_nezapisany[] = "Neda sa zapisat vystup.\n";
/// The invitation of our own "pause", where the command processor is not at hand.
inline constexpr char text_pokracovanie[] = "Pre pokracovanie stlac lubovolny klaves . . . ";
/// A page break where nobody waits for a key, as one text: the blank line under the page, the
/// invitation and its line end (NUL-terminated; its length is size() - 1).
inline constexpr auto text_zlom_strany = [] {
    std::array<char, sizeof text_pokracovanie + 2> t {};
    t[0] = '\n';
    for (std::size_t i = 0; i + 1 < sizeof text_pokracovanie; ++i)
        t[i + 1] = text_pokracovanie[i];
    t[sizeof text_pokracovanie] = '\n';
    return t;
}();
/// Asked at the prompt before a list of names to complete that would not fit on the screen;
/// %zu is how many there are. One key answers: a shows them.
inline constexpr char text_ukazat_moznosti[] = "Ukazat vsetkych %zu moznosti? (a/n) ";
