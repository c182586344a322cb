#pragma once
// The client and the sample content server that a walk drives: their processes (each ends with the
// walk, a walk killed by its test's time-out leaves neither behind), their output kept line by line
// and logged, and the client's console: the walk says a line and reads the console's answers.
//   "uitop"       the frame, the digest of what the screen draws, the views wanted on screen (top
//                 first, a built one marked) and the count of the view manager's record of the
//                 views it built;
//   "uiopened N"  the record from number N on: every view built, one that came and went between
//                 two looks too;
//   "drawcheck"   what the views on the screen do not show, by view;
//   "uidump PATH" a scene dump; "uinames" the registry's names; "snapshot FILE" a picture.
// Waits are bounded by the client's frames: while the walk waits it keeps one "uitop" in flight,
// whose answer names the frame.
#include <sys/types.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "walk_text.h"

namespace walk {

using Clock = std::chrono::steady_clock;

// A child process whose output (standard output and error) is read here.
struct Child {
    std::string name;
    pid_t pid = -1;
    int out = -1;  // its output, read here
    int in = -1;   // its standard input, written here (-1: /dev/null)
    std::string partial;
    bool exited = false;
    int status = 0;
};

// Starts argv[0] with its output on a pipe (and its input on one when asked).
bool Spawn(Child& child, const std::vector<std::string>& argv, bool withInput);
// Runs a program to its end; its output, or nothing when it failed.
std::optional<std::string> RunToEnd(const std::vector<std::string>& argv);
// How a child ended: "exit code N" or "signal N (NAME)".
std::string EndOf(const Child& c);

struct View {
    std::string name;
    bool built = false;
};

// A finding line of the draw check, with the view it is of.
struct DrawLine {
    std::string view, finding;
    bool wantsData = false;  // shown only once the view's data is in
};

struct ClientOptions {
    std::string client, server, index, package;
    fs::path out;
    int fps = 60;
    int frames = 0;             // the client's frame limit
    bool manualLogin = false;   // no name to log in with by itself
    std::vector<std::string> serverArgs, clientArgs;
};

class Client {
public:
    // What the client and the server say beside the console's answers, and what befalls them.
    struct Listener {
        std::function<void(const std::string& line)> clientLine;
        std::function<void(const std::string& line)> serverLine;
        // Views the view manager's record names as built since the last time, oldest first.
        std::function<void(const std::vector<std::string>& names)> built;
        // A shortfall of the processes: the client ended or hangs.
        std::function<void(const std::string& what)> fail;
        std::function<void(const std::string& line)> log;
    };

    Client() = default;
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Copies the package into the output folder, moves its addresses to ports of the walk's own,
    // and starts the server and the client. False, with the reason logged, when one cannot start.
    bool Start(const ClientOptions& options, Listener listener);
    // Ends the client (its input closed, then SIGTERM), then the server; a client that does not
    // end or ends badly is a shortfall.
    void Stop();

    bool Alive() const { return mClient.pid > 0 && !mClient.exited; }
    void Say(const std::string& line);
    // Reads what the two processes wrote, waiting at most timeoutMs; false when neither is left.
    bool Pump(int timeoutMs);
    // Runs the client until `done` holds or the bound (in the client's frames) runs out; false
    // then. `done` is asked only once the client has answered a "uitop" sent after every line said
    // so far, so that it never reads the views from before the walk's last line. A client that
    // answers nothing for a minute hangs: it is ended.
    bool WaitFrames(const std::function<bool()>& done, int frames);
    void Frames(int frames) { WaitFrames([] { return false; }, frames); }
    // Asks the view manager's record once more, so that the views built last are told.
    void ReadRecord(int frames);
    // Sends SIGSEGV to the client and waits for its end (the walk's own tests).
    void Crash();

    // ---- what the client said
    const std::vector<std::string>& Lines() const { return mClientLines; }
    const std::vector<std::string>& ServerLines() const { return mServerLines; }
    size_t RequestLines() const { return mRequestLines; }
    int Frame() const { return mFrame; }
    const std::string& Screen() const { return mScreen; }
    const std::vector<View>& Views() const { return mViews; }
    std::string TopName() const;
    bool TopIs(const std::string& view) const;
    bool IsOpen(const std::string& view) const;
    bool IsBuilt(const std::string& view) const;
    std::string ViewsText() const;
    bool LobbyState() const { return mLobbyState; }
    bool LoginState() const { return mLoginState; }
    // The time since the client last wrote a line.
    Clock::duration Silent() const { return Clock::now() - mHeard; }
    const std::vector<std::string>& ViewNames() const { return mViewNames; }
    void ForgetViewNames() { mViewNames.clear(); }
    // The draw checks answered, and the last one's head line and findings.
    int DrawChecks() const { return mDrawChecks; }
    const std::string& DrawHead() const { return mDrawHead; }
    const std::vector<DrawLine>& DrawLines() const { return mDrawLines; }
    void ForgetDrawCheck();
    // The scene dumps answered, and the last one.
    int Dumps() const { return mDumpsEnded; }
    const std::string& LastDump() const { return mLastDump; }
    // Each view's latest picture ("snapshots/FILE").
    const std::map<std::string, std::string>& Snapshots() const { return mSnapshots; }
    void NoteSnapshot(const std::string& view, const std::string& file) { mSnapshots[view] = file; }
    // Whether the client ended before Stop, by its frame limit or by a crash.
    bool Ended() const { return mEnded; }

private:
    bool HoldPorts(std::string& port, std::string& closed);
    void OnClientLine(const std::string& line);
    void OnServerLine(const std::string& line);
    void ReadFrom(Child& c, bool isClient);
    void Reap(Child& c);
    void Fail(const std::string& what) {
        if (mListener.fail) mListener.fail(what);
    }
    void Log(const std::string& line) {
        if (mListener.log) mListener.log(line);
    }

    ClientOptions mOpt;
    Listener mListener;
    std::ofstream mClientLog, mServerLog;
    Child mClient, mServer, mHolder;  // the holder of the walk's two ports
    bool mStopping = false;
    bool mEnded = false;
    Clock::time_point mHeard = Clock::now();

    std::vector<std::string> mClientLines;
    int mFrame = -1;
    std::string mScreen;  // the digest of what the UI draws, of the last "uitop"
    std::vector<View> mViews;
    bool mAsked = false;    // a "uitop" is in flight
    int mUitopAnswers = 0;
    int mSaid = 0;          // lines said to the client
    int mAskedAfter = 0;    // lines said before the "uitop" in flight
    int mAnswerAfter = -1;  // lines said before the "uitop" last answered
    // The view manager's record: its count by the last "uitop", the entries told so far.
    long mRecordTotal = -1;
    long mRecordTold = 0;
    bool mRecordAsked = false;
    std::vector<std::string> mDumpLines;
    bool mInDump = false;
    int mDumpsEnded = 0;
    std::string mLastDump;
    std::map<std::string, std::string> mSnapshots;
    std::vector<DrawLine> mDrawLines;
    std::string mDrawHead, mDrawView;
    int mDrawChecks = 0;
    std::vector<std::string> mViewNames;
    bool mLobbyState = false;
    bool mLoginState = false;

    std::vector<std::string> mServerLines;
    size_t mRequestLines = 0;
};

}  // namespace walk
