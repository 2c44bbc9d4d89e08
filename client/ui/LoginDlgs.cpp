/*
 * Takes a user from choosing a server to an open session. Login and ChangeDatabase both go through
 * runLoginLoop, which shows the login form, passes its choice to LoginToServer and asks again
 * after a failure for as long as CanRetryLogin allows. The form works directly on the application
 * object's connection: Refresh points that connection at the typed server, fetches the database
 * list, and puts the former server back if the new one refuses. LoginToServer sends one document
 * and reads the reply out of the same document, while sendLogin asks for a password only when the
 * server demands one. Logout clears the client's session state, and also cleans up after a login
 * that broke halfway.
 */
#include "client/ui/LoginDlgs.h"

#include "client/BaseSettings.h"
#include "client/RequestEval.h"
#include "client/SysRoutines.h"
#include "client/TextFilters.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "core/OrvaHU.h"
#include "core/XMLUtils.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/net/HttpConnection.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"

#include <QApplication>
#include <QStyle>
#include <pwd.h>
#include <unistd.h>

// Stands outside the unnamed namespace below because Qt does not allow Q_INIT_RESOURCE to be used
// inside a namespace.
static void initClientFormResources() { Q_INIT_RESOURCE(clientforms); }

// Components and handlers are registered here under their names as text. No code below assigns the
// component pointers or connects the handlers, so a rename has to keep the form text and these
// strings in step.
VIVUR_DEFINE_CLASS(TLoginForm, TForm, CreatableFactory<TLoginForm>(), [](TClassBuilder<TLoginForm>& b) {
  b.MemberField("lbl_Server", &TLoginForm::lbl_Server);
  b.MemberField("edt_Server", &TLoginForm::edt_Server);
  b.MemberField("btn_SelectServer", &TLoginForm::btn_SelectServer);
  b.MemberField("btn_Refresh", &TLoginForm::btn_Refresh);
  b.MemberField("btn_OK", &TLoginForm::btn_OK);
  b.MemberField("btn_Cancel", &TLoginForm::btn_Cancel);
  b.MemberField("PageCtrl", &TLoginForm::PageCtrl);
  b.MemberField("ts_DBs", &TLoginForm::ts_DBs);
  b.MemberField("trv_DBs", &TLoginForm::trv_DBs);
  b.MemberField("ts_Options", &TLoginForm::ts_Options);
  b.MemberField("sb_Options", &TLoginForm::sb_Options);
  b.MemberField("cb_ReportOnly", &TLoginForm::cb_ReportOnly);
  b.MemberField("cb_Soap", &TLoginForm::cb_Soap);
  b.MemberField("imgl_DBs", &TLoginForm::imgl_DBs);
  b.Method("btn_RefreshClick", &TLoginForm::btn_RefreshClick);
  b.Method("btn_SelectServerClick", &TLoginForm::btn_SelectServerClick);
  b.Method("edt_ServerChange", &TLoginForm::edt_ServerChange);
  b.Method("cb_SoapClick", &TLoginForm::cb_SoapClick);
  b.Method("trv_DBsDblClick", &TLoginForm::trv_DBsDblClick);
  b.Method("FormCloseQuery", &TLoginForm::FormCloseQuery);
})

VIVUR_DEFINE_CLASS(TFreeDBNameDlg, TForm, CreatableFactory<TFreeDBNameDlg>(), [](TClassBuilder<TFreeDBNameDlg>& b) {
  b.MemberField("lbl_DBName", &TFreeDBNameDlg::lbl_DBName);
  b.MemberField("lbl_AppPrefix", &TFreeDBNameDlg::lbl_AppPrefix);
  b.MemberField("edt_DBName", &TFreeDBNameDlg::edt_DBName);
  b.MemberField("btn_OK", &TFreeDBNameDlg::btn_OK);
  b.MemberField("btn_Cancel", &TFreeDBNameDlg::btn_Cancel);
  b.Method("FormCloseQuery", &TFreeDBNameDlg::FormCloseQuery);
})

