#pragma once
// Base of the serving screen's two lists (cards and dishes) with what they share: the list that
// expands on an upward drag or a tap on "InteractNode" and collapses again, scrolling only while
// expanded (in the collapsed list drags go to the cells), and cells whose long press takes their
// tap away until 0.3 s after the release.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/input/EventData.h"
#include "ui/widgets/GameActor.h"

namespace engine {
class Animation;
}
namespace tvrtemplate {
struct BATTLEUNIT;
}

namespace client {

class BattleServingAuncelStar;
class NormalCircleList;
class UIBattleServing;

class BattleServingBase : public GameActor {
public:
    static constexpr const char* kShowOptionsClip = "UIStage_ShowOptions";
    static constexpr const char* kHideOptionsClip = "UIStage_HideOptions";
    static constexpr float kLongPressSeconds = 0.5f;
    static constexpr float kTapBackSeconds = 0.3f;

    explicit BattleServingBase(engine::GameObject* root);
    ~BattleServingBase() override;
    virtual void SetData(const tvrtemplate::BATTLEUNIT* battleUnit);
    virtual void OnToggleValueChanged(int32_t isOn, int32_t attribute);
    virtual void OnCustomerTalkCallBack();
    virtual void OnButtonClick(engine::GameObject* go);
    virtual void Clear();

    bool IsShowAnimation();
    bool IsDraging();
    int32_t GetSelectIndex();

protected:
    // The cell's data index, read back from its name; -1 for a name that is no number.
    static int32_t CellIndex(engine::GameObject* cell);
    // Expanding and collapsing; `cells` are the list's cells, `scrollArea` the scrolling node.
    void ToggleExpanded(NormalCircleList* list);
    void SetScrollRectFlag(bool flag);
    void SetCellsDragFlag(bool flag);
    void OnDragStart(engine::GameObject* go, engine::PointerEventData* data);
    void OnDragMove(engine::GameObject* go, engine::PointerEventData* data);
    void OnDragEnd(engine::GameObject* go, engine::PointerEventData* data);
    // A list's start over its root: its animation, no property rows or cells yet.
    void StartListAsset();
    // The scroll area of that name below the root; its drags are the list's.
    void BindListScrollView(const std::string& name);
    // The root's property rows "ItemNode1" to "ItemNode<count>", hidden, and the plate's item node
    // shown or hidden.
    void BindPropertyRows(int32_t count, bool plateItemShown);
    // The star balance's view when it is up; none otherwise.
    static BattleServingAuncelStar* StarBalance();
    // Collapsed, not scrolling, nothing picked.
    void ResetListMotion();
    // The cell's tap, drags and long press, registered as a list's cell set-up does.
    void RegisterCell(engine::GameObject* cell);
    // The long press took the cell's tap; it comes back 0.3 s after the release.
    void TakeCellTap(engine::GameObject* cell);
    void GiveCellTapBack(engine::GameObject* cell);
    virtual void OnCellClick(engine::GameObject* cell) = 0;
    virtual void OnCellLongPress(engine::GameObject* cell) = 0;
    virtual void OnCellLongPressRelease(engine::GameObject* cell) = 0;
    // Expanding or collapsing through the list's own operation (PlayCardAnimation, PlayFoodAnimation).
    virtual void PlayListAnimation() = 0;

    UIBattleServing* uIBattleServing = nullptr;
    const tvrtemplate::BATTLEUNIT* battleUnit = nullptr;
    engine::Ref<engine::GameObject> interactNode;
    engine::Ref<engine::GameObject> scrollView;
    engine::Ref<engine::Animation> animation;
    std::vector<engine::Ref<engine::GameObject>> propertyItemNodes;
    std::vector<engine::Ref<engine::GameObject>> cellGos;
    bool isShowAnimation = false;
    bool isDraging = false;
    int32_t selectIndex = -1;
    // Read by timers and callbacks that may outlive the list.
    std::shared_ptr<BattleServingBase*> self;
};

}  // namespace client
