#pragma once
// The walk's verdict and the tally of the groups.
//
// The verdict: every shortfall of the walk ("[phase] what"), an error line of the client outside the
// allow list, a line of the refuse list, a request the server has no answer for; each is failed,
// unless the gap list names it (a known gap: logged with its missing piece, not failed). A gap's
// pattern is the failure's line exactly, with or without its "[phase] " head: never a part of a
// line, so that no short pattern ("is never opened") silences the failures it happens to fit.
//
// The tally (after every group has run): each group's DIR/NAME/reached.txt, which names the run it
// is of and how that run ended, holds the views it reached and the way each came; every view of the
// registry (DIR/NAME/views.txt of the group that opened the registry's list) must be reached the
// player's way by some group, but for the views the index lists as opened by name alone.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "walk_text.h"

namespace walk {

// The known gap of the list that names the failure, or none.
Entry* MatchGap(std::vector<Entry>& gaps, const std::string& failure);

class Verdict {
public:
    using LogFn = std::function<void(const std::string& line)>;
    explicit Verdict(LogFn log) : mLog(std::move(log)) {}

    void Load(const std::string& allow, const std::string& refuse, const std::vector<std::string>& gapFiles);
    // A shortfall, once: false when the same line was failed before.
    bool Fail(const std::string& phase, const std::string& what, bool quiet = false);
    // A line of the client, in a phase and a step: an error line outside the allow list (a "[Error]",
    // "[Assert]" or "[Exception]" line), or a line of the refuse list, is kept for the verdict.
    void ClientLine(const std::string& line, const std::string& phase, const std::string& step);
    // A line of the server: its requests counted, a request it has no answer for failed.
    void ServerLine(const std::string& line, const std::string& phase, const std::string& step);
    // The requests answered, by kind.
    const std::map<std::string, int>& Requests() const { return mRequests; }
    // The verdict: each shortfall failed or a known gap, the gaps nothing matched named; 0 when
    // nothing failed, else 1. `counts` closes the last line.
    int Decide(const std::string& counts);
    // The shortfalls failed so far, known gaps aside.
    size_t Failed();

private:
    LogFn mLog;
    std::vector<Entry> mAllowed, mGaps, mRefused;
    std::vector<std::string> mFailures;
    struct ErrorSeen {
        std::string phase, step;
        int count = 0;
    };
    std::map<std::string, ErrorSeen> mErrors;  // error text -> first step and count
    std::vector<std::string> mErrorOrder;
    std::map<std::string, int> mRequests;
    std::set<std::string> mUnanswered;
};

// How a view came on the screen in a walk: the first step that brought it the player's way, and
// the first that brought it by name.
struct Reach {
    std::string player, byName;
};

// A group's run, as the tally reads it. DIR/started.txt, written as the walk starts (after it has
// cleared what an earlier run left): "run ID". DIR/reached.txt, written at its end: "run ID",
// "end passed" or "end failed", then a line for each way a view came, "VIEW player STEP" and "VIEW
// by-name STEP".
std::string NewRunId();
void StartRun(const fs::path& dir, const std::string& runId);
void EndRun(const fs::path& dir, const std::string& runId, bool passed, const std::map<std::string, Reach>& reached);

// The most views the index may list as opened by name alone, and the number it lists: the layers
// built at launch, the views that only the developer console opens, and the views that nothing in
// the client opens. The list holds exactly this many: a view added to it, or taken off, changes it
// here too, with its reason reviewed.
constexpr size_t kByNameListed = 17;

// The tally over the groups of the index, their output in outDir/NAME; the exit status (0 passed,
// 1 failed, 2 the index cannot be read).
int Tally(const std::string& index, const std::string& outDir);

}  // namespace walk
