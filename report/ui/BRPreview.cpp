/*
 * Shows a printer's recorded pages on screen and supplies the window that holds them. TBRPreview
 * decides on zoom, page number and position, while its child TBRPreviewImage fetches the page and
 * paints it. The printer's news arrives as messages in WndProc, which refreshes the image and
 * passes the event on. AttachPrinter links both sides and has to be undone before the preview goes
 * away. The standard form adds buttons around such a preview, and the functions at the end choose
 * and keep the interface object that opens it.
 */
#include "report/ui/BRPreview.h"

#include "platform/print/PagePicture.h"
#include "platform/ui/Forms.h"
#include "report/ui/BRPrinter.h"

#include <QFileDialog>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

// ---- TBRPreviewImage

VIVUR_DEFINE_CLASS(TBRPreviewImage, TGraphicControl, CreatableFactory<TBRPreviewImage>(), [](auto&) {})

TBRPreviewImage::TBRPreviewImage(TComponent* owner) : TWidgetControl(owner) {
  SetInitialSize(100, 50);
}

TBRPreviewImage::~TBRPreviewImage() = default;

// The old page is dropped first, so a fetch that fails or finds nothing leaves no stale page on
// show. Calling it again with the same number fetches anew, which WndProc relies on.
void TBRPreviewImage::SetPageNumber(int n) {
  page_.reset();
  pageNumber_ = n;
  if (printer_) page_ = printer_->FetchPage(n);
  update();
}

void TBRPreviewImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = Width(), h = Height();
  if (page_ || HasState(csDesigning)) {
    // The control is 4 pixels larger each way than the page, as ResizeImage sets it: a control 104
    // wide plays the page 100 wide from x = 1, has its right border at 101 and its shadow from
    // 102.
    p.fillRect(QRect(QPoint(1, 1), QPoint(w - 3, h - 3)), Qt::white);
    if (page_) page_->Play(p, QRectF(1, 1, w - 4, h - 4));
  }
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  const QPoint corners[] = {{0, 0}, {0, h - 3}, {w - 3, h - 3}, {w - 3, 0}, {0, 0}};
  p.drawPolyline(corners, 5);
  p.fillRect(QRect(QPoint(w - 2, 2), QPoint(w, h)), Qt::black);
  p.fillRect(QRect(QPoint(2, h - 2), QPoint(w, h)), Qt::black);
}

// ---- TBRPreview

VIVUR_DEFINE_CLASS(TBRPreview, TScrollBox, CreatableFactory<TBRPreview>(), [](TClassBuilder<TBRPreview>& b) {
  b.EventProp("OnPageAvailable", &TBRPreview::OnPageAvailable);
  b.EventProp("OnProgressUpdate", &TBRPreview::OnProgressUpdate);
  b.EventProp("OnStatMsg", &TBRPreview::OnStatMsg);
  b.Prop("PageNumber", TPropKind::Integer, &TBRPreview::PageNumber, &TBRPreview::SetPageNumber).Def(1);
  b.Prop("Zoom", TPropKind::Integer, &TBRPreview::Zoom, &TBRPreview::SetZoom).Def(100);
  b.Publish({&TWinControl::PropertyPool()}, {"OnKeyDown"});
})

TBRPreview::TBRPreview(TComponent* owner) : TScrollBox(owner), image_(new TBRPreviewImage(this)) {
  image_->AfterConstruction();
  image_->SetParent(this);
  SetInitialSize(250, 250);
  ResizeImage();
}

TBRPreview::~TBRPreview() = default;

void TBRPreview::BeforeDestruction() {
  // Detaches while the object is still whole, so the printer does not keep a pointer to a
  // destroyed preview.
  AttachPrinter(nullptr);
  TScrollBox::BeforeDestruction();
}

QSize TBRPreview::PageDeviceSize() const {
  if (!printer_) return QSize(qRound(215.9), qRound(279.4));
  return QSize(printer_->ToDeviceWidth(printer_->PageWidth()), printer_->ToDeviceHeight(printer_->PageHeight()));
}

void TBRPreview::ResizeImage() {
  int w, h;
  if (printer_) {
    // Zoom is applied before the conversion to device pixels, so rounding happens once, on the
    // final size. The 4 extra pixels hold the border and shadow.
    w = printer_->ToDeviceWidth(printer_->PageWidth() * zoom_ / 100.0) + 4;
    h = printer_->ToDeviceHeight(printer_->PageHeight() * zoom_ / 100.0) + 4;
  } else {
    w = int(std::nearbyint(215.9 / 100 * zoom_)) + 4;
    h = int(std::nearbyint(279.4 / 100 * zoom_)) + 4;
  }
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  const QRect client = ClientRect();
  // A page smaller than the view is centred, one that is larger starts at 0: 300 in a view of 500
  // gives 100.
  const int left = w < client.width() ? (client.width() - w) / 2 : 0;
  const int top = h < client.height() ? (client.height() - h) / 2 : 0;
  image_->SetBounds(left, top, w, h);
  image_->SetZoom(zoom_);
}

