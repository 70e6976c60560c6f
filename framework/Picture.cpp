#include "framework/Picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSize>
#include <cstdint>

#include "framework/Seams.h"

namespace fw {
namespace {

// The pictures are PNG files: the built-in reader is named, so no image
// plug-in is loaded and probed for them.
void ReadAsPng(QImageReader& reader) { reader.setAutoDetectImageFormat(false); }

// The size stands in the header: the signature, then the IHDR chunk. Reading
// it there, rather than through an image reader, keeps the list of image
// plug-ins unread until a picture is first drawn.
QSize PngSize(const QByteArray& png) {
  static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
  if (png.size() < 24 || !png.startsWith(kSignature) || png.mid(12, 4) != "IHDR") return {};
  auto word = [&png](int at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(png[at + i]);
    return value;
  };
  const uint32_t width = word(16);
  const uint32_t height = word(20);
  constexpr uint32_t kLargest = 0x7fffffff;  // the format's own limit
  if (width == 0 || height == 0 || width > kLargest || height > kLargest) return {};
  return QSize(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

Picture::Picture(const QByteArray& png, int64_t width, int64_t height)
    : png_(std::make_unique<QByteArray>(png)), width_(width), height_(height) {}
Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::FromResource(const std::string& fileName) {
  QFile file(QString::fromStdString(":/resources/" + fileName));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  return FromPng(file.readAll());
}

std::shared_ptr<Picture> Picture::FromPng(const QByteArray& png) {
  const QSize size = PngSize(png);
  if (!size.isValid()) return nullptr;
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
