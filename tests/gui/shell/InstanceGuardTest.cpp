/*
 * Tests the single-instance lock: two guards on one lock file within this process, a lock left
 * behind by a killed child process, and start-up when another copy already holds the lock. Each
 * test's lock file lies in the seam's directory. The child is a separate program whose path the
 * build passes in as LOCK_HOLDER; it prints "locked" or "refused" and holds the lock until it is
 * killed or its stdin closes.
 */
#include "gui/desktop/InstanceGuard.h"

#include "gui/shell/Application.h"
#include "gui/shell/WindowSwitcher.h"
#include "tests/support/Deadline.h"
#include "tests/support/SeamFixture.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

class InstanceGuardTest : public SeamFixture
{
    Q_OBJECT

private slots:
    void secondGuardOnTheSameLockIsRefused();
    void lockOfAKilledCopyDoesNotBlockTheNextStart();
    void secondCopyIsToldAndEndsWithoutAWindow();

private:
    QString lockPath() const { return seams().pathInDir(QStringLiteral("ondara.lock")); }
};

void InstanceGuardTest::secondGuardOnTheSameLockIsRefused()
{
    // Held in a unique_ptr so it can be destroyed halfway through; its destruction is what frees
    // the lock for the second guard.
    auto first = std::make_unique<InstanceGuard>(lockPath());
    QVERIFY(first->tryAcquire());
    QVERIFY(first->tryAcquire()); // asking again keeps the lock

    InstanceGuard second(lockPath());
    QVERIFY(!second.tryAcquire());

    first.reset();
    QVERIFY(second.tryAcquire());
}

void InstanceGuardTest::lockOfAKilledCopyDoesNotBlockTheNextStart()
{
    QProcess holder;
    holder.start(QStringLiteral(LOCK_HOLDER), {lockPath()});
    QVERIFY2(holder.waitForStarted(Deadline::eventMs), qPrintable(holder.errorString()));
    // The answer is a whole line; wait for all of it, not just for the first bytes to arrive.
    while (!holder.canReadLine()) {
        QVERIFY2(holder.waitForReadyRead(Deadline::eventMs), "the lock holder never said whether it got the lock");
    }
    // Only once the child has said "locked" is the refusal below certain to be caused by a live
    // holder.
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

    QVERIFY(!InstanceGuard(lockPath()).tryAcquire());

    holder.kill(); // SIGKILL: the copy cannot remove its lock
    QVERIFY(holder.waitForFinished(Deadline::eventMs));
    QCOMPARE(holder.exitStatus(), QProcess::CrashExit);

    InstanceGuard next(lockPath());
    // The dead copy's lock file may still exist, yet it must not block a new start.
    QVERIFY(next.tryAcquire());
}

// When the guard is refused, startOndara returns false after one OK-only information box, runs the
// end step once, makes no entry window, leaves every window hidden and never touches the settings
// file.
void InstanceGuardTest::secondCopyIsToldAndEndsWithoutAWindow()
{
    InstanceGuard running(lockPath());
    QVERIFY(running.tryAcquire());

    WindowSwitcher switcher;
    int ends = 0;
    // The end step only counts, so the test application keeps running.
    switcher.setEndStep([&ends] { ++ends; });
    InstanceGuard second(lockPath());
    QVERIFY(!startOndara(switcher, second));

    QCOMPARE(seams().messages.shown.size(), 1);
    const MessageRequest& told = seams().messages.shown.constFirst();
    QCOMPARE(told.text, QStringLiteral("Application is already running"));
    QCOMPARE(told.icon, QMessageBox::Information);
    QCOMPARE(told.title, QStringLiteral("Ondara"));
    QCOMPARE(told.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(ends, 1);
    QVERIFY(switcher.entryWindow() == nullptr);
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
    // Nothing was read or written for the reminder either: start-up stopped at once.
    QVERIFY(!QFile::exists(seams().settingsFile()));
}

QTEST_MAIN(InstanceGuardTest)
#include "InstanceGuardTest.moc"
