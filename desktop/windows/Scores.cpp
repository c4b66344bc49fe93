// The score board window, with list lines laid out in columns under the header's words.
#include "desktop/windows/Scores.h"

#include "core/ScoreLines.h"
#include "desktop/look/FlatStyle.h"
#include "desktop/look/Twips.h"
#include "desktop/system/Windowing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// A list line in pieces: the name, then each figure with the " - " that follows it.
struct LinePieces
{
    QString name;
    QStringList figures;
};

LinePieces piecesOf(const QString &line)
{
    LinePieces pieces;
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    pieces.name = line.left(tab);
    if (tab < 0)
        return pieces;
    const QString separator = QStringLiteral(" - ");
    qsizetype from = tab + 1;
    while (from < line.size()) {
        const qsizetype at = line.indexOf(separator, from);
        const qsizetype end = at < 0 ? line.size() : at + separator.size();
        pieces.figures.append(line.mid(from, end - from));
        from = end;
    }
    return pieces;
}

} // namespace

// Paints a list line as a row of a table: the tab jumps to the first figure's column, and
// every figure starts at its own column, under its heading. A column never starts before
// the widest entry of the column on its left has ended, so the figures stay in order when
// a name or a figure is too wide for its heading.
class ScoreLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    /// `headings`: where the figures' headings start, in the list's viewport; `lines`: every
    /// line of the list, whose widest entries move the columns.
    void setTable(const QList<qreal> &headings, const QStringList &lines, const QFont &font)
    {
        m_headings = headings;
        m_widest.clear();
        const QFontMetricsF metrics(font);
        m_blank = metrics.horizontalAdvance(QLatin1Char(' '));
        for (const QString &line : lines) {
            const LinePieces pieces = piecesOf(line);
            widen(0, metrics.horizontalAdvance(pieces.name));
            for (qsizetype i = 0; i < pieces.figures.size(); ++i)
                widen(i + 1, metrics.horizontalAdvance(pieces.figures[i]));
        }
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // Background, selection and focus as the style draws them; the text is ours.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget)
                                   .adjusted(textMargin(widget), 0, -textMargin(widget), 0);
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active)
                                               ? QPalette::Normal
                                               : QPalette::Inactive;
        const QPalette::ColorRole role =
            (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        const QFontMetricsF metrics(opt.font, painter->device());
        const qreal baseline =
            textRect.top() + (textRect.height() - metrics.height()) / 2 + metrics.ascent();
        painter->save();
        painter->setClipRect(textRect);
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, role));
        const LinePieces pieces = piecesOf(text);
        painter->drawText(QPointF(textRect.left(), baseline), pieces.name);
        qreal pen = textRect.left() + metrics.horizontalAdvance(pieces.name);
        const QList<qreal> starts = columns(textRect.left());
        for (qsizetype i = 0; i < pieces.figures.size(); ++i) {
            const qreal x = std::max(i < starts.size() ? starts[i] : pen, pen);
            painter->drawText(QPointF(x, baseline), pieces.figures[i]);
            pen = x + metrics.horizontalAdvance(pieces.figures[i]);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QSize hint = QStyledItemDelegate::sizeHint(option, index);
        const QFontMetricsF metrics(opt.font);
        const LinePieces pieces = piecesOf(opt.text);
        const int margin = textMargin(opt.widget);
        qreal pen = margin + metrics.horizontalAdvance(pieces.name);
        const QList<qreal> starts = columns(margin);
        for (qsizetype i = 0; i < pieces.figures.size(); ++i) {
            pen = std::max(i < starts.size() ? starts[i] : pen, pen) +
                  metrics.horizontalAdvance(pieces.figures[i]);
        }
        hint.setWidth(static_cast<int>(std::ceil(pen)) + margin);
        return hint;
    }

private:
    static int textMargin(const QWidget *widget)
    {
        const QStyle *style = widget ? widget->style() : QApplication::style();
        return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    }

    void widen(qsizetype column, qreal width)
    {
        if (m_widest.size() <= column)
            m_widest.resize(column + 1, 0);
        m_widest[column] = std::max(m_widest[column], width);
    }

    // Where each figure column starts, for lines whose names start at `left`. The first
    // column stands a blank past the widest name at least.
    QList<qreal> columns(qreal left) const
    {
        QList<qreal> starts;
        qreal pen = left + (m_widest.isEmpty() ? 0 : m_widest[0]) + m_blank;
        for (qsizetype i = 1; i < m_widest.size(); ++i) {
            const qreal heading = i - 1 < m_headings.size() ? m_headings[i - 1] : pen;
            const qreal start = std::max(heading, pen);
            starts.append(start);
            pen = start + m_widest[i];
        }
        return starts;
    }

    QList<qreal> m_headings;
    QList<qreal> m_widest;
    qreal m_blank = 0;
};

namespace {

/// The text of `bytes`, or of only its two ends around an ellipsis when it is far longer
/// than a line shows: converting mebibytes took longer than the rest of a refill.
QString shownEnds(std::string_view bytes)
{
    constexpr std::size_t Ends = 8 * 1024;
    if (bytes.size() <= 2 * Ends)
        return fromGameText(std::string(bytes));
    // A character cut at either end stands beside the ellipsis, which the elision widens.
    return fromGameText(std::string(bytes.substr(0, Ends))) + QChar(0x2026) +
           fromGameText(std::string(bytes.substr(bytes.size() - Ends)));
}

// An empty picture, so the frame shows no icon even when the application has one.
QIcon noIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

QFont boldFont(const char *family, qreal points)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

} // namespace

