// A vertical stack of collapsible panels: a scrolling group that holds only
// its panels, each with a header (gradient, picture or the application
// style's look, caption, chevron or image) and a surface that holds
// ordinary controls. A header click or key collapses a panel to its header
// or expands it again, and the panels below move up or down.
#pragma once

#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"

#include <memory>
#include <vector>

class TCustomZfdPanelGroup;

enum THeaderStyle { hsGradient, hsImage, hsThemed };
enum TGradientDirection { gdHorizontal, gdVertical };

// The body of a panel: it holds the panel's controls.
class TZfdPanelSurface : public TWidgetControl<QWidget, TWinControl> {
  VIVUR_CLASS(TZfdPanelSurface)
 public:
  explicit TZfdPanelSurface(TComponent* owner);
};

class TCustomZfdPanelInGroup : public TCustomPanel {
  VIVUR_CLASS(TCustomZfdPanelInGroup)
 public:
  explicit TCustomZfdPanelInGroup(TComponent* owner);
  ~TCustomZfdPanelInGroup() override;
  void BeforeDestruction() override;

  bool Collapsed() const { return collapsed_; }
  void SetCollapsed(bool v);
  int CollapsedImageIndex() const { return images_[0]; }
  void SetCollapsedImageIndex(int v) { SetImageIndex(0, v); }
  int CollapsedHotImageIndex() const { return images_[1]; }
  void SetCollapsedHotImageIndex(int v) { SetImageIndex(1, v); }
  int CollapsedPressedImageIndex() const { return images_[2]; }
  void SetCollapsedPressedImageIndex(int v) { SetImageIndex(2, v); }
  int ExpandedImageIndex() const { return images_[3]; }
  void SetExpandedImageIndex(int v) { SetImageIndex(3, v); }
  int ExpandedHotImageIndex() const { return images_[4]; }
  void SetExpandedHotImageIndex(int v) { SetImageIndex(4, v); }
  int ExpandedPressedImageIndex() const { return images_[5]; }
  void SetExpandedPressedImageIndex(int v) { SetImageIndex(5, v); }
  TNotifyEvent OnCollapse;
  TNotifyEvent OnExpand;

  int ExpandedHeight() const { return expandedHeight_; }
  TCustomZfdPanelGroup* PanelGroup() const { return group_; }
  TZfdPanelSurface* Surface() const { return surface_; }
  // 0 normal, 1 hot, 2 pressed.
  int HeaderState() const { return headerState_; }
  QRect ChevronRect() const { return chevronRect_; }
  QRect CaptionRect() const { return captionRect_; }
  // The image index shown for the current state, -1 for none.
  int ShownImageIndex() const;

  void Collapse();
  void Expand();
  void SetPanelGroup(TCustomZfdPanelGroup* group);
  void RefreshHeader();
  void RepaintChevron();
  bool HasChevronImage() const;
  int GetHeaderHeight() const;
  virtual void LayoutHeader();
  virtual int CollapsedHeight() const { return GetHeaderHeight() + 6; }
  // The surface's controls.
  int PanelControlCount() const { return surface_ ? surface_->ControlCount() : 0; }
  TControl* PanelControls(int i) const { return surface_->Controls(i); }

  void SetBounds(int left, int top, int width, int height) override;
  void SetParent(TWinControl* parent) override;
  TWinControl* InsertionParent(TControl* c) override;
  void AdjustClientRect(QRect& rect) const override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;

 protected:
  virtual void PaintCollapsedBottom(QPainter& p);
  virtual void DrawHeaderBackground(QPainter& p);
  virtual void DrawCaption(QPainter& p);
  virtual void DrawChevronPart(QPainter& p);
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void TextChanged() override { RefreshHeader(); }

 private:
  friend class TCustomZfdPanelGroup;
  void SetImageIndex(int slot, int v);
  bool InHeader(const QPoint& p) const { return p.y() < GetHeaderHeight(); }
  void SetHeaderState(int s);
  void Toggle() { collapsed_ ? Expand() : Collapse(); }
  TCustomZfdPanelGroup* group_ = nullptr;
  TZfdPanelSurface* surface_ = nullptr;
  bool collapsed_ = false;
  int images_[6] = {-1, -1, -1, -1, -1, -1};
  int expandedHeight_ = 200;
  int headerState_ = 0;
  bool changing_ = false;
  QRect chevronRect_, captionRect_;
  TAlignment captionAlignment_ = taLeftJustify;
};

