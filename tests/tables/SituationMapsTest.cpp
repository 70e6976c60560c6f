/*
 * Checks two index maps. qpoint gives each of the 29 situations its first and last item, and these
 * ranges must follow on without gaps or overlaps. sitpoint must assign the situations to the six
 * sections in consecutive blocks.
 */
#include <gtest/gtest.h>

#include "tests/tables/LoadedTables.h"

namespace tables_test {
namespace {

// Items per situation 1..29 and situations per section 1..6, in form order.
const std::vector<int64_t> kItemsPerSituation = {6, 5, 5, 6, 6, 5, 7, 5, 4, 4, 5, 5, 6, 8, 6,
                                                 3, 5, 5, 6, 7, 6, 5, 4, 7, 5, 5, 4, 5, 6};
const std::vector<int64_t> kSituationsPerSection = {10, 6, 3, 4, 3, 3};

using SituationMaps = LoadedTables;

TEST_F(SituationMaps, CoverTheItemsInOrder) {
  int64_t nextItem = 1;
  for (int64_t s = 1; s <= 29; ++s) {
    // Each situation starts right after the previous one ends, beginning at item 1.
    EXPECT_EQ(app().qpoint(s, 1), nextItem) << "situation " << s;
    EXPECT_EQ(app().qpoint(s, 2) - app().qpoint(s, 1) + 1, kItemsPerSituation[static_cast<size_t>(s - 1)])
        << "situation " << s;
    nextItem = app().qpoint(s, 2) + 1;
  }
  // 157 means the last situation ends on item 156.
  EXPECT_EQ(nextItem, 157);
}

TEST_F(SituationMaps, GroupTheSituationsIntoSections) {
  int64_t s = 1;
  for (int64_t section = 1; section <= 6; ++section)
    for (int64_t n = 0; n < kSituationsPerSection[static_cast<size_t>(section - 1)]; ++n, ++s)
      EXPECT_EQ(app().sitpoint(s), section) << "situation " << s;
  // 30 confirms that the block sizes 10 + 6 + 3 + 4 + 3 + 3 cover all 29 situations.
  EXPECT_EQ(s, 30);
}

}  // namespace
}  // namespace tables_test
