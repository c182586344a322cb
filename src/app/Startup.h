#pragma once

namespace app {

// Puts the game into the start scene; StopGame tears it down after the last frame.
void StartGame();
void StopGame();

}  // namespace app
