/*
 * Tests the host plug-in catalog against the test plug-ins built into Hosts. It covers FindFiles
 * name matching, ScanHosts over one or several folders with and without the discovery cache, the
 * failing step ProbeHosts reports per file, HostLibrary loading and lifetime, stored host
 * selection, and sending through both interface editions. TestHost lets a test set the plug-in's
 * behaviour before loading it and read back the calls the plug-in recorded.
 */
#include "upload/HostCatalog.h"
#include "TestHost.h"
#include "upload/HostDiscoveryCache.h"
#include "upload/HostProgramInfo.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

using namespace tovrel;
namespace fs = std::filesystem;

namespace
{

// A scratch folder under the test's working folder, removed afterwards.
class TempFolder
{
public:
    // The process id in the name keeps test processes running side by side apart; the folder is
    // emptied first in case an earlier run with the same id left it behind.
    explicit TempFolder(const std::string &name)
        : path_(fs::path("upload-tmp") / (name + "-" + std::to_string(getpid())))
    {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string str() const { return path_.string(); }
    // copy_file with default options fails when the target exists, so each name is copied once per
    // folder.
    void copy(const std::string &from, const std::string &name) const { fs::copy_file(from, path_ / name); }
    void write(const std::string &name, const std::string &text) const
    {
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before the next step reads it.
        std::ofstream(path_ / name) << text;
    }

private:
    fs::path path_;
};

bool isLoaded(const std::string &path)
{
    // RTLD_NOLOAD returns a handle only for a library already in the process and never loads it;
    // the dlclose drops the reference this call added, so the check changes nothing.
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

} // namespace

TEST(FindFiles, TakesMatchingFilesOnlyInNameOrder)
{
    TempFolder folder("find");
    // upper.SO shows that matching is case-sensitive, "so" and "x.so.1" lack the ending, and the
    // directory dir.so shows that only files are taken.
    for (const char *name : {"b.so", "a.so", "notes.txt", "upper.SO", "so", "x.so.1"})
        folder.write(name, "x");
    fs::create_directory(fs::path(folder.str()) / "dir.so");

    EXPECT_EQ(FindFiles(folder.str(), "*.so"), (std::vector<std::string>{"a.so", "b.so"}));
    EXPECT_EQ(FindFiles(folder.str() + "/", "?.so"), (std::vector<std::string>{"a.so", "b.so"}));
    // "*" matches all six regular files but not the directory.
    EXPECT_EQ(FindFiles(folder.str(), "*").size(), 6u);
    // A missing folder yields an empty list, not an error.
    EXPECT_TRUE(FindFiles(folder.str() + "/missing", "*").empty());
}

TEST(ScanHosts, ListsVersionOneHostsOfTheHostsFolder)
{
    // The tests run in the build's tests folder, whose Hosts holds the test plug-ins.
    const auto hosts = ScanHosts("Hosts");
    ASSERT_TRUE(hosts);
    // The entries come in file-name order: '.' sorts before '_', so testhost.so precedes
    // testhost_nosend.so, and both entries named "Test host" are kept.
    const std::vector<HostEntry> expected{{"Test host", "testhost.so", "Hosts"},
                                          {"Host without SendPart", "testhost_nosend.so", "Hosts"},
                                          {"Test host", "testhost_same_name.so", "Hosts"}};
    EXPECT_EQ(*hosts, expected); // the version-2 plug-in is not listed
}

// The program's own folder comes before the user's, so its plug-in wins a same-named pair;
// a missing folder among them is passed over.
TEST(ScanHosts, SeveralFoldersAreTakenInTheirOrder)
{
    TempFolder own("own"), user("user");
    // The names go against name order (z.so in the first folder, a.so in the second), so the
    // result shows that folder order decides.
    own.copy("Hosts/testhost.so", "z.so");
    user.copy("Hosts/testhost_same_name.so", "a.so");
    const auto hosts = ScanHosts(std::vector<std::string>{own.str(), own.str() + "/missing", user.str()});
    ASSERT_TRUE(hosts);
    EXPECT_EQ(*hosts,
              (std::vector<HostEntry>{{"Test host", "z.so", own.str()}, {"Test host", "a.so", user.str()}}));
    // The case-insensitive match picks index 0, the first of the two same-named entries.
    EXPECT_EQ(SelectStoredHost(*hosts, "test HOST"), 0);
    const auto loaded = LoadChosenHost(*hosts, 1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->path(), user.str() + "/a.so");
    // When every folder given is missing, the scan returns no list at all.
    EXPECT_FALSE(ScanHosts(std::vector<std::string>{own.str() + "/missing"}));
}

TEST(ScanHosts, MissingFolderLeavesTheListAlone)
{
    EXPECT_FALSE(ScanHosts("no-such-folder"));
}

TEST(ScanHosts, SkipsWhatIsNoHostAndUnloadsAfterTheProbe)
{
    TempFolder folder("scan");
    folder.copy("Hosts/testhost.so", "b.so");
    // The version-2 plug-in is named a.so so it comes first in name order and must still be passed
    // over.
    folder.copy("Hosts/testhost_v2.so", "a.so");
    folder.write("c.so", "not a library");
    // A real plug-in named d.txt is not listed, so the file name, not its content, decides what is
    // looked at.
    folder.copy("Hosts/testhost.so", "d.txt");

    const auto hosts = ScanHosts(folder.str());
    ASSERT_TRUE(hosts);
    EXPECT_EQ(*hosts, (std::vector<HostEntry>{{"Test host", "b.so", folder.str()}}));
    // Neither the accepted plug-in nor the rejected one stays loaded after the scan.
    EXPECT_FALSE(isLoaded(folder.str() + "/b.so"));
    EXPECT_FALSE(isLoaded(folder.str() + "/a.so"));
}

namespace
{

std::string fileText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> hostNames(const std::optional<std::vector<HostEntry>> &hosts)
{
    std::vector<std::string> names;
    // A scan that gave no list compares like an empty one.
    for (const HostEntry &host : hosts.value_or(std::vector<HostEntry>{}))
        names.push_back(host.fileName + "=" + host.displayName);
    return names;
}

// The cache file with every stored name replaced: a scan that reports the replacement has
// answered from the cache without loading the plug-in.
void renameInCache(const std::string &cacheFile, const std::string &from, const std::string &to)
{
    std::string text = fileText(cacheFile);
    // Each pass finds the first remaining occurrence and replaces it, until none is left.
    for (size_t at; (at = text.find(from)) != std::string::npos;)
        text.replace(at, from.size(), to);
    // Rewritten in binary and truncated, so the bytes outside the replaced names stay exactly as
    // the scan wrote them.
    std::ofstream(cacheFile, std::ios::binary | std::ios::trunc) << text;
}

} // namespace

// An unchanged plug-in is answered from the cache; a changed one (even only touched) is
// probed again, a removed one leaves the cache, and the cache's folder is made when missing.
TEST(HostDiscoveryCache, AnswersForUnchangedFilesAndProbesChangedOnesAgain)
{
    TempFolder folder("cache-hosts"), cacheFolder("cache-dir");
    folder.copy("Hosts/testhost.so", "a.so");
    folder.copy("Hosts/testhost.so", "b.so");
    folder.write("c.so", "not a library");
    // The tovrel subfolder does not exist yet, so the first scan has to create it.
    const std::string cache = cacheFolder.str() + "/tovrel/hosts.cache";
    const std::vector<std::string> folders{folder.str()};
    const std::string a = folder.str() + "/a.so", b = folder.str() + "/b.so";

    EXPECT_EQ(hostNames(ScanHosts(folders, cache)),
              (std::vector<std::string>{"a.so=Test host", "b.so=Test host"}));
    // rfind from position 0 tests only whether the file starts with the header line.
    EXPECT_EQ(fileText(cache).rfind(std::string(HostDiscoveryCache::Header) + "\n", 0), 0u);

    renameInCache(cache, "Test host", "Cached host");
    EXPECT_EQ(hostNames(ScanHosts(folders, cache)),
              (std::vector<std::string>{"a.so=Cached host", "b.so=Cached host"}));
    // A name that only the cache holds came back, and the plug-in was never loaded to get it.
    EXPECT_FALSE(isLoaded(a));

    // Touched: same bytes, a new time.
    fs::last_write_time(a, fs::last_write_time(a) + std::chrono::seconds(5));
    // Replaced by another plug-in of a different version, which is no host for this program.
    fs::remove(b);
    // Removed first because copy_file will not overwrite.
    folder.copy("Hosts/testhost_v2.so", "b.so");
    EXPECT_EQ(hostNames(ScanHosts(folders, cache)), (std::vector<std::string>{"a.so=Test host"}));

    fs::remove(a);
    // With a.so gone and b.so no host, nothing is listed.
    EXPECT_TRUE(hostNames(ScanHosts(folders, cache)).empty());
    const std::string text = fileText(cache);
    // The removed a.so is dropped from the cache, while the two files that are no host stay
    // recorded.
    EXPECT_EQ(text.find("a.so"), std::string::npos) << text;
    EXPECT_NE(text.find("b.so"), std::string::npos) << text; // remembered as no host
    // c.so stays recorded too, though it is not a library at all.
    EXPECT_NE(text.find("c.so"), std::string::npos) << text;
}

// A damaged cache, or one of another layout, is not believed in any part: the scan probes
// every file and writes the cache anew.
TEST(HostDiscoveryCache, ADamagedCacheIsIgnoredAndRewritten)
{
    TempFolder folder("cache-damaged");
    folder.copy("Hosts/testhost.so", "a.so");
    const std::vector<std::string> folders{folder.str()};
    const std::string cache = folder.str() + "/hosts.cache";
    ASSERT_EQ(hostNames(ScanHosts(folders, cache)), (std::vector<std::string>{"a.so=Test host"}));
    renameInCache(cache, "Test host", "Cached host");
    const std::string good = fileText(cache);
    // Everything after the header line, used below to pair a good entry with a header naming
    // another layout.
    const std::string entry = good.substr(good.find('\n') + 1);
    // The good cache says "Cached host", so seeing the real name after each scan proves that no
    // part of the damaged file was used.
    const std::string cases[] = {
        "",
        "garbage",
        std::string("tovrel host discovery 0\n") + entry,
        good.substr(0, good.size() - 4), // cut short
        good + "extra\tline\n",          // a line of another shape
        good.substr(0, good.find('\t') + 1) + "x" + good.substr(good.find('\t') + 1), // size not a number
        good + std::string(HostDiscoveryCache::MaxFileSize, '#'),                     // too large
    };
    for (const std::string &damaged : cases) {
        std::ofstream(cache, std::ios::binary | std::ios::trunc) << damaged;
        EXPECT_EQ(hostNames(ScanHosts(folders, cache)), (std::vector<std::string>{"a.so=Test host"}))
            << damaged.substr(0, 80);
        EXPECT_EQ(fileText(cache).rfind(std::string(HostDiscoveryCache::Header) + "\n", 0), 0u);
        EXPECT_EQ(fileText(cache).find("Cached host"), std::string::npos);
    }
    // The pattern also catches any file whose name begins with hosts.cache, so a stray file
    // written beside the cache would show up here.
    EXPECT_EQ(FindFiles(folder.str(), "hosts.cache*"),
              std::vector<std::string>{"hosts.cache"}); // no leftovers
}

// Each file says why it is not listed, by the step that failed; a listed plug-in without
// the upload entry points says so at discovery rather than when a picture is sent.
TEST(ProbeHosts, ReportsTheStepThatFailedForEachFile)
{
    TempFolder folder("probe");
    folder.copy("Hosts/testhost.so", "a.so");
    folder.copy("Hosts/testhost_v2.so", "b.so");
    folder.write("c.so", "not a library");
    // A real shared library that is no host plug-in, to reach the missing-export step.
    folder.copy("../bin/libtovrel_qt_codec.so", "d.so");
    folder.copy("Hosts/testhost_nosend.so", "e.so");

    const auto probes = ProbeHosts(folder.str());
    // One probe for each .so file, in name order, whether listed or not.
    ASSERT_EQ(probes.size(), 5u);
    struct Expected {
        const char *file;
        std::optional<HostLoadError::Step> step;
        const char *text;
    };
    const Expected expected[] = {
        {"a.so", std::nullopt, ""},
        {"b.so", HostLoadError::Step::WrongVersion, "b.so: interface version 2, this program speaks 1"},
        {"c.so", HostLoadError::Step::NotLoadable, "c.so: not loadable: "},
        {"d.so", HostLoadError::Step::MissingExport, "d.so: not a host plug-in: it lacks TovrelDllVersion"},
        {"e.so", std::nullopt, "lacks SendPart"},
    };
    for (size_t i = 0; i < probes.size(); ++i) {
        const HostProbe &probe = probes[i];
        const Expected &want = expected[i];
        EXPECT_EQ(probe.fileName, want.file);
        if (want.step) {
            ASSERT_FALSE(probe.displayName) << want.file;
            EXPECT_EQ(probe.displayName.error().step, *want.step) << want.file;
            EXPECT_NE(probe.displayName.error().text().find(want.text), std::string::npos)
                << probe.displayName.error().text();
        } else {
            ASSERT_TRUE(probe.displayName) << want.file;
            // An empty uploadProblem, as for a.so, means the plug-in can upload.
            EXPECT_EQ(probe.uploadProblem, want.text) << want.file;
        }
    }
}

TEST(HostLibrary, OpenTellsAMissingFileFromAnUnloadableOne)
{
    TempFolder folder("open");
    folder.write("broken.so", "not a library");
    const auto missing = HostLibrary::open(folder.str() + "/missing.so");
    // A missing file and a file that will not load report different steps.
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().step, HostLoadError::Step::FileNotFound);
    const auto broken = HostLibrary::open(folder.str() + "/broken.so");
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error().step, HostLoadError::Step::NotLoadable);
    // The unloadable case must also carry some text in detail.
    EXPECT_FALSE(broken.error().detail.empty());
    const auto host = HostLibrary::open("Hosts/testhost_nosend.so");
    ASSERT_TRUE(host);
    // testhost_nosend.so loads, yet reports that it cannot upload and gives the reason.
    EXPECT_FALSE(host.value()->canUpload());
    EXPECT_EQ(host.value()->uploadProblem(), "lacks SendPart");
}

