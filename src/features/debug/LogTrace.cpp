/*
 * Keeps a bounded list of the messages handed to it and draws them as a scrolling full-screen
 * overlay. ForceLog feeds onLog, which appends to three parallel vectors and trims the oldest
 * entries; OnGUI then lays the messages out one under another, coloured by type. One live
 * reference names the current instance: Awake destroys the previous holder and takes the reference
 * over, and OnDestroy gives it up.
 */
#include "features/debug/LogTrace.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/base/Application.h"
#include "engine/scene/GameObject.h"

namespace client {

namespace {
engine::Ref<LogTrace>& LogTraceLive() {
    static engine::Ref<LogTrace> live;
    return live;
}
}  // namespace

LogTrace::LogTrace() {
    styleD.fontSize = 20;
    styleW.fontSize = 20;
    styleE.fontSize = 20;
    styleW.textColor = {1, 0.92f, 0.016f, 1};
    styleE.textColor = {1, 0, 0, 1};
    HOTFIX_CTOR(LogTrace, 0);
}

LogTrace* LogTrace::Instance() {
    HOTFIX_STATIC_FN(LogTrace, Instance, 0);
    if (!LogTraceLive()) {
        Log::LogError("LogTrace Instace is null.");
        return nullptr;
    }
    return LogTraceLive().get();
}

void LogTrace::Awake() {
    HOTFIX_VOID(LogTrace, Awake, 0);
    if (LogTrace* older = LogTraceLive().get()) engine::Destroy(older);
    LogTraceLive() = engine::Ref<LogTrace>(this);
}

// Only ever raises the limit: a 2400-pixel-high screen at font size 20 holds 120 lines, so 1000
// stands.
void LogTrace::Start() {
    HOTFIX_VOID(LogTrace, Start, 0);
    // Styles are expected to have a size; a zero size leaves the limit as it is.
    if (styleD.fontSize > 0) max_logs = std::max(max_logs, engine::Screen::height() / styleD.fontSize);
}

void LogTrace::OnDestroy() {
    HOTFIX_VOID(LogTrace, OnDestroy, 0);
    // An older instance destroyed by Awake may get here after the newer one has registered; the
    // test keeps it from clearing the newer one's reference.
    if (LogTraceLive().get() == this) LogTraceLive().reset();
}

void LogTrace::ForceLog(const std::string& condition, engine::LogType type) {
    HOTFIX_VOID(LogTrace, ForceLog, 0, condition, type);
    onLog(condition, "", type);
}

void LogTrace::onLog(const std::string& condition, const std::string& stacktrace, engine::LogType type) {
    HOTFIX_VOID(LogTrace, onLog, 0, condition, stacktrace, type);
    mConditions.push_back(condition);
    mStacktraces.push_back(stacktrace);
    mLogTypes.push_back(type);
    // A negative max_logs counts as 0, which drops each message as soon as it is stored.
    const auto limit = static_cast<size_t>(std::max(0, max_logs));
    if (mConditions.size() > limit) {
        // The three vectors lose the same number from the front, so one index keeps naming one
        // message: 1003 entries with a limit of 1000 drop the oldest 3.
        const auto extra = static_cast<std::ptrdiff_t>(mConditions.size() - limit);
        mConditions.erase(mConditions.begin(), mConditions.begin() + extra);
        mStacktraces.erase(mStacktraces.begin(), mStacktraces.begin() + extra);
        mLogTypes.erase(mLogTypes.begin(), mLogTypes.begin() + extra);
    }
}

void LogTrace::EnabelLog(bool flag) {
    HOTFIX_VOID(LogTrace, EnabelLog, 0, flag);
    SetEnabled(flag);
}

void LogTrace::ClearLog() {
    HOTFIX_VOID(LogTrace, ClearLog, 0);
    mConditions.clear();
    mStacktraces.clear();
    mLogTypes.clear();
}

std::vector<std::string> LogTrace::Conditions() {
    HOTFIX_FN(LogTrace, Conditions, 0);
    return mConditions;
}

void LogTrace::OnGUI() {
    HOTFIX_VOID(LogTrace, OnGUI, 0);
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // The content height is the one summed in the previous pass, since this pass has not measured
    // its lines yet; the first pass uses 0.
    mScrollPosition = engine::GUI::BeginScrollView({0, 0, w, h}, mScrollPosition, {0, 0, w - 40, mHeight});
    mHeight = 0;
    for (size_t i = 0; i < mConditions.size(); ++i) {
        const engine::GUIStyle* style = &styleD;
        if (mLogTypes[i] == engine::LogType::Error || mLogTypes[i] == engine::LogType::Exception) style = &styleE;
        else if (mLogTypes[i] == engine::LogType::Warning) style = &styleW;
        const float lineHeight = style->CalcHeight(mConditions[i], w - 40);
        engine::GUI::Label({10, mHeight, w, lineHeight}, mConditions[i], style);
        mHeight += lineHeight;
    }
    engine::GUI::EndScrollView();
}

HOTFIX_EXPOSE(LogTrace, ForceLog, onLog, EnabelLog, ClearLog);

}  // namespace client
