/*
 * Shows one album entry's pictures in pages of recycled rows and opens the large view for unlocked
 * ones. Init finds the scene nodes on its first run, sorts the entry's cards into one list per
 * quality and calls ShowPhotos; the quality and evolution toggles call it again later. ShowPhotos
 * updates the counts and hands the list to the matching PhotoPage, whose list component then calls
 * OnCell to fill each row through PhotoNodeGroup and PhotoNode. A tap comes back through the
 * callback to OnPhotoClick, which reads the list ShowPhotos last stored in currentShowList.
 */
#include "features/drawcard/AlbumPhotoSetView.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "features/drawcard/AlbumBigPhotoOpenParam.h"
#include "features/drawcard/AlbumModel.h"
#include "features/drawcard/PeopleData.h"
#include "ui/framework/UIManager.h"
#include "ui/input/GrayImage.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

// A dead root or a path that is not in the scene gives null, so a slot or page without some child
// node can still be built; code that uses the result has to test it.
engine::GameObject* AlbumPhotoSetPath(engine::GameObject* root, const char* path) {
    if (!engine::IsAlive(root)) return nullptr;
    engine::Transform* found = root->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

// Picks cg1 before evolution and cg2 after it, the same choice SetCharacter makes for the picture
// id.
tvrtemplate::PICTURE* AlbumPhotoSetPicture(tvrtemplate::CHARACTER* card, bool isBeforeEvolution) {
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!card || !tables) return nullptr;
    return tables->GetPictureByID(isBeforeEvolution ? card->cg1 : card->cg2);
}

}  // namespace

// ---- one photo slot

AlbumPhotoSetView::PhotoNode::PhotoNode(engine::GameObject* slot)
    : root(slot),
      mask(AlbumPhotoSetPath(slot, "Mask")),
      image(AlbumPhotoSetPath(slot, "Mask/CharacterImage")),
      notHaveBeforeEvolution(AlbumPhotoSetPath(slot, "Mask/NotHave_Before")),
      notHaveAfterEvolution(AlbumPhotoSetPath(slot, "Mask/NotHave")) {
    // Without an image node gray stays empty, and SetCharacter then skips the greying.
    if (image) gray = Global::AddComponentIfNotExist<GrayImage>(image.get());
}

// Returns 0 until a card has been set.
uint32_t AlbumPhotoSetView::PhotoNode::GetCharacterID() const { return character ? character->id : 0; }

// Uses the mask rather than the image, because SetCharacter moves and scales the image by each
// picture's own offsets. Without a mask it falls back to a default vector.
engine::Vector3 AlbumPhotoSetView::PhotoNode::GetMiddlePosition() const {
    return mask ? mask->transform()->position() : engine::Vector3();
}

// Refills a slot that may have shown another card: it hides the slot, starts the load, places the
// image and sets the locked look. The card is stored first, so GetCharacterID matches the latest
// call even when the rest is skipped.
void AlbumPhotoSetView::PhotoNode::SetCharacter(tvrtemplate::CHARACTER* card, bool before, bool had) {
    character = card;
    if (!root || !card) return;
    engine::CanvasGroup* group = Global::AddComponentIfNotExist<engine::CanvasGroup>(root.get());
    // Hidden until the loads are done, so the slot does not show its former picture under the new
    // card's state.
    group->SetAlpha(0);
    tvrtemplate::PICTURE* picture = AlbumPhotoSetPicture(card, before);
    const uint32_t pictureId = before ? card->cg1 : card->cg2;
    if (image) {
        // The picture and its background call back once each: the slot shows after both.
        auto loads = std::make_shared<int>(0);
        // The load can finish after the slot is gone, so the callback keeps a Ref and tests it
        // before use. The counter is created anew in each call, so callbacks from an earlier card
        // do not add to this one's count.
        engine::Ref<engine::CanvasGroup> groupRef(group);
        AlbumModel::sSetCardPictureHook(image.get(), pictureId,
                                        LoadAssetByIDCallBack::Bind(root.get(),
                                                                    [loads, groupRef](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) {
                                                                        if (++*loads == 2 && groupRef) groupRef->SetAlpha(1);
                                                                    }));
    }
    if (picture && image) {
        engine::Transform* t = image->transform();
        // Only x and y come from the PICTURE row; z is kept from the node. The offsets replace the
        // earlier position instead of adding to it, so refilling a slot does not make the image
        // drift.
        t->SetLocalPosition({picture->offset_x, picture->offset_y, t->localPosition().z});
        t->SetLocalScale({picture->offset_scale, picture->offset_scale, picture->offset_scale});
    }
    if (gray) gray->SetGray(!had);
    // At most one of the two locked marks is shown, the one for the state on display; an unlocked
    // card hides both, which also clears what the slot's previous card left.
    Global::ShowItem(notHaveBeforeEvolution.get(), before && !had);
    Global::ShowItem(notHaveAfterEvolution.get(), !before && !had);
}

