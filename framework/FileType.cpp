/*
 * Keeps a process-wide list of pointers to declared file types, each added once; tests can clear
 * it.
 */
#include "framework/FileType.h"

#include <algorithm>

namespace fw {
namespace {
std::vector<const FileType*>& Registered() {
  static std::vector<const FileType*> types;
  return types;
}
}  // namespace

std::string RegisterFileType(const FileType& type) {
  auto& types = Registered();
  // Matches by address, so the registered object must outlive its entry.
  if (std::find(types.begin(), types.end(), &type) == types.end()) types.push_back(&type);
  return type.Name;
}

const std::vector<const FileType*>& RegisteredFileTypes() { return Registered(); }
void ForgetRegisteredFileTypes() { Registered().clear(); }

}  // namespace fw
