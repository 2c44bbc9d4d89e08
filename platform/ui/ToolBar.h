// Tool bars: a row of tool buttons (plain, check, drop-down, separator and
// divider) laid out from the reading edge, with images from an image list,
// check groups of adjacent buttons, drop-down menus and actions.
#pragma once

#include "platform/ui/ActnList.h"
#include "platform/ui/Controls.h"

#include <QToolButton>
#include <QWidget>

class TImageList;
class TPopupMenu;
class TToolBar;

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };
const TEnumInfo& ToolButtonStyleInfo();

class TToolButton : public TWidgetControl<QToolButton, TGraphicControl>, public TActionClient {
  VIVUR_CLASS(TToolButton)
 public:
  explicit TToolButton(TComponent* owner);
  ~TToolButton() override;
  void BeforeDestruction() override;

  TToolButtonStyle Style() const { return style_; }
  void SetStyle(TToolButtonStyle v);
  // Pressed: a check button that is on.
  bool Down() const { return down_; }
  void SetDown(bool v);
  // Adjacent grouped check buttons: one down at a time.
  bool Grouped() const { return grouped_; }
  void SetGrouped(bool v) { grouped_ = v; }
  // A grouped button may be raised again by clicking it.
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool v) { allowAllUp_ = v; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  TPopupMenu* DropdownMenu() const { return dropdownMenu_; }
  void SetDropdownMenu(TPopupMenu* m);
  bool Wrap() const { return wrap_; }
  void SetWrap(bool v);
  TBasicAction* Action() const { return action_; }
  void SetAction(TBasicAction* a);
  TToolBar* ToolBar() const;

  void Click() override;
  void ActionChanged(TBasicAction* action) override;
  void ActionFreed(TBasicAction* action) override;
  void Notification(TComponent* c, TOperation op) override;
  // Shows the drop-down menu under the button.
  void DropDown();
  // Images or captions of the bar changed.
  void UpdateLook();

 protected:
  void TextChanged() override;
  void ApplyBiDiMode() override;
  bool ClickOnMouseUp() const override { return false; }
  void paintEvent(QPaintEvent* e) override;

 private:
  void ReleaseGroup();
  TToolButtonStyle style_ = tbsButton;
  bool down_ = false;
  bool grouped_ = false;
  bool allowAllUp_ = false;
  int imageIndex_ = -1;
  bool wrap_ = false;
  TPopupMenu* dropdownMenu_ = nullptr;
  TBasicAction* action_ = nullptr;
  bool syncing_ = false;
};

class TToolBar : public TWidgetControl<QWidget, TWinControl> {
  VIVUR_CLASS(TToolBar)
 public:
  explicit TToolBar(TComponent* owner);
  ~TToolBar() override;
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* v);
  bool ShowCaptions() const { return showCaptions_; }
  void SetShowCaptions(bool v);
  int ButtonWidth() const { return buttonWidth_; }
  void SetButtonWidth(int v);
  int ButtonHeight() const { return buttonHeight_; }
  void SetButtonHeight(int v);
  bool Flat() const { return flat_; }
  void SetFlat(bool v);
  // Buttons that do not fit start a new row.
  bool Wrapable() const { return wrapable_; }
  void SetWrapable(bool v);
  int ButtonCount() const;
  TToolButton* Buttons(int i) const;
  void Notification(TComponent* c, TOperation op) override;

 protected:
  void AlignControls(TControl* control, QRect& rect) override;

 private:
  void UpdateButtons();
  TImageList* images_ = nullptr;
  bool showCaptions_ = false;
  int buttonWidth_ = 23;
  int buttonHeight_ = 22;
  bool flat_ = false;
  bool wrapable_ = true;
};
