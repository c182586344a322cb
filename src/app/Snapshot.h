#pragma once
// Pictures of the screen for a person to look at (--snapshot DIR): DIR/NNN-<view name>.png after
// each frame in which the view manager's top view changed, and after the last frame.
#include <string>

namespace app {

// Starts the pictures into `folder` (made when missing); empty: none are taken.
void StartSnapshots(const std::string& folder);
// After each frame; `last` takes a picture whatever the top view.
void SnapshotFrame(bool last);

}  // namespace app