VIVUR_DEFINE_CLASS(TGetPasswordDlg, TForm, CreatableFactory<TGetPasswordDlg>(), [](TClassBuilder<TGetPasswordDlg>& b) {
  b.MemberField("lbl_Desc", &TGetPasswordDlg::lbl_Desc);
  b.MemberField("lbl_Password", &TGetPasswordDlg::lbl_Password);
  b.MemberField("edt_Password", &TGetPasswordDlg::edt_Password);
  b.MemberField("lbl_Confirm", &TGetPasswordDlg::lbl_Confirm);
  b.MemberField("edt_Confirm", &TGetPasswordDlg::edt_Confirm);
  b.MemberField("btn_OK", &TGetPasswordDlg::btn_OK);
  b.MemberField("btn_Cancel", &TGetPasswordDlg::btn_Cancel);
  b.Method("FormCloseQuery", &TGetPasswordDlg::FormCloseQuery);
})

VIVUR_DEFINE_CLASS(TServerLoginDlg, TForm, CreatableFactory<TServerLoginDlg>(), [](TClassBuilder<TServerLoginDlg>& b) {
  b.MemberField("lbl_Desc", &TServerLoginDlg::lbl_Desc);
  b.MemberField("lbl_UserName", &TServerLoginDlg::lbl_UserName);
  b.MemberField("edt_UserName", &TServerLoginDlg::edt_UserName);
  b.MemberField("lbl_Password", &TServerLoginDlg::lbl_Password);
  b.MemberField("edt_Password", &TServerLoginDlg::edt_Password);
  b.MemberField("btn_OK", &TServerLoginDlg::btn_OK);
  b.MemberField("btn_Cancel", &TServerLoginDlg::btn_Cancel);
})

namespace {

// Decodes the format as UTF-8, since message constants may hold non-Latin text that a Latin-1
// conversion would garble.
QString ldFmt(const char* format, const QVariantList& args) { return Format(QString::fromUtf8(format), args); }

// Registers the resources before each lookup, so it does not matter which form is created first.
// "TLoginForm" is read from ":/clientforms/TLoginForm.dfm".
QString formText(const char* name) {
  initClientFormResources();
  return DfmResourceText(QStringLiteral(":/clientforms/%1.dfm").arg(QLatin1String(name)));
}

void showError(const QString& text) { ShowMessageDlg(text, mtError, MsgBtn(mbOK)); }

// Frees a form made for one modal showing.
template <class T>
struct FormGuard {
  // Must not be null, as the destructor calls Free on it without a test. Anything wanted from the
  // form's fields has to be copied out before the guard leaves scope.
  T* form;
  ~FormGuard() { form->Free(); }
  T* operator->() const { return form; }
};

// The hourglass while the object lives.
struct BusyCursor {
  // Initialised before the constructor body sets the hourglass, so it holds the earlier cursor;
  // nested objects therefore unwind correctly.
  int saved = Screen::Cursor();
  BusyCursor() { Screen::SetCursor(crHourGlass); }
  ~BusyCursor() { Screen::SetCursor(saved); }
};

// Gives an empty string when the user id has no entry in the password database. The name is copied
// at once because getpwuid returns storage that a later call may overwrite.
QString runningAccount() {
  if (const passwd* pw = getpwuid(getuid()))
    return QString::fromLocal8Bit(pw->pw_name);
  return QString();
}

}  // namespace

// ---- TLoginForm ----

TLoginForm::TLoginForm(TComponent* owner) : TForm(owner), dbList_(std::make_unique<TOrvaDBList>()) {}

TLoginForm::~TLoginForm() = default;

QStringList TLoginForm::DfmResources() const { return {formText("TLoginForm")}; }

void TLoginForm::AfterConstruction() {
  TForm::AfterConstruction();
  const QStyle* style = QApplication::style();
  // The order of the two Add calls fixes the image indexes: 0 is a group, 1 is a database.
  // addDBNode sets these numbers and also recognises group nodes by index 0.
  imgl_DBs->Add(style->standardIcon(QStyle::SP_DirIcon).pixmap(16, 16));
  imgl_DBs->Add(style->standardIcon(QStyle::SP_DriveHDIcon).pixmap(16, 16));
  // A server is named by typing it: there is no computer browser here.
  btn_SelectServer->SetVisible(false);
  clearList();
}

