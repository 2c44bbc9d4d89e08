/*
 * Turns payroll field definitions into the columns and SQL joins of a dataset definition, and
 * keeps the linked columns in step while a user edits. The Add methods of TWDataSetDef walk a
 * field manager, make a column with NewField and pass it to TWDDField::Setup, which derives its
 * name, table, range and type. Enum and unit columns then append companion columns and joins to
 * the same definition. When a key changes, the handlers check it and refresh those companions. The
 * back-pay subquery and the run-time mode rewrite joins and columns that exist already, so they
 * come after the columns and joins are added.
 */
#include "payroll/runtime/ui/WDataSetDef.h"

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/ForcedField.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/language/WSymbols.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Registry.h"

#include <mutex>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The chooser lives in a function-local static, made at first use, so that it can be registered at
// start-up whatever the order in which source files are initialised. The reference lets the setter
// assign to it.
TWEnumMemberChooser& memberChooser() {
  static TWEnumMemberChooser chooser;
  return chooser;
}
// Callers test both the function and the dataset it returns for an enum group; with either one
// empty they do without a list, and EnumCodeSetText falls back to a query.
TWEnumMemberList& memberList() {
  static TWEnumMemberList list;
  return list;
}

// Right-to-left mark, put before a Latin code or a description so that it keeps its place in a
// Persian caption.
const QChar RLM(0x200F);

// The definition a main field with a reference answers its range from;
// nullptr for a main field without one (it has no range).
const TWFieldDef* rangeSource(const TWFieldDef* d, int group) {
  // Groups 1, 2 and 7, and those outside 1 to 9, use the definition's own bounds; the remaining
  // groups go on to the reference check.
  if (group < 3 || group > 9 || group == 7)
    return d;
  const auto* m = dynamic_cast<const TWMainFieldDef*>(d);
  if (!m)
    return d;
  return m->IsRefField() ? m->RefDef() : nullptr;
}

bool isDateType(int t) { return t == wdtDate || t == wdtTime || t == wdtDateTime; }

// "(case when DM is null then MA ...)" or "(IsNull(MA, 0) - IsNull(DM, 0))".
QString oldValueExpr(const TWFieldDef* d) {
  // For dates a null DM leaves MA as it is, a null MA counts as -2, and a difference of exactly -2
  // reads as null. With MA 100 and DM 30 the old value is 70; with MA 100 and DM 102 it is null.
  const QString ma = WFieldColName(wrkMain, d->Num, 0);
  const QString dm = WFieldColName(wrkMainDiff, d->Num, 0);
  if (d->DataType == wdtDate || d->DataType == wdtDateTime)
    return QStringLiteral("(case when %1 is null then %2 when %2 is null then -%1 - 2 else NullIf(%2 - %1, -2) end)")
        .arg(dm, ma);
  // Here a null counts as 0 on both sides. Equal values give 0 for a number but null for a time,
  // so an old time of zero shows as empty.
  const QString e = QStringLiteral("(IsNull(%1, 0) - IsNull(%2, 0))").arg(ma, dm);
  return d->DataType == wdtTime ? QStringLiteral("NullIf(%1, 0)").arg(e) : e;
}

// Integer pick-list lines: "{10} a" has the value 10, a line without braces
// the previous value plus 1 (the first 1).
void intPickList(const QString& text, TStrings* captions, TStrings* values) {
  // The lines "{10} a", "b", "{5} c" give the values 10, 11 and 5: an explicit number restarts the
  // count, upwards or downwards.
  TStringList lines;
  lines.SetText(text);
  int value = 0;
  for (int i = 0; i < lines.Count(); ++i) {
    QString line = lines[i];
    const int open = line.indexOf(QLatin1Char('{'));
    const int close = line.indexOf(QLatin1Char('}'));
    bool parsed = false;
    if (open >= 0 && close >= 0) {
      const int n = line.mid(open + 1, close - open - 1).trimmed().toInt(&parsed);
      // The braces are cut off even when their content is no number, so "{x} a" becomes the
      // caption "a" and takes the next value in the count.
      line = line.mid(close + 1).trimmed();
      if (parsed)
        value = n;
    }
    if (!parsed)
      ++value;
    // Captions and values are added in pairs, because a caption finds its value by its position.
    captions->Add(line);
    values->Add(QString::number(value));
  }
}

// The editor's typed code: a number edit's number, a code edit's code, else
// the field's text.
QString typedCode(TObject* sender, TField* field) {
  if (auto* num = dynamic_cast<IZfdNumEditor*>(sender))
    return QString::number(num->GetAsInteger());
  if (auto* code = dynamic_cast<IZfdCodeEditor*>(sender))
    return code->GetCode();
  return field ? field->AsString() : QString();
}

// Sets a flag for the length of a scope and puts back its earlier value rather than false, so a
// nested use does not switch off the outer one. The destructor also runs when a validation throws.
struct TFlagOn {
  bool& flag;
  bool old;
  explicit TFlagOn(bool& f) : flag(f), old(f) { flag = true; }
  ~TFlagOn() { flag = old; }
};

}  // namespace

void SetWEnumMemberChooser(TWEnumMemberChooser chooser) { memberChooser() = std::move(chooser); }
const TWEnumMemberChooser& WEnumMemberChooser() { return memberChooser(); }
void SetWEnumMemberList(TWEnumMemberList list) { memberList() = std::move(list); }

// Kind 12 of the events reads from "_WTransInf12". The difference and old-value groups share
// "_BPSQ", the subquery that setBPSubQuery writes. A group without a table here answers an empty
// name.
QString WDDTableNameOf(int group, int transKindKey, bool useTmpMain) {
  switch (group) {
    case wrkFix:
    case wrkWR: return QStringLiteral("_WFixInf");
    case wrkMain: return useTmpMain ? QString::fromLatin1(SWTmpMainTable) : QStringLiteral("_WMainInf");
    case wrkMainDiff:
    case wrkMainOther: return QStringLiteral("_BPSQ");
    case wrkTrans: return QStringLiteral("_WTransInf%1").arg(transKindKey);
    case wrkBPInf: return QStringLiteral("_WBPInf");
    case wrkBPWRInf: return QStringLiteral("_WBPWRInf");
    default: return QString();
  }
}

