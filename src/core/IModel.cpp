/*
 * Keeps GUID and delegate pairs in one vector and notifies them from a snapshot of it. Reset drops
 * the listeners through ClearDelegates, so a view that should hear later changes has to be added
 * again.
 */
#include "core/IModel.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

HOTFIX_EXPOSE(IModel, Init, Reset, AddDelegate, RemoveDelegate, InvokeDelegates, ClearDelegates);

IModel::IModel() { HOTFIX_CTOR(IModel, 0); }

IModel::~IModel() = default;

void IModel::Init() { HOTFIX_VOID(IModel, Init, 0); }

void IModel::Reset() {
    HOTFIX_VOID(IModel, Reset, 0);
    ClearDelegates();
}

void IModel::AddDelegate(const std::string& guid, const ModelUtils::TypeDelegate& delegate) {
    HOTFIX_VOID(IModel, AddDelegate, 0, guid, delegate);
    // The vector doesn't enforce unique GUIDs, so this scan does. To swap a delegate, call
    // RemoveDelegate first.
    for (const auto& entry : mDicModelDelegates)
        if (entry.first == guid) return;
    mDicModelDelegates.emplace_back(guid, delegate);
}

void IModel::RemoveDelegate(const std::string& guid) {
    HOTFIX_VOID(IModel, RemoveDelegate, 0, guid);
    std::erase_if(mDicModelDelegates, [&](const auto& entry) { return entry.first == guid; });
}

void IModel::InvokeDelegates(int32_t ty, const std::any& param) {
    HOTFIX_VOID(IModel, InvokeDelegates, 0, ty, param);
    std::vector<ModelUtils::TypeDelegate> copy;
    copy.reserve(mDicModelDelegates.size());
    // With A and B listed, B is still called if A removes it during this pass; one that A adds
    // waits for the next call.
    for (const auto& entry : mDicModelDelegates) copy.push_back(entry.second);
    for (const auto& d : copy) Global::SafelyInvokeDoNotCheckMainThread(d, ty, param);
}

void IModel::ClearDelegates() {
    HOTFIX_VOID(IModel, ClearDelegates, 0);
    mDicModelDelegates.clear();
}

}  // namespace client
