// The program's start: the forms are created in a fixed order (TovrelProgram), then the
// event loop runs until the main window closes.
#include <cstdlib>

#include "app/TovrelApplication.h"
#include "app/TovrelProgram.h"
#include "gui/TMain.h"

int main(int argc, char **argv)
{
    tovrel::TovrelApplication app(argc, argv);
    auto program = std::make_unique<tovrel::TovrelProgram>();
    program->Main().show();
    const int result = app.exec();

    // A host that never returns from its upload call must not keep a closed window's
    // process alive: give the current picture a few seconds, then leave without waiting.
    // Settings are written as they change and lists only when saved, so nothing is lost.
    if (!program->stopUpload(5.0))
        std::quick_exit(result);
    program.reset();
    return result;
}
