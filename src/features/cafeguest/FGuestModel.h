#pragma once
// The familiar guests. Stand-in (docs/stand-ins.md): the open special orders and the ready
// stories are what a test put in (StandInSet); opening an order and playing a story are recorded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IModel.h"

namespace client {

class FGuestData;

// A guest's special order.
class FGuestOrderData {
public:
    FGuestOrderData();
    // Text 623.
    std::string GetOrderName();
};

// A familiar guest: its id, the icon of its PEOPLE row, its order and the name texts of its
// five stories.
class FGuestData {
public:
    FGuestData();
    std::string GetStoryName(uint32_t index);

    uint32_t Id = 0;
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

private:
    std::vector<std::shared_ptr<FGuestData>> mOrders;
    std::vector<std::shared_ptr<FGusetSpecialStory>> mStories;
};

}  // namespace client
