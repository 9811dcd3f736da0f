// A row's reason: stored in the program's own words whatever the language, shown in the
// program's language, with the words of a host or a reader left as they are.
#include "picturelist/RowReason.h"
#include "upload/RetryPolicy.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

using namespace tovrel;

namespace
{

const std::string Converted = RowReason::stored(RowReason::Converted, {"HEIF", "JPEG"}) + "; " +
                              RowReason::FirstFrameOnly + "; " + RowReason::ThumbnailLeftOut;

} // namespace

TEST(RowReason, TheStoredWordsAreTheSourceTextsFilledIn)
{
    EXPECT_EQ(RowReason::stored(RowReason::HostFailure, {"5"}), "The host reported a failure (5)");
    EXPECT_EQ(RetryingText(1, 2), "Retrying (1 of 2)");
    EXPECT_EQ(Converted, "Converted from HEIF to JPEG, which hosts show; only the first frame; the host's "
                         "thumbnail address is not a web address and was left out");
    // Without a catalogue every reason is shown as it is stored.
    for (const std::string &reason :
         {Converted, std::string("Cant Load picture: PNG: bad; system decoder: no")})
        EXPECT_EQ(RowReason::shown(reason), reason);
}

TEST(RowReason, TheProgramsWordsAreShownInItsLanguageAndOthersAsTheyAre)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("tovrel_de"), QStringLiteral(TOVREL_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&german);
    const struct {
        std::string stored;
        std::string shown;
    } cases[] = {
        {RowReason::Stopped, "angehalten"},
        {RowReason::stored(RowReason::HostFailure, {"5"}), "Der Host meldet einen Fehler (5)"},
        {RetryingText(2, 3), "Neuer Versuch (2 von 3)"},
        // A text that leads a reader's words, and texts joined by "; ".
        {"Cant Load picture: PNG: Not a PNG file; by extension: Unknown extension \"txt\"; system decoder: "
         "no",
         "Bild lässt sich nicht laden: PNG: Keine PNG-Datei; nach Endung: Unknown extension \"txt\"; "
         "Systemdecoder: no"},
        {"Cannot open the file: No such file or directory",
         "Die Datei lässt sich nicht öffnen: No such file or directory"},
        {Converted, "Von HEIF in JPEG umgewandelt, das Hosts anzeigen; nur das erste Einzelbild; die "
                    "Vorschauadresse des Hosts ist keine Webadresse und wurde weggelassen"},
        {RowReason::stored(RowReason::MetadataNotRemoved, {"bad; EXIF"}),
         "Nicht gesendet: Ort, Kamera und Besitzer ließen sich nicht entfernen (bad; EXIF); „Ort, Kamera "
         "und Besitzer entfernen“ ausschalten, um es unverändert zu senden"},
        // A host's own words, though they end in one of the program's.
        {"HTTP 500: stopped", "HTTP 500: stopped"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RowReason::shown(c.stored), c.shown) << c.stored;
    QCoreApplication::removeTranslator(&german);
}