// ---- one row

AlbumPhotoSetView::PhotoNodeGroup::PhotoNodeGroup(engine::GameObject* row, UIDialog* dialog, const ClickPhotoNode& onClick)
    : root(row) {
    // A dead row leaves the group with no slots and a NodeCount of 0.
    if (!engine::IsAlive(row)) return;
    engine::Transform* t = row->transform();
    NodeCount = t->childCount();
    for (int i = 0; i < NodeCount; ++i) {
        engine::GameObject* slot = t->GetChild(i)->gameObject();
        // The click handler below captures the slot's address. Holding each PhotoNode by
        // unique_ptr keeps that address the same while the vector grows.
        photos.push_back(std::make_unique<PhotoNode>(slot));
        PhotoNode* photo = photos.back().get();
        dialog->RegisterButtonClick(slot, DelegateUtils::GameObjectDelegate::Bind(slot, [onClick, photo](engine::GameObject*) {
                                        if (onClick) onClick(photo);
                                    }));
    }
}

// Fills the row with the cards from begin onwards. A begin outside the list is logged and leaves
// the row as it was.
void AlbumPhotoSetView::PhotoNodeGroup::SetGroupData(int32_t begin, const CharacterList& list, bool before, AlbumModel* albumModel) {
    if (begin < 0 || static_cast<size_t>(begin) >= list.size()) {
        Log::LogError("AlbumPhotoNodeGroup.SetGroupData: index out of range.");
        return;
    }
    for (size_t j = 0; j < photos.size(); ++j) {
        const size_t at = static_cast<size_t>(begin) + j;
        // The last row may be only partly filled: with 7 cards and 3 slots, begin 6 fills the
        // first slot, and positions 7 and 8 hide the other two.
        const bool shown = at < list.size();
        Global::ShowItem(photos[j]->root.get(), shown);
        if (!shown) continue;
        // The history is asked for the evolved state when the page shows pictures after evolution,
        // hence the inverted flag.
        const bool had = albumModel && albumModel->HasCard(list[at]->id, !before);
        photos[j]->SetCharacter(list[at], before, had);
    }
}

// ---- one page

AlbumPhotoSetView::PhotoPage::PhotoPage(engine::GameObject* page, uint32_t q, UIDialog* dialog, AlbumModel* model, ClickPhotoNode onClick)
    : root(page), quality(q), onClickPhotoNode(std::move(onClick)), mDialog(dialog), mModel(model) {
    // A page without the list component stays usable but empty: ShowPhotos stores its data and
    // returns.
    if (engine::GameObject* list = AlbumPhotoSetPath(page, "ScrollView")) normalCircle = list->GetComponent<NormalCircleList>();
    if (normalCircle)
        normalCircle->RegisterCellRefresh(
            NormalCircleList::ListCellCallback::Bind(page, [this](engine::GameObject* row, int32_t index) { OnCell(row, index); }));
    // The number of slots in the SingleLineNode row sets how many cards ShowPhotos counts per row.
    // OnCell multiplies by the actual row's own child count, so the rows must have as many
    // children as this node.
    if (engine::GameObject* row = AlbumPhotoSetPath(page, "ScrollView/Viewport/Content/SingleLineNode"))
        pageChildCount = row->transform()->childCount();
}

