/*
 * Turns a story row's command text into Command objects, and each of these into a story action.
 * ParseCommands cuts the text at ';' and each piece at ','; every Command also keeps the view and
 * both rows, so ToStoryAction needs nothing else to call the generator. The rows are shared, but
 * the view is a plain pointer and must outlive the commands.
 */
#include "features/story/Command.h"

#include "config/UniformStoryData.h"
#include "core/Log.h"
#include "features/story/StoryActionGenerator.h"
#include "features/story/StoryActions.h"

namespace client::Story {

namespace {

// Gives at least one part, even for an empty text, and keeps empty parts: "a;;b;" becomes "a", "",
// "b", "".
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

Command::Command(const std::vector<std::string>& parts, StoryView* view, std::shared_ptr<UniformStoryData> cur,
                 std::shared_ptr<UniformStoryData> prev)
    : current(std::move(cur)), previous(std::move(prev)), storyView(view) {
    // The name stays empty here, which ToStoryAction takes as nothing to do.
    if (parts.empty()) return;
    name = parts.front();
    args.assign(parts.begin() + 1, parts.end());
}

std::unique_ptr<std::vector<Command>> Command::ParseCommands(StoryView* view, const std::shared_ptr<UniformStoryData>& cur,
                                                             const std::shared_ptr<UniformStoryData>& prev) {
    // The result is null, not an empty list, so a caller must test it before looping.
    if (!cur || cur->commands.empty()) return nullptr;
    auto list = std::make_unique<std::vector<Command>>();
    for (const std::string& piece : Split(cur->commands, ';')) list->emplace_back(Split(piece, ','), view, cur, prev);
    return list;
}

std::shared_ptr<StoryAction> Command::ToStoryAction(const Command* cmd) {
    // An empty name, as left by a trailing ';', and a name of "0" are skipped without a log entry;
    // other unknown names are logged at the end.
    if (!cmd || cmd->name.empty() || cmd->name == "0") return nullptr;
    using G = StoryActionGenerator;
    const std::string& n = cmd->name;
    StoryView* v = cmd->storyView;
    if (n == SwitchScene) return G::GenerateStoryAction_SwitchScene(v, cmd->previous, cmd->current, cmd);
    if (n == InverseBgColor) return G::GenerateStoryAction_InverseBgColor(v, cmd->previous, cmd->current, cmd);
    if (n == CancelInverseBgColor) return G::GenerateStoryAction_CancelInverseBgColor(v, cmd->previous, cmd->current, cmd);
    if (n == TimePass) return G::GenerateStoryAction_SwitchSceneTimePass(v, cmd->previous, cmd->current, cmd);
    if (n == LoadCafeScene) return G::GenerateStoryAction_CafeSceneLoad(v, cmd->previous, cmd->current, cmd);
    if (n == UnloadCafeScene) return G::GenerateStoryAction_CafeSceneUnload(v, cmd->previous, cmd->current, cmd);
    if (n == ChangeCafeTVImage) return G::GenerateStoryAction_ChangeCafeTVImage(v, cmd->previous, cmd->current, cmd);
    if (n == ChangeCafeTVText) return G::GenerateStoryAction_ChangeCafeTVText(v, cmd->previous, cmd->current, cmd);
    Log::LogError("Command.ToStoryAction: unknown command name " + n);
    return nullptr;
}

bool Command::Contains(const UniformStoryData* data, const std::string& cmdName) {
    if (!data || data->commands.empty()) return false;
    return data->commands.find(cmdName) != std::string::npos;
}

}  // namespace client::Story
