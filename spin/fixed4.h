#pragma once
#include <compare>
#include <cstdint>

namespace tavin {

// An exact decimal with four places, held as a count of ten-thousandths.
// Tally codes and their sums are compared for equality, so no floating point may enter them.
class Fixed4 {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Fixed4() = default;
    static constexpr Fixed4 fromTicks(std::int64_t ticks)
    {
        Fixed4 f;
        f.ticks_ = ticks;
        return f;
    }
    static constexpr Fixed4 whole(std::int64_t n) { return fromTicks(n * kScale); }

    constexpr std::int64_t ticks() const { return ticks_; }

    constexpr Fixed4& operator+=(Fixed4 other)
    {
        ticks_ += other.ticks_;
        return *this;
    }
    friend constexpr Fixed4 operator+(Fixed4 a, Fixed4 b) { return a += b; }
    friend constexpr auto operator<=>(Fixed4, Fixed4) = default;

private:
    std::int64_t ticks_ = 0;
};

// 11.5_fx, 104.7_fx: written in decimal, exact; a fifth decimal place does not compile.
consteval Fixed4 operator""_fx(const char* text)
{
    std::int64_t ticks = 0;
    int places = -1;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '.') {
            if (places >= 0)
                throw "two decimal points";
            places = 0;
            continue;
        }
        if (*p < '0' || *p > '9')
            throw "not a decimal";
        ticks = ticks * 10 + (*p - '0');
        if (places >= 0 && ++places > 4)
            throw "more than four decimal places";
    }
    for (int i = places < 0 ? 0 : places; i < 4; ++i)
        ticks *= 10;
    return Fixed4::fromTicks(ticks);
}

}
