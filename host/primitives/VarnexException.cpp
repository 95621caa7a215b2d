/*
 * Builds the exception's text as "Class::operation: message", so that what() alone tells where the
 * impossible case arose.
 */
#include "host/primitives/VarnexException.h"

namespace Exceptions {

VarnexException::VarnexException(const std::string& message, const std::string& className,
                                 const std::string& operation)
    : std::logic_error(className + "::" + operation + ": " + message) {}

VarnexException::~VarnexException() = default;

}  // namespace Exceptions
