#pragma once
// The script side of the hot-patch slots. Internal to src/script.
//
//   hotfix.install(client.GameCore, "CompareCoreVersion", function(ver1, ver2) ... end)
//   hotfix.install("client.GameCore", { GetUID = f, get_MainThreadID = g, [".ctor"] = h })
//   hotfix.install(client.GameCore, "GetUID", nil)     -- anything but a function: body again
//   hotfix.base(self):Reset()                          -- the base version, via BaseProxy_Reset
//
// A class is named by its table (client.X, client.Story.Y...) or by its full name. Installing
// fills the slots of every overload of the name with the one function; ".ctor" names the
// constructors. A name without a slot raises an error and fills nothing.
//
// Class tables also give the static members and static methods a class exposes
// (client.GameCore.mUID, client.ClientExtensions.ExToInt("3")); global roots other than
// `client` exist for exposed types of other namespaces (engine.Vector3, LuaStringHelper), and
// a class table gives its nested classes too (tvrprotocol.PBCafeData.Area).
#include "script/LuaState.h"

namespace lua {

class LuaHotfix {
public:
    static void Open(lua_State* L);
};

}  // namespace lua
