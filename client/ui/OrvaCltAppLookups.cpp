// The application object's small questions: the cached units, currencies and
// departments with the main currency, the saved filters and stored
// instances, the stored definitions of a kind, the calendar and holidays,
// check-mark names, coordinates, joined fields and single-row lookups. Free
// SQL runs on the request dataset; only the join refresh and the single-row
// lookup make a short-lived dataset of their own on the same broker.
#include "client/ui/OrvaCltApp.h"

#include "client/ui/MessageDlg.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace {

QString ocalFmt(const char* format, const QVariantList& args) { return Format(QString::fromUtf8(format), args); }

TFieldType paramType(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int: return TFieldType::ftInteger;
    case QMetaType::LongLong: return TFieldType::ftLargeint;
    case QMetaType::Double: return TFieldType::ftFloat;
    case QMetaType::Bool: return TFieldType::ftBoolean;
    default: return TFieldType::ftWideString;
  }
}

void setParams(TOrvaCDS* ds, const QVariantList& params) {
  ds->Params().Clear();
  for (int i = 0; i < params.size(); ++i)
    ds->Params().CreateParam(paramType(params[i]), QStringLiteral("P%1").arg(i + 1)).Value = params[i];
}

TObject* numObject(int n) { return LookupKeyObject(n); }

}  // namespace

void TOrvaCltApp::OpenReqSQL(const QString& sql, const QVariantList& params) {
  reqCDS_->Close();
  reqCDS_->CommandText = sql;
  setParams(reqCDS_.get(), params);
  reqCDS_->Open();
}

std::unique_ptr<TOrvaCDS> TOrvaCltApp::makeTempDataSet(const QString& sql, const QVariantList& params) {
  auto ds = std::make_unique<TOrvaCDS>();
  ds->ProviderName = reqCDS_->ProviderName;
  ds->AppServer = reqCDS_->AppServer;
  ds->Host = reqCDS_->Host;
  ds->CommandText = sql;
  setParams(ds.get(), params);
  return ds;
}

// ---- saved filters and stored instances ----

void TOrvaCltApp::ReadFilterDef(int key, int& kind, QString& dfm, QString& desc) {
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("Key"), key);
  SendRequest(4, *doc);
  const TDOMNode r = doc->documentElement();
  kind = GetXMLAttrInt(r, l1("Kind"));
  desc = GetXMLAttrStr(r, l1("Desc"));
  dfm = GetXMLAttrStr(r, l1("Dfm"));
}

void TOrvaCltApp::SaveFilterDef(int& key, int kind, const QString& dfm, const QString& desc) {
  auto doc = CreateRequestDoc();
  const TDOMNode r = doc->documentElement();
  r.setAttribute(l1("Key"), key);
  r.setAttribute(l1("Kind"), kind);
  r.setAttribute(l1("Desc"), EscapeXMLText(desc));
  r.setAttribute(l1("Dfm"), EscapeXMLText(dfm));
  SendRequest(5, *doc);
  key = GetXMLAttrInt(doc->documentElement(), l1("Key"));
}

void TOrvaCltApp::DeleteFilterDef(int key) {
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("Key"), key);
  SendRequest(6, *doc);
}

void TOrvaCltApp::ListFilterDefs(int kind, TStringList& list) {
  list.Clear();
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("Kind"), kind);
  SendRequest(7, *doc);
  for (const TDOMNode& fd : doc->documentElement().selectNodes(QStringLiteral("FDS/FD")))
    list.AddObject(GetXMLAttrStr(fd, l1("Desc")), numObject(GetXMLAttrInt(fd, l1("Key"))));
}

void TOrvaCltApp::checkInstanceText(const QString& name, const QString& dfm) {
  if (dfm.size() > MaxInstanceDfmLength)
    throw Exception(ocalFmt(SInstanceTooLarge, {name}));
}

void TOrvaCltApp::RenameInstance(int key, const QString& name) {
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("Key"), key);
  doc->documentElement().setAttribute(l1("Name"), EscapeXMLText(name));
  SendRequest(26, *doc);
}

int TOrvaCltApp::InsertInstance(int parentKey, const QString& name, const QString& className, const QString& dfm,
                                int userData, int orvaId) {
  checkInstanceText(name, dfm);
  auto doc = CreateRequestDoc();
  const TDOMNode r = doc->documentElement();
  r.setAttribute(l1("PKey"), parentKey);
  r.setAttribute(l1("Name"), EscapeXMLText(name));
  r.setAttribute(l1("NId"), orvaId);
  r.setAttribute(l1("UData"), userData);
  r.setAttribute(l1("Dfm"), EscapeXMLText(dfm));
  r.setAttribute(l1("Class"), EscapeXMLText(className));
  SendRequest(27, *doc);
  return GetXMLAttrInt(doc->documentElement(), l1("Key"));
}

