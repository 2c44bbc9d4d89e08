/*
 * Runs a stored export method over the rows of a payroll report and writes them to a dBase or text
 * file. RunWExportCommand lets the user pick the method, then Execute builds a TWExporter and
 * calls Run. Reading the method's lines marks the report columns they need, so the report is read
 * again before the lines bind to its fields. For each row, every line puts its value in its own
 * slot of the provider, and the provider passes the slots to the file writer as one record. A
 * failed line or row stops the run before Save, though the remaining ones are still tried.
 */
#include "payroll/exchange/ui/WExporter.h"

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "fileio/BaseDBFMngr.h"
#include "fileio/ExpDefRequests.h"
#include "fileio/ui/ExpDefClient.h"
#include "fileio/ui/WExportDlg.h"
#include "payroll/exchange/ui/WExpDefsCDSFrame.h"
#include "payroll/language/WCPU.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/WaitForm.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

VIVUR_DEFINE_CLASS(TWExpFileExistsDlg, TForm, nullptr, [](TClassBuilder<TWExpFileExistsDlg>&) {})

namespace {

// The program kind of the other programs (_WOtherPrgs).
constexpr int kWexOtherPrgKind = 5;
// Prefix indexes of the wage-field columns by content type (17 to 22).
constexpr int kWexPrefixOf[] = {1, 2, 3, 5, 4, 7};
// Suffixes of coded fields: the code or the name.
constexpr int kWexCodeSuffix = 1, kWexNameSuffix = 2;

// Any answer other than Yes counts as a refusal, which callers turn into an abort or a false
// result.
bool wexAsk(const QString& question) {
  return ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

TAccCltApp& wexApp() {
  TAccCltApp* app = AccCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: no application object - in TWExporter"));
  return *app;
}

// These types have a code column and a name column in the report, so their column name needs a
// suffix; the other types get suffix 0.
bool wexCodedType(int t) { return t == wdtEnum || t == wdtCurrUnit || t == wdtAmntUnit; }

// The report columns of content types 1 to 16 and 26 to 41 (the second
// column, when there is one, is the month's own for the main kinds).
void wexSourceColumns(int content, QString& src, QString& alt) {
  // Indexed by the content type itself, with entry 0 as a filler, so the order must follow the
  // constants from wecFixNum to wecTransNum.
  static const char* const fixed[][2] = {
      {"", ""},
      {"fi_Num", ""},
      {"fi_CardNum", ""},
      {"fi_Name", ""},
      {"fi_Surname", ""},
      {"fi_OrgUnitCode", "mi_OrgUnitCode"},
      {"fi_OrgUnitName", "mi_OrgUnitName"},
      {"fi_DeptCode", "mi_DeptCode"},
      {"fi_DeptName", "mi_DeptName"},
      {"wtr_EffDate", ""},
      {"wtr_Series", ""},
      {"wtr_Num", ""},
  };
  // Indexed by the distance from wecFirstAddrBook: 16 names for the 16 types 26 to 41. A name
  // inserted in the middle would shift all those after it to the wrong type.
  static const char* const addr[] = {
      "ab_DetCode_Fix",      "ab_DetName_Fix",    "ab_SurnameFirm_Fix", "ab_Name_Fix",
      "ab_Address_Fix",      "ab_PostalCode_Fix", "ab_DocAddress_Fix",  "ab_DocPostalCode_Fix",
      "ab_EcoCode_Fix",      "ab_NationalId_Fix", "ab_NationalId2_Fix", "ab_MainPhoneNum_Fix",
      "ab_CellPhoneNum_Fix", "ab_MainFaxNum_Fix", "ab_GeoLocCode_Fix",  "ab_GeoLocName_Fix"};
  // Types outside both ranges, such as the row number or a variable, keep both names empty, and
  // ReadDefFromCDS then looks up no column for them.
  src.clear();
  alt.clear();
  if (content >= wecFixNum && content <= wecTransNum) {
    src = l1(fixed[content][0]);
    alt = l1(fixed[content][1]);
  } else if (content >= wecFirstAddrBook && content <= wecLastAddrBook) {
    src = l1(addr[content - wecFirstAddrBook]);
    // For the phone the second column is not a substitute for the first: WriteValue joins the area
    // code and the number, and chosenField leaves this type out.
    if (content == wecPhone)
      alt = QStringLiteral("ab_AreaCode_Fix");
  }
}

}  // namespace

// ============================================================== writers

TWExporter::TBaseProvider::TBaseProvider(TWExporter* owner) : Owner(owner), Values(owner->Def->Lines.size()) {}
TWExporter::TBaseProvider::~TBaseProvider() = default;

bool TWExporter::TBaseProvider::IsDateField(const TWEDLine&) { return false; }

// Without this reset, a line that writes nothing for a row, such as a program variable when there
// is no program, would repeat the previous row's value.
void TWExporter::TBaseProvider::BeginRecord() { std::fill(Values.begin(), Values.end(), TWExpValue()); }

// The slot is the line's position in Def->Lines. A value whose index lies outside the slots is
// dropped without an error.
void TWExporter::TBaseProvider::put(const TWEDLine& line, const TWExpValue& value) {
  if (line.Index >= 0 && size_t(line.Index) < Values.size())
    Values[size_t(line.Index)] = value;
}

void TWExporter::TBaseProvider::WriteNumber(const TWEDLine& line, double value) {
  put(line, TWExpValue::number(value));
}
void TWExporter::TBaseProvider::WriteText(const QString& text, const TWEDLine& line) {
  put(line, TWExpValue::text(text));
}
// The writers format dates in the solar calendar: yyyymmdd in a dBase date
// column, else the line's format; a zero date writes nothing.
void TWExporter::TBaseProvider::WriteDate(const TWEDLine& line, TDateTime value) {
  put(line, value == 0 ? TWExpValue::text(QString()) : TWExpValue::date(value));
}
void TWExporter::TBaseProvider::WriteTime(const TWEDLine& line, TDateTime value) { put(line, TWExpValue::time(value)); }
void TWExporter::TBaseProvider::WriteDateTime(const TWEDLine& line, TDateTime value) {
  put(line, value == 0 ? TWExpValue::text(QString()) : TWExpValue::dateTime(value));
}
void TWExporter::TBaseProvider::WriteDuration(const TWEDLine& line, double value) {
  put(line, TWExpValue::duration(value));
}

namespace {

// The layouts keep the order of Def->Lines, so layout n describes the value that TWEDLine n puts
// in slot n.
std::vector<TWExpLine> wexLayouts(const TWExporter::TWExpDef& def) {
  std::vector<TWExpLine> out;
  for (const auto& l : def.Lines)
    out.push_back(l->Layout());
  return out;
}

// Append is decided in CheckTargetFile, which has to run before the writer is built with this
// mode.
TWExpAppend wexAppendOf(const TWExporter& x) { return x.Append ? TWExpAppend::Append : TWExpAppend::Replace; }

}  // namespace

// A writer of the file layer behind the exporter's writer operations: each
// record's values go to it as one row, the total record's as its totals.
template <class Writer>
class TWWriterProvider : public TWExporter::TBaseProvider {
 public:
  template <class... Args>
  TWWriterProvider(TWExporter* owner, Args&&... args) : TBaseProvider(owner), writer_(std::forward<Args>(args)...) {}
  // Counts the records handed over in this run, the total record included, and not those the file
  // already held.
  int RecordCount() override { return records_; }
  void EndRecord() override {
    writer_.AddRow(Values);
    ++records_;
  }
  void EndTotalRecord() override {
    writer_.SetTotalValues(Values);
    ++records_;
  }
  void Save() override { writer_.Finish(); }

