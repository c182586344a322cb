/*
 * Fills a fixed set of companion slots with name, completed and total event counts and a red dot,
 * and opens the event list of the slot that is clicked. The view's Init binds the scene nodes
 * once, registers the buttons, then redraws from the album model. A slot's position in
 * listCharactor is also its index in the model's sorted companion list, and both drawing and
 * clicking depend on that match. The static text, sprite and red dot helpers at the end can be
 * called without a view instance.
 */
#include "features/dating/Company_Album_CharactorListView.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/DatingTables.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/dating/Company_Album_CharactorListModel.h"
#include "features/reddot/RedDotComp.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

namespace {

std::shared_ptr<Company_Album_CharactorListModel> CharactorListAlbum() {
    return ModelManager::GetRequired<Company_Album_CharactorListModel>();
}

// Uses the lookup that does not log a miss, so a layout lacking a node gives an empty reference
// that users have to test for.
engine::Ref<engine::GameObject> CharactorListNode(engine::GameObject* root, const char* name) {
    return engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, name));
}

}  // namespace

// ---- bindings

Company_Album_CharactorList_UIRoot::Company_Album_CharactorList_UIRoot(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Company_Album_CharactorList_UIRoot, 0, root);
}

// Looks the slot nodes up by their names in the layout, where the numbering runs one behind the
// fields: CharacterNode2 is "CharacterNode (1)". A renamed node leaves its reference empty.
void Company_Album_CharactorList_UIRoot::Init(engine::GameObject* root) {
    HOTFIX_VOID(Company_Album_CharactorList_UIRoot, Init, 0, root);
    // Returning here leaves listCharactor unfilled, so the loops over it have no slots to visit.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    ButtonBack = CharactorListNode(root, "ButtonBack");
    CharacterNode1 = CharactorListNode(root, "CharacterNode");
    CharacterNode2 = CharactorListNode(root, "CharacterNode (1)");
    CharacterNode3 = CharactorListNode(root, "CharacterNode (2)");
    CharacterNode4 = CharactorListNode(root, "CharacterNode (3)");
    CharacterNode5 = CharactorListNode(root, "CharacterNode (4)");
    CharacterNode6 = CharactorListNode(root, "CharacterNode (5)");
    // The order matters: position i shows, and when clicked opens, the companion at index i of the
    // model. Missing nodes keep their place as empty references, so the later slots do not shift.
    listCharactor = {CharacterNode1, CharacterNode2, CharacterNode3, CharacterNode4, CharacterNode5, CharacterNode6};
}

void Company_Album_CharactorList_UIRoot::Set(engine::GameObject* obj) { HOTFIX_VOID(Company_Album_CharactorList_UIRoot, Set, 0, obj); }

void Company_Album_CharactorList_UIRoot::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(Company_Album_CharactorList_UIRoot, Set, 1, objs);
}

UICompany_Album_CharacterListCell::UICompany_Album_CharacterListCell(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(UICompany_Album_CharacterListCell, 0, root);
}

void UICompany_Album_CharacterListCell::Init(engine::GameObject* root) {
    HOTFIX_VOID(UICompany_Album_CharacterListCell, Init, 0, root);
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    CountTotalText = CharactorListNode(root, "CountTotalText");
    SlashLine = CharactorListNode(root, "SlashLine");
    CountValueText = CharactorListNode(root, "CountValueText");
    CountText = CharactorListNode(root, "CountText");
    CountTextNode = CharactorListNode(root, "CountTextNode");
    Imagebg = CharactorListNode(root, "Imagebg");
    NameText = CharactorListNode(root, "NameText");
    CharacterImage = CharactorListNode(root, "CharacterImage");
    Mask = CharactorListNode(root, "Mask");
    Frame = CharactorListNode(root, "Frame");
}

void UICompany_Album_CharacterListCell::Set(engine::GameObject* obj) { HOTFIX_VOID(UICompany_Album_CharacterListCell, Set, 0, obj); }

void UICompany_Album_CharacterListCell::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(UICompany_Album_CharacterListCell, Set, 1, objs);
}

