// The prints of the reports broken down by detail levels: a range of
// accounts (facility 245) or of detail accounts (247), with 248, each with
// its breakdown rows (totals) or its lines by breakdown detail (grouped).
// A frame hands its choices to a new template; the print dialog edits the
// range, the print options and the same breakdown choices:
//
//   auto* t = Create<TAccDetPrnTmpl>(nullptr);   // the rights, else the refusal and a silent stop
//   frame->PreparePrnTemplate(t);
//   dlg->LoadSetup(frame, t); ... dlg->ApplySetup(t);
#pragma once

#include "accounting/breakdowns/ui/BreakdownPrn.h"
#include "accounting/breakdowns/ui/DetLevelsDlg.h"
#include "accounting/breakdowns/ui/DetLevelsRep.h"

inline constexpr char SAccDetPrnTitle[] = "گزارش تفكيك عمليات حساب(ها) به طبقات تفصيلي (سرجمع)";
inline constexpr char SAccTransDetPrnTitle[] = "گزارش تفكيك عمليات حساب(ها) به طبقات تفصيلي (گروه بندي شده)";
inline constexpr char SDetDetPrnTitle[] = "گزارش تفكيك عمليات تفصيلي(ها) به طبقات تفصيلي (سرجمع)";
inline constexpr char SDetTransDetPrnTitle[] = "گزارش تفكيك عمليات تفصيلي(ها) به طبقات تفصيلي (گروه بندي شده)";

// A print's content page: the masters' part and the breakdown choices of
// the screen's page.
class TDetLevelsPrnContentFrame : public TBreakdownPrnContentFrame, public TDetLevelsControls {
  VIVUR_CLASS(TDetLevelsPrnContentFrame)
 public:
  explicit TDetLevelsPrnContentFrame(TComponent* owner) : TBreakdownPrnContentFrame(owner) {}

  // Accounts: the roots, the numbers, the account level, the tree level,
  // the range. Details: the master level first.
  void CheckParams() const;
  void ControlsToParams(TDetLevelsParams& p) const;
  void ParamsToControls(const TDetLevelsParams& p);

  void cb_DetModeChange(TObject* Sender);

 protected:
  TMasterControls placeAll(bool accounts);

 private:
  bool accounts_ = false;
};

class TAccDetPrnContentFrame : public TDetLevelsPrnContentFrame {
  VIVUR_CLASS(TAccDetPrnContentFrame)
 public:
  explicit TAccDetPrnContentFrame(TComponent* owner) : TDetLevelsPrnContentFrame(owner) {}
  void AfterConstruction() override;

  TZfdCodeEdit *edt_StAccCode = nullptr, *edt_EndAccCode = nullptr;
  TComboBox* cb_AccMode = nullptr;
  TZfdNumEdit* edt_AccLevel = nullptr;
  TCheckBox *cb_AccIPL = nullptr, *cb_HideEmptyAccs = nullptr;
};

class TDetDetPrnContentFrame : public TDetLevelsPrnContentFrame {
  VIVUR_CLASS(TDetDetPrnContentFrame)
 public:
  explicit TDetDetPrnContentFrame(TComponent* owner) : TDetLevelsPrnContentFrame(owner) {}
  void AfterConstruction() override;

  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;
  TComboBox* cb_MstMode = nullptr;
  TZfdNumEdit* edt_MstLevel = nullptr;
  TCheckBox *cb_MstIPL = nullptr, *cb_HideEmptyDets = nullptr;
};

class TDetLevelsPrnTmpl : public TBreakdownPrnTmpl {
  VIVUR_CLASS(TDetLevelsPrnTmpl)
 public:
  // The print: the family's facility and 248 (the refusal message and a
  // silent stop without them).
  TDetLevelsPrnTmpl(TComponent* owner, TBreakdownSubject subject, bool grouped);
  // The design only.
  TDetLevelsPrnTmpl(TComponent* owner, TDataDef* dataDef, TBreakdownSubject subject, bool grouped);

  // The choices (the base owns them); none before CreateParams.
  TDetLevelsParams* Params = nullptr;

 protected:
  std::unique_ptr<TBreakdownParams> makeParams() override;
  void afterOpen(TClientDataSet* master, TClientDataSet* lines) override;
  QString reportTitle() const override;
};

class TAccDetPrnTmpl : public TDetLevelsPrnTmpl {
  VIVUR_CLASS(TAccDetPrnTmpl)
 public:
  explicit TAccDetPrnTmpl(TComponent* owner) : TDetLevelsPrnTmpl(owner, TBreakdownSubject::Account, false) {}
};
class TAccTransDetPrnTmpl : public TDetLevelsPrnTmpl {
  VIVUR_CLASS(TAccTransDetPrnTmpl)
 public:
  explicit TAccTransDetPrnTmpl(TComponent* owner) : TDetLevelsPrnTmpl(owner, TBreakdownSubject::Account, true) {}
};
class TDetDetPrnTmpl : public TDetLevelsPrnTmpl {
  VIVUR_CLASS(TDetDetPrnTmpl)
 public:
  explicit TDetDetPrnTmpl(TComponent* owner) : TDetLevelsPrnTmpl(owner, TBreakdownSubject::Detail, false) {}
};
class TDetTransDetPrnTmpl : public TDetLevelsPrnTmpl {
  VIVUR_CLASS(TDetTransDetPrnTmpl)
 public:
  explicit TDetTransDetPrnTmpl(TComponent* owner) : TDetLevelsPrnTmpl(owner, TBreakdownSubject::Detail, true) {}
};

class TDetLevelsPrnDlg : public TBreakdownPrnDlg {
  VIVUR_CLASS(TDetLevelsPrnDlg)
 public:
  explicit TDetLevelsPrnDlg(TComponent* owner) : TBreakdownPrnDlg(owner) {}

  TDetLevelsPrnContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;

 protected:
  void build(TBreakdownSubject subject, bool grouped);
  void contentToParams(TBreakdownParams& p) override;
  void paramsToContent(TBreakdownParams& p) override;
  void checkContent() override;
};

class TAccDetPrnDlg : public TDetLevelsPrnDlg {
  VIVUR_CLASS(TAccDetPrnDlg)
 public:
  explicit TAccDetPrnDlg(TComponent* owner) : TDetLevelsPrnDlg(owner) {}
  void AfterConstruction() override;
};
class TAccTransDetPrnDlg : public TDetLevelsPrnDlg {
  VIVUR_CLASS(TAccTransDetPrnDlg)
 public:
  explicit TAccTransDetPrnDlg(TComponent* owner) : TDetLevelsPrnDlg(owner) {}
  void AfterConstruction() override;
};
class TDetDetPrnDlg : public TDetLevelsPrnDlg {
  VIVUR_CLASS(TDetDetPrnDlg)
 public:
  explicit TDetDetPrnDlg(TComponent* owner) : TDetLevelsPrnDlg(owner) {}
  void AfterConstruction() override;
};
class TDetTransDetPrnDlg : public TDetLevelsPrnDlg {
  VIVUR_CLASS(TDetTransDetPrnDlg)
 public:
  explicit TDetTransDetPrnDlg(TComponent* owner) : TDetLevelsPrnDlg(owner) {}
  void AfterConstruction() override;
};
