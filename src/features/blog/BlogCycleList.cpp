/*
 * Lays out a vertical list of rows with differing heights and reuses cells as it scrolls.
 * InitListByCell takes the heights; from these and the content's y, GetStartIndex and GetEndIndex
 * give the range of rows, ResetCellPool retires cells outside it and SetCells finds or makes a
 * cell for each row inside. A cell's object name is its row index, or "pool" once retired, and the
 * steps find cells by that name. mItemCellObjs and mItemCellRefs run in parallel, the refs telling
 * whether a cell still exists. Callbacks belong before InitListByCell, which fills cells at once.
 */
#include "features/blog/BlogCycleList.h"

#include <algorithm>
#include <charconv>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "ui/tween/DoTweenClass.h"

namespace client {

namespace {

// Must not read as a number: ReadIndex has to fail on it, and no row's name may equal it.
constexpr const char* kPoolName = "pool";
// More cells than this are made before a pooled one is reused.
constexpr size_t kCellsBeforeReuse = 20;

// Accepts a name only if all of it is a number: "12" gives 12, while "pool", "3a", an empty name
// and a value beyond int32_t are refused.
bool ReadIndex(const std::string& name, int32_t& out) {
    const char* end = name.data() + name.size();
    auto [p, ec] = std::from_chars(name.data(), end, out);
    return !name.empty() && ec == std::errc() && p == end;
}

// Hides the indicator after the wait and then reports the refresh. The callback is passed by
// address, so one replaced or cleared during the wait is seen in its new state.
engine::Routine TopRefresh(engine::Ref<BlogCycleList> self, engine::Ref<engine::GameObject> indicator, float wait,
                           BlogCycleList::ListTopRefreshCallback* callback) {
    co_await engine::WaitForSeconds(wait);
    // The callback pointer leads into the list itself, so it may be read only while the list
    // exists.
    if (!self) co_return;
    if (indicator) indicator->SetActive(false);
    if (*callback) Global::SafelyInvoke(*callback);
}

}  // namespace

BlogCycleList::BlogCycleList() { HOTFIX_CTOR(BlogCycleList, 0); }

void BlogCycleList::RegisterComponent() {
    HOTFIX_STATIC_VOID(BlogCycleList, RegisterComponent, 0);
    engine::ComponentFactory::RegisterEnum<ListDirection>({{"UpDown", ListDirection::UpDown}, {"LeftRight", ListDirection::LeftRight}});
    // The quoted names are what the factory knows the fields by; renaming a member does not change
    // them.
    engine::ComponentFactory::Register<BlogCycleList>("BlogCycleList")
        .Base<engine::Behaviour>()
        .Field("tips", &BlogCycleList::tips)
        .Field("spacingY", &BlogCycleList::spacingY)
        .Field("isSetSVHeight", &BlogCycleList::isSetSVHeight)
        .Field("mTopRefreshGO", &BlogCycleList::mTopRefreshGO)
        .Field("mTopRefreshHeight", &BlogCycleList::mTopRefreshHeight)
        .Field("mListDirection", &BlogCycleList::mListDirection);
}

void BlogCycleList::RegisterCellRefresh(ListCellCallback callback) {
    HOTFIX_VOID(BlogCycleList, RegisterCellRefresh, 0, callback);
    cellRefreshCallback = std::move(callback);
}

void BlogCycleList::RegisterInitListCellCallback(ListCellInitCallback callback) {
    HOTFIX_VOID(BlogCycleList, RegisterInitListCellCallback, 0, callback);
    cellInitCallback = std::move(callback);
}

void BlogCycleList::RegisterTopRefreshCallback(ListTopRefreshCallback callback) {
    HOTFIX_VOID(BlogCycleList, RegisterTopRefreshCallback, 0, callback);
    TopRefreshCallback = std::move(callback);
}

void BlogCycleList::RegisterScrollRectonValueChangedcellRefreshCallback(ScrollPositionCallback callback) {
    HOTFIX_VOID(BlogCycleList, RegisterScrollRectonValueChangedcellRefreshCallback, 0, callback);
    scrollCallback = std::move(callback);
}

const std::vector<engine::GameObject*>& BlogCycleList::ItemCellObjs() {
    HOTFIX_FN(BlogCycleList, ItemCellObjs, 0);
    return mItemCellObjs;
}

const std::vector<engine::GameObject*>& BlogCycleList::ItemCellPool() {
    HOTFIX_FN(BlogCycleList, ItemCellPool, 0);
    return mItemCellPool;
}

void BlogCycleList::Start() {
    HOTFIX_VOID(BlogCycleList, Start, 0);
    // InitListByCell may have run the setup before Start. A second run would add the listener
    // twice and could take a live cell as the template.
    if (!isInit) InitList();
}

void BlogCycleList::OnDestroy() {
    HOTFIX_VOID(BlogCycleList, OnDestroy, 0);
    // The listener is bound to this object, so it has to go before the object does. mScroll is
    // null if setup never got that far.
    if (mScroll) mScroll->onValueChanged.RemoveListener(this, &BlogCycleList::OnScrollValueChanged);
}

void BlogCycleList::InitList() {
    HOTFIX_VOID(BlogCycleList, InitList, 0);
    // Set before the checks, so a failed setup is not tried again. mStarted, set at the end, is
    // what tells that it succeeded; InitListByCell and SetCells stop without it.
    isInit = true;
    mRect = gameObject()->GetComponent<engine::RectTransform>();
    if (!mRect) {
        Log::LogError("@@@rectTransform == null");
        return;
    }
    mScroll = gameObject()->GetComponent<engine::ScrollRect>();
    if (!mScroll) {
        Log::LogError("@@@scrollRect == null");
        return;
    }
    mContent = mScroll->content();
    if (!mContent) {
        Log::LogError("@@@content == null");
        return;
    }
    engine::Transform* parent = mContent->parent();
    mViewport = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!mViewport) {
        Log::LogError("@@@contentParent == null");
        return;
    }
    if (mContent->childCount() == 0) {
        Log::LogError("@@@mItemCell == null");
        return;
    }
    // The first child is the template for the cells and stays hidden. This holds only on the first
    // run, since GetCellFromPool puts new cells in front of it.
    mItemCell = mContent->GetChild(0)->gameObject();
    mItemCell->SetActive(false);
    mScroll->onValueChanged.AddListener(this, &BlogCycleList::OnScrollValueChanged);
    mStarted = true;
}