// A chosen host that is gone (its plug-in removed or renamed) chooses none, so nothing is
// sent until the user chooses again; with nothing stored yet, the first is offered.
TEST(SelectStoredHost, MatchesIgnoringCaseAndNeverTakesAnother)
{
    const std::vector<HostEntry> hosts{
        {"Alpha", "a.so"}, {"Same", "s1.so"}, {"same", "s2.so"}, {"Ärger Host", "u.so"}, {"", "empty.so"}};
    const struct {
        const char *stored;
        int index;
    } cases[] = {{"Alpha", 0},      {"ALPHA", 0},    {"sAmE", 1}, {"same", 1},
                 {"ärger host", 3}, {"unknown", -1}, {"", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(SelectStoredHost(hosts, c.stored), c.index) << c.stored;
    // An empty list yields -1 whatever is stored.
    EXPECT_EQ(SelectStoredHost({}, "Alpha"), -1);
    EXPECT_EQ(SelectStoredHost({}, ""), -1);
}

TEST(LoadChosenHost, LoadsTheEntryAtTheIndex)
{
    const std::vector<HostEntry> hosts{{"Test host", "testhost.so", "Hosts"},
                                       {"No send", "testhost_nosend.so", "Hosts"},
                                       {"Gone", "missing.so", "Hosts"}};
    // An index below or past the list, a file that is gone, and an empty list each give nullptr.
    EXPECT_EQ(LoadChosenHost(hosts, -1), nullptr);
    EXPECT_EQ(LoadChosenHost(hosts, 3), nullptr);
    EXPECT_EQ(LoadChosenHost(hosts, 2), nullptr);
    EXPECT_EQ(LoadChosenHost({}, 0), nullptr);

    auto host = LoadChosenHost(hosts, 0);
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->canUpload());
    auto noSend = LoadChosenHost(hosts, 1);
    ASSERT_TRUE(noSend);
    EXPECT_FALSE(noSend->canUpload());
}

TEST(HostLibrary, SettingsWindowOnlyWhenTheFormTextIsNotEmpty)
{
    TestHost control;
    const struct {
        const char *form;
        bool null;
        bool window;
    } cases[] = {{"Settings", false, true}, {"", false, false}, {"", true, false}};
    for (const auto &c : cases) {
        // One TestHost serves every case, so its record is cleared before each.
        control.reset();
        testhost::Behaviour b;
        b.form = c.form;
        b.formNull = c.null;
        control.configure(b);
        auto host = HostLibrary::load(control.path());
        ASSERT_TRUE(host);
        EXPECT_EQ(host->hasSettingsWindow(), c.window) << c.form;
        host->showSettingsWindow();
        EXPECT_EQ(control.record().formCalls, 1);
        EXPECT_EQ(control.record().hostFormCalls, c.window ? 1 : 0);
    }
}

TEST(HostLibrary, StaysLoadedWhileAnyHolderKeepsIt)
{
    const std::string path = "Hosts/testhost_same_name.so";
    auto first = HostLibrary::load(path);
    // The copy shares the loaded library, which is unloaded only after the last holder lets go.
    auto second = first;
    first.reset();
    EXPECT_TRUE(isLoaded(path));
    second.reset();
    EXPECT_FALSE(isLoaded(path));
}

TEST(SendParts, SplitsIntoNumberedPartsOfTheFixedSize)
{
    TestHost control;
    auto host = HostLibrary::load(control.path());
    ASSERT_TRUE(host);
    const struct {
        size_t size;
        // Each part is {number, size}: 25601 bytes give a full part 0 of 25600 and part 1 of 1,
        // while 0 bytes send no part at all.
        std::vector<testhost::Part> parts;
    } cases[] = {{0, {}},
                 {1, {{0, 1}}},
                 {25600, {{0, 25600}}},
                 {25601, {{0, 25600}, {1, 1}}},
                 {51200, {{0, 25600}, {1, 25600}}}};
    for (const auto &c : cases) {
        std::vector<uint8_t> bytes(c.size);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
        // Called through the function it returns, clearing what the plug-in holds from the
        // previous case, so pendingBytes holds only this case's bytes.
        host->reasetDllSream()();
        SendParts(*host, bytes);
        const auto record = control.record();
        EXPECT_EQ(record.pendingBytes, bytes) << c.size;
        const auto &parts = record.pendingParts;
        ASSERT_EQ(parts.size(), c.parts.size()) << c.size;
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].number, c.parts[i].number) << c.size;
            EXPECT_EQ(parts[i].size, c.parts[i].size) << c.size;
        }
    }
}

