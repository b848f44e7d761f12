// Start-up probe: the floor for the program's window. The same form built by bare Qt: every
// control of the layout tables (the form's and the chart's) as the plain widget of its kind, at
// its place, with its text, font and colours, the chart's grid, under the same title, menu bar
// and status bar; nothing else (no session, accessibility bridge, themes, fitting of texts or
// tooltips). Calculate is hidden, as the window opens with it. The fonts are the ones the window
// shows on Debian 12's faces, fitted texts included: bench/same-controls.sh compares the two.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <cstring>

#include "FirstPaint.h"
#include "ui/ChartLayout.h"
#include "ui/FormLayout.h"

namespace {

constexpr int TwipsPerPixel = 15;

// Where the window's fitting moves a text closer together or sets it smaller, on Debian 12's
// DejaVu Sans Condensed standing in for MS Sans Serif.
struct FittedFont {
  const char* name;
  qreal points;
  qreal letterSpacing;  // pixels
};
constexpr FittedFont Fitted[] = {
    {"Text1(5)", 8.25, -0.1},  {"Text1(8)", 8.25, -0.4},  {"Text1(9)", 8.25, -0.1},
    {"Text1(14)", 8.25, -0.3}, {"Text1(17)", 8.25, -0.2}, {"Text1(19)", 8.25, -0.3},
    {"Label2(3)", 9.25, 0},    {"Label2(4)", 7.75, 0},
};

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

void Fit(QWidget* w, const char* name) {
  for (const FittedFont& fitted : Fitted) {
    if (std::strcmp(fitted.name, name) != 0) continue;
    QFont font = w->font();
    font.setPointSizeF(fitted.points);
    if (fitted.letterSpacing != 0)
      font.setLetterSpacing(QFont::AbsoluteSpacing, fitted.letterSpacing);
    w->setFont(font);
  }
}

QFont Families(const std::array<const char*, 4>& families, qreal points) {
  QFont font;
  QStringList names;
  for (const char* family : families) names << QString::fromUtf8(family);
  font.setFamilies(names);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  return font;
}

QRect Pixels(form::Rect at) {
  return {at.left / TwipsPerPixel, at.top / TwipsPerPixel, at.width / TwipsPerPixel,
          at.height / TwipsPerPixel};
}

// The chart: its grid painted, its labels on top.
class Chart : public QWidget {
 public:
  explicit Chart(QWidget* parent) : QWidget(parent) {
    for (const chart::Label& row : chart::Labels) Label(row);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    const QPen border(QColor::fromRgba(chart::TitleInk), 0);
    const QPen grid(QColor::fromRgba(chart::GridInk), 0);
    for (const chart::Line& line : chart::Grid) {
      painter.setPen(line.border ? border : grid);
      painter.drawLine(QLineF(line.x1 / TwipsPerPixel, line.y1 / TwipsPerPixel,
                              line.x2 / TwipsPerPixel, line.y2 / TwipsPerPixel));
    }
  }

 private:
  void Label(const chart::Label& row) {
    auto* label = new QLabel(QString::fromUtf8(row.text), this);
    label->setObjectName(QString::fromUtf8(row.name));
    label->setGeometry(Pixels(row.at));
    label->setAlignment(AlignmentOf(row.align) | Qt::AlignTop);
    if (row.face == chart::Face::Small)
      label->setFont(Families(chart::SmallFamilies, chart::SmallPoints));
    if (row.face == chart::Face::Axis)
      label->setFont(Families(chart::AxisFamilies, chart::AxisPoints));
    if (row.boxed) label->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(row.ink));
    palette.setColor(QPalette::Window, QColor::fromRgba(form::White));  // the chart's paper
    label->setPalette(palette);
  }
};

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
    case form::Kind::Chart:
      return new Chart(parent);
  }
  return new QWidget(parent);
}

// The grey the window writes its captions in, dimmer than the text of a box yet readable on
// the light grounds of the table.
constexpr form::Rgb CaptionInk = 0xFF505050;

void Colour(QWidget* w, const form::Control& c) {
  const bool caption = c.kind == form::Kind::Caption;
  const bool chart = c.kind == form::Kind::Chart;
  if (c.ground == form::Toolkit && c.ink == form::Toolkit && !caption && !chart) return;
  const bool box = caption || c.kind == form::Kind::Input || c.kind == form::Kind::ReadOnly;
  QPalette palette = w->palette();
  if (caption) palette.setColor(QPalette::Disabled, QPalette::Text, CaptionInk);
  if (chart) palette.setColor(QPalette::Window, QColor::fromRgba(form::White));
  if (c.ground != form::Toolkit)
    palette.setColor(box ? QPalette::Base : QPalette::Window, c.ground);
  if (c.ink != form::Toolkit) palette.setColor(box ? QPalette::Text : QPalette::WindowText, c.ink);
  w->setPalette(palette);
  w->setAutoFillBackground(chart || (!box && c.ground != form::Toolkit));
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
  area->setObjectName("Area");
  QHash<QString, QWidget*> built;
  for (const form::Control& c : form::Controls) {
    QWidget* parent = c.parent ? built.value(QString::fromUtf8(c.parent)) : area;
    QWidget* w = Make(c, parent);
    w->setObjectName(QString::fromUtf8(c.name));
    w->setGeometry(Pixels(c.at));
    if (c.face != form::Face::Default) w->setFont(FontOf(c.face));
    Fit(w, c.name);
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
  built.value("Calcul")->hide();
  window.setCentralWidget(area);
  // The status line and the notes line, empty.
  window.statusBar()->addWidget(new QLabel(&window));
  window.statusBar()->addWidget(new QLabel(&window));
  return RunUntilFirstPaint(window);
}
