#include "framework/Picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include "framework/Seams.h"

namespace fw {
namespace {

// The pictures are PNG files: the built-in reader is named, so no image
// plug-in is loaded and probed for them.
void ReadAsPng(QImageReader& reader) { reader.setAutoDetectImageFormat(false); }

}  // namespace

Picture::Picture(const QByteArray& png, int64_t width, int64_t height)
    : png_(std::make_unique<QByteArray>(png)), width_(width), height_(height) {}
Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::FromResource(const std::string& fileName) {
  QFile file(QString::fromStdString(":/resources/" + fileName));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  QByteArray png = file.readAll();
  QBuffer data(&png);
  data.open(QIODevice::ReadOnly);
  QImageReader reader(&data, "png");
  ReadAsPng(reader);
  const QSize size = reader.size();  // from the header alone
  if (!reader.canRead() || !size.isValid()) return nullptr;
  return std::make_shared<Picture>(png, size.width(), size.height());
}

const QPixmap& Picture::Pixmap() const {
  if (!pixmap_) {
    QBuffer data(png_.get());
    data.open(QIODevice::ReadOnly);
    QImageReader reader(&data, "png");
    ReadAsPng(reader);
    pixmap_ = std::make_unique<QPixmap>(QPixmap::fromImage(reader.read()));
  }
  return *pixmap_;
}

std::shared_ptr<Picture> OpenPicture(const std::string& fileName) {
  return CurrentServices().pictures->Open(fileName);
}

}  // namespace fw
