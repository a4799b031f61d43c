// Which encoding a listed file is in, judged once per file from its first bytes beyond ASCII,
// and the file's bytes as the characters of that encoding, for a screen.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

/// The encodings the viewer tells apart.
enum class kodovanie {
    ziadne, ///< none sure: ASCII so far, a binary file, a page the judgement cannot tell
    utf8,
    utf16le, ///< with its byte order mark
    utf16be, ///< with its byte order mark
    // Central European
    cp1250, ///< windows-1250
    iso8859_2,
    cp852, ///< IBM852, the DOS and console code page
    mac_ce, ///< Mac Central European
    // Western
    cp1252, ///< windows-1252
    iso8859_1,
    iso8859_15,
    cp437, ///< IBM437, the first PC's page
    cp850, ///< IBM850, DOS Western
    // Cyrillic
    cp1251, ///< windows-1251
    koi8_r,
    koi8_u,
    cp866, ///< IBM866, DOS Cyrillic
    // Pages of one language each
    cp1254, ///< windows-1254, Turkish
    cp1257, ///< windows-1257, Baltic
    cp1253, ///< windows-1253, Greek
    iso8859_7, ///< Greek
    cp1255, ///< windows-1255, Hebrew
    iso8859_8, ///< Hebrew
};

/// The name the encoding goes by (iconv's, as uchardet prints it too).
const char* meno_kodovania(kodovanie k);

/// Judges the encoding from `p`, `n` bytes that hold the file's first bytes beyond ASCII (and
/// the ASCII text around them, which tells the language); `na_zaciatku` that this is the very
/// start of the file, where a byte order mark may stand. A byte order mark says it. Otherwise
/// each encoding is read as text in each language written in it, and the one that reads far
/// best wins, provided it reads as text at all; where two read almost alike and would draw
/// different letters, none is sure and the answer is ziadne. Valid UTF-8 stays UTF-8 unless
/// its characters make no sense and a page reads cleanly as a language.
kodovanie urc_kodovanie(const unsigned char* p, std::size_t n, bool na_zaciatku);

class prevod;

/// The bytes of a listed file as a screen is to get them: in the encoding judged for the file,
/// converted to UTF-8; as they are while the file has been ASCII, and for UTF-8 files and files
/// in no sure encoding. From the first byte beyond ASCII the judgement waits for enough to go
/// on (a few lines with such bytes, or 16 KiB), for the end of the file, or until the caller
/// says the source has nothing more for now (rozhodni); a character cut by the end of a piece
/// waits for the next one. Memory stays bounded whatever the size of the file.
class dekoder_obrazovky {
public:
    dekoder_obrazovky();
    ~dekoder_obrazovky();

    /// What the screen is to get for the next piece: a view of the piece itself, or of a
    /// buffer of the decoder's own that is valid until the next call.
    std::string_view pridaj(const char* p, std::size_t n);
    /// Whether bytes wait for the judgement.
    bool caka() const
    {
        return !urcene_ && !cakajuce_.empty();
    }
    /// Judges from what has come so far (a slow source), and hands on what waited.
    std::string_view rozhodni();
    /// The file has ended: what was held back, and a fresh start for the next file.
    std::string_view koniec();

    /// The judgement for this file so far (ziadne while it has been ASCII).
    kodovanie urcene() const
    {
        return kodovanie_;
    }

private:
    std::string_view urc_a_vydaj(std::string_view ascii_pred);

    kodovanie kodovanie_ = kodovanie::ziadne;
    bool urcene_ = false;
    bool zaciatok_ = true;
    bool cakajuce_od_zaciatku_ = false;
    std::unique_ptr<prevod> prevod_;
    // ASCII just before the first byte beyond it: it tells the language too.
    std::string kontext_;
    // From the first byte beyond ASCII on, while there is too little to judge by.
    std::string cakajuce_;
    std::size_t nad_ascii_ = 0; // bytes beyond ASCII in cakajuce_
    std::size_t riadkov_ = 0; // line ends in cakajuce_
    std::string von_;
};
