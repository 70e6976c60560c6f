#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>

#include "framework/EventLoop.h"

namespace fw {
namespace {

// One of the platform style's standard icons, fetched when it is first drawn.
class DeferredIcon : public QIconEngine {
 public:
  DeferredIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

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
  QIconEngine* clone() const override { return new DeferredIcon(style_, which_); }

 private:
  QIcon& Icon() {
    if (!fetched_) {
      icon_ = style_->standardIcon(which_);
      fetched_ = true;
    }
    return icon_;
  }
  const QStyle* style_;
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
      return QIcon(new DeferredIcon(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

}  // namespace

void InstallDesktopStyle() {
  if (qobject_cast<QProxyStyle*>(QApplication::style()) == nullptr) QApplication::setStyle(new LayerStyle);
}

}  // namespace fw
