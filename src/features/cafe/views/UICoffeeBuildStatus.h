#pragma once
// "uicafe_status": the statistics of the time away and the customer rows in one dialog, with a
// collect button. It takes a parameter record of its own.
#include <any>
#include <map>
#include <memory>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBCafeBusiness;
}
namespace engine {
class Text;
}

namespace client {

class CoffeeStatusGuestNode;

class UICoffeeBuildStatus : public UIDialog {
public:
    class UICoffeeBuildStatusParamData {
    public:
        std::shared_ptr<tvrprotocol::PBCafeBusiness> pBCafeBusiness;
        DelegateUtils::VoidDelegate callback;  // may be none
    };
    static constexpr const char* VIEW_NAME = "uicafe_status";

    UICoffeeBuildStatus();
    ~UICoffeeBuildStatus() override;
    ClientOrientation GetRequireOrientation() override;
    void Init(std::any param) override;
    void SetData();
    void OnButtonCollectCallBack(engine::GameObject* go);

    engine::Ref<engine::Text> offlineTime, zeroEarningTime, earnedMoney;
    engine::Ref<engine::GameObject> guestNode;
    std::map<engine::GameObject*, std::unique_ptr<CoffeeStatusGuestNode>> guestNodesDic;
    std::shared_ptr<UICoffeeBuildStatusParamData> uICoffeeBuildStatusParamData;

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    HOTFIX_EXPOSED(UICoffeeBuildStatus);

protected:
    void Awake() override;
};

}  // namespace client
