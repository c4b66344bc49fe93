// The players window: up to four names and the "vs PC" box for a new game.
#pragma once

#include "core/NewGame.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

/// A top-level window without a parent, so it stays usable while the main window is disabled.
/// OK, Cancel, Escape and the close box hide it and enable the main window again; it is never
/// destroyed between uses, so the names are kept for the next new game.
class Gplayer : public QWidget
{
    Q_OBJECT

public:
    explicit Gplayer(QWidget *mainWindow);

    /// Shows the window and clears the cancelled mark.
    void open();
    /// The boxes, the tick and whether the window was cancelled.
    core::PlayerBoxes boxes() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void clearNames();
    void finish(bool cancelled);

    QWidget *m_mainWindow;
    std::array<QLabel *, 3> m_Label1{};
    /// Index 0 is the hidden template, 1 to 4 the name boxes.
    std::array<QLineEdit *, 5> m_Pname{};
    QCheckBox *m_Check1 = nullptr;
    QPushButton *m_Command1 = nullptr;
    QPushButton *m_Command2 = nullptr;
    QPushButton *m_Command3 = nullptr;
    bool m_cancelled = false;
    bool m_opened = false;
};