bool BlogCycleList::IsInit() {
    HOTFIX_FN(BlogCycleList, IsInit, 0);
    return isInit;
}

// ------------------------------------------------------------------ geometry

float BlogCycleList::Bottom(int32_t i) {
    // Distance from the content's top to the lower edge of row i, with the gaps above it. Heights
    // 100, 50, 80 and a spacing of 10 give 100, 160 and 250.
    HOTFIX_FN(BlogCycleList, Bottom, 0, i);
    float sum = 0;
    for (int32_t k = 0; k <= i && static_cast<size_t>(k) < mHeight.size(); ++k) sum += mHeight[static_cast<size_t>(k)];
    return sum + static_cast<float>(i) * spacingY;
}

float BlogCycleList::ContentY() {
    HOTFIX_FN(BlogCycleList, ContentY, 0);
    return mContent ? mContent->localPosition().y : 0;
}

float BlogCycleList::ViewHeight() {
    HOTFIX_FN(BlogCycleList, ViewHeight, 0);
    return mViewport ? mViewport->rect().height : 0;
}

engine::Vector3 BlogCycleList::GetLocalPositionByIndex(int32_t index) {
    HOTFIX_FN(BlogCycleList, GetLocalPositionByIndex, 0, index);
    if (mListDirection != ListDirection::UpDown) return {0, 0, 0};
    float sum = 0;
    for (int32_t k = 0; k < index && static_cast<size_t>(k) < mHeight.size(); ++k) sum += mHeight[static_cast<size_t>(k)];
    // Negative because y grows upwards while rows run down from the top. With heights 100 and 50
    // and a spacing of 10, row 1 sits at -(100 + 10) = -110.
    return {0, -(sum + static_cast<float>(index) * spacingY), 0};
}

