#include "results/ResultsWnd.h"

namespace ovra {

void ResultsWnd::Layout() {
  fw::WindowProps props;
  props.Width = 500;
  props.Height = 500;
  props.Title = "OVRA Results";
  props.HasCloseButton = false;
  props.Resizeable = true;
  props.HasBackgroundColor = true;
  ApplyProperties(props);
}

}  // namespace ovra
