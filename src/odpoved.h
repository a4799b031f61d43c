// The answers read from a stream of bytes (a pipe, a file, a terminal in its own line mode).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

/// No system we run on opens a path anywhere near this long. Keeping at most this much of an
/// answer (and one byte more, so that it is known to be too long) bounds memory whatever is
/// piped in; a longer answer is read to its end and refused as one answer.
inline constexpr std::size_t najdlhsia_odpoved = std::size_t { 1 } << 20;

/// `odpoved` without its line end, and a carriage return before it: what was answered, as a
/// screen shows an answer read from a pipe or a file after its prompt.
inline std::string bez_konca_odpovede(std::string odpoved)
{
    if (!odpoved.empty() && odpoved.back() == '\n')
        odpoved.pop_back();
    if (!odpoved.empty() && odpoved.back() == '\r')
        odpoved.pop_back();
    return odpoved;
}

/// The answers of one stream, one at a time. They are taken as the tools that write answer
/// files write them: a UTF-8 byte order mark at the start (Notepad) is no part of the first
/// answer, and answers that start with a UTF-16 mark (PowerShell's `>`, Notepad's "Unicode")
/// or whose first line has the zero bytes of UTF-16 (`cmd /u`) are UTF-16, little- or
/// big-endian, handed on as UTF-8. Anything else is bytes as they are.
class odpovede_z_prudu {
public:
    /// `ctrl_z_konci`: a Ctrl-Z byte ends the answers, as Windows' text mode reads
    /// a stream (the stream itself is read in binary there, so that UTF-16 survives).
    /// `znacka_v_kazdej`: a UTF-8 mark at the start of any answer is no part of it, as where
    /// answer files joined with `copy` keep each one's mark.
    explicit odpovede_z_prudu(std::FILE* f, bool ctrl_z_konci = false, bool znacka_v_kazdej = false)
        : f_(f)
        , ctrl_z_konci_(ctrl_z_konci)
        , znacka_v_kazdej_(znacka_v_kazdej)
    {
    }

    /// Reads the next answer into `odpoved`, its line end included when it has one. False
    /// when the answers have ended (or failed) before a single byte of a new one.
    bool citaj(std::string& odpoved);

private:
    enum class zapis { nezisteny, bajty, utf16le, utf16be };

    void zisti_zapis();
    int bajt();
    bool citaj_bajty(std::string& odpoved);
    bool citaj_utf16(std::string& odpoved);
    int jednotka_utf16();

    std::FILE* f_;
    bool ctrl_z_konci_;
    bool znacka_v_kazdej_;
    bool skoncili_ = false;
    zapis zapis_ = zapis::nezisteny;
    // The first bytes, read ahead to judge the stream's form (a mark, or the zero bytes of
    // UTF-16 in the first line) and not part of a mark: the start of the first answer, handed
    // back to it whole. Not a character cut by a block's end (rozrezany_znak), as a stream is
    // read a byte at a time here.
    std::string vratene_;
    std::size_t vratene_od_ = 0;
};
