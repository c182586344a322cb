#pragma once
// "UICafe_Prayer": praying at a visited cafe. It shows the visited player's pray card, the count of
// the paid prayer's item against what it needs, and two prayers: the paid one (once, after a
// confirmation, while the item suffices) and the free one (while the visited cafe has not been
// prayed at for free and is below the free prayers' limit). A sent prayer closes the dialog.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CoffeeBuildModule;
class HugeCard;

class CoffeeBuildPlayerUI : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_Prayer";
    static constexpr const char* BgCollider = "BgCollider";
    static constexpr const char* SingleCard = "SingleCard";
    static constexpr const char* ButtonPrayer_special = "buttonPrayer_special";
    static constexpr const char* ButtonPrayer_normal = "buttonPrayer_normal";
    static constexpr const char* NoticeExpednText = "NoticeExpednText";
    static constexpr const char* NoticItemIconImage = "NoticItemIconImage";

    CoffeeBuildPlayerUI();
    ClientOrientation GetRequireOrientation() override;
    void Init(std::any param) override;
    void SetData();
    void UpdateToggleState();
    void OnButtonClick(engine::GameObject* go);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(CoffeeBuildPlayerUI);

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> bgCollider;
    engine::Ref<HugeCard> singleCard;
    engine::Ref<engine::GameObject> buttonPrayerSpecial, buttonPrayerNormal, noticeExpednText, noticItemIconImage;
    std::shared_ptr<CoffeeBuildModule> model;
};

}  // namespace client
