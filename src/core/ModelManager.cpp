/*
 * Keeps the live models and their makers in two tables keyed by type name. The typed lookup passes
 * its key and maker to Obtain, which returns the stored model or makes, stores and starts one. The
 * lookup by name runs a registered maker, which leads back into that same path. Clearing drops the
 * models but not the makers, so a later request builds a fresh model.
 */
#include "core/ModelManager.h"

namespace client {

namespace {
// Local to a function so that the table exists when RegisterFactory runs during static
// initialisation.
std::unordered_map<std::string, std::shared_ptr<IModel> (*)()>& Factories() {
    static std::unordered_map<std::string, std::shared_ptr<IModel> (*)()> f;
    return f;
}
}  // namespace

std::unordered_map<std::string, std::shared_ptr<IModel>>& ModelManager::s_Dict() {
    HOTFIX_STATIC_FN(ModelManager, s_Dict, 0);
    static std::unordered_map<std::string, std::shared_ptr<IModel>> dict = [] {
        std::unordered_map<std::string, std::shared_ptr<IModel>> d;
        d.reserve(100);
        return d;
    }();
    return dict;
}

bool ModelManager::RegisterFactory(const std::string& typeName, Make make) {
    HOTFIX_STATIC_FN(ModelManager, RegisterFactory, 0, typeName, make);
    Factories()[typeName] = make;
    return true;
}

std::shared_ptr<IModel> ModelManager::Obtain(const std::string& typeName, IModel* (*make)()) {
    HOTFIX_STATIC_FN(ModelManager, Obtain, 0, typeName, make);
    auto& dict = s_Dict();
    auto it = dict.find(typeName);
    if (it != dict.end()) return it->second;
    // Owned through IModel's virtual destructor: one control block type for all models.
    std::shared_ptr<IModel> model(make());
    // Stored before Reset and Init, so a model that is asked for again while it starts is found
    // here instead of being made twice.
    dict.emplace(typeName, model);
    model->Reset();
    model->Init();
    return model;
}

std::shared_ptr<IModel> ModelManager::GetRequired_Lua(const std::string& typeName) {
    HOTFIX_STATIC_FN(ModelManager, GetRequired_Lua, 0, typeName);
    auto it = Factories().find(typeName);
    if (it == Factories().end()) return nullptr;
    return it->second();
}

void ModelManager::ClearAll() {
    HOTFIX_STATIC_VOID(ModelManager, ClearAll, 0);
    s_Dict().clear();
}

void ModelManager::Final() {
    HOTFIX_STATIC_VOID(ModelManager, Final, 0);
    s_Dict().clear();
}

}  // namespace client
