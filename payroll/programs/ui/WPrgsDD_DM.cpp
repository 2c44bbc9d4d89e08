/*
 * Holds the shared data definitions of the stored programs and voucher patterns, with the field
 * handlers that the definitions call by name. The handlers fall into groups: validators that fill
 * joined columns from a key, button handlers that let the user pick a key, text handlers that show
 * a key as a caption, and deciders that open or close controls by a field's value. Line handlers
 * work from field names: the prefix tells a pattern line (fpl_) from an event line (trfpl_), and
 * the rest names the sibling fields. The counter inKey_ keeps code and name validators quiet while
 * a key change fills their fields.
 */
#include "payroll/programs/ui/WPrgsDD_DM.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "client/AccHU.h"
#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WSymbols.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"

#include <QRegularExpression>
#include <mutex>

// The first living instance, set by the constructor and cleared by that instance's destructor;
// WPrgsDD is the checked way to it.
TWPrgsDD_DM* WPrgsDD_DM = nullptr;

// The strings are the names under which the module's form text refers to members and handlers. A
// member that is renamed or added must agree with that text, since the compiler does not compare
// the two.
VIVUR_DEFINE_CLASS(TWPrgsDD_DM, TDataModule, CreatableFactory<TWPrgsDD_DM>(), [](TClassBuilder<TWPrgsDD_DM>& b) {
  using M = TWPrgsDD_DM;
  b.MemberField("dd_WOtherPrgs", &M::dd_WOtherPrgs);
  b.MemberField("dd_WProcessDef", &M::dd_WProcessDef);
  b.MemberField("dd_WEditor", &M::dd_WEditor);
  b.MemberField("dsd_WOtherPrgs", &M::dsd_WOtherPrgs);
  b.MemberField("dsd_WProcessDef", &M::dsd_WProcessDef);
  b.MemberField("dsd_WEditor", &M::dsd_WEditor);
  b.MemberField("dd_WSysPrgs", &M::dd_WSysPrgs);
  b.MemberField("dsd_WSysPrgs", &M::dsd_WSysPrgs);
  b.MemberField("dd_WTransKinds", &M::dd_WTransKinds);
  b.MemberField("dsd_WTransKinds", &M::dsd_WTransKinds);
  b.MemberField("dd_WSymbols", &M::dd_WSymbols);
  b.MemberField("dsd_WSymPrg", &M::dsd_WSymPrg);
  b.MemberField("dsd_WSymbols", &M::dsd_WSymbols);
  b.MemberField("dd_WTC", &M::dd_WTC);
  b.MemberField("dsd_WTC", &M::dsd_WTC);
  b.Method("tc_DataTypeDecideByValue", &M::tc_DataTypeDecideByValue);
  b.Method("dd_WTCGetVDataInFrame", &M::dd_WTCGetVDataInFrame);
  b.Method("dd_WTCGetVDataInTmpl", &M::dd_WTCGetVDataInTmpl);
  b.Method("dd_WEditorGetVDataInFrame", &M::dd_WEditorGetVDataInFrame);
  b.Method("spu_NumValidate", &M::spu_NumValidate);
  b.Method("MonthStrCalc", &M::MonthStrCalc);
  b.Method("TransKindKeyValidate", &M::TransKindKeyValidate);
  b.Method("cu_NumValidate", &M::cu_NumValidate);
  b.Method("ut_NumValidate", &M::ut_NumValidate);
  b.Method("DataModuleCreate", &M::DataModuleCreate);
  b.Method("u_NumValidate", &M::u_NumValidate);
  b.Method("dsd_WEDateTimeValidate", &M::dsd_WEDateTimeValidate);
  b.MemberField("dd_WFinPats", &M::dd_WFinPats);
  b.MemberField("dd_SingleWFinPat", &M::dd_SingleWFinPat);
  b.MemberField("dd_PrnWFinPats", &M::dd_PrnWFinPats);
  b.MemberField("dd_WTransFinPats", &M::dd_WTransFinPats);
  b.MemberField("dd_SingleWTransFinPat", &M::dd_SingleWTransFinPat);
  b.MemberField("dd_PrnWTransFinPats", &M::dd_PrnWTransFinPats);
  b.MemberField("dsd_WFinPats", &M::dsd_WFinPats);
  b.MemberField("dsd_SingleWFinPat", &M::dsd_SingleWFinPat);
  b.MemberField("dsd_WFinPatLines", &M::dsd_WFinPatLines);
  b.MemberField("dsd_PrnWFinPats", &M::dsd_PrnWFinPats);
  b.MemberField("dsd_PrnWFinPatLines", &M::dsd_PrnWFinPatLines);
  b.MemberField("dsd_WTransFinPats", &M::dsd_WTransFinPats);
  b.MemberField("dsd_SingleWTransFinPat", &M::dsd_SingleWTransFinPat);
  b.MemberField("dsd_WTransFinPatLines", &M::dsd_WTransFinPatLines);
  b.MemberField("dsd_PrnWTransFinPats", &M::dsd_PrnWTransFinPats);
  b.MemberField("dsd_PrnWTransFinPatLines", &M::dsd_PrnWTransFinPatLines);
  b.Method("WageFieldEditBtnClick", &M::WageFieldEditBtnClick);
  b.Method("WageFieldGetText", &M::WageFieldGetText);
  b.Method("fpl_DTRFieldsNumNameEditBtnClick", &M::fpl_DTRFieldsNumNameEditBtnClick);
  b.Method("fpl_TransDescEditBtnClick", &M::fpl_TransDescEditBtnClick);
  b.Method("trfpl_TransDescEditBtnClick", &M::trfpl_TransDescEditBtnClick);
  b.Method("acc_KeyValidate", &M::acc_KeyValidate);
  b.Method("acc_CodeValidate", &M::acc_CodeValidate);
  b.Method("acc_CodeEditBtnClick", &M::acc_CodeEditBtnClick);
  b.Method("acc_NameEditBtnClick", &M::acc_NameEditBtnClick);
  b.Method("acc_NameValidate", &M::acc_NameValidate);
  b.Method("det_KeyValidate", &M::det_KeyValidate);
  b.Method("det_CodeValidate", &M::det_CodeValidate);
  b.Method("det_CodeEditBtnClick", &M::det_CodeEditBtnClick);
  b.Method("det_NameEditBtnClick", &M::det_NameEditBtnClick);
  b.Method("det_NameValidate", &M::det_NameValidate);
  b.Method("fpl_TotalStateDecideByValue", &M::fpl_TotalStateDecideByValue);
  b.Method("trfpl_TotalStateDecideByValue", &M::trfpl_TotalStateDecideByValue);
  b.Method("fpl_ContentTypeDecideByValue", &M::fpl_ContentTypeDecideByValue);
  b.Method("fpl_CurrContentTypeDecideByValue", &M::fpl_CurrContentTypeDecideByValue);
  b.Method("fpl_AmntContentTypeDecideByValue", &M::fpl_AmntContentTypeDecideByValue);
  b.Method("trfpl_ContentTypeDecideByValue", &M::trfpl_ContentTypeDecideByValue);
  b.Method("trfpl_CurrContentTypeDecideByValue", &M::trfpl_CurrContentTypeDecideByValue);
  b.Method("trfpl_AmntContentTypeDecideByValue", &M::trfpl_AmntContentTypeDecideByValue);
  b.Method("fpl_UseEnumDecideByValue", &M::fpl_UseEnumDecideByValue);
  b.Method("trfpl_UseEnumDecideByValue", &M::trfpl_UseEnumDecideByValue);
  b.Method("fpl_UseEnumAccDecideByValue", &M::fpl_UseEnumAccDecideByValue);
  b.Method("trfpl_UseEnumAccDecideByValue", &M::trfpl_UseEnumAccDecideByValue);
  b.Method("fpl_UseEnumDetDecideByValue", &M::fpl_UseEnumDetDecideByValue);
  b.Method("trfpl_UseEnumDetDecideByValue", &M::trfpl_UseEnumDetDecideByValue);
  b.Method("fpl_UseDTRDecideByValue", &M::fpl_UseDTRDecideByValue);
  b.Method("fpl_UseDTRAccDecideByValue", &M::fpl_UseDTRAccDecideByValue);
  b.Method("fpl_UseDTRDetDecideByValue", &M::fpl_UseDTRDetDecideByValue);
  b.Method("fpl_AccSrcDecideByValue", &M::fpl_AccSrcDecideByValue);
  b.Method("trfpl_AccSrcDecideByValue", &M::trfpl_AccSrcDecideByValue);
  b.Method("fpl_DetSrcDecideByValue", &M::fpl_DetSrcDecideByValue);
  b.Method("trfpl_DetSrcDecideByValue", &M::trfpl_DetSrcDecideByValue);
  b.Method("fpl_UseStaffDetDecideByValue", &M::fpl_UseStaffDetDecideByValue);
  b.Method("trfpl_UseStaffDetDecideByValue", &M::trfpl_UseStaffDetDecideByValue);
})

