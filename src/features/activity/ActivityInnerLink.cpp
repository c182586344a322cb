/*
 * Holds the link a button follows when tapped and passes it to InnerLinkModel. The record is built
 * either from the preset type and param when Start runs, or from text given to
 * SetInnerLinkAtomItem, and the later of the two is what ButtonCallback uses.
 */
#include "features/activity/ActivityInnerLink.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "features/player/InnerLinkModel.h"

namespace client {

ActivityInnerLink::ActivityInnerLink() { HOTFIX_CTOR(ActivityInnerLink, 0); }

void ActivityInnerLink::RegisterComponent() {
    HOTFIX_STATIC_VOID(ActivityInnerLink, RegisterComponent, 0);
    engine::ComponentFactory::Register<ActivityInnerLink>("ActivityInnerLink")
        .Field("innerLinkEnumType", &ActivityInnerLink::innerLinkEnumType)
        .Field("param", &ActivityInnerLink::param);
}

InnerLinkType ActivityInnerLink::GetInnerLinkType() {
    HOTFIX_FN(ActivityInnerLink, GetInnerLinkType, 0);
    return innerLinkEnumType;
}

void ActivityInnerLink::Start() {
    HOTFIX_VOID(ActivityInnerLink, Start, 0);
    if (innerLinkEnumType != InnerLinkType::NONE)
        innerLinkAtomItem = std::make_shared<InnerLinkAtomItem>(innerLinkEnumType, param);
    Global::RegisterButtonClick(gameObject(), DelegateUtils::GameObjectDelegate::Method(this, &ActivityInnerLink::ButtonCallback),
                                true);
}

void ActivityInnerLink::SetInnerLinkAtomItem(const std::string& paramStr) {
    HOTFIX_VOID(ActivityInnerLink, SetInnerLinkAtomItem, 0, paramStr);
    innerLinkAtomItem = std::make_shared<InnerLinkAtomItem>(paramStr);
    // The parsed pair is copied back because Start may still be to come: it would then rebuild the
    // record from these fields and replace this one. With type 0 the fields keep their earlier
    // values, so GetInnerLinkType goes on returning the earlier type.
    if (innerLinkAtomItem->LinkType == 0) return;
    innerLinkEnumType = static_cast<InnerLinkType>(innerLinkAtomItem->LinkType);
    param = innerLinkAtomItem->Param;
}

void ActivityInnerLink::ButtonCallback(engine::GameObject* obj) {
    HOTFIX_VOID(ActivityInnerLink, ButtonCallback, 0, obj);
    if (innerLinkAtomItem) ModelManager::GetRequired<InnerLinkModel>()->TryJumpTo(innerLinkAtomItem);
}

}  // namespace client
