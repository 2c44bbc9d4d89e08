/*
 * Supplies determinant groups and their members to the payroll user interface and keeps a member's
 * detail and account fields consistent. Groups are held twice: as an open dataset for captions,
 * lists and combos, and as objects in groups_ that can carry a dataset of their members. Both are
 * filled after login and released at logout through tasks hooked to the application object, while
 * single codes and keys are asked of the server directly. In a member row the key field leads:
 * code, name and button handlers only write or clear it, and its own validator fills the joined
 * fields. The counter inKey_ keeps that filling from setting off the code and name validators
 * again.
 */
#include "payroll/definitions/ui/WEnumsDD_DM.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/OrvaDSP.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WEnumGroupsCDSFrame.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"

#include <mutex>

// Holds the first module constructed; later instances leave it alone, and it returns to null when
// that same instance is destroyed.
TWEnumsDD_DM* WEnumsDD_DM = nullptr;

// The strings are the names by which the form resource finds its components and handlers, so
// renaming a member here means renaming it in the resource too.
VIVUR_DEFINE_CLASS(TWEnumsDD_DM, TDataModule, CreatableFactory<TWEnumsDD_DM>(), [](TClassBuilder<TWEnumsDD_DM>& b) {
  using M = TWEnumsDD_DM;
  b.MemberField("dd_WEnumGroups", &M::dd_WEnumGroups);
  b.MemberField("dsd_WEnumGroups", &M::dsd_WEnumGroups);
  b.MemberField("dd_WEnums", &M::dd_WEnums);
  b.MemberField("dsd_WEnums", &M::dsd_WEnums);
  b.Method("DataModuleCreate", &M::DataModuleCreate);
  b.Method("dd_EnumsGetVDataInFrame", &M::dd_EnumsGetVDataInFrame);
  b.Method("dd_EnumsGetVDataInTmpl", &M::dd_EnumsGetVDataInTmpl);
  b.Method("en_DetKeyValidate", &M::en_DetKeyValidate);
  b.Method("en_AccKeyValidate", &M::en_AccKeyValidate);
  b.Method("en_DetCodeValidate", &M::en_DetCodeValidate);
  b.Method("en_AccCodeValidate", &M::en_AccCodeValidate);
  b.Method("en_DetNameValidate", &M::en_DetNameValidate);
  b.Method("en_AccNameValidate", &M::en_AccNameValidate);
  b.Method("en_DetCodeEditBtnClick", &M::en_DetCodeEditBtnClick);
  b.Method("en_DetNameEditBtnClick", &M::en_DetNameEditBtnClick);
  b.Method("en_AccCodeEditBtnClick", &M::en_AccCodeEditBtnClick);
  b.Method("en_AccNameEditBtnClick", &M::en_AccNameEditBtnClick);
})

static void initWEnumsDDResources() { Q_INIT_RESOURCE(wenumsdd); }

namespace {

// The payroll's software kind.
constexpr int kWenPayrollSW = 4;

// Stays null until SetWEnumSelChooser is called; ResolveEnumCode then answers false even if the
// user agrees to choose another member.
TWEnumSelChooser wenMemberChooser = nullptr;

TAccCltApp& wenApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

// The free statement's first row: false when there is none.
template <class Read>
bool wenFirstRow(const QString& sql, const QVariantList& params, Read read) {
  // The application's request dataset is shared, so read must copy what it needs at once: the rows
  // are closed as soon as it returns.
  TAccCltApp& a = wenApp();
  a.OpenReqSQL(sql, params);
  TOrvaCDS* ds = a.ReqCDS();
  const bool found = !ds->IsEmpty();
  if (found)
    read(*ds);
  ds->Close();
  return found;
}

// Only prepares the dataset; nothing is sent until wenOpen. PacketRecords of -1 fetches all rows
// in one go, which the Locate calls and list loops rely on. The commands start at the column list,
// without a leading select.
std::unique_ptr<TOrvaCDS> wenFreeDataSet(const QString& command) {
  auto ds = std::make_unique<TOrvaCDS>();
  ds->ProviderName = QString::fromLatin1(FreeCmdDPName);
  ds->CommandText = command;
  ds->PacketRecords = -1;
  return ds;
}

// The connection is bound at opening and not at creation, so a dataset prepared before a login, or
// kept over one, reads through the current session.
void wenOpen(TOrvaCDS& ds) {
  TAccCltApp& a = wenApp();
  ds.AppServer = a.DCOMConn();
  ds.Host = &a;
  ds.Open();
}

}  // namespace

