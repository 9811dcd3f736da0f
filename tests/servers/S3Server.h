#pragma once

#include "ServerProcess.h"
#include "Started.h"

#include <string>

namespace testservers
{

// A small S3-compatible server (s3server.py) that checks every request's AWS Signature V4
// with botocore's signer: PUT, HEAD and GET of objects, path-style and virtual-hosted
// addresses, ListObjectsV2. An object stored with "x-amz-acl: public-read" can be fetched
// without a signature; any other unsigned GET is refused with 403. As S3 does, it wants the
// signed x-amz-content-sha256 header (the body's SHA-256, or UNSIGNED-PAYLOAD) and checks the
// body against it; libcurl 7.88 signs that header when it is given but does not add it.
class S3Server
{
public:
    explicit S3Server(const std::string &workDir);
    Started start();
    int port() const { return port_; }
    std::string endpoint() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string accessKey() const { return "TOVRELTESTACCESSKEY1"; }
    std::string secretKey() const { return "tovrel/test/secret/key/0123456789abcdefghij"; }
    std::string region() const { return "eu-test-1"; }
    std::string bucket() const { return "pictures"; }
    // Objects on disk: root()/bucket()/key.
    std::string root() const { return dir_ + "/objects"; }

private:
    std::string prepare();

    std::string dir_;
    int port_ = 0;
    bool prepared_ = false;
    ServerProcess process_;
};

} // namespace testservers