void TOrvaCltApp::SetInstanceOrder(int key, int order) {
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("Key"), key);
  doc->documentElement().setAttribute(l1("Ord"), order);
  SendRequest(28, *doc);
}

void TOrvaCltApp::SetInstanceOrder(int key, int order, int key2, int order2) {
  auto doc = CreateRequestDoc();
  const TDOMNode r = doc->documentElement();
  r.setAttribute(l1("Key"), key);
  r.setAttribute(l1("Ord"), order);
  r.setAttribute(l1(SInsSecondKey), key2);
  r.setAttribute(l1(SInsSecondOrder), order2);
  SendRequest(28, *doc);
}

void TOrvaCltApp::UpdateInstance(int key, int parentKey, const QString& dfm, int userData, const QString& name) {
  checkInstanceText(name, dfm);
  auto doc = CreateRequestDoc();
  const TDOMNode r = doc->documentElement();
  r.setAttribute(l1("Key"), key);
  r.setAttribute(l1("PKey"), parentKey);
  r.setAttribute(l1("Name"), EscapeXMLText(name));
  r.setAttribute(l1("UData"), userData);
  r.setAttribute(l1("Dfm"), EscapeXMLText(dfm));
  SendRequest(29, *doc);
}

void TOrvaCltApp::MoveInstance(int key, int parentKey) {
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("Key"), key);
  doc->documentElement().setAttribute(l1("PKey"), parentKey);
  SendRequest(30, *doc);
}

void TOrvaCltApp::DuplicateInstance(int key) {
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("Key"), key);
  SendRequest(31, *doc);
}

void TOrvaCltApp::DeleteInstance(int key) {
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("Key"), key);
  SendRequest(32, *doc);
}

QString TOrvaCltApp::ReadInstanceDfm(const QString& kindTitle, int key) {
  OpenReqSQL(QStringLiteral("ins_Dfm from _orva_Instances where ins_Key = ?"), {key});
  if (reqCDS_->RecordCount() == 0)
    throw Exception(ocalFmt(SInstanceNotFound, {kindTitle}));
  return reqCDS_->FieldByName(QStringLiteral("ins_Dfm"))->AsString();
}

bool TOrvaCltApp::FindInstanceByOrvaId(int orvaId, QString& className, int& key) {
  OpenReqSQL(QStringLiteral("ins_Key, cls_Name from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key "
                            "where ins_OrvaId = ?"),
             {orvaId});
  if (reqCDS_->RecordCount() == 0)
    return false;
  key = reqCDS_->FieldByName(QStringLiteral("ins_Key"))->AsInteger();
  className = reqCDS_->FieldByName(QStringLiteral("cls_Name"))->AsString();
  return true;
}

void TOrvaCltApp::FillInstanceCombo(TComboBox* combo, const QString& className, int key) {
  // The class name goes as a parameter, never into the text.
  OpenReqSQL(QStringLiteral("ins_Key, ins_Name from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key "
                            "where cls_Name = ? order by ins_Order"),
             {className});
  TStrings* items = combo->Items();
  items->Clear();
  int selected = 0;
  for (reqCDS_->First(); !reqCDS_->Eof(); reqCDS_->Next()) {
    const int k = reqCDS_->FieldByName(QStringLiteral("ins_Key"))->AsInteger();
    if (k == key)
      selected = items->Count();
    items->AddObject(reqCDS_->FieldByName(QStringLiteral("ins_Name"))->AsString(), numObject(k));
  }
  if (items->Count() > 0)
    combo->SetItemIndex(selected);
}

void TOrvaCltApp::RenumberChildren(int reqNo, int parentKey, int startNum) {
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("PKey"), parentKey);
  doc->documentElement().setAttribute(l1("StNum"), startNum);
  SendRequest(reqNo, *doc);
}

int TOrvaCltApp::FillUsersList(TStringList& list, int num, int type) {
  list.Clear();
  QString sql = QStringLiteral("u_Num, u_Name from _Users ");
  if (type == 1)
    sql += QStringLiteral("where u_IsGroup = 0 ");
  else if (type == 2)
    sql += QStringLiteral("where u_IsGroup = 1 ");
  OpenReqSQL(sql + QStringLiteral("order by u_Num"));
  // -1 when absent, so that the first user is not taken for a miss.
  int found = -1;
  for (reqCDS_->First(); !reqCDS_->Eof(); reqCDS_->Next()) {
    const int n = reqCDS_->FieldByName(QStringLiteral("u_Num"))->AsInteger();
    if (n == num)
      found = list.Count();
    list.AddObject(reqCDS_->FieldByName(QStringLiteral("u_Name"))->AsString(), numObject(n));
  }
  return found;
}

// ---- cached base tables ----