// Needs two rows: CCPEOPLE for the album entry and, through its people_id, PEOPLE for the name. If
// either is missing the slot keeps its laid-out look, with no count shown.
void UICompany_Album_CharacterListCell::SetData(uint32_t ccPeopleId) {
    HOTFIX_VOID(UICompany_Album_CharacterListCell, SetData, 0, ccPeopleId);
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::CCPEOPLE* row = tables->GetCCPEOPLE(ccPeopleId);
    const tvrtemplate::PEOPLE* people = row ? tables->GetPeople(row->people_id) : nullptr;
    if (!people) return;
    auto album = CharactorListAlbum();
    Company_Album_CharactorListView::SetText(NameText.get(), people->txt_name);
    // The -1 asks for completed events over all places, to stand beside the total, which also
    // spans the companion's places.
    Company_Album_CharactorListView::SetText(CountValueText.get(),
                                             std::to_string(album->GetCompleteCCEventCountByCCPeopleId(ccPeopleId, -1)));
    Company_Album_CharactorListView::SetText(CountTotalText.get(), std::to_string(album->GetCCEventTotalCount(ccPeopleId)));
    // The count is laid out hidden: a slot without a companion shows no count and no separator.
    Global::ShowItem(CountTextNode.get(), true);
    // The 0 is a filler: for this red dot type ShowRedPoint passes on the companion id alone.
    Company_Album_CharactorListView::ShowRedPoint(gameObject.get(), ERedDotType::Company_Album_ShowPointByCCPeopleId, ccPeopleId, 0);
}

// ---- the view

HOTFIX_EXPOSE(Company_Album_CharactorListView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable);

Company_Album_CharactorListView::Company_Album_CharactorListView() { HOTFIX_CTOR(Company_Album_CharactorListView, 0); }

Company_Album_CharactorListView::~Company_Album_CharactorListView() = default;

// May run more than once on the same view. Binding and button registration happen the first time,
// while the redraw at the end happens on each call and picks up current progress.
void Company_Album_CharactorListView::Init(std::any param) {
    HOTFIX_VOID(Company_Album_CharactorListView, Init, 0, param);
    UIDialog::Init(param);
    // Without this guard a repeated Init would register the click handlers again and replace the
    // bound root.
    if (!isInitData) {
        isInitData = true;
        mCompany_Album_CharactorList_UIRoot = std::make_unique<Company_Album_CharactorList_UIRoot>(gameObject());
        auto* ui = mCompany_Album_CharactorList_UIRoot.get();
        if (ui->ButtonBack)
            RegisterButtonClick(ui->ButtonBack.get(),
                                DelegateUtils::GameObjectDelegate::Method(this, &Company_Album_CharactorListView::OnButtonBackCallBack));
        for (int32_t i = 0; i < static_cast<int32_t>(ui->listCharactor.size()); ++i) {
            engine::GameObject* slot = ui->listCharactor[i].get();
            if (!slot) continue;
            // i is captured by value, so each handler keeps its own slot index after the loop has
            // moved on. A skipped empty slot does not renumber the others.
            RegisterButtonClick(slot, DelegateUtils::GameObjectDelegate([this, i](engine::GameObject*) { OnButtonCharactorCallBack(i); }));
        }
    }
    RefreshShowUI();
}

// Adds the listener under this view's GUID, which is the key OnDisable removes it by. The two
// calls must stay paired, since the delegate is bound to this view object.
void Company_Album_CharactorListView::OnEnable() {
    HOTFIX_VOID(Company_Album_CharactorListView, OnEnable, 0);
    UIDialog::OnEnable();
    CharactorListAlbum()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &Company_Album_CharactorListView::Company_Album_CharactorListModelRefresh));
}

void Company_Album_CharactorListView::OnDisable() {
    HOTFIX_VOID(Company_Album_CharactorListView, OnDisable, 0);
    // Removed before the base class disables the dialog, in the reverse order of OnEnable.
    CharactorListAlbum()->RemoveDelegate(GetGUID());
    UIDialog::OnDisable();
}

void Company_Album_CharactorListView::RefreshShowUI() {
    HOTFIX_VOID(Company_Album_CharactorListView, RefreshShowUI, 0);
    RefreshCharactorListShowUI();
}

