// Checks the file window: pattern and file list, folder and name box, and the closing buttons.
#include "desktop/windows/Gfile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

// Drives one file window through simulated clicks and keys and compares its lists, name box and
// tag with files made on disk. Before each test init() builds a small folder, a main widget and a
// new window; cleanup() takes them down in the opposite order. Tests that need a known listing
// call setFolder() first, then prepareFromMain(), which disables the main widget, shows the window
// and waits until it is active. From there they act on controls found by object name, and read the
// outcome through folder(), pattern(), files(), name() and tag().
class GfileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void beforeAndAtFirstUse();
    void layout_data();
    void layout();
    void tabOrder();
    void patternMatchesCaseInsensitively();
    void typingFiltersAtEveryKeystroke();
    void typedPatterns_data();
    void typedPatterns();
    void pickingTheEntryBringsBackSav();
    void clickingAFileFillsTheName();
    void clickInTheRootAddsNoSecondSlash();
    void folderList();
    void openingAFolderEmptiesTheName_data();
    void openingAFolderEmptiesTheName();
    void missingFolderIsReportedAndKept();
    void changingTheDriveMovesTheFolder();
    void closing_data();
    void closing();
    void keepsStateBetweenUses();

private:
    // As the game does: disable the main window, then show the file window.
    void prepareFromMain(const QString &title = QStringLiteral("Save game as?"));
    void typePattern(const QString &text);
    QListWidgetItem *entry(const char *list, const QString &text) const;
    template <typename T> T *control(const char *name) const
    {
        T *found = m_window->findChild<T *>(QString::fromLatin1(name));
        // A wrong name ends the whole run here, which is why callers use the returned pointer
        // without checking it.
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // Members are destroyed in reverse order, so even without cleanup() the window goes before the
    // main widget it was made with.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<Gfile> m_window;
};

namespace {

// As the window system sends it: a click, then the second press as a double click.
void doubleClick(QListWidget *list, QListWidgetItem *item)
{
    // The point is worked out before the first click, and the item is not touched again after it.
    // Both presses land on the same spot whatever the first one changes.
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void touch(const QString &path)
{
    QFile file(path);
    // Opening for writing is enough to create an empty file; an existing one would be emptied.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

// Answers the next message box, noting its title and text.
void answerNextMessageBox(QString *title, QString *text)
{
    auto *timer = new QTimer;
    // The timer repeats, and ticks without an active message box do nothing, so it can be started
    // well before the box appears. The two strings are written from a later tick and must still
    // exist then.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, title, text] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *title = box->windowTitle();
            *text = box->text();
            box->accept();
            // The timer is in the middle of its own signal here, so it is deleted later from the
            // event loop and not at once.
            timer->deleteLater();
        }
    });
    timer->start(10);
}

} // namespace

void GfileTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = QDir::cleanPath(m_dir->path());
    touch(m_folder + "/a.sav");
    // The upper-case name tests two things: "*.sav" has to match it, and it has to be listed after
    // "a.sav", whereas a case-sensitive order would put "B.SAV" first.
    touch(m_folder + "/B.SAV");
    touch(m_folder + "/c.txt");
    QVERIFY(QDir(m_folder).mkdir("sub"));
    touch(m_folder + "/sub/inner.sav");

    m_main = std::make_unique<QWidget>();
    m_main->resize(200, 100);
    m_main->show();
    m_window = std::make_unique<Gfile>(m_main.get());
}

void GfileTest::cleanup()
{
    // The window goes first, while the main widget it was made with still exists, and the folder
    // goes last, when no window shows it any more.
    m_window.reset();
    m_main.reset();
    m_dir.reset();
}

