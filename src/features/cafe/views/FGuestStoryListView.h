#pragma once
// "FGuestStoryList": the familiar guests' stories waiting to be played, by guest id and story index;
// a row's button plays the story and the list stays open behind the player. The list closes itself
// once no story is left.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class FGuestModel;
class FGusetSpecialStory;
class NormalCircleList;

class FGuestStoryListView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "FGuestStoryList";

    FGuestStoryListView();
    ~FGuestStoryListView() override;
    void Init(std::any param) override;
    void Refresh();
    void OnDataRefresh(int32_t type, std::any param);
    void OnCellRefresh(engine::GameObject* cell, int32_t index);
    void OnRowClick(engine::GameObject* go);
    void OnCloseClick(engine::GameObject* go);
    // Read by tests: the entries in drawing order.
    std::vector<std::shared_ptr<FGusetSpecialStory>> GetTempList();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(FGuestStoryListView);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A filled cell: the entry it shows and its nodes.
    struct StoryNode {
        std::shared_ptr<FGusetSpecialStory> _data;
        engine::Ref<engine::GameObject> cell, _guestIcon, _guestName, _buttonName, _foodIcon, _button;
    };

    engine::Ref<NormalCircleList> _circleList;
    std::shared_ptr<FGuestModel> _model;
    std::vector<std::shared_ptr<FGusetSpecialStory>> _tempList;
    std::vector<StoryNode> mRows;
    // Read by the list's callbacks, which may come after the view is gone.
    std::shared_ptr<FGuestStoryListView*> mAlive;
};

}  // namespace client
