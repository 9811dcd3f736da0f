// Writes an upload history of COUNT entries to FILE, as the start-up benchmark's "full history".
//   tovrel_fill_history FILE COUNT
#include "BenchAttempts.h"
#include "history/HistoryDatabase.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE COUNT\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    tovrel::HistoryDatabase history(argv[1]);
    if (!history.openNotice().empty()) {
        std::fprintf(stderr, "%s\n", history.openNotice().c_str());
        return 1;
    }
    history.recordAll(tovrel::benchAttempts(std::atoi(argv[2])));
    return 0;
}
