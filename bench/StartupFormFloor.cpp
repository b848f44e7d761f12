// Start-up probe: the floor for the program's window. The same form built by bare Qt: every
// control of the layout table as the plain widget of its kind, at its place, with its text,
// font and colours, under the same title and menu bar; nothing else (no session, accessibility
// bridge, themes, fitting of texts or tooltips). The chart box is a plain white frame.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include "FirstPaint.h"
#include "ui/FormLayout.h"

namespace {

constexpr int TwipsPerPixel = 15;

QFont Sans(qreal points, bool bold) {
  QFont font;
  font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans",
                    "DejaVu Sans Condensed", "DejaVu Sans"});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QFont FontOf(form::Face face) {
  switch (face) {
    case form::Face::Bold825:
      return Sans(8.25, true);
    case form::Face::Bold975:
      return Sans(9.75, true);
    case form::Face::Bold12:
      return Sans(12, true);
    case form::Face::Bold135:
      return Sans(13.5, true);
    case form::Face::Default:
      break;
  }
  return Sans(8.25, false);
}

Qt::Alignment AlignmentOf(form::Align align) {
  return align == form::Align::Right     ? Qt::AlignRight
         : align == form::Align::Centred ? Qt::AlignHCenter
                                         : Qt::AlignLeft;
}

QWidget* Make(const form::Control& c, QWidget* parent) {
  const QString text = QString::fromUtf8(c.text);
  switch (c.kind) {
    case form::Kind::Caption:
    case form::Kind::Input:
    case form::Kind::ReadOnly: {
      auto* box = new QLineEdit(text, parent);
      box->setAlignment(AlignmentOf(c.align) | Qt::AlignVCenter);
      box->setReadOnly(c.kind != form::Kind::Input);
      box->setEnabled(c.kind != form::Kind::Caption);
      return box;
    }
    case form::Kind::GasBox:
    case form::Kind::StopList: {
      auto* box = new QComboBox(parent);
      box->setEditable(c.kind == form::Kind::GasBox);
      return box;
    }
    case form::Kind::Button:
      return new QPushButton(text, parent);
    case form::Kind::Label:
    case form::Kind::PanelLabel: {
      auto* label = new QLabel(text, parent);
      label->setAlignment(AlignmentOf(c.align));
      if (c.kind == form::Kind::PanelLabel) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setWordWrap(true);
      }
      return label;
    }
    case form::Kind::Frame:
      return new QGroupBox(text, parent);
    case form::Kind::Slider:
      return new QScrollBar(Qt::Horizontal, parent);
    case form::Kind::Chart: {
      auto* chart = new QFrame(parent);
      chart->setFrameStyle(QFrame::Box);
      return chart;
    }
  }
  return new QWidget(parent);
}

void Colour(QWidget* w, const form::Control& c) {
  if (c.ground == form::Toolkit && c.ink == form::Toolkit) return;
  const bool box = c.kind == form::Kind::Caption || c.kind == form::Kind::Input ||
                   c.kind == form::Kind::ReadOnly;
  QPalette palette = w->palette();
  if (c.ground != form::Toolkit)
    palette.setColor(box ? QPalette::Base : QPalette::Window, c.ground);
  if (c.ink != form::Toolkit) palette.setColor(box ? QPalette::Text : QPalette::WindowText, c.ink);
  w->setPalette(palette);
  w->setAutoFillBackground(!box && c.ground != form::Toolkit);
}

void Menus(QMenuBar* bar) {
  const std::pair<const char*, std::vector<const char*>> menus[] = {
      {"&File",
       {"&Print…", "Export Calculation Sheet as P&DF…", "&Save Chart as Image…",
        "&Export Chart Data…", "&Quit"}},
      {"&Edit", {"Copy R&esults", "Copy Chart &Image", "Copy Chart &Data"}},
      {"&Help", {"&User Manual", "&Keyboard Shortcuts", "&About Gas EOS Calculator"}},
  };
  for (const auto& [title, actions] : menus) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(title));
    for (const char* action : actions) menu->addAction(QString::fromUtf8(action));
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QString::fromUtf8(form::WindowTitle));
  // The window's own face for every control the table leaves in the default face, as the
  // window sets it; the application's font would draw them in another face.
  window.setFont(Sans(8.25, false));
  Menus(window.menuBar());
  auto* area = new QWidget(&window);
  QHash<QString, QWidget*> built;
  for (const form::Control& c : form::Controls) {
    QWidget* parent = c.parent ? built.value(QString::fromUtf8(c.parent)) : area;
    QWidget* w = Make(c, parent);
    w->setGeometry(c.at.left / TwipsPerPixel, c.at.top / TwipsPerPixel, c.at.width / TwipsPerPixel,
                   c.at.height / TwipsPerPixel);
    if (c.face != form::Face::Default) w->setFont(FontOf(c.face));
    Colour(w, c);
    built.insert(QString::fromUtf8(c.name), w);
  }
  if (auto* gas = qobject_cast<QComboBox*>(built.value("Gaz"))) {
    for (const char* name : {"Helium", "Neon", "Argon", "Hydrogen", "Nitrogen", "Oxygen", "Air",
                             "Carbon Dioxide", "Ammonia", "Methane"}) {
      gas->addItem(QString::fromUtf8(name));
    }
    gas->setCurrentIndex(-1);
  }
  window.setCentralWidget(area);
  return RunUntilFirstPaint(window);
}
