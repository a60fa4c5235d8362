/*
 * Builds the match window's bride and groom sides, each a name, a star list and a pada list that
 * can be filled from the reading on screen or from a saved reading, and redraws the match after
 * each change. showMatch passes both sides through personOf to describeMatch and keeps the result
 * in m_shown. That result fills the side summaries, the koota and porutham tables and the notes,
 * and export and print use the same stored value, so they give the match as last shown. A side
 * filled from a reading keeps that reading's neighbour until its star or pada is chosen by hand.
 */
#include "gui/match/FrmMatch.h"

#include "core/documents/MatchSheet.h"
#include "core/formats/SavedBirth.h"
#include "engine/Ephemeris.h"
#include "gui/desktop/FileDialogs.h"
#include "gui/desktop/MessageBoxes.h"
#include "gui/desktop/Printing.h"
#include "gui/desktop/ProgramWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Index 0 of the pada list is "Not known" and indexes 1 to 4 are the padas themselves, so personOf
// maps index 0 to pada 0 and passes any other index through unchanged.
constexpr int padaNotKnown = 0; // the pada list's first entry

// The side's first letter is capitalised between prefix and part: ("cbo", "bride", "Star") gives
// "cboBrideStar". `who` must not be empty, since its first character is indexed.
QString controlName(const char* prefix, const char* who, const char* what)
{
    QString side = QString::fromLatin1(who);
    side[0] = side[0].toUpper();
    return QString::fromLatin1(prefix) + side + QString::fromLatin1(what);
}

// A read-only table, selected by whole rows, with one column per header label and no row numbers;
// each row grows to fit its wrapped text.
QTableWidget* makeTable(const char* objectName, const QStringList& header)
{
    auto* table = new QTableWidget(0, static_cast<int>(header.size()));
    table->setObjectName(QString::fromLatin1(objectName));
    table->setHorizontalHeaderLabels(header);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The names and values take what they need; the last column (the points, or why) takes the rest and wraps.
    QHeaderView* columns = table->horizontalHeader();
    // The test column + 1 < size stops before the last column, which is left for the Stretch mode
    // below.
    for (int column = 0; column + 1 < header.size(); ++column) {
        columns->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    columns->setSectionResizeMode(static_cast<int>(header.size()) - 1, QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

// The row count is set to match `rows`, and every cell given gets a new item, which the table owns
// from then on.
void fill(QTableWidget* table, const QList<QStringList>& rows)
{
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            table->setItem(row, column, new QTableWidgetItem(rows[row][column]));
        }
    }
}

} // namespace

// m_onScreen is set in the initialiser list, before buildSide reads it to enable the "reading on
// screen" buttons.
FrmMatch::FrmMatch(const Reading& onScreen, QWidget* parent)
    : QDialog(parent)
    , m_onScreen(onScreen)
{
    setUpProgramWindow(this, "frmMatch");
    auto* layout = new QVBoxLayout(this);
    auto* sides = new QHBoxLayout;
    // Each side has access keys of its own, so that every control is one key away.
    sides->addWidget(buildSide(m_bride, "bride",
                               {tr("Bride"), tr("&Name:"), tr("&Star:"), tr("&Pada:"), tr("&Open Saved Reading…"),
                                tr("The &Reading on Screen")}));
    sides->addWidget(buildSide(m_groom, "groom",
                               {tr("Groom"), tr("N&ame:"), tr("S&tar:"), tr("Pa&da:"), tr("Open Sa&ved Reading…"),
                                tr("The Readin&g on Screen")}));
    layout->addLayout(sides);
    layout->addWidget(buildTables(), 1);
    layout->addWidget(buildButtons());

    // Only the bride is filled from the reading on screen; the groom starts at the first star with
    // the pada "Not known".
    if (m_onScreen.hasStar()) {
        setSideFromReading(m_bride, m_onScreen);
    }
    // Needed when there is no star on screen: in that case nothing above has called showMatch, and
    // the tables would stay empty.
    showMatch();
    resize(900, 700);
}

