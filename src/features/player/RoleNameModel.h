#pragma once
// The rules of the naming dialog: which names are accepted (each refusal shown in a notice), the
// length limit and its tips, random names from the name table and the rename cost. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace tvrtemplate {
struct USERNAME;
}

namespace client {

struct DBItemDataBase;

class RoleNameModel : public IModel {
public:
    using NameList = std::vector<std::shared_ptr<tvrtemplate::USERNAME>>;

    static constexpr uint32_t NAME_TYPE_FIRST = 1;
    static constexpr uint32_t NAME_TYPE_SECOND = 2;

    RoleNameModel();
    // Drops the name lists; the base's listeners stay.
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }

    // False after the reason has been shown: the current name, a forbidden character, too long,
    // or refused by the configuration's name check (at most 12 characters).
    bool TrySetRoleName(const std::string& content);
    // Every UTF-16 unit above 254, a letter or a decimal digit.
    bool IsRoleNameValid(const std::string& roleName);
    int32_t RoleNameMaxLenLimit();
    // "" (and a logged error) when the tips text does not format.
    std::string GetRoleNameTips();
    std::string GetRandomRoleName();
    void InitNameList();
    // None for a missing or empty list.
    std::optional<std::string> RandomUserName(const std::shared_ptr<NameList>& list);
    std::string GetDeaultRoleName();
    // The cost item of a rename; none (count 0) unless the cost holds type, id and count.
    std::shared_ptr<DBItemDataBase> GetItemData(uint32_t& count);

private:
    std::shared_ptr<NameList> m_NameFirst;
    std::shared_ptr<NameList> m_NameSecond;

    HOTFIX_EXPOSED(RoleNameModel);
};

}  // namespace client
