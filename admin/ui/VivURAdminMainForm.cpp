/*
 * Carries out the database commands of the administration window, whether it is embedded in the
 * client or runs as a program of its own. A typical command checks the server, the selected
 * database and the administrator, asks its questions, sends the request to Admin() inside
 * RunServerStep and then brings the list up to date. The list dataset is the state they share: its
 * current row names the database to act on, so code that walks the list has to put the row back.
 * Steps that follow a server step count on a failure leaving by an exception. The functions at the
 * end open the window in either mode.
 */
#include "admin/ui/VivURAdminMainForm.h"

#include "admin/AdminRequests.h"
#include "admin/ui/AdminForms.h"
#include "admin/ui/ArtDelDlg.h"
#include "admin/ui/BackupDlgs.h"
#include "admin/ui/DBNameDlgs.h"
#include "admin/ui/DBStatDlg.h"
#include "admin/ui/ServerUserListForm.h"
#include "client/FacilityCatalogue.h"
#include "client/ui/MessageDlg.h"
#include "core/AccSrvErrorsU.h"
#include "core/SolarDate.h"
#include "core/ui/GraphicSupport.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"
#include "server/VivURSrvDM.h"
#include "ui/framework/ZfdMemoDlg.h"
#include "ui/main/AdminToolCheck.h"
#include "ui/main/MainCommands.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QTimer>

// No factory is passed here: the constructor takes a mode besides the owner, and the functions at
// the end of the file create the window with the mode they need.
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
  b.Method("mi_NewDatabaseClick", &F::mi_NewDatabaseClick);
  b.Method("mi_CreateZeroDBClick", &F::mi_CreateZeroDBClick);
  b.Method("mi_DeleteZeroDBClick", &F::mi_DeleteZeroDBClick);
  b.Method("mi_AttachDatabaseClick", &F::mi_AttachDatabaseClick);
  b.Method("mi_DetachDatabaseClick", &F::mi_DetachDatabaseClick);
  b.Method("mi_ChangeDBNameClick", &F::mi_ChangeDBNameClick);
  b.Method("mi_ReindexDBClick", &F::mi_ReindexDBClick);
  b.Method("mi_DBStatClick", &F::mi_DBStatClick);
  b.Method("mi_DeleteArtsClick", &F::mi_DeleteArtsClick);
  b.Method("mi_BackupClick", &F::mi_BackupClick);
  b.Method("mi_IdentifyBackupClick", &F::mi_IdentifyBackupClick);
  b.Method("mi_VerifyBackupClick", &F::mi_VerifyBackupClick);
  b.Method("mi_RestoreClick", &F::mi_RestoreClick);
  b.Method("mi_RefreshDefsClick", &F::mi_RefreshDefsClick);
})

namespace {

// The Unicode left-to-right mark. Put before a date, it keeps the parts in their left-to-right
// order among right-to-left text.
const QChar VuamfLRM(0x200E);

// A static inside the function is built at its first use, so a handler can be registered from
// another unit's start-up code whatever the order in which the units initialise.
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
  // A null graphic means the format has no class of its own among the picture fields; such bytes
  // go on to the image reader below. LoadFromBytes reports a broken picture by raising.
  if (auto graphic = NewGraphic(PictureFormatOf(bytes))) {
    graphic->LoadFromBytes(bytes);
    return;
  }
  // The reader keeps a pointer to the buffer, so the buffer is declared first and outlives it.
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // A failed read gives a null image instead of an exception; errorString then holds the reason.
  if (reader.read().isNull())
    throw EInvalidGraphic(QStringLiteral("Invalid picture: %1").arg(reader.errorString()));
}

}  // namespace

// One handler serves the whole program. A later call replaces it, and an empty one makes
// mi_CompanyLogoClick report that the editor is missing.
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
    // The anchor's place is read once, before any item leaves its old menu. This holds while the
    // moved items stand behind the anchor or under another parent; one taken from before it would
    // shift the count.
    int at = parent->IndexOf(anchor);
    for (TMenuItem* item : items) {
      item->Parent()->Remove(item);
      // Raising the index first keeps the items in the order given: with mi_NewDatabase at 4,
      // mi_FullCopy goes to 5 and mi_NoTransCopy to 6.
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
  // The flag is read before the base handler runs, so a change made there cannot hide that this is
  // the first show.
  const bool first = !ShownOnce;
  TAdminMainForm::FormShow(Sender);
  if (!first || StartUpFailed)
    return;
  // Hidden in both modes. The handlers stay bound, so code can still call them.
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
  // The scan below moves the current row, so its number is kept and put back; an empty list has no
  // row to return to.
  const int current = ds.RecNo();
  // A null version is the mark appendRow leaves on a database it could not read. One such row is
  // enough for the notice, which is shown once however many there are.
  for (ds.First(); !ds.Eof(); ds.Next())
    unreadable = unreadable || ds.FieldByName(QStringLiteral("dbl_Version"))->IsNull();
  if (ds.RecordCount() > 0)
    ds.SetRecNo(current);
  if (unreadable)
    // After the show that is under way.
    QTimer::singleShot(0, this, [] { ShowMessageDlg(u(SUnreadableNotice), mtInformation, MsgBtn(mbOK)); });
}

