#include "framework/Picture.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include "framework/Seams.h"

namespace fw {

Picture::Picture(const QPixmap& pixmap) : pixmap_(std::make_unique<QPixmap>(pixmap)) {}
Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::FromResource(const std::string& fileName) {
  // The pictures are PNG files: read them with the built-in reader by name,
  // so no image plug-in is loaded and probed.
  QImageReader reader(QString::fromStdString(":/resources/" + fileName), "png");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull()) return nullptr;
  return std::make_shared<Picture>(QPixmap::fromImage(std::move(image)));
}

int64_t Picture::Width() const { return pixmap_->width(); }
int64_t Picture::Height() const { return pixmap_->height(); }
const QPixmap& Picture::Pixmap() const { return *pixmap_; }

std::shared_ptr<Picture> OpenPicture(const std::string& fileName) {
  return CurrentServices().pictures->Open(fileName);
}

}  // namespace fw
