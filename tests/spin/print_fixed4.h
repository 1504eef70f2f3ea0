#pragma once
#include "spin/fixed4.h"

#include <cstdlib>
#include <iomanip>
#include <ostream>

namespace tavin {

// Lets failing expectations show 51.8 rather than the bytes of the value.
inline void PrintTo(Fixed4 value, std::ostream* os)
{
    const std::int64_t t = value.ticks();
    *os << (t < 0 ? "-" : "") << std::llabs(t) / Fixed4::kScale << '.' << std::setw(4) << std::setfill('0')
        << std::llabs(t) % Fixed4::kScale;
}

}
