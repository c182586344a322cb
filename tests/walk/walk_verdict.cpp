/*
 * Gathers what falls short while a walk plays, judges it at the end, and then judges all groups
 * together. Load comes first, since client lines are sorted against its lists as they arrive; Fail
 * and ServerLine add shortfalls at once, while ClientLine only counts error lines, which Decide
 * turns into shortfalls. Gaps are matched last, so a known gap is still recorded like any other
 * failure. StartRun and EndRun leave files under one run id, and Tally, reading them later,
 * compares the ids to tell a finished run from a dead or stale one.
 */
#include "walk_verdict.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace walk {

// Both forms are compared whole: "[shop] X is never opened" is named by that line or by "X is
// never opened", and by nothing shorter. The first fitting entry is returned as a pointer into the
// list, so that Decide can raise its seen count; the pointer holds only until the list grows.
Entry* MatchGap(std::vector<Entry>& gaps, const std::string& failure) {
    // The failure without its "[phase] " head.
    std::string bare = failure;
    if (StartsWith(failure, "[")) {
        const size_t close = failure.find("] ");
        if (close != std::string::npos) bare = failure.substr(close + 2);
    }
    for (Entry& g : gaps)
        if (g.pattern == failure || g.pattern == bare) return &g;
    return nullptr;
}

// ------------------------------------------------------------------ the verdict

void Verdict::Load(const std::string& allow, const std::string& refuse, const std::vector<std::string>& gapFiles) {
    // The allow and refuse lists are replaced by each call, while the gaps of all files are
    // appended to one list.
    mAllowed = ReadEntries(allow);
    mRefused = ReadEntries(refuse);
    for (const std::string& file : gapFiles)
        for (Entry& e : ReadEntries(file)) mGaps.push_back(e);
}

// The phase is part of the line compared, so the same shortfall in two phases is failed twice. A
// quiet failure is recorded like the others but not logged, for callers that have logged its cause
// already.
bool Verdict::Fail(const std::string& phase, const std::string& what, bool quiet) {
    const std::string line = "[" + phase + "] " + what;
    if (std::find(mFailures.begin(), mFailures.end(), line) != mFailures.end()) return false;
    mFailures.push_back(line);
    if (!quiet) mLog("fell short: " + line);
    return true;
}

void Verdict::ClientLine(const std::string& line, const std::string& phase, const std::string& step) {
    // A press the client refuses is the walk's own shortfall, which its step reports.
    if (StartsWith(line, "[Error] uipress: ")) return;
    // Errors are keyed by their whole text. The first sighting fixes the phase and step and writes
    // the log line; repeats only raise the count, so a line that floods the client appears once in
    // the log.
    auto keep = [&](const std::string& why) {
        auto [it, fresh] = mErrors.try_emplace(line, ErrorSeen{phase, step, 0});
        ++it->second.count;
        if (!fresh) return;
        mErrorOrder.push_back(line);
        mLog(why.empty() ? "error line, in " + step + ": " + line : "refused line (" + why + "), in " + step + ": " + line);
    };
    // The refuse list is asked before the allow list and needs no error head: a plain line that
    // fits it is kept, even if an allowed pattern fits too.
    for (const Entry& e : mRefused)
        if (line.find(e.pattern) != std::string::npos) return keep(e.why);
    for (const char* kind : {"[Error] ", "[Assert] ", "[Exception] "}) {
        if (!StartsWith(line, kind)) continue;
        for (Entry& e : mAllowed)
            if (line.find(e.pattern) != std::string::npos) {
                // The first allowed pattern found in the line takes the count; Decide lists the
                // patterns that were used.
                ++e.seen;
                return;
            }
        return keep("");
    }
}

void Verdict::ServerLine(const std::string& line, const std::string& phase, const std::string& step) {
    static const std::string kRequest = "content_server: request ";
    static const std::string kNoAnswer = "content_server: no answer for ";
    if (StartsWith(line, kRequest)) {
        const std::vector<std::string> w = Words(line.substr(kRequest.size()));
        if (!w.empty()) ++mRequests[w[0]];
    } else if (StartsWith(line, kNoAnswer)) {
        const std::vector<std::string> w = Words(line.substr(kNoAnswer.size()));
        const std::string name = w.empty() ? std::string("?") : w[0];
        // The set is needed beside Fail's own check for repeats: the phase and step are in the
        // text, so the same request met in a later step would otherwise count as a new shortfall.
        if (mUnanswered.insert(name).second) Fail(phase, "the server has no answer for " + name + ", in " + step);
    }
}

