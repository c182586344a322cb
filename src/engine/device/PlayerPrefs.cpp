#include "engine/device/PlayerPrefs.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <unistd.h>
#include <variant>

#include "engine/base/Application.h"
#include "engine/base/Debug.h"

namespace engine {

namespace {

// A number keeps the value the file gave it: a whole number as a 64-bit integer (signed, or
// unsigned above the signed range), a float entry as a double.
using Stored = std::variant<int64_t, uint64_t, double, std::string>;

struct PrefsState {
    std::recursive_mutex lock;
    bool loaded = false;
    std::string loadedFrom;
    std::map<std::string, Stored> values;
    // The file could be neither read nor moved aside: it is never written over.
    bool keepFile = false;
    std::set<std::string> warned;  // keys whose value did not fit what was asked, logged once
    // What this process changed since the file was read or saved (none: deleted), and whether it
    // deleted every key: laid over what another process may have saved meanwhile.
    std::map<std::string, std::optional<Stored>> changed;
    bool clearedAll = false;
    std::function<void()> beforeReplace;
    size_t maxDepth = PlayerPrefs::kDefaultMaxDepth;
};

PrefsState& Prefs() {
    static PrefsState p;
    return p;
}

std::string PathOf() {
    const std::string& dir = Application::persistentDataPath();
    if (dir.empty()) return {};
    return (std::filesystem::path(dir) / "prefs.json").string();
}

// A name beside `path` that no file has yet: "prefs.json.unreadable-20240506-101500" (then "-2"...).
std::string AsideName(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = path + ".unreadable-" + stamp;
    std::string name = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(name, ec) || std::filesystem::is_symlink(name, ec); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// A file that cannot be read or parsed keeps what it holds: it is moved aside, and the
// preferences start empty in a new file. When it cannot even be moved, it stays and is never
// written over.
void SetAside(PrefsState& p, const std::string& path, const std::string& why) {
    std::string aside = AsideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (!ec) {
        Debug::LogError("PlayerPrefs: " + path + " " + why + "; it is kept as " + aside +
                        " and the preferences start with no stored values");
        return;
    }
    p.keepFile = true;
    Debug::LogError("PlayerPrefs: " + path + " " + why + " and cannot be moved aside (" + ec.message() +
                    "); the preferences start with no stored values and are not saved over it");
}

// Whether the JSON text nests arrays and objects deeper than `limit`: read before parsing, since
// a deep document parses (the parser keeps its own stack) but showing or dropping a value of it
// recurses once per level.
bool NestsDeeper(const std::string& text, size_t limit) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

bool ReadWhole(const std::string& path, std::string& out, std::string& why) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        why = "is a folder, not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot be opened";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        why = "cannot be read";
        return false;
    }
    out = text.str();
    return true;
}

std::optional<Stored> ReadEntry(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("t") || !entry.contains("v") || !entry["t"].is_string())
        return std::nullopt;
    const std::string t = entry["t"].get<std::string>();
    const nlohmann::json& v = entry["v"];
    if (t == "i") {
        if (v.is_number_unsigned()) {
            const uint64_t u = v.get<uint64_t>();
            if (u <= static_cast<uint64_t>(INT64_MAX)) return Stored(static_cast<int64_t>(u));
            return Stored(u);
        }
        if (v.is_number_integer()) return Stored(v.get<int64_t>());
    } else if (t == "f") {
        if (v.is_number()) return Stored(v.get<double>());
        // Values JSON has no number for.
        if (v.is_string()) {
            const std::string text = v.get<std::string>();
            if (text == "nan") return Stored(std::numeric_limits<double>::quiet_NaN());
            if (text == "inf") return Stored(std::numeric_limits<double>::infinity());
            if (text == "-inf") return Stored(-std::numeric_limits<double>::infinity());
        }
    } else if (t == "s") {
        if (v.is_string()) return Stored(v.get<std::string>());
    }
    return std::nullopt;
}

// An entry as a log line shows it: at most a couple of hundred characters.
std::string Shown(const nlohmann::json& entry) {
    std::string text = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > 200) text = text.substr(0, 200) + "...";
    return text;
}

