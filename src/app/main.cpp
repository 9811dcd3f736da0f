// The program's start: the forms are created in a fixed order, then the event loop runs
// until the main window closes.
#include "TAboutBox.h"
#include "TMain.h"
#include "TovrelApplication.h"

int main(int argc, char **argv)
{
    tovrel::TovrelApplication app(argc, argv);

    // 1. The main window. It builds the picture list and starts the announcement; it must
    //    not touch the settings, which do not exist yet.
    tovrel::TMain Main;
    // 2. The about box.
    tovrel::TAboutBox AboutBox(&Main);
    Main.setAboutBox(&AboutBox);
    // 3. The settings dialog and model come here; they load every setting before the
    //    window is shown, and wire "Settings...", "Upload checked" and "Copy checked links".

    Main.show();
    return app.exec();
}