// The prefixes stand in the order of the group numbers, with group 1 at index 0, so a renumbered
// group needs its prefix moved too. Other groups get an empty string and GetCaption leaves the
// prefix out.
QString WDDGroupCaptionPrefix(int group) {
  static const char* const prefixes[] = {"پپ", "مم", "حج", "حت", "حق", "اح", "رخداد", "سم", "کم"};
  return group >= 1 && group <= 9 ? u(prefixes[group - 1]) : QString();
}

// ---- TWDDField ----

VIVUR_DEFINE_CLASS(TWDDField, TDDField, nullptr, [](auto&) {})

TWDDField::TWDDField(TCollection* collection) : TDDField(collection) {}

// The cast is unchecked: a TWDDField has to sit in the collection of a TWDataSetDef.
TWDataSetDef* TWDDField::GetDataSetDef() const { return static_cast<TWDataSetDef*>(TDDField::GetDataSetDef()); }

// LookupFields is left out on purpose of this copy, since its pointers lead to columns of the
// source's definition; TWDataSetDef::Assign translates them afterwards. FieldDef is copied as a
// pointer, so the field definition must outlive both columns.
void TWDDField::Assign(const TPersistent* source) {
  TDDField::Assign(source);
  if (auto* s = dynamic_cast<const TWDDField*>(source)) {
    Group = s->Group;
    VarNum = s->VarNum;
    SubKind = s->SubKind;
    FieldDef = s->FieldDef;
    Editable = s->Editable;
    OnBaseTable = s->OnBaseTable;
    UseTmpMain = s->UseTmpMain;
    LookupTable = s->LookupTable;
    MustEnter = s->MustEnter;
    TransKindKey = s->TransKindKey;
  }
}

// A main field with number 12 gives "NM12", and its difference "DM12". Groups without a letter
// code answer an empty string, and the caption then ends after the name.
QString TWDDField::GetShortCode() const {
  const int n = FieldDef ? FieldDef->Num : VarNum;
  const char* code = nullptr;
  switch (Group) {
    case wrkFix: code = "FI"; break;
    case wrkWR: code = "WR"; break;
    case wrkMain:
    case wrkBPWRInf: code = "NM"; break;
    case wrkMainDiff: code = "DM"; break;
    case wrkMainOther: code = "OM"; break;
    case wrkMainRef: code = "MA"; break;
    case wrkTrans: code = "TR"; break;
    default: return QString();
  }
  return QLatin1String(code) + QString::number(n);
}

// Puts together prefix, name and short code, as in "prefix: name - NM12". Setup calls it only
// after FieldDef and SubKind are set, because both go into the text.
QString TWDDField::GetCaption() const {
  QString caption = WFieldColCaption(SubKind, FieldDef ? FieldDef->Name : QString());
  const QString prefix = WDDGroupCaptionPrefix(Group);
  if (!prefix.isEmpty())
    caption = prefix + QStringLiteral(": ") + caption;
  const QString code = GetShortCode();
  if (!code.isEmpty())
    caption += QStringLiteral(" - ") + RLM + code;
  return caption;
}

// The SQL that a lookup join compares its key with: the computed old value for that group, else
// the column's own expression when it has one, else the plain column name.
QString TWDDField::valueExpr(const TWFieldDef* d) const {
  if (Group == wrkMainOther)
    return oldValueExpr(d);
  if (!SQLExpr.isEmpty())
    return SQLExpr;
  return FieldName;
}

// NewField must have set Group, Editable, OnBaseTable and UseTmpMain before this runs, and d must
// not be null. Kind 0 is the value column; the other kinds are its companions, for which the
// caller fills in type and expression afterwards.
void TWDDField::Setup(const TWFieldDef* d, int s) {
  FieldDef = d;
  SubKind = s;
  // The event kind is taken over before the table name is formed below, since that name ends with
  // it.
  if (Group == wrkTrans)
    if (const auto* t = dynamic_cast<const TWTransFieldDef*>(d))
      TransKindKey = t->TransKindKey;
  Desc = GetCaption();
  SetKind(dfkData);
  FieldName = WFieldColName(Group, d->Num, s);
  // The spreadsheet name keeps what follows the first eight characters of the field name, so it
  // depends on the length of the prefix WFieldColName gives this group.
  if (Group == wrkBPWRInf)
    XL_ColName = QStringLiteral("BPWR") + FieldName.mid(8);
  ReadOnly = !Editable;
  if (ReadOnly)
    ProviderFlags = TProviderFlags();
  // Only the value and its lookup column belong to the group's own table. Other companions read
  // from a lookup table and are given that join by setupEnum or setupUnit.
  if (!OnBaseTable && (s == 0 || s == 3))
    SetJoinTableName(WDDTableNameOf(Group, TransKindKey, UseTmpMain));
  // Companions stop here. Without this return each of them would reach setupByType and append
  // companions of its own without end.
  if (s != 0)
    return;
  // A column the user has to fill must be present in the dataset even when nothing else on the
  // screen reads it.
  if (Editable && !d->GetNullable()) {
    MustEnter = true;
    AlwaysUsed = true;
  }
  if (UseTmpMain && Group == wrkFix)
    if (const auto* f = dynamic_cast<const TWFixFieldDef*>(d); f && f->Kind == 2)
      SQLExpr = QStringLiteral("%1.%2").arg(QLatin1String(SWTmpMainTable), FieldName);
  // The run-time group gets a placeholder expression that SetRunTimeMode later replaces with the
  // current value, the difference or the old value.
  if (Group == wrkMainRef)
    SQLExpr = QString::fromLatin1(SWRunTime);
  else if (Group == wrkMainOther)
    SQLExpr = oldValueExpr(d);
  if (Editable)
    setupRange(d);
  // Comes last because the enum and unit branches build their joins from FieldName, the join table
  // name and SQLExpr, all settled above.
  setupByType(d);
}

