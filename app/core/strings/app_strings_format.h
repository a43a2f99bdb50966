#pragma once

// Number formatting shared by the language tables (app_strings_<language>.cpp).

#include <QString>

namespace velmora::strings_format {

inline QString n_(int n) { return QString::number(n); }
// The first word when the number is exactly 1, the second otherwise (0 included).
inline QString plural(int n, const char* one, const char* other) { return QString::fromUtf8(n == 1 ? one : other); }

}  // namespace velmora::strings_format
