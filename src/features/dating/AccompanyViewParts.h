#pragma once
// What the outing's views share: a shown copy of a hidden template at the template's place, the
// child of an element by name, and the event row of an id with the miss logged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/TemplateManager.h"
#include "config/tables/rows/DatingTables.h"
#include "core/Log.h"
#include "core/RecordBounds.h"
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

// How many entries of a server's list of event ids a view builds nodes for, every one built and
// none recycled: no more than the COMPANYEVENT table has events, the rest logged once.
inline size_t EventsShown(size_t listed, std::string_view view, std::string_view field) {
    TemplateManager* tables = TemplateManager::GetInstance();
    const size_t events = tables ? static_cast<size_t>(tables->GetCompanyEventCount()) : 0;
    return records::Shown(listed, events, view, field);
}

}  // namespace client::accompanyview
