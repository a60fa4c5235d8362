#pragma once

#include <QStringList>

class PlaceAtlas;
class QTextStream;

// The command line of the same program: `ondara reading`, `ondara sheet`, `ondara places`, `--help` and
// `--version`. It needs no display; without a command the windows start.
namespace CommandLine {

// Exit statuses: done, a bad input (one line on the error stream names it), a wrong use (the usage follows).
inline constexpr int succeeded = 0;
inline constexpr int badInput = 1;
inline constexpr int wrongUse = 2;

// Whether `arguments` (the program's name first) ask for the command line rather than the windows: a first
// argument that is a word, or --help, -h or --version.
bool isCommand(const QStringList& arguments);

// Whether the command draws (a sheet lays out text and pictures), so it needs a QGuiApplication, which a
// QCoreApplication does not give: `sheet`, and `match --pdf`.
bool needsGui(const QStringList& arguments);

// Runs the command that `arguments` give and returns the exit status. The atlas is read only by the commands that
// look a place up.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err, const PlaceAtlas& atlas);

} // namespace CommandLine
