#pragma once
// The endless grid as pages that snap into place: a drag or a call turns one page, the content
// eases to the page's place, and the page-changed notification gives the page count and the page
// within it. Every page shows the same slots; the last page's surplus slots stay empty.
#include <cstdint>

#include "core/Hotfix.h"
#include "engine/input/EventInterfaces.h"
#include "ui/lists/InfiniteLoopList.h"

namespace client {

class InfiniteLoopPageList : public InfiniteLoopList, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    using ClickChangePage = Delegate<void()>;
    using PageChanged = Delegate<void(int32_t, int32_t)>;  // total pages, current page

    InfiniteLoopPageList();
    // Templates carry the component by this name, with its editor values.
    static void RegisterComponent();

    int32_t totalPage();
    void GoToPage(int32_t page);
    void GotoPrev();
    void GoToNext();
    int32_t GetPageByLoopPage(int32_t page);
    bool IsDraging();
    void AutoPlay();
    void SetDefaultShow() override;
    int32_t GetDataIndexByShowIndex(int32_t showIndex) override;
    void OnCellCountChange() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    float oncePercent = 0.1f;
    int32_t firstPage = 0;
    int32_t mScaleFactor = 1;
    ClickChangePage OnClickChangePage;
    PageChanged OnPageChanged;
    engine::Vector3 targetLocalPosition();

    void BaseProxy_Start() { InfiniteLoopList::Start(); }
    void BaseProxy_Update() { InfiniteLoopList::Update(); }
    void BaseProxy_SetDefaultShow() { InfiniteLoopList::SetDefaultShow(); }
    int32_t BaseProxy_GetDataIndexByShowIndex(int32_t showIndex) { return InfiniteLoopList::GetDataIndexByShowIndex(showIndex); }
    void BaseProxy_OnCellCountChange() { InfiniteLoopList::OnCellCountChange(); }
    HOTFIX_EXPOSED(InfiniteLoopPageList);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 m_targetLocalPosition;
    engine::Vector2 m_beginDragPos;
    bool m_isDrag = false;
    bool m_linesLogged = false;
};

}  // namespace client
