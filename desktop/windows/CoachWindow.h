// The coach's window beside the table: the advice for the board as it stands, every way to
// match the roll, the finals drawn, the last grade, the last round's review and the totals.
#pragma once

#include "core/CoachAdvice.h"
#include "core/Grades.h"
#include "core/State.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class CoachChart;
class CoachLine;
class CoachRow;
class QLabel;
class QVBoxLayout;

/// A modeless top-level window; its close box and Escape hand it back (see closed() and
/// keysBack()). Every line is in the Tab order, and Up and Down move between them too.
class CoachWindow : public QWidget
{
    Q_OBJECT

public:
    /// Both must outlive the window.
    CoachWindow(const core::State &state, const core::Grades &grades, QWidget *parent = nullptr);
    ~CoachWindow() override;

    /// Brings the window up to date with the state and the grades; cheap when nothing that
    /// it shows has changed, and nothing while it is hidden.
    void refresh();
    /// Places the window beside `table`'s frame, on the side away from the score board (the
    /// right), or on the left where the screen has no room on the right.
    void placeBeside(const QWidget &table);

    /// Takes the keys, on the line that had them last or else the first.
    void takeKeys();

    /// What the window shows, line by line, as a screen reader reads them: each line after
    /// its heading.
    QStringList spokenLines() const;
    /// The choice whose finals the chart shows: under the pointer, else with the focus, else
    /// the best.
    int chartChoice() const { return m_chartChoice; }
    CoachChart *chart() const { return m_chart; }

signals:
    /// The close box.
    void closed();
    /// Escape: the keys go back to the table.
    void keysBack();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// What the window shows depends on these alone.
    QString signature() const;
    void rebuild();
    void showChart();
    /// Lays the cells of `rows` out in columns under `header`.
    void alignColumns(CoachRow *header, const std::vector<CoachRow *> &rows);
    CoachRow *choiceRow(std::size_t index);
    CoachRow *totalsRow(std::size_t index);

    const core::State &m_state;
    const core::Grades &m_grades;
    core::CoachAdvice m_advice;
    QString m_shown;
    int m_chartChoice = 0;
    int m_hoveredChoice = -1;
    const QWidget *m_table = nullptr;

    /// Puts the grade, the review and the totals beside the rest, or under it.
    void arrange(bool twoColumns);
    bool m_isTwoColumns = false;
    std::vector<QWidget *> m_rightWidgets;

    QVBoxLayout *m_layout = nullptr;
    QVBoxLayout *m_right = nullptr;
    QLabel *m_adviceHeading = nullptr;
    std::vector<CoachLine *> m_adviceLines;
    QLabel *m_choicesHeading = nullptr;
    CoachRow *m_choicesHeader = nullptr;
    std::vector<CoachRow *> m_choiceRows;
    QWidget *m_choices = nullptr;
    QLabel *m_chartHeading = nullptr;
    CoachChart *m_chart = nullptr;
    CoachLine *m_chartCaption = nullptr;
    QLabel *m_gradeHeading = nullptr;
    CoachLine *m_gradeLine = nullptr;
    QLabel *m_reviewHeading = nullptr;
    std::vector<CoachLine *> m_reviewLines;
    QLabel *m_totalsHeading = nullptr;
    CoachRow *m_totalsHeader = nullptr;
    std::vector<CoachRow *> m_totalsRows;
    QWidget *m_totals = nullptr;
};
