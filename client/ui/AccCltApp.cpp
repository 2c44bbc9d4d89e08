/*
 * Runs the accounting client's application object: its settings, session data, server connection
 * and rights. AfterConstruction makes the settings and definitions and then lets registered hooks
 * attach their tasks. ReadLoginExtras takes the login reply, loads the tag and trial balance
 * definitions, rebuilds their fields and runs the refresh tasks; Logout drops the logo and runs
 * the cleanup tasks. In local mode a server module inside the program takes the place of the
 * network connection. The rights methods turn the software kinds usable in the session into
 * visible or hidden menus and fields.
 */
#include "client/ui/AccCltApp.h"
#include "client/ui/AppHooks.h"

#include "client/AccRequestEval.h"
#include "client/FacilityCatalogue.h"
#include "client/ui/LoginDlgs.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaInstance.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/AccSrvErrorsU.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/db/DbValue.h"
#include "platform/net/HttpConnection.h"
#include "platform/os/Registry.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TAccCltApp, TOrvaCltApp, nullptr, [](TClassBuilder<TAccCltApp>& b) {
  b.MemberField("dd_Projects", &TAccCltApp::dd_Projects);
  b.MemberField("dd_ProjectTree", &TAccCltApp::dd_ProjectTree);
  b.MemberField("dd_Depts", &TAccCltApp::dd_Depts);
  b.MemberField("dsd_Projects", &TAccCltApp::dsd_Projects);
  b.MemberField("dsd_ProjectTree", &TAccCltApp::dsd_ProjectTree);
  b.MemberField("dsd_Depts", &TAccCltApp::dsd_Depts);
  b.Method("dpt_CodeValidate", &TAccCltApp::dpt_CodeValidate);
  b.Method("DenyIdDecideByValue", &TAccCltApp::DenyIdDecideByValue);
  b.Method("DenyDataEditBtnClick", &TAccCltApp::DenyDataEditBtnClick);
})

namespace {

// Registry values of the include flags, kinds 0 to 4.
const char* const kIncNames[AccSWKindCount] = {"IncAcc", "IncCFC", "IncInv", "IncSales", "IncWage"};

// In the same order as kIncNames, and the index is the kind number used throughout: kind 2 is
// inventory here, in the registry and in RequireInvSW.
const char* const kSWNames[AccSWKindCount] = {"حسابداري", "دريافت و پرداخت", "انبار", "فروش", "دستمزد"};

// Screen kinds whose default form definition is a built-in one, and its
// maker id.
constexpr std::pair<int, int> kLoginFormDefaults[] = {{915, 1200}, {917, 1195}, {927, 1201}, {929, 1198},
                                                      {945, 1209}, {947, 1211}, {949, 1213}, {951, 1215}};

// Definitions whose monetary fields (Tag bit 16) are withheld from a user
// without monetary inventory rights.
bool isMonetaryDDId(int id) {
  // The ranges include both ends: 409 is monetary, 410 is not.
  return (id >= 387 && id <= 409) || (id >= 424 && id <= 432) || (id >= 439 && id <= 441) || (id >= 445 && id <= 447) ||
         (id >= 452 && id <= 455) || id == 530;
}

// The built-in defaults table of the settings record is protected; the
// accounting object alone sets the entries a login brings.
struct SettingsDefaults : TSettings {
  using TBaseSettings::SetDefaultFormDef;
};

// A registry value taken as an integer; missing or not an integer: -1.
int regInt(TRegistry& reg, const char* name) {
  // Spaces around the number are ignored. Callers test for "> 0", so a missing or malformed flag
  // reads as off.
  bool ok = false;
  const int v = reg.ReadString(QString::fromLatin1(name)).trimmed().toInt(&ok);
  return ok ? v : -1;
}

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

QString fmtText(const char* format, const QVariantList& args) { return Format(QString::fromUtf8(format), args); }

}  // namespace

// Null when there is no application object or it is of another class, so callers have to test it.
TAccCltApp* AccCltApp() { return dynamic_cast<TAccCltApp*>(OrvaCltApp()); }

namespace {
// The list is made on first use, so a module that registers during static initialisation finds it
// ready.
std::vector<std::pair<const void*, TAccCltAppHook>>& accCltAppHooks() {
  static std::vector<std::pair<const void*, TAccCltAppHook>> hooks;
  return hooks;
}
}  // namespace

// A second hook under the same key replaces the first. With the application object already there
// the hook runs at once, so it may run more than once for one object and has to bear that;
// AddTasks does, by ignoring a known key.
void AddAccCltAppHook(const void* key, TAccCltAppHook hook) {
  auto& hooks = accCltAppHooks();
  auto at = std::find_if(hooks.begin(), hooks.end(), [key](const auto& h) { return h.first == key; });
  if (at != hooks.end())
    at->second = hook;
  else
    hooks.emplace_back(key, hook);
  if (TAccCltApp* app = AccCltApp())
    hook(*app);
}

// Tasks are removed by the same key, so a hook must register its tasks under its own key for them
// to go with it.
void RemoveAccCltAppHook(const void* key) {
  auto& hooks = accCltAppHooks();
  hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [key](const auto& h) { return h.first == key; }), hooks.end());
  if (TAccCltApp* app = AccCltApp())
    app->RemoveTasks(key);
}

// Screens and prints ask the application object for their system contents
// and the company logo from the moment it exists.
TAccCltApp::TAccCltApp(TComponent* owner) : TOrvaCltApp(owner) { InstallAppHooks(this); }

