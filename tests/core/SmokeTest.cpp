/*
 * Checks that a TempDir has its directory on disk once constructed.
 */
#include <gtest/gtest.h>
#include "support/TempDir.h"
TEST(Smoke, TempDirExists) { testsupport::TempDir d; EXPECT_TRUE(std::filesystem::exists(d.path())); }