// Called for editable value columns only. A reference field takes the bounds of the definition it
// refers to, and a main field without a reference keeps no range.
void TWDDField::setupRange(const TWFieldDef* d) {
  const TWFieldDef* r = rangeSource(d, Group);
  if (!r)
    return;
  TDDFieldRangeInf* ri = RangeInf();
  // Control 1 is a lower bound, 2 an upper one and 3 both. With control 2 and a maximum of 31 only
  // MaxInt is written, and the minimum keeps what it had.
  ri->RangeCtrl = TDDRangeCtrl(r->RangeCtrl & 3);
  const bool lo = r->RangeCtrl == 1 || r->RangeCtrl == 3;
  const bool hi = r->RangeCtrl == 2 || r->RangeCtrl == 3;
  // The bounds the control names, of the member that fits the type.
  auto take = [lo, hi](auto& min, const auto& fromMin, auto& max, const auto& fromMax) {
    if (lo)
      min = fromMin;
    if (hi)
      max = fromMax;
  };
  // The type comes from the column's own definition while the bounds come from r, so for a
  // reference field the members read are those of the referring field's type.
  switch (d->DataType) {
    case wdtInteger: take(ri->MinInt, r->MinInt, ri->MaxInt, r->MaxInt); break;
    case wdtFloat: take(ri->MinFloat, r->MinFloat, ri->MaxFloat, r->MaxFloat); break;
    case wdtAmount:
    case wdtCurrAmount:
    case wdtQuantity:
    case wdtFreeAmount:
      // A currency column holds the amount itself and its check compares
      // it with the bounds as they are, so the bounds go in as the user
      // defined them, for quantities as for money.
      take(ri->MinCurr, r->MinCurr, ri->MaxCurr, r->MaxCurr);
      break;
    case wdtDate:
    case wdtTime:
    case wdtDateTime: take(ri->MinDateTime, r->MinDate, ri->MaxDateTime, r->MaxDate); break;
    case wdtDuration: take(ri->MinDuration, r->MinDuration, ri->MaxDuration, r->MaxDuration); break;
    // Types without comparable bounds, such as text, have the control set above taken back.
    default: ri->RangeCtrl = drcNone; break;
  }
}

void TWDDField::setupByType(const TWFieldDef* d) {
  const bool diffOrBP = Group == wrkMainDiff || Group == wrkBPInf;
  switch (d->DataType) {
    case wdtAmount:
    case wdtCurrAmount:
    case wdtQuantity:
    case wdtFreeAmount: {
      // Four decimals and a precision of 19 match the SQL Server money type, which setBPSubQuery
      // also casts its empty amounts to.
      SetDataType(dftCurrency);
      Size = 4;
      Precision = 19;
      if (d->DataType == wdtAmount) {
        SetUnitRelation(urMainCurrBased);
      } else if (d->DataType == wdtFreeAmount) {
        SetUnitRelation(urNone);
      } else {
        // A unit field that is not loaded leaves the column without its
        // unit relation rather than naming a column that does not exist.
        const bool curr = d->DataType == wdtCurrAmount;
        const TWFieldDef* unit = curr ? d->CurrUnitField : d->AmntUnitField;
        if (!unit) {
          SetUnitRelation(urNone);
        } else {
          // The unit column is named within the same group, so an amount of the event group points
          // to the event's unit and not to the main one. Difference and back-pay columns keep the
          // relation but name no unit column.
          SetUnitRelation(curr ? urOtherCurrBased : urUnitBased);
          if (!diffOrBP)
            SetUnitIdFieldName(WFieldColName(Group, unit->Num, 0));
        }
      }
      break;
    }
    case wdtFloat: SetDataType(dftFloat); break;
    case wdtDuration: SetDataType(dftDuration); break;
    case wdtInteger: {
      SetDataType(dftInteger);
      // An integer list accepts only its own entries, because a typed caption has no number to
      // store; the text list further down also lets the user type freely.
      if (d->GetIsPickList()) {
        CanGroup = true;
        SetEditStyle(desPickListOnly);
        QString text;
        d->GetPickList(text);
        intPickList(text, PickList(), ValueList());
      }
      break;
    }
    case wdtText:
      SetDataType(dftWideString);
      Size = d->StrLen;
      if (d->GetIsPickList()) {
        SetEditStyle(desPickList);
        QString text;
        d->GetPickList(text);
        PickList()->SetText(text);
      }
      break;
    case wdtDate:
    case wdtTime:
    case wdtDateTime:
      // The difference of two dates or times is a length and not a date, so these groups hold it
      // as a float. The empty back-pay subquery casts its dates to float to match.
      if (diffOrBP) {
        SetDataType(dftFloat);
      } else {
        RelaxOnHolidays = true;
        SetDataType(d->DataType == wdtDate ? dftDate : d->DataType == wdtTime ? dftTime : dftDateTime);
      }
      break;
    case wdtEnum: setupEnum(d); break;
    case wdtCurrUnit:
    case wdtAmntUnit: setupUnit(d, d->DataType == wdtCurrUnit); break;
    default: break;
  }
}

// The handlers capture this column, so they must be bound again whenever a column is copied;
// otherwise the copy would call into its source. Companions and columns without a definition are
// left alone.
void TWDDField::bindHandlers() {
  TWDDField* self = this;
  if (!FieldDef || SubKind != 0)
    return;
  if (Editable) {
    if (FieldDef->DataType == wdtEnum)
      OnValidate = [self](TField* f) { self->EnumKeyValidate(f); };
    else if (FieldDef->DataType == wdtCurrUnit)
      OnValidate = [self](TField* f) { self->CurrUnitValidate(f); };
    else if (FieldDef->DataType == wdtAmntUnit)
      OnValidate = [self](TField* f) { self->UnitValidate(f); };
  }
  // The code column's events run on the value column, not on the code column itself. That is why
  // the handlers below read FieldDef and LookupFields of the value while their sender is the
  // code's field or editor.
  if (TWDDField* code = LookupFields[0]) {
    if (FieldDef->DataType != wdtEnum)
      return;
    code->OnEditBtnClick = [self](TObject* s) { self->EnumCodeEditBtnClick(s); };
    if (code->Editable)
      code->OnSetText = [self](TField* f, const QString& t) { self->EnumCodeSetText(f, t); };
  }
}

