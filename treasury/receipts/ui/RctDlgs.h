// The dialogs of receipts: the chooser of a category's column set, the
// content frame of the receipt list's parameters (receipt dates, numbers
// and series, the vouchers, the department, cancelled receipts, the
// categories and natures) and the report dialog that holds it with the
// list's and dialog's forms, and the dialog of unused receipt numbers. A
// bad entry raises its message and keeps the dialog open.
#pragma once

#include "platform/rtl/DateTime.h"
#include "ui/framework/BaseInfoDlg.h"
#include "ui/framework/ReportDlg.h"

class TBitBtn;
class TCheckListBox;
class TComboBox;
class TFilterCDSFrame;
class TGroupBox;
class TLabel;
class TListBox;
class TPageControl;
class TRadioButton;
class TRadioGroup;
class TRctsParams;
class TSortOrderFrame;
class TTabSheet;
class TZfdCodeEdit;
class TZfdDateEdit;
class TZfdNumEdit;

inline constexpr char SRctDateOrder[] = "در محدوده تاريخ رسيد، تاريخ شروع بايد کوچکتر يا مساوي تاريخ خاتمه باشد.";
inline constexpr char SRctNumOrder[] = "در محدوده شماره رسيد، شماره شروع بايد کوچکتر يا مساوي شماره خاتمه باشد.";
inline constexpr char SRctSeriesOrder[] = "در محدوده سري، شماره سري شروع بايد کوچکتر يا مساوي شماره سري خاتمه باشد.";
inline constexpr char SRctNoArt[] = "سند انتخاب نشده است.";
inline constexpr char SRctArtDateOrder[] = "در محدوده اسناد، تاريخ شروع بايد کوچکتر يا مساوي تاريخ خاتمه باشد.";
inline constexpr char SRctNoDept[] = "\"بخش\" تعيين نشده است.";
inline constexpr char SRctNoCat[] = "\"نوع رسيد\" تعيين نشده است.";
inline constexpr char SRctNoNature[] = "هيچيک از انواع ماهيت رسيدها انتخاب نشدهاند.";
inline constexpr char SRctNoListForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SRctNoDlgForm[] = "فرم محاوره انتخاب نشده است.";
inline constexpr char SRctsTitle[] = "رسيدها";
inline constexpr char SRctMissingTitle[] = "شماره/سريهاي استفاده نشده در رسيدها";
inline constexpr char SRctMissingNoCat[] = "نوع رسيد انتخاب نشده است.";

// The column sets of one nature (a print kind) in their order; a built-in
// set shows its maker id after its description.
class TRctMDSelectDlg : public TForm {
  VIVUR_CLASS(TRctMDSelectDlg)
 public:
  explicit TRctMDSelectDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_Heading = nullptr;
  TListBox* lb_Sets = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Standing on num; OK gives the chosen set's number and description.
  static bool SelectMD(int kind, int& num, QString& desc);

 private:
  std::vector<std::pair<int, QString>> sets_;
};

class TRctBaseContentFrame : public TFrame {
  VIVUR_CLASS(TRctBaseContentFrame)
 public:
  explicit TRctBaseContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr, *edt_StArtDate = nullptr, *edt_EndArtDate = nullptr;
  TZfdNumEdit *edt_StNum = nullptr, *edt_EndNum = nullptr, *edt_StSeries = nullptr, *edt_EndSeries = nullptr;
  TGroupBox *gb_Arts = nullptr, *gb_Depts = nullptr, *gb_Cats = nullptr;
  TRadioButton *rb_OneArt = nullptr, *rb_ArtRange = nullptr, *rb_AllArts = nullptr;
  TLabel *lbl_ArtNum = nullptr, *lbl_StArtDate = nullptr, *lbl_EndArtDate = nullptr, *lbl_Natures = nullptr;
  TZfdNumEdit* edt_ArtNum = nullptr;
  TRadioButton *rb_AllDepts = nullptr, *rb_OneDept = nullptr;
  TComboBox* cb_Dept = nullptr;
  TRadioGroup* rg_Canceled = nullptr;
  TRadioButton *rb_AllCats = nullptr, *rb_OneCat = nullptr;
  TComboBox* cb_Cat = nullptr;
  TCheckListBox* clb_Natures = nullptr;

  virtual void ParamsToControls(const TRctsParams& p);
  virtual void ControlsToParams(TRctsParams& p);
  // The checks in their order; the first that fails raises.
  virtual void CheckParams();
  void UpdateEnabling();

 protected:
  // Categories fixed to one (the set print) or free.
  bool catsFixed_ = false;
  int artKey_ = 0, artNum_ = 0;
  bool artFixed_ = false;

 private:
  void pickArt();
};

// The list's content: the list and dialog forms as well.
class TRctZfdContentFrame : public TRctBaseContentFrame {
  VIVUR_CLASS(TRctZfdContentFrame)
 public:
  explicit TRctZfdContentFrame(TComponent* owner) : TRctBaseContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Zfd = nullptr, *lbl_DlgZfd = nullptr;
  TComboBox *cb_Zfd = nullptr, *cb_DlgZfd = nullptr;

  // The form boxes disabled for an open list.
  void LoadForms(const TRctsParams& p, bool lockForms);
  void ControlsToParams(TRctsParams& p) override;
  void CheckParams() override;
};

class TRctsReportDlg : public TReportDlg {
  VIVUR_CLASS(TRctsReportDlg)
 public:
  explicit TRctsReportDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TRctZfdContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The unused numbers of one category's receipts between two series/number
// texts; cancelled receipts count as used.
class TRctMissingDlg : public TBaseArtMissingDlg {
  VIVUR_CLASS(TRctMissingDlg)
 public:
  // Needs facility 578.
  explicit TRctMissingDlg(TComponent* owner);
  void AfterConstruction() override;

  void InitDialog() override;
  void FillMissingList() override;
  // The query of the used (series, number) pairs of the category within
  // the range texts.
  static QString MissingQuery(int catKey, const QString& start, const QString& end);

  int CatKey = 0;
  // Starts at "1/" on the category, modal.
  static void ShowMissing(int CatKey);
};
