// The voucher summary: a flat list of voucher lines with the columns of
// their voucher, account, details, users, department, currency and unit,
// over a period and voucher choice, narrowed by the user's filter and sorted
// by the user's order, read a page at a time. The definition module also
// owns the rule that says which joins a filter over voucher lines needs.
//
//   ShowTransList();                                   // dialog, then docked
//   TTransListCDSFrame::OpenWith(&params, &filter, false, false);  // ready-made
//   int joins = TTransListBaseDD_DM::JoinFlagsOfFilter(filter);    // 0x1010 ...
#pragma once

#include "accounting/ledgers/ui/ArtRangeTexts.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ReportDlg.h"

#include <QVariant>
#include <memory>

class TArtParams;
class TBal4RangeFrame;
class TDataSetDef;
class TFilterCDSFrame;
class TFilterDef;
class TOrvaDragDBGridObject;
class TPageControl;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TVirtualField;

inline constexpr char STransListTitle[] = "گزارش خلاصه اسناد";
// The form-definition kind of the summary's forms and column sets.
inline constexpr int TransListKind = 124;
inline constexpr int FacTransList = 118, FacTransListPrint = 119;

// The join bits a filter's conditions need, in the order of the reports
// that join _Arts first.
enum TTransJoinFlag : int {
  tjArts = 0x1,
  tjAccs = 0x2,
  tjDet1 = 0x4,  // .. tjDet1 << 4 for level 5
  tjInserter = 0x80,
  tjVerifier = 0x100,
  tjPoster = 0x200,
  tjModifier = 0x400,
  tjChecker = 0x800,
  tjDepts = 0x1000,
  tjCurrUnits = 0x2000,
  tjUnits = 0x4000,
};

class TTransListBaseDD_DM : public TDataModule {
  VIVUR_CLASS(TTransListBaseDD_DM)
 public:
  explicit TTransListBaseDD_DM(TComponent* owner);
  ~TTransListBaseDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_TransList = nullptr;
  TDataSetDef* dsd_TransList = nullptr;

  void DataModuleCreate(TObject* Sender);

  // The joins the filter's conditions need: for each condition the field of
  // dsd_TransList of that name (any case), and the bit of its join table.
  static int JoinFlagsOfFilter(const TFilterDef* filter);
};

extern TTransListBaseDD_DM* TransListBaseDD_DM;

// The summary's definition module among those the program makes.
void RegisterTransListDDModule();

// The voucher choice, the user's filter (voucher lines) and sort order of the
// summary, with the header texts taken at each apply.
class TTransListParams : public TReportParams {
 public:
  TTransListParams(TDataDef* dataDef, int imageIndex, int formIndex);
  ~TTransListParams() override;

  TArtParams& ArtParams() const { return *artParams_; }
  TFilterDef* Filter() const { return filter_; }
  TSortDef* Sort() const { return sort_; }

  // The sort list, the WHERE and ORDER BY of the lines, the row source and
  // the header texts, over the run-time definition.
  void Apply(const QString& sortList, TDataSetDef* def, QString& where, QString& order);
  virtual void ApplyWhere(TDataSetDef* def, QString& where);
  void ApplyOrder(TDataSetDef* def, QString& order);
  // Header values by content id; others leave the value.
  virtual void GetTitleValue(int contentId, QVariant& value) const;

 private:
  std::unique_ptr<TArtParams> artParams_;
  TComponent* holder_ = nullptr;
  TFilterDef* filter_ = nullptr;
  TSortDef* sort_ = nullptr;
  TArtRangeTexts texts_;
};

// What answers the summary's title variables: its frames and its print
// templates.
class ITransListTitles {
 public:
  virtual ~ITransListTitles() = default;
  virtual void GetTitleValue(int contentId, QVariant& value) const = 0;
};

// art_CalcNum of a line: the number across departments when all are
// chosen, else the number within the department. It runs for every line a
// dataset calculates, so it keeps where its fields were found and looks
// them up again only when they are no longer there (the dataset closed and
// bound other fields, or another dataset is calculated).
class TTransListCalcNum {
 public:
  void operator()(TDataSet* dataSet, bool allDepts);

 private:
  int calc_ = -1, num_ = -1;  // places among the dataset's fields
};

class TTransListCDSFrame : public TReportCDSFrame, public ITransListTitles {
  VIVUR_CLASS(TTransListCDSFrame)
 public:
  // Image index -1 is 3.
  TTransListCDSFrame(TDataDef* dataDef, int imageIndex, int formIndex);
  ~TTransListCDSFrame() override;
  void AfterConstruction() override;
  TTransListParams& GetParams() const { return static_cast<TTransListParams&>(*Params); }

  // Opens the summary (facility 118): copies the voucher choice and the
  // filter when given, then the dialog or the given choice at once; a
  // cancelled dialog frees the frame silently.
  static TTransListCDSFrame* OpenWith(const TArtParams* params, const TFilterDef* filter, bool floating,
                                      bool withDialog);

  // ---- in slot order ----
  virtual void ApplyWhere();
  virtual void ApplyOrder();
  virtual bool EditParams();
  void GetTitleValue(int contentId, QVariant& value) const override;

  // The sort list kept for the next apply; ApplyParams takes it.
  QString SortList;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  // The print (TransListPrn.cpp): the template of the summary's kind with
  // this frame's choice, filter and order, and its dialog.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;

  // The voucher number shown for the current line (art_CalcNum's value).
  int GetShownArtNum();
  // The first non-zero detail key of the current line, levels 1 to 5.
  int GetFirstDetKey();

  void btn_ViewClick(TObject* Sender);
  void btn_FilterClick(TObject* Sender);
  void DynCDSCalcFields(TDataSet* DataSet);

 protected:
  // A descendant's own parameters.
  explicit TTransListCDSFrame(std::unique_ptr<TTransListParams> params);

 private:
  int currentInt(const char* field);
  std::unique_ptr<TOrvaDragDBGridObject> dragSource_;
  TTransListCalcNum calcNum_;
};

// The summary's dialog: the range, the conditions and the order.
class TTransListDlg : public TReportDlg {
  VIVUR_CLASS(TTransListDlg)
 public:
  explicit TTransListDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Bounds = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  virtual void CheckRange();
  void CheckParams() override { CheckRange(); }
  void LoadFromFrame(TTransListCDSFrame* frame);
  void ApplyToFrame(TTransListCDSFrame* frame);
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The main menu's entry: an open summary comes forward, else a new one opens
// with its dialog.
void ShowTransList();

// The title values of a definition shown by a summary frame.
void TransListGetVData(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value);
