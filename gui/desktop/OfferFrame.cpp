/*
 * Holds two link labels in a stacked layout, so only the front one is seen. The bring methods
 * switch which one is in front, and isCoBrandInFront reports which one is. Each label's click
 * opens its own web page.
 */
#include "gui/desktop/OfferFrame.h"

#include "gui/desktop/LinkLabel.h"
#include "gui/desktop/PageOpeners.h"
#include "gui/desktop/ProgramTexts.h"

#include <QStackedLayout>

OfferFrame::OfferFrame(const QString& coBrandObjectName, QWidget* parent)
    : QFrame(parent)
    , m_coBrand(new LinkLabel)
    , m_fullBrand(new LinkLabel)
    , m_stack(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("fraFullBrand"));
    setFrameShape(QFrame::StyledPanel);
    m_coBrand->setObjectName(coBrandObjectName);
    m_coBrand->setStoredCaption(QString::fromUtf8(ProgramTexts::coBrandOffer));
    m_fullBrand->setObjectName(QStringLiteral("lblFullBrand"));
    m_fullBrand->setStoredCaption(QString::fromUtf8(ProgramTexts::fullBrandOffer));
    m_stack->addWidget(m_coBrand);
    m_stack->addWidget(m_fullBrand);
    // The first widget added, the co-brand offer, would be current by default, so this call puts
    // the full-brand offer in front after both are added.
    bringFullBrandToFront();
    connect(m_coBrand, &LinkLabel::clicked, this, [] { OpenCoBrandPage(); });
    connect(m_fullBrand, &LinkLabel::clicked, this, [] { OpenFullBrandPage(); });
}

void OfferFrame::bringCoBrandToFront()
{
    m_stack->setCurrentWidget(m_coBrand);
}

void OfferFrame::bringFullBrandToFront()
{
    m_stack->setCurrentWidget(m_fullBrand);
}

bool OfferFrame::isCoBrandInFront() const
{
    return m_stack->currentWidget() == m_coBrand;
}
