// The operations of one detail account (the subject) broken down by the
// detail the same lines carry in another detail number n: the totals
// ("سرجمع", one row per detail, summed by the server) and the grouped lines
// ("گروهبندي شده", the subject's lines with a sum, a remainder and a
// separator row after each detail). A line belongs to the subject when its
// detail in one of the range's detail numbers other than n is the subject
// (or lies under it when the subject is taken by level). Both open from
// the main window's analysis menu (facility 247) and, without their
// dialog, from the drill-down menus of the breakdowns:
//
//   ShowDetDetNReport(detKey, 2, &artParams, filter, false);          // totals, docked
//   ShowDetTransDetNReport(detKey, 2, &artParams, nullptr, true, false);
//
// The report SQL is built on the client (DetTransAccDD_DM.h) and runs on
// the server as the definition's read-only select. User-interface thread.
#pragma once

#include "accounting/breakdowns/ui/DetDet_n_DD_DM.h"
#include "accounting/breakdowns/ui/DetTransAccDD_DM.h"
#include "ui/framework/ReportCDSFrame.h"

#include <functional>
#include <memory>
#include <utility>

class TArtParams;
class TFilterDef;
class TSortDef;
class TMenuItem;
class TPopupMenu;
class TToolButton;
class TLabel;

inline constexpr int FacDetBreakdown = 247;
// The grouped screen asks for at most this many lines.
inline constexpr int DetTransDetNTopRecCount = 32000;

inline constexpr char SDetDetNTitle[] = "گزارش تفكيك عمليات يك تفصيلي به يك شماره تفصيلي (سرجمع)";
inline constexpr char SDetTransDetNTitle[] = "گزارش تفكيك عمليات يك تفصيلي به يك شماره تفصيلي (گروهبندي شده)";
inline constexpr char SDetDetNSameNumber[] =
    "شماره تفصيلي انتخاب شده براي موضوع گزارش بايد متفاوت از شماره تفصيلي تفكيكي باشد.";
inline constexpr char SDetDetNNote[] = "توجه: جزييات تفصيلي تحت مكاننما قابل ارائه نيست.";
inline constexpr char SDetDetNNoteInfo[] =
    "ارائه جزئيات تفصيلي تحت مكاننما در صورتي ميسر است كه عمليات تفصيلي موضوع گزارش فقط در يك شماره تفصيلي "
    "تحليل شده باشد.\r\rدر اين گزارش، عمليات در تفصيليهاي شماره [%s] درنظر گرفته شده است.\r\rبراي تغيير اين "
    "وضعيت، در محاوره تعيين پارامترهاي گزارش، در بخش \"محدوده اسناد\" گزينههاي دريچه \"ظهور به عنوان\" را به نحوي "
    "تنظيم كنيد كه فقط يكي از شمارههاي تفصيلي علامتگذاري شده باشند.";
inline constexpr char SDetTransDetNTruncated[] =
    "تعداد سطرهاي گزارش بيش از %d است و فقط %d سطر اول نمايش داده شده است؛ مانده تفصيلي و جمع گروه آخر از كل "
    "عمليات تفصيلي محاسبه شده است.";

// Raises the same-number refusal when the range's detail numbers are
// exactly the breakdown number (nothing would be left to find the subject
// in).
void CheckDetDetNNumbers(int detLevels, int detNum);
// The single detail number of a set; 0 when it holds none or several.
int SingleDetNum(int detLevels);

// Debit and credit of the lines a grouped detail screen's definition
// selects (and the condition), read apart from its limited request: its
// row source with every join its conditions may name, the subject's key
// and code bound.
std::pair<Currency, Currency> DetLineSums(TDataSetDef* lines, const QString& groupJoin, const QString& cond, int detKey,
                                          const QString& detCode);
// A grouped detail screen cut at its line limit: the subject's remainder
// and the last group's marker rows from sums of all the lines (sums of the
// condition on the group's key).
void RepairCutDetGroups(TClientDataSet* master, TClientDataSet* lines, const QString& keyField, const QString& keyExpr,
                        const std::function<std::pair<Currency, Currency>(const QString&)>& sums);

