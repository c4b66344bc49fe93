// Window-test helpers: answering message boxes that a command opens and waits on.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

/// A message box as the user saw it.
struct SeenBox
{
    QString title;
    QString text;
    bool isBoardEnabled = true;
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
        seen.push_back({box->windowTitle(), box->text(), m_board->isEnabled()});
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

/// Runs `action` from the event loop once the current command waits, so a test can act in
/// a secondary window while the command's yielding wait is under way.
inline void whenWaiting(std::function<void()> action)
{
    QTimer::singleShot(0, std::move(action));
}
