// Telling where one key press ends in the bytes a terminal sends.
#pragma once

#include <cstddef>
#include <string>

/// Of the n bytes read so far for a key, how many make the first whole key: an escape
/// sequence (CSI, SS3, Alt with a key), one UTF-8 character, or a single byte. Returns 0
/// while the bytes are the start of a key that needs more.
std::size_t dlzka_klavesu(const unsigned char* b, std::size_t n);

/// What the line editor is to be given for one whole key (as dlzka_klavesu delimits it): the
/// many encodings of Home, End, Delete and the arrows, with Ctrl or Alt too, in the one form
/// the editor is bound to; Alt with a key and every byte that starts no escape sequence as it
/// is. Empty for a key the editor has no use for (F1 to F12, PageUp, Insert, Esc alone...),
/// which then inserts nothing.
std::string klaves_pre_editor(const unsigned char* b, std::size_t n);
