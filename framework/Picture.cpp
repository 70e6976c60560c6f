#include "framework/Picture.h"

#include <QPixmap>

#include "framework/Seams.h"

namespace fw {

Picture::Picture(const QPixmap& pixmap) : pixmap_(std::make_unique<QPixmap>(pixmap)) {}
Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::FromResource(const std::string& fileName) {
  QPixmap pixmap;
  if (!pixmap.load(QString::fromStdString(":/resources/" + fileName))) return nullptr;
  return std::make_shared<Picture>(pixmap);
}

int64_t Picture::Width() const { return pixmap_->width(); }
int64_t Picture::Height() const { return pixmap_->height(); }
const QPixmap& Picture::Pixmap() const { return *pixmap_; }

std::shared_ptr<Picture> OpenPicture(const std::string& fileName) {
  return CurrentServices().pictures->Open(fileName);
}

}  // namespace fw
