// What of a listed file a screen may be given: its text and its colours, and every other
// control shown as text instead of obeyed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The attributes text is drawn with, as far as a screen can be set to them again: those a
/// file's colour sequences have set, and the stage's own for a control's mark and for
/// overstruck text.
struct atributy_textu {
    /// The bits of `znaky`.
    enum : unsigned {
        tucne = 1,
        slabe = 2,
        kurziva = 4,
        blika = 8,
        blika_rychlo = 16,
        obratene = 32,
        preskrtnute = 64,
        nadciarknute = 128,
    };
    /// A colour: its class in the top byte (`trieda`), then a code of 30 to 107 (`zakladna`),
    /// one of 256 (`z_256`) or red, green and blue a byte each (`rgb`); 0 the screen's default.
    static constexpr unsigned trieda = 0xff000000u, zakladna = 1u << 24, z_256 = 2u << 24,
                              rgb = 3u << 24;

    unsigned znaky = 0; ///< bold, faint, italic, blink, reverse...: a bit each
    unsigned podciarknutie = 0; ///< 0 none, else the style (1 single, 2 double, 3 curly...)
    unsigned farby[3] = {}; ///< foreground, background, underline
    bool operator==(const atributy_textu&) const = default;
};

/// Colour `n` of the 256, from 16 on, as red, green and blue a byte each (0xRRGGBB): the 6x6x6
/// cube, then 24 greys, as every terminal has them.
unsigned rgb_z_256(unsigned n);

/// Whether the foreground and the background of `a` are one colour, however each was given: one
/// of the 16 by its number, one of the 256 and an RGB one by their red, green and blue.
bool popredie_ako_pozadie(const atributy_textu& a);

/// `a` as a screen draws it for a file: with the screen's default foreground where the file
/// would draw text in its own background's colour, which would hide it.
atributy_textu viditelne(atributy_textu a);

/// The colour sequence that gives a screen with its default attributes the attributes `a`
/// (colours, bold, underline, reverse video...); empty for the defaults.
std::string sekvencia_atributov(const atributy_textu& a);

class strana_obrazovky;

/// Where the stage hands on what may be shown: text, and changes of the attributes it is drawn
/// with, each as a call of its own, so that nothing after the stage reads escape sequences.
class vystup_stitu {
public:
    /// Text to draw as it is: printable characters of the screen's encoding (whole UTF-8
    /// characters at a UTF-8 screen), line feeds, tabs, CR LF.
    virtual void text(const char* p, std::size_t n) = 0;
    /// What follows is drawn with `a`. `sekvencia` is the colour sequence (ESC [ ... m) that
    /// sets a terminal so from the attributes before it.
    virtual void farba(std::string_view sekvencia, const atributy_textu& a) = 0;
    /// At a UTF-8 screen that draws a byte forming no UTF-8 as a letter of its code page
    /// (druh::c1_bajty false): such bytes. A sink that hands bytes on as they are takes them
    /// as text.
    virtual void bajty(const char* p, std::size_t n)
    {
        text(p, n);
    }

protected:
    ~vystup_stitu() = default;
};

/// A state machine between the listing and a terminal. Printable ASCII, line feed, tab, a carriage
/// return just before a line feed and the characters of the screen's encoding pass as they are; so
/// do colour and attribute sequences (ESC [ digits ; : m), less any concealing 8 in them, so that
/// no text is hidden, each handed on with the attributes it leaves. Overstruck text as nroff writes
/// it is drawn as a pager draws it: `x BS x` bold, `_ BS x` underlined. Every other control is
/// shown in reverse video (against the file's own) and never reaches the terminal as a control: C0
/// bytes and DEL in caret notation (^[ ^G ^M ^?), C1 controls as <9B> (a byte) or <U+009B> (UTF-8),
/// followed by the rest of an escape sequence as plain text; so is a byte that forms no UTF-8 at a
/// UTF-8 terminal (<B9>), which would otherwise be lost there. Bytes come in pieces of any size; a
/// sequence or a character cut by the end of a piece is judged whole with the next one. Nothing is
/// added or dropped that would change the number of line feeds.
class stit_obrazovky {
public:
    /// What the screen can do.
    struct druh {
        bool utf8 = true; ///< it draws UTF-8 (else a byte a character, 0x80 to 0x9F being C1)
        bool farby = true; ///< colour sequences pass (else they are shown like any other)
        bool inverzne = true; ///< controls are marked by reverse video (a dumb terminal has none)
        /// a byte that starts no UTF-8 character is lost or, from 0x80 to 0x9F, a C1 control to
        /// it (a terminal), so it is shown as a mark; else a letter of its code page (the
        /// Windows console), drawn as it is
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

