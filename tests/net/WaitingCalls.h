/*
 * Puts two recording bridges into the patch slots of the waiting view for as long as the object
 * lives. A call that reaches a slot goes to its bridge, which appends a short text to the one list
 * both share, so the list keeps the order of shows and hides across the two.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "core/Hotfix.h"

namespace nettest {

// The waiting overlay's requests, caught in its patch slots: the net tests run without views.
class WaitingCalls {
public:
    WaitingCalls() {
        mShow.calls = mHide.calls = &calls;
        mShow.hide = false;
        mHide.hide = true;
        mShowSlot = hotfix::Registry::Find("client.WaitingView", "__Hotfix0_Show");
        mHideSlot = hotfix::Registry::Find("client.WaitingView", "__Hotfix0_Hide");
        if (mShowSlot) mShowSlot->Set(&mShow);
        if (mHideSlot) mHideSlot->Set(&mHide);
    }
    // The slots are emptied because they point at members of this object, which are about to be
    // destroyed.
    ~WaitingCalls() {
        if (mShowSlot) mShowSlot->Set(nullptr);
        if (mHideSlot) mHideSlot->Set(nullptr);
    }
    // A copy's bridges would still write to the first object's list.
    WaitingCalls(const WaitingCalls&) = delete;
    WaitingCalls& operator=(const WaitingCalls&) = delete;
    bool caught() const { return mShowSlot && mHideSlot; }
    size_t Count(const std::string& call) const { return static_cast<size_t>(std::count(calls.begin(), calls.end(), call)); }
    std::vector<std::string> calls;  // "Show(true)", "Show(false)", "Hide"

private:
    struct Catch : hotfix::Bridge {
        std::vector<std::string>* calls = nullptr;
        bool hide = false;
        std::vector<hotfix::Value> Call(const std::vector<hotfix::Value>& args) override {
            // The argument is read only for a show; at() throws if it is absent.
            calls->push_back(hide ? "Hide" : std::string("Show(") + (args.at(0).AsBool() ? "true" : "false") + ")");
            return {};
        }
    };
    Catch mShow, mHide;
    hotfix::Slot* mShowSlot = nullptr;
    hotfix::Slot* mHideSlot = nullptr;
};

}  // namespace nettest
