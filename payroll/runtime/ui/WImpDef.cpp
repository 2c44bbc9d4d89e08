/*
 * Describes how columns of an import source map to payroll fields, for four kinds of target, and
 * checks such a mapping before it is used. A base class holds the person key and the list of
 * mapped fields; the derived classes add the extra source positions of their target, and the
 * target kind selects the field manager and the column prefix. ValidateAll walks through the
 * source and the fields and ends in an abort if anything failed. BindFields then connects the
 * mapping to the columns of an actual dataset, which must be done for each dataset it is used
 * with.
 */
#include "payroll/runtime/ui/WImpDef.h"

#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "platform/data/DataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace {

QString wid(const char* s) { return QString::fromUtf8(s); }

// Class names and column prefixes of the four target kinds.
struct TWImpKindInfo {
  // Must equal the name under which the class is registered below.
  const char* ClassName;
  // Column names are this prefix followed by the field number.
  const char* Prefix;
};
// Indexed with the target kind itself, so the rows have to stay in the order of the wit constants,
// starting at witFix.
constexpr TWImpKindInfo kWImpKinds[] = {
    {"TWFixImpDef", "fi_FI"}, {"TWWRImpDef", "fi_WR"}, {"TWBPWRImpDef", "bpwri_MA"}, {"TWTRImpDef", "wtr_TR"}};

// Marked as not returning, so the compiler knows that code after a failed test, such as the use of
// `def` in ValidateField, is not reached.
[[noreturn]] void refuse(const QString& text) { throw Exception(text); }

