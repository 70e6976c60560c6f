#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/Controls.h"
#include "framework/Picture.h"
#include "framework/Window.h"

namespace ovra {

class ControlWnd;

// How a control takes the keyboard focus.
enum class Focus {
  Tab,    // in the keyboard order
  Click,  // only by a click: no tab stop
  None    // never
};

// The window edges a control keeps its distance to.
enum class Locks { All, None, LeftTop };

// Colours, border and text settings beyond caption and font.
struct Look {
  std::optional<fw::Color> text{};
  std::optional<fw::Color> fill{};
  std::optional<fw::Color> borderTopLeft{};
  std::optional<fw::Color> borderBottomRight{};
  int64_t borderWidth = 1;
  int64_t alignment = 0;  // 0 default, 1 left, 2 centre, 3 right
  bool readOnly = false;
};

// One control of the rating window, with its initial properties. Positions
// are from the window's content area, also inside box.
struct ControlRow {
  const char* name;
  fw::ControlKind kind;
  const char* parent;  // "" on the window itself
  int64_t left;
  int64_t top;
  int64_t width;
  int64_t height;
  const char* text;  // caption, label or field text
  double fontSize;   // points; 0 the system's default size
  bool bold;
  bool visible;
  bool enabled;
  int64_t tabIndex;  // among the controls of one parent
  Focus focus;
  Locks locks;
  const Look* look;
  std::shared_ptr<fw::Picture> (*picture)();           // backdrop or icon, set before the properties
  void (*bind)(ControlWnd& window, const char* name);  // binds the control's events
};

constexpr size_t kRatingControlCount = 28;

fw::WindowProps RatingWindowProps();
// In the order the controls are made; a parent comes before its children.
const std::array<ControlRow, kRatingControlCount>& RatingControls();
fw::ControlProps InitialProps(const ControlRow& row);

}  // namespace ovra
