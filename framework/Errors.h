#pragma once
#include <stdexcept>
#include <string>

namespace fw {

// Runtime errors of the layer. Every one of them escapes to the guarded
// dispatch, which reports it and lets the program go on.
class RuntimeException : public std::runtime_error {
 public:
  RuntimeException(std::string kind, const std::string& message)
      : std::runtime_error(message), kind_(std::move(kind)) {}
  const std::string& Kind() const { return kind_; }

 private:
  std::string kind_;
};

class OutOfBoundsException : public RuntimeException {
 public:
  explicit OutOfBoundsException(const std::string& message)
      : RuntimeException("OutOfBoundsException", message) {}
};

class NilObjectException : public RuntimeException {
 public:
  explicit NilObjectException(const std::string& message) : RuntimeException("NilObjectException", message) {}
};

class IllegalCastException : public RuntimeException {
 public:
  explicit IllegalCastException(const std::string& message)
      : RuntimeException("IllegalCastException", message) {}
};

}  // namespace fw