QWidget* FrmMatch::buildSide(Side& side, const char* who, const SideCaptions& captions)
{
    auto* box = new QGroupBox(captions.title);
    box->setObjectName(controlName("fra", who, ""));
    auto* form = new QFormLayout(box);
    side.name = new QLineEdit;
    side.name->setObjectName(controlName("txt", who, "Name"));
    side.star = new QComboBox;
    side.star->setObjectName(controlName("cbo", who, "Star"));
    for (const std::string_view star : nakshatraNames) {
        side.star->addItem(QString::fromLatin1(star.data(), static_cast<qsizetype>(star.size())));
    }
    side.pada = new QComboBox;
    side.pada->setObjectName(controlName("cbo", who, "Pada"));
    side.pada->addItems(
        {tr("Not known"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    auto* nameLabel = new QLabel(captions.name);
    nameLabel->setBuddy(side.name);
    auto* starLabel = new QLabel(captions.star);
    starLabel->setBuddy(side.star);
    auto* padaLabel = new QLabel(captions.pada);
    padaLabel->setBuddy(side.pada);
    form->addRow(nameLabel, side.name);
    form->addRow(starLabel, side.star);
    form->addRow(padaLabel, side.pada);

    auto* buttons = new QHBoxLayout;
    side.open = new QPushButton(captions.open);
    side.open->setObjectName(controlName("cmd", who, "Open"));
    side.reading = new QPushButton(captions.reading);
    side.reading->setObjectName(controlName("cmd", who, "Reading"));
    // A side can be filled from the reading on screen only when that reading has a star.
    side.reading->setEnabled(m_onScreen.hasStar());
    buttons->addWidget(side.open);
    buttons->addWidget(side.reading);
    form->addRow(buttons);
    side.summary = new QLabel;
    side.summary->setObjectName(controlName("lbl", who, ""));
    side.summary->setWordWrap(true);
    form->addRow(side.summary);

    // Which slot the open button gets is decided by comparing the side's address with m_bride, so
    // `side` must be one of the two members.
    const bool isBride = &side == &m_bride;
    connect(side.open, &QPushButton::clicked, this,
            isBride ? &FrmMatch::cmdBrideOpen_Click : &FrmMatch::cmdGroomOpen_Click);
    // The lambdas capture `side` by reference; this is sound because the Side is a member of this
    // dialog and the connections end with it.
    connect(side.reading, &QPushButton::clicked, this, [this, &side] { setSideFromReading(side, m_onScreen); });
    connect(side.name, &QLineEdit::textChanged, this, &FrmMatch::showMatch);
    const auto chosen = [this, &side] {
        side.neighbour.reset(); // a star and pada chosen by hand have no clock to be off
        showMatch();
    };
    // The lists are filled before these connections are made, so adding their items above does not
    // start a redraw.
    connect(side.star, &QComboBox::currentIndexChanged, this, chosen);
    connect(side.pada, &QComboBox::currentIndexChanged, this, chosen);
    return box;
}

// The koota and porutham tables sit side by side at equal widths, and the notes label runs across
// the whole width beneath them.
QWidget* FrmMatch::buildTables()
{
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* kootas = new QLabel(tr("Ashta&koota"));
    m_tblKootas = makeTable("tblKootas", {tr("Koota"), tr("Bride"), tr("Groom"), tr("Points")});
    kootas->setBuddy(m_tblKootas);
    auto* poruthams = new QLabel(tr("The ten por&uthams"));
    m_tblPoruthams = makeTable("tblPoruthams", {tr("Porutham"), tr("Agreement"), tr("Why")});
    poruthams->setBuddy(m_tblPoruthams);
    m_lblPoruthamSummary = new QLabel;
    m_lblPoruthamSummary->setObjectName(QStringLiteral("lblPoruthamSummary"));
    m_lblPoruthamSummary->setWordWrap(true);
    m_lblMatchNotes = new QLabel;
    m_lblMatchNotes->setObjectName(QStringLiteral("lblMatchNotes"));
    m_lblMatchNotes->setWordWrap(true);
    auto* tables = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(kootas);
    left->addWidget(m_tblKootas, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(poruthams);
    right->addWidget(m_tblPoruthams, 1);
    right->addWidget(m_lblPoruthamSummary);
    tables->addLayout(left, 1);
    tables->addLayout(right, 1);
    layout->addLayout(tables, 1);
    layout->addWidget(m_lblMatchNotes);
    return area;
}

QWidget* FrmMatch::buildButtons()
{
    auto* buttons = new QDialogButtonBox;
    auto* exportMatch = buttons->addButton(tr("&Export Match…"), QDialogButtonBox::ActionRole);
    exportMatch->setObjectName(QStringLiteral("cmdExportMatch"));
    auto* print = buttons->addButton(tr("Pr&int"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("cmdPrintMatch"));
    auto* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(exportMatch, &QPushButton::clicked, this, &FrmMatch::cmdExportMatch_Click);
    connect(print, &QPushButton::clicked, this, &FrmMatch::cmdPrintMatch_Click);
    // The Close button closes the dialog through rejected and reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

// The blockers stop the three changes from each calling showMatch, and they keep the `chosen`
// handler from resetting the neighbour that setSideFromReading has just stored. A single showMatch
// then runs at the end.
void FrmMatch::setSide(Side& side, const QString& name, int star, int pada)
{
    const QSignalBlocker nameQuiet(side.name);
    const QSignalBlocker starQuiet(side.star);
    const QSignalBlocker padaQuiet(side.pada);
    side.name->setText(name);
    side.star->setCurrentIndex(star);
    side.pada->setCurrentIndex(pada);
    showMatch();
}

void FrmMatch::setSideFromReading(Side& side, const Reading& reading)
{
    const MatchPerson person = matchPersonOf(reading);
    // The neighbour must be stored before setSide, because the showMatch that setSide ends with
    // reads it through personOf.
    side.neighbour = person.neighbour;
    setSide(side, person.name, person.star, person.pada);
}

// An empty path (a cancelled dialog) changes nothing. A file that cannot be read shows the problem
// and leaves the side as it was. Otherwise the reading is made from the file's birth data with a
// default-constructed BirthPlace.
void FrmMatch::openInto(Side& side)
{
    const FileDialogRequest request {tr("Open a Saved Reading"), tr("Ondara Astrology (*.bir)"), QStringLiteral("bir"),
                                     QFileDialog::HideNameFilterDetails};
    const QString path = FileDialogs::instance().getOpenFileName(this, request);
    if (path.isEmpty()) {
        return;
    }
    QString problem;
    const std::optional<BirthData> birth = SavedBirth::birthInFile(path, &problem);
    if (!birth) {
        MessageBoxes::error(this, tr("The saved reading could not be opened. %1").arg(problem));
        return;
    }
    setSideFromReading(side, readingOf(*birth, BirthPlace()));
}

void FrmMatch::cmdBrideOpen_Click()
{
    openInto(m_bride);
}

void FrmMatch::cmdGroomOpen_Click()
{
    openInto(m_groom);
}

MatchPerson FrmMatch::personOf(const Side& side) const
{
    const int pada = side.pada->currentIndex();
    return {side.name->text().trimmed(), side.star->currentIndex(), pada == padaNotKnown ? 0 : pada, side.neighbour};
}

MatchPerson FrmMatch::bride() const
{
    return personOf(m_bride);
}

MatchPerson FrmMatch::groom() const
{
    return personOf(m_groom);
}

// Runs on each change to a name, star or pada, and after setSide. It replaces m_shown and then
// every place that shows it.
void FrmMatch::showMatch()
{
    m_shown = describeMatch(bride(), groom());
    m_bride.summary->setText(m_shown.bride);
    m_groom.summary->setText(m_shown.groom);
    fill(m_tblKootas, m_shown.kootas);
    fill(m_tblPoruthams, m_shown.poruthams);
    m_lblPoruthamSummary->setText(m_shown.poruthamSummary);
    m_lblMatchNotes->setText(m_shown.notes.join(QLatin1Char('\n')));
}

// The suggested name is Match.pdf in the documents folder. A cancel does nothing, and a failed
// write reports the path in native form with the reason.
void FrmMatch::cmdExportMatch_Click()
{
    const FileDialogRequest request {
        tr("Export Match"), tr("PDF (*.pdf)"), QStringLiteral("pdf"), {}, inDocumentsFolder(tr("Match.pdf"))};
    const QString path = FileDialogs::instance().getSaveFileName(this, request);
    if (path.isEmpty()) {
        return;
    }
    QString reason;
    if (!writeMatchSheet(m_shown, path, &reason)) {
        MessageBoxes::error(
            this, tr("The match could not be exported to \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
    }
}

void FrmMatch::cmdPrintMatch_Click()
{
    // The sheet is composed from m_shown into a local document, so the print shows what the window
    // shows, not what the tables hold as edited text.
    QTextDocument sheet;
    composeMatchSheet(&sheet, m_shown);
    QString reason;
    if (!Printing::instance().print(sheet, &reason)) {
        MessageBoxes::error(this, tr("The match could not be printed. %1").arg(reason));
    }
}
