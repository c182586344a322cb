/*
 * Sends client messages to the console and to a size-limited text file. The log calls go through
 * InnerLog, which escapes and shortens the text and hands it to the engine console; on the main
 * thread the console's hook brings it back to LogCallback, which writes it. Other threads put
 * theirs in a locked queue that Update replays on the main thread, so entries and the byte count
 * are handled by one thread. Until Init has set a path, WriteEntry drops what it gets.
 */
#include "core/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/Hotfix.h"
#include "engine/base/Application.h"
#include "engine/base/StackTrace.h"
#include "engine/base/Thread.h"
#include "engine/base/Utf8.h"

namespace client {

namespace {

// The smallest line limit, and the room kept for the cut mark.
constexpr size_t kMinLineBytes = 256;
// The mark's fixed text takes 17 bytes and its number at most 20, so 37 fit; kMinLineBytes must
// stay above this or a cut line would keep no text.
constexpr size_t kMarkRoom = 40;

// Every LF preceded by a CR; the runs between them copied whole (a trace has a line a frame).
std::string CrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 8);
    size_t at = 0;
    for (size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', at)) {
        out.append(text, at, lf - at);
        out += "\r\n";
        at = lf + 1;
    }
    out.append(text, at, std::string::npos);
    return out;
}

}  // namespace

HOTFIX_EXPOSE(Log, LogError, LogWarning, log);

std::string Log::NowText() {
    HOTFIX_STATIC_FN(Log, NowText, 0);
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&t, &local);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms));
    return buf;
}

void Log::Init(int MainThreadID, const std::string& FullLogFilePath, const std::string& upDir,
               const std::string& TrimChars, EClientLogType markLogType, EClientLogType markLogConsoleType) {
    HOTFIX_STATIC_VOID(Log, Init, 0, MainThreadID, FullLogFilePath, upDir, TrimChars, markLogType, markLogConsoleType);
    // A second Init has to drop the earlier hook first, or each console message would be written
    // twice.
    Final();
    mMainThreadID = MainThreadID;
    mFullLogFilePath = FullLogFilePath;
    mUpDir = upDir;
    mTrimChars = TrimChars;
    mMarkLogType = markLogType;
    mMarkLogConsoleType = markLogConsoleType;
    mHookToken = engine::Application::AddLogMessageReceived(
        [](const std::string& condition, const std::string& stackTrace, engine::LogType type) {
            LogCallback(condition, stackTrace, type);
        });
    std::error_code ec;
    if (!mUpDir.empty()) std::filesystem::create_directories(mUpDir, ec);
    std::ofstream out(mFullLogFilePath, std::ios::binary | std::ios::trunc);
    const std::string header = NowText() + "\n------------- Initialize Log ------------- \n\n";
    out << header;
    mFileBytes = header.size();
}

void Log::SetLimits(size_t maxLineBytes, uint64_t maxFileBytes) {
    HOTFIX_STATIC_VOID(Log, SetLimits, 0, maxLineBytes, maxFileBytes);
    if (maxLineBytes > 0) mMaxLineBytes = std::max<size_t>(maxLineBytes, kMinLineBytes);
    if (maxFileBytes > 0) mMaxFileBytes = maxFileBytes;
}

// With a limit of 256, a text of 1000 ASCII bytes keeps 216 and gets a 20-byte mark, 236 in all. A
// cut text ends up below the limit, so the second pass WriteEntry makes over it changes nothing
// unless the limit has dropped meanwhile. The loop looks at the first byte left out: while that is
// a UTF-8 continuation byte, the cut would split a character and moves back.
std::string Log::Ceiling(const std::string& text) {
    HOTFIX_STATIC_FN(Log, Ceiling, 0, text);
    const size_t limit = mMaxLineBytes.load();
    if (text.size() <= limit) return text;
    // Room for the mark, whose number has at most 20 digits.
    size_t keep = limit - std::min(limit, kMarkRoom);
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;  // a whole character
    std::string out = text.substr(0, keep);
    out += " [... " + std::to_string(text.size() - keep) + " bytes cut]";
    return out;
}

