/*
 * Turns the bytes of an index file into an ordered table of path and item, one line at a time,
 * dropping the lines that fail a check. The overload with a file name runs the plain one first and
 * then filters its result through IsRefusedIndexEntry. Nothing is kept between calls.
 */
#include "config/launch/LaunchUtility.h"

#include "config/launch/FileUtility.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"

namespace client {

IndexTable LaunchUtility::ParseIndexFile(const std::string& bytes, const std::string& filterPath) {
    HOTFIX_STATIC_FN(LaunchUtility, ParseIndexFile, 0, bytes, filterPath);
    IndexTable table;
    std::string text = Global::Bytes2String(bytes);
    size_t at = 0;
    while (at < text.size()) {
        // For "a\nb" the first pass cuts at 1 and goes on at 2; the second finds no LF, takes the
        // rest and sets at to 3, the size, which ends the loop.
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        auto item = std::make_shared<IndexItemInfo>();
        if (!item->Load(line)) continue;
        if (!filterPath.empty() && item->mFilePathName.find(filterPath) != std::string::npos) continue;
        if (!FileUtility::IsSafeRelativePath(item->mFilePathName)) continue;
        if (table.Contains(item->mFilePathName)) {
            Log::LogError("@ duplicate item: " + item->mFilePathName);
            continue;
        }
        // Copied before the call, because item is moved from in the same argument list.
        std::string key = item->mFilePathName;
        table.TryAdd(key, std::move(item));
    }
    return table;
}

IndexTable LaunchUtility::ParseIndexFile(const std::string& bytes, const std::string& filterPath,
                                         const std::string& indexFileName) {
    HOTFIX_STATIC_FN(LaunchUtility, ParseIndexFile, 1, bytes, filterPath, indexFileName);
    IndexTable table;
    for (const auto& [path, item] : ParseIndexFile(bytes, filterPath))
        if (!IsRefusedIndexEntry(indexFileName, path)) table.TryAdd(path, item);
    return table;
}

bool LaunchUtility::IsRefusedIndexEntry(const std::string& indexFileName, const std::string& path) {
    HOTFIX_STATIC_FN(LaunchUtility, IsRefusedIndexEntry, 0, indexFileName, path);
    // The index name and the records count only at the top level, ".temp" at any depth:
    // "temp_cp_1" and "sub/a.temp" are refused, "sub/temp_cp_1" passes.
    bool topLevel = path.find('/') == std::string::npos;
    bool record = path.rfind("temp_cp_", 0) == 0 || path.rfind("temp_dw_", 0) == 0;
    // The size test comes first, as size() - 5 would wrap around for a shorter path.
    bool temporary = path.size() >= 5 && path.compare(path.size() - 5, 5, ".temp") == 0;
    bool refused = (topLevel && (path == indexFileName || record)) || temporary;
    if (refused)
        Log::LogError("@ LaunchUtility:ParseIndexFile error, refused [" + path + "] of [" + indexFileName +
                      "]: it would overwrite the index, a temporary record or a temporary file!");
    return refused;
}

}  // namespace client
