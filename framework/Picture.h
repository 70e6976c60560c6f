#pragma once
#include <cstdint>
#include <memory>
#include <string>

class QPixmap;

namespace fw {

// A picture from the program's compiled-in resources.
class Picture {
 public:
  explicit Picture(const QPixmap& pixmap);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // The resource of that file name, or nothing when it cannot be read.
  static std::shared_ptr<Picture> FromResource(const std::string& fileName);

  int64_t Width() const;
  int64_t Height() const;
  const QPixmap& Pixmap() const;

 private:
  std::unique_ptr<QPixmap> pixmap_;
};

// Opens a picture through the picture service.
std::shared_ptr<Picture> OpenPicture(const std::string& fileName);

}  // namespace fw
