// The keyring library is loaded only when a session bus is named; when nothing answers there,
// secrets go to the private file, and nothing is lost on the way.
#include "common/SecretStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>

using hostcommon::SecretStore;

TEST(Keyring, AnUnansweredBusLeavesSecretsToThePrivateFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    const std::string bus = "unix:path=" + folder + "/no-bus-here";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    SecretStore store(folder, {"org.kestrintovrel.KeyringFallbackTest", "Keyring test", ""});

    EXPECT_EQ(store.backend(), SecretStore::Backend::File);
    EXPECT_NE(::dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr)
        << "the keyring was asked through the library loaded on first use";

    std::string error;
    ASSERT_TRUE(store.store("host.json", "password", "s3cret", error)) << error;
    EXPECT_EQ(store.lookup("host.json", "password"), "s3cret");
    store.removeAll("host.json");
    EXPECT_EQ(store.lookup("host.json", "password"), std::nullopt);
}
