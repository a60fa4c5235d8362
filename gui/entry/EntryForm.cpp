/*
 * Moves data between the entry form's widgets and its callers: setters fill single fields,
 * applySaved, setPlace, setCoordinates and writeZone fill groups of them, and texts, birthData,
 * birthDate and birthTime read them back. The one piece of state beyond the widgets is
 * m_zoneSignCounts, which decides whether a leading minus in the zone boxes makes the zone
 * negative; applySaved and writeZone set it, and typing into a zone box clears it. placeFields and
 * clearPlaceFields form a pair: the first records what a chosen place wrote, the second later
 * clears only the boxes that still hold those values.
 */
#include "gui/entry/EntryForm.h"

#include "core/birth/PlaceClock.h"
#include "core/formats/BirFile.h"
#include "gui/entry/NumericBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

// The entry form's fields one by one, and their one mapping to and from a BirthData and a saved reading.

namespace {

// An exact match is required; with no match, findText gives -1 and the list keeps its current
// entry.
void selectByText(QComboBox* list, const QString& text)
{
    const int position = list->findText(text, Qt::MatchExactly);
    if (position >= 0) {
        list->setCurrentIndex(position);
    }
}

// The lists are not editable and hold only digits, so the text parses; an empty text gives 0.
int listNumber(const QComboBox* list)
{
    return list->currentText().toInt();
}

} // namespace

EntryForm::EntryForm(QWidget* parent)
    : QWidget(parent)
{
    // Controls must exist before the lists are filled and laid out. Signals are connected last, so
    // filling and selecting the first entries emits no birthMomentChanged.
    createControls();
    fillLists();
    layOutControls();
    connectSignals();
}

void EntryForm::setNameText(const QString& text)
{
    m_txtName->setText(text);
}

void EntryForm::setMonthPosition(int position)
{
    // A position outside 0 to count minus 1 is ignored, so a bad month from a saved reading leaves
    // the current one.
    if (position >= 0 && position < m_cboMonth->count()) {
        m_cboMonth->setCurrentIndex(position);
    }
}

void EntryForm::selectDay(const QString& text)
{
    selectByText(m_cboDate, text);
}

void EntryForm::selectYear(const QString& text)
{
    selectByText(m_cboYear, text);
}

void EntryForm::selectHour(const QString& text)
{
    selectByText(m_cboHH, text);
}

void EntryForm::selectMinute(const QString& text)
{
    selectByText(m_cboMM, text);
}

void EntryForm::setZoneHourText(const QString& text)
{
    m_txtZoneHour->setText(text);
}

void EntryForm::setZoneMinuteText(const QString& text)
{
    m_txtZoneMinute->setText(text);
}

void EntryForm::setLongitudeDegreesText(const QString& text)
{
    m_txtLonD->setText(text);
}

void EntryForm::setLongitudeMinutesText(const QString& text)
{
    m_txtLonM->setText(text);
}

void EntryForm::setLatitudeDegreesText(const QString& text)
{
    m_txtLatD->setText(text);
}

void EntryForm::setLatitudeMinutesText(const QString& text)
{
    m_txtLatM->setText(text);
}

void EntryForm::setEast(bool east)
{
    // The button ids come from the addButton calls that built the groups; checking one unchecks
    // the other.
    m_optLong->button(east ? eastElement : westElement)->setChecked(true);
}

void EntryForm::setSouth(bool south)
{
    m_optLat->button(south ? southElement : northElement)->setChecked(true);
}

void EntryForm::setDaylightSaving(bool ticked)
{
    m_chkDST->setChecked(ticked);
}

