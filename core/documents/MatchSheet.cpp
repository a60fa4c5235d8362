/*
 * Composes the match sheet into a QTextDocument through SheetBuilder, section by section, and
 * writes it out as a PDF with SheetPdfWriter. writeMatchSheet builds a fresh document, fills it
 * with composeMatchSheet, then hands it to a writer sized for the paper of paperLocale().
 */
#include "core/documents/MatchSheet.h"

#include "core/documents/SheetBuilder.h"
#include "core/documents/SheetPdfWriter.h"

#include <QCoreApplication>
#include <QTextDocument>

namespace {

// Every label on the sheet is translated in the context "MatchSheet".
QString tr(const char* text)
{
    return QCoreApplication::translate("MatchSheet", text);
}

} // namespace

void composeMatchSheet(QTextDocument* document, const MatchDescription& match)
{
    SheetBuilder sheet(document);
    sheet.addTitle(match.title());
    sheet.addRows({{tr("Bride"), match.bride}, {tr("Groom"), match.groom}});
    sheet.addHeading(tr("Ashtakoota"));
    sheet.addTable(match.kootas, {tr("Koota"), tr("Bride"), tr("Groom"), tr("Points")}, true);
    sheet.addHeading(tr("The ten poruthams"));
    sheet.addTable(match.poruthams, {tr("Porutham"), tr("Agreement"), tr("Why")}, true);
    sheet.addParagraph(match.poruthamSummary);
    sheet.addHeading(tr("Notes"));
    // The notes are joined with newlines into the text of a single paragraph.
    sheet.addParagraph(match.notes.join(QLatin1Char('\n')));
}

bool writeMatchSheet(const MatchDescription& match, const QString& path, QString* errorText)
{
    QTextDocument sheet;
    composeMatchSheet(&sheet, match);
    return SheetPdfWriter(paperSizeFor(paperLocale()), match.title()).writeFile(sheet, path, errorText);
}
