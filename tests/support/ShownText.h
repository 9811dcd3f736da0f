#pragma once

// What a person sees of a string that Qt shows in its guessed format (a tooltip, or a label
// or box left at Qt::AutoText), and which resources showing it would load: rich text reads
// every <img> from its path on the spot. Also the table of hostile strings from outside that
// must always be shown as the characters they hold.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

namespace tovrel::test
{

struct Shown {
    QString text;
    QStringList loaded; // the resources rendering asked for
};

// Strings a host, a file name or a description may hold; each must show as it is.
inline const QStringList &hostileTexts()
{
    static const QStringList texts = {
        QStringLiteral("<img src=\"/dev/zero\">"),
        QStringLiteral("<img src=%2Fdev%2Fzero>.jpg"),
        QStringLiteral("Error <!-- hidden --> shown"),
        QStringLiteral("<b>x</b>"),
        QStringLiteral("&lt;"),
        QStringLiteral("<qt>two  spaces\nand a line</qt>"),
        QStringLiteral("<a href=\"https://elsewhere.test\">") + QString(5000, u'w') + QStringLiteral("</a>"),
    };
    return texts;
}

namespace detail
{
class ResourceRecorder : public QTextDocument
{
public:
    QStringList requested;

protected:
    QVariant loadResource(int, const QUrl &name) override
    {
        requested << name.toString();
        return {};
    }
};
} // namespace detail

inline Shown shownText(const QString &text, Qt::TextFormat format = Qt::AutoText)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return {text, {}};
    if (!QCoreApplication::instance()) {
        // Rich text needs the fonts of a GUI application; the model tests have none of their own.
        static int argc = 1;
        static char name[] = "shown_text";
        static char *argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
    detail::ResourceRecorder document;
    document.setHtml(text);
    document.setTextWidth(400);
    document.size(); // laid out, as showing it lays it out
    return {document.toPlainText(), document.requested};
}

} // namespace tovrel::test
