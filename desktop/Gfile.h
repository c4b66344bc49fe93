// The file window: drive, folder and file lists, a pattern box and a name box.
#pragma once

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

    /// Points the folder list at `path`, as opening it in the list does.
    void setFolder(const QString &path);
    /// The folder list's folder.
    QString folder() const;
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
    bool pointFolderListAt(const QString &path);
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
    /// The folder list's folder.
    QString m_folder;
    /// The file list's folder and pattern.
    QString m_fileFolder;
    QString m_pattern;
    bool m_loaded = false;
};
