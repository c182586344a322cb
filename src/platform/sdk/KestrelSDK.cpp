#include "platform/sdk/KestrelSDK.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/base/Application.h"
#include "engine/base/Thread.h"
#include "engine/base/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "platform/sdk/KestrelSDKReceiver.h"

namespace platform {

namespace {

enum class Kind { Text, Int, Bool, Longs };

struct Answer {
    std::string callback;
    std::optional<std::string> text;
    int frame = 0;       // delivered in a later frame than this one
    int generation = 0;  // dropped after an engine reset
};

struct Account {
    std::string name, token, password;
};

struct SdkState {
    std::recursive_mutex lock;
    std::deque<SDKCall> calls;  // the latest KestrelSDK::kKeptCalls
    uint64_t callCount = 0;
    std::map<std::string, int> failNext;
    std::deque<Answer> answers;
    std::string receiverName;
    std::string channelName;
    int32_t channelID = 0;
    int32_t velmoSubChannelID = 0;
    std::optional<Account> account;
    int32_t notchHeight = 0;
    std::string clipboard;
    bool phoneBound = false;
    bool identified = false;
};

SdkState& Sdk() {
    static SdkState s;
    return s;
}

std::mutex gSinkLock;
KestrelSDK::LogSink gSink;

void LogLine(engine::LogType type, const std::string& line) {
    KestrelSDK::LogSink sink;
    {
        std::lock_guard<std::mutex> guard(gSinkLock);
        sink = gSink;
    }
    if (sink)
        sink(type, line);
    else if (type == engine::LogType::Error)
        engine::Debug::LogError(line);
    else
        engine::Debug::LogWarning(line);
}

class KestrelSDKDispatcher : public engine::Behaviour {
protected:
    void Update() override { KestrelSDK::DeliverDue(); }
};

engine::Ref<KestrelSDKDispatcher>& Dispatcher() {
    static engine::Ref<KestrelSDKDispatcher> ref;
    return ref;
}

// Called with the lock held.
void QueueAnswer(const std::string& callback, std::optional<std::string> text) {
    Sdk().answers.push_back(Answer{callback, std::move(text), engine::Time::frameCount(), engine::Engine::generation()});
    if (!Dispatcher() && !engine::Engine::isQuitting()) {
        engine::GameObject* go = engine::GameObject::Create("kestrelsdk_platform");
        engine::DontDestroyOnLoad(go);
        Dispatcher() = engine::Ref<KestrelSDKDispatcher>(go->AddComponent<KestrelSDKDispatcher>());
    }
}

const std::string& TextArg(const std::vector<SDKArg>& args, size_t i) { return std::get<std::string>(args[i]); }

// The desktop's copy of a packaged file: from the packaged folder to the destination root, the
// relative path kept. Paths that leave either folder are refused.
std::optional<std::string> CopyPackagedFile(const std::string& relative, const std::string& destRoot) {
    namespace fs = std::filesystem;
    fs::path rel = fs::path(relative).lexically_normal();
    if (relative.empty() || rel.is_absolute() || (!rel.empty() && *rel.begin() == ".."))
        return "invalid relative path: " + relative;
    fs::path from = fs::path(engine::Application::streamingAssetsPath()) / rel;
    fs::path to = fs::path(destRoot) / rel;
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) return "no packaged file " + from.string();
    fs::create_directories(to.parent_path(), ec);
    if (ec) return "cannot create " + to.parent_path().string() + ": " + ec.message();
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) return "cannot copy " + from.string() + ": " + ec.message();
    return std::nullopt;
}

struct Method {
    bool isStatic = false;
    std::vector<Kind> args;
    std::function<SDKResult(const std::vector<SDKArg>&)> answer;
};

SDKResult Nothing(const std::vector<SDKArg>&) { return std::monostate{}; }
SDKResult False(const std::vector<SDKArg>&) { return false; }

