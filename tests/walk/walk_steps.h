#pragma once
// The step interpreter of the walk: the lines of a walk file (client_walk.cpp's head names them),
// played one by one against the client, each view built noted with the way it came, every screen
// settled on looked at, then the verdict.
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "walk_client.h"
#include "walk_verdict.h"

namespace walk {

struct Options {
    std::string client, server, index, package, out, walk, allow, refuse;
    std::vector<std::string> gaps;  // each a list file
    std::string tally;              // the index, for the tally of views reached by name alone
    int fps = 60;
    int frames = 0;  // 0: nine minutes at the fps for each group the walk plays, one for a group's own walk
    std::vector<std::string> serverArgs;
    std::vector<std::string> clientArgs;
};

class Walk {
public:
    explicit Walk(Options o);
    // 0 passed, 1 failed, 2 could not start.
    int Run();

private:
    // One line of a walk file, taken apart: "VERB SUBJECT [=> TARGET]".
    struct Line {
        std::string text, verb, rest, subject, target;
    };
    using StepFn = void (Walk::*)(const Line&);

    // ---- output and shortfalls
    void Log(const std::string& line);
    void Fail(const std::string& what) { FailIn(mPhase, what); }
    void FailIn(const std::string& phase, const std::string& what, bool quiet = false, bool breaksFlow = true);
    void LogStep(const std::string& what);
    void OnClientLine(const std::string& line);
    void OnBuilt(const std::vector<std::string>& names);

    // ---- waiting and looking
    bool Settle();
    bool SettleScreen();
    std::string Look();
    bool ExpectTop(const std::string& action, const std::string& view);
    bool PressRefused(const std::string& path, size_t from) const;
    // Says "uipress PATH" and waits for the client's next look: whether it took the press.
    bool TryPress(const std::string& path);
    // Whether the object at the path is active (its scene dump says so).
    std::optional<bool> Active(const std::string& path);
    std::optional<std::string> Dump(const std::string& path);

    // ---- the steps
    void RunFile(const std::string& file);
    std::string FirstWait(const std::string& file, std::set<std::string>& seen) const;
    void Step(const std::string& text);
    void Phase(const Line& l);
    void FrameBound(const Line& l);
    void SettleFrames(const Line& l);
    void RegistryView(const Line& l);
    void Lobby(const Line& l);
    void LoginScreen(const Line& l);
    void WaitView(const Line& l);
    void PressStep(const Line& l);
    void Press(const std::string& path, const std::string& view);
    void PressEither(const std::string& first, const std::string& second, const std::string& view);
    void PressUntil(const Line& l);
    void ShowStep(const Line& l);
    bool Show(const std::string& view, const std::string& expected);
    void CloseStep(const Line& l);
    void Close(const std::string& view, const std::string& expected);
    void BackStep(const Line& l);
    bool Back();
    void Registry(const Line& l);
    void Send(const Line& l);
    void See(const Line& l);
    void Request(const Line& l);
    void DumpStep(const Line& l);
    void Idle(const Line& l);
    void CrashStep(const Line& l);
    void LogOpened();

    Options mOpt;
    fs::path mDir;
    std::ofstream mWalkLog;
    Client mClient;
    Verdict mVerdict;
    std::string mRunId;
    bool mManualLogin = false;  // the walk logs in through the login screen
    std::set<std::string> mIncluded;

    // The walk.
    std::string mPhase = "start";
    bool mInFlow = false;      // the phase is a flow: each step needs the ones before it
    bool mFlowBroken = false;  // a step of the flow fell short: the rest is not run
    std::string mStep = "start";
    int mSteps = 0;
    int mBound = 300;
    int mSettle = 10;
    size_t mStepClientMark = 0;  // the client's lines before the step
    size_t mPhaseServerMark = 0;  // the server's lines before the phase
    Clock::time_point mStarted = Clock::now();

    // What was looked at.
    std::set<std::string> mLookedAt;    // view and digest of the screens checked and pictured
    std::set<std::string> mDrawFaults;  // view, rule and path of the faults failed already
    int mPictures = 0;
    int mUnsettled = 0;
    struct Opened {
        std::string view, how, picture;
    };
    std::vector<Opened> mOpened;

    // How each view came on the screen, by the view manager's record.
    std::map<std::string, Reach> mReached;
    bool mByName = false;       // the registry's pass: views opened by name alone
    bool mSinceByName = false;  // a step opened a view by name: what comes until the walk is back in the lobby came by name too

    // The registry's pass: what a view does when opened by name alone, where that is not to come on
    // top: the view it brings instead (the lobby for one that closes itself), the error lines with
    // which it refuses to open without its caller's parameter, and why.
    struct RegistryNote {
        std::string expected;
        std::vector<std::string> refusals;
        std::string why;
    };
    std::map<std::string, RegistryNote> mRegistryNotes;
    const RegistryNote* mOpening = nullptr;  // the note of the registry view being opened
    std::string mOpeningView;
    std::map<std::string, int> mRefusalsSeen;
    std::vector<std::string> mViewNames;  // the registry's, once its pass ran

    static const std::map<std::string, StepFn>& Steps();
};

}  // namespace walk