// Error lines kept by ClientLine are not in this number until Decide has turned them into
// failures.
size_t Verdict::Failed() {
    return static_cast<size_t>(std::count_if(mFailures.begin(), mFailures.end(), [&](const std::string& f) { return !MatchGap(mGaps, f); }));
}

int Verdict::Decide(const std::string& counts) {
    mLog("---- requests the server answered (" + std::to_string(mRequests.size()) + " kinds)");
    for (const auto& [name, count] : mRequests)
        if (!mUnanswered.count(name)) mLog("  " + name + " x" + std::to_string(count));
    // Done only now because the failure's text holds the final count: a line seen three times
    // reads "error line (3x, first in STEP): ...". A gap pattern for it must match that count and
    // step as well. Quiet, since the line was logged when first seen.
    for (const std::string& line : mErrorOrder) {
        const ErrorSeen& e = mErrors[line];
        Fail(e.phase, "error line (" + std::to_string(e.count) + "x, first in " + e.step + "): " + line, true);
    }
    mLog("---- allowed error lines seen");
    for (const Entry& e : mAllowed)
        if (e.seen) mLog("  " + std::to_string(e.seen) + "x " + e.pattern + " | " + e.why);
    int failed = 0;
    mLog("---- verdict");
    for (const std::string& f : mFailures) {
        // This marks the gap as seen, which the loop below relies on, so the failures must all be
        // gone through before the gaps are counted.
        if (Entry* gap = MatchGap(mGaps, f)) {
            ++gap->seen;
            mLog("known gap: " + f + " -- missing: " + gap->why);
        } else {
            ++failed;
            mLog("FAIL: " + f);
        }
    }
    int gaps = 0;
    // Entries are counted here, not failures: one gap that matches the same shortfall in two
    // phases is one known gap. An entry without a match is only logged and does not change the
    // status.
    for (const Entry& g : mGaps) {
        if (g.seen) ++gaps;
        else mLog("gap closed, take it off the list: " + g.pattern + " | " + g.why);
    }
    const std::string all = counts + ", " + std::to_string(gaps) + " known gaps";
    if (failed == 0) {
        mLog("passed: " + all);
        return 0;
    }
    mLog("failed: " + std::to_string(failed) + " shortfalls; " + all);
    return 1;
}

// ------------------------------------------------------------------ a group's run

std::string NewRunId() {
    // The process id keeps apart runs started at the same moment, the time those that get the same
    // process id. The id has no space in it, as HeadValue takes only lines of exactly two words.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(::getpid()) + "-" + std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

void StartRun(const fs::path& dir, const std::string& runId) {
    std::error_code ec;
    // The error code overloads keep a missing file or an existing directory from throwing.
    fs::create_directories(dir, ec);
    // What an earlier run left would read as this run's.
    for (const char* file : {"reached.txt", "views.txt", "started.txt"}) fs::remove(dir / file, ec);
    // Written after the clearing: from here until EndRun, a started.txt without a reached.txt
    // means that the run has not come to its end, which Tally reports.
    WriteText(dir / "started.txt", "run " + runId + "\n");
}

void EndRun(const fs::path& dir, const std::string& runId, bool passed, const std::map<std::string, Reach>& reached) {
    std::string text = "run " + runId + "\nend " + (passed ? "passed" : "failed") + "\n";
    for (const auto& [view, r] : reached) {
        // A view may have come both ways and then gets two lines; Tally lets the player's way win.
        if (!r.player.empty()) text += view + " player " + r.player + '\n';
        if (!r.byName.empty()) text += view + " by-name " + r.byName + '\n';
    }
    WriteText(dir / "reached.txt", text);
}

// ------------------------------------------------------------------ the tally

namespace {

// The value of a "KEY VALUE" head line of a file, "" without it.
std::string HeadValue(const std::string& text, const std::string& key) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> w = Words(line);
        // View lines carry a step as a third word, so a view cannot be mistaken for a key.
        if (w.size() == 2 && w[0] == key) return w[1];
    }
    return {};
}

}  // namespace

