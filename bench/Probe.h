// Shared by the start-up probes: the moment of a widget's first paint and the memory then,
// and the idle states the driver measures.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

namespace probe {

inline long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

/// VmRSS of this process, in KiB.
inline long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

/// Tells the driver one line and makes sure it goes out at once.
inline void say(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

/// At the first paint of the widget it watches, says "painted <monotonic ns> <VmRSS KiB>"
/// and then runs `next` from the event loop.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *widget, std::function<void()> next) : m_next(std::move(next))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            const long long now = monotonicNanoseconds();
            say("painted " + std::to_string(now) + " " + std::to_string(residentKiB()));
            QTimer::singleShot(0, m_next);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_next;
    bool m_seen = false;
};

/// What a probe does after its first paint: "startup" ends the program; any other state is
/// set up by `open` and, once its window is up, reported with "ready"; the program then
/// waits until the driver ends it.
inline std::function<void()> afterPaint(const QString &state,
                                        std::function<void(const QString &)> open)
{
    return [state, open = std::move(open)] {
        if (state == QLatin1String("startup")) {
            QApplication::quit();
            return;
        }
        // Queued first, so it runs inside the modal wait that `open` may start.
        QTimer::singleShot(0, [] { say("ready"); });
        open(state);
    };
}

} // namespace probe
