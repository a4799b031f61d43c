// Output into a file or a device (/dev/null): the listed file's bytes written from the block
// they were read into, with the page breaks' texts between them, in one writev a block.
#pragma once

#include <cerrno>
#include <cstddef>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

/// Gathers pieces of memory to write to `fd` in order, none of them copied: each must stay as
/// it is until the next vyprazdni. `zapis` is the write (writev; a test's stand-in).
class zberac {
public:
    using zapis_t = ssize_t (*)(int, const iovec*, int);
    explicit zberac(int fd = STDOUT_FILENO, zapis_t zapis = ::writev)
        : fd_(fd)
        , zapis_(zapis)
    {
    }

    /// The `n` bytes at `p` as the next piece, if there are any.
    void pridaj(const char* p, std::size_t n)
    {
        // No piece is joined to the one before: at a page break the file's bytes and our text
        // take turns, so a join would never come about, and its test cost as much as the rest.
        if (n == 0)
            return;
        if (pocet_ == kusov) [[unlikely]] {
            pridaj_po_zapise(p, n);
            return;
        }
        kusy_[pocet_++] = { const_cast<char*>(p), n };
        spolu_ += n;
    }

    /// Writes all that was gathered, after a short write the rest; after a failure (or a write
    /// that takes nothing, which would take nothing for ever) nothing more.
    [[gnu::noinline]] void vyprazdni()
    {
        for (int i = 0; i < pocet_ && !zlyhal_;) {
            const ssize_t r = zapis_(fd_, kusy_ + i, pocet_ - i);
            if (r <= 0) {
                zlyhal_ = r == 0 || errno != EINTR;
                continue;
            }
            // All of it, as nearly always: no piece needs to be walked.
            if (static_cast<std::size_t>(r) == spolu_)
                break;
            spolu_ -= static_cast<std::size_t>(r);
            // What a short write left: the rest of the piece it stopped in, and the pieces after.
            auto zostava = static_cast<std::size_t>(r);
            while (i < pocet_ && zostava >= kusy_[i].iov_len)
                zostava -= kusy_[i++].iov_len;
            if (i < pocet_) {
                kusy_[i].iov_base = static_cast<char*>(kusy_[i].iov_base) + zostava;
                kusy_[i].iov_len -= zostava;
            }
        }
        pocet_ = 0;
        spolu_ = 0;
    }

    /// Whether a write has failed; nothing is written after it.
    bool zlyhal() const
    {
        return zlyhal_;
    }

private:
    /// All pieces taken: they go out first.
    [[gnu::noinline]] void pridaj_po_zapise(const char* p, std::size_t n)
    {
        vyprazdni();
        kusy_[pocet_++] = { const_cast<char*>(p), n };
        spolu_ = n;
    }
    // Well under IOV_MAX (1024 on Linux and the BSDs).
    static constexpr int kusov = 512;
    int fd_;
    zapis_t zapis_;
    iovec kusy_[kusov];
    int pocet_ = 0;
    std::size_t spolu_ = 0; // the bytes of those pieces not yet written
    bool zlyhal_ = false;
};
