// The month-range frames of the payroll report dialogs: the end month with
// its single-month switch (TWEndMonthFrame), the back-pay choices of one
// month (TWBPParamsFrame) and the two range variants that keep the chosen
// salary posting runs or back-pay runs within the months while the user
// moves either end (TWMMMainParamsFrame, TWMMBPParamsFrame).
//
// A run selection is "AA" (every run), "-1" (none) or a list of run keys;
// an empty text is "AA". A list reaches SQL only rebuilt from its integers:
// any other text counts as "AA".
//
//   start->Setup(wmrPosted, 3, last);     // the start month follows into the frames
//   end->SetRange(false, wmrPosted, last, 5);
#pragma once

#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "platform/ui/Forms.h"

class TButton;
class TCheckBox;
class TComboBox;
class TLabel;
class TWBPParams;
class TWMMBPParamsFrame;
class TWMMMainParamsFrame;
class TZfdCheckListBox;

// A range frame's side of the end-month link.
class IWMonthRangeFollower {
 public:
  virtual ~IWMonthRangeFollower() = default;
  virtual void SetRangeStart(int month) = 0;
  virtual void SetRangeEnd(int month) = 0;
  virtual void SetSingleMonth(bool single, int month) = 0;
};

// The run selection of a month range, kept consistent with the range.
class TWLogRange {
 public:
  enum TKind { Main, BP };
  explicit TWLogRange(TKind kind) : kind_(kind) {}
  QString Keys = QStringLiteral("AA");
  int StartMonth = 0, EndMonth = 0;
  bool SingleMonth = false;

  void SetRangeStart(int month);
  void SetRangeEnd(int month);
  void SetSingleMonth(bool single, int month);
  // Appends the runs of the months, in the order they were made.
  void AddLogsOfMonths(int fromMonth, int toMonth);
  // Keeps the listed runs of the months; none left gives "AA".
  void KeepLogsInRange(int fromMonth, int toMonth);
  // The selection as a checked key list, empty when it is "AA", "-1", empty
  // or no list of integers.
  QString KeyList() const;

 private:
  TKind kind_;
};

class TWEndMonthFrame : public TWMonthFrame {
  VIVUR_CLASS(TWEndMonthFrame)
 public:
  explicit TWEndMonthFrame(TComponent* owner) : TWMonthFrame(owner) {}
  void AfterConstruction() override;

  TCheckBox* cb_SingleMonth = nullptr;
  // The linked range frames (not owned).
  TWMMMainParamsFrame* MainFrame = nullptr;
  TWMMBPParamsFrame* BPFrame = nullptr;

  void SetRange(bool singleMonth, int setupKind, int limitMonth, int month);
  bool IsSingleMonth() const;
  void NotifyMonth() override;
  bool RegisterNeighbour(TControl* control) override;
  void Validate() override;

  void cb_SingleMonthClick(TObject* Sender);

 private:
  std::vector<IWMonthRangeFollower*> linked() const;
};

class TWBPParamsFrame : public TFrame, public IWMonthFollower {
  VIVUR_CLASS(TWBPParamsFrame)
 public:
  explicit TWBPParamsFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_RTMainState = nullptr;
  TComboBox* cb_RTMainState = nullptr;
  TCheckBox* cb_HasBPData = nullptr;
  TButton* bln_BPLogs = nullptr;
  TZfdCheckListBox* clb_HasArtCtrl = nullptr;

  QString BPLogKeys = QStringLiteral("AA");
  int Month = 0;

  // A new month forgets the runs chosen for the old one.
  void SetMonth(int month) override;
  virtual void SetParams(const TWBPParams& params);
  virtual void GetParams(TWBPParams& params) const;
  virtual void Validate() const;

  virtual void bln_BPLogsClick();
};

// What the two range frames share over their single-month frame: the run
// selection kept within the months.
template <class Base>
class TWMMRangeFrameT : public Base, public IWMonthRangeFollower {
 public:
  TWMMRangeFrameT(TComponent* owner, TWLogRange::TKind kind) : Base(owner), range_(kind) {}

  int StartMonth() const { return range_.StartMonth; }
  int EndMonth() const { return range_.EndMonth; }
  bool SingleMonth() const { return range_.SingleMonth; }

  // The start month frame's month change.
  void SetMonth(int month) override { SetRangeStart(month); }
  void SetRangeStart(int month) override;
  void SetRangeEnd(int month) override;
  void SetSingleMonth(bool single, int month) override;
  void AddLogsOfMonths(int fromMonth, int toMonth);
  void KeepLogsInRange(int fromMonth, int toMonth);

 protected:
  // The base frame's selection text.
  virtual QString& LogKeys() = 0;
  template <class F>
  void onRange(F&& f);
  TWLogRange range_;
};

class TWMMMainParamsFrame : public TWMMRangeFrameT<TWMainParamsFrame> {
  VIVUR_CLASS(TWMMMainParamsFrame)
 public:
  explicit TWMMMainParamsFrame(TComponent* owner) : TWMMRangeFrameT(owner, TWLogRange::Main) {}
  void AfterConstruction() override;

  void btn_MMMainLogsClick();

 protected:
  QString& LogKeys() override { return MainLogKeys; }
};

class TWMMBPParamsFrame : public TWMMRangeFrameT<TWBPParamsFrame> {
  VIVUR_CLASS(TWMMBPParamsFrame)
 public:
  explicit TWMMBPParamsFrame(TComponent* owner) : TWMMRangeFrameT(owner, TWLogRange::BP) {}

  void bln_BPLogsClick() override;

 protected:
  QString& LogKeys() override { return BPLogKeys; }
};
