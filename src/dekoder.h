// A listed file's bytes as the characters of its encoding, for a screen.
#pragma once

#include "posudok.h"
#include "rozrezany_znak.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class prevod;

/// The bytes of a listed file as a screen is to get them: in the encoding judged for the file,
/// converted to UTF-8; as they are while the file has been ASCII, and for UTF-8 files and files
/// in no sure encoding. From the first byte beyond ASCII (or a zero byte at the start, which
/// UTF-16 has) the judgement waits for enough to go on (a few lines with such bytes, or
/// 16 KiB), for the end of the file, or until the caller says the source has nothing more for
/// now (rozhodni); then it judges once. In a single-byte page, UTF-8 characters that read as
/// text pass as themselves. A character cut by the end of a piece waits for the next one.
/// Memory stays bounded whatever the size of the file.
class dekoder_obrazovky {
public:
    /// `pred`: whose machine this is, for close judgements.
    explicit dekoder_obrazovky(const predpoklad& pred = predpoklad_systemu());
    ~dekoder_obrazovky();

    /// What the screen is to get for the next piece: a view of the piece itself, or of a
    /// buffer of the decoder's own that is valid until the next call.
    std::string_view pridaj(const char* p, std::size_t n);
    /// Whether bytes wait for the judgement.
    bool caka() const
    {
        return stav_ == stav::caka;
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
    enum class stav {
        zaciatok, ///< nothing of the file yet
        ascii, ///< ASCII so far
        caka, ///< bytes wait for the judgement
        urcene, ///< judged, to the end of the file
    };

    std::string_view urc_a_vydaj(std::string_view ascii_pred);
    std::string_view preloz(const char* p, std::size_t n);
    std::string_view znova_od_zaciatku(const char* p, std::size_t n);
    std::size_t ascii_na_zaciatku(const char* p, std::size_t n);
    std::string_view cakaj_alebo_urc(const char* p, std::size_t n, std::size_t ascii);
    void stranka(const char* p, std::size_t n, std::string& von);
    /// A piece of a file judged on punctuation alone, up to its first other byte beyond ASCII;
    /// from there the file is judged afresh, and what that gives follows in `von`.
    void stranka_interpunkcie(const char* p, std::size_t n, std::string& von);
    /// `koniec_prislych`: the end of p is the end of what has come so far, where a character
    /// it cuts short waits for the rest.
    void stranka_celych(const char* p, std::size_t n, bool koniec_prislych, std::string& von);

    predpoklad pred_;
    stav stav_ = stav::zaciatok;
    bool od_zaciatku_ = false; // what waits starts the file
    bool kratky_zaciatok_ = false; // what waits is a first piece too short to tell by
    std::string spojene_; // such a piece and the next, handed on as one
    kodovanie kodovanie_ = kodovanie::ziadne;
    const udaje_stranky* udaje_ = nullptr; // what the judgement told of a single-byte page
    // Judged from punctuation alone (quotes, which every Windows page or every Mac page reads
    // alike; guillemets, dashes): the file's letters are yet to say which page it is.
    bool len_interpunkcia_ = false;
    std::unique_ptr<prevod> prevod_; // UTF-16 and UTF-32
    // A single-byte page: each byte's character in UTF-8 (its length in the last byte).
    std::array<std::array<char, 4>, 256> znaky_ {};
    rozrezany_znak zvysok_; // a UTF-8 character in a page's file cut by the end of the piece
    okolie_utf8 posledny_; // the last character drawn in a page's file
    behy_utf8 riadok_pred_; // the runs beyond ASCII of the line the last piece ended in
    // ASCII just before the first byte beyond it: it tells the language too.
    std::string kontext_;
    // From the first byte beyond ASCII on, while there is too little to judge by.
    std::string cakajuce_;
    std::size_t nad_ascii_ = 0; // bytes beyond ASCII in cakajuce_
    std::size_t riadkov_ = 0; // line ends in cakajuce_
    std::string von_;
};
