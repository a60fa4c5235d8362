// The city box on a cold start, as a quick typist meets it: the entry window is shown (which starts reading the
// atlas on another thread, as the window switcher does after the first paint), then a name is typed into the city
// box at one key every 80 ms. For each key: how long the window took to handle it (the key press returns once the
// box and the offers are updated), against the same key in a plain line edit of the same run; and how long after the
// first key the list of offers first showed. Goal: no key handled later than 50 ms after it was typed; the first
// offer within 100 ms of the first key. One cold start per process: run it several times (bench/place-keys.sh).
#include "core/birth/PlaceAtlas.h"
#include "gui/entry/EntryForm.h"
#include "gui/entry/FrmMain.h"
#include "tests/support/TestSeams.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int keyIntervalMs = 80;

// Milliseconds the widget takes to handle each key of `typed`, typed one every keyIntervalMs; `listShown`, when
// given, gets the time from the first key until `list` shows offers.
QList<double> typeKeys(QWidget* box, const QString& typed, QAbstractItemView* list = nullptr,
                       double* listShown = nullptr)
{
    QList<double> handled;
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    for (QChar letter : typed) {
        QElapsedTimer key;
        key.start();
        QTest::keyClick(box, letter.toLatin1());
        handled.append(static_cast<double>(key.nsecsElapsed()) / 1e6);
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < keyIntervalMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (list && listShown && *listShown < 0 && list->isVisible() && list->model()->rowCount() > 0) {
                *listShown = static_cast<double>(sinceFirst.nsecsElapsed()) / 1e6;
            }
        }
    }
    return handled;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TestSeams seams; // no real dialogs or browser
    QLineEdit yardstick;
    yardstick.show();
    auto* window = new FrmMain;
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "the entry window was not shown\n");
        return 1;
    }
    window->prepareAtlas();
    const bool coldAtStart = !PlaceAtlas::builtIn().isLoaded();

    QLineEdit* city = window->form()->cityBox();
    city->setFocus();
    double listShown = -1;
    const QString typed = QStringLiteral("Hyderabad");
    const QList<double> ondara = typeKeys(city, typed, city->completer()->popup(), &listShown);
    yardstick.setFocus();
    const QList<double> plain = typeKeys(&yardstick, typed);

    std::printf("atlas cold when the window showed: %s\n", coldAtStart ? "yes" : "no");
    std::printf("key  ondara_ms  plain_ms\n");
    for (qsizetype i = 0; i < typed.size(); ++i) {
        std::printf("%c    %8.2f  %8.2f\n", typed.at(i).toLatin1(), ondara[i], plain[i]);
    }
    std::printf("slowest key: %.2f ms (plain line edit: %.2f ms)\n", *std::max_element(ondara.begin(), ondara.end()),
                *std::max_element(plain.begin(), plain.end()));
    std::printf("first offer shown %.1f ms after the first key (offers start at the second key, %d ms later)\n",
                listShown, keyIntervalMs);
    delete window;
    return 0;
}
