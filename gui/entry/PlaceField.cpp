#include "gui/entry/PlaceField.h"

#include "gui/desktop/LinkLabel.h"
#include "gui/entry/EntryForm.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Places are offered from the second letter on: one letter matches too much to help.
constexpr int lettersBeforeOffering = 2;
constexpr int placesOffered = 12;

// The offers' texts, and for the completer's own matching the typed text on every row. The completer marks the first
// row whose text begins with what was typed, letter for letter, and on Up and Down writes that text into the box; the
// atlas has matched already, so every row "begins with" the typed text: the first row is the one marked, and moving
// through the list leaves the typed text in the box.
class OfferModel : public QStringListModel
{
public:
    static constexpr int typedRole = Qt::UserRole + 1;

    using QStringListModel::QStringListModel;

    void setOffers(const QString& typed, const QStringList& texts)
    {
        m_typed = typed;
        setStringList(texts);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == typedRole ? QVariant(m_typed) : QStringListModel::data(index, role);
    }

private:
    QString m_typed;
};

bool appliesOffer(const QKeyEvent* key)
{
    return key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier
        ? key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab
        : false;
}

} // namespace

PlaceField::PlaceField(EntryForm* form)
    : QObject(form)
    , m_form(form)
    , m_cityBox(form->cityBox())
{
    auto* model = new OfferModel(this);
    m_offeredTexts = model;
    m_completer = new QCompleter(m_offeredTexts, this);
    // The atlas matches accents and other names the completer's own prefix filter would not: it shows what it is
    // given.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setCompletionRole(OfferModel::typedRole);
    m_completer->setMaxVisibleItems(placesOffered);
    m_list = m_completer->popup();
    // The list of offered places is a window of its own: its name and role let screen readers and the X tests
    // find it.
    m_list->setObjectName(QStringLiteral("lstPlaces"));
    m_list->setAccessibleName(tr("Places matching the city"));
    m_list->setWindowRole(QStringLiteral("lstPlaces"));
    m_cityBox->setCompleter(m_completer);
    // After the completer's own filter: this one sees the keys first.
    m_list->installEventFilter(this);
    // The completer marks its row without highlighting it; the row marked is highlighted.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid() && !m_list->selectionModel()->isSelected(current)) {
            highlightFirstOffer();
        }
    });
    connect(m_cityBox, &QLineEdit::textEdited, this, &PlaceField::cityEdited);
    m_cityBox->installEventFilter(this);
    // A click: queued, since the box writes the row's typed text into itself first; the place's own texts come after.
    connect(m_completer, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this](const QModelIndex& index) {
        const int row = index.row();
        QTimer::singleShot(0, this, [this, row] { applyOffer(row); });
    });
    connect(m_form, &EntryForm::birthMomentChanged, this, &PlaceField::followZone);
    connect(m_form, &EntryForm::zoneSetByHand, this, &PlaceField::forget);
    connect(m_form->cityClockButton(), &QPushButton::clicked, this, &PlaceField::useCityClock);
    for (QLineEdit* box : {m_form->stateBox(), m_form->countryBox()}) {
        connect(box, &QLineEdit::textEdited, this, [this] { m_placeFromAtlas = false; });
    }
}

BirthPlace PlaceField::birthPlace() const
{
    return {m_form->cityBox()->text().trimmed(), m_form->stateBox()->text().trimmed(),
            m_form->countryBox()->text().trimmed(), m_form->zoneNote()->text(), m_placeFromAtlas};
}

void PlaceField::prepareAtlas()
{
    if (m_atlasReading || PlaceAtlas::builtIn().isLoaded()) {
        return;
    }
    m_atlasReading = new QFutureWatcher<void>(this);
    connect(m_atlasReading, &QFutureWatcher<void>::finished, this, [this] {
        // What was typed while the atlas was read is offered now, if the box still has the focus.
        if (m_cityBox->hasFocus() && !m_place) {
            offerPlaces(m_cityBox->text());
        }
    });
    m_atlasReading->setFuture(QtConcurrent::run([] { PlaceAtlas::builtIn().load(); }));
}

bool PlaceField::eventFilter(QObject* watched, QEvent* event)
{
    // The box is compared as kept: the form may be half destroyed when its children send their last events.
    if (watched == m_cityBox && event->type() == QEvent::FocusIn) {
        prepareAtlas();
    } else if (watched == m_list && event->type() == QEvent::KeyPress && m_list->isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (appliesOffer(key) && applyHighlightedOffer()) {
            // Tab goes on to the completer, which moves the focus to the next box.
            return key->key() != Qt::Key_Tab;
        }
    }
    return QObject::eventFilter(watched, event);
}

void PlaceField::cityEdited(const QString& typed)
{
    if (m_place || m_placeFromAtlas) {
        unchoose();
    }
    offerPlaces(typed);
}

