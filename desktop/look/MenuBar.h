// The main window's menu bar: the desktop's own, its bottom line drawn whole at every scale.
#pragma once

#include <QMenuBar>

class MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    using QMenuBar::QMenuBar;

protected:
    void paintEvent(QPaintEvent *event) override;
};
