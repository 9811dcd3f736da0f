/*
 * Builds the confirmation question from a picture count, a byte total and a host name, and sums
 * file sizes for it. The wording is one of four translated templates, chosen by whether a name
 * remains after filtering and whether the count is 1.
 */
#include "upload/UploadQuestion.h"

#include "upload/FileSize.h"

#include <QCoreApplication>
#include <QString>

#include <filesystem>

namespace tovrel
{

std::string UploadQuestion(size_t pictureCount, uint64_t totalBytes, const std::string &hostName)
{
    // The name comes from a plug-in: a line break in it must not make the box say more.
    std::string host;
    for (const char c : hostName)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            host += c;
    const QString size = QString::fromStdString(FormatFileSize(totalBytes));
    const QString count = QString::number(pictureCount);
    QString question;
    // A name made only of control characters ends up empty here, so the question names no host.
    if (host.empty())
        question =
            pictureCount == 1
                ? QCoreApplication::translate("tovrel::UploadQuestion", "Upload 1 picture (%1)?").arg(size)
                : QCoreApplication::translate("tovrel::UploadQuestion", "Upload %1 pictures (%2)?")
                      .arg(count, size);
    else
        question =
            pictureCount == 1
                ? QCoreApplication::translate("tovrel::UploadQuestion", "Upload 1 picture (%1) to %2?")
                      .arg(size, QString::fromStdString(host))
                : QCoreApplication::translate("tovrel::UploadQuestion", "Upload %1 pictures (%2) to %3?")
                      .arg(count, size, QString::fromStdString(host));
    return question.toStdString();
}

uint64_t TotalFileSize(const std::vector<std::string> &fileNames)
{
    uint64_t total = 0;
    for (const std::string &name : fileNames) {
        std::error_code error;
        // On failure this overload sets `error` instead of throwing and returns uintmax_t(-1),
        // which the check keeps out of the total.
        const uintmax_t size = std::filesystem::file_size(name, error);
        if (!error)
            total += size;
    }
    return total;
}

} // namespace tovrel
