// The standard controls: label, edit, memo, button, check box, radio
// button and group, combo box, list box, check-list box, group box.
#pragma once

#include "platform/ui/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStaticText>

// Puts a property-style control interface over Qt widgets: each control combines a Qt widget class
// with TWinControl, or TGraphicControl for the label, through TWidgetControl, and the check-list
// box builds on the list box. Accessors either forward straight to Qt or keep a field of their own
// where Qt has no matching property. Changes arrive from two sides, from program code through the
// setters and string lists and from the user through Qt signals and event overrides, so several
// classes carry a flag for the time they are updating themselves. Controls with items hold a
// string list beside the Qt widget, and some park an index until loading is done.
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
const TEnumInfo& ScrollStyleInfo();

// The alignment a control shows: left and right swap when it reads right
// to left with aligned text (the platform's ChangeBiDiModeAlignment).
Qt::Alignment VisualAlignment(TAlignment a, const TControl* c);

class TLabel : public TWidgetControl<QLabel, TGraphicControl> {
  VIVUR_CLASS(TLabel)
 public:
  explicit TLabel(TComponent* owner);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool v);
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* c);
  void Notification(TComponent* c, TOperation op) override;
  // Width and height are passed by reference, so the answer comes back through the same two
  // arguments; the return value is separate from them.
  bool CanAutoSize(int& w, int& h) override;
  void AdjustSize() override;

 protected:
  void TextChanged() override;
  void ApplyColor() override;
  // The caption as drawn and measured (accelerator marks taken out).
  virtual QString DisplayText() const;
  // Painting can take two routes: when DrawLaidOutCaption returns false nothing has been settled
  // by it, and the caption still has to be drawn through the painter's own layout.
  void paintEvent(QPaintEvent* e) override;

 private:
  // Plain text over the whole widget: no frame, margin, indent, picture,
  // style sheet, selectable text or underlined access letter.
  bool CaptionFillsWidget() const;
  // Draws a one-line caption from glyphs laid out once; false for captions
  // it leaves to the painter's own layout.
  bool DrawLaidOutCaption(QPainter& p, Qt::Alignment a, Qt::LayoutDirection dir);

  // The caption as last laid out, with what it was laid out for.
  QStaticText laidOut_;
  QFont laidOutFont_;
  Qt::LayoutDirection laidOutDir_ = Qt::LeftToRight;
  qreal laidOutRatio_ = 0;
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool wordWrap_ = false;
  bool transparent_ = false;
  bool showAccelChar_ = true;
  // A plain pointer to another control, null when none is set. It does not keep that control
  // alive, so it must not be used after the control has gone; Notification is the hook that hears
  // about other components.
  TWinControl* focusControl_ = nullptr;
};

class TEdit : public TWidgetControl<QLineEdit, TWinControl> {
  VIVUR_CLASS(TEdit)
 public:
  explicit TEdit(TComponent* owner);
  // Signals stop before the members their handlers use go.
  ~TEdit() override { QObject::disconnect(static_cast<QLineEdit*>(this), nullptr, nullptr, nullptr); }
  QString GetText() const override;
  void SetText(const QString& v) override;
  // 32767 is QLineEdit's own default limit and stands for no limit here. SetMaxLength(0) or
  // SetMaxLength(-5) stores 32767, which reads back as 0, while SetMaxLength(20) reads back as 20.
  int MaxLength() const { return maxLength() >= 32767 ? 0 : maxLength(); }
  void SetMaxLength(int v) { setMaxLength(v <= 0 ? 32767 : v); }
  bool ReadOnly() const { return isReadOnly(); }
  // Method names here often differ from Qt's by the first letter's case alone: SetReadOnly is the
  // control's, setReadOnly is QLineEdit's. Mixing them up either bypasses the control's own
  // handling or makes a method call itself.
  void SetReadOnly(bool v) { setReadOnly(v); }
  QChar PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(QChar c);
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase v);
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool v) { autoSelect_ = v; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  int SelStart() const { return cursorPosition(); }
  void SetSelStart(int v) { setCursorPosition(v); }
  // Counts UTF-16 units, as QString does, so one selected emoji outside the basic plane gives 2.
  // With no selection the string is empty and the result is 0.
  int SelLength() const { return selectedText().size(); }
  void SelectAll() { selectAll(); }
  // Goes through SetText and not QLineEdit's clear, so emptying the edit takes the same path as
  // any other assigned text.
  void Clear() { SetText(QString()); }
  bool CanAutoSize(int& w, int& h) override;
  TNotifyEvent OnChange;

 protected:
  bool ColorIsBase() const override { return true; }
  bool ClickOnMouseUp() const override { return true; }
  void TextChanged() override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  QChar passwordChar_;
  TEditCharCase charCase_ = ecNormal;
  bool autoSelect_ = true;
  TAlignment alignment_ = taLeftJustify;
  // QLineEdit emits textChanged for setText as well as for typing, so the signal alone cannot tell
  // a handler which of the two happened.
  bool settingText_ = false;
};

