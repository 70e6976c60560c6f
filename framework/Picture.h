#pragma once
#include <cstdint>
#include <memory>
#include <string>

class QByteArray;
class QPixmap;

namespace fw {

// A picture from the program's compiled-in resources. Opening it reads its
// size; its pixels are decoded when it is first drawn, so that a window shows
// without waiting for them.
class Picture {
 public:
  Picture(const QByteArray& png, int64_t width, int64_t height);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // The resource of that file name, or nothing when it cannot be read as a PNG.
  static std::shared_ptr<Picture> FromResource(const std::string& fileName);
  // The PNG file's bytes, or nothing when they do not start as a PNG file does.
  static std::shared_ptr<Picture> FromPng(const QByteArray& png);

  int64_t Width() const { return width_; }
  int64_t Height() const { return height_; }
  // Empty if the pixels cannot be decoded.
  const QPixmap& Pixmap() const;

 private:
  std::unique_ptr<QByteArray> png_;
  int64_t width_;
  int64_t height_;
  mutable std::unique_ptr<QPixmap> pixmap_;
};

// Opens a picture through the picture service.
std::shared_ptr<Picture> OpenPicture(const std::string& fileName);

}  // namespace fw
