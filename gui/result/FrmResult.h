#pragma once

#include "core/reading/Reading.h"
#include "core/reading/ReadingDescription.h"

#include <QMainWindow>

class DeferredPage;
class LazyPage;
class OfferFrame;
class PeriodsTab;
class QLabel;
class QTabWidget;
class SkyPicture;
class StarCaution;

// `frmResult`: shows one reading (its profile, its margin, the sky picture and the periods), loaded once, and exports
// that same reading as a PDF sheet. The shell uses a new window for every opening and deletes it on close, so each
// opening shows the reading it is handed. A window may be made and laid out ahead, while the user is still typing,
// and load its reading just before it is shown.
class FrmResult : public QMainWindow
{
    Q_OBJECT

public:
    // A window that shows `reading` at once.
    explicit FrmResult(const Reading& reading, QWidget* parent = nullptr);
    // A window made ahead, empty until load().
    explicit FrmResult(QWidget* parent = nullptr);

    // For a window made ahead, while it is hidden: polishes its controls and draws what does not depend on the
    // reading, so that showing it measures and draws only what the reading changes.
    void prepareLayout();
    // Fills the window with `reading`, once, before it is shown; a later call changes nothing.
    void load(const Reading& reading);
    // The reading the window shows; the empty value until load().
    const Reading& reading() const { return m_reading; }

    OfferFrame* offerFrame() const { return m_offerFrame; }

public slots:
    void cmdBack_Click();
    void cmdSave_Click();
    // "&Export Reading…": the reading sheet of what the window shows, as a PDF file the user names.
    void mnuExportReading_Click();
    void mnuAbout_Click();

signals:
    void backRequested();
    void saveRequested();
    // "&Match With…": the match of this reading's star with another's.
    void matchRequested();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    QWidget* buildTopRow();
    QWidget* buildTabs();
    QWidget* buildAboutTab();
    QWidget* buildBottomRow();
    void setTabOrderByPlace();
    void addPeriodsTab();
    void completeTabs();
    void Form_Load();

    OfferFrame* m_offerFrame = nullptr;
    QLabel* m_lblNakshatra = nullptr;
    QLabel* m_picNakshatra = nullptr;
    StarCaution* m_caution = nullptr;
    QTabWidget* m_tabs = nullptr;
    SkyPicture* m_picSky = nullptr;
    DeferredPage* m_aboutPage = nullptr;
    LazyPage* m_periodsPage = nullptr;
    PeriodsTab* m_periodsTab = nullptr; // made with its page
    bool m_loaded = false;
    bool m_restScheduled = false;
    Reading m_reading;
    ReadingDescription m_description; // of m_reading, in the words every place that shows it uses
};
