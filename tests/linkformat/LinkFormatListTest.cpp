#include "linkformat/LinkFormatList.h"
#include "settings/SettingsTestSupport.h"

#include <gtest/gtest.h>

using settingstest::ProgramFolder;
using tovrel::LinkFormatList;
using Names = std::vector<std::string>;

namespace
{

const std::string ForumInUse = "[IMG][LINK][/IMG]\r\n[COMMENT]";

class LinkFormats : public testing::Test
{
protected:
    // The sequences' link-format steps against the folder's file, as the model runs them.
    void load()
    {
        auto db = folder.store();
        list.LoadLinkFormats(db);
        list.LoadSelectedLinkFormat(db);
    }
    std::string apply()
    {
        std::string refusal = list.EndLinkFormatRename();
        list.StoreLinkFormatText();
        return refusal;
    }
    void save()
    {
        auto db = folder.store();
        list.SaveLinkFormats(db);
        list.SaveSelectedLinkFormat(db);
    }
    Names storedKeys() const { return folder.store().ReadSection("LinkFormat"); }

    ProgramFolder folder;
    LinkFormatList list;
};

} // namespace

TEST_F(LinkFormats, FirstLoadWritesTheDefaultsAndSelectsForum)
{
    load();
    EXPECT_EQ(storedKeys(), (Names{"Forum", "HTML", "None"}));
    EXPECT_EQ(list.names(), (Names{"Forum", "HTML", "None"}));
    // The defaults are used as they read back: without their final line break.
    EXPECT_EQ(list.templates(), (Names{ForumInUse, "<a href=\"[LINK]\">[FILE]</a>", "[LINK]"}));
    EXPECT_EQ(list.selected(), 0);
    EXPECT_EQ(list.memoText(), ForumInUse);
}

TEST_F(LinkFormats, StoredChoiceIsFoundIgnoringCaseElseTheFirst)
{
    const std::pair<const char *, int> cases[] = {{"html", 1}, {"NONE", 2}, {"Gone", 0}, {"", 0}};
    for (const auto &[stored, expected] : cases) {
        folder.store().WriteString("Settings", "LinkFormat", stored);
        load();
        EXPECT_EQ(list.selected(), expected) << stored;
        EXPECT_EQ(list.memoText(), list.templates()[static_cast<std::size_t>(expected)]) << stored;
    }
}

TEST_F(LinkFormats, NewTakesTheSmallestFreeNumberAndStartsARename)
{
    folder.writeSettings({"[LinkFormat]", "New Link Format 1=a", "new link format 3=b"});
    load();
    list.setMemoText("typed but not stored");
    list.addLinkFormat();
    EXPECT_EQ(list.names().back(), "New Link Format 2");
    EXPECT_EQ(list.selected(), 2);
    EXPECT_EQ(list.memoText(), LinkFormatList::NewFormatTemplate);
    EXPECT_EQ(list.templates()[0], "a") << "unsaved memo text of the old selection is discarded";
    EXPECT_TRUE(list.editMode());
    EXPECT_EQ(list.renameIndex(), 2);
    EXPECT_EQ(list.renameText(), "New Link Format 2");
}

TEST_F(LinkFormats, RenameWithoutTypingKeepsTheName)
{
    load();
    list.ShowLinkFormat(1);
    list.BeginLinkFormatRename();
    EXPECT_TRUE(list.editMode());
    EXPECT_EQ(apply(), "");
    EXPECT_FALSE(list.editMode());
    EXPECT_EQ(list.names(), (Names{"Forum", "HTML", "None"}));
    EXPECT_EQ(list.selected(), 1);
}

TEST_F(LinkFormats, RenamedFormatIsSavedLastUnderItsNewKey)
{
    load();
    list.ShowLinkFormat(1);
    list.BeginLinkFormatRename();
    list.setRenameText("Anchor");
    EXPECT_EQ(list.names()[1], "HTML") << "the list shows the old name until the rename ends";
    EXPECT_EQ(apply(), "");
    save();
    EXPECT_EQ(storedKeys(), (Names{"Forum", "None", "Anchor"}));
    EXPECT_EQ(folder.store().ReadString("Settings", "LinkFormat", ""), "Anchor");

    load();
    EXPECT_EQ(list.names(), (Names{"Forum", "None", "Anchor"}));
    EXPECT_EQ(list.selected(), 2);
    EXPECT_EQ(list.memoText(), "<a href=\"[LINK]\">[FILE]</a>");
}

