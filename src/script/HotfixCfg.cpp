/*
 * Supplies the names of the patchable types as a fixed table.
 */
#include "script/HotfixCfg.h"

// The table is built on the first call, and each call returns a reference to that same vector, so
// callers may keep it without copying.
const std::vector<std::string>& HotfixCfg::by_property() {
    // One name a line, in alphabetical order.
    static const std::vector<std::string> types = {
        "client.BinaryReader",
        "client.BinaryWriter",
        "client.ClientExtensions",
        "client.Constant",
        "client.CoreVersionInfo",
        "client.DelayedMessage",
        "client.DelegateUtils",
        "client.DontDestroyComponent",
        "client.FileUtility",
        "client.GameCore",
        "client.Global",
        "client.IModel",
        "client.Log",
        "client.LuaManager",
        "client.ModelManager",
        "client.ModelUtils",
        "client.MonoBase",
        "client.MotionAndVoice",
        "client.Position",
        "client.ProtocolHandler",
    };
    return types;
}