void PlaceField::offerPlaces(const QString& typed)
{
    auto* model = static_cast<OfferModel*>(m_offeredTexts);
    const bool enough = PlaceAtlas::foldForMatching(typed).size() >= lettersBeforeOffering;
    m_offered.clear();
    m_form->placeNote()->clear();
    if (enough && !PlaceAtlas::builtIn().isLoaded()) {
        prepareAtlas(); // the offers come when it is read
        model->setOffers(typed, {});
        m_list->hide();
        return;
    }
    PlaceAtlas::Offers offers;
    if (enough) {
        offers = PlaceAtlas::builtIn().offers(typed, placesOffered);
        m_offered = offers.places;
        if (m_offered.isEmpty() || offers.nearSpellings) {
            m_form->placeNote()->setText(tr("No place called \u201c%1\u201d in the atlas").arg(typed.simplified()));
        }
    }
    model->setOffers(typed, PlaceAtlas::offerTexts(m_offered));
    if (m_offered.isEmpty()) {
        m_list->hide();
        return;
    }
    m_completer->setCompletionPrefix(typed);
    m_completer->complete();
    highlightFirstOffer();
}

// The first row is highlighted until the user moves: Return, Enter and Tab apply it. The selection is set quietly:
// the completer would answer it by writing into the box.
void PlaceField::highlightFirstOffer()
{
    const QModelIndex first = m_list->model()->index(0, 0);
    if (!first.isValid()) {
        return;
    }
    {
        const QSignalBlocker quiet(m_list->selectionModel());
        m_list->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
    }
    m_list->scrollToTop();
    m_list->viewport()->update();
}

// The highlighted row, or the first where none is: with the list open and places in it, a key that applies one
// always applies one.
bool PlaceField::applyHighlightedOffer()
{
    if (m_offered.isEmpty()) {
        return false;
    }
    const int row = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : 0;
    m_list->hide();
    applyOffer(row);
    return true;
}

void PlaceField::applyOffer(int row)
{
    if (row >= 0 && row < m_offered.size()) {
        const QStringList texts = m_offeredTexts->stringList();
        applyPlace(m_offered.at(row), texts.value(row));
    }
}

void PlaceField::applyPlace(const Place& place, const QString& shown)
{
    m_form->setPlace(place.city, place.state, place.country);
    m_form->setCoordinates(place.latitude, place.longitude);
    m_written = m_form->placeFields();
    m_place = place;
    m_placeFromAtlas = true;
    m_form->placeNote()->setText(tr("Chosen from the atlas: %1").arg(shown));
    followZone();
}

// The boxes keep nothing of a place the city box no longer names: what it wrote and nobody changed since goes.
void PlaceField::unchoose()
{
    m_form->clearPlaceFields(m_written);
    m_placeFromAtlas = false;
    m_written = {};
    forget();
    m_form->placeNote()->clear();
}

// The clock in force at the chosen place when it showed the birth date and time, written so that the engine's rule
// gives the true Universal Time (see zoneFieldsFor).
void PlaceField::followZone()
{
    if (!m_place) {
        return;
    }
    const std::optional<PlaceClock> clock = placeClock(*m_place, m_form->birthDate(), m_form->birthTime());
    if (!clock) {
        showNote({}, nullptr); // a date the calendar lacks (30 February): the boxes keep what they hold
        return;
    }
    m_form->writeZone(zoneFieldsFor(clock->zone, m_form->longitudeCountsEast()), true);
    m_written = m_form->placeFields();
    showNote(clock->note, clock->cityClock);
}

void PlaceField::useCityClock()
{
    const CityClock* clock = m_cityClock;
    if (!clock || !m_place) {
        return;
    }
    const QString city = m_place->city;
    m_form->writeZone(fixedOffsetFields(clock->offsetSeconds, m_form->longitudeCountsEast()), true);
    m_written = m_form->placeFields();
    forget(); // the city's clock stands as a zone set by hand would
    showNote(tr("%1, %2, the clock %3 kept then")
                 .arg(cityClockName(*clock), utcOffsetTextWithSeconds(clock->offsetSeconds), city),
             nullptr);
}

void PlaceField::forget()
{
    m_place.reset();
    showNote({}, nullptr);
}

void PlaceField::showNote(const QString& text, const CityClock* offer)
{
    m_form->zoneNote()->setText(text);
    m_cityClock = offer;
    QPushButton* button = m_form->cityClockButton();
    const bool hadFocus = button->hasFocus();
    button->setVisible(offer != nullptr);
    if (offer) {
        button->setText(tr("&Use %1").arg(cityClockName(*offer)));
        button->setAccessibleDescription(
            tr("Writes %1 into the zone boxes").arg(utcOffsetTextWithSeconds(offer->offsetSeconds)));
    } else if (hadFocus) {
        m_form->zoneHelpLabel()->setFocus(); // the focus stays near where it was instead of leaving the window
    }
}
