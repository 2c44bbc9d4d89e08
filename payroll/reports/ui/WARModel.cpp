// Columns, values and levels of the aggregated payroll reports.
#include "payroll/reports/ui/WARModel.h"

#include "client/AccHU.h"
#include "client/SysInf.h"
#include "client/TreeAccess.h"
#include "client/WARLevels.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"

namespace {

// Computes what one source row means for the report: which group it belongs to on each level, and
// which columns it counts in and with what value. Column parameters are read from XML; Prepare
// then resolves them to source columns and CompleteSrcTables adds the columns the levels need to
// the source definition. Once the dataset is open, Bind looks up the fields, and Evaluate and
// GetValue run per row through the shared TWARRowCells buffer. Unbind must come before that buffer
// goes away. Values stay as sums and counts until OutputNumber turns them into what the report
// shows.
QString warText(const char* s) { return QString::fromUtf8(s); }

// The caption abbreviations of the field groups (none for 4, 6 and 10).
QString warGroupAbbrev(int group) {
  switch (group) {
    case 1: return warText("پپ");
    case 2: return warText("مم");
    case 3: return warText("حج");
    case 5: return warText("حق");
    case 7: return warText("رخداد");
    default: return QString();
  }
}

// Accepts "true" in any case or a non-zero integer, so "1" and "-1" are true; a missing attribute,
// "0" or other words are false.
bool warBool(const TDOMNode& e, const char* name) {
  const QString v = e.getAttribute(QLatin1String(name)).trimmed();
  if (v.isEmpty())
    return false;
  if (v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
    return true;
  bool ok = false;
  const long long n = v.toLongLong(&ok);
  return ok && n != 0;
}

// A missing or malformed number reads as 0.
int warInt(const TDOMNode& e, const char* name) { return e.getAttribute(QLatin1String(name)).trimmed().toInt(); }

double warReal(const TDOMNode& e, const char* name) { return e.getAttribute(QLatin1String(name)).trimmed().toDouble(); }

TField* warField(TDataSet& ds, const QString& name) { return name.isEmpty() ? nullptr : ds.FindField(name); }

// Two conditions that are switched off are equal whatever values they still carry.
bool warSameEnum(const TWARCondParams::TEnumCond& a, const TWARCondParams::TEnumCond& b) {
  if (a.Has != b.Has)
    return false;
  return !a.Has || (a.WFC == b.WFC && a.Num == b.Num && a.StCode == b.StCode && a.EndCode == b.EndCode);
}

// The group whose column holds a field's unit or currency: the difference
// group reads the main values, and so does the further back-pay state
// when the main data stand in for it.
int warUnitGroup(int group, int mainDataState) {
  // Group 4 reads from group 3; group 6 does so only in state 1 and otherwise keeps its own
  // column.
  if (group == 4 || (group == 6 && mainDataState == 1))
    return 3;
  return group;
}

// Matches the rest of the code from ci against the rest of the pattern from pi; both must end
// together. "12*3" matches "1203", while "12?" does not, because the 3 is left over. Letters are
// compared with their case.
bool warMatchFrom(const QString& code, int ci, const QString& pat, int pi) {
  while (pi < pat.size()) {
    const QChar p = pat.at(pi);
    if (p == QLatin1Char('*')) {
      // A run of stars equals one star; skipping it here saves a recursion per extra star.
      while (pi < pat.size() && pat.at(pi) == QLatin1Char('*'))
        ++pi;
      if (pi == pat.size())
        return true;
      // Tries each possible length for the star, beginning with no characters at all.
      for (int k = ci; k <= code.size(); ++k)
        if (warMatchFrom(code, k, pat, pi))
          return true;
      return false;
    }
    if (ci >= code.size() || (p != QLatin1Char('?') && p != code.at(ci)))
      return false;
    ++ci;
    ++pi;
  }
  return ci == code.size();
}

}  // namespace

// ---- level kinds ----

QString WARLevelKindCaption(int kind) {
  // Names the kind alone, for the choice of a kind; TWARLevelBind::GetCaption adds the level's own
  // field or unit level.
  switch (kind) {
    case walEnum: return warText("اعضاي يک فيلد معينکننده");
    case walEnumAcc: return warText("حساب يک فيلد معينکننده");
    case walEnumDet: return warText("تفصيلي يک فيلد معينکننده");
    case walMonth: return warText("ماه و سال");
    case walYear: return warText("سال");
    case walDept: return warText("بخش");
    case walOrgUnit: return warText("واحد سازماني");
    case walIC: return FormatV(warText("مرکز مصرف کالا يا انجام خدمات (%s)"), warGroupAbbrev(1));
    case walFixDet: return FormatV(warText("تفصيلي (%s)"), warGroupAbbrev(1));
    case walFix: return warText("پرسنل");
    default: return QString();
  }
}

// ---- context ----

TWARContext TWARContext::FromApp() {
  TWARContext c;
  TAccCltApp* app = AccCltApp();
  // Without an application the calendar values keep their defaults and the month functions stay
  // empty, which GetValue tests for before calling them.
  if (app) {
    const TSysInf& s = app->SysInf();
    c.WBaseYear = s.WBaseYear;
    c.WBaseMonth = s.WBaseMonth;
    c.SolarCalendar = !s.WDateIsLatin;
    // These functions hold the application's pointer and may be called only while it lives.
    c.MonthText = [app](int m) { return app->GetWageMonthText(m); };
    c.MonthOfDate = [app](TDateTime d) { return app->DateToWageMonth(d); };
  }
  c.FindField = [](int group, int num) -> const TWFieldDef* {
    TWCltFieldMngrs& m = WCltFieldMngrs();
    // Groups 3 to 6 share one field list, so a number means the same field in each of them. An
    // unknown group gives null.
    switch (group) {
      case 1: return m.Fix.FindByNum(num);
      case 2: return m.WR.FindByNum(num);
      case 3:
      case 4:
      case 5:
      case 6: return m.Main.FindByNum(num);
      case 7: return m.Trans.FindByNum(num);
      default: return nullptr;
    }
  };
  return c;
}

// ---- values ----

void WARAccumulate(int aggOp, const TWARValue& source, TWARValue& target) {
  // An average is carried as sum and count, so groups can be merged. Sums 10 and 80 with counts 1
  // and 2 become 90 and 3, an average of 30; averaging the two averages 10 and 40 would give 25.
  switch (aggOp) {
    case waoSum: target.Value += source.Value; break;
    case waoCount: target.Count += source.Count; break;
    case waoAvg:
      target.Value += source.Value;
      target.Count += source.Count;
      break;
    case waoMax:
      if (source.Value > target.Value)
        target.Value = source.Value;
      break;
    case waoMin:
      if (source.Value < target.Value)
        target.Value = source.Value;
      break;
    default: break;
  }
}

// ---- row cells ----

TWARRowCells::TWARRowCells(TDataSet& source, int stretch) : source_(source), stretch_(stretch > 0 ? stretch : 1) {}

// Registers a field for buffered reading and returns its cell. A field asked for by several levels
// or columns shares one slot and is read once. A null field gives a cell without a field.
TWARCell TWARRowCells::Cell(TField* field) {
  TWARCell c;
  c.Field = field;
  if (!field)
    return c;
  for (size_t i = 0; i < cols_.size(); ++i)
    if (cols_[i].Field == field) {
      c.Slot = int(i);
      return c;
    }
  // Integers and the exact amounts the money columns hold are read a
  // stretch at a time; other types through the field.
  const TFieldType t = field->DataType();
  // Only stored fields can be read ahead; calculated ones and the types not listed below are read
  // through the field on the current record.
  TColumn col{field, TColumn::Int, field->FieldKind == TFieldKind::fkData, {}, {}};
  if (t == TFieldType::ftLargeint)
    col.Kind = TColumn::Large;
  else if (t == TFieldType::ftCurrency || t == TFieldType::ftBCD)
    col.Kind = TColumn::Money;
  else if (t != TFieldType::ftSmallint && t != TFieldType::ftInteger && t != TFieldType::ftWord &&
           t != TFieldType::ftAutoInc)
    col.ByStretch = false;
  cols_.push_back(std::move(col));
  c.Slot = int(cols_.size()) - 1;
  // Read again from the next row on.
  count_ = 0;
  pos_ = -1;
  return c;
}

// Moves within the buffered rows or reads the next stretch. With a stretch of 100, rows 1 to 100
// need one read and row 101 starts the next. The dataset must stand on this same record, because
// columns that are not buffered read from it.
void TWARRowCells::SetRow(int recNo) {
  if (count_ > 0 && recNo >= first_ && recNo < first_ + count_) {
    pos_ = recNo - first_;
    return;
  }
  first_ = recNo;
  pos_ = -1;
  count_ = 0;
  readStretch();
}

void TWARRowCells::readStretch() {
  // A stretch from the current row to at most stretch_ rows on; a column
  // the dataset cannot read so (not browsing, another storage) is read
  // through its field from then on.
  const int n = std::min(stretch_, source_.RecordCount() - first_ + 1);
  // Past the last record nothing is buffered. Near the end the stretch is shorter: of 250 records,
  // a stretch of 100 from row 201 takes 50.
  if (n <= 0)
    return;
  for (TColumn& col : cols_) {
    if (!col.ByStretch)
      continue;
    col.Values.resize(size_t(n));
    col.Nulls.resize(size_t(n));
    if (!col.Field->ReadStoredWholes(first_, n, col.Values.data(), col.Nulls.data()))
      col.ByStretch = false;
  }
  // Set even when no column could be buffered, so the following rows of the stretch only move the
  // position.
  count_ = n;
  pos_ = 0;
}

bool TWARRowCells::fieldIsNull(const TWARCell& c) const { return c.Field->IsNull(); }

int TWARRowCells::fieldInteger(const TWARCell& c) const { return c.Field->AsInteger(); }

// Money goes through the currency type, so its exact decimals are not rounded by a double on the
// way.
long double TWARRowCells::fieldNumber(const TWARCell& c, bool money) const {
  return money ? c.Field->AsCurrency().toLongDouble() : (long double)c.Field->AsFloat();
}

// ---- group texts by key ----

QString TWARTextsByKey::TableSelect(int kind) {
  // The column order key, code, name, other name is what Read relies on. The text begins without
  // the word select, like the command in TWOUAccess::PrepareQuery. Other kinds have no table here
  // and give an empty text.
  switch (kind) {
    case walDept: return QStringLiteral("dpt_Num, dpt_Code, dpt_Name, dpt_OtherName from _Depts");
    case walOrgUnit: return QStringLiteral("ou_Key, ou_Code, ou_Name, ou_OName from _WOrgUnits");
    default: return QString();
  }
}

// Takes the first four fields by position. Rows without a key are skipped, and of two rows with
// the same key the later one stays.
void TWARTextsByKey::Read(TDataSet& ds) {
  items_.clear();
  TField *k = ds.Fields()[0], *c = ds.Fields()[1], *n = ds.Fields()[2], *o = ds.Fields()[3];
  for (ds.First(); !ds.Eof(); ds.Next())
    if (!k->IsNull())
      items_[k->AsInteger()] = {c->AsString(), n->AsString(), o->AsString()};
}

// Gives null for an unknown key. The pointer leads into the map, so the next Read makes it
// invalid.
const TWARGroupTexts* TWARTextsByKey::Find(int key) const {
  auto it = items_.find(key);
  return it == items_.end() ? nullptr : &it->second;
}

// ---- column parameters ----

TWARCondParams TWARCondParams::Read(const QString& text, const QString& fieldName) {
  TWARCondParams p;
  // A column without parameters is valid and keeps the defaults.
  if (text.trimmed().isEmpty())
    return p;
  TDOMDocument doc;
  bool loaded = false;
  // Malformed XML can show as a false result or as an exception; both end in the same message,
  // which names the column's field.
  try {
    loaded = doc.loadXML(text);
  } catch (const EDOMError&) {
    loaded = false;
  }
  const TDOMNode e = doc.documentElement();
  if (!loaded || e.isNull())
    throw Exception(FormatV(QString::fromLatin1(SWARBadCondParams), fieldName));
  p.AggOp = warInt(e, "AggOp");
  p.DontUseInRecSum = warBool(e, "DontUseInRecSum");
  p.Exclusive = warBool(e, "Exclusive");
  p.SingleDept = warBool(e, "SingleDept");
  p.DeptNum = warInt(e, "DeptNum");
  p.HasStMonth = warBool(e, "HasStMonth");
  p.StMonth = warInt(e, "StMonth");
  p.HasEndMonth = warBool(e, "HasEndMonth");
  p.EndMonth = warInt(e, "EndMonth");
  // The unit codes and the pattern are taken as written, spaces included, while the other
  // attributes are trimmed.
  p.OUStCode = e.getAttribute(QStringLiteral("OUStCode"));
  p.OUEndCode = e.getAttribute(QStringLiteral("OUEndCode"));
  p.OUCodePat = e.getAttribute(QStringLiteral("OUCodePat"));
  p.Enum1 = {warBool(e, "HasEnum1"), warInt(e, "Enum1WFC"), warInt(e, "Enum1Num"), warInt(e, "Enum1StCode"),
             warInt(e, "Enum1EndCode")};
  p.Enum2 = {warBool(e, "HasEnum2"), warInt(e, "Enum2WFC"), warInt(e, "Enum2Num"), warInt(e, "Enum2StCode"),
             warInt(e, "Enum2EndCode")};
  p.SingleCurr = warBool(e, "SingleCurr");
  p.CurrNum = warInt(e, "CurrNum");
  p.SingleUnit = warBool(e, "SingleUnit");
  p.UnitNum = warInt(e, "UnitNum");
  p.StDate = warReal(e, "StDate");
  p.EndDate = warReal(e, "EndDate");
  return p;
}

bool TWARCondParams::SameAs(const TWARCondParams& o) const {
  // A value counts only while its switch is on: two columns with SingleDept off are equal even if
  // one holds department 3 and the other 5.
  return AggOp == o.AggOp && DontUseInRecSum == o.DontUseInRecSum && Exclusive == o.Exclusive &&
         SingleDept == o.SingleDept && (!SingleDept || DeptNum == o.DeptNum) && HasStMonth == o.HasStMonth &&
         (!HasStMonth || StMonth == o.StMonth) && HasEndMonth == o.HasEndMonth &&
         (!HasEndMonth || EndMonth == o.EndMonth) && OUStCode == o.OUStCode && OUEndCode == o.OUEndCode &&
         OUCodePat == o.OUCodePat && warSameEnum(Enum1, o.Enum1) && warSameEnum(Enum2, o.Enum2) &&
         SingleCurr == o.SingleCurr && (!SingleCurr || CurrNum == o.CurrNum) && SingleUnit == o.SingleUnit &&
         (!SingleUnit || UnitNum == o.UnitNum) && StDate == o.StDate && EndDate == o.EndDate;
}

bool WARCodeMatches(const QString& code, const QString& pattern) { return warMatchFrom(code, 0, pattern, 0); }

// ---- column ----

TWARCond::TWARCond(const QString& srcFieldName, bool forTranses, const QString& paramText)
    : SrcFieldName(srcFieldName), ForTranses(forTranses), Params(TWARCondParams::Read(paramText, srcFieldName)) {}

bool TWARCond::SameAs(const TWARCond& o) const {
  return SrcFieldName.compare(o.SrcFieldName, Qt::CaseInsensitive) == 0 && ForTranses == o.ForTranses &&
         Params.SameAs(o.Params);
}

// Returns the source columns the conditions read and switches off the conditions that have no
// usable field. This changes Params, so a condition dropped here no longer limits the rows. It
// must run before Bind, which uses the unit and currency columns found here.
QStringList TWARCond::Prepare(const TWARContext& ctx, int mainDataState) {
  QStringList used;
  unitColumn_.clear();
  currColumn_.clear();
  if (!Params.OUStCode.isEmpty() || !Params.OUEndCode.isEmpty() || !Params.OUCodePat.isEmpty()) {
    used << QStringLiteral("fi_OrgUnitCode");
    if (!ForTranses)
      used << QStringLiteral("mi_OrgUnitCode");
  }
  for (TWARCondParams::TEnumCond* c : {&Params.Enum1, &Params.Enum2}) {
    if (!c->Has)
      continue;
    const TWFieldDef* f = ctx.FindField ? ctx.FindField(c->WFC, c->Num) : nullptr;
    // A field that is unknown or is not a determinant drops the condition.
    if (!f || f->DataType != wdtEnum)
      c->Has = false;
    else
      used << WFieldColName(c->WFC, c->Num, 1);
  }
  int group = 0, num = 0, suffix = 0;
  // A source name that is not a field column raises here. It is then treated as having no field,
  // which also drops the unit and currency conditions below.
  try {
    ParseWFieldColName(SrcFieldName, group, num, suffix);
  } catch (const Exception&) {
    group = 0;
  }
  const TWFieldDef* src = group > 0 && ctx.FindField ? ctx.FindField(group, num) : nullptr;
  // Only a quantity field with a unit field of its own can be limited to one unit. For a quantity
  // of group 4 the unit is read from group 3. The currency condition below works the same way.
  if (Params.SingleUnit) {
    if (src && src->DataType == wdtQuantity && src->AmntUnitField)
      unitColumn_ = WFieldColName(warUnitGroup(group, mainDataState), src->AmntUnitField->Num, 0);
    else
      Params.SingleUnit = false;
  }
  if (Params.SingleCurr) {
    if (src && src->DataType == wdtCurrAmount && src->CurrUnitField)
      currColumn_ = WFieldColName(warUnitGroup(group, mainDataState), src->CurrUnitField->Num, 0);
    else
      Params.SingleCurr = false;
  }
  if (!unitColumn_.isEmpty())
    used << unitColumn_;
  if (!currColumn_.isEmpty())
    used << currColumn_;
  return used;
}

// Looks up the fields for one open source. Columns missing from it stay null, and the row methods
// handle that case by case.
void TWARCond::Bind(TDataSet& source, TWARRowCells& cells) {
  cells_ = &cells;
  TField* src = source.FindField(SrcFieldName);
  IsMoney = src && (src->DataType() == TFieldType::ftCurrency || src->DataType() == TFieldType::ftBCD);
  src_ = cells.Cell(src);
  // Only what the column's conditions read is read with every row.
  mainDept_ = cells.Cell(Params.SingleDept && !ForTranses ? source.FindField(QStringLiteral("mi_Dept")) : nullptr);
  fixDept_ = cells.Cell(Params.SingleDept ? source.FindField(QStringLiteral("fi_Dept")) : nullptr);
  // Codes are texts, so these stay plain fields and are not buffered like the whole numbers.
  mainOU_ = ForTranses ? nullptr : source.FindField(QStringLiteral("mi_OrgUnitCode"));
  fixOU_ = source.FindField(QStringLiteral("fi_OrgUnitCode"));
  month_ = cells.Cell(!ForTranses && (Params.HasStMonth || Params.HasEndMonth)
                          ? source.FindField(QStringLiteral("mi_Month"))
                          : nullptr);
  effDate_ = ForTranses ? source.FindField(QStringLiteral("wtr_EffDate")) : nullptr;
  enum1_ = Params.Enum1.Has ? warField(source, WFieldColName(Params.Enum1.WFC, Params.Enum1.Num, 1)) : nullptr;
  enum2_ = Params.Enum2.Has ? warField(source, WFieldColName(Params.Enum2.WFC, Params.Enum2.Num, 1)) : nullptr;
  unit_ = cells.Cell(Params.SingleUnit ? warField(source, unitColumn_) : nullptr);
  curr_ = cells.Cell(Params.SingleCurr ? warField(source, currColumn_) : nullptr);
}

void TWARCond::BindTarget(TDataSet& report) { target_ = report.FieldByName(OutFieldName); }

// Drops the pointers to the buffer and the fields, both of which may be gone after the
// calculation. The report's target goes too, so BindTarget is needed again before the next run.
void TWARCond::Unbind() {
  cells_ = nullptr;
  src_ = mainDept_ = fixDept_ = month_ = unit_ = curr_ = TWARCell();
  target_ = mainOU_ = fixOU_ = effDate_ = enum1_ = enum2_ = nullptr;
}

// True when the row meets all conditions that are set. Limits are inclusive. Bind must have run,
// as cells_ is used without a test.
bool TWARCond::Matches() const {
  const TWARCondParams& p = Params;
  const TWARRowCells& cells = *cells_;
  if (p.SingleDept) {
    int dept = cells.AsInteger(mainDept_);
    // The month's own department comes first; without one the person's fixed department decides.
    if (dept <= 0)
      dept = cells.AsInteger(fixDept_);
    if (dept != p.DeptNum)
      return false;
  }
  if (!p.OUStCode.isEmpty() || !p.OUEndCode.isEmpty() || !p.OUCodePat.isEmpty()) {
    // The same fallback as for departments. Codes are compared as text, not as numbers: with the
    // limits "1" and "2", code "15" is inside, while "21" sorts after "2" and is outside.
    QString code = mainOU_ ? mainOU_->AsString() : QString();
    if (code.isEmpty() && fixOU_)
      code = fixOU_->AsString();
    if (!p.OUStCode.isEmpty() && code < p.OUStCode)
      return false;
    if (!p.OUEndCode.isEmpty() && code > p.OUEndCode)
      return false;
    if (!p.OUCodePat.isEmpty() && !WARCodeMatches(code, p.OUCodePat))
      return false;
  }
  if (ForTranses) {
    // A row without a date counts as 0 and therefore fails any start date that is set. A limit of
    // 0 leaves that side open.
    const double d = effDate_ ? double(effDate_->AsDateTime()) : 0.0;
    if (p.StDate > 0 && d < p.StDate)
      return false;
    if (p.EndDate > 0 && d > p.EndDate)
      return false;
  } else if (p.HasStMonth || p.HasEndMonth) {
    const int m = cells.AsInteger(month_);
    if (p.HasStMonth && m < p.StMonth)
      return false;
    if (p.HasEndMonth && m > p.EndMonth)
      return false;
  }
  const std::pair<const TWARCondParams::TEnumCond*, TField*> enums[] = {{&p.Enum1, enum1_}, {&p.Enum2, enum2_}};
  for (const auto& [c, f] : enums) {
    if (!c->Has)
      continue;
    // A missing or non-numeric code counts as 0: it fails a start limit but passes when only an
    // end limit is set.
    const int code = f ? f->AsString().trimmed().toInt() : 0;
    if (c->StCode > 0 && code < c->StCode)
      return false;
    if (c->EndCode > 0 && code > c->EndCode)
      return false;
  }
  // A unit or currency column missing from the source rejects the row, as the condition cannot be
  // confirmed.
  if (p.SingleUnit && (!unit_.Field || cells.AsInteger(unit_) != p.UnitNum))
    return false;
  if (p.SingleCurr && (!curr_.Field || cells.AsInteger(curr_) != p.CurrNum))
    return false;
  return true;
}

// Gives one row's contribution to the column. The result tells whether the row matched, not
// whether it had a value: a matching row with a null source returns true and leaves the value
// cleared. Exclusive columns depend on this.
bool TWARCond::Evaluate(TWARValue& v) const {
  v = TWARValue();
  if (!src_.Field || !Matches())
    return false;
  const bool isNull = cells_->IsNull(src_);
  // Nulls are not counted, so they do not pull an average down either.
  if ((Params.AggOp == waoCount || Params.AggOp == waoAvg) && !isNull)
    v.Count = 1;
  if (Params.AggOp != waoCount && !isNull) {
    // Money columns in the scale of the wage programs.
    v.Value = IsMoney ? cells_->AsNumber(src_, true) * WAmountScale : cells_->AsNumber(src_, false);
  }
  return true;
}

// Turns a sum or count into the number shown. An unknown operation returns false, and Write then
// leaves the field alone.
bool TWARCond::OutputNumber(const TWARValue& v, bool cancelling, double& number) const {
  switch (Params.AggOp) {
    case waoCount: number = v.Count; break;
    case waoAvg: number = v.Average(); break;
    case waoSum:
    case waoMax:
    case waoMin: number = double(v.Value); break;
    default: return false;
  }
  // The report shows money as the salary report does, at its stored scale;
  // the programs' scale is the sums' own.
  if (IsMoney && Params.AggOp != waoCount)
    number /= WAmountScale;
  if (cancelling)
    number = -number;
  return true;
}

// ---- columns ----

TWARCond* TWARConds::Use(const QString& srcFieldName, const QString& paramText) {
  // Built before the search, because the parameter text must be parsed to be compared; two
  // differently written texts can mean the same column.
  auto c = std::make_unique<TWARCond>(srcFieldName, forTranses_, paramText);
  for (const auto& e : items_)
    if (e->SameAs(*c))
      return e.get();
  // Numbered by position from 0, so the third distinct column is afld_2. The returned pointer
  // stays valid as columns are added, since the list holds owning pointers.
  c->OutFieldName = QStringLiteral("afld_%1").arg(items_.size());
  items_.push_back(std::move(c));
  return items_.back().get();
}

TWARCond* TWARConds::UseNamed(const QString& srcFieldName, const QString& paramText, const QString& outFieldName) {
  auto c = std::make_unique<TWARCond>(srcFieldName, forTranses_, paramText);
  // Reuse needs the same output name too, so one source with equal parameters under two names
  // gives two columns.
  for (const auto& e : items_)
    if (e->OutFieldName.compare(outFieldName, Qt::CaseInsensitive) == 0 && e->SameAs(*c))
      return e.get();
  c->OutFieldName = outFieldName;
  items_.push_back(std::move(c));
  return items_.back().get();
}

QStringList TWARConds::Prepare(const TWARContext& ctx, int mainDataState) {
  QStringList used;
  for (const auto& c : items_) {
    used << c->SrcFieldName;
    used << c->Prepare(ctx, mainDataState);
  }
  // Several columns often share a source or condition field; the list of needed fields names it
  // once.
  used.removeDuplicates();
  return used;
}

void TWARConds::Bind(TDataSet& source, TWARRowCells& cells) {
  for (const auto& c : items_)
    c->Bind(source, cells);
}

void TWARConds::BindTarget(TDataSet& report) {
  for (const auto& c : items_)
    c->BindTarget(report);
}

void TWARConds::Unbind() {
  for (const auto& c : items_)
    c->Unbind();
}

// Computes the row's values in column order, which matters for exclusive columns: they skip a row
// that an earlier column with the same source field and operation has matched. With a first column
// for department 3 and a second, exclusive one without conditions, a row of department 3 counts in
// the first only and the other rows in the second.
void TWARConds::Evaluate(TWARValues& values) {
  values.assign(items_.size(), TWARValue());
  // Cleared for each row, because an excluded column is not evaluated and would keep the last
  // row's mark.
  for (const auto& c : items_)
    c->Matched = false;
  for (size_t i = 0; i < items_.size(); ++i) {
    TWARCond& c = *items_[i];
    bool excluded = false;
    if (c.Params.Exclusive && i > 0)
      for (size_t j = 0; j < i && !excluded; ++j) {
        const TWARCond& e = *items_[j];
        excluded = e.Matched && e.Params.AggOp == c.Params.AggOp &&
                   e.SrcFieldName.compare(c.SrcFieldName, Qt::CaseInsensitive) == 0;
      }
    // An excluded column stays unmatched and so does not exclude later columns itself.
    if (!excluded)
      c.Matched = c.Evaluate(values[i]);
  }
}

// Writes the columns of one report row and returns their sum for the line. On a cancelling row the
// numbers are already negated, so the line sum is negative as well.
double TWARConds::Write(const TWARValues& values, bool cancelling) const {
  double sum = 0;
  for (size_t i = 0; i < items_.size() && i < values.size(); ++i) {
    const TWARCond& c = *items_[i];
    double n = 0;
    if (!c.TargetField() || !c.OutputNumber(values[i], cancelling, n))
      continue;
    TField* f = c.TargetField();
    // The output field may be read-only for the user; this is lifted for the write only.
    const bool ro = f->ReadOnly;
    f->ReadOnly = false;
    if (c.Params.AggOp == waoCount)
      f->SetAsInteger(int(n));
    else
      f->SetAsFloat(n);
    f->ReadOnly = ro;
    if (!c.Params.DontUseInRecSum)
      sum += n;
  }
  return sum;
}

// Adds one group's values to another's, each by its column's operation. A shorter target is grown
// first.
void TWARConds::Accumulate(const TWARValues& source, TWARValues& target) const {
  if (target.size() < source.size())
    target.resize(source.size());
  for (size_t i = 0; i < items_.size() && i < source.size(); ++i)
    WARAccumulate(items_[i]->Params.AggOp, source[i], target[i]);
}

// ---- levels ----

TWARLevelBind::TWARLevelBind(const TWARLevel& level, bool forTranses, const TWARContext& ctx)
    : Level(level), ForTranses(forTranses), ctx_(ctx) {}

QString TWARLevelBind::GetCaption() const {
  switch (Level.Kind) {
    case walEnum:
    case walEnumAcc:
    case walEnumDet: {
      const TWFieldDef* f = ctx_.FindField ? ctx_.FindField(Level.EnumWFC, Level.EnumFieldNum) : nullptr;
      // An unknown field gives the message itself as the caption, so a list of levels can still be
      // shown.
      if (!f)
        return warText(SWAREnumFieldNotFound);
      QString s = FormatV(QStringLiteral("%s (%s)"), f->Name, warGroupAbbrev(Level.EnumWFC));
      if (Level.Kind == walEnumAcc)
        s = warText("حساب ") + s;
      else if (Level.Kind == walEnumDet)
        s = warText("تفصيلي ") + s;
      return s;
    }
    case walMonth: return warText("ماه و سال");
    case walYear: return warText("سال");
    case walDept: return warText("بخش");
    case walOrgUnit:
      return warText("واحد سازماني ") +
             (Level.OUMode == 0 ? warText("عملياتي") : FormatV(warText("سطح %d"), Level.OULevel));
    case walIC: return FormatV(warText("مرکز مصرف کالا يا انجام خدمات (%s)"), warGroupAbbrev(1));
    case walFixDet: return FormatV(warText("تفصيلي (%s)"), warGroupAbbrev(1));
    case walFix: return warText("پرسنل");
    default: return QString();
  }
}

QString TWARLevelBind::GetDescription() const {
  QString s = Level.HideNulls ? warText(SWARLevelHideNullsDesc) : QString();
  if (Level.HideKindStr) {
    if (!s.isEmpty())
      s += QStringLiteral(" / ");
    s += warText(SWARLevelHideKindStrDesc);
  }
  return s;
}

// Takes the column name for field number 0 and drops its last character; SourceColumns then
// appends the real number and "AccKey" or "DetKey".
QString TWARLevelBind::enumPrefix() const { return WFieldColName(Level.EnumWFC, 0, 0).chopped(1); }

// The order is a contract with Bind, which picks columns by position: key, code, name, other name.
// For departments and units of salary rows, places 4 to 7 hold the same four of the person's fixed
// data and place 8 is mi_Key, which decides between the two sets.
QStringList TWARLevelBind::SourceColumns() const {
  const int g = Level.EnumWFC, n = Level.EnumFieldNum;
  switch (Level.Kind) {
    case walEnum:
      return {WFieldColName(g, n, 0), WFieldColName(g, n, 1), WFieldColName(g, n, 2), WFieldColName(g, n, 5)};
    case walEnumAcc:
      return {QStringLiteral("%1%2AccKey").arg(enumPrefix()).arg(n), WFieldColName(g, n, 7), WFieldColName(g, n, 8),
              WFieldColName(g, n, 9)};
    case walEnumDet:
      return {QStringLiteral("%1%2DetKey").arg(enumPrefix()).arg(n), WFieldColName(g, n, 10), WFieldColName(g, n, 11),
              WFieldColName(g, n, 12)};
    case walMonth:
    case walYear: return {ForTranses ? QStringLiteral("wtr_EffDate") : QStringLiteral("mi_Month")};
    case walDept: {
      QStringList fix = {QStringLiteral("fi_Dept"), QStringLiteral("fi_DeptCode"), QStringLiteral("fi_DeptName"),
                         QStringLiteral("fi_DeptOName")};
      if (ForTranses)
        return fix;
      return QStringList{QStringLiteral("mi_Dept"), QStringLiteral("mi_DeptCode"), QStringLiteral("mi_DeptName"),
                         QStringLiteral("mi_DeptOName")} +
             fix + QStringList{QStringLiteral("mi_Key")};
    }
    case walOrgUnit: {
      QStringList fix = {QStringLiteral("fi_OrgUnitKey"), QStringLiteral("fi_OrgUnitCode"),
                         QStringLiteral("fi_OrgUnitName"), QStringLiteral("fi_OrgUnitOName")};
      if (ForTranses)
        return fix;
      return QStringList{QStringLiteral("mi_OrgUnitKey"), QStringLiteral("mi_OrgUnitCode"),
                         QStringLiteral("mi_OrgUnitName"), QStringLiteral("mi_OrgUnitOName")} +
             fix + QStringList{QStringLiteral("mi_Key")};
    }
    case walIC:
      return {QStringLiteral("fi_ICKey"), QStringLiteral("fi_ICCode"), QStringLiteral("fi_ICName"),
              QStringLiteral("fi_ICOName")};
    case walFixDet:
      return {QStringLiteral("fi_DetKey"), QStringLiteral("ab_DetCode_Fix"), QStringLiteral("ab_DetName_Fix"),
              QStringLiteral("ab_DetOName_Fix")};
    case walFix:
      return {QStringLiteral("fi_Key"), QStringLiteral("fi_Num"), QStringLiteral("fi_Surname_Name"),
              QStringLiteral("fi_OSurname")};
    default: return {};
  }
}

// Sorts by code and not by key, so groups appear in code order. A year sorts by its month or date,
// since the months of one year then stand together. For salary rows the fixed code stands in where
// the monthly one is null.
QString TWARLevelBind::SortExpression() const {
  const int g = Level.EnumWFC, n = Level.EnumFieldNum;
  switch (Level.Kind) {
    case walEnum: return WFieldColName(g, n, 1);
    case walEnumAcc: return WFieldColName(g, n, 7);
    case walEnumDet: return WFieldColName(g, n, 10);
    case walMonth:
    case walYear: return ForTranses ? QStringLiteral("wtr_EffDate") : QStringLiteral("mi_Month");
    case walDept:
      return ForTranses ? QStringLiteral("fi_DeptCode") : QStringLiteral("IsNull(DptMA.dpt_Code, DptFI.dpt_Code)");
    case walOrgUnit:
      return ForTranses ? QStringLiteral("fi_OrgUnitCode") : QStringLiteral("IsNull(OUMA.ou_Code, OUFI.ou_Code)");
    case walIC: return QStringLiteral("fi_ICCode");
    case walFixDet: return QStringLiteral("ab_DetCode_Fix");
    case walFix: return QStringLiteral("fi_Num");
    default: return QString();
  }
}

// An empty text means the level sets no condition.
QString TWARLevelBind::NotNullCondition() const {
  const int g = Level.EnumWFC, n = Level.EnumFieldNum;
  const QString notNull = QStringLiteral("%1 is not null");
  switch (Level.Kind) {
    case walEnum:
      // Group 5 is tested through groups 3 and 4 and keeps rows where the two differ, with null as
      // 0: 7 against null stays, 7 against 7 goes.
      if (g == 5)
        return FormatV(QStringLiteral("IsNull(%s, 0) <> IsNull(%s, 0)"), WFieldColName(3, n, 0),
                       WFieldColName(4, n, 0));
      return notNull.arg(WFieldColName(g, n, 0));
    case walEnumAcc:
    case walEnumDet:
      return notNull.arg(FormatV(QStringLiteral("EN%s%d.%s"), WFieldGroupCode(g), n,
                                 Level.Kind == walEnumAcc ? QStringLiteral("en_AccKey") : QStringLiteral("en_DetKey")));
    case walMonth:
    case walYear: return ForTranses ? QString() : notNull.arg(QStringLiteral("mi_Key"));
    case walIC: return notNull.arg(QStringLiteral("fi_ICKey"));
    case walFixDet: return notNull.arg(QStringLiteral("fi_DetKey"));
    default: return QString();
  }
}

// Makes sure the source definition has the columns this level reads, adding those that can be
// derived and raising for the others. It must run before the source is opened.
void TWARLevelBind::CompleteSrcTables(TDataSetDef& def) const {
  auto need = [&def](const QString& name) {
    TDDField* f = def.FindField(name);
    if (!f)
      throw Exception(FormatV(QString::fromLatin1(SWARFieldNotFound), name));
    return f;
  };
  const QStringList cols = SourceColumns();
  for (int i = 0; i < cols.size(); ++i) {
    // The key must be added before the check at the end of the loop, which would otherwise raise
    // for it.
    if ((Level.Kind == walEnumAcc || Level.Kind == walEnumDet) && i == 0 && !def.FindField(cols[0])) {
      // The account or detail key of the member, as its code is joined.
      const TDDField* code = need(WFieldColName(Level.EnumWFC, Level.EnumFieldNum, 1));
      TDDField* key = def.Fields()->Add();
      // Copying the code column keeps its table join, so only the selected column changes: an
      // expression ending in en_Code reads en_AccKey or en_DetKey instead.
      key->Assign(code);
      key->FieldName = cols[0];
      key->Desc = cols[0];
      // The copied handlers were made for the code's text and are removed from the integer key.
      key->OnGetText = {};
      key->OnSetText = {};
      key->OnValidate = {};
      key->OnChange = {};
      key->OnEditBtnClick = {};
      key->SetEditStyle(desSimple);
      key->UsageCtrl = ducNone;
      key->SQLExpr = QString(code->SQLExpr)
                         .replace(QLatin1String("en_Code"),
                                  Level.Kind == walEnumAcc ? QLatin1String("en_AccKey") : QLatin1String("en_DetKey"));
      key->SetDataType(dftInteger);
    }
    need(cols[i])->AlwaysUsed = true;
  }
  // Level and parent are needed only to climb to a fixed unit level. They are added together, so
  // finding the first one means an earlier level has already added them.
  if (Level.Kind == walOrgUnit && Level.OUMode != 0 && !def.FindField(QStringLiteral("fi_OrgUnitLevel"))) {
    auto add = [&def](const char* name, const char* expr, const char* join) {
      TDDField* f = def.Fields()->Add();
      f->FieldName = QLatin1String(name);
      f->Desc = f->FieldName;
      f->SetDataType(dftInteger);
      f->SQLExpr = QLatin1String(expr);
      f->SetJoinTableName(QLatin1String(join));
      f->UsageCtrl = ducNone;
      f->ReadOnly = true;
      f->AlwaysUsed = true;
    };
    add("fi_OrgUnitLevel", "OUFI.ou_Level", "_WOrgUnits OUFI");
    add("fi_OrgUnitParentKey", "OUFI.ou_ParentKey", "_WOrgUnits OUFI");
    if (!ForTranses) {
      add("mi_OrgUnitLevel", "OUMA.ou_Level", "_WOrgUnits OUMA");
      add("mi_OrgUnitParentKey", "OUMA.ou_ParentKey", "_WOrgUnits OUMA");
    }
  }
}

void TWARLevelBind::Bind(TDataSet& source, TWARRowCells& cells, TTreeAccess* ouTree, const TWARTextsByKey* texts) {
  cells_ = &cells;
  texts_ = texts;
  const QStringList cols = SourceColumns();
  // Beyond the end of the list, or for a column the source does not have, the field is null.
  auto f = [&](int i) { return i < cols.size() ? source.FindField(cols[i]) : nullptr; };
  key_ = cells.Cell(f(0)), code_ = f(1), name_ = f(2), oname_ = f(3);
  if (!ForTranses && (Level.Kind == walDept || Level.Kind == walOrgUnit)) {
    fkey_ = cells.Cell(f(4)), fcode_ = f(5), fname_ = f(6), foname_ = f(7), mainKey_ = cells.Cell(f(8));
  } else if (Level.Kind == walDept || Level.Kind == walOrgUnit) {
    fkey_ = key_, fcode_ = code_, fname_ = name_, foname_ = oname_;
  }
  // Without a tree the level uses the row's own unit, also when a fixed unit level is set.
  tree_ = Level.Kind == walOrgUnit && Level.OUMode != 0 ? ouTree : nullptr;
  if (tree_) {
    fouLevel_ = cells.Cell(source.FindField(QStringLiteral("fi_OrgUnitLevel")));
    fouParent_ = cells.Cell(source.FindField(QStringLiteral("fi_OrgUnitParentKey")));
    ouLevel_ = ForTranses ? fouLevel_ : cells.Cell(source.FindField(QStringLiteral("mi_OrgUnitLevel")));
    ouParent_ = ForTranses ? fouParent_ : cells.Cell(source.FindField(QStringLiteral("mi_OrgUnitParentKey")));
  }
}

void TWARLevelBind::Unbind() {
  cells_ = nullptr;
  texts_ = nullptr;
  key_ = fkey_ = mainKey_ = ouLevel_ = ouParent_ = fouLevel_ = fouParent_ = TWARCell();
  code_ = name_ = oname_ = fcode_ = fname_ = foname_ = nullptr;
  tree_ = nullptr;
}

// Numbers years without a zero, like the months: months 1 to 12 give 1 and 13 gives 2; months -1
// to -12 give -1 and -13 gives -2.
int TWARLevelBind::YearIndexOf(int m) { return m >= 1 ? (m - 1) / 12 + 1 : -((-m - 1) / 12) - 1; }

QString TWARLevelBind::YearText(int yearIndex, const TWARContext& ctx) {
  // Positive indexes start at the base year itself, hence the 1 taken off. With a base year of
  // 1400, index 1 is 1400, 2 is 1401 and -1 is 1399.
  const int year = yearIndex + ctx.WBaseYear - (yearIndex > 0 ? 1 : 0);
  // Invisible direction marks: left-to-right first, and right-to-left as well for the solar
  // calendar.
  QString s(QChar(0x200E));
  if (ctx.SolarCalendar)
    s += QChar(0x200F);
  // A wage year that starts within a calendar year spans two of them: 1400 is shown as "1400-01".
  if (ctx.WBaseMonth != 0)
    s += QStringLiteral("%1-%2").arg(year).arg(QString::number(year + 1).right(2));
  else
    s += QString::number(year);
  return s;
}

void TWARLevelBind::GetValue(int& key, QString& code, QString& name, QString& oname) const {
  GetValue(key, code, name, oname, true);
}

// Finds the current row's group on this level. Key 0 with empty texts means the row has none. With
// texts false only the key is worked out, which the calculator does for each row; the key must
// come out the same either way, or groups would break wrongly.
void TWARLevelBind::GetValue(int& key, QString& code, QString& name, QString& oname, bool texts) const {
  key = 0;
  code.clear();
  name.clear();
  oname.clear();
  const TWARRowCells& cells = *cells_;
  if (Level.Kind == walMonth || Level.Kind == walYear) {
    int m = 0;
    if (!cells.IsNull(key_))
      m = ForTranses ? (ctx_.MonthOfDate ? ctx_.MonthOfDate(key_.Field->AsDateTime()) : 0) : cells.AsInteger(key_);
    // Month 0 does not exist, so it means no month and must not reach YearIndexOf.
    if (m == 0)
      return;
    if (Level.Kind == walMonth) {
      key = m;
      if (texts)
        name = ctx_.MonthText ? ctx_.MonthText(m) : QString::number(m);
    } else {
      key = YearIndexOf(m);
      if (texts)
        name = YearText(key, ctx_);
    }
    return;
  }
  const TWARCell *k = &key_, *lvl = &ouLevel_, *par = &ouParent_;
  TField *c = code_, *n = name_, *o = oname_;
  // Without a monthly record the whole set is switched to the fixed data, so that key, texts,
  // level and parent belong to one unit. The choice rests on mi_Key: a monthly record without a
  // department gives no group and does not fall back.
  if (!ForTranses && (Level.Kind == walDept || Level.Kind == walOrgUnit) && !(cells.AsInteger(mainKey_) > 0)) {
    k = &fkey_, c = fcode_, n = fname_, o = foname_, lvl = &fouLevel_, par = &fouParent_;
  }
  key = cells.IsNull(*k) ? 0 : cells.AsInteger(*k);
  if (key <= 0) {
    key = 0;
    return;
  }
  // Only a unit below the wanted level is replaced by its ancestor. With level 3 wanted, a unit of
  // level 5 climbs through its parent to level 3, while units of levels 2 and 3 stand for
  // themselves.
  if (tree_ && lvl->Field && Level.OULevel < cells.AsInteger(*lvl)) {
    const TTreeAccessInf* a = par->Field ? tree_->GetData(cells.AsInteger(*par), Level.OULevel) : nullptr;
    // No ancestor found: the row joins the group without a unit and does not keep its own, deeper
    // unit.
    if (!a) {
      key = 0;
      return;
    }
    key = a->Key;
    if (texts) {
      code = a->Code;
      name = a->Name;
      oname = a->OtherName;
    }
    return;
  }
  if (!texts)
    return;
  // The separate texts replace those of the row. A key missing from them keeps its group, with
  // empty texts.
  if (texts_) {
    if (const TWARGroupTexts* t = texts_->Find(key)) {
      code = t->Code;
      name = t->Name;
      oname = t->OName;
    }
    return;
  }
  code = c ? c->AsString() : QString();
  name = n ? n->AsString() : QString();
  oname = o ? o->AsString() : QString();
}

// ---- organisation-unit tree ----

TDataSet* TWOUAccess::GetDataSet() { return ds_; }

// Only units with a positive ou_CDC are read, so others are not found as ancestors. The dataset is
// closed before its command changes, and old parameters are cleared because Execute passes the
// application's request dataset, which serves other queries too.
void TWOUAccess::PrepareQuery() {
  ds_->Close();
  ds_->CommandText =
      QStringLiteral("ou_Key, ou_Code, ou_Name, ou_OName, ou_Level from _WOrgUnits where ou_CDC > 0 order by ou_Code");
  ds_->Params().Clear();
}
