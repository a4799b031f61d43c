// Which encoding a listed file is in, judged once per file from its first bytes beyond ASCII,
// and the file's bytes as the characters of that encoding, for a screen.
#pragma once

#include "prevod.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

/// Judges the encoding from `p`, `n` bytes that start at the file's first byte beyond ASCII;
/// `na_zaciatku` that this is the very start of the file (where a byte order mark may stand).
/// Valid UTF-8 (a character cut by the end of the bytes is no fault) is UTF-8; a byte order
/// mark of UTF-16 is UTF-16; otherwise the one of windows-1250, ISO-8859-2 and IBM852 whose
/// letters score best as Slovak or Czech text, or none when none scores above nothing
/// (a binary file, another code page).
kodovanie urc_kodovanie(const unsigned char* p, std::size_t n, bool na_zaciatku);

/// How one non-ASCII character counts towards a code page: Slovak and Czech letters for it
/// (the commoner, the more), the punctuation of such text a little, symbols nothing, and
/// what text never holds against it (C1 controls, box drawing, bytes a page leaves undefined).
double vaha_znaku(char32_t c);

/// The bytes of a listed file as a screen is to get them: in the encoding judged for the file,
/// converted to UTF-8; as they are while the file has been ASCII, and for UTF-8 files and
/// files in none of the known encodings. The judgement waits for a whole line (or 256 bytes)
/// from the first byte beyond ASCII, or for the end of the file; a character cut by the end of
/// a piece waits for the next one. Memory stays bounded whatever the size of the file.
class dekoder_obrazovky {
public:
    dekoder_obrazovky();
    ~dekoder_obrazovky();

    /// What the screen is to get for the next piece: a view of the piece itself, or of a
    /// buffer of the decoder's own that is valid until the next call.
    std::string_view pridaj(const char* p, std::size_t n);
    /// The file has ended: what was held back, and a fresh start for the next file.
    std::string_view koniec();

    /// The judgement for this file so far (ziadne while it has been ASCII).
    kodovanie urcene() const
    {
        return kodovanie_;
    }

private:
    void urc(bool na_zaciatku);

    kodovanie kodovanie_ = kodovanie::ziadne;
    bool urcene_ = false;
    bool zaciatok_ = true;
    bool cakajuce_od_zaciatku_ = false;
    std::unique_ptr<prevod> prevod_;
    // From the first byte beyond ASCII on, while there is too little to judge by.
    std::string cakajuce_;
    std::string von_;
};
