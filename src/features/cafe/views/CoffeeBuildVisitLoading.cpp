/*
 * Supplies the cafe module's preload list, then on Init runs the callback carried by the opening
 * parameter and lets the module close the view if the parameter asks for that.
 */
#include "features/cafe/views/CoffeeBuildVisitLoading.h"

#include <memory>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildVisitLoadingParam.h"

namespace client {

CoffeeBuildVisitLoading::CoffeeBuildVisitLoading() { HOTFIX_CTOR(CoffeeBuildVisitLoading, 0); }

std::vector<LoadAssetDesc> CoffeeBuildVisitLoading::GetPreloadList(std::any param) {
    HOTFIX_FN(CoffeeBuildVisitLoading, GetPreloadList, 0, param);
    return ModelManager::GetRequired<CoffeeBuildModule>()->GetPreloadResList();
}

void CoffeeBuildVisitLoading::Init(std::any param) {
    HOTFIX_VOID(CoffeeBuildVisitLoading, Init, 0, param);
    UIDialog::Init(param);
    const auto* held = std::any_cast<std::shared_ptr<CoffeeBuildVisitLoadingParam>>(&param);
    // The pointer form of any_cast yields null for an empty or differently typed param instead of
    // throwing; the second test covers a held null pointer.
    if (!held || !*held) return;
    // A copy: the callback may open views that replace this one's parameter.
    std::shared_ptr<CoffeeBuildVisitLoadingParam> loading = *held;
    if (loading->callBack) Global::SafelyInvoke(loading->callBack);
    // Read after the callback has run, so a callback that changes the flag on the shared parameter
    // still decides this.
    if (loading->isAutoClose) ModelManager::GetRequired<CoffeeBuildModule>()->CloseUICafeVisitLoading();
}

HOTFIX_EXPOSE(CoffeeBuildVisitLoading, BaseProxy_GetPreloadList, BaseProxy_Init);

}  // namespace client
