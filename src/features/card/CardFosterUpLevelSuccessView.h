#pragma once
// "uicard_upgradesuccess": a level-up's result, the card before the request against the same
// card in the bag now: both levels with their caps and the gain of each property.
#include <any>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CCardData;

class CardFosterUpLevelSuccessView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uicard_upgradesuccess";

    CardFosterUpLevelSuccessView();

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RefreshAll();
    void OnClickMask(engine::GameObject* go);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(CardFosterUpLevelSuccessView);

    std::shared_ptr<CCardData> mOldCardData;
    std::shared_ptr<CCardData> mNewCardData;
};

}  // namespace client
