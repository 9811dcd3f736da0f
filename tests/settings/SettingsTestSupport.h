#pragma once

// A program folder of its own for each test: "setings.ini" and, when asked, the shipped
// default watermark and border beside it, as the program finds them next to its executable.

#include "settings/SettingsDB.h"
#include "settings/TSettings.h"
#include "support/FileSizeLimit.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace settingstest
{

class ProgramFolder
{
public:
    std::string path() const { return dir_.path().toStdString() + "/"; }
    std::string settingsFile() const { return path() + tovrel::TSettings::FileName; }

    ProgramFolder &withDefaultPictures()
    {
        namespace fs = std::filesystem;
        for (const char *sub : {"watermarks/kestrin.png", "borders/black1white15.bmp"}) {
            fs::create_directories(fs::path(path() + sub).parent_path());
            fs::copy_file(std::string(TOVREL_SOURCE_DIR) + "/assets/" + sub, path() + sub);
        }
        return *this;
    }
    // The settings file as a user or an older version left it (lines joined with CR LF).
    void writeSettings(const std::vector<std::string> &lines) const
    {
        std::ofstream out(settingsFile(), std::ios::binary);
        for (const std::string &line : lines)
            out << line << "\r\n";
    }
    std::string settingsText() const
    {
        std::ifstream in(settingsFile(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A fresh store reads the file as it is now.
    tovrel::TSettingsDBIni store() const
    {
        return tovrel::TSettingsDBIni(tovrel::TSettings::FileName, path());
    }
    // Every write of the settings file fails while the result lives (also for root, whom
    // permissions do not stop); the file itself stays a file that can be read.
    [[nodiscard]] static FileSizeLimit blockWrites() { return FileSizeLimit(0); }

    tovrel::TSettings::Paths paths(std::string hostsFolder = {}) const
    {
        tovrel::TSettings::Paths p;
        p.configDir = p.sharedDir = path();
        p.hostFolders = {hostsFolder.empty() ? path() + "Hosts" : std::move(hostsFolder)};
        return p;
    }

private:
    QTemporaryDir dir_;
};

// Records the message boxes the model or dialog would show.
struct Messages {
    std::vector<std::pair<std::string, std::string>> seen; // caption, text
    tovrel::TSettings::MessageHandler handler()
    {
        return
            [this](const std::string &caption, const std::string &text) { seen.emplace_back(caption, text); };
    }
};

} // namespace settingstest
