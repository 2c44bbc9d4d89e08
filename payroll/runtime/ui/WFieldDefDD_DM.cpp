/*
 * Ties the editors of the four payroll field-definition tables to lookups, choosers and rules that
 * depend on the chosen data type. On creation the module fills the value lists of its dataset
 * definitions, then leaves a hook that attaches the field managers and lookup lists once the
 * application object exists. After that the work is event driven: a typed code or a chooser's
 * answer becomes a key in a sibling column, validate handlers refresh the columns joined to a key,
 * and the decide handlers switch editors on and off. Columns are found by prefix plus suffix, so
 * one handler can serve several tables. The list screens must register their choosers beforehand,
 * otherwise the buttons that need them do nothing.
 */
#include "payroll/runtime/ui/WFieldDefDD_DM.h"

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Strings.h"

#include <mutex>

// Set by the first instance constructed and reset by that same instance's destructor;
// WFieldDefDD() is the accessor that checks it.
TWFieldDefDD_DM* WFieldDefDD_DM = nullptr;

// The strings are the names by which the form resource refers to these members, so renaming a
// member here means renaming it in the resource too.
VIVUR_DEFINE_CLASS(TWFieldDefDD_DM, TDataModule, CreatableFactory<TWFieldDefDD_DM>(),
                   [](TClassBuilder<TWFieldDefDD_DM>& b) {
                     using M = TWFieldDefDD_DM;
                     b.MemberField("dd_WFixDef", &M::dd_WFixDef);
                     b.MemberField("dd_WWRDef", &M::dd_WWRDef);
                     b.MemberField("dd_WMainDef", &M::dd_WMainDef);
                     b.MemberField("dd_WTransDef", &M::dd_WTransDef);
                     b.MemberField("dsd_WFixDef", &M::dsd_WFixDef);
                     b.MemberField("dsd_WWRDef", &M::dsd_WWRDef);
                     b.MemberField("dsd_WMainDef", &M::dsd_WMainDef);
                     b.MemberField("dsd_WTransDef", &M::dsd_WTransDef);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.Method("cu_NumValidate", &M::cu_NumValidate);
                     b.Method("ut_NumValidate", &M::ut_NumValidate);
                     b.Method("eg_KeyValidate", &M::eg_KeyValidate);
                     b.Method("en_KeyValidate", &M::en_KeyValidate);
                     b.Method("trk_KeyValidate", &M::trk_KeyValidate);
                     b.Method("eg_CodeSetText", &M::eg_CodeSetText);
                     b.Method("en_CodeSetText", &M::en_CodeSetText);
                     b.Method("eg_CodeEditBtnClick", &M::eg_CodeEditBtnClick);
                     b.Method("en_CodeEditBtnClick", &M::en_CodeEditBtnClick);
                     b.Method("WageFieldGetText", &M::WageFieldGetText);
                     b.Method("WageFieldEditBtnClick", &M::WageFieldEditBtnClick);
                     b.Method("DataTypeDecideByValue", &M::DataTypeDecideByValue);
                     b.Method("RangeCtrlDecideByValue", &M::RangeCtrlDecideByValue);
                     b.Method("IsPickListDecideByValue", &M::IsPickListDecideByValue);
                     b.Method("md_RefKindDecideByValue", &M::md_RefKindDecideByValue);
                   })

static void initWFieldDefDDResources() { Q_INIT_RESOURCE(wfielddefdd); }