// Empties list and tree together, because the nodes hold positions in dbList_ and would point at
// wrong entries if only one were cleared. The placeholder node has no Data, so GetDBName returns
// an empty name while it is selected.
void TLoginForm::clearList() {
  dbList_->Clear();
  trv_DBs->Items()->Clear();
  trv_DBs->SetSelected(trv_DBs->Items()->Add(nullptr, QString::fromUtf8(SNotSetNode)));
}

// Adds the node for one entry of dbList_, below its group's node if it names a group, else at the
// top level. The first database of a group creates the group node and later ones reuse it. The
// index must be a valid position in the list.
TTreeNode* TLoginForm::addDBNode(int index) {
  const TOrvaDBInf* inf = dbList_->Items(index);
  TTreeNode* parent = nullptr;
  if (!inf->Group.isEmpty()) {
    // Data is tested as well as the text, so a top-level database whose caption equals the group's
    // name is not taken for the group.
    for (TTreeNode* n = trv_DBs->Items()->GetFirstNode(); n && !parent; n = n->GetNextSibling())
      if (!n->Data && n->ImageIndex() == 0 && n->Text() == inf->Group)
        parent = n;
    if (!parent) {
      parent = trv_DBs->Items()->Add(nullptr, inf->Group);
      parent->SetImageIndex(0);
      parent->SetSelectedIndex(0);
    }
  }
  TTreeNode* node = parent ? trv_DBs->Items()->AddChildObject(parent, GetDBInfCaption(*inf), nullptr)
                           : trv_DBs->Items()->Add(nullptr, GetDBInfCaption(*inf));
  // Stores the position plus one, leaving null to mean "not a database": entry 0 is stored as 1,
  // entry 4 as 5. GetDBName and SetDBName undo the same shift.
  node->Data = reinterpret_cast<void*>(intptr_t(index + 1));
  node->SetImageIndex(1);
  node->SetSelectedIndex(1);
  // Done after the child is added, since a node without children has nothing to open.
  if (parent)
    parent->Expand(false);
  return node;
}

// Selects the first database rather than the placeholder that clearList left selected. With an
// empty list the placeholder keeps the selection.
void TLoginForm::BuildTree() {
  TTreeNode* first = nullptr;
  for (int i = 0; i < dbList_->Count(); ++i) {
    TTreeNode* n = addDBNode(i);
    if (!first)
      first = n;
  }
  if (first)
    trv_DBs->SetSelected(first);
}

// Returns an empty string for no selection, the placeholder or a group node, which is how the form
// tells that no database is chosen. A node with Data 3 yields entry 2 of the list.
QString TLoginForm::GetDBName() {
  TTreeNode* n = trv_DBs->Selected();
  const intptr_t pos = n ? intptr_t(n->Data) : 0;
  if (pos <= 0 || pos > dbList_->Count())
    return QString();
  return dbList_->Items(int(pos - 1))->DBName;
}

// Works only on a list already fetched; a name not in it leaves the selection as it was.
void TLoginForm::SetDBName(const QString& name) {
  const int index = dbList_->IndexOfName(name);
  if (index < 0)
    return;
  // Database nodes are at the top level or one level down, under a group.
  for (TTreeNode* n = trv_DBs->Items()->GetFirstNode(); n; n = n->GetNextSibling()) {
    TTreeNode* found = intptr_t(n->Data) == index + 1 ? n : nullptr;
    for (int i = 0; i < n->Count() && !found; ++i)
      if (intptr_t(n->Item(i)->Data) == index + 1)
        found = n->Item(i);
    if (found) {
      trv_DBs->SetSelected(found);
      return;
    }
  }
}

