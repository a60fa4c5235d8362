#pragma once

#include "core/reading/Match.h"
#include "core/reading/Reading.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The star and pada a birth would have were its clock a little off: across the nearer change of star or pada, when
// that lies within starCautionMinutes of the birth.
struct MatchNeighbour
{
    int star = 0;
    int pada = 1;
    double minutes = 0.0; // clock minutes from the birth to the change: negative when it lies before the birth

    friend bool operator==(const MatchNeighbour&, const MatchNeighbour&) = default;
};

// One person of a match as the match window and the match sheet show them: a name, a birth star (0 to 26) and its
// pada, 1 to 4, or 0 when the pada is not known (many people know their star from a family horoscope, not their
// birth time).
struct MatchPerson
{
    QString name;
    int star = 0;
    int pada = 0;
    std::optional<MatchNeighbour> neighbour; // from a reading near a change; none for a star and pada chosen

    friend bool operator==(const MatchPerson&, const MatchPerson&) = default;
};

// A match in the words every place that shows it uses: the window's two tables and the sheet's are the same rows.
// Where a pada is not known, every pada of that star is matched, and a row gives the range the padas span.
struct MatchDescription
{
    QString brideName;
    QString groomName;
    QString bride; // "Asha Rao: Rohini, pada 2, Vrishabha (Taurus)"
    QString groom;
    QList<QStringList> kootas; // koota, bride's value, groom's value, points ("3 of 4", "1 to 3 of 4"); then the total
    QList<QStringList> poruthams; // porutham, "Agrees" or "Does not agree" or "Depends on the pada", reason
    QString poruthamSummary; // "7 of 10 agree; with Rajju and Vedha among them, the usual rule …"
    QStringList notes; // the doshas with their exceptions, then the reminder that these are traditions to weigh
    QString title() const; // "Asha Rao and Ravi Rao: a match of birth stars"; without names, the last words alone
};

// The matches of every pada the two people may have: one when both padas are known, up to 16 when neither is.
QList<StarMatch> matchesOf(const MatchPerson& bride, const MatchPerson& groom);

MatchDescription describeMatch(const MatchPerson& bride, const MatchPerson& groom);

// What a birth near a change of star or pada would give across it, for each side that has a neighbour.
QStringList neighbourNotes(const MatchPerson& bride, const MatchPerson& groom);

// The person a reading makes: its name, star and pada, and the neighbour across a change within the caution's
// minutes.
MatchPerson matchPersonOf(const Reading& reading);
std::optional<MatchNeighbour> neighbourOf(const Reading& reading);

// "Rohini, pada 2, Vrishabha (Taurus)", "Rohini, pada not known, Vrishabha (Taurus)"; the name first when there is one.
QString personText(const MatchPerson& person);