namespace {

QString fdU(const char* s) { return QString::fromUtf8(s); }
QString fdL(const char* s) { return QString::fromLatin1(s); }

// A function-local static is built on first use, so a screen may register its chooser during
// static initialisation of another unit. Until then the function is empty, and callers test it
// before calling.
TWEnumGroupChooser& groupChooser() {
  static TWEnumGroupChooser chooser;
  return chooser;
}
TWTransKindChooser& kindChooser() {
  static TWTransKindChooser chooser;
  return chooser;
}
TWEnumGroupList& groupList() {
  static TWEnumGroupList list;
  return list;
}

// Turns a missing application object into an exception, so callers can use the reference without a
// test.
TAccCltApp& fdApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

// The answers per field group, in the order 1, 2, 3, 7.
struct TGroupAnswers {
  int group;
  const char* prefix;
  int view, create, edit, del, listKind, dlgKind;
};
// One row per field group, looked up by number because the groups are not consecutive. Group 7,
// for example, answers 990 for view, 992 for create, 993 for edit and 991 for delete; the
// initialisers follow the member order, where create comes before edit and del.
constexpr TGroupAnswers kGroupAnswers[] = {
    {1, "fd_", 978, 980, 981, 979, 786, 787},
    {2, "wrd_", 982, 984, 985, 983, 806, 807},
    {3, "md_", 986, 988, 989, 987, 808, 809},
    {7, "trd_", 990, 992, 993, 991, 810, 811},
};

// Null for a group outside the table; the rights and kind getters turn that into -1.
const TGroupAnswers* answersOf(int group) {
  for (const TGroupAnswers& a : kGroupAnswers)
    if (a.group == group)
      return &a;
  return nullptr;
}

// A column's prefix ("fd_", ...) and the group it belongs to (0: none).
QString prefixOf(const QString& fieldName) {
  // The underscore stays in the prefix, so "md_RefKind" gives "md_" and a suffix can be appended
  // directly. A name without an underscore gives an empty prefix.
  const int at = fieldName.indexOf(QLatin1Char('_'));
  return at < 0 ? QString() : fieldName.left(at + 1);
}
// Case is ignored here, whereas decidePickList and DataTypeDecideByValue compare with "md_"
// exactly.
int groupOfPrefix(const QString& prefix) {
  for (const TGroupAnswers& a : kGroupAnswers)
    if (prefix.compare(QLatin1String(a.prefix), Qt::CaseInsensitive) == 0)
      return a.group;
  return 0;
}

// The field an editor shows: a grid column's, a data-aware control's, or
// the field itself.
TField* editedField(TObject* sender) {
  // The same click handler may be called by a field, a grid column or a data-aware control, so the
  // sender's class is tried in that order. A null result means the sender shows no field.
  if (auto* f = dynamic_cast<TField*>(sender))
    return f;
  if (auto* column = dynamic_cast<TColumn*>(sender))
    return column->Field();
  if (auto* holder = dynamic_cast<TFieldLinkHolder*>(sender))
    return holder->DataLink() ? holder->DataLink()->Field() : nullptr;
  return nullptr;
}

// Another column of the same row, such as "fd_EnumGroupKey" for a field of the "fd_" table. Null
// when the field has no dataset or the column does not exist, so callers test the result.
TField* sibling(TField* field, const QString& prefix, const char* suffix) {
  return field && field->DataSet() ? field->DataSet()->FindField(prefix + fdL(suffix)) : nullptr;
}

// A missing column and a null value both give `none`. Readers of a data type pass -1, which keeps
// an unset type apart from a type numbered 0.
int intOf(TField* f, int none = 0) { return !f || f->IsNull() ? none : f->AsInteger(); }

// Must run before a button handler writes a field, since a click can come while the row is only
// being browsed. A row already in edit or insert state is left as it is.
void editRow(TDataSet* ds) {
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
}

// Keys are positive; 0 stands for "nothing found or chosen" and is stored as null, so that no row
// points to a key that does not exist.
void setKey(TField* keyField, int key) {
  if (key > 0)
    keyField->SetAsInteger(key);
  else
    keyField->Clear();
}

// The first row of a select (without "select"), read by `read`; false when
// there is none.
template <class Read>
bool firstRow(const QString& sql, const QVariantList& params, Read read) {
  // The parameters fill the question marks in order. The dataset is closed before returning, so
  // `read` has to copy out what it needs; when no row matches it is not called and the caller's
  // variables keep their earlier values.
  auto ds = OpenWCltQuery(sql, params);
  ds->Open();
  const bool found = !ds->IsEmpty();
  if (found) {
    ds->First();
    read(*ds);
  }
  ds->Close();
  return found;
}

// Reloads the columns that come from the joined table for the key in `keyField`. When the update
// reports failure, the caller's message is raised as an exception, which leaves the validate
// handler that called it.
void refreshJoin(TField* keyField, const char* table, const char* keyColumn, const char* notFound) {
  if (!fdApp().UpdateJoinTableFields(fdL(table), fdL(keyColumn), QString(), keyField))
    throw Exception(fdU(notFound));
}

// Acts on the dataset class that can switch its editors; for another class of dataset the call
// does nothing.
void enable(TClientDataSet* ds, const QString& prefix, const char* suffix, bool on) {
  if (auto* cds = dynamic_cast<TOrvaCDS*>(ds))
    cds->EnableFieldCtrls(prefix + fdL(suffix), on, nullptr, true);
}

// The pick-list columns follow the reference kind (0 outside main fields)
// and the data type.
void decidePickList(TClientDataSet* ds, const QString& prefix) {
  // Two conditions must hold: the field is no reference to another field, and its type is integer
  // or text. A main field with md_RefKind 1 therefore loses its pick list even when its type is
  // integer.
  TDataSet* d = ds;
  const bool main = prefix == QLatin1String("md_");
  const int refKind = main ? intOf(d->FindField(prefix + fdL("RefKind"))) : 0;
  const int type = intOf(d->FindField(prefix + fdL("DataType")), -1);
  const bool canPick = refKind == 0 && (type == wdtInteger || type == wdtText);
  TField* isPick = d->FindField(prefix + fdL("IsPickList"));
  enable(ds, prefix, "IsPickList", canPick);
  // The list itself opens only when it is both permitted and switched on, so a mark left over from
  // an earlier data type does not keep it enabled.
  enable(ds, prefix, "PickList", canPick && isPick && !isPick->IsNull() && isPick->AsBoolean());
}

// The range columns of a data type's kind under a range control.
void decideRange(TClientDataSet* ds, const QString& prefix, int type, int rangeCtrl) {
  // The rows are addressed by the index chosen in the switch below, so the order of both must be
  // changed together.
  static const std::pair<const char*, const char*> kRanges[] = {
      {"MinInt", "MaxInt"},           {"MinFloat", "MaxFloat"}, {"MinCurr", "MaxCurr"},
      {"MinDate", "MaxDate"},         {"MinTime", "MaxTime"},   {"MinDateTime", "MaxDateTime"},
      {"MinDuration", "MaxDuration"},
  };
  // Stays -1 for types without a range, which matches no row and so disables every pair.
  int of = -1;
  switch (type) {
    case wdtInteger: of = 0; break;
    case wdtFloat: of = 1; break;
    // The four amount-like types share the MinCurr and MaxCurr columns.
    case wdtAmount:
    case wdtCurrAmount:
    case wdtQuantity:
    case wdtFreeAmount: of = 2; break;
    case wdtDate: of = 3; break;
    case wdtTime: of = 4; break;
    case wdtDateTime: of = 5; break;
    case wdtDuration: of = 6; break;
    default: break;
  }
  // Every pair is visited, not just the matching one, so that the columns of the previous data
  // type are switched off. With wdtDate and control 3, row 3 enables MinDate and MaxDate and the
  // other six pairs are disabled.
  for (int i = 0; i < int(std::size(kRanges)); ++i) {
    // Control 1 asks for a lower bound, 2 for an upper bound and 3 for both; another value,
    // including the 0 read from an empty column, leaves both disabled.
    enable(ds, prefix, kRanges[i].first, i == of && (rangeCtrl == 1 || rangeCtrl == 3));
    enable(ds, prefix, kRanges[i].second, i == of && (rangeCtrl == 2 || rangeCtrl == 3));
  }
}

// The key column and the field manager behind a field-name column.
struct TWageFieldColumn {
  const char* name;
  // Suffix of the column that stores the key; the name column only displays it.
  const char* key;
  int group;     // 0: the prefix's own
  int dataType;  // -1: the main field's own
};
// Unit fields are chosen from the same group as the field being defined and must have the unit
// type. Reference fields come from group 1 or 2 and must have the type of the main field that
// refers to them.
constexpr TWageFieldColumn kWageFieldColumns[] = {
    {"CurrUnitFieldNumName", "CurrUnitFieldKey", 0, wdtCurrUnit},
    {"AmntUnitFieldNumName", "AmntUnitFieldKey", 0, wdtAmntUnit},
    {"RefFixFieldNumName", "RefFixFieldKey", 1, -1},
    {"RefWRFieldNumName", "RefWRFieldKey", 2, -1},
};

const TWageFieldColumn* wageFieldColumn(const QString& fieldName) {
  // The prefix is cut off before comparing, so "wrd_CurrUnitFieldNumName" and
  // "trd_CurrUnitFieldNumName" share one row of the table.
  const QString suffix = fieldName.mid(prefixOf(fieldName).size());
  for (const TWageFieldColumn& c : kWageFieldColumns)
    if (suffix.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
      return &c;
  return nullptr;
}

}  // namespace

// A later registration replaces the earlier one, and an empty function takes it back.
void SetWEnumGroupChooser(TWEnumGroupChooser chooser) { groupChooser() = std::move(chooser); }
void SetWTransKindChooser(TWTransKindChooser chooser) { kindChooser() = std::move(chooser); }
void SetWEnumGroupList(TWEnumGroupList list) { groupList() = std::move(list); }

// The classes are registered by name and the resource is made available here, before the form text
// from DfmResources can be read.
TWFieldDefDD_DM::TWFieldDefDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  // Q_INIT_RESOURCE is needed when the resource is linked from a static library, where it would
  // otherwise be left out.
  std::call_once(once, initWFieldDefDDResources);
  // A second instance does not take over the global pointer; the first stays in charge until it is
  // destroyed.
  if (!WFieldDefDD_DM)
    WFieldDefDD_DM = this;
}

