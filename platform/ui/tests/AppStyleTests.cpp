// The program's style: a Persian access letter keeps its word whole and is
// underlined all the same, texts show the program's letter forms, and a
// menu's short cut reads left to right. What a widget draws is caught as
// the text runs it hands the paint engine, with where each one goes.
#include "platform/ui/AppStyle.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTextItem>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct TextRun {
  QString text;
  qreal x;
};

// A paint device that keeps the text runs drawn on it.
class TextCatcher : public QPaintDevice {
 public:
  TextCatcher(QSize size) : size_(size), engine_(this) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  std::vector<TextRun> Runs;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return 1;
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    explicit Engine(TextCatcher* owner) : QPaintEngine(AllFeatures), owner_(owner) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& ti) override {
      owner_->Runs.push_back({ti.text(), p.x() + painter()->transform().dx()});
    }
    Type type() const override { return User; }

   private:
    TextCatcher* owner_;
  };
  QSize size_;
  mutable Engine engine_;
};

// The runs a widget draws, and all their text in one.
struct Drawn {
  std::vector<TextRun> Runs;
  QString All() const {
    QString s;
    for (const TextRun& r : Runs)
      s += r.text;
    return s;
  }
};

Drawn textOf(QWidget* w) {
  TextCatcher c(w->size());
  w->render(&c);
  return {c.Runs};
}

QImage pictureOf(QWidget* w) {
  QImage img(w->size(), QImage::Format_ARGB32);
  img.fill(Qt::white);
  w->render(&img);
  return img;
}

// A button of `text` drawn with `style` (and its own font, the same each
// time), right to left.
std::unique_ptr<QPushButton> button(const QString& text, QStyle* style) {
  auto b = std::make_unique<QPushButton>(text);
  b->setStyle(style);
  b->setLayoutDirection(Qt::RightToLeft);
  b->setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
  b->resize(160, 40);
  return b;
}

}  // namespace

TEST(AppStyle, APersianAccessLetterKeepsItsWordWholeAndUnderlined) {
  std::unique_ptr<QStyle> style(NewAppStyle());
  const QString word = QStringLiteral("بله");
  // Qt's own drawing splits the word at the access letter: two runs, the
  // letters no longer joined.
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  EXPECT_GT(textOf(button(QStringLiteral("&") + word, fusion.get()).get()).Runs.size(), 1u);
  // The program's: one run, as the word without its access mark.
  const Drawn marked = textOf(button(QStringLiteral("&") + word, style.get()).get());
  ASSERT_EQ(marked.Runs.size(), 1u);
  EXPECT_EQ(marked.Runs[0].text, word);

  // Pixel for pixel the word drawn without a mark, but for a short line
  // under its first (rightmost) letter.
  const QImage plain = pictureOf(button(word, style.get()).get());
  const QImage underlined = pictureOf(button(QStringLiteral("&") + word, style.get()).get());
  ASSERT_EQ(plain.size(), underlined.size());
  QRect differs;
  QRect ink;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      if (plain.pixel(x, y) != underlined.pixel(x, y))
        differs |= QRect(x, y, 1, 1);
      if (qGray(plain.pixel(x, y)) < 100)
        ink |= QRect(x, y, 1, 1);
    }
  ASSERT_FALSE(differs.isEmpty()) << "no underline";
  EXPECT_LE(differs.height(), 3);
  EXPECT_LT(differs.width(), ink.width() * 3 / 4) << "under one letter, not the word";
  EXPECT_GT(differs.center().x(), ink.center().x()) << "the first letter reads at the right";

  // A Latin access letter is Qt's to underline, as it always was.
  EXPECT_EQ(textOf(button(QStringLiteral("&Yes"), style.get()).get()).All(), QStringLiteral("Yes"));
}

TEST(AppStyle, TextsShowTheProgramsLetterForms) {
  std::unique_ptr<QStyle> style(NewAppStyle());
  // Farsi yeh and keheh, as Qt's translation and some captions write them.
  QLabel label(QStringLiteral("سیستم کاربر"));
  label.setStyle(style.get());
  label.resize(200, 30);
  EXPECT_EQ(textOf(&label).All().remove(QLatin1Char(' ')), QStringLiteral("سيستمكاربر"));
  // Only what is drawn: the control keeps its text.
  EXPECT_EQ(label.text(), QStringLiteral("سیستم کاربر"));
  EXPECT_EQ(ShownText(QStringLiteral("یک ی ک ى")), QStringLiteral("يك ي ك ي"));
}

namespace {

class ShownMenu : public QMenu {
 public:
  using QMenu::initStyleOption;
};

// The runs of one menu item drawn by `style` as on the screen: a painter
// laid out right to left, as the menu's own is (a widget rendered into an
// image is painted left to right).
Drawn menuItemText(QStyle* style, ShownMenu& menu, QAction* action) {
  QStyleOptionMenuItem opt;
  menu.initStyleOption(&opt, action);
  opt.rect = menu.actionGeometry(action);
  TextCatcher c(menu.size());
  QPainter p(&c);
  p.setLayoutDirection(Qt::RightToLeft);
  p.setFont(menu.font());
  style->drawControl(QStyle::CE_MenuItem, &opt, &p, &menu);
  p.end();
  return {c.Runs};
}

// Where `part` of the drawn runs lands on the screen (-1: not drawn).
qreal xOf(const Drawn& drawn, const QString& part, const QFont& font) {
  for (const TextRun& r : drawn.Runs) {
    const int at = int(r.text.indexOf(part));
    if (at < 0)
      continue;
    QTextLayout layout(r.text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return r.x + line.cursorToX(at);
  }
  return -1;
}

}  // namespace

TEST(AppStyle, AMenusShortCutReadsLeftToRight) {
  ShownMenu menu;
  menu.setLayoutDirection(Qt::RightToLeft);
  QAction* year = menu.addAction(QStringLiteral("تغییر سال مالی"));
  year->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal));
  menu.resize(menu.sizeHint());
  // The platform style reads the short cut right to left: "=+Ctrl".
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  const Drawn plain = menuItemText(fusion.get(), menu, year);
  EXPECT_GT(xOf(plain, QStringLiteral("Ctrl"), menu.font()), xOf(plain, QStringLiteral("="), menu.font()));

  std::unique_ptr<QStyle> style(NewAppStyle());
  menu.setStyle(style.get());
  const Drawn drawn = menuItemText(style.get(), menu, year);
  EXPECT_TRUE(drawn.All().contains(QStringLiteral("تغيير سال مالي"))) << drawn.All().toStdString();
  const qreal ctrl = xOf(drawn, QStringLiteral("Ctrl"), menu.font()), equal = xOf(drawn, QStringLiteral("="), menu.font());
  ASSERT_GE(ctrl, 0) << drawn.All().toStdString();
  ASSERT_GE(equal, 0);
  EXPECT_LT(ctrl, equal) << "\"=+Ctrl\"";
}