// Problems are collected rather than returned at once, so one call reports them all; only an
// unreadable index ends it early.
int Tally(const std::string& index, const std::string& outDir) {
    std::ifstream in(index);
    if (!in) {
        std::fprintf(stderr, "walk: cannot read the index %s\n", index.c_str());
        return 2;
    }
    std::vector<std::string> groups;
    std::map<std::string, std::string> listed;  // view -> why
    std::vector<std::string> failures;
    for (std::string line; std::getline(in, line);) {
        line = Trim(line);
        const std::vector<std::string> w = Words(line);
        if (w.empty() || w[0][0] == '#') continue;
        if (w[0] == "group" && w.size() == 3) groups.push_back(w[1]);
        if (w[0] == "by-name") {
            const size_t bar = line.find(" | ");
            if (w.size() < 2 || bar == std::string::npos || Trim(line.substr(bar + 3)).empty())
                failures.push_back("a by-name line must read \"by-name VIEW | why\": " + line);
            else
                listed[w[1]] = Trim(line.substr(bar + 3));
        }
    }
    std::set<std::string> names;
    std::map<std::string, std::string> player, byName;  // view -> group and step
    for (const std::string& g : groups) {
        const fs::path dir = fs::path(outDir) / g;
        const std::string started = ReadText(dir / "started.txt");
        if (!fs::exists(dir / "started.txt")) {
            failures.push_back("the group " + g + " has not run: no " + (dir / "started.txt").string());
            continue;
        }
        const std::string runId = HeadValue(started, "run");
        if (!fs::exists(dir / "reached.txt")) {
            failures.push_back("the group " + g + " died before its end: its run " + runId + " left no " + (dir / "reached.txt").string());
            continue;
        }
        const std::string reached = ReadText(dir / "reached.txt");
        // An id that differs means the two files come from different runs, so none of the group's
        // views are counted.
        if (HeadValue(reached, "run") != runId) {
            failures.push_back("the group " + g + "'s " + (dir / "reached.txt").string() + " is older than its run " + runId +
                               ": it is of the run " + HeadValue(reached, "run"));
            continue;
        }
        // No continue here: a failed walk fails the tally, but the views it did reach still count,
        // which spares a false "never opened" for each of them.
        if (HeadValue(reached, "end") != "passed")
            failures.push_back("the group " + g + " did not pass its walk (" + (dir / "walk.txt").string() +
                               "): what it reached counts only as far as it went");
        std::istringstream lines(reached);
        for (std::string line; std::getline(lines, line);) {
            const std::vector<std::string> w = Words(line);
            if (w.size() < 2 || w[0] == "run" || w[0] == "end") continue;
            // The search starts at the second word and finds the space behind it: in "ShopView
            // player press Buy" it starts at 9, finds 15, and leaves "press Buy". This relies on
            // the single spaces EndRun writes.
            const size_t at = line.find(' ', w[0].size() + 1);
            const std::string step = g + ": " + (at == std::string::npos ? std::string() : Trim(line.substr(at)));
            // The first group in the index's order that reached a view is the one named for it.
            if (w[1] == "player") player.try_emplace(w[0], step);
            else byName.try_emplace(w[0], step);
        }
        std::ifstream views(dir / "views.txt");
        for (std::string line; std::getline(views, line);)
            if (!Trim(line).empty()) names.insert(Trim(line));
    }
    if (names.empty()) failures.push_back("no group opened the registry's list of views (\"registry\")");
    std::printf("walk: ---- the registry's %zu views, as the groups reached them\n", names.size());
    int reachedByPlayer = 0;
    // The order of the cases matters: the player's way comes first, so a listed view that a player
    // can reach is failed as wrongly listed, and the list is asked before the by-name record, so a
    // listed view is not failed for being opened by name.
    for (const std::string& v : names) {
        const bool isListed = listed.count(v) > 0;
        if (player.count(v)) {
            ++reachedByPlayer;
            if (isListed) failures.push_back(v + " is reached the player's way (" + player[v] + "): take it off the index's by-name list");
        } else if (isListed) {
            std::printf("walk:   %s by name alone, as listed: %s\n", v.c_str(), listed[v].c_str());
        } else if (byName.count(v)) {
            failures.push_back(v + " is opened by name alone (" + byName[v] + "): no press or push of the server brings it");
        } else {
            failures.push_back(v + " is never opened");
        }
    }
    // Catches entries left behind when a view is renamed or removed from the registry.
    for (const auto& [v, why] : listed)
        if (!names.count(v)) failures.push_back("the by-name list names " + v + ", which the registry does not");
    // Held to the exact number, so one view fewer fails just as one more does.
    if (listed.size() != kByNameListed)
        failures.push_back("the by-name list holds " + std::to_string(listed.size()) + " views, not the " +
                           std::to_string(kByNameListed) + " it is held to: each view on it is one no player reaches");
    std::printf("walk: %d of %zu reached the player's way, %zu listed as by name alone\n", reachedByPlayer, names.size(),
                listed.size());
    for (const std::string& f : failures) std::printf("walk: FAIL: %s\n", f.c_str());
    std::printf("walk: %s\n", failures.empty() ? "passed" : "failed");
    return failures.empty() ? 0 : 1;
}

}  // namespace walk
