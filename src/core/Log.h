#pragma once
// The client's one logging facility. Messages go to the console above the console threshold;
// main-thread messages reach the log file through the console's message hook, messages of other
// threads are queued and written by the next Update.
//
// The log has a ceiling (SetLimits): a message or stack trace longer than the line limit is cut,
// with a mark that says how much was left out, on the console and in the file alike; once the
// file passes the file limit it is moved to the same name with ".1" appended (replacing the one
// kept before) and a new file begins.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Debug.h"
#include "engine/base/Object.h"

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

    static constexpr size_t kDefaultMaxLineBytes = 32 * 1024;
    static constexpr uint64_t kDefaultMaxFileBytes = 16ull * 1024 * 1024;
    // Zero keeps that limit as it is.
    static void SetLimits(size_t maxLineBytes, uint64_t maxFileBytes);
    // `text` cut to the line limit: at most that many bytes, ending on a whole UTF-8 character
    // and the mark " [... N bytes cut]".
    static std::string Ceiling(const std::string& text);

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
    static inline std::atomic<size_t> mMaxLineBytes{kDefaultMaxLineBytes};
    static inline std::atomic<uint64_t> mMaxFileBytes{kDefaultMaxFileBytes};
    static inline uint64_t mFileBytes = 0;  // the file's size as written by this run (main thread)

    HOTFIX_EXPOSED(Log);
};

}  // namespace client
