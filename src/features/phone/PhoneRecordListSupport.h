#pragma once
// What the phone's two record lists share, the call log and the messages app: one row per person
// with conversations of the list's category, in the order each first appears among the records,
// showing the representative conversation and the number of unfinished ones.
#include <cstdint>
#include <string>
#include <vector>

#include "config/assets/LoadAssetDesc.h"
#include "engine/scene/GameObject.h"

namespace client {
class NormalCircleList;
}  // namespace client

namespace client::phonerecords {

// The dialog's own preloads and one portrait per person of the category (0: no portrait).
std::vector<LoadAssetDesc> Preloads(uint32_t category, std::vector<LoadAssetDesc> list);

// A row per person of the category, scrolled to the top.
void RefreshList(NormalCircleList* list, uint32_t category);

// The representative conversation of the row's person; 0 when it has none.
uint32_t RowStory(uint32_t category, int32_t index);

// The number of the row's person's conversations not finished yet.
int32_t Unfinished(uint32_t category, int32_t index);
// The portrait, name and line of the conversation.
void ShowConversation(uint32_t story, uint32_t category, engine::GameObject* head, engine::GameObject* name, engine::GameObject* line);
void ShowUnfinishedMark(engine::GameObject* mark, int32_t unfinished);

// The row's person's unfinished conversations: their mark and count (through the view's own
// text setter), and the representative one's portrait, name and line.
template <class Row, class SetText>
void FillRow(const Row& row, uint32_t category, int32_t index, SetText setText) {
    const int32_t unfinished = Unfinished(category, index);
    ShowUnfinishedMark(row.ExclamationIcon.get(), unfinished);
    setText(row.Text_num.get(), std::to_string(unfinished));
    ShowConversation(RowStory(category, index), category, row.HeadIcon.get(), row.NameText.get(), row.RecordText.get());
}

// The person's contact page on the category's tab.
void OpenPersonPage(uint32_t people, uint32_t category);

}  // namespace client::phonerecords
