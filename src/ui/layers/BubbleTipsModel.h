#pragma once
// The pending bubble tips and the one-call entry points that raise them. A tip waits here until
// the tips layer takes it (one grows in at a time); closing one that waits drops it silently,
// closing one that is shown tells the layer.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IModel.h"
#include "core/global/DelegateUtils.h"

namespace client {

enum class EBTipsDuration : uint32_t { NONE = 0, SHORT = 1, MID = 2, LONG = 3 };

class BubbleTipsModel : public IModel {
public:
    // One tip.
    struct BubbleTipsData {
        BubbleTipsData();
        std::string guid;  // identifies the tip for closing
        std::string conetnt;
        float duration = 2.7f;  // seconds; a shown tip lives at least 1.0
        DelegateUtils::VoidDelegate callback;  // when the tip is gone
    };

    static constexpr int32_t SHOW_BUBBLE_TIPS = 100;
    static constexpr int32_t CLOSE_BUBBLE_TIPS = 101;
    static constexpr float DURATION_SHORT = 1.5f;
    static constexpr float DURATION_MID = 2.5f;
    static constexpr float DURATION_LONG = 3.5f;

    BubbleTipsModel();
    // On the current model; the callback may be none. The result identifies the tip.
    static std::string Show(const std::string& content, DelegateUtils::VoidDelegate callback);
    static std::string ShowExtern(const std::string& content, EBTipsDuration duration);
    std::string ShowContent(const std::string& content, DelegateUtils::VoidDelegate callback);
    std::string ShowContentExtern(const std::string& content, EBTipsDuration duration);
    std::string ShowContent(BubbleTipsData data);
    static float GetDuration(EBTipsDuration duration);
    void CloseContent(const std::string& guid);
    // The front pending tip, taken out; none when nothing waits.
    std::shared_ptr<BubbleTipsData> GetData();
    std::string GetItemContent(uint32_t id);
    // Keeps the pending tips and the listeners.
    void Reset() override;
    // The texts of the tips still pending, oldest first.
    std::vector<std::string> GetPendingContents();

    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(BubbleTipsModel);

private:
    std::vector<BubbleTipsData> m_List;
};

}  // namespace client
