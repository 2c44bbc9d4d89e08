#include "payroll/programs/ui/WPrgsDD_DM.h"

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WSymbols.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"

#include <mutex>

TWPrgsDD_DM* WPrgsDD_DM = nullptr;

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
})

static void initWPrgsDDResources() { Q_INIT_RESOURCE(wprgsdd); }

namespace {

TAccCltApp& wpddApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

bool nameIn(const QString& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// The free statement's first row: false when there is none.
template <class Read>
bool firstRow(const QString& sql, const QVariantList& params, Read read) {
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
  static std::once_flag once;
  std::call_once(once, initWPrgsDDResources);
  if (!WPrgsDD_DM)
    WPrgsDD_DM = this;
}

TWPrgsDD_DM::~TWPrgsDD_DM() {
  if (WPrgsDD_DM == this)
    WPrgsDD_DM = nullptr;
}

QStringList TWPrgsDD_DM::DfmResources() const { return {DfmResourceText(QStringLiteral(":/wprgsdd/TWPrgsDD_DM.dfm"))}; }

TWPrgsDD_DM& WPrgsDD() {
  if (!WPrgsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TWPrgsDD_DM is not made"));
  return *WPrgsDD_DM;
}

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

QString captionOf(std::initializer_list<const char*> captions, int i) {
  return i >= 0 && i < int(captions.size()) ? QString::fromUtf8(captions.begin()[i]) : QString();
}

}  // namespace

void TWPrgsDD_DM::DataModuleCreate(TObject*) {
  TDDField* type = dsd_WTC ? dsd_WTC->FindField(QStringLiteral("tc_DataType")) : nullptr;
  if (!type)
    return;
  type->PickList()->Clear();
  type->ValueList()->Clear();
  for (const auto& [kind, field] : kWTCValueFields) {
    (void)field;
    type->ValueList()->Add(QString::number(kind));
    type->PickList()->Add(WFieldValueKindName(kind));
  }
}

QString TWPrgsDD_DM::GetFinPatKindCaption(int kind) { return captionOf({"سند حقوق", "سند معوقه", "سند آزاد"}, kind); }

QString TWPrgsDD_DM::GetContentKindCaption(int kind) {
  return captionOf({"فاقد محتوي", "يکي از فيلدهاي مشخصات پايه پرسنلي", "يکي از فيلدهاي اطلاعات متغير ماهانه",
                    "آخرين مقدار يکي از فيلدهاي اصلي حقوق", "مقدار يکي از فيلدهاي اصلي حقوق پيش از محاسبات معوقه",
                    "اختلاف مقدار يکي از فيلدهاي اصلي حقوق در اثر محاسبات معوقه", "يکي از متغيرهاي برنامه"},
                   kind);
}

void TWPrgsDD_DM::tc_DataTypeDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  auto* ds = dynamic_cast<TOrvaCDS*>(ADataSet);
  if (!ds || !AField)
    return;
  const int type = AField->IsNull() ? -1 : AField->AsInteger();
  for (const auto& [kind, field] : kWTCValueFields)
    ds->EnableFieldCtrls(QString::fromLatin1(field), kind == type, nullptr, true);
}

void TWPrgsDD_DM::dd_WTCGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (auto* source = dynamic_cast<IWTCMonthText*>(AComp); source && VField && VField->ContentId == 101)
    VData = source->WTCMonthText();
}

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
  if (key < 1)
    return false;
  return firstRow(QStringLiteral("op_Code, op_Name from _WOtherPrgs where op_Key = ?"), {key}, [&](TOrvaCDS& ds) {
    code = ds.GetFieldInt(QStringLiteral("op_Code"));
    name = ds.GetFieldStr(QStringLiteral("op_Name"));
  });
}

bool TWPrgsDD_DM::GetOtherPrgByCode(int code, int& key, QString& name) {
  if (code < 1)
    return false;
  return firstRow(QStringLiteral("op_Key, op_Name from _WOtherPrgs where op_Code = ?"), {code}, [&](TOrvaCDS& ds) {
    key = ds.GetFieldInt(QStringLiteral("op_Key"));
    name = ds.GetFieldStr(QStringLiteral("op_Name"));
  });
}

