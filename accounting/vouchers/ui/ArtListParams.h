// The parameters of the voucher list and of its print (the frame's and the
// template's alike) and the WHERE and ORDER BY texts they make: a number
// range in the current fiscal year or a date range, the department, the
// owning module, the kinds and states, the operating centre of receipts and
// payments; after the user's filter. Dates go in through the dialect's
// quoting, and the text passes the definitions' translation.
//
//   TArtListParams p;
//   p.SWKind = 2; p.StatesMask = 14;
//   const QString where = p.Where(dialect, fyCond, filter.AsSQL(), TArtListParams::ForList);
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

class DbDialect;

struct TArtListParams {
  enum TUse { ForList, ForPrint };

  int SWKind = 0;
  bool AllFYs = false;                   // a date range over all fiscal years, else a number range in the current one
  int FromNum = 0, ToNum = 0;            // 0: open
  TDateTime StartDate = 0, EndDate = 0;  // 0: open
  bool AllDepts = false;
  int Dept = 0;
  int KindsMask = 15;
  int StatesMask = 14;
  bool AllOpCenters = true;
  int OpCenterKey = 0;
  bool MoveMode = false;  // the renumbering list (the frame only)

  // The list's own conditions, each in parentheses, joined by " AND ".
  // The list drops the finalized state for every module but accounting (it
  // has no such state there); the print keeps the mask as it is and tests
  // the operating centre in every mode.
  QString BaseWhere(const DbDialect& dialect, const QString& fiscalYearCond, TUse use) const;
  // The user's filter condition first, then the list's own.
  QString Where(const DbDialect& dialect, const QString& fiscalYearCond, const QString& filterCond, TUse use) const;
  // Renumbering: date and number; otherwise the sort's list with art_Date
  // and art_Num appended unless present.
  QString OrderBy(const QStringList& sortFields) const;
};
