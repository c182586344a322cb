#pragma once
// Stored preferences: ints, floats and strings by key, kept in "prefs.json" in the persistent
// folder. Save writes a temporary file and renames it over the old one, so an interrupted save
// leaves the previous file whole.
//
// Two clients may share the folder: a save holds a lock ("prefs.json.lock", a record lock that
// another client's save waits for), reads what the file holds then, and lays this client's own
// changes since its last read or save over it (keys set, deleted, or all deleted), so that
// neither client loses the entries the other saved.
//
// A file that cannot be read or parsed is moved aside ("prefs.json.unreadable-<date>-<time>",
// logged) and never written over, and so is one that nests its values deeper than a limit
// (SetMaxDepth; the file itself nests two levels); numbers keep the exact value the file holds (64-bit integers,
// doubles), and an int or float asked of a value beyond its range gives the default (logged once);
// an entry of no known type is logged and dropped.
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static constexpr size_t kDefaultMaxDepth = 32;

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Returns false (and keeps the old file) when the file cannot be written; the error line names
    // the operation that failed and why. After a save, what the file holds is what is read.
    static bool Save();

    // Forgets what is in memory and reads the file of the current persistent folder again.
    static void Reload();
    static std::string FilePath();
    // Files nested deeper than this many levels of arrays and objects are set aside (a setting;
    // 0 restores the default). Takes effect at the next read.
    static void SetMaxDepth(size_t levels);
    // Tests: called after the temporary file is written and before it replaces the old one.
    static void SetBeforeReplaceHook(std::function<void()> hook);
};

}  // namespace engine
