/*
 * Queues tips and hands them out in order of arrival. The static entry points go to the current
 * model, the content methods build a tip, and both ways end in the ShowContent that takes a
 * BubbleTipsData, which appends the tip and prompts the main UI. BubbleTipsView then takes the
 * oldest through GetData. The guid given back to the caller names the tip both in the queue and on
 * screen, so CloseContent needs nothing else.
 */
#include "ui/layers/BubbleTipsModel.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "engine/base/Guid.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/MainUI.h"

namespace client {

// The id is made together with the tip, so the methods that build one never set it, and copies and
// moves carry it along.
BubbleTipsModel::BubbleTipsData::BubbleTipsData() : guid(engine::Guid::NewGuid()) {}

BubbleTipsModel::BubbleTipsModel() { HOTFIX_CTOR(BubbleTipsModel, 0); }

std::string BubbleTipsModel::Show(const std::string& content, DelegateUtils::VoidDelegate callback) {
    HOTFIX_STATIC_FN(BubbleTipsModel, Show, 0, content, callback);
    return ModelManager::GetRequired<BubbleTipsModel>()->ShowContent(content, std::move(callback));
}

std::string BubbleTipsModel::ShowExtern(const std::string& content, EBTipsDuration duration) {
    HOTFIX_STATIC_FN(BubbleTipsModel, ShowExtern, 0, content, duration);
    return ModelManager::GetRequired<BubbleTipsModel>()->ShowContentExtern(content, duration);
}

std::string BubbleTipsModel::ShowContent(const std::string& content, DelegateUtils::VoidDelegate callback) {
    HOTFIX_FN(BubbleTipsModel, ShowContent, 0, content, callback);
    BubbleTipsData data;
    data.conetnt = content;
    data.duration = DURATION_MID;
    data.callback = std::move(callback);
    return ShowContent(std::move(data));
}

std::string BubbleTipsModel::ShowContentExtern(const std::string& content, EBTipsDuration duration) {
    HOTFIX_FN(BubbleTipsModel, ShowContentExtern, 0, content, duration);
    BubbleTipsData data;
    data.conetnt = content;
    data.duration = GetDuration(duration);
    return ShowContent(std::move(data));
}

std::string BubbleTipsModel::ShowContent(BubbleTipsData data) {
    HOTFIX_FN(BubbleTipsModel, ShowContent, 1, data);
    // Copied first, because the move below leaves data.guid unspecified.
    std::string guid = data.guid;
    m_List.push_back(std::move(data));
    // Without a UI manager or a main UI the tip just waits in m_List.
    if (UIManager::HasInstance())
        if (MainUI* mainUI = UIManager::GetInstance()->GetMainUI()) mainUI->RefreshBubbleTips();
    return guid;
}

float BubbleTipsModel::GetDuration(EBTipsDuration duration) {
    HOTFIX_STATIC_FN(BubbleTipsModel, GetDuration, 0, duration);
    switch (duration) {
        // MID lives as long as SHORT; the callers' tips are tuned to that.
        case EBTipsDuration::SHORT:
        case EBTipsDuration::MID: return DURATION_SHORT;
        case EBTipsDuration::LONG: return DURATION_LONG;
        // NONE and unknown values get 2.5 s, longer than the 1.5 s of an explicit MID.
        default: return DURATION_MID;
    }
}

void BubbleTipsModel::CloseContent(const std::string& guid) {
    HOTFIX_VOID(BubbleTipsModel, CloseContent, 0, guid);
    for (auto it = m_List.begin(); it != m_List.end(); ++it) {
        if (it->guid == guid) {
            // The callback goes with the entry and is not run. Returning at once matters, since
            // erase invalidates the iterator.
            m_List.erase(it);
            return;
        }
    }
    // The tip is not waiting, so it may be on screen; the view compares the guid itself and
    // ignores one it does not know.
    InvokeDelegates(CLOSE_BUBBLE_TIPS, guid);
}

std::shared_ptr<BubbleTipsModel::BubbleTipsData> BubbleTipsModel::GetData() {
    HOTFIX_FN(BubbleTipsModel, GetData, 0);
    if (m_List.empty()) return nullptr;
    // Moved out before the erase, which destroys the element.
    auto data = std::make_shared<BubbleTipsData>(std::move(m_List.front()));
    m_List.erase(m_List.begin());
    return data;
}

std::string BubbleTipsModel::GetItemContent(uint32_t id) {
    HOTFIX_FN(BubbleTipsModel, GetItemContent, 0, id);
    return "";
}

void BubbleTipsModel::Reset() { HOTFIX_VOID(BubbleTipsModel, Reset, 0); }

std::vector<std::string> BubbleTipsModel::GetPendingContents() {
    HOTFIX_FN(BubbleTipsModel, GetPendingContents, 0);
    std::vector<std::string> texts;
    for (const BubbleTipsData& data : m_List) texts.push_back(data.conetnt);
    return texts;
}

HOTFIX_EXPOSE(BubbleTipsModel, BaseProxy_Reset);

}  // namespace client
