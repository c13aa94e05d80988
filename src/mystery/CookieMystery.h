#pragma once
#include "mystery/CombinationMysteryBase.h"

namespace Brennik::Scripts::Mystery {

// The three dials of the cookie jar.
class CookieMystery : public CombinationMysteryBase {
 public:
  static void Fields(Platform::FieldList<CookieMystery>& f) { CombinationMysteryBase::Fields(f); }

 protected:
  void ClearMystery() override { PlayClearSequence("Clear Cookie Mystery"); }
};

}  // namespace Brennik::Scripts::Mystery
