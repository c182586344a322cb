/*
 * Log messages go to an installed sink, or to stderr when there is none, and on the main thread
 * they are also raised through Application together with a stack trace. The trace has two forms:
 * named frames, found with dladdr and remembered by address, for errors, asserts and exceptions,
 * and cheaper module-and-offset frames for warnings and plain logs. An installed provider replaces
 * both forms. The sink and provider share one mutex, while the symbol cache has its own.
 */
#include "engine/Debug.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/StackTrace.h"

namespace engine {

namespace {

struct ConsoleState {
    std::mutex lock;
    Debug::Sink sink;
    std::function<std::string()> stackTrace;
};

// A local static is built on first use, so logging works even from another file's static
// initialiser.
ConsoleState& C() {
    static ConsoleState c;
    return c;
}

constexpr int kMaxFrames = 32;
constexpr int kSkipFrames = 2;  // the capture and its caller inside the console

std::string Hex(uintptr_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%zx", static_cast<size_t>(v));
    return buf;
}

// Named frames, by address: a lookup scans the module's symbol table, so each is made once.
struct SymbolCache {
    std::mutex lock;
    std::unordered_map<void*, std::string> names;
    uint64_t lookups = 0;
};

SymbolCache& Symbols() {
    static SymbolCache s;
    return s;
}

std::string NamedFrame(void* address) {
    SymbolCache& s = Symbols();
    std::lock_guard<std::mutex> guard(s.lock);
    auto it = s.names.find(address);
    if (it != s.names.end()) return it->second;
    // Counts misses, not calls. Once the cache is full, an address it doesn't hold is looked up
    // and counted again each time.
    ++s.lookups;
    Dl_info info{};
    std::string text;
    const auto at = reinterpret_cast<uintptr_t>(address);
    if (::dladdr(address, &info) && info.dli_fname) {
        text = info.dli_fname;
        // With a symbol at 0x1000, address 0x1050 reads "(name+0x50)"; with no symbol the offset
        // is from the module's base.
        if (info.dli_sname)
            text += "(" + std::string(info.dli_sname) + "+" + Hex(at - reinterpret_cast<uintptr_t>(info.dli_saddr)) + ")";
        else
            text += "(+" + Hex(at - reinterpret_cast<uintptr_t>(info.dli_fbase)) + ")";
    } else {
        text = "?";
    }
    text += " [" + Hex(at) + "]";
    // A bounded memory: the call sites of a program are few, but stay safe against many.
    if (s.names.size() < 65536) s.names.emplace(address, text);
    return text;
}

struct RawFrames {
    void* const* frames;
    int count;
    std::vector<std::string>* out;
};

// Fills in, for each frame inside a loaded module, its module and offset: a walk over the
// loaded modules' segments, with no symbol table read.
int PlaceFrames(dl_phdr_info* info, size_t, void* data) {
    auto* raw = static_cast<RawFrames*>(data);
    for (int i = 0; i < raw->count; ++i) {
        std::string& text = (*raw->out)[static_cast<size_t>(i)];
        // Text already filled in means an earlier module claimed this frame.
        if (!text.empty()) continue;
        const auto at = reinterpret_cast<uintptr_t>(raw->frames[i]);
        for (int h = 0; h < info->dlpi_phnum; ++h) {
            const ElfW(Phdr)& seg = info->dlpi_phdr[h];
            if (seg.p_type != PT_LOAD) continue;
            const uintptr_t start = info->dlpi_addr + seg.p_vaddr;
            // The first test keeps the unsigned subtraction from wrapping. With base 0x5000,
            // p_vaddr 0x100 and p_memsz 0x40, address 0x5120 is 0x20 into the segment and so
            // inside; the printed offset is 0x120, from the base.
            if (at < start || at - start >= seg.p_memsz) continue;
            text = (info->dlpi_name && *info->dlpi_name ? info->dlpi_name : "main") + std::string("(+") +
                   Hex(at - info->dlpi_addr) + ") [" + Hex(at) + "]";
            break;
        }
    }
    // Zero tells dl_iterate_phdr to go on to the next module.
    return 0;
}

// The provider runs with the console lock held, so it must not log or set the sink or provider:
// the mutex is not recursive. Yields an empty string if the provider was cleared after
// HasProvider.
std::string Provided() {
    std::lock_guard<std::mutex> guard(C().lock);
    return C().stackTrace ? C().stackTrace() : std::string();
}

bool HasProvider() {
    std::lock_guard<std::mutex> guard(C().lock);
    return static_cast<bool>(C().stackTrace);
}

}  // namespace

void Debug::Emit(LogType type, const std::string& text, const Object* context) {
    Debug::Sink sink;
    {
        // Copied under the lock but called after its release, so a sink may itself log or install
        // another sink.
        std::lock_guard<std::mutex> guard(C().lock);
        sink = C().sink;
    }
    if (sink) {
        sink(type, text, context);
    } else {
        std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), text.c_str());
    }
    if (Application::IsMainThread()) Application::RaiseLogMessage(text, StackTraceFor(type), type);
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
    // A null exception is still logged, with a fixed text.
    Emit(LogType::Exception, exception ? exception->what() : "Exception", context);
}

namespace {
std::atomic<bool> gDebugBuild{false};
}  // namespace

// Relaxed order is enough because the flag guards no other data.
bool Debug::isDebugBuild() { return gDebugBuild.load(std::memory_order_relaxed); }

void Debug::SetDebugBuild(bool value) { gDebugBuild.store(value, std::memory_order_relaxed); }

// An empty sink brings back stderr output. A call already under way on another thread may still be
// using the old sink after this returns.
void Debug::SetSink(Sink sink) {
    std::lock_guard<std::mutex> guard(C().lock);
    C().sink = std::move(sink);
}

void Debug::SetStackTraceProvider(std::function<std::string()> provider) {
    std::lock_guard<std::mutex> guard(C().lock);
    C().stackTrace = std::move(provider);
}

std::string Debug::CaptureStackTrace() {
    if (HasProvider()) return Provided();
    void* frames[kMaxFrames];
    const int n = ::backtrace(frames, kMaxFrames);
    std::string out;
    for (int i = kSkipFrames; i < n; ++i) {
        out += NamedFrame(frames[i]);
        out += '\n';
    }
    return out;
}

std::string CaptureRawStackTrace() {
    if (HasProvider()) return Provided();
    void* frames[kMaxFrames];
    const int n = ::backtrace(frames, kMaxFrames);
    // Without this, a short capture such as n = 1 would give -1, a huge size once cast.
    if (n <= kSkipFrames) return std::string();
    std::vector<std::string> texts(static_cast<size_t>(n - kSkipFrames));
    RawFrames raw{frames + kSkipFrames, n - kSkipFrames, &texts};
    ::dl_iterate_phdr(PlaceFrames, &raw);
    std::string out;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Index i pairs with frame i + 2; a frame that no module claimed keeps its bare address.
        out += texts[i].empty() ? "? [" + Hex(reinterpret_cast<uintptr_t>(frames[i + kSkipFrames])) + "]" : texts[i];
        out += '\n';
    }
    return out;
}

std::string StackTraceFor(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception: return Debug::CaptureStackTrace();
        case LogType::Warning:
        case LogType::Log: break;
    }
    return CaptureRawStackTrace();
}

// Raw traces and provider traces leave this count unchanged, since only NamedFrame adds to it.
uint64_t SymbolLookups() {
    SymbolCache& s = Symbols();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.lookups;
}

}  // namespace engine