void BlogCycleList::SetContentSize() {
    HOTFIX_VOID(BlogCycleList, SetContentSize, 0);
    if (mListDirection != ListDirection::UpDown || !mContent) return;
    float sum = 0;
    for (float h : mHeight) sum += h;
    // n rows have n - 1 gaps. The empty case is split off because size() - 1 would wrap around on
    // an unsigned zero.
    const float gaps = mHeight.empty() ? 0 : static_cast<float>(mHeight.size() - 1) * spacingY;
    mContent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, sum + gaps);
    if (isSetSVHeight && mRect) mRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, sum);
}

int32_t BlogCycleList::GetStartIndex() {
    HOTFIX_FN(BlogCycleList, GetStartIndex, 0);
    if (mListDirection != ListDirection::UpDown) return 0;
    const float y = ContentY();
    if (y <= 0) return 0;
    // Takes the first row whose lower edge is at or below the view's top. With lower edges 100,
    // 160 and 250, y = 120 gives row 1, and so does y = 105, which lies in the gap after row 0.
    for (int32_t i = 0; static_cast<size_t>(i) < mHeight.size(); ++i)
        if (Bottom(i) >= y) return i;
    return 0;
}

int32_t BlogCycleList::GetEndIndex() {
    HOTFIX_FN(BlogCycleList, GetEndIndex, 0);
    if (mListDirection != ListDirection::UpDown) return 0;
    // The view's lower edge in content coordinates. With y = 120, a view height of 100 and lower
    // edges 100, 160 and 250, the edge is 220 and row 2 is the last one needed.
    const float edge = ContentY() + ViewHeight();
    const int32_t last = mHeight.empty() ? 0 : static_cast<int32_t>(mHeight.size()) - 1;
    int32_t end = last;
    for (int32_t i = 0; static_cast<size_t>(i) < mHeight.size(); ++i)
        if (Bottom(i) >= edge) {
            if (i >= 1) end = i;
            break;
        }
    return std::min(end, mAllCount - 1);
}

// Sums the heights up to and including the row, without spacing: for 100 and 50, index 1 gives 150
// where Bottom gives 160. An index out of range is clamped, so -3 counts as the first row and 9 as
// the last.
float BlogCycleList::GetContentHeightByIndex(int32_t index) {
    HOTFIX_FN(BlogCycleList, GetContentHeightByIndex, 0, index);
    if (mHeight.empty()) return 0;
    index = std::clamp(index, 0, static_cast<int32_t>(mHeight.size()) - 1);
    float sum = 0;
    for (int32_t k = 0; k <= index; ++k) sum += mHeight[static_cast<size_t>(k)];
    return sum;
}

// ------------------------------------------------------------------ cells

engine::GameObject* BlogCycleList::FindContentChild(const std::string& name) {
    HOTFIX_FN(BlogCycleList, FindContentChild, 0, name);
    for (int c = 0; c < mContent->childCount(); ++c) {
        engine::GameObject* child = mContent->GetChild(c)->gameObject();
        if (child->name() == name) return child;
    }
    return nullptr;
}

bool BlogCycleList::IsPooled(engine::GameObject* cell) {
    HOTFIX_FN(BlogCycleList, IsPooled, 0, cell);
    return std::find(mItemCellPool.begin(), mItemCellPool.end(), cell) != mItemCellPool.end();
}

// Must run after the content's position and heights are up to date and before SetCells, so that
// cells leaving the view are free for the rows entering it.
void BlogCycleList::ResetCellPool() {
    HOTFIX_VOID(BlogCycleList, ResetCellPool, 0);
    const int32_t start = GetStartIndex();
    const int32_t end = GetEndIndex();
    for (size_t k = 0; k < mItemCellObjs.size(); ++k) {
        if (!mItemCellRefs[k]) continue;
        engine::GameObject* cell = mItemCellObjs[k];
        int32_t i = 0;
        if (IsPooled(cell) || !ReadIndex(cell->name(), i)) continue;
        if (i < start || i > end) {
            // The new name cuts the cell's tie to its row: FindContentChild no longer finds it and
            // ReadIndex refuses it. It remains a child of the content, merely hidden.
            cell->SetName(kPoolName);
            cell->SetActive(false);
            mItemCellPool.push_back(cell);
        }
    }
}

