#pragma once

#include "core/birth/BirthPlace.h"
#include "engine/BirthData.h"

#include <QString>

#include <optional>

class PlaceAtlas;
class QCommandLineParser;

// A birth as the command line gives it: a saved reading's file, or the options --date, --time, and either --zone,
// --lat and --lon (with --dst) or --place, with --name.
struct BirthInput
{
    BirthData birth;
    BirthPlace place;
    QString placeUsed; // --place: the atlas's place taken and its zone on that date; empty otherwise
};

// Why the command line gives no birth. A usage problem (an option missing or out of place) is answered with the
// usage; any other names the option or line and what is wrong with it, in one line.
struct InputProblem
{
    QString message;
    bool isUsage = false;
};

// The birth a saved reading's file holds, checked; nothing and `problem` otherwise.
std::optional<BirthInput> birthInputFromFile(const QString& path, InputProblem* problem);

// Adds the options that give a birth.
void addBirthOptions(QCommandLineParser& parser);

// The birth that the parser's positional FILE or its birth options give, checked; nothing and `problem` otherwise.
// The atlas is read only for --place.
std::optional<BirthInput> birthInputOf(const QCommandLineParser& parser, const PlaceAtlas& atlas,
                                       InputProblem* problem);
