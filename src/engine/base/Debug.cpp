#include "engine/base/Debug.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/base/Application.h"
#include "engine/base/LogSwitch.h"
#include "engine/base/StackTrace.h"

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

constexpr int kMaxFrames = 32;
constexpr int kSkipFrames = 2;  // the capture and its caller inside the console

std::string DebugHex(uintptr_t v) {
    char buf[2 + 2 * sizeof v];
    char* end = buf + sizeof buf;
    char* p = end;
    do {
        *--p = "0123456789abcdef"[v & 0xF];
        v >>= 4;
    } while (v);
    *--p = 'x';
    *--p = '0';
    return std::string(p, end);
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
    ++s.lookups;
    Dl_info info{};
    std::string text;
    const auto at = reinterpret_cast<uintptr_t>(address);
    if (::dladdr(address, &info) && info.dli_fname) {
        text = info.dli_fname;
        if (info.dli_sname)
            text += "(" + std::string(info.dli_sname) + "+" + DebugHex(at - reinterpret_cast<uintptr_t>(info.dli_saddr)) + ")";
        else
            text += "(+" + DebugHex(at - reinterpret_cast<uintptr_t>(info.dli_fbase)) + ")";
    } else {
        text = "?";
    }
    text += " [" + DebugHex(at) + "]";
    // A bounded memory: the call sites of a program are few, but stay safe against many.
    if (s.names.size() < 65536) s.names.emplace(address, text);
    return text;
}

// The loaded modules' segments, read once and again when a frame falls outside all of them (a
// module loaded since): placing a frame then reads no symbol table and takes no loader lock.
struct Segment {
    uintptr_t start, end, base;
    std::string module;
};

struct ModuleMap {
    std::mutex lock;
    std::vector<Segment> segments;
};

ModuleMap& Modules() {
    static ModuleMap m;
    return m;
}

int AddSegments(dl_phdr_info* info, size_t, void* data) {
    auto* out = static_cast<std::vector<Segment>*>(data);
    const std::string module = info->dlpi_name && *info->dlpi_name ? info->dlpi_name : "main";
    for (int h = 0; h < info->dlpi_phnum; ++h) {
        const ElfW(Phdr)& seg = info->dlpi_phdr[h];
        if (seg.p_type != PT_LOAD) continue;
        const uintptr_t start = info->dlpi_addr + seg.p_vaddr;
        out->push_back(Segment{start, start + seg.p_memsz, info->dlpi_addr, module});
    }
    return 0;
}

const Segment* DebugFind(const std::vector<Segment>& segments, uintptr_t at) {
    for (const Segment& s : segments)
        if (at >= s.start && at < s.end) return &s;
    return nullptr;
}

// Each frame as its module and offset, "?" outside every module.
std::string PlaceFrames(void* const* frames, int count) {
    ModuleMap& m = Modules();
    std::lock_guard<std::mutex> guard(m.lock);
    bool reread = false;
    std::string out;
    out.reserve(static_cast<size_t>(count) * 64);
    for (int i = 0; i < count; ++i) {
        const auto at = reinterpret_cast<uintptr_t>(frames[i]);
        const Segment* seg = DebugFind(m.segments, at);
        if (!seg && !reread) {
            reread = true;
            m.segments.clear();
            ::dl_iterate_phdr(AddSegments, &m.segments);
            seg = DebugFind(m.segments, at);
        }
        if (seg) {
            out += seg->module;
            out += "(+";
            out += DebugHex(at - seg->base);
            out += ") [";
        } else {
            out += "? [";
        }
        out += DebugHex(at);
        out += "]\n";
    }
    return out;
}

std::string Provided() {
    std::lock_guard<std::mutex> guard(C().lock);
    return C().stackTrace ? C().stackTrace() : std::string();
}

bool HasProvider() {
    std::lock_guard<std::mutex> guard(C().lock);
    return static_cast<bool>(C().stackTrace);
}

}  // namespace

namespace {
std::atomic<bool> gLogEnabled{true};
}  // namespace

bool LogSwitch::enabled() { return gLogEnabled.load(std::memory_order_relaxed); }

void LogSwitch::SetEnabled(bool value) { gLogEnabled.store(value, std::memory_order_relaxed); }

void Debug::Emit(LogType type, const std::string& text, const Object* context) {
    if (!gLogEnabled.load(std::memory_order_relaxed)) return;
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
    if (n <= kSkipFrames) return std::string();
    return PlaceFrames(frames + kSkipFrames, n - kSkipFrames);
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

uint64_t SymbolLookups() {
    SymbolCache& s = Symbols();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.lookups;
}

}  // namespace engine
