// A character that the end of a block cut short, held until the next block brings the rest:
// the one place for it, whatever the encoding, on every platform.
#pragma once

#include <cstddef>

/// The first bytes of a character cut by the end of a block. How many bytes the character
/// takes in all is told, from the bytes held so far, by `dlzka(p, n)` of the encoding (UTF-8:
/// its lead byte; UTF-16: one unit, or two for a high surrogate); no character of the
/// encodings read here is longer than `najviac`.
class rozrezany_znak {
public:
    static constexpr std::size_t najviac = 4;

    bool prazdny() const
    {
        return n_ == 0;
    }
    std::size_t size() const
    {
        return n_;
    }
    const char* data() const
    {
        return b_;
    }

    /// Holds p[0, n), the start of a character (at most `najviac` bytes: the rest is dropped).
    void drz(const char* p, std::size_t n)
    {
        n_ = 0;
        while (n_ < n && n_ < najviac) {
            b_[n_] = p[n_];
            ++n_;
        }
    }

    /// Takes from the next block p[0, n) what the character held still lacks, as far as the
    /// block goes (with nothing held, a character that starts there); returns the bytes taken.
    template <typename D> std::size_t dopln(const char* p, std::size_t n, D dlzka)
    {
        std::size_t vzate = 0;
        while (vzate < n && n_ < najviac && (n_ == 0 || n_ < dlzka(b_, n_)))
            b_[n_++] = p[vzate++];
        return vzate;
    }

    /// Whether the character held has all its bytes.
    template <typename D> bool cely(D dlzka) const
    {
        return n_ > 0 && (n_ >= najviac || n_ >= dlzka(b_, n_));
    }

    void zahod()
    {
        n_ = 0;
    }

    /// Hands the next block p[0, n) on to `preved(p, n)` in whole characters: first the one
    /// held, completed from the block's start, alone; then the rest of the block. `preved`
    /// holds (drz) what the end of the bytes it is handed cuts short, the character held
    /// included: a character begun in the bytes taken to complete it is completed in turn.
    template <typename D, typename P> void pridaj(const char* p, std::size_t n, D dlzka, P preved)
    {
        while (!prazdny() && n > 0) {
            const std::size_t vzate = dopln(p, n, dlzka);
            p += vzate;
            n -= vzate;
            if (!cely(dlzka))
                return; // the block went into it whole
            const rozrezany_znak z = *this;
            zahod();
            preved(z.data(), z.size());
        }
        if (n > 0)
            preved(p, n);
    }

private:
    char b_[najviac] {};
    std::size_t n_ = 0;
};