// The base module's form first; this one adds its definitions and
// re-declares some of the base's.
QStringList TAccCltApp::DfmResources() const {
  return TOrvaCltApp::DfmResources() << DfmResourceText(QStringLiteral(":/clientforms/TAccCltApp.dfm"));
}

void TAccCltApp::dpt_CodeValidate(TField* Sender) {
  validateCode(Sender, "dpt_Num", SDeptCodePositive, SDeptCodeDuplicate);
}

// The deny's data is a voucher number or an account's: the edits of the
// data say which.
void TAccCltApp::DenyIdDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  auto* ds = dynamic_cast<TOrvaCDS*>(ADataSet);
  if (!ds || !AField)
    return;
  // 101 stands for a voucher and 102 for an account; with another id the labels keep their
  // captions.
  const int id = AField->AsInteger();
  if (id != 101 && id != 102)
    return;
  const QString caption = QString::fromUtf8(id == 101 ? SDenyArtCaption : SDenyAccCaption);
  std::vector<TComponent*> edits;
  // Asking for TZfdDBEdit components is what makes the static_cast below valid.
  ds->ExtractCompList(&TZfdDBEdit::StaticClassInfo(), QStringLiteral("dl_Data"), nullptr, nullptr, {}, edits);
  for (TComponent* c : edits)
    if (TZfdBoundLabel* label = static_cast<TZfdDBEdit*>(c)->BoundLabel())
      label->SetCaption(caption);
}

// The button may sit in a grid column or in an edit, and each reaches the dataset by its own path.
// A click from elsewhere, or from a control without a dataset, does nothing.
void TAccCltApp::DenyDataEditBtnClick(TObject* Sender) {
  TDataSet* ds = nullptr;
  if (auto* column = dynamic_cast<TZfdColumn*>(Sender)) {
    if (TDBGrid* grid = column->Grid())
      ds = grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
  } else if (auto* edit = dynamic_cast<TZfdDBEdit*>(Sender)) {
    ds = edit->DataLink()->DataSet();
  }
  if (!ds)
    return;
  TField* data = ds->FieldByName(QStringLiteral("dl_Data"));
  // FindField tolerates a dataset without dl_Id, and the prompt then stays empty; dl_Data is
  // required.
  TField* id = ds->FindField(QStringLiteral("dl_Id"));
  const int kind = id && !id->IsNull() ? id->AsInteger() : 0;
  const QString prompt = kind == 101   ? QString::fromUtf8(SDenyPickArt)
                         : kind == 102 ? QString::fromUtf8(SDenyPickAcc)
                                       : QString();
  QString text = data->AsString();
  if (!InputQueryDlg(prompt, prompt, text))
    return;
  // Edit mode is entered after the dialog is confirmed, so cancelling leaves the record unedited.
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
  data->SetAsString(text);
}

// The settings and both definitions are made before the base step, so they exist while that step
// and the hooks run.
void TAccCltApp::AfterConstruction() {
  sysInf_ = std::make_unique<TSysInf>(*this);
  settings_.reset(Create<TSettings>(AccCltSettingsKindCount));
  settings_->Host = this;
  Settings = settings_.get();
  tagsDef_ = Create<TATTagsDef>(nullptr);
  tblCptDef_ = Create<TTBLCptDef>(nullptr);
  TBGS = 0xFF;
  TOrvaCltApp::AfterConstruction();
  // The modules made before the program's object register with it now; a
  // copy, as a hook may add another.
  if (AccCltApp() == this) {
    const auto hooks = accCltAppHooks();
    for (const auto& [key, hook] : hooks)
      hook(*this);
  }
}

TAccCltApp::~TAccCltApp() {
  if (HookedApp() == this)
    RemoveAppHooks();
  // The tasks are destroyed first, while the settings and definitions that they may refer to still
  // exist.
  tasks_.clear();
  // The shared pointer is cleared before its object is freed, so the base destructor, which runs
  // later, does not find it dangling.
  Settings = nullptr;
  // The settings component goes through its own Free.
  if (settings_)
    settings_.release()->Free();
  if (tagsDef_)
    tagsDef_->Free();
  if (tblCptDef_)
    tblCptDef_->Free();
}

TSettings* TAccCltApp::GetSettings() const { return settings_.get(); }

// Raises instead of returning null, so callers can use the result directly. CreateRequestEval
// makes the class expected here.
TAccRequestEval* TAccCltApp::GetAccRequestEval() const {
  auto* eval = dynamic_cast<TAccRequestEval*>(RequestEval());
  if (!eval)
    throw Exception(QStringLiteral("Invalid class typecast"));
  return eval;
}

// Puts a slash before the last two digits: 1234 reads "12/34" and 123 reads "1/23", while 99 stays
// "99".
QString TAccCltApp::VersionText(int version) {
  QString s = QString::number(version);
  if (s.size() > 2)
    s.insert(s.size() - 2, QLatin1Char('/'));
  return s;
}

// The side word carries the sign, so the amount is printed without it. Above zero is creditor,
// zero and below debtor: -1500 with no decimals reads 1,500 and the debtor word. Two decimals give
// the format "#,##0.00".
QString TAccCltApp::AmountWithSideText(Currency amount) {
  const int frac = GetMainCurrFracCount();
  const QString format =
      frac > 0 ? QStringLiteral("#,##0.") + QString(frac, QLatin1Char('0')) : QStringLiteral("#,##0");
  return FormatCurr(format, amount.abs()) + QLatin1Char(' ') +
         QString::fromUtf8(amount > Currency() ? "بستانكار" : "بدهكار");
}