void GfileTest::prepareFromMain(const QString &title)
{
    m_main->setEnabled(false);
    m_window->prepare(title);
    // QApplication::focusWidget() is null while none of the program's windows is active, so tests
    // that read the focus or send it keys depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void GfileTest::typePattern(const QString &text)
{
    QLineEdit *edit = control<QComboBox>("Combo1")->lineEdit();
    edit->setFocus();
    edit->selectAll();
    // The old text is removed with a key press, because setText() would not send the signal that
    // typing does. With an empty argument nothing is typed afterwards and the pattern stays empty.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

QListWidgetItem *GfileTest::entry(const char *list, const QString &text) const
{
    const QList<QListWidgetItem *> found =
        control<QListWidget>(list)->findItems(text, Qt::MatchExactly);
    // The folder list shows the levels of the path above the subfolders, so one name can occur
    // twice. The last match is the lowest, which prefers a subfolder or the folder itself to a
    // level further up.
    return found.isEmpty() ? nullptr : found.last();
}

void GfileTest::beforeAndAtFirstUse()
{
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Files"));
    QCOMPARE(m_window->tag(), QString());
    QCOMPARE(m_window->name(), QStringLiteral("*.SAV"));
    QCOMPARE(m_window->folder(), QDir::cleanPath(QDir::currentPath()));
    auto *combo = control<QComboBox>("Combo1");
    QCOMPARE(combo->currentText(), QStringLiteral("*.sav"));
    // The box shows "*.sav" before it has any entry; the single entry is there after the first
    // prepare().
    QCOMPARE(combo->count(), 0);
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint)));

    m_window->setFolder(m_folder);
    prepareFromMain(QStringLiteral("Load a saved game?"));
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Load a saved game?"));
    QCOMPARE(m_window->pattern(), QStringLiteral("*.sav"));
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("*.sav"));
    QCOMPARE(QApplication::focusWidget(), control<QListWidget>("File1"));
    // Showing the window does not set the tag. It stays empty until the window is closed for the
    // first time.
    QCOMPARE(m_window->tag(), QString());
    QVERIFY(!m_main->isEnabled());

    // The drive list starts on the volume of the working folder.
    QCOMPARE(control<QComboBox>("Drive1")->currentText(),
             QStorageInfo(QDir::currentPath()).rootPath());
}

void GfileTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");

    // Twips of the window design divided by 15.
    QTest::newRow("window client area") << QString() << QRect(178, 122, 420, 373);
    // Positions of controls count from the window's own corner, while the row for the window
    // itself is in screen coordinates. As an example of the division, 405 twips from the left make
    // 27 pixels.
    QTest::newRow("Drive1") << "Drive1" << QRect(27, 18, 172, 21);
    QTest::newRow("Dir1") << "Dir1" << QRect(27, 45, 172, 197);
    QTest::newRow("Combo1") << "Combo1" << QRect(216, 18, 172, 21);
    QTest::newRow("File1") << "File1" << QRect(216, 45, 172, 197);
    QTest::newRow("Text1") << "Text1" << QRect(54, 279, 298, 19);
    QTest::newRow("Command1") << "Command1" << QRect(90, 315, 105, 25);
    QTest::newRow("Command2") << "Command2" << QRect(216, 315, 105, 25);
}

void GfileTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    const QWidget *widget = name.isEmpty() ? m_window.get() : m_window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), rect);
    // The largest size equals the designed one, so the window cannot be made bigger.
    if (name.isEmpty())
        QCOMPARE(m_window->maximumSize(), rect.size());
}

void GfileTest::tabOrder()
{
    prepareFromMain();
    QStringList names;
    // The focus starts on File1 and there are seven stops, so the seventh Tab must come back to
    // File1 and close the circle.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // The pattern box's text field stands for the pattern box.
        names.append(focus->objectName().isEmpty() ? focus->parentWidget()->objectName()
                                                   : focus->objectName());
    }
    QCOMPARE(names,
             QStringList({"Dir1", "Drive1", "Text1", "Command1", "Command2", "Combo1", "File1"}));

    // Enter presses the focused OK, although no button is the default.
    control<QPushButton>("Command1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->tag(), QStringLiteral("OK"));
}

