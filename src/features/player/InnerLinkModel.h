#pragma once
// The one entry for inner links: tests a link before it is followed, follows it to the screen or
// model its type names, shows a path's links in the link list, and serves web pages' jumps.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/IModel.h"
#include "features/player/InnerLinkAtomItem.h"

namespace client {

class InnerLinkModel : public IModel {
public:
    static constexpr const char* LINK_VIEW = "uimsgbox_link";

    InnerLinkModel();
    void Reset() override;

    // Whether the path holds at least one link.
    bool HasPathDropFrom(const std::string& path);
    // Opens the link list with the path when it holds a link.
    void TryShowInnerLinkView(const std::string& configPath);
    // The links of a path for display, valid ones first; none for a blank path.
    std::optional<std::vector<std::shared_ptr<InnerLinkAtomItem>>> GetInnerLinkDatas(const std::string& path);
    // Every link is valid for now; false only without a link.
    bool SetInnerLinkAtomItemStatus(std::shared_ptr<InnerLinkAtomItem> item);
    // Whether the link may be followed now; when not, the player is told why.
    bool CheckParam(std::shared_ptr<InnerLinkAtomItem> item);
    // Follows the link after CheckParam. Does not close the caller's view.
    void TryJumpTo(std::shared_ptr<InnerLinkAtomItem> item);
    // A web page's jump: the first number of the text is the type, the second the parameter.
    void WebViewLinkJumpTo(const std::string& jumpParam);
    // Web links are followed only in the lobby and the tutorial.
    bool GameStateValid();
    // The developer console's list of every link type and six character albums.
    void DebugTest();

    // Where a link leads is known above every feature it can name (InnerLinkTargets,
    // src/features/innerlink), so that any feature may test and follow links here: the check of a
    // link's target and the jump to it are handed there.
    using CheckParamHook = Hook<bool(std::shared_ptr<InnerLinkAtomItem> item)>;
    static inline CheckParamHook sCheckParamHook{"InnerLinkModel:CheckParam"};
    using JumpToHook = Hook<void(std::shared_ptr<InnerLinkAtomItem> item)>;
    static inline JumpToHook sJumpToHook{"InnerLinkModel:TryJumpTo"};

    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(InnerLinkModel);
};

}  // namespace client