QString TAccCltApp::GetVersionText() const { return VersionText(AppVer); }

// ---- client settings ----

void TAccCltApp::ReadRegSettings() {
  // Without the key the present values stand.
  TRegistry reg;
  const QString key = QString::fromLatin1(SAccClientSettingsKey);
  if (!reg.OpenKeyReadOnly(key))
    return;
  SetServerHost(reg.ReadString(QStringLiteral("Host")));
  DBName = reg.ReadString(QStringLiteral("DBName"));
  // A value outside 0 to 15 is ignored and PrefSW keeps what it had. Whether the kind is usable is
  // settled at login, in ReadLoginExtras.
  const int pref = regInt(reg, "PrefSW");
  if (pref >= 0 && pref <= 15)
    PrefSW = pref;
  for (int k = 0; k < AccSWKindCount; ++k)
    IncSW[size_t(k)] = regInt(reg, kIncNames[k]) > 0;
  SetSOAPConn(regInt(reg, "UseSOAP") > 0);
  // Starts with the eight bits set and clears one for each "0" in the text, the first character
  // being bit 0. "10111111" therefore gives 0xFD, and a missing or short text leaves the remaining
  // bits on.
  TBGS = 0xFF;
  const QString tbgs = reg.ReadString(QStringLiteral("TBGS"));
  for (int i = 0; i < 8 && i < tbgs.size(); ++i)
    if (tbgs[i] == QLatin1Char('0'))
      TBGS &= uint8_t(~(1u << i));
  SetCalenLatin(regInt(reg, "CalenLatin") > 0);
  // Opening a kind's subkey moves reg away from the main key, so the main key's values have to be
  // read before this loop. A missing subkey, or a Ctrl other than 1, 2 or 3, gives level 0.
  for (int k = 0; k < RegSWKindCount; ++k) {
    unsigned char level = 0;
    if (reg.OpenKeyReadOnly(key + GetSWRegKey(k))) {
      const QString ctrl = reg.ReadString(QStringLiteral("Ctrl"));
      if (ctrl == QLatin1String("1") || ctrl == QLatin1String("2") || ctrl == QLatin1String("3"))
        level = static_cast<unsigned char>(ctrl.toInt());
    }
    RequestEval()->GetSWInf(k).Level = level;
  }
}

void TAccCltApp::WriteRegSettings() {
  TRegistry reg;
  const QString key = QString::fromLatin1(SAccClientSettingsKey);
  if (!reg.OpenKey(key, true))
    throw Exception(reg.LastError());
  // In local mode the network host remembered by SetLocalBroker is written, so a local session
  // does not lose it.
  reg.WriteString(QStringLiteral("Host"), localMode_ ? networkHost_ : TheDCOMConn()->ComputerName());
  reg.WriteString(QStringLiteral("CalenLatin"), flag(calenLatin_));
  // Without a session the stored choices stay as they are: a logout before
  // closing must not lose them.
  if (IsLoggedIn()) {
    reg.WriteString(QStringLiteral("DBName"), localMode_ ? QString() : DBName);
    reg.WriteString(QStringLiteral("PrefSW"), QString::number(PrefSW));
    for (int k = 0; k < AccSWKindCount; ++k)
      reg.WriteString(QString::fromLatin1(kIncNames[k]), flag(IncSW[size_t(k)]));
    reg.WriteString(QStringLiteral("UseSOAP"), IsSOAPConn() ? QStringLiteral("1") : QStringLiteral("-1"));
  } else {
    // DBName is the exception among the session's choices: it is emptied here.
    reg.WriteString(QStringLiteral("DBName"), QString());
  }
  // Bit 0 is written first, matching the order in which ReadRegSettings reads the text.
  QString tbgs;
  for (int i = 0; i < 8; ++i)
    tbgs += flag(TBGS & (1u << i));
  reg.WriteString(QStringLiteral("TBGS"), tbgs);
  // A local session leaves the stored levels of the software kinds as they are.
  if (localMode_)
    return;
  // The loop moves reg to the subkeys, so the main key's values must already be written.
  for (int k = 0; k < RegSWKindCount; ++k) {
    if (!reg.OpenKey(key + GetSWRegKey(k), true))
      throw Exception(reg.LastError());
    reg.WriteString(QStringLiteral("Ctrl"), QString::number(RequestEval()->GetSWInf(k).Level));
  }
}

// ---- local mode ----

void TAccCltApp::SetLocalBroker(TServerModule* module) {
  // The host is saved on the way into local mode alone; replacing one local module by another
  // keeps the name saved first. This compares against the old localMode_, so the flag has to
  // change afterwards.
  if (module && !localMode_)
    networkHost_ = TheDCOMConn()->ComputerName();
  else if (!module && localMode_)
    SetServerHost(networkHost_);
  localMode_ = module != nullptr;
  SetLocalServer(module);
  // Leaving local mode returns to the network connection unless SOAP is in use, which is then left
  // in place.
  if (localMode_)
    DCOMConn()->SetConnection(LocalConn());
  else if (!IsSOAPConn())
    DCOMConn()->SetConnection(TheDCOMConn());
}

// In local mode, switching SOAP off goes back to the local connection and not to the network one.
void TAccCltApp::SetSOAPConn(bool on) {
  if (localMode_ && !on && LocalConn())
    DCOMConn()->SetConnection(LocalConn());
  else
    TOrvaCltApp::SetSOAPConn(on);
}