 private:
  Writer writer_;
  int records_ = 0;
};

class TWExporter::TDBFProvider : public TWWriterProvider<TWExpDBFWriter> {
 public:
  explicit TDBFProvider(TWExporter* owner)
      : TWWriterProvider(owner, owner->Def->FileName, owner->Def->CodePage, owner->Def->IsTotal != 0,
                         wexLayouts(*owner->Def), wexAppendOf(*owner)) {}
  void WriteDate(const TWEDLine& line, TDateTime value) override {
    // A zero date leaves the column blank.
    put(line, TWExpValue::date(value));
  }
  // A zero is passed on as a date-time value here, where the base class would put empty text.
  void WriteDateTime(const TWEDLine& line, TDateTime value) override { put(line, TWExpValue::dateTime(value)); }
};

// Unicode (UTF-16 with its mark) and UTF-8 text files.
class TWExporter::TTxtProvider : public TWWriterProvider<TWExpTxtWriter> {
 public:
  explicit TTxtProvider(TWExporter* owner)
      : TWWriterProvider(owner, owner->Def->FileName, owner->Def->CodePage, owner->Def->Separator, owner->Def->IsTotal,
                         wexLayouts(*owner->Def), wexAppendOf(*owner)) {}
};

// Windows-1256 and the DOS pages: the same lines in single bytes (numeric
// columns reduced to their digits, Persian text in visual order).
class TWExporter::TAnsiTxtProvider : public TTxtProvider {
 public:
  using TTxtProvider::TTxtProvider;
};

// ============================================================ the method

TWExporter::TWExpDef::TWExpDef(TWExporter* owner, int key) : Owner(owner), Key(key) {
  // Both queries return nine columns in the same positions, with a constant for what the other
  // kind lacks, because the values are read by position below. A column added to one must be added
  // to the other.
  const bool dbf = owner->IsDBF();
  const QString sql =
      dbf ? QStringLiteral(
                "ded_Code, ded_Name, ded_PrgKey, ded_FileName, ded_Vars, ded_CodePage, ded_IsTotal, 0 as x_Separator, "
                "ded_TransKindKey from _WDBFExpDefs where ded_Key = ?")
          : QStringLiteral(
                "ted_Code, ted_Name, ted_PrgKey, 0 as x_FileName, ted_Vars, ted_CodePage, ted_IsTotal, ted_Separator, "
                "ted_TransKindKey from _WTxtExpDefs where ted_Key = ?");
  auto ds = OpenWCltQuery(sql, {key});
  ds->Open();
  if (ds->IsEmpty())
    throw Exception(u8(SExpDefNotFound));
  auto col = [&](int i) { return ds->Fields()[i]; };
  Code = col(0)->AsInteger();
  Name = col(1)->AsString();
  PrgKey = col(2)->IsNull() ? 0 : col(2)->AsInteger();
  FileName = dbf ? col(3)->AsString() : QString();
  // The text as it was loaded is kept beside the parsed Vars, since StoreExportSettings passes
  // both on after the run.
  StartedVars = col(4)->AsString();
  CodePage = col(5)->AsInteger();
  // 0 writes rows only, 1 writes the total record only, and another value writes the rows followed
  // by the total. For dBase each non-zero value is reduced to 1, so a dBase method gives either
  // rows or a total.
  IsTotal = dbf ? (col(6)->AsInteger() != 0 ? 1 : 0) : col(6)->AsInteger();
  Separator = dbf ? QString() : col(7)->AsString();
  TransKindKey = col(8)->IsNull() ? 0 : col(8)->AsInteger();
  // Stored text from any user of the method: read as variables only.
  Vars = ReadExpVarsText(StartedVars);
}

// In a total-only method no record is opened, but the lines are still called, because WriteValue
// is also what adds the row to each line's sum.
void TWExporter::TWExpDef::WriteRow() {
  if (IsTotal != 1)
    Owner->Writer->BeginRecord();
  for (const auto& l : Lines)
    l->WriteValue();
  if (IsTotal != 1)
    Owner->Writer->EndRecord();
}

// To be called after the last row, when the sums are complete. It opens a fresh record, so no
// value of the last row remains in it.
void TWExporter::TWExpDef::WriteTotalRow() {
  if (IsTotal == 0)
    return;
  Owner->Writer->BeginRecord();
  for (const auto& l : Lines)
    l->WriteTotalValue();
  Owner->Writer->EndTotalRecord();
}

// ============================================================== the lines

TWExporter::TWEDLine::TWEDLine(TWExpDef* owner, int index) : Owner(owner), Index(index) {}

// Usable only between CreateWriter and EndExport; outside that span there is no writer to
// dereference.
TWExporter::TBaseProvider& TWExporter::TWEDLine::writer() const { return *Owner->Owner->Writer; }

TWExpLine TWExporter::TWEDLine::Layout() const {
  TWExpLine l;
  l.FixStr = FixStr;
  l.DecDigits = DecDigits;
  l.DateTimeDurFormat = DateTimeDurFormat;
  l.Invert = Invert;
  l.LatinDigits = LatinDigits;
  l.DstFieldNum = DstFieldNum;
  l.DstFieldIsNum = DstFieldIsNum;
  l.Width = Width;
  l.LM = LM;
  l.RM = RM;
  l.NullChar = NullChar;
  l.IsTotal = IsTotal;
  l.RightAlign = RightAlign;
  return l;
}

// Columns are read by position, so the order here must match both select lists in ReadLines. It
// has to run before BeginExport, because the columns it marks are fetched by the second read of
// the report.
void TWExporter::TWEDLine::ReadDefFromCDS(const TDataSet& ds) {
  auto col = [&](int i) { return ds.Fields()[i]; };
  auto intAt = [&](int i) { return col(i)->IsNull() ? 0 : col(i)->AsInteger(); };
  DstFieldNum = intAt(0);
  DstFieldIsNum = intAt(1) != 0;
  ContentType = intAt(2);
  // A line carries a key for each field group, but just the one that suits its content type is
  // used below.
  const int fixKey = intAt(3), wrKey = intAt(4), mainKey = intAt(5), trKey = intAt(6);
  ProgVar = intAt(7);
  ExpVar = intAt(8);
  FixStr = col(9)->AsString();
  Width = intAt(10);
  LM = intAt(11);
  RM = intAt(12);
  const QString nullChar = col(13)->AsString();
  // Reduced to a single character: an empty setting gives a space, and "ab" gives "a".
  NullChar = nullChar.isEmpty() ? QStringLiteral(" ") : nullChar.left(1);
  IsTotal = intAt(14) != 0;
  RightAlign = intAt(15) != 0;
  Invert = intAt(16) != 0;
  LatinDigits = intAt(17) != 0;
  Enum_UnitCode = intAt(18) != 0;
  DecDigits = intAt(19);
  DateTimeDurFormat = col(20)->AsString();

  TWExporter& x = *Owner->Owner;
  if (ContentType >= wecFixField && ContentType <= wecTransField) {
    TWCltFieldMngrs& m = WCltFieldMngrs();
    const TWFieldDef* def = nullptr;
    // The main value and its old and difference forms share one definition, found by mainKey; they
    // differ only in the column prefix taken from kWexPrefixOf.
    switch (ContentType) {
      case wecFixField: def = m.Fix.FindByKey(fixKey); break;
      case wecWRField: def = m.WR.FindByKey(wrKey); break;
      case wecTransField: def = m.Trans.FindByKey(trKey); break;
      default: def = m.Main.FindByKey(mainKey); break;
    }
    if (!def)
      throw Exception(l1(SWExpWFieldNotFound));
    FieldDataType = def->DataType;
    const int suffix = wexCodedType(FieldDataType) ? (Enum_UnitCode ? kWexCodeSuffix : kWexNameSuffix) : 0;
    // For example, content type 20 is at index 3 and so gets prefix 5; if the field is an enum and
    // Enum_UnitCode is off, suffix 2 selects its name column.
    SrcFieldName = WFieldColName(kWexPrefixOf[ContentType - wecFixField], def->Num, suffix);
  } else {
    wexSourceColumns(ContentType, SrcFieldName, AltFieldName);
    // The events have no month's own department or unit.
    if (x.IsTransExport() && ContentType >= wecOrgUnitCode && ContentType <= wecDeptName)
      AltFieldName.clear();
  }
  if (!SrcFieldName.isEmpty()) {
    // A column the report does not define is caught here, while the lines are being checked.
    // AlwaysUsed then makes the column part of the next read even if the screen does not show it.
    DDField = x.FindDDField(SrcFieldName);
    if (!DDField)
      throw Exception(FormatV(l1(SWExpFieldNotFound), SrcFieldName));
    DDField->AlwaysUsed = true;
  }
  // The month's own column may be missing: the person's current one serves.
  if (!AltFieldName.isEmpty()) {
    // A missing month column only drops the alternative, but the phone's area code is part of the
    // value itself, so its absence is an error.
    if (TDDField* alt = x.FindDDField(AltFieldName))
      alt->AlwaysUsed = true;
    else if (ContentType != wecPhone)
      AltFieldName.clear();
    else
      throw Exception(FormatV(l1(SWExpFieldNotFound), AltFieldName));
  }
}

// Fields are resolved here and not while the definitions are read, because a marked column may be
// in the dataset only after BeginExport has read the report again.
void TWExporter::TWEDLine::BindFields(TWExporter& x) {
  SrcField = nullptr;
  AltField = nullptr;
  if (!SrcFieldName.isEmpty()) {
    SrcField = x.FindReportField(SrcFieldName);
    if (!SrcField)
      throw Exception(FormatV(l1(SWExpFieldNotFound), SrcFieldName));
  }
  // No error if this one is missing: AltField stays null and chosenField falls back to the source
  // field.
  if (!AltFieldName.isEmpty())
    AltField = x.FindReportField(AltFieldName);
  if (!SrcFieldName.isEmpty())
    DDField = x.FindDDField(SrcFieldName);
}

// The choice is made for each row. With a current department of 12, a row whose month column holds
// 15 gives 15, and a row where it is null gives 12.
TField* TWExporter::TWEDLine::chosenField() const {
  if (AltField && ContentType != wecPhone && !AltField->IsNull())
    return AltField;
  return SrcField;
}

QString TWExporter::TWEDLine::chosenText() const {
  const TField* f = chosenField();
  return f ? f->AsString() : QString();
}

// Today's date, and the year, month or month name of a payroll month.
void TWExporter::TWEDLine::writeDateContent(int month) {
  TBaseProvider& w = writer();
  TAccCltApp& app = wexApp();
  switch (ContentType) {
    // The floor drops the time of day, leaving the date alone.
    case wecToday: w.WriteDate(*this, std::floor(Now())); break;
    // Year 1403 gives the number 3, not the text "03"; padding is left to the writer's layout.
    case wecYear2: w.WriteNumber(*this, app.WageMonthToYear(month) % 100); break;
    case wecYear4: w.WriteNumber(*this, app.WageMonthToYear(month)); break;
    case wecMonthNum: w.WriteNumber(*this, app.WageMonthToMonth(month)); break;
    case wecMonthName: {
      const TFormatSettings& fs = app.SysInf().WDateIsLatin ? FormatSettings() : SolarFormatSettings();
      // The names are held from index 0 while months count from 1, so month 1 takes entry 0.
      w.WriteText(fs.LongMonthNames.value(app.WageMonthToMonth(month) - 1), *this);
      break;
    }
    default: break;
  }
}

// The sum is updated before the early return below, since the lines that return there are among
// those whose total is needed.
void TWExporter::TWEDLine::WriteValue() {
  AddToTotal();
  // In a text file a line marked IsTotal prints in the total record only, so it stays blank in the
  // rows. ReadLines gives dBase lines a constant 0 for that mark, which is why they are tested
  // through the method alone.
  if (Owner->IsTotal == 1 || (!Owner->Owner->IsDBF() && IsTotal))
    return;
  TWExporter& x = *Owner->Owner;
  TBaseProvider& w = writer();
  // The row's own payroll month (its event date's, or its main record's).
  const int month = x.GetMonth();
  switch (ContentType) {
    // Written grows only after a row has been written, so the first row gets 1 and a failed or
    // vanished row uses up no number.
    case wecRowNum: w.WriteNumber(*this, x.Written + 1); break;
    case wecFixNum:
    case wecCardNum: w.WriteNumber(*this, double(SrcField->AsLargeInt())); break;
    case wecName:
    case wecSurname:
    case wecOrgUnitCode:
    case wecOrgUnitName:
    case wecDeptName: w.WriteText(chosenText(), *this); break;
    case wecDeptCode: {
      const TField* f = chosenField();
      w.WriteNumber(*this, f && !f->IsNull() ? f->AsInteger() : 0);
      break;
    }
    case wecEffDate: w.WriteDate(*this, SrcField->IsNull() ? 0 : SrcField->AsDateTime()); break;
    case wecSeries:
    case wecTransNum: w.WriteNumber(*this, SrcField->IsNull() ? 0 : SrcField->AsInteger()); break;
    case wecToday:
    case wecYear2:
    case wecYear4:
    case wecMonthNum:
    case wecMonthName: writeDateContent(month); break;
    case wecFixField:
    case wecWRField:
    case wecMainField:
    case wecMainOldField:
    case wecMainDiffField:
    case wecTransField: WriteFieldValue(); break;
    case wecPrgVar:
      // The value is what the program left for this row: ExportRow runs it before the lines are
      // written. Without a program the slot stays as BeginRecord left it.
      if (x.CPU)
        w.WriteNumber(*this, x.CPU->GetVar(ProgVar));
      break;
    case wecExpVar: WriteExpVar(); break;
    case wecEmpty: w.WriteText(QString(), *this); break;
    case wecPhone: {
      // An area code of 021 and a number of 5550100 give 0215550100.
      const QString area = AltField ? AltField->AsString() : QString();
      w.WriteText(area + SrcField->AsString(), *this);
      break;
    }
    default:
      // The address book types are handled as a range; a content type that matches nothing leaves
      // its slot untouched.
      if (ContentType >= wecFirstAddrBook && ContentType <= wecLastAddrBook)
        w.WriteText(SrcField->AsString(), *this);
      break;
  }
}

// Numeric types write 0 for a null field rather than a blank, so numeric columns stay numeric.
void TWExporter::TWEDLine::WriteFieldValue() {
  TBaseProvider& w = writer();
  TField* f = SrcField;
  const bool null = f->IsNull();
  switch (FieldDataType) {
    case wdtAmount:
    case wdtCurrAmount:
    // Amounts are multiplied by WAmountScale and quantities are not. AddToTotal applies the same
    // scale, and the two must stay alike for the total to match the rows.
    case wdtFreeAmount: w.WriteNumber(*this, null ? 0 : f->AsCurrency().toDouble() * WAmountScale); break;
    case wdtQuantity: w.WriteNumber(*this, null ? 0 : f->AsCurrency().toDouble()); break;
    case wdtFloat: w.WriteNumber(*this, null ? 0 : f->AsFloat()); break;
    case wdtInteger: {
      const int v = null ? 0 : f->AsInteger();
      const QStringList captions = DDField ? DDField->PickList()->ToStringList() : QStringList();
      // Captions replace the number only when the line does not ask for codes and the field has a
      // pick list; otherwise the plain integer is written.
      if (!Enum_UnitCode && !captions.isEmpty()) {
        // The option whose value is the stored one, by its position.
        const QStringList values = DDField->ValueList()->ToStringList();
        // With the values 1, 2, 5 a stored 5 is found at position 2 and gives the third caption.
        // With no value list the number itself is the position, so 2 also gives the third caption.
        // A value not in the list leaves -1, for which the caption is empty.
        qsizetype at = -1;
        for (qsizetype i = 0; i < values.size() && at < 0; ++i)
          if (values.at(i).trimmed() == QString::number(v))
            at = i;
        if (values.isEmpty())
          at = v;
        w.WriteText(null ? QString() : captions.value(at), *this);
      } else {
        w.WriteNumber(*this, v);
      }
      break;
    }
    case wdtEnum:
    case wdtCurrUnit:
    case wdtAmntUnit:
      // SrcField is already the code or the name column, chosen by the suffix in ReadDefFromCDS,
      // so the name needs no lookup here.
      if (Enum_UnitCode)
        w.WriteNumber(*this, null ? 0 : f->AsInteger());
      else
        w.WriteText(f->AsString(), *this);
      break;
    case wdtText: w.WriteText(f->AsString(), *this); break;
    case wdtDate:
    case wdtTime:
    case wdtDateTime:
    case wdtDuration: {
      // The differences of back pay are plain numbers.
      if (ContentType == wecMainDiffField) {
        w.WriteNumber(*this, null ? 0 : f->AsFloat());
        break;
      }
      // A duration is read as a plain number and the others as date-times. A null becomes 0, which
      // ends as a blank for a date or date-time but is still written as a value for a time or
      // duration.
      const double v = null ? 0 : (FieldDataType == wdtDuration ? f->AsFloat() : double(f->AsDateTime()));
      if (FieldDataType == wdtDate)
        w.WriteDate(*this, v);
      else if (FieldDataType == wdtTime)
        w.WriteTime(*this, v);
      else if (FieldDataType == wdtDateTime)
        w.WriteDateTime(*this, v);
      else
        w.WriteDuration(*this, v);
      break;
    }
    default: w.WriteText(f->AsString(), *this); break;
  }
}

void TWExporter::TWEDLine::AddToTotal() {
  // In a text method only the lines marked IsTotal are summed; in a dBase total method all lines
  // are.
  if (Owner->IsTotal == 0 || (!Owner->Owner->IsDBF() && !IsTotal))
    return;
  TWExporter& x = *Owner->Owner;
  auto intOf = [](const TField* f) { return f && !f->IsNull() ? f->AsLargeInt() : 0; };
  switch (ContentType) {
    // Adds one for each row, so the total is a count: three rows give 3, not 1+2+3.
    case wecRowNum: Total += 1; break;
    case wecFixNum:
    case wecCardNum:
    case wecSeries:
    case wecTransNum: Total += intOf(SrcField); break;
    case wecDeptCode: Total += intOf(chosenField()); break;
    case wecPrgVar:
      if (x.CPU)
        Total += x.CPU->GetVar(ProgVar);
      break;
    case wecFixField:
    case wecWRField:
    case wecMainField:
    case wecMainOldField:
    case wecMainDiffField:
    case wecTransField: {
      if (!SrcField || SrcField->IsNull())
        break;
      switch (FieldDataType) {
        case wdtAmount:
        case wdtCurrAmount:
        case wdtFreeAmount: Total += SrcField->AsCurrency().toDouble() * WAmountScale; break;
        case wdtQuantity: Total += SrcField->AsCurrency().toDouble(); break;
        case wdtFloat:
        case wdtDuration: Total += SrcField->AsFloat(); break;
        case wdtInteger: Total += SrcField->AsInteger(); break;
        case wdtEnum:
        case wdtCurrUnit:
        case wdtAmntUnit:
          // Without Enum_UnitCode the source column holds a name, which cannot be summed.
          if (Enum_UnitCode)
            Total += SrcField->AsInteger();
          break;
        default: break;
      }
      break;
    }
    default: break;
  }
}

// Prints what AddToTotal gathered. Content with no meaningful sum, such as names and addresses,
// gives empty text so that the columns keep their places.
void TWExporter::TWEDLine::WriteTotalValue() {
  if (!Owner->Owner->IsDBF() && !IsTotal)
    return;
  TWExporter& x = *Owner->Owner;
  TBaseProvider& w = writer();
  switch (ContentType) {
    case wecRowNum:
    case wecFixNum:
    case wecCardNum:
    case wecDeptCode:
    case wecSeries:
    case wecTransNum: w.WriteNumber(*this, double(Total)); break;
    case wecToday:
    case wecYear2:
    case wecYear4:
    case wecMonthNum:
    // Uses the month of the whole run, because the rows behind the total may belong to different
    // months.
    case wecMonthName: writeDateContent(x.Month); break;
    case wecExpVar: WriteExpVar(); break;
    default:
      if (ContentType >= wecFixField && ContentType <= wecPrgVar)
        w.WriteNumber(*this, double(Total));
      else
        w.WriteText(QString(), *this);
      break;
  }
}

// Finds the variable by its position. An unknown position gives empty text, a string is written as
// text, and other types go through a double. The values were set for this run before the rows
// began, so they are the same on each row.
void TWExporter::TWEDLine::WriteExpVar() {
  const QVariant v = ExpVarValueAtPosition(*Owner->Vars->ExpVars(), ExpVar);
  if (!v.isValid())
    writer().WriteText(QString(), *this);
  else if (v.typeId() == QMetaType::QString)
    writer().WriteText(v.toString(), *this);
  else
    writer().WriteNumber(*this, v.toDouble());
}

// ============================================================ the exporter

TWExporter::TWExporter(int kind, bool allRows, TWRepCDSFrame* frame, int expDefKey)
    : TWDDMngrPrgRunner(frame->GetRepParams()->Month, 6, frame->DynCDS.get(), frame->DDMngr(), 0),
      Kind(kind),
      Frame(frame),
      AllRows(allRows) {
  // The screen's dataset carries the run-time copies of the manager's
  // definitions; the lines mark their columns there.
  if (auto* m = dynamic_cast<TWDataSetDef*>(frame->DynCDS->GetDataSetDef(DDMngr->MstDSD())))
    MasterDef = m;
  if (DDMngr->EffDetDSD())
    if (auto* d = dynamic_cast<TWDataSetDef*>(frame->DynCDS->GetDataSetDef(DDMngr->EffDetDSD()))) {
      DetailDef = d;
      DetailSet = d->BoundDataSet();
    }
  // Loads only the head of the method; its lines stay empty until ReadLines, after the user has
  // confirmed the file.
  Def = std::make_unique<TWExpDef>(this, expDefKey);
  TZfdDBGrid* grid = frame->GetMstGrid();
  const int marks = grid ? grid->SelectedRows()->Count() : 0;
  if (AllRows) {
    // With all rows asked for and none present, the run ends here before a dialog is shown.
    RowCount = CDS->RecordCount();
    if (RowCount == 0)
      Abort();
  } else {
    // A first count only: with no marks the current row is the one exported. CollectRowKeys sets
    // the final number from the keys it gathers.
    RowCount = marks > 0 ? marks : 1;
  }
  // The keys that find the rows again and the texts that name a failing
  // one come with the report from now on.
  const QStringList keys = IsTransExport() ? QStringList{QStringLiteral("wtr_Key"), QStringLiteral("wtr_EffDate"),
                                                         QStringLiteral("wtr_Series"), QStringLiteral("wtr_Num")}
                                           : QStringList{QStringLiteral("fi_Key"), QStringLiteral("mi_Month")};
  // These are compulsory, as locate cannot find a row again without its key. The person's number
  // and names further down only serve the error text, so they may be missing.
  for (const QString& k : keys) {
    TDDField* f = FindDDField(k);
    if (!f)
      throw Exception(FormatV(l1(SWExpFieldNotFound), k));
    f->AlwaysUsed = true;
  }
  for (const char* name : {"fi_Num", "fi_Surname", "fi_Name"})
    if (TDDField* f = FindDDField(l1(name)))
      f->AlwaysUsed = true;
  bindRowFields();
}

// Covers an exception that leaves Run early. Run clears wait_ after freeing it, so the form is not
// freed twice.
TWExporter::~TWExporter() {
  EndExport();
  if (wait_)
    wait_->Free();
}

// The master definitions are searched first, so a name found in both resolves to the master. When
// nothing is found, ds keeps the value the caller gave it.
TDDField* TWExporter::FindDDField(const QString& name, TDataSet** ds) const {
  if (MasterDef)
    if (TDDField* f = MasterDef->FindField(name)) {
      if (ds)
        *ds = CDS;
      return f;
    }
  if (DetailDef)
    if (TDDField* f = DetailDef->FindField(name)) {
      if (ds)
        *ds = DetailSet;
      return f;
    }
  return nullptr;
}

// A column without a definition, or one whose detail dataset is absent, is looked for in the main
// dataset by name.
TField* TWExporter::FindReportField(const QString& name) const {
  TDataSet* ds = nullptr;
  if (!FindDDField(name, &ds) || !ds)
    return CDS->FindField(name);
  return ds->FindField(name);
}

// The month and the event date can be in the master or the detail dataset depending on the report,
// so their group decides where to look. Called again after the second read, so that the pointers
// belong to the data being exported.
void TWExporter::bindRowFields() {
  auto fieldOf = [&](int group, const char* name) -> TField* {
    bool inDetail = false;
    if (!DDMngr->GetFieldGroupSet(group, &inDetail))
      return nullptr;
    TDataSet* set = inDetail ? static_cast<TDataSet*>(DetailSet) : CDS;
    return set ? set->FindField(l1(name)) : nullptr;
  };
  MonthField = fieldOf(wrkMain, "mi_Month");
  EffDateField = fieldOf(wrkTrans, "wtr_EffDate");
  BindFixKeyField();
}

// A method without a program leaves CPU null, and each place that uses CPU tests for that.
void TWExporter::CreateCPU() {
  if (Def && Def->PrgKey > 0)
    TWDDMngrPrgRunner::CreateCPU();
}

void TWExporter::LoadProgram(QByteArray& code, QString& title) {
  auto ds = OpenWCltQuery(QStringLiteral("op_Zex, op_Code, op_Name, op_Symbols from _WOtherPrgs where op_Key = ?"),
                          {Def->PrgKey});
  ds->Open();
  if (ds->IsEmpty())
    throw Exception(u8(SWExpPrgNotFound));
  title = FormatV(u8(SWExpPrgTitle), ds->Fields()[1]->AsInteger(), ds->Fields()[2]->AsString());
  code = ds->Fields()[0]->IsNull() ? QByteArray() : ds->Fields()[0]->AsBytes();
  // A program never compiled (or whose code does not verify) runs nothing.
  if (code.isEmpty() || !TWCPU::Verify(code))
    throw Exception(FormatV(u8(SWExpPrgNotCompiled), title));
  // The columns the program reads come with the report.
  DDMngr->ApplySymbolsText(MasterDef, title, kWexOtherPrgKind, true, false, ds->Fields()[3]->AsString());
}

// The program fills no report columns; its results are picked up from its variables by the
// wecPrgVar lines.
void TWExporter::CollectOutputFields() { OutputFields.clear(); }

// For events the month comes from the event date and is never below 1, even when the date is
// missing. Main rows use their own month column, or the month of the run when that is null.
int TWExporter::GetMonth() {
  if (IsTransExport()) {
    const TDateTime d = EffDateField && !EffDateField->IsNull() ? EffDateField->AsDateTime() : 0;
    return std::max(1, wexApp().DateToWageMonth(d));
  }
  if (MonthField && !MonthField->IsNull())
    return MonthField->AsInteger();
  return Month;
}

void TWExporter::Execute(int kind, int expDefKey, bool allRows, TWRepCDSFrame* frame) {
  if (!frame->DynCDS->Active() || frame->DynCDS->IsEmpty())
    return;
  std::unique_ptr<TWExporter> x = New(kind, allRows, frame, expDefKey);
  x->Run();
}

// ------------------------------------------------------------------ the run

void TWExporter::pollStop(int total, int done) {
  if (!wait_)
    return;
  // Pending messages are handled first, so that a click on the stop button is seen by the test
  // below. Abort then unwinds through Run, which closes the export.
  ProcessMessages();
  if (wait_->Cancelled())
    Abort();
  wait_->SetProgress(total, done);
}

// Returns false when the user declines, and otherwise leaves the write mode in Append. A new or
// empty file gets no question and stays on replace.
bool TWExporter::CheckTargetFile() {
  Append = false;
  const QString path = Def->FileName;
  const QFileInfo info(path);
  if (IsDBF()) {
    // A dBase target must already exist, whereas a text file may be missing at this point.
    if (!info.exists())
      throw Exception(FormatV(u8(SWExpTargetNotFound), path));
    int count = 0;
    {
      // The inner block destroys the manager before the question is shown and before the writer
      // takes up the same file.
      TBaseDBFMngr dbf(path, 0);
      count = dbf.GetRecordCount();
    }
    if (count > 0 && !TWExpFileExistsDlg::Execute(path, count, Append))
      return false;
    return true;
  }
  if (!info.exists() || info.size() == 0)
    return true;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return true;  // the writer names the fault
  const QByteArray bytes = f.readAll();
  // FF FE is the UTF-16 little-endian mark. A UTF-8 method is grouped with the unmarked files, so
  // a file that starts with this mark is a mismatch for it.
  const bool unicode = bytes.startsWith(QByteArray("\xFF\xFE", 2));
  const int codePage = Def->CodePage;
  // A file of the other encoding is replaced, once the user agrees.
  if (unicode != (codePage == tcpUnicode))
    return wexAsk(FormatV(u8(unicode ? SWExpUnicodeFileAsk : SWExpAnsiFileAsk), path));
  QString text;
  // Skips the two bytes of the mark and counts in 16-bit units: a file of 10 bytes gives 4. Other
  // files are read as Latin-1, one character for each byte, which is enough to find line breaks
  // whatever the code page.
  if (unicode)
    text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
  else
    text = QString::fromLatin1(bytes);
  // Blank lines are not counted: "a", an empty line and "b" give 2. A file of blank lines only
  // gives 0 and is replaced without a question.
  int lines = 0;
  for (const QString& l : text.split(QLatin1Char('\n')))
    if (!QString(l).remove(QLatin1Char('\r')).isEmpty())
      ++lines;
  if (lines > 0 && !TWExpFileExistsDlg::Execute(path, lines, Append))
    return false;
  return true;
}

// Rows are remembered by key, not by position, because BeginExport reads the report again and the
// positions may change. The marks are read here, so this has to come before Run clears them.
void TWExporter::CollectRowKeys() {
  TDataSet* ds = CDS;
  TZfdDBGrid* grid = Frame->GetMstGrid();
  TransKeys.clear();
  MainKeys.clear();
  const TBookmark here = ds->GetBookmark();
  ds->DisableControls();
  // Puts the cursor back and enables the controls again on every way out, exceptions included.
  struct Restore {
    TDataSet* ds;
    const TBookmark& here;
    ~Restore() {
      if (!here.isEmpty())
        ds->GotoBookmark(here);
      ds->EnableControls();
    }
  } restore{ds, here};
  TField* trKey = ds->FindField(QStringLiteral("wtr_Key"));
  TField* fixKey = ds->FindField(QStringLiteral("fi_Key"));
  TField* month = ds->FindField(QStringLiteral("mi_Month"));
  auto take = [&] {
    if (IsTransExport())
      TransKeys.push_back(trKey->AsInteger());
    else
      MainKeys.push_back({fixKey->AsInteger(), month->AsInteger()});
  };
  const int marks = grid ? grid->SelectedRows()->Count() : 0;
  // Remembered because the selection is cleared right after this; ExportRow uses it to decide
  // whether to mark the rows again.
  marked_ = !AllRows && marks > 0;
  if (AllRows) {
    for (ds->First(); !ds->Eof(); ds->Next())
      take();
  } else if (marked_) {
    for (int i = 0; i < marks; ++i) {
      ds->GotoBookmark(grid->SelectedRows()->Items(i));
      take();
    }
  } else {
    take();
  }
  RowCount = int(IsTransExport() ? TransKeys.size() : MainKeys.size());
}

// When a line fails the user may go on, so that the other faulty lines are reported in the same
// pass. The result is still false, and Run then stops without exporting.
bool TWExporter::ReadLines() {
  wait_->lbl_Mes1->SetCaption(u8(SWExpReadingLines));
  ProcessMessages();
  const QString sql = IsDBF()
                          ? QStringLiteral(
                                "del_DstFieldNum, 0 as x_DstFieldIsNum, del_ContentType, del_ContentFixFieldKey, "
                                "del_ContentWRFieldKey, "
                                "del_ContentMainFieldKey, del_ContentTRFieldKey, del_ContentProgVar, "
                                "del_ContentExpVar, del_FixStr, 0 as x_Width, 0 as x_LM, 0 as x_RM, '' as x_NullChar, "
                                "0 as x_IsTotal, 0 as x_RightAlign, del_Invert, del_LatinDigits, "
                                "del_Enum_UnitCode, del_DecDigits, del_DateTimeDurFormat from _WDBFExpLines where "
                                "del_ExpDefKey = ? order by del_Order")
                          : QStringLiteral(
                                "0 as x_DstFieldNum, tel_DstFieldIsNum, tel_ContentType, tel_ContentFixFieldKey, "
                                "tel_ContentWRFieldKey, "
                                "tel_ContentMainFieldKey, tel_ContentTRFieldKey, tel_ContentProgVar, "
                                "tel_ContentExpVar, tel_FixStr, tel_Width, tel_LM, tel_RM, tel_NullChar, tel_IsTotal, "
                                "tel_RightAlign, tel_Invert, tel_LatinDigits, tel_Enum_UnitCode, tel_DecDigits, "
                                "tel_DateTimeDurFormat from _WTxtExpLines where tel_ExpDefKey = ? order by tel_Order");
  // Read by position; the constants are named, as PostgreSQL would give
  // them all one name.
  auto ds = OpenWCltQuery(sql, {Def->Key});
  ds->Open();
  const int count = ds->RecordCount();
  wait_->lbl_Mes1->SetCaption(FormatV(u8(SWExpCheckingLines), count));
  ProcessMessages();
  bool failed = false;
  int n = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    ++n;
    if (n % 5 == 1)
      pollStop(count, n);
    // The index is the line's coming position in Def->Lines. Failed lines are added too, so index
    // and position stay equal.
    auto line = std::make_unique<TWEDLine>(Def.get(), int(Def->Lines.size()));
    // EAbort is caught ahead of the general case so that a stop by the user is passed on and not
    // turned into a question about the line.
    try {
      line->ReadDefFromCDS(*ds);
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& e) {
      if (!wexAsk(FormatV(u8(SWExpLineFailedAsk), e.message(), n)))
        Abort();
      failed = true;
    }
    Def->Lines.push_back(std::move(line));
  }
  return !failed;
}