// Only level 2 of entry 0 shows as checked. Any other level appears unchecked, and
// WriteRequestLevels then writes it back as 3, so a level of 1 would not survive the round trip.
void TLoginForm::ReadRequestLevels(TRequestEval* eval) { cb_ReportOnly->SetChecked(eval->GetSWInf(0).Level == 2); }

void TLoginForm::WriteRequestLevels(TRequestEval* eval) { eval->SetSWLevel(0, cb_ReportOnly->Checked() ? 2 : 3); }

// The flag keeps edt_ServerChange from reacting to text set by the program. Refresh then contacts
// the server, so this call can take time and can show an error.
void TLoginForm::SetServerName(const QString& name) {
  filling_ = true;
  edt_Server->SetText(name);
  filling_ = false;
  Refresh(false);
}

QString TLoginForm::GetServerName() const { return edt_Server->GetText().trimmed(); }

// The disabled edit is also a state that others read: together with an open session it tells
// Refresh and ApplyLoginChoice to leave the connection alone. It therefore has to be called before
// SetServerName.
void TLoginForm::DisableServerChoice() {
  edt_Server->SetEnabled(false);
  lbl_Server->SetEnabled(false);
  btn_SelectServer->SetEnabled(false);
}

// Decides what Enter does: refresh while the server text is newly changed, accept once a list has
// been loaded.
void TLoginForm::setOKDefault(bool okDefault) {
  btn_OK->SetDefault(okDefault);
  btn_Refresh->SetDefault(!okDefault);
}

// Rebuilds the database list from the typed server, switching the application's connection to it
// on the way. With freeName it also asks for a database name and adds that database to the list if
// the server can describe it. Early returns leave the default button as it was.
void TLoginForm::Refresh(bool freeName) {
  clearList();
  const QString typed = GetServerName();
  const QString shownName = typed.isEmpty() ? QString::fromLatin1(SLocalMachine) : typed;
  const QString oldServer = App->GetServerName();
  const bool oldSoap = App->IsSOAPConn();
  // The check box counts only when a URL template exists; without one the connection stays
  // non-SOAP.
  const bool soap = cb_Soap->Checked() && !App->GetSOAPURLTemplate().isEmpty();
  BusyCursor busy;
  // Disconnects before changing the host, so no connection to the tried server outlives the switch
  // back. It does not reconnect.
  auto restore = [&] {
    App->DCOMConn()->Disconnect();
    App->SetServerHost(oldServer);
    App->SetSOAPConn(oldSoap);
  };
  // While a session is open on the server the dialog may not change, its
  // connection stays: the session answers on that connection only.
  const bool keepConnection = App->IsLoggedIn() && !edt_Server->Enabled();
  if (!keepConnection) {
    App->DCOMConn()->Disconnect();
    App->SetServerHost(typed);
    App->SetSOAPConn(soap);
    try {
      // Opened only to learn whether the server accepts a connection, and closed again at once.
      App->DCOMConn()->Connect();
      App->DCOMConn()->Disconnect();
    } catch (const EAbort&) {
      // An abort is a silent exception, so the old server comes back without a message. Its
      // handler must precede the one for Exception, which would catch it too.
      restore();
      return;
    } catch (const Exception& e) {
      restore();
      showError(ldFmt(SServerNotAccepted, {shownName, e.message()}));
      return;
    }
  }
  try {
    App->GetDatabaseList(*dbList_);
  } catch (const EAbort&) {
    restore();
    return;
  } catch (const Exception& e) {
    // Over SOAP a failed listing counts as a refusal of the server and ends the refresh. Otherwise
    // the error is shown but the new server stays, so with freeName a database can still be named
    // by hand.
    if (soap) {
      restore();
      showError(ldFmt(SSoapServerNotAccepted, {shownName, e.message()}));
      return;
    }
    showError(e.message());
  }
  BuildTree();
  if (freeName) {
    const QString prefix = App->GetDBNamePrefix();
    QString name;
    // Cancelling here keeps the databases already listed.
    if (!AskFreeDBName(prefix, name))
      return;
    const QString dbName = prefix + name;
    QString company, group;
    bool dateFlag = false;
    double startDate = 0;
    try {
      // Asked before anything is added, so a database the server cannot describe never enters the
      // list or the tree.
      App->GetDatabaseInfo(dbName, company, dateFlag, startDate, group);
    } catch (const Exception& e) {
      showError(e.message());
      return;
    }
    // The list entry comes first, because the node stores the position that Add returns.
    const int index = dbList_->Add(new TOrvaDBInf(company, dateFlag, TDateTime(startDate), group, dbName));
    trv_DBs->SetSelected(addDBNode(index));
  }
  PageCtrl->SetActivePage(ts_DBs);
  // FillLoginForm triggers a refresh before the form is shown, and a hidden form cannot take the
  // focus.
  if (isVisible())
    trv_DBs->SetFocus();
  setOKDefault(true);
}