void TAccCltApp::ApplyLoginChoice(TLoginForm* form, QString& dbName, TRequestEval* eval) {
  if (!localMode_) {
    TOrvaCltApp::ApplyLoginChoice(form, dbName, eval);
    return;
  }
  // A ticked SOAP box counts only when there is an address template to connect with.
  const bool useSoap = form->cb_Soap->Checked() && !GetSOAPURLTemplate().isEmpty();
  SetSOAPConn(useSoap);
  // The network connection is closed in local mode, and of SOAP and the local connection one is
  // opened and the other closed.
  TheDCOMConn()->SetConnected(false);
  TheSoapConn()->SetConnected(useSoap);
  if (LocalConn())
    LocalConn()->SetConnected(!useSoap);
  SetServerHost(form->GetServerName());
  dbName = form->GetDBName();
  form->WriteRequestLevels(eval);
}

QString TAccCltApp::GetServerText() {
  return localMode_ ? QString::fromUtf8(SLocalServerText) : TOrvaCltApp::GetServerText();
}

QString TAccCltApp::GetServerName() { return localMode_ ? QString() : TOrvaCltApp::GetServerName(); }

// ---- login and logout ----

void TAccCltApp::ReadLoginExtras(const TDOMNode& reply) {
  // Naming the protected method through SettingsDefaults, whose using declaration makes it public,
  // is what lets it be called on the TSettings object. The maker id goes in negated: kind 915 gets
  // -1200.
  for (const auto& [kind, maker] : kLoginFormDefaults)
    (settings_.get()->*&SettingsDefaults::SetDefaultFormDef)(kind, -maker);
  UserDefICKey = GetXMLAttrInt(reply, QStringLiteral("UDIC"));
  UserDefServicerKey = GetXMLAttrInt(reply, QStringLiteral("UDSrvcr"));
  sysInf_->ReadXML(reply);
  // The years have to be read from the reply before the one holding LDate can be made current.
  sysInf_->SetCurrentFiscalYearOf(TDateTime(GetXMLAttrFloat(reply, QStringLiteral("LDate"))));
  LoadCheckMarkNames();
  CheckMarkNamesChanged(-1);
  // The result is not tested: after a failed reload the fields are rebuilt from the definitions
  // still in use. Both definitions and their fields come before the refresh tasks, so the tasks
  // meet them up to date.
  ReloadTagsDef();
  RebuildTagFields();
  ReloadTBLCptDef();
  RebuildTBLCptFields();
  runRefreshTasks();
  // When the preferred kind is not usable, the lowest usable one takes its place; with none usable
  // PrefSW stays. If 0 and 1 are unusable and 2 is usable, PrefSW becomes 2.
  if (!IsSWUsable(PrefSW)) {
    for (int k = 0; k < RegSWKindCount; ++k)
      if (IsSWUsable(k)) {
        PrefSW = k;
        break;
      }
  }
  for (int k = 0; k < AccSWKindCount; ++k)
    if (!IsSWUsable(k))
      IncSW[size_t(k)] = false;
  // Runs after the flags of unusable kinds are cleared, so the preferred kind ends up included.
  // The range test is needed because PrefSW can be larger than the last index of IncSW.
  if (PrefSW >= 0 && PrefSW < AccSWKindCount)
    IncSW[size_t(PrefSW)] = true;
  ApplyUserDept();
}

void TAccCltApp::RefreshUserInf() {
  auto doc = CreateRequestDoc();
  // The reply comes back in the same document, so its root is fetched after the call.
  SendRequest(11, *doc);
  const TDOMNode r = doc->documentElement();
  // Read whole before anything changes: a failed read leaves the object as it was.
  const QString userSettings = GetXMLAttrStr(r, QStringLiteral("USetts"));
  // The levels the server's evaluation of the session grants now (a server
  // that does not send them leaves the login's).
  if (!r.selectSingleNode(QStringLiteral("SWS")).isNull())
    RequestEval()->ReadXML(*doc);
  ReadUserRecord(r);
  UserDefICKey = GetXMLAttrInt(r, QStringLiteral("UDIC"));
  UserDefServicerKey = GetXMLAttrInt(r, QStringLiteral("UDSrvcr"));
  settings_->SetUserSettingsText(userSettings);
  ApplyUserDept();
}

void TAccCltApp::RefreshSysInf() {
  auto doc = CreateRequestDoc();
  SendRequest(21, *doc);
  const TDOMNode r = doc->documentElement();
  SetCName(GetXMLAttrStr(r, QStringLiteral("CName")));
  COName = GetXMLAttrStr(r, QStringLiteral("COName"));
  // The current year's start is kept across ReadXML, so a refresh does not move the user to
  // another fiscal year.
  const TDateTime fyStart = sysInf_->CurFYStart;
  sysInf_->ReadXML(r);
  sysInf_->SetCurrentFiscalYearOf(fyStart);
  settings_->SetSysSettingsText(GetXMLAttrStr(r, QStringLiteral("Setts")));
  settings_->SysSettingsVersion = GetXMLAttrInt(r, QString::fromLatin1(XMLSysSettingsVerAttr));
  // Makes the next GetCompanyLogo read the image again.
  LogoLoaded = false;
  companyLogo_ = QImage();
  // The weekly holidays may have changed.
  if (CalenYearList)
    CalenYearList->Clear();
}