static void initWPrgsDDResources() { Q_INIT_RESOURCE(wprgsdd); }

namespace {

// For work that cannot go on without the application object. FormatProgramVariable asks AccCltApp
// directly instead, because it can do without one.
TAccCltApp& wpddApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

// Compares without regard to case, so the spelling of a column name in a definition need not match
// the lists exactly.
bool nameIn(const QString& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// The free statement's first row: false when there is none.
template <class Read>
bool firstRow(const QString& sql, const QVariantList& params, Read read) {
  // The reader is called only when there is a row, and before the shared dataset is closed, so it
  // must copy what it needs. Without a row the caller's results stay untouched.
  TAccCltApp& a = wpddApp();
  a.OpenReqSQL(sql, params);
  TOrvaCDS* ds = a.ReqCDS();
  const bool found = !ds->IsEmpty();
  if (found)
    read(*ds);
  ds->Close();
  return found;
}

}  // namespace

TWPrgsDD_DM::TWPrgsDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  // The resource is initialised once per process, however many modules are made. The function that
  // does it stands outside the unnamed namespace because Q_INIT_RESOURCE cannot be used inside
  // one.
  static std::once_flag once;
  std::call_once(once, initWPrgsDDResources);
  // A later instance does not replace the first.
  if (!WPrgsDD_DM)
    WPrgsDD_DM = this;
}

// The hook set in preparePatternDefs captures this object, so it must be removed before the object
// is gone.
TWPrgsDD_DM::~TWPrgsDD_DM() {
  RemoveAccCltAppHook(this);
  if (WPrgsDD_DM == this)
    WPrgsDD_DM = nullptr;
}

QStringList TWPrgsDD_DM::DfmResources() const { return {DfmResourceText(QStringLiteral(":/wprgsdd/TWPrgsDD_DM.dfm"))}; }

// Raises instead of returning null, so it may be called only once the module is made.
TWPrgsDD_DM& WPrgsDD() {
  if (!WPrgsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TWPrgsDD_DM is not made"));
  return *WPrgsDD_DM;
}

// Repeated calls register one creator only. The module itself is made later, when the creator is
// called with an owner.
void RegisterWPrgsDDModules() {
  static std::once_flag once;
  std::call_once(
      once, [] { RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TWPrgsDD_DM>(owner); }); });
}

namespace {

// The value kinds a constant can take, and the value field of each.
const std::pair<int, const char*> kWTCValueFields[] = {{4, "tc_DataFloat"},     {5, "tc_DataInteger"},
                                                       {10, "tc_DataDate"},     {11, "tc_DataTime"},
                                                       {12, "tc_DataDateTime"}, {13, "tc_DataDuration"}};

// Captions are numbered from 0. An index below 0 or past the end gives an empty string instead of
// an error, so an unknown stored number shows as blank.
QString captionOf(std::initializer_list<const char*> captions, int i) {
  return i >= 0 && i < int(captions.size()) ? QString::fromUtf8(captions.begin()[i]) : QString();
}

}  // namespace

// Fills the choices that the code supplies: first the data types of a constant, then the voucher
// patterns.
void TWPrgsDD_DM::DataModuleCreate(TObject*) {
  if (TDDField* type = dsd_WTC ? dsd_WTC->FindField(QStringLiteral("tc_DataType")) : nullptr) {
    type->PickList()->Clear();
    type->ValueList()->Clear();
    // Both lists are filled in the same order because they are matched by position: value "4" at
    // index 0 belongs to the caption at index 0.
    for (const auto& [kind, field] : kWTCValueFields) {
      (void)field;
      type->ValueList()->Add(QString::number(kind));
      type->PickList()->Add(WFieldValueKindName(kind));
    }
  }
  preparePatternDefs();
}

// Numbers 0 to 2 stand for a salary voucher, a back-pay voucher and a free voucher; any other
// number gives an empty caption.
QString TWPrgsDD_DM::GetFinPatKindCaption(int kind) { return captionOf({"سند حقوق", "سند معوقه", "سند آزاد"}, kind); }

// The position is the stored content kind: 0 none, 1 personnel field, 2 monthly variable field, 3
// latest value of a main salary field, 4 its value before back pay, 5 the back-pay difference, 6
// program variable. decideContent and mainRecordKind test these numbers, so the order must not
// change. The first five also serve as the choices for determinants.
QString TWPrgsDD_DM::GetContentKindCaption(int kind) {
  return captionOf({"فاقد محتوي", "يکي از فيلدهاي مشخصات پايه پرسنلي", "يکي از فيلدهاي اطلاعات متغير ماهانه",
                    "آخرين مقدار يکي از فيلدهاي اصلي حقوق", "مقدار يکي از فيلدهاي اصلي حقوق پيش از محاسبات معوقه",
                    "اختلاف مقدار يکي از فيلدهاي اصلي حقوق در اثر محاسبات معوقه", "يکي از متغيرهاي برنامه"},
                   kind);
}

// Opens the one value field that fits the chosen type and closes the others: type 10 opens
// tc_DataDate only. A null type becomes -1, which matches none and closes all six.
void TWPrgsDD_DM::tc_DataTypeDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  auto* ds = dynamic_cast<TOrvaCDS*>(ADataSet);
  if (!ds || !AField)
    return;
  const int type = AField->IsNull() ? -1 : AField->AsInteger();
  for (const auto& [kind, field] : kWTCValueFields)
    ds->EnableFieldCtrls(QString::fromLatin1(field), kind == type, nullptr, true);
}

// Only a component that implements IWTCMonthText can supply the month text. For another component
// or content number VData is left as it came.
void TWPrgsDD_DM::dd_WTCGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (auto* source = dynamic_cast<IWTCMonthText*>(AComp); source && VField && VField->ContentId == 101)
    VData = source->WTCMonthText();
}

// Frames and print templates share one rule, since both reach it as a component that may implement
// the interface.
void TWPrgsDD_DM::dd_WTCGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  dd_WTCGetVDataInFrame(ASender, AComp, VField, VData);
}

void TWPrgsDD_DM::dd_WEditorGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  auto* editor = dynamic_cast<IWEditorCaret*>(AComp);
  if (!editor || !VField)
    return;
  switch (VField->ContentId) {
    case 101: VData = QStringLiteral("%1 : %2").arg(editor->CaretColumn()).arg(editor->CaretLine()); break;
    case 102: VData = editor->CaretLine(); break;
    case 103: VData = editor->CaretColumn(); break;
    default: break;
  }
}

// ---- lookups ----

bool TWPrgsDD_DM::GetOtherPrgByKey(int key, int& code, QString& name) {
  // Keys start at 1, so a smaller one is answered without a query. When this returns false, code
  // and name keep their old values.
  if (key < 1)
    return false;
  return firstRow(QStringLiteral("op_Code, op_Name from _WOtherPrgs where op_Key = ?"), {key}, [&](TOrvaCDS& ds) {
    code = ds.GetFieldInt(QStringLiteral("op_Code"));
    name = ds.GetFieldStr(QStringLiteral("op_Name"));
  });
}

// The reverse of GetOtherPrgByKey. It reads the first row with the code and leaves the results
// alone when it returns false.
bool TWPrgsDD_DM::GetOtherPrgByCode(int code, int& key, QString& name) {
  if (code < 1)
    return false;
  return firstRow(QStringLiteral("op_Key, op_Name from _WOtherPrgs where op_Code = ?"), {code}, [&](TOrvaCDS& ds) {
    key = ds.GetFieldInt(QStringLiteral("op_Key"));
    name = ds.GetFieldStr(QStringLiteral("op_Name"));
  });
}

