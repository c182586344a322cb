/*
 * Gives the core classes their access to the configuration tables and texts: each hook receives a
 * lambda that looks up a row or text and hands back plain values, so that the core code needs none
 * of the table headers. The lambdas fetch their managers when they run, not when they are
 * installed, so installing them reads no row. Most answer at once; the gray material comes through
 * a callback after an asynchronous load.
 */
#include "config/ConfigHooks.h"

#include "config/ItemLookup.h"
#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/assets/AssetBundleLoadAssetOperation.h"
#include "config/assets/AssetConst.h"
#include "config/assets/ResourceManager.h"
#include "config/launch/LaunchMainView.h"
#include "config/launch/LaunchMsgBoxView.h"
#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/PresentationTables.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/SoundUtil.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "core/global/TextColorUtil.h"
#include "engine/rendering/Material.h"

namespace client {

void ConfigHooks::Install() {
    HOTFIX_STATIC_VOID(ConfigHooks, Install, 0);
    LaunchMainView::RegisterComponent();
    LaunchMsgBoxView::RegisterComponent();
    SoundUtil::sSoundAssetHook.Install([](uint32_t soundId) {
        const tvrtemplate::SOUND* row = TemplateManager::GetInstance()->GetSoundById(soundId);
        // A sound without a row gives asset id 0, the same answer as a row that holds 0.
        return row ? static_cast<int32_t>(row->assetid) : 0;
    });
    TimeUtil::sTimerRowHook.Install([](uint32_t timerID) -> std::optional<TimeUtil::TimerRow> {
        const tvrtemplate::TIMER* row = TemplateManager::GetInstance()->GetTimer(timerID);
        // An unknown timer is told apart from a row whose times are zero: only the former gives
        // nullopt.
        if (!row) return std::nullopt;
        return TimeUtil::TimerRow{row->start_time, row->end_time, row->open_date};
    });
    TextColorUtil::sColorRowHook.Install([](uint32_t id) -> std::optional<std::string> {
        const tvrtemplate::COLOR* row = TemplateManager::GetInstance()->GetCOlor(id);
        if (!row) return std::nullopt;
        // Two kinds of nothing: no row gives nullopt, while a row whose hex_value is null gives an
        // empty string.
        return row->hex_value ? std::string(*row->hex_value) : std::string();
    });
    Global::sGrayMaterialHook.Install([](std::function<void(bool, std::shared_ptr<engine::Material>)> done) {
        ResourceManager::GetInstance()->LoadAssetAsync(
            AssetConst::GRAYSHADERASSETID,
            LoadAssetByIDCallBack([done](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any) {
                engine::Object* asset = op ? op->GetAsset() : nullptr;
                if (!asset) {
                    // A failed load is still answered, so the requester is not left waiting; it
                    // returns before the unload, which belongs to a load that delivered an asset.
                    done(false, nullptr);
                    return;
                }
                // A copy of its own, so that the loaded asset can go.
                std::shared_ptr<engine::Material> copy;
                if (const auto* material = dynamic_cast<const engine::Material*>(asset))
                    copy = engine::Material::Create(*material);
                // Must follow the copy, which reads from the loaded asset.
                ResourceManager::GetInstance()->UnloadAssetByID(AssetConst::GRAYSHADERASSETID);
                // true means that an asset came; copy is null if it was not a Material, so the
                // receiver has to check the pointer too.
                done(true, copy);
            }),
            {}, std::nullopt);
    });
    // FillItem's result passes through: false means an item type it does not handle, not a missing
    // row.
    ItemDataManager::sItemRowHook.Install([](DBItemDataBase& item) { return ItemLookup::FillItem(item); });
    ItemDataManager::sTextHook.Install(
        [](uint32_t key) { return TextManager::GetInstance()->GetLocalizationString(key, true); });
    TimeUtil::sTextHook.Install([](uint32_t key) { return TextManager::GetInstance()->GetLocalizationString(key, true); });
}

}  // namespace client
