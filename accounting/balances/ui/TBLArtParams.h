// The voucher parameters of the comprehensive trial balance: the grouped
// balances' choice (code ranges, tag columns, rows without remainder) with
// the definition the report applies and the distinct active conditions of
// its amount columns. BuildSQL gives the server's grouped statement: one row
// per distinct combination of the parts the definition reads (account,
// details, chosen tags) and amount condition, with the opening, before-
// period and period debit and credit.
//
//   TTBLArtParams p;
//   p.Def->LoadByKey(key);
//   QString cmd = p.BuildSQL(filter);   // without its leading "select"
#pragma once

#include "accounting/balances/ui/MLBalArtParams.h"

class TAccCltApp;
class TTBLDef;

// The accounting application the trial balance's screens and calculator
// need; raises in a program without one.
TAccCltApp& TBLApp();

inline constexpr char STBLNoParts[] = "هيچيک از حسابها و تفصيليها در تراز آزمايشي تعريف نشدهاند.";

class TTBLArtParams : public TBaseLBalArtParams {
 public:
  TTBLArtParams();
  ~TTBLArtParams() override;

  // Owned.
  TTBLDef* const Def;
  // The amount columns' distinct active conditions; not copied by Assign.
  TMLBalColCondList AmntConds{0};

  void Assign(const TArtParams& source) override;
  void AddUsedJoins(int& joins) const override;
  // The dataset's field-use handler: "tbl_AccPat..." gets the ending of its
  // control's level option, "tbl_Amnt" the column index of its condition
  // (and the condition's index when its conditions are active); "_Null"
  // without a condition text.
  void UseField(QString& fieldName, const QString& xmlText, bool& changed);
  // Raises STBLNoParts before anything is read when the definition reads
  // no part.
  QString BuildSQL(const TFilterDef* filter);
  // The amount columns of BuildSQL's statement, in its order: the opening,
  // before-period and period debit and credit.
  static QStringList SourceAmountColumns();
};
