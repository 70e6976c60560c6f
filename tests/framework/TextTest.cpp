#include <gtest/gtest.h>

#include "framework/Text.h"

TEST(Text, Placeholder) { EXPECT_EQ(fw::Str(int64_t{5}), "5"); }
