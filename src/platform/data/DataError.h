#pragma once
#include <stdexcept>
#include <string>
#include <utility>

namespace Brennik::Platform {

// Bad editor data: the message names the file, the object path, the component and the field.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bad data in another file (a template placed or named here), met while reading this one. The
// message leads from this file to it; `origin` is the error as that file itself reports it, so a
// check that reads every file reports the mistake once, where it is.
class NestedDataError : public DataError {
 public:
  NestedDataError(const std::string& message, std::string origin) : DataError(message), origin_(std::move(origin)) {}
  const std::string& origin() const { return origin_; }

 private:
  std::string origin_;
};

}  // namespace Brennik::Platform
