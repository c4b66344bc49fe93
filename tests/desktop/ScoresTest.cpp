// Checks the score board: header, list lines in order, figures lined up past a tab, closing.
#include "desktop/Scores.h"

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
    // The same figures after names of very different widths end at the same column only if
    // they start at the same one.
    const std::string figures = "\t3 - 41 - 13 - 0 - ";
    scores.setLines({"Al" + figures, "Bartholomew" + figures, "Mi" + figures});
    scores.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scores));

    auto *list = scores.findChild<QListWidget *>(QStringLiteral("List1"));
    const QImage image = list->viewport()->grab().toImage();
    QList<int> ends;
    for (int row = 0; row < list->count(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row)) & image.rect();
        ends.append(rightmostInk(image, rect));
        QVERIFY(ends.last() > 0);
    }
    QCOMPARE(ends[1], ends[0]);
    QCOMPARE(ends[2], ends[0]);

    // Without the name the figures move left: they are painted, not left blank.
    scores.setLines({figures});
    auto aloneEnd = [list] {
        const QImage alone = list->viewport()->grab().toImage();
        return rightmostInk(alone, list->visualItemRect(list->item(0)) & alone.rect());
    };
    QTRY_VERIFY(aloneEnd() > 0);
    QVERIFY(aloneEnd() < ends[0]);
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

QTEST_MAIN(ScoresTest)
#include "ScoresTest.moc"
