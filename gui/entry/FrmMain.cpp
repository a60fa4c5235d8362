/*
 * Runs the birth-details entry window. The constructor builds the form and its atlas helper, then
 * the commands, menus, layout and tab chain, in that order. "Find My Birth Star" checks the typed
 * texts, makes the reading, stores it as the current one and emits readingComputed. Opening a
 * saved file fills the fields and then takes that same path. The latitude and longitude button and
 * the time zone picker only write into the form or search the web.
 */
#include "gui/entry/FrmMain.h"

#include "assets/NakshatraPictures.h"
#include "core/birth/EntryValidation.h"
#include "core/formats/BirFile.h"
#include "core/reading/CurrentReading.h"
#include "engine/Ephemeris.h"
#include "gui/desktop/FileDialogs.h"
#include "gui/desktop/LinkLabel.h"
#include "gui/desktop/MessageBoxes.h"
#include "gui/desktop/OfferFrame.h"
#include "gui/desktop/ProgramWindow.h"
#include "gui/desktop/SharedWidgets.h"
#include "gui/desktop/WebAddresses.h"
#include "gui/entry/EntryForm.h"
#include "gui/entry/FrmTimeZone.h"
#include "gui/entry/PlaceField.h"
#include "gui/entry/WebLookup.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace {

const QString checkTheFile = QStringLiteral("Please Check The File.");

FileDialogRequest openDialogRequest()
{
    return {QStringLiteral("Select the source file"), QStringLiteral("Ondara Astrology (*.bir)"), QStringLiteral("bir"),
            QFileDialog::HideNameFilterDetails};
}

// Gives nullopt when the file cannot be opened; otherwise passes on BirFile::read's result, and
// the error text it fills is not used.
std::optional<QStringList> readSavedLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QString errorText;
    return BirFile::read(&file, &errorText);
}

} // namespace

FrmMain::FrmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setUpProgramWindow(this, "frmMain");
    setAttribute(Qt::WA_DeleteOnClose);

    m_form = new EntryForm;
    m_placeField = new PlaceField(m_form);
    // The order matters: layOutWindow places the buttons that createCommands makes, and
    // chainTabOrder needs every widget in place.
    createCommands();
    createMenus();
    layOutWindow();
    chainTabOrder();
    m_form->findChild<QLineEdit*>(QStringLiteral("txtName"))->setFocus();
}

void FrmMain::createCommands()
{
    connect(m_form->zoneHelpLabel(), &LinkLabel::clicked, this, &FrmMain::lblTZHelp_Click);
    connect(m_form->browserButton(), &QPushButton::clicked, this, &FrmMain::cmdBrowser_Click);
    m_cmdRashi = new QPushButton(QStringLiteral("Find My Birth Star"));
    m_cmdRashi->setObjectName(QStringLiteral("cmdRashi"));
    connect(m_cmdRashi, &QPushButton::clicked, this, &FrmMain::cmdRashi_Click);
    m_cmdOpen = new QPushButton(QStringLiteral("&Open Previously Saved Reading"));
    m_cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    connect(m_cmdOpen, &QPushButton::clicked, this, &FrmMain::cmdOpen_Click);
    m_offerFrame = new OfferFrame(QStringLiteral("lblCobrand"));
}

void FrmMain::createMenus()
{
    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    connect(addMenuItem(mnuFile, "mnuCalculate", "&Calculate"), &QAction::triggered, this, &FrmMain::cmdRashi_Click);
    QAction* match = mnuFile->addAction(tr("&Match With…"));
    match->setObjectName(QStringLiteral("mnuMatch"));
    connect(match, &QAction::triggered, this, &FrmMain::matchRequested);

    addHelpMenus(this, [this] { emit aboutRequested(); });
}

void FrmMain::layOutWindow()
{
    auto* commands = new QHBoxLayout;
    commands->addWidget(m_cmdRashi);
    commands->addWidget(m_cmdOpen);
    commands->addStretch();

    auto* fields = new QVBoxLayout;
    fields->addWidget(m_form);
    fields->addLayout(commands);

    auto* picMain = new QLabel;
    picMain->setObjectName(QStringLiteral("picMain"));
    picMain->setPixmap(decorativePicture());
    picMain->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* top = new QHBoxLayout;
    top->addWidget(picMain, 0, Qt::AlignTop);
    top->addLayout(fields, 1);

    auto* central = new QWidget;
    auto* page = new QVBoxLayout(central);
    page->addLayout(top);
    page->addWidget(m_offerFrame);
    setCentralWidget(central);
}

