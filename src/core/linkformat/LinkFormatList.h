#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tovrel
{

class TSettingsDB;

// The link formats as the settings dialog's link-format page shows them: the names of the
// combo box and the templates, two parallel lists; the selected entry; the memo's text;
// a pending rename and whether the combo box is in its edit mode. Plain state with the
// page's operations, so the dialog only mirrors it.
class LinkFormatList
{
public:
    static constexpr const char *Section = "LinkFormat";
    static constexpr const char *SelectedKey = "LinkFormat"; // in the section "Settings"
    static constexpr const char *NewNamePattern = "New Link Format %d";
    static const std::string NewFormatTemplate;

    const std::vector<std::string> &names() const { return names_; }
    const std::vector<std::string> &templates() const { return templates_; }
    int selected() const { return selected_; } // -1: none
    const std::string &memoText() const { return memoText_; }
    bool editMode() const { return editMode_; }
    int renameIndex() const { return renameIndex_; } // -1: no rename pending
    const std::string &renameText() const { return renameText_; }

    // The memo's text as the user edits it; reaches the templates only by StoreLinkFormatText.
    void setMemoText(std::string text) { memoText_ = std::move(text); }

    // Steps of the settings sequences.
    // Writes the three defaults into an empty section first. When they cannot be written it
    // keeps them in memory and returns the store's error text; empty otherwise.
    std::string LoadLinkFormats(TSettingsDB &db);
    void LoadSelectedLinkFormat(TSettingsDB &db);
    // Returns why the pending name was refused (the old name then stays); empty when the
    // rename took effect or none was pending.
    std::string EndLinkFormatRename();
    void StoreLinkFormatText();
    void SaveLinkFormats(TSettingsDB &db) const;
    void SaveSelectedLinkFormat(TSettingsDB &db) const;

    // The in-memory template of the selected format; nullopt when none is selected.
    std::optional<std::string> GetSelectedLinkFormat() const;

    // The page's operations.
    // Selects the entry at `index` and shows its template; an index outside the list does nothing.
    void ShowLinkFormat(int index);
    // Starts renaming the selected entry: the combo box becomes editable with its name.
    void BeginLinkFormatRename();
    // The name typed for the entry being renamed; taken in at the next EndLinkFormatRename.
    void setRenameText(const std::string &text);
    // Adds "New Link Format N" (the smallest free N) with the new-format template, selects it
    // and starts renaming it.
    void addLinkFormat();
    // Deletes the selected entry and selects the one before it (else the first left).
    void deleteLinkFormat();

    // Why `name` cannot be the key of a link format in the settings file; empty when it can.
    static std::string nameRefusal(const std::string &name);

private:
    bool validIndex(int index) const { return index >= 0 && index < static_cast<int>(names_.size()); }
    int findName(const std::string &name, int except = -1) const;

    std::vector<std::string> names_;
    std::vector<std::string> templates_;
    int selected_ = -1;
    std::string memoText_;
    bool editMode_ = false;
    int renameIndex_ = -1;
    std::string renameText_;
};

} // namespace tovrel
