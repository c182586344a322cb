#pragma once
// Stand-in for the publisher's platform SDK (KestrelSDK) and its side of the application, which
// are not on this machine. It takes the named platform calls with their arguments and answers
// them as a desktop build does: no floating icon, no vibration, no payment screen, no channel
// session, and a login that succeeds with the account name. Answers that the real SDK sends later
// come on a later frame, on the main thread, to the receiver on the scene object named by
// "SetAgentObjectName". Analytics events go to the client log (through the log sink the client
// installs; the engine console until then).
//
// A call of a method the SDK does not have, or with the wrong arguments, throws SDKError, as the
// bridge to a missing method does. Tests read the latest calls, make the next call of a method fail
// and replay any callback by name.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Debug.h"

namespace platform {

// The argument kinds that cross the bridge.
using SDKArg = std::variant<std::string, int32_t, bool, std::vector<int64_t>>;
// Nothing, a boolean, a 32-bit integer or a text.
using SDKResult = std::variant<std::monostate, bool, int32_t, std::string>;

class SDKError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SDKCall {
    bool isStatic = false;
    std::string method;
    std::vector<SDKArg> args;
    int thread = 0;  // engine::CurrentThreadId of the caller
    // "login()", "CopyFile(a/b.txt, /data)"; a number array as "[1 2]".
    std::string Text() const;
};

class KestrelSDK {
public:
    // An instance method and a static method of the host activity.
    static SDKResult Call(const std::string& method, const std::vector<SDKArg>& args);
    static SDKResult CallStatic(const std::string& method, const std::vector<SDKArg>& args);
    // The device's default vibration (not an SDK method); a desktop has none. Recorded as
    // "Handheld.Vibrate".
    static void HandheldVibrate();

    // What the desktop answers with.
    static void SetChannel(const std::string& name, int32_t id, int32_t velmoSubChannelID);
    // The account of the next logins. Without one, "login" uses the stored "LoginName" and fails
    // when that is empty.
    static void SetAccount(const std::string& name, const std::string& token, const std::string& password);
    static void SetNotchHeight(int32_t height);
    // Whether the account has a bound phone and a real-name certification (both off by default).
    static void SetAccountState(bool phoneBound, bool identified);
    static std::string Clipboard();

    // Where the stand-in's own lines go (the analytics events, a replay that reaches no one):
    // the client installs its log (net), which sits above this layer. An empty sink sends them
    // to the engine console. Reset keeps the sink.
    using LogSink = std::function<void(engine::LogType type, const std::string& line)>;
    static void SetLogSink(LogSink sink);

    // ---- test controls
    // The calls are kept as a record of the latest ones only: a client that runs for hours calls
    // the SDK at every change of its top view and for every analysis point.
    static constexpr size_t kKeptCalls = 512;
    // The latest calls (at most kKeptCalls), oldest first.
    static std::vector<SDKCall> Calls();
    // Every call since the last ClearCalls or Reset, the ones no longer kept among them.
    static uint64_t CallCount();
    // The method names of the calls, in order.
    static std::vector<std::string> Methods();
    static void ClearCalls();
    // The next call of `method` throws SDKError.
    static void FailNext(const std::string& method);
    // Hands a callback to the receiver now, as the SDK would. False when there is no receiver or
    // it has no such callback (both logged).
    static bool Replay(const std::string& callback, const std::optional<std::string>& text);
    static size_t PendingAnswers();
    // Forgets calls, answers, failures, the receiver's name and every setting.
    static void Reset();

    // Delivers the answers queued before the current frame; run once per frame.
    static void DeliverDue();
};

}  // namespace platform
