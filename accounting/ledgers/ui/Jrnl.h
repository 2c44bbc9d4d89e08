// The journal: the posted operations of all accounts in voucher-date order,
// summed per voucher and account (kind 0), per day and account (kind 1) or
// line by line (kind 2), with the accounts at leaf level, rolled up to the
// general level or to a chosen level, and the sum before the range as an
// opening row at the top or as summary rows at the end. One plain dataset,
// read a page at a time like every list: the footers come from the server's
// sums over the whole journal, the opening rows stand on the first page and
// the summary rows after the last row of the last page.
//
//   ShowJrnl();                                         // dialog, then docked
//   TJrnlCDSFrame* f = TJrnlCDSFrame::Make(0, -1);       // kind 0, user's form
//   f->GetParams().Rec.TillSumState = 1; f->RunReport(false, false);
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Graphics.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ReportDlg.h"

#include <QVariant>
#include <functional>
#include <memory>

class TArtParams;
class TBal4RangeFrame;
class TCheckBox;
class TComboBox;
class TDataSet;
class TDataSetDef;
class TDynamicCDS;
class TLabel;
class TPageControl;
class TRadioGroup;
class TTabSheet;
class TVirtualField;
class TZfdDateEdit;
class TZfdNumEdit;
class TOrvaCDS;
class TOrvaDragDBGridObject;

inline constexpr char SJrnlTitle[] = "دفتر روزنامه";
inline constexpr char SJrnlBadLevel[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SJrnlNoForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr int FacJrnl = 220, FacJrnlPrint = 224;
// The journal's rows that the client adds: the sum before the range, the
// sum in the range and the blank row that balances the footers.
inline constexpr int JrnlOpeningRow = -2, JrnlInRangeRow = -3, JrnlBlankRow = -4;
// The colour of the sums' rows on screen and in the spreadsheet ("clMoneyGreen").
inline constexpr TColor JrnlSumRowColor = 0xC0DCC0;

enum TJrnlKind : int { jkAggArt = 0, jkAggDay = 1, jkLines = 2 };
// The print and form-definition kind of a journal kind: 156, 157, 155.
int JrnlFormKind(int kind);

// What the journal holds besides the voucher choice.
struct TJ_StatusRec {
  int LevelKind = 1;  // 0 leaf accounts, 1 general accounts, 2 the accounts of one level
  int Level = 1;      // for level kind 2
  bool IncludePrevLeaves = true;
  int TillSumState = 0;  // 0 at the top, 1 at the end, 2 not shown
  TDateTime TillSumStDate = 0;
  // The defaults: the general level of the books and the user's state.
  static TJ_StatusRec Default();
};

// The three definition modules, one for each kind.
#define VIVUR_JRNL_DD_MODULE(Class, DD, DSD)   \
  class Class : public TDataModule {           \
    VIVUR_CLASS(Class)                         \
   public:                                     \
    explicit Class(TComponent* owner);         \
    ~Class() override;                         \
    QStringList DfmResources() const override; \
    TDataDef* DD = nullptr;                    \
    TDataSetDef* DSD = nullptr;                \
    void DataModuleCreate(TObject* Sender);    \
  };
VIVUR_JRNL_DD_MODULE(TArtJrnlDD_DM, dd_ArtJrnl, dsd_ArtJrnl)
VIVUR_JRNL_DD_MODULE(TDateJrnlDD_DM, dd_DateJrnl, dsd_DateJrnl)
VIVUR_JRNL_DD_MODULE(TTransJrnlDD_DM, dd_TransJrnl, dsd_TransJrnl)
#undef VIVUR_JRNL_DD_MODULE

extern TArtJrnlDD_DM* ArtJrnlDD_DM;
extern TDateJrnlDD_DM* DateJrnlDD_DM;
extern TTransJrnlDD_DM* TransJrnlDD_DM;

void RegisterJrnlDDModules();
// The data definition of a journal kind (nil before the modules are made).
TDataDef* JrnlDataDef(int kind);

// The journal's query, for screen and print alike: the row source of the
// kind (grouped on the server for kinds 0 and 1, debit and credit summed
// apart), the account join by level kind and the level condition. Gives
// the WHERE and ORDER BY for the dataset's clauses.
void JrnlBuildQuery(TDataSetDef* def, int kind, const TJ_StatusRec& rec, TArtParams& artParams, QString& where,
                    QString& order);
struct TJrnlSums {
  Currency Deb, Cre;
  bool IsZero() const { return Deb == Currency() && Cre == Currency(); }
};
// The sums before the range that the opening rows show (0 in state 2 and
// when the voucher choice has no time before the range).
TJrnlSums JrnlOpeningSums(TOrvaCDS* through, const TJ_StatusRec& rec, const TArtParams& artParams);
// The totals of every row of the journal as built in def.
TJrnlSums JrnlTotals(TOrvaCDS* through, TDataSetDef* def, int kind, const QString& where);
// Adds the rows of the sums to the journal's rows in ds, for screen and
// print alike: in state 0 the opening row and the blank row before the
// first row, in state 1 the blank row (the negated totals), the opening
// row and the in-range row after the last one, each only when ds holds
// that end of the journal. None when the opening sums are 0. True when
// rows were added.
bool JrnlAddSumRows(TDynamicCDS& ds, const TJ_StatusRec& rec, const TJrnlSums& opening,
                    const std::function<TJrnlSums()>& totals, bool holdsFirst, bool holdsLast);
// "art_CalcNum": the voucher number counted across departments or in the
// department, when positive; none in the day journal.
void JrnlCalcNum(TDataSet* DataSet, int kind, bool allDepts);

class TJrnlParams : public TReportParams {
 public:
  TJrnlParams(int kind, int formNumber, TDataDef* dataDef);
  ~TJrnlParams() override;
  int Kind = 0;
  TJ_StatusRec Rec;
  TArtParams& ArtParams() const { return *artParams_; }
  // Header texts, taken at each apply.
  void TakeTexts();
  void GetTitleValue(int contentId, QVariant& value) const;

 private:
  std::unique_ptr<TArtParams> artParams_;
  QString accountsText_, periodText_, kindsText_, statesText_, deptText_, breakdownText_, swDetailText_, swSummaryText_;
  TDateTime startDate_ = 0, endDate_ = 0;
};

class TJrnlCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TJrnlCDSFrame)
 public:
  TJrnlCDSFrame(int kind, int formNumber, TDataDef* dataDef);
  ~TJrnlCDSFrame() override;
  // Facility 220; the kind's definition and form (-1: the user's form).
  static TJrnlCDSFrame* Make(int kind, int formNumber);
  void AfterConstruction() override;
  TJrnlParams& GetParams() const { return static_cast<TJrnlParams&>(*Params); }

  // Rows a screen page holds.
  static constexpr int PageSize = 500;
  // Totals of the journal's own rows (the rows the client adds are not
  // among them), read from the server when first asked for after a new
  // choice: the first page does not wait for an aggregate over every row.
  TJrnlSums Totals() const;
  TJrnlSums OpeningSums() const { return opening_; }
  // The footers' sums: the totals plus the rows the client added, so that
  // they equal the opening plus the in-range sums in state 1.
  TJrnlSums FooterSums() const;

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  // The print (JrnlPrn.cpp): the kind's template with the user's column
  // set, given the record and the voucher choice.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;
  // The spreadsheet leaves the blank rows out and colours the sums.
  void GridToExcelRow(bool& Export, TColor& Color) override;

  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSCalcFields(TDataSet* DataSet);
  void btn_ViewClick(TObject* Sender);
  void btn_FilterClick(TObject* Sender);

 private:
  int currentInt(const char* field) const;
  QString where_;
  mutable bool totalsRead_ = false;
  mutable TJrnlSums totals_;
  TJrnlSums opening_;
  bool sumsRead_ = false, openingShown_ = false, closingShown_ = false;
  std::unique_ptr<TOrvaDragDBGridObject> dragSource_;
};

