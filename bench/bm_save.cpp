// One save and one load of a progress dictionary the size of the game's (63 states), on the SQLite
// store (WAL, full sync: each save waits for the disk) and, for scale, on the in-memory one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "platform/save/KeyValueStore.h"

namespace {

using namespace Brennik::Platform;

// The enum declares no enumerators because the fixed underlying type already makes every int a
// valid value, so BenchState(6310) is well defined. The names exist only in the table below, where
// the numbers are distinct and no state is listed twice.
enum class BenchState : int {};
// The member names of the game's progress states, so the saved text has its real size.
inline constexpr EnumEntry<BenchState> kBenchStateMembers[] = {{BenchState(0), "NoSet"},
                                                               {BenchState(100), "doGetMilk"},
                                                               {BenchState(105), "doUseMilk"},
                                                               {BenchState(110), "doGetChargingCable"},
                                                               {BenchState(115), "doUseChargingCable"},
                                                               {BenchState(120), "doGetMoney"},
                                                               {BenchState(125), "doUseMoney"},
                                                               {BenchState(130), "doGetBottle"},
                                                               {BenchState(135), "doUseBottle"},
                                                               {BenchState(140), "doGetHammer"},
                                                               {BenchState(145), "doUseHammer"},
                                                               {BenchState(150), "doGetPhotoA"},
                                                               {BenchState(160), "doGetPhotoB"},
                                                               {BenchState(170), "doGetMedalBlue"},
                                                               {BenchState(175), "doUseMedalBlue"},
                                                               {BenchState(180), "doGetMedalBrown"},
                                                               {BenchState(185), "doUseMedalBrown"},
                                                               {BenchState(190), "doGetMedalGreen"},
                                                               {BenchState(195), "doUseMedalGreen"},
                                                               {BenchState(200), "doGetDriver"},
                                                               {BenchState(205), "doUseDriver"},
                                                               {BenchState(210), "doGetBinoculars"},
                                                               {BenchState(215), "doUseBinoculars"},
                                                               {BenchState(1000), "MedalInputTop"},
                                                               {BenchState(1001), "MedalInputMiddle"},
                                                               {BenchState(1002), "MedalInputBottom"},
                                                               {BenchState(1010), "IsClearMedalMystery"},
                                                               {BenchState(2000), "CoffeeCupInputLeft"},
                                                               {BenchState(2001), "CoffeeCupInputCenterLeft"},
                                                               {BenchState(2002), "CoffeeCupInputCenterRight"},
                                                               {BenchState(2003), "CoffeeCupInputRight"},
                                                               {BenchState(2010), "IsClearCoffeeCupMystery"},
                                                               {BenchState(4000), "CookieInputStar"},
                                                               {BenchState(4001), "CookieInputCircle"},
                                                               {BenchState(4002), "CookieInputSquare"},
                                                               {BenchState(4010), "IsClearCookieMystery"},
                                                               {BenchState(5000), "BalloonInputLeft"},
                                                               {BenchState(5001), "BalloonInputCenterLeft"},
                                                               {BenchState(5002), "BalloonInputCenterRight"},
                                                               {BenchState(5003), "BalloonInputRight"},
                                                               {BenchState(5010), "IsClearBalloonMystery"},
                                                               {BenchState(6000), "CoffeeCafeInputA"},
                                                               {BenchState(6001), "CoffeeCafeInputC"},
                                                               {BenchState(6002), "CoffeeCafeInputE"},
                                                               {BenchState(6003), "CoffeeCafeInputF"},
                                                               {BenchState(6004), "CoffeeCafeInputO"},
                                                               {BenchState(6010), "IsClearCoffeeCafeMystery"},
                                                               {BenchState(6100), "CawMarkInputUpperLeft"},
                                                               {BenchState(6101), "CawMarkInputUpperRight"},
                                                               {BenchState(6102), "CawMarkInputLowerLeft"},
                                                               {BenchState(6103), "CawMarkInputLowerRight"},
                                                               {BenchState(6110), "IsClearCawMarkMystery"},
                                                               {BenchState(6200), "IceColorInputPink"},
                                                               {BenchState(6201), "IceColorInputBlue"},
                                                               {BenchState(6202), "IceColorInputYellow"},
                                                               {BenchState(6203), "IceColorInputBrown"},
                                                               {BenchState(6204), "IceColorInputGreen"},
                                                               {BenchState(6210), "IsClearIceColorMystery"},
                                                               {BenchState(6300), "PuddingInputLeft"},
                                                               {BenchState(6301), "PuddingInputCenterLeft"},
                                                               {BenchState(6302), "PuddingInputCenterRight"},
                                                               {BenchState(6303), "PuddingInputRight"},
                                                               {BenchState(6310), "IsClearPuddingMystery"}};
// The parameter has no name because only its type matters: it selects this overload for
// BenchState. Keeping the function in the enum's own namespace lets argument-dependent lookup find
// it from a template defined elsewhere. The span points at a constant with static storage, so it
// stays valid for the whole run.
constexpr std::span<const EnumEntry<BenchState>> EnumMembers(BenchState) { return kBenchStateMembers; }

// Builds the dictionary that the benchmarks save, giving every listed state the same value:
// States(2) maps NoSet to 2, doGetMilk to 2 and so on down the table. The keys come from the
// table, so a change there changes the size of what all three benchmarks work on.
OrderedDict<BenchState, int> States(int value) {
  OrderedDict<BenchState, int> d;
  for (const auto& m : Members<BenchState>()) d.Add(m.value, value);
  return d;
}

// Creates a new, empty folder with a name of its own, so runs side by side or one after another
// never share a database. The caller owns the folder and has to remove it.
std::filesystem::path TempFolder() {
  // mkdtemp needs a writable pattern that ends in six X characters and replaces them in place,
  // hence a std::string and not a path or a literal.
  std::string pattern = (std::filesystem::temp_directory_path() / "moocafe-bench-XXXXXX").string();
  // A null result means that no folder was made. Aborting ends the whole benchmark program, since
  // there is nowhere to put the store.
  if (!mkdtemp(pattern.data())) std::abort();
  // By now the string holds the name of the real folder, not the pattern, and converts to a path
  // on return.
  return pattern;
}

// The timer runs only across the range-for over state, so making the folder, opening the store and
// cleaning up stay out of the result.
void BM_SaveStatesSqlite(benchmark::State& state) {
  const auto folder = TempFolder();
  {
    // The store lives in an inner block so that it is destroyed before remove_all deletes the
    // folder it works in.
    auto store = OpenSqliteStore(folder);
    int i = 0;
    // The value goes 1, 2, 0, 1 and so on, so no save repeats the content of the one before it,
    // while every value stays one digit long. Building the dictionary is part of the measured
    // time.
    for (auto _ : state) store->SaveDict("AllStates", States(++i % 3));
  }
  std::filesystem::remove_all(folder);
}
// The library may call the function several times while it settles on an iteration count, and each
// call then starts with a new folder and an empty store.
BENCHMARK(BM_SaveStatesSqlite)->Unit(benchmark::kMicrosecond);

// Unlike the save benchmark, this one writes once before the timed loop and then reads the same
// content in each iteration.
void BM_LoadStatesSqlite(benchmark::State& state) {
  const auto folder = TempFolder();
  {
    auto store = OpenSqliteStore(folder);
    // The key and the two dictionary types have to match those of the LoadDict call below, or the
    // loop would not be reading this entry.
    store->SaveDict("AllStates", States(1));
    // DoNotOptimize keeps the compiler from treating the unused result as dead work. Destroying
    // the loaded dictionary also falls within the measured time.
    for (auto _ : state) benchmark::DoNotOptimize(store->LoadDict<BenchState, int>("AllStates"));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadStatesSqlite)->Unit(benchmark::kMicrosecond);

// Runs the same loop as the SQLite save, including the cost of building each dictionary, so the
// gap between the two results comes from the stores. It needs no folder and so has nothing to
// clean up.
void BM_SaveStatesMemory(benchmark::State& state) {
  auto store = NewMemoryStore();
  int i = 0;
  for (auto _ : state) store->SaveDict("AllStates", States(++i % 3));
}
BENCHMARK(BM_SaveStatesMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
