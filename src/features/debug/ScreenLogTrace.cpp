/*
 * Keeps a bounded queue of log messages and redraws it as stacked labels on each OnGUI pass. Awake
 * claims the single live slot, subscribes to the application's log and prepares the styles and the
 * text width. LogCallback then measures and queues what arrives, and OnGUI only adds up the stored
 * heights. Switching the overlay off or destroying it drops the subscription and empties the slot,
 * so that a later overlay can claim it.
 */
#include "features/debug/ScreenLogTrace.h"

#include "core/Hotfix.h"
#include "engine/base/Application.h"
#include "engine/scene/GameObject.h"

namespace client {

namespace {
engine::Ref<ScreenLogTrace>& ScreenLogTraceLive() {
    static engine::Ref<ScreenLogTrace> live;
    return live;
}
}  // namespace

ScreenLogTrace::ScreenLogTrace() { HOTFIX_CTOR(ScreenLogTrace, 0); }

ScreenLogTrace* ScreenLogTrace::Instance() {
    HOTFIX_STATIC_FN(ScreenLogTrace, Instance, 0);
    return ScreenLogTraceLive().get();
}

engine::GUIStyle ScreenLogTrace::GetGUIStyle(engine::Color textColor) {
    HOTFIX_STATIC_FN(ScreenLogTrace, GetGUIStyle, 0, textColor);
    engine::GUIStyle style = engine::GUI::SkinStyle("textarea");
    style.fontSize = ScreenLogTrace::FONT_SIZE;
    style.bold = true;
    style.wordWrap = true;
    style.textColor = textColor;
    return style;
}

void ScreenLogTrace::Awake() {
    HOTFIX_VOID(ScreenLogTrace, Awake, 0);
    // A duplicate leaves before it subscribes: its token stays -1, so OnDestroy has nothing to
    // remove, and mDuplicate keeps it away from the slot of the live overlay.
    if (ScreenLogTraceLive()) {
        mDuplicate = true;
        m_EnableLogScreen = false;
        engine::Destroy(this);
        return;
    }
    ScreenLogTraceLive() = engine::Ref<ScreenLogTrace>(this);
    // Capture starts at once, not at the first frame: a line logged right after the overlay was
    // made is on it.
    engine::Ref<ScreenLogTrace> self(this);
    // The callback holds a reference it can test, not a bare this, because the log may outlive the
    // overlay. The token is the only handle for unsubscribing.
    mCallbackToken = engine::Application::AddLogMessageReceived(
        [self](const std::string& condition, const std::string& stackTrace, engine::LogType type) {
            if (ScreenLogTrace* alive = self.get()) alive->LogCallback(condition, stackTrace, type);
        });
    m_StyleHigh = GetGUIStyle({1, 0, 0, 1});
    m_StyleMid = GetGUIStyle({1, 0.92f, 0.016f, 1});
    m_StyleLow = GetGUIStyle({1, 1, 1, 1});
    // Labels start at x = 10, so 20 less than the screen leaves 10 on either side: a 1080 wide
    // screen gives 1060. LogCallback measures heights with this same width.
    m_Width = static_cast<float>(engine::Screen::width() - 20);
}

void ScreenLogTrace::Start() { HOTFIX_VOID(ScreenLogTrace, Start, 0); }

void ScreenLogTrace::Unregister() {
    HOTFIX_VOID(ScreenLogTrace, Unregister, 0);
    // A negative token means not subscribed. Resetting it makes a second call harmless, which
    // happens when EnableLogToScreen(false) is followed by OnDestroy.
    if (mCallbackToken >= 0) engine::Application::RemoveLogMessageReceived(mCallbackToken);
    mCallbackToken = -1;
}

void ScreenLogTrace::OnDestroy() {
    HOTFIX_VOID(ScreenLogTrace, OnDestroy, 0);
    Unregister();
    if (!mDuplicate && ScreenLogTraceLive().get() == this) ScreenLogTraceLive().reset();
}

// Passing false ends this overlay for good. The slot is emptied here and not left to OnDestroy, so
// Instance() gives none as soon as this returns.
void ScreenLogTrace::EnableLogToScreen(bool flag) {
    HOTFIX_VOID(ScreenLogTrace, EnableLogToScreen, 0, flag);
    m_EnableLogScreen = flag;
    if (flag) return;
    Unregister();
    if (ScreenLogTraceLive().get() == this) ScreenLogTraceLive().reset();
    engine::Destroy(this);
}

void ScreenLogTrace::EnableStackTrace(bool flag) {
    HOTFIX_VOID(ScreenLogTrace, EnableStackTrace, 0, flag);
    m_StackTrace = flag;
}

void ScreenLogTrace::ClearLogs() {
    HOTFIX_VOID(ScreenLogTrace, ClearLogs, 0);
    m_Queue.clear();
    m_ScrollPosition = {0, 0};
}

void ScreenLogTrace::LogCallback(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
    HOTFIX_VOID(ScreenLogTrace, LogCallback, 0, condition, stackTrace, type);
    if (!m_EnableLogScreen) return;
    while (m_Queue.size() >= MAX_MESSAGES) m_Queue.pop_front();
    LogData data;
    data.logType = type;
    // The stack trace is joined at capture, so EnableStackTrace affects later messages only.
    data.content = m_StackTrace ? condition + "\n" + stackTrace : condition;
    // One style can measure for every level because the three differ in colour alone.
    data.height = m_StyleLow.CalcHeight(data.content, m_Width);
    m_ScrollPosition.y += data.height;
    m_Queue.push_back(std::move(data));
}

void ScreenLogTrace::OnGUI() {
    HOTFIX_VOID(ScreenLogTrace, OnGUI, 0);
    if (!m_EnableLogScreen) return;
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // The content height comes from the previous pass, since the sum is known only after the loop.
    // Entries of 50, 50 and 100 are drawn at 0, 50 and 100 and leave m_Height at 200 for the next
    // pass.
    m_ScrollPosition = engine::GUI::BeginScrollView({0, 0, w, h}, m_ScrollPosition, {0, 0, m_Width, m_Height});
    m_Height = 0;
    for (const LogData& entry : m_Queue) {
        const engine::GUIStyle* style = &m_StyleMid;
        if (entry.logType == engine::LogType::Error) style = &m_StyleHigh;
        else if (entry.logType == engine::LogType::Log) style = &m_StyleLow;
        engine::GUI::Label({10, m_Height, m_Width, entry.height}, entry.content, style);
        m_Height += entry.height;
    }
    engine::GUI::EndScrollView();
}

int32_t ScreenLogTrace::MessageCount() {
    HOTFIX_FN(ScreenLogTrace, MessageCount, 0);
    return static_cast<int32_t>(m_Queue.size());
}

std::string ScreenLogTrace::MessageContent(int32_t index) {
    HOTFIX_FN(ScreenLogTrace, MessageContent, 0, index);
    if (index < 0 || static_cast<size_t>(index) >= m_Queue.size()) return {};
    return m_Queue[static_cast<size_t>(index)].content;
}

float ScreenLogTrace::ScrollY() {
    HOTFIX_FN(ScreenLogTrace, ScrollY, 0);
    return m_ScrollPosition.y;
}

bool ScreenLogTrace::StackTraceOn() {
    HOTFIX_FN(ScreenLogTrace, StackTraceOn, 0);
    return m_StackTrace;
}

HOTFIX_EXPOSE(ScreenLogTrace, EnableLogToScreen, EnableStackTrace, ClearLogs);
// A patch of GetGUIStyle gives its style back as a table of these.
HOTFIX_EXPOSE_TYPE(engine::GUIStyle, fontSize, richText, bold, wordWrap, textColor);

}  // namespace client