// As with the program lookups, a code below 1 never reaches the database, and key is written only
// when a row is found.
bool TWPrgsDD_DM::GetTransKindKeyByCode(int code, int& key) {
  if (code < 1)
    return false;
  return firstRow(QStringLiteral("trk_Key from _WTransKinds where trk_Code = ?"), {code},
                  [&](TOrvaCDS& ds) { key = ds.GetFieldInt(QStringLiteral("trk_Key")); });
}

// Fills caption and object pairs in code order and returns the position of the wanted one. The
// position is 0 both when the first row matches and when nothing does, so the result cannot tell a
// missing entry. An unknown list kind leaves the strings empty.
int TWPrgsDD_DM::FillCodeList(int listKind, int captionMode, int wanted, bool byCode, TStrings* strings) {
  strings->Clear();
  const char* prefix = listKind == wclOtherPrgs    ? "op"
                       : listKind == wclProcesses  ? "pd"
                       : listKind == wclTransKinds ? "trk"
                                                   : nullptr;
  if (!prefix)
    return 0;
  const char* table = listKind == wclOtherPrgs   ? "_WOtherPrgs"
                      : listKind == wclProcesses ? "_WProcessDef"
                                                 : "_WTransKinds";
  const QString p = QString::fromLatin1(prefix);
  const QString keyCol = p + QStringLiteral("_Key"), codeCol = p + QStringLiteral("_Code"),
                nameCol = p + QStringLiteral("_Name");
  TAccCltApp& a = wpddApp();
  // %2 appears twice, so the code column is selected and also orders the rows.
  a.OpenReqSQL(QStringLiteral("%1, %2, %3 from %4 order by %2").arg(keyCol, codeCol, nameCol, QLatin1String(table)));
  TOrvaCDS* ds = a.ReqCDS();
  int index = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int key = ds->GetFieldInt(keyCol), code = ds->GetFieldInt(codeCol);
    const QString name = ds->GetFieldStr(nameCol);
    // Mode 0 shows code and name, such as "(12)  Bonus", mode 1 the name alone, and other modes
    // the code alone.
    const QString caption = captionMode == 0   ? QStringLiteral("(%1)  %2").arg(code).arg(name)
                            : captionMode == 1 ? name
                                               : QString::number(code);
    // The object stored with a caption is what the wanted value is compared with: the code when
    // byCode is set, else the row key.
    const int object = byCode ? code : key;
    const int at = strings->AddObject(caption, LookupKeyObject(object));
    if (object == wanted && index == 0)
      index = at;
  }
  ds->Close();
  return index;
}

// Matches by row key and not by code, with captions in the form "(code)  name".
int TWPrgsDD_DM::FillOtherPrgList(TStrings* strings, int wantedKey) {
  return FillCodeList(wclOtherPrgs, 0, wantedKey, false, strings);
}

int TWPrgsDD_DM::FillProcessList(TStrings* strings, int wantedKey) {
  return FillCodeList(wclProcesses, 0, wantedKey, false, strings);
}

// A key that is not in the list selects the first process. An empty list gets no selection, as
// index 0 would name no item.
void TWPrgsDD_DM::FillProcessCombo(TComboBox* combo, int key) {
  const int index = FillProcessList(combo->Items(), key);
  if (combo->Items()->Count() > 0)
    combo->SetItemIndex(index);
}

// The wanted key and the caption mode stand here in the opposite order to FillCodeList. Both are
// plain integers, so the compiler would not notice a mix-up.
int TWPrgsDD_DM::FillTransKindList(TStrings* strings, int wantedKey, int captionMode) {
  return FillCodeList(wclTransKinds, captionMode, wantedKey, false, strings);
}

// Stores the codes as objects instead of the row keys, so what is read back from these strings is
// a code.
int TWPrgsDD_DM::FillTransKindCodeList(TStrings* strings, int wantedCode, int captionMode) {
  return FillCodeList(wclTransKinds, captionMode, wantedCode, true, strings);
}

// Follows FillProcessCombo: an unknown key falls to the first kind, and an empty list is left
// without a selection.
void TWPrgsDD_DM::FillTransKindCombo(TComboBox* combo, int key) {
  const int index = FillTransKindList(combo->Items(), key, 0);
  if (combo->Items()->Count() > 0)
    combo->SetItemIndex(index);
}

// Rebuilds the choices of a variable field from a program's stored symbols. A missing definition
// or field is passed over quietly.
void TWPrgsDD_DM::FillProgramVariableList(const QString& symbols, TDataSetDef* def, const QString& fieldName) {
  TDDField* f = def ? def->FindField(fieldName) : nullptr;
  if (!f)
    return;
  f->PickList()->Clear();
  f->ValueList()->Clear();
  TWSymbols list;
  list.LoadFromXMLText(symbols);
  // A program without symbols still gets one choice, the value -1 with a caption saying that there
  // is no variable.
  if (list.Count() == 0) {
    f->ValueList()->Add(QStringLiteral("-1"));
    f->PickList()->Add(QString::fromUtf8(SWNoPrgVariable));
    return;
  }
  for (int i = 0; i < list.Count(); ++i) {
    const TWSymbol* s = list.Items(i);
    // The symbols also hold entries of other tags; only variables can be chosen here.
    if (s->Tag != wstVar)
      continue;
    // The field stores the variable's number, and its token text with any description is just the
    // caption. FormatProgramVariable finds the caption again through this number.
    f->ValueList()->Add(QString::number(s->Num));
    f->PickList()->Add(s->Desc.isEmpty() ? s->GetTokenText() : s->GetTokenText() + QStringLiteral(" - ") + s->Desc);
  }
}

// Prefers the caption from the field's choices and falls back to a name built from the number,
// then adds the unit if one is known.
void TWPrgsDD_DM::FormatProgramVariable(TDDField* field, int number, int currUnit, int unit, QString& text) {
  text.clear();
  bool found = false;
  if (field && (field->GetEditStyle() == desPickList || field->GetEditStyle() == desPickListOnly)) {
    const int at = field->ValueList()->IndexOf(QString::number(number));
    // The caption is taken from the same position as the value, so the index is checked against
    // the caption list as well.
    if (at >= 0 && at < field->PickList()->Count()) {
      text = field->PickList()->Strings(at);
      found = true;
    }
  }
  // Numbers 0 to 259 become a letter for the tens and a digit for the rest: 27 gives C7 and 259
  // gives Z9. A number outside that range is shown as it is.
  if (!found)
    text = number >= 0 && number < 260 ? QString(QChar(char16_t(u'A' + number / 10))) + QString::number(number % 10)
                                       : QString::number(number);
  QString unitName;
  // Without an application object the unit is left out and nothing is raised. A currency unit wins
  // over a quantity unit when both are given.
  if (TAccCltApp* a = AccCltApp()) {
    if (currUnit > 0)
      unitName = a->GetCurrUnitName(currUnit);
    else if (unit > 0)
      unitName = a->GetUnitName(unit);
  }
  if (!unitName.isEmpty())
    text += QStringLiteral(" (برحسب %1)").arg(unitName);
}

// ---- handlers ----

void TWPrgsDD_DM::u_NumValidate(TField* Sender) {
  // BindEditorDefinition renames the editor's generic fields to the kind's own columns, so the
  // test is on those real names. A program kind with new column names must be added to these
  // lists, or its user fields end in Abort.
  const QString& name = Sender->FieldName;
  QString join;
  if (nameIn(name, {"sp_PostInserter", "sp_DepostInserter", "pd_PrgInserter", "fp_PrgInserter", "trfp_PrgInserter",
                    "op_Inserter"}))
    join = QStringLiteral("_Users ui");
  else if (nameIn(name, {"sp_PostModifier", "sp_DepostModifier", "pd_PrgModifier", "fp_PrgModifier", "trfp_PrgModifier",
                         "op_Modifier"}))
    join = QStringLiteral("_Users um");
  else
    Abort();
  // Fills the user's joined columns from the number just set. A number without a user raises,
  // which rejects the value.
  if (!wpddApp().UpdateJoinTableFields(join, QStringLiteral("u_Num"), QString(), Sender))
    throw Exception(QString::fromUtf8(SWUserNotFound));
}

