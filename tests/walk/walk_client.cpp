/*
 * Runs a client, a server and a port holder as child processes and turns what the client prints
 * into state a test can query and wait on. Start launches the holder, then the server, then the
 * client. After that the output of the client and server is read only while Pump runs: ReadFrom
 * cuts it into lines, and OnClientLine and OnServerLine log them, update the fields and call the
 * listener. Say writes to the client's input, and WaitFrames matches answers to questions by the
 * number of lines said. Stop ends the processes in the reverse order, the holder last.
 */
#include "walk_client.h"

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
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace walk {

// ------------------------------------------------------------------ child processes

// The child ends with the walk: a walk killed by its test's timeout leaves no client or server behind.
bool Spawn(Child& child, const std::vector<std::string>& argv, bool withInput) {
    // Both ends stay -1 unless the child is to have an input, and Child::in then keeps its own -1,
    // which Say checks.
    int outPipe[2], inPipe[2] = {-1, -1};
    if (::pipe(outPipe) != 0) return false;
    if (withInput && ::pipe(inPipe) != 0) return false;
    // Taken before the fork, so that the child has something to compare its own parent with.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The death signal covers only a parent that dies after prctl. If it died between fork and
        // prctl, the child already has another parent and has to leave by itself.
        if (::getppid() != parent) ::_exit(127);
        ::dup2(outPipe[1], 1);
        ::dup2(outPipe[1], 2);
        if (withInput) {
            ::dup2(inPipe[0], 0);
        } else {
            // A child without an input reads end of file at once instead of sharing the walk's own
            // standard input.
            const int null = ::open("/dev/null", O_RDONLY);
            if (null >= 0) ::dup2(null, 0);
        }
        // The child would otherwise keep copies of the pipe ends. With its own copy of the input's
        // write end open, the client would never see end of file when Stop closes the walk's copy.
        for (int fd = 3; fd < 1024; ++fd) ::close(fd);
        // The pointers lead into the strings of argv, which outlive the exec. execv needs the
        // closing null and does not search PATH, so argv[0] has to be a path.
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        // Reached only when execv fails. Standard error is already the pipe, so the reason arrives
        // as a line of the child's output, followed by exit code 127.
        std::fprintf(stderr, "walk: cannot run %s: %s\n", args[0], std::strerror(errno));
        ::_exit(127);
    }
    ::close(outPipe[1]);
    // The parent's copy of the write end is closed first, as end of output is reported only when
    // no writer is left. Reading is non-blocking so that ReadFrom can drain the pipe and return.
    child.out = outPipe[0];
    ::fcntl(child.out, F_SETFL, ::fcntl(child.out, F_GETFL) | O_NONBLOCK);
    if (withInput) {
        ::close(inPipe[0]);
        child.in = inPipe[1];
    }
    child.pid = pid;
    return true;
}

