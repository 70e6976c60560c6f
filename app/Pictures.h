#pragma once
#include <memory>

#include "framework/Picture.h"

namespace ovra {

// The program's pictures, loaded on first use and kept; nothing when the
// resource cannot be read, and then tried again on the next call.
std::shared_ptr<fw::Picture> OVRAbig();
std::shared_ptr<fw::Picture> OVRAsmall();
std::shared_ptr<fw::Picture> Up32();
std::shared_ptr<fw::Picture> Down32();
std::shared_ptr<fw::Picture> Stop();
std::shared_ptr<fw::Picture> Icon64();

void ForgetPictures();  // start-up again in tests

}  // namespace ovra
