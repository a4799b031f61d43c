// The grammar of a control sequence (ESC [ ...): the one description, which the screen stage
// and the key reader both read sequences by.
#pragma once

/// After ESC [ come parameter bytes (0x30 to 0x3F: digits, ; : < = > ?), then intermediate
/// bytes (0x20 to 0x2F: space ! " # $ ...), then one final byte (0x40 to 0x7E: @, the letters,
/// ` { | } ~). Any other byte ends the sequence unfinished. The key reader then ends the key
/// before that byte, which begins the next key. The screen stage shows what it held as text and
/// judges the byte afresh; it takes parameters and intermediates in any order, as it obeys no
/// sequence but a colour sequence (parameters alone) and shows every other as text, so the
/// order changes nothing on the screen.
constexpr bool je_parameter_csi(unsigned char c)
{
    return c >= 0x30 && c <= 0x3f;
}

constexpr bool je_medzibajt_csi(unsigned char c)
{
    return c >= 0x20 && c <= 0x2f;
}

constexpr bool je_koncovy_csi(unsigned char c)
{
    return c >= 0x40 && c <= 0x7e;
}

/// Whether `c` may stand anywhere in a sequence after ESC [ (0x20 to 0x7E).
constexpr bool patri_do_csi(unsigned char c)
{
    return je_medzibajt_csi(c) || je_parameter_csi(c) || je_koncovy_csi(c);
}

/// The parameter bytes of a colour sequence (ESC [ ... m), the one kind that a screen is let
/// obey: digits, ';' between parameters and ':' between a parameter's parts.
constexpr bool je_parameter_sgr(unsigned char c)
{
    return (c >= '0' && c <= '9') || c == ';' || c == ':';
}
