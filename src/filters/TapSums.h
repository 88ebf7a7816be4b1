#pragma once
// Sixteen neighbouring bytes summed under a set of integer kernel taps at once, the inner
// step of the convolutions. Qt-free.
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace core {

constexpr size_t kTapChunk = 16;   // bytes summed together

// acc[j] = Σ weight[t] × tapStart(t)[j] for j < kTapChunk, the taps added in their order.
// The weights fit 16 signed bits and `count` is even (a set pads itself with a zero tap).
template <class TapStart>
inline void sumTapChunk(size_t count, const int32_t* weight, TapStart&& tapStart, int32_t* acc)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i a0 = zero, a1 = zero, a2 = zero, a3 = zero;
    for (size_t t = 0; t < count; t += 2) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tapStart(t)));
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tapStart(t + 1)));
        const __m128i w = _mm_set1_epi32(int32_t((uint32_t(uint16_t(weight[t + 1])) << 16) | uint16_t(weight[t])));
        const __m128i lo = _mm_unpacklo_epi8(p, q);
        const __m128i hi = _mm_unpackhi_epi8(p, q);
        a0 = _mm_add_epi32(a0, _mm_madd_epi16(_mm_unpacklo_epi8(lo, zero), w));
        a1 = _mm_add_epi32(a1, _mm_madd_epi16(_mm_unpackhi_epi8(lo, zero), w));
        a2 = _mm_add_epi32(a2, _mm_madd_epi16(_mm_unpacklo_epi8(hi, zero), w));
        a3 = _mm_add_epi32(a3, _mm_madd_epi16(_mm_unpackhi_epi8(hi, zero), w));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(acc), a0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + 4), a1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + 8), a2);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + 12), a3);
#else
    for (size_t j = 0; j < kTapChunk; ++j)
        acc[j] = 0;
    for (size_t t = 0; t < count; ++t) {
        const uint8_t* p = tapStart(t);
        for (size_t j = 0; j < kTapChunk; ++j)
            acc[j] += weight[t] * p[j];
    }
#endif
}

}   // namespace core
