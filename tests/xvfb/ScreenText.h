// Finding a window's texts on the screen: each control's ink, told from everything else by
// drawing its text once more in its background's colour, and the same text drawn alone.
#pragma once

#include "ByHand.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QtTest>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

/// Logical pixels of the screen to the device pixels the X server holds.
inline qreal screenRatio()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

/// The device pixels a widget paints for the logical `rect` (global): its edges rounded.
inline QRect toDevice(const QRect &rect)
{
    const qreal s = screenRatio();
    const auto round = [](qreal v) { return static_cast<int>(std::lround(v)); };
    return QRect(QPoint(round(rect.left() * s), round(rect.top() * s)),
                 QPoint(round((rect.right() + 1) * s) - 1, round((rect.bottom() + 1) * s) - 1));
}

inline QRect globalRect(const QWidget *widget, const QRect &local)
{
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

/// The whole screen in device pixels, once two looks a little apart agree: a window just
/// shown, moved or repainted may reach the X server a moment late.
inline QImage settledScreen()
{
    QImage last;
    QDeadlineTimer deadline(3000);
    for (;;) {
        QApplication::processEvents();
        QImage shot = screenShot();
        shot.setDevicePixelRatio(1);
        if (shot == last || deadline.hasExpired())
            return shot;
        last = shot;
        QTest::qWait(40);
    }
}

/// The whole screen in device pixels once it shows `window` as the window paints itself now:
/// its client area on the screen is its own rendering, pixel for pixel. Empty when it does not
/// within a few seconds.
inline QImage screenShowing(QWidget *window)
{
    QDeadlineTimer deadline(5000);
    for (;;) {
        QApplication::processEvents();
        QImage painted = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        painted.setDevicePixelRatio(1);
        QImage shot = screenShot();
        shot.setDevicePixelRatio(1);
        // Where the window's size falls between device pixels, its rendering has a row and a
        // column more than the server shows, and the last ones shown may differ from it: the
        // last row and column are left out.
        const QRect area = toDevice(window->geometry());
        const QRect inside(QPoint(0, 0), area.size() - QSize(1, 1));
        if (shot.copy(inside.translated(area.topLeft())) == painted.copy(inside))
            return shot;
        if (deadline.hasExpired())
            return {};
        QTest::qWait(40);
    }
}

/// Keeps every control of a window from taking the focus while it lives, so that no focus
/// frame or blinking caret is on the screen: activating the window would otherwise hand the
/// focus to its first control again, whenever that happens.
class NoFocus
{
public:
    explicit NoFocus(QWidget *window) : m_focus(window->focusWidget())
    {
        for (QWidget *w : window->findChildren<QWidget *>()) {
            m_policies.emplace_back(w, w->focusPolicy());
            w->setFocusPolicy(Qt::NoFocus);
        }
        // The window's own focus too, which it hands over when it is activated.
        if (m_focus)
            m_focus->clearFocus();
        if (QWidget *focus = QApplication::focusWidget(); focus && focus->window() == window)
            focus->clearFocus();
    }
    ~NoFocus()
    {
        for (auto &[widget, policy] : m_policies)
            if (widget)
                widget->setFocusPolicy(policy);
        if (m_focus)
            m_focus->setFocus();
    }
    NoFocus(const NoFocus &) = delete;
    NoFocus &operator=(const NoFocus &) = delete;

private:
    QPointer<QWidget> m_focus;
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> m_policies;
};

/// One text as the player should see it: where it is drawn, what it says and in which font.
struct TextPiece
{
    QString text;
    QRect clip; // global, logical: where the control draws it
    QFont font;
    int flags = 0;     // as for QPainter::drawText; 0: not compared with the text alone
    int wrapWidth = 0; // logical, for word-wrapped text
    QColor colour;     // the text's, and what it is drawn on
    QColor background;
};

/// A control that shows text, and the pieces of text it shows.
struct TextControl
{
    QWidget *widget = nullptr;
    QString what;
    std::vector<TextPiece> pieces;
};

inline QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

inline QColor colour(const QWidget *widget, QPalette::ColorRole role)
{
    return widget->palette().color(widget->isActiveWindow() ? QPalette::Active : QPalette::Inactive,
                                   role);
}

/// The visible controls of `window` that show text, and what each shows.
inline std::vector<TextControl> textControls(QWidget *window)
{
    std::vector<TextControl> controls;
    const auto name = [](QWidget *w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName();
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        TextControl control{w, name(w), {}};
        const QRect whole = globalRect(w, w->rect());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty())
                continue;
            const int margin = label->margin();
            const QRect contents = label->contentsRect().adjusted(margin, margin, -margin, -margin);
            const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
            control.pieces.push_back({label->text(), whole, label->font(),
                                      int(label->alignment()) | wrap | Qt::TextExpandTabs,
                                      contents.width(), colour(label, QPalette::WindowText),
                                      colour(label, QPalette::Window)});
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->text().isEmpty())
                continue;
            control.pieces.push_back(
                {withoutMnemonic(button->text()), whole, button->font(),
                 Qt::AlignLeft | Qt::AlignTop, 0, colour(button, QPalette::ButtonText),
                 colour(button, qobject_cast<QPushButton *>(button) ? QPalette::Button
                                                                    : QPalette::Window)});
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // The box of a drop-down list counts as the list's.
            if (edit->text().isEmpty() || qobject_cast<QComboBox *>(edit->parentWidget()))
                continue;
            control.pieces.push_back({edit->text(), globalRect(edit, edit->rect()), edit->font(),
                                      Qt::AlignLeft | Qt::AlignTop, 0, colour(edit, QPalette::Text),
                                      colour(edit, QPalette::Base)});
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            control.pieces.push_back({combo->currentText(), whole, combo->font(), 0, 0, {}, {}});
        } else if (auto *list = qobject_cast<QListWidget *>(w)) {
            const QRect view = globalRect(list->viewport(), list->viewport()->rect());
            for (int row = 0; row < list->count(); ++row) {
                const QRect item = list->visualItemRect(list->item(row));
                const QRect place = globalRect(list->viewport(), item) & view;
                if (!place.isEmpty())
                    control.pieces.push_back(
                        {list->item(row)->text(), place, list->font(), 0, 0, {}, {}});
            }
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            for (QAction *action : bar->actions())
                control.pieces.push_back(
                    {withoutMnemonic(action->text()), globalRect(bar, bar->actionGeometry(action)),
                     bar->font(), Qt::AlignLeft | Qt::AlignTop, 0,
                     colour(bar, QPalette::ButtonText), colour(bar, QPalette::Button)});
        }
        if (!control.pieces.empty())
            controls.push_back(control);
    }
    return controls;
}