// The value column holds the member's integer key and is kept out of the user's sight; what the
// user reads and types are the companions made here.
void TWDDField::setupEnum(const TWFieldDef* d) {
  SetDataType(dftInteger);
  UsageCtrl = ducNone;
  if (Editable)
    AlwaysUsed = true;
  TWDataSetDef* def = GetDataSetDef();
  // A fields-only definition, a difference or a back-pay column keeps just the key: no joins,
  // companions or handlers.
  if (def->FieldsOnly || Group == wrkMainDiff || Group == wrkBPInf)
    return;
  const QString infix = WFieldGroupCode(Group);
  const bool runTime = Group == wrkMainRef;
  // The alias carries the group code and the field number, so one field present in two groups can
  // join _WEnums twice in the same statement without a clash.
  const QString alias = runTime ? QString::fromLatin1(SWRunTime) : QStringLiteral("EN%1%2").arg(infix).arg(d->Num);
  const QString accAlias = QStringLiteral("ENACC%1%2").arg(infix).arg(d->Num);
  const QString detAlias = QStringLiteral("ENDET%1%2").arg(infix).arg(d->Num);
  const QString accJoin = QStringLiteral("_Accs %1").arg(accAlias);
  const QString detJoin = QStringLiteral("_Dets %1").arg(detAlias);
  if (!runTime) {
    LookupTable = QStringLiteral("_WEnums %1").arg(alias);
    // The member's join hangs on the value's table, and the account's and the detail's joins hang
    // on the member's, which is why LookupTable is set first. All three are left outer joins, so a
    // row with no member, account or detail is still returned.
    def->AddJoin(LookupTable, QStringLiteral("%1.en_Key = %2").arg(alias, valueExpr(d)), JoinTableName(), QString(),
                 false, jkLeftOuter);
    def->AddJoin(accJoin, QStringLiteral("%1.en_AccKey = %2.acc_Key").arg(alias, accAlias), LookupTable, QString(),
                 false, jkLeftOuter);
    def->AddJoin(detJoin, QStringLiteral("%1.en_DetKey = %2.det_Key").arg(alias, detAlias), LookupTable, QString(),
                 false, jkLeftOuter);
  }
  const bool onBase = OnBaseTable, editable = Editable, tmp = UseTmpMain;
  const int group = Group;
  const QString valueName = FieldName, lookupTable = LookupTable, name = d->Name;
  TWDDField* self = this;
  // Makes one companion. Setup has to run first: it writes the name and caption but also touches
  // the provider flags and the join name, which are then overwritten here.
  auto sub = [&](int s, bool subEditable, TDDFieldDataType type, int size, const QString& expr, const QString& join) {
    TWDDField* f = def->NewField(onBase, subEditable, group, tmp);
    f->Setup(d, s);
    f->ProviderFlags = TProviderFlags();
    f->SetDataType(type);
    f->Size = size;
    f->SQLExpr = expr;
    f->SetJoinTableName(runTime ? QString() : join);
    return f;
  };
  // The places are fixed: 0 code, 1 name, 2 code with name, 3 other name, 4 to 6 the account's
  // columns, 7 to 9 the detail's. EnumKeyValidate fills them by these numbers, so both must change
  // together.
  std::array<TWDDField*, 10>& links = self->LookupFields;
  TWDDField* code = sub(1, editable, dftInteger, 0, alias + QStringLiteral(".en_Code"), lookupTable);
  code->CanGroup = true;
  code->EllipsisHint = u("انتخاب %1").arg(name);
  // An editable code opens the chooser from its cell; a read-only one offers the button only when
  // searching.
  if (editable)
    code->SetEditStyle(desEllipsis);
  else
    code->SetSrchEditStyle(desEllipsis);
  links[0] = code;
  links[1] = sub(2, false, dftWideString, 255, alias + QStringLiteral(".en_Name"), lookupTable);
  // The lookup column is made only when the group has a member list. It finds its name through the
  // key column, so it is not entered in the links that EnumKeyValidate writes.
  if (!runTime && memberList() && memberList()(d->EnumGroupKey)) {
    TWDDField* lu = def->NewField(onBase, true, group, tmp);
    lu->Setup(d, 3);
    lu->ProviderFlags = TProviderFlags();
    lu->SetKind(dfkLookUp);
    lu->SetDataType(dftWideString);
    lu->Size = 255;
    lu->KeyFields = valueName;
    lu->LookupDataSet = memberList()(d->EnumGroupKey);
    lu->LookupKeyFields = QStringLiteral("en_Key");
    lu->LookupResultField = QStringLiteral("en_Name");
    lu->Sortability = dsNever;
    lu->Searchability = dsAlways;
    lu->UsageCtrl = editable ? ducScrOnly : ducNone;
  }
  // EnumKeyValidate builds the same text by hand, "(12)  Name" with two blanks, so a change of
  // format belongs in both places.
  links[2] =
      sub(4, false, dftWideString, 255,
          QStringLiteral("(N'(' + cast(%1.en_Code as nvarchar(12)) + N')  ' + %1.en_Name)").arg(alias), lookupTable);
  links[3] = sub(5, false, dftWideString, 255, alias + QStringLiteral(".en_OName"), lookupTable);
  // The account's and the detail's three columns, the code with the
  // common definitions' picker.
  using TPick = void (TCommonDD_DM::*)(TObject*);
  // Takes three consecutive sub-kinds and three consecutive links: 7 to 9 into links 4 to 6 for
  // the account, 10 to 12 into links 7 to 9 for the detail. The picker's module is looked up at
  // the click, since it may not exist when the column is made.
  auto ledger = [&](int first, const QString& a, const char* p, const QString& join, TPick pick, size_t link) {
    TWDDField* code = sub(first, false, dftCode, 255, QStringLiteral("%1.%2_Code").arg(a, QLatin1String(p)), join);
    code->OnEditBtnClick = [pick](TObject* s) {
      if (CommonDD_DM)
        (CommonDD_DM->*pick)(s);
    };
    code->SetSrchEditStyle(desEllipsis);
    code->CanGroup = true;
    links[link] = code;
    links[link + 1] =
        sub(first + 1, false, dftWideString, 255, QStringLiteral("%1.%2_Name").arg(a, QLatin1String(p)), join);
    links[link + 2] =
        sub(first + 2, false, dftWideString, 255, QStringLiteral("%1.%2_OtherName").arg(a, QLatin1String(p)), join);
  };
  ledger(7, accAlias, "acc", accJoin, &TCommonDD_DM::acc_CodeEditBtnClick, 4);
  ledger(10, detAlias, "det", detJoin, &TCommonDD_DM::det_CodeEditBtnClick, 7);
  // Has to follow the links, because the code column's handlers are bound through LookupFields[0].
  bindHandlers();
}