// Stores the data before the list is refreshed, because OnCell reads characterList and
// isBeforeEvolution whenever a row is filled.
void AlbumPhotoSetView::PhotoPage::ShowPhotos(const CharacterList& list, bool before) {
    characterList = list;
    isBeforeEvolution = before;
    if (!normalCircle) return;
    normalCircle->Clear();
    // Drops the row wrappers of the last showing; OnCell builds them again as rows come in.
    photoGroups.clear();
    // One card per row when the row node was missing or has no children, which also avoids a
    // division by zero.
    const size_t perRow = pageChildCount > 0 ? static_cast<size_t>(pageChildCount) : 1;
    // Rounds up so that leftover cards get a row of their own: 7 cards at 3 per row give (7 + 2) /
    // 3 = 3 rows, and an empty list gives 0.
    const size_t rows = (list.size() + perRow - 1) / perRow;
    normalCircle->RefreshListByCellCount(static_cast<int32_t>(rows), false, true);
}

void AlbumPhotoSetView::PhotoPage::OnCell(engine::GameObject* row, int32_t index) {
    if (!row) return;
    auto it = photoGroups.find(row);
    // A row is wrapped, and its clicks registered, only the first time it turns up after a
    // ShowPhotos; when the list reuses it for another index, just the data changes.
    if (it == photoGroups.end()) it = photoGroups.emplace(row, std::make_unique<PhotoNodeGroup>(row, mDialog, onClickPhotoNode)).first;
    // Row index 2 with 3 slots starts at card 6.
    it->second->SetGroupData(index * it->second->NodeCount, characterList, isBeforeEvolution, mModel);
}

// ---- the view

AlbumPhotoSetView::AlbumPhotoSetView() { HOTFIX_CTOR(AlbumPhotoSetView, 0); }

AlbumPhotoSetView::~AlbumPhotoSetView() = default;

// Finds the nodes and adds the listeners. It must run once per view, since another run would
// append the toggles and pages a second time.
void AlbumPhotoSetView::CreateNodes() {
    HOTFIX_VOID(AlbumPhotoSetView, CreateNodes, 0);
    model = ModelManager::GetRequired<AlbumModel>();
    countOnwed = GetItem("CountValueText");
    countTotal = GetItem("CountTotalText");
    RegisterButtonClick(GetItem("ButtonBack"), DelegateUtils::GameObjectDelegate::Method(this, &AlbumPhotoSetView::OnButtonBackClick));
    engine::Transform* self = gameObject()->transform();
    if (engine::Transform* sections = self->Find("SectionToggle")) {
        for (int i = 0; i < sections->childCount(); ++i) {
            auto node = std::make_unique<SRToggleNode>();
            node->toggle = sections->GetChild(i)->gameObject()->GetComponent<engine::Toggle>();
            // Children are ordered from the highest quality down: child 0 gets 5 (SSR) and child 3
            // gets 2 (N). Reordering them in the scene changes which cards they show.
            node->quality = static_cast<uint32_t>(5 - i);
            SRToggleNode* raw = node.get();
            // The listener captures the node's address, which stays valid because the toggles
            // vector holds it by unique_ptr.
            if (node->toggle) node->toggle->onValueChanged.AddListener(gameObject(), [this, raw](bool isOn) { OnToggleSR(raw, isOn); });
            toggles.push_back(std::move(node));
        }
    }
    if (engine::GameObject* pages = GetItem("Pages")) {
        engine::Transform* t = pages->transform();
        for (int i = 0; i < t->childCount(); ++i)
            photoPages.push_back(std::make_unique<PhotoPage>(t->GetChild(i)->gameObject(), static_cast<uint32_t>(5 - i), this, model.get(),
                                                             [this](PhotoNode* node) { OnPhotoClick(node); }));
    }
    evolutionToggles = GetItem("EvolutionToggle");
    beforeButton = GetItem(evolutionToggles.get(), "Toggle_0");
    afterButton = GetItem(evolutionToggles.get(), "Toggle_1");
    // Both buttons share one handler, which tells them apart by the object passed in.
    for (const auto& button : {beforeButton, afterButton}) {
        auto* toggle = button ? button->GetComponent<engine::Toggle>() : nullptr;
        engine::GameObject* go = button.get();
        if (toggle) toggle->onValueChanged.AddListener(gameObject(), [this, go](bool isOn) { OnBeforeAfterToggle(isOn, go); });
    }
    zeroCardsTip = GetItem("NoneText");
}

