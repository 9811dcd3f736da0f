/*
 * Gives the application its name, version and window title, and routes every event through
 * notify(), which catches any exception a handler lets out and shows it in a critical message box
 * instead of ending the program; a flag keeps a second box from opening while one is up.
 */
#include "app/TovrelApplication.h"
#include "gui/FirstExposeProbe.h"
#include "gui/PlainTextBoxes.h"
#include "platform/BuildConfig.h"

#include <QMessageBox>

#include <exception>

namespace tovrel
{

TovrelApplication::TovrelApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // The same static call the command line uses before this object exists.
    setNames();
    setApplicationDisplayName(QStringLiteral(TOVREL_WINDOW_TITLE));
    FirstExposeProbe::installIfAsked();
}

void TovrelApplication::setNames()
{
    setApplicationName(QStringLiteral("tovrel"));
    setApplicationVersion(QStringLiteral(TOVREL_VERSION));
}

bool TovrelApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(tr("An unexpected error occurred."));
    }
    // After an error has been shown, the event counts as not handled.
    return false;
}

void TovrelApplication::showError(const QString &text)
{
    // An error raised while the box itself is up must not stack boxes without end.
    if (showingError_)
        return;
    showingError_ = true;
    execPlainMessageBox(activeWindow(), QMessageBox::Critical, applicationDisplayName(), text);
    // Cleared only once the modal box has closed, so later errors show again.
    showingError_ = false;
}

} // namespace tovrel
