/*
 * Paints the splash picture in code and offers two ways to show it. The start-up path keeps its
 * window in the global SplashForm, which an event handler may clear through FreeSplashForm while
 * ShowStartSplash is still waiting. The modal path makes a window of its own and leaves the global
 * alone. Both share the click and key handlers, which act only on a modal window.
 */
#include "ui/main/SplashForm.h"

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QThread>
#include <QRadialGradient>

// Q_INIT_RESOURCE has to stand in a function outside any namespace; it registers resources that a
// linker may drop from a static library.
static void sfInitMainFormResources() { Q_INIT_RESOURCE(mainforms); }

TSplashForm* SplashForm = nullptr;

VIVUR_DEFINE_CLASS(TSplashForm, TForm, CreatableFactory<TSplashForm>(), [](TClassBuilder<TSplashForm>& b) {
  b.MemberField("Image1", &TSplashForm::Image1);
  b.MemberField("Label1", &TSplashForm::Label1);
  b.MemberField("Label2", &TSplashForm::Label2);
  b.Method("ItemClick", &TSplashForm::ItemClick);
  b.Method("FormKeyDown", &TSplashForm::FormKeyDown);
})

QStringList TSplashForm::DfmResources() const {
  sfInitMainFormResources();
  return {DfmResourceText(QStringLiteral(":/mainforms/TSplashForm.dfm"))};
}

QImage TSplashForm::MakePicture() {
  QImage img(500, 500, QImage::Format_ARGB32);
  img.fill(QColor(0, 255, 0));  // lime: see-through
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient g(QPointF(250, 220), 260);
  g.setColorAt(0, QColor(250, 246, 232));
  g.setColorAt(1, QColor(196, 172, 120));
  p.setPen(QPen(QColor(120, 92, 40), 4));
  p.setBrush(g);
  p.drawEllipse(QRectF(10, 10, 480, 480));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(64);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(90, 60, 20));
  p.drawText(QRectF(0, 150, 500, 90), Qt::AlignCenter, QStringLiteral("اروا VQ"));
  f.setPixelSize(22);
  f.setBold(false);
  p.setFont(f);
  p.drawText(QRectF(0, 250, 500, 40), Qt::AlignCenter, QStringLiteral("VivUR"));
  p.end();
  // Lime becomes transparent, as the window system shows it.
  for (int y = 0; y < img.height(); ++y) {
    // A row is edited in place as one QRgb per pixel; the comparison masks off alpha, and 0 is
    // fully transparent.
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if ((line[x] & 0xFFFFFF) == 0x00FF00)
        line[x] = 0;
  }
  return img;
}

void TSplashForm::AfterConstruction() {
  TForm::AfterConstruction();
  // Without this attribute the pixels of alpha 0 would not let the desktop show through.
  setAttribute(Qt::WA_TranslucentBackground);
  Image1->Picture()->SetImage(MakePicture());
}

// A click during start-up does nothing: that window is ended by FreeSplashForm.
void TSplashForm::ItemClick(TObject*) {
  if (FormState() & (1u << fsModal))
    SetModalResult(mrCancel);
}

void TSplashForm::FormKeyDown(TObject*, quint16&, TShiftState) {
  if (FormState() & (1u << fsModal))
    SetModalResult(mrCancel);
}

void FreeSplashForm() {
  if (!SplashForm)
    return;
  TSplashForm* f = SplashForm;
  // Cleared before Free, so that code running during the destruction finds no window here and the
  // loop in ShowStartSplash ends.
  SplashForm = nullptr;
  f->Free();
}

void ShowStartSplash(int milliseconds) {
  if (SplashForm)
    return;
  SplashForm = Create<TSplashForm>(nullptr);
  SplashForm->Show();
  SplashForm->repaint();
  ProcessMessages();
  QElapsedTimer shown;
  shown.start();
  // SplashForm is read anew each round because a handled event may free it; the sleep keeps the
  // wait from taking a whole core.
  while (SplashForm && shown.elapsed() < milliseconds) {
    ProcessMessages();
    QThread::msleep(20);
  }
}

void ShowSplashModal() {
  TSplashForm* splash = Create<TSplashForm>(nullptr);
  // Frees the window on every way out, also when ShowModal throws.
  struct Free {
    TSplashForm* f;
    ~Free() { f->Free(); }
  } free{splash};
  splash->ShowModal();
}
