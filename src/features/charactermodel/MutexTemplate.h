#pragma once
// The groups of mutually exclusive parts of one model: of each group exactly one part is shown.
// The heroine's groups come from the part-naming scheme and the make-up part counts of the
// tables; a man's single group from his LIVE2D row.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/MakeUpDescType.h"
#include "core/Hotfix.h"
#include "features/charactermodel/Live2DCharacterType.h"

namespace client {

class MutexTemplate {
public:
    using Group = std::vector<std::string>;

    MutexTemplate();
    void Init(Live2DCharacterType type, const std::optional<std::vector<std::string>>& manList);
    // The group of a part; none, logged, for a part in no group.
    std::shared_ptr<const Group> GetMutexList(const std::string& partId);
    // Enters every member not yet known, so a part in two groups belongs to the first.
    void AddToDict(const std::shared_ptr<const Group>& group);
    // The make-up group prefix + 001 .. prefix + (count + 1), numbers at least three digits wide.
    void AddMakeUpGroup(const std::string& prefix, int32_t count);

    std::map<std::string, std::shared_ptr<const Group>> m_dict;

private:
    void AddMakeUpGroupOf(const std::string& prefix, MakeUpDescType kind);
};

}  // namespace client