// Yes to go on; No aborts silently.
void askGoOn(const QString& problem) {
  // An answer other than Yes raises the silent abort, including closing the dialog.
  if (ShowMessageDlg(FormatV(wid(SWImpDefAskGoOn), problem), mtError, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// Gives null when the dataset lacks the column, so an optional column does not raise.
TField* fieldOf(TDataSet& ds, const char* name) { return ds.FindField(QString::fromLatin1(name)); }

}  // namespace

// No maker function is given for this class; its items are created through GetFieldClass. The
// target's column name and data type are exposed but not stored, so WFieldNum is what identifies
// the target in a saved definition.
VIVUR_DEFINE_CLASS(TWImpDefField, TBaseImpDefField, nullptr, [](TClassBuilder<TWImpDefField>& b) {
  b.Prop("DstFieldName", TPropKind::WideString, &TWImpDefField::dstFieldName, &TWImpDefField::setDstFieldName)
      .NotStored();
  b.Prop("DataType", TPropKind::Integer, &TWImpDefField::dataType, &TWImpDefField::setDataType).NotStored();
  b.Field("WFieldNum", TPropKind::Integer, &TWImpDefField::WFieldNum).Def(0);
})

VIVUR_DEFINE_CLASS(TWBaseImpDef, TBaseImpDef, nullptr, [](TClassBuilder<TWBaseImpDef>& b) {
  // A position is kept in two forms: the index serves sources with columns, start and length serve
  // fixed text. checkSource looks at the form that fits the source kind.
  b.Field("UseCardNum", TPropKind::Boolean, &TWBaseImpDef::UseCardNum).Def(0);
  b.Field("SNSrcIndex", TPropKind::Integer, &TWBaseImpDef::SNSrcIndex).Def(0);
  b.Field("SNSrcStart", TPropKind::Integer, &TWBaseImpDef::SNSrcStart).Def(0);
  b.Field("SNSrcLen", TPropKind::Integer, &TWBaseImpDef::SNSrcLen).Def(0);
  b.Field("LastFileName", TPropKind::WideString, &TWBaseImpDef::LastFileName);
})

VIVUR_DEFINE_CLASS(TWFixImpDef, TWBaseImpDef, CreatableFactory<TWFixImpDef>(), [](TClassBuilder<TWFixImpDef>& b) {
  b.Field("HasName", TPropKind::Boolean, &TWFixImpDef::HasName).Def(0);
  b.Field("NameSrcIndex", TPropKind::Integer, &TWFixImpDef::NameSrcIndex).Def(0);
  b.Field("NameSrcStart", TPropKind::Integer, &TWFixImpDef::NameSrcStart).Def(0);
  b.Field("NameSrcLen", TPropKind::Integer, &TWFixImpDef::NameSrcLen).Def(0);
  b.Field("HasSurname", TPropKind::Boolean, &TWFixImpDef::HasSurname).Def(0);
  b.Field("SurnameSrcIndex", TPropKind::Integer, &TWFixImpDef::SurnameSrcIndex).Def(0);
  b.Field("SurnameSrcStart", TPropKind::Integer, &TWFixImpDef::SurnameSrcStart).Def(0);
  b.Field("SurnameSrcLen", TPropKind::Integer, &TWFixImpDef::SurnameSrcLen).Def(0);
})

VIVUR_DEFINE_CLASS(TWWRImpDef, TWBaseImpDef, CreatableFactory<TWWRImpDef>(), [](TClassBuilder<TWWRImpDef>&) {})

VIVUR_DEFINE_CLASS(TWBPWRImpDef, TWBaseImpDef, CreatableFactory<TWBPWRImpDef>(), [](TClassBuilder<TWBPWRImpDef>&) {})

VIVUR_DEFINE_CLASS(TWTRImpDef, TWBaseImpDef, CreatableFactory<TWTRImpDef>(), [](TClassBuilder<TWTRImpDef>& b) {
  // The same triple of index, start and length appears for date, series and number, each with a
  // flag that says whether the source supplies it.
  b.Field("HasDate", TPropKind::Boolean, &TWTRImpDef::HasDate).Def(0);
  b.Field("DateSrcIndex", TPropKind::Integer, &TWTRImpDef::DateSrcIndex).Def(0);
  b.Field("DateSrcStart", TPropKind::Integer, &TWTRImpDef::DateSrcStart).Def(0);
  b.Field("DateSrcLen", TPropKind::Integer, &TWTRImpDef::DateSrcLen).Def(0);
  b.Field("DateOrder", TPropKind::Integer, &TWTRImpDef::DateOrder).Def(0);
  b.Field("DateHasSep", TPropKind::Boolean, &TWTRImpDef::DateHasSep).Def(0);
  b.Field("FourDigitYear", TPropKind::Boolean, &TWTRImpDef::FourDigitYear).Def(0);
  b.Field("LatinDate", TPropKind::Boolean, &TWTRImpDef::LatinDate).Def(0);
  b.Field("HasSeries", TPropKind::Boolean, &TWTRImpDef::HasSeries).Def(0);
  b.Field("SeriesSrcIndex", TPropKind::Integer, &TWTRImpDef::SeriesSrcIndex).Def(0);
  b.Field("SeriesSrcStart", TPropKind::Integer, &TWTRImpDef::SeriesSrcStart).Def(0);
  b.Field("SeriesSrcLen", TPropKind::Integer, &TWTRImpDef::SeriesSrcLen).Def(0);
  b.Field("HasNum", TPropKind::Boolean, &TWTRImpDef::HasNum).Def(0);
  b.Field("NumSrcIndex", TPropKind::Integer, &TWTRImpDef::NumSrcIndex).Def(0);
  b.Field("NumSrcStart", TPropKind::Integer, &TWTRImpDef::NumSrcStart).Def(0);
  b.Field("NumSrcLen", TPropKind::Integer, &TWTRImpDef::NumSrcLen).Def(0);
})

void TWImpDefField::Assign(const TPersistent* source) {
  // The base part is copied first. A source of another class supplies no field number, so the
  // present one is kept.
  TBaseImpDefField::Assign(source);
  if (auto* s = dynamic_cast<const TWImpDefField*>(source))
    WFieldNum = s->WFieldNum;
}

// A new member has to be added here as well as to the class registration, otherwise copies lose
// it.
void TWBaseImpDef::Assign(const TPersistent* source) {
  TBaseImpDef::Assign(source);
  if (auto* s = dynamic_cast<const TWBaseImpDef*>(source)) {
    UseCardNum = s->UseCardNum;
    SNSrcIndex = s->SNSrcIndex;
    SNSrcStart = s->SNSrcStart;
    SNSrcLen = s->SNSrcLen;
    LastFileName = s->LastFileName;
  }
}

TImpDefFieldClass TWBaseImpDef::GetFieldClass() {
  // The definition's collection calls this to make new items, which is why Field(i) can be relied
  // on to be a TWImpDefField.
  return {&TWImpDefField::StaticClassInfo(), [](TCollection* c) -> TCollectionItem* { return new TWImpDefField(c); }};
}

QString TWBaseImpDef::GetInstanceTypeName() { return wid(SWImpDefTypeName); }

// Names the person key in messages according to which number identifies the person, the card
// number or the personnel number.
QString TWBaseImpDef::KeyCaption() const { return wid(UseCardNum ? SWImpDefCardNum : SWImpDefPersonNum); }

QString TWBaseImpDef::ClassNameOfKind(int kind) {
  // The range test guards the table access; a kind outside it gives an empty name.
  return kind >= witFix && kind <= witTrans ? QString::fromLatin1(kWImpKinds[kind].ClassName) : QString();
}

// The managers are shared with the rest of the program, so field numbers are checked against the
// definitions currently loaded there.
TWFieldMngr& TWBaseImpDef::FieldMngr() {
  TWCltFieldMngrs& m = WCltFieldMngrs();
  switch (GetTargetKind()) {
    case witFix: return m.Fix;
    case witWR: return m.WR;
    case witBPWR: return m.Main;
    default: return m.Trans;
  }
}

QString TWBaseImpDef::columnOf(int num) {
  // Field 12 of a personnel import gives "fi_FI12", and field 3 of an event import gives
  // "wtr_TR3".
  return QString::fromLatin1(kWImpKinds[GetTargetKind()].Prefix) + QString::number(num);
}

// Zero means "not set". In fixed text, start 11 with length 8 passes while start 11 with length 0
// is refused; for other sources the index alone counts, and start and length are ignored.
void TWBaseImpDef::checkSource(const char* caption, int index, int start, int len) const {
  if (SourceKind == iskFixedText) {
    if (start == 0 || len == 0)
      refuse(FormatV(wid(SWImpDefNoPos), wid(caption)));
  } else if (index == 0) {
    refuse(FormatV(wid(SWImpDefNoColumn), wid(caption)));
  }
}

void TWBaseImpDef::ValidateSource() {
  // Kept in a named variable because checkSource receives a pointer into these bytes, which must
  // stay alive during the call.
  const QByteArray key = KeyCaption().toUtf8();
  checkSource(key.constData(), SNSrcIndex, SNSrcStart, SNSrcLen);
}

// Raises at the first problem, in the order target number, source position, existence of the
// target, and fit with the target kind. Personnel and monthly targets have no further condition
// once the field exists.
void TWBaseImpDef::ValidateField(const TWImpDefField& f) {
  if (f.WFieldNum <= 0)
    refuse(wid(SWImpDefNoDst));
  // The condition picks the test by source kind: fixed text needs both start and length above 0,
  // other sources a positive index.
  if (SourceKind == iskFixedText ? (f.SrcStart <= 0 || f.SrcLen <= 0) : f.SrcIndex <= 0)
    refuse(wid(SWImpDefNoSrc));
  const TWFieldDef* def = FieldMngr().FindByNum(f.WFieldNum);
  if (!def)
    refuse(wid(SWImpDefDstNotFound));
  const int kind = GetTargetKind();
  if (kind == witBPWR) {
    // An import to main fields may fill just those that refer to another field.
    auto* main = dynamic_cast<const TWMainFieldDef*>(def);
    if (!main || !main->IsRefField())
      refuse(wid(SWImpDefDstNotRef));
  } else if (kind == witTrans) {
    // An event field belongs to one event kind, and it must be the kind this definition imports.
    auto* trans = dynamic_cast<const TWTransFieldDef*>(def);
    if (!trans || trans->TransKindKey != TransKindKey)
      refuse(wid(SWImpDefDstOtherKind));
  }
}

// Returns normally just when nothing failed. A Yes continues the checking so that further problems
// are shown, but it does not accept the definition.
void TWBaseImpDef::ValidateAll() {
  bool failed = false;
  try {
    ValidateSource();
  } catch (const EAbort&) {
    // A silent abort from inside the check passes on without a question. This handler has to stand
    // before the general one, which would otherwise turn it into a message.
    throw;
  } catch (const Exception& e) {
    askGoOn(e.Message);
    failed = true;
  }
  for (int i = 0; i < Fields()->Count(); ++i) {
    try {
      ValidateField(*Field(i));
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& e) {
      // Rows are numbered from 1 for the user, so the item at index 0 is reported as row 1.
      askGoOn(e.Message + FormatV(wid(SWImpDefFieldRow), i + 1));
      failed = true;
    }
  }
  // The problems have already been shown one by one, so the end is silent.
  if (failed)
    Abort();
}

void TWBaseImpDef::BindFields(TDataSet& ds) {
  for (int i = 0; i < Fields()->Count(); ++i) {
    TWImpDefField* f = Field(i);
    // Null when the dataset has no such column. The pointers belong to `ds`, so they must be bound
    // again when another dataset is used.
    f->DataSetField = ds.FindField(columnOf(f->WFieldNum));
  }
}

// Uses the same name rule as BindFields, so the columns marked here are those looked for there; a
// column missing from the definition is skipped.
void TWBaseImpDef::MarkRequiredColumns(TWDataSetDef* def) {
  for (int i = 0; i < Fields()->Count(); ++i)
    if (TDDField* f = def->FindField(columnOf(Field(i)->WFieldNum)))
      f->AlwaysUsed = true;
}

void TWFixImpDef::Assign(const TPersistent* source) {
  TWBaseImpDef::Assign(source);
  if (auto* s = dynamic_cast<const TWFixImpDef*>(source)) {
    HasName = s->HasName;
    NameSrcIndex = s->NameSrcIndex;
    NameSrcStart = s->NameSrcStart;
    NameSrcLen = s->NameSrcLen;
    HasSurname = s->HasSurname;
    SurnameSrcIndex = s->SurnameSrcIndex;
    SurnameSrcStart = s->SurnameSrcStart;
    SurnameSrcLen = s->SurnameSrcLen;
  }
}

// The person key is checked first, and the first failure hides the later ones until it is
// corrected, because ValidateAll catches one exception from this call.
void TWFixImpDef::ValidateSource() {
  TWBaseImpDef::ValidateSource();
  // The positions are checked just when the flag is on; a name that is not imported may leave them
  // at 0.
  if (HasName)
    checkSource(SWImpDefName, NameSrcIndex, NameSrcStart, NameSrcLen);
  if (HasSurname)
    checkSource(SWImpDefSurname, SurnameSrcIndex, SurnameSrcStart, SurnameSrcLen);
}

void TWFixImpDef::BindFields(TDataSet& ds) {
  TWBaseImpDef::BindFields(ds);
  // Looked up whatever the Has flags say, so a bound field does not mean that the source supplies
  // a value.
  NameField = fieldOf(ds, "fi_Name");
  SurnameField = fieldOf(ds, "fi_Surname");
}

void TWTRImpDef::Assign(const TPersistent* source) {
  TWBaseImpDef::Assign(source);
  if (auto* s = dynamic_cast<const TWTRImpDef*>(source)) {
    HasDate = s->HasDate;
    DateSrcIndex = s->DateSrcIndex;
    DateSrcStart = s->DateSrcStart;
    DateSrcLen = s->DateSrcLen;
    DateOrder = s->DateOrder;
    DateHasSep = s->DateHasSep;
    FourDigitYear = s->FourDigitYear;
    LatinDate = s->LatinDate;
    HasSeries = s->HasSeries;
    SeriesSrcIndex = s->SeriesSrcIndex;
    SeriesSrcStart = s->SeriesSrcStart;
    SeriesSrcLen = s->SeriesSrcLen;
    HasNum = s->HasNum;
    NumSrcIndex = s->NumSrcIndex;
    NumSrcStart = s->NumSrcStart;
    NumSrcLen = s->NumSrcLen;
  }
}

// Date, series and number are each optional, while the person key tested by the base class is
// required.
void TWTRImpDef::ValidateSource() {
  TWBaseImpDef::ValidateSource();
  if (HasDate)
    checkSource(SWImpDefDate, DateSrcIndex, DateSrcStart, DateSrcLen);
  if (HasSeries)
    checkSource(SWImpDefSeries, SeriesSrcIndex, SeriesSrcStart, SeriesSrcLen);
  if (HasNum)
    checkSource(SWImpDefNum, NumSrcIndex, NumSrcStart, NumSrcLen);
}

void TWTRImpDef::BindFields(TDataSet& ds) {
  TWBaseImpDef::BindFields(ds);
  // These columns have fixed names, unlike the numbered ones bound by the base class, and each
  // pointer is null when its column is absent.
  EffDateField = fieldOf(ds, "wtr_EffDate");
  SeriesField = fieldOf(ds, "wtr_Series");
  NumField = fieldOf(ds, "wtr_Num");
  ConfirmedField = fieldOf(ds, "wtr_Confirmed");
  InserterField = fieldOf(ds, "wtr_Inserter");
  FixKeyField = fieldOf(ds, "wtr_FixKey");
}