const std::unordered_map<std::string, Method>& Methods_() {
    using A = const std::vector<SDKArg>&;
    static const std::unordered_map<std::string, Method> methods = {
        {"SetAgentObjectName", {true, {Kind::Text}, [](A a) -> SDKResult {
             Sdk().receiverName = TextArg(a, 0);
             return std::monostate{};
         }}},
        {"isNotch", {false, {}, [](A) -> SDKResult { return Sdk().notchHeight; }}},
        {"GetChannelName", {false, {}, [](A) -> SDKResult { return Sdk().channelName; }}},
        {"GetChannelID", {false, {}, [](A) -> SDKResult { return Sdk().channelID; }}},
        {"GetVelmoSubChannelID", {false, {}, [](A) -> SDKResult {
             QueueAnswer("DidGetVeloSubChannelID", std::to_string(Sdk().velmoSubChannelID));
             return std::monostate{};
         }}},
        {"login", {false, {}, [](A) -> SDKResult {
             Account account;
             if (Sdk().account) account = *Sdk().account;
             else account.name = engine::PlayerPrefs::GetString("LoginName");
             if (account.name.empty()) {
                 QueueAnswer("DidLoginFailed", "no account name");
             } else {
                 QueueAnswer("DidLoginSucceed", account.name + "\n" + account.token + "\n" + account.password + "\n");
             }
             return std::monostate{};
         }}},
        {"logout", {false, {}, [](A) -> SDKResult {
             QueueAnswer("DidLogoutSucceed", "logout");
             return std::monostate{};
         }}},
        {"GameEnterServer", {false, {Kind::Text}, Nothing}},
        {"GameCreateRole", {false, {Kind::Text}, Nothing}},
        {"GameChangeRoleLevel", {false, {Kind::Text}, Nothing}},
        {"CopyFile", {false, {Kind::Text, Kind::Text}, [](A a) -> SDKResult {
             if (auto error = CopyPackagedFile(TextArg(a, 0), TextArg(a, 1))) QueueAnswer("DidCopyException", *error);
             return std::monostate{};
         }}},
        {"CopyTextToClipboard", {false, {Kind::Text}, [](A a) -> SDKResult {
             Sdk().clipboard = TextArg(a, 0);
             return std::monostate{};
         }}},
        // A desktop has no payment screen: the order is taken and never answered.
        {"SDKDoPay", {false, {Kind::Text}, Nothing}},
        {"UploadAnalysisEvent", {false, {Kind::Text}, [](A a) -> SDKResult {
             LogLine(engine::LogType::Warning, "@ KestrelSDK analysis event: [" + TextArg(a, 0) + "]");
             return std::monostate{};
         }}},
        {"UploadAnalysisEventWithHint", {false, {Kind::Text, Kind::Text}, [](A a) -> SDKResult {
             LogLine(engine::LogType::Warning, "@ KestrelSDK analysis event: [" + TextArg(a, 0) + "] " + TextArg(a, 1));
             return std::monostate{};
         }}},
        {"ShareMsg", {false, {Kind::Text}, Nothing}},
        {"SetFloatIconVisiable", {false, {Kind::Bool}, Nothing}},
        {"PlayerVibrate", {false, {Kind::Longs, Kind::Int}, Nothing}},
        {"StopVibrate", {false, {}, Nothing}},
        {"GetChannelSession", {false, {}, Nothing}},
        {"IsHasBindCellphone", {false, {}, [](A) -> SDKResult { return Sdk().phoneBound; }}},
        {"StartBindOrChangeBindPhone", {false, {}, Nothing}},
        {"IsHasIdentification", {false, {}, [](A) -> SDKResult { return Sdk().identified; }}},
        {"Identification", {false, {}, Nothing}},
        {"IsCurrentAccountTemporary", {false, {}, False}},
        {"IsHasBindEmail", {false, {}, False}},
        {"VerifyPhoneState", {false, {}, Nothing}},
        {"ShowWebPage", {false, {Kind::Text}, Nothing}},
        {"ShareOpenGameCenter", {false, {}, Nothing}},
        {"GetVipLevel", {false, {}, [](A) -> SDKResult {
             QueueAnswer("DidGetVipLevel", "0");
             return std::monostate{};
         }}},
        {"GetDeposit", {false, {}, [](A) -> SDKResult {
             QueueAnswer("DidGetChannelDeposit", "0");
             return std::monostate{};
         }}},
    };
    return methods;
}

