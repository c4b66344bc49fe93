// The windows on the desktop: tied to the table, kept at their size, and the display opened.
#include "desktop/system/Windowing.h"

#include "desktop/system/Translations.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

void tieToMainWindow(QWidget &window, const QWidget &mainWindow)
{
    QWindow *main = mainWindow.windowHandle();
    if (main == nullptr)
        return;
    if (window.windowHandle() == nullptr)
        window.winId(); // makes the platform window
    // Read by the platform at each showing: WM_TRANSIENT_FOR on X, the toplevel's parent on
    // Wayland.
    window.windowHandle()->setTransientParent(main);
}

namespace {

/// On Wayland a compositor that has maximized a window takes only a buffer of the maximized
/// size: committing the fixed size instead is a protocol error that ends the program. So the
/// window may grow for as long as it is maximized, and asks at once to be restored.
class FixedSizeKeeper : public QObject
{
public:
    FixedSizeKeeper(QWidget &widget, QWindow &window)
        : QObject(&window), m_widget(widget), m_window(window)
    {
        connect(&window, &QWindow::windowStateChanged, this, &FixedSizeKeeper::stateRequested);
        window.installEventFilter(this);
        // A compositor heeds the request to restore only once it has shown the maximized
        // window, which it does not tell: the request is repeated until it answers.
        m_retry.setInterval(100);
        connect(&m_retry, &QTimer::timeout, this, &FixedSizeKeeper::askToRestore);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The compositor's answer: the state it has configured.
        if (watched == &m_window && event->type() == QEvent::WindowStateChange &&
            event->spontaneous()) {
            if (isGrown(m_window.windowStates())) {
                m_tries = 0;
                askToRestore();
                m_retry.start();
            } else {
                m_retry.stop();
                if (m_window.maximumSize() != m_widget.maximumSize())
                    m_window.setMaximumSize(m_widget.maximumSize());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr Qt::WindowStates Grown = Qt::WindowMaximized | Qt::WindowFullScreen;
    /// Requests to restore before giving up: five seconds' worth.
    static constexpr int MaxTries = 50;

    static bool isGrown(Qt::WindowStates states) { return (states & Grown) != 0; }

    /// Emitted as the request leaves, before the compositor answers.
    void stateRequested(Qt::WindowState state)
    {
        if (isGrown(state))
            m_window.setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    void askToRestore()
    {
        if (++m_tries > MaxTries) {
            m_retry.stop();
            return;
        }
        // Sent again each time: the platform repeats what differs from the configured state.
        m_window.setWindowStates(m_window.windowStates() & ~Grown);
    }

    QWidget &m_widget;
    QWindow &m_window;
    QTimer m_retry;
    int m_tries = 0;
};

} // namespace

void keepFixedSize(QWidget &window)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    if (window.windowHandle() == nullptr)
        window.winId(); // makes the platform window
    new FixedSizeKeeper(window, *window.windowHandle());
}

namespace {

/// A message Qt gave while the window system was being opened.
struct HeldMessage
{
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

std::vector<HeldMessage> &heldMessages()
{
    static std::vector<HeldMessage> held;
    return held;
}

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        const auto copy = [](const char *s) { return std::string(s ? s : ""); };
        heldMessages().push_back({type, copy(context.file), context.line, copy(context.function),
                                  copy(context.category), text});
        return;
    }
    // Qt gives up: no platform could be opened. Its own lines would only repeat that.
    const QByteArray line =
        translateEarly("Windowing",
                       QT_TRANSLATE_NOOP("Windowing",
                                         "ravolo: cannot open the game's window: neither an X "
                                         "display nor a Wayland compositor could be reached "
                                         "(see DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM)"))
            .toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
    // Not exit(): the half-made application object must not be torn down.
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> openWindowSystem(int &argc, char **argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(holdStartupMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage &held : heldMessages()) {
        const QMessageLogContext context(held.file.empty() ? nullptr : held.file.c_str(), held.line,
                                         held.function.empty() ? nullptr : held.function.c_str(),
                                         held.category.empty() ? nullptr : held.category.c_str());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages().clear();
    return app;
}
