#pragma once

#include <QString>

#include <functional>
#include <string>

namespace tovrel
{

// A custom uploader description (.sxcu) handed to the program: checked as the plug-in's
// own window checks it, shown to the user with its name and where it sends pictures, and
// stored only when the user agrees. Nothing is written before that.
class UploaderDescriptionImport
{
public:
    // `storeFolder`: the folder of the custom uploader's descriptions.
    explicit UploaderDescriptionImport(std::string storeFolder);

    enum class Outcome { Imported, Declined, Refused };
    struct Result {
        Outcome outcome = Outcome::Refused;
        QString message; // Imported: what was stored; Refused: the file and the reason
    };

    // Asks `confirm` (the question as its argument; true: import) for a description that
    // passed the checks.
    Result run(const QString &path, const std::function<bool(const QString &question)> &confirm) const;

private:
    std::string storeFolder_;
};

} // namespace tovrel
