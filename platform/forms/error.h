// The runtime's one error type: a classic error number with its message.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace forms {

// Error numbers the runtime raises.
enum ErrorNumber : int {
  kErrInvalidCall = 5,             // "Invalid procedure call or argument"
  kErrOverflow = 6,                // "Overflow"
  kErrOutOfMemory = 7,             // "Out of memory"
  kErrDivisionByZero = 11,         // "Division by zero"
  kErrTypeMismatch = 13,           // "Type mismatch"
  kErrFileNotFound = 53,           // "File not found"
  kErrPathAccess = 75,             // "Path/File access error"
  kErrObjectNotSet = 91,           // "Object variable or With block variable not set"
  kErrInvalidPropertyValue = 380,  // "Invalid property value"
  kErrNoSuchMember = 438,          // "Object doesn't support this property or method"
  kErrInvalidPicture = 481,        // "Invalid picture"
  kErrFormFile = 31037,            // "Error loading from file"
};

// The standard message of an error number ("Application-defined or object-defined error" for
// numbers without one).
std::string_view StandardErrorMessage(int number);

// An error of the runtime. Escaping an event handler, it is shown in a message box and the
// message loop goes on.
class RuntimeError : public std::runtime_error {
 public:
  // The standard message of `number`.
  explicit RuntimeError(int number);
  // The standard message followed by ": " and `detail` (a key, a file name, ...).
  RuntimeError(int number, std::string_view detail);

  int Number() const { return number_; }
  // The message alone, without the number.
  std::string Message() const { return what(); }
  // One line for a message box: "Run-time error 'N': message".
  std::string Describe() const;

 private:
  int number_;
};

}  // namespace forms
