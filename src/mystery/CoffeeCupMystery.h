#pragma once
#include "mystery/CombinationMysteryBase.h"

namespace Brennik::Scripts::Mystery {

// The handles of the four cups on the shelf (no clear log line).
class CoffeeCupMystery : public CombinationMysteryBase {
 public:
  static void Fields(Platform::FieldList<CoffeeCupMystery>& f) { CombinationMysteryBase::Fields(f); }

 protected:
  void ClearMystery() override { PlayClearSequence(std::nullopt); }
};

}  // namespace Brennik::Scripts::Mystery
