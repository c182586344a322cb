#pragma once
// The client's one logging facility. Messages go to the console above the console threshold;
// main-thread messages reach the log file through the console's message hook, messages of other
// threads are queued and written by the next Update.
#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/Debug.h"
#include "engine/Object.h"

namespace client {

class Log {
public:
    enum class EClientLogType : int32_t { Log = 0, Warning = 1, Error = 2, Assert = 3, Exception = 4 };

    struct LogInfo {
        std::string condition;
        std::string stackTrace;
        engine::LogType type = engine::LogType::Log;
    };

    static void Init(int MainThreadID, const std::string& FullLogFilePath, const std::string& upDir,
                     const std::string& TrimChars, EClientLogType markLogType, EClientLogType markLogConsoleType);
    static void Final();
    static void Update();

    static void LogError(const std::string& message, const engine::Object* context = nullptr);
    static void LogWarning(const std::string& message, const engine::Object* context = nullptr);
    static void log(const std::string& message, const engine::Object* context = nullptr);
    static void LogException(const std::exception& exception, const engine::Object* context = nullptr);
    static void Assert(bool condition);

    static void LogCallback(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    static EClientLogType GetClientLogType(engine::LogType type);

    // The date and time text used in the file.
    static std::string NowText();

private:
    static void InnerLog(const std::string& message, const std::exception* exception, const engine::Object* context,
                         engine::LogType type, EClientLogType level);
    static void WriteEntry(const std::string& condition, const std::string& stackTrace, engine::LogType type);

    static inline std::string mFullLogFilePath;
    static inline std::string mUpDir;
    static inline std::mutex mListLogInfoLock;
    static inline std::vector<LogInfo> mListLogInfo;
    static inline std::vector<LogInfo> mListLogInfoTemp;
    static inline std::atomic<int> mMainThreadID{0};
    static inline std::string mTrimChars;
    static inline std::atomic<EClientLogType> mMarkLogType{EClientLogType::Warning};
    static inline std::atomic<EClientLogType> mMarkLogConsoleType{EClientLogType::Warning};
    static inline int mHookToken = 0;

    HOTFIX_EXPOSED(Log);
};

}  // namespace client
