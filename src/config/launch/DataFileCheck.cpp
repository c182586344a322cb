#include "config/launch/DataFileCheck.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <system_error>

#include "config/launch/EncodeTools.h"
#include "config/launch/FileUtility.h"
#include "config/launch/LaunchUtility.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"

namespace client {

namespace fs = std::filesystem;

namespace {

using Line = std::shared_ptr<IndexItemInfo>;

// The four index files of the launch: folder, index, whether a damaged file is put back (a bundle
// is removed instead: bundles stay in the package).
struct Folder {
    const char* dir;
    const char* index;
    bool copyBack;
};
constexpr Folder kFolders[] = {{"Configs", "config_index.txt", true},
                               {"qvn_scripts", "luascript_index.txt", true},
                               {"templates", "templates_index.txt", true},
                               {"AssetBundles", "bundle_index.txt", false}};

// The temporary records of the copy and the download ("temp_cp_", "temp_dw_" followed by the index
// file's name), which write into the check's stamps and so stand above it.
constexpr const char* kCopyRecord = "temp_cp_";
constexpr const char* kDownloadRecord = "temp_dw_";

std::string Normal(const std::string& path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    return FileUtility::RemoveRedundantSlash(p);
}

// ---- stamps: what a file held when it was last read or written, by its size and times

struct Stamp {
    int64_t size = -1;
    int64_t mtime = 0;  // nanoseconds
    int64_t ctime = 0;
    std::string md5;
    bool Same(const Stamp& o) const { return size == o.size && mtime == o.mtime && ctime == o.ctime; }
};

struct Stamps {
    std::string loadedFrom;  // the writable folder whose stamps these are
    std::map<std::string, Stamp> byKey;
    std::set<std::string> seen;  // looked up or written since the check began
    bool dirty = false;
    int64_t filesRead = 0;
    int64_t bytesRead = 0;
};

Stamps& TheStamps() {
    static Stamps s;
    return s;
}

// The size and times of a regular file (through a link), or false.
bool StatOf(const std::string& file, Stamp& out, std::string& error) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        error = errno == ENOENT ? "Could not find file \"" + file + "\"" : "cannot read " + file + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = file + " is not a file";
        return false;
    }
    out.size = static_cast<int64_t>(st.st_size);
    out.mtime = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    out.ctime = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return true;
}

// "w <path>" for a file of the writable folder, "p <path>" for one of the package; none for any
// other file (never stamped).
std::optional<std::string> KeyOf(const std::string& file) {
    const std::string f = Normal(file);
    const std::string writable = Normal(FileUtility::GetPersistentAssetsPath());
    const std::string packaged = Normal(FileUtility::GetStreamingAssetsPath());
    // The longer root first, should one hold the other.
    std::vector<std::pair<std::string, const char*>> roots = {{writable, "w "}, {packaged, "p "}};
    if (packaged.size() > writable.size()) std::swap(roots[0], roots[1]);
    for (const auto& [root, tag] : roots)
        if (!root.empty() && root.back() == '/' && f.size() > root.size() && f.compare(0, root.size(), root) == 0)
            return tag + f.substr(root.size());
    return std::nullopt;
}

