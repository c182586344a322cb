// The walk through the developer client: the sample content server on a free port, the client with
// the console on its standard input, driven by the console lines of a walk file, then a verdict.
//   client_walk --client FILE --server FILE --index FILE --package DIR --out DIR --walk FILE
//               [--allow FILE] [--gaps FILE]... [--refuse FILE] [--fps N] [--frames N]
//               [--server-arg ARG]... [--client-arg ARG]...
//   client_walk --tally FILE --out DIR [--gaps FILE]...
// (--tally: the walk's index (tests/walk/walk.txt) and the folder that holds each group's output,
// DIR/NAME: every view of the registry must have been reached the player's way by one of the
// groups, but for the few the index lists as reached by name alone, each with why.)
// (--frames: the client's frame limit, by default nine minutes of frames for each group the walk
// plays, one for a group's own walk.)
// (--client-arg: an option more for the client, after the walk's own, such as "--screen" then
// "1080x1920" for a walk at the views' design size; for a run by hand, CI's walk takes none.)
// The walk fails on an error line of the client outside the allow-list (or a line of the refuse
// list, which names what the client only warns of but a player would meet), a crash (or any end of
// the client before the walk ends it), a view that does not come on top, an expectation of the
// walk file not met, a "no answer for" line of the server, and what a player would not see or read
// of the views on the screen: after every step that may change the screen, once it has settled
// (the waiting overlay gone, no new request at the server, and what the UI draws unchanged a few
// frames, within the frame bound), the client's "drawcheck" names each fault with its view and
// why (no view to check at all is one too; what only a view's data fills passes in the registry's
// pass, which opens views by name without it; a new fault counts when a second look a few frames
// later still finds it, so that a screen held still mid-change is not taken for a fault), and the
// walk takes a picture of the screen
// ("snapshot FILE") unless it took one of that same screen before.
// A failure whose line holds a pattern of the gap list is a known gap: logged with its missing
// piece, not failed. The exit status: 0 passed, 1 failed (with the line "the client did not last
// to the walk's end" where the client was gone, or never in the lobby, before it), 2 could not
// start. Everything
// goes to DIR: the client's and the server's output, the pictures of the views (snapshots/), and
// the walk's own log, which lists every view opened and every request the server answered.
//
// Every view built on the screen is noted with the way it came: the player's (a press, a wait for
// the server's push after a GM order, the lobby's own start) or by name (a "show", the registry's
// pass, a console command other than a press; and whatever comes after one of those until the walk
// is back in the lobby). DIR/reached.txt lists them, DIR/views.txt the registry's names; the tally
// reads them.
//
// Waits are bounded by the client's frames: while it waits the walk keeps one "uitop" in flight,
// whose answer names the frame; a wait ends when what it waits for is seen or after its number of
// frames. Only the start (the package unpacked, the login) and the client's stop are bounded by
// the client's own frame limit and a generous wall-clock guard against a hung process.
//
// The walk file, one step a line ('#' starts a comment):
//   include FILE             the steps of another walk file (beside this one), once per walk: a
//                            second include of the same file is skipped, so that every group can
//                            start with the login and a walk of all groups logs in once
//   group NAME FILE          the same, in the index: a group, run as a test of its own side by side
//                            with the others (tests/CMakeLists.txt), or in turn in one walk of the
//                            index itself
//   by-name VIEW | WHY       (the index) a view that no press or push of the server brings, opened
//                            by name alone, and why
//   phase NAME               names the steps that follow in the log
//   flow NAME                the same for steps that each need the ones before: after the first
//                            shortfall the rest of the flow is not run (and logged so)
//   frames N                 the frame bound of the waits that follow (default 300)
//   settle N                 frames the screen must stay unchanged to count as settled (10)
//   lobby                    waits for the lobby state and the lobby view built
//   login-screen             waits for the login screen built: a walk whose first waiting step is
//                            this one starts the client with no name to log in with by itself, and
//                            logs in through the screen's own buttons
//   wait VIEW                waits until VIEW is built on top
//   press PATH [=> VIEW]     "uipress PATH"; with a view, it must come on top ("A || B": B when
//                            nothing is active at A)
//   press-until PATH => VIEW "uipress PATH" again, a click interval apart, until VIEW is on top
//   show VIEW [=> VIEW2]     "uishow VIEW"; VIEW (or VIEW2) must come on top
//   close VIEW [=> VIEW2]    "uiclose VIEW"; VIEW must go (and VIEW2 come on top)
//   back                     "uishow ui_lobby": the lobby on top, every other view closed
//   registry                 every view of "uinames", each shown, seen on top, closed by name, and
//                            the lobby alone on top again
//   registry-view VIEW => V2 | WHY        in the registry's pass VIEW brings V2 on top (the lobby
//                                         for one that closes itself), by its own design
//   registry-view VIEW logs TEXT | WHY    ... and refuses with that error line, opened without the
//                                         parameter its callers give it
//   send LINE                the console line as it stands (a command or a GM order)
//   see TEXT                 a line of the client holding TEXT comes (since the step began)
//   request NAME             the server logs "content_server: request NAME" (since the phase began,
//                            within 120 frames)
//   dump PATH has TEXT       "uidump PATH" holds TEXT (asked again until the bound)
//   dump PATH lacks TEXT     "uidump PATH" does not hold TEXT
//   idle N                   lets N frames pass
//   crash                    plants a crash: the client gets SIGSEGV (for the walk's own tests)
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A request goes out with the press that makes it, and the server logs it as it comes.
constexpr int kRequestFrames = 120;
// Frames between the first look at a new finding of the draw check and the second.
constexpr int kSecondLookFrames = 20;

// ------------------------------------------------------------------ small helpers

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool StartsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

bool WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

// A finding of the draw check ("[RULE] PATH: WHAT: DETAIL") by its view, its rule and its object:
// its detail's words and numbers aside (a count-down's finding is the same a second later).
std::string FindingKey(const std::string& view, const std::string& finding) {
    const size_t path = finding.find(": ");
    return view + ": " + (path == std::string::npos ? finding : finding.substr(0, path));
}

// A list file: one "pattern | why" entry a line, '#' comments and blank lines skipped.
struct Entry {
    std::string pattern;
    std::string why;
    int seen = 0;
};

std::vector<Entry> ReadEntries(const std::string& file) {
    std::vector<Entry> out;
    if (file.empty()) return out;
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "walk: cannot read %s\n", file.c_str());
        std::exit(2);
    }
    for (std::string line; std::getline(in, line);) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        const size_t bar = line.find(" | ");
        Entry e;
        e.pattern = Trim(bar == std::string::npos ? line : line.substr(0, bar));
        e.why = bar == std::string::npos ? std::string() : Trim(line.substr(bar + 3));
        out.push_back(e);
    }
    return out;
}

// ------------------------------------------------------------------ child processes

struct Child {
    std::string name;
    pid_t pid = -1;
    int out = -1;  // its standard output and error, read here
    int in = -1;   // its standard input, written here (-1: /dev/null)
    std::string partial;
    bool exited = false;
    int status = 0;
};

