// A plug-in whose TovrelDllName returns NULL is left out of the host list; the scan goes
// on and lists the others.

#include "upload/HostCatalog.h"

#include <gtest/gtest.h>

using namespace tovrel;

TEST(NullNameHost, IsLeftOutAndTheOthersAreListed)
{
    const auto hosts = ScanHosts("reliability-hosts");
    ASSERT_TRUE(hosts.has_value());
    ASSERT_EQ(hosts->size(), 1u);
    EXPECT_EQ((*hosts)[0].displayName, "Named host");
    EXPECT_EQ(SelectStoredHost(*hosts, ""), 0);
}
