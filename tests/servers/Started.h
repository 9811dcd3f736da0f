#pragma once

#include <string>

namespace testservers
{

// What start() tells: ok, or what failed with the end of the server's log.
struct Started {
    bool ok;
    std::string error;
};

} // namespace testservers