// Copies a changed creation or modification time into the editor's generic field of the same
// meaning. Those target fields keep their generic names after BindEditorDefinition, which changes
// just their expressions, so they can be found by fixed names. Unlike u_NumValidate, an unknown
// name is ignored here.
void TWPrgsDD_DM::dsd_WEDateTimeValidate(TField* Sender) {
  const QString& name = Sender->FieldName;
  QString target;
  if (nameIn(name, {"sp_PostDateTime", "sp_DepostDateTime", "pd_PrgDateTime", "fp_PrgDateTime", "trfp_PrgDateTime",
                    "op_DateTime"}))
    target = QStringLiteral("we_DateTime");
  else if (nameIn(name, {"sp_PostModifyDateTime", "sp_DepostModifyDateTime", "pd_PrgModifyDateTime",
                         "fp_PrgModifyDateTime", "trfp_PrgModifyDateTime", "op_ModifyDateTime"}))
    target = QStringLiteral("we_ModifyDateTime");
  else
    return;
  TField* t = Sender->DataSet() ? Sender->DataSet()->FindField(target) : nullptr;
  if (!t)
    return;
  // The target may be read-only to the user, so the flag is lifted for this write. The small
  // struct puts the old value back on leaving the function, even when setting the value raises.
  const bool readOnly = t->ReadOnly;
  t->ReadOnly = false;
  struct Restore {
    TField* f;
    bool ro;
    ~Restore() { f->ReadOnly = ro; }
  } restore{t, readOnly};
  // A null time is passed on as null and does not leave the earlier time standing.
  if (Sender->IsNull())
    t->Clear();
  else
    t->SetValue(Sender->Value());
}

// A row of this kind names up to six users: creator and modifier for each of three column groups.
// Each has its own alias of _Users, so the field name must lead to the right one:
// sp_DepostModifier fills the columns joined as dum.
void TWPrgsDD_DM::spu_NumValidate(TField* Sender) {
  static const std::pair<const char*, const char*> kJoins[] = {
      {"sp_PostInserter", "_Users pui"},   {"sp_PostModifier", "_Users pum"}, {"sp_DepostInserter", "_Users dui"},
      {"sp_DepostModifier", "_Users dum"}, {"sp_TCInserter", "_Users tui"},   {"sp_TCModifier", "_Users tum"}};
  for (const auto& [field, join] : kJoins)
    if (Sender->FieldName.compare(QLatin1String(field), Qt::CaseInsensitive) == 0) {
      if (!wpddApp().UpdateJoinTableFields(QString::fromLatin1(join), QStringLiteral("u_Num"), QString(), Sender))
        throw Exception(QString::fromUtf8(SWUserNotFound));
      return;
    }
  // A field outside the table has no join to fill, so the change is cancelled.
  Abort();
}

// Derives the month's text from sp_Month of the same row. A missing, null or non-positive month
// leaves the field as it is.
void TWPrgsDD_DM::MonthStrCalc(TField* AField, TDDField*) {
  TDataSet* ds = AField->DataSet();
  TField* month = ds ? ds->FindField(QStringLiteral("sp_Month")) : nullptr;
  if (!month || month->IsNull() || month->AsInteger() <= 0)
    return;
  // The calculated field is made writable for this one write, and the struct restores the flag on
  // any way out.
  const bool readOnly = AField->ReadOnly;
  AField->ReadOnly = false;
  struct Restore {
    TField* f;
    bool ro;
    ~Restore() { f->ReadOnly = ro; }
  } restore{AField, readOnly};
  AField->SetValue(wpddApp().GetWageMonthText(month->AsInteger()));
}

// Setting the kind's key pulls its joined columns into the row; a key that is not in _WTransKinds
// raises. The currency and quantity unit validators below follow the same pattern on their own
// tables.
void TWPrgsDD_DM::TransKindKeyValidate(TField* Sender) {
  if (!wpddApp().UpdateJoinTableFields(QStringLiteral("_WTransKinds"), QStringLiteral("trk_Key"), QString(), Sender))
    throw Exception(QString::fromUtf8(SWTransKindNotFound));
}

void TWPrgsDD_DM::cu_NumValidate(TField* Sender) {
  if (!wpddApp().UpdateJoinTableFields(QStringLiteral("_CurrUnits"), QStringLiteral("cu_Num"), QString(), Sender))
    throw Exception(QString::fromUtf8(SWCurrUnitNotFound));
}

void TWPrgsDD_DM::ut_NumValidate(TField* Sender) {
  if (!wpddApp().UpdateJoinTableFields(QStringLiteral("_Units"), QStringLiteral("ut_Num"), QString(), Sender))
    throw Exception(QString::fromUtf8(SWUnitNotFound));
}

// ---- voucher patterns ----

namespace {

// A static inside a function is made on first use, so a selector can be installed at any time,
// even during the start of other modules. Until then it is empty, and the button handler tests for
// that.
TWFPLDTRSelector& dtrSelector() {
  static TWFPLDTRSelector selector;
  return selector;
}

TWFPLDescEditor& descEditor() {
  static TWFPLDescEditor editor;
  return editor;
}

QString fpL(const char* s) { return QString::fromLatin1(s); }

// "fpl_" or "trfpl_" of a line field's name.
QString linePrefixOf(const QString& fieldName) { return fieldName.left(fieldName.indexOf(QLatin1Char('_')) + 1); }

// The names "fpl_" and "trfpl_" differ at their first letter, so testing the start is enough to
// tell the two line kinds apart.
bool isEventLine(const QString& fieldName) {
  return fieldName.startsWith(QLatin1String("trfpl_"), Qt::CaseInsensitive);
}

// The field behind the control whose button was pressed: a grid column, a
// data-aware edit, or the field itself.
TField* buttonField(TObject* sender) {
  // The sender may be of several classes, so each is tried in turn. Null means that no field
  // stands behind the control; pickAccOrDet then looks for a code edit that is not bound to data.
  if (auto* f = dynamic_cast<TField*>(sender))
    return f;
  if (auto* column = dynamic_cast<TColumn*>(sender))
    return column->Field();
  if (auto* holder = dynamic_cast<TFieldLinkHolder*>(sender))
    return holder->DataLink() ? holder->DataLink()->Field() : nullptr;
  return nullptr;
}

// Passes null on when the field, its dataset or the sibling is missing, so callers can test once
// at the end.
TField* lineSibling(TField* field, const QString& name) {
  return field && field->DataSet() ? field->DataSet()->FindField(name) : nullptr;
}

// Null and a missing field both read as none, by default 0, which the deciders below treat as the
// first choice.
int fieldInt(TField* f, int none = 0) { return !f || f->IsNull() ? none : f->AsInteger(); }

// Edit is called only outside edit and insert, so a row that is already being changed or added
// keeps its state.
void editing(TDataSet* ds) {
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
}

// Keys start at 1. A result of 0 is stored as null, so the column does not point to a row that
// cannot exist.
void setOrClear(TField* keyField, int key) {
  if (key > 0)
    keyField->SetAsInteger(key);
  else
    keyField->Clear();
}

// Works on a TOrvaCDS only, since that class has the control switch; for another dataset it does
// nothing.
void enableCtrls(TClientDataSet* ds, std::initializer_list<QString> names, bool on) {
  auto* cds = dynamic_cast<TOrvaCDS*>(ds);
  if (!cds)
    return;
  for (const QString& n : names)
    cds->EnableFieldCtrls(n, on, nullptr, true);
}

// A null check box counts as unticked, so the fields that depend on it stay closed.
bool boolOf(TField* f) { return f && !f->IsNull() && f->AsBoolean(); }

// The main salary record kind a content kind names: last value, before
// back pay, back-pay difference.
int mainRecordKind(int contentKind) {
  // The two numberings cross: content kind 4, the value before back pay, is record kind 5, and
  // content kind 5, the difference, is record kind 4. A result of 0 means that the content is no
  // main salary field.
  switch (contentKind) {
    case 3: return 3;
    case 4: return 5;
    case 5: return 4;
    default: return 0;
  }
}

// The data types a payroll field column offers, by what its value becomes.
constexpr unsigned kAmountTypes = 57;   // {0, 3, 4, 5}
// These constants are bit sets in which bit n offers data type n. So 57 is 1 + 8 + 16 + 32 for
// types 0, 3, 4 and 5, and 63 has the bits 0 to 5.
constexpr unsigned kCurrTypes = 2;      // {1}
constexpr unsigned kQuantityTypes = 4;  // {2}
constexpr unsigned kCodeTypes = 63;     // {0..5}
constexpr unsigned kEnumTypes = 64;     // {6}

// The group is the word before "Content" in a field's name. An empty group is the plain amount of
// the line.
unsigned contentTypes(const QString& group) {
  return group == QLatin1String("Curr") ? kCurrTypes : group == QLatin1String("Amnt") ? kQuantityTypes : kAmountTypes;
}

// The header of a line, following nested datasets up to the top.
TDataSet* topMaster(TDataSet* ds) {
  // Climbs one master at a time and stops at the dataset that has none. Header columns such as
  // trfp_TransKindKey are found there and not in the nested lines.
  while (auto* cds = dynamic_cast<TClientDataSet*>(ds)) {
    TClientDataSet* master = cds->MasterDataSet();
    if (!master)
      break;
    ds = master;
  }
  return ds;
}

// Offers the numbers 0 to count - 1 with the caption of each. The count must fit the caption
// function, because a number past its end gets an empty caption.
void pickList(TDataSetDef* def, const char* field, int count, QString (*caption)(int)) {
  TDDField* f = def ? def->FindField(fpL(field)) : nullptr;
  if (!f)
    return;
  f->PickList()->Clear();
  f->ValueList()->Clear();
  for (int i = 0; i < count; ++i) {
    f->ValueList()->Add(QString::number(i));
    f->PickList()->Add(caption(i));
  }
}

// A null definition ends the loop at its first test, so callers need no check.
void markReadOnly(TDataSetDef* def) {
  for (int i = 0; def && i < def->Fields()->Count(); ++i)
    def->Fields()->GetItem(i)->ReadOnly = true;
}

// Marks a key change for as long as the object lives. It is a counter and not a flag, so the end
// of an inner change does not end the outer one, and the destructor counts down on an exception
// too.
struct TKeyChange {
  int& n;
  explicit TKeyChange(int& counter) : n(counter) { ++n; }
  ~TKeyChange() { --n; }
};

}  // namespace

