// The application module's data definitions (its form resource) and the
// dataset handlers they name: occasion months in three calendars, notes for
// every user, the users' Windows accounts and passwords, and the codes of
// units and currencies.
#include "client/ui/OrvaCltApp.h"

#include "client/OrvaSecurity.h"
#include "client/ui/LoginDlgs.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/PickAccount.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Strings.h"
#include "platform/xml/DOMDocument.h"

static void initAppFormResource() { Q_INIT_RESOURCE(clientforms); }

namespace {

QString name(const char* n) { return QString::fromLatin1(n); }

// Month names of an occasion's calendar: 0 solar, 1 Christian, 2 lunar.
const QStringList& monthNames(int calenType) {
  switch (calenType) {
    case 1: return FormatSettings().LongMonthNames;
    case 2: return LunarMonthNames();
    default: return SolarFormatSettings().LongMonthNames;
  }
}

int calenTypeOf(TDataSet* ds) {
  TField* f = ds ? ds->FindField(name("co_CalenType")) : nullptr;
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The dataset behind the control whose button was pressed: a data-aware
// control, or a grid column.
TDataSet* senderDataSet(TObject* sender) {
  if (auto* holder = dynamic_cast<TFieldLinkHolder*>(sender))
    return holder->DataLink()->DataSet();
  if (auto* column = dynamic_cast<TColumn*>(sender))
    if (TDBGrid* grid = column->Grid())
      return grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
  return nullptr;
}

QWidget* senderWidget(TObject* sender) {
  if (auto* column = dynamic_cast<TColumn*>(sender))
    return column->Grid();
  return dynamic_cast<QWidget*>(sender);
}

void editRow(TDataSet* ds) {
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
}

}  // namespace

QStringList TOrvaCltApp::DfmResources() const {
  initAppFormResource();
  RegisterDataDefClasses();
  return {DfmResourceText(QStringLiteral(":/clientforms/TOrvaCltApp.dfm"))};
}

void TOrvaCltApp::DataModuleCreate(TObject*) {
  // The lookups of the definitions read the cached lists.
  if (TDDField* f = dsd_Users->FindField(name("u_DeptName")))
    f->LookupDataSet = deptsDS_.get();
  if (TDDField* f = dsd_CalenBody->FindField(name("cb_Notes")))
    f->Desc = QStringLiteral("يادداشت يا هشدار");
}

// ---- occasions ----

void TOrvaCltApp::co_MonthGetPickList(TObject*, TDataSet* ADataSet, TStrings* AList) {
  AList->Clear();
  for (const QString& n : monthNames(calenTypeOf(ADataSet)))
    AList->Add(n);
}

void TOrvaCltApp::co_MonthGetText(TField* Sender, QString& Text, bool) {
  if (Sender->IsNull()) {
    Text.clear();
    return;
  }
  const int month = Sender->AsInteger();
  const QStringList& names = monthNames(calenTypeOf(Sender->DataSet()));
  Text = month >= 1 && month <= names.size() ? names[month - 1] : QString::number(month);
}

// A month name of any of the three calendars stores its number.
void TOrvaCltApp::co_MonthSetText(TField* Sender, const QString& Text) {
  const QString t = Text.trimmed();
  if (t.isEmpty()) {
    Sender->Clear();
    return;
  }
  for (int type = 0; type < 3; ++type) {
    const int i = monthNames(type).indexOf(t);
    if (i >= 0) {
      Sender->SetAsInteger(i + 1);
      return;
    }
  }
  Sender->SetAsString(t);
}

void TOrvaCltApp::co_CalenTypeDecideByValue(TDDField*, TClientDataSet* ADataSet, TField*, bool AChanged) {
  if (!AChanged || !ADataSet)
    return;
  // The lists bound to the month show the names of the new calendar.
  if (auto* ds = dynamic_cast<TOrvaCDS*>(ADataSet))
    if (TField* month = ds->FindField(name("co_Month")))
      ds->RefreshFieldCtrls(month);
}

// ---- notes ----

void TOrvaCltApp::cn_AlertAllUsersCalc(TField* AField, TDDField*) {
  TField* user = AField->DataSet()->FindField(name("cn_AlertUserNum"));
  alertCalcRunning_ = true;
  struct Reset {
    bool& b;
    ~Reset() { b = false; }
  } reset{alertCalcRunning_};
  AField->SetAsBoolean(!user || user->IsNull());
}

void TOrvaCltApp::cn_AlertAllUsersChange(TField* Sender) {
  if (alertCalcRunning_)
    return;
  TField* user = Sender->DataSet()->FindField(name("cn_AlertUserNum"));
  if (!user)
    return;
  if (!Sender->IsNull() && Sender->AsBoolean())
    user->Clear();
  else
    user->SetAsInteger(GetUserNum());
}

void TOrvaCltApp::dd_CalenNotesGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (UsesReminders() || !VField || VField->ContentId != 1)
    return;
  for (TComponent* c = AComp; c; c = c->Owner())
    if (auto* frame = dynamic_cast<ICalenNotesFrame*>(c)) {
      VData = frame->NotesStatusText();
      return;
    }
}