void TWExporter::BeginExport() {
  // The report read again with the columns the lines marked.
  Frame->DynCDS->MarkXMLStale();
  {
    // The read shows its own form meanwhile: one modal form at a time.
    if (wait_)
      wait_->Hide();
    // Shows the progress form again even when the read throws.
    struct Restore {
      TWaitForm* w;
      ~Restore() {
        if (w)
          w->Show();
      }
    } restore{wait_};
    Frame->RefreshData(false);
  }
  bindRowFields();
  // Record numbers gathered before the second read no longer hold, so locate has to build its
  // index anew.
  indexed_ = false;
  for (const auto& l : Def->Lines)
    l->BindFields(*this);
  // Set after the steps that leave the dataset's settings alone. If one of those throws, EndExport
  // finds this false and does not restore values that were never saved.
  inExport_ = true;
  // The current settings are kept for EndExport, since the dataset belongs to the screen and stays
  // in use after the export.
  logChanges_ = CDS->LogChanges();
  readOnly_ = CDS->ReadOnly;
  CDS->SetLogChanges(false);
  CDS->ReadOnly = false;
  Frame->InAfterOpen = true;
  Frame->BeginSuspendChecks();
  CDS->DisableControls();
  // Built last: if it throws, inExport_ is already set and EndExport undoes the changes above.
  CreateWriter();
}