// Only the hook goes; path and queue stay, so a later Update still writes what other threads left.
// Token 0 means no hook, so a repeated call does nothing.
void Log::Final() {
    HOTFIX_STATIC_VOID(Log, Final, 0);
    if (mHookToken != 0) {
        engine::Application::RemoveLogMessageReceived(mHookToken);
        mHookToken = 0;
    }
}

// Has to run on the main thread: from another one, LogCallback would put each entry straight back
// in the queue.
void Log::Update() {
    HOTFIX_STATIC_VOID(Log, Update, 0);
    mListLogInfoTemp.clear();
    {
        std::lock_guard<std::mutex> guard(mListLogInfoLock);
        // The swap keeps the lock short, so disk writes don't hold up threads that log. The replay
        // stays outside it because LogCallback may take the same lock.
        mListLogInfoTemp.swap(mListLogInfo);
    }
    for (const LogInfo& info : mListLogInfoTemp) LogCallback(info.condition, info.stackTrace, info.type);
    mListLogInfoTemp.clear();
}

void Log::LogError(const std::string& message, const engine::Object* context) {
    HOTFIX_STATIC_VOID(Log, LogError, 0, message, context);
    InnerLog(message, nullptr, context, engine::LogType::Error, EClientLogType::Error);
}

void Log::LogWarning(const std::string& message, const engine::Object* context) {
    HOTFIX_STATIC_VOID(Log, LogWarning, 0, message, context);
    InnerLog(message, nullptr, context, engine::LogType::Warning, EClientLogType::Warning);
}

void Log::log(const std::string& message, const engine::Object* context) {
    HOTFIX_STATIC_VOID(Log, log, 0, message, context);
    InnerLog(message, nullptr, context, engine::LogType::Log, EClientLogType::Log);
}

void Log::LogException(const std::exception& exception, const engine::Object* context) {
    HOTFIX_STATIC_VOID(Log, LogException, 0, exception, context);
    InnerLog(exception.what(), &exception, context, engine::LogType::Exception, EClientLogType::Exception);
}

void Log::Assert(bool condition) {
    HOTFIX_STATIC_VOID(Log, Assert, 0, condition);
    if (condition) return;
    InnerLog("Assert", nullptr, nullptr, engine::LogType::Assert, EClientLogType::Assert);
}

void Log::InnerLog(const std::string& message, const std::exception* exception, const engine::Object* context,
                   engine::LogType type, EClientLogType level) {
    HOTFIX_STATIC_VOID(Log, InnerLog, 0, message, exception, context, type, level);
    // The ceiling applies before the console sees the message, so standard error gets it too;
    // bytes that are not text are escaped first (as the console escapes them), so that a line of
    // another thread reaches the file as they do.
    const std::string text = Ceiling(engine::utf8::Printable(message));
    std::string stack;
    // Main-thread messages get their trace from the hook, so only other threads capture one and
    // queue the entry themselves. They do so before the console threshold is checked, so it can't
    // keep them from the file.
    if (engine::CurrentThreadId() != mMainThreadID.load()) {
        stack = "\r\n" + Ceiling(engine::Debug::CaptureStackTrace());
        LogCallback(text, stack, type);
    }
    // A main-thread message stopped here doesn't reach the file either, even if mMarkLogType would
    // admit it, as its way there leads through the console.
    if (level < mMarkLogConsoleType.load()) return;
    switch (level) {
        case EClientLogType::Error:
        case EClientLogType::Assert: engine::Debug::LogError(text + stack, context); break;
        case EClientLogType::Warning: engine::Debug::LogWarning(text, context); break;
        case EClientLogType::Log: engine::Debug::Log(text, context); break;
        case EClientLogType::Exception: {
            // The text inside an exception can't be shortened, so a runtime_error holding the cut
            // text is logged in its place; otherwise the original object goes through with its
            // type.
            if (exception && text.size() < message.size()) {
                const std::runtime_error cut(text);
                engine::Debug::LogException(&cut, context);
            } else {
                engine::Debug::LogException(exception, context);
            }
            break;
        }
    }
}