void TBRPreview::SetZoom(int zoom) {
  // A value out of range is ignored, not clamped, and leaves the zoom mode as it was.
  if (zoom < MinZoom || zoom > MaxZoom) return;
  zoomMode_ = TBRZoomMode::Explicit;
  zoom_ = zoom;
  ResizeImage();
}

// Takes the smaller of the two ratios so that both sides fit, at 95 per cent to leave a margin. A
// control of 800x600 and a page of 1000x1500 give 76 and 38, so the zoom is 38. An empty page size
// returns early and avoids a division by zero.
void TBRPreview::FitPage() {
  const QSize page = PageDeviceSize();
  if (page.isEmpty()) return;
  zoom_ = std::min(int(std::nearbyint(double(Width()) / page.width() * 95)),
                   int(std::nearbyint(double(Height()) / page.height() * 95)));
  zoom_ = std::clamp(zoom_, MinZoom, MaxZoom);
  zoomMode_ = TBRZoomMode::FitPage;
  ResizeImage();
}

void TBRPreview::FitWidth() {
  const QSize page = PageDeviceSize();
  if (page.isEmpty()) return;
  zoom_ = std::clamp(int(std::nearbyint(double(Width()) / page.width() * 90)), MinZoom, MaxZoom);
  ResizeImage();
  zoomMode_ = TBRZoomMode::FitWidth;
}

void TBRPreview::Resized() {
  TScrollBox::Resized();
  if (!image_) return;
  // The fit modes work out a new zoom from the new size; an explicit zoom is kept and the page
  // only centred again.
  if (zoomMode_ == TBRZoomMode::FitPage) FitPage();
  else if (zoomMode_ == TBRZoomMode::FitWidth) FitWidth();
  else ResizeImage();
}

void TBRPreview::SetPageNumber(int n) {
  // The same number is let through while no page is shown, so a page that was missing earlier can
  // be fetched. Numbers out of range are ignored, which lets the form's < and > buttons step
  // without checks.
  if (n == pageNumber_ && image_->HasPage()) return;
  if (n < 1 || !printer_ || n > printer_->PageCount()) return;
  pageNumber_ = n;
  image_->SetPageNumber(n);
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
}

void TBRPreview::AttachPrinter(TBRPrinter* printer) {
  if (printer_) {
    // Another preview may have taken over this printer in the meantime; its link must then be left
    // alone.
    if (printer_->Preview() == this) {
      printer_->SetPreview(nullptr);
      printer_->SetShowingPreview(false);
    }
    image_->SetPrinter(nullptr);
  }
  printer_ = printer;
  image_->SetPrinter(printer);
  if (printer_) {
    printer_->SetPreview(this);
    printer_->SetShowingPreview(true);
  }
  pageNumber_ = 1;
  ResizeImage();
  image_->SetPageNumber(1);
  // The page reacts to the mouse like the preview.
  image_->OnClick = OnClick;
  image_->OnDblClick = OnDblClick;
  image_->OnMouseDown = OnMouseDown;
  image_->OnMouseMove = OnMouseMove;
  image_->OnMouseUp = OnMouseUp;
  Invalidate();
}

void TBRPreview::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_BR_PROGRESS:
      if (OnProgressUpdate) OnProgressUpdate(this, int(m.WParam));
      break;
    case WM_BR_PAGEAVAILABLE: {
      const int available = int(m.WParam);
      // The first page to arrive while nothing is shown resets the zoom to 100, even if a fit mode
      // was chosen before.
      if (available >= 1 && !image_->HasPage() && pageNumber_ == 1) {
        zoom_ = 100;
        zoomMode_ = TBRZoomMode::Explicit;
        ResizeImage();
        image_->SetPageNumber(1);
      } else if (image_->PageNumber() == available) {
        // The page on show was announced again, so it is fetched afresh.
        image_->SetPageNumber(available);
      }
      if (OnPageAvailable) OnPageAvailable(this, available);
      break;
    }
    case WM_BR_STATUSTEXT:
      if (OnStatMsg && printer_) OnStatMsg(this, printer_->StatusText());
      break;
    default:
      TScrollBox::WndProc(m);
  }
}

// ---- The standard preview form

namespace {

class TBRStandardPreviewForm : public TForm {
 public:
  TBRStandardPreviewForm(TBRPrinter* printer) : TForm(nullptr), printer_(printer) {}

