#pragma once
#include <string>
#include <vector>

namespace fw {

// A document file type the program declares.
class FileType {
 public:
  std::string Name;
  std::string Extensions;
  std::string MacType;
  std::string MacCreator;
  std::string MimeType;
  bool Imported = false;
  std::string ConformsTo;
  std::string UTI;
};

// Registers the type with the layer's list of declared types, once per
// type; returns the type's name.
std::string RegisterFileType(const FileType& type);
const std::vector<const FileType*>& RegisteredFileTypes();
void ForgetRegisteredFileTypes();  // start-up runs once; tests start again

}  // namespace fw
