#pragma once

// Reaches the test plug-in's control exports through the same library file the code
// under test loads, so both talk to one instance.

#include "TestHostControl.h"
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <string>

class TestHost
{
public:
    explicit TestHost(const std::string &path = "Hosts/testhost.so") : path_(path), library_(path)
    {
        EXPECT_TRUE(library_.isLoaded()) << library_.errorText();
        reset_ = library_.function<TestHostResetProc>("TestHostReset");
        configure_ = library_.function<TestHostConfigureProc>("TestHostConfigure");
        read_ = library_.function<TestHostReadRecordProc>("TestHostReadRecord");
        reset();
    }
    const std::string &path() const { return path_; }
    void reset() { reset_(); }
    void configure(const testhost::Behaviour &behaviour) { configure_(&behaviour); }
    testhost::Record record()
    {
        testhost::Record r;
        read_(&r);
        return r;
    }

private:
    std::string path_;
    tovrel::DynamicLibrary library_;
    TestHostResetProc reset_ = nullptr;
    TestHostConfigureProc configure_ = nullptr;
    TestHostReadRecordProc read_ = nullptr;
};
