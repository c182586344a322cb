/*
 * Builds a linked graph of conversation lines from the config tables and tracks which line is
 * present. Build lists the ids of one event, makes a cell for each, chains them in order, then
 * grafts a nested StoryRoot onto each line with a choice. Only the cells of a nested graph are
 * kept, through the shared pointers in nextStoryCellClass; the nested root itself is dropped once
 * linked. After construction, GetNowStoryCellClass and SetNowStoryCellClass move the present line
 * and notify the callback, and IsFinish reads the links that Build made.
 */
#include "features/phone/StoryRoot.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/tables/rows/PhoneTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "features/phone/FaceTimeModel.h"

namespace client {

namespace {

// Erases the first match and does nothing when the cell is absent, so linkBranch can call it again
// for a second or third answer of the same choice.
void RemoveCell(std::vector<std::shared_ptr<StoryCellClass>>& cells, const std::shared_ptr<StoryCellClass>& cell) {
    auto at = std::find(cells.begin(), cells.end(), cell);
    if (at != cells.end()) cells.erase(at);
}

}  // namespace

StoryRoot::StoryRoot(uint32_t storyType, uint32_t telephoneId, uint32_t contentId) {
    Build(storyType, telephoneId, contentId, {});
    HOTFIX_CTOR(StoryRoot, 0, storyType, telephoneId, contentId);
}

StoryRoot::StoryRoot(uint32_t storyType, uint32_t telephoneId, uint32_t contentId, std::vector<uint32_t> eventPath) {
    Build(storyType, telephoneId, contentId, eventPath);
    HOTFIX_CTOR(StoryRoot, 1, storyType, telephoneId, contentId, eventPath);
}

// Recursive through the private constructor. eventPath is taken by value: each level adds its own
// event to its own copy, so sibling answers may share an event, while an event already open above
// is refused.
void StoryRoot::Build(uint32_t storyType, uint32_t telephoneId, uint32_t contentId, std::vector<uint32_t> eventPath) {
    HOTFIX_VOID(StoryRoot, Build, 0, storyType, telephoneId, contentId, eventPath);
    for (uint32_t id : GetSameEventContentIdList(storyType, telephoneId, contentId))
        if (auto cell = StoryCellClass::Create(storyType, telephoneId, id)) contentCellClassList.push_back(cell);
    // The straight chain comes first; the choice loop below then replaces the links it has
    // branches for. Writing i + 1 < size keeps an empty list from wrapping size - 1 around.
    for (size_t i = 0; i + 1 < contentCellClassList.size(); ++i)
        contentCellClassList[i]->nextStoryCellClass.push_back(contentCellClassList[i + 1]);
    if (contentCellClassList.empty()) return;
    // Has to follow the empty check, since it reads the front cell, and precede the branches,
    // which compare against this event.
    eventPath.push_back(contentCellClassList.front()->storyTemplateBase->eventId);

    auto model = ModelManager::GetRequired<FaceTimeModel>();
    // The nested graph of an answer's first line, or none when it has no cell or would lead back
    // into an event still being built.
    auto branch = [&](uint32_t firstLine) -> std::shared_ptr<StoryRoot> {
        const uint32_t event = GetEventId(storyType, firstLine);
        if (std::find(eventPath.begin(), eventPath.end(), event) != eventPath.end()) {
            Log::LogError("StoryRoot: the answer of line " + std::to_string(firstLine) + " leads back into event " +
                          std::to_string(event));
            return nullptr;
        }
        // The constructor taking a path is private, so std::make_shared could not reach it.
        std::shared_ptr<StoryRoot> nested(new StoryRoot(storyType, telephoneId, firstLine, eventPath));
        return nested->contentCellClassList.empty() ? nullptr : nested;
    };
    for (size_t i = 0; i < contentCellClassList.size(); ++i) {
        const auto& choice = contentCellClassList[i];
        StoryTemplateBase& line = *choice->storyTemplateBase;
        if (line.optionId == 0) continue;
        std::shared_ptr<StoryCellClass> continuation = i + 1 < contentCellClassList.size() ? contentCellClassList[i + 1] : nullptr;
        // Puts a branch between the choice and the line after it. With lines A, B, C, a choice on
        // B and answers X1-X2 and Y1, the chain A-B-C becomes B to X1 and Y1, with X2 and Y1 both
        // leading to C. If no branch can be built, B keeps its direct link to C.
        auto linkBranch = [&](const std::shared_ptr<StoryRoot>& nested) {
            choice->nextStoryCellClass.push_back(nested->contentCellClassList.front());
            if (continuation) {
                RemoveCell(choice->nextStoryCellClass, continuation);
                nested->contentCellClassList.back()->nextStoryCellClass.push_back(continuation);
            }
        };
        // A choice already recorded as made gets one branch, the chosen one; an open choice gets a
        // branch for each answer that can be built.
        if (model->IsCompleteOption(storyType, telephoneId, line.contentId)) {
            const uint32_t chosen = model->GetCompleteOptionSelectContentId(storyType, telephoneId, line.contentId);
            if (chosen == 0) break;  // the record names no branch: the rest keeps its straight chain
            if (auto nested = branch(chosen)) linkBranch(nested);
        } else {
            for (uint32_t first : line.GetNextEventIdListByOptionId())
                if (auto nested = branch(first)) linkBranch(nested);
        }
    }
}

// The first query goes through SetNowStoryCellClass, so it also fires the refresh callback. A
// callback registered after that query is not told of the first line.
std::shared_ptr<StoryCellClass> StoryRoot::GetNowStoryCellClass() {
    HOTFIX_FN(StoryRoot, GetNowStoryCellClass, 0);
    if (!nowStoryCellClass && !contentCellClassList.empty()) SetNowStoryCellClass(contentCellClassList.front());
    return nowStoryCellClass;
}

std::shared_ptr<StoryCellClass> StoryRoot::SetNowStoryCellClass(const std::shared_ptr<StoryCellClass>& cell) {
    HOTFIX_FN(StoryRoot, SetNowStoryCellClass, 0, cell);
    nowStoryCellClass = cell;
    if (newContentRefreshShowCallback) newContentRefreshShowCallback(cell);
    return nullptr;
}

// True only when the present line has no follower and has gone through its own steps. Before the
// first line becomes present, or with an empty graph, it is false.
bool StoryRoot::IsFinish() {
    HOTFIX_FN(StoryRoot, IsFinish, 0);
    return nowStoryCellClass && nowStoryCellClass->nextStoryCellClass.empty() && nowStoryCellClass->IsFinish();
}

void StoryRoot::SetNewContentRefreshShowCallback(CellCallback callback) {
    HOTFIX_VOID(StoryRoot, SetNewContentRefreshShowCallback, 0, callback);
    newContentRefreshShowCallback = std::move(callback);
}

// Goes from the conversation row to its event and then to the line found there under number 1. A
// missing row or another story type gives 0, which callers treat as no line.
uint32_t StoryRoot::GetMinContentId(uint32_t storyType, uint32_t telephoneId) {
    HOTFIX_STATIC_FN(StoryRoot, GetMinContentId, 0, storyType, telephoneId);
    TemplateManager* tables = TemplateManager::GetInstance();
    if (storyType == TemplateConst::MESSAGE) {
        const tvrtemplate::MESSAGE* thread = tables->GetMESSAGEById(telephoneId);
        const tvrtemplate::TEXT* first = thread ? tables->GetTEXTByEventId(thread->event, 1) : nullptr;
        return first ? first->id : 0;
    }
    if (storyType == TemplateConst::TELEPHONE) {
        const tvrtemplate::TELEPHONE* call = tables->GetTELEPHONEById(telephoneId);
        const tvrtemplate::CONTENT* first = call ? tables->GetContentByEventId(call->event, 1) : nullptr;
        return first ? first->id : 0;
    }
    return 0;
}

uint32_t StoryRoot::GetEventId(uint32_t storyType, uint32_t contentId) {
    HOTFIX_STATIC_FN(StoryRoot, GetEventId, 0, storyType, contentId);
    TemplateManager* tables = TemplateManager::GetInstance();
    if (storyType == TemplateConst::MESSAGE) {
        const tvrtemplate::TEXT* row = tables->GetTEXTById(contentId);
        return row ? row->event_id : 0;
    }
    if (storyType == TemplateConst::TELEPHONE) {
        const tvrtemplate::CONTENT* row = tables->GetCONTENTById(contentId);
        return row ? row->event_id : 0;
    }
    return 0;
}

// A contentId of 0 is first replaced by the opening line's id; if that is 0 too, the list is
// empty. Rows with dialog_id 3, 1, 2 come out in the order 1, 2, 3.
std::vector<uint32_t> StoryRoot::GetSameEventContentIdList(uint32_t storyType, uint32_t telephoneId, uint32_t contentId) {
    HOTFIX_STATIC_FN(StoryRoot, GetSameEventContentIdList, 0, storyType, telephoneId, contentId);
    std::vector<uint32_t> out;
    if (contentId == 0) contentId = GetMinContentId(storyType, telephoneId);
    if (contentId == 0) return out;
    const uint32_t event = GetEventId(storyType, contentId);
    TemplateManager* tables = TemplateManager::GetInstance();
    // Takes the rows by value, so sorting leaves the caller's list as it was. Being generic, it
    // serves both row types, and the stable sort keeps rows of equal dialog_id in their given
    // order.
    auto collect = [&](auto rows) {
        std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->dialog_id < b->dialog_id; });
        for (const auto* row : rows)
            if (row) out.push_back(row->id);
    };
    if (storyType == TemplateConst::MESSAGE) {
        collect(tables->GetDictTEXTListByEventId(event));
    } else if (storyType == TemplateConst::TELEPHONE) {
        collect(tables->GetDictCONTENTListByEventId(event));
    }
    return out;
}

HOTFIX_EXPOSE(StoryRoot, contentCellClassList, nowStoryCellClass, GetNowStoryCellClass, IsFinish);

}  // namespace client
