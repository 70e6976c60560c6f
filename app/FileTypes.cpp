/*
 * Builds the program's two file types at start-up and keeps them in one function-local module
 * state. The accessors read that state, and Forget resets it along with the layer's registry.
 * Until Initialize runs, the accessors return empty pointers.
 */
#include "app/FileTypes.h"

namespace ovra::FileTypes {
namespace {

struct Module {
  std::shared_ptr<fw::FileType> text;
  std::shared_ptr<fw::FileType> untitled;
  std::vector<std::shared_ptr<fw::FileType>> all;
};

Module& State() {
  static Module module;
  return module;
}

struct TypeRow {
  const char* name;
  const char* macType;
  const char* macCreator;
};

void Declare(std::shared_ptr<fw::FileType>& slot, const TypeRow& row,
             std::shared_ptr<fw::FileType> (*accessor)()) {
  slot = std::make_shared<fw::FileType>();
  slot->Name = row.name;
  slot->Extensions = "";
  slot->MacType = row.macType;
  slot->MacCreator = row.macCreator;
  slot->MimeType = "";
  slot->Imported = true;
  slot->ConformsTo = "";
  State().all.push_back(slot);
  // Registers through the accessor, which reads the slot filled above. The slot must therefore be
  // set before this call.
  fw::RegisterFileType(*accessor());
}

}  // namespace

void Initialize() {
  Declare(State().text, {"text", "TEXT", "OVRZ"}, &Text);
  Declare(State().untitled, {"", "", ""}, &UntitledType);
}

std::shared_ptr<fw::FileType> Text() { return State().text; }
std::shared_ptr<fw::FileType> UntitledType() { return State().untitled; }
const std::vector<std::shared_ptr<fw::FileType>>& AllFileTypes() { return State().all; }

void Forget() {
  State() = Module{};
  fw::ForgetRegisteredFileTypes();
}

}  // namespace ovra::FileTypes