// Works like setupEnum for currencies and units, but fills no LookupFields: after a change the
// companions are refreshed through the name of the joined table, kept in LookupTable.
void TWDDField::setupUnit(const TWFieldDef* d, bool currency) {
  SetDataType(dftInteger);
  UsageCtrl = ducNone;
  if (Editable)
    AlwaysUsed = true;
  TWDataSetDef* def = GetDataSetDef();
  if (def->FieldsOnly || Group == wrkMainDiff || Group == wrkBPInf)
    return;
  const QString infix = WFieldGroupCode(Group);
  const bool runTime = Group == wrkMainRef;
  const char* p = currency ? "cu" : "ut";
  const QString alias = runTime
                            ? QString::fromLatin1(SWRunTime)
                            : QStringLiteral("%1%2%3").arg(QLatin1String(currency ? "CU" : "UT"), infix).arg(d->Num);
  if (!runTime) {
    LookupTable = QStringLiteral("%1 %2").arg(QLatin1String(currency ? "_CurrUnits" : "_Units"), alias);
    def->AddJoin(LookupTable, QStringLiteral("%1.%2_Num = %3").arg(alias, QLatin1String(p), valueExpr(d)),
                 JoinTableName(), QString(), false, jkLeftOuter);
  }
  const bool onBase = OnBaseTable, editable = Editable, tmp = UseTmpMain;
  const int group = Group;
  const QString valueName = FieldName, lookupTable = LookupTable;
  auto sub = [&](int s, TDDFieldDataType type, int size, const char* column) {
    TWDDField* f = def->NewField(onBase, false, group, tmp);
    f->Setup(d, s);
    f->ProviderFlags = TProviderFlags();
    f->SetDataType(type);
    f->Size = size;
    f->SQLExpr = QStringLiteral("%1.%2_%3").arg(alias, QLatin1String(p), QLatin1String(column));
    f->SetJoinTableName(lookupTable);
    return f;
  };
  sub(1, dftInteger, 0, "Code")->CanGroup = true;
  sub(2, dftWideString, 30, "Name");
  // Without a running application the lookup column is still made, with no dataset behind it, so
  // the set of columns stays the same.
  TDataSet* list = nullptr;
  if (TAccCltApp* app = AccCltApp())
    list = currency ? static_cast<TDataSet*>(app->CurrUnitsDS()) : static_cast<TDataSet*>(app->UnitsDS());
  TWDDField* lu = def->NewField(onBase, true, group, tmp);
  lu->Setup(d, 3);
  lu->ProviderFlags = TProviderFlags();
  lu->SetKind(dfkLookUp);
  lu->SetDataType(dftWideString);
  lu->Size = 30;
  lu->KeyFields = valueName;
  lu->LookupDataSet = list;
  lu->LookupKeyFields = QStringLiteral("%1_Num").arg(QLatin1String(p));
  lu->LookupResultField = QStringLiteral("%1_Name").arg(QLatin1String(p));
  lu->Sortability = dsNever;
  lu->Searchability = dsAlways;
  lu->UsageCtrl = editable ? ducScrOnly : ducNone;
  sub(5, dftWideString, 30, "OtherName");
  sub(6, dftWideString, 30, "Abbrev");
  bindHandlers();
}

// ---- handlers ----

void TWDDField::EnumKeyValidate(TField* Sender) {
  TDataSet* ds = Sender->DataSet();
  TWDataSetDef* def = GetDataSetDef();
  // While InChange is set, EnumCodeSetText returns at once, so forcing the code column below
  // cannot start another search for a key.
  TFlagOn inChange(InChange);
  TFlagOn joinUpdate(def->InJoinUpdate);
  // The guard enables the controls again on every way out, including the exception for an unknown
  // member. Being declared last of the three, it runs while both flags are still set.
  ds->DisableControls();
  struct Enable {
    TDataSet* d;
    ~Enable() { d->EnableControls(); }
  } enable{ds};
  auto fieldOf = [ds](TWDDField* link) { return link ? ds->FindField(link->FieldName) : nullptr; };
  // A null, zero or negative key means no member: the linked columns are emptied and no query is
  // run.
  const int key = Sender->IsNull() ? 0 : Sender->AsInteger();
  if (key <= 0) {
    for (TWDDField* link : LookupFields)
      ForceFieldValue(fieldOf(link), QVariant());
    return;
  }
  // Free statements are read as written: the code-and-name text the
  // column's expression makes is made here.
  auto q = OpenWCltQuery(
      QStringLiteral("en_Code, en_Name, en_OName, acc_Key, acc_Code, acc_Name, acc_OtherName, det_Key, det_Code, "
                     "det_Name, det_OtherName from _WEnums left outer join _Accs on en_AccKey = acc_Key left outer "
                     "join _Dets on en_DetKey = det_Key where en_Key = ?"),
      {key});
  q->Open();
  if (q->RecordCount() == 0)
    throw Exception(u(SWEnumMemberNotFound));
  auto col = [&q](int i) { return q->Fields()[i]->Value(); };
  const QVariant codeName = QStringLiteral("(%1)  %2").arg(q->Fields()[0]->AsString(), q->Fields()[1]->AsString());
  // Columns 3 and 7 are the account's and the detail's keys; a null there means the outer join
  // found no row.
  const bool hasAcc = !q->Fields()[3]->IsNull();
  const bool hasDet = !q->Fields()[7]->IsNull();
  // Links 0, 1 and 3 take columns 0 to 2; the account's 4-6, the detail's 8-10.
  static constexpr int columnOf[10] = {0, 1, -1, 2, 4, 5, 6, 8, 9, 10};
  // For member 12 named "A" with a detail but no account, links 0 and 1 get 12 and "A", link 2 the
  // text "(12)  A", links 4 to 6 null, and links 7 to 9 the query's columns 8 to 10.
  for (int i = 0; i < 10; ++i) {
    const bool cleared = (i >= 4 && i <= 6 && !hasAcc) || (i >= 7 && !hasDet);
    ForceFieldValue(fieldOf(LookupFields[size_t(i)]), cleared           ? QVariant()
                                                      : columnOf[i] < 0 ? codeName
                                                                        : col(columnOf[i]));
  }
}

// Turns a typed code into the member's key and writes only the key. The code column itself is
// filled by EnumKeyValidate, which the new key sets off.
void TWDDField::EnumCodeSetText(TField* Sender, const QString& Text) {
  if (InChange || !FieldDef)
    return;
  TDataSet* ds = Sender->DataSet();
  TField* value = ds->FindField(WFieldColName(Group, FieldDef->Num, 0));
  if (!value)
    return;
  const QString typed = Text.trimmed();
  bool ok = true;
  // Empty text is looked up as code 0. Text that is no whole number skips the search, leaves the
  // key at 0 and so clears the value.
  const int code = typed.isEmpty() ? 0 : typed.toInt(&ok);
  int key = 0;
  if (ok) {
    // The list already belongs to the field's enum group, so the code alone finds the member; the
    // query has to name the group as well.
    if (TDataSet* list = memberList() ? memberList()(FieldDef->EnumGroupKey) : nullptr) {
      if (list->Locate(QStringLiteral("en_Code"), code))
        key = list->FieldByName(QStringLiteral("en_Key"))->AsInteger();
    } else {
      auto q = OpenWCltQuery(QStringLiteral("en_Key from _WEnums where en_GroupKey = ? and en_Code = ?"),
                             {FieldDef->EnumGroupKey, code});
      q->Open();
      if (q->RecordCount() > 0)
        key = q->Fields()[0]->AsInteger();
    }
  }
  if (key > 0)
    value->SetAsInteger(key);
  else
    value->Clear();
}

