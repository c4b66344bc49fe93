// The players window: layout, the Clear and "vs PC" handlers, and the closing buttons.
#include "desktop/windows/Gplayer.h"

#include "desktop/look/FlatStyle.h"
#include "desktop/look/Twips.h"
#include "desktop/system/Windowing.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include <limits>

namespace {

// An empty picture, so the frame shows no icon even when the application has one.
QIcon noIcon()
{
    QPixmap blank(16, 16);
    // A new pixmap's contents are undefined until it is filled, so the fill is what makes the icon
    // transparent.
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

// `left` is in twips. All three buttons share one row and one size, so only their left edges
// differ.
QPushButton *button(QWidget *window, const char *name, const QString &caption, double left)
{
    auto *b = new QPushButton(caption, window);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(twipsRect(left, 3000, 1332, 372));
    // Not a default button, yet Enter presses it while it has the focus.
    b->setDefault(false);
    b->setAutoDefault(true);
    return b;
}

} // namespace

Gplayer::Gplayer(QWidget *mainWindow) : QWidget(nullptr), m_mainWindow(mainWindow)
{
    setWindowTitle(tr("Select players"));
    // CustomizeWindowHint drops the default frame decorations, so the title and the close button
    // have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(noIcon());
    setGeometry(twipsRect(2940, 2400, 6375, 3630));
    // Fixes the size that setGeometry has just set, so it must come after it.
    setFixedSize(size());
    keepFixedSize(*this);

    QPalette pal = palette();
    // All three channels are C0, so this grey reads the same in either byte order.
    pal.setColor(QPalette::Window, bgrColor(0x00C0C0C0));
    setPalette(pal);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);

    // Created in keyboard order: the hidden template, the labels, then the focusable controls.
    m_Pname[0] = new QLineEdit(QStringLiteral(" vs Computer"), this);
    m_Pname[0]->setObjectName(QStringLiteral("Pname0"));
    m_Pname[0]->setGeometry(twipsRect(240, 120, 252, 252));
    m_Pname[0]->setFrame(false);
    m_Pname[0]->setEnabled(false);
    // Hidden and disabled, but boxes() still copies its text, so index 0 of the result holds " vs
    // Computer".
    m_Pname[0]->hide();

    for (int i = 0; i < 3; ++i) {
        m_Label1[i] = new QLabel(tr("Player %1").arg(i + 1), this);
        m_Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        m_Label1[i]->setGeometry(twipsRect(1680, 480 + 480 * i, 1332, 252));
        m_Label1[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    for (int i = 1; i <= 4; ++i) {
        m_Pname[i] = new QLineEdit(this);
        m_Pname[i]->setObjectName(QStringLiteral("Pname%1").arg(i));
        // Boxes 1 to 3 stand level with their labels at 480, 960 and 1440; the fourth breaks the
        // step (2160, not 1920) to stand level with the "vs PC" box.
        m_Pname[i]->setGeometry(twipsRect(3240, i < 4 ? 480 * i : 2160, 1692, 288));
        // Lifts QLineEdit's default limit of 32767 characters.
        m_Pname[i]->setMaxLength(std::numeric_limits<int>::max());
        makeFlat(m_Pname[i]);
    }
    // A screen reader names each box by the label beside it; the fourth has none.
    for (int i = 0; i < 3; ++i)
        m_Label1[i]->setBuddy(m_Pname[i + 1]);
    m_Pname[4]->setAccessibleName(tr("Computer's name"));
    m_Pname[1]->setText(QStringLiteral("Rookie"));
    m_Pname[4]->setText(QStringLiteral("Dibo"));
    // Matches the unticked "vs PC" box: toggled fires only on a change, so the starting state is
    // set by hand.
    m_Pname[4]->setEnabled(false);

    m_Command1 = button(this, "Command1", tr("OK"), 480);
    m_Command2 = button(this, "Command2", tr("Clear"), 2520);
    m_Command3 = button(this, "Command3", tr("Cancel"), 4560);
    QPalette buttonPal = m_Command1->palette();
    buttonPal.setColor(QPalette::Button, QApplication::palette().color(QPalette::Base));
    for (QPushButton *b : {m_Command1, m_Command2, m_Command3}) {
        b->setPalette(buttonPal);
        makeFlat(b);
    }

    m_Check1 = new QCheckBox(tr("vs PC"), this);
    m_Check1->setObjectName(QStringLiteral("Check1"));
    m_Check1->setGeometry(twipsRect(2160, 2160, 852, 252));

    // Each call puts its second widget right after its first, so the pairs must run from the head
    // of the chain on. Tab skips the computer's box while it is disabled.
    QWidget::setTabOrder(m_Pname[4], m_Command1);
    QWidget::setTabOrder(m_Command1, m_Command2);
    QWidget::setTabOrder(m_Command2, m_Command3);
    QWidget::setTabOrder(m_Command3, m_Check1);
    QWidget::setTabOrder(m_Check1, m_Pname[1]);
    QWidget::setTabOrder(m_Pname[1], m_Pname[2]);
    QWidget::setTabOrder(m_Pname[2], m_Pname[3]);

    connect(m_Command1, &QPushButton::clicked, this, [this] { finish(false); });
    connect(m_Command2, &QPushButton::clicked, this, &Gplayer::clearNames);
    connect(m_Command3, &QPushButton::clicked, this, [this] { finish(true); });
    connect(m_Check1, &QCheckBox::toggled, m_Pname[4], &QLineEdit::setEnabled);
}

// Returns as soon as the window is shown; the outcome is read later through boxes().
void Gplayer::open()
{
    // Without this, an earlier Cancel would still show in boxes().
    m_cancelled = false;
    tieToMainWindow(*this, *m_mainWindow);
    show();
    raise();
    activateWindow();
    // Only the first opening puts the focus on OK; later ones leave it where it was.
    if (!m_opened) {
        m_opened = true;
        m_Command1->setFocus();
    }
}

core::PlayerBoxes Gplayer::boxes() const
{
    core::PlayerBoxes result;
    for (std::size_t i = 0; i < m_Pname.size(); ++i)
        result.Pname[i] = toGameText(m_Pname[i]->text());
    // The fourth name is copied even while its box is disabled, so this flag alone tells whether
    // "vs PC" is ticked.
    result.vsPc = m_Check1->isChecked();
    result.isCancelled = m_cancelled;
    return result;
}

// finish() runs only while the window is visible: a close that arrives after OK has hidden it
// leaves m_cancelled false.
void Gplayer::closeEvent(QCloseEvent *event)
{
    // The close box stands for Cancel, so the waiting main window is enabled again.
    if (isVisible())
        finish(true);
    event->accept();
}

void Gplayer::keyPressEvent(QKeyEvent *event)
{
    // Escape with a modifier held goes on to QWidget and does not cancel.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        finish(true);
        return;
    }
    QWidget::keyPressEvent(event);
}

void Gplayer::clearNames()
{
    // Starts at 1 to spare the template's text. The computer's name is cleared too, even while
    // disabled; the tick stays.
    for (int i = 1; i <= 4; ++i)
        m_Pname[i]->clear();
}

void Gplayer::finish(bool cancelled)
{
    // Stored before the main window is enabled, so code that waits for that finds the right mark
    // in boxes().
    m_cancelled = cancelled;
    hide();
    if (m_mainWindow) {
        m_mainWindow->setEnabled(true);
        m_mainWindow->show();
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
}
