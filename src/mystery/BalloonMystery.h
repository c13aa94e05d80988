#pragma once
#include "mystery/CombinationMysteryBase.h"

namespace Brennik::Scripts::Mystery {

// The four balloons by the showcase.
class BalloonMystery : public CombinationMysteryBase {
 public:
  static void Fields(Platform::FieldList<BalloonMystery>& f) { CombinationMysteryBase::Fields(f); }

 protected:
  void ClearMystery() override { PlayClearSequence("Clear Balloon Mystery"); }
};

}  // namespace Brennik::Scripts::Mystery
