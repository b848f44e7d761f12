#pragma once
// The chart box as a picture, drawn by the box's own Render, and writing a file whole or not
// at all.

#include <QByteArray>
#include <QImage>
#include <QString>

class ChartBox;

// The box at `scale` times its size in pixels, the same logical drawing at a finer grain.
QImage ChartImage(ChartBox& box, int scale);
QByteArray ChartPng(ChartBox& box, int scale);
QByteArray ChartJpeg(ChartBox& box, int scale);
QByteArray ChartSvg(ChartBox& box, const QString& title);
// The chart alone on a page of its own size, as lines and text.
QByteArray ChartPdf(ChartBox& box, const QString& title);

// Replaces the file at `path` by `bytes` in one step: a failed write leaves no partial file and
// an existing file as it was. Gives the system's reason on failure ("No space left on device"),
// an empty text on success.
QString WriteWhole(const QString& path, const QByteArray& bytes);
