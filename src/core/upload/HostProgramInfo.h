#pragma once

#include "platform/AppPaths.h"
#include "tovrel_host.h"

namespace tovrel
{

// What the program hands a plug-in in TovrelHostAttach, made from `folders`: the plug-ins'
// config and data folders, whether the program is portable, and the quitting signal. The
// struct and its texts live as long as the process, so a plug-in that stays loaded after it
// was let go (nodelete) never holds a dangling pointer; equal facts share one struct.
const TovrelProgramInfo &HostProgramInfo(const ProgramFolders &folders);

// From now on every plug-in's quitting signal says so: the program is closing, a transfer
// should end at once (a first-edition plug-in has no other way to learn it).
void SetProgramQuitting();
bool ProgramQuitting();

} // namespace tovrel
