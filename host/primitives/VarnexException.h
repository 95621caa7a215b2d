#pragma once

#include <stdexcept>
#include <string>

namespace Exceptions {

// A case that the program's own logic should have made impossible. Never thrown for the filer's data.
class VarnexException : public std::logic_error {
public:
    VarnexException(const std::string& message, const std::string& className, const std::string& operation);
    ~VarnexException() override;
};

}  // namespace Exceptions