class TZfdPanelInGroup : public TCustomZfdPanelInGroup {
  VIVUR_CLASS(TZfdPanelInGroup)
 public:
  using TCustomZfdPanelInGroup::TCustomZfdPanelInGroup;
};

class TCustomZfdPanelGroup : public TScrollBox {
  VIVUR_CLASS(TCustomZfdPanelGroup)
 public:
  explicit TCustomZfdPanelGroup(TComponent* owner);
  ~TCustomZfdPanelGroup() override;
  void BeforeDestruction() override;

  TAlignment ChevronAlignment() const { return chevronAlignment_; }
  void SetChevronAlignment(TAlignment v) { chevronAlignment_ = v; Changed(); }
  TColor ChevronColor() const { return chevronColor_; }
  void SetChevronColor(TColor v) { chevronColor_ = v; Changed(); }
  TColor ChevronHotColor() const { return chevronHotColor_; }
  void SetChevronHotColor(TColor v) { chevronHotColor_ = v; Changed(); }
  TColor GradientBaseColor() const { return gradientBaseColor_; }
  void SetGradientBaseColor(TColor v) { gradientBaseColor_ = v; Changed(); }
  TColor GradientColor() const { return gradientColor_; }
  void SetGradientColor(TColor v) { gradientColor_ = v; Changed(); }
  TGradientDirection GradientDirection() const { return gradientDirection_; }
  void SetGradientDirection(TGradientDirection v) { gradientDirection_ = v; Changed(); }
  TAlignment HeaderAlignment() const { return headerAlignment_; }
  void SetHeaderAlignment(TAlignment v);
  TFont* HeaderFont() const { return headerFont_.get(); }
  bool HeaderParentFont() const { return headerParentFont_; }
  void SetHeaderParentFont(bool v) { headerParentFont_ = v; Changed(); }
  int HeaderHeight() const { return headerHeight_; }
  void SetHeaderHeight(int v);
  TPicture* HeaderImage() const { return headerImage_.get(); }
  THeaderStyle HeaderStyle() const { return headerStyle_; }
  void SetHeaderStyle(THeaderStyle v) { headerStyle_ = v; Changed(); }
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* v);
  QString XMLData() const { return xmlData_; }
  virtual void SetXMLData(const QString& v) { xmlData_ = v; }

  // Panels in the order of their Top.
  const std::vector<TCustomZfdPanelInGroup*>& Panels() const { return panels_; }
  virtual const TClassInfo& PanelClass() const;
  TCustomZfdPanelInGroup* CreatePanel(TComponent* owner);
  void RefreshPanels();
  // A panel's Top changed: the list follows the new order.
  virtual void FixPanelOrder(TCustomZfdPanelInGroup* panel);
  // The bottom of the stack.
  int StackBottom() const;

  void ValidateInsert(TControl* c) override;
  void Notification(TComponent* c, TOperation op) override;
  void Loaded() override;

 protected:
  void AlignControls(TControl* control, QRect& rect) override;
  void ApplyFont() override;

 private:
  friend class TCustomZfdPanelInGroup;
  void Changed();
  std::vector<TCustomZfdPanelInGroup*> panels_;
  bool aligning_ = false;
  TAlignment chevronAlignment_ = taLeftJustify;
  TColor chevronColor_ = 0;
  TColor chevronHotColor_ = 0x808080;
  TColor gradientBaseColor_ = 0xF0F0F0;
  TColor gradientColor_ = 0xC0C0C0;
  TGradientDirection gradientDirection_ = gdVertical;
  TAlignment headerAlignment_ = taLeftJustify;
  std::unique_ptr<TFont> headerFont_;
  bool headerParentFont_ = true;
  int headerHeight_ = 24;
  std::unique_ptr<TPicture> headerImage_;
  THeaderStyle headerStyle_ = hsGradient;
  TImageList* images_ = nullptr;
  QString xmlData_;
};

class TZfdPanelGroup : public TCustomZfdPanelGroup {
  VIVUR_CLASS(TZfdPanelGroup)
 public:
  using TCustomZfdPanelGroup::TCustomZfdPanelGroup;
};

extern const char* const SZfdPanelNeedsGroup;   // "CategoryPanel must have a CategoryPanelGroup as its parent"
extern const char* const SZfdGroupTakesPanels;  // "Only CategoryPanels can be inserted into a CategoryPanelGroup"
