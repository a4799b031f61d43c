// UTF-16's surrogate pairs, in one place: how a character beyond U+FFFF is split into two code
// units and put together again.
#pragma once

/// The first unit of a pair.
constexpr bool je_horna_jednotka(char32_t j)
{
    return j >= 0xd800 && j <= 0xdbff;
}

/// The second unit of a pair.
constexpr bool je_dolna_jednotka(char32_t j)
{
    return j >= 0xdc00 && j <= 0xdfff;
}

/// Either unit of a pair: a number that is no character by itself.
constexpr bool je_polovica_dvojice(char32_t j)
{
    return j >= 0xd800 && j <= 0xdfff;
}

/// The character a pair stands for.
constexpr char32_t spoj_dvojicu(char32_t horna, char32_t dolna)
{
    return 0x10000 + ((horna - 0xd800) << 10) + (dolna - 0xdc00);
}

/// The two units of a character beyond U+FFFF.
constexpr char32_t horna_jednotka(char32_t c)
{
    return 0xd800 + ((c - 0x10000) >> 10);
}
constexpr char32_t dolna_jednotka(char32_t c)
{
    return 0xdc00 + ((c - 0x10000) & 0x3ff);
}