// Thresholds follow the order of EClientLogType: with Error as the mark, warnings are dropped and
// asserts written. Queued entries are stored unfiltered and judged on replay, by the threshold in
// force then.
void Log::LogCallback(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
    HOTFIX_STATIC_VOID(Log, LogCallback, 0, condition, stackTrace, type);
    if (engine::CurrentThreadId() == mMainThreadID.load()) {
        if (GetClientLogType(type) < mMarkLogType.load()) return;
        WriteEntry(condition, stackTrace, type);
        return;
    }
    std::lock_guard<std::mutex> guard(mListLogInfoLock);
    mListLogInfo.push_back(LogInfo{condition, stackTrace, type});
}

void Log::WriteEntry(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
    HOTFIX_STATIC_VOID(Log, WriteEntry, 0, condition, stackTrace, type);
    if (mFullLogFilePath.empty()) return;
    std::string text = Ceiling(condition);
    size_t end = text.find_last_not_of(mTrimChars);
    text.erase(end == std::string::npos ? 0 : end + 1);
    std::string entry;
    entry.reserve(text.size() + stackTrace.size() + 64);
    // This is the time of writing, so an entry from another thread carries the time of the Update
    // that replayed it.
    entry += NowText();
    entry += " [";
    entry += engine::LogTypeName(type);
    entry += "] \r\n";
    entry += CrLf(text);
    entry += "\r\n";
    entry += CrLf(Ceiling(stackTrace));
    entry += "\r\n\n";
    // Checked before the entry is added, so the file can pass its limit by the last entry.
    if (mFileBytes >= mMaxFileBytes.load()) {
        // The file passed its limit: it becomes the one previous file kept, and a new one begins.
        std::error_code ec;
        // A failed rename is ignored; the truncation below then discards the old part, so the file
        // still starts again from its header.
        std::filesystem::rename(mFullLogFilePath, mFullLogFilePath + ".1", ec);
        std::ofstream fresh(mFullLogFilePath, std::ios::binary | std::ios::trunc);
        const std::string header = NowText() + "\n------------- Log continued (the previous part is " +
                                   std::filesystem::path(mFullLogFilePath).filename().string() + ".1) ------------- \n\n";
        fresh << header;
        mFileBytes = header.size();
    }
    // One open, append and close per entry: a crash loses at most the entry being written.
    // A failing write (disk full) must not take the caller down with it; it is reported once.
    std::ofstream out(mFullLogFilePath, std::ios::binary | std::ios::app);
    out << entry;
    out.flush();
    if (out) mFileBytes += entry.size();
    static bool reported = false;
    if (!out && !reported) {
        reported = true;
        // Written straight to stderr, because reporting it through this class could lead back
        // here.
        std::fprintf(stderr, "Log: cannot write %s\n", mFullLogFilePath.c_str());
    }
}

// Maps by name, so the engine's numbering need not match the order the thresholds rely on. An
// unlisted value counts as Log, the lowest level.
Log::EClientLogType Log::GetClientLogType(engine::LogType type) {
    HOTFIX_STATIC_FN(Log, GetClientLogType, 0, type);
    switch (type) {
        case engine::LogType::Error: return EClientLogType::Error;
        case engine::LogType::Assert: return EClientLogType::Assert;
        case engine::LogType::Warning: return EClientLogType::Warning;
        case engine::LogType::Log: return EClientLogType::Log;
        case engine::LogType::Exception: return EClientLogType::Exception;
    }
    return EClientLogType::Log;
}

}  // namespace client
