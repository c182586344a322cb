/*
 * Finds the named nodes of an activity page and collects its inner-link buttons in number order.
 * The constructor runs Init, which binds the fixed nodes first, then filters the button list's
 * direct children by name, hides them and sorts them. A node that is not found leaves an empty
 * reference, so users of the binding have to test each one.
 */
#include "features/activity/ActivitySingleSystem_UI_GameObjects.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

namespace {

// The number of a name split at "_" into exactly three parts, the third a signed 32-bit integer.
std::optional<int32_t> InnerLinkButtonNumber(const std::string& name) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = name.find('_'); at != std::string::npos; at = name.find('_', start)) {
        parts.push_back(name.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(name.substr(start));
    // "Button_InnerLink_12" gives three parts and 12. "Old_Button_InnerLink_12" gives four parts
    // and no number, though the name test below accepts it.
    if (parts.size() != 3 || parts[2].empty()) return std::nullopt;
    int32_t value = 0;
    const char* first = parts[2].data();
    const char* last = first + parts[2].size();
    auto [end, ec] = std::from_chars(first, last, value);
    // Trailing characters and values outside int32_t count as no number.
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
}

// Whether the name ends in "Button_InnerLink_" and digits only. Only the last occurrence can be
// followed by digits alone, the prefix itself holding letters.
bool IsInnerLinkButtonName(const std::string& name) {
    static constexpr std::string_view kPrefix = "Button_InnerLink_";
    const size_t at = name.rfind(kPrefix);
    if (at == std::string::npos) return false;
    // With nothing after the prefix the test still holds, so a bare "Button_InnerLink_" is
    // accepted, without a number.
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(at + kPrefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

ActivitySingleSystem_UI_GameObjects::ActivitySingleSystem_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(ActivitySingleSystem_UI_GameObjects, 0, root);
}

void ActivitySingleSystem_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(ActivitySingleSystem_UI_GameObjects, Init, 0, root);
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    // A missing parent yields an empty reference instead of a search, so a page without TitleNode
    // just has no TitleName.
    auto find = [](engine::GameObject* under, const char* name) {
        return engine::Ref<engine::GameObject>(under ? Global::GetGameObject(under, name) : nullptr);
    };
    ButtonBack = find(root, "ButtonBack");
    DescriptionNode = find(root, "DescriptionNode");
    BannerNode = find(root, "BannerNode");
    TitleNode = find(root, "TitleNode");
    // Both text nodes are called "TitleText", so each is searched below its own parent; that
    // parent has to be bound first.
    TitleName = find(TitleNode.get(), "TitleText");
    Description = find(DescriptionNode.get(), "TitleText");
    Content_Button_InnerLinkList = find(root, "Content_Button_InnerLinkList");
    // Cleared before the early return, so a repeated Init neither doubles the buttons nor keeps
    // those of an earlier page.
    innerLinkObjList.clear();
    if (!Content_Button_InnerLinkList) return;
    engine::Transform* list = Content_Button_InnerLinkList->transform();
    for (int i = 0; i < list->childCount(); ++i) {
        engine::GameObject* button = list->GetChild(i)->gameObject();
        if (!IsInnerLinkButtonName(button->name())) continue;
        button->SetActive(false);
        innerLinkObjList.emplace_back(button);
    }
    // Names that do not both give a number compare as equal, so a stable sort keeps their order.
    std::stable_sort(innerLinkObjList.begin(), innerLinkObjList.end(), [](const auto& a, const auto& b) {
        const std::optional<int32_t> na = InnerLinkButtonNumber(a->name());
        const std::optional<int32_t> nb = InnerLinkButtonNumber(b->name());
        return na && nb && *na < *nb;
    });
}

void ActivitySingleSystem_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(ActivitySingleSystem_UI_GameObjects, Set, 0, obj); }

void ActivitySingleSystem_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(ActivitySingleSystem_UI_GameObjects, Set, 1, objs); }

}  // namespace client
