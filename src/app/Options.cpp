/*
 * Reads the command line as pairs of an option and its value and stores each value in the caller's
 * Options. Text goes in as it stands, while numbers pass through ToInt and a screen size through
 * ToSize, which split and check them. The first argument that fails ends the run with a message on
 * stderr and a false result. Values are stored while the loop goes, so after a failure the struct
 * holds the options read before it, and options not given keep what the caller had there.
 */
#include "app/Options.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/ScreenPixels.h"

namespace app {

namespace {

// Kept by hand beside the chain in ParseOptions: a new option needs its entry in both, and one
// that takes a number also in IsNumeric.
void Usage() {
    std::fprintf(stderr,
                 "usage: client [--packaged DIR] [--persistent DIR] [--temp DIR] [--frames N] [--fps N]\n"
                 "              [--device-id TEXT] [--device-model TEXT] [--memory MB] [--graphics-memory MB]\n"
                 "              [--texture-budget MB]\n"
                 "              [--screen WxH] [--dump-scene FILE|-] [--dump-texts FILE|-]\n"
                 "              [--snapshot DIR]\n"
                 "              [--script-budget-ms N] [--patch-budget-ms N] [--script-total-ms N] [--patch-total-ms N]\n"
                 "              [--log-line-bytes N] [--log-file-bytes N]\n"
                 "              [--user NAME] [--password TEXT] [--channel NAME] [--story ID]\n"
                 "              [--open VIEW[:N]]...\n");
}

// Digits only: strtol would also take leading blanks and a sign (" 5" and "+5" as 5).
bool ToInt(const char* text, int& out) {
    // Refuses the empty text too, since its first character is the terminator.
    if (*text < '0' || *text > '9') return false;
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    // `*end` catches text after the digits, as in "12x". A number too long for strtol comes back
    // as LONG_MAX, which is above the ceiling, and the ceiling itself fits a 32-bit int.
    if (!end || *end != '\0' || v < 0 || v > 1000000000) return false;
    out = static_cast<int>(v);
    return true;
}

// "720x1280": both sides from 1 to what a screen can be (its pixels are kept, and a picture of it
// taken, in memory); `why` says what is wrong with a size beyond that.
bool ToSize(const char* text, int& width, int& height, std::string& why) {
    const std::string_view v = text;
    // Only the first x splits: "720x1280x2" leaves "1280x2" as the height, which ToInt refuses.
    const size_t x = v.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    // Copies, because ToInt needs text that ends in a terminator and a slice of the view does not.
    const std::string w(v.substr(0, x)), h(v.substr(x + 1));
    int a = 0, b = 0;
    if (w.empty() || h.empty() || !ToInt(w.c_str(), a) || !ToInt(h.c_str(), b)) return false;
    if (a < 1 || b < 1) return false;
    if (a > engine::ScreenPixels::kMaxSide || b > engine::ScreenPixels::kMaxSide) {
        why = "a screen is at most " + std::to_string(engine::ScreenPixels::kMaxSide) + " pixels a side";
        return false;
    }
    // Stored only once both sides have passed, so a refused size leaves the caller's pair as it
    // was.
    width = a;
    height = b;
    return true;
}

// The options that take a number (or, --screen, two).
bool IsNumeric(std::string_view option) {
    // The list only picks the wording of a refusal: an option left out would still fail in ToInt,
    // but with the general message.
    for (std::string_view numeric : {"--frames", "--fps", "--memory", "--graphics-memory", "--texture-budget", "--screen",
                                     "--script-budget-ms", "--patch-budget-ms", "--script-total-ms", "--patch-total-ms",
                                     "--log-line-bytes", "--log-file-bytes"})
        if (option == numeric) return true;
    return false;
}

}  // namespace

// An option given twice keeps its last value, except --open, which appends.
bool ParseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Tested before the check for a value, as help takes none. It returns false like an error.
        if (arg == "--help" || arg == "-h") {
            Usage();
            return false;
        }
        // Comes before the name is looked at, so an unknown option in last place is also told that
        // it needs a value.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "client: %s needs a value\n", argv[i]);
            Usage();
            return false;
        }
        // From here `argv[i - 1]` is the option. The value is taken even if it starts with dashes:
        // "--user --fps" sets the user to "--fps".
        const char* value = argv[++i];
        // An empty value is no number (strtol would read it as 0: no frame limit, no budget).
        if (*value == '\0' && IsNumeric(arg)) {
            std::fprintf(stderr, "client: %s needs %s, not an empty value\n", argv[i - 1],
                         arg == "--screen" ? "WxH" : "a number");
            return false;
        }
        bool ok = true;
        std::string why;  // what is wrong with the value, when more can be said than that it is bad
        if (arg == "--packaged") out.packaged = value;
        else if (arg == "--persistent") out.persistent = value;
        else if (arg == "--temp") out.temporary = value;
        else if (arg == "--frames") ok = ToInt(value, out.frames);
        else if (arg == "--fps") ok = ToInt(value, out.fps) && out.fps > 0;
        else if (arg == "--device-id") out.deviceId = value;
        else if (arg == "--device-model") out.deviceModel = value;
        else if (arg == "--memory") ok = ToInt(value, out.memoryMB);
        else if (arg == "--graphics-memory") ok = ToInt(value, out.graphicsMemoryMB);
        else if (arg == "--texture-budget") {
            // ToInt has already stored the number when the upper limit refuses it.
            ok = ToInt(value, out.textureBudgetMB) && out.textureBudgetMB <= 1048576;
            if (ok && out.textureBudgetMB == 0) {
                ok = false;
                why = "a budget of 0 MB would refuse every picture";
            }
        }
        else if (arg == "--screen") ok = ToSize(value, out.screenWidth, out.screenHeight, why);
        else if (arg == "--dump-scene") out.dumpScene = value;
        else if (arg == "--dump-texts") out.dumpTexts = value;
        else if (arg == "--snapshot") out.snapshot = value;
        else if (arg == "--script-budget-ms") ok = ToInt(value, out.scriptBudgetMs);
        else if (arg == "--patch-budget-ms") ok = ToInt(value, out.patchBudgetMs);
        else if (arg == "--script-total-ms") ok = ToInt(value, out.scriptTotalMs);
        else if (arg == "--patch-total-ms") ok = ToInt(value, out.patchTotalMs);
        else if (arg == "--log-line-bytes") ok = ToInt(value, out.logLineBytes);
        else if (arg == "--log-file-bytes") ok = ToInt(value, out.logFileBytes);
        else if (arg == "--user") out.user = value;
        else if (arg == "--password") out.password = value;
        else if (arg == "--channel") out.channel = value;
        else if (arg == "--story") out.story = value;
        else if (arg == "--open") out.open.push_back(value);
        else {
            std::fprintf(stderr, "client: unknown option %s\n", argv[i - 1]);
            Usage();
            return false;
        }
        // A blank or a sign before the number (strtol would take " 5" and "+5" for 5): the value
        // is quoted, so that the blank shows.
        if (!ok && why.empty() && IsNumeric(arg) && (*value < '0' || *value > '9')) {
            // "-5" ends here, while "12x" starts with a digit and gets the general message below.
            std::fprintf(stderr, "client: %s '%s': %s\n", argv[i - 1], value,
                         arg == "--screen" ? "a size is written WxH in digits only, with no blank or sign"
                                           : "a number is written in digits only, with no blank or sign before it");
            return false;
        }
        if (!ok) {
            // "--fps 0" has no reason set and prints as a bad value; "--screen" with a side too
            // large prints its own.
            if (why.empty())
                std::fprintf(stderr, "client: bad value for %s: %s\n", argv[i - 1], value);
            else
                std::fprintf(stderr, "client: %s %s: %s\n", argv[i - 1], value, why.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace app