// The content page: level kind, level, earlier leaves, the kind and form
// (the dialog's) and the till-sum state with its start date.
class TJrnlContentFrame : public TFrame {
  VIVUR_CLASS(TJrnlContentFrame)
 public:
  explicit TJrnlContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;
  // The print's page has neither.
  virtual bool HasKindAndForm() const { return true; }

  TLabel *lbl_Mode = nullptr, *lbl_Level = nullptr, *lbl_Kind = nullptr, *lbl_Zfd = nullptr,
         *lbl_TillSumStDate = nullptr;
  TComboBox *cb_Mode = nullptr, *cb_Kind = nullptr, *cb_Zfd = nullptr;
  TZfdNumEdit* edt_Level = nullptr;
  TCheckBox* cb_IPL = nullptr;
  TRadioGroup* rg_TillSumState = nullptr;
  TZfdDateEdit* edt_TillSumStDate = nullptr;

  void Load(const TJ_StatusRec& rec, int kind, int formNumber, bool reportCreated);
  // The level and form checks; raises with the user's message.
  virtual void Check() const;
  void Save(TJ_StatusRec& rec, int& kind, int& formNumber) const;
  void UpdateControls();
  void FillForms(int formNumber);
};

// The journal's dialog: content and range.
class TJrnlDlg : public TReportDlg {
  VIVUR_CLASS(TJrnlDlg)
 public:
  explicit TJrnlDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr;
  TJrnlContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;

  void CheckParams() override;
  void Load(const TJ_StatusRec& rec, int kind, int formNumber, const TArtParams& artParams);
  void Save(TJ_StatusRec& rec, int& kind, int& formNumber, TArtParams& artParams) const;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The main menu's entry (facility 220): the dialog with the user's kind and
// fresh voucher choice, then the journal docked.
void ShowJrnl();
void RegisterJrnlCommands();

void JrnlGetVData(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value);