// May be called more than once: Run calls it on success and on failure, and the destructor calls
// it again. The flag makes the later calls do nothing further.
void TWExporter::EndExport() {
  Writer.reset();
  if (!inExport_)
    return;
  inExport_ = false;
  Frame->InAfterOpen = false;
  Frame->EndSuspendChecks();
  // An edit still open is dropped before read-only and change logging are put back, so no
  // half-made change stays in the screen's data.
  if (CDS->State() == TDataSetState::dsEdit || CDS->State() == TDataSetState::dsInsert)
    CDS->Cancel();
  CDS->ReadOnly = readOnly_;
  CDS->SetLogChanges(logChanges_);
  CDS->EnableControls();
}

// The lines must be complete by now: the provider takes its number of slots and its layouts from
// Def->Lines when it is built, and a later line would have no slot.
void TWExporter::CreateWriter() {
  if (IsDBF())
    Writer = std::make_unique<TDBFProvider>(this);
  else if (Def->CodePage == tcpUnicode || Def->CodePage == tcpUTF8)
    Writer = std::make_unique<TTxtProvider>(this);
  else
    Writer = std::make_unique<TAnsiTxtProvider>(this);
}

// Moves the dataset to the i-th collected row, or returns false if that row did not come back with
// the second read.
bool TWExporter::locate(int i) {
  if (!indexed_) {
    // One pass over the rows read again; each key is then found at once.
    rows_.clear();
    TField* trKey = CDS->FindField(QStringLiteral("wtr_Key"));
    TField* fixKey = CDS->FindField(QStringLiteral("fi_Key"));
    TField* month = CDS->FindField(QStringLiteral("mi_Month"));
    for (CDS->First(); !CDS->Eof(); CDS->Next()) {
      // A main row's key holds the person in the high 32 bits and the month in the low ones:
      // person 5 and month 3 give 21474836483. The unsigned cast keeps a negative month from
      // spilling into the person's half. The lookup below must build the key in the same way.
      const qint64 k = IsTransExport() ? qint64(trKey->AsInteger())
                                       : (qint64(fixKey->AsInteger()) << 32) ^ qint64(uint32_t(month->AsInteger()));
      // If two rows share a key, the later one replaces the earlier and is the one found.
      rows_.insert(k, CDS->RecNo());
    }
    indexed_ = true;
  }
  const qint64 k = IsTransExport()
                       ? qint64(TransKeys[size_t(i)])
                       : (qint64(MainKeys[size_t(i)].FixKey) << 32) ^ qint64(uint32_t(MainKeys[size_t(i)].Month));
  auto it = rows_.constFind(k);
  if (it == rows_.cend())
    return false;
  CDS->SetRecNo(*it);
  return true;
}

