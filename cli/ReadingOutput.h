#pragma once

#include "core/birth/PlaceAtlas.h"

#include <QString>

struct Reading;

// What the command line prints: a reading or the atlas's offers, as JSON (the members the manual lists, in its
// order) or as lines of text for a person.
namespace ReadingOutput {

QString readingJson(const Reading& reading);
QString readingText(const Reading& reading);

QString placesJson(const QString& typed, const PlaceAtlas::Offers& offers);
QString placesText(const QString& typed, const PlaceAtlas::Offers& offers);

} // namespace ReadingOutput
