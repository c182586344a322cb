#pragma once

namespace app {

// Puts the game into the start scene; StopGame tears it down after the last frame.
void StartGame();
// Once per frame: prints a line to standard output when the game state has changed.
void ReportState();
void StopGame();

}  // namespace app