// Starts argv[0] with its output on a pipe (and its input on one when asked). The child ends with
// the walk: a walk killed by its test's timeout leaves no client or server behind.
bool Spawn(Child& child, const std::vector<std::string>& argv, bool withInput) {
    int outPipe[2], inPipe[2] = {-1, -1};
    if (::pipe(outPipe) != 0) return false;
    if (withInput && ::pipe(inPipe) != 0) return false;
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(127);
        ::dup2(outPipe[1], 1);
        ::dup2(outPipe[1], 2);
        if (withInput) {
            ::dup2(inPipe[0], 0);
        } else {
            const int null = ::open("/dev/null", O_RDONLY);
            if (null >= 0) ::dup2(null, 0);
        }
        for (int fd = 3; fd < 1024; ++fd) ::close(fd);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        std::fprintf(stderr, "walk: cannot run %s: %s\n", args[0], std::strerror(errno));
        ::_exit(127);
    }
    ::close(outPipe[1]);
    child.out = outPipe[0];
    ::fcntl(child.out, F_SETFL, ::fcntl(child.out, F_GETFL) | O_NONBLOCK);
    if (withInput) {
        ::close(inPipe[0]);
        child.in = inPipe[1];
    }
    child.pid = pid;
    return true;
}

// Runs a program to its end; its output, or nothing when it failed.
std::optional<std::string> RunToEnd(const std::vector<std::string>& argv) {
    Child c;
    if (!Spawn(c, argv, false)) return std::nullopt;
    ::fcntl(c.out, F_SETFL, ::fcntl(c.out, F_GETFL) & ~O_NONBLOCK);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(c.out, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    ::close(c.out);
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

std::string EndOf(const Child& c) {
    if (WIFSIGNALED(c.status)) {
        const int sig = WTERMSIG(c.status);
        return "signal " + std::to_string(sig) + " (" + ::strsignal(sig) + ")";
    }
    return "exit code " + std::to_string(WEXITSTATUS(c.status));
}

// ------------------------------------------------------------------ the walk

struct View {
    std::string name;
    bool built = false;
};

struct Options {
    std::string client, server, index, package, out, walk, allow, refuse;
    std::vector<std::string> gaps;  // each a list file
    std::string tally;              // the index, for the tally of views reached by name alone
    int fps = 60;
    int frames = 0;  // 0: nine minutes at the fps, within the test's time-out
    std::vector<std::string> serverArgs;
    std::vector<std::string> clientArgs;
};

class Walk {
public:
    explicit Walk(Options o) : mOpt(std::move(o)) {}
    int Run();

private:
    // ---- output and events
    void Log(const std::string& line);
    void Fail(const std::string& what);
    void FailIn(const std::string& phase, const std::string& what, bool quiet = false, bool breaksFlow = true);
    bool Pump(int timeoutMs);
    void OnClientLine(const std::string& line);
    void OnServerLine(const std::string& line);
    void ReadFrom(Child& c, bool isClient);
    void Reap(Child& c);
    bool ClientAlive() const { return mClient.pid > 0 && !mClient.exited; }
    void Say(const std::string& line);

    // ---- waiting
    // Runs the client until `done` holds or the bound (in the client's frames) runs out; false
    // then. `done` is asked only once the client has answered a "uitop" sent after every line
    // said so far, so that it never reads the views from before the walk's last line.
    bool WaitFrames(const std::function<bool()>& done, int frames);
    void Frames(int frames) { WaitFrames([] { return false; }, frames); }
    std::string TopName() const;
    bool TopIs(const std::string& view) const;
    bool IsOpen(const std::string& view) const;
    std::string ViewsText() const;
    bool Settle();
    bool SettleScreen();
    std::string Look();

    // ---- steps
    bool Start();
    void Stop();
    void RunFile(const std::string& file);
    std::string FirstWait(const std::string& file, std::set<std::string>& seen) const;
    void NoteBuilt(const std::vector<View>& before);
    void WriteReached();
    void Step(const std::string& line);
    bool ExpectTop(const std::string& action, const std::string& view);
    void Press(const std::string& path, const std::string& view);
    void PressUntil(const std::string& path, const std::string& view);
    bool PressRefused(const std::string& path, size_t from) const;
    bool Show(const std::string& view, const std::string& expected);
    void Close(const std::string& view, const std::string& expected);
    bool Back();
    void Registry();
    std::optional<std::string> Dump(const std::string& path);
    void Verdict(int& code);
    void LogStep(const std::string& what);
    bool HoldPorts(std::string& port, std::string& closed);

    Options mOpt;
    fs::path mDir;
    std::ofstream mWalkLog, mClientLog, mServerLog;
    Child mClient, mServer, mHolder;
    std::vector<Entry> mAllowed, mGaps, mRefused;

    // What the client said.
    std::vector<std::string> mClientLines;
    int mFrame = -1;
    std::vector<View> mViews;
    bool mAsked = false;      // a "uitop" is in flight
    int mUitopAnswers = 0;
    int mSaid = 0;            // lines said to the client
    int mAskedAfter = 0;      // lines said before the "uitop" in flight
    int mAnswerAfter = -1;    // lines said before the "uitop" last answered
    std::vector<std::string> mDumpLines;
    bool mInDump = false;
    int mDumpsEnded = 0;
    std::string mLastDump;
    std::map<std::string, std::string> mSnapshots;  // view -> its latest picture
    std::string mScreen;                            // the digest of what the UI draws, of the last "uitop"
    struct DrawLine {
        std::string view, finding;
        bool wantsData = false;  // shown only once the view's data is in
    };
    std::vector<DrawLine> mDrawLines;               // of the "drawcheck" under way, each with its view
    std::string mDrawHead, mDrawView;
    bool mByName = false;                           // the registry's pass: views opened by name alone
    int mDrawChecks = 0;
    std::set<std::string> mLookedAt;                // view and digest of the screens checked and pictured
    std::set<std::string> mDrawFaults;              // view, rule and path of the faults failed already
    int mPictures = 0;
    int mUnsettled = 0;
    std::vector<std::string> mViewNames;            // of "uinames"
    bool mLobbyState = false;
    bool mLoginState = false;
    bool mManualLogin = false;                      // the walk logs in through the login screen
    // How each view came on the screen: the first step that brought it the player's way, and the
    // first that brought it by name.
    struct Reached {
        std::string player, byName;
    };
    std::map<std::string, Reached> mReached;
    // Since the last step that opened a view by name (until the walk is back in the lobby): what comes
    // now came by name too.
    bool mSinceByName = false;
    std::set<std::string> mIncluded;

    // What the server said.
    std::vector<std::string> mServerLines;
    size_t mPhaseServerMark = 0;
    std::map<std::string, int> mRequests;
    size_t mRequestLines = 0;
    std::set<std::string> mUnanswered;

    // The walk.
    std::string mPhase = "start";
    bool mInFlow = false;      // the phase is a flow: each step needs the ones before it
    bool mFlowBroken = false;  // a step of the flow fell short: the rest is not run
    std::string mStep = "start";
    int mSteps = 0;
    int mBound = 300;
    int mSettle = 10;
    bool mCrashed = false;
    bool mStopping = false;
    struct Opened {
        std::string view, how, picture;
    };
    std::vector<Opened> mOpened;
    // What a view of the registry does when it is opened by name alone, where that is not to come
    // on top: the view it brings instead (the lobby for one that closes itself), the error lines
    // with which it refuses to open without its caller's parameter, and why.
    struct RegistryNote {
        std::string expected;
        std::vector<std::string> refusals;
        std::string why;
    };
    std::map<std::string, RegistryNote> mRegistryNotes;
    const RegistryNote* mOpening = nullptr;  // the note of the registry view being opened
    std::string mOpeningView;
    std::map<std::string, int> mRefusalsSeen;
    Clock::time_point mStarted = Clock::now();
    std::vector<std::string> mFailures;
    struct ErrorSeen {
        std::string phase, step;
        int count = 0;
    };
    std::map<std::string, ErrorSeen> mErrors;  // error text -> first step and count
    std::vector<std::string> mErrorOrder;
};

void Walk::Log(const std::string& line) {
    std::printf("walk: %s\n", line.c_str());
    std::fflush(stdout);
    mWalkLog << "walk: " << line << '\n';
    mWalkLog.flush();
}

void Walk::Fail(const std::string& what) { FailIn(mPhase, what); }

void Walk::FailIn(const std::string& phase, const std::string& what, bool quiet, bool breaksFlow) {
    if (breaksFlow && mInFlow && phase == mPhase) mFlowBroken = true;
    const std::string line = "[" + phase + "] " + what;
    if (std::find(mFailures.begin(), mFailures.end(), line) != mFailures.end()) return;
    mFailures.push_back(line);
    if (!quiet) Log("fell short: " + line);
}

void Walk::Say(const std::string& line) {
    if (mClient.in < 0 || !ClientAlive()) return;
    const std::string text = line + "\n";
    ++mSaid;
    if (::write(mClient.in, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        Log("could not write to the client: " + line);
}

void Walk::OnClientLine(const std::string& line) {
    mClientLines.push_back(line);
    mClientLog << line << '\n';
    if (mInDump) {
        if (line == "=== end of scene dump") {
            mInDump = false;
            ++mDumpsEnded;
            std::string text;
            for (const std::string& l : mDumpLines) text += l + '\n';
            mLastDump = text;
        } else {
            mDumpLines.push_back(line);
        }
        return;
    }
    if (line == "=== scene dump") {
        mInDump = true;
        mDumpLines.clear();
        return;
    }
    if (StartsWith(line, "uitop: frame=")) {
        const size_t views = line.find(" views=");
        mFrame = std::atoi(line.c_str() + std::strlen("uitop: frame="));
        const size_t screen = line.find(" screen=");
        mScreen = screen == std::string::npos ? std::string() : Words(line.substr(screen + 8)).front();
        const std::vector<View> before = std::move(mViews);
        mViews.clear();
        if (views != std::string::npos)
            for (std::string w : Words(line.substr(views + 7))) {
                View v;
                v.built = !w.empty() && w.back() == '*';
                if (v.built) w.pop_back();
                v.name = w;
                mViews.push_back(v);
            }
        NoteBuilt(before);
        mAsked = false;
        mAnswerAfter = mAskedAfter;
        ++mUitopAnswers;
        return;
    }
    if (StartsWith(line, "drawcheck: ")) {
        if (line == "drawcheck: end") {
            ++mDrawChecks;
        } else if (StartsWith(line, "drawcheck: not shown: ")) {
            mDrawLines.push_back({mDrawView, line.substr(std::strlen("drawcheck: not shown: ")), false});
        } else if (StartsWith(line, "drawcheck: wants data: ")) {
            mDrawLines.push_back({mDrawView, line.substr(std::strlen("drawcheck: wants data: ")), true});
        } else if (StartsWith(line, "drawcheck: view ")) {
            const std::vector<std::string> words = Words(line.substr(std::strlen("drawcheck: view ")));
            mDrawView = words.empty() ? std::string() : words.front();
        } else {
            mDrawHead = line.substr(std::strlen("drawcheck: "));
            mDrawLines.clear();
            mDrawView.clear();
        }
        return;
    }
    if (StartsWith(line, "uinames:")) {
        mViewNames = Words(line.substr(8));
        return;
    }
    if (StartsWith(line, "client: game state LOBBY")) mLobbyState = true;
    if (StartsWith(line, "client: game state LOGIN")) mLoginState = true;
    // A console command of the client's own, other than the driver's presses and looks, opens what
    // it opens by name.
    if (StartsWith(line, "[Log] client command='")) {
        const std::vector<std::string> w = Words(line.substr(std::strlen("[Log] client command='")));
        std::string command = w.empty() ? std::string() : w.front();
        if (!command.empty() && command.back() == '\'') command.pop_back();
        static const std::set<std::string> kDriver = {"uitop", "uipress", "uitype", "uidump", "drawcheck", "snapshot",
                                                      "uinames", "uiclose", "uiplant", "console"};
        if (!kDriver.count(command)) mSinceByName = true;
    }
    if (StartsWith(line, "client: snapshot ")) {
        const std::string file = fs::path(line.substr(17)).filename().string();
        const size_t dash = file.find('-');
        const size_t dot = file.rfind(".png");
        if (dash != std::string::npos && dot != std::string::npos && dot > dash) {
            const std::string view = file.substr(dash + 1, dot - dash - 1);
            mSnapshots[view] = "snapshots/" + file;
        }
        return;
    }
    // A press the client refuses is the walk's own shortfall, which its step reports.
    if (StartsWith(line, "[Error] uipress: ")) return;
    for (const Entry& e : mRefused)
        if (line.find(e.pattern) != std::string::npos) {
            auto [it, fresh] = mErrors.try_emplace(line, ErrorSeen{mPhase, mStep, 0});
            ++it->second.count;
            if (fresh) {
                mErrorOrder.push_back(line);
                Log("refused line (" + e.why + "), in " + mStep + ": " + line);
            }
            return;
        }
    for (const char* kind : {"[Error] ", "[Assert] ", "[Exception] "}) {
        if (!StartsWith(line, kind)) continue;
        if (mOpening)
            for (const std::string& refusal : mOpening->refusals)
                if (line.find(refusal) != std::string::npos) {
                    ++mRefusalsSeen[mOpeningView + " logs " + refusal];
                    Log("  refused without its caller's parameter, as it does: " + line);
                    return;
                }
        bool allowed = false;
        for (Entry& e : mAllowed)
            if (line.find(e.pattern) != std::string::npos) {
                ++e.seen;
                allowed = true;
                break;
            }
        if (allowed) return;
        auto [it, fresh] = mErrors.try_emplace(line, ErrorSeen{mPhase, mStep, 0});
        ++it->second.count;
        if (fresh) {
            mErrorOrder.push_back(line);
            Log("error line, in " + mStep + ": " + line);
        }
        return;
    }
}

void Walk::OnServerLine(const std::string& line) {
    mServerLines.push_back(line);
    mServerLog << line << '\n';
    static const std::string kRequest = "content_server: request ";
    static const std::string kNoAnswer = "content_server: no answer for ";
    if (StartsWith(line, kRequest)) {
        const std::vector<std::string> w = Words(line.substr(kRequest.size()));
        if (!w.empty()) ++mRequests[w[0]];
        ++mRequestLines;
    } else if (StartsWith(line, kNoAnswer)) {
        const std::vector<std::string> w = Words(line.substr(kNoAnswer.size()));
        const std::string name = w.empty() ? std::string("?") : w[0];
        if (mUnanswered.insert(name).second) Fail("the server has no answer for " + name + ", in " + mStep);
    }
}

void Walk::ReadFrom(Child& c, bool isClient) {
    if (c.out < 0) return;
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(c.out, buf, sizeof buf);
        if (n > 0) {
            c.partial.append(buf, static_cast<size_t>(n));
            for (size_t at; (at = c.partial.find('\n')) != std::string::npos;) {
                std::string line = c.partial.substr(0, at);
                c.partial.erase(0, at + 1);
                if (isClient) OnClientLine(line);
                else OnServerLine(line);
            }
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
        // The end of its output: the process has ended or is ending.
        if (!c.partial.empty()) {
            if (isClient) OnClientLine(c.partial);
            else OnServerLine(c.partial);
            c.partial.clear();
        }
        ::close(c.out);
        c.out = -1;
        Reap(c);
        return;
    }
}

void Walk::Reap(Child& c) {
    if (c.pid <= 0 || c.exited) return;
    int status = 0;
    if (::waitpid(c.pid, &status, 0) == c.pid) {
        c.exited = true;
        c.status = status;
    }
    if (&c == &mClient && !mStopping) {
        mCrashed = true;
        const bool limit = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        Fail(limit ? "the client reached its frame limit before the walk ended, in " + mStep
                   : "the client crashed (" + EndOf(c) + "), in " + mStep);
    }
}

bool Walk::Pump(int timeoutMs) {
    pollfd fds[2];
    int n = 0;
    Child* owners[2];
    for (Child* c : {&mClient, &mServer})
        if (c->out >= 0) {
            fds[n] = {c->out, POLLIN, 0};
            owners[n++] = c;
        }
    if (n == 0) return false;
    const int ready = ::poll(fds, static_cast<nfds_t>(n), timeoutMs);
    if (ready <= 0) return ready == 0;
    for (int i = 0; i < n; ++i)
        if (fds[i].revents) ReadFrom(*owners[i], owners[i] == &mClient);
    return true;
}

bool Walk::WaitFrames(const std::function<bool()>& done, int frames) {
    const int said = mSaid;
    int start = -1;
    auto lastAnswer = Clock::now();
    int answers = mUitopAnswers;
    for (;;) {
        const bool fresh = mAnswerAfter >= said;
        if (fresh && done()) return true;
        if (!ClientAlive()) return false;
        if (mUitopAnswers != answers) {
            answers = mUitopAnswers;
            lastAnswer = Clock::now();
            if (fresh && start < 0) start = mFrame;
            if (start >= 0 && mFrame - start >= frames) return done();
        }
        if (!mAsked) {
            mAskedAfter = mSaid;
            Say("uitop");
            mAsked = true;
        }
        // A client that stops answering is hung: a minute without a frame is far past any load.
        if (Clock::now() - lastAnswer > std::chrono::seconds(60)) {
            Fail("the client answered nothing for 60 s, in " + mStep + ": it is ended, the rest is not run");
            // A hung client is ended here, so that no later step waits on it too.
            mStopping = true;
            ::kill(mClient.pid, SIGKILL);
            while (ClientAlive()) Pump(200);
            mStopping = false;
            return false;
        }
        Pump(200);
    }
}

std::string Walk::TopName() const {
    for (const View& v : mViews)
        if (v.name != "ui_waiting") return v.name + (v.built ? "" : " (not built)");
    return "no view";
}

bool Walk::TopIs(const std::string& view) const {
    for (const View& v : mViews)
        if (v.name != "ui_waiting" || view == "ui_waiting") return v.name == view && v.built;
    return false;
}

bool Walk::IsOpen(const std::string& view) const {
    return std::any_of(mViews.begin(), mViews.end(), [&](const View& v) { return v.name == view; });
}

std::string Walk::ViewsText() const {
    std::string text;
    for (const View& v : mViews) text += (text.empty() ? "" : " ") + v.name + (v.built ? "*" : "");
    return text.empty() ? "none" : text;
}

// The waiting view swallows every press: none is made while it is up.
bool Walk::Settle() {
    if (WaitFrames([this] { return !IsOpen("ui_waiting"); }, mBound)) return true;
    if (ClientAlive()) Fail("the waiting view stays up " + std::to_string(mBound) + " frames, before " + mStep);
    return false;
}

// Settled: the waiting overlay gone, no new request at the server, and the same digest of what the
// UI draws in answers that span the settle's frames.
bool Walk::SettleScreen() {
    const int quiet = std::max(2, mSettle);
    std::string digest;
    size_t requests = mRequestLines;
    int since = -1;
    return WaitFrames(
        [&] {
            if (IsOpen("ui_waiting") || mScreen.empty()) {
                since = -1;
                return false;
            }
            if (since < 0 || mScreen != digest || mRequestLines != requests) {
                digest = mScreen;
                requests = mRequestLines;
                since = mFrame;
                return false;
            }
            return mFrame - since >= quiet;
        },
        mBound);
}

// The screen once settled: the top view's texts and pictures that it does not show fail the walk
// (each once, naming the view, the object's path and why), and a picture of it is taken, unless
// this same screen was looked at before. The picture's path, "" when none was taken.
std::string Walk::Look() {
    if (!ClientAlive()) return {};
    if (!SettleScreen()) {
        if (!ClientAlive()) return {};
        ++mUnsettled;
        Log("  the screen did not settle in " + std::to_string(mBound) + " frames: looked at as it is");
    }
    std::string view = "none";
    for (const View& v : mViews)
        if (v.name != "ui_waiting") {
            view = v.name;
            break;
        }
    if (!mLookedAt.insert(view + " " + mScreen).second) return {};
    auto check = [&] {
        const int checks = mDrawChecks;
        mDrawHead.clear();
        mDrawLines.clear();
        Say("drawcheck");
        if (WaitFrames([&] { return mDrawChecks > checks; }, mBound)) return true;
        if (ClientAlive()) Fail("drawcheck gave no answer in " + std::to_string(mBound) + " frames, in " + mStep);
        return false;
    };
    if (!check()) return {};
    // The view the client checked: the top one as it was when the check ran.
    if (!mDrawHead.empty()) view = Words(mDrawHead).front();
    if (view == "none") Fail("no view to check on the screen, in " + mStep);
    // The findings not failed before, each as "view: finding".
    auto fresh = [&] {
        std::vector<std::pair<std::string, std::string>> out;
        for (const DrawLine& line : mDrawLines) {
            const std::string in = line.view.empty() ? view : line.view;
            // A view opened by name alone has none of the data its flows bring: what its code fills
            // from that data (a bound text, a picture) may be blank there.
            if (mByName && line.wantsData) continue;
            if (!mDrawFaults.count(FindingKey(in, line.finding))) out.emplace_back(in, line.finding);
        }
        return out;
    };
    std::vector<std::pair<std::string, std::string>> found = fresh();
    if (!found.empty()) {
        // A screen can hold still a moment mid-change (a picture at alpha 0 while its next one
        // loads, then fading in): a new finding counts once a second look, a little later, still
        // has it on the same object for the same reason.
        Frames(kSecondLookFrames);
        SettleScreen();
        if (!check()) return {};
        std::set<std::string> again;
        for (const auto& [in, finding] : fresh()) again.insert(FindingKey(in, finding));
        std::erase_if(found, [&](const auto& f) { return !again.count(FindingKey(f.first, f.second)); });
    }
    for (const auto& [in, finding] : found) {
        if (!mDrawFaults.insert(FindingKey(in, finding)).second) continue;
        // What the screen leaves out does not stop a flow: its next steps do not depend on it.
        FailIn(mPhase, "not drawn in " + in + ": " + finding + " (first in " + mStep + ")", false, false);
    }
    char number[16];
    std::snprintf(number, sizeof number, "%03d", ++mPictures);
    std::string file = std::string(number) + "-" + view + ".png";
    for (char& ch : file)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-' && ch != '_' && ch != '.') ch = '_';
    const size_t lines = mClientLines.size();
    Say("snapshot " + (mDir / "snapshots" / file).string());
    const std::string said = "client: snapshot " + (mDir / "snapshots" / file).string();
    auto taken = [&] {
        for (size_t i = lines; i < mClientLines.size(); ++i)
            if (StartsWith(mClientLines[i], said)) return true;
        return false;
    };
    if (!WaitFrames(taken, mBound)) return {};
    mSnapshots[view] = "snapshots/" + file;
    return mSnapshots[view];
}

bool Walk::ExpectTop(const std::string& action, const std::string& view) {
    if (WaitFrames([&] { return TopIs(view); }, mBound)) {
        Log("  " + view + " on top (views: " + ViewsText() + ")");
        // A view built may still be loading its parts and waiting for its data: it is looked at
        // once it has settled, before it is pressed.
        Look();
        auto shot = mSnapshots.find(view);
        mOpened.push_back({view, action, shot == mSnapshots.end() ? std::string() : shot->second});
        return true;
    }
    if (ClientAlive()) Fail(action + ": " + view + " did not come on top in " + std::to_string(mBound) + " frames (on top: " + TopName() + ")");
    return false;
}

// The client refused the press since line `from` of its output: nothing active at the path, or
// nothing a camera shows there ("uipress: ... at PATH").
bool Walk::PressRefused(const std::string& path, size_t from) const {
    const std::string end = " at " + path;
    for (size_t i = from; i < mClientLines.size(); ++i) {
        const std::string& line = mClientLines[i];
        if (StartsWith(line, "[Error] uipress: ") && line.size() >= end.size() &&
            line.compare(line.size() - end.size(), end.size(), end) == 0)
            return true;
    }
    return false;
}

void Walk::Press(const std::string& path, const std::string& view) {
    Settle();
    const size_t from = mClientLines.size();
    Say("uipress " + path);
    if (view.empty()) {
        // Nothing to come: a few frames for the press and its release to be taken.
        Frames(3);
        if (PressRefused(path, from)) Fail("press " + path + ": the client found nothing to press there");
        else Look();
        return;
    }
    // A refused press brings nothing: no need to wait out the bound for it.
    if (WaitFrames([&] { return TopIs(view) || PressRefused(path, from); }, mBound) && !TopIs(view)) {
        Fail("press " + path + ": the client found nothing to press there, so " + view + " did not come (on top: " + TopName() + ")");
        return;
    }
    ExpectTop("press " + path, view);
}

// Presses again, a click interval apart, until the view comes on top: a story's lines take one
// press each, and a press while a line is still typed shows it whole instead.
void Walk::PressUntil(const std::string& path, const std::string& view) {
    Settle();
    const int start = mFrame;
    const size_t from = mClientLines.size();
    while (ClientAlive() && !PressRefused(path, from)) {
        Say("uipress " + path);
        // Frames come at most fps a second: this many take more than a click interval (0.3 s).
        if (WaitFrames([&] { return TopIs(view); }, std::max(2, mOpt.fps * 2 / 5))) break;
        if (mFrame - start > mBound) break;
    }
    ExpectTop("press-until " + path, view);
}

bool Walk::Show(const std::string& view, const std::string& expected) {
    Settle();
    mSinceByName = true;
    Say("uishow " + view);
    return ExpectTop("show " + view, expected.empty() ? view : expected);
}

void Walk::Close(const std::string& view, const std::string& expected) {
    Say("uiclose " + view);
    if (!WaitFrames([&] { return !IsOpen(view); }, mBound)) {
        if (ClientAlive()) Fail("close " + view + ": still open after " + std::to_string(mBound) + " frames (views: " + ViewsText() + ")");
        return;
    }
    if (!expected.empty()) ExpectTop("close " + view, expected);
    else Look();
}

bool Walk::Back() {
    if (TopIs("ui_lobby") && mViews.size() == 1) {
        mSinceByName = mByName;
        return true;
    }
    Say("uishow ui_lobby");
    // Every other view closes, the tutorial's aside.
    auto alone = [this] {
        return TopIs("ui_lobby") && std::all_of(mViews.begin(), mViews.end(), [](const View& v) {
                   return v.name == "ui_lobby" || v.name == "uitutorial" || v.name == "ui_waiting";
               });
    };
    if (WaitFrames(alone, mBound)) {
        // The lobby is built anew: looked at once settled, as any view come on top. What comes over
        // it now (a call queued for the lobby's start, a sign-in) comes the player's way.
        mSinceByName = mByName;
        Look();
        return true;
    }
    if (ClientAlive()) Fail("back to the lobby after " + mStep + ": not alone on top in " + std::to_string(mBound) + " frames (views: " + ViewsText() + ")");
    return false;
}

// The views built since the last "uitop", each noted with the way it came.
void Walk::NoteBuilt(const std::vector<View>& before) {
    for (const View& v : mViews) {
        if (!v.built) continue;
        const bool was = std::any_of(before.begin(), before.end(), [&](const View& b) { return b.built && b.name == v.name; });
        if (was) continue;
        Reached& r = mReached[v.name];
        const bool byName = mByName || mSinceByName;
        std::string& first = byName ? r.byName : r.player;
        if (first.empty()) first = mStep;
    }
}

// DIR/reached.txt: "VIEW player STEP" and "VIEW by-name STEP", a line for each way a view came.
void Walk::WriteReached() {
    std::string text;
    for (const auto& [view, r] : mReached) {
        if (!r.player.empty()) text += view + " player " + r.player + '\n';
        if (!r.byName.empty()) text += view + " by-name " + r.byName + '\n';
    }
    WriteText(mDir / "reached.txt", text);
}

// The first of "lobby" and "login-screen" in the walk file (through its includes), "" for neither.
std::string Walk::FirstWait(const std::string& file, std::set<std::string>& seen) const {
    if (!seen.insert(fs::weakly_canonical(file).string()).second) return {};
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> w = Words(line);
        if (w.empty() || w[0][0] == '#') continue;
        if (w[0] == "lobby" || w[0] == "login-screen") return w[0];
        if ((w[0] == "include" && w.size() == 2) || (w[0] == "group" && w.size() == 3)) {
            const std::string inner = FirstWait((fs::path(file).parent_path() / w.back()).string(), seen);
            if (!inner.empty()) return inner;
        }
    }
    return {};
}

void Walk::Registry() {
    mViewNames.clear();
    Say("uinames");
    if (!WaitFrames([this] { return !mViewNames.empty(); }, mBound)) {
        Fail("uinames gave no names");
        return;
    }
    Log("  the registry names " + std::to_string(mViewNames.size()) + " views");
    {
        std::string names;
        for (const std::string& n : mViewNames) names += n + '\n';
        WriteText(mDir / "views.txt", names);
    }
    const std::string outer = mStep;
    mByName = true;
    for (const std::string& name : mViewNames) {
        if (!ClientAlive()) return;
        mStep = outer + " " + name;
        auto note = mRegistryNotes.find(name);
        mOpening = note == mRegistryNotes.end() ? nullptr : &note->second;
        mOpeningView = name;
        const std::string expected = mOpening && !mOpening->expected.empty() ? mOpening->expected : name;
        LogStep("show " + name + (expected != name ? " => " + expected : "") + (mOpening ? " (" + mOpening->why + ")" : ""));
        // Closed by name when it came on top, then the lobby alone again (closing a view may
        // leave others it opened).
        if (Show(name, expected) && expected == name && name != "ui_lobby") Close(name, "");
        if (name != "ui_lobby") Back();
        mOpening = nullptr;
    }
    mByName = false;
    mSinceByName = false;
    mStep = outer;
}

std::optional<std::string> Walk::Dump(const std::string& path) {
    const int before = mDumpsEnded;
    Say("uidump " + path);
    if (!WaitFrames([&] { return mDumpsEnded > before; }, mBound)) return std::nullopt;
    return mLastDump;
}

void Walk::LogStep(const std::string& what) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - mStarted).count();
    Log("step " + std::to_string(++mSteps) + " (frame " + std::to_string(mFrame) + ", " + std::to_string(seconds) +
        " s): " + what);
}

// The walk's two ports from the server's port holder (content_server --hold-ports), which holds
// them for the walk's whole run, bound so that no other server on the machine can take them,
// SO_REUSEADDR or not, and hands the first to the walk's server alone; it ends with the walk.
bool Walk::HoldPorts(std::string& port, std::string& closed) {
    if (!Spawn(mHolder, {mOpt.server, "--hold-ports", mDir.string()}, false)) return false;
    std::string text;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (std::count(text.begin(), text.end(), '\n') < 2 && Clock::now() < deadline) {
        pollfd p{mHolder.out, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char buf[256];
        const ssize_t n = ::read(mHolder.out, buf, sizeof buf);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
        if (n > 0) text.append(buf, static_cast<size_t>(n));
    }
    std::istringstream lines(text);
    return std::getline(lines, port) && std::getline(lines, closed) && !Trim(port).empty() && !Trim(closed).empty();
}

bool Walk::Start() {
    mDir = fs::absolute(mOpt.out);
    std::error_code ec;
    for (const char* sub : {"package", "persistent", "temp", "snapshots"}) fs::remove_all(mDir / sub, ec);
    fs::create_directories(mDir / "snapshots", ec);
    mWalkLog.open(mDir / "walk.txt", std::ios::trunc);
    mClientLog.open(mDir / "client.txt", std::ios::trunc);
    mServerLog.open(mDir / "server.txt", std::ios::trunc);
    if (!mWalkLog || !mClientLog || !mServerLog) {
        std::fprintf(stderr, "walk: cannot write into %s\n", mDir.c_str());
        return false;
    }
    fs::copy(mOpt.package, mDir / "package", fs::copy_options::recursive, ec);
    if (ec) {
        Log("cannot copy the package " + mOpt.package + ": " + ec.message());
        return false;
    }
    // The walk holds both of its ports for as long as it runs: a port found free and let go could be
    // taken, before the server listens on it, by any server of the groups and tests that run beside
    // this one. The copy's update server and remote server list move to the first, the server's;
    // its other fixed addresses (the second update server, the local list's game servers) to the
    // second, where nothing listens, so that nothing else on the machine reaches the client.
    std::string heldPort, heldClosed;
    if (!HoldPorts(heldPort, heldClosed)) {
        Log("no two ports held for the server");
        return false;
    }
    const std::optional<std::string> port = heldPort, closed = heldClosed;
    for (const char* file : {"Configs/server_list.xml", "Configs/launch_cfg.xml"}) {
        const fs::path p = mDir / "package" / file;
        std::string text = ReplaceAll(ReadText(p), "127.0.0.1:8000/", "127.0.0.1:" + Trim(*port) + "/");
        text = ReplaceAll(text, "127.0.0.1:8001/", "127.0.0.1:" + Trim(*closed) + "/");
        for (const std::string attribute : {"auth_port=\"", "game_port=\""})
            for (size_t at = 0; (at = text.find(attribute, at)) != std::string::npos;) {
                at += attribute.size();
                const size_t end = text.find('"', at);
                if (end == std::string::npos) break;
                text.replace(at, end - at, Trim(*closed));
            }
        WriteText(p, text);
    }
    if (!RunToEnd({mOpt.index, (mDir / "package").string()})) {
        Log("the index maker failed on the package copy");
        return false;
    }
    std::vector<std::string> server = {mOpt.server, (mDir / "package").string(), Trim(*port), "--held", mDir.string()};
    server.insert(server.end(), mOpt.serverArgs.begin(), mOpt.serverArgs.end());
    if (!Spawn(mServer, server, false)) {
        Log("cannot start the server");
        return false;
    }
    // Nine minutes of frames a group: the index's walk plays every group in one client.
    int groups = 0;
    {
        std::ifstream in(mOpt.walk);
        for (std::string line; std::getline(in, line);)
            if (const std::vector<std::string> w = Words(line); w.size() == 3 && w[0] == "group") ++groups;
    }
    const int frames = mOpt.frames > 0 ? mOpt.frames : mOpt.fps * 540 * std::max(1, groups);
    std::vector<std::string> client = {mOpt.client,
                                             "--packaged", (mDir / "package").string(),
                                             "--persistent", (mDir / "persistent").string(),
                                             "--temp", (mDir / "temp").string(),
                                             "--frames", std::to_string(frames),
                                             "--fps", std::to_string(mOpt.fps),
                                             "--user", "walker"};
    // Logging in through the login screen: no name to log in with by itself.
    if (mManualLogin) client.resize(client.size() - 2);
    client.insert(client.end(), mOpt.clientArgs.begin(), mOpt.clientArgs.end());
    if (!Spawn(mClient, client, true)) {
        Log("cannot start the client");
        return false;
    }
    std::string extra;
    for (const std::string& a : mOpt.clientArgs) extra += " " + a;
    Log("server on port " + Trim(*port) + "; client at " + std::to_string(mOpt.fps) + " frames a second, at most " +
        std::to_string(frames) + " frames" + (extra.empty() ? "" : ", with" + extra) + "; output in " + mDir.string());
    return true;
}

void Walk::Stop() {
    mStopping = true;
    mStep = "the client's stop";
    if (mClient.in >= 0) {
        ::close(mClient.in);
        mClient.in = -1;
    }
    if (ClientAlive()) {
        ::kill(mClient.pid, SIGTERM);
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (ClientAlive() && Clock::now() < deadline) Pump(200);
        if (ClientAlive()) {
            Fail("the client did not stop within 60 s of SIGTERM");
            ::kill(mClient.pid, SIGKILL);
            Reap(mClient);
        } else if (!mCrashed && !(WIFEXITED(mClient.status) && WEXITSTATUS(mClient.status) == 0)) {
            Fail("the client crashed on its way out (" + EndOf(mClient) + ")");
        }
    }
    if (mServer.pid > 0 && !mServer.exited) {
        ::kill(mServer.pid, SIGTERM);
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (!mServer.exited && Clock::now() < deadline) Pump(200);
        if (!mServer.exited) {
            ::kill(mServer.pid, SIGKILL);
            Reap(mServer);
        }
    }
    while (Pump(0)) {
        if (mClient.out < 0 && mServer.out < 0) break;
    }
    if (mHolder.pid > 0 && !mHolder.exited) {
        ::kill(mHolder.pid, SIGTERM);
        Reap(mHolder);
    }
}

void Walk::RunFile(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        Fail("cannot read the walk file " + file);
        return;
    }
    mIncluded.insert(fs::weakly_canonical(file).string());
    const fs::path here = fs::path(file).parent_path();
    for (std::string line; std::getline(in, line);) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        if (!ClientAlive()) {
            Log("not run (the client has ended): " + line);
            continue;
        }
        const std::vector<std::string> w = Words(line);
        if ((w[0] == "include" && w.size() == 2) || (w[0] == "group" && w.size() == 3)) {
            const fs::path inner = here / w.back();
            if (mIncluded.count(fs::weakly_canonical(inner).string())) continue;
            if (w[0] == "group") Log("group " + w[1]);
            RunFile(inner.string());
            continue;
        }
        // The index's list of views reached by name alone is the tally's.
        if (w[0] == "by-name") continue;
        const bool starts = StartsWith(line, "phase ") || StartsWith(line, "flow ");
        if (mFlowBroken && !starts) {
            Log("not run (the flow fell short above): " + line);
            continue;
        }
        Step(line);
    }
}

