/*
 * Keeps the key, the code and the joined columns of a user list's row in step while the user types
 * or chooses. Three data modules take their definitions from embedded form resources, and their
 * small handlers pass a TSide, the field and table names of one object, to shared handlers in the
 * base. CodeValidate turns a typed code into a key, KeyValidate fills the joined columns from the
 * key, and the inKey_ counter stops the second from setting off the first again. Lookups and
 * choosers may be lent by other modules through RegisterUserListPicker. The accessors at the end
 * make each module once, under the application object.
 */
#include "ui/main/users/UserListsDD_DM.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBCtrls.h"

#include <map>
#include <mutex>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside the unnamed
// one below.
static void initUsersDDResources() { Q_INIT_RESOURCE(usersdd); }

VIVUR_DEFINE_CLASS(TUserListsDDBase, TDataModule, nullptr, [](TClassBuilder<TUserListsDDBase>&) {})

VIVUR_DEFINE_CLASS(TInvUsersDD_DM, TUserListsDDBase, CreatableFactory<TInvUsersDD_DM>(),
                   [](TClassBuilder<TInvUsersDD_DM>& b) {
                     using M = TInvUsersDD_DM;
                     // The form resource finds fields and handlers by these strings, so renaming
                     // one means changing the .dfm text as well.
                     b.MemberField("dd_UserStock", &M::dd_UserStock);
                     b.MemberField("dd_UserInvCenter", &M::dd_UserInvCenter);
                     b.MemberField("dsd_StockUsers", &M::dsd_StockUsers);
                     b.MemberField("dsd_Stocks", &M::dsd_Stocks);
                     b.MemberField("dsd_ICUsers", &M::dsd_ICUsers);
                     b.MemberField("dsd_InvCenters", &M::dsd_InvCenters);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.Method("st_KeyValidate", &M::st_KeyValidate);
                     b.Method("st_CodeValidate", &M::st_CodeValidate);
                     b.Method("st_CodeEditBtnClick", &M::st_CodeEditBtnClick);
                     b.Method("ic_KeyValidate", &M::ic_KeyValidate);
                     b.Method("ic_CodeValidate", &M::ic_CodeValidate);
                     b.Method("ic_CodeEditBtnClick", &M::ic_CodeEditBtnClick);
                     b.Method("ic_NameCalc", &M::ic_NameCalc);
                   })

VIVUR_DEFINE_CLASS(TUserDeptDD_DM, TUserListsDDBase, CreatableFactory<TUserDeptDD_DM>(),
                   [](TClassBuilder<TUserDeptDD_DM>& b) {
                     using M = TUserDeptDD_DM;
                     b.MemberField("dd_UserDept", &M::dd_UserDept);
                     b.MemberField("dsd_DeptUsers", &M::dsd_DeptUsers);
                     b.MemberField("dsd_Depts", &M::dsd_Depts);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     // Departments register a number handler alone; there is no code or ellipsis
                     // handler for them.
                     b.Method("dpt_NumValidate", &M::dpt_NumValidate);
                   })

VIVUR_DEFINE_CLASS(TWageUsersDD_DM, TUserListsDDBase, CreatableFactory<TWageUsersDD_DM>(),
                   [](TClassBuilder<TWageUsersDD_DM>& b) {
                     using M = TWageUsersDD_DM;
                     b.MemberField("dd_UserWTransKind", &M::dd_UserWTransKind);
                     b.MemberField("dsd_WTRKUsers", &M::dsd_WTRKUsers);
                     b.MemberField("dsd_WTransKinds", &M::dsd_WTransKinds);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.Method("trk_KeyValidate", &M::trk_KeyValidate);
                     b.Method("trk_CodeValidate", &M::trk_CodeValidate);
                     b.Method("trk_CodeEditBtnClick", &M::trk_CodeEditBtnClick);
                   })

