// Telling where one key press ends in the bytes a terminal sends.
#pragma once

#include <cstddef>

/// Of the n bytes read so far for a key, how many make the first whole key: an escape
/// sequence (CSI, SS3, Alt with a key), one UTF-8 character, or a single byte. Returns 0
/// while the bytes are the start of a key that needs more.
std::size_t dlzka_klavesu(const unsigned char* b, std::size_t n);