// The fields are added in the order in which appendRow passes its values to AppendRecord: number,
// company, database, start date, version, calendar flag, posted date. A field added or moved here
// needs the same change there.
void TVivURAdminMainForm::CreateDBListFields() {
  TOrvaCDS& ds = *DBListCDS();
  ds.AddField<TIntegerField>(QStringLiteral("dbl_OrderNum"))->SetDisplayLabel(u("رديف"));
  auto* company = ds.AddField<TWideStringField>(QStringLiteral("dbl_CompanyName"));
  company->Size = 250;
  company->SetDisplayLabel(u("نام شرکت (نام سيستم اطلاعاتي)"));
  auto* name = ds.AddField<TWideStringField>(QStringLiteral("dbl_DBName"));
  name->Size = 128;
  name->SetDisplayLabel(u("نام پايگاه اطلاعاتي"));
  name->OnGetText = [this](TField* f, QString& t, bool display) { DBListCDSdbl_DBNameGetText(f, t, display); };
  auto* start = ds.AddField<TDateTimeField>(QStringLiteral("dbl_StartDate"));
  start->SetDisplayLabel(u("شروع عمليات مالي"));
  start->OnGetText = [this](TField* f, QString& t, bool display) { DBListCDSdbl_StartDateGetText(f, t, display); };
  ds.AddField<TIntegerField>(QStringLiteral("dbl_Version"))->SetDisplayLabel(u("نسخه"));
  // Not a column for the user: DBListCDSdbl_StartDateGetText reads it to choose the calendar of
  // the start date.
  ds.AddField<TBooleanField>(QStringLiteral("dbl_StartDateIsFarsi"))->Visible = false;
  ds.AddField<TDateTimeField>(QStringLiteral("dbl_PostedDate"))->Visible = false;
}

QStringList TVivURAdminMainForm::WaitingCommands() const {
  // The base list names the commands still waiting for their operation. A command that gets a
  // working handler here has to be struck off below under each of its names, menu item, button and
  // popup item alike.
  QStringList waiting = TAdminMainForm::WaitingCommands();
  // Built here: editing the system information (the logo command says
  // itself when the image editor is missing), the upgrade, the check, new
  // databases and the base database, attach, detach, rename and reindex.
  for (const char* built : {"mi_EditSysInf", "btn_EditSysInf", "mi_UpgradeDatabase", "mi_CheckDB", "mi_NewDatabase",
                            "btn_NewDatabase", "pmi_AddDatabase", "mi_AttachDatabase", "pmi_AttachDatabase",
                            "mi_DetachDatabase", "btn_DetachDatabase", "mi_ChangeDBName", "mi_CreateZeroDB",
                            "mi_Backup", "btn_Backup", "mi_IdentifyBackup", "btn_IdentifyBackup", "mi_VerifyBackup",
                            "btn_VerifyBackup", "mi_Restore", "btn_Restore", "mi_RefreshDefs", "mi_DBStat",
                            "btn_View", "mi_DeleteArts"})
    waiting.removeAll(QString::fromLatin1(built));
  // The DOS import comes with its operation.
  waiting << QStringLiteral("mi_ImportKDM") << QStringLiteral("pmi_ImportKDM");
  return waiting;
}

// ---- the base window's virtual operations ----

void TVivURAdminMainForm::RefreshServerState(bool quiet) {
  TAdminMainForm::RefreshServerState(quiet);
  // Set after the base refresh, so that this title is the one that remains.
  SetCaption(u(SAccAdminCaption));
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
  // The list is emptied before the server is asked, so a request that throws leaves it empty and
  // not showing old rows.
  ds.EmptyDataSet();
  const QString local = QString::fromLatin1(SLocalDBName);
  // The client's window keeps the local information system only; the
  // stand-alone one every system of the server.
  const QVector<TDBListRow> rows = Embedded ? Admin().Databases(local) : Admin().Databases();
  // The name is compared again, this time exactly, so that the embedded window keeps to the local
  // system even if the answer held further rows.
  for (const TDBListRow& row : rows)
    if (!Embedded || row.DBName == local)
      appendRow(row);
  // After a reload the first row is the current one. A caller that needs the former selection has
  // to find it again itself.
  ds.First();
}

void TVivURAdminMainForm::appendRow(const TDBListRow& row) {
  TOrvaCDS& ds = *DBListCDS();
  // An invalid QVariant, which the dataset takes as null.
  const QVariant none;
  // Numbers follow the order of arrival: with three rows in the list the new one gets 4.
  const int orderNum = ds.RecordCount() + 1;
  if (!row.Readable) {
    // The database name is still given, so the row can be selected and detached. The null version
    // is what FormShow, the upgrade and the restore test to recognise a database that could not be
    // read.
    ds.AppendRecord({orderNum, u(SUnreadableCompany), row.DBName, none, none, none, none});
    return;
  }
  // A date of 0 means that none is set. It is stored as null, because as a date value 0 would show
  // as a real day at the end of 1899.
  ds.AppendRecord({orderNum, row.CompanyName, row.DBName,
                   row.StartDate == 0 ? none : QVariant(double(row.StartDate)), row.Version, row.StartDateIsFarsi,
                   row.PostedDate == 0 ? none : QVariant(double(row.PostedDate))});
}

// Overwrites the current row, so the caller must have that database selected. The number and the
// database name are left as they are.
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
    // Cancel drops the half-filled row and ends the edit state; without it the dataset would stay
    // in editing after the exception. The caller still gets the original exception.
    ds.Cancel();
    throw;
  }
}

void TVivURAdminMainForm::RefreshDBListRow() {
  if (DBListCDS()->RecordCount() == 0)
    return;
  // Asks about the selected database alone, which spares reading all the others and keeps the
  // selection where it is.
  const QVector<TDBListRow> rows = Admin().Databases(CurrentDBName());
  // No system information: the row stays as it was.
  if (rows.isEmpty() || !rows.front().Readable)
    return;
  storeRow(rows.front());
}

void TVivURAdminMainForm::DBListCDSdbl_StartDateGetText(TField* Sender, QString& Text, bool) {
  // Null is a start date that was not set or could not be read. It shows as an empty cell, since
  // converting it would give a false date.
  if (Sender->IsNull()) {
    Text.clear();
    return;
  }
  const TDateTime date = Sender->AsDateTime();
  // The flag comes from the same record as the date. True gives the solar date, false the
  // Christian one behind the left-to-right mark.
  if (DBListCDS()->FieldByName(QStringLiteral("dbl_StartDateIsFarsi"))->AsBoolean())
    Text = SolarDateToStr(DateTimeToSolar(date));
  else
    Text = VuamfLRM + DateToStr(date);
}

// ---- system information ----

TSysInfRec TVivURAdminMainForm::ReadSysInf(const QString& dbName) {
  TSysInfRec rec;
  RunServerStep(u(SReadSysInfFailed), [&] { rec = Admin().ReadSysInf(dbName); });
  return rec;
}

