// Window-test helpers: answering message boxes that a command opens and waits on.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

/// A message box as the user saw it.
struct SeenBox
{
    QString title;
    QString text;
    bool isBoardEnabled = true;
    /// The captions of its buttons, left to right as the box lays them out.
    QStringList buttons;
};

/// Answers every message box that opens while it lives: OK, unless `answers` says otherwise
/// for that box (in order), and records what each box showed.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(QWidget *board, std::vector<QMessageBox::StandardButton> answers = {})
        : m_board(board), m_answers(std::move(answers))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    std::vector<SeenBox> seen;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        QStringList captions;
        for (QAbstractButton *button : box->buttons())
            captions << button->text();
        seen.push_back({box->windowTitle(), box->text(), m_board->isEnabled(), captions});
        QMessageBox::StandardButton answer = QMessageBox::Ok;
        if (m_next < m_answers.size())
            answer = m_answers[m_next++];
        QAbstractButton *button = box->button(answer);
        if (button == nullptr)
            button = box->button(QMessageBox::Ok);
        button->click();
    }

    QWidget *m_board;
    std::vector<QMessageBox::StandardButton> m_answers;
    std::size_t m_next = 0;
    QTimer m_timer;
};

/// Acts in a secondary window once a command has shown it and waits on it. Should the
/// command still wait long after, the window is closed and the main window enabled, so a
/// fault fails the test instead of hanging it.
class WindowAction
{
public:
    WindowAction(QWidget *window, QWidget *board, std::function<void()> action)
        : m_window(window), m_board(board), m_action(std::move(action))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start(5);
        m_watchdog.setSingleShot(true);
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] {
            timedOut = true;
            m_window->close();
            m_board->setEnabled(true);
        });
        m_watchdog.start(20000);
    }

    bool ran = false;
    bool timedOut = false;
    /// The window's title and the main window's state when the action began.
    QString title;
    bool wasBoardEnabled = true;

private:
    void poll()
    {
        if (!m_window->isVisible())
            return;
        m_poll.stop();
        ran = true;
        title = m_window->windowTitle();
        wasBoardEnabled = m_board->isEnabled();
        m_action();
    }

    QWidget *m_window;
    QWidget *m_board;
    std::function<void()> m_action;
    QTimer m_poll;
    QTimer m_watchdog;
};

/// Runs `action` from the event loop once the current command waits, so a test can act in
/// a secondary window while the command's yielding wait is under way.
inline void whenWaiting(std::function<void()> action)
{
    QTimer::singleShot(0, std::move(action));
}