void Walk::Step(const std::string& line) {
    const size_t space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : Trim(line.substr(space + 1));
    const size_t arrow = rest.find(" => ");
    const std::string subject = Trim(arrow == std::string::npos ? rest : rest.substr(0, arrow));
    const std::string target = arrow == std::string::npos ? std::string() : Trim(rest.substr(arrow + 4));

    if (verb == "phase" || verb == "flow") {
        mPhase = rest;
        mInFlow = verb == "flow";
        mFlowBroken = false;
        mPhaseServerMark = mServerLines.size();
        Log(verb + " " + rest);
        return;
    }
    if (verb == "frames") {
        mBound = std::max(1, std::atoi(rest.c_str()));
        return;
    }
    if (verb == "settle") {
        mSettle = std::max(0, std::atoi(rest.c_str()));
        return;
    }
    if (verb == "registry-view") {
        // "VIEW => OTHER | why" or "VIEW logs PATTERN | why"
        const size_t bar = rest.find(" | ");
        const std::string body = Trim(bar == std::string::npos ? rest : rest.substr(0, bar));
        const std::string why = bar == std::string::npos ? std::string() : Trim(rest.substr(bar + 3));
        const size_t logs = body.find(" logs ");
        const size_t to = body.find(" => ");
        if (why.empty() || (logs == std::string::npos && to == std::string::npos)) {
            Fail("a registry-view line must read \"VIEW => OTHER | why\" or \"VIEW logs PATTERN | why\": " + line);
            return;
        }
        const bool isLog = logs != std::string::npos && (to == std::string::npos || logs < to);
        const size_t at = isLog ? logs : to;
        RegistryNote& note = mRegistryNotes[Trim(body.substr(0, at))];
        const std::string what = Trim(body.substr(at + 4 + (isLog ? 2 : 0)));
        if (isLog) note.refusals.push_back(what);
        else note.expected = what;
        note.why = note.why.empty() ? why : note.why + "; " + why;
        return;
    }
    mStep = line;
    LogStep(line);
    const size_t linesAtStart = mClientLines.size();
    if (verb == "lobby") {
        // Before the lobby the console takes no line: the client's own frame limit bounds the
        // launch and the login, and a guard far above their time catches a client that hangs.
        const auto guard = Clock::now() + std::chrono::seconds(150);
        while (!mLobbyState && ClientAlive() && Clock::now() < guard) Pump(500);
        if (!mLobbyState) {
            if (ClientAlive()) Fail("the client was not in the lobby 150 s after its start");
            return;
        }
        if (!WaitFrames([this] { return IsOpen("ui_lobby") && std::any_of(mViews.begin(), mViews.end(), [](const View& v) {
                                            return v.name == "ui_lobby" && v.built;
                                        }); },
                        mBound) &&
            ClientAlive())
            Fail("the lobby view was not built in " + std::to_string(mBound) + " frames (views: " + ViewsText() + ")");
        mSinceByName = false;
    } else if (verb == "login-screen") {
        // The launch (the package unpacked, the tables loaded) is bounded as the lobby's is.
        const auto guard = Clock::now() + std::chrono::seconds(150);
        while (!mLoginState && ClientAlive() && Clock::now() < guard) Pump(500);
        if (!mLoginState) {
            if (ClientAlive()) Fail("the client was not at the login 150 s after its start");
            return;
        }
        if (!mManualLogin) Fail("login-screen must be the walk's first waiting step, before any lobby");
        mSinceByName = false;
        if (!WaitFrames([this] { return std::any_of(mViews.begin(), mViews.end(), [](const View& v) {
                                     return v.name == "ui_login" && v.built;
                                 }); },
                        mBound) &&
            ClientAlive())
            Fail("the login screen was not built in " + std::to_string(mBound) + " frames (views: " + ViewsText() + ")");
        else Look();
    } else if (verb == "wait") {
        ExpectTop("wait", subject);
    } else if (verb == "press") {
        // "A || B": B when nothing is active at A (one of two states of an object shows).
        const size_t either = subject.find(" || ");
        if (either == std::string::npos) {
            Press(subject, target);
        } else {
            const std::string first = Trim(subject.substr(0, either)), second = Trim(subject.substr(either + 4));
            Settle();
            const size_t from = mClientLines.size();
            Say("uipress " + first);
            Frames(3);
            if (!PressRefused(first, from)) {
                if (!target.empty()) ExpectTop("press " + first, target);
            } else {
                Log("  the client found nothing to press at " + first + ": " + second + " instead");
                Press(second, target);
            }
        }
    } else if (verb == "press-until") {
        if (target.empty()) Fail("press-until wants a view: " + line);
        else PressUntil(subject, target);
    } else if (verb == "show") {
        Show(subject, target);
    } else if (verb == "close") {
        Close(subject, target);
    } else if (verb == "back") {
        Back();
    } else if (verb == "registry") {
        Registry();
    } else if (verb == "send") {
        Say(rest);
        Frames(2);
        Look();
    } else if (verb == "see") {
        auto seen = [&] {
            for (size_t i = linesAtStart; i < mClientLines.size(); ++i)
                if (mClientLines[i].find(rest) != std::string::npos) return true;
            return false;
        };
        if (!WaitFrames(seen, mBound) && ClientAlive()) Fail("no client line with \"" + rest + "\" in " + std::to_string(mBound) + " frames");
    } else if (verb == "request") {
        auto seen = [&] {
            for (size_t i = mPhaseServerMark; i < mServerLines.size(); ++i)
                if (StartsWith(mServerLines[i], "content_server: request " + rest + " ") ||
                    mServerLines[i] == "content_server: request " + rest)
                    return true;
            return false;
        };
        if (!WaitFrames(seen, kRequestFrames) && ClientAlive())
            Fail("the server got no request " + rest + " in " + std::to_string(kRequestFrames) + " frames");
    } else if (verb == "dump") {
        const std::vector<std::string> w = Words(rest);
        const size_t has = rest.find(" has ");
        const size_t lacks = rest.find(" lacks ");
        if (w.size() < 3 || (has == std::string::npos && lacks == std::string::npos)) {
            Fail("a dump step must read \"dump PATH has TEXT\" or \"dump PATH lacks TEXT\": " + line);
            return;
        }
        const bool want = has != std::string::npos && (lacks == std::string::npos || has < lacks);
        const size_t at = want ? has : lacks;
        const std::string path = Trim(rest.substr(0, at));
        const std::string text = Trim(rest.substr(at + (want ? 5 : 7)));
        // A text that comes with an answer of the server may take a while: asked again until the bound.
        const int start = mFrame;
        bool met = false;
        std::string last;
        for (;;) {
            std::optional<std::string> dump = Dump(path);
            if (!dump) break;
            last = *dump;
            met = (dump->find(text) != std::string::npos) == want;
            if (met || !want || mFrame - start > mBound || !ClientAlive()) break;
            Frames(10);
        }
        if (!met && ClientAlive()) {
            Fail("the dump of " + path + (want ? " lacks \"" : " holds \"") + text + "\"");
            mWalkLog << last;
        }
    } else if (verb == "idle") {
        Frames(std::max(1, std::atoi(rest.c_str())));
    } else if (verb == "crash") {
        ::kill(mClient.pid, SIGSEGV);
        while (ClientAlive()) Pump(200);
    } else {
        Fail("unknown step: " + line);
    }
}

