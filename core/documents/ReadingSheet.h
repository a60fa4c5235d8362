#pragma once

#include "core/reading/ReadingDescription.h"

class QTextDocument;

// The reading sheet: one reading on a few pages, to hand to someone or share as a PDF. It says whose reading it is,
// when and where (with the zone and the coordinates), names the birth star with its pada, the Moon sign, the Moon's
// place, the star's span and the caution when there is one, shows the star's picture and the sky picture, then
// the star's profile, and ends with the atlas's credit when the place came from it.
//
// The sheet is composed from the same ReadingDescription the result window shows, section by section in
// composeReadingSheet (ReadingSheet.cpp): a new section is one more call there, written with SheetBuilder.
void composeReadingSheet(QTextDocument* document, const ReadingDescription& reading);

// The sheet of `reading` as a PDF at `path` on the paper of the user's country (paperLocale), titled with the
// reading's title. Written whole or not at all: on failure any earlier file at `path` stays and `errorText` says why.
bool writeReadingSheet(const ReadingDescription& reading, const QString& path, QString* errorText);
