// The floor of the start-up and idle figures: a bare Qt main window with a menu bar and a
// painted background, about the game's size, and nothing else.
#include "Probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace {

class Cloth : public QWidget
{
public:
    Cloth()
    {
        setFixedSize(329, 152);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 128, 0));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString state = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("startup");

    QMainWindow window;
    for (const char *title : {"Files", "Options", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    auto *cloth = new Cloth;
    window.setCentralWidget(cloth);
    probe::FirstPaint firstPaint(cloth, probe::afterPaint(state, [](const QString &) {}));
    window.show();
    return QApplication::exec();
}