// ---- users ----

// The in-process server runs on this computer; vivur-server answers for its own.
bool TOrvaCltApp::serverIsThisProcess() const { return localConn_ && broker_->Connection() == localConn_.get(); }

QString TOrvaCltApp::ServerAccountName(const QString& sidText) {
  if (serverIsThisProcess())
    return SidTextToAccountName(sidText, QString());
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(name("Op"), 0);
  doc->documentElement().setAttribute(name("Sid"), sidText);
  SendRequest(ServerAccountsReqNo, *doc);
  return GetXMLAttrStr(doc->documentElement(), name("Name"));
}

bool TOrvaCltApp::ServerAccountSid(const QString& accountName, QString& sidText, bool& isGroup) {
  if (serverIsThisProcess())
    return AccountNameToSid(accountName, QString(), 0, sidText, isGroup);
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(name("Op"), 1);
  doc->documentElement().setAttribute(name("Name"), EscapeXMLText(accountName));
  SendRequest(ServerAccountsReqNo, *doc);
  const TDOMNode r = doc->documentElement();
  if (!GetXMLAttrBool(r, name("Found")))
    return false;
  sidText = GetXMLAttrStr(r, name("Sid"));
  isGroup = GetXMLAttrBool(r, name("Grp"));
  return true;
}

bool TOrvaCltApp::PickServerAccount(QWidget* owner, QString& sidText, bool& isGroup) {
  if (serverIsThisProcess())
    return PickAccount(owner, GetServerName(), false, sidText, isGroup);
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(name("Op"), 2);
  SendRequest(ServerAccountsReqNo, *doc);
  QList<TAccountEntry> accounts;
  for (const TDOMNode& a : doc->documentElement().selectNodes(QStringLiteral("ACCS/ACC")))
    accounts.append({GetXMLAttrStr(a, name("Sid")), GetXMLAttrStr(a, name("Name")), GetXMLAttrBool(a, name("Grp"))});
  return PickAccountFrom(owner, accounts, false, sidText, isGroup);
}

bool TOrvaCltApp::AskUserPassword(QString& password) { return TGetPasswordDlg::AskNewPassword(password); }

void TOrvaCltApp::dsd_UsersNTUserNameCalc(TField* AField, TDDField*) {
  TField* sid = AField->DataSet()->FindField(name("u_sid"));
  const QString text = sid ? sid->AsString() : QString();
  AField->SetAsString(text.isEmpty() ? QString() : ServerAccountName(text));
}

void TOrvaCltApp::storeAccount(TDataSet* ds, const QString& sidText, bool isGroup, const QString& accountName) {
  editRow(ds);
  ds->FieldByName(name("u_sid"))->SetAsString(sidText);
  ds->FieldByName(name("u_IsGroup"))->SetAsBoolean(isGroup);
  TField* userName = ds->FieldByName(name("u_Name"));
  if (userName->AsString().isEmpty())
    userName->SetAsString(accountName);
}

