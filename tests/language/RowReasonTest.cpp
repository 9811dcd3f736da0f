// A row's reason: stored in the program's own words whatever the language, shown in the
// program's language, with the words of a host or a reader left as they are.
#include "picturelist/RowReason.h"
#include "platform/ValuedReasons.h"
#include "upload/RetryPolicy.h"
#include "upload/UploadQuestion.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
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
    // A value is put in as it is, though it holds a "%2" of its own.
    EXPECT_EQ(RowReason::stored(RowReason::Converted, {"a%2", "JPEG"}),
              "Converted from a%2 to JPEG, which hosts show");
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
        // A value's own "%2" is not filled in again.
        {RowReason::stored(RowReason::Converted, {"a%2", "JPEG"}),
         "Von a%2 in JPEG umgewandelt, das Hosts anzeigen"},
        {RowReason::stored(RowReason::HostFailure, {"5"}), "Der Host meldet einen Fehler (5)"},
        {RetryingText(2, 3), "Neuer Versuch (2 von 3)"},
        // A text that leads a reader's words, and texts joined by "; ".
        {"Cant Load picture: PNG: Not a PNG file; by extension: Unknown extension \"txt\"; system decoder: "
         "no",
         "Bild lässt sich nicht laden: PNG: Keine PNG-Datei; nach Endung: Unbekannte Endung „txt“; "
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

// The readers' refusals and the files' errors, from code without Qt: each kind, and the texts
// with a value, stored in English with the value in it and shown in German with the same value;
// a library's own words after them stay as they are.
TEST(RowReason, TheReadersRefusalsAndTextsWithAValueAreShownInGermanAndStoredInEnglish)
{
    const struct {
        std::string stored;
        std::string english;
        std::string german;
    } cases[] = {
        // A modern codec module's refusal, and its size limits.
        {"by extension: Damaged HEIF file: Invalid input: No ftyp box",
         "by extension: Damaged HEIF file: Invalid input: No ftyp box",
         "nach Endung: Beschädigte HEIF-Datei: Invalid input: No ftyp box"},
        {"by extension: The picture has too many pixels", "by extension: The picture has too many pixels",
         "nach Endung: Das Bild hat zu viele Pixel"},
        {"by extension: The animation has too many frames", "by extension: The animation has too many frames",
         "nach Endung: Die Animation hat zu viele Einzelbilder"},
        {"by extension: Out of memory for the JPEG XL reader",
         "by extension: Out of memory for the JPEG XL reader",
         "nach Endung: Zu wenig Speicher zum Lesen von JPEG XL"},
        // The multi-format pack's, after the name of its reader.
        {"by extension: TIFF: no picture in the file", "by extension: TIFF: no picture in the file",
         "nach Endung: TIFF: kein Bild in der Datei"},
        // The loader's: the file too large, the picture with too many pixels.
        {"file: File too large", "file: File too large", "Datei: Datei zu groß"},
        {"PNG: PNG picture larger than 2^28 pixels", "PNG: PNG picture larger than 2^28 pixels",
         "PNG: PNG-Bild größer als 2^28 Pixel"},
        // Texts with a value.
        {ValuedReason::filledIn(ValuedReason::UnknownExtension, {"txt"}), "Unknown extension \"txt\"",
         "Unbekannte Endung „txt“"},
        {ValuedReason::filledIn(ValuedReason::PictureTooLarge, {"70000 x 70000"}),
         "Picture too large (70000 x 70000 pixels)", "Bild zu groß (70000 x 70000 Pixel)"},
        {"by extension: " + ValuedReason::filledIn(ValuedReason::FrameOfTooLarge, {"9 x 9", "2"}),
         "by extension: Picture larger than 2^28 pixels (9 x 9, frame 2)",
         "nach Endung: Bild größer als 2^28 Pixel (9 x 9, Einzelbild 2)"},
        {ValuedReason::filledIn(ValuedReason::FrameTooLarge, {"9 x 9"}),
         "Picture larger than 2^28 pixels (9 x 9)", "Bild größer als 2^28 Pixel (9 x 9)"},
        {ValuedReason::filledIn(ValuedReason::UnableToWrite, {"/p/list.pli"}) + ": No space left on device",
         "Unable to write to /p/list.pli: No space left on device",
         "Schreiben nicht möglich: /p/list.pli: No space left on device"},
        // A value's piece of text that is not the pattern's.
        {"Unknown extension txt", "Unknown extension txt", "Unknown extension txt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.stored, c.english);
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("tovrel_de"), QStringLiteral(TOVREL_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&german);
    for (const auto &c : cases) {
        EXPECT_EQ(RowReason::shownRefusals(c.stored), c.german) << c.stored;
        EXPECT_EQ(RowReason::shown(RowReason::stored(RowReason::CantLoadPicture, {}) + ": " + c.stored),
                  "Bild lässt sich nicht laden: " + c.german)
            << c.stored;
    }
    QCoreApplication::removeTranslator(&german);
}

// "Upload checked"'s confirmation in German, its size written as German writes it.
TEST(UploadQuestionInGerman, AsksInTheProgramsLanguage)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("tovrel_de"), QStringLiteral(TOVREL_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&german);
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(UploadQuestion(12, 36175872, "Custom uploader"),
              "12 Bilder (34,5 MB) zu Custom uploader hochladen?");
    EXPECT_EQ(UploadQuestion(1, 512, ""), "1 Bild (512 B) hochladen?");
    QLocale::setDefault(saved);
    QCoreApplication::removeTranslator(&german);
}