bool HasKind(const SDKArg& arg, Kind kind) {
    switch (kind) {
        case Kind::Text: return std::holds_alternative<std::string>(arg);
        case Kind::Int: return std::holds_alternative<int32_t>(arg);
        case Kind::Bool: return std::holds_alternative<bool>(arg);
        case Kind::Longs: return std::holds_alternative<std::vector<int64_t>>(arg);
    }
    return false;
}

void Record(SdkState& s, SDKCall call) {
    if (s.calls.size() >= KestrelSDK::kKeptCalls) s.calls.pop_front();
    s.calls.push_back(std::move(call));
    ++s.callCount;
}

SDKResult Invoke(bool isStatic, const std::string& method, const std::vector<SDKArg>& args) {
    SdkState& s = Sdk();
    std::lock_guard<std::recursive_mutex> guard(s.lock);
    Record(s, SDKCall{isStatic, method, args, engine::CurrentThreadId()});
    auto fail = s.failNext.find(method);
    if (fail != s.failNext.end()) {
        if (--fail->second == 0) s.failNext.erase(fail);
        throw SDKError("KestrelSDK: " + method + " failed on the platform side");
    }
    const auto& methods = Methods_();
    auto it = methods.find(method);
    if (it == methods.end() || it->second.isStatic != isStatic)
        throw SDKError(std::string("KestrelSDK: no ") + (isStatic ? "static " : "") + "method " + method);
    const Method& m = it->second;
    bool match = m.args.size() == args.size();
    for (size_t i = 0; match && i < args.size(); ++i) match = HasKind(args[i], m.args[i]);
    if (!match) throw SDKError("KestrelSDK: wrong arguments for " + method);
    return m.answer(args);
}

}  // namespace

std::string SDKCall::Text() const {
    std::string out = method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += ", ";
        std::visit(
            [&out](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    out += v;
                } else if constexpr (std::is_same_v<T, bool>) {
                    out += v ? "true" : "false";
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    out += std::to_string(v);
                } else {
                    out += "[";
                    for (size_t k = 0; k < v.size(); ++k) {
                        if (k > 0) out += ' ';
                        out += std::to_string(v[k]);
                    }
                    out += "]";
                }
            },
            args[i]);
    }
    return out + ")";
}

SDKResult KestrelSDK::Call(const std::string& method, const std::vector<SDKArg>& args) {
    return Invoke(false, method, args);
}

SDKResult KestrelSDK::CallStatic(const std::string& method, const std::vector<SDKArg>& args) {
    return Invoke(true, method, args);
}

void KestrelSDK::HandheldVibrate() {
    std::lock_guard<std::recursive_mutex> guard(Sdk().lock);
    Record(Sdk(), SDKCall{true, "Handheld.Vibrate", {}, engine::CurrentThreadId()});
}

void KestrelSDK::SetChannel(const std::string& name, int32_t id, int32_t velmoSubChannelID) {
    std::lock_guard<std::recursive_mutex> guard(Sdk().lock);
    Sdk().channelName = name;
    Sdk().channelID = id;
    Sdk().velmoSubChannelID = velmoSubChannelID;
}

void KestrelSDK::SetAccount(const std::string& name, const std::string& token, const std::string& password) {
    std::lock_guard<std::recursive_mutex> guard(Sdk().lock);
    Sdk().account = Account{name, token, password};
}

