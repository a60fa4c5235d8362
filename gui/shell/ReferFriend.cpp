/*
 * Checks the referral form's values, which live in shared globals, then builds the refer-a-friend
 * address from them and opens it. ReferFriend walks requiredFields in order and stops at the first
 * value that is empty or still shows its placeholder, reporting that field's message. Only when
 * all five pass does it store buildReferralAddress's result in referralAddress, which
 * OpenReferralPage then reads, so the address has to be stored before the page is opened.
 */
#include "gui/shell/ReferFriend.h"

#include "gui/desktop/MessageBoxes.h"
#include "gui/desktop/UrlOpener.h"
#include "gui/desktop/WebAddresses.h"

#include <QUrl>

#include <array>

QString referralName;
QString referralEmail;
QString referralMessage;
QString referralFriendName;
QString referralFriendEmail;
QString referralAddress;

namespace {

// Points at a global instead of copying it, so each check reads the value as it stands at that
// moment.
struct RequiredField
{
    const QString* value;
    const char* placeholder;
    const char* missingMessage;
};

// In the order the form checks them.
const std::array<RequiredField, 5> requiredFields {{
    {&referralName, ReferralPlaceholders::name, "Please Enter Your Name"},
    {&referralEmail, ReferralPlaceholders::email, "Please Enter Your Email"},
    {&referralMessage, ReferralPlaceholders::message, "Please Enter Your Message"},
    {&referralFriendName, ReferralPlaceholders::friendName, "Please Enter Your Friend's Name"},
    {&referralFriendEmail, ReferralPlaceholders::friendEmail, "Please Enter Your Friend's Email"},
}};

QByteArray encoded(const QString& value)
{
    return QUrl::toPercentEncoding(value);
}

} // namespace

void ReferFriend(QWidget* parent)
{
    for (const RequiredField& field : requiredFields) {
        // A box left at its starting text, such as "Your Name", fails just as an empty one does.
        if (field.value->isEmpty() || *field.value == QString::fromUtf8(field.placeholder)) {
            MessageBoxes::error(parent, QString::fromUtf8(field.missingMessage));
            return;
        }
    }
    referralAddress = buildReferralAddress();
    OpenReferralPage();
}

QString buildReferralAddress()
{
    const QByteArray address = QByteArray(WebAddresses::referralPage) + "?" + "taf1=" + encoded(referralName)
        + "&taf2=" + encoded(referralEmail) + "&taf3=" + encoded(referralMessage)
        + "&taf4=" + encoded(referralFriendName) + "&taf5=" + encoded(referralFriendEmail)
        + "&taf6=" + encoded(QString::fromLatin1(WebAddresses::programFolder));
    return QString::fromLatin1(address);
}

void OpenReferralPage()
{
    UrlOpener::instance().open(QUrl::fromEncoded(referralAddress.toLatin1(), QUrl::StrictMode));
}
