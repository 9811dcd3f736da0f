/*
 * Checks the SFTP, FTP, WebDAV and S3 programs in that order; the first missing one is named with
 * the install hint.
 */
#include "TestServers.h"

#include "Programs.h"

namespace testservers
{

bool available(std::string &whyNot)
{
    for (const std::string &missing :
         {missingForSftp(), missingForFtp(), missingForWebDav(), missingForS3()}) {
        if (!missing.empty()) {
            whyNot = "missing " + missing + ": run scripts/install-deps";
            return false;
        }
    }
    whyNot.clear();
    return true;
}

} // namespace testservers
