#pragma once
// The on-screen log: captures every engine log message (the last 50, coloured by level: errors
// red, logs white, the rest yellow) and draws them with the immediate-mode overlay in a scroll
// view over the whole screen. At most one is live; a second one destroys itself.
#include <deque>
#include <string>

#include "core/Hotfix.h"
#include "core/MonoBase.h"
#include "engine/base/Debug.h"
#include "engine/base/GUI.h"

namespace client {

struct LogData {
    engine::LogType logType = engine::LogType::Log;
    std::string content;
    float height = 0;
};

class ScreenLogTrace : public MonoBase {
public:
    static constexpr int FONT_SIZE = 40;
    static constexpr size_t MAX_MESSAGES = 50;

    ScreenLogTrace();
    // The live overlay, none once it is gone.
    static ScreenLogTrace* Instance();

    // A text style from the skin's "textarea": the overlay's size, bold, wrapped, in that colour.
    static engine::GUIStyle GetGUIStyle(engine::Color textColor);
    void EnableLogToScreen(bool flag);
    void EnableStackTrace(bool flag);
    void ClearLogs();
    void LogCallback(const std::string& condition, const std::string& stackTrace, engine::LogType type);

    int32_t MessageCount();
    // The i-th kept message, oldest first; empty past the end.
    std::string MessageContent(int32_t index);
    float ScrollY();
    bool StackTraceOn();

    HOTFIX_EXPOSED(ScreenLogTrace);

protected:
    void Awake() override;
    void Start() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    void Unregister();

    std::deque<LogData> m_Queue;
    bool m_EnableLogScreen = true;
    bool m_StackTrace = false;
    engine::GUIStyle m_StyleHigh;
    engine::GUIStyle m_StyleMid;
    engine::GUIStyle m_StyleLow;
    engine::Vector2 m_ScrollPosition;
    float m_Height = 0;
    float m_Width = 100;
    int mCallbackToken = -1;
    bool mDuplicate = false;
};

}  // namespace client
