/*
 * Keeps the link-format page's state as two parallel vectors, names_ and templates_, indexed
 * alike, plus the selected index, the memo text and a pending rename. LoadLinkFormats fills them
 * from the settings section, seeding defaults when it is empty. ShowLinkFormat copies a template
 * into the memo and StoreLinkFormatText copies it back. EndLinkFormatRename checks a new name with
 * nameRefusal and a case-folding duplicate search, and SaveLinkFormats writes the vectors back.
 */
#include "linkformat/LinkFormatList.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "settings/SettingsDB.h"

namespace tovrel
{

const std::string LinkFormatList::NewFormatTemplate =
    "Use these in your script:\r\n[FILE]-picture file name\r\n[LINK]-link to uploaded picture\r\n"
    "[COMMENT]-your comment";

namespace
{

struct DefaultFormat {
    const char *name;
    const char *templ;
};

constexpr DefaultFormat DefaultFormats[] = {
    {"Forum", "[IMG][LINK][/IMG]\r\n[COMMENT]\r\n"},
    {"HTML", "<a href=\"[LINK]\">[FILE]</a>\r\n"},
    {"None", "[LINK]\r\n"},
};

// The settings file matches key names by folding ASCII letters only; so do we, so that two
// names count as the same exactly when the file would hold them under one key.
bool sameName(const std::string &a, const std::string &b)
{
    // The four-iterator form returns false for names of different lengths; only A to Z are folded,
    // so "É" and "é" still differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return fold(x) == fold(y);
    });
}

std::vector<std::string> nonEmptyKeys(TSettingsDB &db)
{
    std::vector<std::string> keys = db.ReadSection(LinkFormatList::Section);
    // Empty key names are skipped everywhere the section is read.
    std::erase_if(keys, [](const std::string &k) { return k.empty(); });
    return keys;
}

} // namespace

int LinkFormatList::findName(const std::string &name, int except) const
{
    for (int i = 0; i < static_cast<int>(names_.size()); ++i) {
        // Returns the first match, skipping index `except`; -1 when there is none.
        if (i != except && sameName(names_[static_cast<std::size_t>(i)], name))
            return i;
    }
    return -1;
}

std::string LinkFormatList::LoadLinkFormats(TSettingsDB &db)
{
    // All list state is cleared first; the memo text and edit mode are left as they are.
    selected_ = -1;
    renameIndex_ = -1;
    names_.clear();
    templates_.clear();
    std::vector<std::string> keys = nonEmptyKeys(db);
    if (keys.empty()) {
        try {
            // When a write throws, the in-memory list is built from the defaults alone, whatever
            // the earlier writes already stored.
            for (const DefaultFormat &f : DefaultFormats)
                db.WriteString(Section, f.name, f.templ);
        } catch (const std::exception &e) {
            // Without a writable file the defaults still serve, as they would read back.
            for (const DefaultFormat &f : DefaultFormats) {
                std::string templ = f.templ;
                templ.resize(templ.size() - 2); // the final CR LF the file would drop
                names_.push_back(f.name);
                templates_.push_back(templ);
            }
            return e.what();
        }
        // Read back so that names and order are the ones the file reports.
        keys = nonEmptyKeys(db);
    }
    names_ = keys;
    for (const std::string &key : keys)
        templates_.push_back(db.ReadString(Section, key, ""));
    return {};
}

void LinkFormatList::LoadSelectedLinkFormat(TSettingsDB &db)
{
    const std::string name = db.ReadString("Settings", SelectedKey, "");
    if (names_.empty())
        return;
    // A stored name is matched without regard to case; an empty or unknown name selects the first
    // entry.
    const int i = name.empty() ? -1 : findName(name);
    ShowLinkFormat(i < 0 ? 0 : i);
}

std::string LinkFormatList::EndLinkFormatRename()
{
    editMode_ = false;
    // Edit mode ends even when no rename was pending.
    if (!validIndex(renameIndex_))
        return {};
    const int index = renameIndex_;
    renameIndex_ = -1;
    // The renamed entry is selected whether or not its new name is accepted.
    selected_ = index;
    std::string refusal = nameRefusal(renameText_);
    if (refusal.empty()) {
        // Its own index is skipped, so changing only the case, e.g. "html" to "HTML", is accepted.
        const int other = findName(renameText_, index);
        if (other >= 0) {
            refusal = "A link format named \"" + names_[static_cast<std::size_t>(other)] +
                      "\" already exists (names are compared without regard to letter case).";
        }
    }
    if (!refusal.empty())
        return refusal + " The link format keeps its name \"" + names_[static_cast<std::size_t>(index)] +
               "\".";
    // Only the name changes; the template stays at the same index.
    names_[static_cast<std::size_t>(index)] = renameText_;
    return {};
}

