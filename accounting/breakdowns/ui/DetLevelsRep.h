// The operations of one master (an account, or a detail account) broken
// down by detail levels: the details under the ticked root details, looked
// for in the ticked detail numbers (the first number whose detail lies
// under a ticked root wins). The totals ("سرجمع": one row per breakdown
// detail with its turnover and remainder) and the grouped lines ("گروه
// بندي شده": the master's lines grouped by breakdown detail, with a sum, a
// remainder and a separator row after each group). The menu commands show
// the dialog on the active window's master (facility 245 for an account,
// 247 for a detail); a totals row opens the grouped report of its detail:
//
//   ShowAccDetReport();                                  // the dialog, docked
//   OpenAccTransDetReport(mst, lvl, range, filter, "1001", codes, caption, false);
//
// The nested definition reads a sub-query built on the client (one
// statement, the master's key or code a bound parameter) and run on the
// server as the definition's read-only select. User-interface thread.
#pragma once

#include "accounting/breakdowns/ui/BreakdownCDSFrame.h"
#include "accounting/breakdowns/ui/DetLevelsDD_DM.h"

inline constexpr int FacAccLevelsBreakdown = 245;
inline constexpr int FacDetLevelsBreakdown = 247;

inline constexpr char SAccDetTitle[] = "گزارش تفكيك عمليات يك حساب به طبقات تفصيلي (سرجمع)";
inline constexpr char SAccTransDetTitle[] = "گزارش تفكيك عمليات يك حساب به طبقات تفصيلي (گروه بندي شده)";
inline constexpr char SDetDetTitle[] = "گزارش تفكيك عمليات يك تفصيلي به طبقات تفصيلي (سرجمع)";
inline constexpr char SDetTransDetTitle[] = "گزارش تفكيك عمليات يك تفصيلي به طبقات تفصيلي (گروه بندي شده)";
inline constexpr char SDetLevelsNoLevel[] = "هيچيك از طبقات تفصيليها انتخاب نشدهاند.";
inline constexpr char SDetLevelsNoDetNum[] = "هيچيک از انواع تفصيلي 1 تا 5 انتخاب نشدهاند.";

// The choices of one report (frame or template).
class TDetLevelsParams : public TBreakdownParams {
 public:
  TDetLevelsParams(TBreakdownSubject subject, bool grouped);

  TDetLevelsDefRec Lvl;
  // The ticked root details' codes, one a line, and their "code name"
  // texts joined for the header.
  QString LevelCodes, LevelCaption;

  TDataSetDef* ItemBriefDef() const override;
  // Refuses (with the dialog's messages) what would leave the sub-query
  // without a pattern or a detail number.
  void Apply(TDataSetDef* master, TDataSetDef* lines) override;
  void AssignChoices(const TBreakdownParams& source) override;
};

class TDetLevelsBaseCDSFrame : public TBreakdownCDSFrame {
  VIVUR_CLASS(TDetLevelsBaseCDSFrame)
 public:
  TDetLevelsBaseCDSFrame(TBreakdownSubject subject, bool grouped);
  TDetLevelsParams& GetParams() const { return static_cast<TDetLevelsParams&>(*Params); }

  TReportDlg* CreateReportDlg() override;
  // The family's print (DetLevelsPrn.h) starts from the shown choices.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  // 0x8067: the shown account (an account master) or, grouped, the line's
  // account; 0x8068: the row's breakdown detail, for a detail master its
  // own key on a row without one.
  void WndProc(TMessage& message) override;

 protected:
  QString title() const override;
  QString lineSumsFrom() override;
};

class TAccDetCDSFrame : public TDetLevelsBaseCDSFrame {
  VIVUR_CLASS(TAccDetCDSFrame)
 public:
  TAccDetCDSFrame() : TDetLevelsBaseCDSFrame(TBreakdownSubject::Account, false) {}
  void DoCreate() override;

 protected:
  void afterOpen(TClientDataSet* lines) override;
  void openRow() override;
};

class TAccTransDetCDSFrame : public TDetLevelsBaseCDSFrame {
  VIVUR_CLASS(TAccTransDetCDSFrame)
 public:
  TAccTransDetCDSFrame() : TDetLevelsBaseCDSFrame(TBreakdownSubject::Account, true) {}

 protected:
  void afterOpen(TClientDataSet* lines) override;
};

class TDetDetCDSFrame : public TDetLevelsBaseCDSFrame {
  VIVUR_CLASS(TDetDetCDSFrame)
 public:
  TDetDetCDSFrame() : TDetLevelsBaseCDSFrame(TBreakdownSubject::Detail, false) {}
  void DoCreate() override;

 protected:
  void afterOpen(TClientDataSet* lines) override;
  void openRow() override;
};

class TDetTransDetCDSFrame : public TDetLevelsBaseCDSFrame {
  VIVUR_CLASS(TDetTransDetCDSFrame)
 public:
  TDetTransDetCDSFrame() : TDetLevelsBaseCDSFrame(TBreakdownSubject::Detail, true) {}

 protected:
  void afterOpen(TClientDataSet* lines) override;
};

// The definitions of a family; raise when not made.
TDataDef* DetLevelsDataDef(TBreakdownSubject subject, bool grouped);
TDataSetDef* DetLevelsLinesDef(TBreakdownSubject subject, bool grouped);

// ---- openers ----
// The menu commands: the dialog on the active frame's master, docked; null
// when the dialog was cancelled.
TAccDetCDSFrame* ShowAccDetReport();
TAccTransDetCDSFrame* ShowAccTransDetReport();
TDetDetCDSFrame* ShowDetDetReport();
TDetTransDetCDSFrame* ShowDetTransDetReport();
// The grouped report of one breakdown detail (detCode; empty: the lines
// without a breakdown detail) with a totals report's choices, without the
// dialog.
TAccTransDetCDSFrame* OpenAccTransDetReport(const TMstAccDefRec& mst, const TDetLevelsDefRec& lvl,
                                            const TArtParams& range, const TFilterDef* filter,
                                            const QString& detCode, const QString& levelCodes,
                                            const QString& levelCaption, bool floating);
TDetTransDetCDSFrame* OpenDetTransDetReport(const TMstDetDefRec& mst, const TDetLevelsDefRec& lvl,
                                            const TArtParams& range, const TFilterDef* filter,
                                            const QString& detCode, const QString& levelCodes,
                                            const QString& levelCaption, bool floating);

// The menu commands and the definitions.
void RegisterDetLevelsReports();
