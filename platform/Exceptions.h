#pragma once
// The platform's exceptions. Only the few conversions and file opens that the application
// object is meant to report raise these; everything else returns its errors as values.
#include <exception>
#include <string>
#include <utility>

namespace platform {

// What the application object catches and shows: the text is the whole message.
class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

// Text that is not a number where a number was typed.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// A file that the platform was asked to load cannot be opened.
class EFOpenError : public Exception {
  public:
    using Exception::Exception;
};

}  // namespace platform