void TOrvaCltApp::ensureOpen(TOrvaCDS* ds) {
  if (!ds->Active())
    ds->Open();
}

QVariant TOrvaCltApp::lookup(TOrvaCDS* ds, const char* keyField, const QVariant& key, const char* resultField) {
  ensureOpen(ds);
  return ds->Lookup(l1(keyField), key, l1(resultField));
}

QString TOrvaCltApp::GetUnitName(int num) { return lookup(unitsDS_.get(), "ut_Num", num, "ut_Name").toString(); }
int TOrvaCltApp::GetUnitCode(int num) { return lookup(unitsDS_.get(), "ut_Num", num, "ut_Code").toInt(); }
int TOrvaCltApp::GetUnitFracCount(int num) { return lookup(unitsDS_.get(), "ut_Num", num, "ut_FracCount").toInt(); }

void TOrvaCltApp::GetUnitInf(int num, int& fracCount, QString& abbrev) {
  const QVariant frac = lookup(unitsDS_.get(), "ut_Num", num, "ut_FracCount");
  fracCount = VarIsNull(frac) ? 2 : frac.toInt();
  abbrev = lookup(unitsDS_.get(), "ut_Num", num, "ut_Abbrev").toString();
}

int TOrvaCltApp::GetUnitNumByCode(int code) {
  const QVariant n = lookup(unitsDS_.get(), "ut_Code", code, "ut_Num");
  return VarIsNull(n) ? -1 : n.toInt();
}

QString TOrvaCltApp::GetCurrUnitName(int num) { return lookup(currUnitsDS_.get(), "cu_Num", num, "cu_Name").toString(); }
int TOrvaCltApp::GetCurrUnitCode(int num) { return lookup(currUnitsDS_.get(), "cu_Num", num, "cu_Code").toInt(); }
int TOrvaCltApp::GetCurrUnitFracCount(int num) {
  return lookup(currUnitsDS_.get(), "cu_Num", num, "cu_FracCount").toInt();
}

void TOrvaCltApp::GetCurrUnitInf(int num, int& fracCount, QString& abbrev, QString& name, int& code) {
  const QVariant frac = lookup(currUnitsDS_.get(), "cu_Num", num, "cu_FracCount");
  fracCount = VarIsNull(frac) ? 2 : frac.toInt();
  abbrev = lookup(currUnitsDS_.get(), "cu_Num", num, "cu_Abbrev").toString();
  name = lookup(currUnitsDS_.get(), "cu_Num", num, "cu_Name").toString();
  code = lookup(currUnitsDS_.get(), "cu_Num", num, "cu_Code").toInt();
}

int TOrvaCltApp::GetCurrUnitNumByCode(int code) {
  const QVariant n = lookup(currUnitsDS_.get(), "cu_Code", code, "cu_Num");
  return VarIsNull(n) ? -1 : n.toInt();
}

QString TOrvaCltApp::GetDeptName(int num) { return lookup(deptsDS_.get(), "dpt_Num", num, "dpt_Name").toString(); }

int TOrvaCltApp::GetFirstDeptNum() {
  ensureOpen(deptsDS_.get());
  if (deptsDS_->RecordCount() == 0)
    return -1;
  deptsDS_->First();
  return deptsDS_->FieldByName(QStringLiteral("dpt_Num"))->AsInteger();
}

int TOrvaCltApp::GetDeptCount() {
  ensureOpen(deptsDS_.get());
  return deptsDS_->RecordCount();
}

void TOrvaCltApp::GetMainCurrInf(int& fracCount, QString& abbrev, QString& name, int& code) {
  if (MainCurrNum <= 0)
    throw Exception(QString::fromUtf8(SMainCurrNotSet));
  if (!mainCurr_.Valid || mainCurr_.Num != MainCurrNum) {
    GetCurrUnitInf(MainCurrNum, mainCurr_.FracCount, mainCurr_.Abbrev, mainCurr_.Name, mainCurr_.Code);
    mainCurr_.Num = MainCurrNum;
    mainCurr_.Valid = true;
  }
  fracCount = mainCurr_.FracCount;
  abbrev = mainCurr_.Abbrev;
  name = mainCurr_.Name;
  code = mainCurr_.Code;
}

void TOrvaCltApp::GetMainCurrInf(int& decDigits, QString& unitStr) {
  QString name;
  int code = 0;
  GetMainCurrInf(decDigits, unitStr, name, code);
}

int TOrvaCltApp::GetMainCurrFracCount() {
  int frac = 0, code = 0;
  QString abbrev, name;
  GetMainCurrInf(frac, abbrev, name, code);
  return frac;
}

QString TOrvaCltApp::GetMainCurrAbbrev() {
  GetMainCurrFracCount();
  return mainCurr_.Abbrev;
}

QString TOrvaCltApp::GetMainCurrName() {
  GetMainCurrFracCount();
  return mainCurr_.Name;
}

