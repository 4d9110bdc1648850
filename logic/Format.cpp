// SPDX-License-Identifier: MIT
// Format.cpp: our own small formatter, so no printf-style format string is ever
// built from text; a "%d" without a value left stays as it is.
#include "Format.h"

std::string Format(const std::string& pattern, std::initializer_list<int> values) {
  std::string result;
  auto next = values.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.compare(i, 2, "%d") == 0 && next != values.end()) {
      result += std::to_string(*next++);
      ++i;
    } else {
      result += pattern[i];
    }
  }
  return result;
}