// Describes the row the dataset stands on, so it has to be called before the cursor moves. An
// optional column that is missing gives empty text or 0.
QString TWExporter::rowCaption() const {
  auto text = [&](const char* name) {
    const TField* f = CDS->FindField(l1(name));
    return f ? f->AsString() : QString();
  };
  auto num = [&](const char* name) {
    const TField* f = CDS->FindField(l1(name));
    return f && !f->IsNull() ? f->AsLargeInt() : 0;
  };
  if (IsTransExport()) {
    const TDateTime d = EffDateField && !EffDateField->IsNull() ? EffDateField->AsDateTime() : 0;
    return FormatV(u8(SWExpTransRowCaption), d == 0 ? QString() : SolarDateToStr(DateTimeToSolar(d)),
                   int(num("wtr_Series")), int(num("wtr_Num")), num("fi_Num"), text("fi_Surname"), text("fi_Name"));
  }
  const int month = MonthField && !MonthField->IsNull() ? MonthField->AsInteger() : Month;
  return FormatV(u8(SWExpMainRowCaption), wexApp().GetWageMonthText(month), num("fi_Num"), text("fi_Surname"),
                 text("fi_Name"));
}

bool TWExporter::ExportRow(int i) {
  if (!locate(i)) {
    // Answering Yes only lets the remaining rows be tried; the false result still keeps Run from
    // saving.
    if (!wexAsk(u8(SWExpRowGoneAsk)))
      Abort();
    return false;
  }
  bool ok = true;
  try {
    // The program runs before the lines are written, as the lines with program variables read what
    // it computed for this row.
    if (CPU)
      RunOnRecord(*CDS);
    Def->WriteRow();
    // Counted only after the whole row was written without an exception, which keeps the row
    // numbers consecutive.
    ++Written;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    if (!wexAsk(FormatV(u8(SWExpRowFailedAsk), rowCaption(), e.message())))
      Abort();
    ok = false;
  }
  // The marks end on the rows that still exist.
  if (marked_ && RowCount > 1)
    if (TZfdDBGrid* grid = Frame->GetMstGrid())
      grid->SelectedRows()->Select(CDS->GetBookmark(), true);
  return ok;
}

