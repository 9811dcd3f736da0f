/*
 * Tests how TSettings lists the host plug-ins in a Hosts folder, selects one by its stored display
 * name, loads it as a library and saves the choice. The fixture copies prebuilt test plug-ins in
 * as a.so to d.so, so their order is fixed. start() builds a fresh model that loads and applies,
 * as the program does. Only three entries are listed for the four files, a, c and d, so index 2 is
 * d.so.
 */
#include "SettingsTestSupport.h"
#include "settings/TSettings.h"

#include "TestHostControl.h"
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tovrel;
using settingstest::Messages;
using settingstest::ProgramFolder;
namespace fs = std::filesystem;

namespace
{

// A Hosts folder made of the test plug-ins built into the tests' own Hosts folder.
class HostSelection : public testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(hostsFolder());
        // Listed in name order: a and c share a display name; b reports version 2.
        const std::pair<const char *, const char *> files[] = {{"testhost.so", "a.so"},
                                                               {"testhost_v2.so", "b.so"},
                                                               {"testhost_same_name.so", "c.so"},
                                                               {"testhost_nosend.so", "d.so"}};
        // The source paths are relative to the current folder, where the tests' own Hosts folder
        // is expected.
        for (const auto &[built, name] : files)
            fs::copy_file(fs::path("Hosts") / built, fs::path(hostsFolder()) / name);
    }
    std::string hostsFolder() const { return folder.path() + "Hosts"; }
    // A new model on each call, so every case reads the stored name and the folder anew.
    TSettings &start()
    {
        model = std::make_unique<TSettings>(folder.paths(hostsFolder()), messages.handler());
        model->LoadSettings();
        model->ApplySettings();
        return *model;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const HostEntry &h : model->hosts())
            out.push_back(h.displayName);
        return out;
    }

    ProgramFolder folder;
    Messages messages;
    std::unique_ptr<TSettings> model;
};

} // namespace

// A stored host that is gone selects none: nothing is loaded, so nothing is sent to a host
// the user did not choose, and the stored name stays for when the plug-in comes back.
TEST_F(HostSelection, StoredNameSelectsIgnoringCaseAndAGoneHostNone)
{
    // Traced: "TEST HOST" matches a and c, and the first, 0, wins. "" also selects 0. "Gone"
    // matches nothing and gives -1.
    const std::pair<const char *, int> cases[] = {
        {"TEST HOST", 0}, {"host WITHOUT sendpart", 2}, {"", 0}, {"Gone", -1}};
    for (const auto &[stored, expected] : cases) {
        folder.store().WriteString("Settings", "HostName", stored);
        start();
        EXPECT_EQ(names(), (std::vector<std::string>{"Test host", "Test host", "Host without SendPart"}));
        EXPECT_EQ(model->selectedHost(), expected) << stored;
        if (expected < 0) {
            EXPECT_EQ(model->hostLibrary(), nullptr);
            // With nothing selected, saving leaves the stored name as it was.
            model->SaveSettings();
            EXPECT_EQ(folder.store().ReadString("Settings", "HostName", ""), stored);
            continue;
        }
        ASSERT_NE(model->hostLibrary(), nullptr);
        EXPECT_EQ(model->hostLibrary()->path(),
                  hostsFolder() + "/" + model->hosts()[static_cast<std::size_t>(expected)].fileName);
        EXPECT_FALSE(model->hostSettingsEnabled()) << "the test host has no settings window by default";
    }
}

TEST_F(HostSelection, ChoosingAnotherHostIsSavedAndKeepsTheOneAnUploadHolds)
{
    start();
    // The test's copy plays the running upload; once another host is selected the model has
    // dropped its share, so use_count is 1.
    const std::shared_ptr<HostLibrary> running = model->uploadOptions().host;
    ASSERT_NE(running, nullptr);
    model->selectHost(2);
    EXPECT_EQ(model->uploadOptions().host->path(), hostsFolder() + "/d.so");
    EXPECT_EQ(running.use_count(), 1) << "still loaded for the upload that took it";
    model->SaveSettings();
    EXPECT_EQ(folder.store().ReadString("Settings", "HostName", ""), "Host without SendPart");

    // Deselecting unloads the library, but saving writes no name.
    model->selectHost(-1);
    EXPECT_EQ(model->hostLibrary(), nullptr);
    model->SaveSettings();
    EXPECT_EQ(folder.store().ReadString("Settings", "HostName", ""), "Host without SendPart")
        << "nothing selected writes nothing";
}

TEST_F(HostSelection, HostSettingsOpenTheLoadedPluginsWindow)
{
    // Held open so the test and the model reach one instance of the plug-in.
    DynamicLibrary control(hostsFolder() + "/a.so");
    ASSERT_TRUE(control.isLoaded()) << control.errorText();
    testhost::Behaviour behaviour;
    behaviour.form = "Test host settings";
    // Setting a form makes the plug-in report a settings window, so hostSettingsEnabled() becomes
    // true.
    control.function<TestHostConfigureProc>("TestHostConfigure")(&behaviour);

    start();
    EXPECT_TRUE(model->hostSettingsEnabled());
    model->showHostSettings();
    testhost::Record record;
    // The plug-in's record counts calls to its settings window.
    control.function<TestHostReadRecordProc>("TestHostReadRecord")(&record);
    EXPECT_EQ(record.hostFormCalls, 1);

    model->selectHost(2); // another library, without a settings window
    EXPECT_FALSE(model->hostSettingsEnabled());
    model->showHostSettings();
    control.function<TestHostReadRecordProc>("TestHostReadRecord")(&record);
    // Still 1: showing settings with d.so selected calls nothing in a.so.
    EXPECT_EQ(record.hostFormCalls, 1);
}

TEST_F(HostSelection, AMissingFolderKeepsTheListAsItWas)
{
    start();
    model->selectHost(2);
    model->SaveSettings();
    // With the folder gone, reloading keeps the previous list, looks the stored name up in it and
    // loads no library.
    fs::remove_all(hostsFolder());
    model->LoadSettings();
    model->ApplySettings();
    EXPECT_EQ(names(), (std::vector<std::string>{"Test host", "Test host", "Host without SendPart"}));
    EXPECT_EQ(model->selectedHost(), 2) << "the stored name is still looked up in the kept list";
    EXPECT_EQ(model->hostLibrary(), nullptr) << "its file is gone";
    EXPECT_FALSE(model->hostSettingsEnabled());

    // A program folder with no Hosts folder at all gives an empty list, no selection and no
    // library.
    ProgramFolder fresh;
    TSettings noHosts(fresh.paths(), messages.handler());
    noHosts.LoadSettings();
    noHosts.ApplySettings();
    EXPECT_TRUE(noHosts.hosts().empty());
    EXPECT_EQ(noHosts.selectedHost(), -1);
    EXPECT_EQ(noHosts.hostLibrary(), nullptr);
    EXPECT_FALSE(noHosts.hostSettingsEnabled());
}
