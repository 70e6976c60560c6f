/*
 * Checks the menu bar that ovra::Menu builds: its menus, item names, captions, shortcuts and
 * auto-enable flags, and the access-key texts each window's bar shows. It also checks the named
 * accessors, how enabling follows the frontmost window, quitting from the menu and from its
 * shortcut, and the style of the overflow arrow. Every test runs under ProgramTest, where the
 * about window is already open when the test body starts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <memory>

#include "app/Menu.h"
#include "framework/EventLoop.h"
#include "info/AboutWnd.h"
#include "info/DescriptionWnd.h"
#include "rating/ControlWnd.h"
#include "tests/support/Driver.h"

using namespace testing_support;

// Adds nothing to ProgramTest, so these tests share its start-up and teardown.
class MenuTest : public ProgramTest {};

TEST_F(MenuTest, BarHasItsMenusAndItemsInOrder) {
  // Instance hands back one shared bar; further down, the test checks that a second call returns
  // the same object and appends no menus.
  ovra::Menu& bar = ovra::Menu::Instance();
  struct Row {
    const char* name;
    const char* caption;
    std::vector<std::string> items;
  };
  // These are the top-level menus in bar order, with their names, their captions (empty for the
  // first and last) and the names of their items in order.
  const std::vector<Row> menus = {
      {"UntitledMenu3", "", {}},
      {"UntitledMenu2", "File", {"FilePrint", "FileQuit", "UntitledMenu8"}},
      {"UntitledMenu0",
       "Edit",
       {"EditUndo", "UntitledMenu1", "EditCut", "EditCopy", "EditPaste", "EditClear", "UntitledMenu7"}},
      {"WindowMenu",
       "Window",
       {"ControlMenuItem", "DescriptionMenuItem", "AboutMenuItem", "UntitledMenu6", "AboutKEZ",
        "UntitledMenu5"}},
      {"UntitledMenu4", "", {}},
  };
  ASSERT_EQ(bar.Count(), menus.size());
  for (size_t m = 0; m < menus.size(); ++m) {
    fw::MenuItem& menu = bar.Item(m);
    EXPECT_EQ(menu.Name, menus[m].name);
    EXPECT_EQ(menu.Value, menus[m].caption);
    EXPECT_FALSE(menu.AutoEnabled);
    // The ASSERT ends the test if the counts differ, so Item(i) is never asked for a row that does
    // not exist.
    ASSERT_EQ(menu.Count(), menus[m].items.size());
    for (size_t i = 0; i < menu.Count(); ++i) EXPECT_EQ(menu.Item(i).Name, menus[m].items[i]);
  }
  // A second request builds nothing.
  EXPECT_EQ(&ovra::Menu::Instance(), &bar);
  // A count that is still 5 after the second Instance call shows that nothing was appended.
  EXPECT_EQ(bar.Count(), 5u);

  struct ItemRow {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool autoEnabled;
  };
  // FileQuit is the only auto-enabled item; the "-" caption marks the separator between Undo and
  // Cut.
  const std::vector<ItemRow> items = {
      {"FilePrint", "Print", "", false},
      {"FileQuit", "Quit", "Cmd+Q", true},
      {"UntitledMenu8", "", "", false},
      {"EditUndo", "Undo", "Cmd+Z", false},
      {"UntitledMenu1", "-", "", false},
      {"EditCut", "Cut", "Cmd+X", false},
      {"EditCopy", "Copy", "Cmd+C", false},
      {"EditPaste", "Paste", "Cmd+V", false},
      {"EditClear", "", "", false},
      {"UntitledMenu7", "", "", false},
      {"ControlMenuItem", "Control", "", false},
      {"DescriptionMenuItem", "Description", "", false},
      {"AboutMenuItem", "About OVRA Zorevodav", "", false},
      {"UntitledMenu6", "", "", false},
      {"AboutKEZ", "About OVRA Zorevodav", "", false},
      {"UntitledMenu5", "", "", false},
  };
  for (const auto& row : items) {
    SCOPED_TRACE(row.name);
    // Find looks up an item by name anywhere in the bar, not only among the top-level menus.
    fw::MenuItem* item = bar.Find(row.name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Value, row.caption);
    EXPECT_EQ(item->Shortcut, row.shortcut);
    EXPECT_EQ(item->AutoEnabled, row.autoEnabled);
    EXPECT_TRUE(item->Visible);
  }
  // FileQuit and UntitledMenu5 must be the framework's QuitMenuItem and AppleMenuItem subclasses,
  // not plain items.
  EXPECT_NE(dynamic_cast<fw::QuitMenuItem*>(bar.Find("FileQuit")), nullptr);
  EXPECT_NE(dynamic_cast<fw::AppleMenuItem*>(bar.Find("UntitledMenu5")), nullptr);
}

// Items with empty captions, such as EditClear and the untitled ones, do not appear in these
// texts. Copy gets "o" as its access key because Cut already holds "C" in the same menu.
TEST_F(MenuTest, EveryShownMenuAndItemHasItsAccessKey) {
  // As the toolkit gets them: "&" before the access key.
  const std::vector<std::vector<std::string>> expected = {
      {"&OVRA Zorevodav", "&About OVRA Zorevodav"},
      {"&File", "&Print", "&Quit"},
      {"&Edit", "&Undo", "-", "&Cut", "C&opy", "&Paste"},
      {"&Window", "&Control", "&Description", "&About OVRA Zorevodav"},
  };
  AdvanceClock(4000);  // the rating window comes up too
  // The two windows, about and rating, each carry their own bar, and both must show the same
  // texts.
  ASSERT_EQ(fw::WindowRegistry::OpenWindows().size(), 2u);
  for (fw::Window* window : fw::WindowRegistry::OpenWindows()) {
    SCOPED_TRACE(window->Title());
    EXPECT_EQ(MenuBarTexts(*window), expected);
  }
}

TEST_F(MenuTest, AccessorsFindTheirItems) {
  EXPECT_EQ(&ovra::FilePrint(), ovra::Menu::Instance().Find("FilePrint"));
  EXPECT_EQ(&ovra::ControlMenuItem(), ovra::Menu::Instance().Find("ControlMenuItem"));
  EXPECT_EQ(&ovra::DescriptionMenuItem(), ovra::Menu::Instance().Find("DescriptionMenuItem"));
  EXPECT_EQ(&ovra::AboutMenuItem(), &ovra::AboutMenuItem());
  EXPECT_EQ(&ovra::AboutKEZ(), ovra::Menu::Instance().Find("AboutKEZ"));
  EXPECT_EQ(dynamic_cast<fw::AppleMenuItem*>(ovra::Menu::Instance().Find("AboutMenuItem")), nullptr);
}

TEST_F(MenuTest, EnablingFollowsTheFrontmostWindow) {
  const std::vector<std::string> watched = {"ControlMenuItem", "DescriptionMenuItem", "AboutMenuItem",
                                            "AboutKEZ",        "FilePrint",           "FileQuit"};
  // Reads the enabled flags in the order of watched, so each expected vector lines up as Control,
  // Description, About, AboutKEZ, Print, Quit.
  auto states = [&] {
    std::vector<bool> enabled;
    for (const auto& name : watched) enabled.push_back(MenuEnabled(name));
    return enabled;
  };
  // The about window sets nothing: only Quit.
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false, false, true}));

  AdvanceClock(4000);  // the rating window comes to the front
  // With the rating window in front, Description, About and AboutKEZ come on, while Control and
  // Print stay off.
  EXPECT_EQ(states(), (std::vector<bool>{false, true, true, true, false, true}));

  ChooseMenu("DescriptionMenuItem");
  // With the description window in front, Control and Print come on, and Description and AboutKEZ
  // go off.
  EXPECT_EQ(states(), (std::vector<bool>{true, false, true, false, true, true}));

  ovra::DescriptionWnd::Instance().Close();
  ProcessEvents();
  // Closing the description window returns the rating window to the front, and with it the rating
  // window's states.
  EXPECT_EQ(states(), (std::vector<bool>{false, true, true, true, false, true}));
  // Print stays off even when nothing re-enables it.
  ChooseMenu("AboutMenuItem");
  EXPECT_FALSE(MenuEnabled("FilePrint"));
}

TEST_F(MenuTest, QuitFromTheMenuAndItsShortcut) {
  ChooseMenu("FileQuit");
  // The menu item and Cmd+Q each reach the scripted quit service, and each records exit status 0.
  EXPECT_EQ(services().quit->statuses, (std::vector<int64_t>{0}));
  PressShortcut('Q');
  EXPECT_EQ(services().quit->statuses, (std::vector<int64_t>{0, 0}));
}

TEST_F(MenuTest, AWindowsBarShowsTheDesktopStylesOverflowArrow) {
  auto* bar = ovra::AboutWnd::Instance().Widget()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  auto* arrow = bar->findChild<QToolButton*>();
  ASSERT_NE(arrow, nullptr);
  auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  // Builds a separate instance of the style the proxy wraps, by its name, to get a reference icon
  // that does not pass through the proxy; the unique_ptr deletes it.
  std::unique_ptr<QStyle> platform(QStyleFactory::create(style->baseStyle()->name()));
  ASSERT_NE(platform, nullptr);
  const QImage expected =
      platform->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(QSize(16, 16)).toImage();
  EXPECT_FALSE(expected.isNull());
  // The icons are compared as rendered 16×16 images, because QIcon itself has no equality
  // operator.
  EXPECT_EQ(arrow->icon().pixmap(QSize(16, 16)).toImage(), expected);
}

TEST_F(MenuTest, TheOverflowArrowFollowsAReplacedStyle) {
  // An arrow handed out before the style is replaced is drawn after it.
  const QIcon arrow = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));  // deletes the old style
  const QImage expected = QApplication::style()
                              ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                              .pixmap(QSize(16, 16))
                              .toImage();
  // The icon taken before the swap is rendered only now, so it matches only if it looks up the
  // current style at draw time.
  const QImage drawn = arrow.pixmap(QSize(16, 16)).toImage();
  // Puts the program's desktop style back before the EXPECTs run, so that a failed check does not
  // leave Fusion in place for the tests that follow.
  fw::SetUpDesktop();
  EXPECT_FALSE(expected.isNull());
  EXPECT_EQ(drawn, expected);
}
