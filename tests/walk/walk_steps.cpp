#include "walk_steps.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace walk {

namespace {

// A request goes out with the press that makes it, and the server logs it as it comes.
constexpr int kRequestFrames = 120;
// Frames between the first look at a new finding of the draw check and the second.
constexpr int kSecondLookFrames = 20;
// Frames between a press the client refused (nothing there to press yet) and the next try.
constexpr int kPressAgainFrames = 5;
// A touch is down in the frame after its press and up in the one after that.
constexpr int kTouchFrames = 3;

// A finding of the draw check ("[RULE] PATH: WHAT: DETAIL") by its view, its rule and its object:
// its detail's words and numbers aside (a count-down's finding is the same a second later).
std::string FindingKey(const std::string& view, const std::string& finding) {
    const size_t path = finding.find(": ");
    return view + ": " + (path == std::string::npos ? finding : finding.substr(0, path));
}

}  // namespace

Walk::Walk(Options o) : mOpt(std::move(o)), mVerdict([this](const std::string& line) { Log(line); }) {}

const std::map<std::string, Walk::StepFn>& Walk::Steps() {
    static const std::map<std::string, StepFn> steps = {
        {"phase", &Walk::Phase},       {"flow", &Walk::Phase},        {"frames", &Walk::FrameBound},
        {"settle", &Walk::SettleFrames}, {"registry-view", &Walk::RegistryView}, {"lobby", &Walk::Lobby},
        {"login-screen", &Walk::LoginScreen}, {"wait", &Walk::WaitView}, {"press", &Walk::PressStep},
        {"press-until", &Walk::PressUntil}, {"show", &Walk::ShowStep},  {"close", &Walk::CloseStep},
        {"back", &Walk::BackStep},     {"registry", &Walk::Registry}, {"send", &Walk::Send},
        {"see", &Walk::See},           {"request", &Walk::Request},   {"dump", &Walk::DumpStep},
        {"idle", &Walk::Idle},         {"crash", &Walk::CrashStep},
    };
    return steps;
}

// ------------------------------------------------------------------ output and shortfalls

void Walk::Log(const std::string& line) {
    std::printf("walk: %s\n", line.c_str());
    std::fflush(stdout);
    mWalkLog << "walk: " << line << '\n';
    mWalkLog.flush();
}

void Walk::FailIn(const std::string& phase, const std::string& what, bool quiet, bool breaksFlow) {
    if (breaksFlow && mInFlow && phase == mPhase) mFlowBroken = true;
    mVerdict.Fail(phase, what, quiet);
}

void Walk::LogStep(const std::string& what) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - mStarted).count();
    Log("step " + std::to_string(++mSteps) + " (frame " + std::to_string(mClient.Frame()) + ", " + std::to_string(seconds) +
        " s): " + what);
}

void Walk::OnClientLine(const std::string& line) {
    // A console command of the client's own, other than the driver's presses and looks, opens what
    // it opens by name.
    if (StartsWith(line, "[Log] client command='")) {
        const std::vector<std::string> w = Words(line.substr(std::strlen("[Log] client command='")));
        std::string command = w.empty() ? std::string() : w.front();
        if (!command.empty() && command.back() == '\'') command.pop_back();
        static const std::set<std::string> kDriver = {"uitop", "uipress", "uitype", "uidump", "drawcheck", "snapshot",
                                                      "uinames", "uiclose", "uiplant", "console", "uiopened"};
        if (!kDriver.count(command)) mSinceByName = true;
    }
    // A registry view opened without its caller's parameter refuses as its note says.
    if (mOpening && (StartsWith(line, "[Error] ") || StartsWith(line, "[Assert] ") || StartsWith(line, "[Exception] ")))
        for (const std::string& refusal : mOpening->refusals)
            if (line.find(refusal) != std::string::npos) {
                ++mRefusalsSeen[mOpeningView + " logs " + refusal];
                Log("  refused without its caller's parameter, as it does: " + line);
                return;
            }
    mVerdict.ClientLine(line, mPhase, mStep);
}

