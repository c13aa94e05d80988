#pragma once
#include <stdexcept>
#include <string>

namespace Brennik::Platform {

// Bad editor data: the message names the file, the object path, the component and the field.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Brennik::Platform
