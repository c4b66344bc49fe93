// Lines and small shapes that a display's scale could break, read back from the X server at
// the scale the environment asks for: every die face even, the menu bar's bottom line
// unbroken, the rail's hyphens drawn alike, and the file lists' scroll-bar arrows as dark as
// the rest of the window.
#include "ScreenText.h"

#include "../desktop/DieMeasure.h"

#include "desktop/look/Twips.h"
#include "desktop/windows/Gfile.h"

#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>

namespace {

QString name(QRgb rgb)
{
    return QColor(rgb).name();
}

} // namespace

class ScaledLinesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Board> m_board;
    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "runs in a real X server");
        QVERIFY(m_folder.isValid());
        installFontSubstitutions();
        m_board = std::make_unique<Board>();
        m_board->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
    }
    void cleanupTestCase() { m_board.reset(); }

    void diceAreEven_data()
    {
        QTest::addColumn<bool>("resting");
        QTest::addColumn<int>("face");
        for (int face = 1; face <= 6; ++face) {
            QTest::addRow("DieS%d", face) << true << face;
            QTest::addRow("DieR%d", face) << false << face;
        }
    }
    // Die 1 on the table with each of its pictures: its border as wide on every side, its
    // pips of one square size and the gaps even to a device pixel.
    void diceAreEven()
    {
        QFETCH(bool, resting);
        QFETCH(int, face);
        core::State &state = m_board->state();
        const core::DiePicture before = state.Die[1].picture;
        state.Die[1].picture = {resting ? core::DieBank::S : core::DieBank::R, face};
        state.Die[2].visible = false;
        TableView *table = m_board->table();
        table->repaint();
        const QImage shot = settledScreen();
        const QStringList wrong =
            unevenDie(shot, globalRect(table, table->dieRect(1)), screenRatio(), resting, face);
        state.Die[1].picture = before;
        state.Die[2].visible = true;
        table->repaint();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // Each row of device pixels of the bar's bottom line is one colour from end to end: the
    // line used to break at each item's edge at 125 % and 150 %.
    void menuBarLineIsUnbroken()
    {
        QMenuBar *bar = m_board->menuBar();
        bar->repaint();
        const QImage shot = settledScreen();
        const QRect place = toDevice(globalRect(bar, bar->rect()));
        // The line's rows: near the bottom, those whose colour at the bar's right end, where
        // no item stands, is not the bar's own.
        const int end = place.right() - 1;
        const QRgb face = shot.pixel(end, place.center().y());
        int rows = 0;
        for (int y = place.bottom(); y > place.bottom() - place.height() / 4; --y) {
            const QRgb line = shot.pixel(end, y);
            if (line == face)
                continue;
            ++rows;
            for (int x = place.left(); x <= place.right(); ++x)
                QVERIFY2(shot.pixel(x, y) == line,
                         qPrintable(QStringLiteral("row %1: %2 at %3, %4 at the right")
                                        .arg(y - place.top())
                                        .arg(name(shot.pixel(x, y)))
                                        .arg(x - place.left())
                                        .arg(name(line))));
        }
        QVERIFY2(rows > 0, "no line under the bar");
    }

    // The hyphens between "+-%" and "#-+" are drawn pixel for pixel alike.
    void railHyphensAreAlike()
    {
        TableView *table = m_board->table();
        table->repaint();
        const QImage shot = settledScreen();
        // The rail's band: a line of window text at the table's foot.
        const QRect rail = toDevice(globalRect(table, twipsRect(120, 2040, 4692, 252)));
        const auto isInk = [&](int x, int y) {
            const QRgb p = shot.pixel(x, y);
            return qGreen(p) > 40 && qBlue(p) < 20;
        };
        // Columns of ink in the rail's middle third, where only hyphens stand.
        std::vector<std::pair<int, int>> hyphens;
        int top = rail.bottom();
        int bottom = rail.top();
        bool inHyphen = false;
        for (int x = rail.left() + rail.width() / 3; x < rail.left() + 2 * rail.width() / 3; ++x) {
            bool any = false;
            for (int y = rail.top(); y <= rail.bottom(); ++y) {
                if (isInk(x, y)) {
                    any = true;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            if (any && !inHyphen)
                hyphens.push_back({x, x});
            if (any)
                hyphens.back().second = x;
            inHyphen = any;
        }
        QVERIFY2(hyphens.size() > 10, qPrintable(QString::number(hyphens.size())));
        // Whole hyphens only: the first and last may be cut by the third's edges.
        hyphens.erase(hyphens.begin());
        hyphens.pop_back();
        const auto picture = [&](const std::pair<int, int> &h) {
            QStringList pixels;
            for (int y = top; y <= bottom; ++y)
                for (int x = h.first; x <= h.second; ++x)
                    pixels << name(shot.pixel(x, y));
            return pixels.join(QLatin1Char(' '));
        };
        std::map<QString, int> kinds;
        for (const auto &h : hyphens)
            ++kinds[picture(h)];
        QVERIFY2(kinds.size() == 1,
                 qPrintable(QStringLiteral("%1 kinds of hyphen among %2, the first: %3")
                                .arg(kinds.size())
                                .arg(hyphens.size())
                                .arg(picture(hyphens.front()))));
    }

    // With more files than the list shows, File1's scroll bar has arrows in black, not in the
    // window's yellow on the bar's light grey.
    void scrollArrowsAreDark()
    {
        for (int i = 0; i < 40; ++i) {
            QFile file(m_folder.filePath(QStringLiteral("game%1.sav").arg(i)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        Gfile *files = m_board->files();
        files->prepare(QStringLiteral("Load"));
        files->setFolder(m_folder.path());
        QVERIFY(QTest::qWaitForWindowExposed(files));
        auto *list = files->findChild<QListWidget *>(QStringLiteral("File1"));
        QScrollBar *scroll = list->verticalScrollBar();
        QVERIFY(scroll->isVisible());
        files->raise();
        files->repaint();
        const QImage shot = settledScreen();
        const QRect place = toDevice(globalRect(scroll, scroll->rect()));
        int yellow = 0;
        int dark = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                const QRgb p = shot.pixel(x, y);
                yellow += qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 120;
                dark += std::max({qRed(p), qGreen(p), qBlue(p)}) < 112;
            }
        }
        files->hide();
        m_board->setEnabled(true);
        QCOMPARE(yellow, 0);
        // Two arrows' worth of ink at the least.
        const qreal ratio = screenRatio();
        QVERIFY2(dark >= static_cast<int>(2 * 6 * ratio * ratio),
                 qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
    }
};

QTEST_MAIN(ScaledLinesTest)
#include "ScaledLinesTest.moc"
