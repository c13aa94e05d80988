#pragma once
#include "mystery/ChoosingMysteryBase.h"

namespace Brennik::Scripts::Mystery {

// The five colour buttons of the freezer.
class IceColorMystery : public ChoosingMysteryBase {
 public:
  static void Fields(Platform::FieldList<IceColorMystery>& f) { ChoosingMysteryBase::Fields(f); }

 protected:
  void ClearMystery() override { PlayClearSequence("Clear IceColor Mystery"); }
};

}  // namespace Brennik::Scripts::Mystery
