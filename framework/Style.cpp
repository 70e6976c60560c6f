#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>

#include "framework/EventLoop.h"

namespace fw {
namespace {

// The style the layer's own style stands in front of. Looked up when needed,
// since the application's style can be replaced at any time.
const QStyle* PlatformStyle();

// One of the platform style's standard icons, fetched when it is first drawn.
class DeferredIcon : public QIconEngine {
 public:
  explicit DeferredIcon(QStyle::StandardPixmap which) : which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  QIconEngine* clone() const override { return new DeferredIcon(which_); }

 private:
  QIcon& Icon() {
    if (!fetched_) {
      icon_ = PlatformStyle()->standardIcon(which_);
      fetched_ = true;
    }
    return icon_;
  }
  QStyle::StandardPixmap which_;
  QIcon icon_;
  bool fetched_ = false;
};

// The platform's style, except that every menu bar's overflow arrow, which is
// rarely seen, is read from its file when it is first shown. Reading it makes
// the toolkit load and probe each image plug-in, which no window needs while
// the program starts.
class LayerStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
      return QIcon(new DeferredIcon(which));
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

const QStyle* PlatformStyle() {
  const QStyle* style = QApplication::style();
  if (const auto* layer = dynamic_cast<const LayerStyle*>(style)) return layer->baseStyle();
  return style;
}

}  // namespace

void SetUpDesktop() {
  // Every window shows the menu bar in its own window, never in a desktop-wide bar.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  if (qobject_cast<QProxyStyle*>(QApplication::style()) == nullptr) QApplication::setStyle(new LayerStyle);
}

}  // namespace fw
