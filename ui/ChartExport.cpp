#include "ui/ChartExport.h"

#include <unistd.h>

#include <QBuffer>
#include <QFontInfo>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSet>
#include <QSvgGenerator>
#include <cerrno>

#include "ui/ChartBox.h"

QImage ChartImage(ChartBox& box, int scale) {
  QImage image(box.size() * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  box.Render(painter);
  return image;
}

QByteArray ChartPng(ChartBox& box, int scale) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ChartImage(box, scale).save(&buffer, "PNG");
  return bytes;
}

// JPEG has no transparency; the chart's ground covers the whole box anyway. A high quality
// keeps the thin grid and the small labels free of smears.
QByteArray ChartJpeg(ChartBox& box, int scale) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!ChartImage(box, scale).convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 95)) {
    return {};
  }
  return bytes;
}

namespace {

// The drawing names the face each label asked for, which a viewer may not have; the face this
// machine drew the box with follows as the viewer's next choice.
void AddFontFallbacks(QByteArray& svg, const ChartBox& box) {
  QSet<QString> done;
  for (const QLabel* label : box.findChildren<QLabel*>()) {
    const QString asked = label->font().family();
    if (done.contains(asked)) continue;
    done.insert(asked);
    const QString drawn = QFontInfo(label->font()).family();
    const QString list = QStringLiteral("'%1', '%2', sans-serif").arg(asked, drawn);
    svg.replace(QStringLiteral("font-family=\"%1\"").arg(asked).toUtf8(),
                QStringLiteral("font-family=\"%1\"").arg(list).toUtf8());
  }
}

}  // namespace

QByteArray ChartSvg(ChartBox& box, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  // At the 96 dots per inch of CSS pixels a browser shows the drawing at the box's size.
  svg.setResolution(96);
  svg.setSize(box.size());
  svg.setViewBox(box.rect());
  svg.setTitle(title);
  QPainter painter(&svg);
  box.Render(painter);
  painter.end();
  AddFontFallbacks(bytes, box);
  return bytes;
}

namespace {

// Qt reports a disk that fills part way as a short count without an error; writing the rest
// again makes the system say why it refuses. The sync is checked here because commit() syncs
// too but replaces the old file even when that fails.
QString WriteAll(QSaveFile& file, const QByteArray& bytes) {
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 wrote = file.write(bytes.constData() + done, bytes.size() - done);
    if (wrote <= 0) return file.errorString();
    done += wrote;
  }
  if (fdatasync(file.handle()) != 0) return qt_error_string(errno);
  return {};
}

}  // namespace

// At 96 dots per inch, as for the SVG, one pixel of the box is 0.75 point on the page.
QByteArray ChartPdf(ChartBox& box, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(96);
    const QSizeF inches = QSizeF(box.size()) / 96;
    const bool wide = inches.width() > inches.height();
    const QPageSize page(wide ? inches.transposed() : inches, QPageSize::Inch, {},
                         QPageSize::ExactMatch);
    pdf.setPageLayout(QPageLayout(page, wide ? QPageLayout::Landscape : QPageLayout::Portrait, {}));
    pdf.setTitle(title);
    QPainter painter;
    if (!painter.begin(&pdf)) return {};
    box.Render(painter);
    if (!painter.end()) return {};
  }
  return bytes;
}

QString WriteWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // Unbuffered, so that no write waits for commit(), which would keep a file it cut short.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  if (const QString why = WriteAll(file, bytes); !why.isEmpty()) {
    file.cancelWriting();
    return why;
  }
  if (!file.commit()) return file.errorString();
  return {};
}
