#pragma once
// A second log overlay: it draws only what callers hand it (ForceLog, onLog), up to max_logs
// messages (at least 1000), in three styles set with the scene. The newest instance wins.
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/MonoBase.h"
#include "engine/base/Debug.h"
#include "engine/base/GUI.h"

namespace client {

class LogTrace : public MonoBase {
public:
    LogTrace();
    static LogTrace* Instance();
    // The message limit, shared; raised at start to fill the screen, never below 1000.
    static inline int32_t max_logs = 1000;

    void ForceLog(const std::string& condition, engine::LogType type);
    void onLog(const std::string& condition, const std::string& stacktrace, engine::LogType type);
    void EnabelLog(bool flag);
    void ClearLog();
    std::vector<std::string> Conditions();

    engine::GUIStyle styleD;
    engine::GUIStyle styleW;
    engine::GUIStyle styleE;

    HOTFIX_EXPOSED(LogTrace);

protected:
    void Awake() override;
    void Start() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    std::vector<std::string> mConditions;
    std::vector<std::string> mStacktraces;
    std::vector<engine::LogType> mLogTypes;
    engine::Vector2 mScrollPosition;
    float mHeight = 0;
};

}  // namespace client
