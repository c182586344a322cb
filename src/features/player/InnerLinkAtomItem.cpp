/*
 * Turns link text into type and parameter pairs and back. Parse cuts a path at semicolons and
 * hands each trimmed piece to the text constructor, which cuts it at the comma.
 */
#include "features/player/InnerLinkAtomItem.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"

namespace client {

// "4,2" gives type 4 and parameter 2; "9" leaves the parameter at its initial 0. Fields after the
// second are ignored, and IsValid is true even for blank text.
InnerLinkAtomItem::InnerLinkAtomItem(const std::string& input) {
    IsValid = true;
    const std::string text(strings::TrimView(input));
    if (!text.empty()) {
        const auto fields = strings::Split(text, ',');
        LinkType = Global::ToUInt(fields[0]);
        if (fields.size() > 1) Param = Global::ToUInt(fields[1]);
    }
    HOTFIX_CTOR(InnerLinkAtomItem, 0, input);
}

InnerLinkAtomItem::InnerLinkAtomItem(InnerLinkType linkType, uint32_t param)
    : LinkType(static_cast<uint32_t>(linkType)), Param(param) {
    HOTFIX_CTOR(InnerLinkAtomItem, 1, linkType, param);
}

std::vector<std::shared_ptr<InnerLinkAtomItem>> InnerLinkAtomItem::Parse(const std::string& path) {
    HOTFIX_STATIC_FN(InnerLinkAtomItem, Parse, 0, path);
    std::vector<std::shared_ptr<InnerLinkAtomItem>> links;
    const std::string text(strings::TrimView(path));
    if (text.empty()) return links;
    for (const auto& piece : strings::Split(text, ';')) {
        const std::string item(strings::TrimView(piece));
        // Skips the empty pieces that doubled or trailing semicolons leave, as in "4,2;;9;".
        if (item.empty()) continue;
        auto link = std::make_shared<InnerLinkAtomItem>(item);
        if (link->LinkType != 0) links.push_back(std::move(link));
    }
    return links;
}

// The parameter is written even when it is 0, so "9" comes back as "9,0", which reads as the same
// link.
std::string InnerLinkAtomItem::ToString() {
    HOTFIX_FN(InnerLinkAtomItem, ToString, 0);
    return std::to_string(LinkType) + "," + std::to_string(Param);
}

}  // namespace client
