#pragma once

#include <QCoreApplication>

#include <string>
#include <vector>

namespace tovrel
{

// Why a row failed, or what its upload noted. The upload history keeps these in the program's
// own words, the same whatever the language, so a file written in one language reads the same
// in another; they are put into the program's language where they are shown (the row, the
// terminal, the History window). A host's or the system's own words pass as they are.
class RowReason
{
    Q_DECLARE_TR_FUNCTIONS(tovrel::RowReason)

public:
    // The program's texts, as stored.
    static constexpr const char *CantLoadPicture =
        QT_TRANSLATE_NOOP("tovrel::RowReason", "Cant Load picture");
    static constexpr const char *NoUploadHost = QT_TRANSLATE_NOOP("tovrel::RowReason", "No upload host");
    static constexpr const char *Stopped = QT_TRANSLATE_NOOP("tovrel::RowReason", "stopped");
    static constexpr const char *HostFailure =
        QT_TRANSLATE_NOOP("tovrel::RowReason", "The host reported a failure (%1)");
    static constexpr const char *PreparingFailed =
        QT_TRANSLATE_NOOP("tovrel::RowReason", "Unknown error while preparing the picture");
    static constexpr const char *SendingFailed =
        QT_TRANSLATE_NOOP("tovrel::RowReason", "Unknown error while sending the picture");
    static constexpr const char *ThumbnailLeftOut = QT_TRANSLATE_NOOP(
        "tovrel::RowReason", "the host's thumbnail address is not a web address and was left out");
    static constexpr const char *DeletionLeftOut = QT_TRANSLATE_NOOP(
        "tovrel::RowReason", "the host's deletion address is not a web address and was left out");
    static constexpr const char *BothLeftOut = QT_TRANSLATE_NOOP(
        "tovrel::RowReason",
        "the host's thumbnail and deletion addresses are not web addresses and were left out");
    static constexpr const char *SentWithMetadata =
        QT_TRANSLATE_NOOP("tovrel::RowReason", "Sent with its metadata: this format is sent as it is");
    static constexpr const char *EpsWithMetadata =
        QT_TRANSLATE_NOOP("tovrel::RowReason", "Sent with its metadata: EPS files are sent as they are");
    static constexpr const char *MetadataNotRemoved = QT_TRANSLATE_NOOP(
        "tovrel::RowReason", "Not sent: its location, camera and owner details could not be removed (%1); "
                             "switch off \"Remove location, camera and owner details\" to send it as it is");
    static constexpr const char *Converted =
        QT_TRANSLATE_NOOP("tovrel::RowReason", "Converted from %1 to %2, which hosts show");
    static constexpr const char *FirstFrameOnly =
        QT_TRANSLATE_NOOP("tovrel::RowReason", "only the first frame");
    // A State cell's text while a row waits for another try.
    static constexpr const char *Retrying = QT_TRANSLATE_NOOP("tovrel::RowReason", "Retrying (%1 of %2)");

    // `text` with %1, %2 ... replaced by `values`: the words stored.
    static std::string stored(const char *text, const std::vector<std::string> &values);

    // A stored reason in the program's language. The whole text, or else each of its parts
    // joined by "; ", is translated when it is one of the texts above, one filled in, or one
    // leading a detail ("Cant Load picture: ..." and the readers' refusals that follow, which
    // the readers mark with this context); anything else stays as it is.
    static std::string shown(const std::string &stored);

    // The readers' refusals of a picture ("PNG: Not a PNG file; system decoder: ..."), which
    // follow "Cant Load picture: " in a reason, in the program's language.
    static std::string shownRefusals(const std::string &refusals);
};

} // namespace tovrel
