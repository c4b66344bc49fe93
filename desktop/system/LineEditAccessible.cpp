// The text boxes for assistive technology, told as one run of text.
#include "desktop/system/LineEditAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

/// A line edit as an editable text whose characters all share one run of attributes.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        // Objects connected to these signals count as controlled by the box in the relations it
        // reports.
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // The cast holds because lineEditFactory() makes this interface only for a QLineEdit. The
    // methods use the result unchecked, so the box must still be alive.
    QLineEdit *edit() const { return static_cast<QLineEdit *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        // QLineEdit::setText() also changes a read-only box, so the refusal has to be made here.
        if (!edit()->isReadOnly())
            edit()->setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.selectableText = true;
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Each base has its own address inside this object, and the caller gets a bare void
        // pointer: the cast to the exact interface must come first.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Text.
    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A box has one selection at most, numbered 0; without it both offsets stay 0.
        if (index != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        // With room for one selection only, adding one replaces the old.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        // Offsets become a start and a length: 2 to 5 selects three characters from 2.
        if (index == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        // A reversed range such as 4 to 3 would give mid() a length of -1, which means everything
        // to the end.
        if (startOffset > endOffset)
            return {};
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int offset) const override
    {
        // From the cursor's place, which takes the box's scrolling into account.
        const QString line = shown();
        const QFontMetrics metrics(edit()->font());
        const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int cursorAt = edit()->cursorPosition();
        // Measures from the cursor by the difference of two text widths. With characters 8 wide
        // and the cursor at offset 5 and x 60, offset 2 lies at 60 + 16 - 40 = 36.
        const int x = cursor.left() + metrics.horizontalAdvance(line.left(offset)) -
                      metrics.horizontalAdvance(line.left(cursorAt));
        const int width = metrics.horizontalAdvance(line.mid(offset, 1));
        const QRect local(x, cursor.top(), width, cursor.height());
        // The rectangle so far is in the box's own coordinates; assistive technology expects the
        // screen's.
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // The whole line in one plain run; none past its end.
        const int count = characterCount();
        // The offset just after the last character is accepted, since the cursor can stand there:
        // in a text of five, 5 gets the run 0 to 5, and 6 gets -1 for both ends.
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = count;
        return {};
    }

    // Editable text.
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    // An empty range replaces nothing, so this inserts: "x" at 2 turns "abcd" into "abxcd".
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (edit()->isReadOnly() || startOffset < 0 || endOffset < startOffset)
            return;
        // Edits the real text, not shown(), or a password's marks would be written into it.
        // Setting the whole line also moves the cursor to its end and clears the undo history.
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    /// The text as the box shows it: a password's marks, not its characters.
    QString shown() const
    {
        return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText();
    }
};

/// A box reached by Tab selects its text as it takes the focus, which a screen reader hears
/// as the selection of an unfocused box, and then once more with the focus. The selection
/// is made just after the focus instead: the box is then heard once, whole and selected.
class SelectAfterFocus : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Installed on the application, this filter sees the events of all its objects, so it
        // leaves early unless the focus arrives while assistive technology is active.
        if (event->type() != QEvent::FocusIn || !QAccessible::isActive())
            return false;
        auto *edit = qobject_cast<QLineEdit *>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool selects = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                             reason == Qt::ShortcutFocusReason;
        // A selection already made is kept, and a box with an input mask is left to Qt, which
        // places the cursor by the mask instead of selecting.
        if (edit == nullptr || !selects || edit->hasSelectedText() || !edit->inputMask().isEmpty())
            return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        // The replacement event passes through this filter too, but its reason is not one that
        // selects, so it reaches the box and does not loop.
        QCoreApplication::sendEvent(edit, &plain);
        // Runs once control is back in the event loop. The focus may have moved on by then, hence
        // the second look.
        QTimer::singleShot(0, edit, [edit = QPointer<QLineEdit>(edit)] {
            if (edit && edit->hasFocus())
                edit->selectAll();
        });
        // Stops the original event, whose reason would make the box select its text at once.
        return true;
    }
};

QAccessibleInterface *lineEditFactory(const QString &className, QObject *object)
{
    // Qt asks by class name, going up through the base classes, so a subclass without an interface
    // of its own also arrives here as "QLineEdit". Null leaves the object to other factories.
    if (className == QLatin1String("QLineEdit"))
        if (auto *edit = qobject_cast<QLineEdit *>(object))
            return new LineEditAccessible(edit);
    return nullptr;
}

} // namespace

void installLineEditAccessible()
{
    static const bool isInstalled = [] {
        QAccessible::installFactory(lineEditFactory);
        // The filter belongs to the application object, which must therefore exist before the
        // first call. The static value keeps later calls from adding a second filter.
        qApp->installEventFilter(new SelectAfterFocus(qApp));
        return true;
    }();
    Q_UNUSED(isInstalled);
}