// Run reaches this only after the file was saved, so a cancelled or failed run does not store its
// variable values.
void TWExporter::StoreExportSettings() {
  StoreExpVarsAfterRun(Def->Key, IsDBF() ? ExpDefRequests::evmDBF : ExpDefRequests::evmText, *Def->Vars,
                       &Def->StartedVars);
}

void TWExporter::Run() {
  // 1. The file and the variables' values for this run.
  QString path = Def->FileName;
  if (!TWExportDlg::Execute(IsDBF() ? ekDBF : ekText, Def->Name, Def->Vars.get(), path, TExpFileMode::Append))
    Abort();
  // The path chosen in the dialog replaces the stored one before CheckTargetFile and the writer
  // read it from Def.
  Def->FileName = path;
  // 2. What is in the file already.
  if (!CheckTargetFile())
    Abort();
  // 3. Everything else runs under the progress form.
  wait_ = ShowStoppableProgressForm(Frame);
  try {
    // 4, 5. The rows' keys; the marks are set again on the rows written.
    CollectRowKeys();
    // The selection is emptied only now that its keys are held. ExportRow selects the rows again
    // one by one.
    if (TZfdDBGrid* grid = Frame->GetMstGrid())
      grid->SelectedRows()->Clear();
    // 6. The lines, each checked against the report.
    if (!ReadLines())
      Abort();
    // 7, 8.
    wait_->lbl_Mes1->SetCaption(FormatV(u8(SWExpWritingRows), RowCount));
    ProcessMessages();
    BeginExport();
    // 9. The rows; a failed one stops the run after the others were checked.
    bool failed = false;
    for (int i = 0; i < RowCount; ++i) {
      if (!ExportRow(i))
        failed = true;
      // Polls at i = 1, 6, 11, reporting 2, 7, 12 rows as done.
      if (i % 5 == 1)
        pollStop(RowCount, i + 1);
    }
    // Placed before the total and Save, so totals from an incomplete set of rows are never
    // written.
    if (failed)
      Abort();
    // 10.
    Def->WriteTotalRow();
    Writer->Save();
  } catch (...) {
    // The dataset is restored before the form goes. Clearing wait_ keeps the destructor from
    // freeing it a second time, and the exception then goes on to the caller.
    EndExport();
    wait_->Free();
    wait_ = nullptr;
    throw;
  }
  // 11.
  EndExport();
  wait_->Free();
  wait_ = nullptr;
  // 12.
  StoreExportSettings();
}

