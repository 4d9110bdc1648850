// SPDX-License-Identifier: MIT
// Setting.h: a number that a long test takes from the environment, so that a
// failing run can be repeated with its seed or made longer.
#pragma once

#include <cstdint>
#include <cstdlib>

inline std::uint64_t Setting(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text ? std::strtoull(text, nullptr, 10) : fallback;
}