bool IsMD5Text(std::string_view s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsDecimal(std::string_view s, bool allowSign = false) {
    if (allowSign && !s.empty() && s[0] == '-') s.remove_prefix(1);
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string StampsFile() { return FileUtility::GetPersistentAssetsPath(DataFileCheck::STAMPS_FILE); }

// Reads the stamps of the current writable folder, once; a line that does not read is passed
// over (its file is read again).
Stamps& LoadedStamps() {
    Stamps& s = TheStamps();
    const std::string root = FileUtility::GetPersistentAssetsPath();
    if (s.loadedFrom == root) return s;
    s.loadedFrom = root;
    s.byKey.clear();
    s.seen.clear();
    s.dirty = false;
    std::string error;
    std::optional<std::string> bytes = FileUtility::ReadWholeFile(StampsFile(), error);
    if (!bytes) return s;
    std::string_view text(*bytes);
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        line = strings::TrimView(line, " \t\r\n");
        std::vector<std::string_view> f = SplitIndexLine(line);
        if (f.size() != 6 || (f[0] != "w" && f[0] != "p") || f[1].empty() || !IsDecimal(f[2]) || !IsDecimal(f[3], true) ||
            !IsDecimal(f[4], true) || !IsMD5Text(f[5]))
            continue;
        Stamp stamp;
        stamp.size = Global::ToLong(std::string(f[2]));
        stamp.mtime = Global::ToLong(std::string(f[3]));
        stamp.ctime = Global::ToLong(std::string(f[4]));
        stamp.md5 = std::string(f[5]);
        s.byKey[std::string(f[0]) + " " + std::string(f[1])] = std::move(stamp);
    }
    return s;
}

// ---- what the last check left for the launch

struct Unmended {
    std::string dir;
    std::string index;
    std::string path;
};

struct CheckState {
    std::vector<Unmended> unmended;
    std::optional<std::string> notWritable;  // why the writable folder took no write
    bool told = false;
};

CheckState& TheState() {
    static CheckState s;
    return s;
}

// Whether the trimmed line holds every field of an index line in its form: a path, a version, an
// MD5 text, a CRC and a size in decimal. Otherwise its first field (the path it names, if any)
// goes to `name`.
bool WholeLine(std::string_view line, std::string& name) {
    std::vector<std::string_view> f = SplitIndexLine(line);
    if (f.size() >= 5 && !f[0].empty() && IsMD5Text(f[2]) && IsDecimal(f[4])) return true;
    name = std::string(f[0]);
    return false;
}

// An index file or a record of the writable folder: its lines, the paths of the lines that could
// not be read, whether it was there, and the changes the check makes to it.
struct Record {
    std::string file;
    bool there = false;
    IndexTable lines;
    std::set<std::string> unreadable;
    std::set<std::string> dropped;
    IndexTable replaced;

    void Read(const std::string& path, const std::string& indexFileName) {
        file = path;
        std::string error;
        std::optional<std::string> bytes = FileUtility::ReadWholeFile(path, error);
        there = bytes.has_value();
        if (!bytes) return;
        const std::string text = Global::Bytes2String(*bytes);
        std::string whole;
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            std::string_view line(text.data() + at, (end == std::string::npos ? text.size() : end) - at);
            at = end == std::string::npos ? text.size() : end + 1;
            std::string_view trimmed = strings::TrimView(line, " \t\r\n");
            if (trimmed.empty()) continue;
            std::string name;
            if (WholeLine(trimmed, name)) {
                whole.append(line);
                whole += '\n';
            } else if (!name.empty()) {
                unreadable.insert(name);
            }
        }
        lines = LaunchUtility::ParseIndexFile(whole, "", indexFileName);
    }
    const Line* Find(const std::string& path) const {
        if (dropped.count(path)) return nullptr;
        if (const Line* line = replaced.Find(path)) return line;
        return lines.Find(path);
    }
    void Drop(const std::string& path) {
        if (Find(path)) dropped.insert(path);
    }
    bool changed() const { return !dropped.empty() || !replaced.empty(); }
    // Written back (through the safe write) when the check changed it; a record left empty goes.
    // The lines that could not be read go with the rewrite.
    void Save(bool removeWhenEmpty) {
        if (!changed()) return;
        std::string text;
        for (const auto& [path, line] : lines)
            if (const Line* now = Find(path)) text += (*now)->GetString();
        for (const auto& [path, line] : replaced)
            if (!lines.Contains(path) && !dropped.count(path)) text += line->GetString();
        if (text.empty() && removeWhenEmpty) {
            if (::unlink(file.c_str()) != 0 && errno != ENOENT)
                Log::LogError("=== DataFileCheck:CheckIndexFile error, cannot remove [" + file + "]: " + std::strerror(errno) + "!");
            return;
        }
        if (!FileUtility::SafelyWriteFile(file, text))
            Log::LogError("=== DataFileCheck:CheckIndexFile error, cannot write [" + file + "]!");
    }
};