// Opens the entry whose people id is in param. It may run again on a view that already has its
// nodes, so everything belonging to the entry is reset here.
void AlbumPhotoSetView::Init(std::any param) {
    HOTFIX_VOID(AlbumPhotoSetView, Init, 0, param);
    UIDialog::Init(param);
    if (!isInitData) {
        isInitData = true;
        CreateNodes();
    }
    // The cast matches only an exact uint32_t. A param of another type, or none, gives id 0, which
    // selects the combined entry.
    const auto* idParam = std::any_cast<uint32_t>(&param);
    const uint32_t id = idParam ? *idParam : 0;
    peopleData = model->GetCombinedPeopleData(id == 0, id);
    characters_N.clear();
    characters_R.clear();
    characters_SR.clear();
    characters_SSR.clear();
    // An id without an entry shows empty sections.
    const bool own = peopleData && peopleData->People;
    if (peopleData) {
        for (tvrtemplate::CHARACTER* card : peopleData->Characters) {
            // The combined entry mixes qualities, but its cards all go into the N list because
            // that is the one section it shows.
            if (!own) {
                characters_N.push_back(card);
                continue;
            }
            switch (card->quality) {
                case AlbumModel::Card_Quality_N: characters_N.push_back(card); break;
                case AlbumModel::Card_Quality_R: characters_R.push_back(card); break;
                case AlbumModel::Card_Quality_SR: characters_SR.push_back(card); break;
                case AlbumModel::Card_Quality_SSR: characters_SSR.push_back(card); break;
                // A card of another quality is logged and left out of every list.
                default: Log::LogError("AlbumAltasView.Init: Unknown quality " + std::to_string(card->quality));
            }
        }
    }
    // The combined entry starts on N, where its cards were put; a character's own entry starts on
    // SSR.
    currentQuality = id == 0 ? AlbumModel::Card_Quality_N : AlbumModel::Card_Quality_SSR;
    for (size_t i = 0; i < toggles.size(); ++i) {
        const bool last = i + 1 == toggles.size();
        // With four toggles, the combined entry shows only the fourth (N), and a character's entry
        // shows the first three.
        if (toggles[i]->toggle) Global::ShowItem(toggles[i]->toggle->gameObject(), id == 0 ? last : !last);
    }
    isBeforeEvolution = true;
    ShowPhotos(true, currentQuality);
    // The combined entry offers no evolution switch, so it stays on the pictures set just above.
    Global::ShowItem(evolutionToggles.get(), id != 0);
}

