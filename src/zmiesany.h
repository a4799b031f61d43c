// A page's file with UTF-8 written into it (a file mended in a UTF-8 editor): which of its
// UTF-8 characters are UTF-8. The decoder's front stage, and the judgement's reading of such a
// file, ask it alike; what it knows of the page the judgement hands over once.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

/// What the front stage knows of one single-byte page, made once by the judgement.
struct udaje_stranky {
    const std::array<char32_t, 128>* znaky = nullptr; ///< the page's characters for 0x80-0xFF
    /// Which of those bytes are punctuation that text holds often (quotes, dashes, guillemets):
    /// alone they leave the page to the file's letters.
    std::array<bool, 128> bezna {};
    const std::vector<char32_t>* pismena_rodiny = nullptr; ///< its family's letters, small, sorted
    const std::vector<char32_t>* pismena = nullptr; ///< every language's letters, small, sorted
    /// The characters beyond ASCII that text holds and are no letters, sorted.
    const std::vector<char32_t>* interpunkcia = nullptr;
};

/// The runs of bytes beyond ASCII in p[0, n): the UTF-8 characters of those that are all UTF-8
/// text, and how many runs are not.
struct behy_utf8 {
    std::size_t znakov = 0;
    std::size_t inych = 0;
};

behy_utf8 behy_nad_ascii(const udaje_stranky& u, const unsigned char* p, std::size_t n);

/// A run of bytes beyond ASCII: how long it is, and how many UTF-8 characters of text it is
/// (0 where some of it is not).
struct beh_utf8 {
    std::size_t dlzka;
    std::size_t znakov;
};

/// The run of bytes beyond ASCII that starts at `p`, up to the first ASCII byte or `n`. Its
/// UTF-8 is text only where its letters are of one script: a word is written in one.
beh_utf8 beh_nad_ascii(const udaje_stranky& u, const unsigned char* p, std::size_t n);

/// Where the line around byte `i` of p[0, n) ends, and whether it is UTF-8 wherever it goes
/// beyond ASCII, two characters at least; `pred`: the runs of the line's part before p.
struct riadok_v_stranke {
    std::size_t koniec;
    bool utf8;
};

riadok_v_stranke riadok_okolo(const udaje_stranky& u, const unsigned char* p, std::size_t n,
    std::size_t i, const behy_utf8& pred = {});

/// What stands beside a UTF-8 character in a file of a single-byte page.
struct okolie_utf8 {
    char32_t pred = 0; ///< the character before it, as drawn
    bool pred_zo_stranky = false; ///< and that one is the page's own, from a byte beyond ASCII
    int za = -1; ///< the byte after it, -1 where it has not come yet
    /// The UTF-8 characters of the run of bytes beyond ASCII it stands in, where all of the run
    /// is UTF-8 text (one cut by the end counts); 0 where some of it is not.
    std::size_t znakov_behu = 1;
    /// Its line is UTF-8 wherever it goes beyond ASCII, two characters at least.
    bool riadok_utf8 = false;
};

/// Where the UTF-8 characters of p[0, n), a piece of a page's file, stand: the run of bytes
/// beyond ASCII and the line of each, each looked at once.
class okolie_v_stranke {
public:
    /// `beh_z_minula`: p goes on with a run a UTF-8 character before it began; `riadok_pred`:
    /// the runs of the line's part before p (a piece's file goes on from the last).
    okolie_v_stranke(const udaje_stranky& u, const unsigned char* p, std::size_t n,
        bool beh_z_minula = false, const behy_utf8& riadok_pred = {})
        : u_(u)
        , p_(p)
        , n_(n)
        , beh_z_minula_(beh_z_minula)
        , riadok_pred_(riadok_pred)
    {
    }

    /// Sets `o.znakov_behu` and `o.riadok_utf8` for the UTF-8 character at byte `i`; asked in
    /// the order the characters stand.
    void pre(std::size_t i, okolie_utf8& o);

private:
    const udaje_stranky& u_;
    const unsigned char* p_;
    std::size_t n_;
    bool beh_z_minula_;
    behy_utf8 riadok_pred_;
    std::size_t koniec_behu_ = 0, znakov_behu_ = 1; // the run of the last character asked
    std::size_t koniec_riadku_ = 0; // and the last line looked at
    bool riadok_utf8_ = false;
};

/// Whether the valid multi-byte UTF-8 character at `p` (`dlzka` bytes, `c`) in a file of the
/// page `u` is UTF-8 rather than that page's characters. A word is written in one encoding:
/// where the run of bytes beyond ASCII it stands in is not all UTF-8, or a letter of the page's
/// own bytes stands glued to it, it is the page's; where the run is two UTF-8 characters or
/// more, or its line is UTF-8 throughout, it is UTF-8 (a page's text seldom forms even two in a
/// row). A character alone is UTF-8 where it is one text holds and its bytes in the page would
/// be no text (a symbol inside a word, a capital after a small letter).
bool utf8_v_stranke(const udaje_stranky& u, const unsigned char* p, std::size_t dlzka, char32_t c,
    const okolie_utf8& o);
