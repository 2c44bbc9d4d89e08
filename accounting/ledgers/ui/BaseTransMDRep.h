// The base of the reports that list voucher lines (_Transes) under a master
// row: an account, a detail account, a set, an entity. The parameter object
// owns the voucher choice, the user's filter and order of the masters and of
// the lines and the print options every such report shares, and turns them
// into the clauses of the two dataset definitions in a fixed order:
//
//   screen: SetDetailTableSQL, PrepareCaptions, SetScreenMasterWhere,
//           SetDetailWhere, SetDetailOrderBy
//   print:  SetDetailTableSQL, PrepareCaptions, SetPrintMasterWhere,
//           SetPrintMasterOrderBy, SetDetailWhere, SetDetailOrderBy
//
// The lines are read from the row source "zsf_TransesBySW(n)", which the
// server answers with each line under the voucher its module counts. The
// texts are the definitions' SQL (VivURParams.h). User-interface thread only.
#pragma once

#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class TArtParams;
class TComponent;
class TDataSet;
class TDataSetDef;
class TFilterDef;
class TSortDef;
class TDataSetDef;
class TBaseTransMDRepCDSFrame;
class TBRCustomBand;
class TBRPrintable;

// The saved-condition group of a filter over voucher lines.
inline constexpr int TransFilterGroup = 4;

// Header values the data definitions' virtual fields ask for by content id.
enum TTransMDRepContent : int {
  tmcPeriod = 101,
  tmcSWKinds = 102,
  tmcSWStates = 103,
  tmcDepts = 104,
  tmcAcc = 105,
  tmcDetLevels = 106,
  tmcBreakdown = 107,
  tmcSWDetail = 108,
  tmcSWSummary = 109,
  tmcDetFilter = 121,
  tmcDetSort = 122,
  tmcMstFilter = 123,
  tmcMstSort = 124,
  tmcStartDate = 135,
  tmcEndDate = 136,
};

class TBaseTransMDRepParams : public TReportParams {
 public:
  // The print options are read from the user settings.
  TBaseTransMDRepParams(TDataDef* dataDef, TDataSetDef* linesDSD, bool showWait, int imageIndex, int formIndex);
  ~TBaseTransMDRepParams() override;
  TBaseTransMDRepParams(const TBaseTransMDRepParams&) = delete;
  TBaseTransMDRepParams& operator=(const TBaseTransMDRepParams&) = delete;

  TArtParams& ArtParams() const { return *artParams_; }
  TFilterDef* MstFilter() const { return mstFilter_; }
  TSortDef* MstSort() const { return mstSort_; }
  TFilterDef* DetFilter() const { return detFilter_; }
  TSortDef* DetSort() const { return detSort_; }

  // ---- print options, shared by all such reports through the settings ----
  bool EachMasterInNewPage() const { return eachMasterInNewPage_; }
  bool ResetPageNum() const { return resetPageNum_; }
  bool PrintEmptyMasters() const { return printEmptyMasters_; }
  double CreLineIndent() const { return creLineIndent_; }
  // Each setter writes the user settings at once: it is the user's choice.
  void SetEachMasterInNewPage(bool value);
  void SetResetPageNum(bool value);
  void SetPrintEmptyMasters(bool value);
  void SetCreLineIndent(double value);

  // The print options, the voucher choice and the four filter and order
  // definitions. The options are copied without writing the user settings;
  // an option forced on by either side stays forced.
  virtual void AssignParams(const TBaseTransMDRepParams& source);

