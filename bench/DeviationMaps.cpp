// Paints, for each gas, where the Beattie-Bridgeman density (what a mass or volume calculation
// shows) lies from the reference equation's at the same temperature and pressure, over the
// everyday range -60..500 °F and 0..5000 psi gauge. Usage: gaseos-deviation-maps OUTPUT_DIR
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>
#include <cstdio>
#include <vector>

#include "model/GasTable.h"
#include "model/ReferenceEquation.h"
#include "model/Solvers.h"

namespace {

constexpr double LowF = -60, HighF = 500, HighPsi = 5000;
constexpr int PlotW = 480, PlotH = 320;                       // one cell a pixel
constexpr int Left = 70, Top = 40, Right = 20, Bottom = 170;  // the legend below the plot
constexpr double PaPerPsi = 6894.757;

enum class Cell { Within01, Within1, Within5, Within10, Beyond10, NoRoot, Liquid, NoReference };

QColor ColourOf(Cell c) {
  switch (c) {
    case Cell::Within01:
      return QColor(0x1a, 0x7f, 0x3c);
    case Cell::Within1:
      return QColor(0x8f, 0xd1, 0x7a);
    case Cell::Within5:
      return QColor(0xf4, 0xe0, 0x4d);
    case Cell::Within10:
      return QColor(0xf0, 0x8c, 0x2e);
    case Cell::Beyond10:
      return QColor(0xc8, 0x2a, 0x2a);
    case Cell::NoRoot:
      return QColor(0x7b, 0x4f, 0xa8);
    case Cell::Liquid:
      return QColor(0x3a, 0x6e, 0xc8);
    case Cell::NoReference:
      return QColor(0xb0, 0xb0, 0xb0);
  }
  return Qt::black;
}

const char* LabelOf(Cell c) {
  switch (c) {
    case Cell::Within01:
      return "within 0.1 %";
    case Cell::Within1:
      return "0.1 to 1 %";
    case Cell::Within5:
      return "1 to 5 %";
    case Cell::Within10:
      return "5 to 10 %";
    case Cell::Beyond10:
      return "more than 10 %";
    case Cell::NoRoot:
      return "no Beattie-Bridgeman root";
    case Cell::Liquid:
      return "reference: liquid or two-phase";
    case Cell::NoReference:
      return "outside the reference's range";
  }
  return "";
}

double Kelvin(double fahrenheit) {
  return (fahrenheit - 32) * 5 / 9 + 273.15;
}

double Fahrenheit(double kelvin) {
  return (kelvin - 273.15) * 9 / 5 + 32;
}

double PsiAt(int y) {
  return HighPsi * (PlotH - 1 - y) / (PlotH - 1);
}

double FAt(int x) {
  return LowF + (HighF - LowF) * x / (PlotW - 1);
}

struct Point {
  Cell cell;
  bool dense;  // the density note would show
};

Point Classify(std::size_t k, double tempF, double psi) {
  GasTable table;
  GasState s;
  FillGasModel(table, s);
  s.GasIndex = static_cast<float>(k);
  s.TempF = tempF;
  const ReferenceOutcome ref =
      ReferenceDensity(k, Kelvin(tempF), (psi + PsiPerAtmosphere) * PaPerPsi);
  if (!CalcMass(s, table, 1, psi, {}) || !(s.MassG > 0)) return {Cell::NoRoot, false};
  const bool dense = DenseBeyondEquation(table, k, s.MolarVol);
  if (!ref.ok()) return {Cell::NoReference, dense};
  if (ref.state.phase == ReferencePhase::Liquid || ref.state.phase == ReferencePhase::TwoPhase) {
    return {Cell::Liquid, dense};
  }
  const double deviation = std::abs(s.MassG / ref.state.kgPerM3 - 1) * 100;  // g/L = kg/m^3
  if (deviation < 0.1) return {Cell::Within01, dense};
  if (deviation < 1) return {Cell::Within1, dense};
  if (deviation < 5) return {Cell::Within5, dense};
  if (deviation < 10) return {Cell::Within10, dense};
  return {Cell::Beyond10, dense};
}

QPointF Pixel(double tempF, double psi) {
  return {Left + (tempF - LowF) / (HighF - LowF) * (PlotW - 1),
          Top + (1 - psi / HighPsi) * (PlotH - 1)};
}

void PaintAxes(QPainter& p) {
  p.setPen(Qt::black);
  p.drawRect(Left, Top, PlotW, PlotH);
  for (int f = -50; f <= 500; f += 50) {
    const QPointF at = Pixel(f, 0);
    p.drawLine(at, at + QPointF(0, 5));
    if (f % 100 == 0)
      p.drawText(QRectF(at.x() - 30, at.y() + 6, 60, 16), Qt::AlignCenter, QString::number(f));
  }
  for (int psi = 0; psi <= 5000; psi += 500) {
    const QPointF at = Pixel(LowF, psi);
    p.drawLine(at, at - QPointF(5, 0));
    if (psi % 1000 == 0)
      p.drawText(QRectF(at.x() - 60, at.y() - 8, 52, 16), Qt::AlignRight | Qt::AlignVCenter,
                 QString::number(psi));
  }
  p.drawText(QRectF(Left, Top + PlotH + 24, PlotW, 18), Qt::AlignCenter,
             QString::fromUtf8("temperature, °F"));
  p.save();
  p.translate(16, Top + PlotH / 2.0);
  p.rotate(-90);
  p.drawText(QRectF(-120, -8, 240, 18), Qt::AlignCenter, "pressure, psi gauge");
  p.restore();
}

// The reference's vapour-pressure line (air: its dew and bubble lines) and its critical point,
// where they fall on the map; returns whether the critical point did.
bool PaintSaturation(QPainter& p, std::size_t k) {
  const double topK = ReferenceSaturationTopK(k);
  QPainterPath dew, bubble;
  for (int x = 0; x < PlotW; ++x) {
    const double kelvin = Kelvin(FAt(x));
    if (kelvin > topK) break;
    const ReferenceSaturationOutcome s = ReferenceSaturationAt(k, kelvin);
    if (!s.ok()) continue;
    const double dewPsi = s.saturation.pascal / PaPerPsi - PsiPerAtmosphere;
    const double bubblePsi = s.saturation.bubblePascal / PaPerPsi - PsiPerAtmosphere;
    const QPointF d = Pixel(FAt(x), std::clamp(dewPsi, 0.0, HighPsi));
    const QPointF b = Pixel(FAt(x), std::clamp(bubblePsi, 0.0, HighPsi));
    dew.isEmpty() ? dew.moveTo(d) : dew.lineTo(d);
    bubble.isEmpty() ? bubble.moveTo(b) : bubble.lineTo(b);
  }
  p.setPen(QPen(Qt::black, 2));
  p.drawPath(dew);
  if (ReferenceSourceOf(k)->pseudoPure) p.drawPath(bubble);
  const ReferenceSource& src = *ReferenceSourceOf(k);
  const double cF = Fahrenheit(src.criticalK), cPsi = src.criticalPa / PaPerPsi - PsiPerAtmosphere;
  if (cF < LowF || cF > HighF || cPsi < 0 || cPsi > HighPsi) return false;
  p.setBrush(Qt::white);
  p.drawEllipse(Pixel(cF, cPsi), 5, 5);
  return true;
}

// Two columns under the plot: the bands, then the other colours and the marks.
void PaintLegend(QPainter& p, std::size_t k, bool criticalShown) {
  const int rowH = 18, x0 = Left, x1 = Left + PlotW / 2;
  const int y0 = Top + PlotH + 52;
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  p.drawText(x0, y0 - 6, "|deviation| in density");
  const auto swatch = [&](int x, int y, Cell c) {
    p.fillRect(x, y, 16, 12, ColourOf(c));
    p.drawRect(x, y, 16, 12);
    p.drawText(x + 24, y + 11, LabelOf(c));
  };
  for (int c = 0; c <= static_cast<int>(Cell::Beyond10); ++c) {
    swatch(x0, y0 + c * rowH, static_cast<Cell>(c));
  }
  int y = y0;
  for (Cell c : {Cell::NoRoot, Cell::Liquid, Cell::NoReference}) {
    swatch(x1, y, c);
    y += rowH;
  }
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(x1, y + 6, x1 + 16, y + 6);
  p.setPen(Qt::black);
  p.drawText(x1 + 24, y + 11,
             ReferenceSourceOf(k)->pseudoPure ? "dew and bubble lines" : "vapour pressure");
  y += rowH;
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(x1 + 8, y + 6), 5, 5);
  p.setBrush(Qt::NoBrush);
  const ReferenceSource& src = *ReferenceSourceOf(k);
  p.drawText(x1 + 24, y + 11,
             criticalShown ? QString("critical point")
                           : QString::fromUtf8("critical point: %1 °F, off the map")
                                 .arg(Fahrenheit(src.criticalK), 0, 'f', 0));
  y += rowH;
  p.setPen(QPen(Qt::black, 1, Qt::DotLine));
  p.drawLine(x1, y + 6, x1 + 16, y + 6);
  p.setPen(Qt::black);
  p.drawText(x1 + 24, y + 11, "where the density note starts");
}

