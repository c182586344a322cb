#include <gtest/gtest.h>

#include "script/LuaEnv.h"

TEST(LuaEnv, Smoke) {
    lua::LuaEnv env;
    env.DoString("x = 1 + 2");
    EXPECT_EQ(env.Global().Get("x").AsInt(), 3);
}