void SetWEnumSelChooser(TWEnumSelChooser chooser) { wenMemberChooser = chooser; }

// ---- one group in memory ----

TWEnumGroup::TWEnumGroup(int key, int code, QString name, QString oName, bool hasLookup)
    : Key(key), Code(code), Name(std::move(name)), OName(std::move(oName)), HasLookup(hasLookup) {
  // A group without lookup gets no dataset at all, which is why the methods below test enums_ for
  // null.
  if (HasLookup)
    enums_ = wenFreeDataSet(
        FormatV(QStringLiteral("en_Key, en_Code, en_Name from _WEnums where en_GroupKey = %d order by en_Code"), Key));
}

TWEnumGroup::~TWEnumGroup() = default;

// Opens the members on first use. The result is null for a group without lookup and otherwise
// stays owned by the group, so it dies with the next load or clear of the groups.
TOrvaCDS* TWEnumGroup::EnumsCDS() {
  if (enums_ && !enums_->Active())
    wenOpen(*enums_);
  return enums_.get();
}

// Members not yet opened are left closed, since their first use reads them fresh anyway.
void TWEnumGroup::RefreshEnums() {
  if (!enums_ || !enums_->Active())
    return;
  enums_->Close();
  wenOpen(*enums_);
}

// ---- the module ----

TWEnumsDD_DM::TWEnumsDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initWEnumsDDResources);
  if (!WEnumsDD_DM)
    WEnumsDD_DM = this;
}

TWEnumsDD_DM::~TWEnumsDD_DM() {
  // A second instance being destroyed must not clear the pointer to the first.
  if (WEnumsDD_DM == this)
    WEnumsDD_DM = nullptr;
}

QStringList TWEnumsDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/wenumsdd/TWEnumsDD_DM.dfm"))};
}

TWEnumsDD_DM& WEnumsDD() {
  if (!WEnumsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TWEnumsDD_DM is not made"));
  return *WEnumsDD_DM;
}

// Repeated calls register the factory once, so the module is not made twice over.
void RegisterWEnumsDDModules() {
  static std::once_flag once;
  std::call_once(
      once, [] { RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TWEnumsDD_DM>(owner); }); });
}

void TWEnumsDD_DM::DataModuleCreate(TObject*) {
  // After each login the cache and the groups are read again; at logout the
  // groups go.
  AddAccCltAppHook(this, [this](TAccCltApp& a) {
    a.AddTasks(
        &WEnumsDD_DM, nullptr,
        // The module of the process, which may be a later one than this.
        [](TComponent*) {
          TWEnumsDD_DM* dm = WEnumsDD_DM;
          if (!dm)
            return true;
          // This rereads only a cache that is already open. After a logout the cache is closed, so
          // it does nothing and WEnumGroupsCDS below does the opening, provided that the groups
          // could be loaded.
          dm->RefreshGroupsCache();
          // The field definitions name their groups from the cache.
          if (dm->LoadEnumGroups())
            dm->WEnumGroupsCDS();
          return true;
        },
        [](TComponent*) {
          // The cache reads through the session that ends.
          TWEnumsDD_DM* dm = WEnumsDD_DM;
          if (!dm)
            return;
          // The group objects are destroyed together with their member datasets, while the cache
          // is only closed: its dataset object survives, so pointers handed out by
          // GroupsCacheDataSet stay valid over a logout.
          dm->ClearEnumGroups();
          if (dm->groupsCache_)
            dm->groupsCache_->Close();
        });
  });
  // Goes through the global pointer and not through this, so a call after the module is gone does
  // nothing.
  TActMngr::LoadEnumGroups = [] {
    if (WEnumsDD_DM)
      WEnumsDD_DM->LoadEnumGroups();
  };
}

