#pragma once
// Localized texts. Stand-in (docs/stand-ins.md): the load completes on a later frame without
// reading files; texts come from TableRowsStandIn.
#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "core/global/DelegateUtils.h"

class TextManager : public client::Singleton<TextManager> {
public:
    void SetTextFinishCallback(client::ResultDelegate callback);
    // Calls the stored callback once, on a later frame, when the last text file has arrived.
    void Init() override;
    void Final() override;

    // "" for id 0 and before the texts are loaded; an unknown id logs "Language Missing <id>" and
    // gives "". With escape, "{player}" becomes the role name (text 19211 while it is empty).
    std::string GetLocalizationString(uint32_t id, bool escape);

private:
    client::ResultDelegate mTextFinish;
    bool mLoaded = false;
};
