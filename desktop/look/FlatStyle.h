// The flat look of the secondary windows' controls: faces in their exact colours and a
// one-pixel border, never a gradient or a sunken frame.
#pragma once

#include <QProxyStyle>

class QWidget;

class FlatStyle : public QProxyStyle
{
    Q_OBJECT

public:
    FlatStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

/// Gives `widget` the flat look: buttons, text boxes, lists and drop-down boxes. The style is
/// shared and lives as long as the application.
void makeFlat(QWidget *widget);
