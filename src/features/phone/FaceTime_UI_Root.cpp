/*
 * Decides which phone view a conversation opens, and fills list entries with a person's portrait,
 * name and summary line. Show checks ownership, then the table row, then picks the view from the
 * type, the tip flag and the call's facetime value. SetMenInfoByStoryId writes the summary and
 * finds the person, then leaves portrait and name to SetMenInfoByPeopleId. Message summaries pass
 * through CutToOneLine.
 */
#include "features/phone/FaceTime_UI_Root.h"

#include <any>
#include <string_view>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/PhoneTables.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "engine/base/Utf8.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/phone/FaceTimeModel.h"
#include "features/tutorial/TutorialModel.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"

namespace client {

void FaceTime_UI_Root::Show(uint32_t type, uint32_t storyId, bool isTips) {
    HOTFIX_STATIC_VOID(FaceTime_UI_Root, Show, 0, type, storyId, isTips);
    auto model = ModelManager::GetRequired<FaceTimeModel>();
    if (!model->IsOpen(type, storyId)) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    UIManager* ui = UIManager::GetInstance();
    if (type == TemplateConst::MESSAGE) {
        if (!tables->GetMESSAGEById(storyId)) return;
        if (isTips) {
            ShowIMessageTips(storyId);
            return;
        }
        ui->Show(UI_IMESSAGE_CONVERSATION, std::any(storyId));
        // Opening a thread takes it off the model's list of new records. The tip branch returns
        // earlier, so announcing a thread leaves it on that list.
        model->RemoveNewPBFMRecordDataListNodeByStoryId(type, storyId);
        return;
    }
    if (type != TemplateConst::TELEPHONE) return;
    const tvrtemplate::TELEPHONE* call = tables->GetTELEPHONEById(storyId);
    if (!call) return;
    if (isTips) {
        // 0 rings as a common call and 1 as a video call; another value has no view, so nothing
        // rings.
        const char* view = call->facetime == 0 ? UI_FACETIME_COMMONCALL : call->facetime == 1 ? UI_FACETIME_VIDEOCALL : nullptr;
        if (!view) return;
        // A new player gets the ringing view at once; for others it goes through the UI manager's
        // waiting queue.
        if (ModelManager::GetRequired<TutorialModel>()->IsNewPlayer())
            ui->Show(view, std::any(storyId));
        else
            ui->PushWaitForShow(view, std::any(storyId));
        return;
    }
    if (call->facetime == 0)
        ui->Show(UI_FACETIME_COMMONCALLRECORD, std::any(storyId));
    else if (call->facetime == 1)
        ui->Show(UI_FACETIME_VIDEOCALLRECORD, std::any(storyId));
    model->RemoveNewPBFMRecordDataListNodeByStoryId(type, storyId);
}

void FaceTime_UI_Root::ShowIMessageTips(uint32_t messageId) {
    HOTFIX_STATIC_VOID(FaceTime_UI_Root, ShowIMessageTips, 0, messageId);
    sPushTipHook(messageId);
}

void FaceTime_UI_Root::SetMenInfoByStoryId(uint32_t storyId, uint32_t type, engine::GameObject* headIcon, engine::GameObject* name,
                                           engine::GameObject* desc) {
    HOTFIX_STATIC_VOID(FaceTime_UI_Root, SetMenInfoByStoryId, 0, storyId, type, headIcon, name, desc);
    TemplateManager* tables = TemplateManager::GetInstance();
    TextManager* texts = TextManager::GetInstance();
    uint32_t person = 0;
    if (type == TemplateConst::MESSAGE) {
        const tvrtemplate::MESSAGE* thread = tables->GetMESSAGEById(storyId);
        if (!thread) return;
        auto model = ModelManager::GetRequired<FaceTimeModel>();
        uint32_t line = model->GetNowContentId(type, storyId);
        // With no current line in the thread, its lowest content id supplies the summary.
        if (line == 0) line = tables->GetMinContentIdByTEXTEventId(storyId, 0);
        const tvrtemplate::TEXT* row = tables->GetTEXTById(line);
        if (!row) return;
        if (engine::IsAlive(desc)) {
            std::string text = texts->GetLocalizationString(row->txt_contents, true);
            // A line marked cancel reads as withdrawn only once it is complete; until then its own
            // text is shown.
            if (row->cancel == 1 && model->IsCompleteNode(type, storyId, line))
                text = texts->GetLocalizationString(kWithdrawnText, true);
            auto* label = desc->GetComponent<engine::Text>();
            if (!label) return;
            auto* rect = desc->GetComponent<engine::RectTransform>();
            // Without a RectTransform the width counts as 0, so a text that is not empty becomes
            // just "...".
            label->SetText(CutToOneLine(text, rect ? rect->rect().width : 0.0f, label->fontSize()));
        }
        person = thread->people;
    } else if (type == TemplateConst::TELEPHONE) {
        const tvrtemplate::TELEPHONE* call = tables->GetTELEPHONEById(storyId);
        if (!call) return;
        if (engine::IsAlive(desc)) Global::SetItemText(desc, texts->GetLocalizationString(call->txt_name, true));
        person = call->people;
    } else {
        return;
    }
    SetMenInfoByPeopleId(person, headIcon, name);
}

void FaceTime_UI_Root::SetMenInfoByPeopleId(uint32_t peopleId, engine::GameObject* headIcon, engine::GameObject* name) {
    HOTFIX_STATIC_VOID(FaceTime_UI_Root, SetMenInfoByPeopleId, 0, peopleId, headIcon, name);
    const tvrtemplate::PEOPLE* people = TemplateManager::GetInstance()->GetPeople(peopleId);
    if (!people) return;
    // Each target is optional: one that is not alive is skipped and the other is still filled.
    if (engine::IsAlive(headIcon)) UIAssetSpecify::LoadAndSetSprite(headIcon, static_cast<int32_t>(people->icon), false, nullptr);
    if (engine::IsAlive(name)) Global::SetItemText(name, TextManager::GetInstance()->GetLocalizationString(people->txt_name, true));
}

std::string FaceTime_UI_Root::CutToOneLine(const std::string& text, float width, int32_t fontSize) {
    HOTFIX_STATIC_FN(FaceTime_UI_Root, CutToOneLine, 0, text, width, fontSize);
    // A font size of 0 or less fits nothing rather than dividing by it.
    const int64_t fit = fontSize > 0 ? static_cast<int64_t>(width) / fontSize : 0;
    int64_t units = 0;
    // Characters above 0xFFFF take two 16-bit units, the rest one. For width 200 and font size 20,
    // fit is 10: a text of 10 units returns whole, while one of 11 keeps 7 and adds the three
    // dots, 10 again.
    engine::utf8::ForEachCharacter(text, [&](std::string_view, char32_t cp) { units += cp > 0xFFFF ? 2 : 1; });
    if (units <= fit) return text;
    const int64_t keep = fit - 3;
    std::string out;
    int64_t taken = 0;
    // A fit of 3 or less leaves no room beside the dots, so the result is "..." alone.
    bool full = keep <= 0;
    engine::utf8::ForEachCharacter(text, [&](std::string_view bytes, char32_t cp) {
        if (full) return;
        const int64_t size = cp > 0xFFFF ? 2 : 1;
        // The flag ends the copy for good, since the callback cannot break the loop and a later,
        // narrower character must not slip in. With keep 7 and 6 taken, a two-unit character stops
        // the text at 6 and is not split.
        if (taken + size > keep) {
            full = true;
            return;
        }
        taken += size;
        out.append(bytes);
    });
    return out + "...";
}

}  // namespace client
