#pragma once

#include <ctime>
#include <string>

namespace ownserver
{

// The original base name (no folder, no extension) with only ASCII letters, digits, '-', '_'
// and '.' left, others turned into '_'; never empty, never hidden, at most 100 characters.
std::string safeBaseName(const std::string &fileName);

// The extension of what is sent, lower case with its dot (".jpg"); empty when it has none or
// one that is not plain letters and digits.
std::string sentExtension(const std::string &fileName);

// Eight random lower-case letters and digits.
std::string randomPart();

// The remote name below the destination's folder: {yyyy} {mm} {dd} {hh} {nn} {ss} from
// `when` (UTC), {name} the original base name made safe, {random} `random`, {ext} the sent
// extension. A "/" makes folders; empty, "." and ".." segments are dropped. `fileName` is what
// the program sends: the picture's own name, with ".jpg" after re-encoding.
std::string expandNamePattern(const std::string &pattern, const std::string &fileName, const std::tm &when,
                              const std::string &random);

// "2026/x.jpg" with "-n" before the extension: "2026/x-1.jpg"; a name without an extension
// gets it at its end.
std::string withCollisionSuffix(const std::string &path, int n);

// Each segment percent-encoded (all but letters, digits and "-._~"); the "/" between stay.
std::string encodePath(const std::string &path);

// The template with {path} replaced by the encoded remote path.
std::string publicLink(const std::string &linkTemplate, const std::string &path);

// The folder part of a path ("a/b" for "a/b/x.jpg"), empty without one.
std::string parentOf(const std::string &path);
// Joins with exactly one "/" between non-empty parts.
std::string joinPath(const std::string &a, const std::string &b);

} // namespace ownserver
