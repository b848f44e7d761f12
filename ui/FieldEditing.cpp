#include "ui/FieldEditing.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

namespace {

// The text field a widget with the focus edits: a line edit, or the text of an editable list.
QLineEdit* EditedField(QWidget* w) {
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit;
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
  return nullptr;
}

}  // namespace

FieldEditing::FieldEditing(QWidget& window, QMenu& menu) : QObject(&menu), window_(window) {
  undo_ = Add(menu, "actionUndo", QT_TR_NOOP("&Undo"), QKeySequence::Undo,
              [](QLineEdit& f) { f.undo(); });
  redo_ = Add(menu, "actionRedo", QT_TR_NOOP("&Redo"), QKeySequence::Redo,
              [](QLineEdit& f) { f.redo(); });
  menu.addSeparator();
  cut_ =
      Add(menu, "actionCut", QT_TR_NOOP("Cu&t"), QKeySequence::Cut, [](QLineEdit& f) { f.cut(); });
  copy_ = Add(menu, "actionCopy", QT_TR_NOOP("&Copy"), QKeySequence::Copy,
              [](QLineEdit& f) { f.copy(); });
  paste_ = Add(menu, "actionPaste", QT_TR_NOOP("&Paste"), QKeySequence::Paste,
               [](QLineEdit& f) { f.paste(); });
  selectAll_ = Add(menu, "actionSelectAll", QT_TR_NOOP("Select &All"), QKeySequence::SelectAll,
                   [](QLineEdit& f) { f.selectAll(); });
  connect(&menu, &QMenu::aboutToShow, this, &FieldEditing::MenuShown);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* /*old*/, QWidget* now) { FocusChanged(now); });
  Update();
}

QAction* FieldEditing::Add(QMenu& menu, const char* name, const char* text, int keys,
                           void (*edit)(QLineEdit& field)) {
  QAction* action = menu.addAction(tr(text));
  action->setObjectName(QLatin1String(name));
  action->setShortcuts(static_cast<QKeySequence::StandardKey>(keys));
  connect(action, &QAction::triggered, this, [this, edit] {
    if (field_) edit(*field_);
  });
  return action;
}

// A menu opened from the keyboard holds the focus while it is open; the entries still act on
// the field it was opened from, and on the selection that the field drops as the bar takes the
// keys.
void FieldEditing::FocusChanged(QWidget* now) {
  if (qobject_cast<QMenuBar*>(now) && field_ && keptStart_ >= 0) {
    field_->setSelection(keptStart_, keptLength_);
  }
  keptStart_ = -1;
  if (now == nullptr || qobject_cast<QMenuBar*>(now) || qobject_cast<QMenu*>(now)) return;
  QLineEdit* field = now->window() == &window_ ? EditedField(now) : nullptr;
  if (field != field_) {
    if (field_) disconnect(field_, nullptr, this, nullptr);
    if (focused_) focused_->removeEventFilter(this);
    field_ = field;
    focused_ = field ? now : nullptr;
    if (field_) {
      connect(field_, &QLineEdit::textChanged, this, &FieldEditing::Update);
      connect(field_, &QLineEdit::selectionChanged, this, &FieldEditing::Update);
      focused_->installEventFilter(this);
    }
  }
  Update();
}

bool FieldEditing::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && field_ && field_->hasSelectedText() &&
      static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason) {
    keptStart_ = field_->selectionStart();
    keptLength_ = field_->selectionLength();
  }
  return QObject::eventFilter(watched, event);
}

void FieldEditing::Update() {
  const QLineEdit* f = field_;
  const bool writable = f && !f->isReadOnly();
  const bool selected = f && f->hasSelectedText();
  undo_->setEnabled(writable && f->isUndoAvailable());
  redo_->setEnabled(writable && f->isRedoAvailable());
  cut_->setEnabled(writable && selected);
  copy_->setEnabled(selected);
  paste_->setEnabled(writable);
  selectAll_->setEnabled(f && !f->text().isEmpty());
}

// Whether the clipboard holds text is asked only as the menu opens: asking on every keystroke
// could wait on another program that owns the clipboard.
void FieldEditing::MenuShown() {
  Update();
  if (paste_->isEnabled()) paste_->setEnabled(QGuiApplication::clipboard()->mimeData()->hasText());
}
