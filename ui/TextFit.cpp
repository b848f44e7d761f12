#include "ui/TextFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal PointStep = 0.25;

// Tighter letter spacing for a one-line text `excess` pixels too wide, down to the floor.
void Tighten(QWidget* w, const QString& text, int excess) {
  if (excess <= 0 || text.isEmpty()) return;
  QFont tight = w->font();
  const double perLetter = std::ceil(10.0 * excess / static_cast<double>(text.size())) / 10;
  tight.setLetterSpacing(QFont::AbsoluteSpacing,
                         std::max(tight.letterSpacing() - perLetter, TightestLetterSpacing));
  w->setFont(tight);
}

// Smaller type until `fits` holds or the smallest readable size is reached.
template <typename Fits>
void Shrink(QWidget* w, Fits fits) {
  QFont font = w->font();
  while (!fits() && font.pointSizeF() > SmallestPoints) {
    font.setPointSizeF(font.pointSizeF() - PointStep);
    w->setFont(font);
  }
}

}  // namespace

int TextRoom(const QLineEdit* box) {
  constexpr int LineEditTextMargin = 2;  // QLineEdit's own space on either side of its text
  QStyleOptionFrame panel;
  panel.initFrom(box);
  panel.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, box);
  // A line edit scrolls its text unless the text, one pixel and the cursor fit beside it.
  const int cursor = box->style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, box);
  return box->style()->subElementRect(QStyle::SE_LineEditContents, &panel, box).width() -
         2 * LineEditTextMargin - 1 - cursor;
}

// Closer letters first, which keep the size of the text beside it; then smaller type.
void FitCaption(QLineEdit* box) {
  const auto excess = [box] {
    return box->fontMetrics().horizontalAdvance(box->text()) - TextRoom(box);
  };
  // Most captions fit as they are: measured once, their text is not shaped a second time.
  const int first = excess();
  if (first <= 0) return;
  Tighten(box, box->text(), first);
  Shrink(box, [excess] { return excess() <= 0; });
}

void FitWrapped(QLabel* label) {
  const auto oneLine = [label] {
    return label->contentsRect().height() < 2 * label->fontMetrics().lineSpacing();
  };
  // A box one line high holds its text when the line is not wider than the box; the face's
  // leading may reach into the border, as it did in the face the layout was drawn with.
  const auto fits = [label, oneLine] {
    if (oneLine()) {
      const int room = label->contentsRect().width() - 2 * label->margin();
      return label->fontMetrics().horizontalAdvance(label->text()) <= room;
    }
    return label->heightForWidth(label->width()) <= label->height();
  };
  Shrink(label, fits);
}

void FitLine(QLabel* label) {
  const auto room = [label] { return label->contentsRect().width() - 2 * label->margin(); };
  Shrink(label, [label, room] {
    return label->fontMetrics().horizontalAdvance(label->text()) <= room() &&
           label->fontMetrics().height() <= label->contentsRect().height();
  });
}

void FitButton(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
  const auto fits = [button, margin] {
    return button->fontMetrics().horizontalAdvance(button->text()) + margin <= button->width();
  };
  Shrink(button, fits);
}
