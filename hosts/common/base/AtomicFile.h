#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tovrel
{

// Replaces the file at `path` with `bytes` so that a crash, a full disk or a power cut leaves
// either the old file or the new one, never a mixture: the bytes go to a temporary file in the
// same folder (a name of its own for each call, so two writers never share one), which is
// synced, renamed over the target, and the folder synced so the rename itself lasts.
// `mode`: the new file's permission bits, set exactly; the temporary file is never more open
// than that while it is written. Without it a replaced file keeps its mode and owner, and a
// new one gets 0666 less the umask.
// Returns nothing when written, else the reason; the old file is then as it was and no
// temporary file is left.
[[nodiscard]] std::optional<std::string> replaceFileAtomically(const std::string &path,
                                                               std::string_view bytes,
                                                               std::optional<unsigned> mode = std::nullopt);

// Hands the bytes to the file as they are made, for a file too large to hold at once.
// `produce` calls `write` with each piece and returns false to give up (at once when `write`
// returns false); the old file is then as it was.
using AtomicFileWrite = std::function<bool(std::string_view piece)>;
[[nodiscard]] std::optional<std::string>
replaceFileAtomically(const std::string &path,
                      const std::function<bool(const AtomicFileWrite &write)> &produce,
                      std::optional<unsigned> mode = std::nullopt);

} // namespace tovrel
