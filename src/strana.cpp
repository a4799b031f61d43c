// Where a page ends in a block of the file: line ends counted 64 bytes at a time, 256 where
// the processor has AVX2.

#include "strana.h"

#include <bit>
#include <cstdint>
#include <cstring>

// PREZERAC_BEZ_SIMD builds the portable path on x86-64 too, so that tests can check it.
#if (defined(__SSE2__) || defined(_M_X64)) && !defined(PREZERAC_BEZ_SIMD)
#include <emmintrin.h>
#define PREZERAC_SSE2 1
// AVX2 is chosen at run time, where the processor has it: the package must run on every
// x86-64. Not on Windows, whose compilers cannot align a spilled 32-byte register on the
// stack; the console is the limit there anyway. PREZERAC_BEZ_AVX2 keeps SSE2 alone, so that
// tests can check that path on a processor with AVX2.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(_WIN32) && !defined(PREZERAC_BEZ_AVX2)
#include <immintrin.h>
#define PREZERAC_AVX2 1
#endif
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

/// Where the page ends among the 64 bytes at p whose line ends `m` marks, `zostava` of them
/// (at least one) still missing from it.
const char* za_koncom(const char* p, std::uint64_t m, int& zostava)
{
    for (; zostava > 1; --zostava)
        m &= m - 1;
    zostava = 0;
    return p + std::countr_zero(m) + 1;
}

/// The page's end among the fewer than 64 bytes of a block's end.
[[gnu::always_inline]] inline const char* po_bajtoch(
    const char* p, const char* koniec, int& zostava)
{
    for (; p < koniec; ++p) {
        if (*p == '\n' && --zostava == 0)
            return p + 1;
    }
    return nullptr;
}

#ifdef PREZERAC_AVX2

// With AVX2 the 64-bit mask of a piece costs no more than its count, and the count is a
// popcnt: twice the speed of the SSE2 count, and the scan is most of the time a listing takes
// beyond reading the file (into /dev/null or a file).

/// -1 in each of the 32 bytes at p that is a line end, 0 in every other.
__attribute__((target("avx2"))) __m256i lf_avx2(const char* p)
{
    const auto b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    return _mm256_cmpeq_epi8(b, _mm256_set1_epi8('\n'));
}

/// The line ends among 64 bytes whose compares are `a` and `b`, as maska_koncov has them.
__attribute__((target("avx2"))) std::uint64_t maska_z(__m256i a, __m256i b)
{
    const auto dolne = static_cast<std::uint32_t>(_mm256_movemask_epi8(a));
    const auto horne = static_cast<std::uint32_t>(_mm256_movemask_epi8(b));
    return dolne | std::uint64_t { horne } << 32;
}

/// najdi_koniec_strany with AVX2.
__attribute__((target("avx2,popcnt"))) const char* najdi_avx2(
    const char* p, const char* koniec, int& zostava_)
{
    // Kept in a register for the loop: stored through the reference, it would be written back
    // at every step, as the compiler cannot tell that the bytes read never alias it.
    int zostava = zostava_;
    // Four pieces a step and only counted: the compares summed per byte (at most 8 in each),
    // then the bytes summed by vpsadbw. Nearly half the instructions a byte of masks counted
    // one by one; the step in which the page ends then makes masks of the same compares.
    const __m256i nula = _mm256_setzero_si256();
    for (; koniec - p >= 256; p += 256) {
        const __m256i e0 = lf_avx2(p), e1 = lf_avx2(p + 32), e2 = lf_avx2(p + 64),
                      e3 = lf_avx2(p + 96), e4 = lf_avx2(p + 128), e5 = lf_avx2(p + 160),
                      e6 = lf_avx2(p + 192), e7 = lf_avx2(p + 224);
        // Two sums of four, side by side, so that no add waits for the one before.
        const __m256i a = _mm256_add_epi8(_mm256_add_epi8(e0, e1), _mm256_add_epi8(e2, e3));
        const __m256i b = _mm256_add_epi8(_mm256_add_epi8(e4, e5), _mm256_add_epi8(e6, e7));
        const __m256i sucet = _mm256_sub_epi8(nula, _mm256_add_epi8(a, b));
        const __m256i stvrtiny = _mm256_sad_epu8(sucet, nula);
        const __m128i polovice = _mm_add_epi64(
            _mm256_castsi256_si128(stvrtiny), _mm256_extracti128_si256(stvrtiny, 1));
        const int pocet = _mm_cvtsi128_si32(polovice)
            + _mm_cvtsi128_si32(_mm_unpackhi_epi64(polovice, polovice));
        if (pocet < zostava) {
            zostava -= pocet;
            continue;
        }
        // The piece the page ends in: the fourth at the latest, as their line ends add up to
        // pocet. Named, not indexed, so that the compares stay in registers.
        const char* kus = p;
        std::uint64_t m = maska_z(e0, e1);
        if (const int v = __builtin_popcountll(m); v < zostava) {
            zostava -= v;
            kus += 64;
            m = maska_z(e2, e3);
            if (const int w = __builtin_popcountll(m); w < zostava) {
                zostava -= w;
                kus += 64;
                m = maska_z(e4, e5);
                if (const int x = __builtin_popcountll(m); x < zostava) {
                    zostava -= x;
                    kus += 64;
                    m = maska_z(e6, e7);
                }
            }
        }
        const char* zlom = za_koncom(kus, m, zostava);
        zostava_ = zostava;
        return zlom;
    }
    for (; koniec - p >= 64; p += 64) {
        const std::uint64_t m = maska_z(lf_avx2(p), lf_avx2(p + 32));
        const int pocet = __builtin_popcountll(m);
        if (pocet >= zostava) {
            const char* zlom = za_koncom(p, m, zostava);
            zostava_ = zostava;
            return zlom;
        }
        zostava -= pocet;
    }
    zostava_ = zostava;
    return po_bajtoch(p, koniec, zostava_);
}

// Asked once, before main; the processor's features are read first, as constructors may run
// before the runtime's own.
const bool ma_avx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
}();

#endif

} // namespace

const char* najdi_koniec_strany(const char* p, const char* koniec, int& zostava)
{
#ifdef PREZERAC_AVX2
    if (ma_avx2)
        return najdi_avx2(p, koniec, zostava);
#endif
    for (; koniec - p >= 64; p += 64) {
        const int pocet = pocet_koncov(p);
        if (pocet < zostava) {
            zostava -= pocet;
            continue;
        }
        return za_koncom(p, maska_koncov(p), zostava);
    }
    return po_bajtoch(p, koniec, zostava);
}