Scores::Scores(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(tr("Score board"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(noIcon());
    setGeometry(twipsRect(285, 1665, 4395, 2175));
    setFixedSize(size());
    keepFixedSize(*this);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgrColor(0x00000000));
    pal.setColor(QPalette::WindowText, bgrColor(0x00FFFFFF));
    setPalette(pal);
    setFont(boldFont("Times New Roman", 18));

    m_Label1 = new QLabel(QCoreApplication::translate("Scores", core::ScoreHeader), this);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_Label1->setTextFormat(Qt::PlainText);
    m_Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_Label1->setGeometry(twipsRect(270, 0, 5145, 255));
    m_Label1->setFont(boldFont("Small Fonts", 6));
    QPalette labelPal = m_Label1->palette();
    labelPal.setColor(QPalette::WindowText, bgrColor(0x0080FF80));
    m_Label1->setPalette(labelPal);

    m_List1 = new QListWidget(this);
    m_List1->setObjectName(QStringLiteral("List1"));
    m_List1->setGeometry(twipsRect(135, 270, 4065, 1410));
    m_List1->setFont(boldFont("Comic Sans MS", 12));
    m_List1->setSortingEnabled(false);
    makeFlat(m_List1);
    QPalette listPal = m_List1->palette();
    listPal.setColor(QPalette::Base, bgrColor(0x00000000));
    listPal.setColor(QPalette::Text, bgrColor(0x00E0FFFF));
    m_List1->setPalette(listPal);
    m_delegate = new ScoreLineDelegate(m_List1);
    m_List1->setItemDelegate(m_delegate);
}

void Scores::setLines(const std::vector<std::string> &lines)
{
    // A name or a figure too long for the list is shortened in the middle: a loaded file may
    // hold a mebibyte in every cell, and laying that out froze the window.
    const QFontMetrics metrics(m_List1->font());
    const int width = m_List1->width() - 2 * m_List1->frameWidth();
    const std::string_view separator = " - ";
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string &line : lines) {
        const std::string_view whole(line);
        const std::size_t tab = whole.find('\t');
        QString text = elidedMiddle(shownEnds(whole.substr(0, tab)), metrics, width * 3 / 5);
        if (tab != std::string_view::npos) {
            text += QLatin1Char('\t');
            for (std::size_t from = tab + 1; from < whole.size();) {
                const std::size_t at = whole.find(separator, from);
                const std::size_t end = at == std::string_view::npos ? whole.size() : at;
                text += elidedMiddle(shownEnds(whole.substr(from, end - from)), metrics, width / 5);
                if (at == std::string_view::npos)
                    break;
                text += QString::fromLatin1(separator.data(), separator.size());
                from = at + separator.size();
            }
        }
        texts.append(text);
    }

    m_delegate->setTable(figureHeadings(), texts, m_List1->font());
    m_List1->clear();
    m_List1->addItems(texts);
    describeLines();
    m_List1->viewport()->update();
}

void Scores::setNext(int player)
{
    if (player == m_next)
        return;
    m_next = player;
    describeLines();
}

void Scores::describeLines()
{
    const QStringList headings = m_Label1->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int row = 0; row < m_List1->count(); ++row) {
        QListWidgetItem *item = m_List1->item(row);
        const LinePieces pieces = piecesOf(item->text());
        QStringList figures;
        for (qsizetype i = 0; i < pieces.figures.size(); ++i) {
            const QString figure = pieces.figures[i].chopped(
                pieces.figures[i].endsWith(QStringLiteral(" - ")) ? 3 : 0);
            // An empty figure is not read.
            if (figure.trimmed().isEmpty())
                continue;
            figures << (i + 1 < headings.size() ? headings[i + 1] + QLatin1Char(' ') + figure
                                                : figure);
        }
        QString text = figures.isEmpty() ? pieces.name
                                         : pieces.name + QStringLiteral(": ") +
                                               figures.join(QStringLiteral(", "));
        if (row + 1 == m_next)
            text = tr("%1, next to play").arg(text);
        item->setData(Qt::AccessibleTextRole, text);
    }
}

QList<qreal> Scores::figureHeadings() const
{
    // The header's words after "Player", where the label draws them, seen from the list.
    const QString header = m_Label1->text();
    const QFontMetricsF metrics(m_Label1->font(), m_Label1);
    const qreal origin = m_Label1->contentsRect().left() + m_Label1->mapTo(this, QPoint(0, 0)).x() -
                         m_List1->viewport()->mapTo(this, QPoint(0, 0)).x();
    QList<qreal> starts;
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (header[i] != QLatin1Char(' ') && (i == 0 || header[i - 1] == QLatin1Char(' ')))
            starts.append(origin + metrics.horizontalAdvance(header.left(i)));
    }
    // The first word heads the names.
    if (!starts.isEmpty())
        starts.removeFirst();
    return starts;
}

QStringList Scores::lines() const
{
    QStringList result;
    for (int row = 0; row < m_List1->count(); ++row)
        result.append(m_List1->item(row)->text());
    return result;
}

void Scores::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed();
}

void Scores::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window as its close box does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
