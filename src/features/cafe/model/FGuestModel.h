#pragma once
// The familiar guests. Stand-in (docs/stand-ins.md): the guest list, the open special orders and
// the ready stories are what a test put in (StandInSet, StandInSetGuests); opening an order and
// playing a story are recorded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IModel.h"

namespace tvrtemplate {
struct PEOPLE;
struct FVISITOR;
}  // namespace tvrtemplate

namespace client {

class FGuestData;

enum class GusetStoryStatus : int32_t { Lock = 0, Story = 1, Order = 2, Completed = 3 };

// One story step of a guest.
class FGuestStoryData {
public:
    FGuestStoryData();
    // The dish icon of the guest's special order (what the test gave).
    uint32_t GetFoodIcon();
    // The step's name: the guest's story name of this index.
    std::string GetStoryName();

    std::weak_ptr<FGuestData> GuestData;
    uint32_t StoryIndex = 0;
    GusetStoryStatus Status = GusetStoryStatus::Lock;
    uint32_t foodIcon = 0;
};

// A guest's special order.
class FGuestOrderData {
public:
    FGuestOrderData();
    // Text 623.
    std::string GetOrderName();
};

// A familiar guest: its id, its PEOPLE and FVISITOR rows (PeopleIcon and storyNameTextIds stand
// in where a test gives no rows), its familiarity, its story steps and its order.
class FGuestData {
public:
    FGuestData();
    // Story 1 to 5 of the FVISITOR row for index 0 to 4, text 0 otherwise.
    std::string GetStoryName(uint32_t index);
    // The familiarity has reached the last step of `unlock_fam`.
    bool IsMaxFamiliar();
    // The `unlock_fam` step of that story, 0 past the end.
    uint32_t GetRequiredFamiliar(uint32_t index);

    uint32_t Id = 0;
    const tvrtemplate::PEOPLE* People = nullptr;
    const tvrtemplate::FVISITOR* Template = nullptr;
    uint32_t Familiarity = 0;
    std::vector<std::shared_ptr<FGuestStoryData>> StoryList;
    uint32_t PeopleIcon = 0;
    std::shared_ptr<FGuestOrderData> OrderDataData;
    std::vector<uint32_t> storyNameTextIds;
};

// A ready story step of a guest.
class FGusetSpecialStory {
public:
    FGusetSpecialStory();
    std::shared_ptr<FGuestData> GuestData;
    uint32_t Index = 0;
};

class FGuestModel : public IModel {
public:
    FGuestModel();
    // The model's own list; the management view sorts it in place.
    std::vector<std::shared_ptr<FGuestData>>& FGuestList();
    bool IsFGuestUnlocked();
    int32_t SpecialOrderCount();
    int32_t SpecialStoryCount();
    // The guests with an open special order, and the ready stories, in list order.
    std::vector<std::shared_ptr<FGuestData>> GetSpecialOrderList();
    std::vector<std::shared_ptr<FGusetSpecialStory>> GetSpecialStoryList();
    void OpenSpecialOrderView(const std::shared_ptr<FGuestOrderData>& order);
    void PlayFGuestStory(const std::shared_ptr<FGuestData>& guest, uint32_t index);

    // Puts the lists in and tells the listeners (type 0).
    void StandInSet(std::vector<std::shared_ptr<FGuestData>> orders,
                    std::vector<std::shared_ptr<FGusetSpecialStory>> stories);

    // Puts the guest list in and tells the listeners (type 0).
    void StandInSetGuests(std::vector<std::shared_ptr<FGuestData>> guests);

private:
    std::vector<std::shared_ptr<FGuestData>> mGuests;
    std::vector<std::shared_ptr<FGuestData>> mOrders;
    std::vector<std::shared_ptr<FGusetSpecialStory>> mStories;
};

}  // namespace client