  // ---- the clauses, in slot order ----
  // To the next (forward) or previous master; none: a message and a silent abort.
  virtual void StepMaster(bool forward) = 0;
  virtual void SetScreenMasterWhere(TDataSetDef* masterDef) {}
  virtual void SetPrintMasterWhere(TDataSetDef* masterDef) {}
  virtual void SetDetailWhere(TDataSetDef* linesDef) {}
  virtual void SetPrintMasterOrderBy(TDataSetDef* masterDef) {}
  // The user's order of the lines, then the ledger order.
  virtual void SetDetailOrderBy(TDataSetDef* linesDef);
  // The lines' row source for the chosen modules.
  virtual void SetDetailTableSQL(TDataSetDef* linesDef);
  virtual void PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* linesDef);
  // A virtual header field's value by content id; other ids leave it.
  virtual void GetVirtualValue(int contentId, QVariant& value) const;

  // The ledger order of the lines.
  static const char* const LedgerOrder[4];

 protected:
  // Turns the option on for this object only: the user's setting stays,
  // and copies of these parameters keep it on without storing it.
  void ForcePrintEmptyMasters() {
    printEmptyMasters_ = true;
    printEmptyForced_ = true;
  }

 private:
  std::unique_ptr<TArtParams> artParams_;
  TComponent* holder_ = nullptr;  // owns the four definitions
  TFilterDef* mstFilter_ = nullptr;
  TSortDef* mstSort_ = nullptr;
  TFilterDef* detFilter_ = nullptr;
  TSortDef* detSort_ = nullptr;
  bool eachMasterInNewPage_ = false, resetPageNum_ = false, printEmptyMasters_ = true;
  // The print-empty option is the report's own, not the user's.
  bool printEmptyForced_ = false;
  double creLineIndent_ = 0;
  QString periodText_, kindsText_, statesText_, deptText_, accText_, detLevelsText_, breakdownText_, swDetailText_,
      swSummaryText_, detFilterText_, detSortText_, mstFilterText_, mstSortText_;
  TDateTime startDate_ = 0, endDate_ = 0;
};

// ---- conditions other reports add to a filter over voucher lines ----
// Detail level i (1..5): -1 no detail at that level, above 0 that detail's
// code (and those under it), 0 nothing; tag i (1..15): -1 or above 0 that
// value, for a tag in use. The filter is named after what was added.
void AddComboConds(const int detKeys[5], const int tagValues[15], TFilterDef* filter);
// "tr_Det<level>Code": none when the code is empty, equal when exact,
// else the code and every code under it.
void AddDetCodeCond(int level, const QString& code, bool exact, TFilterDef* filter);
// A line tag's value (1-based tag index); a value of 0 or below: no value.
void AddTransTagCond(int tagIndex, int value, TFilterDef* filter);
void AddTagCondFromValue(int tagIndex, int value, TFilterDef* filter);
// An account tag's value, over the lines' account (1-based, to 30).
void AddAccTagCond(int tagIndex, int value, TFilterDef* filter);
// The current row's tags: line tag i when bit i (1 << i) of transMask is
// set, account tag j when bit j of accMask is set; enabled tags only.
void AddRowTagConds(TDataSet* dataSet, int transMask, TFilterDef* filter, int accMask);

// ---- the report frame ----

// The main window's commands about the current line, sent to the active
// frame first: "do" messages open a related report (answer 1), "ask"
// messages answer a key.
enum TTransMDRepMessage : unsigned {
  tmmAccTrans = 0x8065,
  tmmDetTrans = 0x8066,
  tmmAskAccKey = 0x8067,
  tmmAskDetKey = 0x8068,
  tmmAccDateLedger = 0x8069,
  tmmDetDateLedger = 0x806a,
  tmmAccLedger = 0x806b,
  tmmDetLedger = 0x806c,
  tmmAccDetTrans = 0x8073,
  tmmAccDetDateLedger = 0x8074,
  tmmAccDetTagTrans = 0x8077,
  tmmAccDetTagDateLedger = 0x8078,
};

// What a related report is opened for: the master key (an account or a
// detail), the voucher choice and the lines filter to copy, the line to
// stand on, and for the combination commands the line's details and tags.
struct TTransMDRepDrill {
  TBaseTransMDRepCDSFrame* Frame = nullptr;
  const TArtParams* ArtParams = nullptr;
  const TFilterDef* DetFilter = nullptr;
  int MasterKey = 0;
  int TransKey = 0;
  std::array<int, 5> DetKeys{};
  std::array<int, 15> Tags{};
  bool Floating = false;
};
// The opener of one message, registered by the module of its report; a
// message without an opener stays unanswered.
using TTransMDRepOpener = std::function<void(const TTransMDRepDrill& drill)>;
void SetTransMDRepOpener(unsigned message, TTransMDRepOpener opener);

class TBaseTransMDRepCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TBaseTransMDRepCDSFrame)
 public:
  explicit TBaseTransMDRepCDSFrame(std::unique_ptr<TBaseTransMDRepParams> params);
  TBaseTransMDRepParams& GetParams() const { return static_cast<TBaseTransMDRepParams&>(*Params); }

  // The voucher number of the current line: art_Num when vouchers are
  // counted across departments, else art_NumInDept; 0 without one.
  virtual int GetCurrentArtNum();
  // The account and the detail the current row stands for; 0 here.
  virtual int GetCurrentAccKey() { return 0; }
  virtual int GetCurrentDetKey() { return 0; }
  // Stands on that line when the key is above 0 and the lines have tr_Key.
  virtual void LocateTrans(int transKey);

  // The screen query: the lines' row source, the captions, the current
  // master, the lines' conditions and order.
  void ApplyParams() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;

  // Opens the voucher of the current line.
  void btn_DetViewClick(TObject* Sender);
  // Steps to the next (btn_NextPage) or previous master.
  void btn_NextPrevClick(TObject* Sender);

  // The lines dataset, none before the first read.
  TOrvaCDS* LinesCDS() { return GetDetCDS(); }

 protected:
  // The report's reading window, whatever the server-read wait flag says:
  // the calculators turn its stop button on.
  void BeginReadWait() override;
  // The master definition of the run (the data definition's main one).
  TDataSetDef* masterDef() const { return MainDSD; }
  TDataSetDef* linesDef() const { return DetDSD; }
  // The lines' conditions for the current master, written again as a step
  // changes it: a master may bind its lines by what the text holds of it.
  virtual void ApplyDetailWhere() { GetParams().SetDetailWhere(linesDef()); }
};

// Hides what a report stepping from master to master does not use: the
// record navigation, editing and paging buttons and the page number.
void HideMasterBrowseButtons(TReportCDSFrame* frame);

// The header values of a definition shown by one of these frames or
// printed by one of these templates: asked of their parameters.
class TVirtualField;
void TransMDRepGetVData(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value);

// The voucher number of the current line of a lines dataset.
int CurrentArtNumOf(TDataSet* lines, const TArtParams& art);

// ---- the print template ----

class TBaseTransMDRepPrnTmpl : public TMDTemplate {
  VIVUR_CLASS(TBaseTransMDRepPrnTmpl)
 public:
  // With data: the report of that form-definition kind over the definition.
  TBaseTransMDRepPrnTmpl(TComponent* owner, int formIndex, TDataSetDef* linesDSD, TDataDef* dataDef);
  // Unbound: the design only.
  TBaseTransMDRepPrnTmpl(TComponent* owner, TDataSetDef* linesDSD, TDataDef* dataDef);
  ~TBaseTransMDRepPrnTmpl() override;

  TDataSetDef* LinesDataSetDef = nullptr;
  std::unique_ptr<TBaseTransMDRepParams> Params;
  TDataSetDef* MasterDef = nullptr;  // of the running dataset
  TDataSetDef* LinesDef = nullptr;
  // The print controls of the line and voucher descriptions.
  std::vector<TBRPrintable*> DescControls;

  // The subclass's parameter object.
  virtual std::unique_ptr<TBaseTransMDRepParams> CreateParams() = 0;
  virtual int GetCurrentArtNum();
  // The print query: the lines' row source, the captions, the masters'
  // range and order, the lines' conditions and order.
  virtual void PrepareQuery();

  // The lines dataset of the run, looked up once.
  TDataSet* LinesDataSet();
  // True when the print has something to show: the current master's band
  // prints only then.
  virtual bool CheckHasData();

  void CreateParams(TDataDef* dataDef) override;
  void PrepareTheReport(bool background) override;
  // The report's reading window, as on the screen: the calculators turn
  // its stop button on.
  void BeginWait() override;
  // Past a master: its page numbers end there when each master restarts them.
  void DSNext(TDataSet* dataSet) override;
  void MasterBndBeforePrint(TBRCustomBand* Sender, bool& printIt);
  void DetailBndBeforePrint(TBRCustomBand* Sender, bool& printIt);

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  void findDefs();
  void followMasterWithChildren();
  TDataSet* lines_ = nullptr;
  // Whether the current master's band printed: its child bands (the
  // column set's rows among them) print only with it.
  bool masterPrinted_ = true;
};

// The opener registered for a current-line message; none when its report
// is not part of the program.
const TTransMDRepOpener* FindTransMDRepOpener(unsigned message);
