// The preview shown modally (rather than docked or floating): a standalone
// frame in a modal window, paging through the job's pages, closed by its
// exit button, after which the call returns and the frame is gone.
#include "ModalSteps.h"

#include "report/ui/BRPreview.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/tests/PrintFixture.h"
#include "ui/framework/ZpdPreviewFrame.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ToolBar.h"
#include "controls/ZfdContainers.h"

#include <QApplication>
#include <QPointer>

namespace {

// The widget itself is tried first, because findChildren returns its descendants and leaves it
// out. Null means the host holds no preview, which the step asserts against.
TZpdPreviewFrame* previewIn(QWidget* w) {
  if (auto* f = dynamic_cast<TZpdPreviewFrame*>(w)) return f;
  for (QWidget* c : w->findChildren<QWidget*>())
    if (auto* f = dynamic_cast<TZpdPreviewFrame*>(c)) return f;
  return nullptr;
}

// The key is a by-value copy which the handler clears, so a 0 after the call proves that the frame
// took the key.
void ctrlKey(TZpdPreviewFrame* f, quint16 k) {
  f->FrameKeyDown(k, TShiftState(1u << ssCtrl));
  EXPECT_EQ(k, 0) << "the key is consumed";
}

TEST(ModalPreview, ShowsTheJobModallyAndGoesWithItsWindow) {
  RegisterZpdPreview();
  TBRPrinter job;
  RecordRun(job, 3);
  QPointer<QWidget> frame;
  QStringList texts;
  bool modal = false, floating = false, standalone = false;
  ModalSteps steps;
  // The step is set up before the preview opens, since OpenPreviewModal returns after the window
  // has closed and would leave no moment to drive the frame.
  steps.Then([&](TCustomForm* host) {
    modal = QApplication::activeModalWidget() == host;
    TZpdPreviewFrame* f = previewIn(host);
    ASSERT_NE(f, nullptr);
    frame = f;
    floating = f->Floating;
    standalone = !f->pnl_Top->Visible() && f->btn_Exit->Visible();
    // Reads the panel anew at each call, so one lambda serves before and after each key.
    const auto text = [f] { return f->StatusBar->Panels()->Items(0)->Text(); };
    texts << text();
    ctrlKey(f, 35);  // Ctrl+End
    texts << text();
    ctrlKey(f, 33);  // Ctrl+PgUp
    texts << text();
    f->btn_ExitClick(nullptr);
  });
  EXPECT_EQ(PreviewInterface()->OpenPreviewModal(&job), nullptr) << "nothing is left open to hand back";
  EXPECT_TRUE(modal);
  EXPECT_TRUE(floating);
  EXPECT_TRUE(standalone);
  EXPECT_EQ(texts, (QStringList{QStringLiteral("صفحه 1 از 3"), QStringLiteral("صفحه 3 از 3"),
                                QStringLiteral("صفحه 2 از 3")}));
  // The frame may be destroyed later, while messages are processed, so up to 20 rounds are
  // allowed. The QPointer turns null by itself at that moment and ends the loop.
  for (int i = 0; i < 20 && frame; ++i) ProcessMessages();
  EXPECT_TRUE(frame.isNull()) << "the closed preview frees its frame";
  EXPECT_EQ(job.PageCount(), 3) << "the job stays its owner's";
}

}  // namespace