// Holding Ctrl during the click asks for a database name in addition to fetching the list.
void TLoginForm::btn_RefreshClick(TObject*) {
  Refresh(QApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
}

void TLoginForm::btn_SelectServerClick(TObject*) {
  // Hidden: there is no network-neighbourhood browser to pick a computer from.
}

// The list belongs to the server named before the edit, so it is dropped at the first changed
// character and Refresh becomes the default button.
void TLoginForm::edt_ServerChange(TObject*) {
  if (filling_)
    return;
  clearList();
  setOKDefault(false);
}

// The list was fetched over the other kind of connection, so it has to be fetched again.
void TLoginForm::cb_SoapClick(TObject*) { clearList(); }

// A double click on a group or on the placeholder does not close the form, as neither yields a
// database name.
void TLoginForm::trv_DBsDblClick(TObject*) {
  if (!GetDBName().isEmpty())
    SetModalResult(mrOk);
}

// Only acceptance is checked; cancelling closes the form whatever is selected.
void TLoginForm::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() == mrOk && GetDBName().isEmpty()) {
    showError(QString::fromUtf8(SNoDBSelected));
    CanClose = false;
  }
}

// ---- TFreeDBNameDlg ----

QStringList TFreeDBNameDlg::DfmResources() const { return {formText("TFreeDBNameDlg")}; }

// Returns the reason for refusing the name, or an empty string when it is acceptable. Only the
// typed part is checked, without the prefix and without trimming.
QString TFreeDBNameDlg::CheckName(const QString& name) {
  if (name.isEmpty())
    return QString::fromUtf8(SDBNameEmpty);
  if (!IsIdentText(name))
    return QString::fromUtf8(SDBNameNotLatin);
  return QString();
}

// A refusal keeps the dialog open with the typed text, so the user can correct it.
void TFreeDBNameDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  const QString refusal = CheckName(edt_DBName->GetText());
  if (!refusal.isEmpty()) {
    showError(refusal);
    CanClose = false;
  }
}

// The incoming name is offered as the initial text and is replaced only on OK. The result lacks
// the prefix, which is merely displayed; the caller joins the two, so "Ab" and "Test1" give
// "AbTest1".
bool AskFreeDBName(const QString& prefix, QString& name) {
  FormGuard<TFreeDBNameDlg> dlg{Create<TFreeDBNameDlg>(nullptr)};
  dlg->lbl_AppPrefix->SetCaption(prefix);
  dlg->edt_DBName->SetText(name);
  if (dlg->ShowModal() != mrOk)
    return false;
  name = dlg->edt_DBName->GetText();
  return true;
}

// ---- TGetPasswordDlg ----

QStringList TGetPasswordDlg::DfmResources() const { return {formText("TGetPasswordDlg")}; }

// One form serves both uses: confirm shows the second field and also turns on the comparison in
// FormCloseQuery. The caller owns the form and has to free it.
TGetPasswordDlg* TGetPasswordDlg::CreateDlg(bool confirm, const QString& prompt) {
  auto* dlg = Create<TGetPasswordDlg>(nullptr);
  dlg->Confirm = confirm;
  dlg->lbl_Desc->SetCaption(prompt);
  dlg->lbl_Confirm->SetVisible(confirm);
  dlg->edt_Confirm->SetVisible(confirm);
  return dlg;
}

