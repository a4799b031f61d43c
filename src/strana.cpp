// Where a page ends in a block of the file: line ends counted 64 bytes at a time.

#include "strana.h"

#include <bit>
#include <cstdint>
#include <cstring>

// PREZERAC_BEZ_SIMD builds the portable path on x86-64 too, so that tests can check it.
#if (defined(__SSE2__) || defined(_M_X64)) && !defined(PREZERAC_BEZ_SIMD)
#include <emmintrin.h>
#define PREZERAC_SSE2 1
#endif

namespace {

// A page holds some 23 lines of one or two kilobytes, so nearly all the 64-byte pieces of a
// file only need their line ends counted; the one in which a page ends is then searched bit by
// bit. Counting without branches keeps the processor from guessing at every piece.

#ifdef PREZERAC_SSE2

// Every x86-64 processor has SSE2, so the 64-bit Windows build takes this path as well.

__m128i lf_v(const char* p)
{
    __m128i b;
    std::memcpy(&b, p, sizeof b);
    return _mm_cmpeq_epi8(b, _mm_set1_epi8('\n'));
}

/// Line ends among the 64 bytes at p.
int pocet_koncov(const char* p)
{
    // Each compare leaves -1 in a byte that is a line end; four of them summed per byte, then
    // the bytes summed by psadbw.
    const __m128i sucet = _mm_add_epi8(
        _mm_add_epi8(lf_v(p), lf_v(p + 16)), _mm_add_epi8(lf_v(p + 32), lf_v(p + 48)));
    const __m128i kladny = _mm_sub_epi8(_mm_setzero_si128(), sucet);
    const __m128i dve = _mm_sad_epu8(kladny, _mm_setzero_si128());
    return _mm_cvtsi128_si32(dve) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(dve, dve));
}

/// Bit i is set when p[i] is a line end, for the 64 bytes at p.
std::uint64_t maska_koncov(const char* p)
{
    std::uint64_t m = 0;
    for (int i = 0; i < 4; ++i) {
        const auto bity = static_cast<std::uint32_t>(_mm_movemask_epi8(lf_v(p + 16 * i)));
        m |= std::uint64_t { bity } << (16 * i);
    }
    return m;
}

#else

/// For the 8 bytes at p: 0x80 in each byte that is a line end, 0 in every other. Exact, unlike
/// the shorter carry trick, which can also mark the byte after a hit.
std::uint64_t lf_w(const char* p)
{
    constexpr std::uint64_t vsetky_lf = 0x0a0a0a0a0a0a0a0a;
    constexpr std::uint64_t nizke = 0x7f7f7f7f7f7f7f7f;
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big)
        w = __builtin_bswap64(w);
    const std::uint64_t t = w ^ vsetky_lf;
    return ~(((t & nizke) + nizke) | t | nizke);
}

int pocet_koncov(const char* p)
{
    std::uint64_t jednotky = 0;
    for (int i = 0; i < 8; ++i)
        jednotky += lf_w(p + 8 * i) >> 7;
    // At most 8 in each byte: the multiply adds the bytes up into the top one.
    return static_cast<int>((jednotky * 0x0101010101010101) >> 56);
}

std::uint64_t maska_koncov(const char* p)
{
    std::uint64_t m = 0;
    for (int i = 0; i < 8; ++i) {
        for (std::uint64_t z = lf_w(p + 8 * i); z != 0; z &= z - 1)
            m |= std::uint64_t { 1 } << (8 * i + std::countr_zero(z) / 8);
    }
    return m;
}

#endif

} // namespace

const char* najdi_koniec_strany(const char* p, const char* koniec, int& zostava)
{
    for (; koniec - p >= 64; p += 64) {
        const int pocet = pocet_koncov(p);
        if (pocet < zostava) {
            zostava -= pocet;
            continue;
        }
        std::uint64_t m = maska_koncov(p);
        for (; zostava > 1; --zostava)
            m &= m - 1;
        zostava = 0;
        return p + std::countr_zero(m) + 1;
    }
    for (; p < koniec; ++p) {
        if (*p == '\n' && --zostava == 0)
            return p + 1;
    }
    return nullptr;
}