TWFieldDefDD_DM::~TWFieldDefDD_DM() {
  // The hook's lambda captures this object, so it must be removed before the object goes; a later
  // call would reach a destroyed module.
  RemoveAccCltAppHook(this);
  if (WFieldDefDD_DM == this)
    WFieldDefDD_DM = nullptr;
}

QStringList TWFieldDefDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/wfielddefdd/TWFieldDefDD_DM.dfm"))};
}

// Gives code that depends on the module a clear error when it runs too early, instead of a null
// pointer.
TWFieldDefDD_DM& WFieldDefDD() {
  if (!WFieldDefDD_DM)
    throw Exception(QStringLiteral("Sys Error: TWFieldDefDD_DM is not made"));
  return *WFieldDefDD_DM;
}

void RegisterWFieldDefDDModule() {
  static std::once_flag once;
  // Repeated calls register the module once. What is registered is a maker function, so no module
  // is created at this point.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TWFieldDefDD_DM>(owner); });
  });
}

void TWFieldDefDD_DM::DataModuleCreate(TObject*) {
  // The data types each table may hold: no text for monthly and main fields.
  for (TDataSetDef* def : {dsd_WFixDef, dsd_WWRDef, dsd_WMainDef, dsd_WTransDef}) {
    // The table's prefix is taken from its first column: a first column starting with "wrd_" leads
    // to "wrd_DataType". Each definition must therefore hold at least one column when this runs.
    TDDField* type = def ? def->FindField(prefixOf(def->Fields()->GetItem(0)->FieldName) + fdL("DataType")) : nullptr;
    if (!type)
      throw Exception(QStringLiteral("Sys Error: the payroll field definitions are not loaded (TWFieldDefDD_DM)."));
    const bool text = def == dsd_WFixDef || def == dsd_WTransDef;
    // Both lists are emptied and then filled in step, because the entry at one index of ValueList
    // is the stored value for the caption at the same index of PickList.
    type->PickList()->Clear();
    type->ValueList()->Clear();
    // Relies on the type constants being consecutive from wdtAmount to wdtDuration; a type added
    // outside these bounds would not be offered.
    for (int t = wdtAmount; t <= wdtDuration; ++t) {
      if (t == wdtText && !text)
        continue;
      type->ValueList()->Add(QString::number(t));
      type->PickList()->Add(WFieldValueKindName(t));
    }
  }
  // Stores each caption's position, counted from 0, as its value. The order of the captions is
  // thus part of the stored data: the third md_RefKind caption is value 2, the one
  // md_RefKindDecideByValue tests for monthly references. A missing column is skipped, and `def`
  // cannot be null here because the loop above raises first.
  auto fill = [](TDataSetDef* def, const char* field, std::initializer_list<const char*> captions) {
    TDDField* f = def->FindField(fdL(field));
    if (!f)
      return;
    f->PickList()->Clear();
    f->ValueList()->Clear();
    int value = 0;
    for (const char* c : captions) {
      f->ValueList()->Add(QString::number(value++));
      f->PickList()->Add(fdU(c));
    }
  };
  fill(dsd_WFixDef, "fd_Kind", {"مشخصات", "حکم", "تجمعي"});
  fill(dsd_WMainDef, "md_Kind", {"ساير", "مزايا", "کسور"});
  fill(dsd_WMainDef, "md_RefKind", {"فاقد ارجاع", "ارجاع از مشخصات پايه پرسنلي", "ارجاع از اطلاعات متغير ماهانه"});
  // The application object comes after the module: the managers follow its
  // logins and the lookups read its lists once it is made.
  AddAccCltAppHook(this, [this](TAccCltApp& app) {
    RegisterWCltFieldMngrTasks(app);
    bindAppLists(app);
  });
}

