// The engine's seams towards the screen: the preview control that shows a
// printer's recorded pages with zoom and page choice, and the replaceable
// preview interface through which a printer opens a preview window (the
// engine's standard "Print Preview" form unless the program registers its
// own).
#pragma once

#include "platform/ui/ExtCtrls.h"

#include <memory>

class TBRPrinter;
class TPagePicture;

using TBRPageAvailableEvent = Event<void(TObject* Sender, int PageNum)>;
using TBRProgressUpdateEvent = Event<void(TObject* Sender, int Progress)>;
using TBRStatMsgEvent = Event<void(TObject* Sender, const QString& AMsg)>;

enum class TBRZoomMode { FitPage, FitWidth, Explicit };

class TBRPreviewImage : public TWidgetControl<QWidget, TGraphicControl> {
  VIVUR_CLASS(TBRPreviewImage)
 public:
  explicit TBRPreviewImage(TComponent* owner);
  ~TBRPreviewImage() override;

  TBRPrinter* Printer() const { return printer_; }
  void SetPrinter(TBRPrinter* printer) { printer_ = printer; }
  int PageNumber() const { return pageNumber_; }
  // Fetches the page from the printer (none when not available) and repaints.
  void SetPageNumber(int n);
  bool HasPage() const { return page_ != nullptr; }
  int Zoom() const { return zoom_; }
  void SetZoom(int zoom) { zoom_ = zoom; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TBRPrinter* printer_ = nullptr;
  int pageNumber_ = 1;
  std::unique_ptr<TPagePicture> page_;
  int zoom_ = 100;
};

class TBRPreview : public TScrollBox {
  VIVUR_CLASS(TBRPreview)
 public:
  static constexpr int MinZoom = 2, MaxZoom = 2000;

  explicit TBRPreview(TComponent* owner);
  ~TBRPreview() override;
  void BeforeDestruction() override;

  TBRPreviewImage* Image() const { return image_; }
  TBRPrinter* Printer() const { return printer_; }
  void AttachPrinter(TBRPrinter* printer);

  int PageNumber() const { return pageNumber_; }
  void SetPageNumber(int n);
  int Zoom() const { return zoom_; }
  void SetZoom(int zoom);
  TBRZoomMode ZoomMode() const { return zoomMode_; }
  void FitPage();
  void FitWidth();

  TBRPageAvailableEvent OnPageAvailable;
  TBRProgressUpdateEvent OnProgressUpdate;
  TBRStatMsgEvent OnStatMsg;

  void WndProc(TMessage& message) override;

 protected:
  void Resized() override;

 private:
  void ResizeImage();
  QSize PageDeviceSize() const;

  TBRPreviewImage* image_;
  TBRPrinter* printer_ = nullptr;
  int pageNumber_ = 1;
  int zoom_ = 100;
  TBRZoomMode zoomMode_ = TBRZoomMode::Explicit;
};

class TCustomForm;

class TBRPreviewInterface : public TComponent {
  VIVUR_CLASS(TBRPreviewInterface)
 public:
  using TComponent::TComponent;
  // The window showing the printer's pages; the base opens none.
  virtual TControl* OpenPreview(TBRPrinter* printer) { return nullptr; }
  virtual TControl* OpenPreviewModal(TBRPrinter* printer) { return nullptr; }
  virtual TControl* OpenPreviewInFrame(TBRPrinter* printer, TControl* parentFrame) { return nullptr; }
};

// The engine's own preview: a plain "Print Preview" form with zoom, page,
// print, print setup, save and load.
class TBRStandardPreviewInterface : public TBRPreviewInterface {
  VIVUR_CLASS(TBRStandardPreviewInterface)
 public:
  using TBRPreviewInterface::TBRPreviewInterface;
  TControl* OpenPreview(TBRPrinter* printer) override;
  TControl* OpenPreviewModal(TBRPrinter* printer) override;
};

// The registered preview interface class (TBRStandardPreviewInterface
// until the program registers its own) and the process's kept instance.
void RegisterPreviewInterfaceClass(const TClassInfo& cls);
const TClassInfo& PreviewInterfaceClass();
TBRPreviewInterface* PreviewInterface();