/// Draws `control`'s text in its background's colours, or as it was.
inline void hideText(QWidget *widget, std::optional<QPalette> &saved)
{
    if (saved) {
        widget->setPalette(*saved);
        saved.reset();
        return;
    }
    saved = widget->palette();
    QPalette p = *saved;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::WindowText, p.color(group, QPalette::Window));
        p.setColor(group, QPalette::ButtonText, p.color(group, QPalette::Button));
        p.setColor(group, QPalette::Text, p.color(group, QPalette::Base));
        p.setColor(group, QPalette::HighlightedText, p.color(group, QPalette::Highlight));
    }
    widget->setPalette(p);
}

/// The device pixels at which two shots of the screen differ.
using Ink = std::vector<QPoint>;

inline Ink difference(const QImage &a, const QImage &b, const QRect &area)
{
    Ink ink;
    const QRect r = area & a.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ink.push_back({x, y});
    return ink;
}

inline QRect boundingBox(const Ink &ink)
{
    QRect box;
    for (const QPoint &p : ink)
        box |= QRect(p, QSize(1, 1));
    return box;
}

/// The heights of the ink's lines, top to bottom: rows of device pixels with ink, parted
/// by at least one empty row.
inline std::vector<int> inkLines(const Ink &ink)
{
    const QRect box = boundingBox(ink);
    std::vector<bool> rows(static_cast<std::size_t>(std::max(box.height(), 0)));
    for (const QPoint &p : ink)
        rows[static_cast<std::size_t>(p.y() - box.top())] = true;
    std::vector<int> lines;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        if (!rows[y])
            continue;
        if (y == 0 || !rows[y - 1])
            lines.push_back(0);
        ++lines.back();
    }
    return lines;
}

/// The ink of a text drawn alone, starting at one fraction of a device pixel.
struct AloneInk
{
    int width = 0;
    std::vector<int> lines;
};

/// `piece` drawn alone in its colours at the screen's ratio, once for each fraction of a
/// device pixel at which a logical pixel may start.
inline std::vector<AloneInk> drawnAlone(const TextPiece &piece)
{
    const qreal s = screenRatio();
    const QFontMetrics metrics(piece.font);
    const int width = std::max(
        piece.wrapWidth > 0 ? piece.wrapWidth : metrics.horizontalAdvance(piece.text) + 2, 1);
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 10000), piece.flags, piece.text);
    const int pad = 8;
    std::vector<AloneInk> drawn;
    for (const qreal phase : {0.0, 0.25, 0.5, 0.75}) {
        QImage image(((QSizeF(width, bounds.height()) + QSizeF(2 * pad, 2 * pad)) * s).toSize(),
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(s);
        image.fill(piece.background);
        {
            QPainter painter(&image);
            painter.setFont(piece.font);
            painter.setPen(piece.colour);
            const QPointF at(pad + phase / s, pad + phase / s);
            painter.drawText(QRectF(at, QSizeF(width, bounds.height() + pad)), piece.flags,
                             piece.text);
        }
        Ink ink;
        const QRgb background = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background)
                    ink.push_back({x, y});
        drawn.push_back({boundingBox(ink).width(), inkLines(ink)});
    }
    return drawn;
}

inline QString describe(const std::vector<int> &values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}