// Recognises a lookup column by the key it looks up, not by its own name, so a new lookup on the
// same key is served without a change here.
void TWFieldDefDD_DM::bindAppLists(TAccCltApp& app) {
  // The provider is asked once per run of the hook. One registered later is not noticed until the
  // hook runs again.
  TDataSet* groups = groupList() ? groupList()() : nullptr;
  for (TDataSetDef* def : {dsd_WFixDef, dsd_WWRDef, dsd_WMainDef, dsd_WTransDef})
    for (int i = 0; i < def->Fields()->Count(); ++i) {
      TDDField* f = def->Fields()->GetItem(i);
      if (f->Kind() != dfkLookUp)
        continue;
      if (f->LookupKeyFields == QLatin1String("cu_Num"))
        f->LookupDataSet = app.CurrUnitsDS();
      else if (f->LookupKeyFields == QLatin1String("ut_Num"))
        f->LookupDataSet = app.UnitsDS();
      else if (f->LookupKeyFields == QLatin1String("eg_Key"))
        f->LookupDataSet = groups;
    }
}

// ---- per field group ----

TWCltFieldMngr* TWFieldDefDD_DM::GetFieldMngr(int group) const {
  // The result points into the shared set of managers, so the caller must not delete it.
  TWCltFieldMngrs& m = WCltFieldMngrs();
  switch (group) {
    case 1: return &m.Fix;
    case 2: return &m.WR;
    case 3: return &m.Main;
    case 7: return &m.Trans;
    default: return nullptr;
  }
}

