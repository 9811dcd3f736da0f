#pragma once

#include "Destination.h"
#include "DestinationStore.h"
#include "Sender.h"

#include <ctime>
#include <functional>
#include <string>

namespace ownserver
{

// The link a picture named "Summer evening.png" sent now would get: the window's preview.
std::string exampleLink(const Destination &destination, std::time_t when);

// What the window's "Test" found: the upload, then the public link asked for with HEAD.
struct ServerTestReport {
    SendResult upload;
    long linkStatus = 0;       // the HTTP status of the link; 0 when it was not reached
    std::string linkProblem;   // why the link could not be asked (curl's words)
    std::string removeProblem; // why the test picture could not be removed afterwards; empty when it was
    bool ok() const { return upload.status == SendResult::Status::Done && linkStatus == 200; }
    std::string summary() const;
};

// Sends a small generated picture ("tovrel-test.png"), asks for its link, then removes it.
// `stop` ends the upload and the link check within a moment.
ServerTestReport testDestination(const Destination &destination, const TimeLimits &limits,
                                 const std::string &knownHostsFile = {},
                                 const std::string &acceptedFingerprint = {},
                                 std::function<bool()> stop = {});

// The HTTP status of a HEAD request for the address (a few redirects followed), 0 when none.
long headStatus(const std::string &url, const std::string &caFile, long timeoutSeconds, std::string &problem,
                std::function<bool()> stop = {});

// A valid 8x8 PNG, made once.
const std::string &testPicture();

} // namespace ownserver