int TOrvaCltApp::GetMainCurrCode() {
  GetMainCurrFracCount();
  return mainCurr_.Code;
}

void TOrvaCltApp::SetMainCurrNum(int num) {
  if (num != MainCurrNum)
    mainCurr_.Valid = false;
  MainCurrNum = num;
}

bool TOrvaCltApp::unitInf(TOrvaCDS* ds, const char* keyField, const char* fracField, const char* abbrevField, int id,
                          int& decDigits, QString& unitStr) {
  const QVariant frac = lookup(ds, keyField, id, fracField);
  if (VarIsNull(frac))
    return false;
  decDigits = frac.toInt();
  unitStr = ds->Lookup(l1(keyField), id, l1(abbrevField)).toString();
  return true;
}

bool TOrvaCltApp::GetCurrUnitInf(int unitId, int& decDigits, QString& unitStr) {
  return unitInf(currUnitsDS_.get(), "cu_Num", "cu_FracCount", "cu_Abbrev", unitId, decDigits, unitStr);
}

bool TOrvaCltApp::GetMeasureUnitInf(int unitId, int& decDigits, QString& unitStr) {
  return unitInf(unitsDS_.get(), "ut_Num", "ut_FracCount", "ut_Abbrev", unitId, decDigits, unitStr);
}

// ---- stored definitions of a kind ----

int TOrvaCltApp::listDefs(const QString& sql, int kind, TStringList& list, int wanted) {
  list.Clear();
  OpenReqSQL(sql, {kind});
  int selected = -1;
  for (reqCDS_->First(); !reqCDS_->Eof(); reqCDS_->Next()) {
    const int num = reqCDS_->Fields()[0]->AsInteger();
    const int orvaId = reqCDS_->Fields()[1]->AsInteger();
    if (selected < 0 && (wanted < 0 ? orvaId == -wanted : num == wanted))
      selected = list.Count();
    QString text = reqCDS_->Fields()[2]->AsString();
    if (orvaId > 0)
      text += QStringLiteral(" - [%1]").arg(orvaId);
    list.AddObject(text, numObject(num));
  }
  return selected;
}

void TOrvaCltApp::fillDefCombo(TComboBox* combo, const TStringList& list, int selected) {
  TStrings* items = combo->Items();
  items->Clear();
  for (int i = 0; i < list.Count(); ++i)
    items->AddObject(list[i], list.Objects(i));
  if (list.Count() > 0)
    combo->SetItemIndex(selected < 0 ? 0 : selected);
}

int TOrvaCltApp::ListFormDefs(int kind, TStringList& list, int wanted) {
  return listDefs(QStringLiteral("fd_Num, fd_OrvaId, fd_Name from _FormDef where fd_Kind = ? order by fd_Order"), kind,
                  list, wanted);
}

void TOrvaCltApp::FillFormDefCombo(int kind, TComboBox* combo, int wanted) {
  TStringList list;
  const int selected = ListFormDefs(kind, list, wanted);
  fillDefCombo(combo, list, selected);
}

int TOrvaCltApp::ListMDDefs(int kind, TStringList& list, int wanted) {
  return listDefs(
      QStringLiteral("pmd_Num, pmd_OrvaId, pmd_Desc from _PrnMetaData where pmd_Kind = ? order by pmd_Order"), kind,
      list, wanted);
}

void TOrvaCltApp::FillMDDefCombo(int kind, TComboBox* combo, int wanted) {
  TStringList list;
  const int selected = ListMDDefs(kind, list, wanted);
  fillDefCombo(combo, list, selected);
}

bool TOrvaCltApp::FindFormDefKindByOrvaId(int orvaId, int& kind) {
  OpenReqSQL(QStringLiteral("fd_Kind from _FormDef where fd_OrvaId = ?"), {orvaId});
  if (reqCDS_->RecordCount() == 0)
    return false;
  kind = reqCDS_->Fields()[0]->AsInteger();
  return true;
}

bool TOrvaCltApp::FindPrnTemplateByOrvaId(int orvaId, int& kind, int& num) {
  OpenReqSQL(QStringLiteral("pt_Kind, pt_Num from _PrnTemplate where pt_OrvaId = ?"), {orvaId});
  if (reqCDS_->RecordCount() == 0)
    return false;
  kind = reqCDS_->Fields()[0]->AsInteger();
  num = reqCDS_->Fields()[1]->AsInteger();
  return true;
}

bool TOrvaCltApp::FindMDKindByOrvaId(int orvaId, int& kind) {
  OpenReqSQL(QStringLiteral("pmd_Kind from _PrnMetaData where pmd_OrvaId = ?"), {orvaId});
  if (reqCDS_->RecordCount() == 0)
    return false;
  kind = reqCDS_->Fields()[0]->AsInteger();
  return true;
}

