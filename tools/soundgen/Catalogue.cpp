/*
 * Maps each output name to the function that synthesizes it. Building the table renders nothing:
 * an entry stores a callable, and the samples come into being only when a caller invokes make().
 * Recipes that take a pitch are wrapped in lambdas that fix it in hertz, so one function serves
 * several names. Entries without a third value keep the default of loop = false.
 */
#include "tools/soundgen/Recipes.h"

namespace SoundGen {

const std::vector<Recipe>& Catalogue() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Names must be unique, because main derives the file path from them and a repeated name
  // would overwrite the earlier file. soft_tap and card_tap share MakeSoftTap, so changing it
  // alters both.
  static const std::vector<Recipe> recipes{
      {"click", MakeClick},
      {"soft_tap", MakeSoftTap},
      {"success_chime", MakeSuccessChime},
      {"bubble_pop", MakeBubblePop},
      {"kalimba_c4", [] { return MakeKalimba(261.63); }},
      {"kalimba_d4", [] { return MakeKalimba(293.66); }},
      {"kalimba_e4", [] { return MakeKalimba(329.63); }},
      {"kalimba_g4", [] { return MakeKalimba(392.00); }},
      {"kalimba_a4", [] { return MakeKalimba(440.00); }},
      {"kalimba_c5", [] { return MakeKalimba(523.25); }},
      {"singing_bowl", MakeSingingBowl},
      // The mimic game's four buttons: C, D, E and G of a major pentatonic set, which sound
      // well together in any order.
      {"mimic_0", [] { return MakeMimicTone(523.25); }},
      {"mimic_1", [] { return MakeMimicTone(587.33); }},
      {"mimic_2", [] { return MakeMimicTone(659.26); }},
      {"mimic_3", [] { return MakeMimicTone(783.99); }},
      {"card_tap", MakeSoftTap},
      {"pair_found", MakePairFound},
      {"board_won", MakeBoardWon},
      {"rain_loop", MakeRainLoop, true},
      {"ambient_home", MakeAmbientHome, true},
      {"fidget_click", MakeFidgetClick},
      {"switch_click", MakeSwitchClick},
      {"gear_tick", MakeGearTick},
      {"kalimba_d5", [] { return MakeKalimba(587.33); }},
      {"kalimba_e5", [] { return MakeKalimba(659.26); }},
      {"kalimba_g5", [] { return MakeKalimba(783.99); }},
      {"rain_drizzle", MakeRainDrizzle, true},
      {"rain_leaves", MakeRainLeaves, true},
      {"rain_window", MakeRainWindow, true},
      {"rain_gutter", MakeRainGutter, true},
      {"rain_heavy", MakeRainHeavy, true},
      {"rain_rumble", MakeRainRumble, true},
      {"thunder", MakeThunder},
      {"singing_bowl_loop", MakeSingingBowlLoop, true},
      {"chant_intro", MakeChantIntro},
      {"chant_loop", MakeChantLoop, true},
  };
  return recipes;
}

}  // namespace SoundGen