// What the reports of one detail account (the subject) share: the
// subject record, the voucher range and filter, the lines' order of the
// grouped form, the tag masks of the totals form and the caption record.
class TDetBreakdownParams : public TReportParams {
 public:
  TDetBreakdownParams(TDataDef* dataDef, int kind, TDataSetDef* lines, bool grouped, int ddId, int lineLimit);
  ~TDetBreakdownParams() override;
  TDetBreakdownParams(const TDetBreakdownParams&) = delete;
  TDetBreakdownParams& operator=(const TDetBreakdownParams&) = delete;

  const bool Grouped;
  TMstDetDefRec Mst;
  int TransMask = 0, AccMask = 0;  // totals only
  // The most lines the grouped screen asks for.
  int LineLimit;
  TA_StatusRec Status;

  TArtParams& Art() const { return *art_; }
  TFilterDef* TransFilter() const { return transFilter_; }
  TSortDef* TransSort() const { return transSort_; }  // grouped only
  int DDId() const { return ddId_; }

  // The clauses of the two definitions of a run, and the caption record.
  virtual void Apply(TDataSetDef* master, TDataSetDef* lines) = 0;

 protected:
  // The subject's fields and condition, the lines' row source and the
  // caption record's grouping, range and voucher filter.
  void applySubject(TDataSetDef* master, TDataSetDef* lines, const QString& grouping);
  // The grouped lines: the fields the passes and drill-downs read, the
  // items' order (over itemDef, then itemColumn), the lines' order and the
  // line limit.
  void applyGroupedOrder(TDataSetDef* lines, const TSortDef* itemSort, TDataSetDef* itemDef, const QString& itemColumn);
  TComponent* holder_ = nullptr;

 private:
  const int ddId_;
  std::unique_ptr<TArtParams> art_;
  TFilterDef* transFilter_ = nullptr;
  TSortDef* transSort_ = nullptr;
};

// The frame of a report of one detail account: steps from subject to
// subject, answers the header fields, runs the family's pass after the
// data open; the grouped form opens the line's voucher and account reports
// and, cut at its line limit, says so and keeps the subject's remainder
// whole.
class TDetBreakdownCDSFrame : public TReportCDSFrame, public IBreakdownStatusHolder {
  VIVUR_CLASS(TDetBreakdownCDSFrame)
 public:
  explicit TDetBreakdownCDSFrame(std::unique_ptr<TDetBreakdownParams> params);
  TDetBreakdownParams& BaseParams() const { return static_cast<TDetBreakdownParams&>(*Params); }

  int BreakdownDDId() const override { return BaseParams().DDId(); }
  const TA_StatusRec& BreakdownStatus() const override { return BaseParams().Status; }

  TLabel* lbl_Truncated = nullptr;
  // Grouped: true when the server stopped at the line limit.
  bool Truncated = false;

  void AfterConstruction() override;
  void DoCreate() override;
  void ApplyParams() override;
  void WndProc(TMessage& message) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  // The subject's code (the shown master row's).
  QString SubjectCode();
  // To the next (btn_NextPage) or previous subject of the mode; none: an
  // information message, the shown subject stays.
  void btn_NextPrevClick(TObject* Sender);
  // Grouped: the voucher of the current line.
  void btn_DetViewClick(TObject* Sender);
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSBeforeClose(TDataSet* DataSet);

 protected:
  virtual QString title() const = 0;
  virtual void afterOpen(TClientDataSet* lines) = 0;
  // Grouped, after the pass: the cut shown and repaired (the group key
  // field, its column and the join that names it).
  void afterGroupedPass(TClientDataSet* lines, const QString& keyField, const QString& keyColumn,
                        const QString& groupJoin);
};

