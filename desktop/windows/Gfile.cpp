// The file window: its layout and the handlers that tie the drive, folder and file lists.
#include "desktop/windows/Gfile.h"

#include "core/Host.h"
#include "desktop/look/FlatStyle.h"
#include "desktop/look/Twips.h"
#include "desktop/system/FileNames.h"
#include "desktop/system/Windowing.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace {

/// A folder entry's path, or a file entry's name, by its real bytes.
constexpr int PathRole = Qt::UserRole;
constexpr int LevelRole = Qt::UserRole + 1;

// Indents each folder list entry by its depth below the root.
class FolderLevelDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        opt.rect.setLeft(opt.rect.left() + indent(index));
        QStyledItemDelegate::paint(painter, opt, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        return QSize(hint.width() + indent(index), hint.height());
    }

private:
    static int indent(const QModelIndex &index) { return 8 * index.data(LevelRole).toInt(); }
};

// An empty picture, so the frame shows no icon even when the application has one.
QIcon noIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

// `name` inside `folder`, with no second "/" after the root.
QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QPalette blackOnWhite(QPalette pal)
{
    pal.setColor(QPalette::Base, bgrColor(0x00FFFFFF));
    pal.setColor(QPalette::Text, bgrColor(0x00000000));
    pal.setColor(QPalette::Button, bgrColor(0x00FFFFFF));
    pal.setColor(QPalette::ButtonText, bgrColor(0x00000000));
    // The lists' scroll-bar arrows take this colour: black like the text, not the window's
    // yellow, which hardly shows on their grey.
    pal.setColor(QPalette::WindowText, bgrColor(0x00000000));
    return pal;
}

QPushButton *button(QWidget *window, const char *name, const QString &caption, double left,
                    unsigned int colour)
{
    auto *b = new QPushButton(caption, window);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(twipsRect(left, 4725, 1572, 372));
    // Not a default button, yet Enter presses it while it has the focus.
    b->setDefault(false);
    b->setAutoDefault(true);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, bgrColor(colour));
    // The window's text colour keeps the caption readable on the dark green.
    pal.setColor(QPalette::ButtonText, bgrColor(0x0000FFFF));
    b->setPalette(pal);
    return b;
}

} // namespace

Gfile::Gfile(QWidget *mainWindow) : QWidget(nullptr), m_mainWindow(mainWindow)
{
    setWindowTitle(tr("Files"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowIcon(noIcon());
    setGeometry(twipsRect(2670, 1830, 6300, 5595));
    setFixedSize(size());
    keepFixedSize(*this);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgrColor(0x00C0C0C0));
    pal.setColor(QPalette::WindowText, bgrColor(0x0000FFFF));
    setPalette(pal);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);

    // Created in keyboard order.
    m_File1 = new QListWidget(this);
    m_File1->setObjectName(QStringLiteral("File1"));
    m_File1->setGeometry(twipsRect(3240, 675, 2580, 2955));

    m_Dir1 = new QListWidget(this);
    m_Dir1->setObjectName(QStringLiteral("Dir1"));
    m_Dir1->setGeometry(twipsRect(405, 675, 2580, 2955));
    m_Dir1->setItemDelegate(new FolderLevelDelegate(m_Dir1));

    m_Drive1 = new QComboBox(this);
    m_Drive1->setObjectName(QStringLiteral("Drive1"));
    m_Drive1->setGeometry(twipsRect(405, 270, 2580, 315));

    m_Text1 = new QLineEdit(QStringLiteral("*.SAV"), this);
    m_Text1->setObjectName(QStringLiteral("Text1"));
    m_Text1->setGeometry(twipsRect(810, 4185, 4470, 285));

    m_Command1 = button(this, "Command1", tr("OK"), 1350, 0x00004000);
    m_Command2 = button(this, "Command2", tr("Cancel"), 3240, 0x00008000);

    m_Combo1 = new QComboBox(this);
    m_Combo1->setObjectName(QStringLiteral("Combo1"));
    m_Combo1->setGeometry(twipsRect(3240, 270, 2580, 315));
    m_Combo1->setEditable(true);
    // A plain pattern box: no completion, and Enter adds no entry.
    m_Combo1->setCompleter(nullptr);
    m_Combo1->setInsertPolicy(QComboBox::NoInsert);
    m_Combo1->setEditText(QStringLiteral("*.sav"));

    const QList<QWidget *> boxes{m_File1, m_Dir1, m_Drive1, m_Text1, m_Combo1};
    for (QWidget *w : boxes) {
        w->setPalette(blackOnWhite(w->palette()));
        makeFlat(w);
    }
    makeFlat(m_Command1);
    makeFlat(m_Command2);

    // A screen reader names a drop-down box by its label, not by its accessible name: the
    // two boxes get labels that are never shown.
    for (const auto &[box, name] : {std::pair{m_Drive1, tr("Drives")}, {m_Combo1, tr("Pattern")}}) {
        auto *label = new QLabel(name, this);
        label->setBuddy(box);
        label->hide();
    }
    m_Text1->setAccessibleName(tr("File name"));

    QWidget::setTabOrder(m_File1, m_Dir1);
    QWidget::setTabOrder(m_Dir1, m_Drive1);
    QWidget::setTabOrder(m_Drive1, m_Text1);
    QWidget::setTabOrder(m_Text1, m_Command1);
    QWidget::setTabOrder(m_Command1, m_Command2);
    QWidget::setTabOrder(m_Command2, m_Combo1);

    // Until the window is loaded, the file list shows every file of the working folder.
    m_folderPath = cleanFolderPath(workingFolder());
    m_folder = shownFileName(m_folderPath);
    m_fileFolderPath = m_folderPath;
    m_fileFolder = m_folder;
    m_pattern = QStringLiteral("*");
    m_drive = driveOf(m_folderPath);
    fillDrives();
    showFolderList();
    refreshFiles();

    connect(m_Drive1, &QComboBox::currentIndexChanged, this, &Gfile::driveChanged);
    connect(m_Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const QByteArray path = item->data(PathRole).toByteArray();
        if (path != m_folderPath)
            pointFolderListAt(path);
    });
    // Typed text only: picking the entry sets the text without this signal.
    connect(m_Combo1->lineEdit(), &QLineEdit::textEdited, this, &Gfile::setPattern);
    // Picking the entry brings back the list's first pattern; setting it lists the files anew.
    connect(m_Combo1, &QComboBox::activated, this, [this] { setPattern(m_Combo1->itemText(0)); });
    connect(m_File1, &QListWidget::itemClicked, this, &Gfile::takeSelectedFile);
    // Return on a file is the keyboard's click: it picks the file under the keyboard's cursor,
    // which a new listing leaves unselected.
    connect(m_File1, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        m_File1->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
        takeSelectedFile();
    });
    connect(m_File1, &QListWidget::itemSelectionChanged, this, &Gfile::takeSelectedFile);
    connect(m_Command1, &QPushButton::clicked, this, [this] { finish(QStringLiteral("OK")); });
    connect(m_Text1, &QLineEdit::returnPressed, this, [this] { finish(QStringLiteral("OK")); });
    connect(m_Command2, &QPushButton::clicked, this, [this] { finish(QStringLiteral("Cancel")); });
}