engine::GameObject* BlogCycleList::GetCellFromPool(int32_t index) {
    HOTFIX_FN(BlogCycleList, GetCellFromPool, 0, index);
    // With 20 cells or fewer a new one is made even if the pool has some; from 21 on the oldest
    // pooled cell is taken first, and a new one is made only if the pool yields none.
    if (mItemCellObjs.size() > kCellsBeforeReuse) {
        while (!mItemCellPool.empty()) {
            engine::GameObject* cell = mItemCellPool.front();
            mItemCellPool.erase(mItemCellPool.begin());
            auto it = std::find(mItemCellObjs.begin(), mItemCellObjs.end(), cell);
            // A cell destroyed behind the list's back is dropped.
            if (it == mItemCellObjs.end() || !mItemCellRefs[static_cast<size_t>(it - mItemCellObjs.begin())]) continue;
            cell->SetName(std::to_string(index));
            return cell;
        }
    }
    engine::GameObject* cell = engine::Instantiate(mItemCell, mContent, false);
    cell->transform()->SetAsFirstSibling();
    cell->transform()->SetLocalScale({1, 1, 1});
    cell->SetName(std::to_string(index));
    // Hidden until SetCell has placed and sized it.
    cell->SetActive(false);
    // Runs once per cell made and not on reuse, so it suits one-time setup; anything that depends
    // on the row belongs in the refresh callback.
    if (cellInitCallback) Global::SafelyInvoke(cellInitCallback, cell);
    mItemCellObjs.push_back(cell);
    mItemCellRefs.emplace_back(cell);
    return cell;
}

void BlogCycleList::SetCell(engine::GameObject* cell, int32_t index, bool isRefreshData) {
    HOTFIX_VOID(BlogCycleList, SetCell, 0, cell, index, isRefreshData);
    if (!cell) return;
    cell->SetName(std::to_string(index));
    // An index without a row leaves the cell named but neither moved nor shown.
    if (index < 0 || index >= mAllCount || static_cast<size_t>(index) >= mHeight.size()) return;
    engine::Vector3 pos = cell->transform()->localPosition();
    // Only y is replaced; x and z stay as the cell has them.
    pos.y = GetLocalPositionByIndex(index).y;
    cell->transform()->SetLocalPosition(pos);
    if (auto* rect = cell->GetComponent<engine::RectTransform>())
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, mHeight[static_cast<size_t>(index)]);
    cell->SetActive(true);
    // Called last, when the cell already has its name, place and size and is active.
    if (isRefreshData && cellRefreshCallback) Global::SafelyInvoke(cellRefreshCallback, cell, index);
}

// Places a cell for each row in view. A cell already there is only moved and resized unless
// isAllRefresh is set; one just made or taken from the pool always needs its data, as it is blank
// or shows another row.
void BlogCycleList::SetCells(bool isAllRefresh) {
    HOTFIX_VOID(BlogCycleList, SetCells, 0, isAllRefresh);
    if (!mStarted) return;
    const int32_t start = GetStartIndex();
    const int32_t end = GetEndIndex();
    for (int32_t i = start; i <= end; ++i) {
        engine::GameObject* cell = FindContentChild(std::to_string(i));
        bool needsData = false;
        if (!cell) {
            if (static_cast<size_t>(i) >= mHeight.size()) break;
            cell = GetCellFromPool(i);
            needsData = true;
        }
        SetCell(cell, i, isAllRefresh || needsData);
    }
}

// Changes the content's size but moves no cells; the callers do that afterwards with ResetCellPool
// and SetCells.
void BlogCycleList::SetHeightList(const std::vector<float>& height) {
    HOTFIX_VOID(BlogCycleList, SetHeightList, 0, height);
    mHeight = height;
    SetContentSize();
}

const std::vector<float>& BlogCycleList::GetHeightList() {
    HOTFIX_FN(BlogCycleList, GetHeightList, 0);
    return mHeight;
}

