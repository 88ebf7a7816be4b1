// Doubles weighed side by side: the light sources and the circle gradients compute their
// per-pixel roots and quotients a lane group at a time (8, 4 or 2 lanes by the unit). Every lane is the IEEE result
// of the same operation on the same values as one pixel on its own, so every width gives
// the same bytes.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Wider units where the processor has them, chosen when the program runs.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KUORIN_POSITION_WIDE 1
#include <immintrin.h>
#endif

namespace filters {

// Caps the width at `bits` (512, 256, or 0 for the processor's baseline vectors) from the
// next call on; a cap above what the processor has keeps its widest unit.
void limitPositionVectorBits(int bits);

namespace lanes {

// 512, 256 or 0: the widest unit the processor has, under the cap.
int vectorBits();

// Lane helpers are always inlined into the kernel of the width that calls them, so the
// wide vectors never cross a call.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

#define KUORIN_LANES inline __attribute__((always_inline))

// N doubles side by side, and the flags their comparisons give.
template <int N>
struct LanesOf {
    typedef double Reals __attribute__((vector_size(N * sizeof(double))));
    typedef int64_t Flags __attribute__((vector_size(N * sizeof(int64_t))));
};

template <class R>
KUORIN_LANES R splat(double v)
{
    return R{} + v;
}

template <class R>
KUORIN_LANES R load(const double* p)
{
    R v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class R>
KUORIN_LANES void store(double* p, R v)
{
    std::memcpy(p, &v, sizeof v);
}

// The sign cleared: std::fabs of every lane.
template <int N>
KUORIN_LANES typename LanesOf<N>::Reals absolute(typename LanesOf<N>::Reals v)
{
    typedef typename LanesOf<N>::Reals R;
    typedef typename LanesOf<N>::Flags F;
    return R(F(v) & ~(F{} + INT64_MIN));
}

// core::byteFromReal before its truncation: above 255 → 255, not at least 0 (NaN too) → 0.
template <class R>
KUORIN_LANES R clampToBytes(R v)
{
    const R top = splat<R>(255.0), zero = splat<R>(0.0);
    return v > top ? top : (v >= zero ? v : zero);
}

// A group of N pixels spans 3N bytes, three vectors of N lanes: the value of each byte's
// pixel (from the group's N pixel values) and of each byte's channel (blue, green, red).
template <int N>
KUORIN_LANES typename LanesOf<N>::Reals pixelOfByte(typename LanesOf<N>::Reals v, int third)
{
    if constexpr (N == 8) {
        if (third == 0)
            return __builtin_shufflevector(v, v, 0, 0, 0, 1, 1, 1, 2, 2);
        if (third == 1)
            return __builtin_shufflevector(v, v, 2, 3, 3, 3, 4, 4, 4, 5);
        return __builtin_shufflevector(v, v, 5, 5, 6, 6, 6, 7, 7, 7);
    } else if constexpr (N == 4) {
        if (third == 0)
            return __builtin_shufflevector(v, v, 0, 0, 0, 1);
        if (third == 1)
            return __builtin_shufflevector(v, v, 1, 1, 2, 2);
        return __builtin_shufflevector(v, v, 2, 3, 3, 3);
    } else {
        static_assert(N == 2);
        if (third == 0)
            return __builtin_shufflevector(v, v, 0, 0);
        if (third == 1)
            return __builtin_shufflevector(v, v, 0, 1);
        return __builtin_shufflevector(v, v, 1, 1);
    }
}

template <int N>
KUORIN_LANES typename LanesOf<N>::Reals channelOfByte(const double bgr[3], int third)
{
    const int first = (N * third) % 3;
    typename LanesOf<N>::Reals v;
    for (int l = 0; l < N; ++l)
        v[l] = bgr[(first + l) % 3];
    return v;
}

// What differs with the unit: its lane count, bytes to lanes, clamped lanes (0 … 255)
// truncated to bytes, and roots (the same correctly rounded std::sqrt).
struct PlainUnit {
    static constexpr int kLanes = 2;
    typedef LanesOf<kLanes>::Reals Reals;
    static KUORIN_LANES Reals widen(const uint8_t* p) { return Reals{double(p[0]), double(p[1])}; }
    static KUORIN_LANES void narrow(uint8_t* out, Reals v)
    {
        out[0] = static_cast<uint8_t>(static_cast<int>(v[0]));
        out[1] = static_cast<uint8_t>(static_cast<int>(v[1]));
    }
    static KUORIN_LANES Reals root(Reals v)
    {
#if defined(__SSE2__)
        return _mm_sqrt_pd(v);
#else
        return Reals{std::sqrt(v[0]), std::sqrt(v[1])};
#endif
    }
};

#if defined(KUORIN_POSITION_WIDE)
// The instructions of a wide unit live in functions compiled for its instruction set, which
// take and give their vectors through references: a vector passed by value between functions
// of different instruction sets would change how it is passed. The unit's forced-inline
// faces are compiled as their caller is, so a kernel passes vectors by value only to
// functions of its own kind; the instructions are inlined once the kernel has been inlined
// into the row routine of their width.
template <class Instructions>
struct WideUnit {
    static constexpr int kLanes = Instructions::kLanes;
    typedef typename LanesOf<kLanes>::Reals Reals;
    static KUORIN_LANES Reals widen(const uint8_t* p)
    {
        Reals v;
        Instructions::widenInto(v, p);
        return v;
    }
    static KUORIN_LANES void narrow(uint8_t* out, Reals v) { Instructions::narrowFrom(out, v); }
    static KUORIN_LANES Reals root(Reals v)
    {
        Reals r;
        Instructions::rootInto(r, v);
        return r;
    }
};

struct Avx2Instructions {
    static constexpr int kLanes = 4;
    typedef LanesOf<kLanes>::Reals Reals;
    __attribute__((target("avx2"))) static inline void widenInto(Reals& v, const uint8_t* p)
    {
        int32_t four;
        std::memcpy(&four, p, sizeof four);
        v = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(four)));
    }
    __attribute__((target("avx2"))) static inline void narrowFrom(uint8_t* out, const Reals& v)
    {
        const __m128i ints = _mm256_cvttpd_epi32(v);
        const __m128i words = _mm_packus_epi32(ints, ints);
        const int32_t four = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
        std::memcpy(out, &four, sizeof four);
    }
    __attribute__((target("avx2"))) static inline void rootInto(Reals& r, const Reals& v) { r = _mm256_sqrt_pd(v); }
};

struct Avx512Instructions {
    static constexpr int kLanes = 8;
    typedef LanesOf<kLanes>::Reals Reals;
    __attribute__((target("avx512f"))) static inline void widenInto(Reals& v, const uint8_t* p)
    {
        v = _mm512_cvtepi32_pd(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
    }
    __attribute__((target("avx512f"))) static inline void narrowFrom(uint8_t* out, const Reals& v)
    {
        const __m512i ints = _mm512_castsi256_si512(_mm512_cvttpd_epi32(v));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm512_cvtepi32_epi8(ints));
    }
    __attribute__((target("avx512f"))) static inline void rootInto(Reals& r, const Reals& v) { r = _mm512_sqrt_pd(v); }
};

typedef WideUnit<Avx2Instructions> Avx2Unit;
typedef WideUnit<Avx512Instructions> Avx512Unit;
#endif

// A row routine at the widest unit the processor runs: `Kernel::row<Unit>(row)` paints one
// row with the given unit and is always inlined here, so each width is compiled for its own
// instruction set and chosen once per call.
template <class Kernel, class Row>
using RowRoutine = void (*)(const Row&);

template <class Kernel, class Row>
void rowWithPlain(const Row& r)
{
    Kernel::template row<PlainUnit>(r);
}

#if defined(KUORIN_POSITION_WIDE)
// The compiler's own AVX-512 header trips its uninitialised-value warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
template <class Kernel, class Row>
__attribute__((target("avx2"))) void rowWithAvx2(const Row& r)
{
    Kernel::template row<Avx2Unit>(r);
}

template <class Kernel, class Row>
__attribute__((target("avx512f"))) void rowWithAvx512(const Row& r)
{
    Kernel::template row<Avx512Unit>(r);
}
#pragma GCC diagnostic pop
#endif

template <class Kernel, class Row>
RowRoutine<Kernel, Row> widestRowRoutine()
{
#if defined(KUORIN_POSITION_WIDE)
    switch (vectorBits()) {
    case 512:
        return rowWithAvx512<Kernel, Row>;
    case 256:
        return rowWithAvx2<Kernel, Row>;
    }
#endif
    return rowWithPlain<Kernel, Row>;
}

#pragma GCC diagnostic pop

} // namespace lanes
} // namespace filters