void TVivURAdminMainForm::WriteSysInf(const QString& dbName, const TSysInfRec& rec) {
  RunServerStep(u(SWriteSysInfFailed), [&] { Admin().WriteSysInf(dbName, rec); });
}

// Puts the edited particulars into the current row without asking the server again. Version and
// posted date are not part of this edit and stay as they were.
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
  // The dialog works on this local record. Cancelling it, or answering No to the question that
  // follows, drops the record and leaves the server untouched.
  TSysInfRec rec = ReadSysInf(dbName);
  if (!ExecSysInfDlg(rec, dbName))
    return;
  if (ShowMessageDlg(u(SEditSysInfQuestion), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // The server is written first and the list row after it, so a failed write cannot leave the list
  // showing values that were not stored.
  WriteSysInf(dbName, rec);
  UpdateListRowFromSysInf(rec);
  ShowMessageDlg(u(SEditSysInfDone), mtInformation, MsgBtn(mbOK));
}

void TVivURAdminMainForm::mi_CompanyLogoClick(TObject*) {
  CheckServer(true);
  CheckCurrentDB(TCurrentDBCheck::Version);
  CheckAdministrator();
  const TEditPictureHandler& edit = editPictureHandler();
  // Checked before the logo is read, so that nothing is fetched from the server when there is no
  // editor to show it.
  if (!edit) {
    ShowMessageDlg(u(SLogoEditorMissing), mtInformation, MsgBtn(mbOK));
    return;
  }
  const QString dbName = CurrentDBName();
  QByteArray bytes;
  bool found = false;
  // The answer comes back in two parts: found tells whether there is anything to edit, bytes holds
  // the picture. When found is false the command ends without a message.
  RunServerStep(u(SLogoFailed), [&] { found = Admin().ReadLogo(dbName, bytes); });
  if (!found)
    return;
  // Read as the picture fields read theirs: the format from the bytes, the
  // image reader's limits on the decoding; a broken picture stops here.
  checkPicture(bytes);
  // The editor gets a copy and may change it freely; the copy is used further only when the editor
  // returns true.
  QByteArray edited = bytes;
  if (!edit(edited, PictureEditLogoMode))
    return;
  // What the editor returns is checked like what the server sent, before it is stored. Empty bytes
  // pass, so a picture that was cleared is written as empty.
  checkPicture(edited);
  RunServerStep(u(SLogoFailed), [&] { Admin().WriteLogo(dbName, edited); });
}

// ---- upgrade and check ----

void TVivURAdminMainForm::mi_UpgradeDatabaseClick(TObject*) {
  CheckServer(true);
  // The plain check, without TCurrentDBCheck::Version, since a database whose version differs from
  // the program's is what this command is for.
  CheckCurrentDB();
  TOrvaCDS& ds = *DBListCDS();
  // The field is fetched once and reads from whichever row is current. The new version is stored
  // through it at the end, so the selection must not move in between.
  TField* version = ds.FieldByName(QStringLiteral("dbl_Version"));
  if (version->IsNull())
    throw Exception(u(SDBNotOfThisProgram));
  const int v = version->AsInteger();
  const int prog = ProgSpec.ProgVersion;
  // A newer database is no case for the upgrade: the program must be newer.
  if (v > prog)
    throw Exception(u(SDBNewer) + QStringLiteral("\r") + FormatV(u(SDBVersion), v) + QStringLiteral("\r") +
                    FormatV(u(SProgVersionLine), prog));
  const QString dbName = CurrentDBName();
  // At this version an earlier build may have left the schema short of
  // what the scripts make; the server tells.
  if (v == prog) {
    // Reached when the versions are equal. The server's Stale flag decides: unset, the user is
    // told that no upgrade is needed and the command ends; set, it goes on as it would for an
    // older database.
    TUpgradeAnswer state;
    RunServerStep(QString(), [&] { state = Admin().UpgradeState(dbName); });
    if (!state.Stale) {
      ShowMessageDlg(u(SUpgradeNotNeeded), mtInformation, MsgBtn(mbOK));
      return;
    }
  }
  // Asked for only now, so that the refusals and the notice above are given without it.
  CheckAdministrator();
  const QString company = ds.FieldByName(QStringLiteral("dbl_CompanyName"))->AsString();
  if (ShowMessageDlg(FormatV(u(SUpgradeQuestion), company, dbName, v, prog), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  TUpgradeAnswer answer;
  // False means that the user declined a question or the server reported an abort. The row then
  // keeps its old version.
  if (!runUpgrade(dbName, answer))
    return;
  ds.Edit();
  try {
    // The version is the one the server reports, not the program's own number.
    version->SetValue(answer.Version);
    ds.Post();
  } catch (...) {
    ds.Cancel();
    throw;
  }
  if (!answer.Warning.isEmpty())
    ShowMessageDlg(answer.Warning, mtWarning, MsgBtn(mbOK));
}

// Sends the same request again and again, each time with more consent, until the server has
// nothing left to ask. goOn holds one bit for each convertor the user agreed to, ignoreSpace the
// consent to go on in spite of the space warning. Returns false when the user declines or the
// server aborts.
bool TVivURAdminMainForm::runUpgrade(const QString& dbName, TUpgradeAnswer& answer) {
  int goOn = 0;
  bool ignoreSpace = false;
  for (;;) {
    RunServerStep(QString(), [&] {
      // Handles the pending window messages, so that a question box just closed can disappear from
      // the screen before the request blocks this thread.
      ProcessMessages();
      answer = Admin().Upgrade(dbName, goOn, ignoreSpace);
    });
    // Asked once at most. After consent a repeated warning is passed over, which keeps the loop
    // from asking forever.
    if (!answer.SpaceWarning.isEmpty() && !ignoreSpace) {
      if (ShowMessageDlg(answer.SpaceWarning, mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
        return false;
      ignoreSpace = true;
      continue;
    }
    if (!answer.Question.isEmpty()) {
      // Convertor 3 gives 1 << 3 = 8. A number below 0 or above 30 has no usable bit in the int
      // and gives 0, which is refused below.
      const int bit = answer.Convertor >= 0 && answer.Convertor < 31 ? 1 << answer.Convertor : 0;
      // Each convertor is asked about once; the same question again is the
      // server's fault, not the user's to answer forever.
      if (bit == 0 || (goOn & bit))
        throw Exception(QStringLiteral("Sys Error: the upgrade asked again about convertor %1").arg(answer.Convertor));
      if (ShowMessageDlg(answer.Question, mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
        return false;
      // Consents add up: after convertor 3 (8) and then convertor 0 (1) the next request carries
      // 9.
      goOn |= bit;
      continue;
    }
    // The memos are shown for an aborted upgrade too, before the result is returned.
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
  // The engine's check first: every fault it reports is an error.
  RunServerStep(u(SCheckDBFailed), [&] {
    QVector<TUpgradeMemo> memos;
    const TDBCheckReport report = Admin().Check(dbName, memos);
    // Thrown inside the step, the errors take the same path as a failed request, and the schema
    // check further down is not reached. A note, by contrast, is shown and the check goes on.
    if (!report.Errors.isEmpty())
      throw Exception(report.Errors.join(QLatin1Char('\r')));
    if (!report.Note.isEmpty())
      ShowMessageDlg(report.Note, mtInformation, MsgBtn(mbOK));
  });
  TSchemaCheckAnswer answer;
  RunServerStep(u(SCheckDBFailed), [&] { answer = Admin().CheckSchema(dbName); });
  if (!answer.Missing.isEmpty())
    ShowMemoDlg(nullptr, u(SErrCaption), u(SSchemaIncomplete), answer.Missing);
  for (const TUpgradeMemo& memo : answer.Memos)
    ShowMemoDlg(nullptr, memo.Caption, memo.Line, memo.Text);
  // The closing message is for a clean schema answer alone; a missing part or a memo has already
  // been shown in its own window.
  if (answer.Missing.isEmpty() && answer.Memos.isEmpty())
    ShowMessageDlg(u(SCheckDBDone), mtInformation, MsgBtn(mbOK));
}

// ---- which databases exist ----

bool TVivURAdminMainForm::listed(const QString& dbName) {
  TOrvaCDS& ds = *DBListCDS();
  // Callers go on working with the selected database after the search, so the row is put back
  // whether or not the name was found.
  const int current = ds.RecNo();
  bool found = false;
  // The comparison ignores case: a list that holds Shop already has shop.
  for (ds.First(); !ds.Eof() && !found; ds.Next())
    found = ds.FieldByName(QStringLiteral("dbl_DBName"))->AsString().compare(dbName, Qt::CaseInsensitive) == 0;
  if (ds.RecordCount() > 0)
    ds.SetRecNo(current);
  return found;
}

// Closes the gap that a removed row leaves in the numbers: 1, 2, 4 becomes 1, 2, 3.
void TVivURAdminMainForm::renumberRows() {
  TOrvaCDS& ds = *DBListCDS();
  const int current = ds.RecNo();
  int n = 0;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    ds.Edit();
    ds.FieldByName(QStringLiteral("dbl_OrderNum"))->SetValue(++n);
    ds.Post();
  }
  // The kept position is limited to the last row: position 4 in a list of three goes to 3. An
  // empty list is left alone.
  if (ds.RecordCount() > 0)
    ds.SetRecNo(std::min(current, ds.RecordCount()));
}

// Serves both the attach command and the new database, which has no file yet and passes an empty
// name.
bool TVivURAdminMainForm::ExecAttachDBDlg(const QString& prefix, const QString& fileName, QString& namePart) {
  QString dataDir;
  GetDataDir(dataDir);
  return TAttachDBDlg::Execute(prefix, fileName, namePart, dataDir);
}

bool TVivURAdminMainForm::ExecChangeDBNameDlg(const QString& prefix, QString& namePart) {
  return TChangeDBNameDlg::Execute(prefix, namePart);
}

QString TVivURAdminMainForm::SelectDBFile() {
  return QFileDialog::getOpenFileName(nullptr, u(SSelectDBFileTitle), QDir::homePath(), u(SDBFileFilter));
}

void TVivURAdminMainForm::mi_NewDatabaseClick(TObject*) {
  CheckServer(true);
  CheckAdministrator();
  CheckZeroDBPresent();
  QString prefix;
  GetDBNamePrefix(prefix);
  // Embedded, the bare prefix is the whole name and the loop below runs once. Stand-alone, each
  // round puts the part the user typed behind the prefix.
  QString name = prefix;
  // Stand-alone the server keeps several systems: the user names the new
  // one after the prefix.
  for (;;) {
    if (!Embedded) {
      QString part;
      if (!ExecAttachDBDlg(prefix, QString(), part))
        return;
      name = prefix + part;
    }
    // The list in the window is looked at first. A name it lacks is then put to the server, which
    // may know of a database or a file that the list does not show.
    bool dup = listed(name);
    QString conflict;
    if (!dup)
      RunServerStep(u(SNewDBFailed), [&] { Admin().CheckNewDatabase(name, dup, conflict); });
    if (dup && Embedded) {
      // The program keeps one local system, made at its first start: what
      // is left to do is editing its particulars.
      if (ShowMessageDlg(u(SLocalSystemExists), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes)
        mi_EditSysInfClick(nullptr);
      return;
    }
    if (dup) {
      ShowMessageDlg(u(SDuplicateDBName), mtError, MsgBtn(mbOK));
      // Back to the name dialog. A conflicting file, further down, ends the command with an error
      // instead.
      continue;
    }
    if (!conflict.isEmpty())
      throw Exception(FormatV(u(SNewDBFileExists), conflict));
    break;
  }
  TSysInfRec rec;
  InitDefaultSysInf(rec);
  QString base;
  // The new database does not exist yet, so the dialog is given the base database to read from,
  // which is one reason for the check at the start.
  GetZeroDBName(base);
  if (!ExecSysInfDlg(rec, base))
    return;
  // The database is made after the particulars are accepted; cancelling the dialog leaves nothing
  // behind on the server.
  RunServerStep(u(SNewDBFailed), [&] { Admin().NewDatabase(name, rec); });
  LoadDBList();
  ShowMessageDlg(u(SNewDBDone), mtInformation, MsgBtn(mbOK));
}

void TVivURAdminMainForm::mi_CreateZeroDBClick(TObject*) {
  CheckServer(true);
  CheckAdministrator();
  if (ShowMessageDlg(u(SInstallZeroDBQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  RunServerStep(u(SInstallZeroDBFailed), [&] { InstallZeroDB(); });
  // Set only after the step has succeeded. CheckZeroDBPresent guards the commands that need the
  // base database.
  ZeroDBPresent = true;
  ShowMessageDlg(u(SInstallZeroDBDone), mtInformation, MsgBtn(mbOK));
}

void TVivURAdminMainForm::mi_DeleteZeroDBClick(TObject*) {
  // Ctrl held down while the command is chosen asks for the files to be deleted; without it the
  // database is detached. The question that follows differs accordingly.
  DropDatabase(true, QApplication::keyboardModifiers() & Qt::ControlModifier);
}

void TVivURAdminMainForm::mi_DetachDatabaseClick(TObject*) {
  // True means that the row has left the list, so the numbers behind it are made continuous again.
  if (DropDatabase(false, QApplication::keyboardModifiers() & Qt::ControlModifier))
    renumberRows();
}

// Shared by the two commands for detaching and for removing the base database. False means that
// the user declined; a failure leaves by an exception, and the list and the flag are then
// unchanged.
bool TVivURAdminMainForm::DropDatabase(bool zeroDB, bool withFiles) {
  // The base database is named by GetZeroDBName and not by the selected row, so no selection is
  // needed for it.
  if (!zeroDB)
    CheckCurrentDB();
  CheckServer(true);
  CheckAdministrator();
  QString name;
  if (zeroDB) {
    CheckZeroDBPresent();
    GetZeroDBName(name);
  } else {
    name = CurrentDBName();
    QString users;
    // The users are asked about for an ordinary database only, and the warning appears only when
    // somebody is working in it.
    if (GetDBUsers(name, users) > 0 && !ShowUserListWarning(users, u(SDropCaption)))
      return false;
  }
  if (ShowMessageDlg(FormatV(u(withFiles ? SDropFilesQuestion : SDropQuestion), name), mtWarning,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return false;
  // Filled by a detach alone. After a deletion it stays empty, and the message telling where the
  // database went is left out.
  QString where;
  if (withFiles)
    RunServerStep(u(SDropFilesFailed), [&] { DropDatabaseFiles(name); });
  else
    RunServerStep(u(SDetachFailed), [&] { where = Admin().Detach(name); });
  if (zeroDB)
    ZeroDBPresent = false;
  else
    DBListCDS()->Delete();
  if (!where.isEmpty())
    ShowMessageDlg(FormatV(u(SDetachedWhere), where), mtInformation, MsgBtn(mbOK));
  return true;
}

void TVivURAdminMainForm::mi_AttachDatabaseClick(TObject*) {
  CheckServer(true);
  CheckAdministrator();
  CheckZeroDBPresent();
  QString prefix;
  GetDBNamePrefix(prefix);
  // The embedded window has one fixed name, the prefix. When that is taken no choice of file could
  // help, so the command stops before asking for one.
  if (Embedded && listed(prefix)) {
    ShowMessageDlg(u(SDuplicateDBName), mtError, MsgBtn(mbOK));
    return;
  }
  // A PostgreSQL server lists its own detached databases; a file of this
  // computer goes to an SQLite data folder.
  if (EngineName == QLatin1String("PostgreSQL")) {
    QStringList detached;
    RunServerStep(QString(), [&] { detached = Admin().Detached(); });
    QString chosen, part;
    for (;;) {
      // The dialog gives back both the detached database and the new name part. A name already in
      // the list brings the dialog up again with the former choices still in the variables.
      if (!TAttachDBDlg::ExecuteDetached(prefix, detached, chosen, part))
        return;
      if (!listed(prefix + part))
        break;
      ShowMessageDlg(u(SDuplicateDBName), mtError, MsgBtn(mbOK));
    }
    RunServerStep(FormatV(u(SAttachFailed), chosen), [&] { Admin().AttachDetached(chosen, prefix + part); });
    LoadDBList();
    // The rest of the method deals with a file of this computer and does not apply to this engine.
    return;
  }
  const QString file = SelectDBFile();
  if (file.isEmpty())
    return;
  // The proposed part: the file's name after the prefix.
  QString part = QFileInfo(file).completeBaseName();
  // With the prefix Co, the file CoShop.db proposes Shop and coshop.db proposes shop. A file
  // without the prefix proposes nothing.
  part = part.startsWith(prefix, Qt::CaseInsensitive) ? part.mid(prefix.size()) : QString();
  QString name = prefix;
  for (;;) {
    // Embedded, the user is not asked and the name stays the prefix.
    if (!Embedded) {
      if (!ExecAttachDBDlg(prefix, file, part))
        return;
      name = prefix + part;
    }
    if (!listed(name))
      break;
    ShowMessageDlg(u(SDuplicateDBName), mtError, MsgBtn(mbOK));
    // With a fixed name another round would meet the same duplicate without end.
    if (Embedded)
      return;
  }
  RunServerStep(FormatV(u(SAttachFailed), file), [&] {
    QFile data(file);
    if (!data.open(QIODevice::ReadOnly))
      throw Exception(data.errorString());
    // Its log, when it has one, holds what the file may still lack.
    QFile wal(file + QStringLiteral("-wal"));
    // The log is optional: a missing file, or one that cannot be opened, gives empty bytes and the
    // attach goes on. The main file, by contrast, has to open.
    const QByteArray log = wal.open(QIODevice::ReadOnly) ? wal.readAll() : QByteArray();
    // Both files travel as bytes read whole into memory, since the server takes contents here and
    // not a path on this computer.
    Admin().AttachFile(name, data.readAll(), log);
  });
  LoadDBList();
}

void TVivURAdminMainForm::mi_ChangeDBNameClick(TObject*) {
  CheckServer(true);
  CheckCurrentDB(TCurrentDBCheck::Version);
  CheckAdministrator();
  CheckZeroDBPresent();
  QString prefix;
  GetDBNamePrefix(prefix);
  const QString oldName = CurrentDBName();
  // The part that can be edited is what follows the prefix: with the prefix Co, CoShop gives Shop.
  // This relies on the name starting with the prefix.
  QString part = oldName.mid(prefix.size());
  QString users;
  // Asked once, before the loop, so that a second try after a duplicate name does not repeat the
  // warning.
  if (GetDBUsers(oldName, users) > 0 && !ShowUserListWarning(users, mi_ChangeDBName->Caption()))
    return;
  for (;;) {
    if (!ExecChangeDBNameDlg(prefix, part))
      return;
    const QString name = prefix + part;
    // The old name is still in the list and would count as a duplicate of itself. Leaving it out
    // lets a change of case alone, such as Coshop to CoShop, go through.
    if (name.compare(oldName, Qt::CaseInsensitive) != 0 && listed(name)) {
      ShowMessageDlg(u(SDuplicateDBName), mtError, MsgBtn(mbOK));
      continue;
    }
    RunServerStep(u(SRenameFailed), [&] { Admin().Rename(oldName, name); });
    break;
  }
  LoadDBList();
}

void TVivURAdminMainForm::mi_ReindexDBClick(TObject*) {
  CheckServer(true);
  CheckCurrentDB(TCurrentDBCheck::Version);
  CheckAdministrator();
  const QString dbName = CurrentDBName();
  const QString company = DBListCDS()->FieldByName(QStringLiteral("dbl_CompanyName"))->AsString();
  if (ShowMessageDlg(FormatV(u(SReindexQuestion), company, dbName), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  QString users;
  if (GetDBUsers(dbName, users) > 0 && !ShowUserListWarning(users, u(SReindexCaption)))
    return;
  // The database is closed to its users while the work runs, which is why they were listed in the
  // warning just before.
  RunWithDatabaseClosed(dbName, u(SReindexFailed), [&] { Admin().Reindex(dbName); });
}

void TVivURAdminMainForm::mi_DBStatClick(TObject*) {
  CheckServer(true);
  CheckCurrentDB(TCurrentDBCheck::Version);
  CheckAdministrator();
  const QString dbName = CurrentDBName();
  const QString company = DBListCDS()->FieldByName(QStringLiteral("dbl_CompanyName"))->AsString();
  // The whole dialog runs inside the step, so an error in a request it makes while open is handled
  // like that of any other step.
  RunServerStep(QString(), [&] { ShowDBStatDlg(Admin(), company, dbName); });
}

void TVivURAdminMainForm::mi_DeleteArtsClick(TObject*) {
  CheckServer(true);
  CheckCurrentDB(TCurrentDBCheck::Version);
  CheckAdministrator();
  const QString dbName = CurrentDBName();
  int yearIndex = -1;
  // The dialog sets yearIndex, which tells the server how far the deletion goes; leaving it by any
  // other way than acceptance ends the command.
  if (!ShowArtDelDlg(Admin(), dbName, yearIndex))
    return;
  RunServerStep(u(SDeleteDocumentsFailed), [&] {
    TDocumentRange range;
    Admin().DeleteDocuments(dbName, yearIndex, range);
  });
  // Read again before the message, so that the list behind it already shows the database as it is
  // after the deletion.
  RefreshDBListRow();
  ShowMessageDlg(u(SDocumentsDeleted), mtInformation, MsgBtn(mbOK));
}

void TVivURAdminMainForm::RunWithDatabaseClosed(const QString& dbName, const QString& operationMessage,
                                                const std::function<void()>& step) {
  // The application server closes the database before and opens it after,
  // also when the work fails.
  MarkDatabase(dbName, false);
  struct Reopen {
    TVivURAdminMainForm* f;
    QString name;
    ~Reopen() {
      // The destructor may run while an exception of the step is on its way, and one leaving a
      // destructor ends the program. A failed reopening is therefore dropped here and the error of
      // the step is what the user sees.
      try {
        f->MarkDatabase(name, true);
      } catch (...) {
      }
    }
  } reopen{this, dbName};
  RunServerStep(operationMessage, step);
}

// ---- backup and restore ----

namespace {

inline constexpr char SBackupFilter[] = "فايلهاي پشتيبان اروا (*.obk)";
inline constexpr char SBackupFileTitle[] = "تعيين فايل پشتيبان";
inline constexpr char SBackupOnNetwork[] =
    "فايل پشتيبان نبايد بر روي يك محل به اشتراك گذاشته شده در شبكه قرار داشته باشد.\rنام فايل در شبكه: %s";
inline constexpr char SBackupFailed[] = "خطا حين تهيه پشتيبان";
inline constexpr char SIdentifyFailed[] = "خطا حين شناسايي يك پشتيبان";
inline constexpr char SVerifyFailed[] = "خطا حين آزمايش صحت پشتيبان";
inline constexpr char SRestoreFailed[] = "خطا حين بازيابي پشتيبان";
inline constexpr char SBackupNameInFolder[] = "نام فايل پشتيبان در پوشه پشتيبانهاي سرور";
inline constexpr char SNotThisProgramsDB[] = "سيستم اطلاعاتي تحت مكاننما مربوط به اين نرمافزار نيست يا خراب شده است.";
inline constexpr char SRefreshFailed[] = "خطا حين بازخواني تعاريف سيستم اطلاعاتي از پايگاه پايه";
inline constexpr char SRefreshDone[] = "بازخواني تعاريف سيستم اطلاعاتي از پايگاه پايه سيستم، به پايان رسيد.";
inline constexpr char SRefreshQuestion[] = "تاييد بازخواني تعاريف سيستم اطلاعاتي از پايگاه پايه سيستم.";
inline constexpr char SRefreshShadowQuestion[] = "تاييد بازخواني تعاريف سيستم اطلاعاتي از پايگاه پايه (Shadow) سيستم.";
inline constexpr char SRefreshOverwriteWarning[] =
    "توجه: اينکار منجر به حذف اصلاحات انجام شده برروي تعاريف پايه  (پيشفرضهاي اروا) در اين سيستم اطلاعاتي ميگردد.";
// Indexed by the mode of SelectBackupFile: 0 to identify, 1 to verify, 2 to restore. Mode 3, a new
// backup, lies outside the array and has SBackupFileTitle, so it must be tested before the array
// is used.
const char* const kIdentifyTitles[] = {"انتخاب فايل پشتيبان براي شناسايي", "انتخاب فايل پشتيبان براي آزمايش صحت",
                                       "انتخاب فايل پشتيبان براي بازيابي"};

// Frees a dialog at the end of the scope, by whichever way it is left. It is declared right after
// the creation so that nothing can throw in between.
template <typename D>
struct FreeDlg {
  D* d;
  ~FreeDlg() { d->Free(); }
};

}  // namespace

// Mode 3 chooses a file to write, modes 0 to 2 one to read. An empty result means that the user
// cancelled, and each caller stops on it.
QString TVivURAdminMainForm::SelectBackupFile(int mode) {
  QString file;
  if (!Embedded) {
    // The server writes and reads its own folder: a plain name.
    if (!InputFileNameDlg(u(mode == 3 ? SBackupFileTitle : kIdentifyTitles[mode]), u(SBackupNameInFolder), file))
      return QString();
    // A name made of spaces alone comes out empty and so counts as cancelled.
    return file.trimmed();
  }
  const QString filter = u(SBackupFilter);
  file = mode == 3 ? QFileDialog::getSaveFileName(nullptr, u(SBackupFileTitle), QDir::homePath(), filter)
                   : QFileDialog::getOpenFileName(nullptr, u(kIdentifyTitles[mode]), QDir::homePath(), filter);
  if (file.isEmpty())
    return file;
  // Only a name without a suffix is completed: Books becomes Books.obk, while Books.old stays as
  // typed.
  if (mode == 3 && QFileInfo(file).suffix().isEmpty())
    file += QStringLiteral(".obk");
  // Tested for reading and writing alike, after the name is complete, so that the message shows
  // the full one.
  if (DriveKindOf(file) == dkNetwork)
    throw Exception(FormatV(u(SBackupOnNetwork), file));
  return file;
}

void TVivURAdminMainForm::BackupDatabase(const QString& dbName, const QString& file, const TBackupRequest& request) {
  Admin().Backup(dbName, file, request);
}

void TVivURAdminMainForm::DropDatabaseFiles(const QString& dbName) { Admin().Drop(dbName); }

void TVivURAdminMainForm::InstallZeroDB() { Admin().InstallBase(); }

bool TVivURAdminMainForm::ExecBackupDlg(TBackupRequest& request) {
  auto* dlg = Create<TBackupDlg>(nullptr);
  FreeDlg<TBackupDlg> free{dlg};
  if (dlg->ShowModal() != mrOk)
    return false;
  // Copied out while the dialog still lives. On cancel the caller's request is left as it was.
  request = dlg->Request();
  return true;
}

bool TVivURAdminMainForm::ExecBackupIdentifyDlg(const TBackupIdentity& id, int mode, const QString& file,
                                                QString& password) {
  auto* dlg = Create<TBackupIdentifyDlg>(nullptr);
  FreeDlg<TBackupIdentifyDlg> free{dlg};
  dlg->Fill(id, mode, file);
  if (dlg->ShowModal() != mrYes)
    return false;
  // The password is taken only on Yes; otherwise the caller's string is not touched.
  password = dlg->edt_Password->GetText();
  return true;
}

// The common first half of identify, verify and restore: choose a file, let the server read its
// identity, show that to the user. True means that the user answered Yes, and file and password
// are then ready for the operation.
bool TVivURAdminMainForm::IdentifyBackupFile(int mode, QString& file, QString& password) {
  file = SelectBackupFile(mode);
  if (file.isEmpty())
    return false;
  // The server is also told which database is selected. An empty list has none and sends an empty
  // name, so a backup can be identified without any database.
  const QString current = DBListCDS()->RecordCount() > 0 ? CurrentDBName() : QString();
  TBackupIdentity id;
  RunServerStep(u(SIdentifyFailed), [&] { id = Admin().IdentifyBackup(file, current); });
  return ExecBackupIdentifyDlg(id, mode, file, password);
}

void TVivURAdminMainForm::mi_BackupClick(TObject*) {
  CheckServer(true);
  CheckCurrentDB(TCurrentDBCheck::Version);
  CheckAdministrator();
  const QString dbName = CurrentDBName();
  const QString file = SelectBackupFile(3);
  // The file is chosen before the options, so cancelling here spares the user the second dialog.
  if (file.isEmpty())
    return;
  TBackupRequest request;
  if (!ExecBackupDlg(request))
    return;
  RunServerStep(u(SBackupFailed), [&] { BackupDatabase(dbName, file, request); });
  ShowMessageDlg(u(SBackupDone), mtInformation, MsgBtn(mbOK));
}

void TVivURAdminMainForm::mi_IdentifyBackupClick(TObject*) {
  // Identifying changes nothing on the server, so neither a selected database nor the
  // administrator is asked for.
  CheckServer(true);
  QString file, password;
  // Showing the identity is the whole command, so the result, file and password are not used
  // further.
  IdentifyBackupFile(0, file, password);
}

void TVivURAdminMainForm::mi_VerifyBackupClick(TObject*) {
  CheckServer(true);
  QString file, password;
  if (!IdentifyBackupFile(1, file, password))
    return;
  RunServerStep(u(SVerifyFailed), [&] { Admin().VerifyBackup(file, password); });
  ShowMessageDlg(u(SVerifyBackupDone), mtInformation, MsgBtn(mbOK));
}

void TVivURAdminMainForm::mi_RestoreClick(TObject*) {
  CheckCurrentDB();
  // The restore goes over an existing database of this program. Its version does not matter, as
  // the backup replaces the contents, but a row without any version is refused.
  if (DBListCDS()->FieldByName(QStringLiteral("dbl_Version"))->IsNull())
    throw Exception(u(SNotThisProgramsDB));
  CheckServer(true);
  CheckAdministrator();
  const QString dbName = CurrentDBName();
  QString users;
  // The warning comes before the choice of the file, so the user can give up while the others go
  // on working undisturbed.
  if (GetDBUsers(dbName, users) > 0 && !ShowUserListWarning(users, u(SRestoreCaption)))
    return;
  QString file, password;
  if (!IdentifyBackupFile(2, file, password))
    return;
  // No more questions are asked from here on, so the database stays closed just for the time of
  // the restore.
  RunWithDatabaseClosed(dbName, u(SRestoreFailed), [&] { Admin().Restore(dbName, file, password); });
  ShowMessageDlg(u(SRestoreDone), mtInformation, MsgBtn(mbOK));
  // The row has to be read again before the upgrade is offered: mi_UpgradeDatabaseClick takes the
  // version from the list and would otherwise judge by the one from before the restore.
  RefreshDBListRow();
  // An older backup is offered the upgrade.
  if (Admin().UpgradeState(dbName).Version < ServerSchema::DatabaseVersion)
    mi_UpgradeDatabaseClick(nullptr);
}

bool TVivURAdminMainForm::ExecRefreshDefDlg(bool shadow) {
  auto* dlg = Create<TRefreshDefDlg>(nullptr);
  FreeDlg<TRefreshDefDlg> free{dlg};
  if (shadow)
    dlg->SetCaption(dlg->Caption() + QStringLiteral(" - Shadow"));
  // The dialog opens with the choice kept from the last time, or with the one mi_RefreshDefsClick
  // set for the first.
  dlg->SetOptions(DBListCDS()->FieldByName(QStringLiteral("dbl_CompanyName"))->AsString(), RefreshOptions);
  if (dlg->ShowModal() != mrOk)
    return false;
  // Kept in the window for the confirmation, the request and the next opening of the dialog.
  // Cancelling leaves the former choice in place.
  RefreshOptions = dlg->GetOptions();
  return true;
}

bool TVivURAdminMainForm::ConfirmRefreshDefinitions(bool shadow) {
  QString question =
      u(shadow ? SRefreshShadowQuestion : SRefreshQuestion) + QStringLiteral("\r\r") +
      FormatV(u(SRefreshCompany), DBListCDS()->FieldByName(QStringLiteral("dbl_CompanyName"))->AsString());
  // The value 1 stands for insertion alone. With any other the question also warns that changes
  // made to the base definitions in this database will be lost.
  if (RefreshOptions != 1)
    question += QStringLiteral("\r\r") + u(SRefreshOverwriteWarning);
  return ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

void TVivURAdminMainForm::mi_RefreshDefsClick(TObject*) {
  // Read before any box opens, since the user may have let go of Ctrl by the time the checks are
  // done.
  const bool shadow = QApplication::keyboardModifiers() & Qt::ControlModifier;
  CheckServer(true);
  CheckCurrentDB(TCurrentDBCheck::Version);
  CheckAdministrator();
  // The shadow refresh draws on the shadow base, so the ordinary base database need not be there.
  if (!shadow)
    CheckZeroDBPresent();
  // Set to true on every run, so a value left from an earlier one has no effect.
  RefreshInstancesToo = true;
  // The first refresh after the window opened offers the insertion only.
  if (RefreshOptions == 0)
    RefreshOptions = 1;
  if (!ExecRefreshDefDlg(shadow) || !ConfirmRefreshDefinitions(shadow))
    return;
  const QString dbName = CurrentDBName();
  // The insertion bit is added whatever was chosen: options 2 are sent as 3, while 1 stays 1.
  RunServerStep(u(SRefreshFailed),
                [&] { Admin().RefreshDefinitions(dbName, RefreshOptions | 1, RefreshInstancesToo, shadow); });
  ShowMessageDlg(u(SRefreshDone), mtInformation, MsgBtn(mbOK));
}

// ---- opening ----

void ShowAccAdminWindow(IAppServer& localServer) {
  auto* form = Create<TVivURAdminMainForm>(nullptr, TAdminMode::Embedded);
  // Frees the window on each way out, including the early return below and an exception from the
  // checks.
  struct Free {
    TVivURAdminMainForm* f;
    ~Free() { f->Free(); }
  } free{form};
  // Set before the start-up checks, so that they already find the server. Only the address is
  // kept, so the server must outlive this call; the modal show keeps the window within it.
  form->LocalServer = &localServer;
  int result = 0;
  form->RunStartUpChecks(result);
  // With a fatal flag the window is freed without having been shown.
  if (result & StartUpFatalFlags)
    return;
  form->ShowModal();
}

void RegisterAccAdminWindow(std::function<IAppServer&()> localServer) {
  // The function that supplies the server is called each time the command runs, not at
  // registration, so the server need not exist yet when the command is registered.
  RegisterMainCommand(QStringLiteral("TVivURAdminMainForm"),
                      [localServer = std::move(localServer)] { ShowAccAdminWindow(localServer()); });
}

int RunStandAloneAdmin() {
  auto* form = Create<TVivURAdminMainForm>(nullptr, TAdminMode::StandAlone);
  // The window is the program: closing it ends the program.
  form->OnClose = [](TObject*, TCloseAction& action) {
    // Hiding leaves the object alive. It is still read after the event loop and freed there, so
    // freeing it on close would leave a dangling pointer.
    action = caHide;
    // The exit is posted to the event loop, so it takes place after the handling of the close has
    // finished.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  };
  form->Show();
  int code = QApplication::exec();
  // A failed start-up must not look like success to whoever started the program, so 0 becomes 1; a
  // code that already tells of an error is kept.
  if (form->StartUpFailed && code == 0)
    code = 1;
  form->Free();
  return code;
}
