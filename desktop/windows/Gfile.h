// The file window: drive, folder and file lists, a pattern box and a name box.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>

class QCloseEvent;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;

/// A top-level window without a parent, so it stays usable while the main window is disabled.
/// OK (or Return in the name box) and Cancel (or Escape) hide it, set its tag and enable the main
/// window again; it is never destroyed between uses, so drive, folder, pattern and name box are
/// kept for the next save or load.
class Gfile : public QWidget
{
    Q_OBJECT

public:
    explicit Gfile(QWidget *mainWindow);

    /// Sets the title (the first call also loads the window), refreshes the file list and
    /// shows the window.
    void prepare(const QString &title);
    /// "" until the first OK or Cancel, then the button last used: "OK" or "Cancel".
    QString tag() const;
    /// The name box's text.
    QString name() const;
    /// The name box's name by its real bytes: a file picked from the list, or a name typed
    /// after the file list's folder, keeps the bytes of that name and folder.
    QByteArray nameBytes() const;

    /// Points the folder list at `path`, as opening it in the list does.
    void setFolder(const QString &path);
    void setFolderPath(const QByteArray &path);
    /// The folder list's folder as shown, and by its real bytes.
    QString folder() const;
    QByteArray folderPath() const;
    /// The file list's pattern: wildcards, several separated by ";".
    QString pattern() const;
    /// The file list's entries.
    QStringList files() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void load();
    void fillDrives();
    void driveChanged(int index);
    static QString driveOf(const QByteArray &path);
    bool pointFolderListAt(const QByteArray &path);
    void showFolderList();
    void folderChanged();
    void setPattern(const QString &pattern);
    void refreshFiles();
    void takeSelectedFile();
    void finish(const QString &tag);

    QWidget *m_mainWindow;
    QListWidget *m_File1 = nullptr;
    QListWidget *m_Dir1 = nullptr;
    QComboBox *m_Drive1 = nullptr;
    QLineEdit *m_Text1 = nullptr;
    QPushButton *m_Command1 = nullptr;
    QPushButton *m_Command2 = nullptr;
    QComboBox *m_Combo1 = nullptr;

    QString m_tag;
    /// The drive list's drive: a mount point.
    QString m_drive;
    /// The folder list's folder, by its bytes and as shown.
    QByteArray m_folderPath;
    QString m_folder;
    /// The file list's folder and pattern.
    QByteArray m_fileFolderPath;
    QString m_fileFolder;
    QString m_pattern;
    /// The file last picked from the list, by its bytes and as the name box showed it.
    QByteArray m_picked;
    QString m_pickedShown;
    bool m_loaded = false;
};
