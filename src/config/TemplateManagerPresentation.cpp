// TemplateManager, presentation family: 2D model layout, colours, tags, feature unlocks, notifications, help, jukebox.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/TextManager.h"
#include "config/tables/rows/PresentationTables.h"

namespace {

// The first row of an index whose localized `txt_color_name` equals name. Without a text
// manager every name is still the empty string.
template <class Index>
typename Index::mapped_type::element_type* FindByDisplayedName(const Index& index, const std::string& name) {
    // Asks HasInstance before GetInstance, so a search made before the text manager exists goes on
    // with a null pointer instead of requesting the instance.
    TextManager* texts = TextManager::HasInstance() ? TextManager::GetInstance() : nullptr;
    for (const auto& [id, row] : index) {
        // The text is looked up again for each row, so the match follows whatever the text manager
        // returns at that moment, and a miss costs one lookup per row. With no text manager, an
        // empty name matches the first row and any other name ends in nullptr.
        std::string text = texts ? texts->GetLocalizationString(row->txt_color_name, true) : std::string();
        if (text == name) return row.get();
    }
    return nullptr;
}

}  // namespace

// Enters each model under two keys. A row with id 7 and assetid 3001 is reached by
// GetLive2DConfig(3001) and by GetLive2DById(7), so both Store calls must stay together.
void TemplateManager::OnLoadLive2D(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::LIVE2D_ARRAY>(obj);
    if (!table) return;
    for (const auto& row : table->items) {
        // The renderer knows a model by its asset, features by the row id.
        Store(mDicLive2Dconfig, row ? row->assetid : 0, row, Repeat::Replace, "OnLoadLive2D", pathName);
        // The conditional only avoids dereferencing an empty item while computing the key. The
        // item itself is still passed on to Store, with key 0.
        Store(mDicLive2D, row ? row->id : 0, row, Repeat::Replace, "OnLoadLive2D", pathName);
    }
}

void TemplateManager::OnLoadedColor(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::COLOR_ARRAY>(mDictColor, obj, Repeat::Replace, "OnLoadedColor", pathName);
}

// Tags use Repeat::Unique, where the colours above use Repeat::Replace.
void TemplateManager::OnLoadTag(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TAG_ARRAY>(mTagDic, obj, Repeat::Unique, "OnLoadTag", pathName);
}

// Loops over the rows itself instead of calling StoreById because the key is function_id, which is
// also what GetFunctionOpenByFunctionId expects.
void TemplateManager::OnLoadFunctionOpen(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::FUNCTIONOPEN_ARRAY>(obj);
    if (!table) return;
    for (const auto& row : table->items)
        Store(mFunctionOpenDic, row ? row->function_id : 0, row, Repeat::Unique, "OnLoadFunctionOpen", pathName);
}

void TemplateManager::OnLoadPushMessage(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PUSHMESSAGE_ARRAY>(mPushMessage, obj, Repeat::Replace, "OnLoadPushMessage", pathName);
}

void TemplateManager::OnLoadHelpArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::HELP_ARRAY>(mDictHelp, obj, Repeat::Replace, "OnLoadHelpArray", pathName);
}

void TemplateManager::OnLoadJUKEBOSArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::JUKEBOS_ARRAY>(mDictJUKEBOS, obj, Repeat::KeepFirst, "OnLoadJUKEBOSArray", pathName);
}

tvrtemplate::LIVE2D* TemplateManager::GetLive2DConfig(uint32_t assetid) { return Get(mDicLive2Dconfig, assetid); }

// Id 0 is answered before the lookup, so an entry stored under key 0 cannot be reached through
// this getter. GetLive2DConfig has no such check.
tvrtemplate::LIVE2D* TemplateManager::GetLive2DById(uint32_t id) {
    if (id == 0) return nullptr;
    return Get(mDicLive2D, id);
}

tvrtemplate::COLOR* TemplateManager::GetCOlor(uint32_t id) { return Get(mDictColor, id); }

// Expects the displayed text, not the value of txt_color_name, and scans the colours in index
// order. If two colours display the same text, the earlier one is returned.
tvrtemplate::COLOR* TemplateManager::GetColorByColorName(const std::string& name) {
    return FindByDisplayedName(mDictColor, name);
}

// Works for tags as well because the TAG row has a txt_color_name field too, which is all the
// shared search reads.
tvrtemplate::TAG* TemplateManager::GetTagByColorName(const std::string& name) { return FindByDisplayedName(mTagDic, name); }

tvrtemplate::FUNCTIONOPEN* TemplateManager::GetFunctionOpenByFunctionId(uint32_t id) {
    return Get(mFunctionOpenDic, id);
}

std::vector<tvrtemplate::FUNCTIONOPEN*> TemplateManager::GetFunctionOpenList() { return templatemanager_detail::RowPointersOf(mFunctionOpenDic); }

tvrtemplate::PUSHMESSAGE* TemplateManager::GetPushMessage(uint32_t Id) { return Find(mPushMessage, Id); }

// This overload without an argument returns the live index by reference, while the one taking an
// id returns a single row.
const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::PUSHMESSAGE>>& TemplateManager::GetPushMessage() {
    return mPushMessage;
}

tvrtemplate::HELP* TemplateManager::GetHelp(uint32_t id) { return Find(mDictHelp, id); }

tvrtemplate::JUKEBOS* TemplateManager::GetJUKEBOS(uint32_t id) { return Find(mDictJUKEBOS, id); }

std::vector<tvrtemplate::JUKEBOS*> TemplateManager::GetJUKEBOSList() { return templatemanager_detail::RowPointersOf(mDictJUKEBOS); }
