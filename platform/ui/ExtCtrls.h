// Containers and graphic controls: panel, bevel, splitter, scroll box,
// image with its picture, paint box, bit button, speed button, timer.
#pragma once

#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

class QTimer;
class QPainter;

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLoweredStyle, bsRaisedStyle };
enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// A picture as stored: the graphic's class name and its data ("Data"
// property); kept as read so an unchanged picture is written back as it was.
class TPicture : public TPersistent {
  VIVUR_CLASS(TPicture)
 public:
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;
  const QImage& Image() const { return image_; }
  void SetImage(const QImage& image);
  bool Empty() const { return image_.isNull() && raw_.isEmpty(); }
  QString GraphicClass() const { return graphicClass_; }
  QByteArray Data() const;
  void SetData(const QByteArray& data);  // raises EReadError for a broken picture
  std::function<void()> OnChange;

 private:
  QImage image_;
  QString graphicClass_;
  QByteArray raw_;
};

class TCustomPanel : public TWidgetControl<QWidget, TWinControl> {
  VIVUR_CLASS(TCustomPanel)
 public:
  explicit TCustomPanel(TComponent* owner);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut v);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut v);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int v);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int v);
  void AdjustClientRect(QRect& rect) const override;
  static const TClassInfo& PropertyPool();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void TextChanged() override { update(); }
  void ApplyFrame() override;

 private:
  TAlignment alignment_ = taCenter;
  TBevelCut bevelInner_ = bvNone;
  TBevelCut bevelOuter_ = bvRaised;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
};

class TPanel : public TCustomPanel {
  VIVUR_CLASS(TPanel)
 public:
  using TCustomPanel::TCustomPanel;
};

class TBevel : public TWidgetControl<QWidget, TGraphicControl> {
  VIVUR_CLASS(TBevel)
 public:
  explicit TBevel(TComponent* owner);
  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape v);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle v);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLoweredStyle;
};

// Resizes the control it sits against when dragged.
class TSplitter : public TWidgetControl<QWidget, TGraphicControl> {
  VIVUR_CLASS(TSplitter)
 public:
  explicit TSplitter(TComponent* owner);
  int MinSize() const { return minSize_; }
  void SetMinSize(int v) { minSize_ = std::max(1, v); }
  bool Beveled() const { return beveled_; }
  void SetBeveled(bool v);
  // A drag that would leave the control below MinSize closes it (size 0)
  // with AutoSnap, and stops at MinSize without.
  bool AutoSnap() const { return autoSnap_; }
  void SetAutoSnap(bool v) { autoSnap_ = v; }
  // The control the splitter resizes (aligned to the same side, touching it).
  TControl* FindControl() const;
  // Moves the splitter by `delta` pixels along its axis (what a drag does).
  void MoveBy(int delta);
  TNotifyEvent OnMoved;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool ClickOnMouseUp() const override { return false; }

 private:
  int minSize_ = 30;
  bool beveled_ = false;
  bool autoSnap_ = true;
  bool dragging_ = false;
  QPoint dragStart_;
};

class TScrollBox : public TWidgetControl<QScrollArea, TScrollingWinControl> {
  VIVUR_CLASS(TScrollBox)
 public:
  explicit TScrollBox(TComponent* owner);
  QWidget* ClientWidget() const override { return client_; }
  QRect ClientRect() const override;
  void ScrollInView(TControl* c);
  void ChildBoundsChanged(TControl* child) override { UpdateRange(); }

 protected:
  void AlignControls(TControl* control, QRect& rect) override;

 private:
  void UpdateRange();
  QWidget* client_;
};

class TImage : public TWidgetControl<QWidget, TGraphicControl> {
  VIVUR_CLASS(TImage)
 public:
  explicit TImage(TComponent* owner);
  ~TImage() override;
  TPicture* Picture() const { return picture_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);
  bool Center() const { return center_; }
  void SetCenter(bool v);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  bool CanAutoSize(int& w, int& h) override;
  // Where the picture is drawn inside the control.
  QRect DestRect() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TPicture* picture_;
  bool stretch_ = false, center_ = false, proportional_ = false, transparent_ = false;
};

class TPaintBox : public TWidgetControl<QWidget, TGraphicControl> {
  VIVUR_CLASS(TPaintBox)
 public:
  explicit TPaintBox(TComponent* owner);
  // The painter of the paint in progress (inside OnPaint only).
  QPainter* Canvas() const { return canvas_; }
  TNotifyEvent OnPaint;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QPainter* canvas_ = nullptr;
};

class TBitBtn : public TButton {
  VIVUR_CLASS(TBitBtn)
 public:
  explicit TBitBtn(TComponent* owner);
  ~TBitBtn() override;
  TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind v);
  TPicture* Glyph() const { return glyph_; }
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int v);
  // Where the glyph stands beside the caption (left or right of it here;
  // above and below are kept for the stored form and drawn to the left),
  // its distance from the edge (-1: centred with the caption) and from the
  // caption (kept for the stored form; the style decides the gap).
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout v);
  int Margin() const { return margin_; }
  void SetMargin(int v);
  int Spacing() const { return spacing_; }
  void SetSpacing(int v);

 protected:
  void ApplyBiDiMode() override;

 private:
  void GlyphChanged();
  void ApplyLayout();
  TButtonLayout layout_ = blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
  TBitBtnKind kind_ = bkCustom;
  TPicture* glyph_;
  int numGlyphs_ = 1;
};

class TSpeedButton : public TWidgetControl<QToolButton, TGraphicControl> {
  VIVUR_CLASS(TSpeedButton)
 public:
  explicit TSpeedButton(TComponent* owner);
  ~TSpeedButton() override;
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool v);
  bool Down() const { return down_; }
  void SetDown(bool v);
  bool Flat() const { return autoRaise(); }
  void SetFlat(bool v) { setAutoRaise(v); }
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int v);
  TPicture* Glyph() const { return glyph_; }
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int v) { numGlyphs_ = std::clamp(v, 1, 4); GlyphChanged(); }
  void Click() override;

 protected:
  bool ClickOnMouseUp() const override { return false; }
  void TextChanged() override;

 private:
  void GlyphChanged();
  bool allowAllUp_ = false;
  bool down_ = false;
  int groupIndex_ = 0;
  TPicture* glyph_;
  int numGlyphs_ = 1;
};

class TTimer : public TComponent {
  VIVUR_CLASS(TTimer)
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  int Interval() const { return interval_; }
  void SetInterval(int v);
  void Loaded() override;
  TNotifyEvent OnTimer;

 private:
  void Update();
  QTimer* timer_;
  bool enabled_ = true;
  int interval_ = 1000;
};

const TEnumInfo& BevelCutInfo();