void EntryForm::applySaved(const BirFile::SavedTexts& saved)
{
    // Only a reading whose zone came from the atlas saves a negative zone, and it means one.
    setZoneSignCounts(true);
    setNameText(saved.name);
    bool isNumber = false;
    // The saved month counts from 1 and the list from 0: "3" selects position 2, March. A text
    // that is not a number leaves the month as it is.
    const int month = saved.month.trimmed().toInt(&isNumber);
    if (isNumber) {
        setMonthPosition(month - 1);
    }
    // Each list that changes emits currentIndexChanged, and so birthMomentChanged through
    // connectSignals.
    selectDay(saved.day);
    selectYear(saved.year);
    selectHour(saved.hour);
    selectMinute(saved.minute);
    setLongitudeDegreesText(saved.longitudeDegrees);
    setLongitudeMinutesText(saved.longitudeMinutes);
    setLatitudeDegreesText(saved.latitudeDegrees);
    setLatitudeMinutesText(saved.latitudeMinutes);
    setZoneHourText(saved.zoneHours);
    setZoneMinuteText(saved.zoneMinutes);
    setEast(saved.isEast);
    setSouth(saved.isSouth);
    setDaylightSaving(saved.daylightSaving);
}

void EntryForm::setPlace(const QString& city, const QString& state, const QString& country)
{
    m_txtMCity->setText(city);
    m_txtMState->setText(state);
    m_txtMCountry->setText(country);
}

void EntryForm::setCoordinates(double latitude, double longitude)
{
    // Rounding to whole minutes before splitting keeps a value such as 59.9999 minutes from
    // showing as 60: 2010 minutes gives 33 degrees and 30 minutes.
    const int latitudeMinutes = roundedArcMinutes(latitude);
    const int longitudeMinutes = roundedArcMinutes(longitude);
    setLatitudeDegreesText(QString::number(latitudeMinutes / 60));
    setLatitudeMinutesText(QString::number(latitudeMinutes % 60));
    setLongitudeDegreesText(QString::number(longitudeMinutes / 60));
    setLongitudeMinutesText(QString::number(longitudeMinutes % 60));
    // The direction options, not the boxes, carry the hemisphere.
    setSouth(latitude < 0);
    // The free function, not the member of the same name, which reads the boxes instead of a
    // value.
    setEast(::longitudeCountsEast(longitude)); // the engine counts 0 degrees 0 minutes as west
}

void EntryForm::writeZone(const ZoneFields& zone, bool signCounts)
{
    setZoneHourText(QString::number(zone.hours));
    setZoneMinuteText(QString::number(zone.minutes));
    setDaylightSaving(zone.daylightSaving);
    // Set after the boxes are written, which again use setText and so do not trigger the hand-edit
    // reset.
    setZoneSignCounts(signCounts);
}

EntryForm::PlaceFields EntryForm::placeFields() const
{
    // The city is not recorded: clearPlaceFields never clears the city box, which is the one the
    // user types over.
    return {m_txtMState->text(), m_txtMCountry->text(), texts(), m_chkDST->isChecked()};
}

void EntryForm::clearPlaceFields(const PlaceFields& written)
{
    // A box the user has since changed keeps its text; only an exact match with what the place
    // wrote is cleared.
    const auto clearIfUnchanged = [](QLineEdit* box, const QString& text) {
        if (box->text() == text) {
            box->clear();
        }
    };
    clearIfUnchanged(m_txtMState, written.state);
    clearIfUnchanged(m_txtMCountry, written.country);
    clearIfUnchanged(m_txtZoneHour, written.numbers.zoneHour);
    clearIfUnchanged(m_txtZoneMinute, written.numbers.zoneMinute);
    clearIfUnchanged(m_txtLonD, written.numbers.longitudeDegrees);
    clearIfUnchanged(m_txtLonM, written.numbers.longitudeMinutes);
    clearIfUnchanged(m_txtLatD, written.numbers.latitudeDegrees);
    clearIfUnchanged(m_txtLatM, written.numbers.latitudeMinutes);
    // The DST tick is removed only if the place set it and it is still set; a tick the place did
    // not give stays.
    if (written.daylightSaving && m_chkDST->isChecked()) {
        m_chkDST->setChecked(false);
    }
}