// Runs a report frame: the setup, then the dialog when askParams, the data
// and the frame docked or floating; null when the dialog was cancelled.
// The frame is freed when anything fails.
template <class Frame, class Setup>
Frame* RunDetBreakdown(Frame* f, const Setup& setup, bool askParams, bool floating) {
  try {
    setup(f->GetParams());
    if (!f->PrepareReport(askParams)) {
      f->Free();
      return nullptr;
    }
    if (floating)
      f->Float();
    else
      f->Dock();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// The choices of one report (frame or template).
class TDetDetNParams : public TDetBreakdownParams {
 public:
  explicit TDetDetNParams(bool grouped);

  TDetNLevelDefRec Lvl;
  TFilterDef* DetFilter() const { return detFilter_; }  // totals only
  TSortDef* DetSort() const { return detSort_; }

  void Apply(TDataSetDef* master, TDataSetDef* lines) override;

 private:
  TFilterDef* detFilter_ = nullptr;
  TSortDef* detSort_ = nullptr;
};

class TDetDetNBaseCDSFrame : public TDetBreakdownCDSFrame {
  VIVUR_CLASS(TDetDetNBaseCDSFrame)
 public:
  explicit TDetDetNBaseCDSFrame(bool grouped);
  TDetDetNParams& GetParams() const { return static_cast<TDetDetNParams&>(*Params); }

  TReportDlg* CreateReportDlg() override;

  // The breakdown detail of the current row; 0 on the row without detail
  // and on the marker rows.
  int CurrentDetKey();

 protected:
  QString title() const override;
};

class TDetDet_n_CDSFrame : public TDetDetNBaseCDSFrame {
  VIVUR_CLASS(TDetDet_n_CDSFrame)
 public:
  TDetDet_n_CDSFrame() : TDetDetNBaseCDSFrame(false) {}

  TToolButton* btn_Chart = nullptr;
  TPopupMenu* menu_Display = nullptr;
  TMenuItem *mi_DetTrans = nullptr, *mi_DetDateLedger = nullptr, *mi_DetDet_n = nullptr, *mi_DetTransDet_n = nullptr,
            *mi_MstDetTrans = nullptr, *mi_MstDetDateLedger = nullptr, *mi_MstDetDet_n = nullptr,
            *mi_MstDetTransDet_n = nullptr, *mi_TagNote = nullptr, *mi_Note = nullptr;

  void DoCreate() override;
  void WndProc(TMessage& message) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  // The single subject number of the range; 0 when the range names
  // several numbers.
  int SubjectNum() const;
  void menu_DisplayPopup(TObject* Sender);
  void mi_DetTransClick(TObject* Sender);
  void mi_DetDateLedgerClick(TObject* Sender);
  void mi_DetDetClick(TObject* Sender);
  void mi_MstDetTransClick(TObject* Sender);
  void mi_MstDetDateLedgerClick(TObject* Sender);
  void mi_MstDetDetClick(TObject* Sender);
  void mi_NoteClick(TObject* Sender);
  void btn_ChartClick(TObject* Sender);

  // A drill-down's filter: the voucher filter with the row's tags while a
  // mask is set.
  void DrillFilter(TFilterDef* filter);
  // With regard to the subject: the subject's code in the subject number,
  // the range narrowed to number n.
  void WithRegardToSubject(TFilterDef* filter, TArtParams& range);
  // With regard to the row's detail: its code in number n.
  void WithRegardToRow(TFilterDef* filter);

 protected:
  void afterOpen(TClientDataSet* lines) override;
};

class TDetTransDet_n_CDSFrame : public TDetDetNBaseCDSFrame {
  VIVUR_CLASS(TDetTransDet_n_CDSFrame)
 public:
  TDetTransDet_n_CDSFrame() : TDetDetNBaseCDSFrame(true) {}

  void WndProc(TMessage& message) override;

 protected:
  void afterOpen(TClientDataSet* lines) override;
};

// ---- openers ----
TDetDet_n_CDSFrame* ShowDetDetNReport(int detKey, int detNum, const TArtParams* range, const TFilterDef* filter,
                                      bool floating);
TDetTransDet_n_CDSFrame* ShowDetTransDetNReport(int detKey, int detNum, const TArtParams* range,
                                                const TFilterDef* filter, bool floating, bool noDetailOnly);
// The menu commands: the dialog on the active frame's detail, docked; null
// when the dialog was cancelled.
TDetDet_n_CDSFrame* RunDetDetNReport();
TDetTransDet_n_CDSFrame* RunDetTransDetNReport();

// The menu commands and the definitions.
void RegisterDetDetNReports();
