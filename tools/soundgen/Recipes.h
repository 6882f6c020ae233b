#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/Signal.h"

namespace SoundGen {

// One sound the generator writes: its file name without extension, how it is made, and whether
// it is meant to play in a loop (loops must join without a seam; one-shots must start and end
// at silence).
struct Recipe {
  std::string name;
  std::function<Signal()> make;
  bool loop = false;
};

// Every sound, in the order they are written. A new sound is one function and one line here.
const std::vector<Recipe>& Catalogue();

Signal MakeClick();
Signal MakeSoftTap();
Signal MakeSuccessChime();
Signal MakeBubblePop();
Signal MakeKalimba(double pitch);
Signal MakeSingingBowl();
Signal MakeMimicTone(double pitch);
Signal MakePairFound();
Signal MakeBoardWon();
Signal MakeRainLoop();
Signal MakeAmbientHome();
Signal MakeFidgetClick();
Signal MakeSwitchClick();
Signal MakeGearTick();
Signal MakeRainDrizzle();
Signal MakeRainLeaves();
Signal MakeRainWindow();
Signal MakeRainGutter();
Signal MakeRainHeavy();
Signal MakeRainRumble();
Signal MakeThunder();
Signal MakeSingingBowlLoop();
Signal MakeChantIntro();
Signal MakeChantLoop();

}  // namespace SoundGen
