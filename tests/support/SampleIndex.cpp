/*
 * Builds index texts from the files found in a package folder, so that each row's MD5, CRC and
 * size match the bytes on disk. MakeSampleIndexFiles only reads and returns the texts keyed by
 * package-relative path; WriteSampleIndexFiles stores them beside the files they describe.
 */
#include "support/SampleIndex.h"

#include <algorithm>
#include <optional>
#include <filesystem>
#include <utility>
#include <vector>

#include "config/launch/EncodeTools.h"
#include "config/launch/IndexItemInfo.h"
#include "support/TempDir.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// The launch's index files and their folders.
const std::vector<std::pair<std::string, std::string>> kIndexFiles = {
    {"Configs", "config_index.txt"},
    {"qvn_scripts", "luascript_index.txt"},
    {"templates", "templates_index.txt"},
    {"AssetBundles", "bundle_index.txt"},
};

// Every file of the package is at its first version.
const std::string kVersion = "1";

// Files that belong to the update itself, never to an index.
bool IsUpdateFile(const std::string& relative) {
    // Leaving out the indexes keeps a second run over an unchanged package at the same text. The
    // whole relative path is compared, so sub/config_index.txt is still listed.
    for (const auto& [dir, index] : kIndexFiles)
        if (relative == index) return true;
    const std::string name = fs::path(relative).filename().string();
    // These match the last path component, at any depth. The size check keeps size() - 5 from
    // wrapping on short names.
    return name.rfind("temp_cp_", 0) == 0 || name.rfind("temp_dw_", 0) == 0 ||
           (name.size() >= 5 && name.compare(name.size() - 5, 5, ".temp") == 0);
}

}  // namespace

std::map<std::string, std::string> MakeSampleIndexFiles(const std::string& packageFolder) {
    std::map<std::string, std::string> out;
    for (const auto& [dir, index] : kIndexFiles) {
        const fs::path root = fs::path(packageFolder) / dir;
        // A missing folder gets no entry, while one without files gets an empty text.
        if (!fs::is_directory(root)) continue;
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::string relative = fs::relative(entry.path(), root).generic_string();
            if (!IsUpdateFile(relative)) files.push_back(std::move(relative));
        }
        // Directory iteration has no specified order; sorting makes the text repeatable.
        std::sort(files.begin(), files.end());
        std::string text;
        for (const std::string& relative : files) {
            const std::string bytes = ReadFile(root / relative);
            client::IndexItemInfo item;
            item.mFilePathName = relative;
            item.mFileVersion = kVersion;
            item.mFileMD5 = client::EncodeTools::GetMD5(std::optional<std::string>(bytes));
            item.mCrcFile = client::EncodeTools::GetCRC(std::optional<std::string>(bytes));
            item.mFileSize = static_cast<int64_t>(bytes.size());
            // Rows are joined with nothing between them, so any line ending must come from
            // GetString.
            text += item.GetString();
        }
        out[dir + "/" + index] = text;
    }
    return out;
}

void WriteSampleIndexFiles(const std::string& packageFolder) {
    for (const auto& [relative, text] : MakeSampleIndexFiles(packageFolder))
        WriteFileIfChanged(fs::path(packageFolder) / relative, text);
}

}  // namespace testsupport