// Passes the present code to the chooser, which answers with a code and a key. Cancelling leaves
// everything as it was.
void TWDDField::EnumCodeEditBtnClick(TObject* Sender) {
  if (!FieldDef || !memberChooser())
    return;
  TWDDField* codeColumn = LookupFields[0];
  TField* codeField = codeColumn ? codeColumn->BoundField() : nullptr;
  bool ok = false;
  int code = typedCode(Sender, codeField).trimmed().toInt(&ok);
  if (!ok)
    code = 0;
  int key = 0;
  if (!memberChooser()(FieldDef->EnumGroupKey, u("انتخاب %1").arg(FieldDef->Name), code, key))
    return;
  // A number editor is given the chosen code and the key is not written here; other senders get
  // the key put straight into the value field.
  if (auto* num = dynamic_cast<IZfdNumEditor*>(Sender)) {
    num->SetAsInteger(code);
    return;
  }
  // When the value column has no bound field of its own, the field is looked up by name in the
  // dataset of the code column.
  TField* value = BoundField();
  if (!value && codeField)
    value = codeField->DataSet()->FindField(FieldName);
  if (!value)
    return;
  TDataSet* ds = value->DataSet();
  // A field can be written only while its record is being edited or inserted, so a browsing
  // dataset is put into edit first.
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
  value->SetAsInteger(key);
}

// Refreshes the columns of the joined unit table for the new key; a key without a row there raises
// the error, which rejects the value. Without an application object no check is made.
void TWDDField::unitValidate(TField* Sender, bool currency) {
  TFlagOn inChange(InChange);
  TAccCltApp* app = AccCltApp();
  if (!app)
    return;
  if (!app->UpdateJoinTableFields(LookupTable, QLatin1String(currency ? "cu_Num" : "ut_Num"), QString(), Sender))
    throw Exception(u(currency ? SWCurrUnitNotFound : SWUnitNotFound));
}

void TWDDField::CurrUnitValidate(TField* Sender) { unitValidate(Sender, true); }
void TWDDField::UnitValidate(TField* Sender) { unitValidate(Sender, false); }

// ---- TWDDFields ----

VIVUR_DEFINE_CLASS(TWDDFields, TDDFields, nullptr, [](auto&) {})

TWDDFields::TWDDFields(TDataSetDef* owner)
    : TDDFields(owner, TWDDField::StaticClassInfo(),
                [](TCollection* c) -> TCollectionItem* { return new TWDDField(c); }) {}

const TClassInfo& TWDDFields::FieldClass() const { return TWDDField::StaticClassInfo(); }

// ---- TWDataSetDef ----

VIVUR_DEFINE_CLASS(TWDataSetDef, TDataSetDef, nullptr, [](auto&) {})

TWDataSetDef::TWDataSetDef(TComponent* owner, TWDDMngr* mngr) : TDataSetDef(owner), mngr_(mngr) {}

// GetDataSetDef, NewField and GetItem rely on this collection holding nothing but TWDDField items.
std::unique_ptr<TDDFields> TWDataSetDef::CreateFields() { return std::make_unique<TWDDFields>(this); }

// A copy shares the manager pointer, so its list search opens the same field chooser as the
// original's.
TDataSetDef* TWDataSetDef::NewDataSetDef(TComponent* owner) const { return Create<TWDataSetDef>(owner, mngr_); }

// A definition counts as the detail when it has a master. The inherited search takes over when
// there is no manager, the manager has no such part, or its chooser answers false.
void TWDataSetDef::ShowListSearch(TObject* Sender, QChar ACh, const QString& ACaption) {
  const bool detail = MasterDataSetDef() != nullptr;
  const bool chooser = mngr_ && (detail ? mngr_->EffDetDSD() != nullptr : mngr_->Params().MstBaseGroup != 0);
  if (chooser && mngr_->ShowFieldChooser(detail, Sender, ACh, ACaption))
    return;
  TDataSetDef::ShowListSearch(Sender, ACh, ACaption);
}

void TWDataSetDef::Assign(const TPersistent* source) {
  TDataSetDef::Assign(source);
  auto* s = dynamic_cast<const TWDataSetDef*>(source);
  if (!s)
    return;
  FieldsOnly = s->FieldsOnly;
  // The copied columns still point at the source's: the links and the
  // handlers are bound again to the copy's columns at the same places.
  const int n = std::min(Fields()->Count(), s->Fields()->Count());
  for (int i = 0; i < n; ++i) {
    auto* from = dynamic_cast<const TWDDField*>(s->Fields()->GetItem(i));
    auto* to = dynamic_cast<TWDDField*>(Fields()->GetItem(i));
    if (!from || !to)
      continue;
    // Links are carried over by position: a link to the source's column 5 becomes a link to the
    // copy's column 5. This needs the inherited Assign to have copied the columns in order
    // beforehand.
    for (size_t k = 0; k < to->LookupFields.size(); ++k) {
      const TWDDField* link = from->LookupFields[k];
      const int at = link ? s->Fields()->IndexOfItem(link) : -1;
      to->LookupFields[k] =
          at >= 0 && at < Fields()->Count() ? static_cast<TWDDField*>(Fields()->GetItem(at)) : nullptr;
    }
    // Only a column that came over with handlers is bound again, so columns of a fields-only
    // definition stay without them.
    if (to->SubKind == 0 && (to->OnValidate || (to->LookupFields[0] && to->LookupFields[0]->OnEditBtnClick)))
      to->bindHandlers();
  }
}

// The four settings are written before the caller runs Setup, which reads them all. The collection
// owns the new column.
TWDDField* TWDataSetDef::NewField(bool onBaseTable, bool editable, int group, bool useTmpMain) {
  auto* f = static_cast<TWDDField*>(Fields()->Add());
  f->OnBaseTable = onBaseTable;
  f->Editable = editable;
  f->Group = group;
  f->UseTmpMain = useTmpMain;
  return f;
}

