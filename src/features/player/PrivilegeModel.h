#pragma once
// The active privileges, from the VIP level and the running month cards, grouped by kind; what the
// privileges of a kind add up to and the short text that shows it. The sums serve display only.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/IModel.h"
#include "ui/widgets/PrivilegeType.h"

namespace tvrtemplate {
struct PRIVILEGE;
}

namespace client {

// How the parameters of a kind add up: Raw and Multiple as whole numbers, Percentage in
// ten-thousandths; Error counts as 0.
enum class PrivilegeAddition : int32_t { Error = 0, Raw = 1, Multiple = 2, Percentage = 3 };

class PrivilegeModel : public IModel {
public:
    // One active privilege row.
    class Privilege {
    public:
        explicit Privilege(std::shared_ptr<const tvrtemplate::PRIVILEGE> row);
        PrivilegeType ptype() const;

        std::shared_ptr<const tvrtemplate::PRIVILEGE> template_;
    };

    static constexpr float PercentageBase = 10000.0f;

    PrivilegeModel();
    void Init() override;
    void BaseProxy_Init() { IModel::Init(); }

    // The VIP level's privileges, then the month cards', from scratch.
    void RebuildActivatedPrivileges();
    // The level is read from the VIP model.
    void OnVipLevelChanged(uint32_t newLevel);
    void OnMonthCardsChanged();
    // A row already active (the same id) counts once.
    void InsertPrivilege(uint32_t pid);
    void InsertPrivilege(const tvrtemplate::PRIVILEGE* row);

    bool HasPrivilege(PrivilegeType type);
    // Whether an active privilege of any kind has that row id.
    bool HasPrivilege(uint32_t id);
    // 0 while the kind is not active.
    float GetPrivilegeValue(PrivilegeType type);
    // The `param_type` of the kind's first row in the table (active or not), remembered.
    PrivilegeAddition GetPrivilegeAddition(PrivilegeType type);
    // The shown number, in the kind's localized format when it has one; none while the kind is
    // not active.
    std::optional<std::string> GetPrivilegeText(PrivilegeType type);

    // The privileges of the active month cards (MonthCardModel::GetActivatedPrivileges); the
    // shop lies above the player data.
    using MonthCardPrivilegesHook = Hook<std::vector<tvrtemplate::PRIVILEGE*>()>;
    static inline MonthCardPrivilegesHook sMonthCardPrivilegesHook{"PrivilegeModel:GetActivatedPrivileges"};

    HOTFIX_EXPOSED(PrivilegeModel);

private:
    std::map<PrivilegeType, std::vector<Privilege>> privileges;
    // The kinds whose text is a localized format of the shown number.
    static const std::map<PrivilegeType, uint32_t> shortLanguageMap;
    // The addition kind of each kind asked so far; lives across models, emptied by Init.
    static inline std::map<PrivilegeType, PrivilegeAddition> additionMap;
};

}  // namespace client
