#include "engine/base/Debug.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

#include "engine/base/Application.h"
#include "engine/base/LogSwitch.h"
#include "engine/base/StackTrace.h"
#include "engine/base/Utf8.h"

namespace engine {

namespace {

struct ConsoleState {
    std::mutex lock;
    Debug::Sink sink;
    std::function<std::string()> stackTrace;
};

// The log's state, like every table a log line reads below, is made once and never destroyed: a
// static's destructor may log after the other statics are gone (an exit through std::exit, a test
// binary, a tool), and its line still finds them.
ConsoleState& C() {
    static ConsoleState& c = *new ConsoleState;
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
    static SymbolCache& s = *new SymbolCache;
    return s;
}

// The executable's own function symbols (its .symtab, which the loader does not map and dladdr
// does not see), read once from /proc/self/exe and sorted by address. Only where each one lies is
// kept, and where its name lies in the file: a large program's names take tens of megabytes, and
// a trace reads the few it shows from the file (each address is named once, SymbolCache).
struct ExeSymbol {
    uintptr_t start;
    uint32_t size;
    uint32_t name;  // offset in the string table
};

struct ExeSymbols {
    std::vector<ExeSymbol> symbols;
    bool relative = true;  // a position-independent executable: values are offsets from its base
    int fd = -1;           // the executable, for the names
    uint64_t names = 0, namesSize = 0;  // its string table in the file
};

std::string Demangled(const char* name) {
    int status = 0;
    char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && plain ? plain : name;
    std::free(plain);
    return out;
}

// `count` bytes at `offset` of the file; false when it holds fewer.
bool ReadAt(int fd, uint64_t offset, void* out, size_t count) {
    auto* to = static_cast<char*>(out);
    while (count > 0) {
        const ssize_t n = ::pread(fd, to, count, static_cast<off_t>(offset));
        if (n <= 0) return false;
        to += n;
        offset += static_cast<uint64_t>(n);
        count -= static_cast<size_t>(n);
    }
    return true;
}

ExeSymbols ReadExeSymbols() {
    ExeSymbols out;
    const int fd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return out;
    struct stat st {};
    const uint64_t size = ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
    ElfW(Ehdr) eh{};
    // Every table is checked against the file's size: a damaged file gives no names, never a bad read.
    bool sane = size >= sizeof eh && ReadAt(fd, 0, &eh, sizeof eh) && std::memcmp(eh.e_ident, ELFMAG, SELFMAG) == 0 &&
                eh.e_shentsize == sizeof(ElfW(Shdr)) && eh.e_shoff < size &&
                eh.e_shnum <= (size - eh.e_shoff) / sizeof(ElfW(Shdr));
    std::vector<ElfW(Shdr)> sections(sane ? eh.e_shnum : 0);
    sane = sane && ReadAt(fd, eh.e_shoff, sections.data(), sections.size() * sizeof(ElfW(Shdr)));
    if (sane) {
        out.relative = eh.e_type == ET_DYN;
        for (const ElfW(Shdr)& tab : sections) {
            if (tab.sh_type != SHT_SYMTAB || tab.sh_link >= eh.e_shnum) continue;
            const ElfW(Shdr)& strs = sections[tab.sh_link];
            if (tab.sh_offset > size || tab.sh_size > size - tab.sh_offset || strs.sh_offset > size ||
                strs.sh_size > size - strs.sh_offset || strs.sh_size > UINT32_MAX)
                continue;
            out.names = strs.sh_offset;
            out.namesSize = strs.sh_size;
            // The table in pieces, so that it is never held whole.
            std::vector<ElfW(Sym)> piece(4096);
            const uint64_t count = tab.sh_size / sizeof(ElfW(Sym));
            for (uint64_t at = 0; at < count; at += piece.size()) {
                const size_t n = static_cast<size_t>(std::min<uint64_t>(piece.size(), count - at));
                if (!ReadAt(fd, tab.sh_offset + at * sizeof(ElfW(Sym)), piece.data(), n * sizeof(ElfW(Sym)))) break;
                for (size_t k = 0; k < n; ++k) {
                    const ElfW(Sym)& sym = piece[k];
                    if (ELF64_ST_TYPE(sym.st_info) != STT_FUNC || sym.st_value == 0 || sym.st_name >= strs.sh_size) continue;
                    const auto length = static_cast<uint32_t>(std::min<uint64_t>(sym.st_size, UINT32_MAX));
                    out.symbols.push_back(ExeSymbol{static_cast<uintptr_t>(sym.st_value), length, sym.st_name});
                }
            }
            break;  // one symbol table: the names of all symbols are in the one string table kept
        }
        out.symbols.shrink_to_fit();
        std::sort(out.symbols.begin(), out.symbols.end(), [](const ExeSymbol& a, const ExeSymbol& b) { return a.start < b.start; });
    }
    if (out.symbols.empty()) ::close(fd);
    else out.fd = fd;
    return out;
}

// A symbol's name from the string table, up to its terminating NUL; empty when the table ends first.
std::string ExeSymbolName(const ExeSymbols& table, uint32_t offset) {
    std::string name;
    char chunk[256];
    for (uint64_t at = offset; at < table.namesSize;) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(sizeof chunk, table.namesSize - at));
        if (!ReadAt(table.fd, table.names + at, chunk, n)) return std::string();
        const void* end = std::memchr(chunk, '\0', n);
        if (end) return name.append(chunk, static_cast<const char*>(end) - chunk);
        name.append(chunk, n);
        at += n;
    }
    return std::string();
}

