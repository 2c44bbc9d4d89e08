#include "admin/ui/VivURAdminMainForm.h"

#include "admin/AdminRequests.h"
#include "admin/ui/AdminForms.h"
#include "admin/ui/ServerUserListForm.h"
#include "client/FacilityCatalogue.h"
#include "client/ui/MessageDlg.h"
#include "core/AccSrvErrorsU.h"
#include "core/SolarDate.h"
#include "core/ui/GraphicSupport.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "server/VivURSrvDM.h"
#include "server/SessionRequests.h"
#include "ui/framework/ZfdMemoDlg.h"
#include "ui/main/MainCommands.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QTimer>

VIVUR_DEFINE_CLASS(TVivURAdminMainForm, TAdminMainForm, nullptr, [](TClassBuilder<TVivURAdminMainForm>& b) {
  using F = TVivURAdminMainForm;
  b.MemberField("mi_CompanyLogo", &F::mi_CompanyLogo);
  b.MemberField("mi_DBStat", &F::mi_DBStat);
  b.MemberField("mi_ReindexDB", &F::mi_ReindexDB);
  b.MemberField("mi_FullCopy", &F::mi_FullCopy);
  b.MemberField("mi_NoTransCopy", &F::mi_NoTransCopy);
  b.MemberField("mi_ImportKDM", &F::mi_ImportKDM);
  b.MemberField("mi_DeleteArts", &F::mi_DeleteArts);
  b.MemberField("mi_DeleteWage", &F::mi_DeleteWage);
  b.MemberField("mi_DeleteCFCDocs", &F::mi_DeleteCFCDocs);
  b.MemberField("mi_DeleteZeroDB", &F::mi_DeleteZeroDB);
  b.MemberField("pmi_FullCopy", &F::pmi_FullCopy);
  b.MemberField("pmi_NoTransCopy", &F::pmi_NoTransCopy);
  b.MemberField("pmi_ImportKDM", &F::pmi_ImportKDM);
  b.Method("mi_EditSysInfClick", &F::mi_EditSysInfClick);
  b.Method("mi_CompanyLogoClick", &F::mi_CompanyLogoClick);
  b.Method("mi_UpgradeDatabaseClick", &F::mi_UpgradeDatabaseClick);
  b.Method("mi_CheckDBClick", &F::mi_CheckDBClick);
})

namespace {

QString text(const char* s) { return QString::fromUtf8(s); }

const QChar LRM(0x200E);

TEditPictureHandler& editPictureHandler() {
  static TEditPictureHandler handler;
  return handler;
}

// Raises EInvalidGraphic for bytes that are no picture (empty bytes are no
// picture at all, and pass): the picture fields' formats as they read them,
// any other through the image reader, with its limits.
void checkPicture(const QByteArray& bytes) {
  if (bytes.isEmpty())
    return;
  if (auto graphic = NewGraphic(PictureFormatOf(bytes))) {
    graphic->LoadFromBytes(bytes);
    return;
  }
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  if (reader.read().isNull())
    throw EInvalidGraphic(QStringLiteral("Invalid picture: %1").arg(reader.errorString()));
}

}  // namespace

void SetEditPictureHandler(TEditPictureHandler handler) { editPictureHandler() = std::move(handler); }

TVivURAdminMainForm::TVivURAdminMainForm(TComponent* owner, TAdminMode mode) : TAdminMainForm(owner, mode) {}

QStringList TVivURAdminMainForm::DfmResources() const {
  return TAdminMainForm::DfmResources() << AdminFormText("TVivURAdminMainForm");
}

// ---- creation and show ----

void TVivURAdminMainForm::FormCreate(TObject* Sender) {
  TAdminMainForm::FormCreate(Sender);
  placeMenuItems();
}

