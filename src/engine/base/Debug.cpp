#include "engine/base/Debug.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <mutex>

#include "engine/base/Application.h"

namespace engine {

namespace {

struct ConsoleState {
    std::mutex lock;
    Debug::Sink sink;
    std::function<std::string()> stackTrace;
};

ConsoleState& C() {
    static ConsoleState c;
    return c;
}

}  // namespace

void Debug::Emit(LogType type, const std::string& text, const Object* context) {
    Debug::Sink sink;
    {
        std::lock_guard<std::mutex> guard(C().lock);
        sink = C().sink;
    }
    if (sink) {
        sink(type, text, context);
    } else {
        std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), text.c_str());
    }
    if (Application::IsMainThread()) Application::RaiseLogMessage(text, Debug::CaptureStackTrace(), type);
}

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Debug::Log(const std::string& message, const Object* context) { Emit(LogType::Log, message, context); }
void Debug::LogWarning(const std::string& message, const Object* context) { Emit(LogType::Warning, message, context); }
void Debug::LogError(const std::string& message, const Object* context) { Emit(LogType::Error, message, context); }
void Debug::LogAssertion(const std::string& message, const Object* context) { Emit(LogType::Assert, message, context); }
void Debug::LogException(const std::exception* exception, const Object* context) {
    Emit(LogType::Exception, exception ? exception->what() : "Exception", context);
}

namespace {
std::atomic<bool> gDebugBuild{false};
}  // namespace

bool Debug::isDebugBuild() { return gDebugBuild.load(std::memory_order_relaxed); }

void Debug::SetDebugBuild(bool value) { gDebugBuild.store(value, std::memory_order_relaxed); }

void Debug::SetSink(Sink sink) {
    std::lock_guard<std::mutex> guard(C().lock);
    C().sink = std::move(sink);
}

void Debug::SetStackTraceProvider(std::function<std::string()> provider) {
    std::lock_guard<std::mutex> guard(C().lock);
    C().stackTrace = std::move(provider);
}

std::string Debug::CaptureStackTrace() {
    std::function<std::string()> provider;
    {
        std::lock_guard<std::mutex> guard(C().lock);
        provider = C().stackTrace;
    }
    if (provider) return provider();
    void* frames[32];
    int n = ::backtrace(frames, 32);
    char** names = ::backtrace_symbols(frames, n);
    std::string out;
    // Skip this function and its caller inside the console.
    for (int i = 2; i < n; ++i) {
        out += names ? names[i] : "?";
        out += '\n';
    }
    std::free(names);
    return out;
}

}  // namespace engine