// Whether a module's base is the executable's, which holds this code (the engine links statically).
bool IsExecutableBase(uintptr_t base) {
    static const uintptr_t self = [] {
        Dl_info info{};
        return ::dladdr(reinterpret_cast<void*>(&ReadExeSymbols), &info) ? reinterpret_cast<uintptr_t>(info.dli_fbase) : 0;
    }();
    return self != 0 && base == self;
}

// "Class::Method(args)+0x1c" for an address of the executable, empty when no symbol holds it.
std::string ExeSymbolAt(uintptr_t at, uintptr_t base) {
    static const ExeSymbols& table = *new ExeSymbols(ReadExeSymbols());
    const uintptr_t key = table.relative ? at - base : at;
    auto it = std::upper_bound(table.symbols.begin(), table.symbols.end(), key,
                               [](uintptr_t k, const ExeSymbol& s) { return k < s.start; });
    if (it == table.symbols.begin()) return std::string();
    --it;
    if (key >= it->start + std::max<uintptr_t>(it->size, 1)) return std::string();
    const std::string name = ExeSymbolName(table, it->name);
    if (name.empty()) return std::string();
    return Demangled(name.c_str()) + "+" + DebugHex(key - it->start);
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
        const auto base = reinterpret_cast<uintptr_t>(info.dli_fbase);
        // The executable's own functions are not exported: its symbol table names them.
        const std::string own = info.dli_sname || !IsExecutableBase(base) ? std::string() : ExeSymbolAt(at, base);
        if (info.dli_sname)
            text += "(" + Demangled(info.dli_sname) + "+" + DebugHex(at - reinterpret_cast<uintptr_t>(info.dli_saddr)) + ")";
        else if (!own.empty())
            text += "(" + own + ")";
        else
            text += "(+" + DebugHex(at - base) + ")";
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
    static ModuleMap& m = *new ModuleMap;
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

void Debug::Emit(LogType type, const std::string& message, const Object* context) {
    if (!gLogEnabled.load(std::memory_order_relaxed)) return;
    // Messages carry outside bytes (a damaged file's, a server's): what is not text goes out escaped.
    const std::string text = utf8::Printable(message);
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
    return HasProvider() ? Provided() : std::string();
}

uint64_t SymbolLookups() {
    SymbolCache& s = Symbols();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.lookups;
}

}  // namespace engine