// Redraws the counts, the page and the empty text for one section. The model's evolved flag is the
// inverse of isBefore.
void AlbumPhotoSetView::ShowPhotos(bool isBefore, uint32_t quality) {
    HOTFIX_VOID(AlbumPhotoSetView, ShowPhotos, 0, isBefore, quality);
    // Quality N stands for the combined entry here, so its counts are taken with isNPC and people
    // id 0. For another quality without an entry, id 0 is looked up as an ordinary character.
    const bool npc = quality == AlbumModel::Card_Quality_N;
    const uint32_t people = npc || !peopleData || !peopleData->People ? 0 : peopleData->People->id;
    Global::SetItemText(countOnwed.get(), std::to_string(model->GetOwnedCount(npc, people, quality, !isBefore)));
    Global::SetItemText(countTotal.get(), std::to_string(model->GetTotalCount(npc, people, quality, !isBefore)));
    const CharacterList* list = &characters_N;
    if (quality == AlbumModel::Card_Quality_R) list = &characters_R;
    if (quality == AlbumModel::Card_Quality_SR) list = &characters_SR;
    if (quality == AlbumModel::Card_Quality_SSR) list = &characters_SSR;
    for (size_t i = 0; i < photoPages.size(); ++i) {
        // The reverse of the 5 - i rule: quality 5 shows page 0 and quality 2 shows page 3. The
        // other pages are hidden and not refilled.
        const bool shown = static_cast<uint32_t>(i) + quality == 5;
        Global::ShowItem(photoPages[i]->root.get(), shown);
        if (shown) photoPages[i]->ShowPhotos(*list, isBefore);
    }
    // OnPhotoClick builds the large view's pictures from this copy, so it has to match the page on
    // display.
    currentShowList = *list;
    Global::ShowItem(zeroCardsTip.get(), list->empty());
}

void AlbumPhotoSetView::OnToggleSR(SRToggleNode* node, bool isOn) {
    HOTFIX_VOID(AlbumPhotoSetView, OnToggleSR, 0, node, isOn);
    // The toggle being switched off reports here too; only the one switched on changes the
    // section.
    if (!isOn || !node) return;
    currentQuality = node->quality;
    ShowPhotos(isBeforeEvolution, currentQuality);
}

void AlbumPhotoSetView::OnBeforeAfterToggle(bool isOn, engine::GameObject* toggle) {
    HOTFIX_VOID(AlbumPhotoSetView, OnBeforeAfterToggle, 0, isOn, toggle);
    if (!isOn) return;
    const bool wanted = toggle == beforeButton.get();
    // Selecting the state already on display does nothing, which spares a reload of the pictures.
    if (wanted == isBeforeEvolution) return;
    isBeforeEvolution = wanted;
    if (toggle) toggle->transform()->SetAsLastSibling();
    ShowPhotos(isBeforeEvolution, currentQuality);
}

void AlbumPhotoSetView::OnPhotoClick(PhotoNode* node) {
    HOTFIX_VOID(AlbumPhotoSetView, OnPhotoClick, 0, node);
    // A locked picture does not open. The check also makes sure that the tapped card passes the
    // same test in the loop below, so an index is found for it.
    if (!node || !model->HasCard(node->GetCharacterID(), !isBeforeEvolution)) return;
    auto open = std::make_shared<AlbumBigPhotoOpenParam>();
    for (tvrtemplate::CHARACTER* card : currentShowList) {
        if (!model->HasCard(card->id, !isBeforeEvolution)) continue;
        open->pictures.push_back(AlbumPhotoSetPicture(card, isBeforeEvolution));
        // The index counts only the unlocked pictures. With cards A, B and C where B is locked,
        // tapping C gives the pictures A and C and index 1.
        if (card->id == node->GetCharacterID()) open->currentIndex = static_cast<int32_t>(open->pictures.size()) - 1;
    }
    open->fromPosition = node->GetMiddlePosition();
    // The parameter travels as a shared_ptr inside std::any, so the receiver has to cast to
    // exactly that type.
    UIManager::GetInstance()->Show(AlbumPhoto, std::any(open));
}

void AlbumPhotoSetView::OnButtonBackClick(engine::GameObject* go) {
    HOTFIX_VOID(AlbumPhotoSetView, OnButtonBackClick, 0, go);
    UIManager::GetInstance()->Close(GetWindowName());
}

HOTFIX_EXPOSE(AlbumPhotoSetView, BaseProxy_Init, isInitData, currentQuality, isBeforeEvolution);

}  // namespace client
