/*
 * Keeps typed key-value settings in memory and stores them as one JSON file in the persistent data
 * folder. Each operation on the values takes the lock and calls LoadLocked, which reads the file
 * on first use. Setting and deleting change the map alone; Save writes it to disk by filling a
 * temporary file and renaming it over the old one. Without a data folder the values work in
 * memory, but Save returns false.
 */
#include "engine/PlayerPrefs.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>
#include <variant>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace engine {

namespace {

using Stored = std::variant<int, float, std::string>;

struct PrefsState {
    // Recursive, because Save runs the hook while holding the lock, and the hook may call
    // PlayerPrefs again on the same thread.
    std::recursive_mutex lock;
    bool loaded = false;
    std::string loadedFrom;
    std::map<std::string, Stored> values;
    std::function<void()> beforeReplace;
};

PrefsState& P() {
    // Created on first use, so it is ready even for calls made while other static objects are
    // being initialized.
    static PrefsState p;
    return p;
}

std::string PathOf() {
    const std::string& dir = Application::persistentDataPath();
    if (dir.empty()) return {};
    return (std::filesystem::path(dir) / "prefs.json").string();
}

// The caller must hold the lock.
void LoadLocked(PrefsState& p) {
    std::string path = PathOf();
    // A changed data folder triggers a new load, which drops values not saved under the old one.
    if (p.loaded && p.loadedFrom == path) return;
    // Set before reading, so a missing or unreadable file is not tried again on each access.
    p.loaded = true;
    p.loadedFrom = path;
    p.values.clear();
    if (path.empty()) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    // The false turns exceptions off; a syntax error yields a discarded value instead.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogError("PlayerPrefs: " + path + " is not readable; starting with no stored values");
        return;
    }
    // Each entry holds a type tag t and a value v, such as {"t": "i", "v": 3}. Entries whose tag
    // and value do not match are skipped, and the others still load.
    for (auto& [key, entry] : doc.items()) {
        if (!entry.is_object() || !entry.contains("t") || !entry.contains("v")) continue;
        const std::string t = entry["t"].is_string() ? entry["t"].get<std::string>() : "";
        const auto& v = entry["v"];
        if (t == "i" && v.is_number_integer()) p.values[key] = v.get<int>();
        else if (t == "f" && v.is_number()) p.values[key] = v.get<float>();
        else if (t == "s" && v.is_string()) p.values[key] = v.get<std::string>();
    }
}

template <class T>
T Get(const std::string& key, const T& dft) {
    PrefsState& p = P();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    LoadLocked(p);
    auto it = p.values.find(key);
    if (it == p.values.end()) return dft;
    // The type must match exactly: GetFloat on a key stored as an int returns the default, without
    // converting.
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return dft;  // stored with another type
}

template <class T>
void Set(const std::string& key, const T& value) {
    PrefsState& p = P();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    LoadLocked(p);
    // Replaces the type along with the value, so a key can change from int to string.
    p.values[key] = value;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Set<int>(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set<float>(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set<std::string>(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) {
    PrefsState& p = P();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    LoadLocked(p);
    // True whatever the stored type, so a getter of another type may still return its default.
    return p.values.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    PrefsState& p = P();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    LoadLocked(p);
    p.values.erase(key);
}

void PlayerPrefs::DeleteAll() {
    PrefsState& p = P();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    LoadLocked(p);
    p.values.clear();
}

bool PlayerPrefs::Save() {
    PrefsState& p = P();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    // Loads first, so that saving before any other access does not overwrite the file with an
    // empty map.
    LoadLocked(p);
    std::string path = PathOf();
    if (path.empty()) return false;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : p.values) {
        if (auto* i = std::get_if<int>(&value)) doc[key] = {{"t", "i"}, {"v", *i}};
        else if (auto* f = std::get_if<float>(&value)) doc[key] = {{"t", "f"}, {"v", *f}};
        else doc[key] = {{"t", "s"}, {"v", std::get<std::string>(value)}};
    }
    // Invalid UTF-8 in a stored string is replaced rather than refused, so saving never throws.
    std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    // In the same folder as the target, since rename cannot move a file across file systems.
    std::string tmp = path + ".tmp";
    std::error_code ec;
    // The error code is not checked, because a folder that could not be made shows up when the
    // open fails.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        Debug::LogError("PlayerPrefs: cannot write " + tmp);
        return false;
    }
    const char* data = text.data();
    size_t left = text.size();
    bool ok = true;
    // write may accept fewer bytes than asked, so the loop continues from where it stopped.
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even after a failed
    // write.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Debug::LogError("PlayerPrefs: writing " + tmp + " failed");
        std::remove(tmp.c_str());
        return false;
    }
    // At this point the new file is complete and the old one is still in place.
    if (p.beforeReplace) p.beforeReplace();
    // rename replaces the target in one step, so a reader finds either the old file or the new
    // one.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        Debug::LogError("PlayerPrefs: cannot replace " + path);
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

void PlayerPrefs::Reload() {
    PrefsState& p = P();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    // Makes LoadLocked read the file again, which discards changes that were not saved.
    p.loaded = false;
    LoadLocked(p);
}

std::string PlayerPrefs::FilePath() { return PathOf(); }

void PlayerPrefs::SetBeforeReplaceHook(std::function<void()> hook) {
    PrefsState& p = P();
    std::lock_guard<std::recursive_mutex> guard(p.lock);
    p.beforeReplace = std::move(hook);
}

}  // namespace engine