// A nested name must repeat the other join's TableName in full, alias included, as in "_WEnums"
// followed by its alias.
TDSDJoinTable* TWDataSetDef::AddJoin(const QString& tableName, const QString& joinExp, const QString& nestedJTName,
                                     const QString& tableSQL, bool alwaysJoint, TDSDJoinKind joinKind) {
  TDSDJoinTable* jt = JoinTables()->Add();
  jt->TableName = tableName;
  jt->JoinExp = joinExp;
  jt->NestedJTName = nestedJTName;
  jt->TableSQL = tableSQL;
  jt->AlwaysJoint = alwaysJoint;
  jt->JoinKind = joinKind;
  return jt;
}

// Setup may append companions, so each field's value column is followed directly by its own
// companions before the next field begins. An empty take accepts every definition.
void TWDataSetDef::addGroupFields(TWFieldMngr& mngr, int group, bool onBaseTable, bool editable, bool useTmpMain,
                                  const std::function<bool(const TWFieldDef*)>& take) {
  for (int i = 0; i < mngr.Count(); ++i) {
    const TWFieldDef* d = mngr.Items(i);
    if (take && !take(d))
      continue;
    NewField(onBaseTable, editable, group, useTmpMain)->Setup(d, 0);
  }
}

void TWDataSetDef::AddFixFields(bool onBaseTable, bool editable, bool useTmpMain) {
  addGroupFields(WCltFieldMngrs().Fix, wrkFix, onBaseTable, editable, useTmpMain);
}
void TWDataSetDef::AddWRFields(bool onBaseTable, bool editable) {
  addGroupFields(WCltFieldMngrs().WR, wrkWR, onBaseTable, editable, false);
}
void TWDataSetDef::AddMainFields(bool onBaseTable, bool editable, bool useTmpMain) {
  addGroupFields(WCltFieldMngrs().Main, wrkMain, onBaseTable, editable, useTmpMain);
}
// The main field definitions serve several groups. Only the group number differs, and Setup
// derives from it a separate name, table and expression for each.
void TWDataSetDef::AddDiffMainFields(bool onBaseTable, bool editable) {
  addGroupFields(WCltFieldMngrs().Main, wrkMainDiff, onBaseTable, editable, false);
}
void TWDataSetDef::AddOldMainFields(bool onBaseTable, bool editable) {
  addGroupFields(WCltFieldMngrs().Main, wrkMainOther, onBaseTable, editable, false);
}
void TWDataSetDef::AddRTMainFields(bool onBaseTable, bool editable) {
  addGroupFields(WCltFieldMngrs().Main, wrkMainRef, onBaseTable, editable, false);
}
void TWDataSetDef::AddBPFields(bool onBaseTable, bool editable) {
  addGroupFields(WCltFieldMngrs().Main, wrkBPInf, onBaseTable, editable, false);
}
void TWDataSetDef::AddBPWRFields(bool onBaseTable, bool editable) {
  // Only main fields with a reference kind have a column in this group.
  addGroupFields(WCltFieldMngrs().Main, wrkBPWRInf, onBaseTable, editable, false, [](const TWFieldDef* d) {
    const auto* m = dynamic_cast<const TWMainFieldDef*>(d);
    return m && m->RefKind != 0;
  });
}
void TWDataSetDef::AddTransFields(bool onBaseTable, bool editable, int transKindKey) {
  addGroupFields(WCltFieldMngrs().Trans, wrkTrans, onBaseTable, editable, false, [transKindKey](const TWFieldDef* d) {
    const auto* t = dynamic_cast<const TWTransFieldDef*>(d);
    // A kind of 0 or less takes the fields of all event kinds.
    return transKindKey <= 0 || (t && t->TransKindKey == transKindKey);
  });
}

// Makes one read-only float column per variable symbol, calculated on the client and therefore
// without provider flags or table. The definition is not cleared first, so a new program's
// variables need DeleteVarFields before them.
void TWDataSetDef::AddVarFields(const TWSymbols& symbols) {
  for (int i = 0; i < symbols.Count(); ++i) {
    const TWSymbol* sym = symbols.Items(i);
    if (sym->Tag != wstVar)
      continue;
    const int n = sym->Num;
    TWDDField* f = NewField(true, false, wrkVar, false);
    f->Desc = u("متغير ") + sym->GetTokenText();
    if (!sym->Desc.isEmpty())
      f->Desc += QStringLiteral(": ") + RLM + sym->Desc;
    f->SetKind(dfkCltIntCalc);
    f->SetDataType(dftFloat);
    f->VarNum = n;
    f->FieldName = WFieldColName(wrkVar, n, 0);
    // The tens pick the letter and the units the digit: variable 3 becomes "A3" and variable 27
    // becomes "C7".
    f->XL_ColName = QString(QChar(char16_t(u'A' + n / 10))) + QString::number(n % 10);
    f->ReadOnly = true;
    f->ProviderFlags = TProviderFlags();
  }
}

void TWDataSetDef::DeleteVarFields() {
  // Runs backwards, because deleting a column moves the later ones down by one.
  for (int i = Fields()->Count() - 1; i >= 0; --i)
    if (WFields()->GetItem(i)->Group == wrkVar)
      Fields()->Delete(i);
}

// The month limits apply only to the grouping by person; zeros mean no limit.
void TWDataSetDef::SetBPSubQueryByMain(const QString& keys, int artFilter) {
  setBPSubQuery(keys, false, 0, artFilter, 0);
}

void TWDataSetDef::SetBPSubQueryByFix(const QString& keys, int firstMonth, int artFilter, int lastMonth) {
  setBPSubQuery(keys, true, firstMonth, artFilter, lastMonth);
}

