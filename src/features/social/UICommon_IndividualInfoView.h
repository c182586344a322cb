#pragma once
// "UICommon_IndividualInfo": a read-only card of a player: head (grey when offline), name, level,
// luxury, popularity ("deli") and cafe levels. A tap on the background closes it.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBFriend;
}

namespace client {

class UICommon_IndividualInfoView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICommon_IndividualInfo";
    static constexpr uint32_t kTextLuxury = 614;
    static constexpr uint32_t kTextPopularity = 613;
    static constexpr uint32_t kTextCafe = 612;

    UICommon_IndividualInfoView();
    // Nothing for an absent record.
    static void Show(const std::shared_ptr<tvrprotocol::PBFriend>& info);

    void Init(std::any param) override;

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(UICommon_IndividualInfoView);

protected:
    void Awake() override;

private:
    void OnBg(engine::GameObject* go);

    std::shared_ptr<tvrprotocol::PBFriend> mData;
    engine::Ref<engine::GameObject> mUserHead, mNameText, mLevelText, mLuxLevelText, mPopularityLevelText, mCafeLevelText;
};

}  // namespace client
