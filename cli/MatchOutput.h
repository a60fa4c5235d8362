#pragma once

#include <QString>
#include <QStringList>

struct StarMatch;

// What `ondara match` prints: the two sides, the eight kootas with their total, the ten poruthams with their count
// and summary, and the notes; as JSON (the members the manual lists, in its order) or as text.
namespace MatchOutput {

struct Names
{
    QString bride;
    QString groom;
    // Beside the match's own notes: what a birth near a change of star or pada would give across it.
    QStringList neighbourNotes;
};

QString matchJson(const StarMatch& match, const Names& names);
QString matchText(const StarMatch& match, const Names& names);

} // namespace MatchOutput