void TOrvaCltApp::dsd_UsersNTUserNameValidate(TField* Sender) {
  const QString typed = Sender->AsString().trimmed();
  QString sidText;
  bool isGroup = false;
  if (!ServerAccountSid(typed, sidText, isGroup))
    throw Exception(QString::fromUtf8(SUnknownNTUser));
  storeAccount(Sender->DataSet(), sidText, isGroup, typed);
}

void TOrvaCltApp::dsd_UsersNTUserNameEditBtnClick(TObject* Sender) {
  TDataSet* ds = senderDataSet(Sender);
  if (!ds)
    return;
  for (;;) {
    QString sidText;
    bool isGroup = false;
    if (!PickServerAccount(senderWidget(Sender), sidText, isGroup))
      return;
    // The administrators hold every right: they cannot be a limited user.
    if (sidText.compare(QLatin1String(SidTextAdministrators), Qt::CaseInsensitive) == 0) {
      ShowMessageDlg(QString::fromUtf8(SAdministratorsNotUser), mtError, MsgBtn(mbOK));
      continue;
    }
    storeAccount(ds, sidText, isGroup, ServerAccountName(sidText));
    return;
  }
}

void TOrvaCltApp::dsd_UsersPasswordGetText(TField*, QString& Text, bool) { Text = QString::fromLatin1(SPasswordMask); }

// The password goes plain in the row's change, once, to the server, which
// keeps only its hash; an empty one clears it.
void TOrvaCltApp::dsd_UsersPasswordEditBtnClick(TObject* Sender) {
  TDataSet* ds = senderDataSet(Sender);
  if (!ds)
    return;
  TField* group = ds->FindField(name("u_IsGroup"));
  if (group && !group->IsNull() && group->AsBoolean())
    throw Exception(QString::fromUtf8(SGroupPassword));
  QString password;
  if (!AskUserPassword(password))
    return;
  editRow(ds);
  ds->FieldByName(name("u_Password"))->SetAsString(password);
}

// ---- units and currencies ----

// The code is above 0 and no other row of the list, saved or not, has it.
void TOrvaCltApp::validateCode(TField* field, const char* keyField, const char* positiveMsg,
                               const char* duplicateMsg) {
  if (field->IsNull() || field->AsInteger() <= 0)
    throw Exception(QString::fromUtf8(positiveMsg));
  auto* source = dynamic_cast<TClientDataSet*>(field->DataSet());
  if (!source)
    return;
  const int code = field->AsInteger();
  // The row itself is known by its key when the list has it, else by its
  // place; a row being inserted is not among the clone's rows yet.
  TField* keyOfSource = source->FindField(name(keyField));
  const QVariant key = keyOfSource ? keyOfSource->Value() : QVariant();
  const bool inserting = source->State() == TDataSetState::dsInsert;
  const TBookmark current = inserting ? TBookmark() : source->GetBookmark();
  TClientDataSet clone;
  clone.CloneCursor(source, true);
  for (clone.First(); !clone.Eof(); clone.Next()) {
    if (!inserting && clone.GetBookmark() == current)
      continue;
    if (keyOfSource && !VarIsNull(key) && clone.FieldByName(name(keyField))->Value() == key)
      continue;
    TField* other = clone.FieldByName(field->FieldName);
    if (!other->IsNull() && other->AsInteger() == code)
      throw Exception(QString::fromUtf8(duplicateMsg));
  }
}

void TOrvaCltApp::ut_CodeValidate(TField* Sender) {
  validateCode(Sender, "ut_Num", SUnitCodePositive, SUnitCodeDuplicate);
}

void TOrvaCltApp::cu_CodeValidate(TField* Sender) {
  validateCode(Sender, "cu_Num", SCurrCodePositive, SCurrCodeDuplicate);
}
