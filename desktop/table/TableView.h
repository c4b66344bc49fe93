// The painted table: the presses, drags, releases, clicks and keyboard focus that it turns into
// the game's commands. TableGeometry knows where its elements lie, TablePainter draws them.
#pragma once

#include "core/Game.h"
#include "core/State.h"
#include "desktop/look/Layout.h"
#include "desktop/table/TableGeometry.h"

#include <QFont>
#include <QWidget>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class TableView : public QWidget
{
    Q_OBJECT

public:
    TableView(core::State &state, core::Game &game, QWidget *parent = nullptr);

    /// Where the elements lie, what lies at a point, the order of the keyboard focus.
    const TableGeometry &geometry() const { return m_geometry; }
    /// Where an element is drawn now, in pixels of this widget.
    QRect elementRect(const Element &element) const { return m_geometry.elementRect(element); }
    QRect flapRect(int n) const { return m_geometry.flapRect(n); }
    QRect dieRect(int d) const { return m_geometry.dieRect(d); }
    QRect tallyRect() const { return m_geometry.tallyRect(); }
    QRect conceedRect() const { return m_geometry.conceedRect(); }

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
    /// The focus goes back to the dice, where it was left elsewhere: a turn begins, or the
    /// player comes back from a window of the Files menu. The ring stays as it is for the
    /// mouse's player, who has none.
    void restartFocus();

    const QFont &windowFont() const { return m_geometry.windowFont(); }
    const core::State &state() const { return m_state; }

    /// What a click in the middle of `element` does: a die rolls, an enabled flap or rail
    /// number runs its command. Nothing while the window is disabled.
    void click(const Element &element);

    /// Press targets are at least this many pixels wide and high.
    static constexpr int MinTarget = TableGeometry::MinTarget;

signals:
    /// A command changed the state; the window refreshes what depends on it.
    void stateChanged();
    /// The keyboard focus moved to another element by Tab, or after a press of the mouse.
    void focusMoved();
    /// The focus went along with what a key did (a digit, "#", "%"), or left an element
    /// that no longer takes clicks: the element's news tells the move.
    void focusFollowed();
    /// The player asked to hear the focused element again.
    void repeatAsked();
    /// The window may have the keys again, after a box or another window had them, or a
    /// menu (`isAfterMenu`).
    void keysBack(bool isAfterMenu);
    /// A key asked the element for what it does not do now.
    void refused(const Element &element);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    /// The pointer is over the window's own surface: inside the client area, not on a label.
    bool isOverSurface(QPoint pos) const;
    void pressAt(QPoint pos);
    void releaseAt(QPoint pos);
    void endDrag();
    void commandDone();
    /// Runs Flap(n), Tally or Conceed for an enabled label.
    void runLabel(const Element &label);
    /// A focused element that no longer takes clicks hands the focus to the first one that
    /// does, in reading order; while the window is disabled the focus stays.
    void keepFocusAvailable();
    void setFocusElement(std::optional<Element> element, bool isMove = true);
    /// Brings the focus back to the dice when another turn has begun since the last call.
    void followTurn();

    core::State &m_state;
    core::Game &m_game;
    TableGeometry m_geometry;
    std::optional<Element> m_pressedLabel;
    /// Where the die press of the drag under way was, and whether the pointer left it since.
    QPoint m_pressPos;
    bool m_hasMoved = false;
    std::optional<Element> m_focus;
    /// The turn the focus last followed: the player, and the rounds that player had played.
    std::pair<std::string, std::string> m_turn;
};
