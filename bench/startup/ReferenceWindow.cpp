// The start-up benchmark's yardstick: a bare Qt Widgets main window with a menu bar, a tool bar
// and a tree view of five columns, and nothing else. tovrel's first picture on screen is
// measured against this one's.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QToolBar>
#include <QTreeView>

#include "gui/FirstExposeProbe.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tovrel::FirstExposeProbe::installIfAsked();
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open..."));
    file->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    QToolBar *tools = window.addToolBar(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("Add"));
    tools->addAction(QStringLiteral("Upload"));
    QStandardItemModel model(0, 5);
    model.setHorizontalHeaderLabels({QStringLiteral("File"), QStringLiteral("Size"), QStringLiteral("Status"),
                                     QStringLiteral("Link"), QStringLiteral("Comment")});
    QTreeView view;
    view.setModel(&model);
    window.setCentralWidget(&view);
    window.resize(640, 400);
    window.show();
    return app.exec();
}
