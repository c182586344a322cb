#pragma once
// "uicommon_collectionconfirm": what the player has just received, as a grid of item icons.
// Opened with a Bundle holding one of "list_pbitemdis", "list_pbitem", "list_dbItemBase" (the
// first present is shown; entries of category or type 0 are neither shown nor counted), an
// optional "title_text" and a "callback" run after the player closes it. Show first presents new
// character cards in the card-show view, which opens this popup when it ends.
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "ui/dialogs/RewardGrid.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIDialog.h"
#include "ui/widgets/ItemNode.h"

namespace tvrprotocol {
struct PBItem;
struct PBItemDis;
}  // namespace tvrprotocol

namespace client {

class UICommonCollectionConfirm : public UIDialog {
public:
    using PBItemDisList = std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>;
    using PBItemList = std::vector<std::shared_ptr<tvrprotocol::PBItem>>;
    using DBItemList = std::vector<std::shared_ptr<DBItemDataBase>>;
    using FinishCallback = Delegate<void(std::shared_ptr<Bundle>)>;

    static constexpr const char* VIEW_NAME = "uicommon_collectionconfirm";
    static constexpr const char* CARD_SHOW_VIEW = "uiluckydraw_show";
    // Keys shared with the card-show view.
    static inline const std::string UICommonCollectionConfirmCallbackStr = "ShowNewCardFinishCallback";
    static inline const std::string list_pbitemdis = "list_pbitemdis";
    static inline const std::string bundle = "bundle";

    UICommonCollectionConfirm();
    static void Show(std::shared_ptr<Bundle> param, bool isShowNewCard);
    static bool IsExistNewCard(std::shared_ptr<Bundle> param);
    static PBItemDisList GetNewCardList(std::shared_ptr<Bundle> param);
    static void ShowNewCardFinishCallback(std::shared_ptr<Bundle> param);
    void Init(std::any param) override;
    void Close() override;

    void OnButtonClick(engine::GameObject* go);
    std::vector<engine::Ref<ItemNode>>& m_ItemNodes();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Close() { UIDialog::Close(); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(UICommonCollectionConfirm);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetPBItemDisList(const PBItemDisList& list);
    void SetData(const PBItemList& list);
    void SetDBItemDataBaseList(const DBItemList& list);
    void ClearItemData();
    void SwitchTransform(int nodeCount);

    dialog_support::RewardGrid mGrid;
    engine::Ref<engine::GameObject> mTitle;
};

}  // namespace client