void GfileTest::patternMatchesCaseInsensitively()
{
    m_window->setFolder(m_folder);
    prepareFromMain();
    // The pattern here is the initial "*.sav" in lower case, and "B.SAV" must still be listed,
    // while "c.txt" is left out.
    QCOMPARE(m_window->files(), QStringList({"a.sav", "B.SAV"}));
}

void GfileTest::typingFiltersAtEveryKeystroke()
{
    m_window->setFolder(m_folder);
    prepareFromMain();
    QLineEdit *edit = control<QComboBox>("Combo1")->lineEdit();
    typePattern(QString());
    QCOMPARE(edit->text(), QString());

    const QList<QPair<QString, QStringList>> steps = {
        {"*", {"a.sav", "B.SAV", "c.txt"}},
        {"*.", {}},
        {"*.t", {}},
        {"*.tx", {}},
        {"*.txt", {"c.txt"}},
    };
    for (const auto &[typed, files] : steps) {
        // Just the last character is sent, so each step must be the one before it plus one
        // character: for "*.tx" the key is "x", added to the "*.t" already in the field.
        QTest::keyClick(edit, typed.back().toLatin1());
        QCOMPARE(edit->text(), typed);
        QCOMPARE(m_window->pattern(), typed);
        QCOMPARE(m_window->files(), files);
    }
}

void GfileTest::typedPatterns_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("upper-case pattern") << "*.SAV" << QStringList{"a.sav", "B.SAV"};
    // The result is one list sorted by name, not grouped by pattern: "c.txt" comes last although
    // its pattern is first.
    QTest::newRow("two patterns") << "*.txt;*.sav" << QStringList{"a.sav", "B.SAV", "c.txt"};
    QTest::newRow("blanks around patterns") << " c.* ; a.* " << QStringList{"a.sav", "c.txt"};
    QTest::newRow("question mark") << "?.sav" << QStringList{"a.sav", "B.SAV"};
    QTest::newRow("no match") << "*.doc" << QStringList{};
    // The folder "sub" would match this pattern, so the empty result shows that folders are kept
    // out of the file list.
    QTest::newRow("folders are not files") << "s*" << QStringList{};
}

void GfileTest::typedPatterns()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, files);

    m_window->setFolder(m_folder);
    prepareFromMain();
    typePattern(typed);
    QCOMPARE(m_window->files(), files);
}

void GfileTest::pickingTheEntryBringsBackSav()
{
    m_window->setFolder(m_folder);
    prepareFromMain();
    typePattern("*.txt");
    QCOMPARE(m_window->files(), QStringList({"c.txt"}));

    auto *combo = control<QComboBox>("Combo1");
    combo->showPopup();
    QAbstractItemView *popup = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
    // This moves the highlight in the open list and does not choose yet; the Return key after it
    // makes the choice.
    popup->setCurrentIndex(popup->model()->index(0, 0));
    QTest::keyClick(popup, Qt::Key_Return);

    // The list may close a few turns of the event loop later, so the check is repeated until it
    // holds or times out.
    QTRY_VERIFY(!popup->window()->isVisible());
    QCOMPARE(combo->currentText(), QStringLiteral("*.sav"));
    QCOMPARE(m_window->pattern(), QStringLiteral("*.sav"));
    QCOMPARE(m_window->files(), QStringList({"a.sav", "B.SAV"}));
    // The typed "*.txt" must not have been added as an entry of its own.
    QCOMPARE(combo->count(), 1);
}

