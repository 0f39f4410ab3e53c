// SPDX-License-Identifier: MIT
#include "fakes/qtgame.h"
#include "fakes/text.h"

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// AddressSanitizer holds freed memory back in quarantine, so resident memory
// says nothing of leaks there; LeakSanitizer watches them instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool residentMemoryIsMeaningful = false;
#else
constexpr bool residentMemoryIsMeaningful = true;
#endif

// The process's resident memory.
qint64 residentKiB()
{
    // Linux's statm gives sizes in pages. Where the file cannot be opened, this returns 0, so
    // verifyFlat subtracts 0 from 0 and passes.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field, index 1, is the resident page count, multiplied by 4 to give KiB for 4 KiB
    // pages: 1500 pages give 6000 KiB. A missing field reads as an empty array and so as 0.
    return fields.value(1).toLongLong() * 4;
}

// Resident memory has grown by less than 2 MiB since `before`.
void verifyFlat(qint64 before)
{
    if (!residentMemoryIsMeaningful)
        return;
    // Both sides are in KiB. A baseline of 50000 and a reading of 51000 give 1000, under the 2048
    // bound.
    const qint64 growth = residentKiB() - before;
    QVERIFY2(growth < 2048, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth)));
}

void deleteUnloadedWindows()
{
    // Qt destroys an object handed to deleteLater only when its DeferredDelete event is handled.
    // Sending those events now lets a test count top-level widgets and memory without waiting for
    // a turn of an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Game : QtGame
{
    Game() : QtGame(9) {}
    // Each dialog the fake shows is logged as its kind, its title, a colon and its text, as the
    // comparisons below show.
    QStringList &log() { return frontEnd.dialogs.log; }

    // A click on the button under the mark, or on the next one along. Every
    // so often the events the clicks posted are handled, as the event loop
    // would between bursts of input; left to pile up, each new one is
    // compared against all the others.
    void click(bool hit)
    {
        // A miss is the next button along, wrapping at three: with the mark on button 2, a miss
        // clicks button 0.
        button((target() + (hit ? 0 : 1)) % 3)->click();
        if (++clicksSinceEvents == 64) {
            clicksSinceEvents = 0;
            QCoreApplication::processEvents();
        }
    }
    // The counter lives in the game, so a burst of 64 can span calls to clickMany.
    int clicksSinceEvents = 0;

    // Clicks count times, a hit where hitAt says so; returns the hits.
    qint64 clickMany(int count, const std::function<bool(int)> &hitAt)
    {
        qint64 hits = 0;
        for (int i = 0; i < count; ++i) {
            const bool hit = hitAt(i);
            hits += hit;
            click(hit);
        }
        return hits;
    }
    void reset()
    {
        // Going through the menu item takes the same path a player's reset does. The unloaded
        // window is then deleted at once.
        mnuReset()->trigger();
        deleteUnloadedWindows();
    }
};

} // namespace

class TestRobustness : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void overflowThroughTheButtonsIsReportedAndResetCleans();
    void autoclickerIsCountedClickForClick();
    void thousandResetsLeaveOneWindowAndFlatMemory();
    void hostileNamesAreShownExactlyAsTyped_data();
    void hostileNamesAreShownExactlyAsTyped();
    void closingTheWindowDuringTheScoreMessageEnds();
    void endWorksFromEveryPlayingState();
};

void TestRobustness::overflowThroughTheButtonsIsReportedAndResetCleans()
{
    Game game;
    game.show();
    // Exactly 32767 clicks, the largest qint16. i % 3 == 0 hits at 0, 3, … 32766, so 10923 times.
    // The only log entry so far is the one from showing.
    const qint64 hits = game.clickMany(32767, [](int i) { return i % 3 == 0; });
    QCOMPARE(game.log().size(), 1);
    const QString tally = game.tally()->text();
    QCOMPARE(tally, QStringLiteral(" %1 correct of 32767").arg(hits));

    // Click 32768: the hit is counted, the click count stays at its maximum, an error is shown,
    // and the tally keeps its last text.
    game.click(true);

    QCOMPARE(game.log().last(), QStringLiteral("error Zapgrid: Overflow"));
    QCOMPARE(game.state().clicks, qint16(32767));
    QCOMPARE(game.state().hits, hits + 1);
    QCOMPARE(game.tally()->text(), tally);
    QVERIFY(game.window()->isVisible());

    // After the overflow, a reset must bring both counts back to zero and leave the tally working.
    game.reset();
    QCOMPARE(game.state().clicks, qint16(0));
    QCOMPARE(game.state().hits, 0);
    game.click(true);
    QCOMPARE(game.tally()->text(), QStringLiteral(" 1 correct of 1"));
}