// Writes the text of the "_BPSQ" join, which must have been added before; without it nothing
// happens. A key list of "-1" stands for no run and gives a subquery with the same columns, all
// null.
void TWDataSetDef::setBPSubQuery(const QString& keys, bool byFix, int firstMonth, int artFilter, int lastMonth) {
  TDSDJoinTable* jt = FindJoinTable(QStringLiteral("_BPSQ"));
  if (!jt)
    return;
  const bool none = keys.trimmed() == QLatin1String("-1");
  // The run keys go into the text: only a list of whole numbers is taken.
  if (!none && !keys.trimmed().isEmpty()) {
    // "12, 15" passes, while "12,,15" and "12;15" raise the error, because an empty or non-numeric
    // part does not convert.
    for (const QString& k : keys.split(QLatin1Char(','))) {
      bool ok = false;
      k.trimmed().toLongLong(&ok);
      if (!ok)
        throw Exception(QStringLiteral("Sys Error: invalid back-pay run key list (TWDataSetDef)."));
    }
  }
  const QString keyColumn = byFix ? QStringLiteral("bpi_FixKey") : QStringLiteral("bpi_MainKey");
  QString sql = QStringLiteral("(select mi_DMKey = ") + (none ? QStringLiteral("NULL") : keyColumn);
  jt->JoinExp = none    ? QStringLiteral("mi_DMKey = NULL")
                : byFix ? QStringLiteral("mi_DMKey = fi_Key")
                        : QStringLiteral("mi_DMKey = mi_Key");
  const TWFieldMngr& main = WCltFieldMngrs().Main;
  // Each sum is named like the difference column Setup makes for the same field, so those columns
  // find their values by name.
  for (int i = 0; i < main.Count(); ++i) {
    const TWFieldDef* d = main.Items(i);
    sql += QStringLiteral(", %1 = ").arg(WFieldColName(wrkMainDiff, d->Num, 0));
    // The type tests go by the order of the wdt constants, so the place given to a new type
    // decides which cast its empty column gets.
    if (!none)
      sql += QStringLiteral("sum(%1)").arg(WFieldColName(wrkBPInf, d->Num, 0));
    else if (d->DataType <= wdtFreeAmount)
      sql += QStringLiteral("cast(NULL as money)");
    else if (d->DataType == wdtFloat || d->DataType >= wdtDate)
      sql += QStringLiteral("cast(NULL as float)");
    else
      sql += QStringLiteral("NULL");
  }
  // Keys "12,15" by person from month 3 give "where bpi_Month >= 3 AND bpi_BPLogKey in (12,15)
  // group by bpi_FixKey". A blank list puts no condition on the run.
  if (!none) {
    QStringList conds;
    if (byFix && firstMonth > 0)
      conds << QStringLiteral("%1 >= %2").arg(QStringLiteral("bpi_Month")).arg(firstMonth);
    if (byFix && lastMonth > 0)
      conds << QStringLiteral("%1 <= %2").arg(QStringLiteral("bpi_Month")).arg(lastMonth);
    // IsNull of the two article keys is null only when both are: filter 1 keeps rows with at least
    // one, filter 2 rows with neither, and other values keep both sorts.
    if (artFilter == 1)
      conds << QStringLiteral("IsNull(bpi_ArtKey, bpi_MainArtKey) is not null");
    else if (artFilter == 2)
      conds << QStringLiteral("IsNull(bpi_ArtKey, bpi_MainArtKey) is null");
    if (!keys.trimmed().isEmpty())
      conds << QStringLiteral("bpi_BPLogKey in (%1)").arg(keys.trimmed());
    sql += QStringLiteral(" from _WBPInf %1 group by %2")
               .arg(conds.isEmpty() ? QString() : QStringLiteral("where ") + conds.join(QStringLiteral(" AND ")),
                    keyColumn);
  }
  // The alias must stay "_BPSQ", the name under which the join is found and the columns refer to
  // it.
  sql += QStringLiteral(") _BPSQ");
  jt->TableSQL = sql;
}

// Variable columns have no FieldDef and are passed over; nullptr means the group has no such
// column.
TWDDField* TWDataSetDef::findColumn(int group, int num, int subKind) const {
  for (int i = 0; i < Fields()->Count(); ++i) {
    TWDDField* f = WFields()->GetItem(i);
    if (f->Group == group && f->SubKind == subKind && f->FieldDef && f->FieldDef->Num == num)
      return f;
  }
  return nullptr;
}

// Points the run-time columns at current values for mode 0, differences for mode 1 and old values
// for any other mode. Lookup columns of kind 3 are skipped, as they follow their key on the
// client.
void TWDataSetDef::SetRunTimeMode(int mode) {
  for (int i = 0; i < Fields()->Count(); ++i) {
    TWDDField* f = WFields()->GetItem(i);
    if (f->Group != wrkMainRef || f->SubKind == 3 || !f->FieldDef)
      continue;
    const TWFieldDef* d = f->FieldDef;
    if (f->SubKind == 0) {
      // The differences and the old values come with the back-pay join.
      f->SetJoinTableName(mode != 0 && FindJoinTable(QStringLiteral("_BPSQ")) ? QStringLiteral("_BPSQ") : QString());
      // In mode 1 units have no difference and read null. Dates get a typed null, since the
      // run-time column is a date while the difference is held as a float.
      if (mode == 0)
        f->SQLExpr = WFieldColName(wrkMain, d->Num, 0);
      else if (mode == 1)
        f->SQLExpr = d->DataType == wdtCurrUnit || d->DataType == wdtAmntUnit ? QStringLiteral("null")
                     : isDateType(d->DataType)                                ? QStringLiteral("cast(null as DateTime)")
                                                                              : WFieldColName(wrkMainDiff, d->Num, 0);
      else
        f->SQLExpr = oldValueExpr(d);
      continue;
    }
    // A difference has no member or unit to name, so the companions read null, cast to the
    // column's text type where it has one.
    if (mode == 1) {
      f->SQLExpr = f->DataType() == dftString || f->DataType() == dftCode ? QStringLiteral("cast(NULL as varchar(255))")
                   : f->DataType() == dftWideString ? QStringLiteral("cast(NULL as nvarchar(255))")
                                                    : QStringLiteral("NULL");
      f->SetJoinTableName(QString());
      continue;
    }
    const int group = mode == 0 ? wrkMain : wrkMainOther;
    // The companion borrows expression and join from its twin in the main or old-value group, so
    // that group must have been added with its companions, which a fields-only definition lacks.
    const TWDDField* from = findColumn(group, d->Num, f->SubKind);
    if (!from)
      throw Exception(
          QStringLiteral("Sys Error: %1 has no column of group %2 (TWDataSetDef).").arg(f->FieldName).arg(group));
    f->SQLExpr = from->SQLExpr;
    f->SetJoinTableName(from->JoinTableName());
  }
}

void RegisterWDataSetDefClasses() {
  // Registration happens once however many callers there are; concurrent ones wait until it is
  // finished. The base definition classes are registered first.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDataDefClasses();
    RegisterClasses({&TWDataSetDef::StaticClassInfo()});
  });
}
