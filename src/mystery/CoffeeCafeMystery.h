#pragma once
#include "mystery/ChoosingMysteryBase.h"

namespace Brennik::Scripts::Mystery {

// The letter tiles of the chalkboard.
class CoffeeCafeMystery : public ChoosingMysteryBase {
 public:
  static void Fields(Platform::FieldList<CoffeeCafeMystery>& f) { ChoosingMysteryBase::Fields(f); }

 protected:
  void ClearMystery() override { PlayClearSequence("Clear CoffeeCafe Mystery"); }
};

}  // namespace Brennik::Scripts::Mystery
