/*
 * Draws a one-page calculation sheet with a QPainter, onto a paged device or into a PDF held in
 * memory. PrintCalculationSheet works out the printable area and hands it to SheetPainter, which
 * goes down the page: y_ is the height reached so far, and a block starts there and moves it below
 * what it has drawn. The warning is the exception: it is measured first and placed at the foot, so
 * that the chart can fill what the other blocks leave. Formula sets the equations and works from a
 * baseline instead of a top edge.
 */
#include "ui/CalculationSheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstring>
#include <vector>
#if defined(__GLIBC__)
#include <langinfo.h>
#include <locale.h>
#endif

namespace {

constexpr qreal MarginMm = 15;
const QColor Ink(0, 0, 0);
const QColor RuleInk(128, 128, 128);
const QColor ShadeInk(238, 238, 238);

// Looked up at each call, so the sheet follows the translator installed at that moment; without a
// translation the source text comes back.
QString Tr(const char* text) {
  return QCoreApplication::translate("CalculationSheet", text);
}

QFont SheetFont(qreal points, bool bold = false) {
  QFont font;
  // The families are tried in this order; the style hint guides the choice when neither is
  // installed.
  font.setFamilies({"DejaVu Sans", "Liberation Sans"});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QFont MathFont(qreal points, bool italic) {
  QFont font;
  font.setFamilies({"DejaVu Serif", "Liberation Serif"});
  font.setStyleHint(QFont::Serif);
  font.setPointSizeF(points);
  font.setItalic(italic);
  return font;
}

// A formula set as mathematics is: letters, the variables, in italic; digits, signs, brackets,
// subscripts and powers upright; a fraction as its numerator over a bar over its denominator.
class Formula {
 public:
  Formula(QPainter& painter, qreal points)
      : painter_(painter), upright_(MathFont(points, false)), italic_(MathFont(points, true)) {}

  // Pieces are only collected here, so that the caller can ask for Width and Above before choosing
  // the baseline for Draw. Returning the formula lets calls be chained.
  Formula& Text(const QString& text) {
    pieces_.push_back({text, {}});
    return *this;
  }
  Formula& Fraction(const QString& over, const QString& under) {
    pieces_.push_back({over, under});
    return *this;
  }

  qreal Width() const {
    qreal width = 0;
    for (const Piece& piece : pieces_) width += PieceWidth(piece);
    return width;
  }
  // From the baseline up and down, as far as the fractions reach.
  qreal Above() const { return Reach(Metrics().ascent()); }
  // Text without fractions needs only the font's ascent and descent, which is why each side passes
  // its own plain value.
  qreal Below() const { return Reach(Metrics().descent()); }

  void Draw(QPointF baseline) const {
    for (const Piece& piece : pieces_) {
      const qreal width = PieceWidth(piece);
      if (piece.under.isEmpty()) {
        Run(piece.over, baseline);
      } else {
        DrawFraction(piece, baseline, width);
      }
      // baseline is a copy, moved on by each piece's width, so Draw leaves the caller's point
      // alone.
      baseline.rx() += width;
    }
  }

 private:
  struct Piece {
    QString over, under;  // under is empty for plain text
  };

  // Measured for the painter's device, whose resolution can differ widely from the screen's.
  QFontMetricsF Metrics() const { return {upright_, painter_.device()}; }
  qreal Gap() const { return Metrics().height() * 0.12; }
  // How far the fraction bar stands above the baseline. The strike-out line runs through the
  // middle of the text, so the bar is about level with the signs beside it.
  qreal Axis() const { return Metrics().strikeOutPos(); }

  qreal Reach(qreal plain) const {
    const bool fractions = std::any_of(pieces_.begin(), pieces_.end(),
                                       [](const Piece& p) { return !p.under.isEmpty(); });
    // Upward this is exact: the bar is Axis above the baseline, the numerator starts Gap higher
    // and is one line high. Downward it is more than the denominator needs, since that hangs from
    // the bar and not from the baseline.
    return fractions ? Axis() + Gap() + Metrics().height() : plain;
  }

  qreal PieceWidth(const Piece& piece) const {
    if (piece.under.isEmpty()) return Run(piece.over, {}, false);
    // The wider part decides, and the bar reaches one Gap beyond it on either side.
    return std::max(Run(piece.over, {}, false), Run(piece.under, {}, false)) + 2 * Gap();
  }

  void DrawFraction(const Piece& piece, QPointF baseline, qreal width) const {
    const QFontMetricsF m = Metrics();
    const qreal bar = baseline.y() - Axis();
    painter_.setPen(QPen(Ink, m.lineWidth()));
    painter_.drawLine(QLineF(baseline.x(), bar, baseline.x() + width, bar));
    const auto centred = [&](const QString& text, qreal y) {
      Run(text, {baseline.x() + (width - Run(text, {}, false)) / 2, y});
    };
    // Run takes a baseline, so the numerator is raised by its descent and the denominator lowered
    // by its ascent; both then keep one Gap from the bar.
    centred(piece.over, bar - Gap() - m.descent());
    centred(piece.under, bar + Gap() + m.ascent());
  }

  // Draws the text at `at` run by run, or only measures it; gives its width.
  qreal Run(const QString& text, QPointF at, bool draw = true) const {
    // The text is cut wherever letters and other characters meet: "v²" becomes an italic v and an
    // upright ², and "RT(1" becomes "RT" and "(1". Measuring and drawing share this loop, so a
    // centred text cannot differ from its measured width.
    qreal x = at.x();
    for (qsizetype i = 0; i < text.size();) {
      const bool letter = text[i].isLetter();
      qsizetype end = i;
      while (end < text.size() && text[end].isLetter() == letter) ++end;
      const QFont& font = letter ? italic_ : upright_;
      const QString part = text.mid(i, end - i);
      if (draw) {
        painter_.setFont(font);
        painter_.setPen(Ink);
        painter_.drawText(QPointF(x, at.y()), part);
      }
      x += QFontMetricsF(font, painter_.device()).horizontalAdvance(part);
      i = end;
    }
    return x - at.x();
  }

  QPainter& painter_;
  QFont upright_, italic_;
  std::vector<Piece> pieces_;
};

// Lays the sheet down the page from the top. Lengths are given in points and drawn in the
// device's own units.
class SheetPainter {
 public:
  // There are 72 points to an inch, so at 1200 dots an inch one point is about 16.7 device units.
  SheetPainter(QPainter& painter, const QRectF& page)
      : p_(painter), page_(page), pt_(painter.device()->logicalDpiY() / 72.0), y_(page.top()) {}

  void Sheet(const CalculationSheet& sheet) {
    // The warning's height depends on how its text wraps, so it must be known before the chart is
    // given its room. The 10 points keep the two apart.
    const qreal warningTop = page_.bottom() - WarningHeight(sheet.warning);
    TitleBlock(sheet);
    Quantities(sheet.rows);
    EquationAndConstants(sheet);
    if (sheet.drawChart && !sheet.chartSize.isEmpty()) Chart(sheet, warningTop - Pt(10));
    Warning(sheet.warning, warningTop);
  }

 private:
  qreal Pt(qreal points) const { return points * pt_; }
  qreal Left() const { return page_.left(); }
  qreal Width() const { return page_.width(); }

  // Gives the space the text would take without drawing it. boundingRect uses the painter's
  // current font, so the font is set first.
  QRectF Measure(const QRectF& box, int flags, const QString& text, const QFont& font) {
    p_.setFont(font);
    return p_.boundingRect(box, flags, text);
  }
  QRectF Write(const QRectF& box, int flags, const QString& text, const QFont& font) {
    p_.setFont(font);
    p_.setPen(Ink);
    // Filled with the space the text really took; callers move y_ to its bottom, so wrapped lines
    // push down what follows.
    QRectF used;
    p_.drawText(box, flags, text, &used);
    return used;
  }
  void Rule(qreal y, qreal points, const QColor& ink) {
    p_.setPen(QPen(ink, Pt(points)));
    p_.drawLine(QLineF(Left(), y, page_.right(), y));
  }
  // The rest of the page below y_, from x on; the text written there decides how much of it is
  // used.
  QRectF Line(qreal x, qreal width) const { return {x, y_, width, page_.bottom() - y_}; }

  void TitleBlock(const CalculationSheet& sheet) {
    const int left = Qt::AlignLeft | Qt::AlignTop, right = Qt::AlignRight | Qt::AlignTop;
    const QRectF title =
        Write(Line(Left(), Width()), left, Tr("Calculation sheet"), SheetFont(18, true));
    // Written from the same y_ as the title, on the other side of the page, so y_ must not move
    // between the two.
    const QRectF program = Write(Line(Left(), Width()), right, sheet.program, SheetFont(8.5, true));
    const QString made = sheet.made.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    Write({Left(), program.bottom(), Width(), Pt(20)}, right, Tr("Made %1").arg(made),
          SheetFont(8.5));
    // The page goes on below the title; the program and the time stand beside it and do not count.
    y_ = title.bottom() + Pt(2);
    y_ = Write(Line(Left(), Width()), left | Qt::TextWordWrap, sheet.subject, SheetFont(10))
             .bottom() +
         Pt(6);
    Rule(y_, 1.5, Ink);
    y_ += Pt(4);
  }

  void Heading(const QString& text) {
    y_ += Pt(8);
    y_ = Write(Line(Left(), Width()), Qt::AlignLeft | Qt::AlignTop, text, SheetFont(10.5, true))
             .bottom() +
         Pt(1.5);
    Rule(y_, 0.5, RuleInk);
    y_ += Pt(3);
  }

  // Three columns; a quantity given in several units is named once, its rows shaded alike.
  void Quantities(const QList<SheetRow>& rows) {
    Heading(Tr("Quantities"));
    const qreal valueX = Left() + Width() * 0.42, unitX = Left() + Width() * 0.72;
    const qreal pad = Pt(1.6);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Draws one row at y_ and moves y_ below it. Only the value is measured: a value that wraps
    // makes the row taller, while the quantity and the unit have to do with that height.
    const auto row = [&](const SheetRow& r, const QString& quantity, const QFont& font,
                         bool shaded) {
      // Without a unit the value may run on to the right margin; with one it stops 6 points before
      // the unit column.
      const qreal valueWidth = (r.unit.isEmpty() ? page_.right() : unitX - Pt(6)) - valueX;
      const qreal lineHeight = QFontMetricsF(font, p_.device()).height();
      const qreal height = std::max(
          lineHeight, Measure({valueX, 0, valueWidth, 1e6}, flags, r.value, font).height());
      // The shade goes down before the text, which it would otherwise cover.
      if (shaded) p_.fillRect(QRectF(Left(), y_, Width(), height + 2 * pad), ShadeInk);
      const qreal top = y_ + pad;
      Write({Left() + Pt(3), top, valueX - Left() - Pt(9), height}, flags, quantity, font);
      Write({valueX, top, valueWidth, height}, flags, r.value, font);
      Write({unitX, top, page_.right() - unitX, height}, flags, r.unit, font);
      y_ += height + 2 * pad;
    };
    row({Tr("Quantity"), Tr("Value"), Tr("Unit")}, Tr("Quantity"), SheetFont(8, true), false);
    Rule(y_, 0.5, RuleInk);
    bool shaded = false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
      // Only neighbours are compared, so the rows of one quantity must stand together. Rows named
      // pressure, pressure, volume come out shaded, shaded, plain, and the second shows no name.
      const bool sameQuantity = i > 0 && rows[i].quantity == rows[i - 1].quantity;
      if (!sameQuantity) shaded = !shaded;
      row(rows[i], sameQuantity ? QString() : rows[i].quantity, SheetFont(8, rows[i].result),
          shaded);
    }
    Rule(y_, 0.5, RuleInk);
  }

  // The equation and what its letters stand for on the left, the gas's constants on the right.
  void EquationAndConstants(const CalculationSheet& sheet) {
    Heading(Tr("Beattie–Bridgeman equation of state"));
    const qreal top = y_;
    const qreal columnWidth = Width() * 0.56;
    const QString minus = QStringLiteral(" − ");
    Formula pressure(p_, 11);
    pressure.Text(QStringLiteral("P = "))
        .Fraction(QStringLiteral("RT(1 − ε)(v + B)"), QStringLiteral("v²"))
        .Text(minus)
        .Fraction(QStringLiteral("A"), QStringLiteral("v²"));
    // Draw wants the baseline, so y_ first goes down by the height above it and, after drawing, by
    // the depth below it.
    y_ += Pt(2) + pressure.Above();
    pressure.Draw({Left() + (columnWidth - pressure.Width()) / 2, y_});
    y_ += pressure.Below() + Pt(4);
    Formula terms(p_, 10);
    terms.Text(QStringLiteral("A = A₀(1") + minus + QStringLiteral("a/v),   B = B₀(1") + minus +
               QStringLiteral("b/v),   ε = c/(vT³)"));
    y_ += terms.Above();
    terms.Draw({Left() + (columnWidth - terms.Width()) / 2, y_});
    y_ += terms.Below() + Pt(5);
    y_ = Write(Line(Left(), columnWidth), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               sheet.legend, SheetFont(7.5))
             .bottom();
    // Both columns start at top. The left one's end is kept while y_ goes back up for the
    // constants, and the lower of the two ends is where the page continues.
    const qreal left = y_;
    y_ = top;
    Constants(sheet, Left() + columnWidth + Pt(14));
    y_ = std::max(y_, left);
  }

  void Constants(const CalculationSheet& sheet, qreal x) {
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    const QFont plain = SheetFont(8);
    y_ = Write(Line(x, page_.right() - x), flags, Tr("Constants used for %1").arg(sheet.gas),
               SheetFont(8, true))
             .bottom() +
         Pt(2);
    const qreal valueX = x + Pt(30), unitX = x + Pt(100);
    const qreal lineHeight = QFontMetricsF(plain, p_.device()).height() + Pt(1.5);
    for (const SheetConstant& c : sheet.constants) {
      Formula symbol(p_, 9);
      symbol.Text(c.symbol);
      // The symbol is set in a larger serif font than its value; giving it the baseline of the
      // plain font keeps the two on one line.
      symbol.Draw({x + Pt(4), y_ + QFontMetricsF(plain, p_.device()).ascent()});
      Write({valueX, y_, unitX - valueX, lineHeight}, flags, c.value, plain);
      Write({unitX, y_, page_.right() - unitX, lineHeight}, flags, c.unit, plain);
      y_ += lineHeight;
    }
  }

  // The chart at the largest size that leaves room for its caption above `bottom`.
  void Chart(const CalculationSheet& sheet, qreal bottom) {
    Heading(Tr("Chart"));
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QFont font = SheetFont(7.5);
    // The caption's height does not depend on where it stands, so it can be set aside before the
    // chart's size is known.
    const qreal caption = Measure(Line(Left(), Width()), flags, sheet.chartCaption, font).height();
    const QSizeF size(sheet.chartSize);
    const qreal room = bottom - y_ - caption - Pt(6);
    // The tighter direction decides and the proportions stay. A chart of 500 by 300 with 1000 of
    // width and 450 of height free gets min(2, 1.5) = 1.5, so it is drawn 750 by 450, with 125
    // free on either side.
    const qreal scale = std::min(Width() / size.width(), room / size.height());
    // With no room left, the chart and its caption are left out and only the heading remains.
    if (scale <= 0) return;
    const QRectF box(Left() + (Width() - size.width() * scale) / 2, y_, size.width() * scale,
                     size.height() * scale);
    // drawChart works in the chart's own coordinates from 0, 0. Saving and restoring keeps the
    // scaling, and whatever pens and fonts it sets, away from the rest of the sheet.
    p_.save();
    p_.translate(box.topLeft());
    p_.scale(scale, scale);
    sheet.drawChart(p_);
    p_.restore();
    // Drawn after the restore, so that the line's width is not scaled with the chart.
    p_.setPen(QPen(RuleInk, Pt(0.5)));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(box);
    y_ = box.bottom() + Pt(4);
    y_ = Write(Line(Left(), Width()), flags, sheet.chartCaption, font).bottom();
  }

  QFont WarningFont() const { return SheetFont(7.5, true); }
  qreal WarningPad() const { return Pt(5); }
  qreal WarningHeight(const QString& text) {
    // The width must be that of the box used in Warning, or the text would wrap differently from
    // how it was measured. The great height only keeps the measurement from being limited.
    const QRectF inside(0, 0, Width() - 2 * WarningPad(), 1e6);
    return Measure(inside, Qt::AlignCenter | Qt::TextWordWrap, text, WarningFont()).height() +
           2 * WarningPad();
  }

  void Warning(const QString& text, qreal top) {
    const QRectF box(Left(), top, Width(), page_.bottom() - top);
    p_.setPen(QPen(Ink, Pt(1)));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(box);
    Write(box.adjusted(WarningPad(), WarningPad(), -WarningPad(), -WarningPad()),
          Qt::AlignCenter | Qt::TextWordWrap, text, WarningFont());
  }

  QPainter& p_;
  QRectF page_;
  qreal pt_;
  qreal y_;
};

#if defined(__GLIBC__)
// glibc gives the number itself in the place of the text, as its own locale program reads it.
unsigned int PaperMillimetres(nl_item item, locale_t locale) {
  const char* word = nl_langinfo_l(item, locale);
  unsigned int mm = 0;
  // The pointer holds a number and must not be followed. Its first bytes are copied as they lie in
  // memory, which gives the number in either byte order.
  std::memcpy(&mm, &word, sizeof mm);
  return mm;
}
#endif

}  // namespace

