// The score board window: the header and one line per player.
#pragma once

#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

class QKeyEvent;
class QLabel;
class QListWidget;
class ScoreLineDelegate;

/// A modeless top-level window; its close box only hides it.
class Scores : public QWidget
{
    Q_OBJECT

public:
    explicit Scores(QWidget *parent = nullptr);

    /// Replaces the list with `lines` (8-bit text) in their order and repaints it.
    void setLines(const std::vector<std::string> &lines);
    QStringList lines() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    /// Where the headings of the four figures start, in the list's viewport.
    QList<qreal> figureHeadings() const;

    QLabel *m_Label1 = nullptr;
    QListWidget *m_List1 = nullptr;
    ScoreLineDelegate *m_delegate = nullptr;
};