TEST(SendPicture, SpeaksTheSecondEditionWhenOffered)
{
    TestHost control;
    testhost::Behaviour behaviour;
    behaviour.edition = 2;
    // The line break in the thumbnail must be gone from the reply, as the check on done.thumbnail
    // shows.
    behaviour.thumbnail = "https://example.test/t\r\n.jpg";
    behaviour.deletion = "https://example.test/delete";
    // Each reply is {outcome, text, transient, wait in seconds}, and the three SendPicture calls
    // below take them in order.
    behaviour.replies = {{TOVREL_UPLOAD_FAILED, "HTTP 503: busy", true, 7},
                         {TOVREL_UPLOAD_FAILED, "HTTP 400: bad", false, 9},
                         {TOVREL_UPLOAD_DONE, "https://example.test/p", false, 0}};
    control.configure(behaviour);
    auto host = HostLibrary::load(control.path());
    ASSERT_TRUE(host);
    ASSERT_TRUE(host->hostInterface());
    EXPECT_TRUE(host->canUpload());
    EXPECT_FALSE(host->isConcurrent());
    const std::vector<uint8_t> bytes = {1, 2, 3, 4, 5};

    const HostReply busy = SendPicture(*host, "a.jpg", bytes, 4, {}, {});
    EXPECT_NE(busy.outcome, 0);
    EXPECT_EQ(busy.text, "HTTP 503: busy");
    EXPECT_TRUE(busy.transient);
    EXPECT_EQ(busy.retryAfterSeconds, 7);
    const HostReply bad = SendPicture(*host, "a.jpg", bytes, 4, {}, {});
    EXPECT_FALSE(bad.transient);
    EXPECT_EQ(bad.retryAfterSeconds, 0); // a wait only means something for a transient failure
    const HostReply done = SendPicture(*host, "a.jpg", bytes, 4, {}, {});
    EXPECT_EQ(done.outcome, 0);
    EXPECT_EQ(done.text, "https://example.test/p");
    EXPECT_EQ(done.thumbnail, "https://example.test/t.jpg");
    EXPECT_EQ(done.deletion, "https://example.test/delete");

    const auto record = control.record();
    ASSERT_EQ(record.uploads.size(), 3u);
    EXPECT_EQ(record.uploads[0].bytes, bytes);
    EXPECT_EQ(record.uploads[0].fileName, "a.jpg");
    EXPECT_EQ(record.uploads[0].id, 4);
    // One release for each of the three replies.
    EXPECT_EQ(record.releases, 3);
    EXPECT_EQ(record.resets, 0); // the first edition's calls are not made besides
}

