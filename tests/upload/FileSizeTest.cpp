/*
 * Checks that FormatFileSize shows a byte count in the largest unit it reaches, with at most four
 * significant digits and trailing zeros dropped. The decimal separator is either passed in or
 * taken from the default QLocale.
 */
#include "upload/FileSize.h"

#include <QLocale>

#include <gtest/gtest.h>

using tovrel::FormatFileSize;

TEST(FormatFileSize, FourSignificantDigitsInTheLargestFittingUnit)
{
    // 1048575 bytes is 1023.999 KB and rounds to 1024 KB, but stays in KB because it is below
    // 1048576; 1100 bytes is 1.0742 KB, cut to 1.074.
    const struct {
        uint64_t bytes;
        const char *text;
    } cases[] = {
        {0, "0 B"},
        {1, "1 B"},
        {1023, "1023 B"},
        {1024, "1 KB"},
        {1100, "1.074 KB"},
        {1536, "1.5 KB"},
        {25600, "25 KB"},
        {1048575, "1024 KB"},
        {1048576, "1 MB"},
        {2500000, "2.384 MB"},
        {10 * 1048576 + 1, "10 MB"},
        {1073741823, "1024 MB"},
        {1073741824, "1 GB"},
        {4294967295u, "4 GB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatFileSize(c.bytes, "."), c.text) << c.bytes;
}

TEST(FormatFileSize, UsesTheLocaleDecimalSeparator)
{
    EXPECT_EQ(FormatFileSize(1536, ","), "1,5 KB");
    // The default locale is put back at the end so later tests in the process start from the same
    // one.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatFileSize(2500000), "2,384 MB");
    EXPECT_EQ(FormatFileSize(25600), "25 KB");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatFileSize(1536), "1.5 KB");
    QLocale::setDefault(saved);
}
