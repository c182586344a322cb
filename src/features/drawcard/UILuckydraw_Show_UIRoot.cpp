/*
 * Binds the effect and card nodes of the new-card show once, at construction, and builds the
 * shuffled list of fly numbers. The shuffle takes every random position from one helper, whose
 * source is shared by all instances and can be replaced.
 */
#include "features/drawcard/UILuckydraw_Show_UIRoot.h"

#include <random>

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

namespace {

UILuckydraw_Show_UIRoot::RandomSource& ShowRandomSource() {
    static UILuckydraw_Show_UIRoot::RandomSource source;
    return source;
}

uint32_t ShowRandomBelow(uint32_t bound) {
    // A bound of 0 would divide by zero in the next line, or wrap bound - 1 to the largest
    // uint32_t.
    if (bound == 0) return 0;
    // The remainder keeps a replaced source in range whatever it returns: 12 for a bound of 11
    // becomes 1, so the caller's index stays inside its pool.
    if (const auto& source = ShowRandomSource()) return source(bound) % bound;
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<uint32_t>(0, bound - 1)(engine);
}

}  // namespace

UILuckydraw_Show_UI_GameObjects::UILuckydraw_Show_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    if (engine::IsAlive(root)) {
        FXRoot = Global::GetGameObjectNoErrorLog(root, "root_01");
        Card = Global::GetGameObjectNoErrorLog(root, "Card");
        if (FXRoot) mGetFxGameObject = engine::Ref<GetFxGameObject>(FXRoot->GetComponent<GetFxGameObject>());
        // The name is searched from root, but only once the effect holder was found; otherwise
        // BigCardNode stays empty.
        if (mGetFxGameObject) BigCardNode = Global::GetGameObjectNoErrorLog(root, "BigCardNode");
    }
    HOTFIX_CTOR(UILuckydraw_Show_UI_GameObjects, 0, root);
}

void UILuckydraw_Show_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(UILuckydraw_Show_UI_GameObjects, Set, 0, obj); }

void UILuckydraw_Show_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(UILuckydraw_Show_UI_GameObjects, Set, 1, objs);
}

UILuckydraw_Show_UIRoot::UILuckydraw_Show_UIRoot(engine::GameObject* rootObject) : mUILuckydraw_Show_UI_GameObjects(rootObject) {
    HOTFIX_CTOR(UILuckydraw_Show_UIRoot, 0, rootObject);
}

UILuckydraw_Show_UI_GameObjects* UILuckydraw_Show_UIRoot::GetUILuckydraw_Show_UI_GameObjects() {
    HOTFIX_FN(UILuckydraw_Show_UIRoot, GetUILuckydraw_Show_UI_GameObjects, 0);
    return &mUILuckydraw_Show_UI_GameObjects;
}

std::vector<int32_t> UILuckydraw_Show_UIRoot::GetRandomList() {
    HOTFIX_FN(UILuckydraw_Show_UIRoot, GetRandomList, 0);
    std::vector<int32_t> pool;
    for (int32_t n = 1; n <= 10; ++n) pool.push_back(n);
    // With a source that always returns 0 the extra number is 1, and the list comes out as 1 to 10
    // and then 1 again.
    pool.push_back(static_cast<int32_t>(ShowRandomBelow(10)) + 1);
    std::vector<int32_t> out;
    while (!pool.empty()) {
        const auto at = ShowRandomBelow(static_cast<uint32_t>(pool.size()));
        out.push_back(pool[at]);
        pool.erase(pool.begin() + at);
    }
    return out;
}

void UILuckydraw_Show_UIRoot::SetRandomSource(RandomSource source) {
    HOTFIX_STATIC_VOID(UILuckydraw_Show_UIRoot, SetRandomSource, 0, source);
    ShowRandomSource() = std::move(source);
}

}  // namespace client