TEST(SendPicture, StopsASecondEditionUploadThroughItsStopFlag)
{
    TestHost control;
    testhost::Behaviour behaviour;
    behaviour.edition = 2;
    behaviour.waitForStop = true;
    control.configure(behaviour);
    auto host = HostLibrary::load(control.path());
    ASSERT_TRUE(host);
    // Set from another thread after 50 ms while the plug-in waits for it; the reply then counts as
    // stopped and not transient.
    std::atomic<bool> stop = false;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop = true;
    });
    const HostReply reply = SendPicture(*host, "a.jpg", {}, 1, {}, {}, &stop);
    stopper.join();
    EXPECT_TRUE(reply.stopped);
    EXPECT_NE(reply.outcome, 0);
    EXPECT_FALSE(reply.transient);
    EXPECT_EQ(control.record().stopsSeen, 1);
}

TEST(SendPicture, FirstEditionWhenTheQueryOffersNothing)
{
    TestHost control; // edition 1: the query answers NULL
    auto host = HostLibrary::load(control.path());
    ASSERT_TRUE(host);
    EXPECT_FALSE(host->hostInterface());
    const HostReply reply = SendPicture(*host, "a.jpg", std::vector<uint8_t>{9}, 2, {}, {});
    EXPECT_EQ(reply.text, "https://example.test/picture");
    const auto record = control.record();
    // The query is asked once and answers NULL, so sending takes the first edition's part-by-part
    // path.
    EXPECT_EQ(record.queries, 1);
    ASSERT_EQ(record.uploads.size(), 1u);
    EXPECT_EQ(record.uploads[0].parts.size(), 1u);
}

