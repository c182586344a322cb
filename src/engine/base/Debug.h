#pragma once
// The console. Every message goes to the console sink (standard error unless replaced); a message
// logged on the main thread also reaches the log-message hook of Application, with a stack trace.
// What is not text in a message (a byte that starts no UTF-8 character, a control character other
// than a line break or a tab) reaches both as \xNN (utf8::Printable).
#include <exception>
#include <functional>
#include <string>

namespace engine {

class Object;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
const char* LogTypeName(LogType type);

class Debug {
public:
    static void Log(const std::string& message, const Object* context = nullptr);
    static void LogWarning(const std::string& message, const Object* context = nullptr);
    static void LogError(const std::string& message, const Object* context = nullptr);
    static void LogAssertion(const std::string& message, const Object* context = nullptr);
    // `exception` may be null (an exception level message without an exception object).
    static void LogException(const std::exception* exception, const Object* context = nullptr);

    using Sink = std::function<void(LogType type, const std::string& text, const Object* context)>;
    // Replaces where console messages go; an empty sink restores standard error.
    static void SetSink(Sink sink);

    // The stack trace of the calling point, as text with one frame per line.
    static std::string CaptureStackTrace();
    // Tests fix the trace text; an empty function restores the real capture.
    static void SetStackTraceProvider(std::function<std::string()> provider);

    // A development build (tools that only developers see are on); false unless set.
    static bool isDebugBuild();
    static void SetDebugBuild(bool value);

private:
    static void Emit(LogType type, const std::string& message, const Object* context);
};

}  // namespace engine
