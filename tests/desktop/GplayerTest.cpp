// Checks the players window: its first state, keys, Clear, "vs PC" and the closing buttons.
#include "desktop/windows/Gplayer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Drives a real Gplayer window with simulated keys and clicks, then reads the outcome from
// boxes(), from the child controls and from the enabled state of the main window. QtTest runs
// init() before and cleanup() after each test row, so every row starts with a new pair of windows.
// Tests that need the window on screen use openFromMain(), which disables the main window; keys()
// and closing() then check that closing enables it again. Controls are looked up by object name,
// so renaming one breaks these tests.
class GplayerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstState();
    void layout_data();
    void layout();
    void keys_data();
    void keys();
    void tabOrder();
    void clearEmptiesEveryBox();
    void checkEnablesBoxFour();
    void closing_data();
    void closing();
    void openClearsCancelled();
    void keepsStateBetweenOpens();
    void namesAreNotLimited();

private:
    // As the game does: disable the main window, then open the players window.
    void openFromMain();
    template <typename T> T *control(const char *name) const
    {
        // findChild gives null for an unknown name and also for a control of another class. qFatal
        // ends the whole run then, so callers use the result unchecked.
        T *found = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // The main window is the parent of m_window and would delete it as its child, after which the
    // unique_ptr would delete it again. Members are destroyed in reverse order, so m_main must
    // stay declared first; cleanup() keeps the same order.
    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<Gplayer> m_window;
};

void GplayerTest::init()
{
    m_main = std::make_unique<QWidget>();
    m_main->resize(200, 100);
    m_main->show();
    m_window = std::make_unique<Gplayer>(m_main.get());
}

void GplayerTest::cleanup()
{
    m_window.reset();
    m_main.reset();
}

void GplayerTest::openFromMain()
{
    m_main->setEnabled(false);
    m_window->open();
    // The focus checks need this wait, because QApplication::focusWidget() reports the focus of
    // the active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void GplayerTest::firstState()
{
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Select players"));
    QVERIFY(m_window->isWindow());
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    openFromMain();
    const core::PlayerBoxes boxes = m_window->boxes();
    QCOMPARE(boxes.Pname[1], std::string("Rookie"));
    QCOMPARE(boxes.Pname[2], std::string());
    QCOMPARE(boxes.Pname[3], std::string());
    QCOMPARE(boxes.Pname[4], std::string("Dibo"));
    QVERIFY(!boxes.vsPc);
    QVERIFY(!boxes.isCancelled);
    QVERIFY(!control<QLineEdit>("Pname4")->isEnabled());
    // Box 0 must exist, or control() would abort, but it stays hidden; the names are in boxes 1 to
    // 4.
    QVERIFY(!control<QLineEdit>("Pname0")->isVisible());
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>("Command1"));
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_main->isEnabled());
}

void GplayerTest::layout_data()
{
    QTest::addColumn<QString>("name");
    // Multiply by 15 to get back to the design: the window's width of 425 pixels is 6375 twips,
    // its height of 242 is 3630.
    QTest::addColumn<QRect>("rect");

    // Twips of the window design divided by 15.
    QTest::newRow("window client area") << QString() << QRect(196, 160, 425, 242);
    QTest::newRow("Label1 index 2") << "Label1_2" << QRect(112, 96, 89, 17);
    QTest::newRow("Pname1") << "Pname1" << QRect(216, 32, 113, 19);
    QTest::newRow("Pname3") << "Pname3" << QRect(216, 96, 113, 19);
    QTest::newRow("Pname4 beside the check box") << "Pname4" << QRect(216, 144, 113, 19);
    QTest::newRow("Check1") << "Check1" << QRect(144, 144, 57, 17);
    QTest::newRow("Command1") << "Command1" << QRect(32, 200, 89, 25);
    QTest::newRow("Command3") << "Command3" << QRect(304, 200, 89, 25);
}

void GplayerTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    // An empty name stands for the window itself. The lookup asks for plain QWidget because the
    // rows mix several control classes.
    const QWidget *widget = name.isEmpty() ? m_window.get() : m_window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), rect);
    if (name.isEmpty()) {
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(m_window->minimumSize(), rect.size());
        QCOMPARE(m_window->maximumSize(), rect.size());
    }
}

void GplayerTest::keys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("clears");

    QTest::newRow("Return on OK presses it") << "Command1" << int(Qt::Key_Return) << true << false;
    QTest::newRow("keypad Enter on OK presses it")
        << "Command1" << int(Qt::Key_Enter) << true << false;
    QTest::newRow("Space on OK presses it") << "Command1" << int(Qt::Key_Space) << true << false;
    QTest::newRow("Return on Clear presses Clear")
        << "Command2" << int(Qt::Key_Return) << false << true;
    QTest::newRow("Return in a name box: no default button")
        << "Pname1" << int(Qt::Key_Return) << false << false;
    QTest::newRow("Escape closes it as Cancel")
        << "Command1" << int(Qt::Key_Escape) << true << false;
    QTest::newRow("Escape in a name box too") << "Pname2" << int(Qt::Key_Escape) << true << false;
}

void GplayerTest::keys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);
    QFETCH(bool, clears);

    openFromMain();
    QWidget *target = m_window->findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));

    QCOMPARE(m_window->isVisible(), !closes);
    QCOMPARE(m_main->isEnabled(), closes);
    const core::PlayerBoxes boxes = m_window->boxes();
    // In these rows Escape alone counts as Cancel; closing by OK must leave the flag false.
    QCOMPARE(boxes.isCancelled, key == Qt::Key_Escape);
    // Box 1 starts as "Rookie", so it is empty here only if Clear ran.
    QCOMPARE(boxes.Pname[1].empty(), clears);
}

