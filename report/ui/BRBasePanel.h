// The panel base of the report and of every band: the frame, the display
// zoom passed on to the printable controls and nested panels, the stored
// font size ZpdFontSize, and the design-time ruler.
#pragma once

#include "platform/ui/ExtCtrls.h"
#include "report/ui/BRFrame.h"
#include "report/ui/BRUnitBase.h"

#include <memory>

class TBRBasePanel : public TCustomPanel {
  VIVUR_CLASS(TBRBasePanel)
 public:
  explicit TBRBasePanel(TComponent* owner);
  ~TBRBasePanel() override;

  TBRFrame* Frame() const { return frame_.get(); }
  int Zoom() const { return zoom_; }
  int RulerFontSize() const { return rulerFontSize_; }
  void SetRulerFontSize(int v) { rulerFontSize_ = v; }

  // 0 and the current zoom are ignored.
  virtual void SetZoom(int zoom);
  // Draws the ruler in `unit` on the panel (labels only where RulerLabels).
  virtual void PaintRuler(QPainter& painter, TBRUnit unit);
  virtual void ReadFontSize(int size);
  virtual int WriteFontSize() const;

  // Set by the report: whether the ruler shows, in which unit, with labels.
  bool ShowRuler = false;
  TBRUnit RulerUnit = TBRUnit::MM;
  bool RulerLabels = false;

  void DefineProperties(TFiler& filer) override;
  void Loaded() override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::unique_ptr<TBRFrame> frame_;
  int zoom_ = 100;
  int rulerFontSize_ = 12;
  int readFontSize_ = 0;
};
