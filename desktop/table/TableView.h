// The painted table: where its elements lie (TablePainter draws them), and the presses, drags,
// releases, clicks and keyboard focus that it turns into the game's commands.
#pragma once

#include "core/Game.h"
#include "core/State.h"
#include "desktop/look/Layout.h"

#include <QFont>
#include <QWidget>

#include <optional>
#include <vector>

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
    /// Where a press on an element counts: a die and a rail number at least
    /// `MinTarget` square around what is drawn, every other label where it is drawn.
    QRect targetRect(const Element &element) const;
    /// The element whose target holds `pos`; dice first, then the rail numbers, then the
    /// labels from the front to the back.
    std::optional<Element> targetAt(QPoint pos) const;

    /// Elements in reading order, as the keyboard focus visits them: the dice, flaps 1 to 9,
    /// the number beside "%", the number beside "#".
    static const std::vector<Element> &focusOrder();
    /// Whether the element takes a click now: enabled (a die also visible), the window too.
    bool isAvailable(const Element &element) const;
    /// Whether the focus may rest on the element: an available label, or a die in view,
    /// which tells the roll after it has rolled.
    bool isFocusable(const Element &element) const;
    /// The element with the keyboard focus; nothing until Tab first moves it, or after a
    /// press of the mouse.
    std::optional<Element> focusElement() const { return m_focus; }
    /// The element a screen reader is told has the focus: the focused one, else die 1,
    /// which Space acts on then.
    Element readerFocus() const;
    /// Moves the focus to the next (or previous) focusable element, wrapping round.
    void moveFocus(bool forward);
    /// Space or Return: acts on the focused element, or rolls when none has the focus.
    void activate();
    /// A key that names an element (a digit, "#", "%"): the focus goes to it, and it acts
    /// as a click on it does.
    void pressKey(const Element &element);
    /// Has the table told again where the focus is and what the table holds: the focus goes
    /// to die 1, the readout of the table, unless it is on a die.
    void repeatState();

    const QFont &windowFont() const { return m_windowFont; }
    const QFont &numberFont() const { return m_numberFont; }
    const core::State &state() const { return m_state; }

    /// What a click in the middle of `element` does: a die rolls, an enabled flap or rail
    /// number runs its command. Nothing while the window is disabled.
    void click(const Element &element);

    /// Press targets are at least this many pixels wide and high.
    static constexpr int MinTarget = 16;

signals:
    /// A command changed the state; the window refreshes what depends on it.
    void stateChanged();
    /// The keyboard focus moved to another element.
    void focusMoved();
    /// The player asked to hear the focused element again.
    void repeatAsked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect railNumberRect(double left, const std::string &caption) const;
    /// The pointer is over the window's own surface: inside the client area, not on a label.
    bool isOverSurface(QPoint pos) const;
    void pressAt(QPoint pos);
    void releaseAt(QPoint pos);
    void endDrag();
    void commandDone();
    bool isLabelEnabled(const Element &element) const;
    /// Runs Flap(n), Tally or Conceed for an enabled label.
    void runLabel(const Element &label);
    /// A focused element that no longer takes clicks hands the focus to the first one that
    /// does, in reading order; while the window is disabled the focus stays.
    void keepFocusAvailable();
    void setFocusElement(std::optional<Element> element);

    core::State &m_state;
    core::Game &m_game;
    QFont m_windowFont;
    QFont m_numberFont;
    std::optional<Element> m_pressedLabel;
    /// Where the die press of the drag under way was, and whether the pointer left it since.
    QPoint m_pressPos;
    bool m_hasMoved = false;
    std::optional<Element> m_focus;
};
