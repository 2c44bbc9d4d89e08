// The small frames of the dialogs of the analyses by receipt and payment
// instruments (DocAnalysis.h):
//
// - TDocAnalysisContentFrame: the instrument options of the totals reports
//   (due-date range, kinds and types, the instruments' detail codes, the
//   grouping and the four treatments);
// - TMstAccParamsFrame / TMstDetParamsFrame: one master of the screen
//   dialogs, its code resolved against the chosen mode on the check;
// - TMstAccPrnParamsFrame / TMstDetPrnParamsFrame: the masters of a print,
//   a code range with its level and page options;
// - TDetPOBArtParamsFrame: the detail range page with the special
//   processing of opening vouchers.
//
// Each frame moves values between its controls and the parameters in the
// dialogs' three steps; a check raises its message and changes nothing.
#pragma once

#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "platform/ui/Forms.h"

class TCheckBox;
class TComboBox;
class TDocAnalysisParams;
class TLabel;
class TMstTreeParams;
class TZfdCheckListBox;
class TZfdCodeEdit;
class TZfdDateEdit;
class TZfdNumEdit;

inline constexpr char SBadDueRange[] = "تاريخ شروع محدوده سررسيد بايد کوچکتر يا مساوي تاريخ خاتمه باشد.";

// An empty date edit reads 0.
TDateTime DateOfEdit(const TZfdDateEdit* edit);
void SetDateOfEdit(TZfdDateEdit* edit, TDateTime date);
// Raises SBadDueRange when both dates are set and the start is later.
void CheckDueRange(TDateTime stDate, TDateTime endDate);
// Raises `message` when both codes are given and the start sorts after the
// end; equal codes pass.
void CheckCodeOrder(const QString& stCode, const QString& endCode, const char* message);

class TDocAnalysisContentFrame : public TFrame {
  VIVUR_CLASS(TDocAnalysisContentFrame)
 public:
  explicit TDocAnalysisContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TCheckBox* cb_IncludeWaitDays = nullptr;
  TZfdCheckListBox *clb_DocsKinds = nullptr, *clb_DocsTypes = nullptr;
  TZfdCodeEdit *edt_DetStCode = nullptr, *edt_DetEndCode = nullptr, *edt_DetCodePat = nullptr;
  TCheckBox *cb_GroupByDocDet = nullptr, *cb_HideNoDocs = nullptr;
  TComboBox *cb_NoRemState = nullptr, *cb_NoDueState = nullptr, *cb_OldDueState = nullptr,
            *cb_WillDueState = nullptr;

  void ParamsToControls(TDocAnalysisParams& p);
  void CheckParams() const;
  void ControlsToParams(TDocAnalysisParams& p) const;
  // The detail picker at the edit's text; the chosen code goes back there.
  void edt_DetCodeBtnClick(TObject* Sender);
};

// One master of a screen dialog: code, mode and the previous levels' box.
class TMstParamsFrame : public TFrame {
  VIVUR_CLASS(TMstParamsFrame)
 public:
  explicit TMstParamsFrame(TComponent* owner) : TFrame(owner) {}

  TLabel *lbl_Code = nullptr, *lbl_Mode = nullptr;
  TZfdCodeEdit* edt_Code = nullptr;
  TComboBox* cb_Mode = nullptr;
  TCheckBox* cb_IPL = nullptr;

  void ParamsToControls(const TMstTreeParams& m);
  // Resolves the typed code for the mode (may show the tree dialog).
  void CheckParams();
  void ControlsToParams(TMstTreeParams& m) const;
  void cb_ModeChange(TObject* Sender);
  // The frame's height.
  static constexpr int Height = 100;

 protected:
  void build(bool accounts);
  virtual void resolve(int& key, QString& code, int& level) = 0;
  int levelItem_ = 2;
  int key_ = 0, level_ = 1;
  QString code_;
};

class TMstAccParamsFrame : public TMstParamsFrame {
  VIVUR_CLASS(TMstAccParamsFrame)
 public:
  explicit TMstAccParamsFrame(TComponent* owner) : TMstParamsFrame(owner) {}
  void AfterConstruction() override;
  TZfdCodeEdit* edt_AccCode = nullptr;

 protected:
  void resolve(int& key, QString& code, int& level) override;
};

class TMstDetParamsFrame : public TMstParamsFrame {
  VIVUR_CLASS(TMstDetParamsFrame)
 public:
  explicit TMstDetParamsFrame(TComponent* owner) : TMstParamsFrame(owner) {}
  void AfterConstruction() override;
  TZfdCodeEdit* edt_DetCode = nullptr;

 protected:
  void resolve(int& key, QString& code, int& level) override;
};

// The page options of a print of masters.
struct TMstPageOptions {
  bool EachMasterInNewPage = false, PrintEmptyMasters = true, ResetPageNum = false;
};

// The masters of a print: code range, mode, level and page options.
class TMstPrnParamsFrame : public TFrame {
  VIVUR_CLASS(TMstPrnParamsFrame)
 public:
  explicit TMstPrnParamsFrame(TComponent* owner) : TFrame(owner) {}

  TLabel *lbl_StCode = nullptr, *lbl_EndCode = nullptr, *lbl_Mode = nullptr, *lbl_Level = nullptr;
  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;
  TComboBox* cb_Mode = nullptr;
  TZfdNumEdit* edt_Level = nullptr;
  TCheckBox *cb_IPL = nullptr, *cb_HideEmpty = nullptr, *cb_ForceNewPage = nullptr, *cb_ResetPageNum = nullptr;

  void ParamsToControls(const TMstTreeParams& m, const TMstPageOptions& options);
  void CheckParams() const;
  void ControlsToParams(TMstTreeParams& m, TMstPageOptions& options) const;
  // The screen's own report: one master, its page options fixed.
  void FixPageOptions();
  void UpdateControls();
  // Both codes' pickers.
  void edt_CodeElpBtnClick(TObject* Sender);
  static constexpr int Height = 230;

 protected:
  void build(bool accounts);
  int levelItem_ = 2;
  const char* badRange_ = nullptr;
  bool accounts_ = true;
};

class TMstAccPrnParamsFrame : public TMstPrnParamsFrame {
  VIVUR_CLASS(TMstAccPrnParamsFrame)
 public:
  explicit TMstAccPrnParamsFrame(TComponent* owner) : TMstPrnParamsFrame(owner) {}
  void AfterConstruction() override;
  TCheckBox* cb_HideEmptyAccs = nullptr;
};

class TMstDetPrnParamsFrame : public TMstPrnParamsFrame {
  VIVUR_CLASS(TMstDetPrnParamsFrame)
 public:
  explicit TMstDetPrnParamsFrame(TComponent* owner) : TMstPrnParamsFrame(owner) {}
  void AfterConstruction() override;
  TCheckBox* cb_HideEmptyDets = nullptr;
};

// The detail range page with the special processing of opening vouchers:
// over all fiscal years and ticked, opening vouchers are always taken and
// closing and profit-and-loss vouchers may be chosen; otherwise those two
// kinds are left out.
class TDetPOBArtParamsFrame : public TDBal4RangeFrame {
  VIVUR_CLASS(TDetPOBArtParamsFrame)
 public:
  using TDBal4RangeFrame::TDBal4RangeFrame;
  void AfterConstruction() override;

  TCheckBox* cb_ProcessInitArts = nullptr;

  void rb_FYClick(TObject* Sender) override;
  void SaveRange(TArtParams& params) override;
  void LoadRange(const TArtParams& params) override;
  void cb_ProcessInitArtsClick(TObject* Sender);

 private:
  void applyOption();
};
