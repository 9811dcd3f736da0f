#pragma once

#include <QString>

#include <string>

namespace tovrel
{

// Comments and link-format templates keep CR LF line breaks; a memo works with LF. These
// turn one into the other, whatever breaks the text holds.
QString memoText(const std::string &stored);
std::string storedText(const QString &memo);

} // namespace tovrel
