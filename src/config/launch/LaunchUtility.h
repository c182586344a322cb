#pragma once
// Helpers of the launch update.
#include <memory>
#include <string>

#include "config/launch/IndexItemInfo.h"
#include "core/OrderedMap.h"

namespace client {

// A parsed index file: path -> line, in line order.
using IndexTable = OrderedMap<std::string, std::shared_ptr<IndexItemInfo>>;

class LaunchUtility {
public:
    // Every line of an index file that loads (see IndexItemInfo::Load), keyed by its path, in
    // line order. Lines split at LF (a CR before it is trimmed away). A line whose path contains
    // filterPath (when not empty) is left out; so is a path that could lead out of the index's
    // folder (logged: see FileUtility::IsSafeRelativePath); a second line for a path is logged
    // and the first one kept. Never fails: bad lines are skipped.
    static IndexTable ParseIndexFile(const std::string& bytes, const std::string& filterPath);
    // The same for the index file named indexFileName, without the entries that
    // IsRefusedIndexEntry refuses.
    static IndexTable ParseIndexFile(const std::string& bytes, const std::string& filterPath,
                                     const std::string& indexFileName);
    // Whether an entry of the index file indexFileName would overwrite the update's own files:
    // the index itself, a temporary record of the copy or the download ("temp_cp_...",
    // "temp_dw_..." beside it) or a file ending in ".temp" (the safe write's temporary name of
    // another entry). A refusal is logged.
    static bool IsRefusedIndexEntry(const std::string& indexFileName, const std::string& path);
};

}  // namespace client
