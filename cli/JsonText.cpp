/*
 * Builds JSON values as text, one function per kind, so callers nest them by hand: string escapes
 * and quotes its text, while object and array only join pieces a caller has already written.
 * Nothing here parses or checks a member's value or an array element, so each must already be
 * valid JSON text, usually the result of another function here.
 */
#include "cli/JsonText.h"

namespace JsonText {

QString string(const QString& text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar character : text) {
        switch (character.unicode()) {
        case u'"':
            quoted += QStringLiteral("\\\"");
            break;
        case u'\\':
            quoted += QStringLiteral("\\\\");
            break;
        case u'\n':
            quoted += QStringLiteral("\\n");
            break;
        case u'\r':
            quoted += QStringLiteral("\\r");
            break;
        case u'\t':
            quoted += QStringLiteral("\\t");
            break;
        default:
            if (character.unicode() < 0x20) {
                quoted += QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                quoted += character;
            }
        }
    }
    return quoted + QLatin1Char('"');
}

QString number(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // JSON has no negative zero worth showing: -0.000000 reads as a sign that is not there.
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).toDouble() == 0.0) {
        text.remove(0, 1);
    }
    return text;
}

QString integer(long long value)
{
    return QString::number(value);
}

QString boolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString null()
{
    return QStringLiteral("null");
}

QString object(const QList<Member>& members)
{
    QStringList parts;
    parts.reserve(members.size());
    for (const Member& member : members) {
        parts.append(string(member.first) + QStringLiteral(": ") + member.second);
    }
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString array(const QStringList& values)
{
    return QLatin1Char('[') + values.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace JsonText
