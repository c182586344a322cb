#include "features/cafe/model/FGuestModel.h"

#include <utility>

#include "config/TextManager.h"
#include "config/tables/rows/GuestTables.h"
#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

FGuestOrderData::FGuestOrderData() { HOTFIX_CTOR(FGuestOrderData, 0); }

std::string FGuestOrderData::GetOrderName() {
    HOTFIX_FN(FGuestOrderData, GetOrderName, 0);
    return TextManager::GetInstance()->GetLocalizationString(623, true);
}

FGuestData::FGuestData() { HOTFIX_CTOR(FGuestData, 0); }

std::string FGuestData::GetStoryName(uint32_t index) {
    HOTFIX_FN(FGuestData, GetStoryName, 0, index);
    uint32_t textId = index < storyNameTextIds.size() && index < 5 ? storyNameTextIds[index] : 0;
    if (Template && index < 5) {
        const uint32_t names[] = {Template->txt_story1_name, Template->txt_story2_name, Template->txt_story3_name,
                                  Template->txt_story4_name, Template->txt_story5_name};
        textId = names[index];
    }
    return TextManager::GetInstance()->GetLocalizationString(textId, true);
}

bool FGuestData::IsMaxFamiliar() {
    HOTFIX_FN(FGuestData, IsMaxFamiliar, 0);
    return Template && !Template->unlock_fam.empty() && Familiarity >= Template->unlock_fam.back();
}

uint32_t FGuestData::GetRequiredFamiliar(uint32_t index) {
    HOTFIX_FN(FGuestData, GetRequiredFamiliar, 0, index);
    return Template && index < Template->unlock_fam.size() ? Template->unlock_fam[index] : 0;
}

FGuestStoryData::FGuestStoryData() { HOTFIX_CTOR(FGuestStoryData, 0); }

uint32_t FGuestStoryData::GetFoodIcon() {
    HOTFIX_FN(FGuestStoryData, GetFoodIcon, 0);
    return foodIcon;
}

std::string FGuestStoryData::GetStoryName() {
    HOTFIX_FN(FGuestStoryData, GetStoryName, 0);
    auto guest = GuestData.lock();
    return guest ? guest->GetStoryName(StoryIndex) : std::string();
}

FGusetSpecialStory::FGusetSpecialStory() { HOTFIX_CTOR(FGusetSpecialStory, 0); }

FGuestModel::FGuestModel() { HOTFIX_CTOR(FGuestModel, 0); }

std::vector<std::shared_ptr<FGuestData>>& FGuestModel::FGuestList() {
    HOTFIX_FN(FGuestModel, get_FGuestList, 0);
    return mGuests;
}

bool FGuestModel::IsFGuestUnlocked() {
    HOTFIX_FN(FGuestModel, IsFGuestUnlocked, 0);
    return !mGuests.empty();
}

int32_t FGuestModel::SpecialOrderCount() {
    HOTFIX_FN(FGuestModel, SpecialOrderCount, 0);
    return static_cast<int32_t>(mOrders.size());
}

int32_t FGuestModel::SpecialStoryCount() {
    HOTFIX_FN(FGuestModel, SpecialStoryCount, 0);
    return static_cast<int32_t>(mStories.size());
}

std::vector<std::shared_ptr<FGuestData>> FGuestModel::GetSpecialOrderList() {
    HOTFIX_FN(FGuestModel, GetSpecialOrderList, 0);
    return mOrders;
}

std::vector<std::shared_ptr<FGusetSpecialStory>> FGuestModel::GetSpecialStoryList() {
    HOTFIX_FN(FGuestModel, GetSpecialStoryList, 0);
    return mStories;
}

void FGuestModel::OpenSpecialOrderView(const std::shared_ptr<FGuestOrderData>& order) {
    HOTFIX_VOID(FGuestModel, OpenSpecialOrderView, 0, order);
    std::string guest = "?";
    for (const auto& g : mOrders)
        if (g && g->OrderDataData == order) guest = std::to_string(g->Id);
    StandIn::Record("FGuestModel.OpenSpecialOrderView(" + guest + ")");
}

void FGuestModel::PlayFGuestStory(const std::shared_ptr<FGuestData>& guest, uint32_t index) {
    HOTFIX_VOID(FGuestModel, PlayFGuestStory, 0, guest, index);
    StandIn::Record("FGuestModel.PlayFGuestStory(" + std::to_string(guest ? guest->Id : 0) + ", " +
                    std::to_string(index) + ")");
}

void FGuestModel::StandInSet(std::vector<std::shared_ptr<FGuestData>> orders,
                             std::vector<std::shared_ptr<FGusetSpecialStory>> stories) {
    HOTFIX_VOID(FGuestModel, StandInSet, 0, orders, stories);
    mOrders = std::move(orders);
    mStories = std::move(stories);
    InvokeDelegates(0);
}

void FGuestModel::StandInSetGuests(std::vector<std::shared_ptr<FGuestData>> guests) {
    HOTFIX_VOID(FGuestModel, StandInSetGuests, 0, guests);
    mGuests = std::move(guests);
    InvokeDelegates(0);
}

}  // namespace client
