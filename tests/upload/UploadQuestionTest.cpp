// The confirmation "Upload checked" asks for: its sentence and the size it names.

#include "upload/UploadQuestion.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

using namespace tovrel;

namespace
{

// Each test sees US English as the default locale, so sizes are written with a decimal point, and
// the earlier default comes back afterwards.
class UploadQuestionTest : public ::testing::Test
{
protected:
    UploadQuestionTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~UploadQuestionTest() override { QLocale::setDefault(saved_); }

private:
    // Initialised before the constructor body runs, so it holds the default locale from before the
    // switch.
    QLocale saved_;
};

TEST_F(UploadQuestionTest, NamesCountSizeAndHost)
{
    struct Case {
        size_t count;
        uint64_t bytes;
        const char *host;
        const char *question;
    };
    // Sizes use 1024-based units: 36175872 / 1048576 = 34.5 MB, and 1536 / 1024 = 1.5 KB. An empty
    // host drops the "to" clause, and control characters in a host name are removed.
    const Case cases[] = {
        {12, 36175872, "Custom uploader", "Upload 12 pictures (34.5 MB) to Custom uploader?"},
        {1, 512, "Pictures & Co", "Upload 1 picture (512 B) to Pictures & Co?"},
        {0, 0, "Host", "Upload 0 pictures (0 B) to Host?"},
        {3, 1536, "", "Upload 3 pictures (1.5 KB)?"},
        {2, 1073741824, "Two\nlines\x7f", "Upload 2 pictures (1 GB) to Twolines?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UploadQuestion(c.count, c.bytes, c.host), c.question);
}

TEST_F(UploadQuestionTest, SizeIsWrittenInTheLocaleAsTheSizeColumn)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // 2500000 / 1048576 ≈ 2.384, written with the German decimal comma.
    EXPECT_EQ(UploadQuestion(2, 2500000, "Host"), "Upload 2 pictures (2,384 MB) to Host?");
}

TEST_F(UploadQuestionTest, TotalAddsTheFilesOnDiskAndSkipsMissingOnes)
{
    QTemporaryDir dir;
    const std::string a = dir.filePath(QStringLiteral("a.jpg")).toStdString();
    const std::string b = dir.filePath(QStringLiteral("b.png")).toStdString();
    std::ofstream(a) << std::string(1000, 'a');
    std::ofstream(b) << std::string(24, 'b');
    // 1000 + 24 bytes make 1024; the missing file and the directory add nothing.
    EXPECT_EQ(TotalFileSize(
                  {a, b, dir.filePath(QStringLiteral("gone.jpg")).toStdString(), dir.path().toStdString()}),
              1024u);
    EXPECT_EQ(TotalFileSize({}), 0u);
}

} // namespace
