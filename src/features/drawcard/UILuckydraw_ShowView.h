#pragma once
// The new-card show "uiluckydraw_show". Opened with a draw reply it reveals the drawn items one
// by one by itself (a tap skips the ones that are not new), then opens the single result above
// itself or hands over to the multiple result. Opened with a bag holding "list_pbitemdis" it
// shows those items one per tap, closes, and calls the bag's "ShowNewCardFinishCallback" with
// its "bundle".
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBItemDis;
struct PBShopDrawACK;
}  // namespace tvrprotocol

namespace client {

class UILuckydraw_Show_UIRoot;

class UILuckydraw_ShowView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiluckydraw_show";
    static constexpr const char* REVEAL_STATE = "FX_UI_chouka_tanchu_01";
    static constexpr const char* REVEAL_NEXT_STATE = "FX_UI_chouka_tanchu_02";
    static constexpr int32_t SHOW_SOUND = 5256;
    static constexpr int32_t TOP_LEVEL = 4;

    // Fills the card face of the node with a character's card (the card widgets, on this floor);
    // false when the node has no face.
    using CardInfoShowHook = Hook<bool(engine::GameObject* node, uint32_t characterId, bool isBig, bool isNew)>;
    static inline CardInfoShowHook sCardInfoShowHook{"UILuckydraw_ShowView:CardInfoShow.Set"};

    UILuckydraw_ShowView();
    ~UILuckydraw_ShowView() override;

    void Init(std::any param) override;
    void RefreshShowUI();
    void PlayByIndex(std::any index);
    void AnimatorPlayFinishCallback();
    void OnClickShow(engine::GameObject* go);
    void OnButton_BackCallBack(engine::GameObject* go);
    void UILuckydraw_ShowModelRefresh(int32_t ty, std::any param);
    // The index of the item shown last.
    int32_t GetNextIndex();
    // A character card's quality minus one; 1 for any other item.
    static int32_t GetLevel(const std::shared_ptr<tvrprotocol::PBItemDis>& item);
    void SetText(engine::GameObject* obj, const std::string& des);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assistId);
    void SetSprite(engine::GameObject* obj, int32_t assistId);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(UILuckydraw_ShowView);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    // Shows the effect nodes of a level and plays the background state of a fly number.
    void PlaySky(int32_t level, int32_t flyNumber, bool showLevelOne);

    std::vector<std::shared_ptr<tvrprotocol::PBItemDis>> listPBItemDis;
    std::shared_ptr<tvrprotocol::PBShopDrawACK> mPBShopDrawACK;
    bool isSingleShow = false;
    int32_t nextIndex = 0;
    bool isPass = false;
    bool isSingleComplete = false;
    bool isInitData = false;
    // The end of the list was reached; cleared when an item plays.
    bool isShowEnd = false;
    std::unique_ptr<UILuckydraw_Show_UIRoot> mUILuckydraw_Show_UIRoot;

private:
    void LeaveToDrawView();
};

}  // namespace client