TEST(HostLibrary, HandsThePlugInTheProgramsFoldersBeforeAskingForAnything)
{
    TestHost control;
    auto host = HostLibrary::load(control.path());
    ASSERT_TRUE(host);
    const auto record = control.record();
    const ProgramFolders folders = programFolders();
    EXPECT_EQ(record.attaches, 1);
    // A query counted before the attach would mean the plug-in was asked for something before it
    // knew the folders.
    EXPECT_EQ(record.queriesBeforeAttach, 0) << "the query came before the folders";
    EXPECT_EQ(record.configDir, folders.hostConfigDir);
    EXPECT_EQ(record.dataDir, folders.hostDataDir);
    EXPECT_EQ(record.portable, folders.portable);
    // The tests' folder is portable: the plug-ins keep their folders in "Hosts" beside it,
    // as they always did.
    ASSERT_TRUE(folders.portable);
    EXPECT_EQ(record.configDir, folders.programDir + "Hosts/");
}

TEST(HostLibrary, ThePlugInsQuittingSignalFollowsTheProgram)
{
    TestHost control;
    auto host = HostLibrary::load(control.path());
    ASSERT_TRUE(host);
    SendPicture(*host, "a.jpg", std::vector<uint8_t>{1}, 1, {}, {});
    // Before SetProgramQuitting the plug-in sees the program as not quitting.
    EXPECT_FALSE(control.record().quittingAtLastUpload);
    // For good in this process; ctest runs each test in a process of its own.
    SetProgramQuitting();
    SendPicture(*host, "a.jpg", std::vector<uint8_t>{1}, 1, {}, {});
    EXPECT_TRUE(control.record().quittingAtLastUpload);
}

// Declared with C linkage so it can be called from this C++ test; the test expects it to return
// TOVREL_HOST_PART_SIZE.
extern "C" int TovrelHostHeaderIsPlainC(void);

TEST(HostHeader, CompilesAsPlainC)
{
    EXPECT_EQ(TovrelHostHeaderIsPlainC(), TOVREL_HOST_PART_SIZE);
}