// Spawn leaves the pipe non-blocking. That is undone here, because the read loop would otherwise
// take "nothing yet" for the end of the output.
std::optional<std::string> RunToEnd(const std::vector<std::string>& argv) {
    Child c;
    if (!Spawn(c, argv, false)) return std::nullopt;
    ::fcntl(c.out, F_SETFL, ::fcntl(c.out, F_GETFL) & ~O_NONBLOCK);
    // The output is read to its end before waitpid: a program that fills the pipe blocks until
    // someone reads, and would never exit if it were waited for first.
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(c.out, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    ::close(c.out);
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    // Death by a signal, a nonzero exit and a failed exec (127) all give nothing, and the text is
    // dropped. An empty string means success without output.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

// Meaningful only once Reap has stored a status; before that the initial 0 reads as "exit code 0".
// A client killed by SIGSEGV gives "signal 11" with the system's name for it.
std::string EndOf(const Child& c) {
    if (WIFSIGNALED(c.status)) {
        const int sig = WTERMSIG(c.status);
        return "signal " + std::to_string(sig) + " (" + ::strsignal(sig) + ")";
    }
    return "exit code " + std::to_string(WEXITSTATUS(c.status));
}

// ------------------------------------------------------------------ start and stop

// The walk's two ports from the server's port holder (content_server --hold-ports), which holds
// them for the walk's whole run, bound so that no other server on the machine can take them,
// SO_REUSEADDR or not, and hands the first to the walk's server alone; it ends with the walk.
bool Client::HoldPorts(std::string& port, std::string& closed) {
    if (!Spawn(mHolder, {mOpt.server, "--hold-ports", mOpt.out.string()}, false)) return false;
    std::string text;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    // One read may bring half a line or both lines, so the newlines collected so far are counted.
    // The short poll lets the deadline be checked about ten times a second.
    while (std::count(text.begin(), text.end(), '\n') < 2 && Clock::now() < deadline) {
        pollfd p{mHolder.out, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char buf[256];
        const ssize_t n = ::read(mHolder.out, buf, sizeof buf);
        // End of output before two lines means the holder gave up; the parse below then finds a
        // line missing and returns false.
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
        if (n > 0) text.append(buf, static_cast<size_t>(n));
    }
    std::istringstream lines(text);
    if (!std::getline(lines, port) || !std::getline(lines, closed)) return false;
    port = Trim(port);
    closed = Trim(closed);
    return !port.empty() && !closed.empty();
}

bool Client::Start(const ClientOptions& options, Listener listener) {
    mOpt = options;
    mListener = std::move(listener);
    const fs::path dir = mOpt.out;
    std::error_code ec;
    // Leftovers of an earlier run must not reach this one. Errors are not looked at here; a folder
    // that cannot be written shows when the logs are opened.
    for (const char* sub : {"package", "persistent", "temp", "snapshots"}) fs::remove_all(dir / sub, ec);
    fs::create_directories(dir / "snapshots", ec);
    mClientLog.open(dir / "client.txt", std::ios::trunc);
    mServerLog.open(dir / "server.txt", std::ios::trunc);
    if (!mClientLog || !mServerLog) {
        Log("cannot write into " + dir.string());
        return false;
    }
    // All later edits go to this copy, so the source package stays as it was.
    fs::copy(mOpt.package, dir / "package", fs::copy_options::recursive, ec);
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
        const fs::path p = dir / "package" / file;
        std::string text = ReplaceAll(ReadText(p), "127.0.0.1:8000/", "127.0.0.1:" + *port + "/");
        text = ReplaceAll(text, "127.0.0.1:8001/", "127.0.0.1:" + *closed + "/");
        for (const std::string attribute : {"auth_port=\"", "game_port=\""})
            for (size_t at = 0; (at = text.find(attribute, at)) != std::string::npos;) {
                // Moves to the first character of the value, which is replaced up to its closing
                // quote: auth_port="2001" becomes auth_port="41001" when that is the second port.
                // The next search starts inside the new value, so it cannot find the same
                // attribute again.
                at += attribute.size();
                const size_t end = text.find('"', at);
                if (end == std::string::npos) break;
                text.replace(at, end - at, *closed);
            }
        WriteText(p, text);
    }
    // Comes after the address edits, so that the index maker works on the files as the server will
    // be given them.
    if (!RunToEnd({mOpt.index, (dir / "package").string()})) {
        Log("the index maker failed on the package copy");
        return false;
    }
    // The folder after --held is the one the holder was given with --hold-ports; the two have to
    // agree.
    std::vector<std::string> server = {mOpt.server, (dir / "package").string(), *port, "--held", mOpt.out.string()};
    server.insert(server.end(), mOpt.serverArgs.begin(), mOpt.serverArgs.end());
    if (!Spawn(mServer, server, false)) {
        Log("cannot start the server");
        return false;
    }
    std::vector<std::string> client = {mOpt.client,
                                       "--packaged", (dir / "package").string(),
                                       "--persistent", (dir / "persistent").string(),
                                       "--temp", (dir / "temp").string(),
                                       "--frames", std::to_string(mOpt.frames),
                                       "--fps", std::to_string(mOpt.fps)};
    // Logging in through the login screen: no name to log in with by itself.
    if (!mOpt.manualLogin) client.insert(client.end(), {"--user", "walker"});
    client.insert(client.end(), mOpt.clientArgs.begin(), mOpt.clientArgs.end());
    if (!Spawn(mClient, client, true)) {
        Log("cannot start the client");
        return false;
    }
    // Silent then counts from the client's start and not from the construction of this object.
    mHeard = Clock::now();
    std::string extra;
    for (const std::string& a : mOpt.clientArgs) extra += " " + a;
    Log("server on port " + *port + "; client at " + std::to_string(mOpt.fps) + " frames a second, at most " +
        std::to_string(mOpt.frames) + " frames" + (extra.empty() ? "" : ", with" + extra) + "; output in " + dir.string());
    return true;
}

// mStopping is set first, so that Reap records the client's end without reporting it as an
// unexpected one.
void Client::Stop() {
    mStopping = true;
    if (mClient.in >= 0) {
        ::close(mClient.in);
        mClient.in = -1;
    }
    if (Alive()) {
        ::kill(mClient.pid, SIGTERM);
        // Pumping is what makes the wait end: Alive turns false only when ReadFrom meets the end
        // of the output and reaps the client. It also keeps a client that is still writing from
        // blocking on a full pipe.
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (Alive() && Clock::now() < deadline) Pump(200);
        if (Alive()) {
            Fail("the client did not stop within 60 s of SIGTERM");
            ::kill(mClient.pid, SIGKILL);
            // After SIGKILL the process is waited for directly, without waiting for its output to
            // end.
            Reap(mClient);
        } else if (!mEnded && !(WIFEXITED(mClient.status) && WEXITSTATUS(mClient.status) == 0)) {
            Fail("the client crashed on its way out (" + EndOf(mClient) + ")");
        }
    }
    // The server is still there while the client shuts down. How it ends is not reported, unlike
    // the client's end.
    if (mServer.pid > 0 && !mServer.exited) {
        ::kill(mServer.pid, SIGTERM);
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (!mServer.exited && Clock::now() < deadline) Pump(200);
        if (!mServer.exited) {
            ::kill(mServer.pid, SIGKILL);
            Reap(mServer);
        }
    }
    // Reads what is left in the pipes, also of a child already reaped after SIGKILL. ReadFrom
    // closes each output at its end, and Reap returns at once for a child already marked as
    // exited.
    while (Pump(0)) {
        if (mClient.out < 0 && mServer.out < 0) break;
    }
    // The holder goes last, so the ports stay held for as long as the server runs.
    if (mHolder.pid > 0 && !mHolder.exited) {
        ::kill(mHolder.pid, SIGTERM);
        Reap(mHolder);
    }
}

// mStopping is left alone, so Reap treats this like a real crash: it sets mEnded and reports the
// signal through Fail.
void Client::Crash() {
    ::kill(mClient.pid, SIGSEGV);
    while (Alive()) Pump(200);
}

// ------------------------------------------------------------------ the console

void Client::Say(const std::string& line) {
    // A line that cannot be sent is dropped without being counted.
    if (mClient.in < 0 || !Alive()) return;
    const std::string text = line + "\n";
    // Counted before the write. WaitFrames compares this number with the one noted at each "uitop"
    // to tell whether an answer is newer than the walk's last line.
    ++mSaid;
    if (::write(mClient.in, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        Log("could not write to the client: " + line);
}

// The count of finished checks stays, so a caller can still see the next check arrive by its
// change.
void Client::ForgetDrawCheck() {
    mDrawHead.clear();
    mDrawLines.clear();
}

// Every line is kept and logged before it is parsed. Answers of the console return early, so the
// listener gets just the other lines, among them the game state and snapshot lines.
void Client::OnClientLine(const std::string& line) {
    mClientLines.push_back(line);
    mClientLog << line << '\n';
    mHeard = Clock::now();
    // Comes before the other tests: inside a dump, a line that looks like an answer is still dump
    // text.
    if (mInDump) {
        if (line == "=== end of scene dump") {
            mInDump = false;
            ++mDumpsEnded;
            std::string text;
            for (const std::string& l : mDumpLines) text += l + '\n';
            // Replaced only at the end marker, so a dump cut short leaves the last whole one in
            // place.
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
    // For example "uitop: frame=120 screen=ab opened=7 views=ui_a* ui_b" sets frame 120, screen
    // "ab" and record count 7, with ui_a built and ui_b not.
    if (StartsWith(line, "uitop: frame=")) {
        mFrame = std::atoi(line.c_str() + std::strlen("uitop: frame="));
        const size_t screen = line.find(" screen=");
        mScreen = screen == std::string::npos ? std::string() : Words(line.substr(screen + 8)).front();
        const size_t opened = line.find(" opened=");
        const size_t views = line.find(" views=");
        // The count is taken only from before the view list, so that nothing in the list can pass
        // for it.
        if (opened != std::string::npos && (views == std::string::npos || opened < views))
            mRecordTotal = std::atol(line.c_str() + opened + 8);
        mViews.clear();
        if (views != std::string::npos)
            for (std::string w : Words(line.substr(views + 7))) {
                View v;
                v.built = !w.empty() && w.back() == '*';
                if (v.built) w.pop_back();
                v.name = w;
                mViews.push_back(v);
            }
        mAsked = false;
        // With one "uitop" in flight at a time, this answer belongs to the last one asked, and it
        // takes over the line count noted then.
        mAnswerAfter = mAskedAfter;
        ++mUitopAnswers;
        return;
    }
    // The answer to "uiopened N". Words that are neither total= nor from= are view names.
    if (StartsWith(line, "uiopened: total=")) {
        const std::vector<std::string> w = Words(line.substr(std::strlen("uiopened: ")));
        long total = 0, from = 0;
        std::vector<std::string> names;
        for (const std::string& word : w) {
            if (StartsWith(word, "total=")) total = std::atol(word.c_str() + 6);
            else if (StartsWith(word, "from=")) from = std::atol(word.c_str() + 5);
            else names.push_back(word);
        }
        // The record starts later than asked, so older entries are gone. Having been told 3 and
        // getting from=5, the log names views 3 to 4.
        if (from > mRecordTold)
            Log("  the view manager's record no longer holds views " + std::to_string(mRecordTold) + " to " +
                std::to_string(from - 1) + ": not told");
        if (!names.empty() && mListener.built) mListener.built(names);
        // The maximum keeps the told count from going back, even when the answer carries no total.
        mRecordTold = std::max(mRecordTold, total);
        mRecordAsked = false;
        return;
    }
    // A check comes as a head line, then view lines each followed by its findings, then "end". A
    // finding takes the view named last.
    if (StartsWith(line, "drawcheck: ")) {
        if (line == "drawcheck: end") {
            // Raised only at the end, so a changed count means that the head and the findings are
            // complete.
            ++mDrawChecks;
        } else if (StartsWith(line, "drawcheck: not shown: ")) {
            mDrawLines.push_back({mDrawView, line.substr(std::strlen("drawcheck: not shown: ")), false});
        } else if (StartsWith(line, "drawcheck: wants data: ")) {
            mDrawLines.push_back({mDrawView, line.substr(std::strlen("drawcheck: wants data: ")), true});
        } else if (StartsWith(line, "drawcheck: view ")) {
            const std::vector<std::string> words = Words(line.substr(std::strlen("drawcheck: view ")));
            mDrawView = words.empty() ? std::string() : words.front();
        } else {
            // Any other form is the head line. It starts a new check, so the findings of the one
            // before are dropped here.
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
    // These two flags are only ever set: they say that the state was reached at some time, not
    // that it holds now.
    if (StartsWith(line, "client: game state LOBBY")) mLobbyState = true;
    if (StartsWith(line, "client: game state LOGIN")) mLoginState = true;
    if (StartsWith(line, "client: snapshot ")) {
        // "0042-ui_a.png" is filed under "ui_a": the first dash ends the prefix, so a view name
        // may hold dashes itself. A later picture of the same view replaces the earlier one.
        const std::string file = fs::path(Words(line.substr(17)).front()).filename().string();
        const size_t dash = file.find('-');
        const size_t dot = file.rfind(".png");
        if (dash != std::string::npos && dot != std::string::npos && dot > dash)
            mSnapshots[file.substr(dash + 1, dot - dash - 1)] = "snapshots/" + file;
    }
    if (mListener.clientLine) mListener.clientLine(line);
}

void Client::OnServerLine(const std::string& line) {
    mServerLines.push_back(line);
    mServerLog << line << '\n';
    if (StartsWith(line, "content_server: request ")) ++mRequestLines;
    if (mListener.serverLine) mListener.serverLine(line);
}

void Client::ReadFrom(Child& c, bool isClient) {
    if (c.out < 0) return;
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(c.out, buf, sizeof buf);
        if (n > 0) {
            c.partial.append(buf, static_cast<size_t>(n));
            // A read may end in the middle of a line. "ab\ncd" hands on "ab" and keeps "cd" in
            // partial until its newline comes.
            for (size_t at; (at = c.partial.find('\n')) != std::string::npos;) {
                std::string line = c.partial.substr(0, at);
                c.partial.erase(0, at + 1);
                if (isClient) OnClientLine(line);
                else OnServerLine(line);
            }
            continue;
        }
        // Nothing more for now, or interrupted. What is still in the pipe makes the next poll
        // report it again.
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
        // The end of its output: the process has ended or is ending.
        if (!c.partial.empty()) {
            // A last line without a newline, such as one cut off by a crash, is still handed on.
            if (isClient) OnClientLine(c.partial);
            else OnServerLine(c.partial);
            c.partial.clear();
        }
        ::close(c.out);
        // From here on Pump leaves this child out of its poll.
        c.out = -1;
        Reap(c);
        return;
    }
}

// Waits for the process without a time limit, so it is called when the output has ended or a
// signal was sent. The exited flag keeps a pid from being waited for twice.
void Client::Reap(Child& c) {
    if (c.pid <= 0 || c.exited) return;
    int status = 0;
    if (::waitpid(c.pid, &status, 0) == c.pid) {
        c.exited = true;
        c.status = status;
    }
    if (&c == &mClient && !mStopping) {
        mEnded = true;
        // Outside Stop, a clean exit is taken to mean that the frame limit was reached; any other
        // end counts as a crash.
        const bool limit = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        Fail(limit ? "the client reached its frame limit before the walk ended" : "the client crashed (" + EndOf(c) + ")");
    }
}

bool Client::Pump(int timeoutMs) {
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
    // A timeout is true, since children are still there to read from; a failed poll is false.
    if (ready <= 0) return ready == 0;
    for (int i = 0; i < n; ++i)
        if (fds[i].revents) ReadFrom(*owners[i], owners[i] == &mClient);
    return true;
}

bool Client::WaitFrames(const std::function<bool()>& done, int frames) {
    // Answers to questions asked before this point are too old for `done`. After 5 lines said, an
    // answer noted with 4 is passed over, and the first one noted with 5 or more is fresh.
    const int said = mSaid;
    int start = -1;
    auto lastAnswer = Clock::now();
    int answers = mUitopAnswers;
    for (;;) {
        const bool fresh = mAnswerAfter >= said;
        if (fresh && done()) return true;
        if (!Alive()) return false;
        if (mUitopAnswers != answers) {
            answers = mUitopAnswers;
            lastAnswer = Clock::now();
            // Frames are counted from the first fresh answer, not from the call. Starting at frame
            // 100 with a bound of 30, the wait ends on the first answer at frame 130 or later,
            // after `done` is asked once more.
            if (fresh && start < 0) start = mFrame;
            if (start >= 0 && mFrame - start >= frames) return done();
        }
        if (!mAsked) {
            // The record first: its answer comes before the look's, so that a wait that ends on
            // the look has been told every view built before it.
            if (mRecordTotal > mRecordTold && !mRecordAsked) {
                Say("uiopened " + std::to_string(mRecordTold));
                mRecordAsked = true;
            }
            // Noted before Say raises the count but after the record question, so it covers every
            // line sent ahead of this look.
            mAskedAfter = mSaid;
            Say("uitop");
            mAsked = true;
        }
        // A client that stops answering is hung: a minute without a frame is far past any load.
        if (Clock::now() - lastAnswer > std::chrono::seconds(60)) {
            Fail("the client answered nothing for 60 s: it is ended, the rest is not run");
            // A hung client is ended here, so that no later step waits on it too.
            mStopping = true;
            ::kill(mClient.pid, SIGKILL);
            while (Alive()) Pump(200);
            // mStopping was set only to keep Reap from reporting this end a second time. Reap
            // therefore did not set mEnded, and it is set by hand.
            mStopping = false;
            mEnded = true;
            return false;
        }
        Pump(200);
    }
}

void Client::ReadRecord(int frames) {
    // A fresh look names the record's count; the record is asked before each look while it holds
    // views not told.
    WaitFrames([&] { return mRecordTotal >= 0 && mRecordTold >= mRecordTotal; }, frames);
}

// "ui_waiting" is looked past, so the name is that of the first other view.
std::string Client::TopName() const {
    for (const View& v : mViews)
        if (v.name != "ui_waiting") return v.name + (v.built ? "" : " (not built)");
    return "no view";
}

bool Client::TopIs(const std::string& view) const {
    // The first view other than "ui_waiting" decides alone. Asked for "ui_waiting" itself, the
    // very first view decides. With "ui_a* ui_b*" on screen, TopIs("ui_b") is false although ui_b
    // is built.
    for (const View& v : mViews)
        if (v.name != "ui_waiting" || view == "ui_waiting") return v.name == view && v.built;
    return false;
}

// True at any place in the list and also for a view not yet built; IsBuilt asks for both.
bool Client::IsOpen(const std::string& view) const {
    return std::any_of(mViews.begin(), mViews.end(), [&](const View& v) { return v.name == view; });
}

bool Client::IsBuilt(const std::string& view) const {
    return std::any_of(mViews.begin(), mViews.end(), [&](const View& v) { return v.name == view && v.built; });
}

std::string Client::ViewsText() const {
    std::string text;
    for (const View& v : mViews) text += (text.empty() ? "" : " ") + v.name + (v.built ? "*" : "");
    return text.empty() ? "none" : text;
}

}  // namespace walk