// A change to the session's own user always refreshes, and so does force. A change to another user
// is passed over when the session's user is independent: with user 8 independent and logged in, a
// change to user 5 does nothing.
void TAccCltApp::UserChanged(int userNum, bool force) {
  if (!IsLoggedIn())
    return;
  if (!force && userNum != GetUserNum() && IsIndependentUser())
    return;
  RefreshUserInf();
  if (RebuildMenus)
    RebuildMenus();
}

// A form from MakeLoginForm gets its App here, as the maker is called without arguments.
TLoginForm* TAccCltApp::CreateLoginForm() {
  if (!MakeLoginForm)
    return TOrvaCltApp::CreateLoginForm();
  TLoginForm* form = MakeLoginForm();
  form->App = this;
  return form;
}

// The splash goes after the base has filled the form.
void TAccCltApp::FillLoginForm(bool fixed, const QString& dbName, TLoginForm* form, TRequestEval* eval) {
  TOrvaCltApp::FillLoginForm(fixed, dbName, form, eval);
  if (FreeSplash)
    FreeSplash();
}

const TClassInfo* TAccCltApp::GetGeoLocInfoDlgClass() { return FindClassInfo(QStringLiteral("TGeoLocAccInfoDlg")); }

// A failure of the base logout is held back until the logo is dropped and the cleanup tasks have
// run, then raised again, so modules are cleaned up even when the server cannot be reached.
void TAccCltApp::Logout(int sid) {
  std::exception_ptr failure;
  try {
    TOrvaCltApp::Logout(sid);
  } catch (const Exception&) {
    failure = std::current_exception();
  }
  LogoLoaded = false;
  companyLogo_ = QImage();
  runCleanupTasks();
  if (failure)
    std::rethrow_exception(failure);
}

// The target is left untouched when there is no row or no readable image. Without a row LogoLoaded
// stays false and the next call asks again; an empty image is remembered as loaded.
void TAccCltApp::GetCompanyLogo(QImage& target) {
  if (!LogoLoaded) {
    OpenReqSQL(QStringLiteral("orvsys_CompanyLogo from _orva_SysInf"));
    if (ReqCDS()->IsEmpty())
      return;
    companyLogo_ = QImage::fromData(ReqCDS()->Fields()[0]->AsBytes());
    LogoLoaded = true;
  }
  if (companyLogo_.width() > 0 && companyLogo_.height() > 0)
    target = companyLogo_;
}

bool TAccCltApp::ReloadTagsDef() {
  // Taken before the reload, which sets the state itself. The test is whether a text was already
  // unread, so a different reason on the next reload is not shown either.
  const bool knownUnread = tagsDef_->UnreadStoredText();
  try {
    tagsDef_->Reload(*this);
    return true;
  } catch (const EInstanceText& e) {
    // The definitions in use stay; the user hears of it once, not on each
    // reload of the same unreadable text.
    if (!knownUnread)
      ShowMessageDlg(
          Format(QString::fromUtf8(STagsDefUnreadable), {QString::fromLatin1(STagsDefInstanceName), e.Message}),
          mtError, MsgBtn(mbOK));
    return false;
  }
}

bool TAccCltApp::ReloadTBLCptDef() {
  // The reason itself is compared here, so a new reason is shown again.
  const QString known = tblCptDef_->ReadFailure();
  if (tblCptDef_->Reload(*this))
    return true;
  // As with the tags: the user hears of an unreadable text once, not on
  // each reload of the same text.
  if (tblCptDef_->ReadFailure() != known)
    ShowMessageDlg(Format(QString::fromUtf8(STBLCptDefUnreadable),
                          {QString::fromLatin1(STBLCptDefInstanceName), tblCptDef_->ReadFailure()}),
                   mtError, MsgBtn(mbOK));
  return false;
}

// The first registration under a key stands and later ones are ignored, unlike hooks, where the
// last one wins.
void TAccCltApp::AddTasks(const void* key, TComponent* module, TRefreshTask refresh, TCleanupTask cleanup) {
  for (const Task& t : tasks_)
    if (t.Key == key)
      return;
  tasks_.push_back({key, module, std::move(refresh), std::move(cleanup)});
}

void TAccCltApp::RemoveTasks(const void* key) {
  tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [key](const Task& t) { return t.Key == key; }),
               tasks_.end());
}

// Tasks run in the order they were added. A task must not add or remove tasks, as that would
// invalidate the running iteration; the same holds for runCleanupTasks.
void TAccCltApp::runRefreshTasks() {
  for (const Task& t : tasks_)
    if (t.Refresh)
      t.Refresh(t.Module);  // the answer is not used
}

void TAccCltApp::runCleanupTasks() {
  for (const Task& t : tasks_)
    if (t.Cleanup)
      t.Cleanup(t.Module);
}

// The department from the user's settings is taken over when it exists and the user has a right to
// it. Otherwise the user record's department stays, without a message.
void TAccCltApp::ApplyUserDept() {
  const int dept = settings_->UserDept;
  if (dept <= 0)
    return;
  TOrvaCDS* ds = DeptsDS();
  if (!ds->Active())
    ds->Open();
  if (!ds->Locate(QStringLiteral("dpt_Num"), dept, {}))
    return;
  TUserInf& u = GetUserInf();
  if (u.HasAuxItem(auxDepts, dept))
    u.Dept = dept;
}

