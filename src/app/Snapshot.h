#pragma once
// Pictures of the screen for a person to look at (--snapshot DIR): DIR/NNN-<view name>.png once
// a new top view of the view manager has settled (what the UI holds to draw unchanged for a few
// frames, a line being typed out a letter at a time left aside, the waiting overlay gone; at most
// a few seconds after it came on top, so that a view that never rests is still pictured) and a
// line being typed out there is whole (a looping one at the end of a loop),
// DIR/NNN-<view name>.first.png at its first frame, before its data may have come, and
// DIR/NNN-<view name>.png after the last frame.
#include <string>

namespace app {

// Before the run: why no picture could be written into `folder` (made when missing here), or ""
// when one can (or none is asked: an empty folder). It cannot when the folder cannot be made, is
// a file, or takes no file.
std::string SnapshotFolderFault(const std::string& folder);
// Starts the pictures into `folder`; empty: none are taken.
void StartSnapshots(const std::string& folder);
// After each frame; `last` takes a picture whatever the top view. A picture that cannot be
// written is said in a line, once for a run of pictures that fail alike.
void SnapshotFrame(bool last);
// After the last frame: false, with a line that says how many and why, when pictures were asked
// and any of them could not be written.
bool SnapshotsWritten();

}  // namespace app