// The three records of the writable folder for one index file.
struct WritableLines {
    Record index, copied, fetched;
    void Read(const std::string& writableRoot, const std::string& indexFileName) {
        index.Read(writableRoot + "/" + indexFileName, indexFileName);
        copied.Read(writableRoot + "/" + kCopyRecord + indexFileName, indexFileName);
        fetched.Read(writableRoot + "/" + kDownloadRecord + indexFileName, indexFileName);
    }
    std::vector<Line> Of(const std::string& path) const {
        std::vector<Line> out;
        for (const Record* record : {&index, &copied, &fetched})
            if (const Line* line = record->Find(path)) out.push_back(*line);
        return out;
    }
};

bool HasSize(const std::vector<Line>& lines, int64_t size) {
    return std::any_of(lines.begin(), lines.end(), [&](const Line& l) { return l->mFileSize == size; });
}

bool HasMD5(const std::vector<Line>& lines, int64_t size, const std::string& md5) {
    return std::any_of(lines.begin(), lines.end(), [&](const Line& l) { return l->mFileSize == size && l->mFileMD5 == md5; });
}

// Whether the file (size and MD5) is one of the lines: the size first, so that a file of no
// line's size is not read. `error` is set when it had to be read and could not be.
bool MatchesOne(const std::string& file, const std::vector<Line>& lines, std::string& error) {
    Stamp now;
    if (!StatOf(file, now, error)) return false;
    if (!HasSize(lines, now.size)) return false;
    std::optional<std::string> md5 = DataFileCheck::GetFileMD5(file, error);
    return md5 && HasMD5(lines, now.size, *md5);
}

// The link inside `root` through which root + "/" + relative leads out of the root: the first
// part of the path that does.
std::optional<std::string> LinkLeadingOut(const std::string& root, const std::string& relative) {
    size_t start = 0;
    while (true) {
        const size_t slash = relative.find('/', start);
        const std::string part = relative.substr(0, slash);
        if (!FileUtility::GetPathInRootFault(root, part).empty()) {
            const std::string path = root + "/" + part;
            std::error_code ec;
            if (fs::is_symlink(fs::symlink_status(path, ec))) return path;
            return std::nullopt;
        }
        if (slash == std::string::npos) return std::nullopt;
        start = slash + 1;
    }
}

// Whether the packaged file is good: its size and MD5 those of the packaged line.
bool GoodPackagedCopy(const std::string& packagedRoot, const std::string& path, const Line* packagedLine) {
    if (!packagedLine || !FileUtility::GetPathInRootFault(packagedRoot, path).empty()) return false;
    std::string error;
    return MatchesOne(packagedRoot + "/" + path, {*packagedLine}, error);
}

// What a line that could not be read names, when it is one of the update's own files (the index,
// a resume record, a temporary file): never a data file.
bool IsUpdateFile(const std::string& indexFileName, const std::string& path) {
    const bool top = path.find('/') == std::string::npos;
    const bool record = path.rfind(kCopyRecord, 0) == 0 || path.rfind(kDownloadRecord, 0) == 0;
    const bool temporary = path.size() >= 5 && path.compare(path.size() - 5, 5, ".temp") == 0;
    return (top && (path == indexFileName || record)) || temporary;
}

std::string Reason(const std::string& error) { return error.empty() ? std::string() : ": " + error; }

}  // namespace

int32_t DataFileCheck::CheckAll() {
    HOTFIX_STATIC_FN(DataFileCheck, CheckAll, 0);
    CheckState& state = TheState();
    state.unmended.clear();
    state.notWritable.reset();
    FileUtility::ClearPassedOverCopies();
    // Where the writable folder is the packaged one (an editor's), there is nothing to put back.
    std::error_code ec;
    if (fs::equivalent(FileUtility::GetPersistentAssetsPath(), FileUtility::GetStreamingAssetsPath(), ec)) return 0;
    const auto began = std::chrono::steady_clock::now();
    Stamps& stamps = LoadedStamps();
    stamps.seen.clear();
    stamps.filesRead = stamps.bytesRead = 0;

    std::string error;
    if (!FileUtility::CanWriteIn(FileUtility::GetPersistentAssetsPath(), error)) {
        state.notWritable = error;
        Log::LogError("=== DataFileCheck:CheckAll error, the writable folder cannot be written (" + error +
                      "): nothing is mended or removed there, and settings will not be kept!");
    } else {
        RemoveLeftovers();
    }
    int32_t mended = 0;
    for (const Folder& folder : kFolders) mended += CheckIndexFile(folder.dir, folder.index, folder.copyBack);

    // Stamps of files that are no longer held go.
    for (auto it = stamps.byKey.begin(); it != stamps.byKey.end();) {
        if (stamps.seen.count(it->first)) {
            ++it;
        } else {
            it = stamps.byKey.erase(it);
            stamps.dirty = true;
        }
    }
    if (!state.notWritable) SaveStamps();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count();
    char megabytes[32];
    std::snprintf(megabytes, sizeof megabytes, "%.1f", static_cast<double>(stamps.bytesRead) / 1048576.0);
    Log::log("=== DataFileCheck:CheckAll, " + std::to_string(stamps.seen.size()) + " files held, " +
             std::to_string(stamps.filesRead) + " of them read (" + megabytes + " MB), " + std::to_string(mended) +
             " mended, in " + std::to_string(ms) + " ms");
    return mended;
}