int TAccCltApp::GetArtOwnerSW(int artKey) {
  OpenReqSQL(QStringLiteral("art_OwnerSW from _Arts where art_Key = ?"), {artKey});
  if (ReqCDS()->IsEmpty())
    throw Exception(QString::fromUtf8(SArtNotFound));
  return ReqCDS()->Fields()[0]->AsInteger();
}

// Bit n of the mask selects owner kind n: 5 covers kinds 0 and 2. An aggregate over no rows still
// gives one row holding null, hence the second test; the result is then 0.
TDateTime TAccCltApp::GetMaxArtDate(int ownerMask) {
  OpenReqSQL(QStringLiteral("max(art_Date) from _Arts where (? & (1 << art_OwnerSW)) <> 0"), {ownerMask});
  TField* f = ReqCDS()->IsEmpty() ? nullptr : ReqCDS()->Fields()[0];
  if (!f || f->IsNull())
    return 0;
  // An aggregate loses the column's type on SQLite: the stored ISO text comes.
  const QVariant v = f->Value();
  return v.typeId() == QMetaType::QString ? DbValue(v.toString()).toDateTime() : f->AsDateTime();
}

// ---- overrides ----

void TAccCltApp::RegisterSysVirtualFields() {
  struct Def {
    int id;
    const char* caption;
    TDDFieldDataType type;
  };
  // The order matters, as the loops below pick fields by position: 0 to 15 are shared, 16 to 20
  // belong to the form list and 21 onwards to the print list.
  static const Def defs[] = {
      {60008, "نام شركت يا سيستم اطلاعاتي", dftWideString},
      {60009, "نام ديگر (لاتين) شركت يا سيستم اطلاعاتي", dftWideString},
      {50004, "نام شخص حقيقي / حقوقي (مشخصات فروشنده)", dftWideString},
      {50005, "شماره اقتصادي (مشخصات فروشنده)", dftWideString},
      {50006, "شماره ثبت / شماره ملي (مشخصات فروشنده)", dftWideString},
      {50013, "شناسه ملي (مشخصات فروشنده)", dftWideString},
      {50007, "استان (مشخصات فروشنده)", dftWideString},
      {50008, "شهرستان (مشخصات فروشنده)", dftWideString},
      {50009, "كد پستي (مشخصات فروشنده)", dftWideString},
      {50010, "شهر (مشخصات فروشنده)", dftWideString},
      {50011, "نشاني (مشخصات فروشنده)", dftWideString},
      {50012, "شماره تلفن / نمابر (مشخصات فروشنده)", dftWideString},
      {50000, "سال مالي", dftString},
      {50001, "نام واحد پول اصلي", dftWideString},
      {50002, "علامت اختصاري واحد پول اصلي", dftWideString},
      {50003, "نام كاربر فعلي", dftWideString},
      {60003, "تعداد كل سطرها", dftInteger},
      {60004, "تاريخ", dftDate},
      {60005, "زمان", dftTime},
      {60006, "تاريخ و زمان", dftDateTime},
      {60007, "خالي", dftString},
      {60104, "عنوان گزارش چاپي", dftString},
      {60106, "نام فرم چاپي", dftString},
      {60105, "نام مجموعه ستونهاي چاپي", dftString},
      {60103, "شماره رديف گزارش چاپي", dftInteger},
      {60100, "شماره صفحه", dftInteger},
      {60101, "شماره سطر", dftInteger},
      {60102, "تعداد سطرها", dftInteger},
  };
  const int shared = 16;  // 60008 ... 50003 stand first in both lists
  // Forms get positions 0 to 20, that is up to 60007.
  for (int i = 0; i < 21; ++i)
    FormVirtualFields()->AddVirtualField(QString::fromUtf8(defs[i].caption), defs[i].id, ducFree, defs[i].type, 0, true,
                                         true);
  auto addPrn = [this](const Def& d) {
    PrnVirtualFields()->AddVirtualField(QString::fromUtf8(d.caption), d.id, ducFree, d.type, 0, true, true);
  };
  for (int i = 0; i < shared; ++i)
    addPrn(defs[i]);
  for (int i = 21; i < int(std::size(defs)); ++i)
    addPrn(defs[i]);
  // The date, time and empty fields close the print list. Position 16, the total row count 60003,
  // is left out of it; prints have 60102 for the number of rows.
  for (int i = 17; i < 21; ++i)
    addPrn(defs[i]);
}

namespace {

bool accVirtualValue(TAccCltApp& app, int id, QVariant& value) {
  // An id outside the accounting range returns before value is touched, which keeps what the base
  // class put there. The 14 ids inside the range each have a case.
  if (id < 50000 || id > 50013)
    return false;
  const TAccSysSettings& s = *app.GetSettings()->GetSysSettings();
  switch (id) {
    case 50000: value = app.SysInf().CurFYText; break;
    case 50001: value = app.GetMainCurrName(); break;
    case 50002: value = app.GetMainCurrAbbrev(); break;
    case 50003: value = app.GetUserInf().Name; break;
    case 50004: value = s.SVIName; break;
    case 50005: value = s.SVIEcoCode; break;
    case 50006: value = s.SVINationalId; break;
    case 50007: value = s.SVIProvince; break;
    case 50008: value = s.SVICity; break;
    case 50009: value = s.SVIPostalCode; break;
    case 50010: value = s.SVITown; break;
    case 50011: value = s.SVIAddress; break;
    case 50012: value = s.SVIPhoneFaxNum; break;
    case 50013: value = s.SVINationalId2; break;
  }
  return true;
}

}  // namespace

