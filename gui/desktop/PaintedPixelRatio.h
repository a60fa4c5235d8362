#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

// The pixel ratio of the device a painter draws on: a window's backing store, or an image of its own ratio that a
// widget is rendered into (QPainter::device() names the widget then). What is kept drawn for a ratio is kept for this.
inline qreal paintedPixelRatio(const QPainter& painter)
{
    return painter.paintEngine()->paintDevice()->devicePixelRatioF();
}
