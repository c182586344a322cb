#pragma once
// A picture of the screen as it would be drawn now, written as a PNG file (8-bit RGB), whatever
// render texture is active. A picture for a person can wait for the lines being typed out a
// letter at a time to be whole (CaptureWhenWhole).
#include <functional>
#include <string>

namespace engine {

class Behaviour;
class GameObject;

class ScreenCapture {
public:
    // False, with the reason in `error`, when there is no screen or the file cannot be written
    // (then with the system's own reason: "the file cannot be written: No space left on device").
    static bool CaptureScreenshot(const std::string& path, std::string& error);

    // A behaviour that types a line out marks itself while its text shows the line only in part;
    // it counts while it is alive, active and enabled.
    static void SetTyping(Behaviour* typer, bool typing);
    static bool AnyTyping();
    // Whether a typer on the object (alive, active and enabled) shows its line in part now.
    static bool IsTyping(const GameObject* object);
    // The picture now when no line is being typed; otherwise at the end of the first frame in
    // which every line is whole, or of the frame `maxFrames` on, as the screen then is. Then
    // `done` with CaptureScreenshot's result.
    using Done = std::function<void(bool ok, const std::string& error)>;
    static void CaptureWhenWhole(const std::string& path, int maxFrames, Done done);
    // The frame driver's call at the end of every frame: takes the waiting pictures that are due.
    static void EndOfFrame();

    // Where numbered pictures go ("" until set: the persistent data folder), and the path of the
    // next one there: NNN-<name>.png, numbered from 001 in this run, the name kept to letters,
    // digits, '-', '_' and '.'.
    static void SetFolder(const std::string& folder);
    static std::string NextPath(const std::string& name);
};

}  // namespace engine
