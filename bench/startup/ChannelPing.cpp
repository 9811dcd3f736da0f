// The hand-over's yardstick: the same request (one file) through the same single-instance
// channel to the open window, from a program that starts Qt Core and does nothing else.
//   tovrel_channel_ping SOCKET FILE
// SOCKET is the window's socket, as the runtime folder shows it; the exit status says whether
// the window took the request.
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

#include "app/InstanceChannel.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // "<folder>/<package>-<scope>.socket": the channel is named by its folder and scope.
    static const QRegularExpression name(QStringLiteral("-([0-9a-f]+)\\.socket$"));
    const QRegularExpressionMatch scope =
        arguments.size() == 3 ? name.match(arguments[1]) : QRegularExpressionMatch();
    if (!scope.hasMatch()) {
        std::fputs("usage: tovrel_channel_ping SOCKET FILE\n", stderr);
        return 2;
    }
    const tovrel::InstanceChannel channel(QFileInfo(arguments[1]).absolutePath(), scope.captured(1));
    if (channel.socketPath() != QFileInfo(arguments[1]).absoluteFilePath()) {
        std::fputs("tovrel_channel_ping: not a socket of the channel\n", stderr);
        return 2;
    }
    return channel.handOver({QFileInfo(arguments[2]).absoluteFilePath()}) ==
                   tovrel::InstanceChannel::HandOver::Taken
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
}