void Walk::Verdict(int& code) {
    Log("---- the views opened, each the first time, with its picture then");
    std::set<std::string> opened;
    for (const Opened& o : mOpened) {
        if (!opened.insert(o.view).second) continue;
        Log("  " + o.view + " by " + o.how + (o.picture.empty() ? ", no picture" : ", " + o.picture));
    }
    if (!mViewNames.empty()) {
        std::vector<std::string> missing, noted;
        for (const std::string& name : mViewNames) {
            auto note = mRegistryNotes.find(name);
            const bool elsewhere = note != mRegistryNotes.end() && !note->second.expected.empty();
            if (elsewhere) noted.push_back(name + " => " + note->second.expected + " (" + note->second.why + ")");
            else if (!opened.count(name)) missing.push_back(name);
        }
        Log("---- views of the registry opened by name: " + std::to_string(mViewNames.size() - missing.size() - noted.size()) +
            " of " + std::to_string(mViewNames.size()) + " on top, " + std::to_string(noted.size()) +
            " bring another view, as their own design has it");
        for (const std::string& n : noted) Log("  " + n);
        std::string list;
        for (const std::string& m : missing) list += " " + m;
        if (!missing.empty()) Log("  not opened:" + list);
    }
    {
        std::string list;
        int player = 0;
        for (const auto& [view, r] : mReached) {
            if (!r.player.empty()) ++player;
            else list += " " + view;
        }
        Log("---- views reached the player's way: " + std::to_string(player) + " of " + std::to_string(mReached.size()) +
            " built; by name alone:" + (list.empty() ? std::string(" none") : list));
    }
    Log("---- requests the server answered (" + std::to_string(mRequests.size()) + " kinds)");
    for (const auto& [name, count] : mRequests)
        if (!mUnanswered.count(name)) Log("  " + name + " x" + std::to_string(count));
    for (const std::string& line : mErrorOrder) {
        const ErrorSeen& e = mErrors[line];
        FailIn(e.phase, "error line (" + std::to_string(e.count) + "x, first in " + e.step + "): " + line, true);
    }
    Log("---- allowed error lines seen");
    for (const Entry& e : mAllowed)
        if (e.seen) Log("  " + std::to_string(e.seen) + "x " + e.pattern + " | " + e.why);

    int failed = 0;
    std::vector<std::string> gapsSeen;
    Log("---- verdict");
    for (const std::string& f : mFailures) {
        Entry* gap = nullptr;
        for (Entry& g : mGaps)
            if (f.find(g.pattern) != std::string::npos) {
                gap = &g;
                break;
            }
        if (gap) {
            ++gap->seen;
            Log("known gap: " + f + " -- missing: " + gap->why);
        } else {
            ++failed;
            Log("FAIL: " + f);
        }
    }
    for (const Entry& g : mGaps)
        if (!g.seen) Log("gap closed, take it off the list: " + g.pattern + " | " + g.why);
    for (const auto& [view, note] : mRegistryNotes)
        for (const std::string& refusal : note.refusals)
            if (!mRefusalsSeen.count(view + " logs " + refusal) && !mViewNames.empty())
                Log("registry note not met, take it off the walk: " + view + " logs " + refusal);
    int gaps = 0;
    for (const Entry& g : mGaps) gaps += g.seen ? 1 : 0;
    Log("---- screens looked at: " + std::to_string(mLookedAt.size()) + ", " + std::to_string(mPictures) + " pictures, " +
        std::to_string(mUnsettled) + " not settled within the frame bound");
    const std::string counts = std::to_string(mSteps) + " steps, " + std::to_string(opened.size()) + " views opened, " +
                               std::to_string(mRequests.size()) + " request kinds answered, " + std::to_string(gaps) +
                               " known gaps";
    if (failed == 0) {
        Log("passed: " + counts);
        code = 0;
    } else {
        Log("failed: " + std::to_string(failed) + " shortfalls; " + counts);
        code = 1;
    }
}

