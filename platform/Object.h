// SPDX-License-Identifier: MIT
// Object.h: the common base of everything that raises events, and the shape of
// the handlers bound to them.
#pragma once

#include <functional>

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
