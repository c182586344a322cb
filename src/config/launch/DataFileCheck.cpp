#include "config/launch/DataFileCheck.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "config/launch/CopyManager.h"
#include "config/launch/DownloadManager.h"
#include "config/launch/EncodeTools.h"
#include "config/launch/FileUtility.h"
#include "config/launch/LaunchUtility.h"
#include "core/Hotfix.h"
#include "core/Log.h"

namespace client {

namespace fs = std::filesystem;

namespace {

using Line = std::shared_ptr<IndexItemInfo>;

// An index file or a record of the writable folder: its lines, whether it was there, and the
// changes the check makes to it.
struct Record {
    std::string file;
    bool there = false;
    IndexTable lines;
    std::set<std::string> dropped;
    IndexTable replaced;

    void Read(const std::string& path, const std::string& indexFileName) {
        file = path;
        std::string error;
        std::optional<std::string> bytes = FileUtility::ReadWholeFile(path, error);
        there = bytes.has_value();
        if (bytes) lines = LaunchUtility::ParseIndexFile(*bytes, "", indexFileName);
    }
    const Line* Find(const std::string& path) const {
        if (dropped.count(path)) return nullptr;
        if (const Line* line = replaced.Find(path)) return line;
        return lines.Find(path);
    }
    bool changed() const { return !dropped.empty() || !replaced.empty(); }
    // Written back (through the safe write) when the check changed it; a record left empty goes.
    void Save(bool removeWhenEmpty) {
        if (!changed()) return;
        std::string text;
        for (const auto& [path, line] : lines)
            if (const Line* now = Find(path)) text += (*now)->GetString();
        for (const auto& [path, line] : replaced)
            if (!lines.Contains(path) && !dropped.count(path)) text += line->GetString();
        if (text.empty() && removeWhenEmpty) {
            std::error_code ec;
            fs::remove(file, ec);
            return;
        }
        if (!FileUtility::SafelyWriteFile(file, text))
            Log::LogError("=== DataFileCheck:CheckIndexFile error, cannot write [" + file + "]!");
    }
};

// Whether the bytes are the file the line names.
bool Matches(const std::optional<std::string>& bytes, const IndexItemInfo& line) {
    return bytes && static_cast<int64_t>(bytes->size()) == line.mFileSize && EncodeTools::GetMD5(bytes) == line.mFileMD5;
}

// Whether the file matches one of the lines: the size is read first, the bytes only when a line
// has that size.
bool MatchesOne(const std::string& file, const std::vector<Line>& lines) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) return false;
    bool sized = false;
    for (const Line& line : lines) sized = sized || line->mFileSize == static_cast<int64_t>(size);
    if (!sized) return false;
    std::string error;
    const std::optional<std::string> bytes = FileUtility::ReadWholeFile(file, error);
    for (const Line& line : lines)
        if (Matches(bytes, *line)) return true;
    return false;
}

bool SameFolder(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

}  // namespace

int32_t DataFileCheck::CheckAll() {
    HOTFIX_STATIC_FN(DataFileCheck, CheckAll, 0);
    // Where the writable folder is the packaged one (an editor's), there is nothing to put back.
    if (SameFolder(FileUtility::GetPersistentAssetsPath(), FileUtility::GetStreamingAssetsPath())) return 0;
    int32_t mended = CheckIndexFile("Configs", "config_index.txt", true);
    mended += CheckIndexFile("qvn_scripts", "luascript_index.txt", true);
    mended += CheckIndexFile("templates", "templates_index.txt", true);
    mended += CheckIndexFile("AssetBundles", "bundle_index.txt", false);
    return mended;
}

