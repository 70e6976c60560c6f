#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "framework/QtParts.h"

namespace fw {
namespace {

bool IsMenu(const QWidget* widget) {
  return qobject_cast<const QMenuBar*>(widget) != nullptr || qobject_cast<const QMenu*>(widget) != nullptr;
}

// The control that last had the keyboard focus, menus aside.
QPointer<QWidget>& LastFocus() {
  static QPointer<QWidget> last;
  static bool watching = false;
  if (!watching && qApp != nullptr) {
    watching = true;
    last = QApplication::focusWidget();
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
      if (now != nullptr && !IsMenu(now)) LastFocus() = now;
    });
  }
  return last;
}

bool CanTakeFocusBack(const QWidget* widget) {
  return widget != nullptr && widget->isVisible() && widget->isEnabled() &&
         QApplication::activePopupWidget() == nullptr && QApplication::activeModalWidget() == nullptr;
}

}  // namespace

FocusKeeper::FocusKeeper() : had_(QApplication::focusWidget()) {
  if (had_ == nullptr || IsMenu(had_)) had_ = LastFocus();
}

FocusKeeper::~FocusKeeper() {
  if (!CanTakeFocusBack(had_) || QApplication::focusWidget() == had_) return;
  had_->activateWindow();
  had_->setFocus(Qt::OtherFocusReason);
}

void RestoreFocusAfterMenu() {
  LastFocus();  // start watching before the first menu opens
  // Once the menu is gone: a menu dismissed with Esc leaves the focus on the
  // menu bar, where Copy has nothing to copy.
  QTimer::singleShot(0, qApp, [] {
    QWidget* last = LastFocus();
    QWidget* now = QApplication::focusWidget();
    if (now != nullptr && !IsMenu(now)) return;
    if (!CanTakeFocusBack(last) || !last->window()->isActiveWindow()) return;
    last->setFocus(Qt::PopupFocusReason);
  });
}

}  // namespace fw
