#pragma once
// "uigiftbag_a": every gift of one time-limited group as a node of a grid: those claimed, the
// current one counting down or claimable, those to come. A tap on the claimable gift claims it,
// a tap on another shows its reward's tip. The parameter is the group id; a group the model does
// not hold closes the view at once.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace client {

class GiftBagData;
class GiftBagModel;

class GiftBagView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uigiftbag_a";

    GiftBagView();
    // The count-down "hh:mm:ss" of a span; hours wrap at a day.
    static std::string CountDownText(int64_t seconds);

    void Init(std::any param) override;
    void GiftBagRefresh(int32_t ty, std::any param);
    void OnClickNode(uint32_t ID);
    void OnClickButtonBack(engine::GameObject* obj);
    void UpdateGiftBag();
    void UpdateCollected(bool allCollected);
    // The node of a gift id; none when the group has no such gift.
    engine::GameObject* CellNode(uint32_t giftId);

    uint32_t GroupID = 0;
    int32_t mGiftNum = 0;
    std::shared_ptr<GiftBagData> GiftBag;

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(GiftBagView);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool InitData();
    void InitView();
    void InitBg();
    void InitNode();
    void InitViewSize();
    void MarkReceived(engine::GameObject* node);
    void ShowCountDown(engine::GameObject* node, int64_t seconds);

    engine::Ref<engine::GameObject> mRoot;
    std::shared_ptr<GiftBagModel> mModel;
    std::map<uint32_t, engine::Ref<engine::GameObject>> mDictCellNode;
    engine::Ref<engine::GameObject> mButtonBack;
    engine::Ref<engine::GameObject> mIndividualNode;
    engine::Ref<engine::GameObject> mContentRoot;
    engine::Ref<engine::GameObject> mItemNodeProto;
};

}  // namespace client