// Installed from outside, so this module does not depend on the selector's screen. Passing an
// empty selector turns the button off.
void SetWFPLDTRSelector(TWFPLDTRSelector selector) { dtrSelector() = std::move(selector); }

void SetWFPLDescEditor(TWFPLDescEditor editor) { descEditor() = std::move(editor); }

// The position is the stored number for event lines: 0 none, 1 a field of the event itself, 2 a
// program variable. decideContent relies on 2 being the variable here, where pattern lines use 6.
QString TWPrgsDD_DM::GetEventContentKindCaption(int kind) {
  return captionOf({"فاقد محتوي", "يکي از فيلدهاي رخداد (همان نوع رخداد)", "يکي از متغيرهاي برنامه"}, kind);
}

// Where an event line takes its determinant from: 0 nowhere, 1 the personnel fields, 2 the monthly
// variable fields, 3 the event itself. decideUseEnum opens its columns by these numbers.
QString TWPrgsDD_DM::GetEventEnumUseCaption(int kind) {
  return captionOf({"عدم استفاده از معينکننده", "فيلد معينکننده از مشخصات پايه پرسنلي",
                    "فيلد معينکننده از اطلاعات متغير ماهانه", "فيلد معينکننده از رخداد (همان نوع رخداد)"},
                   kind);
}

// Completes the pattern definitions once the module is loaded. Without the two line definitions
// nothing here is done, including the hook.
void TWPrgsDD_DM::preparePatternDefs() {
  if (!dsd_WFinPatLines || !dsd_WTransFinPatLines)
    return;
  // The counts equal the lengths of the caption tables: seven content kinds for pattern lines, and
  // below three for event lines.
  for (const char* f : {"fpl_ContentType", "fpl_CurrContentType", "fpl_AmntContentType"})
    pickList(dsd_WFinPatLines, f, 7, &GetContentKindCaption);
  // A determinant takes just the first five content kinds, 0 to 4, so the back-pay difference and
  // the program variable are not offered.
  for (const char* f : {"fpl_UseEnum1", "fpl_UseEnum2"})
    pickList(dsd_WFinPatLines, f, 5, &GetContentKindCaption);
  for (const char* f : {"trfpl_ContentType", "trfpl_CurrContentType", "trfpl_AmntContentType"})
    pickList(dsd_WTransFinPatLines, f, 3, &GetEventContentKindCaption);
  for (const char* f : {"trfpl_UseEnum1", "trfpl_UseEnum2"})
    pickList(dsd_WTransFinPatLines, f, 4, &GetEventEnumUseCaption);
  // The list definitions take their copies while the headers are still
  // editable; the single-pattern headers are read-only after.
  dsd_WFinPats->MergeGroup(dsd_SingleWFinPat, true);
  markReadOnly(dsd_SingleWFinPat);
  // The print header merges from the list header, so the list must have received its own fields
  // from the single pattern first.
  dsd_PrnWFinPats->MergeGroup(dsd_WFinPats, true);
  dsd_PrnWFinPatLines->MergeGroup(dsd_WFinPatLines, true);
  dsd_WTransFinPats->MergeGroup(dsd_SingleWTransFinPat, true);
  markReadOnly(dsd_SingleWTransFinPat);
  // The event print reads only what a print uses, but for the hidden keys.
  dsd_PrnWTransFinPats->MergeDef(dsd_WTransFinPats);
  for (int i = 0; i < dsd_PrnWTransFinPats->Fields()->Count(); ++i)
    if (TDDField* f = dsd_PrnWTransFinPats->Fields()->GetItem(i); f->UsageCtrl != ducNone)
      f->AlwaysUsed = false;
  dsd_PrnWTransFinPatLines->MergeDef(dsd_WTransFinPatLines);
  // The unit names' lookups read the application's lists once it is made.
  AddAccCltAppHook(this, [this](TAccCltApp& app) {
    // Runs with the application object, which owns the unit lists. The loop walks both line
    // definitions and their print versions and touches only lookup fields, telling currency from
    // quantity units by the lookup key.
    for (TDataSetDef* def : {dsd_WFinPatLines, dsd_PrnWFinPatLines, dsd_WTransFinPatLines, dsd_PrnWTransFinPatLines})
      for (int i = 0; i < def->Fields()->Count(); ++i) {
        TDDField* f = def->Fields()->GetItem(i);
        if (f->Kind() != dfkLookUp)
          continue;
        if (f->LookupKeyFields == QLatin1String("cu_Num"))
          f->LookupDataSet = app.CurrUnitsDS();
        else if (f->LookupKeyFields == QLatin1String("ut_Num"))
          f->LookupDataSet = app.UnitsDS();
      }
  });
}

