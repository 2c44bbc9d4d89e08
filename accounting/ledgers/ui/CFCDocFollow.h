// A stored follow-up definition of receipt and payment instruments
// ("گزارش پيگيري مدارک دريافت و پرداخت"): a named set of choices that
// opens the totals analysis of one account or detail account with a due
// range that may be relative to today. Kept as a stored definition instance
// of the class TCFCDocFollow; the codes are stored, their keys resolved on
// each run.
//
//   auto* def = Create<TCFCDocFollow>(nullptr);   // defaults from the settings
//   def->LoadInstance(key);
//   RunCFCDocFollow(*def);                         // resolve, then open by Kind
//   def->Free();
#pragma once

#include "client/ui/OrvaInstance.h"
#include "platform/rtl/DateTime.h"

#include <functional>

inline constexpr char SFollowAccNotFound[] = "حساب با كد %s يافت نشد. تعريف گزارش نادرست است.";
inline constexpr char SFollowDetNotFound[] = "تفصيلي با كد %s يافت نشد. تعريف گزارش نادرست است.";
inline constexpr char SFollowLimitAccNotFound[] =
    "حساب با كد %s (محدود كننده عمليات تفصيلي) يافت نشد. تعريف گزارش نادرست است.";
inline constexpr char SFollowEntityNotFound[] = "نهاد دريافت و پرداخت با كد %s يافت نشد. تعريف گزارش نادرست است.";

// The master kind of a definition.
enum TCFCDocFollowKind : int { dfkAcc = 0, dfkDet = 1, dfkAccPack = 2 };
// How an end of the due range is set.
enum TCFCDocFollowDateKind : int { fdkFixed = 0, fdkDaysBefore = 1, fdkDaysAfter = 2 };

class TCFCDocFollow : public TOrvaInstance {
  VIVUR_CLASS(TCFCDocFollow)
 public:
  // All instrument types and kinds; the treatments and flags the user set
  // as defaults (settings DocAnalysis...).
  explicit TCFCDocFollow(TComponent* owner);

  // ---- stored ----
  int Kind = dfkAcc;
  QString MasterCode, SingleAccCode;
  int StDateKind = fdkFixed;
  TDateTime StDate = 0;
  int StDayCount = 0;
  int EndDateKind = fdkFixed;
  TDateTime EndDate = 0;
  int EndDayCount = 0;
  bool ShowDlg = false, ShowFloat = false;
  int DocsKinds = 0, DocsTypes = 0;
  bool HideNoDocs = false;
  int NoRemState = 0, NoDueState = 0, OldDueState = 0, WillDueState = 0;
  bool IncludeWaitDays = false;

  // ---- resolved, not stored ----
  int MasterKey = 0;
  int LimitAccKey = 0;  // for a detail account: the account its lines are limited to

  // The codes to keys through the application object's look-ups. A code
  // that is not found warns (a message with OK; the run goes on), leaves
  // its key 0 and makes the report open with its dialog; an empty master
  // code asks for the dialog without a warning.
  void ResolveCodes();
};

class TDocAnalysisCDSFrame;

// Resolves the codes and opens the totals report of the definition's kind
// (its dialog and window as the definition says); answers the report. An
// entity definition runs the entity totals of the receipts and payments
// module, which hands its runner over (empty: none).
TDocAnalysisCDSFrame* RunCFCDocFollow(TCFCDocFollow& follow);
using TEntityFollowRunner = std::function<TDocAnalysisCDSFrame*(const TCFCDocFollow& follow)>;
void SetEntityFollowRunner(TEntityFollowRunner runner);
