/*
 * Builds the always-on-top exit window: a header with a randomly drawn support message, a group
 * linking to other programs, a tick box that opens the front page, and a refer-a-friend form whose
 * boxes show their placeholder as real text. One event filter on the form's boxes clears and
 * restores those placeholders and refuses typed spaces in the e-mail boxes. Submitting copies the
 * trimmed texts into the referral members, checks the two addresses, then calls ReferFriend; the
 * Exit button and closing the window both emit endRequested.
 */
#include "gui/shell/FrmExitScreen.h"

#include "assets/NakshatraPictures.h"
#include "gui/desktop/Clock.h"
#include "gui/desktop/LinkLabel.h"
#include "gui/desktop/MessageBoxes.h"
#include "gui/desktop/PageOpeners.h"
#include "gui/desktop/ProgramTexts.h"
#include "gui/desktop/ProgramWindow.h"
#include "gui/desktop/SharedWidgets.h"
#include "gui/desktop/WebAddresses.h"
#include "gui/shell/ReferFriend.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// Each names the maker's site where %1 stands.
constexpr std::array<const char*, FrmExitScreen::messageCount> messages {
    "Thank you for using Ondara! If you found it useful, please support us by visiting %1 regularly and joining in "
    "the discussions on our message board.",
    "Ondara stays free thanks to visitors like you. Help us keep it that way: drop by %1 often and share your "
    "thoughts in our discussion forums.",
    "Enjoyed your reading? Support the makers of Ondara by making %1 one of your regular stops on the web and "
    "taking part in the conversations there.",
    "Our community grows with every visit. Please support Ondara by coming back to %1 regularly and adding your "
    "voice to the discussions.",
};

// One row per referral box; the table's order is the form's order from top to bottom.
struct ReferralBox
{
    const char* objectName;
    const char* placeholder;
    bool multiLine;
    bool refusesSpace; // e-mail addresses
};

constexpr std::array<ReferralBox, 5> referralBoxes {{
    {"txtName", ReferralPlaceholders::name, false, false},
    {"txtEmail", ReferralPlaceholders::email, false, true},
    {"txtMessage", ReferralPlaceholders::message, true, false},
    {"txtFriendName", ReferralPlaceholders::friendName, false, false},
    {"txtFriendEmail", ReferralPlaceholders::friendEmail, false, true},
}};

QString siteName()
{
    return QString::fromLatin1(WebAddresses::siteName);
}

// Reads a referral box whichever kind it is; any other widget, or null, gives an empty string.
QString textOf(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) {
        return line->text();
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(box)) {
        return text->toPlainText();
    }
    return {};
}

void setTextOf(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(box)) {
        multi->setPlainText(text);
    }
}

// Matches by object name, so the filter learns a box's placeholder and rules; any other object
// gives null.
const ReferralBox* referralBoxOf(const QObject* object)
{
    const auto found = std::ranges::find_if(referralBoxes, [object](const ReferralBox& box) {
        return object->objectName() == QLatin1String(box.objectName);
    });
    return found == referralBoxes.end() ? nullptr : &*found;
}

} // namespace

FrmExitScreen::FrmExitScreen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setUpProgramWindow(this, "frmExitScreen");
    // Above every ordinary window, yet it never takes the keyboard away from what the user is doing.
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    layout->addWidget(buildOtherPrograms());
    // The tick box names the site, with V as its mnemonic.
    m_visitNow = new QCheckBox(QStringLiteral("&Visit %1 now").arg(siteName()));
    m_visitNow->setObjectName(QStringLiteral("Check1"));
    connect(m_visitNow, &QCheckBox::toggled, this, &FrmExitScreen::Check1_Click);
    layout->addWidget(m_visitNow);
    layout->addWidget(buildReferralForm());

    auto* close = new QPushButton(QStringLiteral("E&xit"));
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &FrmExitScreen::cmdClose_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    setMinimumWidth(520);

    // Must come after buildHeader, which creates m_message.
    Form_Load();
}

// at() throws std::out_of_range for an index outside 0 to messageCount - 1.
QString FrmExitScreen::message(int index)
{
    return QString::fromUtf8(messages.at(static_cast<std::size_t>(index))).arg(siteName());
}

