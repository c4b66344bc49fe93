// The score board window, with list lines whose tab jumps to a column past the longest name.
#include "desktop/Scores.h"

#include "core/ScoreLines.h"
#include "desktop/Twips.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

// Paints a list line with its tabs expanded to a tab stop that the window sets.
class ScoreLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only stores the distance and schedules no repaint, so the caller must refresh the view
    // afterwards. setLines() does this by refilling the list and updating its viewport.
    void setTabStop(qreal distance) { m_tabStop = distance; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // The text is kept aside before it is cleared in the option. Left in place, the style
        // would draw it too, under the text laid out here.
        const QString text = opt.text;
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // Background, selection and focus as the style draws them; the text is ours.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        // The same margin that sizeHint() adds on both sides. If the two differed, the text would
        // be cut off or sit off its place.
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget)
                                   .adjusted(textMargin(widget), 0, -textMargin(widget), 0);
        QTextLayout layout(text, opt.font, painter->device());
        const qreal height = lay(layout);
        // Disabled takes precedence over active, so a selected line in a window without focus
        // takes HighlightedText from the Inactive group.
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active)
                                               ? QPalette::Normal
                                               : QPalette::Inactive;
        const QPalette::ColorRole role =
            (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        // The view hands the same painter to the next line, so the clip and pen set here must not
        // outlast this one.
        painter->save();
        painter->setClipRect(textRect);
        painter->setPen(opt.palette.color(group, role));
        layout.draw(painter,
                    QPointF(textRect.left(), textRect.top() + (textRect.height() - height) / 2));
        painter->restore();
    }

    // The height comes from the base class. The width is replaced, because the base class knows
    // nothing of m_tabStop and would measure the tabs differently from what paint() draws.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QSize hint = QStyledItemDelegate::sizeHint(option, index);
        QTextLayout layout(opt.text, opt.font);
        lay(layout);
        const int width = static_cast<int>(std::ceil(layout.lineAt(0).naturalTextWidth())) +
                          2 * textMargin(opt.widget);
        hint.setWidth(width);
        return hint;
    }

private:
    static int textMargin(const QWidget *widget)
    {
        const QStyle *style = widget ? widget->style() : QApplication::style();
        return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    }

    // Lays out one unwrapped line with the tab stops; returns its height.
    qreal lay(QTextLayout &layout) const
    {
        // The option has to be set before beginLayout() for the line to be broken and measured
        // with it. NoWrap keeps everything on the single line that is created, however long it is.
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::NoWrap);
        textOption.setTabStopDistance(m_tabStop);
        layout.setTextOption(textOption);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLeadingIncluded(true);
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        return line.height();
    }

    // In use until the first setLines() works out a stop from the names.
    qreal m_tabStop = 80;
};

namespace {

// An empty picture, so the frame shows no icon even when the application has one.
QIcon noIcon()
{
    // A null icon would let the window fall back to the application's icon, so this one needs a
    // real pixmap. A new QPixmap has undefined contents, hence the fill.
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
    // Qt::Dialog keeps this a window of its own even with a parent. CustomizeWindowHint drops the
    // default decorations, leaving just the title bar and close box named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(noIcon());
    // At 15 twips to the pixel this is 293 by 145 pixels at (19, 111). The size is frozen on the
    // next line, so the geometry has to be set first.
    setGeometry(twipsRect(285, 1665, 4395, 2175));
    setFixedSize(size());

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
    // Blue comes first in these values: 80, FF, 80 is a light green. The list's E0FFFF below has
    // blue E0 with full green and red, a pale yellow.
    labelPal.setColor(QPalette::WindowText, bgrColor(0x0080FF80));
    m_Label1->setPalette(labelPal);

    m_List1 = new QListWidget(this);
    m_List1->setObjectName(QStringLiteral("List1"));
    m_List1->setGeometry(twipsRect(135, 270, 4065, 1410));
    m_List1->setFont(boldFont("Comic Sans MS", 12));
    // The lines must stay in the order setLines() receives them.
    m_List1->setSortingEnabled(false);
    QPalette listPal = m_List1->palette();
    listPal.setColor(QPalette::Base, bgrColor(0x00000000));
    listPal.setColor(QPalette::Text, bgrColor(0x00E0FFFF));
    m_List1->setPalette(listPal);
    // A view does not own its delegate, so the list is also made its parent and deletes it.
    m_delegate = new ScoreLineDelegate(m_List1);
    m_List1->setItemDelegate(m_delegate);
}

void Scores::setLines(const std::vector<std::string> &lines)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string &line : lines)
        texts.append(fromGameText(line));

    // One column for the figures, just past the longest name.
    const QFontMetricsF metrics(m_List1->font());
    // Just the part before the first tab is measured; a line without a tab counts whole. With no
    // lines this stays 0 and the stop is two spaces wide.
    qreal widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text.section(QLatin1Char('\t'), 0, 0)));
    // With names 60 and 95 pixels wide and two spaces taking 8, the stop is 103, and the first
    // figure of both lines starts there. Later tabs go to multiples of it, such as 206. It is set
    // before the items are added so that their size hints already use it.
    m_delegate->setTabStop(widest + metrics.horizontalAdvance(QStringLiteral("  ")));

    m_List1->clear();
    m_List1->addItems(texts);
    m_List1->viewport()->update();
}

// Reads the texts back from the list itself, top to bottom, with their tabs still in them.
QStringList Scores::lines() const
{
    QStringList result;
    for (int row = 0; row < m_List1->count(); ++row)
        result.append(m_List1->item(row)->text());
    return result;
}
