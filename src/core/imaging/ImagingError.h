#pragma once

#include <stdexcept>
#include <string>

namespace tovrel
{

// Every failure of the imaging code that reaches a caller: bad sizes, decoder and encoder
// errors, graphics that cannot be turned into pixels.
class ImagingError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace tovrel
