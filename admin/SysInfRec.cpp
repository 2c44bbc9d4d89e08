/*
 * Fills a system information record with starting values and describes its fields as a table of
 * columns. Each table entry pairs a database column name with a kind and a pointer to the matching
 * member of TSysInfRec. Code that walks the table can thus read or write any record without naming
 * its fields: it looks at Kind and then uses the one member pointer that belongs to it.
 */
#include "admin/SysInfRec.h"

#include "core/SolarDate.h"

void InitDefaultSysInf(TSysInfRec& rec) {
  // The whole record is reset first, which discards whatever the caller had in it. Doing this
  // after the two assignments below would wipe them out again.
  rec = TSysInfRec();
  // Read once, so that the start date and the payroll year agree even if the year turns during the
  // call.
  const int year = CurrentSolarYear();
  rec.StartDate = SolarToDateTime(StartOfSolarYear(year));
  rec.WBaseYear = year;
}

// The 7 is the length of "orvsys_", so "orvsys_MainCurr" gives "MainCurr". The prefix is not
// checked, so a column named differently would lose its first seven characters.
QString TSysInfColumn::FieldName() const { return QString::fromLatin1(Column).mid(7); }

namespace {

// This and the three builders below set the kind together with its pointer and leave the other
// three pointers null. For "orvsys_Name" the entry gets Kind Text and Text = &R::Name, and
// rec.*col.Text is then the name. Using a pointer that does not match Kind would dereference null.
TSysInfColumn text(const char* c, QString TSysInfRec::*m) {
  TSysInfColumn col{c, TSysInfKind::Text};
  col.Text = m;
  return col;
}
TSysInfColumn date(const char* c, TDateTime TSysInfRec::*m) {
  TSysInfColumn col{c, TSysInfKind::Date};
  col.Date = m;
  return col;
}
TSysInfColumn flag(const char* c, bool TSysInfRec::*m) {
  TSysInfColumn col{c, TSysInfKind::Flag};
  col.Flag = m;
  return col;
}
// The parameter type guards the table: naming a bool or QString member here does not compile.
TSysInfColumn number(const char* c, int TSysInfRec::*m) {
  TSysInfColumn col{c, TSysInfKind::Number};
  col.Number = m;
  return col;
}

}  // namespace

const std::vector<TSysInfColumn>& SysInfColumns() {
  using R = TSysInfRec;
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference. A new column needs a member in TSysInfRec and an entry here at its place in the
  // table's order.
  static const std::vector<TSysInfColumn> columns = {
      text("orvsys_Name", &R::Name),
      date("orvsys_StartDate", &R::StartDate),
      flag("orvsys_StartDateIsFarsi", &R::StartDateIsFarsi),
      number("orvsys_AccMainLevel", &R::AccMainLevel),
      number("orvsys_AccRootDigitCount", &R::AccRootDigitCount),
      number("orvsys_AccDefaultLevelCount", &R::AccDefaultLevelCount),
      number("orvsys_AccDefaultMainNumDigitCount", &R::AccDefaultMainNumDigitCount),
      number("orvsys_AccDefaultDetNumDigitCount", &R::AccDefaultDetNumDigitCount),
      number("orvsys_DetRootDigitCount", &R::DetRootDigitCount),
      number("orvsys_DetDefaultLevelCount", &R::DetDefaultLevelCount),
      number("orvsys_DetDefaultDigitCount", &R::DetDefaultDigitCount),
      flag("orvsys_ResetArtNumEachYear", &R::ResetArtNumEachYear),
      text("orvsys_OtherName", &R::OtherName),
      flag("orvsys_FinalizeArtOrder", &R::FinalizeArtOrder),
      flag("orvsys_NewArtsOperational", &R::NewArtsOperational),
      flag("orvsys_AllowEmptyDraftArts", &R::AllowEmptyDraftArts),
      number("orvsys_MainCurr", &R::MainCurr),
      text("orvsys_Group", &R::Group),
      flag("orvsys_CurrsInTotal", &R::CurrsInTotal),
      flag("orvsys_UnitsInTotal", &R::UnitsInTotal),
      number("orvsys_MatRootDigitCount", &R::MatRootDigitCount),
      number("orvsys_MatDefaultLevelCount", &R::MatDefaultLevelCount),
      number("orvsys_MatDefaultDigitCount", &R::MatDefaultDigitCount),
      number("orvsys_ICRootDigitCount", &R::ICRootDigitCount),
      number("orvsys_ICDefaultLevelCount", &R::ICDefaultLevelCount),
      number("orvsys_ICDefaultDigitCount", &R::ICDefaultDigitCount),
      number("orvsys_GeoLocRootDigitCount", &R::GeoLocRootDigitCount),
      number("orvsys_GeoLocDefaultLevelCount", &R::GeoLocDefaultLevelCount),
      number("orvsys_GeoLocDefaultDigitCount", &R::GeoLocDefaultDigitCount),
      flag("orvsys_AllowCustICMismatch", &R::AllowCustICMismatch),
      flag("orvsys_CheckCustCreInPreArts", &R::CheckCustCreInPreArts),
      number("orvsys_LastManInvoiceSeries", &R::LastManInvoiceSeries),
      number("orvsys_LastManInvoiceNum", &R::LastManInvoiceNum),
      number("orvsys_CheckCustCre", &R::CheckCustCre),
      flag("orvsys_KeepAuxTransOrder", &R::KeepAuxTransOrder),
      flag("orvsys_WDateIsLatin", &R::WDateIsLatin),
      number("orvsys_WBaseYear", &R::WBaseYear),
      number("orvsys_WBaseMonth", &R::WBaseMonth),
      number("orvsys_OrgUnitRootDigitCount", &R::OrgUnitRootDigitCount),
      number("orvsys_OrgUnitDefaultLevelCount", &R::OrgUnitDefaultLevelCount),
      number("orvsys_OrgUnitDefaultDigitCount", &R::OrgUnitDefaultDigitCount),
      number("orvsys_WeekEndHolidays", &R::WeekEndHolidays),
  };
  return columns;
}