bool TOrvaCltApp::GetPrnTemplateInf(int num, int& orvaId, QString& desc) {
  OpenReqSQL(QStringLiteral("pt_OrvaId, pt_Desc from _PrnTemplate where pt_Num = ?"), {num});
  if (reqCDS_->RecordCount() == 0)
    return false;
  orvaId = reqCDS_->Fields()[0]->AsInteger();
  desc = reqCDS_->Fields()[1]->AsString();
  return true;
}

// The first in order; the lists are short, so the first row of the ordered
// list is read rather than a dialect's row limit.
int TOrvaCltApp::GetFirstMDNum(int kind) {
  OpenReqSQL(QStringLiteral("pmd_Num from _PrnMetaData where pmd_Kind = ? order by pmd_Order"), {kind});
  reqCDS_->First();
  return reqCDS_->Eof() ? 0 : reqCDS_->Fields()[0]->AsInteger();
}

int TOrvaCltApp::GetFirstPrnTemplateNum(int kind) {
  OpenReqSQL(QStringLiteral("pt_Num from _PrnTemplate where pt_Kind = ? order by pt_Order"), {kind});
  reqCDS_->First();
  return reqCDS_->Eof() ? 0 : reqCDS_->Fields()[0]->AsInteger();
}

// ---- calendar ----

int TOrvaCltApp::GetCalenYear(TDateTime date) {
  int y, m, d;
  if (IsLatinCalendar())
    DecodeDate(date, y, m, d);
  else
    DecodeSolarDate(DateTimeToSolar(date), y, m, d);
  return y;
}

int TOrvaCltApp::GetCalenMonth(TDateTime date) {
  int y, m, d;
  if (IsLatinCalendar())
    DecodeDate(date, y, m, d);
  else
    DecodeSolarDate(DateTimeToSolar(date), y, m, d);
  return m;
}

int TOrvaCltApp::GetCalenDay(TDateTime date) {
  int y, m, d;
  if (IsLatinCalendar())
    DecodeDate(date, y, m, d);
  else
    DecodeSolarDate(DateTimeToSolar(date), y, m, d);
  return d;
}

int TOrvaCltApp::GetCalenDayOfYear(TDateTime date) {
  if (!IsLatinCalendar())
    return SolarDayOfYear(DateTimeToSolar(date));
  int y, m, d;
  DecodeDate(date, y, m, d);
  return int(DateOf(date) - EncodeDate(y, 1, 1)) + 1;
}

TDateTime TOrvaCltApp::IncCalenMonth(TDateTime date, int months) {
  if (!IsLatinCalendar())
    return SolarToDateTime(IncSolarMonth(months, DateTimeToSolar(date)));
  int y, m, d;
  DecodeDate(date, y, m, d);
  const int index = y * 12 + (m - 1) + months;
  const int year = index >= 0 ? index / 12 : (index - 11) / 12;
  const int month = index - year * 12 + 1;
  return EncodeDate(year, month, std::min(d, DaysInAMonth(year, month))) + TimeOf(date);
}

QString TOrvaCltApp::DateToText(TDateTime date) {
  if (IsLatinCalendar())
    return DateToStr(date);
  return SolarDateToStr(DateTimeToSolar(date));
}

TFormatSettings TOrvaCltApp::GetDateFormatSettings() {
  return IsLatinCalendar() ? FormatSettings() : SolarFormatSettings();
}

int TOrvaCltApp::GetSolarWeekDay(TDateTime date) { return SolarDayOfWeek(DateTimeToSolar(date)); }

namespace {

// The bounds of the calendar years dates were last asked about: the rows of
// a screen mostly fall in a few years, whose days then need no conversion.
struct TCalenYearSpan {
  bool Latin = false;
  int Year = 0;
  TDateTime First = 0, Next = 0;
};

template <typename YearOf>
const TCalenYearSpan& calenYearSpanOf(TDateTime day, bool latin, YearOf yearOf) {
  thread_local std::array<TCalenYearSpan, 4> spans;
  thread_local size_t next = 0;
  for (const TCalenYearSpan& s : spans)
    if (s.Year && s.Latin == latin && day >= s.First && day < s.Next)
      return s;
  TCalenYearSpan& s = spans[next];
  next = (next + 1) % spans.size();
  const int year = yearOf();
  s.Latin = latin;
  s.Year = year;
  s.First = latin ? EncodeDate(year, 1, 1) : SolarToDateTime(EncodeSolarDate(year, 1, 1));
  s.Next = latin ? EncodeDate(year + 1, 1, 1) : SolarToDateTime(EncodeSolarDate(year + 1, 1, 1));
  return s;
}

// The holiday flags of the years dates were last asked about, with the
// bounds of each year: a date of one of them costs a comparison or two and
// a bit test. The entries hold for one list, stamp and display calendar.
struct THolidayFlagsCache {
  struct Entry {
    TDateTime First = 0, Next = 0;
    const std::vector<bool>* Flags = nullptr;
  };
  const ICalenYearList* List = nullptr;
  quint64 Stamp = 0;
  bool Latin = false;
  std::array<Entry, 4> Entries;
  size_t Last = 0, NextFree = 0;

