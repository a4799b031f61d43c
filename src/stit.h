// What of a listed file a screen may be given: its text and its colours, and every other
// control shown as text instead of obeyed.
#pragma once

#include <cstddef>
#include <string>

/// Where the stage hands on what may be shown.
class vystup_stitu {
public:
    virtual void pis(const char* p, std::size_t n) = 0;

protected:
    ~vystup_stitu() = default;
};

/// A state machine between the listing and a terminal. Printable ASCII, line feed, tab, a
/// carriage return just before a line feed and the characters of the screen's encoding pass as
/// they are; so do colour and attribute sequences (ESC [ digits ; : m). Every other control is
/// shown in reverse video and never reaches the terminal as a control: C0 bytes and DEL in caret
/// notation (^[ ^G ^M ^?), C1 controls as <9B> (a byte) or <U+009B> (UTF-8), followed by the rest
/// of an escape sequence as plain text. Bytes come in pieces of any size; a sequence or a
/// character cut by the end of a piece is judged whole with the next one. Nothing is added or
/// dropped that would change the number of line feeds.
class stit_obrazovky {
public:
    /// What the screen can do.
    struct druh {
        bool utf8 = true; ///< it draws UTF-8 (else a byte a character, 0x80 to 0x9F being C1)
        bool farby = true; ///< colour sequences pass (else they are shown like any other)
        bool inverzne = true; ///< controls are marked by reverse video (a dumb terminal has none)
        /// a byte 0x80 to 0x9F that starts no UTF-8 character is a C1 control to it (a terminal
        /// in an 8-bit mode), else a letter of its code page (the Windows console)
        bool c1_bajty = true;
    };

    stit_obrazovky()
        : stit_obrazovky(druh {})
    {
    }
    explicit stit_obrazovky(druh d)
        : druh_(d)
    {
    }

    /// The next piece of the file.
    void pridaj(const char* p, std::size_t n, vystup_stitu& von);

    /// The file has ended: what was held back goes out (an unfinished sequence as text), and
    /// the next file starts afresh.
    void koniec(vystup_stitu& von);

    /// True once an attribute sequence has passed since the last call of atributy_obnovene:
    /// the program's own texts need the defaults back first.
    bool zmenil_atributy() const
    {
        return atributy_;
    }
    void atributy_obnovene()
    {
        atributy_ = false;
    }

    /// The longest escape sequence judged as one; a longer one is shown as text. A colour
    /// sequence that sets many attributes and RGB colours at once runs past 100 bytes.
    static constexpr std::size_t najdlhsia_sekvencia = 256;

private:
    enum class stav { text, cr, esc, csi, znak };

    std::size_t v_stave(const unsigned char* b, std::size_t n, vystup_stitu& von);
    std::size_t text(const unsigned char* b, std::size_t n, vystup_stitu& von);
    std::size_t csi(const unsigned char* b, std::size_t n, vystup_stitu& von);
    std::size_t zaciatok(const unsigned char* b, std::size_t n, vystup_stitu& von);
    std::size_t zvysok_znaku(const unsigned char* b, std::size_t n, vystup_stitu& von);
    void ukaz_drzane(vystup_stitu& von);
    bool prejde_bajt(unsigned char c) const
    {
        return c >= 0xa0 || !druh_.c1_bajty;
    }

    druh druh_;
    bool atributy_ = false;
    stav stav_ = stav::text;
    bool len_sgr_ = true; // the sequence held so far can still be a colour sequence
    std::string drzane_; // bytes of a sequence or a character not yet judged
};
