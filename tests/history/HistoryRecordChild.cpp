// Records attempts into the history named on the command line, one after another, and
// prints the number of each as soon as record() has returned: COUNT of them and then it
// ends as a program does, or without COUNT until it is killed.
#include "history/HistoryDatabase.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3)
        return 2;
    const int count = argc == 3 ? std::atoi(argv[2]) : -1;
    tovrel::HistoryDatabase history(argv[1]);
    if (!history.isOpen()) {
        std::fprintf(stderr, "%s\n", history.openNotice().c_str());
        return 1;
    }
    for (int i = 0; i != count; ++i) {
        tovrel::UploadAttempt a;
        a.time = 1700000000 + i;
        a.fileName = "/pictures/" + std::to_string(i) + ".jpg";
        a.bytesSent = 4096;
        a.host = "Crash host";
        a.state = tovrel::RowState::Done;
        a.link = "https://i.test/" + std::to_string(i);
        a.deletion = "https://i.test/delete/" + std::to_string(i);
        history.record(a);
        if (!history.lastError().empty()) {
            std::fprintf(stderr, "%s\n", history.lastError().c_str());
            return 1;
        }
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
