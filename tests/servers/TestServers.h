#pragma once

// Real servers on 127.0.0.1 for the tests, each with a temporary configuration in the work
// folder it is given, stopped with every process it started when the fixture is destroyed.

#include "FtpServer.h"
#include "S3Server.h"
#include "SftpServer.h"
#include "Started.h"
#include "WebDavServer.h"

#include <string>

namespace testservers
{

// True when every server program is installed; else whyNot names the missing package.
bool available(std::string &whyNot);

} // namespace testservers
