#pragma once
// Command-line options of the client executable.
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string packaged = "data";
    std::string persistent = "persistent";
    std::string temporary = "temp";
    int frames = 0;  // 0: until stopped
    int fps = 30;
    std::string deviceId = "desktop-0000000000000000";
    std::string deviceModel = "Desktop";
    int memoryMB = 4096;
    int graphicsMemoryMB = 1024;  // the graphics memory the device levels are taken from
    // What the pixels of all textures together may take, in MB (a picture past it is refused).
    int textureBudgetMB = 512;
    // The screen in pixels, "WxH" (0 x 0: the engine's portrait 720 x 1280).
    int screenWidth = 0;
    int screenHeight = 0;
    std::string dumpScene;  // after the last frame, the scene tree goes here ("-": standard output)
    // After the last frame, the texts the screen shows, each with its glyphs' box in screen pixels
    // ("x0 y0 x1 y1 path: text", origin at the lower left), go here ("-": standard output).
    std::string dumpTexts;
    // Pictures of the screen go to this folder: after each frame in which the top view changed,
    // and after the last frame (empty: none).
    std::string snapshot;
    // Scripts' time budgets in milliseconds (-1: the built-in defaults, 0: none).
    int scriptBudgetMs = -1;
    int patchBudgetMs = -1;
    // The same for a script run's and a patch call's whole time, the program code they call included.
    int scriptTotalMs = -1;
    int patchTotalMs = -1;
    // The client log's ceiling (0: the built-in defaults).
    int logLineBytes = 0;
    int logFileBytes = 0;
    // Name-only login of the desktop build: the name logs in by itself once the login screen is
    // up (empty: the player types one); the password every such account sends. Neither is logged.
    std::string user;
    // The distribution channel the platform SDK reports: the package's entry for it gives the
    // server mark of the server list ("win", the desktop channel of the sample package).
    std::string channel = "win";
    std::string password;
    // A story the developer console's "story" command would play, opened once the player is in
    // (the lobby or the tutorial); empty: none.
    std::string story;
    // Views opened by name once the player is in, as the developer console's command to open a
    // view would (repeatable: each is shown in turn, the last on top). "VIEW:N" opens it with the
    // unsigned number N as its parameter.
    std::vector<std::string> open;
};

// Returns false (after printing why) on a bad command line.
bool ParseOptions(int argc, char** argv, Options& out);

}  // namespace app
