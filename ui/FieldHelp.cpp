#include "ui/FieldHelp.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <algorithm>

#include "ui/FieldWatch.h"
#include "ui/TextFit.h"

namespace {

// Keeps a text box's view on the start of its text and its tooltip on the whole text.
class FieldView : public QObject {
 public:
  FieldView(QLineEdit* box, const QString& tip) : QObject(box), box_(box), tip_(tip) {
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, &FieldView::UpdateTip);
    UpdateRoom();
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
        Entered(static_cast<QFocusEvent*>(event)->reason());
        UpdateRoom();
        break;
      case QEvent::FocusOut:
        Left(static_cast<QFocusEvent*>(event)->reason());
        UpdateRoom();
        break;
      case QEvent::Resize:
      case QEvent::FontChange:
      case QEvent::StyleChange:
      case QEvent::EnabledChange:
        UpdateRoom();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // Tab selects the whole text with the cursor at its end, which would show the last digits;
  // the same selection made from the end keeps the first ones in view.
  void Entered(Qt::FocusReason why) {
    const bool keyboard = why == Qt::TabFocusReason || why == Qt::BacktabFocusReason ||
                          why == Qt::ShortcutFocusReason;
    if (!keyboard || box_->hasSelectedText()) return;
    const auto length = static_cast<int>(box_->text().size());
    box_->setSelection(length, -length);
  }

  void Left(Qt::FocusReason why) {
    if (EntersOrLeaves(why)) box_->setCursorPosition(0);
  }

  // The room for the text changes with the box's size, font, style and state (the focus among
  // them), never with a keystroke.
  void UpdateRoom() {
    room_ = TextRoom(box_);
    const QFontMetrics metrics = box_->fontMetrics();
    widest_ = std::max(1, metrics.maxWidth());
    widestFigure_ = 1;
    for (const QChar c : NumberCharacters) {
      widestFigure_ = std::max(widestFigure_, metrics.horizontalAdvance(c));
    }
    UpdateTip();
  }

  // A text whose characters, each as wide as the widest it could be, fill no more than the room
  // fits without being shaped: a number that a keystroke changes is seldom measured.
  bool Cut(const QString& text) const {
    const bool figures =
        std::all_of(text.begin(), text.end(), [](QChar c) { return NumberCharacters.contains(c); });
    if (text.size() * (figures ? widestFigure_ : widest_) <= room_) return false;
    return box_->fontMetrics().horizontalAdvance(text) > room_;
  }

  void UpdateTip() {
    const QString text = box_->text();
    const bool cut = Cut(text);
    if (!cut && !cut_) return;  // the tooltip is the plain tip already
    cut_ = cut;
    // Setting a tooltip tells the window and any screen reader, so only a new one is set.
    const QString tooltip = cut ? text + QLatin1Char('\n') + tip_ : tip_;
    if (tooltip != box_->toolTip()) box_->setToolTip(tooltip);
  }

  QLineEdit* box_;
  QString tip_;
  int room_ = 0;
  static constexpr QStringView NumberCharacters = u"0123456789.-+eE";
  bool cut_ = true;       // whether the tooltip may hold the text: set at first
  int widest_ = 1;        // the widest character of the box's font, in pixels
  int widestFigure_ = 1;  // the widest of the characters of a number
};

}  // namespace

void AddHelp(const form::Control& c, QWidget* w) {
  if (c.tooltip == nullptr) return;
  QString tip = QCoreApplication::translate("Form1", c.tooltip);
  if (c.inRange) tip += QLatin1Char('\n') + QCoreApplication::translate("Form1", form::RangeTip);
  w->setToolTip(tip);
  if (auto* box = qobject_cast<QLineEdit*>(w)) new FieldView(box, tip);
  if (auto* list = qobject_cast<QComboBox*>(w); list && list->lineEdit()) {
    new FieldView(list->lineEdit(), tip);
  }
}
