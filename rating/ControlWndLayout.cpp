/*
 * Holds the rating window's layout as data: the window properties, one table row per control, and
 * the translation of a row into control properties. Each row gives a control kind, an optional
 * parent, geometry, text and font, start-up visibility and enablement, tab and focus behaviour,
 * anchoring, a shared Look for colours and alignment, an optional picture function and an optional
 * binder. ControlWnd makes the controls from these rows in order, applies InitialProps, then calls
 * the binder, which attaches the window's handler to the control's event. The binder templates
 * turn member-function handlers into plain function pointers, so every row holds the same binder
 * type.
 */
#include "rating/ControlWndLayout.h"

#include "app/Credits.h"
#include "app/Pictures.h"
#include "rating/ControlWnd.h"

namespace ovra {
namespace {

using fw::ControlKind;

constexpr fw::Color kWhite{255, 255, 255};
constexpr fw::Color kBlack{0, 0, 0};
constexpr fw::Color kGreen{0, 128, 0};
constexpr fw::Color kGrey{51, 51, 51};
constexpr fw::Color kNavy{0, 0, 128};
// The frame of the situation area: lit from the top left.
constexpr fw::Color kFrameTopLeft{0, 128, 64};
constexpr fw::Color kFrameBottomRight{64, 128, 0};

// Rows hold Looks by address, so these namespace-scope objects outlive the table; kPlain leaves
// every Look field at its default.
const Look kPlain{};
const Look kFrame{
    .fill = kWhite, .borderTopLeft = kFrameTopLeft, .borderBottomRight = kFrameBottomRight, .borderWidth = 2};
// A one-unit black border around a green fill, used by the thin Rectangle1 rule under the title.
const Look kRule{.fill = kGreen, .borderTopLeft = kBlack, .borderBottomRight = kBlack, .borderWidth = 1};
// sitFld and qFld use these read-only looks, so they only display text; the two differ only in
// black versus grey text.
const Look kHeading{.text = kBlack, .fill = kWhite, .alignment = 1, .readOnly = true};
const Look kQuestion{.text = kGrey, .fill = kWhite, .alignment = 1, .readOnly = true};
// NameFld's look: like kHeading but editable.
const Look kEntry{.text = kBlack, .fill = kWhite, .alignment = 1};
const Look kFieldLabel{.text = kBlack, .alignment = 1};
const Look kCredit{.text = kGreen, .alignment = 2};
const Look kTotal{.text = kNavy, .alignment = 1};
// Only the text colour is set for the arrow buttons; their pictures come from the row.
const Look kArrow{.text = kBlack};

// Event bindings: each control event goes to the window's handler of the
// same name, which receives the control that raised it.
template <void (ControlWnd::*Handler)(fw::PushButton&)>
void OnAction(ControlWnd& window, const char* name) {
  // The lambda captures the window and the button by reference; both stay valid because the window
  // holds its controls in controls_.
  auto& button = window.ControlAs<fw::PushButton>(name);
  button.Action = [&window, &button] { (window.*Handler)(button); };
}

// ControlAs throws NilObjectException if no control has the name and IllegalCastException if it is
// not a C.
template <typename C, bool (ControlWnd::*Handler)(C&, int64_t, int64_t)>
void OnMouseDown(ControlWnd& window, const char* name) {
  auto& control = window.ControlAs<C>(name);
  // The handler's bool result goes back to the control, unlike Action, whose handlers return
  // nothing.
  control.MouseDown = [&window, &control](int64_t x, int64_t y) { return (window.*Handler)(control, x, y); };
}

template <void (ControlWnd::*OpenHandler)(fw::PopupMenu&), void (ControlWnd::*ChangeHandler)(fw::PopupMenu&)>
void OnOpenAndChange(ControlWnd& window, const char* name) {
  auto& menu = window.ControlAs<fw::PopupMenu>(name);
  // Both menu events are bound together, so one binder serves the row.
  menu.Open = [&window, &menu] { (window.*OpenHandler)(menu); };
  menu.Change = [&window, &menu] { (window.*ChangeHandler)(menu); };
}

template <void (ControlWnd::*Handler)(fw::TextField&)>
void OnTextChange(ControlWnd& window, const char* name) {
  auto& field = window.ControlAs<fw::TextField>(name);
  field.TextChange = [&window, &field] { (window.*Handler)(field); };
}

// Mark and Arrow fix the control type for check boxes and bevel buttons, so a table row names only
// the handler.
template <bool (ControlWnd::*Handler)(fw::CheckBox&, int64_t, int64_t)>
constexpr auto Mark = &OnMouseDown<fw::CheckBox, Handler>;
template <bool (ControlWnd::*Handler)(fw::BevelButton&, int64_t, int64_t)>
constexpr auto Arrow = &OnMouseDown<fw::BevelButton, Handler>;

using W = ControlWnd;
// Short kind names keep the table's columns aligned.
constexpr auto kRect = ControlKind::Rectangle;
constexpr auto kField = ControlKind::TextField;
constexpr auto kBox = ControlKind::CheckBox;
constexpr auto kCanvas = ControlKind::Canvas;
constexpr auto kPush = ControlKind::PushButton;
constexpr auto kLabel = ControlKind::Label;
constexpr auto kPopup = ControlKind::PopupMenu;
constexpr auto kBevel = ControlKind::BevelButton;

}  // namespace

fw::WindowProps RatingWindowProps() {
  // 520 wide, as the controls need; the maximum bounds the user's resizing only.
  return {.Width = 520,
          .Height = 500,
          .MaximumWidth = 500,
          .MaximumHeight = 500,
          .Title = "OVRA",
          .Resizeable = false,
          .HasBackgroundColor = true,
          .BackgroundColor = kWhite};
}

// The table is built on the first call and returned by reference after that. box spans top 156 to
// 406. Its children, sitFld, qFld and the eight check boxes, take tab indices 0 to 9, and the
// top-level rows take 0 to 17 with box at 0. box, its children and total start hidden, and NewBtn
// and CalculateBtn start disabled. The check boxes sit 21 or 22 units apart, from top 218 to 369.
// Every row points at a Look, which InitialProps reads without a null check.
const std::array<ControlRow, kRatingControlCount>& RatingControls() {
  // The three pupil labels and sitFld are a little wider than the form was
  // first drawn with, so that their bold texts fit this platform's system font.
  // clang-format off
  static const std::array<ControlRow, kRatingControlCount> rows{{
  // name            kind    in     left  top width height text               pt  bold   visible enabled tab focus         locks          look          picture  events
    {"box",          kRect,  "",     50, 156, 370, 250, "",                   0, false, false, true,   0, Focus::None,  Locks::None,    &kFrame,      nullptr, nullptr},
    {"sitFld",       kField, "box",  78, 170, 240,  22, "",                   0, true,  false, false,  0, Focus::Tab,   Locks::All,     &kHeading,    nullptr, nullptr},
    {"qFld",         kField, "box",  98, 196, 300,  22, "",                   0, true,  false, false,  1, Focus::Tab,   Locks::All,     &kQuestion,   nullptr, nullptr},
    {"CheckBox1",    kBox,   "box", 118, 218, 275,  20, "",                  12, false, false, false,  2, Focus::Tab,   Locks::All,     &kPlain,      nullptr, Mark<&W::CheckBox1_MouseDown>},
    {"CheckBox2",    kBox,   "box", 118, 239, 275,  20, "",                  12, false, false, false,  3, Focus::Tab,   Locks::All,     &kPlain,      nullptr, Mark<&W::CheckBox2_MouseDown>},
    {"CheckBox3",    kBox,   "box", 118, 261, 275,  20, "",                  12, false, false, false,  4, Focus::Tab,   Locks::All,     &kPlain,      nullptr, Mark<&W::CheckBox3_MouseDown>},
    {"CheckBox4",    kBox,   "box", 118, 283, 275,  20, "",                  12, false, false, false,  5, Focus::Tab,   Locks::All,     &kPlain,      nullptr, Mark<&W::CheckBox4_MouseDown>},
    {"CheckBox5",    kBox,   "box", 118, 305, 275,  20, "",                  12, false, false, false,  6, Focus::Tab,   Locks::All,     &kPlain,      nullptr, Mark<&W::CheckBox5_MouseDown>},
    {"CheckBox6",    kBox,   "box", 118, 327, 275,  20, "",                  12, false, false, false,  7, Focus::Tab,   Locks::All,     &kPlain,      nullptr, Mark<&W::CheckBox6_MouseDown>},
    {"CheckBox7",    kBox,   "box", 118, 348, 275,  20, "",                  12, false, false, false,  8, Focus::Tab,   Locks::All,     &kPlain,      nullptr, Mark<&W::CheckBox7_MouseDown>},
    {"CheckBox8",    kBox,   "box", 118, 369, 275,  20, "",                  12, false, false, false,  9, Focus::Tab,   Locks::All,     &kPlain,      nullptr, Mark<&W::CheckBox8_MouseDown>},
    {"KEZtitle",     kCanvas, "",    30,   8, 460,  60, "",                   0, false, true,  true,   1, Focus::None,  Locks::All,     &kPlain,      &OVRAbig, nullptr},
    {"EnterBtn",     kPush,  "",     20, 461, 100,  30, "Enter Data",        12, false, true,  true,   2, Focus::Tab,   Locks::All,     &kPlain,      nullptr, &OnAction<&W::EnterBtn_Action>},
    {"NewBtn",       kPush,  "",    178, 461,  60,  30, "New",               12, false, true,  false,  3, Focus::Tab,   Locks::All,     &kPlain,      nullptr, &OnAction<&W::NewBtn_Action>},
    {"CalculateBtn", kPush,  "",    400, 461, 105,  30, "Show Results",      12, false, true,  false,  4, Focus::Tab,   Locks::All,     &kPlain,      nullptr, &OnAction<&W::CalculateBtn_Action>},
    {"copyright",    kLabel, "",     30,  64, 460,  16, kRatingCredit,        8, false, true,  true,   5, Focus::None,  Locks::All,     &kCredit,     nullptr, nullptr},
    {"total",        kLabel, "",    470, 236,  35,  15, "Untitled",           0, true,  false, false,  6, Focus::None,  Locks::All,     &kTotal,      nullptr, nullptr},
    {"Rectangle1",   kRect,  "",     10,  79, 500,   4, "",                   0, false, true,  true,   7, Focus::None,  Locks::All,     &kRule,       nullptr, nullptr},
    {"SexText",      kLabel, "",     50, 103, 120,  20, "Sex of Student",     0, true,  false, true,   8, Focus::None,  Locks::All,     &kFieldLabel, nullptr, nullptr},
    {"SexPopupMenu", kPopup, "",     50, 124,  90,  20, "",                  12, false, false, true,   9, Focus::Tab,   Locks::All,     &kPlain,      nullptr, &OnOpenAndChange<&W::SexPopupMenu_Open, &W::SexPopupMenu_Change>},
    {"AgePopupMenu", kPopup, "",    322, 124,  95,  20, "",                  12, false, false, true,  10, Focus::Tab,   Locks::None,    &kPlain,      nullptr, &OnOpenAndChange<&W::AgePopupMenu_Open, &W::AgePopupMenu_Change>},
    {"AgeText",      kLabel, "",    321, 103, 120,  20, "Age of Student",     0, true,  false, true,  11, Focus::None,  Locks::All,     &kFieldLabel, nullptr, nullptr},
    {"UpBtn",        kBevel, "",    429, 222,  39,  40, "",                  12, false, false, true,  12, Focus::None,  Locks::All,     &kArrow,      &Up32,   Arrow<&W::UpBtn_MouseDown>},
    {"DownBtn",      kBevel, "",    432, 274,  39,  40, "",                  12, false, false, true,  13, Focus::None,  Locks::All,     &kArrow,      &Down32, Arrow<&W::DownBtn_MouseDown>},
    {"NameFld",      kField, "",    162, 123, 140,  22, "",                   0, false, false, true,  14, Focus::Tab,   Locks::All,     &kEntry,      nullptr, &OnTextChange<&W::NameFld_TextChange>},
    {"NameText",     kLabel, "",    178, 103, 130,  20, "Name of Student",    0, true,  false, true,  15, Focus::None,  Locks::All,     &kFieldLabel, nullptr, nullptr},
    {"PCbtn",        kPush,  "",    291, 461,  60,  30, "?",                 16, true,  true,  true,  16, Focus::Click, Locks::All,     &kPlain,      nullptr, &OnAction<&W::PCbtn_Action>},
    {"stopCanvas",   kCanvas, "",   436, 319,  32,  32, "",                   0, false, false, true,  17, Focus::None,  Locks::LeftTop, &kPlain,      &Stop,   nullptr},
  }};
  // clang-format on
  return rows;
}

// Translates one row; fields not set here keep their ControlProps defaults.
fw::ControlProps InitialProps(const ControlRow& row) {
  fw::ControlProps props;
  props.left = row.left;
  props.top = row.top;
  props.width = row.width;
  props.height = row.height;
  props.visible = row.visible;
  props.enabled = row.enabled;
  props.tabIndex = row.tabIndex;
  // Focus::Tab gives a tab stop that can take focus, Focus::Click gives focus without a tab stop
  // (only PCbtn), and Focus::None gives neither.
  props.tabStop = row.focus == Focus::Tab;
  props.allowFocus = row.focus != Focus::None;
  // Locks::All anchors all four sides, Locks::LeftTop only left and top (stopCanvas), and
  // Locks::None none (AgePopupMenu).
  props.lockLeft = props.lockTop = row.locks != Locks::None;
  props.lockRight = props.lockBottom = row.locks == Locks::All;
  props.text = row.text;
  // Every control gets the System font and a border; size and weight come from the row, colours
  // and alignment from its Look.
  props.fontName = "System";
  props.fontSize = row.fontSize;
  props.bold = row.bold;
  props.textColor = row.look->text;
  props.fillColor = row.look->fill;
  props.borderTopLeft = row.look->borderTopLeft;
  props.borderBottomRight = row.look->borderBottomRight;
  props.borderWidth = row.look->borderWidth;
  props.textAlignment = row.look->alignment;
  // Only kHeading and kQuestion set readOnly.
  props.readOnly = row.look->readOnly;
  props.hasBorder = true;
  return props;
}

}  // namespace ovra
