/*
 * Answers the record lists' questions by asking FaceTimeModel anew on each call, so nothing is
 * cached between a refresh and a row fill. A row index becomes a person through
 * GetPidByPeopleCountIndex, and the person and category then lead to the conversation and the
 * counts. Those indices fit the list only while the records behind the count RefreshList passed
 * are unchanged.
 */
#include "features/phone/PhoneRecordListSupport.h"

#include <any>
#include <utility>

#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/phone/Contacts_IndividualInfoView.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"

namespace client::phonerecords {

namespace {

std::shared_ptr<FaceTimeModel> Records() { return ModelManager::GetRequired<FaceTimeModel>(); }

}  // namespace

std::vector<LoadAssetDesc> Preloads(uint32_t category, std::vector<LoadAssetDesc> list) {
    for (uint32_t icon : Records()->GetOpenMenPlayerBundleIdList(category))
        if (icon != 0) list.emplace_back(static_cast<int32_t>(icon), engine::AssetKind::Sprite);
    return list;
}

void RefreshList(NormalCircleList* list, uint32_t category) {
    if (list) list->RefreshListByCellCount(Records()->GetStoryPpeopleCount(category), false, true);
}

// Two steps: the row index gives the person, then the person gives the conversation that stands
// for the row.
uint32_t RowStory(uint32_t category, int32_t index) {
    auto model = Records();
    return model->GetFirstStoryIdByPid(category, model->GetPidByPeopleCountIndex(category, index));
}

// Total minus completed for the same person and category: 5 conversations with 3 completed give 2,
// and equal counts give 0, which hides the mark in ShowUnfinishedMark.
int32_t Unfinished(uint32_t category, int32_t index) {
    auto model = Records();
    const uint32_t person = model->GetPidByPeopleCountIndex(category, index);
    return model->GetStoryCount(category, person) - model->GetCompleteStoryCount(category, person);
}

void ShowConversation(uint32_t story, uint32_t category, engine::GameObject* head, engine::GameObject* name, engine::GameObject* line) {
    FaceTime_UI_Root::SetMenInfoByStoryId(story, category, head, name, line);
}

void ShowUnfinishedMark(engine::GameObject* mark, int32_t unfinished) { Global::ShowItem(mark, unfinished > 0); }

void OpenPersonPage(uint32_t people, uint32_t category) {
    UIManager::GetInstance()->Show(Contacts_IndividualInfoView::VIEW_NAME,
                                   std::any(Contacts_IndividualInfoView::Contacts_IndividualInfoViewParam(people, category)));
}

}  // namespace client::phonerecords
