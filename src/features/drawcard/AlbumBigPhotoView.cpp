/*
 * Clones one page per picture from a template in the scene and moves the whole view between the
 * given start position and its own resting place. Init finds the nodes once, builds the pages,
 * starts the growing tweens and leaves the jump to the opening page to a routine at the end of the
 * frame. Clicks are ignored until growth has finished; a later one runs the tweens back, and their
 * end closes the window.
 */
#include "features/drawcard/AlbumBigPhotoView.h"

#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "features/drawcard/AlbumModel.h"
#include "ui/framework/UIManager.h"
#include "ui/tween/DoTweenUtil.h"
#include "ui/widgets/ScrollPage.h"

namespace client {

namespace {

// The reference is passed by value so that it lives in the coroutine's own frame. It is tested
// after the wait because the view may be gone by then.
engine::Routine AlbumBigPhotoAtEndOfFrame(engine::Ref<AlbumBigPhotoView> self) {
    co_await engine::WaitForEndOfFrame();
    if (self) self->GoToCurrentPage();
}

}  // namespace

AlbumBigPhotoView::PhotoNode::PhotoNode(engine::GameObject* node) : page(node) {
    if (!engine::IsAlive(node)) return;
    if (engine::Transform* t = node->transform()->Find("Image")) image = t->gameObject();
}

AlbumBigPhotoView::AlbumBigPhotoView() { HOTFIX_CTOR(AlbumBigPhotoView, 0); }

AlbumBigPhotoView::~AlbumBigPhotoView() = default;

std::vector<LoadAssetDesc> AlbumBigPhotoView::GetPreloadList(std::any param) {
    HOTFIX_FN(AlbumBigPhotoView, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list;
    // The pointer form of any_cast gives null for another type instead of throwing, so an empty or
    // foreign parameter just preloads nothing. The parameter must hold a shared_ptr to OpenParam,
    // not the struct itself.
    const auto* open = std::any_cast<std::shared_ptr<OpenParam>>(&param);
    if (!open || !*open) return list;
    for (tvrtemplate::PICTURE* picture : (*open)->pictures)
        if (picture) list.emplace_back(static_cast<int32_t>(picture->cg), engine::AssetKind::Sprite);
    return list;
}

void AlbumBigPhotoView::CreateNodes() {
    HOTFIX_VOID(AlbumBigPhotoView, CreateNodes, 0);
    scaleRoot = GetItem("Scale");
    imageNodePrefab = GetItem("Photo");
    // The template is set aside under the root, so that it is no page.
    if (imageNodePrefab) {
        imageNodePrefab->transform()->SetParent(gameObject()->transform(), false);
        imageNodePrefab->SetName("_PhotoPrefab");
        // Clones take over the inactive state, which is why Init activates each page.
        imageNodePrefab->SetActive(false);
    }
    contentRoot = GetItem("Content");
    if (engine::GameObject* scroll = GetItem("ScrollView")) scrollPage = scroll->GetComponent<ScrollPage>();
}

void AlbumBigPhotoView::Init(std::any param) {
    HOTFIX_VOID(AlbumBigPhotoView, Init, 0, param);
    UIDialog::Init(param);
    // The lookup runs only once because CreateNodes renames the template, so "Photo" no longer
    // names it afterwards.
    if (!isInitData) {
        isInitData = true;
        CreateNodes();
    }
    const auto* openParam = std::any_cast<std::shared_ptr<OpenParam>>(&param);
    const std::shared_ptr<OpenParam> open = openParam ? *openParam : nullptr;
    currentIndex = open ? open->currentIndex : 0;
    fromPosition = open ? open->fromPosition : engine::Vector3();
    if (open && imageNodePrefab && contentRoot) {
        // A null picture still gets a page, so page numbers match positions in the list. With
        // three pictures and the second one null, index 2 still opens the third.
        for (tvrtemplate::PICTURE* picture : open->pictures) {
            engine::GameObject* page = engine::Instantiate(imageNodePrefab.get(), contentRoot->transform(), false);
            page->SetActive(true);
            page->transform()->SetLocalScale({1, 1, 1});
            page->transform()->SetLocalPosition({0, 0, 0});
            imageNodes.push_back(std::make_unique<PhotoNode>(page));
            PhotoNode* node = imageNodes.back().get();
            if (picture) AlbumModel::sSetCardPictureHook(node->page.get(), picture->id, {});
            RegisterButtonClick(node->image.get(), DelegateUtils::GameObjectDelegate::Method(this, &AlbumBigPhotoView::OnPhotoClick));
        }
    }
    StartCoroutine(AlbumBigPhotoAtEndOfFrame(engine::Ref<AlbumBigPhotoView>(this)));
    if (!scaleRoot) return;
    engine::Transform* t = scaleRoot->transform();
    // The resting place must be read before the root is moved to fromPosition; read afterwards,
    // both ends of the move would be the same point.
    const engine::Vector3 target = t->position();
    t->SetPosition(fromPosition);
    t->SetLocalScale(fromScale);
    // Set before the tween starts, so clicks are blocked from the beginning and the completion
    // callback has the last word.
    isScaling = true;
    engine::Ref<AlbumBigPhotoView> self(this);
    DoTweenUtil::DOScale(scaleRoot.get(), {1, 1, 1}, scaleInDuration, [self] {
        if (self) self->isScaling = false;
    });
    DoTweenUtil::MoveTo(scaleRoot.get(), target, scaleInDuration);
}

void AlbumBigPhotoView::GoToCurrentPage() {
    HOTFIX_VOID(AlbumBigPhotoView, GoToCurrentPage, 0);
    if (scrollPage) scrollPage->GoToPage(currentIndex, false);
}

bool AlbumBigPhotoView::IsScaling() {
    HOTFIX_FN(AlbumBigPhotoView, IsScaling, 0);
    return isScaling;
}

void AlbumBigPhotoView::OnPhotoClick(engine::GameObject* go) {
    HOTFIX_VOID(AlbumBigPhotoView, OnPhotoClick, 0, go);
    if (isScaling || !scaleRoot) return;
    engine::Ref<AlbumBigPhotoView> self(this);
    // Closing waits for the scale tween, so the window stays up while it shrinks. The move below
    // has the same duration and needs no callback of its own.
    DoTweenUtil::DOScale(scaleRoot.get(), {0, 0, 0}, scaleOutDuration, [self] {
        if (self) UIManager::GetInstance()->Close(self->GetWindowName());
    });
    DoTweenUtil::MoveTo(scaleRoot.get(), fromPosition, scaleOutDuration);
}

HOTFIX_EXPOSE(AlbumBigPhotoView, BaseProxy_Init, BaseProxy_GetPreloadList, isInitData, isScaling, currentIndex);

}  // namespace client
