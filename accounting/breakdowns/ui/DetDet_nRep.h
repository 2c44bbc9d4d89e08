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

#include "accounting/breakdowns/ui/BreakdownCDSFrame.h"
#include "accounting/breakdowns/ui/DetDet_n_DD_DM.h"

class TMenuItem;

inline constexpr int FacDetBreakdown = 247;
inline constexpr int DetTransDetNTopRecCount = BreakdownTopRecCount;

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
inline constexpr auto& SDetTransDetNTruncated = SBreakdownDetTruncated;

// Raises the same-number refusal when the range's detail numbers are
// exactly the breakdown number (nothing would be left to find the subject
// in).
void CheckDetDetNNumbers(int detLevels, int detNum);
// The single detail number of a set; 0 when it holds none or several.
int SingleDetNum(int detLevels);

// The family's data definition and lines' definition, totals or
// grouped; raise when their modules are not made.
TDataDef* DetDetNDataDef(bool grouped);
TDataSetDef* DetDetNLinesDef(bool grouped);

// The choices of one report (frame or template).
class TDetDetNParams : public TDetNBreakdownParams {
 public:
  explicit TDetDetNParams(bool grouped);

  TDataSetDef* ItemBriefDef() const override;
  void Apply(TDataSetDef* master, TDataSetDef* lines) override;
};

class TDetDetNBaseCDSFrame : public TBreakdownCDSFrame {
  VIVUR_CLASS(TDetDetNBaseCDSFrame)
 public:
  explicit TDetDetNBaseCDSFrame(bool grouped);
  TDetDetNParams& GetParams() const { return static_cast<TDetDetNParams&>(*Params); }

  TReportDlg* CreateReportDlg() override;
  // The print of the family (DetDet_nPrn.h) starts from the shown choices.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  // The main window's questions: the row's detail, else the subject.
  void WndProc(TMessage& message) override;

  // The breakdown detail of the current row; 0 on the row without detail
  // and on the marker rows.
  int CurrentDetKey() { return CurrentItemKey(); }

 protected:
  QString title() const override;
};

class TDetDet_n_CDSFrame : public TDetDetNBaseCDSFrame {
  VIVUR_CLASS(TDetDet_n_CDSFrame)
 public:
  TDetDet_n_CDSFrame() : TDetDetNBaseCDSFrame(false) {}

  TMenuItem *mi_DetTrans = nullptr, *mi_DetDateLedger = nullptr, *mi_DetDet_n = nullptr, *mi_DetTransDet_n = nullptr,
            *mi_MstDetTrans = nullptr, *mi_MstDetDateLedger = nullptr, *mi_MstDetDet_n = nullptr,
            *mi_MstDetTransDet_n = nullptr, *mi_TagNote = nullptr, *mi_Note = nullptr;

  void DoCreate() override;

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

  // With regard to the subject: the subject's code in the subject number,
  // the range narrowed to number n.
  void WithRegardToSubject(TFilterDef* filter, TArtParams& range);
  // With regard to the row's detail: its code in number n.
  void WithRegardToRow(TFilterDef* filter);

 protected:
  void afterOpen(TClientDataSet* lines) override;
  void openRow() override { mi_MstDetTransClick(nullptr); }
};

class TDetTransDet_n_CDSFrame : public TDetDetNBaseCDSFrame {
  VIVUR_CLASS(TDetTransDet_n_CDSFrame)
 public:
  TDetTransDet_n_CDSFrame() : TDetDetNBaseCDSFrame(true) {}

  // The line's account besides the detail questions.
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
