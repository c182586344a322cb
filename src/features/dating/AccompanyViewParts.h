#pragma once
// What the outing's views share: a shown copy of a hidden template at the template's place, the
// child of an element by name, and the event row of an id with the miss logged.
#include <cstdint>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/DatingTables.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/GameActor.h"

namespace client::accompanyview {

inline engine::GameObject* CopyTemplate(engine::GameObject* tmpl) {
    if (!engine::IsAlive(tmpl)) return nullptr;
    engine::GameObject* copy = Global::Instantiate(tmpl);
    if (!copy) return nullptr;
    engine::Transform* from = tmpl->transform();
    engine::Transform* to = copy->transform();
    to->SetParent(from->parent(), false);
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());
    copy->SetActive(true);
    return copy;
}

inline engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
    if (!engine::IsAlive(root)) return nullptr;
    engine::Transform* found = GameActor::FindChildTransform(root->transform(), name);
    return found ? found->gameObject() : nullptr;
}

inline const tvrtemplate::COMPANYEVENT* EventRow(uint32_t id) {
    const tvrtemplate::COMPANYEVENT* row = TemplateManager::GetInstance()->GetCompanyEventById(id);
    if (!row) Log::LogError("MISS ID: [" + std::to_string(id) + "],COMPANYEVENT");
    return row;
}

}  // namespace client::accompanyview
