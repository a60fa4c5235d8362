#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// JSON written member by member in the order given, so the output reads in the order the manual documents
// (QJsonObject sorts its keys). Each function returns a finished JSON value as text.
namespace JsonText {

QString string(const QString& text);
QString number(double value, int decimals);
QString integer(long long value);
QString boolean(bool value);
QString null();

using Member = std::pair<QString, QString>; // the key, and its value already written
QString object(const QList<Member>& members);
QString array(const QStringList& values);

} // namespace JsonText
