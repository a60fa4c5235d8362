#pragma once

#include "core/reading/MatchDescription.h"

class QTextDocument;

// The match sheet: both people, the eight kootas with their total, the ten poruthams with their summary, and the
// notes, from the same MatchDescription the match window shows.
void composeMatchSheet(QTextDocument* document, const MatchDescription& match);

// The sheet as a PDF at `path` on the paper of the user's country, written whole or not at all: on failure any
// earlier file at `path` stays and `errorText` says why.
bool writeMatchSheet(const MatchDescription& match, const QString& path, QString* errorText);