void GfileTest::clickingAFileFillsTheName()
{
    m_window->setFolder(m_folder);
    prepareFromMain();
    auto *files = control<QListWidget>("File1");
    QListWidgetItem *item = entry("File1", "B.SAV");
    QVERIFY(item);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(item).center());
    QCOMPARE(m_window->name(), m_folder + "/B.SAV");

    // Moving with the keys picks a file as well.
    QTest::keyClick(files, Qt::Key_Up);
    QCOMPARE(m_window->name(), m_folder + "/a.sav");

    // Return picks the selected file again, as a second click on it does.
    control<QLineEdit>("Text1")->clear();
    QTest::keyClick(files, Qt::Key_Return);
    QCOMPARE(m_window->name(), m_folder + "/a.sav");

    // After a new listing the keyboard's cursor stands on a file that is not selected yet.
    files->clearSelection();
    // NoUpdate moves the keyboard's cursor without selecting, so no file is selected when Return
    // is pressed. The item pointer from above still holds, since the folder was not listed again
    // in between.
    files->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    control<QLineEdit>("Text1")->clear();
    QTest::keyClick(files, Qt::Key_Return);
    QCOMPARE(m_window->name(), m_folder + "/B.SAV");
}

void GfileTest::clickInTheRootAddsNoSecondSlash()
{
    m_window->setFolder("/");
    QCOMPARE(m_window->folder(), QStringLiteral("/"));
    prepareFromMain();
    // The root seldom holds a "*.sav" file, so the pattern is widened to give the test something
    // to click.
    typePattern("*");
    const QStringList names = m_window->files();
    if (names.isEmpty())
        QSKIP("the root folder holds no visible file here");

    auto *files = control<QListWidget>("File1");
    QListWidgetItem *item = files->item(0);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(item).center());
    // Joining folder and name with a slash regardless would give "//" at the start here.
    QCOMPARE(m_window->name(), "/" + names.first());
}

void GfileTest::folderList()
{
    QVERIFY(QDir(m_folder).mkdir("Zeta"));
    QVERIFY(QDir(m_folder).mkdir("alpha"));
    // This folder is missing from the expected list below, so the test also fails if hidden
    // folders are shown.
    QVERIFY(QDir(m_folder).mkdir(".hidden"));
    m_window->setFolder(m_folder);

    // The path from the root down, one entry per level, then the subfolders by name.
    QStringList expected{"/"};
    // A folder "/tmp/x" gives the entries "/", "tmp" and "x". SkipEmptyParts drops the empty piece
    // before the first slash, which stands for the root already in the list.
    expected += m_folder.split('/', Qt::SkipEmptyParts);
    expected += QStringList{"alpha", "sub", "Zeta"};
    auto *dirs = control<QListWidget>("Dir1");
    QStringList shown;
    for (int row = 0; row < dirs->count(); ++row)
        shown.append(dirs->item(row)->text());
    QCOMPARE(shown, expected);
    QCOMPARE(dirs->currentItem()->text(), m_folder.section('/', -1));
}

void GfileTest::openingAFolderEmptiesTheName_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("files");

    // ".." stands for the entry of the level above the start.
    QTest::newRow("a subfolder") << ""
                                 << "sub"
                                 << "" << QStringList{"inner.sav"};
    // With start "sub" the window opens in the subfolder, and the empty target makes the folder of
    // the fixture the expected one, where "a.sav" and "B.SAV" are listed.
    QTest::newRow("the level above") << "sub"
                                     << ".."
                                     << "" << QStringList{"a.sav", "B.SAV"};
}