int Walk::Run() {
    mAllowed = ReadEntries(mOpt.allow);
    mRefused = ReadEntries(mOpt.refuse);
    for (const std::string& file : mOpt.gaps)
        for (Entry& e : ReadEntries(file)) mGaps.push_back(e);
    std::set<std::string> seen;
    mManualLogin = FirstWait(mOpt.walk, seen) == "login-screen";
    if (!Start()) {
        Stop();
        return 2;
    }
    RunFile(mOpt.walk);
    // A client that ended before the walk did, or never came to the lobby, played only a part of
    // the flows: a run that measures them (the memory benchmark) tells it from mere shortfalls.
    const bool lasted = ClientAlive() && mLobbyState;
    Stop();
    WriteReached();
    int code = 1;
    Verdict(code);
    if (code != 0 && !lasted) Log("the client did not last to the walk's end");
    return code;
}

// ------------------------------------------------------------------ the tally of the groups

// The most views the index may list as opened by name alone: the layers built at launch, and the
// views whose feature gives them no way in (nothing opens them but the console or a caller that the
// client does not have). A list that grows past it hides views that the walk stopped reaching the
// player's way.
constexpr size_t kMostByName = 15;

int Tally(const std::string& index, const std::string& outDir, const std::vector<std::string>& gapFiles) {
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
        std::ifstream reached(dir / "reached.txt");
        if (!reached) {
            failures.push_back("the group " + g + " left no " + (dir / "reached.txt").string() + ": it did not run to its end");
            continue;
        }
        for (std::string line; std::getline(reached, line);) {
            const std::vector<std::string> w = Words(line);
            if (w.size() < 2) continue;
            const size_t at = line.find(' ', w[0].size() + 1);
            const std::string step = g + ": " + (at == std::string::npos ? std::string() : Trim(line.substr(at)));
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
    for (const auto& [v, why] : listed)
        if (!names.count(v)) failures.push_back("the by-name list names " + v + ", which the registry does not");
    if (listed.size() > kMostByName)
        failures.push_back("the by-name list holds " + std::to_string(listed.size()) + " views, more than " +
                           std::to_string(kMostByName));
    std::printf("walk: %d of %zu reached the player's way, %zu listed as by name alone\n", reachedByPlayer, names.size(),
                listed.size());
    // A failure that a known gap names is logged with its missing piece, as in a walk.
    std::vector<Entry> gaps;
    for (const std::string& file : gapFiles)
        for (Entry& e : ReadEntries(file)) gaps.push_back(e);
    int failed = 0;
    for (const std::string& f : failures) {
        auto gap = std::find_if(gaps.begin(), gaps.end(), [&](const Entry& g) { return f.find(g.pattern) != std::string::npos; });
        if (gap != gaps.end()) {
            std::printf("walk: known gap: %s -- missing: %s\n", f.c_str(), gap->why.c_str());
        } else {
            std::printf("walk: FAIL: %s\n", f.c_str());
            ++failed;
        }
    }
    std::printf("walk: %s\n", failed == 0 ? "passed" : "failed");
    return failed == 0 ? 0 : 1;
}

void Usage() {
    std::fprintf(stderr,
                 "usage: client_walk --client FILE --server FILE --index FILE --package DIR --out DIR --walk FILE\n"
                 "                   [--allow FILE] [--gaps FILE]... [--refuse FILE] [--fps N] [--frames N]\n"
                 "                   [--server-arg ARG]... [--client-arg ARG]...\n"
                 "       client_walk --tally INDEX --out DIR [--gaps FILE]...\n");
}

}  // namespace