int32_t DataFileCheck::CheckIndexFile(const std::string& localRelativeDir, const std::string& indexFileName,
                                      bool copyBack) {
    HOTFIX_STATIC_FN(DataFileCheck, CheckIndexFile, 0, localRelativeDir, indexFileName, copyBack);
    CheckState& state = TheState();
    const bool writable = !state.notWritable.has_value();
    const std::string writableRoot = FileUtility::GetPersistentAssetsPath(localRelativeDir);
    const std::string packagedRoot = FileUtility::GetStreamingAssetsPath(localRelativeDir);
    WritableLines own;
    own.Read(writableRoot, indexFileName);
    Record& index = own.index;
    std::string error;
    IndexTable packaged;
    if (std::optional<std::string> bytes = FileUtility::ReadWholeFile(packagedRoot + "/" + indexFileName, error))
        packaged = LaunchUtility::ParseIndexFile(*bytes, "", indexFileName);

    std::vector<std::string> paths;
    std::set<std::string> seen;
    for (const IndexTable* table : {&index.lines, &own.copied.lines, &own.fetched.lines, &packaged})
        for (const auto& [path, line] : *table)
            if (seen.insert(path).second) paths.push_back(path);
    // A file only a line that could not be read names (one the update brought).
    for (const Record* record : {&index, &own.copied, &own.fetched})
        for (const std::string& path : record->unreadable) {
            const std::string fault = FileUtility::GetPathInRootFault(writableRoot, path);
            if ((fault.empty() || fault == "leads out") && !IsUpdateFile(indexFileName, path) && seen.insert(path).second)
                paths.push_back(path);
        }

    int32_t mended = 0;
    for (const std::string& path : paths) {
        const std::string named = localRelativeDir + "/" + path;
        const std::vector<Line> lines = own.Of(path);
        const Line* packagedLine = packaged.Find(path);
        const std::string file = writableRoot + "/" + path;
        std::error_code ec;

        if (!fs::exists(fs::symlink_status(file, ec))) {
            // Missing: the packaged copy is read, and is held against the package's line. Lines
            // of the writable folder that name another version (one the update had brought) give
            // way to the packaged line, or go, so that the download fetches that version again.
            const bool other = std::any_of(lines.begin(), lines.end(),
                                           [&](const Line& l) { return !packagedLine || !l->IsEqual(packagedLine->get()); });
            if (other) {
                if (packagedLine && index.there)
                    index.replaced.Set(path, *packagedLine);
                else
                    index.Drop(path);
                for (Record* record : {&own.copied, &own.fetched}) {
                    const Line* line = record->Find(path);
                    if (line && (!packagedLine || !(*line)->IsEqual(packagedLine->get()))) record->dropped.insert(path);
                }
                Log::LogWarning("=== DataFileCheck:CheckIndexFile warning, [" + named + "] is missing" +
                                (packagedLine ? ": the package's copy is read, its newer version to be fetched again by the update!"
                                              : ": to be fetched again by the update!"));
            }
            if (!packagedLine) continue;
            std::string why;
            if (MatchesOne(packagedRoot + "/" + path, {*packagedLine}, why)) continue;
            const bool missing = why.rfind("Could not find file", 0) == 0;
            for (Record* record : {&own.index, &own.copied, &own.fetched}) record->Drop(path);
            state.unmended.push_back({localRelativeDir, indexFileName, path});
            Log::LogError("=== DataFileCheck:CheckIndexFile error, the package's copy of [" + named + "] " +
                          (missing ? "is missing" : "does not match the package's index line" + Reason(why)) +
                          ": to be fetched by the update!");
            continue;
        }

        // What is wrong with the writable file, or nothing.
        std::string damage;
        const std::string fault = FileUtility::GetPathInRootFault(writableRoot, path);
        if (!fault.empty()) {
            damage = "leads out of its folder";
        } else if (lines.empty()) {
            // No readable line of the writable folder names it: unknown, perhaps the update's.
            std::optional<std::string> md5 = GetFileMD5(file, error);
            Stamp now;
            if (!md5) {
                damage = "cannot be read" + Reason(error);
            } else if (packagedLine && StatOf(file, now, error) && HasMD5({*packagedLine}, now.size, *md5)) {
                continue;  // the packaged version
            } else {
                const bool lost = index.unreadable.count(path) || own.copied.unreadable.count(path) ||
                                  own.fetched.unreadable.count(path);
                Log::LogWarning("=== DataFileCheck:CheckIndexFile warning, [" + named + "] " +
                                (lost ? "has a line in the writable index that could not be read"
                                      : "has no line in the writable index") +
                                ": unknown, not damaged, it is left as it is (the update fetches it again)!");
                continue;
            }
        } else {
            error.clear();
            if (MatchesOne(file, lines, error)) continue;
            damage = error.empty() ? "does not match its index line" : "cannot be read" + Reason(error);
        }

        bool good = GoodPackagedCopy(packagedRoot, path, packagedLine);
        std::optional<std::string> bytes;
        if (good && copyBack && writable) {
            // What is put back must be what was held against the line.
            bytes = FileUtility::ReadWholeFile(packagedRoot + "/" + path, error);
            good = bytes && EncodeTools::GetMD5(bytes) == (*packagedLine)->mFileMD5;
        }
        if (!writable) {
            // Nothing is written: the packaged copy is read in its place for this run.
            if (good) FileUtility::PassOverWritableCopy(named);
            else state.unmended.push_back({localRelativeDir, indexFileName, path});
            Log::LogWarning("=== DataFileCheck:CheckIndexFile warning, [" + named + "] " + damage +
                            (good ? ": the writable folder cannot be written, the package's copy is read in its place!"
                                  : " and the package holds no good copy: the writable folder cannot be written, it stays!"));
            continue;
        }
        // A link that leads out goes itself, never what it leads to.
        std::string gone;
        if (std::optional<std::string> link = LinkLeadingOut(writableRoot, path)) {
            if (::unlink(link->c_str()) != 0) gone = "cannot remove the link " + *link + ": " + std::strerror(errno);
        }
        if (good) {
            // A bundle goes, so that the packaged one is read in its place.
            bool back = gone.empty();
            if (back && copyBack) {
                back = FileUtility::SafelyWriteFile(file, *bytes);
                if (back) NoteWrittenFile(file, (*packagedLine)->mFileMD5);
                else gone = "cannot write " + file;
            } else if (back && fs::exists(fs::symlink_status(file, ec)) && ::unlink(file.c_str()) != 0) {
                back = false;
                gone = "cannot remove " + file + ": " + std::strerror(errno);
            }
            if (!back) {
                FileUtility::PassOverWritableCopy(named);
                Log::LogError("=== DataFileCheck:CheckIndexFile error, [" + named + "] " + damage +
                              " and cannot be put back from the package (" + gone + "): the package's copy is read in its place!");
                continue;
            }
            const Line* had = index.Find(path);
            const bool newer = had && !(*had)->IsEqual(packagedLine->get());
            if (index.there) index.replaced.Set(path, *packagedLine);
            for (Record* record : {&own.copied, &own.fetched}) {
                const Line* line = record->Find(path);
                if (line && !(*line)->IsEqual(packagedLine->get())) record->dropped.insert(path);
            }
            Log::LogWarning("=== DataFileCheck:CheckIndexFile warning, [" + named + "] " + damage +
                            ": put back from the package" +
                            (newer ? ", its newer version to be fetched again by the update!" : "!"));
        } else {
            if (gone.empty() && fs::exists(fs::symlink_status(file, ec)) && ::unlink(file.c_str()) != 0)
                gone = "cannot remove " + file + ": " + std::strerror(errno);
            if (!gone.empty()) {
                state.unmended.push_back({localRelativeDir, indexFileName, path});
                Log::LogError("=== DataFileCheck:CheckIndexFile error, [" + named + "] " + damage +
                              " and the package holds no good copy, but it cannot be removed (" + gone + ")!");
                continue;
            }
            for (Record* record : {&own.index, &own.copied, &own.fetched}) record->Drop(path);
            state.unmended.push_back({localRelativeDir, indexFileName, path});
            Log::LogWarning("=== DataFileCheck:CheckIndexFile warning, [" + named + "] " + damage +
                            " and the package holds no good copy: removed, to be fetched again by the update!");
        }
        ++mended;
    }
    if (writable) {
        index.Save(false);
        own.copied.Save(true);
        own.fetched.Save(true);
    }
    return mended;
}