void GfileTest::openingAFolderEmptiesTheName()
{
    QFETCH(QString, start);
    QFETCH(QString, opened);
    QFETCH(QString, target);
    QFETCH(QStringList, files);

    const QString from = QDir::cleanPath(m_folder + "/" + start);
    const QString to =
        QDir::cleanPath(opened == ".." ? m_folder + "/" + target : from + "/" + opened);
    m_window->setFolder(from);
    prepareFromMain();
    auto *fileList = control<QListWidget>("File1");
    // Picking a file first fills the name box, so that its being empty later is a result of
    // opening the folder. Each start folder therefore needs at least one "*.sav" file.
    QTest::mouseClick(fileList->viewport(), Qt::LeftButton, {},
                      fileList->visualItemRect(fileList->item(0)).center());
    QVERIFY(!m_window->name().isEmpty());

    auto *dirs = control<QListWidget>("Dir1");
    // The level above has no ".." entry in the list; it is found under its own name, the last part
    // of the target path.
    QListWidgetItem *item = entry("Dir1", opened == ".." ? to.section('/', -1) : opened);
    QVERIFY(item);
    doubleClick(dirs, item);

    QCOMPARE(m_window->folder(), to);
    QCOMPARE(m_window->name(), QString());
    QCOMPARE(m_window->files(), files);

    // Enter on the folder's own entry changes nothing.
    QTest::keyClicks(control<QLineEdit>("Text1"), "x");
    dirs->setFocus();
    QCOMPARE(dirs->currentItem()->text(), to.section('/', -1));
    QTest::keyClick(dirs, Qt::Key_Return);
    QCOMPARE(m_window->folder(), to);
    QCOMPARE(m_window->name(), QStringLiteral("x"));
}

void GfileTest::missingFolderIsReportedAndKept()
{
    m_window->setFolder(m_folder);
    prepareFromMain();
    auto *fileList = control<QListWidget>("File1");
    QTest::mouseClick(fileList->viewport(), Qt::LeftButton, {},
                      fileList->visualItemRect(fileList->item(0)).center());
    // The name is noted before the failed opening, to check that the window keeps it, unlike a
    // successful opening, which empties the box.
    const QString name = m_window->name();

    // The subfolder goes away after the list showed it.
    QVERIFY(QDir(m_folder + "/sub").removeRecursively());
    auto *dirs = control<QListWidget>("Dir1");
    QListWidgetItem *item = entry("Dir1", "sub");
    QVERIFY(item);
    QString title;
    QString text;
    // This has to come before the double click, because the message box is open and waiting while
    // that call is still running.
    answerNextMessageBox(&title, &text);
    doubleClick(dirs, item);

    QCOMPARE(title, QStringLiteral("Ravolo Pro"));
    QVERIFY2(text.contains(m_folder + "/sub"), qPrintable(text));
    QCOMPARE(m_window->folder(), m_folder);
    QCOMPARE(m_window->name(), name);
    QCOMPARE(m_window->files(), QStringList({"a.sav", "B.SAV"}));
    QVERIFY(m_window->isVisible());
}