int main(int argc, char** argv) {
    ::signal(SIGPIPE, SIG_IGN);
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            Usage();
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--client") o.client = value;
        else if (arg == "--server") o.server = value;
        else if (arg == "--index") o.index = value;
        else if (arg == "--package") o.package = value;
        else if (arg == "--out") o.out = value;
        else if (arg == "--walk") o.walk = value;
        else if (arg == "--allow") o.allow = value;
        else if (arg == "--refuse") o.refuse = value;
        else if (arg == "--tally") o.tally = value;
        else if (arg == "--gaps") o.gaps.push_back(value);
        else if (arg == "--fps") o.fps = std::max(1, std::atoi(value.c_str()));
        else if (arg == "--frames") o.frames = std::max(0, std::atoi(value.c_str()));
        else if (arg == "--server-arg") o.serverArgs.push_back(value);
        else if (arg == "--client-arg") o.clientArgs.push_back(value);
        else {
            Usage();
            return 2;
        }
    }
    if (!o.tally.empty() && !o.out.empty()) return Tally(o.tally, o.out, o.gaps);
    if (o.client.empty() || o.server.empty() || o.index.empty() || o.package.empty() || o.out.empty() || o.walk.empty()) {
        Usage();
        return 2;
    }
    return Walk(std::move(o)).Run();
}