// Does nothing until the root is bound, so it is harmless before the first Init has got that far.
void Company_Album_CharactorListView::RefreshCharactorListShowUI() {
    HOTFIX_VOID(Company_Album_CharactorListView, RefreshCharactorListShowUI, 0);
    if (!mCompany_Album_CharactorList_UIRoot) return;
    auto album = CharactorListAlbum();
    const auto& slots = mCompany_Album_CharactorList_UIRoot->listCharactor;
    // Both limits apply, so the smaller of kSlotCount and the number of bound slots ends the loop.
    // With four companions, indexes 0 to 3 are filled and the later slots get id 0 and stay as
    // they are laid out.
    for (int32_t i = 0; i < kSlotCount && i < static_cast<int32_t>(slots.size()); ++i) {
        const uint32_t ccPeopleId = album->GetCCPeoPleIdByIndex(i);
        if (ccPeopleId == 0 || !slots[i]) continue;
        // The cell is a short-lived binder: it finds the slot's child nodes, writes to them and is
        // discarded. What it wrote remains in the scene objects.
        UICompany_Album_CharacterListCell cell(slots[i].get());
        cell.SetData(ccPeopleId);
    }
}

// Uses the same index lookup as the drawing code, so a click opens the companion shown in that
// slot. A slot without a companion ignores the click.
void Company_Album_CharactorListView::OnButtonCharactorCallBack(int32_t index) {
    HOTFIX_VOID(Company_Album_CharactorListView, OnButtonCharactorCallBack, 0, index);
    const uint32_t ccPeopleId = CharactorListAlbum()->GetCCPeoPleIdByIndex(index);
    if (ccPeopleId == 0) return;
    // The dialog parameter is held as a uint32_t CCPEOPLE row id. A std::any cast has to name
    // exactly that type, so changing it here means changing the reader as well.
    UIManager::GetInstance()->Show(UIPaths::UICompany_Album_EventList, std::any(ccPeopleId));
}

void Company_Album_CharactorListView::OnButtonBackCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Company_Album_CharactorListView, OnButtonBackCallBack, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void Company_Album_CharactorListView::Company_Album_CharactorListModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(Company_Album_CharactorListView, Company_Album_CharactorListModelRefresh, 0, ty, param);
}

Company_Album_CharactorList_UIRoot* Company_Album_CharactorListView::GetUIRoot() {
    HOTFIX_FN(Company_Album_CharactorListView, GetUIRoot, 0);
    return mCompany_Album_CharactorList_UIRoot.get();
}

// The payload's shape depends on the type: a bundle with both ids for a place, a bare uint32_t for
// a companion, and an empty std::any for the whole album. Objects without a RedDotComp are passed
// over, so a layout can leave the dot out.
void Company_Album_CharactorListView::ShowRedPoint(engine::GameObject* obj, ERedDotType type, uint32_t ccPeopleId, uint32_t ccPlaceId) {
    HOTFIX_STATIC_VOID(Company_Album_CharactorListView, ShowRedPoint, 0, obj, type, ccPeopleId, ccPlaceId);
    if (!engine::IsAlive(obj) || !obj->GetComponent<RedDotComp>()) return;
    switch (type) {
        case ERedDotType::Company_Album_ShowPointByCCPeopleIdAndCCPlaceId: {
            auto bundle = std::make_shared<Bundle>();
            bundle->SetValue("ccPeopleId", ccPeopleId);
            bundle->SetValue("ccPlaceId", ccPlaceId);
            RedDotComp::SetRedDot(obj, type, std::any(bundle));
            break;
        }
        case ERedDotType::Company_Album_ShowPointByCCPeopleId: RedDotComp::SetRedDot(obj, type, std::any(ccPeopleId)); break;
        case ERedDotType::Company_Album_ShowPointByAllCCPeople: RedDotComp::SetRedDot(obj, type, std::any()); break;
        default: break;
    }
}

// Treats the number as a text id and shows its localized string. A plain count must be turned into
// a string first, as SetData does, or overload resolution would pick this version and look the
// count up as text.
void Company_Album_CharactorListView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_STATIC_VOID(Company_Album_CharactorListView, SetText, 0, obj, languageId);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, TextManager::GetInstance()->GetLocalizationString(languageId, true));
}

// Shows the string as given, without localization. Like its sibling it ignores a dead or missing
// node, so callers can pass an empty reference's pointer.
void Company_Album_CharactorListView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_STATIC_VOID(Company_Album_CharactorListView, SetText, 1, obj, text);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, text);
}

void Company_Album_CharactorListView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_STATIC_VOID(Company_Album_CharactorListView, SetSprite, 0, obj, assetId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, static_cast<int32_t>(assetId), false, {});
}

}  // namespace client