int32_t DataFileCheck::RemoveLeftovers() {
    HOTFIX_STATIC_FN(DataFileCheck, RemoveLeftovers, 0);
    const std::string root = FileUtility::GetPersistentAssetsPath();
    int32_t removed = 0;
    const auto remove = [&](const fs::path& file, const std::string& what) {
        const std::string shown = Normal(file.string());
        if (::unlink(file.c_str()) != 0) {
            Log::LogError("=== DataFileCheck:RemoveLeftovers error, cannot remove [" + shown + "]: " + std::strerror(errno) + "!");
            return;
        }
        ++removed;
        Log::LogWarning("=== DataFileCheck:RemoveLeftovers warning, removed [" + shown + "]: " + what + "!");
    };
    const auto isTemp = [](const std::string& name) {
        return name.size() > 5 && name.compare(name.size() - 5, 5, ".temp") == 0;
    };
    std::error_code ec;
    // The writable folder itself: the safe write's temporary files (the client version's), and
    // the probe of a launch that stopped before it removed it.
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_directory(ec)) continue;
        if (isTemp(name)) remove(it->path(), "a file an interrupted write left half-written");
        else if (name.rfind(".write_check_", 0) == 0) remove(it->path(), "the probe of an interrupted launch");
    }
    for (const Folder& folder : kFolders) {
        const fs::path dir = fs::path(root) / folder.dir;
        if (!fs::is_directory(fs::symlink_status(dir, ec))) continue;
        // Resume records beside the index: only the index's own stay.
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            const bool record = name.rfind(kCopyRecord, 0) == 0 || name.rfind(kDownloadRecord, 0) == 0;
            const bool own = name == std::string(kCopyRecord) + folder.index ||
                             name == std::string(kDownloadRecord) + folder.index;
            if (record && !own && !isTemp(name) && !it->is_directory(ec))
                remove(it->path(), "a resume record that names no index of its folder");
        }
        // Half-written files anywhere below (no index line may end in ".temp"); links are not followed.
        for (fs::recursive_directory_iterator it(dir, fs::directory_options::none, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_directory(ec) || !isTemp(it->path().filename().string())) continue;
            remove(it->path(), "a file an interrupted write left half-written");
        }
    }
    return removed;
}