QWidget* FrmExitScreen::buildHeader()
{
    auto* header = new QWidget;
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(programIcon().pixmap(48, 48));
    layout->addWidget(picture, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    QLabel* caption = makeWrappedLabel("Label1", QString::fromLatin1(ProgramTexts::caption));
    caption->setFont(titleFont(caption->font()));
    texts->addWidget(caption);
    // Empty until Form_Load picks a message.
    m_message = makeWrappedLabel("Label2", {});
    texts->addWidget(m_message);
    layout->addLayout(texts, 1);
    return header;
}

QWidget* FrmExitScreen::buildOtherPrograms()
{
    auto* frame = new QGroupBox(QStringLiteral("Download Our Other Programs"));
    frame->setObjectName(QStringLiteral("Frame6"));
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(makeWrappedLabel(
        "Label3",
        QStringLiteral("Liked Ondara? We make more free programs for astrology, numerology and everyday "
                       "tasks, each as simple to use as this one. Download them, try them, and come back "
                       "for the new ones we add regularly.")));
    auto* link = new LinkLabel;
    link->setObjectName(QStringLiteral("lblGoToHome"));
    link->setStoredCaption(QStringLiteral("Click here to see all our programs."));
    // The link opens the programs page on each click.
    connect(link, &LinkLabel::clicked, this, [] { OpenSoftwaresPage(); });
    layout->addWidget(link);
    return frame;
}

QWidget* FrmExitScreen::buildReferralForm()
{
    auto* frame = new QGroupBox(QStringLiteral("Refer A Friend"));
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* layout = new QVBoxLayout(frame);
    for (const ReferralBox& definition : referralBoxes) {
        QWidget* box = nullptr;
        if (definition.multiLine) {
            auto* multi = new QPlainTextEdit;
            multi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            multi->setTabChangesFocus(true);
            // Four text lines, the frame on both sides and 8 pixels of slack.
            multi->setFixedHeight(multi->fontMetrics().lineSpacing() * 4 + 2 * multi->frameWidth() + 8);
            box = multi;
        } else {
            box = new QLineEdit;
        }
        box->setObjectName(QString::fromLatin1(definition.objectName));
        // The placeholder is the box's only label, and it goes away while the user types.
        box->setAccessibleName(QString::fromUtf8(definition.placeholder));
        // The placeholder is written in as text, so a box the user never touched still holds it
        // when the form is submitted.
        setTextOf(box, QString::fromUtf8(definition.placeholder));
        // The window sees every event of the box before the box does.
        box->installEventFilter(this);
        layout->addWidget(box);
    }
    auto* submit = new QPushButton(QStringLiteral("Refer A Friend &Now"));
    submit->setObjectName(QStringLiteral("cmdSubmit"));
    connect(submit, &QPushButton::clicked, this, &FrmExitScreen::cmdSubmit_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(submit);
    layout->addLayout(buttons);
    return frame;
}

void FrmExitScreen::Form_Load()
{
    // The system clock's generator needs no seeding of its own; tests fix the draw through the clock.
    const int drawn = static_cast<int>(Clock::instance().random() * messageCount);
    m_message->setText(message(std::clamp(drawn, 0, messageCount - 1)));
}

// Ticking the box opens the front page; it unticks itself, so it is never left ticked.
void FrmExitScreen::Check1_Click()
{
    if (!m_visitNow->isChecked()) {
        return;
    }
    // Unticking emits toggled again; that call finds the box unchecked and returns at once.
    m_visitNow->setChecked(false);
    OpenHomePage();
}

void FrmExitScreen::cmdSubmit_Click()
{
    // Each referral box is found by name under the window, and its text trimmed.
    const auto boxText = [this](const char* objectName) {
        return textOf(findChild<QWidget*>(QString::fromLatin1(objectName))).trimmed();
    };
    referralName = boxText("txtName");
    referralEmail = boxText("txtEmail");
    referralMessage = boxText("txtMessage");
    referralFriendName = boxText("txtFriendName");
    referralFriendEmail = boxText("txtFriendEmail");

    if (referralEmail == referralFriendEmail) {
        MessageBoxes::error(this, QStringLiteral("Please Enter Distinct Email Addresses"));
        return;
    }
    // Each address needs at least one @ and one dot anywhere in it; "a@b" fails for lack of a dot.
    for (const QChar required : {QLatin1Char('@'), QLatin1Char('.')}) {
        if (!referralEmail.contains(required) || !referralFriendEmail.contains(required)) {
            MessageBoxes::error(this, QStringLiteral("Please Enter Proper Email Address"));
            return;
        }
    }
    // Reached only when both checks pass; the members just set carry the form's values.
    ReferFriend(this);
}

void FrmExitScreen::cmdClose_Click()
{
    emit endRequested();
}

// Accepted, so the window closes, and the end is requested as with the Exit button.
void FrmExitScreen::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit endRequested();
}

// Only objects the filter was installed on arrive here; unless a space is refused, every event
// goes on to QWidget::eventFilter.
bool FrmExitScreen::eventFilter(QObject* watched, QEvent* event)
{
    const ReferralBox* definition = referralBoxOf(watched);
    if (definition == nullptr) {
        return QWidget::eventFilter(watched, event);
    }
    // Only the referral boxes, all of them widgets, carry names that referralBoxOf matches.
    auto* box = static_cast<QWidget*>(watched);
    const QString placeholder = QString::fromUtf8(definition->placeholder);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Focus in clears the box only while it still holds its placeholder, ignoring surrounding
        // blanks.
        if (textOf(box).trimmed() == placeholder) {
            setTextOf(box, {});
        }
        break;
    case QEvent::FocusOut:
        // Focus out puts the placeholder back into a box left empty or holding only blanks.
        if (textOf(box).trimmed().isEmpty()) {
            setTextOf(box, placeholder);
        }
        break;
    case QEvent::KeyPress:
        if (definition->refusesSpace && refuseTypedSpace(box, event)) {
            // Returning true swallows the key press, so the space never reaches the box.
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Only a typed space is refused; one that arrives by pasting is let through.
bool FrmExitScreen::refuseTypedSpace(QWidget* box, QEvent* event)
{
    // Compares the text the key produced with a single space.
    if (static_cast<QKeyEvent*>(event)->text() != QLatin1String(" ")) {
        return false;
    }
    MessageBoxes::error(this, QStringLiteral("Email Address Cannot Contain Space"));
    // Focus is put back on the box after the message box.
    box->setFocus();
    return true;
}
