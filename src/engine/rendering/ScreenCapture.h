#pragma once
// A picture of the screen as it would be drawn now, written as a PNG file (8-bit RGB), whatever
// render texture is active.
#include <string>

namespace engine {

class ScreenCapture {
public:
    // False, with the reason in `error`, when there is no screen or the file cannot be written
    // (then with the system's own reason: "the file cannot be written: No space left on device").
    static bool CaptureScreenshot(const std::string& path, std::string& error);

    // Where numbered pictures go ("" until set: the persistent data folder), and the path of the
    // next one there: NNN-<name>.png, numbered from 001 in this run, the name kept to letters,
    // digits, '-', '_' and '.'.
    static void SetFolder(const std::string& folder);
    static std::string NextPath(const std::string& name);
};

}  // namespace engine