// ---- lookups on the server ----

bool TWEnumsDD_DM::GroupKeyByCode(int code, int& key) {
  // Asks the server and not the cache. When no row matches, the result is false and key keeps its
  // old value.
  return wenFirstRow(QStringLiteral("eg_Key from _WEnumGroups where eg_Code = ?"), {code},
                     [&](TOrvaCDS& ds) { key = ds.GetFieldInt(QStringLiteral("eg_Key")); });
}

int TWEnumsDD_DM::GetEnumCode(int key) {
  // Stays 0 when no member has this key.
  int code = 0;
  wenFirstRow(QStringLiteral("en_Code from _WEnums where (en_Key = ?)"), {key},
              [&](TOrvaCDS& ds) { code = ds.GetFieldInt(QStringLiteral("en_Code")); });
  return code;
}

bool TWEnumsDD_DM::EnumKeyByCode(int group, int code, int& key) {
  // A member is looked up by code within its group, so both values are needed. They are bound by
  // position: the code first, then the group.
  return wenFirstRow(QStringLiteral("en_Key from _WEnums where (en_Code = ?) and (en_GroupKey = ?)"), {code, group},
                     [&](TOrvaCDS& ds) { key = ds.GetFieldInt(QStringLiteral("en_Key")); });
}

// ---- the cached group list ----

TOrvaCDS* TWEnumsDD_DM::GroupsCacheDataSet() {
  // Makes the dataset without opening it, so it can be handed out before there is a session.
  if (!groupsCache_)
    groupsCache_ =
        wenFreeDataSet(QStringLiteral("eg_Key, eg_Code, eg_Name, eg_OName from _WEnumGroups order by eg_Code"));
  return groupsCache_.get();
}

TOrvaCDS* TWEnumsDD_DM::WEnumGroupsCDS() {
  GroupsCacheDataSet();
  if (!groupsCache_->Active())
    wenOpen(*groupsCache_);
  return groupsCache_.get();
}

bool TWEnumsDD_DM::RefreshGroupsCache() {
  // A closed cache needs no refresh, as WEnumGroupsCDS reads it anew when next asked. Every path
  // returns true, so the result does not tell whether anything was read.
  if (!groupsCache_ || !groupsCache_->Active())
    return true;
  TAccCltApp* a = AccCltApp();
  if (!a || !a->IsLoggedIn())
    return true;
  // Closed through the application object of this login.
  groupsCache_->AppServer = a->DCOMConn();
  groupsCache_->Host = a;
  groupsCache_->Close();
  wenOpen(*groupsCache_);
  return true;
}

// Moves the cursor of the shared cache, and the getters below read the row it stops on. A key of 0
// or less is refused first and so does not even open the cache.
bool TWEnumsDD_DM::locateGroup(int key) { return key > 0 && WEnumGroupsCDS()->Locate(QStringLiteral("eg_Key"), key); }

int TWEnumsDD_DM::CachedGroupKeyByCode(int code) {
  if (code < 1)
    return 0;
  TOrvaCDS* ds = WEnumGroupsCDS();
  return ds->Locate(QStringLiteral("eg_Code"), code) ? ds->GetFieldInt(QStringLiteral("eg_Key")) : 0;
}

