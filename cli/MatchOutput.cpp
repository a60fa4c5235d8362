/*
 * Turns a StarMatch and the names of its two people into what the match command prints, either one
 * JSON object or text lines. Both outputs read the same data: each side's star and pada, the koota
 * points and their total, each porutham's agreement with its count and acceptability, and the
 * match's own notes followed by the neighbour notes from Names. The unnamed helpers give a side's
 * star and sign names, and sideJson and sideText build each person's part from them. Each result
 * ends with a newline.
 */
#include "cli/MatchOutput.h"

#include "cli/JsonText.h"
#include "core/reading/Match.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MatchOutput", text);
}

QString starName(const MatchSide& side)
{
    return starNameText(side.star);
}

QString signName(const MatchSide& side)
{
    return signNameText(signOfPada(side.star, side.pada));
}

// Star and rashi numbers are written one higher than the stored index, so a side whose star is 0
// shows number 1, while the pada is written as stored.
QString sideJson(const MatchSide& side, const QString& name)
{
    using namespace JsonText;
    return object({
        {QStringLiteral("name"), string(name)},
        {QStringLiteral("star"),
         object(
             {{QStringLiteral("number"), integer(side.star + 1)}, {QStringLiteral("name"), string(starName(side))}})},
        {QStringLiteral("pada"), integer(side.pada)},
        {QStringLiteral("rashi"),
         object({{QStringLiteral("number"), integer(signOfPada(side.star, side.pada) + 1)},
                 {QStringLiteral("name"), string(signName(side))}})},
    });
}

// An empty name drops both the name and its comma, so the line goes straight from the label to the
// star rather than leaving a stray comma.
QString sideText(const char* label, const MatchSide& side, const QString& name)
{
    const QString who = name.isEmpty() ? QString() : name + QStringLiteral(", ");
    return tr("%1: %2%3, pada %4, %5").arg(tr(label), who, starName(side), QString::number(side.pada), signName(side));
}

} // namespace

namespace MatchOutput {

QString matchJson(const StarMatch& match, const Names& names)
{
    using namespace JsonText;
    QList<Member> kootas;
    for (const KootaResult& koota : match.kootas) {
        // Koota points are written with QString::number's default format rather than
        // JsonText::number, so they carry no fixed count of decimals.
        kootas.append({QString::fromLatin1(kootaKey(koota.koota)), QString::number(koota.points)});
    }
    // The summary members are appended after the per-item ones, so total, count and acceptable
    // always come last within their objects.
    kootas.append({QStringLiteral("total"), QString::number(match.totalPoints())});
    QList<Member> poruthams;
    for (const PoruthamResult& result : match.poruthams) {
        poruthams.append({QString::fromLatin1(poruthamKey(result.porutham)), boolean(result.agrees)});
    }
    poruthams.append({QStringLiteral("count"), integer(match.agreements())});
    poruthams.append({QStringLiteral("acceptable"), boolean(match.poruthamsAcceptable())});
    QStringList notes;
    // The match's own notes come first, then the neighbour notes, in a single array.
    for (const QString& note : match.notes + names.neighbourNotes) {
        notes.append(string(note));
    }
    return object({
               {QStringLiteral("bride"), sideJson(match.bride, names.bride)},
               {QStringLiteral("groom"), sideJson(match.groom, names.groom)},
               {QStringLiteral("ashtakoota"), object(kootas)},
               {QStringLiteral("poruthams"), object(poruthams)},
               {QStringLiteral("notes"), array(notes)},
           })
        + QLatin1Char('\n');
}

QString matchText(const StarMatch& match, const Names& names)
{
    QStringList lines;
    // The labels are only marked with QT_TRANSLATE_NOOP so the translation tools collect them;
    // sideText translates them when it fills in the line.
    lines.append(sideText(QT_TRANSLATE_NOOP("MatchOutput", "Bride"), match.bride, names.bride));
    lines.append(sideText(QT_TRANSLATE_NOOP("MatchOutput", "Groom"), match.groom, names.groom));
    lines.append(QString());
    lines.append(tr("Ashtakoota"));
    for (const KootaResult& koota : match.kootas) {
        lines.append(QStringLiteral("  ") + kootaText(koota));
    }
    lines.append(tr("  Total: %1 of 36").arg(pointsText(match.totalPoints())));
    lines.append(QString());
    lines.append(tr("The ten poruthams"));
    for (const PoruthamResult& result : match.poruthams) {
        lines.append(tr("  %1: %2, %3")
                         .arg(poruthamName(result.porutham), result.agrees ? tr("agrees") : tr("does not agree"),
                              result.reason));
    }
    lines.append(tr("  %1 of 10 agree; %2")
                     .arg(match.agreements())
                     .arg(match.poruthamsAcceptable()
                              ? tr("with Rajju and Vedha among them, the usual rule counts the match acceptable.")
                              : tr("the usual rule asks for Rajju, Vedha and at least 6 of the 10.")));
    // The blank separator and the notes appear only when there is at least one note of either
    // kind.
    if (!match.notes.isEmpty() || !names.neighbourNotes.isEmpty()) {
        lines.append(QString());
        lines.append(match.notes + names.neighbourNotes);
    }
    lines.append(QString());
    lines.append(tr("Points and agreements are traditions to weigh, not a verdict on two people."));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace MatchOutput
