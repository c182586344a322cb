#pragma once
// Base of every feature model. Views listen under their GUID while they are visible; a model
// tells them of a change with InvokeDelegates.
#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Hotfix.h"
#include "core/ModelUtils.h"

namespace client {

class IModel {
public:
    IModel();
    virtual ~IModel();
    IModel(const IModel&) = delete;
    IModel& operator=(const IModel&) = delete;

    virtual void Init();
    virtual void Reset();

    // A second delegate for the same GUID is ignored.
    void AddDelegate(const std::string& guid, const ModelUtils::TypeDelegate& delegate);
    void RemoveDelegate(const std::string& guid);
    // Calls a copy of the delegates, in the order they were added, so a view may add or remove
    // delegates while it is being notified.
    void InvokeDelegates(int32_t ty, const std::any& param = {});
    void ClearDelegates();

protected:
    std::vector<std::pair<std::string, ModelUtils::TypeDelegate>> mDicModelDelegates;

    HOTFIX_EXPOSED(IModel);
};

}  // namespace client