// Compares the two entries exactly, including case and blanks, and only when accepting in confirm
// mode.
void TGetPasswordDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() == mrOk && Confirm && edt_Confirm->GetText() != edt_Password->GetText()) {
    showError(QString::fromUtf8(SPasswordsDiffer));
    CanClose = false;
  }
}

// Leaves password untouched when cancelled; sendLogin takes the false result as giving up the
// login.
bool TGetPasswordDlg::AskPassword(QString& password) {
  FormGuard<TGetPasswordDlg> dlg{CreateDlg(false, QString::fromUtf8(SAskPassword))};
  if (dlg->ShowModal() != mrOk)
    return false;
  password = dlg->edt_Password->GetText();
  return true;
}

// Reading one field is enough, since FormCloseQuery lets OK through only when both entries are
// equal.
bool TGetPasswordDlg::AskNewPassword(QString& password) {
  FormGuard<TGetPasswordDlg> dlg{CreateDlg(true, QString::fromUtf8(SAskNewPassword))};
  if (dlg->ShowModal() != mrOk)
    return false;
  password = dlg->edt_Password->GetText();
  return true;
}

// ---- TServerLoginDlg ----

QStringList TServerLoginDlg::DfmResources() const { return {formText("TServerLoginDlg")}; }

// An empty user is replaced by the account running the client as a suggestion. Both results are
// written only on OK; the user name is trimmed, but the password is not, as blanks may belong to
// it.
bool TServerLoginDlg::AskAccount(const QString& host, QString& user, QString& password) {
  FormGuard<TServerLoginDlg> dlg{Create<TServerLoginDlg>(nullptr)};
  dlg->lbl_Desc->SetCaption(ldFmt(SServerAccountPrompt, {host.isEmpty() ? QStringLiteral("localhost") : host}));
  dlg->edt_UserName->SetText(user.isEmpty() ? runningAccount() : user);
  if (dlg->ShowModal() != mrOk)
    return false;
  user = dlg->edt_UserName->GetText().trimmed();
  password = dlg->edt_Password->GetText();
  // Emptied once copied, so the edit does not keep the password until the form is freed.
  dlg->edt_Password->SetText(QString());
  return true;
}

// ---- the application object's login ----

bool TOrvaCltApp::AskServerCredentials(const QString& host, const QString& refusal, QString& user,
                                       QString& password) {
  if (!refusal.isEmpty())
    showError(refusal);
  return TServerLoginDlg::AskAccount(host, user, password);
}

// App has to be set before the form is filled, because Refresh and SetServerName go through it.
// The caller frees the form.
TLoginForm* TOrvaCltApp::CreateLoginForm() {
  auto* form = Create<TLoginForm>(nullptr);
  form->App = this;
  return form;
}

// The order matters: SetServerName runs a refresh that reads the SOAP box and the enabled state of
// the server edit, so both are set first. SetDBName comes after it because it searches the list
// that refresh fetched.
void TOrvaCltApp::FillLoginForm(bool fixed, const QString& dbName, TLoginForm* form, TRequestEval* eval) {
  const bool hasTemplate = !GetSOAPURLTemplate().isEmpty();
  form->cb_Soap->SetChecked(IsSOAPConn() && hasTemplate);
  form->cb_Soap->SetEnabled(hasTemplate);
  if (fixed)
    form->DisableServerChoice();
  form->SetServerName(GetServerName());
  if (!dbName.isEmpty())
    form->SetDBName(dbName);
  form->ReadRequestLevels(eval);
}

void TOrvaCltApp::ApplyLoginChoice(TLoginForm* form, QString& dbName, TRequestEval* eval) {
  const bool useSoap = form->cb_Soap->Checked() && !GetSOAPURLTemplate().isEmpty();
  // The same condition as in Refresh: with a session open and the server fixed, host and
  // connection kind stay as they are.
  if (!(IsLoggedIn() && !form->edt_Server->Enabled())) {
    SetSOAPConn(useSoap);
    SetServerHost(form->GetServerName());
  }
  dbName = form->GetDBName();
  form->WriteRequestLevels(eval);
}