// Works out from a display column's name which key it shows, which record the choice comes from
// and which data types fit. For fpl_CurrContentMainFieldNumName the prefix is fpl_, the stem
// CurrContentMainField, the key fpl_CurrContentMainFieldKey, and the record kind follows from
// fpl_CurrContentType. Callers must use pick only when this returns true, since it is partly
// filled before the name is fully checked.
bool TWPrgsDD_DM::WageFieldPickOf(TField* displayField, TWageFieldPick& pick) {
  if (!displayField)
    return false;
  const QString name = displayField->FieldName;
  // The DTR column shows two keys at once and so does not fit a single pick; it has its own button
  // handler and its own branch in WageFieldGetText.
  if (!name.endsWith(QLatin1String("NumName"), Qt::CaseInsensitive) ||
      name.compare(QLatin1String("fpl_DTRFieldsNumName"), Qt::CaseInsensitive) == 0)
    return false;
  const QString prefix = linePrefixOf(name);
  // Seven is the length of "NumName", which the test above has made certain is there.
  const QString stem = name.mid(prefix.size()).chopped(7);  // "ContentFixField", "Det2FixField", ...
  pick = TWageFieldPick();
  pick.KeyField = prefix + stem + QStringLiteral("Key");
  const bool events = isEventLine(name);
  // The patterns are static, so they are built once and not on each call; this function also runs
  // for the text of displayed cells.
  static const QRegularExpression content(QStringLiteral("^(|Curr|Amnt)Content(Fix|WR|Main|)Field$"));
  static const QRegularExpression code(QStringLiteral("^(Acc|Det[1-5])FixField$"));
  static const QRegularExpression enumField(QStringLiteral("^Enum([12])(Fix|WR|Main|TR)Field$"));
  // Turns the source word in the name into a record kind: Fix is 1, WR is 2, and the event's own
  // fields are 7. Main has no fixed answer: it depends on the kind currently chosen in the line,
  // and 0 says that there is nothing to choose from.
  const auto kindOf = [&](const QString& source, const QString& kindField) {
    if (source == QLatin1String("Fix"))
      return 1;
    if (source == QLatin1String("WR"))
      return 2;
    if (source == QLatin1String("TR") || source.isEmpty())
      return events ? 7 : 0;
    return events ? 0 : mainRecordKind(fieldInt(lineSibling(displayField, kindField)));
  };
  if (const auto m = content.match(stem); m.hasMatch()) {
    // An event line's content column names no source, while a pattern line's must name one. So
    // trfpl_ContentField and fpl_ContentFixField pass, and fpl_ContentField is refused.
    if (events != m.captured(2).isEmpty())
      return false;
    pick.DataTypes = contentTypes(m.captured(1));
    // With fpl_ContentType at 4, fpl_ContentMainFieldNumName gets record kind 5. When the user
    // changes the type, the same column offers another record.
    pick.RecordKind = kindOf(m.captured(2), prefix + m.captured(1) + QStringLiteral("ContentType"));
    return true;
  }
  // Fields that supply an account or detail code come from the personnel record, whatever else the
  // line holds.
  if (code.match(stem).hasMatch()) {
    pick.RecordKind = 1;
    pick.DataTypes = kCodeTypes;
    return true;
  }
  if (const auto m = enumField.match(stem); m.hasMatch()) {
    // Event lines have no main salary determinant and pattern lines have no event determinant, so
    // each refuses the other's name.
    if (m.captured(2) == QLatin1String(events ? "Main" : "TR"))
      return false;
    pick.DataTypes = kEnumTypes;
    pick.RecordKind = kindOf(m.captured(2), prefix + QStringLiteral("UseEnum") + m.captured(1));
    return true;
  }
  return false;
}

// Opens the field chooser for a wage field column and stores the chosen field's key in the sibling
// key column. Record kind 0 stops it, for example on the main field column while the content kind
// is not 3, 4 or 5.
void TWPrgsDD_DM::WageFieldEditBtnClick(TObject* Sender) {
  TField* field = buttonField(Sender);
  TWageFieldPick pick;
  if (!WageFieldPickOf(field, pick) || pick.RecordKind == 0 || !WFieldChooser())
    return;
  TField* keyField = lineSibling(field, pick.KeyField);
  if (!keyField)
    return;
  TWDDParams params;
  params.DataDef = WFieldDefDD().dd_WFixDef;
  params.MstBaseGroup = pick.RecordKind;
  params.FieldsOnly = true;
  // The event's fields depend on its kind, which stands in the pattern's header and not in the
  // line. A header without one passes 0.
  if (pick.RecordKind == 7)
    params.TransKindKey = fieldInt(topMaster(field->DataSet())->FindField(QStringLiteral("trfp_TransKindKey")));
  // The manager is owned here and passed to the chooser as a plain pointer, so it must live until
  // the chosen field has been read below.
  auto mngr = TWDDMngr::New(params);
  TWFSParams p;
  p.Mngr = mngr.get();
  p.CategoriesLocked = true;
  p.DataTypes = pick.DataTypes;
  // The mask covers types 0 to 13, and those not offered are disabled. For the determinant set 64
  // this gives 0x3fbf.
  p.DisabledDataTypes = 0x3fffu & ~pick.DataTypes;
  p.MultiSelect = false;
  QList<TDDField*> chosen;
  // A cancelled or empty choice leaves the row unchanged, and the dataset is not even put into
  // edit.
  if (!WFieldChooser()(p, chosen) || chosen.isEmpty())
    return;
  // Only a column backed by a payroll field definition has a key to store; another choice is
  // ignored.
  const auto* column = dynamic_cast<const TWDDField*>(chosen.first());
  if (!column || !column->FieldDef)
    return;
  editing(keyField->DataSet());
  keyField->SetAsInteger(column->FieldDef->Key);
  // The display column shows the key through its text handler.
  field->SetAsString(QStringLiteral(" "));
}

// The text shown is looked up from the key column each time, so the display column's own value
// does not matter.
void TWPrgsDD_DM::WageFieldGetText(TField* Sender, QString& Text, bool) {
  Text.clear();
  const QString name = Sender->FieldName;
  TWCltFieldMngrs& m = WCltFieldMngrs();
  // A missing or null key gives an empty text, so a line without a choice shows a blank cell.
  const auto caption = [&](TWCltFieldMngr& mngr, const QString& keyName) {
    QString text;
    if (TField* key = lineSibling(Sender, keyName); key && !key->IsNull())
      mngr.GetCaptionByKey(key->AsInteger(), text);
    return text;
  };
  // Joins the captions of the two keys with a slash. If just one is set the slash still appears,
  // which shows which of the two is missing.
  if (name.compare(QLatin1String("fpl_DTRFieldsNumName"), Qt::CaseInsensitive) == 0) {
    const QString e = caption(m.Trans, QStringLiteral("fpl_DTREnumFieldKey")),
                  v = caption(m.Trans, QStringLiteral("fpl_DTRValueFieldKey"));
    if (!e.isEmpty() || !v.isEmpty())
      Text = e + QStringLiteral(" / ") + v;
    return;
  }
  TWageFieldPick pick;
  if (!WageFieldPickOf(Sender, pick))
    return;
  const bool events = isEventLine(name);
  // The source word in the name selects the manager that knows the caption. Account and detail
  // columns contain FixField too and so use the personnel fields. What remains on an event line,
  // plain or TR, belongs to the event.
  TWCltFieldMngr* mngr = name.contains(QLatin1String("FixField"))    ? &m.Fix
                         : name.contains(QLatin1String("WRField"))   ? &m.WR
                         : name.contains(QLatin1String("MainField")) ? &m.Main
                         : events                                    ? &m.Trans
                                                                     : nullptr;
  // One manager serves the main salary fields whichever record kind was chosen, so the caption
  // needs only the key.
  if (mngr)
    Text = caption(*mngr, pick.KeyField);
}

// Picks the determinant and value fields of a DTR pair together. It needs both key columns and an
// installed selector, or the button does nothing.
void TWPrgsDD_DM::fpl_DTRFieldsNumNameEditBtnClick(TObject* Sender) {
  TField* field = buttonField(Sender);
  TField* enumKey = lineSibling(field, QStringLiteral("fpl_DTREnumFieldKey"));
  TField* valueKey = lineSibling(field, QStringLiteral("fpl_DTRValueFieldKey"));
  if (!enumKey || !valueKey || !dtrSelector())
    return;
  // The present keys go in as the starting choice, and the selector changes these same variables.
  // They reach the row only after it returns true, so a cancel leaves the line as it was.
  int e = fieldInt(enumKey), v = fieldInt(valueKey);
  if (!dtrSelector()(e, v))
    return;
  editing(field->DataSet());
  // Either key may come back as 0, which empties its column.
  setOrClear(enumKey, e);
  setOrClear(valueKey, v);
  field->SetAsString(QStringLiteral(" "));
}

// The second argument tells the shared editor which line it serves: 0 for a pattern line, and 1 in
// the event handler below. Without an installed editor the button does nothing.
void TWPrgsDD_DM::fpl_TransDescEditBtnClick(TObject* Sender) {
  if (descEditor())
    descEditor()(QStringLiteral("fpl_TransDesc"), 0, Sender);
}

void TWPrgsDD_DM::trfpl_TransDescEditBtnClick(TObject* Sender) {
  if (descEditor())
    descEditor()(QStringLiteral("trfpl_TransDesc"), 1, Sender);
}

// ---- accounts and details of the lines ----