void BlogCycleList::InitListByCell(const std::vector<float>& height, bool gotoTop) {
    HOTFIX_VOID(BlogCycleList, InitListByCell, 0, height, gotoTop);
    if (mTopRefreshGO) mTopRefreshGO->SetActive(false);
    if (!isInit) InitList();
    if (!mStarted) return;
    if (height.empty()) {
        mContent->gameObject()->SetActive(false);
        return;
    }
    mContent->gameObject()->SetActive(true);
    // Done before the cells are handled, because the range of rows is worked out from the
    // content's position.
    if (gotoTop) mContent->SetLocalPosition({0, 0, 0});
    // Has to be set before SetCells: GetEndIndex caps its result with it and SetCell rejects
    // indexes beyond it.
    mAllCount = static_cast<int32_t>(height.size());
    SetHeightList(height);
    ResetCellPool();
    SetCells(true);
}

void BlogCycleList::SetHeightByIndex(int32_t index, float height) {
    HOTFIX_VOID(BlogCycleList, SetHeightByIndex, 0, index, height);
    if (index >= 0 && static_cast<size_t>(index) < mHeight.size()) mHeight[static_cast<size_t>(index)] = height;
    SetContentSize();
    ResetCellPool();
    // A changed height shifts the rows below, so cells are placed again. Passing false spares
    // those already in place the refresh callback; only cells newly brought in get it.
    SetCells(false);
}

void BlogCycleList::RefreshNowShowList() {
    HOTFIX_VOID(BlogCycleList, RefreshNowShowList, 0);
    // A copy: the callback may add cells.
    const std::vector<engine::GameObject*> cells = mItemCellObjs;
    // The copied refs still show when a cell is destroyed by an earlier callback, and IsPooled
    // looks at the live pool, so a cell retired during the loop is skipped too.
    const std::vector<engine::Ref<engine::GameObject>> refs = mItemCellRefs;
    for (size_t k = 0; k < cells.size(); ++k) {
        int32_t i = 0;
        if (!refs[k] || IsPooled(cells[k]) || !ReadIndex(cells[k]->name(), i)) continue;
        if (cellRefreshCallback) Global::SafelyInvoke(cellRefreshCallback, cells[k], i);
    }
}

// The template is not among these cells and survives, so the list can be filled again. Emptying
// the callback also silences a TopRefresh still waiting.
void BlogCycleList::Clear() {
    HOTFIX_VOID(BlogCycleList, Clear, 0);
    TopRefreshCallback = nullptr;
    for (size_t k = 0; k < mItemCellObjs.size(); ++k)
        if (mItemCellRefs[k]) engine::DestroyImmediate(mItemCellObjs[k]);
    mItemCellObjs.clear();
    mItemCellRefs.clear();
    mItemCellPool.clear();
}

// ------------------------------------------------------------------ scrolling

void BlogCycleList::ShowTopRefreshGO(float wait) {
    HOTFIX_VOID(BlogCycleList, ShowTopRefreshGO, 0, wait);
    // An active indicator means a wait is already running; the test keeps further scroll events
    // from starting a second one.
    if (!mTopRefreshGO || mTopRefreshGO->activeSelf()) return;
    mTopRefreshGO->SetActive(true);
    StartCoroutine(TopRefresh(engine::Ref<BlogCycleList>(this), mTopRefreshGO, wait, &TopRefreshCallback));
}

void BlogCycleList::OnScrollValueChanged(engine::Vector2 position) {
    HOTFIX_VOID(BlogCycleList, OnScrollValueChanged, 0, position);
    // InitListByCell stores a row count here, so -1 means that no list has been given.
    if (mAllCount == -1) return;
    // The flag swallows one whole event and resets itself; the next is handled as usual.
    if (isPlayerCallback) {
        isPlayerCallback = false;
        return;
    }
    if (scrollCallback) Global::SafelyInvoke(scrollCallback, position, false);
    // Pulling the list down past its top makes the content's y negative, so with a threshold of
    // -80 this is met at -81.
    if (mTopRefreshGO && ContentY() < mTopRefreshHeight) {
        // The indicator stays for the sum of its tween steps, so steps of 0.3 and 0.5 seconds give
        // 0.8. Without a tween the wait is 0.
        float wait = 0;
        if (auto* tween = mTopRefreshGO->GetComponent<DoTweenClass>())
            for (const auto& step : tween->doTweenCellList)
                if (step) wait += step->time;
        ShowTopRefreshGO(wait);
    }
    ResetCellPool();
    SetCells(false);
}

}  // namespace client
