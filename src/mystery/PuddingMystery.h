#pragma once
#include "mystery/CombinationMysteryBase.h"

namespace Brennik::Scripts::Mystery {

// The toppings of the four puddings (no clear log line).
class PuddingMystery : public CombinationMysteryBase {
 public:
  static void Fields(Platform::FieldList<PuddingMystery>& f) { CombinationMysteryBase::Fields(f); }

 protected:
  void ClearMystery() override { PlayClearSequence(std::nullopt); }
};

}  // namespace Brennik::Scripts::Mystery
