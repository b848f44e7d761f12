#include "ui/FeedbackLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

namespace {

const char* const LineProperty = "gaseosFeedbackLine";

struct Look {
  QColor ground, ink;
  QStyle::StandardPixmap icon;
};

Look LookOf(FeedbackLine::Tone tone) {
  if (tone == FeedbackLine::Tone::Error) {
    return {QColor(0xFF, 0xE0, 0xE0), QColor(0xA0, 0x00, 0x00), QStyle::SP_MessageBoxCritical};
  }
  if (tone == FeedbackLine::Tone::Warning) {
    return {QColor(0xFF, 0xF2, 0xC2), QColor(0x5A, 0x45, 0x00), QStyle::SP_MessageBoxWarning};
  }
  return {{}, {}, QStyle::SP_MessageBoxInformation};
}

QString Description(FeedbackLine::Tone tone) {
  switch (tone) {
    case FeedbackLine::Tone::Error:
      return FeedbackLine::tr("Status: why the last action could not be done");
    case FeedbackLine::Tone::Warning:
      return FeedbackLine::tr("Notes: doubts about what the window shows");
    case FeedbackLine::Tone::Information:
      break;
  }
  return FeedbackLine::tr("Done: what the last action did");
}

// A line's message is its accessible name, and the line a notification, which is what screen
// readers present as it shows.
class LineAccessible : public QAccessibleWidget {
 public:
  explicit LineAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* LineFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QLabel") || !object->property(LineProperty).toBool()) {
    return nullptr;
  }
  return new LineAccessible(static_cast<QWidget*>(object));
}

void InstallLineFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(LineFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace

// A line's text, wrapped to the line's width. A text wider than the line also shows whole in its
// tooltip and its accessible description, which otherwise says what the line is for.
class FeedbackLine::LineText : public QLabel {
 public:
  // The line's message is a notification; the property must be set before anything asks for
  // the label's accessible interface, which is made once.
  LineText(QWidget* parent, const QString& name, const QString& purpose, bool message)
      : QLabel(parent), purpose_(purpose) {
    setProperty(LineProperty, message);
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // Beside a line of other text, each starts at the top.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The line's width is the status bar's to give, never the text's to take.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setAccessibleDescription(purpose);
  }

  void SetText(const QString& text) {
    setText(text);
    Describe();
  }

  // As tall as the text wrapped to the width the line has now. Layouts that asked for a height
  // for a width would size the status bar for the narrowest width the line could have.
  bool hasHeightForWidth() const override { return false; }
  QSize sizeHint() const override { return {0, heightForWidth(std::max(width(), 1))}; }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) updateGeometry();
    Describe();
  }

 private:
  void Describe() {
    const bool wide = fontMetrics().horizontalAdvance(text()) > contentsRect().width();
    setToolTip(wide ? text() : QString());
    setAccessibleDescription(wide ? text() : purpose_);
  }

  QString purpose_;
};

FeedbackLine::FeedbackLine(QStatusBar* bar, const QString& name, Tone tone)
    : QWidget(bar), tone_(tone) {
  InstallLineFactory();
  setObjectName(name + QStringLiteral("Line"));
  const Look look = LookOf(tone);
  if (look.ground.isValid()) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, look.ground);
    colours.setColor(QPalette::WindowText, look.ink);
    setPalette(colours);
  }

  // Its picture is drawn when it first shows: most sessions never fail.
  icon_ = new QLabel(this);
  icon_->setObjectName(name + QStringLiteral("Icon"));
  icon_->hide();
  text_ = new LineText(this, name, Description(tone), true);
  if (tone == Tone::Error) {
    QFont bold = text_->font();
    bold.setBold(true);
    text_->setFont(bold);
  }
  outOfDate_ = new LineText(this, name + QStringLiteral("OutOfDate"), tr("out of date"), false);
  QFont struck = text_->font();
  struck.setStrikeOut(true);
  outOfDate_->setFont(struck);
  outOfDate_->hide();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 0, 2, 0);
  row->addWidget(icon_, 0, Qt::AlignTop);
  row->addWidget(text_, 1);
  row->addWidget(outOfDate_, 1);
  // Hidden before it joins the bar, which would show it.
  if (tone == Tone::Information) hide();
  bar->addWidget(this, 1);
}

QString FeedbackLine::Text() const {
  return text_->text();
}

void FeedbackLine::Show(const QString& text) {
  Show(text, {});
}

void FeedbackLine::Show(const QString& text, const QString& outOfDate) {
  const bool changed = text != text_->text();
  text_->SetText(text);
  outOfDate_->SetText(outOfDate);
  outOfDate_->setVisible(!outOfDate.isEmpty());
  // Only notes out of date: they take the whole line rather than its second half.
  static_cast<QBoxLayout*>(layout())->setStretchFactor(text_, text.isEmpty() ? 0 : 1);
  const bool shown = !text.isEmpty() || !outOfDate.isEmpty();
  // An information line coming into view is announced by its showing.
  const bool appearing = tone_ == Tone::Information && shown && isHidden();
  if (tone_ == Tone::Information) setVisible(shown);
  setAutoFillBackground(shown && tone_ != Tone::Information);
  if (shown && icon_->pixmap().isNull()) {
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize);
    icon_->setPixmap(style()->standardIcon(LookOf(tone_).icon).pixmap(QSize(side, side)));
  }
  icon_->setVisible(shown);
  update();
  // The label itself tells of its new name; a screen reader presents a notification when it
  // shows.
  if (!text.isEmpty() && !appearing && (changed || tone_ != Tone::Warning)) {
    QAccessibleEvent appeared(text_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
  }
}