// Code 12 with the name Shift gives "(12) Shift"; an unknown key gives an empty string.
QString TWEnumsDD_DM::GetGroupCaption(int key) {
  if (!locateGroup(key))
    return QString();
  return QStringLiteral("(") + QString::number(groupsCache_->GetFieldInt(QStringLiteral("eg_Code"))) +
         QStringLiteral(") ") + groupsCache_->GetFieldStr(QStringLiteral("eg_Name"));
}

QString TWEnumsDD_DM::GetGroupCode(int key) {
  return locateGroup(key) ? QString::number(groupsCache_->GetFieldInt(QStringLiteral("eg_Code"))) : QString();
}

QString TWEnumsDD_DM::GetGroupName(int key) {
  return locateGroup(key) ? groupsCache_->GetFieldStr(QStringLiteral("eg_Name")) : QString();
}

QString TWEnumsDD_DM::GetGroupOName(int key) {
  return locateGroup(key) ? groupsCache_->GetFieldStr(QStringLiteral("eg_OName")) : QString();
}

// Returns the index of the entry whose code or key equals wanted, or 0 when there is none, which
// is also the index of the first entry. With codes 10, 20 and 30 by code, wanted 20 gives 1 and
// wanted 99 gives 0. The shared cache is left at its end.
int TWEnumsDD_DM::FillGroupList(TStrings* list, bool byCode, int wanted) {
  list->Clear();
  TOrvaCDS* ds = WEnumGroupsCDS();
  int found = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int code = ds->GetFieldInt(QStringLiteral("eg_Code"));
    const int object = byCode ? code : ds->GetFieldInt(QStringLiteral("eg_Key"));
    // The object slot carries the plain number, cast to a pointer. It must be cast back to an
    // integer when read and never dereferenced or freed.
    const int i = list->AddObject(FormatV(QStringLiteral("(%d) %s"), code, ds->GetFieldStr(QStringLiteral("eg_Name"))),
                                  reinterpret_cast<TObject*>(intptr_t(object)));
    if (object == wanted)
      found = i;
  }
  return found;
}

void TWEnumsDD_DM::FillGroupCombo(TComboBox* combo, int key) {
  const int at = FillGroupList(combo->Items(), false, key);
  // An unknown key selects the first group; an empty list has no entry 0 to select.
  if (combo->Items()->Count() > 0)
    combo->SetItemIndex(at);
}

// ---- typed codes ----