void TestRobustness::autoclickerIsCountedClickForClick()
{
    Game game;
    game.show();
    // (i * 7) % 5 runs 0, 2, 4, 1, 3 and repeats, so three of every five clicks hit: 19200 of
    // 32000.
    qint64 hits = game.clickMany(32000, [](int i) { return (i * 7) % 5 < 3; });
    QCOMPARE(game.state().clicks, qint16(32000));
    QCOMPARE(game.state().hits, hits);
    QCOMPARE(game.tally()->text(), QStringLiteral(" %1 correct of 32000").arg(hits));

    // 100,000 more over four games, with a reset between them.
    qint64 before = 0;
    for (int round = 0; round < 4; ++round) {
        // The baseline is taken after the second reset, once the first game's round has been
        // through a reload, so one-time growth is not counted.
        game.reset();
        if (round == 1)
            before = residentKiB();
        // Alternating hits give 12500 of 25000. Each round stays under 32767, so no overflow may
        // be logged.
        hits = game.clickMany(25000, [](int i) { return i % 2 == 0; });
        QCOMPARE(game.state().clicks, qint16(25000));
        QCOMPARE(game.tally()->text(), QStringLiteral(" %1 correct of 25000").arg(hits));
    }
    QCOMPARE(game.log().count(QStringLiteral("error Zapgrid: Overflow")), 0);
    verifyFlat(before);
}

void TestRobustness::thousandResetsLeaveOneWindowAndFlatMemory()
{
    Game game;
    game.show();
    qint64 before = 0;
    for (int i = 0; i < 1000; ++i) {
        // The first 100 resets settle caches and pools before the baseline is read.
        if (i == 100)
            before = residentKiB();
        game.reset();
    }
    // Each reset unloads the window and loads a new one. Exactly one top-level widget must remain.
    QCOMPARE(qApp->topLevelWidgets().size(), 1);
    // One entry from showing plus one for each of the 1000 reloads.
    QCOMPARE(game.log().size(), 1001);
    verifyFlat(before);
}

void TestRobustness::hostileNamesAreShownExactlyAsTyped_data()
{
    QTest::addColumn<QString>("name");
    // Markup and entities must show as their characters, not be rendered.
    QTest::newRow("markup") << QStringLiteral("<b>bold</b><img src=\"x.png\">");
    QTest::newRow("entities") << QStringLiteral("&amp;&lt;&#65;&nbsp;");
    // Single and doubled ampersands, which a label could take as access-key marks.
    QTest::newRow("access keys") << QStringLiteral("&Reset! &&End &");
    QTest::newRow("100,000 characters") << QString(100000, QLatin1Char('W'));
    // Control characters, including an ANSI colour escape.
    QTest::newRow("control characters") << QStringLiteral("a\x01\x1b[31mb\x7f");
    // A right-to-left override followed by Hebrew.
    QTest::newRow("right to left") << QString::fromUtf8("\u202e\u05e9\u05dc\u05d5\u05dd abc");
    QTest::newRow("emoji") << QString::fromUtf8("\U0001F600\U0001F44D\U0001F3FD");
    // Two lone surrogates around an x: invalid UTF-16 that must still come back unit for unit.
    const QChar unpaired[] = {QChar(0xD800), QLatin1Char('x'), QChar(0xDC00)};
    QTest::newRow("unpaired surrogates") << QString(unpaired, 3);
}

// The name goes in through the real prompt's field and comes out in the real
// score message.
void TestRobustness::hostileNamesAreShownExactlyAsTyped()
{
    QFETCH(QString, name);
    Game game;
    // Real Qt dialogs instead of the fake's logged ones, so the text passes through a real
    // QLineEdit and QMessageBox.
    game.frontEnd.realDialogs = true;
    game.show();
    auto *prompt = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
    QVERIFY(prompt);
    prompt->findChild<QLineEdit *>()->setText(name);
    prompt->accept();
    QCOMPARE(q(game.state().playerName), name);

    // Running the clock out brings the score message.
    game.elapse();
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    QVERIFY(box);
    const QString shown = box->text();
    const Qt::TextFormat format = box->textFormat();
    box->accept();
    // The reload's prompt follows; leave it as it comes.
    prompt = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
    QVERIFY(prompt);
    // Closing the reload's prompt turns it down, which leaves the player name empty, as checked
    // below.
    prompt->close();

    QCOMPARE(shown, name + QStringLiteral(", you got a score of-6000"));
    // Plain text, so the message box interprets no markup or entity in the name.
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(q(game.state().playerName), QString());
}

void TestRobustness::closingTheWindowDuringTheScoreMessageEnds()
{
    Game game;
    game.show();
    game.frontEnd.dialogs.whileOpen = [&] {
        // The second log entry is the score message; the first is from showing. The window is
        // closed while that message is still open.
        if (game.window() && game.log().size() == 2)
            game.window()->close();
    };
    game.elapse();
    deleteUnloadedWindows();
    // Closing during the message must end the program once and show the score only once.
    QCOMPARE(game.frontEnd.ended, 1);
    QCOMPARE(
        game.log().count(QStringLiteral("message Your Score!: No-Name, you got a score of-6000")),
        1);
}

void TestRobustness::endWorksFromEveryPlayingState()
{
    // Four states to end from: fresh, after mixed clicks, after 32768 hits (the last one
    // overflows), and after a reset.
    const QList<std::function<void(Game &)>> states = {
        [](Game &) {},
        [](Game &game) {
            for (int i = 0; i < 10; ++i)
                game.click(i % 2);
        },
        [](Game &game) {
            for (int i = 0; i < 32768; ++i)
                game.click(true);
        },
        [](Game &game) { game.reset(); },
    };
    for (const auto &reach : states) {
        Game game;
        game.show();
        reach(game);
        const qsizetype shown = game.log().size();
        // End must end the program exactly once and open no further dialog.
        game.mnuEnd()->trigger();
        QCOMPARE(game.frontEnd.ended, 1);
        QCOMPARE(game.log().size(), shown);
    }
}

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
