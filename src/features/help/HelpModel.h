#pragma once
// Turns a HELP row into a styled title and body and opens the help popup "uihelp" with them.
#include <cstdint>
#include <memory>
#include <string>

#include "core/IModel.h"
#include "features/help/HelpText.h"

namespace client {

class HelpModel : public IModel {
public:
    HelpModel();

    // Nothing for id 0 or an id without a row.
    void ShowTemplate(uint32_t id);
    // Reads the style object ({"font_size": 40, "outline": "#000"}) into the record; a text that
    // is not a JSON object leaves it unchanged.
    void ParseFormat(HelpText& helpText, const std::string& format);
    // Opens "uihelp" with a bundle of "title" and "content".
    void ShowNB(std::shared_ptr<HelpText> title, std::shared_ptr<HelpText> content);
};

}  // namespace client
