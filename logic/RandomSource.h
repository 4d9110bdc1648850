// SPDX-License-Identifier: MIT
// RandomSource.h: where the hint picks come from. The rules own the draw; the
// game gives them a clock-seeded generator, tests a script.
#pragma once

class TRandomSource {
 public:
  // Seeds the source once the solutions are known, so that hints differ from
  // one run to the next.
  virtual void Randomize() = 0;
  // A uniform pick from 0 to 5.
  virtual int PickCircleIndex() = 0;

 protected:
  ~TRandomSource() = default;
};
