#include "app/Pictures.h"

#include <array>

namespace ovra {
namespace {

enum Slot { kOVRAbig, kOVRAsmall, kUp32, kDown32, kStop, kIcon64, kSlots };

constexpr std::array<const char*, kSlots> kFiles = {"OVRAbig.png", "OVRAsmall.png", "Up32.png",
                                                    "Down32.png",  "Stop.png",      "Icon64.png"};

// Never destroyed: when a lost display ends the program with exit(), its
// pixmaps must not be deleted after the toolkit's globals are gone. Shut-down
// empties it.
std::array<std::shared_ptr<fw::Picture>, kSlots>& Cache() {
  static auto* cache = new std::array<std::shared_ptr<fw::Picture>, kSlots>;
  return *cache;
}

std::shared_ptr<fw::Picture> Cached(Slot slot) {
  auto& cached = Cache()[slot];
  if (!cached) cached = fw::OpenPicture(kFiles[slot]);
  return cached;
}

}  // namespace

std::shared_ptr<fw::Picture> OVRAbig() { return Cached(kOVRAbig); }
std::shared_ptr<fw::Picture> OVRAsmall() { return Cached(kOVRAsmall); }
std::shared_ptr<fw::Picture> Up32() { return Cached(kUp32); }
std::shared_ptr<fw::Picture> Down32() { return Cached(kDown32); }
std::shared_ptr<fw::Picture> Stop() { return Cached(kStop); }
std::shared_ptr<fw::Picture> Icon64() { return Cached(kIcon64); }

void ForgetPictures() { Cache().fill(nullptr); }

}  // namespace ovra
