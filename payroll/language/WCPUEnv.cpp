/*
 * Translates between the stored numbers of enumerations, currencies, units and departments and
 * their codes, in both directions except for departments. A lookup turns arguments of 0 or less
 * away before it touches the database, then asks enums() or access() for its table, which runs one
 * query on first use and answers later calls from memory. Changes made to the database tables
 * after that go unseen as long as the object lives.
 */
#include "payroll/language/WCPUEnv.h"

#include "payroll/language/WConsts.h"
#include "payroll/language/WFieldValues.h"
#include "payroll/language/WRecMngr.h"
#include "payroll/language/WTRFuncMngr.h"
#include "platform/data/DataSet.h"

// Inserting replaces an earlier entry, so with duplicates the last row read wins: the pairs (1, 7)
// and (2, 7) leave code 7 pointing to 2, while both numbers still give 7.
void TWCPUEnv::TAccess::Add(int num, int code) {
  numToCode_.insert(QString::number(num), code);
  codeToNum_.insert(QString::number(code), num);
}

const TWCPUEnv::TAccess* TWCPUEnv::TEnumAccess::Find(int groupKey) const {
  auto it = groups_.constFind(QString::number(groupKey));
  return it == groups_.constEnd() ? nullptr : &it.value();
}

TWCPUEnv::TWCPUEnv() = default;
TWCPUEnv::~TWCPUEnv() = default;

// The SQL is used only while map is empty, so callers sharing a map must pass the same text, with
// the number in column 0 and the code in column 1.
TWCPUEnv::TAccess& TWCPUEnv::access(std::unique_ptr<TAccess>& map, const char* sql) {
  if (!map) {
    auto built = std::make_unique<TAccess>();
    std::unique_ptr<TDataSet> ds = OpenQuery(QString::fromLatin1(sql));
    ds->Open();
    for (; !ds->Eof(); ds->Next())
      built->Add(WFieldValues::intAt(*ds, 0), WFieldValues::intAt(*ds, 1));
    map = std::move(built);
  }
  return *map;
}

TWCPUEnv::TEnumAccess& TWCPUEnv::enums() {
  if (!enums_) {
    auto built = std::make_unique<TEnumAccess>();
    std::unique_ptr<TDataSet> ds =
        OpenQuery(QStringLiteral("en_Key, en_GroupKey, en_Code from _WEnums order by en_GroupKey, en_Key"));
    ds->Open();
    for (; !ds->Eof(); ds->Next())
      built->Group(WFieldValues::intAt(*ds, 1)).Add(WFieldValues::intAt(*ds, 0), WFieldValues::intAt(*ds, 2));
    enums_ = std::move(built);
  }
  return *enums_;
}

int TWCPUEnv::EnumCodeByKey(int key, int groupKey) {
  if (key <= 0 || groupKey <= 0)
    return 0;
  const TAccess* group = enums().Find(groupKey);
  return group ? group->CodeOf(key) : 0;
}

int TWCPUEnv::EnumKeyByCode(int code, int groupKey) {
  if (code <= 0 || groupKey <= 0)
    return 0;
  const TAccess* group = enums().Find(groupKey);
  return group ? group->NumOf(code) : 0;
}

int TWCPUEnv::CurrCodeByNum(int num) {
  return num <= 0 ? 0 : access(currs_, "cu_Num, cu_Code from _CurrUnits order by cu_Num").CodeOf(num);
}
int TWCPUEnv::CurrNumByCode(int code) {
  return code <= 0 ? 0 : access(currs_, "cu_Num, cu_Code from _CurrUnits order by cu_Num").NumOf(code);
}
int TWCPUEnv::UnitCodeByNum(int num) {
  return num <= 0 ? 0 : access(units_, "ut_Num, ut_Code from _Units order by ut_Num").CodeOf(num);
}
int TWCPUEnv::UnitNumByCode(int code) {
  return code <= 0 ? 0 : access(units_, "ut_Num, ut_Code from _Units order by ut_Num").NumOf(code);
}
int TWCPUEnv::DeptCodeByNum(int num) {
  return num <= 0 ? 0 : access(depts_, "dpt_Num, dpt_Code from _Depts order by dpt_Num").CodeOf(num);
}
