// What the voucher frames of the inventory and sales modules ask of those
// modules: the sheet editors behind a voucher, the sheet voucher prints and
// dialog frames, the goods and centre transaction reports, the sales line
// amount expressions and the save into an incoming-voucher exchange file.
// Each module fills its routines at start-up; a routine left empty means
// the module is not in this program: the frame then does without it (the
// command does nothing, the print button is hidden, the common dialog
// frames stand in, the main window answers its own question).
#pragma once

#include "platform/rtl/DateTime.h"

#include <functional>

class TBaseArtPrnTmpl;
class TChildFrame;
class TComponent;
class TDataSetDef;
class TUpdateArtFrame;

// The report parameters a voucher editor hands the inventory reports.
struct TInvTransRepParams {
  TDateTime FYStart = 0;
  bool AllDepts = false;
  int Dept = 0;
};

struct TModuleArtHooks {
  // ---- inventory ----
  // The inventory sheet editor of the sheet's class, positioned on a line;
  // dept -1 numbers across departments.
  static inline std::function<void(int sheetClass, int sheetKindKey, int lineKey, bool floating, int sheetKey,
                                   int dept)>
      OpenInvArt;
  static inline std::function<TBaseArtPrnTmpl*(TComponent* owner)> CreateInvArtPrnTmpl;
  static inline std::function<TChildFrame*(TUpdateArtFrame* editor, int formDefNum)> CreateInvArtDlgFrame;
  static inline std::function<TChildFrame*(TUpdateArtFrame* editor, int formDefNum)> CreateInvArtLineDlgFrame;
  // The transaction report of one goods item (of one consumption or supply
  // centre) in a report mode, positioned on a line.
  static inline std::function<void(int matKey, int mode, int lineKey, bool floating, const TInvTransRepParams& params)>
      OpenMatTransReport;
  static inline std::function<void(int centreKey, int mode, int lineKey, bool floating,
                                   const TInvTransRepParams& params)>
      OpenICTransReport;

  // ---- sales ----
  // The sheet editor (EditSalesArt) and its read-only final form
  // (ShowSalesArt) of a document class; dept -1 across departments.
  static inline std::function<void(int docKind, int dept, int lineKey, bool floating, int sheetKey)> EditSalesArt;
  static inline std::function<void(int docKind, int dept, bool floating, int sheetKey)> ShowSalesArt;
  static inline std::function<TBaseArtPrnTmpl*(TComponent* owner)> CreateSalesArtPrnTmpl;
  // Sets the effective amount and unit price expressions of sales lines on
  // the run-time line definition of a voucher frame.
  static inline std::function<void(TDataSetDef* linesDef)> SetEffAmountExprs;

  // ---- every editor ----
  // The save of the shown voucher into an incoming-voucher exchange file.
  static inline std::function<void(TUpdateArtFrame* editor)> SaveArtToEAR;
};