// ============================================================== the dialog

void TWExpFileExistsDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 460, 230);
  SetCaption(u8("تایید"));
  lbl_FileExists = MakeControl<TLabel>(this, this, QStringLiteral("lbl_FileExists"));
  lbl_FileExists->SetBounds(10, 8, 440, 60);
  lbl_FileExists->SetWordWrap(true);
  rg_FileExists = MakeControl<TRadioGroup>(this, this, QStringLiteral("rg_FileExists"));
  rg_FileExists->SetBounds(10, 74, 440, 100);
  rg_FileExists->SetCaption(u8(" لطفا انتخاب کنید "));
  // The order of these two choices matters: Execute reads index 0 as appending and the other as
  // replacing.
  rg_FileExists->Items()->SetText(
      u8("رکوردهای جدید به انتهای رکوردهای قبلی افزوده شوند\n"
         "رکوردهای قبلی \"حذف\" شوند و رکوردهای جدید جایگزین شوند"));
  rg_FileExists->SetItemIndex(0);
  AddOkCancel(this, 460, 230, btn_OK, btn_Cancel);
}

bool TWExpFileExistsDlg::Execute(const QString& fileName, int recordCount, bool& append) {
  return RunDialog<TWExpFileExistsDlg>(
      [&](TWExpFileExistsDlg* d) {
        d->lbl_FileExists->SetCaption(FormatV(u8(SWExpFileNotEmpty), fileName, recordCount));
      },
      [&](TWExpFileExistsDlg* d) { append = d->rg_FileExists->ItemIndex() == 0; });
}

// ============================================================= the command

void RunWExportCommand(int kind, bool allRows, TWRepCDSFrame* frame) {
  if (!frame->DynCDS->Active() || frame->DynCDS->IsEmpty())
    return;
  const bool trans = kind == wekTransDBF || kind == wekTransTxt;
  // The right is checked before the methods are listed, with separate rights for the event list
  // and the main report.
  wexApp().RequireRight(trans ? WTransListExportFacility : WMainRepExportFacility);
  int code = 0, key = 0;
  // The event exports pass the report's kind of event to the selection, and the main exports pass
  // 0. Leaving the list without a choice ends the command quietly.
  if (!TWExpDefsCDSFrame::Select(kind, trans ? frame->DDMngr()->GetTransKindKey() : 0, code, key))
    return;
  TWExporter::Execute(kind, key, allRows, frame);
}