namespace {

// The key column of a line's account (detail 0) or detail.
TField* accDetKeyField(TField* field, int detail) {
  // Detail 0 stands for the account. For a field named with trfpl_ and detail 3 the result is the
  // column trfpl_Det3Key, so one helper serves both line kinds.
  const QString prefix = linePrefixOf(field->FieldName);
  return field->DataSet()->FieldByName(detail ? prefix + QStringLiteral("Det%1Key").arg(detail)
                                              : prefix + QStringLiteral("AccKey"));
}

int detailOf(TField* field) { return DetNumOfFieldName(field->FieldName); }

}  // namespace

// Filling the joined account columns writes the code and name fields, whose validators would
// otherwise resolve the code and set the key again. The counter makes them return at once for as
// long as this runs.
void TWPrgsDD_DM::acc_KeyValidate(TField* Sender) {
  TKeyChange change(inKey_);
  if (!wpddApp().UpdateJoinTableFields(QStringLiteral("_Accs ac"), QStringLiteral("acc_Key"), QString(), Sender))
    throw Exception(QString::fromUtf8(SAccNotFoundByKey));
}

// Each of a line's details has its own alias of _Dets, numbered from the field's name, so detail 3
// fills the columns joined as d3. The counter guards the code and name validators as in
// acc_KeyValidate.
void TWPrgsDD_DM::det_KeyValidate(TField* Sender) {
  TKeyChange change(inKey_);
  if (!wpddApp().UpdateJoinTableFields(QStringLiteral("_Dets d%1").arg(detailOf(Sender)), QStringLiteral("det_Key"),
                                       QString(), Sender))
    throw Exception(QString::fromUtf8(SDetNotFoundByKey));
}

namespace {

// A typed code resolved to its account (a last-level one) or detail; an
// empty code clears the key. A code the chooser replaced is written by the
// key's own change, so the typed text is dropped.
void resolveTypedCode(TField* Sender, int detail) {
  // The result is written to the key only. The key's own validator then fills in code and name, so
  // the three cannot disagree.
  TField* key = accDetKeyField(Sender, detail);
  QString code = Sender->AsString().trimmed();
  // Spaces alone count as empty. Clearing the key is how the user removes an account or detail
  // from a line.
  if (code.isEmpty()) {
    key->Clear();
    return;
  }
  // Kept to see whether the resolver has put another code in place of the typed one. It is the
  // trimmed text, so spaces around a code do not count as a change.
  const QString typed = code;
  int k = 0, level = 0;
  if (detail)
    TSelectDetByTreeDlg::ResolveDetCode(1, k, code, level);
  else
    TSelectAccByTreeDlg::ResolveAccCode(2, k, code, level);
  // A code that was not resolved leaves k at 0, and the key is then cleared.
  setOrClear(key, k);
  if (code != typed)
    Abort();
}

// The account or detail picker from a code (byName: its name search).
void pickAccOrDet(TObject* Sender, bool detail, bool byName) {
  // Serves both data-bound columns and a code edit that stands alone. The first gets the key, the
  // second only the code, as it has no row behind it.
  TField* field = buttonField(Sender);
  auto* codeEdit = field ? nullptr : dynamic_cast<TZfdCodeEdit*>(Sender);
  if (!field && !codeEdit)
    return;
  // For a name button the code is "//", which opens the picker on its name search. Otherwise the
  // present text is the starting point, reduced to the characters a code may have.
  QString code = byName ? QStringLiteral("//") : KeepCodeChars(field ? field->AsString() : codeEdit->GetCode(), false);
  int key = 0;
  if (!(detail ? SelectDet(1, -1, code, key) : SelectAcc(2, -1, code, key)))
    return;
  if (!field) {
    codeEdit->SetCode(code);
    return;
  }
  // Only the key is set. Its validator brings the code and name, which is why neither is written
  // here.
  editing(field->DataSet());
  accDetKeyField(field, detail ? detailOf(field) : 0)->SetAsInteger(key);
}

// Emptying the name removes the account or detail. Any other typed name leaves the key alone,
// since a name does not identify a row by itself.
void clearOnEmptyName(TField* Sender, int detail) {
  if (Sender->AsString().trimmed().isEmpty())
    accDetKeyField(Sender, detail)->Clear();
}

}  // namespace

// Resolves only what the user typed. During a key change the code arrives from the join and is
// already right.
void TWPrgsDD_DM::acc_CodeValidate(TField* Sender) {
  if (inKey_ == 0)
    resolveTypedCode(Sender, 0);
}

// The detail's number comes from the field's name, so one handler serves the code columns of the
// different details.
void TWPrgsDD_DM::det_CodeValidate(TField* Sender) {
  if (inKey_ == 0)
    resolveTypedCode(Sender, detailOf(Sender));
}

// The two flags are detail and byName, so these four handlers cover account and detail, each by
// code or by name.
void TWPrgsDD_DM::acc_CodeEditBtnClick(TObject* Sender) { pickAccOrDet(Sender, false, false); }
void TWPrgsDD_DM::acc_NameEditBtnClick(TObject* Sender) { pickAccOrDet(Sender, false, true); }
void TWPrgsDD_DM::det_CodeEditBtnClick(TObject* Sender) { pickAccOrDet(Sender, true, false); }
void TWPrgsDD_DM::det_NameEditBtnClick(TObject* Sender) { pickAccOrDet(Sender, true, true); }

// Skipped during a key change, because a name that is momentarily empty would otherwise clear the
// key being set.
void TWPrgsDD_DM::acc_NameValidate(TField* Sender) {
  if (inKey_ == 0)
    clearOnEmptyName(Sender, 0);
}

void TWPrgsDD_DM::det_NameValidate(TField* Sender) {
  if (inKey_ == 0)
    clearOnEmptyName(Sender, detailOf(Sender));
}

// ---- which line fields are open ----