void Gfile::prepare(const QString &title)
{
    setWindowTitle(title);
    const bool first = !m_loaded;
    if (first)
        load();
    fillDrives();
    refreshFiles();
    tieToMainWindow(*this, *m_mainWindow);
    show();
    raise();
    activateWindow();
    if (first)
        m_File1->setFocus();
}

QString Gfile::tag() const
{
    return m_tag;
}

QString Gfile::name() const
{
    return m_Text1->text();
}

QByteArray Gfile::nameBytes() const
{
    const QString text = m_Text1->text();
    if (!m_picked.isEmpty() && text == m_pickedShown)
        return m_picked;
    // A name typed after the file list's folder lies in that folder, whatever its bytes.
    const QString inFolder =
        m_fileFolder.endsWith(QLatin1Char('/')) ? m_fileFolder : m_fileFolder + QLatin1Char('/');
    if (text.startsWith(inFolder))
        return joinedPath(m_fileFolderPath, text.mid(inFolder.size()).toUtf8());
    return text.toLocal8Bit();
}

void Gfile::setFolder(const QString &path)
{
    setFolderPath(QFile::encodeName(path));
}

void Gfile::setFolderPath(const QByteArray &path)
{
    const QByteArray clean = cleanFolderPath(path);
    if (clean == m_folderPath)
        showFolderList();
    else
        pointFolderListAt(clean);
}

QString Gfile::folder() const
{
    return m_folder;
}

QByteArray Gfile::folderPath() const
{
    return m_folderPath;
}

QString Gfile::pattern() const
{
    return m_pattern;
}

QStringList Gfile::files() const
{
    QStringList names;
    for (int row = 0; row < m_File1->count(); ++row)
        names.append(m_File1->item(row)->text());
    return names;
}

void Gfile::closeEvent(QCloseEvent *event)
{
    // The window has no close box; a close by the window manager counts as Cancel.
    if (isVisible())
        finish(QStringLiteral("Cancel"));
    event->accept();
}

void Gfile::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        finish(QStringLiteral("Cancel"));
        return;
    }
    QWidget::keyPressEvent(event);
}

void Gfile::load()
{
    m_loaded = true;
    // prepare() lists the files right after this.
    m_pattern = QStringLiteral("*.sav");
    m_Combo1->addItem(QStringLiteral("*.sav"));
}

