/*
 * Shows the program's message boxes through the MessageBoxes seam. The static helpers error,
 * information and questionYesNo all pass through askWithTitle, which adds the fixed title and
 * calls ask on whatever instance() returns: the real modal box, or an implementation a test has
 * installed.
 */
#include "gui/desktop/MessageBoxes.h"

#include <QRegularExpression>

namespace {

// Some of the program's texts part their lines with a carriage return alone, which a Qt label would run together.
QString shownText(QString text)
{
    // The lookahead leaves "\r\n" as it is, so only a carriage return with no line feed after it
    // becomes "\n"; for example, "a\rb" shows as two lines.
    static const QRegularExpression loneCarriageReturn(QStringLiteral("\\r(?!\\n)"));
    return text.replace(loneCarriageReturn, QStringLiteral("\n"));
}

class RealMessageBoxes : public MessageBoxes
{
public:
    QMessageBox::StandardButton ask(QWidget* parent, const MessageRequest& request) override
    {
        QMessageBox box(request.icon, request.title, shownText(request.text), request.buttons, parent);
        // exec gives the pressed standard button as an int, which is cast back here.
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }
};

QMessageBox::StandardButton askWithTitle(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                         QMessageBox::StandardButtons buttons)
{
    return MessageBoxes::instance().ask(parent, {icon, QString::fromLatin1(MessageBoxes::title), text, buttons});
}

} // namespace

template <>
MessageBoxes& Seam<MessageBoxes>::real()
{
    static RealMessageBoxes real;
    return real;
}

void MessageBoxes::error(QWidget* parent, const QString& text)
{
    askWithTitle(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

void MessageBoxes::information(QWidget* parent, const QString& text)
{
    askWithTitle(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

QMessageBox::StandardButton MessageBoxes::questionYesNo(QWidget* parent, const QString& text)
{
    return askWithTitle(parent, QMessageBox::Information, text, QMessageBox::Yes | QMessageBox::No);
}
