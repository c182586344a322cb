#pragma once
// "UICafe_VisitorList": the visit records of the player's cafe and the friends leaderboard, two
// tabs over one panel sharing one empty-list text, with the visit-amount node above them.
// Opening acts as a tap on the visitor tab.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class UICafeVistorLeaderboardView;
class UICafeVistorListView;
class VisitAmountNodeItem;

class UICafeVistorUI : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_VisitorList";

    UICafeVistorUI();
    ~UICafeVistorUI() override;
    ClientOrientation GetRequireOrientation() override;
    void Init(std::any param) override;
    void SetData();
    void OnButtonClick(engine::GameObject* go);
    void OnToggleButtonClick(engine::GameObject* toggle, bool isOn);
    engine::GameObject* GetEmptyText();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(UICafeVistorUI);

    // Read by tests.
    UICafeVistorListView* GetVisitorListView();
    UICafeVistorLeaderboardView* GetLeaderboardView();
    VisitAmountNodeItem* GetVisitAmountNodeItem();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> visitAmountNode, imageMask, bg, buttonBack, toggle_0, toggle_1, emptyText, scrollViewLeaderboard,
        scrollViewVisitorList;
    std::unique_ptr<VisitAmountNodeItem> visitAmountNodeItem;
    std::unique_ptr<UICafeVistorLeaderboardView> uICafeVistorLeaderboardView;
    std::unique_ptr<UICafeVistorListView> uICafeVistorListView;
};

}  // namespace client
