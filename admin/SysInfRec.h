// One database's system information as the administration tool edits it:
// a field for each column of _orva_SysInf it reads and writes, named after
// the column without "orvsys_", in the order of the table's columns. The
// column table drives the database statements (admin/DbAdmin) and the
// attributes of the requests that carry a record (admin/AdminRequests), so
// that the three always agree.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <vector>

struct TSysInfRec {
  QString Name;
  TDateTime StartDate = 0;  // 0: not set
  bool StartDateIsFarsi = true;
  int AccMainLevel = 3;
  int AccRootDigitCount = 1;
  int AccDefaultLevelCount = 5;
  int AccDefaultMainNumDigitCount = 1;
  int AccDefaultDetNumDigitCount = 2;
  int DetRootDigitCount = 2;
  int DetDefaultLevelCount = 2;
  int DetDefaultDigitCount = 4;
  bool ResetArtNumEachYear = true;
  QString OtherName;
  bool FinalizeArtOrder = true;
  bool NewArtsOperational = true;
  bool AllowEmptyDraftArts = false;
  int MainCurr = 1;
  QString Group;
  bool CurrsInTotal = false;
  bool UnitsInTotal = false;
  int MatRootDigitCount = 2;
  int MatDefaultLevelCount = 3;
  int MatDefaultDigitCount = 4;
  int ICRootDigitCount = 2;
  int ICDefaultLevelCount = 2;
  int ICDefaultDigitCount = 4;
  int GeoLocRootDigitCount = 2;
  int GeoLocDefaultLevelCount = 3;
  int GeoLocDefaultDigitCount = 3;
  bool AllowCustICMismatch = false;
  bool CheckCustCreInPreArts = false;
  int LastManInvoiceSeries = 0;
  int LastManInvoiceNum = 0;
  int CheckCustCre = 0;  // a set: bit n for the n-th moment of the credit check
  bool KeepAuxTransOrder = false;
  bool WDateIsLatin = false;
  int WBaseYear = 0;
  int WBaseMonth = 0;  // 0-based month offset of the payroll year
  int OrgUnitRootDigitCount = 2;
  int OrgUnitDefaultLevelCount = 3;
  int OrgUnitDefaultDigitCount = 3;
  int WeekEndHolidays = 0;

  bool operator==(const TSysInfRec&) const = default;
};

// The values of a new database: the field defaults above, with the start
// date on 1 Farvardin of the current solar year and the payroll starting in
// that year.
void InitDefaultSysInf(TSysInfRec& rec);

enum class TSysInfKind { Text, Date, Flag, Number };

// One column of the record.
struct TSysInfColumn {
  const char* Column;  // "orvsys_Name"
  TSysInfKind Kind;
  QString TSysInfRec::*Text = nullptr;
  TDateTime TSysInfRec::*Date = nullptr;
  bool TSysInfRec::*Flag = nullptr;
  int TSysInfRec::*Number = nullptr;
  // The field's name: the column without its prefix ("Name").
  QString FieldName() const;
};

// The 42 columns in the table's order.
const std::vector<TSysInfColumn>& SysInfColumns();
