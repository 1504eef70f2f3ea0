#pragma once
#include <string_view>

namespace tavin {

enum class NameCheck { empty, tooLong, taken };

// A name is 1 to 12 characters, counted as Unicode code points of its UTF-8
// text; blanks count, nothing is trimmed, any character is allowed.
NameCheck checkName(std::string_view utf8);

}
