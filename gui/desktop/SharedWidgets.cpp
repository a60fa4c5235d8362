/*
 * Builds the parts that several windows share: named menu entries and separators, a wrapped label,
 * the title font, the Help menu and the end of the about text with its two links. Each menu action
 * and link is connected to a page opener through a lambda whose context object is the window or
 * the link itself, so the connection ends when that object is destroyed. Object names are set from
 * Latin-1 literals and captions from UTF-8.
 */
#include "gui/desktop/SharedWidgets.h"

#include "gui/desktop/LinkLabel.h"
#include "gui/desktop/PageOpeners.h"
#include "gui/desktop/WebAddresses.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>

namespace {

// The offer text shown above the two links in addAboutOfferAndLinks; read as Latin-1 there.
constexpr const char* fullBrandOfferLine = "Home Business Opportunity. Start your own Internet business and make "
                                           "money online. Get this software fully branded for your website.";

} // namespace

// The menu owns the new action; the pointer is returned so the caller can connect its triggered
// signal.
QAction* addMenuItem(QMenu* menu, const char* objectName, const char* caption)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

void addMenuSeparator(QMenu* menu, const char* objectName)
{
    // addSeparator returns the separator's action, which takes the object name like any entry.
    menu->addSeparator()->setObjectName(QString::fromLatin1(objectName));
}

QLabel* makeWrappedLabel(const char* objectName, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setWordWrap(true);
    return label;
}

// Bold, and 1.4 times the base's point size, so a 10-point base gives 14 points; the base font is
// left unchanged.
QFont titleFont(const QFont& base)
{
    QFont font = base;
    font.setBold(true);
    font.setPointSizeF(base.pointSizeF() * 1.4);
    return font;
}

void addHelpMenus(QMainWindow* window, const std::function<void()>& about)
{
    // The "&" before H makes Alt+H open this menu.
    QMenu* help = window->menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QObject::connect(addMenuItem(help, "mnuOnline", "&Online Help"), &QAction::triggered, window,
                     [] { OpenHelpPage(); });
    QObject::connect(addMenuItem(help, "mnuVisit", "&Visit Us Online"), &QAction::triggered, window,
                     [] { OpenHomePage(); });
    addMenuSeparator(help, "mnuHelp1");
    QObject::connect(addMenuItem(help, "mnuUpdate", "Check for Software &Update"), &QAction::triggered, window,
                     [] { OpenUpdatePage(); });
    addMenuSeparator(help, "mnuHelp2");
    // The connection keeps its own copy of `about`, so the caller's function object need not
    // outlive this call.
    QObject::connect(addMenuItem(help, "mnuAbout", "&About Software"), &QAction::triggered, window, about);

    // Never available, so never shown: a greyed title on the bar would still claim Alt+O, and the entry window's
    // "&Open Previously Saved Reading" would then only take the focus instead of opening the file dialog.
    auto* makeMoney = new QAction(QStringLiteral("Make Money &Online"), window);
    makeMoney->setObjectName(QStringLiteral("mnuMakeMoney"));
    makeMoney->setEnabled(false);
    makeMoney->setVisible(false);
    QObject::connect(makeMoney, &QAction::triggered, window, [] { OpenFullBrandPage(); });
}

void addAboutOfferAndLinks(QBoxLayout* layout)
{
    // The offer line comes first, then the two links in the order the about text reads.
    layout->addWidget(makeWrappedLabel("Label3", QString::fromLatin1(fullBrandOfferLine)));

    LinkLabel* coBrand = LinkLabel::named("lblCoBrand", QStringLiteral("Click here for more details."));
    // The link itself is the connection's context, so the connection ends with the link.
    QObject::connect(coBrand, &LinkLabel::clicked, coBrand, [] { OpenFullBrandPage(); });
    layout->addWidget(coBrand);

    // The visible site name comes from WebAddresses::siteName, filled into %1 by arg().
    LinkLabel* homePage
        = LinkLabel::named("lblHomePage",
                           QStringLiteral("Visit us at %1 for more free software and friendly discussions.")
                               .arg(QString::fromLatin1(WebAddresses::siteName)));
    QObject::connect(homePage, &LinkLabel::clicked, homePage, [] { OpenHomePage(); });
    layout->addWidget(homePage);
}