int32_t DataFileCheck::CheckIndexFile(const std::string& localRelativeDir, const std::string& indexFileName,
                                      bool copyBack) {
    HOTFIX_STATIC_FN(DataFileCheck, CheckIndexFile, 0, localRelativeDir, indexFileName, copyBack);
    const std::string writableRoot = FileUtility::GetPersistentAssetsPath(localRelativeDir);
    const std::string packagedRoot = FileUtility::GetStreamingAssetsPath(localRelativeDir);
    Record index, copied, fetched;
    index.Read(writableRoot + "/" + indexFileName, indexFileName);
    copied.Read(writableRoot + "/" + CopyManager::TEMP_FILE_PREFIX + indexFileName, indexFileName);
    fetched.Read(writableRoot + "/" + DownloadManager::TEMP_FILE_PREFIX + indexFileName, indexFileName);
    std::string error;
    IndexTable packaged;
    if (std::optional<std::string> bytes = FileUtility::ReadWholeFile(packagedRoot + "/" + indexFileName, error))
        packaged = LaunchUtility::ParseIndexFile(*bytes, "", indexFileName);

    std::vector<std::string> paths;
    std::set<std::string> seen;
    for (const IndexTable* table : {&index.lines, &copied.lines, &fetched.lines, &packaged})
        for (const auto& [path, line] : *table)
            if (seen.insert(path).second) paths.push_back(path);

    int32_t mended = 0;
    for (const std::string& path : paths) {
        std::vector<Line> lines;
        for (const Record* record : {&index, &copied, &fetched})
            if (const Line* line = record->Find(path)) lines.push_back(*line);
        const Line* packagedLine = packaged.Find(path);
        if (lines.empty() && packagedLine) lines.push_back(*packagedLine);
        // A missing file is read from the package, as ever; only what is there is held.
        std::error_code ec;
        if (lines.empty() || !fs::exists(fs::symlink_status(writableRoot + "/" + path, ec))) continue;
        std::optional<std::string> file = FileUtility::GetPathInRoot(writableRoot, path);
        if (!file || !fs::is_regular_file(*file, ec) || MatchesOne(*file, lines)) continue;

        const std::string named = localRelativeDir + "/" + path;
        std::optional<std::string> good;
        if (packagedLine) {
            if (std::optional<std::string> source = FileUtility::GetPathInRoot(packagedRoot, path)) {
                good = FileUtility::ReadWholeFile(*source, error);
                if (!Matches(good, **packagedLine)) good.reset();
            }
        }
        if (good) {
            // A bundle goes, so that the packaged one is read in its place.
            bool back = copyBack ? FileUtility::SafelyWriteFile(*file, *good) : fs::remove(*file, ec);
            if (!back) {
                Log::LogError("=== DataFileCheck:CheckIndexFile error, [" + named +
                              "] does not match its index line and cannot be put back from the package!");
                continue;
            }
            const Line* had = index.Find(path);
            const bool newer = had && !(*had)->IsEqual(packagedLine->get());
            if (index.there) index.replaced.Set(path, *packagedLine);
            for (Record* record : {&copied, &fetched}) {
                const Line* line = record->Find(path);
                if (line && !(*line)->IsEqual(packagedLine->get())) record->dropped.insert(path);
            }
            Log::LogWarning("=== DataFileCheck:CheckIndexFile warning, [" + named +
                            "] does not match its index line: put back from the package" +
                            (newer ? ", its newer version to be fetched again by the update!" : "!"));
        } else {
            fs::remove(*file, ec);
            if (ec) {
                Log::LogError("=== DataFileCheck:CheckIndexFile error, [" + named +
                              "] does not match its index line and cannot be removed: " + ec.message() + "!");
                continue;
            }
            for (Record* record : {&index, &copied, &fetched})
                if (record->Find(path)) record->dropped.insert(path);
            Log::LogWarning("=== DataFileCheck:CheckIndexFile warning, [" + named +
                            "] does not match its index line and the package holds no good copy: removed, to be "
                            "fetched again by the update!");
        }
        ++mended;
    }
    index.Save(false);
    copied.Save(true);
    fetched.Save(true);
    return mended;
}

}  // namespace client
