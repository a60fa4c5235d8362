/*
 * Each public opener passes one address from WebAddresses to openPage, which hands it as a QUrl to
 * the current UrlOpener instance.
 */
#include "gui/desktop/PageOpeners.h"

#include "gui/desktop/UrlOpener.h"
#include "gui/desktop/WebAddresses.h"

namespace {

void openPage(const char* address)
{
    // The addresses are plain C strings, which is why they are read as Latin-1.
    UrlOpener::instance().open(QUrl(QString::fromLatin1(address)));
}

} // namespace

void OpenHomePage()
{
    openPage(WebAddresses::homePage);
}

void OpenHelpPage()
{
    openPage(WebAddresses::helpPage);
}

void OpenUpdatePage()
{
    openPage(WebAddresses::updatePage);
}

void OpenCoBrandPage()
{
    openPage(WebAddresses::coBrandPage);
}

void OpenFullBrandPage()
{
    openPage(WebAddresses::fullBrandPage);
}

void OpenSoftwaresPage()
{
    openPage(WebAddresses::softwaresPage);
}
