// The small speed buttons that stand beside an edit and move with it: the
// ellipsis, calculator and calendar buttons of the plain edits (NoData) and
// of the data-aware edit and memo. Each is a subcomponent of its edit,
// stored under the edit's property name (`CalenderBtn.Exists`).
#pragma once

#include "controls/ZfdBoundLabel.h"
#include "platform/ui/ExtCtrls.h"

class TZfdBoundSpeedBtn : public TSpeedButton {
  VIVUR_CLASS(TZfdBoundSpeedBtn)
 public:
  explicit TZfdBoundSpeedBtn(TComponent* owner);

  bool Exists() const { return exists_; }
  virtual void SetExists(bool v);
  TZfdBtnPos BtnPos() const { return btnPos_; }
  void SetBtnPos(TZfdBtnPos v);
  int Spacing() const { return spacing_; }
  void SetSpacing(int v);
  void ToggleBtnPos() { SetBtnPos(btnPos_ == bpLeft ? bpRight : bpLeft); }

  TControl* GetBoundControl() const;
  // Loads the named bitmap resource as the glyph when the name changes.
  void SetGlyphName(const QString& name);
  QString GlyphName() const { return glyphName_; }
  virtual int GetBoundLeft() const;
  virtual int GetBoundRight() const;
  virtual void UpdatePosition();
  // What a click does, before the click event.
  virtual void Execute() {}
  void Click() override;
  // The place derives from the edit, never from scaling.
  void ChangeScale(int, int) override {}

 protected:
  void Init(const QString& name, const QString& glyph, const QString& hint);
  IZfdCompanionOwner* CompanionOwner() const;

 private:
  bool exists_ = false;
  TZfdBtnPos btnPos_ = bpLeft;
  int spacing_ = 3;
  QString glyphName_;
};

// The plain edits' buttons.
class TZfdNoDataEllipsisBtn : public TZfdBoundSpeedBtn {
  VIVUR_CLASS(TZfdNoDataEllipsisBtn)
 public:
  explicit TZfdNoDataEllipsisBtn(TComponent* owner);
};

class TZfdNoDataCalcBtn : public TZfdBoundSpeedBtn {
  VIVUR_CLASS(TZfdNoDataCalcBtn)
 public:
  explicit TZfdNoDataCalcBtn(TComponent* owner);
  void Execute() override;
};

class TZfdNoDataCalenBtn : public TZfdBoundSpeedBtn {
  VIVUR_CLASS(TZfdNoDataCalenBtn)
 public:
  explicit TZfdNoDataCalenBtn(TComponent* owner);
  void Execute() override;
};

// The data-aware edit's and memo's buttons; they stack outward in the order
// ellipsis, calculator, calendar.
class TZfdEllipsisBtn : public TZfdBoundSpeedBtn {
  VIVUR_CLASS(TZfdEllipsisBtn)
 public:
  explicit TZfdEllipsisBtn(TComponent* owner);
  void Execute() override;
};

class TZfdCalculatorBtn : public TZfdBoundSpeedBtn {
  VIVUR_CLASS(TZfdCalculatorBtn)
 public:
  explicit TZfdCalculatorBtn(TComponent* owner);
  void Execute() override;
};

class TZfdCalenderBtn : public TZfdBoundSpeedBtn {
  VIVUR_CLASS(TZfdCalenderBtn)
 public:
  explicit TZfdCalenderBtn(TComponent* owner);
  void Execute() override;
};

// Resource texts of the buttons' hints.
extern const char16_t* const SZfdEllipsisHint;