// The base goes first, so for ids 50000 to 50013 the accounting value replaces whatever it set.
void TAccCltApp::GetFormVirtualFieldValue(TVirtualField* field, TComponent* control, IOrvaCDSFrame* frame,
                                          QVariant& value) {
  TOrvaCltApp::GetFormVirtualFieldValue(field, control, frame, value);
  accVirtualValue(*this, field->ContentId, value);
}

void TAccCltApp::GetPrnVirtualFieldValue(TVirtualField* field, IOrvaPrnContext* print, TComponent* control,
                                         IOrvaCDSFrame* band, QVariant& value) {
  TOrvaCltApp::GetPrnVirtualFieldValue(field, print, control, band, value);
  accVirtualValue(*this, field->ContentId, value);
}

int TAccCltApp::GetFacilityCount() { return 1249; }

// The leading :: selects the free function; without it the method would call itself.
QString TAccCltApp::GetFacilityName(int n) { return ::GetFacilityName(n); }

std::unique_ptr<TRequestEval> TAccCltApp::CreateRequestEval() {
  return std::make_unique<TAccRequestEval>(RequestEnv());
}

int TAccCltApp::GetCheckMarkCount(int kind) {
  switch (kind) {
    case 0:
    case 2: return 8;
    case 3: return 16;
    case 1: return TOrvaCltApp::GetCheckMarkCount(kind);
    default: return 0;
  }
}

double TAccCltApp::GetDefaultDate(bool christian) { return GetDefaultDate(christian, false); }

double TAccCltApp::GetDefaultDate(bool christian, bool yearEnd) {
  // A date of 0 means no fiscal year is set, and today's date is used instead. The result is a
  // plain date number for the Christian calendar, else its solar form.
  TDateTime d = yearEnd ? sysInf_->GetFiscalYearEnd() : sysInf_->CurFYStart;
  if (double(d) == 0)
    d = Date();
  return christian ? double(d) : DateTimeToSolar(d);
}

bool TAccCltApp::TranslateSrvError(QString& text) { return TranslateAccSrvError(text); }

QString TAccCltApp::GetSWName(int kind) {
  if (kind >= 0 && kind < AccSWKindCount)
    return QString::fromUtf8(kSWNames[kind]);
  return TOrvaCltApp::GetSWName(kind);
}

QString TAccCltApp::GetSOAPURLTemplate() { return QStringLiteral("http://%s/ZorOZEDEV/ZorOZEDEVServer.dll/SOAP"); }

// The check mark kind is the index into the table: kind 0 needs facility 290 and kind 4 facility
// 893. Another kind raises before a right is tested.
void TAccCltApp::CheckFascForCheckMark(int kind) {
  static constexpr int facilities[] = {290, 820, 821, 822, 893};
  if (kind < 0 || kind >= int(std::size(facilities)))
    throw Exception(QString::fromLatin1(SUnsupportedCheckMarkKind));
  RequireRight(facilities[kind]);
}

// Chooses between the system's and the user's own values for the server name, port,
// authentication, SSL and timeout. The sender and user names follow usesSysSender instead, so a
// user can send through the system's server under an account of their own.
bool TAccCltApp::usesSysSMTP() const { return settings_->UseSysSMTPParams; }

bool TAccCltApp::usesSysSender() const { return settings_->UseSysEmailSenderParams; }

QString TAccCltApp::GetMailServer() {
  return usesSysSMTP() ? settings_->GetSysSettings()->SMTPServerName : settings_->SMTPServerName;
}

int TAccCltApp::GetMailPort() { return usesSysSMTP() ? settings_->GetSysSettings()->SMTPPort : settings_->SMTPPort; }

int TAccCltApp::GetMailAuthKind() {
  return usesSysSMTP() ? settings_->GetSysSettings()->SMTPAuthentication : settings_->SMTPAuthentication;
}

bool TAccCltApp::GetMailUseSSL() {
  return usesSysSMTP() ? settings_->GetSysSettings()->SMTPUseSSL : settings_->SMTPUseSSL;
}

int TAccCltApp::GetMailTimeOut() {
  return usesSysSMTP() ? settings_->GetSysSettings()->SMTPTimeOut : settings_->SMTPTimeOut;
}

QString TAccCltApp::GetMailSenderName() {
  return usesSysSender() ? settings_->GetSysSettings()->SMTPSenderName : settings_->SMTPSenderName;
}

QString TAccCltApp::GetMailUserName() {
  return usesSysSender() ? settings_->GetSysSettings()->SMTPUserName : settings_->SMTPUserName;
}

QString TAccCltApp::GetDefaultCoord() {
  return settings_->UseSysCoord ? settings_->GetSysSettings()->Coord : settings_->Coord;
}

// The map source and search service come from the system settings alone; unlike the default
// coordinates, they have no user value.
QString TAccCltApp::GetMapTileSource() { return settings_->GetSysSettings()->MapTileSource; }

QString TAccCltApp::GetMapSearchService() { return settings_->GetSysSettings()->MapSearchService; }

// ---- visibility by software kind ----

bool TAccCltApp::IsSWUsable(int kind) {
  // A kind out of range is simply not usable, so a stored PrefSW can be tested without a check of
  // its own.
  return kind >= 0 && kind < SWKindCount && RequestEval()->GetSWInf(kind).IsUsable();
}