TEST_F(LinkFormats, NamesTheFileCannotHoldOrThatClashAreRefused)
{
    const char *refused[] = {"",         "a=b",   "two\r\nlines", "line\nfeed", "[section",
                             ";comment", " lead", "trail ",       "forum",      "NONE"};
    for (const char *name : refused) {
        load();
        list.ShowLinkFormat(1);
        list.BeginLinkFormatRename();
        list.setRenameText(name);
        const std::string refusal = apply();
        EXPECT_NE(refusal, "") << '"' << name << '"';
        EXPECT_NE(refusal.find("HTML"), std::string::npos) << "the message names the kept name: " << refusal;
        EXPECT_EQ(list.names(), (Names{"Forum", "HTML", "None"})) << '"' << name << '"';
        EXPECT_EQ(list.renameIndex(), -1);
        EXPECT_FALSE(list.editMode());
        save();
        EXPECT_EQ(storedKeys(), (Names{"Forum", "HTML", "None"})) << '"' << name << '"';
    }
}

TEST_F(LinkFormats, ANameMayChangeItsOwnLetterCase)
{
    load();
    list.BeginLinkFormatRename();
    list.setRenameText("FORUM");
    EXPECT_EQ(apply(), "");
    EXPECT_EQ(list.names()[0], "FORUM");
    save();
    load();
    // Saved like any rename: under the new key, at the section's end.
    EXPECT_EQ(list.names(), (Names{"HTML", "None", "FORUM"}));
    EXPECT_EQ(list.selected(), 2);
}

TEST_F(LinkFormats, DeleteDropsAPendingRename)
{
    load();
    list.ShowLinkFormat(1);
    list.BeginLinkFormatRename();
    list.setRenameText("Renamed");
    list.deleteLinkFormat();
    EXPECT_EQ(list.renameIndex(), -1);
    EXPECT_FALSE(list.editMode());
    EXPECT_EQ(list.selected(), 0);
    EXPECT_EQ(apply(), "");
    EXPECT_EQ(list.names(), (Names{"Forum", "None"})) << "no other format takes the pending name";
}

TEST_F(LinkFormats, DeletingEveryFormatLeavesNoneSelectedAndTheDefaultsReturn)
{
    load();
    save();
    list.deleteLinkFormat(); // Forum
    EXPECT_EQ(list.names(), (Names{"HTML", "None"}));
    EXPECT_EQ(list.selected(), 0);
    list.ShowLinkFormat(1);
    list.deleteLinkFormat();
    EXPECT_EQ(list.selected(), 0) << "the one before the deleted one";
    list.deleteLinkFormat();
    EXPECT_EQ(list.selected(), -1);
    EXPECT_EQ(list.memoText(), "<a href=\"[LINK]\">[FILE]</a>") << "the memo keeps the deleted template";
    EXPECT_FALSE(list.GetSelectedLinkFormat().has_value());
    list.deleteLinkFormat(); // nothing selected: nothing happens

    apply();
    save();
    EXPECT_TRUE(storedKeys().empty());
    EXPECT_EQ(folder.store().ReadString("Settings", "LinkFormat", ""), "Forum")
        << "no selection writes nothing";
    load();
    EXPECT_EQ(list.names(), (Names{"Forum", "HTML", "None"}));
}

TEST_F(LinkFormats, MemoEditsReachTheTemplateOnlyWhenStored)
{
    load();
    list.setMemoText("[LINK]\r\n");
    EXPECT_EQ(list.GetSelectedLinkFormat(), ForumInUse);
    apply();
    EXPECT_EQ(list.GetSelectedLinkFormat(), "[LINK]\r\n") << "kept with its line break while in memory";
    list.ShowLinkFormat(2);
    EXPECT_EQ(list.memoText(), "[LINK]");
    save();
    load();
    EXPECT_EQ(list.templates()[0], "[LINK]") << "the file drops the final line break";
}
