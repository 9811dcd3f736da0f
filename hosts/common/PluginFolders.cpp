#include "common/PluginFolders.h"

#include <tovrel_host_glue.h>

#include <QStandardPaths>
#include <QString>

#include <cstddef>

// Inside a plug-in TOVREL_HOST_DECLARE_PLUGIN defines what the program attached; code of
// the plug-in linked into a test or a tool without its exports finds this stand-in, which
// knows of no program.
extern "C" __attribute__((weak)) const TovrelProgramInfo *tovrel_host_program(void)
{
    return nullptr;
}

namespace hostcommon
{

namespace
{

bool holds(const TovrelProgramInfo *program, std::size_t end)
{
    return program && program->size >= end;
}

std::string withSeparator(const char *folder)
{
    std::string text = folder;
    if (!text.empty() && text.back() != '/')
        text += '/';
    return text;
}

std::string standardFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location).toStdString() + "/kestrin-tovrel/";
}

} // namespace

PluginFolders pluginFolders(const std::string &name)
{
    const TovrelProgramInfo *program = tovrel_host_program();
    const bool told = holds(program, offsetof(TovrelProgramInfo, data_dir) + sizeof program->data_dir) &&
                      program->config_dir && *program->config_dir && program->data_dir && *program->data_dir;
    if (told)
        return {withSeparator(program->config_dir) + name, withSeparator(program->data_dir) + name};
    return {standardFolder(QStandardPaths::GenericConfigLocation) + name,
            standardFolder(QStandardPaths::GenericDataLocation) + name};
}

} // namespace hostcommon