// dbName and eval change only when the dialog is accepted.
bool TOrvaCltApp::ShowLoginDlg(bool fixed, QString& dbName, TRequestEval* eval) {
  FormGuard<TLoginForm> form{CreateLoginForm()};
  FillLoginForm(fixed, dbName, form.form, eval);
  const bool ok = form->ShowLoginModal() == mrOk;
  if (ok)
    ApplyLoginChoice(form.form, dbName, eval);
  return ok;
}

// Repeats dialog and login until one login succeeds, the dialog is cancelled or CanRetryLogin
// refuses another round. dbName carries over, so the next dialog opens at the last choice.
// beforeLogin runs inside the try, so its errors are shown like login errors; an abort, such as a
// cancelled password prompt, shows nothing.
bool TOrvaCltApp::runLoginLoop(QString& dbName, const std::function<bool(QString&)>& dialog,
                               const std::function<void()>& beforeLogin) {
  for (;;) {
    if (!dialog(dbName))
      return false;
    try {
      beforeLogin();
      LoginToServer(dbName);
      return true;
    } catch (const EAbort&) {
    } catch (const Exception& e) {
      showError(e.message());
    }
    if (!CanRetryLogin())
      return false;
  }
}

bool TOrvaCltApp::Login() {
  // A copy, because Logout clears the member when a login breaks halfway, and the next round
  // should still offer the chosen name.
  QString dbName = DBName;
  return runLoginLoop(
      dbName, [this](QString& name) { return ShowLoginDlg(false, name, requestEval_.get()); }, [] {});
}

// The dialog edits a copy of the request levels with the server fixed, so cancelling leaves the
// running session untouched. The old session is closed only after a choice has been accepted.
bool TOrvaCltApp::ChangeDatabase() {
  std::unique_ptr<TRequestEval> eval = CreateRequestEval();
  eval->AssignSWInfs(*requestEval_);
  QString dbName = DBName;
  return runLoginLoop(
      dbName, [&](QString& name) { return ShowLoginDlg(true, name, eval.get()); },
      [&] {
        if (IsLoggedIn()) {
          try {
            Logout(Sid);
          } catch (const Exception&) {
            // The client is reset anyway; the server ends the session when idle.
          }
        }
        // Must follow Logout, which resets the levels in requestEval_; copied earlier, the user's
        // choice would be lost.
        requestEval_->AssignSWInfs(*eval);
      });
}

// Sends the login first without a password, then once more for each password entered, until the
// server accepts or the user cancels. On success doc holds the reply.
void TOrvaCltApp::sendLogin(TDOMDocument& doc) {
  const QString request = XMLWireText(doc.documentElement());
  QString password;
  bool asked = false;
  for (;;) {
    // Each round starts again from the saved request text, since the document also receives the
    // server's answer.
    doc.loadXML(request);
    if (asked)
      doc.documentElement().setAttribute(QStringLiteral("Pwd"), password);
    try {
      SendRequest(9, doc);
      return;
    } catch (const EXMLError& e) {
      // Only the password error is handled here; any other goes to the caller unchanged.
      if (e.ErrNo != LoginErrPassword)
        throw;
      // The first answer asks for the password; a later one refuses it.
      if (asked)
        showError(e.message());
    }
    password.fill(QChar(0));
    password.clear();
    // Cancelling raises an abort, which runLoginLoop passes over without a message.
    if (!TGetPasswordDlg::AskPassword(password))
      Abort();
    asked = true;
  }
}

