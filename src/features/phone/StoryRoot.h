#pragma once
// The line graph of one conversation: the lines of one event in order, each choice linked to the
// first line of every answer's event and each answer's last line back to the line after the
// choice. A choice made in the present play-through links only the chosen branch.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "features/phone/StoryCellClass.h"

namespace client {

class StoryRoot {
public:
    using CellCallback = std::function<void(const std::shared_ptr<StoryCellClass>&)>;

    // contentId 0: the conversation's first line.
    StoryRoot(uint32_t storyType, uint32_t telephoneId, uint32_t contentId);

    // The first cell becomes present at the first query; none for an empty graph.
    std::shared_ptr<StoryCellClass> GetNowStoryCellClass();
    std::shared_ptr<StoryCellClass> SetNowStoryCellClass(const std::shared_ptr<StoryCellClass>& cell);
    bool IsFinish();
    void SetNewContentRefreshShowCallback(CellCallback callback);

    static uint32_t GetMinContentId(uint32_t storyType, uint32_t telephoneId);
    static uint32_t GetEventId(uint32_t storyType, uint32_t contentId);
    // The ids of every line of the event of contentId, by dialog_id.
    static std::vector<uint32_t> GetSameEventContentIdList(uint32_t storyType, uint32_t telephoneId, uint32_t contentId);

    std::vector<std::shared_ptr<StoryCellClass>> contentCellClassList;
    std::shared_ptr<StoryCellClass> nowStoryCellClass;
    CellCallback newContentRefreshShowCallback;

    HOTFIX_EXPOSED(StoryRoot);

private:
    // The events being built on the way down to this graph, so that an answer leading back into
    // one of them ends the branch instead of building without end.
    StoryRoot(uint32_t storyType, uint32_t telephoneId, uint32_t contentId, std::vector<uint32_t> eventPath);
    void Build(uint32_t storyType, uint32_t telephoneId, uint32_t contentId, std::vector<uint32_t> eventPath);
};

}  // namespace client