void LinkFormatList::StoreLinkFormatText()
{
    // Memo edits reach templates_ only here, so calling ShowLinkFormat before this loses them.
    if (validIndex(selected_) && selected_ < static_cast<int>(templates_.size()))
        templates_[static_cast<std::size_t>(selected_)] = memoText_;
}

void LinkFormatList::SaveLinkFormats(TSettingsDB &db) const
{
    // A key is kept in place only under its exact spelling: the file keeps a key's old
    // spelling when it is rewritten, so a rename that changes only letter case would be lost.
    for (const std::string &key : nonEmptyKeys(db)) {
        if (std::find(names_.begin(), names_.end(), key) == names_.end())
            db.DeleteKey(Section, key);
    }
    // Every entry is then written in list order, renamed ones under their new spelling.
    for (std::size_t i = 0; i < names_.size(); ++i)
        db.WriteString(Section, names_[i], templates_[i]);
}

void LinkFormatList::SaveSelectedLinkFormat(TSettingsDB &db) const
{
    if (validIndex(selected_))
        db.WriteString("Settings", SelectedKey, names_[static_cast<std::size_t>(selected_)]);
}

std::optional<std::string> LinkFormatList::GetSelectedLinkFormat() const
{
    if (!validIndex(selected_) || selected_ >= static_cast<int>(templates_.size()))
        return std::nullopt;
    return templates_[static_cast<std::size_t>(selected_)];
}

void LinkFormatList::ShowLinkFormat(int index)
{
    if (!validIndex(index))
        return;
    selected_ = index;
    memoText_ = templates_[static_cast<std::size_t>(index)];
}

void LinkFormatList::setRenameText(const std::string &text)
{
    if (validIndex(renameIndex_))
        renameText_ = text;
}

void LinkFormatList::BeginLinkFormatRename()
{
    editMode_ = true;
    // Without a selection no rename is pending, so EndLinkFormatRename only leaves edit mode.
    renameIndex_ = validIndex(selected_) ? selected_ : -1;
    renameText_ = validIndex(selected_) ? names_[static_cast<std::size_t>(selected_)] : std::string();
}

void LinkFormatList::addLinkFormat()
{
    std::string name;
    // Tries N = 1, 2, ... until no name matches case-insensitively; e.g. with "New Link Format 1"
    // and "new link format 2" present, N is 3.
    for (int n = 1;; ++n) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "New Link Format %d", n);
        name = buffer;
        if (findName(name) < 0)
            break;
    }
    names_.push_back(name);
    templates_.push_back(NewFormatTemplate);
    ShowLinkFormat(static_cast<int>(names_.size()) - 1);
    // Runs after ShowLinkFormat, so the rename takes the new entry's index and name.
    BeginLinkFormatRename();
}

void LinkFormatList::deleteLinkFormat()
{
    const int i = selected_;
    if (!validIndex(i))
        return;
    // A pending rename remembers a position; after the removal that position names another
    // format or none, so the rename is dropped rather than applied to the wrong one.
    renameIndex_ = -1;
    editMode_ = false;
    names_.erase(names_.begin() + i);
    templates_.erase(templates_.begin() + i);
    // Cleared so that an emptied list leaves nothing selected. E.g. deleting index 2 selects index
    // 1, while deleting index 0 selects the new index 0.
    selected_ = -1;
    if (i > 0)
        ShowLinkFormat(i - 1);
    else if (!names_.empty())
        ShowLinkFormat(0);
}

std::string LinkFormatList::nameRefusal(const std::string &name)
{
    std::string why;
    // Checked first, so front() and back() below never see an empty name.
    if (name.empty())
        return "A link format needs a name.";
    // Only the first reason that applies is reported; tabs are allowed inside a name but not at
    // either end.
    if (name.find('=') != std::string::npos)
        why = "it contains \"=\"";
    else if (std::any_of(name.begin(), name.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }))
        why = "it contains a line break or a control character";
    else if (name.front() == '[' || name.front() == ';')
        why = "it starts with \"" + std::string(1, name.front()) + "\"";
    else if (name.front() == ' ' || name.front() == '\t' || name.back() == ' ' || name.back() == '\t')
        why = "it begins or ends with a blank";
    if (why.empty())
        return {};
    return "The name \"" + name + "\" cannot be kept in the settings file: " + why + ".";
}

} // namespace tovrel
