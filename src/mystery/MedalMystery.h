#pragma once
#include "mystery/CombinationMysteryBase.h"

namespace Brennik::Scripts::Mystery {

// The three medals of the door panel.
class MedalMystery : public CombinationMysteryBase {
 public:
  static void Fields(Platform::FieldList<MedalMystery>& f) { CombinationMysteryBase::Fields(f); }

 protected:
  void ClearMystery() override { PlayClearSequence("Clear Medal Mystery"); }
};

}  // namespace Brennik::Scripts::Mystery
