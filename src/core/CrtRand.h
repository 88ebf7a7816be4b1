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
    static int next() { return advance(state()); }
    static constexpr int Max = 0x7FFF;

    // The same sequence drawn from a copy of the state that a tight pixel loop can keep in a
    // register (stores into pixel buffers may alias the shared state and force it through
    // memory at every draw). The shared state takes the copy's when the object ends, so a
    // Local per row leaves the generator exactly as next() would between rows.
    class Local {
    public:
        Local() : s_(state()) {}
        ~Local() { state() = s_; }
        Local(const Local&) = delete;
        Local& operator=(const Local&) = delete;
        int next() { return advance(s_); }

    private:
        uint32_t s_;
    };

private:
    static int advance(uint32_t& s)
    {
        s = s * 214013u + 2531011u;
        return static_cast<int>((s >> 16) & 0x7FFFu);
    }
    static uint32_t& state()
    {
        static uint32_t s = 1;   // the C runtime's state before any seeding
        return s;
    }
};

// `draw % divisor` for a draw of the generator (0..32767) without a division: the quotient is
// the draw times the rounded-up 2^32 / divisor, shifted down. The product overshoots draw / divisor
// by less than 2^-17, too little to reach the next whole number for any divisor of 1 or more,
// so the remainder is exactly the one `%` gives. Worth it where a loop draws per pixel.
class DrawModulo {
public:
    explicit DrawModulo(int divisor)
        : divisor_(uint32_t(divisor)), multiplier_(((uint64_t(1) << 32) + divisor_ - 1) / divisor_)
    {
    }
    int operator()(int draw) const
    {
        const uint32_t quotient = uint32_t((uint64_t(uint32_t(draw)) * multiplier_) >> 32);
        return int(uint32_t(draw) - quotient * divisor_);
    }
    int divisor() const { return int(divisor_); }

private:
    uint32_t divisor_;
    uint64_t multiplier_;
};

} // namespace core
