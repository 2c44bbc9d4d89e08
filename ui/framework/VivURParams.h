// TVivURParams: the base of the accounting side's report parameter objects,
// with what they all share: adding a virtual field to a data definition, the
// "number and date" text of a voucher, a two-line progress form, and the way
// values are written into the WHERE texts they build.
//
// The texts are written as every dataset definition's clauses are: in the
// definitions' SQL, which the server translates for its backend
// (DbDialect::translate) and runs only inside the definition's read-only
// select. What enters them from outside goes through the literals below:
// texts quoted, LIKE prefixes with their wildcards escaped, dates in the
// stored form both backends compare as dates; numbers come from integers.
//
//   QString where;
//   TOrvaVQParams::AddAndCondition(where, "acc_Code >= " + TVivURParams::SqlText(code));
//   TOrvaVQParams::AddAndCondition(where, TVivURParams::SqlLikePrefix("ac.acc_Code", code));
#pragma once

#include "client/VQParams.h"
#include "core/DataDef.h"
#include "platform/rtl/DirMarks.h"

class TAccCltApp;
class TComponent;
class TDataDef;
class TWaitForm;

class TVivURParams : public TOrvaVQParams {
 public:
  static void AddDataDefVirtualField(TDataDef* dataDef, const QString& caption, int contentId, bool visible,
                                     bool mainCurrBased, int tag, TDDFieldDataType dataType, TDDUsageCtrl usage);
  // "شماره n تاريخ d" (solar date behind a right-to-left mark); without a
  // number "انتها" or "ابتدا".
  static QString FormatArtNumDate(int num, bool isEnd, TDateTime date);
  // A shown wait form with both message panels, the first bar and the stop
  // panel; the caller frees it.
  static TWaitForm* ShowTwoLineProgressForm(TComponent* owner);

  // The accounting application object the parameters read their defaults,
  // fiscal years and lookups from; raises when there is none.
  static TAccCltApp& App();

  // ---- literals of the built texts ----
  // The day of the date as a stored date ('yyyy-mm-dd 00:00:00.000').
  static QString SqlDate(TDateTime date);
  // A quoted text (quotes doubled); a NUL character raises.
  static QString SqlText(const QString& text);
  // "column like 'prefix%' escape '\'": rows whose column starts with the
  // prefix, every "%", "_" and "\" of which matches only itself.
  static QString SqlLikePrefix(const QString& column, const QString& prefix);
  // "column like '%text%' escape '\'": rows whose column holds the text,
  // its wildcards and escape matching only themselves.
  static QString SqlLikeContains(const QString& column, const QString& text);
};

// A solar date behind a right-to-left mark.
QString SolarDateText(TDateTime date);
