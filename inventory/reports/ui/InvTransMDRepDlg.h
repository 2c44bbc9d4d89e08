// The report dialog of the inventory transaction reports: the master on
// the content page with the report's form and its totals, the sheets' and
// the lines' conditions, the user's filter of the lines and the order of
// the rows of the chosen kind. A bad entry raises its message and keeps
// the dialog open; once the report ran, its kind and form stay fixed.
#pragma once

#include "ui/framework/ReportDlg.h"

class TButton;
class TCheckBox;
class TComboBox;
class TFilterCDSFrame;
class TInvAggedTransParamsFrame;
class TInvArtParamsFrame;
class TInvTransMDRepCDSFrame;
class TInvTransMDRepParams;
class TInvTransParamsFrame;
class TLabel;
class TPageControl;
class TRadioGroup;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TZfdCodeEdit;
class TZfdNumEdit;

inline constexpr char SInvNoRepForm[] = "فرم گزارش انتخاب نشده است.";

// The master's part of the dialog of one family.
class TInvMDRepContentFrame : public TFrame {
  VIVUR_CLASS(TInvMDRepContentFrame)
 public:
  explicit TInvMDRepContentFrame(TComponent* owner) : TFrame(owner) {}
  virtual void Check() = 0;
  virtual void Load(TInvTransMDRepParams& p) = 0;
  virtual void Save(TInvTransMDRepParams& p) const = 0;
};

// One goods item, or the goods of its level, as the master.
class TMatMDRepContentFrame : public TInvMDRepContentFrame {
  VIVUR_CLASS(TMatMDRepContentFrame)
 public:
  explicit TMatMDRepContentFrame(TComponent* owner) : TInvMDRepContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_MatCode = nullptr;
  TZfdCodeEdit* edt_MatCode = nullptr;
  TLabel* lbl_Mode = nullptr;
  TComboBox* cb_Mode = nullptr;
  TCheckBox* cb_IPL = nullptr;

  // The typed code resolved to a goods item.
  void Check() override;
  void Load(TInvTransMDRepParams& p) override;
  void Save(TInvTransMDRepParams& p) const override;
  void btn_MatCodeClick(TObject* Sender);
  void UpdateControls();

 private:
  int key_ = 0;
  QString code_;
};

// One centre, or the centres of its level, as the master.
class TICMDRepContentFrame : public TInvMDRepContentFrame {
  VIVUR_CLASS(TICMDRepContentFrame)
 public:
  explicit TICMDRepContentFrame(TComponent* owner) : TInvMDRepContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_ICCode = nullptr;
  TZfdCodeEdit* edt_ICCode = nullptr;
  TLabel* lbl_Mode = nullptr;
  TComboBox* cb_Mode = nullptr;
  TCheckBox* cb_IPL = nullptr;

  // The typed code resolved to a centre.
  void Check() override;
  void Load(TInvTransMDRepParams& p) override;
  void Save(TInvTransMDRepParams& p) const override;
  void btn_ICCodeClick(TObject* Sender);
  void UpdateControls();

 private:
  int key_ = 0;
  QString code_;
};

// One batch as the master.
class TBatchMDRepContentFrame : public TInvMDRepContentFrame {
  VIVUR_CLASS(TBatchMDRepContentFrame)
 public:
  explicit TBatchMDRepContentFrame(TComponent* owner) : TInvMDRepContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_BatchCode = nullptr;
  TZfdCodeEdit* edt_BatchCode = nullptr;

  // The typed code resolved to a batch (the batch list offered for an
  // unknown one).
  void Check() override;
  void Load(TInvTransMDRepParams& p) override;
  void Save(TInvTransMDRepParams& p) const override;
  void ib_CodeBtnClick(TObject* Sender);

 private:
  int key_ = 0, code_ = 0;
};

inline constexpr char SMatSetNotChosen[] = "مجموعه کالا انتخاب نشده است.";

// One goods set as the master; the indent is the print's (not stored by
// the report).
class TMatSetMDRepContentFrame : public TInvMDRepContentFrame {
  VIVUR_CLASS(TMatSetMDRepContentFrame)
 public:
  explicit TMatSetMDRepContentFrame(TComponent* owner) : TInvMDRepContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_Set = nullptr;
  TComboBox* cb_Set = nullptr;
  TButton* btn_Set = nullptr;
  TLabel* lbl_CreLineIndent = nullptr;
  TZfdNumEdit* edt_CreLineIndent = nullptr;