namespace {

// State 0 opens the sources of account and details, and on event lines state 3 does so too. State
// 1 closes the determinants and, on pattern lines, the DTR switch. So a pattern line in state 2
// has its sources closed and its determinants open. A null state counts as 0.
void decideTotalState(TClientDataSet* ds, TField* f, bool events) {
  const QString p = events ? fpL("trfpl_") : fpL("fpl_");
  const int v = fieldInt(f);
  const bool detailed = v == 0 || (events && v == 3);
  enableCtrls(ds,
              {p + fpL("AccSrc"), p + fpL("Det1Src"), p + fpL("Det2Src"), p + fpL("Det3Src"), p + fpL("Det4Src"),
               p + fpL("Det5Src"), p + fpL("UseStaffDet")},
              detailed);
  enableCtrls(ds, {p + fpL("UseEnum1"), p + fpL("UseEnum2")}, v != 1);
  // Event lines have no DTR field, so it is switched for pattern lines only.
  if (!events)
    enableCtrls(ds, {fpL("fpl_UseDTR")}, v != 1);
}

// The content group of a content-type field ("", "Curr", "Amnt").
void decideContent(TClientDataSet* ds, TField* f, bool events) {
  // Splits the name into prefix and group: fpl_CurrContentType gives fpl_ and Curr, and the
  // controls to switch begin with fpl_CurrContent. For fpl_ContentType the group is empty.
  const QString p = linePrefixOf(f->FieldName);
  const QString g = f->FieldName.mid(p.size()).chopped(int(qstrlen("ContentType")));
  const QString c = p + g + QStringLiteral("Content");
  const int v = fieldInt(f);
  // The number of the program variable among the content kinds, which is the last caption of each
  // line kind's list.
  const int var = events ? 2 : 6;
  // At most one source column is open at a time. An event line has a single one, while a pattern
  // line has one each for personnel, monthly and main fields.
  if (events) {
    enableCtrls(ds, {c + QStringLiteral("FieldNumName")}, v == 1);
  } else {
    enableCtrls(ds, {c + QStringLiteral("FixFieldNumName")}, v == 1);
    enableCtrls(ds, {c + QStringLiteral("WRFieldNumName")}, v == 2);
    // The three main kinds share one column; which record it offers is decided by WageFieldPickOf
    // from the same type field.
    enableCtrls(ds, {c + QStringLiteral("MainFieldNumName")}, v >= 3 && v <= 5);
  }
  enableCtrls(ds, {c + QStringLiteral("Var")}, v == var);
  // Only the currency and quantity groups have a unit for their variable; the plain amount has no
  // such controls.
  if (!g.isEmpty()) {
    const QString u = p + g + QStringLiteral("VarUnit");
    enableCtrls(ds,
                {u + QStringLiteral("Code"), u + QStringLiteral("Name"), u + QStringLiteral("OName"),
                 u + QStringLiteral("NameLU")},
                v == var);
  }
}

// The determinant's number from the digit after "Enum".
int enumNumOf(const QString& fieldName) {
  // Reads the character right after "Enum", so fpl_UseEnum2Acc gives 2. A name that is too short,
  // or a digit other than 1 or 2, raises.
  const int at = fieldName.indexOf(QLatin1String("Enum"));
  const QChar d = at >= 0 && at + 4 < fieldName.size() ? fieldName.at(at + 4) : QChar();
  if (d != QLatin1Char('1') && d != QLatin1Char('2'))
    throw Exception(QString::fromLatin1(SWInvalidEnumNum));
  return d.digitValue();
}

// Value 0 closes the determinant's controls altogether. Any source opens the account and detail
// switches, and then just the column of that source.
void decideUseEnum(TClientDataSet* ds, TField* f, bool events) {
  const QString p = linePrefixOf(f->FieldName);
  const QString n = QString::number(enumNumOf(f->FieldName));
  const QString e = p + QStringLiteral("Enum") + n;
  const int v = fieldInt(f);
  enableCtrls(ds,
              {p + QStringLiteral("UseEnum") + n + QStringLiteral("Acc"),
               p + QStringLiteral("UseEnum") + n + QStringLiteral("Det")},
              v > 0);
  enableCtrls(ds, {e + QStringLiteral("FixFieldNumName")}, v == 1);
  enableCtrls(ds, {e + QStringLiteral("WRFieldNumName")}, v == 2);
  if (events)
    enableCtrls(ds, {e + QStringLiteral("TRFieldNumName")}, v == 3);
  else
    enableCtrls(ds, {e + QStringLiteral("MainFieldNumName")}, v == 3 || v == 4);
}

// The choice to raise an error when the determinant has no account makes sense only while the
// determinant is used for the account.
void decideUseEnumAcc(TClientDataSet* ds, TField* f) {
  const QString p = linePrefixOf(f->FieldName);
  enableCtrls(ds, {p + QStringLiteral("ErrorOnNoEnum%1Acc").arg(enumNumOf(f->FieldName))}, boolOf(f));
}

// Opens the detail number that the determinant fills, together with its error switch, and closes
// both when the box is unticked or null.
void decideUseEnumDet(TClientDataSet* ds, TField* f) {
  const QString p = linePrefixOf(f->FieldName);
  const int n = enumNumOf(f->FieldName);
  enableCtrls(ds, {p + QStringLiteral("Enum%1DetNum").arg(n), p + QStringLiteral("ErrorOnNoEnum%1Det").arg(n)},
              boolOf(f));
}

// A code's source: the personnel field only for source 2, the pattern for
// any source.
void decideSrc(TClientDataSet* ds, TField* f, const QString& part) {
  // Source 0 closes both controls, 1 opens the code pattern alone, and 2 opens the pattern and the
  // personnel field together.
  const QString p = linePrefixOf(f->FieldName);
  const int v = fieldInt(f);
  enableCtrls(ds, {p + part + QStringLiteral("FixFieldNumName")}, v == 2);
  enableCtrls(ds, {p + part + QStringLiteral("CodePattern")}, v != 0);
}

// Takes the detail from the fourth character after the prefix: fpl_Det3Src leaves Det3Src and
// gives 3. A name without a digit from 1 to 5 there is ignored, where enumNumOf would raise.
void decideDetSrc(TClientDataSet* ds, TField* f) {
  const QString p = linePrefixOf(f->FieldName);
  const QString rest = f->FieldName.mid(p.size());
  const int n = rest.size() > 3 && rest.startsWith(QLatin1String("Det")) ? rest.at(3).digitValue() : -1;
  if (n >= 1 && n <= 5)
    decideSrc(ds, f, QStringLiteral("Det%1").arg(n));
}

// The detail number and the error switch matter only while the staff detail is in use.
void decideStaffDet(TClientDataSet* ds, TField* f) {
  const QString p = linePrefixOf(f->FieldName);
  enableCtrls(ds, {p + fpL("StaffDetNum"), p + fpL("ErrorOnNoStaffDet")}, boolOf(f));
}

}  // namespace

// The deciders from here on share one shape: they ignore a missing dataset or field and pass the
// rest to a helper above. The last argument, where there is one, is false for pattern lines and
// true for event lines.
void TWPrgsDD_DM::fpl_TotalStateDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideTotalState(ADataSet, AField, false);
}

void TWPrgsDD_DM::trfpl_TotalStateDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideTotalState(ADataSet, AField, true);
}

// The three content handlers do the same work, because decideContent reads the group from the
// field's name. They stay separate as each is registered under its own name in the class table.
void TWPrgsDD_DM::fpl_ContentTypeDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideContent(ADataSet, AField, false);
}

void TWPrgsDD_DM::fpl_CurrContentTypeDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideContent(ADataSet, AField, false);
}

void TWPrgsDD_DM::fpl_AmntContentTypeDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideContent(ADataSet, AField, false);
}

void TWPrgsDD_DM::trfpl_ContentTypeDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideContent(ADataSet, AField, true);
}

void TWPrgsDD_DM::trfpl_CurrContentTypeDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideContent(ADataSet, AField, true);
}

void TWPrgsDD_DM::trfpl_AmntContentTypeDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideContent(ADataSet, AField, true);
}

// One handler covers both determinants, whose number is read from the field's name.
void TWPrgsDD_DM::fpl_UseEnumDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideUseEnum(ADataSet, AField, false);
}

void TWPrgsDD_DM::trfpl_UseEnumDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideUseEnum(ADataSet, AField, true);
}

void TWPrgsDD_DM::fpl_UseEnumAccDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideUseEnumAcc(ADataSet, AField);
}

void TWPrgsDD_DM::trfpl_UseEnumAccDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideUseEnumAcc(ADataSet, AField);
}

void TWPrgsDD_DM::fpl_UseEnumDetDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideUseEnumDet(ADataSet, AField);
}

void TWPrgsDD_DM::trfpl_UseEnumDetDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideUseEnumDet(ADataSet, AField);
}

// Switches only the fields directly below the DTR box. The error switches and the detail number
// hang on the two boxes it opens, and have deciders of their own below.
void TWPrgsDD_DM::fpl_UseDTRDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    enableCtrls(ADataSet, {fpL("fpl_UseDTRAcc"), fpL("fpl_UseDTRDet"), fpL("fpl_DTRFieldsNumName")}, boolOf(AField));
}

void TWPrgsDD_DM::fpl_UseDTRAccDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    enableCtrls(ADataSet, {fpL("fpl_ErrorOnNoDTRAcc")}, boolOf(AField));
}

// The detail number says which detail the DTR fills, so it opens together with the error switch
// for a missing one.
void TWPrgsDD_DM::fpl_UseDTRDetDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    enableCtrls(ADataSet, {fpL("fpl_DTRDetNum"), fpL("fpl_ErrorOnNoDTRDet")}, boolOf(AField));
}

// Account and detail sources obey the same rule; the part name "Acc" is all that differs from what
// decideDetSrc passes on.
void TWPrgsDD_DM::fpl_AccSrcDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideSrc(ADataSet, AField, QStringLiteral("Acc"));
}

void TWPrgsDD_DM::trfpl_AccSrcDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideSrc(ADataSet, AField, QStringLiteral("Acc"));
}

// Serves the source fields of details 1 to 5, told apart by the digit in the field's name.
void TWPrgsDD_DM::fpl_DetSrcDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideDetSrc(ADataSet, AField);
}

void TWPrgsDD_DM::trfpl_DetSrcDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideDetSrc(ADataSet, AField);
}

void TWPrgsDD_DM::fpl_UseStaffDetDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideStaffDet(ADataSet, AField);
}

void TWPrgsDD_DM::trfpl_UseStaffDetDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decideStaffDet(ADataSet, AField);
}