void FrmMain::chainTabOrder()
{
    QList<QWidget*> order = m_form->tabChain();
    order << m_cmdRashi << m_cmdOpen << m_offerFrame->coBrandLabel() << m_offerFrame->fullBrandLabel();
    // Each widget is chained to the one before it, so a list of n widgets makes n−1 calls; for
    // example, four widgets give three links.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void FrmMain::applySavedLines(const QStringList& lines)
{
    m_placeField->forget(); // a saved zone stands as it was saved
    m_form->applySaved(BirFile::textsOf(lines));
}

void FrmMain::showFailure(const EntryFailure& failure)
{
    // Any icon other than Error is shown as an information box.
    if (failure.icon == EntryIcon::Error) {
        MessageBoxes::error(this, failure.message);
    } else {
        MessageBoxes::information(this, failure.message);
    }
    // A failure without a field leaves the focus where it was.
    if (failure.focus) {
        m_form->fieldWidget(*failure.focus)->setFocus();
    }
}

void FrmMain::prepareAtlas()
{
    m_placeField->prepareAtlas();
}

void FrmMain::cmdRashi_Click()
{
    const EntryTexts texts = m_form->texts();
    // checkNumbers runs only when validateEntry finds nothing, so at most one failure is shown per
    // click.
    std::optional<EntryFailure> failure = validateEntry(texts);
    if (!failure) {
        failure = checkNumbers(texts);
    }
    if (failure) {
        showFailure(*failure);
        return;
    }

    // The reading is kept in m_reading for reading() and is also handed to holdAsCurrent before
    // the signal goes out.
    m_reading = readingOf(m_form->birthData(), m_placeField->birthPlace());
    holdAsCurrent(m_reading);
    emit readingComputed();
}

void FrmMain::cmdOpen_Click()
{
    const QString path = FileDialogs::instance().getOpenFileName(this, openDialogRequest());
    if (path.isEmpty()) {
        return;
    }
    // The ending is checked before any attempt to open, so a wrong ending and an unreadable file
    // both give the same message.
    if (!BirFile::hasBirEnding(path)) {
        MessageBoxes::error(this, checkTheFile);
        return;
    }
    const std::optional<QStringList> lines = readSavedLines(path);
    if (!lines) {
        MessageBoxes::error(this, checkTheFile);
        return;
    }
    applySavedLines(*lines);

    // Emitting readingComputed lets other code act on this window, including closing it, which
    // deletes it. The guarded pointer makes sure savedReadingOpened is sent only while the window
    // still exists.
    const QPointer<FrmMain> self(this);
    cmdRashi_Click();
    if (self) {
        emit savedReadingOpened();
    }
}

void FrmMain::cmdBrowser_Click()
{
    // Only the empty text counts as missing: a box of blanks passes.
    const std::array<std::pair<QLineEdit*, const char*>, 3> places = {{
        {m_form->cityBox(), "Please Enter City"},
        {m_form->stateBox(), "Please Enter State"},
        {m_form->countryBox(), "Please Enter Country"},
    }};
    // The boxes are checked in the order city, state, country, and only the first empty one is
    // reported and focused.
    for (const auto& [box, message] : places) {
        if (box->text().isEmpty()) {
            MessageBoxes::information(this, QString::fromLatin1(message));
            box->setFocus();
            return;
        }
    }
    // With city "Pune", state "MH" and country "India", the search text is "Pune MH India Latitude
    // Longitude".
    const QString searchText = m_form->cityBox()->text() + QLatin1Char(' ') + m_form->stateBox()->text()
        + QLatin1Char(' ') + m_form->countryBox()->text() + QStringLiteral(" Latitude Longitude");
    WebLookup lookup;
    lookup.search(searchText, QString::fromLatin1(WebAddresses::homePage));
}

void FrmMain::lblTZHelp_Click()
{
    // The picker lives on the stack and exec blocks until it closes, so the connection ends with
    // it.
    FrmTimeZone picker(this);
    connect(&picker, &FrmTimeZone::zoneChosen, this, &FrmMain::writePickedZone);
    picker.exec();
}

void FrmMain::writePickedZone(std::int16_t hours, std::int16_t minutes)
{
    // Forgetting the atlas place stops followZone from overwriting the picked zone when the birth
    // date or time changes later.
    m_placeField->forget();
    // The picker's minus marks a zone east of Greenwich, which East/West says already.
    m_form->setZoneSignCounts(false);
    m_form->setZoneHourText(QString::number(hours));
    m_form->setZoneMinuteText(QString::number(minutes));
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // The base class handles the event first; closed is emitted afterwards.
    QMainWindow::closeEvent(event);
    emit closed();
}