class TMemo : public TWidgetControl<QPlainTextEdit, TWinControl> {
  VIVUR_CLASS(TMemo)
 public:
  explicit TMemo(TComponent* owner);
  ~TMemo() override;
  // Hands out the memo's own list, not a copy, so edits made through the pointer are edits to the
  // memo. The destructor belongs to the memo, and callers must not use the pointer after it.
  TStrings* Lines() const { return lines_; }
  QString GetText() const override;
  void SetText(const QString& v) override;
  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool v) { setReadOnly(v); }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle v);
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool v) { wantReturns_ = v; }
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool v);
  int MaxLength() const { return maxLength_; }
  // Only stores the number. QPlainTextEdit has no length limit of its own, so the limit acts just
  // where code consults this field, and lowering it does not shorten text already present.
  void SetMaxLength(int v) { maxLength_ = v; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  void Clear() { lines_->Clear(); }
  TNotifyEvent OnChange;
  // Tells the dialog key handling which keys the memo keeps for itself. With the defaults, returns
  // wanted and tabs not, the result is DLGC_WANTALLKEYS alone; turning WantTabs on adds
  // DLGC_WANTTAB, and with both off it is 0.
  unsigned DialogCode() const override {
    return (wantReturns_ ? DLGC_WANTALLKEYS : 0) | (wantTabs_ ? DLGC_WANTTAB : 0);
  }

 protected:
  bool ColorIsBase() const override { return true; }
  void keyPressEvent(QKeyEvent* e) override;
  void ApplyBiDiMode() override;

 private:
  void LinesChanged();
  TStrings* lines_;
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssNone;
  bool wantReturns_ = true;
  bool wantTabs_ = false;
  int maxLength_ = 0;
  TAlignment alignment_ = taLeftJustify;
  bool syncing_ = false;
};

class TButton : public TWidgetControl<QPushButton, TWinControl> {
  VIVUR_CLASS(TButton)
 public:
  explicit TButton(TComponent* owner);
  // Signals stop before the members their handlers use go.
  ~TButton() override { QObject::disconnect(static_cast<QPushButton*>(this), nullptr, nullptr, nullptr); }
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int v) { modalResult_ = v; }
  // The default flag lives in QPushButton, so there is no field to keep in step with it. Qt has no
  // cancel-button flag, which is why cancel_ is stored here and Esc handling depends on DialogKey.
  bool Default() const { return isDefault(); }
  void SetDefault(bool v) { setDefault(v); }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v) { cancel_ = v; }
  void Click() override;
  // Enter presses the focused button, or the default one while no button
  // has the focus; Esc the cancel button.
  bool DialogKey(quint16 key, TShiftState shift, TWinControl* focused) override;

  // Qt's button base class reacts to arrow keys by moving the focus, so the button does not count
  // as a control that needs them itself. The check box and radio button give the same answer.
  bool WantsArrows() const override { return false; }

 protected:
  bool ClickOnMouseUp() const override { return false; }
  void TextChanged() override;
  int modalResult_ = 0;
  bool cancel_ = false;
};

