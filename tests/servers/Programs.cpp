/*
 * Finds the server programs once per process: programs() fills a static Programs from find() on
 * the first call, and every missingFor* function reads that copy. A path is empty when nothing was
 * found, and each missingFor* check turns the first empty path it meets into the package a tester
 * should install.
 */
#include "Programs.h"

#include "ServerProcess.h"

#include <cstdlib>
#include <filesystem>

namespace testservers
{
namespace
{

// The environment variable is used only when it is set and non-empty; otherwise the built-in
// folder is used.
std::string unpackedFolder()
{
    const char *chosen = std::getenv("TOVREL_TEST_SERVERS_DIR");
    return chosen && *chosen ? chosen : "/opt/kestrin-tovrel-test-servers";
}

// Returns the path unchanged if it exists, else an empty string, the same "empty means missing"
// rule that findProgram follows.
std::string existing(const std::string &path)
{
    return std::filesystem::exists(path) ? path : std::string();
}

Programs find()
{
    const std::string unpacked = unpackedFolder();
    Programs p;
    // The unpacked copy is listed first, so it wins over a system-wide install when both exist.
    p.sshd = findProgram({unpacked + "/usr/sbin/sshd", "/usr/sbin/sshd"});
    p.sshKeygen = findProgram({"/usr/bin/ssh-keygen"});
    // nss_wrapper is looked for in the multiarch folder first, then in the plain lib folder.
    p.nssWrapper = existing("/usr/lib/x86_64-linux-gnu/libnss_wrapper.so");
    if (p.nssWrapper.empty())
        p.nssWrapper = existing("/usr/lib/libnss_wrapper.so");
    p.proftpd = findProgram({unpacked + "/usr/sbin/proftpd", "/usr/sbin/proftpd"});
    // The unpacked module folder is chosen only when it holds mod_tls.so; otherwise the system
    // folder is taken if it exists.
    p.proftpdModules = existing(unpacked + "/usr/lib/proftpd/mod_tls.so").empty()
                           ? existing("/usr/lib/proftpd")
                           : unpacked + "/usr/lib/proftpd";
    // The system folder must also hold mod_tls.so, or it is cleared so that missingForFtp names
    // the module package.
    if (!p.proftpdModules.empty() && existing(p.proftpdModules + "/mod_tls.so").empty())
        p.proftpdModules.clear();
    p.apache = findProgram({"/usr/sbin/apache2"});
    p.apacheModules = existing("/usr/lib/apache2/modules");
    p.htpasswd = findProgram({"/usr/bin/htpasswd"});
    // Debian's interpreter, where python3-botocore is: not a python3 earlier on the PATH.
    p.python = findProgram({"/usr/bin/python3"});
    p.openssl = findProgram({"/usr/bin/openssl"});
    return p;
}

// Used for the programs that come from the unpacked folder, so the message says where they are
// expected.
std::string unpackAdvice(const std::string &package)
{
    return package + " (unpacked into " + unpackedFolder() + " by scripts/install-deps)";
}

} // namespace

// A function-local static: the search runs once, with thread-safe initialization, and a later
// change to the environment variable is not seen.
const Programs &programs()
{
    static const Programs found = find();
    return found;
}

// Like the other checks, it reports only the first missing piece; empty means everything needed
// was found.
std::string missingForSftp()
{
    const Programs &p = programs();
    if (p.sshd.empty())
        return unpackAdvice("openssh-server");
    if (p.sshKeygen.empty())
        return "openssh-client";
    if (p.nssWrapper.empty())
        return "libnss-wrapper";
    return {};
}

std::string missingForFtp()
{
    const Programs &p = programs();
    if (p.proftpd.empty())
        return unpackAdvice("proftpd-core");
    if (p.proftpdModules.empty())
        return unpackAdvice("proftpd-mod-crypto");
    if (p.openssl.empty())
        return "openssl";
    return {};
}

// The server and its module folder come from the same package, so either one missing gives that
// name.
std::string missingForWebDav()
{
    const Programs &p = programs();
    if (p.apache.empty() || p.apacheModules.empty())
        return "apache2-bin";
    if (p.htpasswd.empty())
        return "apache2-utils";
    return {};
}

std::string missingForS3()
{
    const Programs &p = programs();
    if (p.python.empty())
        return "python3";
    // Where Debian's package puts it: importing it to ask would take a second.
    if (!std::filesystem::exists("/usr/lib/python3/dist-packages/botocore/auth.py"))
        return "python3-botocore";
    return {};
}

} // namespace testservers