QImage Map(std::size_t k) {
  QImage image(Left + PlotW + Right, Top + PlotH + Bottom, QImage::Format_RGB32);
  image.fill(Qt::white);
  std::vector<Point> grid(static_cast<std::size_t>(PlotW) * PlotH);
  for (int y = 0; y < PlotH; ++y) {
    for (int x = 0; x < PlotW; ++x) {
      grid[static_cast<std::size_t>(y) * PlotW + x] = Classify(k, FAt(x), PsiAt(y));
    }
  }
  for (int y = 0; y < PlotH; ++y) {
    for (int x = 0; x < PlotW; ++x) {
      const Point& here = grid[static_cast<std::size_t>(y) * PlotW + x];
      QColor colour = ColourOf(here.cell);
      // The density note's boundary: a dotted line where the note starts to show.
      const bool edge = (x + 1 < PlotW && grid[y * PlotW + x + 1].dense != here.dense) ||
                        (y + 1 < PlotH && grid[(y + 1) * PlotW + x].dense != here.dense);
      if (edge && (x + y) % 4 < 2) colour = Qt::black;
      image.setPixelColor(Left + x, Top + y, colour);
    }
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font = p.font();
  font.setPixelSize(12);
  p.setFont(font);
  const ReferenceSource& src = *ReferenceSourceOf(k);
  p.drawText(QRectF(Left - 60, 8, PlotW + Right + 60, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("%1: Beattie–Bridgeman density against %2")
                 .arg(QString::fromUtf8(GasName(k).data(), GasName(k).size()),
                      QString::fromUtf8(src.shortName.data(), src.shortName.size())));
  PaintAxes(p);
  const bool critical = PaintSaturation(p, k);
  PaintLegend(p, k, critical);
  return image;
}

QString FileName(std::size_t k) {
  return QString::fromUtf8(GasName(k).data(), GasName(k).size()).toLower().replace(' ', '-') +
         ".png";
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: gaseos-deviation-maps OUTPUT_DIR\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  for (std::size_t k = 0; k < GasCount; ++k) {
    if (!Map(k).save(dir.filePath(FileName(k)))) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(dir.filePath(FileName(k))));
      return 1;
    }
  }
  return 0;
}
