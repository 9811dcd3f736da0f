// What the History window's commands take from the selected entries.
#include "history/HistorySelection.h"

#include <gtest/gtest.h>

#include <set>

using namespace tovrel;

namespace
{

// Builds an entry with only the id, file path, link and deletion address set; every other field
// keeps its default, so these tests depend on these four alone.
HistoryEntry entry(int64_t id, const std::string &file, const std::string &link,
                   const std::string &deletion = {})
{
    HistoryEntry e;
    e.id = id;
    e.attempt.fileName = file;
    e.attempt.link = link;
    e.attempt.deletion = deletion;
    return e;
}

TEST(HistorySelection, CopiesTheLinksInTheChosenFormatSkippingEntriesWithout)
{
    // The entries are listed from the highest id down, and the middle one has an empty link; the
    // output lines follow this list order.
    const HistorySelection selection({entry(3, "/p/Holiday/b.jpg", "https://i.test/b"),
                                      entry(2, "/p/failed.jpg", ""),
                                      entry(1, "/p/a [LINK].png", "https://i.test/a")});
    // The entry with an empty link is not counted: three entries, two links.
    EXPECT_EQ(selection.linkCount(), 2u);
    EXPECT_EQ(selection.linksText("[url=[LINK]][FILE][/url][COMMENT]"),
              "[url=https://i.test/b]b.jpg[/url]\r\n[url=https://i.test/a]a https://i.test/a.png[/url]\r\n");
    EXPECT_EQ(selection.linksText("[LINK]"), "https://i.test/b\r\nhttps://i.test/a\r\n");
    // A selection without any link gives an empty string, not a lone line break.
    EXPECT_EQ(HistorySelection({entry(1, "/x", "")}).linksText("[LINK]"), "");
    // ids() keeps the given order and includes entries that have no link.
    EXPECT_EQ(selection.ids(), (std::vector<int64_t>{3, 2, 1}));
}

TEST(HistorySelection, OpensOnlyWebAddresses)
{
    // Each case pairs an address with whether isWebAddress must accept it; the streamed address
    // names the case that failed.
    const struct {
        const char *address;
        bool web;
    } cases[] = {
        {"https://i.test/a", true},
        {"http://i.test:8080/a?b=c#d", true},
        {"HTTPS://I.TEST/", true},
        {"", false},
        {"i.test/a", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://i.test/a", false},
        {"https:///no-host", false},
        {"https://i.test/a b", false},
        {"https://i.test/a\n", false},
        {"https://i.test/\x01", false},
    };
    // Accepted: http and https in any letter case, with a host. Refused: no scheme, other schemes,
    // an empty host, and a space, line break or control character anywhere.
    for (const auto &c : cases)
        EXPECT_EQ(isWebAddress(c.address), c.web) << c.address;
}

TEST(HistorySelection, OpensEachAddressOnceAndNotTooManyAtOnce)
{
    // Entries 1 and 2 share a link; entry 2's deletion address and entry 3's link are not web
    // addresses.
    std::vector<HistoryEntry> entries{entry(1, "/a", "https://i.test/1", "https://i.test/d/1"),
                                      entry(2, "/b", "https://i.test/1", "javascript:x()"),
                                      entry(3, "/c", "file:///c", "https://i.test/d/3")};
    const HistorySelection few(entries);
    EXPECT_EQ(few.addressesToOpen(HistorySelection::Address::Link),
              std::vector<std::string>{"https://i.test/1"});
    // javascript:x() is dropped, and the deletion addresses keep the order of their entries.
    EXPECT_EQ(few.addressesToOpen(HistorySelection::Address::Deletion),
              (std::vector<std::string>{"https://i.test/d/1", "https://i.test/d/3"}));

    // Thirty more distinct links make 31 web links in all.
    for (int i = 0; i < 30; ++i)
        entries.push_back(entry(10 + i, "/m", "https://i.test/m/" + std::to_string(i)));
    // The list is cut to MaxOpenAtOnce addresses rather than refused as a whole.
    EXPECT_EQ(HistorySelection(entries).addressesToOpen(HistorySelection::Address::Link).size(),
              HistorySelection::MaxOpenAtOnce);
}

TEST(HistorySelection, AddsBackTheFilesThatStillExistEachOnce)
{
    // /p/b.jpg and /p/gone.jpg each appear twice.
    const HistorySelection selection({entry(1, "/p/b.jpg", ""), entry(2, "/p/gone.jpg", ""),
                                      entry(3, "/p/a.jpg", ""), entry(4, "/p/b.jpg", ""),
                                      entry(5, "/p/gone.jpg", "")});
    // Stands in for the file system: only these two paths exist.
    const std::set<std::string> present{"/p/a.jpg", "/p/b.jpg"};
    std::vector<std::string> missing;
    // Files that exist come once each, in order of first appearance; each missing file goes to the
    // out-list once.
    EXPECT_EQ(selection.filesToAdd([&](const std::string &f) { return present.count(f) > 0; }, &missing),
              (std::vector<std::string>{"/p/b.jpg", "/p/a.jpg"}));
    EXPECT_EQ(missing, std::vector<std::string>{"/p/gone.jpg"});
}

TEST(HistorySelection, TheDeleteQuestionNamesWhatGoes)
{
    // With one entry, the question names the file without its folder; with more, it gives their
    // count.
    EXPECT_EQ(HistorySelection({entry(1, "/p/a.jpg", "")}).deleteQuestion(),
              "Delete the entry of a.jpg from the history? The picture stays on the host.");
    EXPECT_EQ(HistorySelection({entry(1, "/a", ""), entry(2, "/b", "")}).deleteQuestion(),
              "Delete 2 entries from the history? The pictures stay on their hosts.");
}

} // namespace