void KestrelSDK::SetAccountState(bool phoneBound, bool identified) {
    std::lock_guard<std::recursive_mutex> guard(Sdk().lock);
    Sdk().phoneBound = phoneBound;
    Sdk().identified = identified;
}

void KestrelSDK::SetNotchHeight(int32_t height) {
    std::lock_guard<std::recursive_mutex> guard(Sdk().lock);
    Sdk().notchHeight = height;
}

std::string KestrelSDK::Clipboard() {
    std::lock_guard<std::recursive_mutex> guard(Sdk().lock);
    return Sdk().clipboard;
}

std::vector<SDKCall> KestrelSDK::Calls() {
    std::lock_guard<std::recursive_mutex> guard(Sdk().lock);
    return {Sdk().calls.begin(), Sdk().calls.end()};
}

uint64_t KestrelSDK::CallCount() {
    std::lock_guard<std::recursive_mutex> guard(Sdk().lock);
    return Sdk().callCount;
}

std::vector<std::string> KestrelSDK::Methods() {
    std::lock_guard<std::recursive_mutex> guard(Sdk().lock);
    std::vector<std::string> out;
    for (const SDKCall& c : Sdk().calls) out.push_back(c.method);
    return out;
}

void KestrelSDK::ClearCalls() {
    std::lock_guard<std::recursive_mutex> guard(Sdk().lock);
    Sdk().calls.clear();
    Sdk().callCount = 0;
}

void KestrelSDK::FailNext(const std::string& method) {
    std::lock_guard<std::recursive_mutex> guard(Sdk().lock);
    ++Sdk().failNext[method];
}

bool KestrelSDK::Replay(const std::string& callback, const std::optional<std::string>& text) {
    std::string receiverName;
    {
        std::lock_guard<std::recursive_mutex> guard(Sdk().lock);
        receiverName = Sdk().receiverName;
    }
    engine::GameObject* go = receiverName.empty() ? nullptr : engine::GameObject::Find(receiverName);
    KestrelSDKReceiver* receiver = go ? go->GetComponent<KestrelSDKReceiver>() : nullptr;
    if (!receiver) {
        LogLine(engine::LogType::Error, "@ KestrelSDK: no receiver [" + receiverName + "] for " + callback);
        return false;
    }
    if (!receiver->OnSDKMessage(callback, text)) {
        LogLine(engine::LogType::Error, "@ KestrelSDK: [" + receiverName + "] has no callback " + callback);
        return false;
    }
    return true;
}

size_t KestrelSDK::PendingAnswers() {
    std::lock_guard<std::recursive_mutex> guard(Sdk().lock);
    return Sdk().answers.size();
}

void KestrelSDK::SetLogSink(LogSink sink) {
    std::lock_guard<std::mutex> guard(gSinkLock);
    gSink = std::move(sink);
}

void KestrelSDK::Reset() {
    std::lock_guard<std::recursive_mutex> guard(Sdk().lock);
    SdkState& s = Sdk();
    s.calls.clear();
    s.callCount = 0;
    s.failNext.clear();
    s.answers.clear();
    s.receiverName.clear();
    s.channelName.clear();
    s.channelID = 0;
    s.velmoSubChannelID = 0;
    s.account.reset();
    s.notchHeight = 0;
    s.phoneBound = false;
    s.identified = false;
    s.clipboard.clear();
}

void KestrelSDK::DeliverDue() {
    std::vector<Answer> due;
    {
        std::lock_guard<std::recursive_mutex> guard(Sdk().lock);
        auto& answers = Sdk().answers;
        const int frame = engine::Time::frameCount();
        const int generation = engine::Engine::generation();
        std::erase_if(answers, [generation](const Answer& a) { return a.generation != generation; });
        while (!answers.empty() && answers.front().frame < frame) {
            due.push_back(std::move(answers.front()));
            answers.pop_front();
        }
    }
    // Outside the lock: a callback may call the SDK again.
    for (const Answer& a : due) Replay(a.callback, a.text);
}

}  // namespace platform
