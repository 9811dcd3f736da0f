#pragma once

#include <string>

namespace hostcommon
{

// Where a plug-in keeps its files: a folder of its own inside each folder the program handed
// over through TovrelHostAttach ("<config_dir><name>", "<data_dir><name>"), without a
// trailing separator. When the program told nothing (an older program, or a test that loads
// the plug-in's code without it), the installed places under $XDG_CONFIG_HOME and
// $XDG_DATA_HOME: never the current folder, where a planted file would be taken.
struct PluginFolders {
    std::string config;
    std::string data;
};

PluginFolders pluginFolders(const std::string &name);

} // namespace hostcommon
