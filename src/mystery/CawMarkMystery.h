#pragma once
#include "mystery/ChoosingMysteryBase.h"

namespace Brennik::Scripts::Mystery {

// The four cow marks of the poster, in the order of the phone's clip.
class CawMarkMystery : public ChoosingMysteryBase {
 public:
  static void Fields(Platform::FieldList<CawMarkMystery>& f) { ChoosingMysteryBase::Fields(f); }

 protected:
  void ClearMystery() override { PlayClearSequence("Clear CawMark Mystery"); }
};

}  // namespace Brennik::Scripts::Mystery