// The views the view manager built, each noted with the way it came.
void Walk::OnBuilt(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        Reach& r = mReached[name];
        std::string& first = mByName || mSinceByName ? r.byName : r.player;
        if (first.empty()) first = mStep;
    }
}

// ------------------------------------------------------------------ waiting and looking

// The waiting view swallows every press: none is made while it is up.
bool Walk::Settle() {
    if (mClient.WaitFrames([this] { return !mClient.IsOpen("ui_waiting"); }, mBound)) return true;
    if (mClient.Alive()) Fail("the waiting view stays up " + std::to_string(mBound) + " frames, before " + mStep);
    return false;
}

// Settled: the waiting overlay gone, no new request at the server, and the same digest of what the
// UI draws in answers that span the settle's frames.
bool Walk::SettleScreen() {
    const int quiet = std::max(2, mSettle);
    std::string digest;
    size_t requests = mClient.RequestLines();
    int since = -1;
    return mClient.WaitFrames(
        [&] {
            if (mClient.IsOpen("ui_waiting") || mClient.Screen().empty()) {
                since = -1;
                return false;
            }
            if (since < 0 || mClient.Screen() != digest || mClient.RequestLines() != requests) {
                digest = mClient.Screen();
                requests = mClient.RequestLines();
                since = mClient.Frame();
                return false;
            }
            return mClient.Frame() - since >= quiet;
        },
        mBound);
}