std::vector<std::string> DataFileCheck::GetUnmendedFiles() {
    HOTFIX_STATIC_FN(DataFileCheck, GetUnmendedFiles, 0);
    CheckState& state = TheState();
    std::vector<std::string> out;
    std::map<std::string, WritableLines> read;
    std::vector<Unmended> still;
    for (const Unmended& u : state.unmended) {
        const std::string named = u.dir + "/" + u.path;
        const std::string writableRoot = FileUtility::GetPersistentAssetsPath(u.dir);
        auto it = read.find(u.dir);
        if (it == read.end()) {
            it = read.emplace(u.dir, WritableLines()).first;
            it->second.Read(writableRoot, u.index);
        }
        std::string error;
        const std::string file = writableRoot + "/" + u.path;
        std::error_code ec;
        if (!FileUtility::IsWritableCopyPassedOver(named) && FileUtility::GetPathInRootFault(writableRoot, u.path).empty() &&
            fs::is_regular_file(file, ec) && MatchesOne(file, it->second.Of(u.path), error)) {
            Log::log("=== DataFileCheck:GetUnmendedFiles, [" + named + "] was fetched by the update");
            continue;
        }
        still.push_back(u);
        if (std::find(out.begin(), out.end(), named) == out.end()) out.push_back(named);
    }
    state.unmended = std::move(still);
    return out;
}

