/*
 * Names a window, uses that name as its role too, and gives it the program's shared caption and
 * icon.
 */
#include "gui/desktop/ProgramWindow.h"

#include "assets/NakshatraPictures.h"
#include "gui/desktop/ProgramTexts.h"

#include <QWidget>

void setUpProgramWindow(QWidget* window, const char* objectName)
{
    window->setObjectName(QString::fromLatin1(objectName));
    window->setWindowRole(window->objectName());
    window->setWindowTitle(QString::fromLatin1(ProgramTexts::caption));
    window->setWindowIcon(programIcon());
}