TDataDef* TWFieldDefDD_DM::GetDataDef(int group) const {
  switch (group) {
    case 1: return dd_WFixDef;
    case 2: return dd_WWRDef;
    case 3: return dd_WMainDef;
    case 7: return dd_WTransDef;
    default: return nullptr;
  }
}

// GetColName(3, "Kind") gives "md_Kind"; for an unknown group the suffix comes back unchanged.
QString TWFieldDefDD_DM::GetColName(int group, const QString& suffix) {
  const TGroupAnswers* a = answersOf(group);
  return a ? fdL(a->prefix) + suffix : suffix;
}

int TWFieldDefDD_DM::GetViewRight(int group) { return answersOf(group) ? answersOf(group)->view : -1; }
int TWFieldDefDD_DM::GetNewRight(int group) { return answersOf(group) ? answersOf(group)->create : -1; }
int TWFieldDefDD_DM::GetEditRight(int group) { return answersOf(group) ? answersOf(group)->edit : -1; }
int TWFieldDefDD_DM::GetDeleteRight(int group) { return answersOf(group) ? answersOf(group)->del : -1; }
int TWFieldDefDD_DM::GetListKind(int group) { return answersOf(group) ? answersOf(group)->listKind : -1; }
int TWFieldDefDD_DM::GetDlgKind(int group) { return answersOf(group) ? answersOf(group)->dlgKind : -1; }

// ---- event kinds ----

bool TWFieldDefDD_DM::FindTransKindByCode(int code, int& key) {
  // When no kind has this code, `key` keeps the value the caller gave it, so the result must be
  // tested first.
  return firstRow(QStringLiteral("trk_Key from _WTransKinds where trk_Code = ?"), {code},
                  [&](TDataSet& ds) { key = ds.FieldByName(QStringLiteral("trk_Key"))->AsInteger(); });
}

// On false, `info` is left untouched. The two flags are read as integers, where a value other than
// 0 counts as true.
bool TWFieldDefDD_DM::GetTransKindInfo(int key, TWTransKindInfo& info) {
  return firstRow(
      QStringLiteral("trk_Code, trk_DefSeries, trk_Name, trk_IsContract, trk_Restricted from _WTransKinds where "
                     "trk_Key = ?"),
      {key}, [&](TDataSet& ds) {
        info.Code = ds.FieldByName(QStringLiteral("trk_Code"))->AsInteger();
        info.DefSeries = ds.FieldByName(QStringLiteral("trk_DefSeries"))->AsInteger();
        info.Name = ds.FieldByName(QStringLiteral("trk_Name"))->AsString();
        info.IsContract = ds.FieldByName(QStringLiteral("trk_IsContract"))->AsInteger() != 0;
        info.Restricted = ds.FieldByName(QStringLiteral("trk_Restricted"))->AsInteger() != 0;
      });
}

