#pragma once

#include <QApplication>

namespace tovrel
{

// The application object; whatever error no routine catches ends here and is shown in a
// message box instead of ending the program.
class TovrelApplication : public QApplication
{
    Q_OBJECT
public:
    TovrelApplication(int &argc, char **argv);

    // The program's name and version, for the command line before the application exists.
    static void setNames();

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void showError(const QString &text);
    bool showingError_ = false;
};

} // namespace tovrel
