#include "platform/forms/error.h"

#include <fmt/format.h>

namespace forms {

std::string_view StandardErrorMessage(int number) {
  switch (number) {
    case kErrInvalidCall:
      return "Invalid procedure call or argument";
    case kErrOverflow:
      return "Overflow";
    case kErrOutOfMemory:
      return "Out of memory";
    case kErrDivisionByZero:
      return "Division by zero";
    case kErrTypeMismatch:
      return "Type mismatch";
    case kErrFileNotFound:
      return "File not found";
    case kErrPathAccess:
      return "Path/File access error";
    case kErrObjectNotSet:
      return "Object variable or With block variable not set";
    case kErrInvalidPropertyValue:
      return "Invalid property value";
    case kErrNoSuchMember:
      return "Object doesn't support this property or method";
    case kErrInvalidPicture:
      return "Invalid picture";
    case kErrFormFile:
      return "Error loading from file";
    default:
      return "Application-defined or object-defined error";
  }
}

RuntimeError::RuntimeError(int number)
    : std::runtime_error(std::string(StandardErrorMessage(number))), number_(number) {}

RuntimeError::RuntimeError(int number, std::string_view detail)
    : std::runtime_error(fmt::format("{}: {}", StandardErrorMessage(number), detail)),
      number_(number) {}

std::string RuntimeError::Describe() const {
  return fmt::format("Run-time error '{}': {}", number_, what());
}

}  // namespace forms