  // A set chosen; the indent from 0 to 50 millimetres.
  void Check() override;
  void Load(TInvTransMDRepParams& p) override;
  void Save(TInvTransMDRepParams& p) const override;
  // The goods sets' list as a picker; the combo box filled again.
  void btn_SetClick(TObject* Sender);
};

inline constexpr char SInvAccDetsNoneGiven[] = "هيچيك از حساب يا تفصيليها تعيين نشدهاند.";

// One account with up to five detail accounts, of the lines' own side or
// of their dedicated or general counterparty, as the master; the indent is
// the print's (not stored by the report).
class TInvAccDetsMDRepContentFrame : public TInvMDRepContentFrame {
  VIVUR_CLASS(TInvAccDetsMDRepContentFrame)
 public:
  explicit TInvAccDetsMDRepContentFrame(TComponent* owner) : TInvMDRepContentFrame(owner) {}
  void AfterConstruction() override;

  TZfdCodeEdit* edt_Acc = nullptr;
  TZfdCodeEdit* edt_Det[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  TRadioGroup* rg_Mode = nullptr;
  TZfdNumEdit* edt_CreLineIndent = nullptr;

  // Each code given resolved to its account or detail; at least one.
  void Check() override;
  void Load(TInvTransMDRepParams& p) override;
  void Save(TInvTransMDRepParams& p) const override;
  void btn_AccCodeClick(TObject* Sender);
  void btn_DetCodeClick(TObject* Sender);

 private:
  int accKey_ = 0, detKeys_[5] = {0, 0, 0, 0, 0};
  QString accCode_, detCodes_[5];
};

class TInvTransMDRepDlg : public TReportDlg {
  VIVUR_CLASS(TInvTransMDRepDlg)
 public:
  explicit TInvTransMDRepDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_InvArts = nullptr, *ts_InvTranses = nullptr, *ts_Filter = nullptr,
            *ts_Sort = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TInvAggedTransParamsFrame* AggedTransFrame = nullptr;
  TInvMDRepContentFrame* ContentFrame = nullptr;
  TInvArtParamsFrame* ArtFrame = nullptr;
  TInvTransParamsFrame* TransFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
  void AggedTransFramecb_AggKindChange(TObject* Sender);

 protected:
  // The pages, with the family's content frame on the first.
  template <class Content>
  void build(const char* caption);

 private:
  TSortDef* sortOfKind(int kind) const;
  int chosenKind() const;
  TInvTransMDRepCDSFrame* frame_ = nullptr;
  int kind_ = 0, index_ = -1;
};

class TMatTransDlg : public TInvTransMDRepDlg {
  VIVUR_CLASS(TMatTransDlg)
 public:
  explicit TMatTransDlg(TComponent* owner) : TInvTransMDRepDlg(owner) {}
  void AfterConstruction() override;
};

class TICTransDlg : public TInvTransMDRepDlg {
  VIVUR_CLASS(TICTransDlg)
 public:
  explicit TICTransDlg(TComponent* owner) : TInvTransMDRepDlg(owner) {}
  void AfterConstruction() override;
};

class TBatchTransDlg : public TInvTransMDRepDlg {
  VIVUR_CLASS(TBatchTransDlg)
 public:
  explicit TBatchTransDlg(TComponent* owner) : TInvTransMDRepDlg(owner) {}
  void AfterConstruction() override;
};

// The sets' card shows no row before the range: the option is off and
// locked.
class TMatSetTransDlg : public TInvTransMDRepDlg {
  VIVUR_CLASS(TMatSetTransDlg)
 public:
  explicit TMatSetTransDlg(TComponent* owner) : TInvTransMDRepDlg(owner) {}
  void AfterConstruction() override;
  void ParamsToControls(TComponent* reportFrame) override;
};

class TInvAccDetsTransDlg : public TInvTransMDRepDlg {
  VIVUR_CLASS(TInvAccDetsTransDlg)
 public:
  explicit TInvAccDetsTransDlg(TComponent* owner) : TInvTransMDRepDlg(owner) {}
  void AfterConstruction() override;
};
