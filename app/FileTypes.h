#pragma once
#include <memory>
#include <vector>

#include "framework/FileType.h"

namespace ovra::FileTypes {

// The program's two declared document types; nothing else uses them.
void Initialize();
std::shared_ptr<fw::FileType> Text();
std::shared_ptr<fw::FileType> UntitledType();
const std::vector<std::shared_ptr<fw::FileType>>& AllFileTypes();
void Forget();  // start-up again in tests

}  // namespace ovra::FileTypes
