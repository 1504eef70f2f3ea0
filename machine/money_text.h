#pragma once
#include <cstdint>
#include <string>

namespace tavin {

// The plain label of a money pair: cents as a decimal integer.
std::string centsText(std::int64_t cents);

// The dollar label: "$ " and the amount / 100 in its shortest decimal form,
// with the given decimal separator and no group separators ("$ 50.1", "$ -1.5").
std::string dollarsText(std::int64_t cents, const std::string& decimalSeparator);

}
