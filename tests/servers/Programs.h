#pragma once

#include <string>

namespace testservers
{

// Where the server programs are. sshd and proftpd come unpacked from their Debian packages by
// scripts/install-deps (see there why they are not installed); a system-wide copy is taken when
// that folder is missing. TOVREL_TEST_SERVERS_DIR names another unpacked folder.
struct Programs {
    std::string sshd, sshKeygen, nssWrapper;
    std::string proftpd, proftpdModules;
    std::string apache, apacheModules, htpasswd;
    std::string python;
    std::string openssl;
};

const Programs &programs();

// Empty when the program is there, else which Debian package (or install step) brings it.
std::string missingForSftp();
std::string missingForFtp();
std::string missingForWebDav();
std::string missingForS3();

} // namespace testservers
