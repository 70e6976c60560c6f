/*
 * Builds a menu bar from kMenus in SetUp, registers it with an application named "Pots & Pans",
 * and shows FieldWnd so the test driver can read the menu texts and press keys. One test checks
 * which access key each visible title and item receives. The other opens menus with Alt and a
 * letter, then chooses an item by its letter. TearDown destroys every window, lets pending events
 * run, and only then unregisters the application, so each test starts from an empty registry.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "framework/Application.h"
#include "framework/Menus.h"
#include "framework/Window.h"
#include "tests/support/Driver.h"

using namespace testing_support;

namespace {

// A window with one text field, used as the keyboard target. It counts in chosen how many times
// the "CandD" item runs.
class FieldWnd : public fw::Window {
 public:
  FieldWnd() = default;
  int chosen = 0;

 protected:
  void Layout() override { ApplyProperties({.Width = 300, .Height = 100, .Title = "Keys"}); }
  void CreateControls() override {
    fw::ControlProps props;
    props.left = 10;
    props.top = 10;
    props.width = 200;
    props.height = 22;
    AddControl(fw::ControlKind::TextField, "Field").Apply(props);
  }
  void AddMenuHandlers(fw::Window& built) override {
    // The handler counts each choice of the "C&D 2" item, so a test can see whether its access key
    // reached it.
    built.AddMenuHandler("CandD", [this] {
      ++chosen;
      return true;
    });
  }
};

// An item with visible false must receive no key. With applicationMenu set, the item is built as
// an AppleMenuItem.
struct ItemSpec {
  std::string name;
  std::string caption;
  bool visible = true;
  bool applicationMenu = false;
};

// A menu with visible false, like "Hidden", drops out of the bar's keys along with its items.
struct MenuSpec {
  std::string caption;
  std::vector<ItemSpec> items;
  bool visible = true;
};

// A bar whose captions hold "&", clash with one another, or run out of
// letters, and hidden menus and items in between that must take no key.
const std::vector<MenuSpec> kMenus = {
    {"Salt & Pepper",
     {{"Cats", "Cats & dogs"},
      {"Line", "-"},
      {"Blank", ""},
      {"Undo", "Undo", false},
      {"Cut", "Cut"},
      {"CandD", "C&D 2"},
      {"About", "About", true, true},
      {"Number", "42"}}},
    {"Sort", {{"Shuffle", "Shuffle"}}},
    {"", {}},
    {"&Tools", {{"Trim", "Trim"}}},
    {"Spot", {{"Go", "Go"}}},
    {"Hidden", {{"Hint", "Hint"}}, false},
    {"Hue", {{"Tint", "Tint"}}},
};

class MenuKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallScriptedServices();
    for (const MenuSpec& spec : kMenus) {
      auto menu = std::make_unique<fw::MenuItem>();
      menu->Value = spec.caption;
      menu->Visible = spec.visible;
      for (const ItemSpec& itemSpec : spec.items) {
        // The expected texts place the AppleMenuItem "About" under the program's own title, which
        // comes from PackageInfo, and not under "Salt & Pepper".
        std::unique_ptr<fw::MenuItem> item = itemSpec.applicationMenu ? std::make_unique<fw::AppleMenuItem>()
                                                                      : std::make_unique<fw::MenuItem>();
        item->Name = itemSpec.name;
        item->Value = itemSpec.caption;
        item->Visible = itemSpec.visible;
        item->AutoEnabled = true;
        menu->Append(std::move(item));
      }
      bar_.AddMenu(std::move(menu));
    }
    // The application keeps a pointer to the member bar_, which lives as long as the fixture. The
    // bar and the name are filled in before registering.
    app_.menuBar = &bar_;
    app_.PackageInfo = "Pots & Pans";
    fw::RegisterApplication(&app_);
  }
  // Windows are destroyed and their events processed while the application is still registered;
  // unregistering comes last.
  void TearDown() override {
    fw::WindowRegistry::DestroyAll();
    ProcessEvents();
    fw::RegisterApplication(nullptr);
  }
  FieldWnd& window() { return fw::ImplicitInstance<FieldWnd>(); }
  fw::TextField& field() { return window().ControlAs<fw::TextField>("Field"); }

 private:
  fw::Application app_;
  fw::MenuBar bar_;
};

}  // namespace

// Rows are the visible menus in order, each title followed by its visible items. A literal
// ampersand is doubled. "Spot" gets no key because S, P, O and T are already taken by "Salt",
// "Pots", "Sort" and "Tools". Inside "Salt & Pepper", "Cut" loses C to "Cats" and takes u, and
// "C&D 2" takes D. "42" has no letter to take.
TEST_F(MenuKeysTest, EachTitleAndItemTakesTheFirstLetterFreeAtItsLevel) {
  const std::vector<std::vector<std::string>> expected = {
      {"&Pots && Pans", "&About"},
      {"&Salt && Pepper", "&Cats && dogs", "-", "C&ut", "C&&&D 2", "42"},
      {"S&ort", "&Shuffle"},
      {"&&&Tools", "&Trim"},
      {"Spot", "&Go"},  // every letter taken
      {"&Hue", "&Tint"},
  };
  EXPECT_EQ(MenuBarTexts(window()), expected);
}

TEST_F(MenuKeysTest, AltAndTheLetterOpensTheMenuAndTheItemsLetterChoosesIt) {
  // The field holds "x" first, so any letter that leaks into it instead of the menu would show up
  // as a changed text.
  TypeText(window(), "Field", "x");
  struct Case {
    char letter;
    const char* title;
  };
  for (const Case& c : {Case{'P', "Pots & Pans"}, Case{'S', "Salt & Pepper"}, Case{'O', "Sort"},
                        Case{'T', "&Tools"}, Case{'H', "Hue"}}) {
    SCOPED_TRACE(c.title);
    QMenu* menu = OpenMenuByAccessKey(window(), c.letter);
    EXPECT_EQ(field().Text(), "x");
    ASSERT_NE(menu, nullptr);
    // MenuTitle gives the caption as given, so "&Tools" keeps its literal ampersand.
    EXPECT_EQ(MenuTitle(*menu), c.title);
    // Each menu is closed and its events processed before the next Alt key, so menus never stack.
    QTest::keyClick(menu, Qt::Key_Escape);
    ProcessEvents();
  }
  QMenu* salt = OpenMenuByAccessKey(window(), 'S');
  ASSERT_NE(salt, nullptr);
  // Lowercase 'd' must still choose "C&D 2": this runs the handler once, leaves the field's text
  // alone and gives focus back to the field.
  ChooseByAccessKey(*salt, 'd');
  EXPECT_EQ(window().chosen, 1);
  EXPECT_EQ(field().Text(), "x");
  EXPECT_EQ(QApplication::focusWidget(), field().Widget());
}
