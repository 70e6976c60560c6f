/*
 * Checks that each picture accessor opens its file through the scripted pictures service only on
 * first use and hands out the same shared picture after that. It also checks each picture's fixed
 * size, and that a missing file is asked for again on every call until it can be loaded.
 */
#include <gtest/gtest.h>

#include "app/Pictures.h"
#include "info/AboutWnd.h"
#include "rating/ControlWnd.h"
#include "tests/support/Driver.h"

using namespace testing_support;

class PicturesTest : public ProgramTest {};

TEST_F(PicturesTest, LoadedOnFirstUseAndKept) {
  // Counts open attempts by file name. operator[] inserts zero for a name not yet seen, so count()
  // is used where absence itself is being checked.
  auto& opened = services().pictures->opened;
  // The about window asked for its two; the rating window's are not loaded yet.
  EXPECT_EQ(opened["OVRAsmall.png"], 1);
  EXPECT_EQ(opened["Icon64.png"], 1);
  EXPECT_EQ(opened.count("OVRAbig.png"), 0u);
  EXPECT_EQ(opened.count("Stop.png"), 0u);

  auto first = ovra::Icon64();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ovra::Icon64(), first);
  EXPECT_EQ(opened["Icon64.png"], 1);
  struct Size {
    std::shared_ptr<fw::Picture> (*accessor)();
    int64_t width;
    int64_t height;
  };
  for (const Size& size :
       {Size{ovra::OVRAbig, 460, 60}, Size{ovra::OVRAsmall, 275, 39}, Size{ovra::Up32, 32, 32},
        Size{ovra::Down32, 32, 32}, Size{ovra::Stop, 32, 32}, Size{ovra::Icon64, 64, 64}}) {
    auto picture = size.accessor();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), size.width);
    EXPECT_EQ(picture->Height(), size.height);
  }
}

TEST_F(PicturesTest, MissingPictureIsTriedAgainOnEveryCall) {
  services().pictures->missing = {"Stop.png"};
  EXPECT_EQ(ovra::Stop(), nullptr);
  EXPECT_EQ(ovra::Stop(), nullptr);
  EXPECT_EQ(services().pictures->opened["Stop.png"], 2);
  services().pictures->missing.clear();
  EXPECT_NE(ovra::Stop(), nullptr);
  EXPECT_NE(ovra::Stop(), nullptr);
  // Three opens in all: the two failed tries and the one that succeeded; the fourth call reuses
  // the loaded picture.
  EXPECT_EQ(services().pictures->opened["Stop.png"], 3);
}