bool TWEnumsDD_DM::ResolveGroupCode(int& code, int& key) {
  // No code is a valid answer meaning no group: key becomes 0 and the caller goes on without a
  // question.
  if (code <= 0) {
    key = 0;
    return true;
  }
  // The dialogs work on a copy, so the caller's code still holds what was typed if the user
  // declines or cancels.
  int value = code;
  if (GroupKeyByCode(value, key))
    return true;
  if (ShowMessageDlg(FormatV(QString::fromUtf8(SWEnumGroupNotExistsAsk), value), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return false;
  if (!TWEnumGroupsCDSFrame::SelectGroup(value, key))
    return false;
  code = value;
  return true;
}

// Follows the same steps as ResolveGroupCode, but inside one group: 0 or less gives key 0, a known
// code gives its key, and an unknown one is offered for replacement through the registered
// chooser. False means that the typed code was not settled.
bool TWEnumsDD_DM::ResolveEnumCode(int group, int& code, int& key) {
  if (code <= 0) {
    key = 0;
    return true;
  }
  int value = code;
  if (EnumKeyByCode(group, value, key))
    return true;
  if (ShowMessageDlg(FormatV(QString::fromUtf8(SWEnumNotExistsAsk), value), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return false;
  if (!wenMemberChooser || !wenMemberChooser(group, value, key))
    return false;
  code = value;
  return true;
}

// ---- the groups in memory ----

bool TWEnumsDD_DM::LoadEnumGroups() {
  TAccCltApp* a = AccCltApp();
  // Without a login or a usable payroll the groups already in memory are left as they are, and the
  // false result keeps the login task from opening the cache.
  if (!a || !a->IsLoggedIn() || !a->IsSWUsable(kWenPayrollSW))
    return false;
  // Pointers obtained earlier from FindEnumGroup or EnumsCDS are dangling from here on.
  groups_.clear();
  a->OpenReqSQL(QStringLiteral("eg_Key, eg_Code, eg_Name, eg_OName, eg_HasLookup from _WEnumGroups order by eg_Code"));
  TOrvaCDS* ds = a->ReqCDS();
  // Building a group only prepares its member dataset, so no other request is sent while the
  // shared request dataset is being walked.
  for (ds->First(); !ds->Eof(); ds->Next())
    groups_.push_back(std::make_unique<TWEnumGroup>(
        ds->GetFieldInt(QStringLiteral("eg_Key")), ds->GetFieldInt(QStringLiteral("eg_Code")),
        ds->GetFieldStr(QStringLiteral("eg_Name")), ds->GetFieldStr(QStringLiteral("eg_OName")),
        ds->FieldByName(QStringLiteral("eg_HasLookup"))->AsBoolean()));
  ds->Close();
  return true;
}

void TWEnumsDD_DM::ClearEnumGroups() { groups_.clear(); }

// The pointer belongs to the module and is valid until the groups are next loaded or cleared; null
// means that the key is not loaded.
TWEnumGroup* TWEnumsDD_DM::FindEnumGroup(int key) {
  for (const auto& g : groups_)
    if (g->Key == key)
      return g.get();
  return nullptr;
}

void TWEnumsDD_DM::RefreshGroupEnums(int key) {
  if (TWEnumGroup* g = FindEnumGroup(key))
    g->RefreshEnums();
}

void TWEnumsDD_DM::RefreshAllGroupEnums() {
  for (const auto& g : groups_)
    g->RefreshEnums();
}

// ---- the members' virtual fields ----

void TWEnumsDD_DM::dd_EnumsGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (!VField)
    return;
  // The record dialog asks through its list.
  for (TComponent* c = AComp; c; c = c->Owner())
    if (auto* source = dynamic_cast<IWEnumGroupCaptions*>(c)) {
      VData = source->GetVirtualValue(VField->ContentId);
      return;
    }
}

void TWEnumsDD_DM::dd_EnumsGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  dd_EnumsGetVDataInFrame(ASender, AComp, VField, VData);
}

// ---- the members' detail and account ----

namespace {

// Counts the key validators now running. It is a counter and not a flag so that nested runs unwind
// correctly, and the destructor lowers it even when the validator raises; otherwise the code and
// name validators would stay switched off.
struct TWenInKey {
  int& n;
  explicit TWenInKey(int& counter) : n(counter) { ++n; }
  ~TWenInKey() { --n; }
};

TField* wenKeyOf(const TField* f, bool detail) {
  return f->DataSet()->FieldByName(detail ? QStringLiteral("en_DetKey") : QStringLiteral("en_AccKey"));
}

// The same handlers serve grid columns and edit boxes; another kind of sender gives null, and pick
// then does nothing.
TField* wenControlField(TObject* sender) {
  if (auto* column = dynamic_cast<TColumn*>(sender))
    return column->Field();
  if (auto* edit = dynamic_cast<TZfdDBEdit*>(sender))
    return edit->Field();
  return nullptr;
}

// The pickers' and resolvers' mode: operational details, last-level accounts.
constexpr int kWenDetMode = 1, kWenAccMode = 2;

}  // namespace

void TWEnumsDD_DM::en_DetKeyValidate(TField* Sender) {
  // Must be raised before the joined fields are written, because writing the code and name would
  // otherwise run their validators, which write the key again.
  TWenInKey in(inKey_);
  // The joined fields come from the row of _Dets whose det_Key matches the new key; a failed
  // lookup raises, so the key is refused.
  if (!wenApp().UpdateJoinTableFields(QStringLiteral("_Dets"), QStringLiteral("det_Key"), QString(), Sender))
    throw Exception(QString::fromUtf8(SWEnumDetNotFound));
}

void TWEnumsDD_DM::en_AccKeyValidate(TField* Sender) {
  TWenInKey in(inKey_);
  if (!wenApp().UpdateJoinTableFields(QStringLiteral("_Accs"), QStringLiteral("acc_Key"), QString(), Sender))
    throw Exception(QString::fromUtf8(SWEnumAccNotFound));
}

void TWEnumsDD_DM::codeValidate(TField* Sender, bool detail) {
  // The code is being written by the key's validator and already matches the key, so there is
  // nothing to resolve.
  if (inKey_ > 0)
    return;
  TField* key = wenKeyOf(Sender, detail);
  QString code = Sender->AsString().trimmed();
  if (code.isEmpty()) {
    key->Clear();
    return;
  }
  // Kept for the comparison at the end, since the resolver may replace code. If 12 is typed and
  // resolves to 1012, the key is set, the texts differ and the abort stops 12 from overwriting
  // 1012. If it resolves to 12 itself, the assignment goes on normally.
  const QString typed = code;
  int k = -1, level = 0;
  if (detail)
    TSelectDetByTreeDlg::ResolveDetCode(kWenDetMode, k, code, level);
  else
    TSelectAccByTreeDlg::ResolveAccCode(kWenAccMode, k, code, level);
  // Setting the key runs its validator, which fills in the code and name.
  key->SetAsInteger(k);
  // The key wrote the full code; the typed text is not kept over it.
  if (code != typed)
    Abort();
}

void TWEnumsDD_DM::en_DetCodeValidate(TField* Sender) { codeValidate(Sender, true); }
void TWEnumsDD_DM::en_AccCodeValidate(TField* Sender) { codeValidate(Sender, false); }

// Emptying the name removes the detail, but a typed name is not looked up here. The counter test
// matters when a detail with a blank name is filled in: without it, the blank would clear the key
// just chosen.
void TWEnumsDD_DM::en_DetNameValidate(TField* Sender) {
  if (inKey_ == 0 && Sender->AsString().trimmed().isEmpty())
    wenKeyOf(Sender, true)->Clear();
}

void TWEnumsDD_DM::en_AccNameValidate(TField* Sender) {
  if (inKey_ == 0 && Sender->AsString().trimmed().isEmpty())
    wenKeyOf(Sender, false)->Clear();
}

// Common to the four buttons. The code buttons start the selection from the field's present code,
// the name buttons from a fixed text. Only the key is written at the end; its validator brings the
// code and name.
void TWEnumsDD_DM::pick(TObject* Sender, bool detail, bool byName) {
  TField* field = wenControlField(Sender);
  if (!field)
    return;
  QString code = byName ? QStringLiteral("//") : KeepCodeChars(field->AsString(), false);
  int key = 0;
  // Cancelling leaves before the dataset is touched, so a row that was only being viewed does not
  // enter editing.
  if (!(detail ? SelectDet(kWenDetMode, -1, code, key) : SelectAcc(kWenAccMode, -1, code, key)))
    return;
  TDataSet* ds = field->DataSet();
  // A field takes a value only while its row is being edited or inserted. A row already in either
  // state is left in it.
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
  wenKeyOf(field, detail)->SetAsInteger(key);
}

void TWEnumsDD_DM::en_DetCodeEditBtnClick(TObject* Sender) { pick(Sender, true, false); }
void TWEnumsDD_DM::en_DetNameEditBtnClick(TObject* Sender) { pick(Sender, true, true); }
void TWEnumsDD_DM::en_AccCodeEditBtnClick(TObject* Sender) { pick(Sender, false, false); }
void TWEnumsDD_DM::en_AccNameEditBtnClick(TObject* Sender) { pick(Sender, false, true); }
