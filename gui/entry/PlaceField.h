#pragma once

#include "core/birth/BirthPlace.h"
#include "core/birth/PlaceAtlas.h"
#include "core/birth/PlaceClock.h"
#include "gui/entry/EntryForm.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>

#include <optional>

class QAbstractItemView;
class QCompleter;
class QLineEdit;
class QStringListModel;

// The birth place from the atlas, on the entry form's city box: places are offered as the city is typed, the first
// one highlighted; Return, Enter, Tab or a click applies the highlighted one. A chosen place fills the place, its
// coordinates and the zone in force there at the birth date and time, which then follows the date and time until a
// zone is typed or picked; the note under the box names it. Typing over it un-chooses it and clears what it filled,
// so no reading is made for a place the window no longer names. A name the atlas lacks is said so, with its near
// spellings offered. The atlas is read on another thread, once the window is shown: typing never waits for it, and
// the offers for what was typed meanwhile come when it is ready. The zone note says which clock was used and offers
// a city's own clock where it kept one.
class PlaceField : public QObject
{
    Q_OBJECT

public:
    explicit PlaceField(EntryForm* form);

    // The zone stands as it is now (typed, picked or saved): the atlas no longer writes it and the note goes.
    void forget();

    // The chosen place while the zone follows it.
    const std::optional<Place>& chosenPlace() const { return m_place; }

    // The place as the boxes and the zone note show it now, for the reading: from the atlas while the place boxes
    // hold what a chosen place wrote into them.
    BirthPlace birthPlace() const;

    // Starts reading the atlas on another thread, unless it is read or being read.
    void prepareAtlas();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cityEdited(const QString& typed);
    void offerPlaces(const QString& typed);
    void highlightFirstOffer();
    bool applyHighlightedOffer();
    void applyOffer(int row);
    void applyPlace(const Place& place, const QString& shown);
    void unchoose();
    void followZone();
    void useCityClock();
    void showNote(const QString& text, const CityClock* offer);

    EntryForm* m_form;
    QLineEdit* m_cityBox;
    QCompleter* m_completer = nullptr;
    QAbstractItemView* m_list = nullptr; // the completer's list of offers
    QStringListModel* m_offeredTexts = nullptr;
    QList<Place> m_offered; // the places the completer shows, in its order
    QFutureWatcher<void>* m_atlasReading = nullptr;
    EntryForm::PlaceFields m_written; // what the chosen place wrote into the boxes
    std::optional<Place> m_place;
    const CityClock* m_cityClock = nullptr; // offered now, or null
    bool m_placeFromAtlas = false; // the place boxes hold a chosen place, unedited since
};