std::string NumberText(double d) {
    std::ostringstream out;
    out.precision(17);
    out << d;
    return out.str();
}

// The entries of the file at `path`: false, and why, when it cannot be read or parsed. Entries of
// no known type are said (when `logDropped`) and left out.
bool ReadPrefsFile(const std::string& path, size_t maxDepth, bool logDropped, std::map<std::string, Stored>& values,
              std::string& why) {
    std::string text;
    if (!ReadWhole(path, text, why)) return false;
    if (NestsDeeper(text, maxDepth)) {
        why = "nests its values deeper than " + std::to_string(maxDepth) + " levels";
        return false;
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        why = doc.is_discarded() ? "is not readable JSON" : "does not hold a JSON object";
        return false;
    }
    for (auto& [key, entry] : doc.items()) {
        if (std::optional<Stored> value = ReadEntry(entry))
            values[key] = std::move(*value);
        else if (logDropped)
            Debug::LogError("PlayerPrefs: the entry \"" + key + "\" of " + path +
                            " is not an int, a float or a string as stored here (" + Shown(entry) + "); it is dropped");
    }
    return true;
}

bool FileThere(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec) || std::filesystem::is_symlink(path, ec);
}

void LoadLocked(PrefsState& p) {
    std::string path = PathOf();
    if (p.loaded && p.loadedFrom == path) return;
    p.loaded = true;
    p.loadedFrom = path;
    p.values.clear();
    p.warned.clear();
    p.changed.clear();
    p.clearedAll = false;
    p.keepFile = false;
    if (path.empty()) return;
    if (!FileThere(path)) return;  // none yet
    std::string why;
    if (!ReadPrefsFile(path, p.maxDepth, true, p.values, why)) {
        p.values.clear();
        SetAside(p, path, why);
    }
}

// Another process's saves wait while this one holds the lock: a lock file beside the
// preferences, locked with a record lock (held by this process only, not by a child it forks,
// and released when the file is closed). Without a lock file to take (a folder that cannot be
// written) the save goes on unlocked, and fails there as it would.
class SaveLock {
public:
    explicit SaveLock(const std::string& path) {
        const std::string lock = path + ".lock";
        mFd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (mFd < 0) return;
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        while (::fcntl(mFd, F_SETLKW, &whole) != 0) {
            if (errno == EINTR) continue;
            ::close(mFd);
            mFd = -1;
            return;
        }
    }
    ~SaveLock() {
        if (mFd >= 0) ::close(mFd);
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    int mFd = -1;
};

void Warn(PrefsState& p, const std::string& key, const std::string& what) {
    if (p.warned.insert(key).second)
        Debug::LogWarning("PlayerPrefs: \"" + key + "\" holds " + what + "; the default is given");
}

template <class T>
T Get(const std::string& key, const T& dft) {
    PrefsState& p = Prefs();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    LoadLocked(p);
    auto it = p.values.find(key);
    if (it == p.values.end()) return dft;
    const Stored& stored = it->second;
    if constexpr (std::is_same_v<T, int>) {
        if (auto* i = std::get_if<int64_t>(&stored)) {
            if (*i >= INT_MIN && *i <= INT_MAX) return static_cast<int>(*i);
            Warn(p, key, std::to_string(*i) + ", beyond an int");
        } else if (auto* u = std::get_if<uint64_t>(&stored)) {
            Warn(p, key, std::to_string(*u) + ", beyond an int");
        }
        return dft;
    } else if constexpr (std::is_same_v<T, float>) {
        if (auto* d = std::get_if<double>(&stored)) {
            if (!std::isfinite(*d) || std::fabs(*d) <= FLT_MAX) return static_cast<float>(*d);
            Warn(p, key, NumberText(*d) + ", beyond a float");
        }
        return dft;
    } else {
        if (auto* s = std::get_if<std::string>(&stored)) return *s;
        return dft;  // stored with another type
    }
}

void Set(const std::string& key, Stored value) {
    PrefsState& p = Prefs();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    LoadLocked(p);
    p.changed[key] = value;
    p.values[key] = std::move(value);
    p.warned.erase(key);
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, Stored(static_cast<int64_t>(value))); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, Stored(static_cast<double>(value))); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, Stored(value)); }