// Kind k owns two bits of the tag: 2 + 2k names the kind and 3 + 2k asks for its full use. For
// inventory, kind 2, a tag of 0x40 needs it usable and 0xC0 needs full use. One fitting kind is
// enough. Low bits that name no kind refuse, while a tag with its low 16 bits clear is allowed.
bool TAccCltApp::IsTagAllowed(int tag) {
  if ((tag & 0xFFFF) == 0)
    return true;
  for (int k = 0; k < AccSWKindCount; ++k) {
    if (!(tag & (1 << (2 + 2 * k))) || !IsSWUsable(k))
      continue;
    if (!(tag & (1 << (3 + 2 * k))) || IsSWFullUse(k))
      return true;
  }
  return false;
}

// Visible and enabled are both overwritten from the rights, so a caller that hides or disables
// items for another reason has to do so after this.
void TAccCltApp::ApplyMenuRights(TMenuItem* item) {
  if (!item)
    return;
  const bool allowed = IsTagAllowed(item->Tag);
  item->SetVisible(allowed);
  item->SetEnabled(allowed);
  // A hidden item's sub-items keep their states.
  if (allowed)
    for (int i = 0; i < item->Count(); ++i)
      ApplyMenuRights(item->Items(i));
}

void TAccCltApp::ApplyDSDFieldRights(TDataSetDef* def) {
  if (!def)
    return;
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    auto* f = static_cast<TDDField*>(def->Fields()->Items(i));
    if (f->Tag == TagFieldMark)
      continue;
    // Rights hide, and show again what they hid; a field its definition
    // hides (a key, a running order) stays hidden.
    if (!IsTagAllowed(f->Tag)) {
      // The mark is set before Visible changes and kept by the "or" on later runs. A shown field
      // that loses its right is marked and hidden; a second run finds it already hidden but keeps
      // the mark, so it can return when the right does.
      f->HiddenByRights = f->HiddenByRights || f->Visible;
      f->Visible = false;
    } else if (f->HiddenByRights) {
      f->Visible = true;
      f->HiddenByRights = false;
    }
  }
}

// Virtual fields carry no such mark: their visibility is set from the tag alone, whatever it was
// before.
void TAccCltApp::ApplyDDVirtualFieldRights(TDataDef* def) {
  if (!def)
    return;
  TVirtualFields* vf = def->VirtualFields();
  for (int i = 0; i < vf->Count(); ++i)
    vf->Items(i)->Visible = IsTagAllowed(vf->Items(i)->Tag);
}

// A field is refused when its definition is in the monetary list and its tag has bit 16. A null
// field is usable, and so is a field with bit 16 in another definition.
bool TAccCltApp::IsFieldUsable(int kind, TDDField* field) {
  return !(field && isMonetaryDDId(kind) && IsTagBit16Set(field->Tag));
}

bool TAccCltApp::IsComponentUsable(int kind, TDataSetDef* def) {
  return !(def && isMonetaryDDId(kind) && IsTagBit16Set(def->Tag));
}

// ---- rights checks ----

void TAccCltApp::RequireStockRight(int stockKey) {
  if (!GetUserInf().HasAuxItem(auxStocks, stockKey))
    throw Exception(QString::fromUtf8(SStockRestricted) + QStringLiteral("\r\r") + GetUserText());
}

void TAccCltApp::RequireWTransKindRight(int kindKey) {
  if (!GetUserInf().HasAuxItem(auxWTransKinds, kindKey))
    throw Exception(QString::fromUtf8(SWTransKindRestricted) + QStringLiteral("\r\r") + GetUserText());
}

bool TAccCltApp::CanUseInvCenterCode(const QString& code) { return GetUserInf().HasAuxText(auxInvCenters, code, true); }

void TAccCltApp::RequireInvCenterRight(const QString& code) {
  if (!CanUseInvCenterCode(code))
    throw Exception(QString::fromUtf8(SInvCenterRestricted) + QStringLiteral("\r\r") + GetUserText());
}

// True when the flag is set or the user lacks the right, so clearing the flag cannot give a user
// more than the rights allow. The two methods below work the same way with their own facility
// numbers.
bool TAccCltApp::IsNonFinInvArts() { return NonFinInvArts || !HasRight(377); }

bool TAccCltApp::IsNonFinInvReps() { return NonFinInvReps || !HasRight(378); }

bool TAccCltApp::IsSalesRevDisabled() { return SalesRevDisabled || !HasRight(819); }

// Asks for full use of a kind; a kind that is merely usable does not count.
bool TAccCltApp::HasAnyArtSW() {
  for (int k = 0; k < AccSWKindCount; ++k)
    if (IsSWFullUse(k))
      return true;
  return false;
}

void TAccCltApp::RequireInvSW() {
  if (!IsSWUsable(2))
    throw Exception(QString::fromUtf8(SNeedsInvSW));
}

// The caller looks the field up and passes the outcome; this method raises with the field's name
// when it was not found.
void TAccCltApp::RequireEmailField(const QString& fieldName, bool found) {
  if (!found)
    throw Exception(fmtText(SEmailFieldMissing, {fieldName}));
}

void TAccCltApp::RequireFileNameField(const QString& fieldName, bool found) {
  if (!found)
    throw Exception(fmtText(SFileNameFieldMissing, {fieldName}));
}

// The facility serves to name the refused operation in the message; the test itself is whether the
// user is independent.
void TAccCltApp::CheckIndependentUser(int facility) {
  if (!IsIndependentUser())
    throw Exception(fmtText(SNotIndependentUser, {GetFacilityName(facility)}));
}
