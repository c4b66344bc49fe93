// Checks the score board: header, list lines in order, figures lined up past a tab, closing.
#include "desktop/windows/Scores.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QtTest>

#include <string>
#include <vector>

class ScoresTest : public QObject
{
    Q_OBJECT

private slots:
    void windowAndHeader();
    void setLinesReplacesInOrder();
    void tabLinesUpFigures();
    void closeOnlyHides();
    void linesReadWithTheirHeadingsAndWhoIsNext();
};

namespace {

// The rightmost column of the row with light text on it; the focus frame is dark.
int rightmostInk(const QImage &image, const QRect &row)
{
    for (int x = row.right(); x >= row.left(); --x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) > 128)
                return x;
        }
    }
    return -1;
}

} // namespace

void ScoresTest::windowAndHeader()
{
    Scores scores;
    QVERIFY(!scores.isVisible());
    QCOMPARE(scores.windowTitle(), QStringLiteral("Score board"));
    QCOMPARE(scores.geometry(), QRect(19, 111, 293, 145));
    QCOMPARE(scores.maximumSize(), QSize(293, 145));
    QVERIFY(scores.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(
        !(scores.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    auto *header = scores.findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(header);
    QCOMPARE(header->text(),
             QStringLiteral("    Player     Rounds    Score    Average    Ravolos"));
    QCOMPARE(header->geometry(), QRect(18, 0, 343, 17));
    auto *list = scores.findChild<QListWidget *>(QStringLiteral("List1"));
    QVERIFY(list);
    QCOMPARE(list->geometry(), QRect(9, 18, 271, 94));
    QVERIFY(scores.lines().isEmpty());
}

void ScoresTest::setLinesReplacesInOrder()
{
    Scores scores;
    scores.setLines({"Zed\t3 - 41 - 13 - 0 - ", "*Dibo\t - - - - ", "Abe\t1 - 9 - 9 - 0 - "});
    QCOMPARE(scores.lines(),
             QStringList({"Zed\t3 - 41 - 13 - 0 - ", "*Dibo\t - - - - ", "Abe\t1 - 9 - 9 - 0 - "}));

    scores.setLines({"Rookie\t - - - - "});
    QCOMPARE(scores.lines(), QStringList({"Rookie\t - - - - "}));

    scores.setLines({});
    QVERIFY(scores.lines().isEmpty());
}

void ScoresTest::tabLinesUpFigures()
{
    Scores scores;
    scores.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scores));
    auto *list = scores.findChild<QListWidget *>(QStringLiteral("List1"));
    // Where the ink of each row ends, for a list of `lines`.
    const auto rowEnds = [&](const std::vector<std::string> &lines) {
        scores.setLines(lines);
        // The list lays its items out from the event loop.
        QCoreApplication::processEvents();
        const QImage image = list->viewport()->grab().toImage();
        QList<int> ends;
        for (int row = 0; row < list->count(); ++row)
            ends.append(rightmostInk(image, list->visualItemRect(list->item(row)) & image.rect()));
        return ends;
    };

    // The same figures after names of very different widths end at the same column only if
    // they start at the same one.
    const std::string figures = "\t3 - 41 - 13 - 0 - ";
    const QList<int> shortNames = rowEnds({"Al" + figures, "Mi" + figures});
    QVERIFY(shortNames[0] > 0);
    QCOMPARE(shortNames[1], shortNames[0]);

    // A name too wide for the space before the headings moves every row's figures right.
    const QList<int> wideName =
        rowEnds({"Al" + figures, "Bartholomew Oakenshield" + figures, "Mi" + figures});
    QCOMPARE(wideName[1], wideName[0]);
    QCOMPARE(wideName[2], wideName[0]);
    QVERIFY2(wideName[0] > shortNames[0],
             qPrintable(QStringLiteral("%1 <= %2").arg(wideName[0]).arg(shortNames[0])));

    // Without a name the figures are painted all the same.
    QCOMPARE(rowEnds({figures}), QList<int>{shortNames[0]});
}

void ScoresTest::closeOnlyHides()
{
    QPointer<Scores> scores = new Scores;
    scores->setLines({"Rookie\t - - - - "});
    scores->show();
    QVERIFY(QTest::qWaitForWindowExposed(scores.data()));
    QVERIFY(scores->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(scores);
    QVERIFY(!scores->isVisible());
    QCOMPARE(scores->lines(), QStringList({"Rookie\t - - - - "}));

    scores->show();
    QVERIFY(scores->isVisible());
    delete scores;
}

void ScoresTest::linesReadWithTheirHeadingsAndWhoIsNext()
{
    Scores scores;
    const std::vector<std::string> lines{"Ann\t2 - 90 - 45 - 1 - ", "*Hal\t - 7 -  - 0 - ",
                                         "Bea\t -  -  -  - ", "Cy"};
    scores.setLines(lines);
    const auto *list = scores.findChild<QListWidget *>(QStringLiteral("List1"));
    QVERIFY(list);
    const auto read = [list] {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->data(Qt::AccessibleTextRole).toString();
        return texts;
    };
    // Empty figures are left out; the first player is next until told otherwise.
    QCOMPARE(read(), QStringList({"Ann: Rounds 2, Score 90, Average 45, Ravolos 1, next to play",
                                  "*Hal: Score 7, Ravolos 0", "Bea", "Cy"}));
    scores.setNext(3);
    QCOMPARE(read().at(0), QStringLiteral("Ann: Rounds 2, Score 90, Average 45, Ravolos 1"));
    QCOMPARE(read().at(2), QStringLiteral("Bea, next to play"));
    // A refill keeps who is next.
    scores.setLines(lines);
    QCOMPARE(read().at(2), QStringLiteral("Bea, next to play"));
    // What is shown stays the line itself.
    QCOMPARE(scores.lines().at(0), QStringLiteral("Ann\t2 - 90 - 45 - 1 - "));
}

QTEST_MAIN(ScoresTest)
#include "ScoresTest.moc"