void TOrvaCltApp::ReadUserRecord(const TDOMNode& r) {
  TUserInf& u = GetUserInf();
  // The stored password stays on the server: the reply's `Password` is not read.
  u.NTName = GetXMLAttrStr(r, QStringLiteral("NTName"));
  u.GrantSet.FromHex(GetXMLAttrRawStr(r, QStringLiteral("FSet")));
  u.AuxList.FromText(GetXMLAttrStr(r, QStringLiteral("DList")));
  u.Type = GetXMLAttrInt(r, QStringLiteral("Type"));
  u.Dept = GetXMLAttrInt(r, QStringLiteral("Dept"));
  u.Name = GetXMLAttrStr(r, QStringLiteral("Name"));
  u.Num = GetXMLAttrInt(r, QStringLiteral("Num"));
  // Derived from the type rather than read from the reply: types 2 and 3 give true, type 1 gives
  // false.
  u.IsOwner = u.Type == 2 || u.Type == 3;
}

// Builds the login request, sends it and copies the reply into the application object. Once the
// reply has arrived, a failure in a later step closes the new session again and reaches the
// caller, so the client is not left half logged in.
void TOrvaCltApp::LoginToServer(const QString& dbName) {
  auto doc = CreateRequestDoc();
  TDOMNode root = doc->documentElement();
  root.setAttribute(QStringLiteral("Id"), AppId);
  root.setAttribute(QStringLiteral("Ver"), AppVer);
  root.setAttribute(QStringLiteral("CMN"), EscapeXMLText(GetComputerNameText()));
  root.setAttribute(QStringLiteral("DBN"), dbName);
  requestEval_->WriteXML(*doc);
  sendLogin(*doc);
  const TDOMNode reply = doc->documentElement();
  const int sid = GetXMLAttrInt(reply, QStringLiteral("Sid"));
  // Set before the steps that can throw. The local copy lets the handler below close this very
  // session.
  Sid = sid;
  try {
    const QString refusal = requestEval_->GetRefusalText(*doc);
    requestEval_->ReadXML(*doc);
    ReadUserRecord(reply);
    DBName = dbName;
    SetCName(GetXMLAttrStr(reply, QStringLiteral("CName")));
    COName = GetXMLAttrStr(reply, QStringLiteral("COName"));
    RefreshUnits();
    RefreshDepts();
    RefreshCurrUnits();
    if (Settings) {
      Settings->SetUserSettingsText(GetXMLAttrStr(reply, QStringLiteral("USetts")));
      Settings->SetSysSettingsText(GetXMLAttrStr(reply, QStringLiteral("Setts")));
      Settings->SysSettingsVersion = GetXMLAttrInt(reply, QString::fromLatin1(XMLSysSettingsVerAttr));
    }
    ReadLoginExtras(reply);
    // Shown last because the message also names NTName, which ReadUserRecord has filled by now.
    if (!refusal.isEmpty())
      ShowMessageDlg(refusal + ldFmt(SWindowsUserLine, {GetUserInf().NTName}), mtInformation, MsgBtn(mbOK));
  } catch (...) {
    // A login the client cannot finish leaves no session behind.
    try {
      // Its own failure is swallowed, so that the error which broke the login is the one reported.
      Logout(sid);
    } catch (const Exception&) {
    }
    // The inner handler has ended here, so this rethrows the original failure.
    throw;
  }
}

// Resets the client even if the server cannot be told, and reports that failure only at the end.
// With a sid of zero or less no request is sent and only the local state is cleared.
void TOrvaCltApp::Logout(int sid) {
  std::exception_ptr failure;
  if (sid > 0) {
    try {
      auto doc = CreateRequestDoc();
      doc->documentElement().setAttribute(QStringLiteral("Sid"), sid);
      SendRequest(10, *doc);
    } catch (const Exception&) {
      // Kept rather than thrown at once, which would skip the reset below.
      failure = std::current_exception();
    }
  }
  Sid = -1;
  // The next session may see other holidays.
  if (CalenYearList)
    CalenYearList->Clear();
  requestEval_->UserInf().Clear();
  requestEval_->ResetSWInfs();
  broker_->Disconnect();
  DBName.clear();
  SetCName(QString());
  COName.clear();
  // Raised only now, so a caller that catches it, as ChangeDatabase does, finds the client already
  // reset.
  if (failure)
    std::rethrow_exception(failure);
}
