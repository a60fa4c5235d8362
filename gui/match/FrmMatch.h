#pragma once

#include "core/reading/MatchDescription.h"
#include "core/reading/Reading.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// `frmMatch`: the match of two birth stars. Each side (bride, groom) is the reading on screen, a saved reading, or a
// star and pada chosen directly (the pada may be "Not known"); the window shows the eight kootas with their total and
// the ten poruthams with their reasons, and exports or prints the same match as a sheet. Opened modally over the
// window that holds the reading (the caller runs exec()).
class FrmMatch : public QDialog
{
    Q_OBJECT

public:
    // `onScreen` is the reading shown where the window was opened from; the empty value when there is none.
    explicit FrmMatch(const Reading& onScreen, QWidget* parent = nullptr);

    MatchPerson bride() const;
    MatchPerson groom() const;
    const MatchDescription& shown() const { return m_shown; }

public slots:
    void cmdBrideOpen_Click();
    void cmdGroomOpen_Click();
    void cmdExportMatch_Click();
    void cmdPrintMatch_Click();

private:
    struct Side
    {
        QLineEdit* name = nullptr;
        QComboBox* star = nullptr;
        QComboBox* pada = nullptr;
        QPushButton* open = nullptr;
        QPushButton* reading = nullptr;
        QLabel* summary = nullptr;
        std::optional<MatchNeighbour> neighbour; // of the reading that filled the side, until its star or pada changes
    };

    struct SideCaptions
    {
        QString title;
        QString name;
        QString star;
        QString pada;
        QString open;
        QString reading;
    };

    QWidget* buildSide(Side& side, const char* who, const SideCaptions& captions);
    QWidget* buildTables();
    QWidget* buildButtons();
    void setSide(Side& side, const QString& name, int star, int pada);
    void setSideFromReading(Side& side, const Reading& reading);
    void openInto(Side& side);
    MatchPerson personOf(const Side& side) const;
    void showMatch();

    Reading m_onScreen;
    Side m_bride;
    Side m_groom;
    QTableWidget* m_tblKootas = nullptr;
    QTableWidget* m_tblPoruthams = nullptr;
    QLabel* m_lblPoruthamSummary = nullptr;
    QLabel* m_lblMatchNotes = nullptr;
    MatchDescription m_shown;
};
