#include "assets/NakshatraPictures.h"
#include "cli/CommandLine.h"
#include "core/birth/PlaceAtlas.h"
#include "gui/shell/Application.h"

#include <QApplication>
#include <QTextStream>

#include <memory>

namespace {

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

// A command needs no display: the sheet draws on the offscreen platform, the rest has no GUI at all.
int runCommand(int argc, char* argv[], const QStringList& arguments)
{
    std::unique_ptr<QCoreApplication> app;
    if (CommandLine::needsGui(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Ondara"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return CommandLine::run(arguments, out, err, PlaceAtlas::builtIn());
}

} // namespace

int main(int argc, char* argv[])
{
    const QStringList arguments = argumentsOf(argc, argv);
    if (CommandLine::isCommand(arguments)) {
        return runCommand(argc, argv, arguments);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ondara"));
    // The same application id as the desktop entry and the AppStream metadata, so desktops match the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral(ONDARA_APP_ID));
    QApplication::setWindowIcon(programIcon());
    return runOndara(app);
}