  const Entry* find(TDateTime day) {
    if (day >= Entries[Last].First && day < Entries[Last].Next)
      return &Entries[Last];
    for (size_t i = 0; i < Entries.size(); ++i)
      if (day >= Entries[i].First && day < Entries[i].Next) {
        Last = i;
        return &Entries[i];
      }
    return nullptr;
  }
  void reset(const ICalenYearList* list, bool latin) {
    List = list;
    Stamp = list->FlagsStamp();
    Latin = latin;
    Entries = {};
  }
};

}  // namespace

bool TOrvaCltApp::IsHoliday(TDateTime date) {
  const TDateTime day = std::trunc(date);
  if (day == 0 || !CalenYearList)
    return false;
  const bool latin = IsLatinCalendar();
  thread_local THolidayFlagsCache cache;
  if (cache.List != CalenYearList || cache.Stamp != CalenYearList->FlagsStamp() || cache.Latin != latin)
    cache.reset(CalenYearList, latin);
  const THolidayFlagsCache::Entry* hit = cache.find(day);
  if (!hit) {
    const TCalenYearSpan& span = calenYearSpanOf(day, latin, [&] { return GetCalenYear(day); });
    const std::vector<bool>* flags = CalenYearList->FindYear(span.Year, latin);
    if (!flags)
      return false;
    // Loading a year may have changed the stamp.
    if (cache.Stamp != CalenYearList->FlagsStamp())
      cache.reset(CalenYearList, latin);
    cache.Last = cache.NextFree;
    cache.NextFree = (cache.NextFree + 1) % cache.Entries.size();
    cache.Entries[cache.Last] = {span.First, span.Next, flags};
    hit = &cache.Entries[cache.Last];
  }
  const size_t index = size_t(day - hit->First);
  return index < hit->Flags->size() && (*hit->Flags)[index];
}

quint64 ICalenYearList::nextFlagsStamp() {
  static std::atomic<quint64> last{0};
  return ++last;
}

