// The coach's bar chart: the chance of every final score, 0 to 45, with the expected score
// marked; a screen reader hears it in words.
#pragma once

#include "core/Coach.h"

#include <QWidget>

class CoachChart : public QWidget
{
    Q_OBJECT

public:
    explicit CoachChart(QWidget *parent = nullptr);

    /// Shows `finals` with the expected score `expected` (both in units of 1 / Scale);
    /// `words` is what a screen reader hears.
    void setFinals(const core::Finals &finals, std::int64_t expected, const QString &words);
    const core::Finals &finals() const { return m_finals; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// The width of one score's bar, and the room below the bars for the scale.
    int barWidth() const;

    core::Finals m_finals{};
    std::int64_t m_expected = 0;
};