bool PrintCalculationSheet(QPagedPaintDevice& device, const CalculationSheet& sheet) {
  QPainter painter;
  // Fails when the device cannot be painted on, and then nothing has been drawn.
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  // The painter starts at the top left corner inside the margins.
  const QSizeF inches = device.pageLayout().paintRect(QPageLayout::Inch).size();
  // From inches to the device's units: A4 with margins of 15 mm is 180 mm or about 7.09 inches
  // wide, some 8504 units at 1200 dots an inch.
  const QRectF page(0, 0, inches.width() * device.logicalDpiX(),
                    inches.height() * device.logicalDpiY());
  SheetPainter(painter, page).Sheet(sheet);
  // Ending the painter completes the output, so its result is part of the answer.
  return painter.end();
}

QByteArray CalculationSheetPdf(const CalculationSheet& sheet, const QPageLayout& layout) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  bool drawn = false;
  {
    QPdfWriter pdf(&buffer);
    // The layout has to be set before printing, because PrintCalculationSheet takes the page's
    // size from the device.
    pdf.setPageLayout(layout);
    pdf.setTitle(Tr("Calculation sheet"));
    pdf.setCreator(sheet.program);
    drawn = PrintCalculationSheet(pdf, sheet);
  }
  // The writer is gone by now and bytes is complete. An empty array stands for failure, so a
  // partly made PDF is not handed out.
  return drawn ? bytes : QByteArray();
}

QPageLayout SheetLayout(const QPageSize& paper) {
  return {paper, QPageLayout::Portrait, QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
          QPageLayout::Millimeter};
}

QPageSize LocalePaper() {
#if defined(__GLIBC__)
  // A locale object of its own, for the paper category only, leaves the program's locale as it is.
  // It can be freed once both numbers are copied out.
  if (locale_t paper = newlocale(LC_PAPER_MASK, "", locale_t{}); paper != locale_t{}) {
    const unsigned int width = PaperMillimetres(_NL_PAPER_WIDTH, paper);
    const unsigned int height = PaperMillimetres(_NL_PAPER_HEIGHT, paper);
    freelocale(paper);
    // If there is no such locale or a size is zero, the territory decides below.
    if (width > 0 && height > 0) return QPageSize(QSizeF(width, height), QPageSize::Millimeter);
  }
#endif
  // Letter for the United States and Canada, A4 for the rest.
  const QLocale::Territory where = QLocale::system().territory();
  const bool letter = where == QLocale::UnitedStates || where == QLocale::Canada;
  return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}
