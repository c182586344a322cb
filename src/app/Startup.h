#pragma once

#include "app/Options.h"

namespace app {

// Hands the settings of the command line to the managers that keep them (script budgets, the
// log's ceiling), before the game starts.
void ApplySettings(const Options& options);

// Puts the game into the start scene; StopGame tears it down after the last frame.
void StartGame();
// Once per frame: prints a line to standard output when the game state has changed.
void ReportState();
void StopGame();

}  // namespace app