void TVivURAdminMainForm::placeMenuItems() {
  // The new commands beside the base ones they belong with.
  const auto after = [](TMenuItem* anchor, std::initializer_list<TMenuItem*> items) {
    TMenuItem* parent = anchor->Parent();
    int at = parent->IndexOf(anchor);
    for (TMenuItem* item : items) {
      item->Parent()->Remove(item);
      parent->Insert(++at, item);
    }
  };
  after(mi_EditSysInf, {mi_CompanyLogo});
  after(mi_CheckDB, {mi_DBStat, mi_ReindexDB});
  after(mi_NewDatabase, {mi_FullCopy, mi_NoTransCopy});
  after(mi_AttachDatabase, {mi_ImportKDM});
  after(mi_DetachDatabase, {mi_DeleteArts, mi_DeleteWage, mi_DeleteCFCDocs});
  after(mi_CreateZeroDB, {mi_DeleteZeroDB});
  mi_DBStat->SetImageIndex(7);
}

void TVivURAdminMainForm::FormShow(TObject* Sender) {
  const bool first = !ShownOnce;
  TAdminMainForm::FormShow(Sender);
  if (!first || StartUpFailed)
    return;
  for (TMenuItem* item : {mi_ChangeDBName, mi_FullCopy, mi_NoTransCopy, pmi_FullCopy, pmi_NoTransCopy,
                          mi_SOAPServer, mi_DeleteWage, mi_DeleteCFCDocs})
    item->SetVisible(false);
  // The server program's commands belong to "vivur --admin" on the server
  // machine; the client's window has no server program of its own.
  for (TMenuItem* item : {mi_ServerUserList, mi_Sep4, mi_InstallServer, mi_ResetServer, mi_DisableServer,
                          mi_EnableServer, mi_DeleteServer, mi_ServerOptions})
    item->SetVisible(!Embedded);
  TOrvaCDS& ds = *DBListCDS();
  bool unreadable = false;
  const int current = ds.RecNo();
  for (ds.First(); !ds.Eof(); ds.Next())
    unreadable = unreadable || ds.FieldByName(QStringLiteral("dbl_Version"))->IsNull();
  if (ds.RecordCount() > 0)
    ds.SetRecNo(current);
  if (unreadable)
    // After the show that is under way.
    QTimer::singleShot(0, this, [] { ShowMessageDlg(text(SUnreadableNotice), mtInformation, MsgBtn(mbOK)); });
}

void TVivURAdminMainForm::CreateDBListFields() {
  TOrvaCDS& ds = *DBListCDS();
  ds.AddField<TIntegerField>(QStringLiteral("dbl_OrderNum"))->SetDisplayLabel(text("رديف"));
  auto* company = ds.AddField<TWideStringField>(QStringLiteral("dbl_CompanyName"));
  company->Size = 250;
  company->SetDisplayLabel(text("نام شرکت (نام سيستم اطلاعاتي)"));
  auto* name = ds.AddField<TWideStringField>(QStringLiteral("dbl_DBName"));
  name->Size = 128;
  name->SetDisplayLabel(text("نام پايگاه اطلاعاتي"));
  name->OnGetText = [this](TField* f, QString& t, bool display) { DBListCDSdbl_DBNameGetText(f, t, display); };
  auto* start = ds.AddField<TDateTimeField>(QStringLiteral("dbl_StartDate"));
  start->SetDisplayLabel(text("شروع عمليات مالي"));
  start->OnGetText = [this](TField* f, QString& t, bool display) { DBListCDSdbl_StartDateGetText(f, t, display); };
  ds.AddField<TIntegerField>(QStringLiteral("dbl_Version"))->SetDisplayLabel(text("نسخه"));
  ds.AddField<TBooleanField>(QStringLiteral("dbl_StartDateIsFarsi"))->Visible = false;
  ds.AddField<TDateTimeField>(QStringLiteral("dbl_PostedDate"))->Visible = false;
}

QStringList TVivURAdminMainForm::WaitingCommands() const {
  QStringList waiting = TAdminMainForm::WaitingCommands();
  // Built here: editing the system information (the logo command says
  // itself when the image editor is missing), the upgrade and the check of
  // the schema and the fiscal years' references.
  for (const char* built : {"mi_EditSysInf", "btn_EditSysInf", "mi_UpgradeDatabase", "mi_CheckDB"})
    waiting.removeAll(QString::fromLatin1(built));
  // Statistics, reindexing, document deletion, the DOS import and removing
  // the base database come with their operations.
  waiting << QStringLiteral("mi_DBStat") << QStringLiteral("mi_ReindexDB") << QStringLiteral("mi_ImportKDM")
          << QStringLiteral("pmi_ImportKDM") << QStringLiteral("mi_DeleteArts") << QStringLiteral("mi_DeleteZeroDB");
  return waiting;
}

