// Telling where one key press ends in the bytes a terminal sends.
#pragma once

#include <cstddef>
#include <string>

/// Of the n bytes read so far for a key, how many make the first whole key: an escape
/// sequence of any length (CSI with all its parameters, SS3, an X10 mouse report, an OSC, DCS
/// or kitty APC string up to its end, Alt with a key), one UTF-8 character, or a single byte.
/// Returns 0 while the bytes are the start of a key that needs more.
std::size_t dlzka_klavesu(const unsigned char* b, std::size_t n);

/// Whether a whole key (as dlzka_klavesu delimits it) is no key at all but something the
/// terminal reports by itself: a mouse report (X10, SGR, urxvt), a reply to a query (device
/// attributes, the cursor's position, a status, a mode, an OSC or DCS string), focus in or out,
/// kitty's report of a key let go, or a bracketed paste's start or end marker (ESC [ 200 ~,
/// ESC [ 201 ~), which a terminal left in that mode puts around what is pasted. Such are
/// dropped by the key reader.
bool je_hlasenie(const unsigned char* b, std::size_t n);

/// Whether a whole key is a bracketed paste's start marker (`zaciatok`) or its end marker.
bool je_znacka_vlozenia(const unsigned char* b, std::size_t n, bool zaciatok);

/// How long the rest of a key that has begun (an escape sequence, a letter's UTF-8) may take to
/// arrive: past it, what came is a key of its own (Esc alone). One delay for every key read.
inline constexpr int cakanie_na_zvysok_klavesu_ms = 100;

/// A key the line editor acts on: the one form it is handed in (`klaves`), and the editor's
/// function for it (libedit's name, or one of ours).
struct vazba_klavesu {
    const char* klaves;
    const char* funkcia;
};

/// Every key the editor acts on, beside the text typed; any other key inserts nothing.
extern const vazba_klavesu vazby_editora[];
extern const std::size_t pocet_vazieb_editora;

/// What the line editor is to be given for one whole key (as dlzka_klavesu delimits it): text
/// (a printable character, a letter in UTF-8) as it is; the many encodings of Home, End,
/// Delete, the arrows and a word left or right, in the one form of vazby_editora; a key of that
/// table as it is; a key in the form of modifyOtherKeys or CSI u (Ctrl-A as ESC [ 97 ; 5 u) as
/// the plain key it stands for. Empty for any other key (F1 to F12, PageUp, Insert, Esc alone,
/// Ctrl-R, Alt-X and the like), which then inserts nothing and starts nothing of the editor's own.
std::string klaves_pre_editor(const unsigned char* b, std::size_t n);
