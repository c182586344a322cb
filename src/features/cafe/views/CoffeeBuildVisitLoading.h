#pragma once
// "UICafe_Visit_Loading": shown when a visit's reply has come; the view manager loads the cafe's
// preload assets before it shows, and Init then runs the parameter's callback (the visit enters
// the cafe root dialog) and closes itself when the parameter says so. A parameter of another kind
// leaves it open without running anything.
#include <any>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CoffeeBuildVisitLoading : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_Visit_Loading";

    CoffeeBuildVisitLoading();
    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;

    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(CoffeeBuildVisitLoading);
};

}  // namespace client