EntryTexts EntryForm::texts() const
{
    EntryTexts texts;
    texts.name = m_txtName->text();
    texts.zoneHour = m_txtZoneHour->text();
    texts.zoneMinute = m_txtZoneMinute->text();
    texts.longitudeDegrees = m_txtLonD->text();
    texts.longitudeMinutes = m_txtLonM->text();
    texts.latitudeDegrees = m_txtLatD->text();
    texts.latitudeMinutes = m_txtLatM->text();
    // Month and day are list positions counting from 0, while the year is the number shown, such
    // as 1975.
    texts.monthPosition = m_cboMonth->currentIndex();
    texts.dayPosition = m_cboDate->currentIndex();
    texts.year = listNumber(m_cboYear);
    return texts;
}

// Maps each field a check can fail on to its box, so the caller can move the focus there.
QWidget* EntryForm::fieldWidget(EntryField field) const
{
    switch (field) {
    case EntryField::Name:
        return m_txtName;
    case EntryField::ZoneHour:
        return m_txtZoneHour;
    case EntryField::ZoneMinute:
        return m_txtZoneMinute;
    case EntryField::LongitudeDegrees:
        return m_txtLonD;
    case EntryField::LongitudeMinutes:
        return m_txtLonM;
    case EntryField::LatitudeDegrees:
        return m_txtLatD;
    case EntryField::LatitudeMinutes:
        return m_txtLatM;
    }
    // Reached only for a value outside the listed cases.
    return nullptr;
}

BirthData EntryForm::birthData() const
{
    // value() on an empty result throws, so birthData relies on every box having passed the checks
    // first.
    const auto box
        = [](const QLineEdit* edit, bool signAllowed) { return boxNumber(edit->text(), signAllowed).value(); };

    BirthData birth;
    birth.name = m_txtName->text().trimmed().toStdString();
    // The month list counts from 0, the record from 1.
    birth.month = static_cast<std::int16_t>(m_cboMonth->currentIndex() + 1);
    birth.day = static_cast<std::int16_t>(listNumber(m_cboDate));
    birth.year = static_cast<std::int16_t>(listNumber(m_cboYear));
    // The size of the zone; its sign only where the atlas or a saved reading wrote it (m_zoneSignCounts).
    const auto zone = [this, &box](const QLineEdit* edit) {
        const std::int16_t size = box(edit, true);
        // A minus counts only while m_zoneSignCounts is set: a "-5" written by the atlas is
        // negative, the same text typed by hand is not.
        const bool negative = m_zoneSignCounts && edit->text().trimmed().startsWith(QLatin1Char('-'));
        return static_cast<std::int16_t>(negative ? -size : size);
    };
    birth.zoneHours = zone(m_txtZoneHour);
    birth.zoneMinutes = zone(m_txtZoneMinute);
    birth.hour = static_cast<std::int16_t>(listNumber(m_cboHH));
    birth.minute = static_cast<std::int16_t>(listNumber(m_cboMM));
    // Coordinates allow no sign; their side comes from the East and South options below.
    birth.longitudeDegrees = box(m_txtLonD, false);
    birth.longitudeMinutes = box(m_txtLonM, false);
    birth.latitudeDegrees = box(m_txtLatD, false);
    birth.latitudeMinutes = box(m_txtLatM, false);
    birth.daylightSaving = m_chkDST->isChecked();
    birth.isEast = m_optLongEast->isChecked();
    birth.isSouth = m_optLatSouth->isChecked();
    return birth;
}

QDate EntryForm::birthDate() const
{
    // QDate(year, month, day): 31 February gives an invalid date rather than one rolled into
    // March.
    return {listNumber(m_cboYear), m_cboMonth->currentIndex() + 1, listNumber(m_cboDate)};
}

QTime EntryForm::birthTime() const
{
    // Only hour and minute are read; the seconds list plays no part here.
    return {listNumber(m_cboHH), listNumber(m_cboMM)};
}

bool EntryForm::longitudeCountsEast() const
{
    const int degrees = m_txtLonD->text().toInt();
    const int minutes = m_txtLonM->text().toInt();
    // A text that is not a number reads as 0, so East with empty or zero boxes counts as west, as
    // 0 degrees 0 minutes does.
    return m_optLongEast->isChecked() && (degrees > 0 || minutes > 0);
}