void TOrvaCltApp::ValidateHolidayDate(TField* field) {
  if (!IsHoliday(field->AsDateTime()))
    return;
  const QString text = SolarDateToStr(DateTimeToSolar(field->AsDateTime()));
  if (!CanSelectHoliday(field)) {
    ShowMessageDlg(ocalFmt(SHolidayRefused, {text}), mtError, MsgBtn(mbOK));
    Abort();
  }
  if (ShowMessageDlg(ocalFmt(SHolidayQuestion, {text}), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TOrvaCltApp::CheckHoliday(TField* field) { ValidateHolidayDate(field); }

// ---- check marks ----

void TOrvaCltApp::LoadCheckMarkNames() {
  CheckMarkNames.Clear();
  OpenReqSQL(QStringLiteral("cm_Name from _CheckMarks order by cm_Kind, cm_Num"));
  for (reqCDS_->First(); !reqCDS_->Eof(); reqCDS_->Next())
    CheckMarkNames.Add(reqCDS_->Fields()[0]->AsString());
}

QString TOrvaCltApp::GetCheckMarkName(int kind, int num) {
  const int i = GetCheckMarkIndex(kind, num);
  return i >= 0 && i < CheckMarkNames.Count() ? CheckMarkNames[i] : QString();
}

void TOrvaCltApp::SetCheckMarkName(int kind, int num, const QString& name) {
  const int i = GetCheckMarkIndex(kind, num);
  if (i < 0 || i >= CheckMarkNames.Count())
    return;
  CheckMarkNames.SetString(i, name);
  CheckMarkNamesChanged(kind);
}

void TOrvaCltApp::SetAddrBookRelName(int num, const QString& name, const QString& revName) {
  SetCheckMarkName(1, num, name);
  SetCheckMarkName(1, num + GetCheckMarkCount(1) / 2, revName);
}

void TOrvaCltApp::FillCheckMarkCombo(int kind, TComboBox* combo, int num) {
  TStrings* items = combo->Items();
  items->Clear();
  int selected = 0;
  for (int n = 0; n < GetCheckMarkCount(kind); ++n) {
    if (n == num)
      selected = n;
    items->AddObject(GetCheckMarkName(kind, n), numObject(n));
  }
  if (items->Count() > 0)
    combo->SetItemIndex(selected);
}

// ---- geography ----

void TOrvaCltApp::GetGeoLocLevelDigits(int level, int& digits, bool& fixed) {
  fixed = level < GeoLocFixedLevels;
  digits = fixed ? GeoLocLevelDigits : 0;
}

bool TOrvaCltApp::TryParseCoordinates(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty())
    return true;
  const int comma = t.indexOf(QLatin1Char(','));
  if (comma < 0)
    return false;
  long double lat = 0, lon = 0;
  if (!TryStrToFloat(t.left(comma).trimmed(), lat) || !TryStrToFloat(t.mid(comma + 1).trimmed(), lon))
    return false;
  return lat >= -90 && lat <= 90 && lon >= -180 && lon <= 180;
}

void TOrvaCltApp::RequireValidCoordinates(const QString& text) {
  if (TryParseCoordinates(text))
    return;
  const QChar lrm(0x200E);
  const QString example = lrm + QStringLiteral("35.699758000000000") + QStringLiteral(", ") +
                          QStringLiteral("51.33803300000000");
  throw Exception(
      ocalFmt(
          "مختصات وارد شده (%s) نادرست است.\r\rمختصات، بايد به صورت دو عدد اعشاري متناظر با عرض و طول جغرافيايي (که با "
          "کاما از هم جدا شده باشند) وارد شوند.\rعرض جغرافيايي بايد بين \u200E-90 و \u200E90 باشد.\rطول جغرافيايي بايد "
          "بين \u200E-180 و \u200E180 باشد.\r\rنمونه مختصات صحيح: ",
          {text}) +
      example);
}

// ---- joined fields ----

namespace {

// The dynamic dataset at the top of a chain of nested datasets.
TDynamicCDS* topDynamicDataSet(TDataSet* ds) {
  auto* cds = dynamic_cast<TClientDataSet*>(ds);
  while (cds && cds->DataSetField())
    cds = dynamic_cast<TClientDataSet*>(cds->DataSetField()->DataSet());
  return dynamic_cast<TDynamicCDS*>(cds);
}

void beginFieldsEdit(TDataSet* ds) {
  ds->DisableControls();
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
}

void endFieldsEdit(TDataSet* ds) {
  ds->DataEvent(TDataEvent::deLayoutChange);
  ds->EnableControls();
}

}  // namespace

bool TOrvaCltApp::refreshJoinedFields(TField* keyField, const QStringList& tables, const QString& from,
                                      const QString& keyColumn) {
  TDataSet* ds = keyField->DataSet();
  TDynamicCDS* top = topDynamicDataSet(ds);
  TDataSetDef* def = top ? top->FindDataSetDef(ds) : nullptr;
  if (!def)
    throw Exception(QString::fromLatin1(SNoEffDSD));
  const bool wasInJoinUpdate = def->InJoinUpdate;
  def->InJoinUpdate = true;
  struct Restore {
    TDataSetDef* d;
    bool old;
    ~Restore() { d->InJoinUpdate = old; }
  } restore{def, wasInJoinUpdate};

  // The fields of the joined tables that the dataset has.
  std::vector<std::pair<TDDField*, TField*>> joined;
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    TDDField* fd = def->Fields()->GetItem(i);
    const bool ofTables = std::any_of(tables.begin(), tables.end(), [fd](const QString& t) {
      return fd->JoinTableName().compare(t, Qt::CaseInsensitive) == 0;
    });
    if (TField* f = ofTables ? ds->FindField(fd->FieldName) : nullptr)
      joined.emplace_back(fd, f);
  }
  if (keyField->IsNull()) {
    beginFieldsEdit(ds);
    for (auto& [fd, f] : joined)
      ForceFieldValue(f, QVariant());
    endFieldsEdit(ds);
    return true;
  }
  QStringList columns;
  for (auto& [fd, f] : joined)
    columns << (fd->SQLExpr.isEmpty() ? fd->FieldName : fd->SQLExpr);
  if (columns.isEmpty())
    return true;
  auto row = makeTempDataSet(columns.join(QLatin1Char(',')) + QStringLiteral(" from ") + from + QStringLiteral(" where ") +
                                 keyColumn + QStringLiteral(" = ?"),
                             {keyField->AsInteger()});
  row->Open();
  if (row->RecordCount() == 0)
    return false;
  row->First();
  beginFieldsEdit(ds);
  for (size_t i = 0; i < joined.size(); ++i)
    ForceFieldValue(joined[i].second, row->Fields()[int(i)]->Value());
  endFieldsEdit(ds);
  return true;
}

bool TOrvaCltApp::UpdateJoinTableFields(const QString& table, const QString& keyColumn, const QString& tableSQL,
                                        TField* keyField) {
  return refreshJoinedFields(keyField, {table}, tableSQL.isEmpty() ? table : tableSQL, keyColumn);
}

// The join table and every table joined through it, however deep.
bool TOrvaCltApp::UpdateJoinTreeFields(const QString& table, const QString& keyColumn, TField* keyField) {
  TDataSet* ds = keyField->DataSet();
  TDynamicCDS* top = topDynamicDataSet(ds);
  TDataSetDef* def = top ? top->FindDataSetDef(ds) : nullptr;
  if (!def)
    throw Exception(QString::fromLatin1(SNoEffDSD));
  QStringList tables{table};
  QString from;
  if (TDSDJoinTable* jt = def->FindJoinTable(table))
    from = jt->TableSQL.isEmpty() ? jt->TableName : jt->TableSQL;
  else
    from = table;
  std::vector<TDSDJoinTable*> nested;
  for (bool added = true; added;) {
    added = false;
    for (int i = 0; i < def->JoinTables()->Count(); ++i) {
      TDSDJoinTable* jt = def->JoinTables()->GetItem(i);
      if (!(jt->Used() || jt->AlwaysJoint) || std::find(nested.begin(), nested.end(), jt) != nested.end() ||
          jt->TableName.compare(table, Qt::CaseInsensitive) == 0)
        continue;
      const bool under = std::any_of(tables.begin(), tables.end(), [jt](const QString& t) {
        return jt->NestedJTName.compare(t, Qt::CaseInsensitive) == 0;
      });
      if (under) {
        nested.push_back(jt);
        tables << jt->TableName;
        added = true;
      }
    }
  }
  for (TDSDJoinTable* jt : nested)
    from += QLatin1Char(' ') + jt->GetJoinClause();
  return refreshJoinedFields(keyField, tables, from, keyColumn);
}

// ---- single-row lookups ----

int TOrvaCltApp::ServerLookup(const QString& table, const QString& fields, const QVariant& key,
                              const QString& keyColumn, QVariant& values) {
  const QStringList names = fields.split(QLatin1Char(';'));
  QString sql = names.join(QStringLiteral(", ")) + QStringLiteral(" from ") + table + QStringLiteral(" where ") + keyColumn;
  QVariantList params;
  if (VarIsNull(key)) {
    sql += QStringLiteral(" is null");
  } else {
    sql += QStringLiteral("=?");
    params << key;
  }
  auto ds = makeTempDataSet(sql, params);
  ds->Open();
  const int count = ds->RecordCount();
  if (count > 0) {
    ds->First();
    if (names.size() == 1) {
      values = ds->Fields()[0]->Value();
    } else {
      QVariantList list;
      for (int i = 0; i < names.size(); ++i)
        list << ds->Fields()[i]->Value();
      values = list;
    }
  }
  return count;
}

// ---- jump codes ----

bool TJumpCodeParser::NextPart(int maxLength, int& value) {
  while (pos_ < code_.size() && code_[pos_] == QLatin1Char('/'))
    ++pos_;
  QString part;
  while (pos_ < code_.size() && code_[pos_] != QLatin1Char('/') && part.size() < maxLength)
    part += code_[pos_++];
  bool ok = false;
  value = part.toInt(&ok);
  return ok;
}

int TJumpCodeParser::LookupPart(const QString& sql, int p1, int p2, int& second) {
  TOrvaCltApp* app = OrvaCltApp();
  QVariantList params{p1};
  if (p2 > 0)
    params << p2;
  app->OpenReqSQL(sql, params);
  TOrvaCDS* ds = app->ReqCDS();
  if (ds->RecordCount() == 0)
    return -1;
  ds->First();
  second = ds->Fields().Count() > 1 ? ds->Fields()[1]->AsInteger() : 0;
  return ds->Fields()[0]->AsInteger();
}

// ---- the system information's questions ----

void TOrvaCltApp::SetGeoLocCodeStructure(int rootDigits, int levelDigits, int fixedLevels) {
  GeoLocRootDigits = rootDigits;
  GeoLocLevelDigits = levelDigits;
  GeoLocFixedLevels = fixedLevels;
}

void TOrvaCltApp::LockArtsUpTo(TDateTime date) {
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("Date"), double(date));
  SendRequest(113, *doc);
}

void TOrvaCltApp::PostArtsUpTo(TDateTime date) {
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("Date"), double(date));
  SendRequest(114, *doc);
}

void TOrvaCltApp::ReadLimitDates(TDateTime& locked, TDateTime& posted) {
  OpenReqSQL(QStringLiteral("orvsys_LockedDate, orvsys_PostedDate from _orva_SysInf"));
  locked = posted = 0;
  if (reqCDS_->RecordCount() == 0)
    return;
  reqCDS_->First();
  locked = reqCDS_->Fields()[0]->IsNull() ? 0 : reqCDS_->Fields()[0]->AsDateTime();
  posted = reqCDS_->Fields()[1]->IsNull() ? 0 : reqCDS_->Fields()[1]->AsDateTime();
}