// The screen once settled: the top view's texts and pictures that it does not show fail the walk
// (each once, naming the view, the object's path and why), and a picture of it is taken, unless
// this same screen was looked at before. The picture's path, "" when none was taken.
std::string Walk::Look() {
    if (!mClient.Alive()) return {};
    if (!SettleScreen()) {
        if (!mClient.Alive()) return {};
        ++mUnsettled;
        Log("  the screen did not settle in " + std::to_string(mBound) + " frames: looked at as it is");
    }
    std::string view = "none";
    for (const View& v : mClient.Views())
        if (v.name != "ui_waiting") {
            view = v.name;
            break;
        }
    if (!mLookedAt.insert(view + " " + mClient.Screen()).second) return {};
    auto check = [&] {
        const int checks = mClient.DrawChecks();
        mClient.ForgetDrawCheck();
        mClient.Say("drawcheck");
        if (mClient.WaitFrames([&] { return mClient.DrawChecks() > checks; }, mBound)) return true;
        if (mClient.Alive()) Fail("drawcheck gave no answer in " + std::to_string(mBound) + " frames, in " + mStep);
        return false;
    };
    if (!check()) return {};
    // The view the client checked: the top one as it was when the check ran.
    if (!mClient.DrawHead().empty()) view = Words(mClient.DrawHead()).front();
    if (view == "none") Fail("no view to check on the screen, in " + mStep);
    // The findings not failed before, each as "view: finding".
    auto fresh = [&] {
        std::vector<std::pair<std::string, std::string>> out;
        for (const DrawLine& line : mClient.DrawLines()) {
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
        mClient.Frames(kSecondLookFrames);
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
    const size_t lines = mClient.Lines().size();
    mClient.Say("snapshot " + (mDir / "snapshots" / file).string());
    const std::string said = "client: snapshot " + (mDir / "snapshots" / file).string();
    auto taken = [&] {
        for (size_t i = lines; i < mClient.Lines().size(); ++i)
            if (StartsWith(mClient.Lines()[i], said)) return true;
        return false;
    };
    if (!mClient.WaitFrames(taken, mBound)) return {};
    mClient.NoteSnapshot(view, "snapshots/" + file);
    return "snapshots/" + file;
}

bool Walk::ExpectTop(const std::string& action, const std::string& view) {
    if (mClient.WaitFrames([&] { return mClient.TopIs(view); }, mBound)) {
        Log("  " + view + " on top (views: " + mClient.ViewsText() + ")");
        // A view built may still be loading its parts and waiting for its data: it is looked at
        // once it has settled, before it is pressed.
        Look();
        auto shot = mClient.Snapshots().find(view);
        mOpened.push_back({view, action, shot == mClient.Snapshots().end() ? std::string() : shot->second});
        return true;
    }
    if (mClient.Alive())
        Fail(action + ": " + view + " did not come on top in " + std::to_string(mBound) + " frames (on top: " + mClient.TopName() + ")");
    return false;
}

// The client refused the press since line `from` of its output: nothing active at the path, or
// nothing a camera shows there ("uipress: ... at PATH").
bool Walk::PressRefused(const std::string& path, size_t from) const {
    const std::string end = " at " + path;
    for (size_t i = from; i < mClient.Lines().size(); ++i) {
        const std::string& line = mClient.Lines()[i];
        if (StartsWith(line, "[Error] uipress: ") && EndsWith(line, end)) return true;
    }
    return false;
}

bool Walk::TryPress(const std::string& path) {
    const size_t from = mClient.Lines().size();
    mClient.Say("uipress " + path);
    // The client runs the line before it answers the look that follows it.
    mClient.WaitFrames([] { return true; }, 0);
    return mClient.Alive() && !PressRefused(path, from);
}

std::optional<std::string> Walk::Dump(const std::string& path) {
    const int before = mClient.Dumps();
    mClient.Say("uidump " + path);
    if (!mClient.WaitFrames([&] { return mClient.Dumps() > before; }, mBound)) return std::nullopt;
    return mClient.LastDump();
}

std::optional<bool> Walk::Active(const std::string& path) {
    std::optional<std::string> dump = Dump(path);
    if (!dump) return std::nullopt;
    // The dump's first line: "+ NAME [on]", "[on, inactive]" under an inactive parent, or "[off]".
    const std::string first = dump->substr(0, dump->find('\n'));
    return first.find(" [on]") != std::string::npos;
}

// ------------------------------------------------------------------ the walk file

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
        if (!mClient.Alive()) {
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
        const bool starts = w[0] == "phase" || w[0] == "flow";
        if (mFlowBroken && !starts) {
            Log("not run (the flow fell short above): " + line);
            continue;
        }
        Step(line);
    }
}

void Walk::Step(const std::string& text) {
    Line l;
    l.text = text;
    const size_t space = text.find(' ');
    l.verb = text.substr(0, space);
    l.rest = space == std::string::npos ? std::string() : Trim(text.substr(space + 1));
    const size_t arrow = l.rest.find(" => ");
    l.subject = Trim(arrow == std::string::npos ? l.rest : l.rest.substr(0, arrow));
    l.target = arrow == std::string::npos ? std::string() : Trim(l.rest.substr(arrow + 4));
    const auto step = Steps().find(l.verb);
    if (step == Steps().end()) {
        Fail("unknown step: " + text);
        return;
    }
    // The settings of the steps that follow are no steps of their own.
    static const std::set<std::string> kSettings = {"phase", "flow", "frames", "settle", "registry-view"};
    if (!kSettings.count(l.verb)) {
        // The views the steps before built are told first, with the way they came: this step may
        // change it (a show, a console command).
        if (mClient.Frame() >= 0) mClient.ReadRecord(mBound);
        mStep = text;
        LogStep(text);
        mStepClientMark = mClient.Lines().size();
    }
    (this->*(step->second))(l);
}

// ------------------------------------------------------------------ the steps

void Walk::Phase(const Line& l) {
    mPhase = l.rest;
    mInFlow = l.verb == "flow";
    mFlowBroken = false;
    mPhaseServerMark = mClient.ServerLines().size();
    Log(l.verb + " " + l.rest);
}

void Walk::FrameBound(const Line& l) { mBound = std::max(1, std::atoi(l.rest.c_str())); }

void Walk::SettleFrames(const Line& l) { mSettle = std::max(0, std::atoi(l.rest.c_str())); }

// "VIEW => OTHER | why" or "VIEW logs PATTERN | why"
void Walk::RegistryView(const Line& l) {
    const size_t bar = l.rest.find(" | ");
    const std::string body = Trim(bar == std::string::npos ? l.rest : l.rest.substr(0, bar));
    const std::string why = bar == std::string::npos ? std::string() : Trim(l.rest.substr(bar + 3));
    const size_t logs = body.find(" logs ");
    const size_t to = body.find(" => ");
    if (why.empty() || (logs == std::string::npos && to == std::string::npos)) {
        Fail("a registry-view line must read \"VIEW => OTHER | why\" or \"VIEW logs PATTERN | why\": " + l.text);
        return;
    }
    const bool isLog = logs != std::string::npos && (to == std::string::npos || logs < to);
    const size_t at = isLog ? logs : to;
    RegistryNote& note = mRegistryNotes[Trim(body.substr(0, at))];
    const std::string what = Trim(body.substr(at + 4 + (isLog ? 2 : 0)));
    if (isLog) note.refusals.push_back(what);
    else note.expected = what;
    note.why = note.why.empty() ? why : note.why + "; " + why;
}

// Before the lobby the console takes no line: the client's own frame limit bounds the launch and
// the login, and a client that writes nothing for two minutes hangs.
void Walk::Lobby(const Line&) {
    while (!mClient.LobbyState() && mClient.Alive() && mClient.Silent() < std::chrono::minutes(2)) mClient.Pump(500);
    if (!mClient.LobbyState()) {
        if (mClient.Alive()) Fail("the client wrote nothing for two minutes before it was in the lobby");
        return;
    }
    if (!mClient.WaitFrames([this] { return mClient.IsBuilt("ui_lobby"); }, mBound) && mClient.Alive())
        Fail("the lobby view was not built in " + std::to_string(mBound) + " frames (views: " + mClient.ViewsText() + ")");
    mSinceByName = false;
}

void Walk::LoginScreen(const Line&) {
    while (!mClient.LoginState() && mClient.Alive() && mClient.Silent() < std::chrono::minutes(2)) mClient.Pump(500);
    if (!mClient.LoginState()) {
        if (mClient.Alive()) Fail("the client wrote nothing for two minutes before it was at the login");
        return;
    }
    if (!mManualLogin) Fail("login-screen must be the walk's first waiting step, before any lobby");
    mSinceByName = false;
    if (!mClient.WaitFrames([this] { return mClient.IsBuilt("ui_login"); }, mBound) && mClient.Alive())
        Fail("the login screen was not built in " + std::to_string(mBound) + " frames (views: " + mClient.ViewsText() + ")");
    else Look();
}

void Walk::WaitView(const Line& l) { ExpectTop("wait", l.subject); }

void Walk::PressStep(const Line& l) {
    // "A || B": whichever of two objects is active (one of two states of an object shows).
    const size_t either = l.subject.find(" || ");
    if (either == std::string::npos) Press(l.subject, l.target);
    else PressEither(Trim(l.subject.substr(0, either)), Trim(l.subject.substr(either + 4)), l.target);
}

// A press waits for what it presses: one the client refuses (nothing active there yet, or nothing a
// camera shows) is made again once the screen has settled, until it is taken or the bound runs out.
void Walk::Press(const std::string& path, const std::string& view) {
    Settle();
    const int start = mClient.Frame();
    bool waited = false;
    for (;;) {
        const size_t from = mClient.Lines().size();
        mClient.Say("uipress " + path);
        if (view.empty()) {
            // Nothing to come: a few frames for the press and its release to be taken.
            mClient.Frames(kTouchFrames);
        } else {
            mClient.WaitFrames([&] { return mClient.TopIs(view) || PressRefused(path, from); }, mBound);
        }
        if (!mClient.Alive()) return;
        if (!PressRefused(path, from)) break;
        if (mClient.Frame() - start > mBound) {
            Fail("press " + path + ": the client found nothing to press there in " + std::to_string(mBound) + " frames" +
                 (view.empty() ? std::string() : ", so " + view + " did not come (on top: " + mClient.TopName() + ")"));
            return;
        }
        if (!waited) Log("  nothing to press at " + path + " yet: pressed once it is there");
        waited = true;
        // What is pressed comes with an answer of the server, and the answer redraws the view it
        // lands in (lists refilled, roots hidden and shown again), which a touch made in between
        // loses: the next try waits for the screen to hold still, so that it presses the state
        // the answer made.
        if (!SettleScreen()) mClient.Frames(kPressAgainFrames);
    }
    if (waited) Log("  pressed " + path + ", " + std::to_string(mClient.Frame() - start) + " frames after the first try");
    if (view.empty()) Look();
    else ExpectTop("press " + path, view);
}

// One of two objects that take each other's place (the gift entry's ready and counting-down roots):
// the active one is pressed. A press taken by one that then goes inactive before anything came
// fell across the swap (its touch went down on one and up on the other): the other is pressed.
void Walk::PressEither(const std::string& first, const std::string& second, const std::string& view) {
    Settle();
    const int start = mClient.Frame();
    std::string lost;
    for (;;) {
        std::string pressed, refused;
        for (const std::string& path : lost == first ? std::vector<std::string>{second, first} : std::vector<std::string>{first, second}) {
            if (TryPress(path)) {
                pressed = path;
                break;
            }
            if (refused.empty()) refused = path;
        }
        if (!mClient.Alive()) return;
        if (pressed.empty()) {
            if (mClient.Frame() - start > mBound) {
                Fail("press " + first + " || " + second + ": the client found nothing to press at either in " + std::to_string(mBound) + " frames");
                return;
            }
            mClient.Frames(kPressAgainFrames);
            continue;
        }
        if (!refused.empty()) Log("  the client found nothing to press at " + refused + ": " + pressed + " instead");
        if (view.empty()) {
            mClient.Frames(kTouchFrames);
            Look();
            return;
        }
        mClient.Frames(kTouchFrames);
        if (!mClient.IsOpen(view) && mClient.Frame() - start <= mBound) {
            const std::optional<bool> active = Active(pressed);
            if (active && !*active) {
                Log("  the press of " + pressed + " fell across the swap of the two: " + view + " did not come, pressed again");
                lost = pressed;
                continue;
            }
        }
        ExpectTop("press " + pressed, view);
        return;
    }
}

// Presses again, a click interval apart, until the view comes on top: a story's lines take one
// press each, and a press while a line is still typed shows it whole instead.
void Walk::PressUntil(const Line& l) {
    if (l.target.empty()) {
        Fail("press-until wants a view: " + l.text);
        return;
    }
    Settle();
    const int start = mClient.Frame();
    const size_t from = mClient.Lines().size();
    while (mClient.Alive() && !PressRefused(l.subject, from)) {
        mClient.Say("uipress " + l.subject);
        // Frames come at most fps a second: this many take more than a click interval (0.3 s).
        if (mClient.WaitFrames([&] { return mClient.TopIs(l.target); }, std::max(2, mOpt.fps * 2 / 5))) break;
        if (mClient.Frame() - start > mBound) break;
    }
    ExpectTop("press-until " + l.subject, l.target);
}

void Walk::ShowStep(const Line& l) { Show(l.subject, l.target); }

bool Walk::Show(const std::string& view, const std::string& expected) {
    Settle();
    mSinceByName = true;
    mClient.Say("uishow " + view);
    return ExpectTop("show " + view, expected.empty() ? view : expected);
}

void Walk::CloseStep(const Line& l) { Close(l.subject, l.target); }

void Walk::Close(const std::string& view, const std::string& expected) {
    mClient.Say("uiclose " + view);
    if (!mClient.WaitFrames([&] { return !mClient.IsOpen(view); }, mBound)) {
        if (mClient.Alive())
            Fail("close " + view + ": still open after " + std::to_string(mBound) + " frames (views: " + mClient.ViewsText() + ")");
        return;
    }
    if (!expected.empty()) ExpectTop("close " + view, expected);
    else Look();
}

void Walk::BackStep(const Line&) { Back(); }

bool Walk::Back() {
    if (mClient.TopIs("ui_lobby") && mClient.Views().size() == 1) {
        mSinceByName = mByName;
        return true;
    }
    mClient.Say("uishow ui_lobby");
    // Every other view closes, the tutorial's aside.
    auto alone = [this] {
        return mClient.TopIs("ui_lobby") && std::all_of(mClient.Views().begin(), mClient.Views().end(), [](const View& v) {
                   return v.name == "ui_lobby" || v.name == "uitutorial" || v.name == "ui_waiting";
               });
    };
    if (mClient.WaitFrames(alone, mBound)) {
        // The lobby is built anew: looked at once settled, as any view come on top. What comes over
        // it now (a call queued for the lobby's start, a sign-in) comes the player's way.
        mSinceByName = mByName;
        Look();
        return true;
    }
    if (mClient.Alive())
        Fail("back to the lobby after " + mStep + ": not alone on top in " + std::to_string(mBound) + " frames (views: " +
             mClient.ViewsText() + ")");
    return false;
}

void Walk::Registry(const Line&) {
    mClient.ForgetViewNames();
    mClient.Say("uinames");
    if (!mClient.WaitFrames([this] { return !mClient.ViewNames().empty(); }, mBound)) {
        Fail("uinames gave no names");
        return;
    }
    mViewNames = mClient.ViewNames();
    Log("  the registry names " + std::to_string(mViewNames.size()) + " views");
    {
        std::string names;
        for (const std::string& n : mViewNames) names += n + '\n';
        WriteText(mDir / "views.txt", names);
    }
    const std::string outer = mStep;
    mByName = true;
    for (const std::string& name : mViewNames) {
        if (!mClient.Alive()) return;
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
    // The views the last of them built are told with the pass's way.
    mClient.ReadRecord(mBound);
    mByName = false;
    mSinceByName = false;
    mStep = outer;
}

void Walk::Send(const Line& l) {
    mClient.Say(l.rest);
    mClient.Frames(2);
    Look();
}

void Walk::See(const Line& l) {
    auto seen = [&] {
        for (size_t i = mStepClientMark; i < mClient.Lines().size(); ++i)
            if (mClient.Lines()[i].find(l.rest) != std::string::npos) return true;
        return false;
    };
    if (!mClient.WaitFrames(seen, mBound) && mClient.Alive())
        Fail("no client line with \"" + l.rest + "\" in " + std::to_string(mBound) + " frames");
}

void Walk::Request(const Line& l) {
    auto seen = [&] {
        const std::vector<std::string>& lines = mClient.ServerLines();
        for (size_t i = mPhaseServerMark; i < lines.size(); ++i)
            if (StartsWith(lines[i], "content_server: request " + l.rest + " ") || lines[i] == "content_server: request " + l.rest)
                return true;
        return false;
    };
    if (!mClient.WaitFrames(seen, kRequestFrames) && mClient.Alive())
        Fail("the server got no request " + l.rest + " in " + std::to_string(kRequestFrames) + " frames");
}

void Walk::DumpStep(const Line& l) {
    const std::vector<std::string> w = Words(l.rest);
    const size_t has = l.rest.find(" has ");
    const size_t lacks = l.rest.find(" lacks ");
    if (w.size() < 3 || (has == std::string::npos && lacks == std::string::npos)) {
        Fail("a dump step must read \"dump PATH has TEXT\" or \"dump PATH lacks TEXT\": " + l.text);
        return;
    }
    const bool want = has != std::string::npos && (lacks == std::string::npos || has < lacks);
    const size_t at = want ? has : lacks;
    const std::string path = Trim(l.rest.substr(0, at));
    const std::string text = Trim(l.rest.substr(at + (want ? 5 : 7)));
    // A text that comes with an answer of the server may take a while: asked again until the bound.
    const int start = mClient.Frame();
    bool met = false;
    std::string last;
    for (;;) {
        std::optional<std::string> dump = Dump(path);
        if (!dump) break;
        last = *dump;
        met = (dump->find(text) != std::string::npos) == want;
        if (met || !want || mClient.Frame() - start > mBound || !mClient.Alive()) break;
        mClient.Frames(10);
    }
    if (!met && mClient.Alive()) {
        Fail("the dump of " + path + (want ? " lacks \"" : " holds \"") + text + "\"");
        mWalkLog << last;
    }
}

void Walk::Idle(const Line& l) { mClient.Frames(std::max(1, std::atoi(l.rest.c_str()))); }

void Walk::CrashStep(const Line&) { mClient.Crash(); }

// ------------------------------------------------------------------ the run

void Walk::LogOpened() {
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
        for (const auto& [view, note] : mRegistryNotes)
            for (const std::string& refusal : note.refusals)
                if (!mRefusalsSeen.count(view + " logs " + refusal))
                    Log("registry note not met, take it off the walk: " + view + " logs " + refusal);
    }
    std::string list;
    int player = 0;
    for (const auto& [view, r] : mReached) {
        if (!r.player.empty()) ++player;
        else list += " " + view;
    }
    Log("---- views built, by the view manager's record: " + std::to_string(player) + " of " + std::to_string(mReached.size()) +
        " reached the player's way; by name alone:" + (list.empty() ? std::string(" none") : list));
}

int Walk::Run() {
    mDir = fs::absolute(mOpt.out);
    mRunId = NewRunId();
    // What an earlier run left is cleared first: the tally reads only this run's.
    StartRun(mDir, mRunId);
    mWalkLog.open(mDir / "walk.txt", std::ios::trunc);
    if (!mWalkLog) {
        std::fprintf(stderr, "walk: cannot write into %s\n", mDir.c_str());
        return 2;
    }
    mVerdict.Load(mOpt.allow, mOpt.refuse, mOpt.gaps);
    std::set<std::string> seen;
    mManualLogin = FirstWait(mOpt.walk, seen) == "login-screen";
    ClientOptions c;
    c.client = mOpt.client;
    c.server = mOpt.server;
    c.index = mOpt.index;
    c.package = mOpt.package;
    c.out = mDir;
    c.fps = mOpt.fps;
    c.manualLogin = mManualLogin;
    c.serverArgs = mOpt.serverArgs;
    c.clientArgs = mOpt.clientArgs;
    // Nine minutes of frames a group: the index's walk plays every group in one client.
    int groups = 0;
    {
        std::ifstream in(mOpt.walk);
        for (std::string line; std::getline(in, line);)
            if (const std::vector<std::string> w = Words(line); w.size() == 3 && w[0] == "group") ++groups;
    }
    c.frames = mOpt.frames > 0 ? mOpt.frames : mOpt.fps * 540 * std::max(1, groups);
    Client::Listener listener;
    listener.clientLine = [this](const std::string& line) { OnClientLine(line); };
    listener.serverLine = [this](const std::string& line) { mVerdict.ServerLine(line, mPhase, mStep); };
    listener.built = [this](const std::vector<std::string>& names) { OnBuilt(names); };
    listener.fail = [this](const std::string& what) { Fail(what + ", in " + mStep); };
    listener.log = [this](const std::string& line) { Log(line); };
    if (!mClient.Start(c, listener)) {
        mClient.Stop();
        return 2;
    }
    RunFile(mOpt.walk);
    // A client that ended before the walk did, or never came to the lobby, played only a part of
    // the flows: a run that measures them (the memory benchmark) tells it from mere shortfalls.
    const bool lasted = mClient.Alive() && mClient.LobbyState();
    if (mClient.Alive()) mClient.ReadRecord(mBound);
    mStep = "the client's stop";
    mClient.Stop();
    LogOpened();
    Log("---- screens looked at: " + std::to_string(mLookedAt.size()) + ", " + std::to_string(mPictures) + " pictures, " +
        std::to_string(mUnsettled) + " not settled within the frame bound");
    std::set<std::string> opened;
    for (const Opened& o : mOpened) opened.insert(o.view);
    const int code = mVerdict.Decide(std::to_string(mSteps) + " steps, " + std::to_string(opened.size()) + " views opened, " +
                                     std::to_string(mVerdict.Requests().size()) + " request kinds answered");
    EndRun(mDir, mRunId, code == 0, mReached);
    if (code != 0 && !lasted) Log("the client did not last to the walk's end");
    return code;
}

}  // namespace walk
