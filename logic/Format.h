// SPDX-License-Identifier: MIT
// Format.h: fills "%d" placeholders of a fixed text with integers, in order.
#pragma once

#include <initializer_list>
#include <string>

std::string Format(const std::string& pattern, std::initializer_list<int> values);