std::optional<std::string> DataFileCheck::TakeNotWritableNotice() {
    HOTFIX_STATIC_FN(DataFileCheck, TakeNotWritableNotice, 0);
    CheckState& state = TheState();
    if (!state.notWritable || state.told) return std::nullopt;
    state.told = true;
    return state.notWritable;
}

std::optional<std::string> DataFileCheck::GetFileMD5(const std::string& file, std::string& error) {
    HOTFIX_STATIC_FN(DataFileCheck, GetFileMD5, 0, file, HOTFIX_OUT(error));
    error.clear();
    Stamps& stamps = LoadedStamps();
    Stamp before;
    if (!StatOf(file, before, error)) return std::nullopt;
    const std::optional<std::string> key = KeyOf(file);
    if (key) {
        stamps.seen.insert(*key);
        auto it = stamps.byKey.find(*key);
        if (it != stamps.byKey.end() && it->second.Same(before)) return it->second.md5;
    }
    std::optional<std::string> bytes = FileUtility::ReadWholeFile(file, error);
    if (!bytes) {
        if (key && stamps.byKey.erase(*key)) stamps.dirty = true;
        return std::nullopt;
    }
    ++stamps.filesRead;
    stamps.bytesRead += static_cast<int64_t>(bytes->size());
    before.md5 = EncodeTools::GetMD5(bytes);
    // Stamped only when it did not change while it was read.
    Stamp after;
    std::string ignored;
    if (key && StatOf(file, after, ignored) && after.Same(before)) {
        stamps.byKey[*key] = before;
        stamps.dirty = true;
    }
    return before.md5;
}

void DataFileCheck::NoteWrittenFile(const std::string& file, const std::string& md5) {
    HOTFIX_STATIC_VOID(DataFileCheck, NoteWrittenFile, 0, file, md5);
    Stamps& stamps = LoadedStamps();
    const std::optional<std::string> key = KeyOf(file);
    if (!key) return;
    Stamp now;
    std::string error;
    if (!StatOf(file, now, error) || !IsMD5Text(md5)) {
        if (stamps.byKey.erase(*key)) stamps.dirty = true;
        return;
    }
    now.md5 = md5;
    stamps.byKey[*key] = now;
    stamps.seen.insert(*key);
    stamps.dirty = true;
}

void DataFileCheck::ForgetFile(const std::string& file) {
    HOTFIX_STATIC_VOID(DataFileCheck, ForgetFile, 0, file);
    Stamps& stamps = LoadedStamps();
    const std::optional<std::string> key = KeyOf(file);
    if (key && stamps.byKey.erase(*key)) stamps.dirty = true;
}

void DataFileCheck::SaveStamps() {
    HOTFIX_STATIC_VOID(DataFileCheck, SaveStamps, 0);
    Stamps& stamps = LoadedStamps();
    if (!stamps.dirty) return;
    stamps.dirty = false;
    std::string text;
    for (const auto& [key, stamp] : stamps.byKey)
        text += key + " " + std::to_string(stamp.size) + " " + std::to_string(stamp.mtime) + " " + std::to_string(stamp.ctime) +
                " " + stamp.md5 + "\r\n";
    FileUtility::SafelyWriteFile(StampsFile(), text);
}

int64_t DataFileCheck::GetFilesRead() {
    HOTFIX_STATIC_FN(DataFileCheck, GetFilesRead, 0);
    return TheStamps().filesRead;
}

int64_t DataFileCheck::GetBytesRead() {
    HOTFIX_STATIC_FN(DataFileCheck, GetBytesRead, 0);
    return TheStamps().bytesRead;
}

}  // namespace client
