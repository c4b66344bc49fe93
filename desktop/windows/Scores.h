// The score board window: the header and one line per player.
#pragma once

#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QListWidget;
class ScoreLineDelegate;

/// A modeless top-level window; its close box and Escape only hide it.
class Scores : public QWidget
{
    Q_OBJECT

public:
    explicit Scores(QWidget *parent = nullptr);

    /// Replaces the list with `lines` (8-bit text) in their order and repaints it.
    void setLines(const std::vector<std::string> &lines);
    QStringList lines() const;
    /// The player who plays next, 1 to 4, whose line tells a screen reader so.
    void setNext(int player);

signals:
    /// The player closed the window: its close box or Escape.
    void closed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    /// Where the headings of the four figures start, in the list's viewport.
    QList<qreal> figureHeadings() const;
    /// Each line as a screen reader reads it: every figure after its heading's word.
    void describeLines();

    QLabel *m_Label1 = nullptr;
    QListWidget *m_List1 = nullptr;
    ScoreLineDelegate *m_delegate = nullptr;
    int m_next = 1;
};
