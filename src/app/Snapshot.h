#pragma once
// Pictures of the screen for a person to look at (--snapshot DIR): DIR/NNN-<view name>.png once
// a new top view of the view manager has settled (what the UI holds to draw unchanged for a few
// frames, the waiting overlay gone; at most a few seconds after it came on top, so that a view
// that never rests is still pictured) and a line being typed out there is whole (a looping one at
// the end of a loop), DIR/NNN-<view name>.first.png at its first frame, before its data may have
// come, and DIR/NNN-<view name>.png after the last frame.
#include <string>

namespace app {

// Starts the pictures into `folder` (made when missing); empty: none are taken.
void StartSnapshots(const std::string& folder);
// After each frame; `last` takes a picture whatever the top view.
void SnapshotFrame(bool last);

}  // namespace app