void GfileTest::changingTheDriveMovesTheFolder()
{
    // Needs a second volume that is safe to list besides the root: the working folder's
    // volume is listed even where the system hides it from the mounted ones.
    const QString other = [] {
        // Takes the first of three places whose volume is not mounted at "/". If all are on the
        // root volume the result is empty and the test is skipped.
        for (const QString &path : {QDir::tempPath(), QDir::homePath(), QString("/dev/shm")}) {
            const QString root = QStorageInfo(path).rootPath();
            if (!root.isEmpty() && root != "/")
                return root;
        }
        return QString();
    }();
    if (other.isEmpty())
        QSKIP("no second volume to change to");

    const QString working = QDir::currentPath();
    // The window takes its starting drive from the working folder when it is made, so the working
    // folder is moved just for that moment. It is put back at once because it belongs to the whole
    // process and other tests read it.
    QVERIFY(QDir::setCurrent(other));
    m_window = std::make_unique<Gfile>(m_main.get());
    QVERIFY(QDir::setCurrent(working));
    auto *drives = control<QComboBox>("Drive1");
    QCOMPARE(drives->currentText(), other);

    prepareFromMain();
    QTest::keyClicks(control<QLineEdit>("Text1"), "x");
    const int root = drives->findText("/");
    QVERIFY(root >= 0);
    // setCurrentIndex() sends currentIndexChanged but not activated, so the folder has to follow
    // the change of index itself.
    drives->setCurrentIndex(root);

    QCOMPARE(m_window->folder(), QStringLiteral("/"));
    QCOMPARE(m_window->name(), QString());
    QCOMPARE(m_window->files(),
             QDir("/").entryList({"*.sav"}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void GfileTest::closing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("name");

    QTest::newRow("OK untouched") << QString() << "Command1"
                                  << "OK"
                                  << "*.SAV";
    // The name box starts with "*.SAV" and the text is typed behind it, so "game1" gives
    // "*.SAVgame1". The window hands this on without correcting it.
    QTest::newRow("OK takes the name as typed") << "game1"
                                                << "Command1"
                                                << "OK"
                                                << "*.SAVgame1";
    QTest::newRow("Cancel leaves the name box") << "game1"
                                                << "Command2"
                                                << "Cancel"
                                                << "*.SAVgame1";
    QTest::newRow("Return in the name box acts as OK") << "game1"
                                                       << "Return"
                                                       << "OK"
                                                       << "*.SAVgame1";
    QTest::newRow("Escape acts as Cancel") << "game1"
                                           << "Escape"
                                           << "Cancel"
                                           << "*.SAVgame1";
    QTest::newRow("close by the window manager acts as Cancel")
        << QString() << QString() << "Cancel"
        << "*.SAV";
}

void GfileTest::closing()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, tag);
    QFETCH(QString, name);

    prepareFromMain();
    auto *box = control<QLineEdit>("Text1");
    box->setFocus();
    // Puts the cursor at the end with nothing selected, so that the typed text is added to what
    // the box holds and does not replace it.
    box->end(false);
    QTest::keyClicks(box, typed);
    // An empty value closes the window directly, "Return" and "Escape" are keys sent to the name
    // box, and other values are taken as the object name of a button to click.
    if (how.isEmpty())
        QVERIFY(m_window->close());
    else if (how == QLatin1String("Return"))
        QTest::keyClick(box, Qt::Key_Return);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(box, Qt::Key_Escape);
    else
        QTest::mouseClick(control<QPushButton>(qPrintable(how)), Qt::LeftButton);

    QVERIFY(!m_window->isVisible());
    // prepareFromMain() disabled the main widget, so closing the window must enable it again, by
    // whichever way it was closed.
    QVERIFY(m_main->isEnabled());
    QVERIFY(m_main->isVisible());
    QCOMPARE(m_window->tag(), tag);
    QCOMPARE(m_window->name(), name);
}

void GfileTest::keepsStateBetweenUses()
{
    m_window->setFolder(m_folder);
    prepareFromMain();
    typePattern("*.txt");
    auto *box = control<QLineEdit>("Text1");
    box->selectAll();
    // With the whole text selected, typing replaces it, so the box holds "mine.sav" without the
    // "*.SAV" it started with.
    QTest::keyClicks(box, "mine.sav");
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(m_window->tag(), QStringLiteral("Cancel"));

    // A file that appears while the window is hidden is listed at the next showing.
    touch(m_folder + "/d.txt");
    prepareFromMain(QStringLiteral("Load a saved game?"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Load a saved game?"));
    QCOMPARE(m_window->folder(), m_folder);
    QCOMPARE(m_window->pattern(), QStringLiteral("*.txt"));
    QCOMPARE(control<QComboBox>("Combo1")->currentText(), QStringLiteral("*.txt"));
    // The second prepare() must not add the "*.sav" entry again, nor put that pattern back in
    // place of the typed one.
    QCOMPARE(control<QComboBox>("Combo1")->count(), 1);
    QCOMPARE(m_window->files(), QStringList({"c.txt", "d.txt"}));
    QCOMPARE(m_window->name(), QStringLiteral("mine.sav"));
    // prepare() leaves the tag of the last closing in place, so its value tells nothing about the
    // current use until the window is closed again.
    QCOMPARE(m_window->tag(), QStringLiteral("Cancel"));
}

QTEST_MAIN(GfileTest)
#include "GfileTest.moc"