// Blank text counts as unset just like null. The chosen kind is returned to the caller, but the
// code field itself is not rewritten.
int TWFieldDefDD_DM::GetTransKindKeyFromField(TField* codeField) {
  if (!codeField || codeField->IsNull() || codeField->AsString().trimmed().isEmpty())
    throw Exception(fdU(SWTransKindNotSet));
  int key = 0;
  if (FindTransKindByCode(codeField->AsInteger(), key))
    return key;
  // Closing the question without an answer ends the same way as No, since just mrYes goes on.
  if (ShowMessageDlg(fdU(SWTransKindCodeUnknown), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  // Needed for the chooser's signature; the key alone is returned.
  int code = 0;
  if (!kindChooser() || !kindChooser()(key, code))
    Abort();
  return key;
}

// ---- the login's and the logout's tasks ----

void TWFieldDefDD_DM::LoadFieldMngrs() { LoadWCltFieldMngrsOfSession(fdApp()); }

void TWFieldDefDD_DM::ClearFieldMngrs() { WCltFieldMngrs().Clear(); }

// ---- validation ----

void TWFieldDefDD_DM::cu_NumValidate(TField* Sender) {
  refreshJoin(Sender, "_CurrUnits", "cu_Num", SWCurrUnitNotFound);
}

void TWFieldDefDD_DM::ut_NumValidate(TField* Sender) { refreshJoin(Sender, "_Units", "ut_Num", SWUnitNotFound); }

// The join is refreshed first. If the group is not found, the exception leaves the default member
// as it was.
void TWFieldDefDD_DM::eg_KeyValidate(TField* Sender) {
  refreshJoin(Sender, "_WEnumGroups", "eg_Key", SWEnumGroupNotFound);
  // A default member belongs to the group it was chosen in.
  if (TField* def = sibling(Sender, prefixOf(Sender->FieldName), "DefEnum"); def && !def->IsNull())
    def->Clear();
}

void TWFieldDefDD_DM::en_KeyValidate(TField* Sender) { refreshJoin(Sender, "_WEnums", "en_Key", SWEnumMemberNotFound); }

void TWFieldDefDD_DM::trk_KeyValidate(TField* Sender) {
  refreshJoin(Sender, "_WTransKinds", "trk_Key", SWDefTransKindNotFound);
}

// ---- codes typed and chosen ----

void TWFieldDefDD_DM::eg_CodeSetText(TField* Sender, const QString& Text) {
  const int code = StrToInt(Text);
  int key = 0;
  firstRow(QStringLiteral("eg_Key from _WEnumGroups where eg_Code = ?"), {code},
           [&](TDataSet& ds) { key = ds.FieldByName(QStringLiteral("eg_Key"))->AsInteger(); });
  if (TField* keyField = sibling(Sender, prefixOf(Sender->FieldName), "EnumGroupKey"))
    setKey(keyField, key);
}

// A member's code is looked up within the row's group, so the group has to be set first. Without
// one the search uses group key 0, and a code not found there clears DefEnum.
void TWFieldDefDD_DM::en_CodeSetText(TField* Sender, const QString& Text) {
  const int code = StrToInt(Text);
  const QString prefix = prefixOf(Sender->FieldName);
  int key = 0;
  firstRow(QStringLiteral("en_Key from _WEnums where (en_Code = ?) and (en_GroupKey = ?)"),
           {code, intOf(sibling(Sender, prefix, "EnumGroupKey"))},
           [&](TDataSet& ds) { key = ds.FieldByName(QStringLiteral("en_Key"))->AsInteger(); });
  if (TField* keyField = sibling(Sender, prefix, "DefEnum"))
    setKey(keyField, key);
}

void TWFieldDefDD_DM::eg_CodeEditBtnClick(TObject* Sender) {
  if (!groupChooser())
    return;
  // The sender may be a data-bound editor, or a bare number editor without a field, for instance
  // one used outside a table row; both paths are served below.
  TField* field = editedField(Sender);
  auto* num = dynamic_cast<IZfdNumEditor*>(Sender);
  // The editor's number is preferred to the field's, because it may hold digits that have not
  // reached the field yet.
  int code = num ? num->GetAsInteger() : intOf(field);
  int key = 0;
  if (!groupChooser()(code, key))
    return;
  // Without a field there is no key column to fill, so the editor simply receives the chosen code.
  if (!field) {
    if (num)
      num->SetAsInteger(code);
    return;
  }
  TField* keyField = sibling(field, prefixOf(field->FieldName), "EnumGroupKey");
  if (!keyField)
    return;
  editRow(keyField->DataSet());
  setKey(keyField, key);
}

// Unlike the group button this one needs a field, because the list depends on the row's group and
// the result goes into the row.
void TWFieldDefDD_DM::en_CodeEditBtnClick(TObject* Sender) {
  TField* field = editedField(Sender);
  if (!field)
    return;
  const TWEnumMemberChooser& chooser = WEnumMemberChooser();
  if (!chooser)
    return;
  const QString prefix = prefixOf(field->FieldName);
  // Used just for the caption of the chooser, which ends in an empty name when the column is
  // missing.
  TField* groupName = sibling(field, prefix, "EnumGroupName");
  int code = intOf(field);
  int key = 0;
  if (!chooser(intOf(sibling(field, prefix, "EnumGroupKey")), fdU("انتخاب %1").arg(groupName ? groupName->AsString() : QString()),
               code, key))
    return;
  TField* keyField = sibling(field, prefix, "DefEnum");
  if (!keyField)
    return;
  editRow(keyField->DataSet());
  setKey(keyField, key);
}

// ---- unit and reference fields ----

void TWFieldDefDD_DM::WageFieldGetText(TField* Sender, QString& Text, bool) {
  // Cleared first, so that an unknown column, an empty key or a missing manager shows an empty
  // cell rather than old text.
  Text.clear();
  const TWageFieldColumn* c = wageFieldColumn(Sender->FieldName);
  const QString prefix = prefixOf(Sender->FieldName);
  TField* key = c ? sibling(Sender, prefix, c->key) : nullptr;
  // A column with its own group uses that one, otherwise the prefix decides. An unknown prefix
  // gives group 0, for which GetFieldMngr returns null.
  TWCltFieldMngr* mngr = c ? GetFieldMngr(c->group ? c->group : groupOfPrefix(prefix)) : nullptr;
  if (key && !key->IsNull() && mngr)
    mngr->GetCaptionByKey(key->AsInteger(), Text);
}

void TWFieldDefDD_DM::WageFieldEditBtnClick(TObject* Sender) {
  TField* field = editedField(Sender);
  const TWageFieldColumn* c = field ? wageFieldColumn(field->FieldName) : nullptr;
  if (!c || !WFieldChooser())
    return;
  const QString prefix = prefixOf(field->FieldName);
  // For "md_RefFixFieldNumName" the table says group 1, so personnel fields are listed. For
  // "trd_AmntUnitFieldNumName" it says 0, and the prefix leads to group 7.
  const int group = c->group ? c->group : groupOfPrefix(prefix);
  TWDDParams params;
  params.DataDef = dd_WFixDef;
  params.MstBaseGroup = group;
  params.FieldsOnly = true;
  // Event fields belong to an event kind, so the choice is narrowed to the kind of the row being
  // edited.
  if (group == 7)
    params.TransKindKey = intOf(sibling(field, prefix, "TransKindKey"));
  // `p` receives a plain pointer to this manager, so it has to live at least until the chooser
  // returns.
  auto mngr = TWDDMngr::New(params);
  TWFSParams p;
  p.Mngr = mngr.get();
  p.CategoriesLocked = true;
  p.DataTypesLocked = true;
  const int type = c->dataType >= 0 ? c->dataType : intOf(sibling(field, prefix, "DataType"), -1);
  // One bit per data type: type 5 gives 1 shifted by 5, which is 32. An unset type gives an empty
  // mask, and shifting by -1 is avoided.
  p.DataTypes = type >= 0 ? 1u << type : 0;
  // A reference to an enumeration field must also agree on the group, otherwise the two would draw
  // on different members.
  if (c->dataType < 0 && type == wdtEnum)
    p.EnumGroupKey = intOf(sibling(field, prefix, "EnumGroupKey"));
  QList<TDDField*> chosen;
  if (!WFieldChooser()(p, chosen) || chosen.isEmpty())
    return;
  // The list can return a column that is not backed by a payroll field definition; such a choice
  // is ignored and the row stays unchanged.
  const auto* column = dynamic_cast<const TWDDField*>(chosen.first());
  if (!column || !column->FieldDef)
    return;
  TField* keyField = sibling(field, prefix, c->key);
  if (!keyField)
    return;
  editRow(keyField->DataSet());
  // The key is stored before the name column is touched, because WageFieldGetText builds the name
  // from the key.
  keyField->SetAsInteger(column->FieldDef->Key);
  // The name column shows the key through its text handler.
  field->SetAsString(QStringLiteral(" "));
}

// ---- editors enabled by value ----

void TWFieldDefDD_DM::DataTypeDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (!ADataSet || !AField)
    return;
  const QString prefix = prefixOf(AField->FieldName);
  // -1 matches none of the single-type tests below, so an empty type leaves their editors
  // disabled.
  const int t = intOf(AField, -1);
  enable(ADataSet, prefix, "StrLen", t == wdtText);
  for (const char* s : {"EnumGroupCode", "EnumGroupName", "EnumGroupNameLU", "EnumGroupOName"})
    enable(ADataSet, prefix, s, t == wdtEnum);
  enable(ADataSet, prefix, "CurrUnitFieldNumName", t == wdtCurrAmount);
  enable(ADataSet, prefix, "AmntUnitFieldNumName", t == wdtQuantity);
  // For main fields the default and range editors are not touched; the unit, group and pick-list
  // editors above and below apply to them as well.
  if (prefix != QLatin1String("md_")) {
    // Types from wdtEnum through wdtText have no range, which depends on the order of the type
    // constants.
    enable(ADataSet, prefix, "RangeCtrl", t < wdtEnum || t > wdtText);
    for (const char* s : {"DefEnumCode", "DefEnumName", "DefEnumOName"})
      enable(ADataSet, prefix, s, t == wdtEnum);
    for (const char* s : {"DefCurrUnitCode", "DefCurrUnitName", "DefCurrUnitNameLU", "DefCurrUnitOName"})
      enable(ADataSet, prefix, s, t == wdtCurrUnit);
    for (const char* s : {"DefAmntUnitCode", "DefAmntUnitName", "DefAmntUnitNameLU", "DefAmntUnitOName"})
      enable(ADataSet, prefix, s, t == wdtAmntUnit);
    enable(ADataSet, prefix, "DefInt", t == wdtInteger);
    // Covers the run of numeric types from wdtAmount to wdtFloat with one default column, while
    // integers use DefInt.
    enable(ADataSet, prefix, "DefFloat", t >= wdtAmount && t <= wdtFloat);
    enable(ADataSet, prefix, "DefDate", t == wdtDate);
    enable(ADataSet, prefix, "DefTime", t == wdtTime);
    enable(ADataSet, prefix, "DefDateTime", t == wdtDateTime);
    enable(ADataSet, prefix, "DefDuration", t == wdtDuration);
    enable(ADataSet, prefix, "DefStr", t == wdtText);
    // The range columns depend on the type and the range control together, so they are decided
    // again here as well as when the control changes.
    decideRange(ADataSet, prefix, t, intOf(ADataSet->FindField(prefix + fdL("RangeCtrl"))));
  }
  decidePickList(ADataSet, prefix);
}

void TWFieldDefDD_DM::RangeCtrlDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (!ADataSet || !AField)
    return;
  const QString prefix = prefixOf(AField->FieldName);
  // The counterpart of the call in DataTypeDecideByValue: here the control comes from the changed
  // field and the type is read from the row.
  decideRange(ADataSet, prefix, intOf(ADataSet->FindField(prefix + fdL("DataType")), -1), intOf(AField));
}

// The field serves just to find the prefix; decidePickList reads the values from the dataset
// itself.
void TWFieldDefDD_DM::IsPickListDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (ADataSet && AField)
    decidePickList(ADataSet, prefixOf(AField->FieldName));
}

void TWFieldDefDD_DM::md_RefKindDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  if (!ADataSet || !AField)
    return;
  // Kind 1 opens the personnel reference and kind 2 the monthly one. An empty kind reads as 0 and
  // closes both.
  const int k = intOf(AField);
  enable(ADataSet, QStringLiteral("md_"), "RefFixFieldNumName", k == 1);
  enable(ADataSet, QStringLiteral("md_"), "RefWRFieldNumName", k == 2);
  // A reference kind other than 0 rules out a pick list, so this must follow each change of the
  // kind.
  decidePickList(ADataSet, QStringLiteral("md_"));
}