  void Build() {
    SetCaption(QStringLiteral("Print Preview"));
    SetBounds(0, 0, 800, 600);
    auto* bar = Create<TPanel>(this);
    bar->SetParent(this);
    bar->SetAlign(alTop);
    bar->SetHeight(32);
    bar->SetCaption(QString());
    preview = Create<TBRPreview>(this);
    preview->SetParent(this);
    preview->SetAlign(alClient);
    int x = 4;
    // Buttons are 72 wide with a gap of 4, so they start at 4, 80, 156 and so on. The action is
    // copied into the click handler because it is used long after Build has returned.
    auto button = [&](const QString& caption, std::function<void()> action) {
      auto* b = Create<TButton>(this);
      b->SetParent(bar);
      b->SetBounds(x, 4, 72, 24);
      b->SetCaption(caption);
      b->OnClick = [action](TObject*) { action(); };
      x += 76;
      return b;
    };
    // The added 1 keeps small zooms moving: 2 * 5 / 4 is still 2 in whole numbers, and becomes 3.
    // From 100 it goes to 126, and Zoom - brings that back to 100.
    button(QStringLiteral("Zoom +"), [this] { preview->SetZoom(preview->Zoom() * 5 / 4 + 1); });
    button(QStringLiteral("Zoom -"), [this] { preview->SetZoom(preview->Zoom() * 4 / 5); });
    button(QStringLiteral("Page"), [this] { preview->FitPage(); });
    button(QStringLiteral("<"), [this] { preview->SetPageNumber(preview->PageNumber() - 1); });
    button(QStringLiteral(">"), [this] { preview->SetPageNumber(preview->PageNumber() + 1); });
    button(QStringLiteral("Print"), [this] { printer_->PrintRecordedPages(); });
    button(QStringLiteral("Setup"), [this] { printer_->RunPrintSetup(); });
    button(QStringLiteral("Save"), [this] {
      const QString f = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("*.BRP"));
      if (!f.isEmpty()) printer_->SavePages(f);
    });
    button(QStringLiteral("Load"), [this] {
      const QString f = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("*.BRP"));
      if (f.isEmpty()) return;
      // Detaching clears the page shown from the old report before its store is replaced.
      // Attaching again starts at page 1 of the loaded one.
      preview->AttachPrinter(nullptr);
      printer_->LoadPages(f);
      preview->AttachPrinter(printer_);
    });
    preview->AttachPrinter(printer_);
    // The form is created without an owner, so it frees itself on closing.
    OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  }

  void WndProc(TMessage& m) override {
    if (m.Msg == WM_BR_PREVIEWCLOSED) {
      Close();
      return;
    }
    if (m.Msg == WM_BR_PRINTAGAIN) {
      printer_->PrintRecordedPages();
      return;
    }
    TForm::WndProc(m);
  }

  TBRPreview* preview = nullptr;

 private:
  TBRPrinter* printer_;
};

TBRStandardPreviewForm* openStandard(TBRPrinter* printer) {
  auto* form = Create<TBRStandardPreviewForm>(printer);
  form->Build();
  return form;
}

const TClassInfo* g_interfaceClass = nullptr;
TBRPreviewInterface* g_interface = nullptr;

}  // namespace

VIVUR_DEFINE_CLASS(TBRPreviewInterface, TComponent, CreatableFactory<TBRPreviewInterface>(), [](auto&) {})
VIVUR_DEFINE_CLASS(TBRStandardPreviewInterface, TBRPreviewInterface, CreatableFactory<TBRStandardPreviewInterface>(),
                   [](auto&) {})

TControl* TBRStandardPreviewInterface::OpenPreview(TBRPrinter* printer) {
  TBRStandardPreviewForm* form = openStandard(printer);
  form->Show();
  return form;
}

TControl* TBRStandardPreviewInterface::OpenPreviewModal(TBRPrinter* printer) {
  TBRStandardPreviewForm* form = openStandard(printer);
  form->ShowModal();
  // By now the form has been closed and is set to free itself, so there is no window to hand back.
  return nullptr;
}

// The class is kept by address, so cls must outlive its registration. A different class discards
// the kept instance, and the next PreviewInterface call creates one of the new class; registering
// the same class again changes nothing.
void RegisterPreviewInterfaceClass(const TClassInfo& cls) {
  if (g_interfaceClass == &cls) return;
  g_interfaceClass = &cls;
  if (g_interface) {
    g_interface->Free();
    g_interface = nullptr;
  }
}

const TClassInfo& PreviewInterfaceClass() {
  return g_interfaceClass ? *g_interfaceClass : TBRStandardPreviewInterface::StaticClassInfo();
}

TBRPreviewInterface* PreviewInterface() {
  if (!g_interface) g_interface = dynamic_cast<TBRPreviewInterface*>(PreviewInterfaceClass().CreateInstance(nullptr));
  return g_interface;
}