    /// The next piece of the file. Returns the bytes taken: all of them, unless the page the
    /// stage measures (meraj) is full first, after which it takes none.
    std::size_t pridaj(const char* p, std::size_t n, vystup_stitu& von);

    /// Counts in `s` the cells of all that is handed on from now on, in the order it goes
    /// out, and stops where `s` is full (nullptr: nowhere).
    void meraj(strana_obrazovky* s)
    {
        strana_ = s;
    }

    /// The source has paused: a character held back in case a backspace strikes it over goes
    /// out now, so that the screen shows all that came (a backspace after it is then shown).
    void odosli(vystup_stitu& von);

    /// The file has ended: what was held back goes out (an unfinished sequence as text), and
    /// the next file starts afresh.
    void koniec(vystup_stitu& von);

    /// True once an attribute sequence has passed since the last call of atributy_obnovene:
    /// the program's own texts need the defaults back first.
    bool zmenil_atributy() const
    {
        return atributy_;
    }
    /// The screen has its default attributes again (for a page break, or after a stop): the
    /// file's own go out again before its next byte.
    void atributy_obnovene()
    {
        atributy_ = false;
        obnovit_ = !(a_ == atributy_textu {});
    }

    /// The colour sequence that gives a screen with its default attributes those the file has
    /// set so far (its colours, bold, underline, reverse video...) as they are drawn (viditelne);
    /// empty while it has set none.
    std::string atributy_suboru() const
    {
        return sekvencia_atributov(viditelne(a_));
    }
    /// The screen was given attributes of the file's again (what the file set before a page
    /// break, after it): the program's own texts need the defaults back first.
    void atributy_zmenene()
    {
        atributy_ = true;
    }

    /// The longest escape sequence judged as one; a longer one is shown as text. A colour
    /// sequence that sets many attributes and RGB colours at once runs past 100 bytes.
    static constexpr std::size_t najdlhsia_sekvencia = 256;

private:
    enum class stav { text, cr, esc, csi, znak, bunka, bunka_bs };

    std::size_t krok(const unsigned char* b, std::size_t n, vystup_stitu& von);
    void dopln(const char* p, std::size_t n, vystup_stitu& von);
    std::size_t v_stave(const unsigned char* b, std::size_t n, vystup_stitu& von);
    std::size_t text(const unsigned char* b, std::size_t n, vystup_stitu& von);
    std::size_t csi(const unsigned char* b, std::size_t n, vystup_stitu& von);
    std::size_t zaciatok(const unsigned char* b, std::size_t n, vystup_stitu& von);
    std::size_t zvysok_znaku(const unsigned char* b, std::size_t n, vystup_stitu& von);
    std::size_t prepis(const unsigned char* b, std::size_t n, vystup_stitu& von);
    std::size_t zaciatok_bunky(const unsigned char* b, std::size_t i) const;
    std::size_t bajt_v_behu(
        const unsigned char* b, std::size_t od, std::size_t i, std::size_t n, vystup_stitu& von);
    [[gnu::always_inline]] void pis_beh(
        const unsigned char* b, std::size_t od, std::size_t i, std::size_t n, vystup_stitu& von);
    void sgr(const char* p, std::size_t n, vystup_stitu& von);
    void ukaz(vystup_stitu& von, const char* znacka, std::size_t n);
    void ukaz_riadiaci(vystup_stitu& von, unsigned char c);
    void ukaz_bajt(vystup_stitu& von, unsigned char c, bool ako_znak);
    void ukaz_drzane(vystup_stitu& von);
    void pis_bunku(vystup_stitu& von);
    void pismeno(std::string z, vystup_stitu& von);
    void meraj_bunky(std::size_t n);
    void meraj_znak(char32_t c);
    void meraj_text(const char* p, std::size_t n);
    void koniec_riadku();
    bool plna() const;
    /// A byte that starts no UTF-8 character passes as it is: a letter of the screen's code
    /// page to a console that draws one (the Windows console), where a terminal drops it.
    bool bajt_prejde() const
    {
        return !druh_.c1_bajty;
    }

    druh druh_;
    strana_obrazovky* strana_ = nullptr;
    bool atributy_ = false;
    bool obnovit_ = false; // the file's attributes go out again before its next byte
    atributy_textu a_; // what the file has set
    bool zakryte_ = false; // its foreground is its background's colour (popredie_ako_pozadie)
    stav stav_ = stav::text;
    bool len_sgr_ = true; // the sequence held so far can still be a colour sequence
    std::string drzane_; // bytes of a sequence or a character not yet judged
    // The last character, held while a backspace may still strike it over, and how.
    std::string bunka_;
    bool bunka_tucne_ = false;
    bool bunka_podciarknuta_ = false;
};