namespace {

using TSide = TUserListsDDBase::TSide;

// Warehouse codes are numbers: with TextCode false, CodeValidate looks up the integer value of the
// field.
const TSide kStocks{TUserListObject::Stocks, "us_StockKey", "_Stocks", "st_Key", "st_Code",
                    SUserListStockNotFound,  false};
// Centre codes are text, so a typed "007" is looked up as "007" and not as 7.
const TSide kCentres{
    TUserListObject::InvCenters, "ui_InvCenterKey", "_InvCenters", "ic_Key", "ic_Code", SUserListICNotFound, true};
const TSide kWTransKinds{TUserListObject::WTransKinds,
                         "uwtrk_WTransKindKey",
                         "_WTransKinds",
                         "trk_Key",
                         "trk_Code",
                         SUserListWTRKNotFound,
                         false};
// Serves KeyValidate alone, which reads just the table, the key column and the refusal text.
const TSide kDepts{TUserListObject::Stocks, "ud_DeptNum", "_Depts", "dpt_Num", "dpt_Code",
                   SUserListDeptNotFound,   false};

// A static inside the function is built at the first call, so a module may register its picker
// even during static initialisation.
std::map<TUserListObject, TUserListPicker>& pickers() {
  static std::map<TUserListObject, TUserListPicker> p;
  return p;
}

// Gives null when nothing is lent. The pointer leads into the map and holds until that object's
// picker is withdrawn; adding others does not move it.
const TUserListPicker* pickerOf(TUserListObject object) {
  auto it = pickers().find(object);
  return it == pickers().end() ? nullptr : &it->second;
}

// Turns a missing application object into an exception, so callers can use the reference without a
// test.
TAccCltApp& ulddApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// Called from each module's constructor, so that the classes and the resource are known before the
// form text is read. Each module registers its own class, while the shared resource is initialised
// once.
void prepare(const TClassInfo& moduleClass) {
  RegisterDataDefClasses();
  RegisterClass(moduleClass);
  static std::once_flag once;
  std::call_once(once, initUsersDDResources);
}

// "TUserDeptDD_DM" reads ":/usersdd/TUserDeptDD_DM.dfm", so the class name and the file name must
// agree.
QString moduleText(const char* className) {
  return DfmResourceText(QStringLiteral(":/usersdd/%1.dfm").arg(QString::fromLatin1(className)));
}

// The counter raised for the length of a scope.
struct TRaised {
  // A count, not a flag, because scopes may nest: 0, 1, 2, then back to 1 and 0, with the inner
  // end leaving the outer scope marked. The destructor lowers it also when an exception passes
  // through.
  int& n;
  explicit TRaised(int& counter) : n(counter) { ++n; }
  ~TRaised() { --n; }
};

// Takes the pointer by reference and sets it once Create has returned. Code that runs during the
// creation must not call the same accessor, or a second module would be made.
template <class M>
M& module(M*& one) {
  if (!one)
    one = Create<M>(static_cast<TComponent*>(&ulddApp()));
  return *one;
}

// These pointers do not own the modules; the application object does, and each destructor resets
// its own.
TInvUsersDD_DM* invUsers = nullptr;
TUserDeptDD_DM* userDepts = nullptr;
TWageUsersDD_DM* wageUsers = nullptr;

}  // namespace

// A picker is withdrawn only when both functions are empty. One with a single function is kept, so
// users of a picker test the function they need.
void RegisterUserListPicker(TUserListObject object, TUserListPicker picker) {
  if (!picker.Choose && !picker.FindByCode)
    pickers().erase(object);
  else
    pickers()[object] = std::move(picker);
}

// ---- the handlers ----

void TUserListsDDBase::KeyValidate(TField* Sender, const TSide& side) {
  // Must be raised before the joined columns are filled, since that filling writes the code field
  // and would otherwise start a new lookup from CodeValidate.
  TRaised raised(inKey_);
  // A key that cannot be resolved raises the object's own text, which refuses the value.
  if (!ulddApp().UpdateJoinTableFields(QString::fromLatin1(side.Table), QString::fromLatin1(side.KeyColumn), QString(),
                                       Sender))
    throw Exception(QString::fromUtf8(side.NotFound));
}

// A lent lookup replaces the server's entirely: when it finds nothing, the table is not asked as
// well. Only key is set on the server path, and just when at least one row was found.
bool TUserListsDDBase::findByCode(const TSide& side, QVariant& code, int& key) const {
  if (const TUserListPicker* p = pickerOf(side.Object); p && p->FindByCode)
    return p->FindByCode(code, key);
  QVariant found;
  if (ulddApp().ServerLookup(QString::fromLatin1(side.Table), QString::fromLatin1(side.KeyColumn), code,
                             QString::fromLatin1(side.CodeColumn), found) < 1)
    return false;
  key = found.toInt();
  return true;
}