// ---- the base window's virtual operations ----

void TVivURAdminMainForm::RefreshServerState(bool quiet) {
  TAdminMainForm::RefreshServerState(quiet);
  SetCaption(text(SAccAdminCaption));
}

void TVivURAdminMainForm::GetFacilityCaption(int facility, QString& caption) { caption = GetFacilityName(facility); }

void TVivURAdminMainForm::GetZeroDBName(QString& name) { name = QString::fromLatin1(SVivURZeroDBName); }

void TVivURAdminMainForm::GetShadowZeroDBName(QString& name) { name = QString::fromLatin1(SVivURShadowZeroDBName); }

void TVivURAdminMainForm::GetServerParamsKey(QString& key) { key = QString::fromLatin1(SVivURServerParamsKey); }

TServerUserListCDSForm* TVivURAdminMainForm::CreateServerUserListForm() {
  return Create<TAccServerUserListCDSForm>(nullptr);
}

bool TVivURAdminMainForm::TranslateServerError(QString& t) { return TranslateAccSrvError(t); }

// ---- the list ----

void TVivURAdminMainForm::LoadDBList() {
  TOrvaCDS& ds = *DBListCDS();
  ds.EmptyDataSet();
  const QString local = QString::fromLatin1(SLocalDBName);
  // The client's window keeps the local information system only; the
  // stand-alone one every system of the server.
  const QVector<TDBListRow> rows = Embedded ? Admin().Databases(local) : Admin().Databases();
  for (const TDBListRow& row : rows)
    if (!Embedded || row.DBName == local)
      appendRow(row);
  ds.First();
}

void TVivURAdminMainForm::appendRow(const TDBListRow& row) {
  TOrvaCDS& ds = *DBListCDS();
  const QVariant none;
  const int orderNum = ds.RecordCount() + 1;
  if (!row.Readable) {
    ds.AppendRecord({orderNum, text(SUnreadableCompany), row.DBName, none, none, none, none});
    return;
  }
  ds.AppendRecord({orderNum, row.CompanyName, row.DBName,
                   row.StartDate == 0 ? none : QVariant(double(row.StartDate)), row.Version, row.StartDateIsFarsi,
                   row.PostedDate == 0 ? none : QVariant(double(row.PostedDate))});
}

void TVivURAdminMainForm::storeRow(const TDBListRow& row) {
  TOrvaCDS& ds = *DBListCDS();
  ds.Edit();
  try {
    ds.FieldByName(QStringLiteral("dbl_CompanyName"))->SetValue(row.CompanyName);
    ds.FieldByName(QStringLiteral("dbl_Version"))->SetValue(row.Version);
    ds.FieldByName(QStringLiteral("dbl_StartDate"))
        ->SetValue(row.StartDate == 0 ? QVariant() : QVariant(double(row.StartDate)));
    ds.FieldByName(QStringLiteral("dbl_StartDateIsFarsi"))->SetValue(row.StartDateIsFarsi);
    ds.FieldByName(QStringLiteral("dbl_PostedDate"))
        ->SetValue(row.PostedDate == 0 ? QVariant() : QVariant(double(row.PostedDate)));
    ds.Post();
  } catch (...) {
    ds.Cancel();
    throw;
  }
}

void TVivURAdminMainForm::RefreshDBListRow() {
  if (DBListCDS()->RecordCount() == 0)
    return;
  const QVector<TDBListRow> rows = Admin().Databases(CurrentDBName());
  // No system information: the row stays as it was.
  if (rows.isEmpty() || !rows.front().Readable)
    return;
  storeRow(rows.front());
}

void TVivURAdminMainForm::DBListCDSdbl_StartDateGetText(TField* Sender, QString& Text, bool) {
  if (Sender->IsNull()) {
    Text.clear();
    return;
  }
  const TDateTime date = Sender->AsDateTime();
  if (DBListCDS()->FieldByName(QStringLiteral("dbl_StartDateIsFarsi"))->AsBoolean())
    Text = SolarDateToStr(DateTimeToSolar(date));
  else
    Text = LRM + DateToStr(date);
}

