#pragma once
// "album_photo": unlocked card pictures at full size, one page each, swiped between. It grows
// out of the clicked thumbnail in 0.3 s (clicks ignored meanwhile) and a click shrinks it back
// there in 0.2 s and closes it.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "features/drawcard/AlbumBigPhotoOpenParam.h"
#include "ui/framework/UIDialog.h"

namespace client {

class ScrollPage;

class AlbumBigPhotoView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "album_photo";
    using OpenParam = AlbumBigPhotoOpenParam;

    // One page: its click target "Image"; the page node carries the card picture.
    class PhotoNode {
    public:
        explicit PhotoNode(engine::GameObject* page);
        engine::Ref<engine::GameObject> page, image;
    };

    AlbumBigPhotoView();
    ~AlbumBigPhotoView() override;
    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void OnPhotoClick(engine::GameObject* go);
    // The routine's step at the end of the first frame: the pager goes to the page at once.
    void GoToCurrentPage();
    bool IsScaling();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(AlbumBigPhotoView);

private:
    void CreateNodes();

    float scaleInDuration = 0.3f;
    float scaleOutDuration = 0.2f;
    engine::Ref<engine::GameObject> scaleRoot, imageNodePrefab, contentRoot;
    engine::Ref<ScrollPage> scrollPage;
    std::vector<std::unique_ptr<PhotoNode>> imageNodes;
    int32_t currentIndex = 0;
    bool isScaling = false;
    engine::Vector3 fromPosition;
    engine::Vector3 fromScale{0, 0, 1};
    bool isInitData = false;
};

}  // namespace client