void TUserListsDDBase::CodeValidate(TField* Sender, const TSide& side) {
  // The key's own filling writes the code.
  if (inKey_ > 0)
    return;
  // An empty or blank code clears the key too, so the row does not keep pointing at the object
  // chosen before.
  TDataSet* ds = Sender->DataSet();
  TField* keyField = ds->FieldByName(QString::fromLatin1(side.KeyField));
  if (Sender->IsNull() || Sender->AsString().trimmed().isEmpty()) {
    keyField->Clear();
    return;
  }
  // The typed value is kept beside the one handed to the lookup, to see afterwards whether it was
  // changed. If 12 is typed and the lookup makes it 120, the key is set, its filling writes 120 as
  // the code, and Abort keeps the typed 12 from overwriting it.
  const QVariant typed = side.TextCode ? QVariant(Sender->AsString()) : QVariant(Sender->AsInteger());
  QVariant code = typed;
  int key = 0;
  // A hit needs a positive key as well. For warehouses and event kinds a cleared key is later
  // refused by the window's post check.
  if (findByCode(side, code, key) && key > 0)
    keyField->SetAsInteger(key);
  else
    keyField->Clear();
  // A completed or corrected code stands as the lookup left it.
  if (code != typed)
    Abort();
}

// Works out which field the button belongs to, opens the lent chooser on its present value and
// writes the chosen key back. The sender may be a grid column, a data-bound edit or a number
// editor without a field.
void TUserListsDDBase::CodeEditBtnClick(TObject* Sender, const TSide& side) {
  const TUserListPicker* p = pickerOf(side.Object);
  if (!p || !p->Choose)
    return;
  TField* field = nullptr;
  if (auto* column = dynamic_cast<TColumn*>(Sender))
    field = column->Field();
  else if (auto* edit = dynamic_cast<TZfdDBEdit*>(Sender))
    field = edit->Field();
  if (!field) {
    // A number edit of its own: the chosen code goes into it.
    if (auto* numEdit = dynamic_cast<IZfdNumEditor*>(Sender)) {
      // With no field there is no row to hold the key, so just the code is taken over; a cancelled
      // choice leaves the editor as it was.
      QVariant code = numEdit->GetAsInteger();
      int key = 0;
      if (p->Choose(code, key))
        numEdit->SetAsInteger(code.toInt());
    }
    return;
  }
  TDataSet* ds = field->DataSet();
  QVariant code = field->Value();
  int key = 0;
  if (!p->Choose(code, key))
    return;
  // The row is put into edit after the choice is made, so cancelling the chooser does not leave it
  // in edit. A row already being edited or inserted is left in that state.
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
  // The key is written and not the code, because filling from the key brings the code and the
  // other joined columns with it.
  TField* keyField = ds->FieldByName(QString::fromLatin1(side.KeyField));
  // A centre row may stand for all centres.
  if (key > 0)
    keyField->SetAsInteger(key);
  else
    keyField->Clear();
}

// A null definition, or one without u_NTName, is passed over. The application object is fetched at
// each calculation and not captured here.
void TUserListsDDBase::LinkUserNames(std::initializer_list<TDataSetDef*> masters) {
  for (TDataSetDef* def : masters)
    if (TDDField* f = def ? def->FindField(QStringLiteral("u_NTName")) : nullptr)
      f->OnCalc = [](TField* field, TDDField* fd) { ulddApp().dsd_UsersNTUserNameCalc(field, fd); };
}

// ---- warehouses and inventory centres ----

TInvUsersDD_DM::TInvUsersDD_DM(TComponent* owner) : TUserListsDDBase(owner) {
  prepare(StaticClassInfo());
  // The hook does its work on the dsd_ members, so it has to run after the form resource has
  // filled them.
  OnCreate = [this](TObject* s) { DataModuleCreate(s); };
}

// The comparison matters: a module made outside the accessor must not clear the pointer to the
// shared one. After the shared one is gone, the next accessor call makes a new module.
TInvUsersDD_DM::~TInvUsersDD_DM() {
  if (invUsers == this)
    invUsers = nullptr;
}

