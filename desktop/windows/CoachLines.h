// The lines of the coach's window: a line of text, and a row of a table, each in the Tab
// order and read by a screen reader as one line.
#pragma once

#include <QLabel>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <QFocusEvent>
#include <QPainter>

#include <algorithm>
#include <functional>

/// Draws the style's focus frame around `widget`.
void paintCoachFocus(QWidget &widget, QPainter &painter);

// A line of the window: in the Tab order, read with its heading.
class CoachLine : public QLabel
{
public:
    explicit CoachLine(QWidget *parent) : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setFocusPolicy(Qt::StrongFocus);
        // Room for ink past the lines, which scales between whole ones round into view.
        setContentsMargins(2, 3, 2, 4);
    }

    void setLine(const QString &heading, const QString &text)
    {
        setText(text);
        setAccessibleName(heading + QStringLiteral(": ") + text);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(this);
            paintCoachFocus(*this, painter);
        }
    }
};

// A row of a table: a label a cell, in columns that the rows of the table share. A header row
// takes no focus; the others are read as one line each.
class CoachRow : public QWidget
{
public:
    CoachRow(QWidget *parent, bool isHeader, int index) : QWidget(parent), m_index(index)
    {
        setFocusPolicy(isHeader ? Qt::NoFocus : Qt::StrongFocus);
        if (isHeader) {
            QFont bold = font();
            bold.setBold(true);
            setFont(bold);
        }
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    std::function<void(int)> onEnter;
    std::function<void(int)> onFocus;
    std::function<void()> onLeave;

    /// The cells, and the line a screen reader reads for the row. Numbers stand
    /// right-aligned in their column where `right` says so.
    void setCells(const QStringList &cells, const QString &spoken, const QList<bool> &right)
    {
        while (m_cells.size() < cells.size()) {
            auto *cell = new QLabel(this);
            cell->setTextFormat(Qt::PlainText);
            cell->setAttribute(Qt::WA_TransparentForMouseEvents);
            // A "J"'s hook stands left of where its advance starts.
            cell->setContentsMargins(2, 1, 2, 1);
            cell->show();
            m_cells << cell;
        }
        for (qsizetype i = 0; i < m_cells.size(); ++i) {
            m_cells[i]->setText(i < cells.size() ? cells[i] : QString());
            const bool isRight = i < right.size() && right[i];
            m_cells[i]->setAlignment(Qt::AlignVCenter | (isRight ? Qt::AlignRight : Qt::AlignLeft));
            m_cells[i]->setVisible(i < cells.size() && !cells[i].isEmpty());
        }
        setAccessibleName(spoken);
    }
    /// The width each cell needs.
    QList<int> cellWidths() const
    {
        QList<int> widths;
        for (const QLabel *cell : m_cells)
            widths << (cell->isVisibleTo(this) ? cell->sizeHint().width() : 0);
        return widths;
    }
    /// Where each column starts, and where the last one ends.
    void setColumns(const QList<int> &starts)
    {
        for (qsizetype i = 0; i < m_cells.size() && i + 1 < starts.size(); ++i)
            m_cells[i]->setGeometry(starts[i], 1, starts[i + 1] - starts[i] - gap(),
                                    m_cells[i]->sizeHint().height() + 2);
    }
    int gap() const { return fontMetrics().horizontalAdvance(QStringLiteral("  ")); }

    QSize sizeHint() const override
    {
        int height = fontMetrics().height();
        for (const QLabel *cell : m_cells)
            height = std::max(height, cell->sizeHint().height());
        return {0, height + 4};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (hasFocus()) {
            QPainter painter(this);
            paintCoachFocus(*this, painter);
        }
    }
    void enterEvent(QEnterEvent *) override
    {
        if (onEnter)
            onEnter(m_index);
    }
    void leaveEvent(QEvent *) override
    {
        if (onLeave)
            onLeave();
    }
    void focusInEvent(QFocusEvent *event) override
    {
        QWidget::focusInEvent(event);
        update();
        if (onFocus)
            onFocus(m_index);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QWidget::focusOutEvent(event);
        update();
    }

private:
    int m_index;
    QList<QLabel *> m_cells;
};