bool PlayerPrefs::HasKey(const std::string& key) {
    PrefsState& p = Prefs();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    LoadLocked(p);
    return p.values.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    PrefsState& p = Prefs();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    LoadLocked(p);
    p.values.erase(key);
    p.changed[key] = std::nullopt;
}

void PlayerPrefs::DeleteAll() {
    PrefsState& p = Prefs();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    LoadLocked(p);
    p.values.clear();
    p.changed.clear();
    p.clearedAll = true;
}

bool PlayerPrefs::Save() {
    PrefsState& p = Prefs();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    LoadLocked(p);
    std::string path = PathOf();
    if (path.empty()) return false;
    if (p.keepFile) {
        Debug::LogError("PlayerPrefs: " + path + " could not be read nor moved aside; it is not saved over");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Another client on the same folder may have saved since this one read the file: its entries
    // stay, with this one's changes laid over them, so that neither loses the other's.
    SaveLock lock(path);
    std::map<std::string, Stored> merged;
    std::string why;
    if (!p.clearedAll && !(FileThere(path) && ReadPrefsFile(path, p.maxDepth, false, merged, why))) merged = p.values;
    for (auto& [key, value] : p.changed) {
        if (value)
            merged[key] = *value;
        else
            merged.erase(key);
    }
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : merged) {
        if (auto* i = std::get_if<int64_t>(&value)) {
            doc[key] = {{"t", "i"}, {"v", *i}};
        } else if (auto* u = std::get_if<uint64_t>(&value)) {
            doc[key] = {{"t", "i"}, {"v", *u}};
        } else if (auto* d = std::get_if<double>(&value)) {
            if (std::isnan(*d))
                doc[key] = {{"t", "f"}, {"v", "nan"}};
            else if (std::isinf(*d))
                doc[key] = {{"t", "f"}, {"v", *d > 0 ? "inf" : "-inf"}};
            else
                doc[key] = {{"t", "f"}, {"v", *d}};
        } else {
            doc[key] = {{"t", "s"}, {"v", std::get<std::string>(value)}};
        }
    }
    // Invalid UTF-8 in a stored string is replaced rather than refused, so saving never throws.
    std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string tmp = path + ".tmp";
    const auto fail = [&](const std::string& what) {
        Debug::LogError("PlayerPrefs: " + what);
        std::remove(tmp.c_str());
        return false;
    };
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + tmp + ": " + std::strerror(errno));
    const char* data = text.data();
    size_t left = text.size();
    std::string failed;
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed = "cannot write " + tmp + ": " + (n < 0 ? std::strerror(errno) : "nothing written");
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (failed.empty() && ::fsync(fd) != 0) failed = "cannot sync " + tmp + ": " + std::strerror(errno);
    if (::close(fd) != 0 && failed.empty()) failed = "cannot close " + tmp + ": " + std::strerror(errno);
    if (!failed.empty()) return fail(failed);
    if (p.beforeReplace) p.beforeReplace();
    if (std::rename(tmp.c_str(), path.c_str()) != 0)
        return fail("cannot replace " + path + " with " + tmp + ": " + std::strerror(errno));
    p.values = std::move(merged);
    p.changed.clear();
    p.clearedAll = false;
    return true;
}

void PlayerPrefs::Reload() {
    PrefsState& p = Prefs();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    p.loaded = false;
    LoadLocked(p);
}

std::string PlayerPrefs::FilePath() { return PathOf(); }

void PlayerPrefs::SetMaxDepth(size_t levels) {
    PrefsState& p = Prefs();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    p.maxDepth = levels > 0 ? levels : kDefaultMaxDepth;
}

void PlayerPrefs::SetBeforeReplaceHook(std::function<void()> hook) {
    PrefsState& p = Prefs();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    p.beforeReplace = std::move(hook);
}

}  // namespace engine