bool TWPrgsDD_DM::GetTransKindKeyByCode(int code, int& key) {
  if (code < 1)
    return false;
  return firstRow(QStringLiteral("trk_Key from _WTransKinds where trk_Code = ?"), {code},
                  [&](TOrvaCDS& ds) { key = ds.GetFieldInt(QStringLiteral("trk_Key")); });
}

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
  a.OpenReqSQL(QStringLiteral("%1, %2, %3 from %4 order by %2").arg(keyCol, codeCol, nameCol, QLatin1String(table)));
  TOrvaCDS* ds = a.ReqCDS();
  int index = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int key = ds->GetFieldInt(keyCol), code = ds->GetFieldInt(codeCol);
    const QString name = ds->GetFieldStr(nameCol);
    const QString caption = captionMode == 0   ? QStringLiteral("(%1)  %2").arg(code).arg(name)
                            : captionMode == 1 ? name
                                               : QString::number(code);
    const int object = byCode ? code : key;
    const int at = strings->AddObject(caption, LookupKeyObject(object));
    if (object == wanted && index == 0)
      index = at;
  }
  ds->Close();
  return index;
}

int TWPrgsDD_DM::FillOtherPrgList(TStrings* strings, int wantedKey) {
  return FillCodeList(wclOtherPrgs, 0, wantedKey, false, strings);
}

int TWPrgsDD_DM::FillProcessList(TStrings* strings, int wantedKey) {
  return FillCodeList(wclProcesses, 0, wantedKey, false, strings);
}

void TWPrgsDD_DM::FillProcessCombo(TComboBox* combo, int key) {
  const int index = FillProcessList(combo->Items(), key);
  if (combo->Items()->Count() > 0)
    combo->SetItemIndex(index);
}

int TWPrgsDD_DM::FillTransKindList(TStrings* strings, int wantedKey, int captionMode) {
  return FillCodeList(wclTransKinds, captionMode, wantedKey, false, strings);
}

int TWPrgsDD_DM::FillTransKindCodeList(TStrings* strings, int wantedCode, int captionMode) {
  return FillCodeList(wclTransKinds, captionMode, wantedCode, true, strings);
}

void TWPrgsDD_DM::FillTransKindCombo(TComboBox* combo, int key) {
  const int index = FillTransKindList(combo->Items(), key, 0);
  if (combo->Items()->Count() > 0)
    combo->SetItemIndex(index);
}

void TWPrgsDD_DM::FillProgramVariableList(const QString& symbols, TDataSetDef* def, const QString& fieldName) {
  TDDField* f = def ? def->FindField(fieldName) : nullptr;
  if (!f)
    return;
  f->PickList()->Clear();
  f->ValueList()->Clear();
  TWSymbols list;
  list.LoadFromXMLText(symbols);
  if (list.Count() == 0) {
    f->ValueList()->Add(QStringLiteral("-1"));
    f->PickList()->Add(QString::fromUtf8(SWNoPrgVariable));
    return;
  }
  for (int i = 0; i < list.Count(); ++i) {
    const TWSymbol* s = list.Items(i);
    if (s->Tag != wstVar)
      continue;
    f->ValueList()->Add(QString::number(s->Num));
    f->PickList()->Add(s->Desc.isEmpty() ? s->GetTokenText() : s->GetTokenText() + QStringLiteral(" - ") + s->Desc);
  }
}

void TWPrgsDD_DM::FormatProgramVariable(TDDField* field, int number, int currUnit, int unit, QString& text) {
  text.clear();
  bool found = false;
  if (field && (field->GetEditStyle() == desPickList || field->GetEditStyle() == desPickListOnly)) {
    const int at = field->ValueList()->IndexOf(QString::number(number));
    if (at >= 0 && at < field->PickList()->Count()) {
      text = field->PickList()->Strings(at);
      found = true;
    }
  }
  if (!found)
    text = number >= 0 && number < 260 ? QString(QChar(char16_t(u'A' + number / 10))) + QString::number(number % 10)
                                       : QString::number(number);
  QString unitName;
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
  if (!wpddApp().UpdateJoinTableFields(join, QStringLiteral("u_Num"), QString(), Sender))
    throw Exception(QString::fromUtf8(SWUserNotFound));
}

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
  const bool readOnly = t->ReadOnly;
  t->ReadOnly = false;
  struct Restore {
    TField* f;
    bool ro;
    ~Restore() { f->ReadOnly = ro; }
  } restore{t, readOnly};
  if (Sender->IsNull())
    t->Clear();
  else
    t->SetValue(Sender->Value());
}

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
  Abort();
}

void TWPrgsDD_DM::MonthStrCalc(TField* AField, TDDField*) {
  TDataSet* ds = AField->DataSet();
  TField* month = ds ? ds->FindField(QStringLiteral("sp_Month")) : nullptr;
  if (!month || month->IsNull() || month->AsInteger() <= 0)
    return;
  const bool readOnly = AField->ReadOnly;
  AField->ReadOnly = false;
  struct Restore {
    TField* f;
    bool ro;
    ~Restore() { f->ReadOnly = ro; }
  } restore{AField, readOnly};
  AField->SetValue(wpddApp().GetWageMonthText(month->AsInteger()));
}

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
