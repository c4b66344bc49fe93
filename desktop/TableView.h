// The painted table: draws the state's elements back to front and turns presses, drags,
// releases and clicks into the game's commands.
#pragma once

#include "core/Game.h"
#include "core/State.h"
#include "desktop/Layout.h"

#include <QFont>
#include <QWidget>

#include <optional>

class TableView : public QWidget
{
    Q_OBJECT

public:
    TableView(core::State &state, core::Game &game, QWidget *parent = nullptr);

    /// Where an element is drawn now, in pixels of this widget.
    QRect elementRect(const Element &element) const;
    QRect flapRect(int n) const;
    QRect dieRect(int d) const;
    QRect tallyRect() const;
    QRect conceedRect() const;

    /// The topmost element that takes the mouse at `pos`: a label where it is drawn, a die
    /// only while visible and enabled. Nothing means the window's own surface.
    std::optional<Element> elementAt(QPoint pos) const;

    const QFont &windowFont() const { return m_windowFont; }
    const core::State &state() const { return m_state; }

    /// What a click in the middle of `element` does: a die rolls, an enabled flap or rail
    /// number runs its command. Nothing while the window is disabled.
    void click(const Element &element);

signals:
    /// A command changed the state; the window refreshes what depends on it.
    void stateChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void paintElement(QPainter &painter, const Element &element) const;
    void paintRail(QPainter &painter, const QRect &place) const;
    QRect railNumberRect(double left, const std::string &caption) const;
    void paintLabelText(QPainter &painter, const QRect &rect, const QString &text,
                        const QColor &colour, int flags, bool isEnabled) const;
    /// The pointer is over the window's own surface: inside the client area, not on a label.
    bool isOverSurface(QPoint pos) const;
    void endDrag();
    void commandDone();
    bool isLabelEnabled(const Element &element) const;
    /// Runs Flap(n), Tally or Conceed for an enabled label.
    void runLabel(const Element &label);

    core::State &m_state;
    core::Game &m_game;
    QFont m_windowFont;
    QFont m_numberFont;
    std::optional<Element> m_pressedLabel;
    /// Where the die press of the drag under way was, and whether the pointer left it since.
    QPoint m_pressPos;
    bool m_hasMoved = false;
};