void GplayerTest::tabOrder()
{
    openFromMain();
    auto walk = [this](int steps) {
        QStringList names;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names.append(QApplication::focusWidget()->objectName());
        }
        return names;
    };
    // Box 4 is disabled at first, so the tour skips it.
    QCOMPARE(walk(7), QStringList({"Command2", "Command3", "Check1", "Pname1", "Pname2", "Pname3",
                                   "Command1"}));

    // The first walk took seven steps and ended on Command1, where it began, so the second starts
    // from the same place. Enabling box 4 adds one stop, hence eight steps.
    control<QCheckBox>("Check1")->setChecked(true);
    QCOMPARE(walk(8), QStringList({"Command2", "Command3", "Check1", "Pname1", "Pname2", "Pname3",
                                   "Pname4", "Command1"}));
}

void GplayerTest::clearEmptiesEveryBox()
{
    openFromMain();
    // Boxes 2 and 3 start empty, so without this typing their check below would pass even if Clear
    // did nothing to them.
    QTest::keyClicks(control<QLineEdit>("Pname2"), "Al");
    QTest::keyClicks(control<QLineEdit>("Pname3"), "Bea");
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);

    const core::PlayerBoxes boxes = m_window->boxes();
    for (int i = 1; i <= 4; ++i)
        QVERIFY2(boxes.Pname[i].empty(), qPrintable(QString::number(i)));
    // Box 4 is emptied although disabled, and stays disabled; nothing else changes.
    QVERIFY(!control<QLineEdit>("Pname4")->isEnabled());
    QVERIFY(!boxes.vsPc);
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_main->isEnabled());
}

void GplayerTest::checkEnablesBoxFour()
{
    openFromMain();
    auto *check = control<QCheckBox>("Check1");
    auto *box4 = control<QLineEdit>("Pname4");

    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(check->isChecked());
    QVERIFY(box4->isEnabled());
    QVERIFY(m_window->boxes().vsPc);
    QCOMPARE(box4->text(), QStringLiteral("Dibo"));

    // The cursor stands behind the preset name, so "x" makes it "Dibox". Unchecking disables the
    // box but must keep the edited text.
    QTest::keyClicks(box4, "x");
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!check->isChecked());
    QVERIFY(!box4->isEnabled());
    QCOMPARE(m_window->boxes().Pname[4], std::string("Dibox"));
}

void GplayerTest::closing_data()
{
    // The object name of the button to click; an empty one makes closing() call close() on the
    // window instead.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("cancelled");

    QTest::newRow("OK") << "Command1" << false;
    QTest::newRow("Cancel") << "Command3" << true;
    QTest::newRow("close box acts as Cancel") << QString() << true;
}

void GplayerTest::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, cancelled);

    openFromMain();
    QTest::keyClicks(control<QLineEdit>("Pname2"), "Al");
    if (how.isEmpty())
        QVERIFY(m_window->close());
    else
        QTest::mouseClick(control<QPushButton>(qPrintable(how)), Qt::LeftButton);

    QVERIFY(!m_window->isVisible());
    QVERIFY(m_main->isEnabled());
    QVERIFY(m_main->isVisible());
    const core::PlayerBoxes boxes = m_window->boxes();
    QCOMPARE(boxes.isCancelled, cancelled);
    // Cancel sets the flag but does not undo the typing, so a caller has to look at isCancelled
    // before using the names.
    QCOMPARE(boxes.Pname[2], std::string("Al"));
}

void GplayerTest::openClearsCancelled()
{
    openFromMain();
    QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton);
    // Proves that the flag was set, so that the check after the second open really shows it being
    // reset.
    QVERIFY(m_window->boxes().isCancelled);

    openFromMain();
    QVERIFY(!m_window->boxes().isCancelled);
}

void GplayerTest::keepsStateBetweenOpens()
{
    openFromMain();
    // A QPointer becomes null when its object is deleted, so testing it after the second open
    // shows that the same box is still there.
    QPointer<QLineEdit> box1 = control<QLineEdit>("Pname1");
    // Typing replaces selected text; without the selection the box would hold "RookieMia".
    box1->selectAll();
    QTest::keyClicks(box1, "Mia");
    QTest::mouseClick(control<QCheckBox>("Check1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QVERIFY(!m_window->isVisible());

    openFromMain();
    QVERIFY(box1);
    const core::PlayerBoxes boxes = m_window->boxes();
    QCOMPARE(boxes.Pname[1], std::string("Mia"));
    QCOMPARE(boxes.Pname[4], std::string("Dibo"));
    QVERIFY(boxes.vsPc);
    QVERIFY(control<QLineEdit>("Pname4")->isEnabled());
}

void GplayerTest::namesAreNotLimited()
{
    // A QLineEdit cuts text at 32767 characters by default, so 40000 come through only if the
    // window raises that limit. boxes() is read here without the window ever being opened.
    const QString longName(40000, QLatin1Char('n'));
    control<QLineEdit>("Pname3")->setText(longName);
    QCOMPARE(m_window->boxes().Pname[3].size(), std::size_t(40000));
}

// Supplies main() with the QApplication that widgets need. The moc include below it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(GplayerTest)
#include "GplayerTest.moc"