void Gfile::fillDrives()
{
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            roots.append(volume.rootPath());
    }
    if (!roots.contains(m_drive))
        roots.append(m_drive);
    roots.removeDuplicates();
    roots.sort();

    const QSignalBlocker blocker(m_Drive1);
    m_Drive1->clear();
    m_Drive1->addItems(roots);
    m_Drive1->setCurrentIndex(static_cast<int>(roots.indexOf(m_drive)));
}

QString Gfile::driveOf(const QByteArray &path)
{
    const QStorageInfo own(QFile::decodeName(path));
    if (own.isValid() && !own.rootPath().isEmpty())
        return own.rootPath();
    // A path that does not decode: the volume whose mount point leads it the longest way.
    QString drive = QStringLiteral("/");
    qsizetype longest = 0;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QByteArray root = QFile::encodeName(volume.rootPath());
        const bool holds = path == root || path.startsWith(root.endsWith('/') ? root : root + '/');
        if (holds && root.size() > longest) {
            longest = root.size();
            drive = volume.rootPath();
        }
    }
    return drive;
}

void Gfile::driveChanged(int index)
{
    const QString root = m_Drive1->itemText(index);
    if (pointFolderListAt(QFile::encodeName(root))) {
        m_drive = root;
        return;
    }
    // The folder list cannot follow: the drive list goes back to its drive.
    const QSignalBlocker blocker(m_Drive1);
    m_Drive1->setCurrentIndex(m_Drive1->findText(m_drive));
}

bool Gfile::pointFolderListAt(const QByteArray &path)
{
    const QByteArray clean = cleanFolderPath(path);
    if (!isOpenableFolder(clean)) {
        QMessageBox::warning(this, QString::fromLatin1(core::AppTitle),
                             tr("The folder %1 cannot be opened.").arg(shownFileName(clean)));
        return false;
    }
    const bool changed = clean != m_folderPath;
    m_folderPath = clean;
    m_folder = shownFileName(clean);
    showFolderList();
    if (changed)
        folderChanged();
    return true;
}

void Gfile::showFolderList()
{
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [this](const QIcon &icon, const QString &text, const QByteArray &path, int level) {
        auto *item = new QListWidgetItem(icon, text, m_Dir1);
        item->setData(PathRole, path);
        item->setData(LevelRole, level);
        return item;
    };

    m_Dir1->clear();
    // The folder's path from the root down, one entry per level, then its subfolders.
    QByteArray path = QByteArrayLiteral("/");
    QListWidgetItem *current = add(openIcon, QStringLiteral("/"), path, 0);
    const QList<QByteArray> parts = m_folderPath.split('/');
    int level = 0;
    for (const QByteArray &part : parts) {
        if (part.isEmpty())
            continue;
        path = joinedPath(path, part);
        current = add(openIcon, shownFileName(part), path, ++level);
    }
    for (const FolderEntry &entry : folderEntries(m_folderPath, true))
        add(closedIcon, entry.shown, joinedPath(m_folderPath, entry.name), level + 1);
    m_Dir1->setCurrentItem(current);
    m_Dir1->setAccessibleName(tr("Folders in %1").arg(QDir::toNativeSeparators(m_folder)));
}

void Gfile::folderChanged()
{
    m_fileFolderPath = m_folderPath;
    m_fileFolder = m_folder;
    refreshFiles();
    m_Text1->clear();
}

void Gfile::setPattern(const QString &pattern)
{
    m_pattern = pattern;
    refreshFiles();
}

void Gfile::refreshFiles()
{
    // Wildcards matched ignoring case, against the names as shown.
    QList<QRegularExpression> filters;
    for (const QString &part : m_pattern.split(QLatin1Char(';'))) {
        const QString filter = part.trimmed();
        if (!filter.isEmpty())
            filters.append(QRegularExpression::fromWildcard(filter, Qt::CaseInsensitive));
    }
    m_File1->clear();
    for (const FolderEntry &entry : folderEntries(m_fileFolderPath, false)) {
        const bool matches = std::any_of(filters.cbegin(), filters.cend(), [&](const auto &filter) {
            return filter.match(entry.shown).hasMatch();
        });
        if (!matches)
            continue;
        auto *item = new QListWidgetItem(entry.shown, m_File1);
        item->setData(PathRole, entry.name);
    }
    m_File1->setAccessibleName(tr("Files in %1").arg(QDir::toNativeSeparators(m_fileFolder)));
}

void Gfile::takeSelectedFile()
{
    const QList<QListWidgetItem *> selected = m_File1->selectedItems();
    if (selected.isEmpty())
        return;
    // The name box shows the name; the name's real bytes are kept for as long as it does.
    m_picked = joinedPath(m_fileFolderPath, selected.first()->data(PathRole).toByteArray());
    m_pickedShown = joined(m_fileFolder, selected.first()->text());
    m_Text1->setText(m_pickedShown);
}

void Gfile::finish(const QString &tag)
{
    hide();
    m_tag = tag;
    if (m_mainWindow) {
        m_mainWindow->setEnabled(true);
        m_mainWindow->show();
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
}