QStringList TInvUsersDD_DM::DfmResources() const { return {moduleText("TInvUsersDD_DM")}; }

void TInvUsersDD_DM::DataModuleCreate(TObject*) { LinkUserNames({dsd_StockUsers, dsd_ICUsers}); }
void TInvUsersDD_DM::st_KeyValidate(TField* Sender) { KeyValidate(Sender, kStocks); }
void TInvUsersDD_DM::st_CodeValidate(TField* Sender) { CodeValidate(Sender, kStocks); }
void TInvUsersDD_DM::st_CodeEditBtnClick(TObject* Sender) { CodeEditBtnClick(Sender, kStocks); }
void TInvUsersDD_DM::ic_KeyValidate(TField* Sender) { KeyValidate(Sender, kCentres); }
void TInvUsersDD_DM::ic_CodeValidate(TField* Sender) { CodeValidate(Sender, kCentres); }
void TInvUsersDD_DM::ic_CodeEditBtnClick(TObject* Sender) { CodeEditBtnClick(Sender, kCentres); }

// Shows the "all centres" text when the key field is present and null; otherwise it shows the
// joined name, or an empty text if the dataset has no name field.
void TInvUsersDD_DM::ic_NameCalc(TField* AField, TDDField*) {
  TDataSet* ds = AField->DataSet();
  TField* key = ds->FindField(QStringLiteral("ui_InvCenterKey"));
  TField* name = ds->FindField(QStringLiteral("ui_InvCenterName"));
  if (key && key->IsNull())
    AField->SetAsString(QString::fromUtf8(SAllInvCenters));
  else
    AField->SetAsString(name ? name->AsString() : QString());
}

// ---- departments ----

TUserDeptDD_DM::TUserDeptDD_DM(TComponent* owner) : TUserListsDDBase(owner) {
  prepare(StaticClassInfo());
  OnCreate = [this](TObject* s) { DataModuleCreate(s); };
}

TUserDeptDD_DM::~TUserDeptDD_DM() {
  if (userDepts == this)
    userDepts = nullptr;
}

QStringList TUserDeptDD_DM::DfmResources() const { return {moduleText("TUserDeptDD_DM")}; }

// The lookup dataset comes from the application object, so that object must exist when this module
// is created.
void TUserDeptDD_DM::DataModuleCreate(TObject*) {
  LinkUserNames({dsd_DeptUsers});
  // A department may be chosen by its name from the application's list.
  if (TDDField* f = dsd_Depts ? dsd_Depts->FindField(QStringLiteral("ud_DeptLUName")) : nullptr)
    f->LookupDataSet = ulddApp().DeptsDS();
}
// The number is itself the key here, so validating it fills the joined columns directly, with no
// code to resolve first.
void TUserDeptDD_DM::dpt_NumValidate(TField* Sender) { KeyValidate(Sender, kDepts); }

// ---- payroll event kinds ----

TWageUsersDD_DM::TWageUsersDD_DM(TComponent* owner) : TUserListsDDBase(owner) {
  prepare(StaticClassInfo());
  OnCreate = [this](TObject* s) { DataModuleCreate(s); };
}

TWageUsersDD_DM::~TWageUsersDD_DM() {
  if (wageUsers == this)
    wageUsers = nullptr;
}

QStringList TWageUsersDD_DM::DfmResources() const { return {moduleText("TWageUsersDD_DM")}; }

void TWageUsersDD_DM::DataModuleCreate(TObject*) { LinkUserNames({dsd_WTRKUsers}); }
void TWageUsersDD_DM::trk_KeyValidate(TField* Sender) { KeyValidate(Sender, kWTransKinds); }
void TWageUsersDD_DM::trk_CodeValidate(TField* Sender) { CodeValidate(Sender, kWTransKinds); }
void TWageUsersDD_DM::trk_CodeEditBtnClick(TObject* Sender) { CodeEditBtnClick(Sender, kWTransKinds); }

// The returned reference holds as long as the module does, which ends at the latest with the
// application object; fetch it anew instead of storing it.
TInvUsersDD_DM& InvUsersDD() { return module(invUsers); }
TUserDeptDD_DM& UserDeptDD() { return module(userDepts); }
TWageUsersDD_DM& WageUsersDD() { return module(wageUsers); }
