// What the server keeps of the four payroll field-definition tables
// (_WFixDef, _WWRDef, _WMainDef, _WTransDef) in the apply's transaction,
// beyond the schema's own checks and the kind's edit lock (WDefsLock):
// - a new definition adds its value columns to the tables of its groups, a
//   new number renames them, a deleted definition drops them, a new data
//   type (or reference) gives them their new shape (WDataTables);
// - the data type and the determinant group of a field holding data stay;
// - a field holding data is deleted only with the kind's facility for it
//   (1115 ... 1118), counted here, whatever the client counted;
// - a currency or unit field named by a definition is of the right type
//   (and, for events, of the same event kind); a main field that refers to
//   a personnel or monthly-variable field has its type and group, and its
//   currency or unit field refers to the referenced field's own;
// - an event field keeps its event kind.
#pragma once

class TModuleSeam;

namespace WFieldDefRules {

// The texts of a delete of a field holding data: the count by kind, and the
// refusal without the facility.
inline constexpr char SWFixFieldHasData[] = "اين فيلد در مشخصات پايه پرسنلي در %d رکورد داراي اطلاعات ميباشد.";
inline constexpr char SWWRFieldHasData[] = "اين فيلد در اطلاعات متغير ماهانه در %d رکورد داراي اطلاعات ميباشد.";
inline constexpr char SWMainFieldHasData[] = "اين فيلد در اطلاعات اصلي حقوق در %d رکورد داراي اطلاعات ميباشد.";
inline constexpr char SWTransFieldHasData[] = "اين فيلد در %d رکورد رخداد داراي اطلاعات ميباشد.";
inline constexpr char SWFieldHasDataDeleteDenied[] = "حذف فيلد در اين شرايط در اختيارات شما تعريف نشده است.";

// The facility of deleting a field holding data, by field kind (1, 2, 3,
// 7); 0 for any other kind.
int HasDataDeleteFacility(int kind);

void Attach(TModuleSeam& seam);

}  // namespace WFieldDefRules
