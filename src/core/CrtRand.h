#pragma once
// The C runtime's linear congruential generator, one process-wide state.
// Random effects and the mosaic seed it with 0, so equal input gives equal pictures;
// the order of draws is part of every result. Never use std::rand in its place.
#include <cstdint>

namespace core {

class CrtRand {
public:
    static void seed(uint32_t s) { state() = s; }
    // Next value 0..32767.
    static int next()
    {
        uint32_t& s = state();
        s = s * 214013u + 2531011u;
        return static_cast<int>((s >> 16) & 0x7FFFu);
    }
    static constexpr int Max = 0x7FFF;

private:
    static uint32_t& state()
    {
        static uint32_t s = 1;   // the C runtime's state before any seeding
        return s;
    }
};

} // namespace core