class TCheckBox : public TWidgetControl<QCheckBox, TWinControl> {
  VIVUR_CLASS(TCheckBox)
 public:
  explicit TCheckBox(TComponent* owner);
  // Signals stop before the members their handlers use go.
  ~TCheckBox() override { QObject::disconnect(static_cast<QCheckBox*>(this), nullptr, nullptr, nullptr); }
  // A grayed box reads as not checked. Copying Checked into SetChecked therefore loses the third
  // state: cbGrayed reads false and is written back as cbUnchecked. Use State and SetState where
  // grayed matters.
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState v);
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);

  bool WantsArrows() const override { return false; }

 protected:
  bool ClickOnMouseUp() const override { return false; }
  void TextChanged() override;
  void ApplyBiDiMode() override;

 private:
  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
  TAlignment alignment_ = taRightJustify;
  // QCheckBox reports state changes made by code as well as by clicks, so an update from SetState
  // can come back through the signal.
  bool syncing_ = false;
};

class TRadioButton : public TWidgetControl<QRadioButton, TWinControl> {
  VIVUR_CLASS(TRadioButton)
 public:
  explicit TRadioButton(TComponent* owner);
  // Signals stop before the members their handlers use go.
  ~TRadioButton() override { QObject::disconnect(static_cast<QRadioButton*>(this), nullptr, nullptr, nullptr); }
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);

  bool WantsArrows() const override { return false; }

 protected:
  bool ClickOnMouseUp() const override { return false; }
  void TextChanged() override;
  void ApplyBiDiMode() override;

 private:
  // Qt radio buttons with the same parent exclude each other by default, so this one can be
  // switched off by a click on a sibling, without a SetChecked call on it. The field has to follow
  // such changes too.
  bool checked_ = false;
  TAlignment alignment_ = taRightJustify;
  bool syncing_ = false;
};

class TGroupBox : public TWidgetControl<QGroupBox, TWinControl> {
  VIVUR_CLASS(TGroupBox)
 public:
  explicit TGroupBox(TComponent* owner);
  // The rectangle is changed in place; the method is const because it alters the caller's
  // rectangle and not the group box.
  void AdjustClientRect(QRect& rect) const override;

 protected:
  void TextChanged() override;
};

// Shares the Qt widget class with TGroupBox but does not derive from it. The choices are plain
// QRadioButton objects, not TRadioButton controls, so they have none of the component properties
// or events.
class TRadioGroup : public TWidgetControl<QGroupBox, TWinControl> {
  VIVUR_CLASS(TRadioGroup)
 public:
  explicit TRadioGroup(TComponent* owner);
  ~TRadioGroup() override;
  TStrings* Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int v);
  int Columns() const { return columns_; }
  void SetColumns(int v);
  void Loaded() override;

 protected:
  bool ClickOnMouseUp() const override { return false; }
  void TextChanged() override;
  void Resized() override;

 private:
  void BuildButtons();
  void ArrangeButtons();
  TStrings* items_;
  // The vector holds bare pointers, so clearing it does not delete the buttons. Their order gives
  // the index a choice is known by.
  std::vector<QRadioButton*> buttons_;
  // -1 means that no choice is selected. Being kept apart from the buttons, the index does not
  // depend on the button objects existing.
  int itemIndex_ = -1;
  int columns_ = 1;
};

class TComboBox : public TWidgetControl<QComboBox, TWinControl> {
  VIVUR_CLASS(TComboBox)
 public:
  explicit TComboBox(TComponent* owner);
  ~TComboBox() override;
  TStrings* Items() const { return items_; }
  // Read straight from QComboBox, which gives -1 when no item is current.
  int ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int v);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle v);
  QString GetText() const override;
  void SetText(const QString& v) override;
  bool Sorted() const { return sorted_; }
  void SetSorted(bool v);
  int DropDownCount() const { return maxVisibleItems(); }
  // Qt rejects a negative count with a warning and keeps the old one.
  void SetDropDownCount(int v) { setMaxVisibleItems(v); }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v);
  bool DroppedDown() const;
  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  // QComboBox has no signal for its list opening or closing, so the showPopup and hidePopup
  // overrides are where the class can learn of either.
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;
  void showPopup() override;
  void hidePopup() override;
  void Loaded() override;
  // The list a csSimple combo shows under its edit (null in other styles).
  QAbstractItemView* SimpleList() const { return simpleList_; }

 protected:
  bool ColorIsBase() const override { return true; }
  bool ClickOnMouseUp() const override { return false; }
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  // Sees events only of objects this filter was installed on; returning true stops an event from
  // reaching its target.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ItemsChanged();
  // csSimple: the edit across the top, the list filling the rest.
  void UpdateSimpleList();
  void LayoutSimpleList();
  QRect SimpleEditRect() const;
  TComboBoxStyle style_ = csDropDown;
  // Resize and paint events come in every style, so code reached from them must allow for null
  // here.
  QListView* simpleList_ = nullptr;
  TStrings* items_;
  bool sorted_ = false;
  // Kept here because the limit belongs to QComboBox's line edit, which exists only while the
  // combo is editable; the stored value survives a change of style that removes it.
  int maxLength_ = 0;
  bool syncing_ = false;
  bool popupShown_ = false;
  // QComboBox cannot hold an index without a matching row: setting 2 on an empty combo leaves -1
  // current. The wanted index is kept here until there are items, with -1 for nothing waiting.
  int pendingIndex_ = -1;  // ItemIndex read before Items
};