// ---- system information ----

TSysInfRec TVivURAdminMainForm::ReadSysInf(const QString& dbName) {
  TSysInfRec rec;
  RunServerStep(text(SReadSysInfFailed), [&] { rec = Admin().ReadSysInf(dbName); });
  return rec;
}

void TVivURAdminMainForm::WriteSysInf(const QString& dbName, const TSysInfRec& rec) {
  RunServerStep(text(SWriteSysInfFailed), [&] { Admin().WriteSysInf(dbName, rec); });
}

void TVivURAdminMainForm::UpdateListRowFromSysInf(const TSysInfRec& rec) {
  TOrvaCDS& ds = *DBListCDS();
  ds.Edit();
  try {
    ds.FieldByName(QStringLiteral("dbl_CompanyName"))->SetValue(rec.Name);
    ds.FieldByName(QStringLiteral("dbl_StartDate"))
        ->SetValue(rec.StartDate == 0 ? QVariant() : QVariant(double(rec.StartDate)));
    ds.FieldByName(QStringLiteral("dbl_StartDateIsFarsi"))->SetValue(rec.StartDateIsFarsi);
    ds.Post();
  } catch (...) {
    ds.Cancel();
    throw;
  }
}

void TVivURAdminMainForm::mi_EditSysInfClick(TObject*) {
  CheckServer(true);
  CheckCurrentDB(TCurrentDBCheck::Version);
  CheckAdministrator();
  const QString dbName = CurrentDBName();
  TSysInfRec rec = ReadSysInf(dbName);
  if (!ExecSysInfDlg(rec, dbName))
    return;
  if (ShowMessageDlg(text(SEditSysInfQuestion), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  WriteSysInf(dbName, rec);
  UpdateListRowFromSysInf(rec);
  ShowMessageDlg(text(SEditSysInfDone), mtInformation, MsgBtn(mbOK));
}

void TVivURAdminMainForm::mi_CompanyLogoClick(TObject*) {
  CheckServer(true);
  CheckCurrentDB(TCurrentDBCheck::Version);
  CheckAdministrator();
  const TEditPictureHandler& edit = editPictureHandler();
  if (!edit) {
    ShowMessageDlg(text(SLogoEditorMissing), mtInformation, MsgBtn(mbOK));
    return;
  }
  const QString dbName = CurrentDBName();
  QByteArray bytes;
  bool found = false;
  RunServerStep(text(SLogoFailed), [&] { found = Admin().ReadLogo(dbName, bytes); });
  if (!found)
    return;
  // Read as the picture fields read theirs: the format from the bytes, the
  // image reader's limits on the decoding; a broken picture stops here.
  checkPicture(bytes);
  QByteArray edited = bytes;
  if (!edit(edited, PictureEditLogoMode))
    return;
  checkPicture(edited);
  RunServerStep(text(SLogoFailed), [&] { Admin().WriteLogo(dbName, edited); });
}

// ---- upgrade and check ----

void TVivURAdminMainForm::mi_UpgradeDatabaseClick(TObject*) {
  CheckServer(true);
  CheckCurrentDB();
  TOrvaCDS& ds = *DBListCDS();
  TField* version = ds.FieldByName(QStringLiteral("dbl_Version"));
  if (version->IsNull())
    throw Exception(text(SDBNotOfThisProgram));
  const int v = version->AsInteger();
  const int prog = ProgSpec.ProgVersion;
  // A newer database is no case for the upgrade: the program must be newer.
  if (v > prog)
    throw Exception(text(SDBNewer) + QStringLiteral("\r") + FormatV(text(SDBVersion), v) + QStringLiteral("\r") +
                    FormatV(text(SProgVersionLine), prog));
  const QString dbName = CurrentDBName();
  // At this version an earlier build may have left the schema short of
  // what the scripts make; the server tells.
  if (v == prog) {
    TUpgradeAnswer state;
    RunServerStep(QString(), [&] { state = Admin().UpgradeState(dbName); });
    if (!state.Stale) {
      ShowMessageDlg(text(SUpgradeNotNeeded), mtInformation, MsgBtn(mbOK));
      return;
    }
  }
  CheckAdministrator();
  const QString company = ds.FieldByName(QStringLiteral("dbl_CompanyName"))->AsString();
  if (ShowMessageDlg(FormatV(text(SUpgradeQuestion), company, dbName, v, prog), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  TUpgradeAnswer answer;
  if (!runUpgrade(dbName, answer))
    return;
  ds.Edit();
  try {
    version->SetValue(answer.Version);
    ds.Post();
  } catch (...) {
    ds.Cancel();
    throw;
  }
  if (!answer.Warning.isEmpty())
    ShowMessageDlg(answer.Warning, mtWarning, MsgBtn(mbOK));
}

bool TVivURAdminMainForm::runUpgrade(const QString& dbName, TUpgradeAnswer& answer) {
  int goOn = 0;
  bool ignoreSpace = false;
  for (;;) {
    RunServerStep(QString(), [&] {
      ProcessMessages();
      answer = Admin().Upgrade(dbName, goOn, ignoreSpace);
    });
    if (!answer.SpaceWarning.isEmpty() && !ignoreSpace) {
      if (ShowMessageDlg(answer.SpaceWarning, mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
        return false;
      ignoreSpace = true;
      continue;
    }
    if (!answer.Question.isEmpty()) {
      const int bit = answer.Convertor >= 0 && answer.Convertor < 31 ? 1 << answer.Convertor : 0;
      // Each convertor is asked about once; the same question again is the
      // server's fault, not the user's to answer forever.
      if (bit == 0 || (goOn & bit))
        throw Exception(QStringLiteral("Sys Error: the upgrade asked again about convertor %1").arg(answer.Convertor));
      if (ShowMessageDlg(answer.Question, mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
        return false;
      goOn |= bit;
      continue;
    }
    for (const TUpgradeMemo& memo : answer.Memos)
      ShowMemoDlg(nullptr, memo.Caption, memo.Line, memo.Text);
    return !answer.Aborted;
  }
}

void TVivURAdminMainForm::mi_CheckDBClick(TObject*) {
  CheckServer(true);
  CheckCurrentDB(TCurrentDBCheck::Version);
  CheckAdministrator();
  const QString dbName = CurrentDBName();
  TSchemaCheckAnswer answer;
  RunServerStep(text(SCheckDBFailed), [&] { answer = Admin().CheckSchema(dbName); });
  if (!answer.Missing.isEmpty())
    ShowMemoDlg(nullptr, text(SErrCaption), text(SSchemaIncomplete), answer.Missing);
  for (const TUpgradeMemo& memo : answer.Memos)
    ShowMemoDlg(nullptr, memo.Caption, memo.Line, memo.Text);
  if (answer.Missing.isEmpty() && answer.Memos.isEmpty())
    ShowMessageDlg(text(SCheckDBDone), mtInformation, MsgBtn(mbOK));
}

// ---- opening ----

void ShowAccAdminWindow(IAppServer& localServer) {
  auto* form = Create<TVivURAdminMainForm>(nullptr, TAdminMode::Embedded);
  struct Free {
    TVivURAdminMainForm* f;
    ~Free() { f->Free(); }
  } free{form};
  form->LocalServer = &localServer;
  int result = 0;
  form->RunStartUpChecks(result);
  if (result & StartUpFatalFlags)
    return;
  form->ShowModal();
}

void RegisterAccAdminWindow(std::function<IAppServer&()> localServer) {
  RegisterMainCommand(QStringLiteral("TVivURAdminMainForm"),
                      [localServer = std::move(localServer)] { ShowAccAdminWindow(localServer()); });
}

int RunStandAloneAdmin() {
  auto* form = Create<TVivURAdminMainForm>(nullptr, TAdminMode::StandAlone);
  // The window is the program: closing it ends the program.
  form->OnClose = [](TObject*, TCloseAction& action) {
    action = caHide;
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  };
  form->Show();
  int code = QApplication::exec();
  if (form->StartUpFailed && code == 0)
    code = 1;
  form->Free();
  return code;
}
