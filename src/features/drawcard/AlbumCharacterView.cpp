/*
 * Fills the slots already laid out in the scene with album entries and opens the photo set of the
 * one clicked. Init does its work once, pairing the children of Content with the model's list by
 * index. Each CharacterNode writes its name and counts while being constructed and keeps the frame
 * and the entry. OnCharacterClick searches these nodes to turn the clicked frame back into an id.
 */
#include "features/drawcard/AlbumCharacterView.h"

#include <string>

#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/Transform.h"
#include "features/drawcard/AlbumModel.h"
#include "features/drawcard/DrawCardText.h"
#include "features/drawcard/PeopleData.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// A dead or null parent gives null, so a node that was not found can be passed on as a parent
// without a check at each call.
engine::GameObject* AlbumCharacterNodeUnder(engine::GameObject* parent, const char* name) {
    return engine::IsAlive(parent) ? Global::GetGameObjectNoErrorLog(parent, name) : nullptr;
}

}  // namespace

AlbumCharacter_UI_GameObjects::AlbumCharacter_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    ButtonBack = AlbumCharacterNodeUnder(root, "ButtonBack");
    Content = AlbumCharacterNodeUnder(root, "Content");
    HOTFIX_CTOR(AlbumCharacter_UI_GameObjects, 0, root);
}

void AlbumCharacter_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(AlbumCharacter_UI_GameObjects, Set, 0, obj); }

void AlbumCharacter_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(AlbumCharacter_UI_GameObjects, Set, 1, objs);
}

AlbumCharacter_UIRoot::AlbumCharacter_UIRoot(engine::GameObject* rootObject) : mAlbumCharacter_UI_GameObjects(rootObject) {
    HOTFIX_CTOR(AlbumCharacter_UIRoot, 0, rootObject);
}

AlbumCharacter_UI_GameObjects* AlbumCharacter_UIRoot::GetAlbumCharacter_UI_GameObjects() {
    HOTFIX_FN(AlbumCharacter_UIRoot, GetAlbumCharacter_UI_GameObjects, 0);
    return &mAlbumCharacter_UI_GameObjects;
}

// The entry is moved into the member, so the body has to read people; the parameter is empty by
// then.
AlbumCharacterView::CharacterNode::CharacterNode(engine::GameObject* slot, std::shared_ptr<PeopleData> entry, AlbumModel* model)
    : image(AlbumCharacterNodeUnder(slot, "Frame")), people(std::move(entry)) {
    if (!people || !model) return;
    int32_t owned = 0;
    int32_t total = 0;
    // An entry without a People row is the combined one. It is counted with the first argument
    // true and an id of 0 in place of a character's own id.
    if (people->People) {
        Global::SetItemText(AlbumCharacterNodeUnder(slot, "NameText"), drawcardtext::Localized(people->People->txt_name));
        owned = model->GetOwnedCount(false, people->People->id, 0, false);
        total = model->GetTotalCount(false, people->People->id, 0, false);
    } else {
        // The combined entry keeps the scene's label.
        owned = model->GetOwnedCount(true, 0, 0, false);
        total = model->GetTotalCount(true, 0, 0, false);
    }
    Global::SetItemText(AlbumCharacterNodeUnder(slot, "CountValueText"), std::to_string(owned));
    Global::SetItemText(AlbumCharacterNodeUnder(slot, "CountTotalText"), std::to_string(total));
}

AlbumCharacterView::AlbumCharacterView() { HOTFIX_CTOR(AlbumCharacterView, 0); }

AlbumCharacterView::~AlbumCharacterView() = default;

void AlbumCharacterView::Init(std::any param) {
    HOTFIX_VOID(AlbumCharacterView, Init, 0, param);
    UIDialog::Init(param);
    // Only the base part runs on later calls. This keeps slots from being added and buttons from
    // being registered twice, and it means the counts shown are those of the first Init.
    if (isInitData) return;
    isInitData = true;
    model = ModelManager::GetRequired<AlbumModel>();
    mAlbumCharacter_UIRoot = std::make_unique<AlbumCharacter_UIRoot>(gameObject());
    // Points into the object owned by mAlbumCharacter_UIRoot, so it is valid only as long as that
    // object is.
    AlbumCharacter_UI_GameObjects* nodes = mAlbumCharacter_UIRoot->GetAlbumCharacter_UI_GameObjects();
    RegisterButtonClick(nodes->ButtonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &AlbumCharacterView::OnButtonBackClick));
    engine::GameObject* content = nodes->Content.get();
    if (!engine::IsAlive(content)) return;
    const auto& entries = model->CombinedPeopleDataList();
    engine::Transform* slots = content->transform();
    // Stops at the shorter of the two: with 8 slots and 6 entries the last 2 slots stay as the
    // scene has them, and with 6 slots and 8 entries the last 2 entries are not shown.
    for (int i = 0; i < slots->childCount() && i < static_cast<int>(entries.size()); ++i) {
        characterNodes.emplace_back(slots->GetChild(i)->gameObject(), entries[static_cast<size_t>(i)], model.get());
        // The frame object is registered, not the node's address, so the handler does not depend
        // on where the container keeps its nodes.
        RegisterButtonClick(characterNodes.back().image.get(),
                            DelegateUtils::GameObjectDelegate::Method(this, &AlbumCharacterView::OnCharacterClick));
    }
}

void AlbumCharacterView::OnCharacterClick(engine::GameObject* go) {
    HOTFIX_VOID(AlbumCharacterView, OnCharacterClick, 0, go);
    for (const CharacterNode& node : characterNodes) {
        if (node.image.get() != go || !node.people) continue;
        // The combined entry is passed on as id 0. The explicit uint32_t matters: std::any keeps
        // the exact type, and reading it back as int32_t would fail.
        const uint32_t id = node.people->People ? node.people->People->id : 0;
        UIManager::GetInstance()->Show(AlbumPhotoSet, std::any(id));
        return;
    }
}

void AlbumCharacterView::OnButtonBackClick(engine::GameObject* go) {
    HOTFIX_VOID(AlbumCharacterView, OnButtonBackClick, 0, go);
    UIManager::GetInstance()->Close(GetWindowName());
}

HOTFIX_EXPOSE(AlbumCharacterView, BaseProxy_Init, isInitData);

}  // namespace client