class TListBox : public TWidgetControl<QListWidget, TWinControl> {
  VIVUR_CLASS(TListBox)
 public:
  explicit TListBox(TComponent* owner);
  ~TListBox() override;
  TStrings* Items() const { return items_; }
  // This is the current row, which is not the same as the selection: with multiple selection, a
  // row can be current without being selected. Ask Selected or SelCount about the selection.
  int ItemIndex() const { return currentRow(); }
  void SetItemIndex(int v);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool v);
  int ItemHeight() const { return itemHeight_; }
  // Only records the height, as SetColumns does with the column count; neither setter starts a new
  // layout.
  void SetItemHeight(int v) { itemHeight_ = v; }
  int Columns() const { return columns_; }
  void SetColumns(int v) { columns_ = v; }
  // Width the items may scroll across horizontally (0: the items' own).
  int ScrollWidth() const { return scrollWidth_; }
  void SetScrollWidth(int v);
  bool Selected(int i) const;
  void SetSelected(int i, bool v);
  int SelCount() const;
  int Count() const { return items_->Count(); }
  // Goes through the string list and not QListWidget's clear, so the change starts at the same
  // place as any other edit to Items.
  void Clear() { items_->Clear(); }
  void Loaded() override;

 protected:
  bool ColorIsBase() const override { return true; }
  bool ClickOnMouseUp() const override { return false; }
  // Qt recomputes the scroll bar ranges here whenever the layout changes, so a range set elsewhere
  // lasts only until the next call.
  void updateGeometries() override;
  // Virtual so that the check-list box can add its own work when items change. A call made while
  // the TListBox constructor or destructor runs still reaches this class's version, not the
  // derived one.
  virtual void ItemsChanged();
  TStrings* items_;
  bool syncing_ = false;
  int pendingIndex_ = -1;

 private:
  bool multiSelect_ = false;
  bool sorted_ = false;
  int itemHeight_ = 13;
  int columns_ = 0;
  int scrollWidth_ = 0;
};

// Adds check state, enabled state and headers per item, yet has no field for them: allowGrayed_ is
// its only member variable. Every query takes a position, so after an insertion or a sort the same
// index can mean another item.
class TCheckListBox : public TListBox {
  VIVUR_CLASS(TCheckListBox)
 public:
  explicit TCheckListBox(TComponent* owner);
  bool Checked(int i) const { return State(i) == cbChecked; }
  // Goes through SetState and can set only checked or unchecked, never cbGrayed.
  void SetChecked(int i, bool v) { SetState(i, v ? cbChecked : cbUnchecked); }
  TCheckBoxState State(int i) const;
  void SetState(int i, TCheckBoxState v);
  bool ItemEnabled(int i) const;
  void SetItemEnabled(int i, bool v);
  bool AllowGrayed() const { return allowGrayed_; }
  // Only stores the setting, so switching it off leaves items that are already grayed as they are.
  void SetAllowGrayed(bool v) { allowGrayed_ = v; }
  // A header item is a caption line without a check box; it is never checked.
  bool Header(int i) const;
  void SetHeader(int i, bool v);
  TNotifyEvent OnClickCheck;

 protected:
  void ItemsChanged() override;

 private:
  bool allowGrayed_ = false;
};

// Returned by reference, like ScrollStyleInfo, so callers share one description and do not own it.
const TEnumInfo& TextLayoutInfo();
const TEnumInfo& CheckBoxStateInfo();
