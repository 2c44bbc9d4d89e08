/*
 * Provides the dialogs that collect the settings of a new backup, show what a backup says about
 * itself before a verify or restore, and choose the options of a definitions refresh. They only
 * gather and check input; the caller does the work with the results. For the identify dialog, Fill
 * must run before it is shown: it reads the header's description into fields, from which
 * UpdateRestrictions decides whether the backup is restorable, and FormCloseQuery relies on that
 * when the user says yes. The base class builds the common rows and leaves the program's own ones
 * to ShowDescriptionRows in the derived dialog.
 */
#include "admin/ui/BackupDlgs.h"

#include "admin/ui/AdminForms.h"
#include "client/OrvaUtils.h"
#include "client/ui/MessageDlg.h"
#include "core/SolarDate.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ValEdit.h"

#include <QFontMetrics>

// The names given here tie the fields and handlers to the components of the form text; a component
// renamed there must be renamed here too.
VIVUR_DEFINE_CLASS(TBackupDlg, TForm, CreatableFactory<TBackupDlg>(), [](TClassBuilder<TBackupDlg>& b) {
  b.MemberField("lbl_Name", &TBackupDlg::lbl_Name);
  b.MemberField("lbl_Password", &TBackupDlg::lbl_Password);
  b.MemberField("lbl_repeatPassword", &TBackupDlg::lbl_repeatPassword);
  b.MemberField("edt_Name", &TBackupDlg::edt_Name);
  b.MemberField("edt_Password", &TBackupDlg::edt_Password);
  b.MemberField("edt_RepeatPassword", &TBackupDlg::edt_RepeatPassword);
  b.MemberField("cb_SeverNameSence", &TBackupDlg::cb_SeverNameSence);
  b.MemberField("cb_PasswordProtected", &TBackupDlg::cb_PasswordProtected);
  b.MemberField("btn_OK", &TBackupDlg::btn_OK);
  b.MemberField("btn_Cancel", &TBackupDlg::btn_Cancel);
  b.Method("cb_PasswordProtectedClick", &TBackupDlg::cb_PasswordProtectedClick);
  b.Method("btn_OKClick", &TBackupDlg::btn_OKClick);
})

VIVUR_DEFINE_CLASS(TBaseBackupIdentifyDlg, TForm, CreatableFactory<TBaseBackupIdentifyDlg>(),
                   [](TClassBuilder<TBaseBackupIdentifyDlg>& b) {
                     using D = TBaseBackupIdentifyDlg;
                     b.MemberField("pnl_Top", &D::pnl_Top);
                     b.MemberField("pnl_Bottom", &D::pnl_Bottom);
                     b.MemberField("pnl_Restore", &D::pnl_Restore);
                     b.MemberField("pnl_Password", &D::pnl_Password);
                     b.MemberField("pnl_Mismatch", &D::pnl_Mismatch);
                     b.MemberField("ValueList", &D::ValueList);
                     b.MemberField("lbl_ConfirmRestore", &D::lbl_ConfirmRestore);
                     b.MemberField("lbl_Password", &D::lbl_Password);
                     b.MemberField("lbl_Mismatch", &D::lbl_Mismatch);
                     b.MemberField("edt_Password", &D::edt_Password);
                     b.MemberField("btn_OK", &D::btn_OK);
                     b.MemberField("btn_Yes", &D::btn_Yes);
                     b.MemberField("btn_No", &D::btn_No);
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                   })

VIVUR_DEFINE_CLASS(TBackupIdentifyDlg, TBaseBackupIdentifyDlg, CreatableFactory<TBackupIdentifyDlg>(),
                   [](TClassBuilder<TBackupIdentifyDlg>&) {})

VIVUR_DEFINE_CLASS(TRefreshDefDlg, TForm, CreatableFactory<TRefreshDefDlg>(), [](TClassBuilder<TRefreshDefDlg>& b) {
  b.MemberField("lbl_Msg", &TRefreshDefDlg::lbl_Msg);
  b.MemberField("lbl_CoName", &TRefreshDefDlg::lbl_CoName);
  b.MemberField("gb_Options", &TRefreshDefDlg::gb_Options);
  b.MemberField("cb_Add", &TRefreshDefDlg::cb_Add);
  b.MemberField("cb_ModifyZfd", &TRefreshDefDlg::cb_ModifyZfd);
  b.MemberField("cb_ModifyMD", &TRefreshDefDlg::cb_ModifyMD);
  b.MemberField("cb_ModifyGenZpd", &TRefreshDefDlg::cb_ModifyGenZpd);
  b.MemberField("cb_ModifyZpd", &TRefreshDefDlg::cb_ModifyZpd);
  b.MemberField("btn_OK", &TRefreshDefDlg::btn_OK);
  b.MemberField("btn_Cancel", &TRefreshDefDlg::btn_Cancel);
  b.Method("btn_OKClick", &TRefreshDefDlg::btn_OKClick);
})

namespace {

// The left-to-right mark that keeps a Latin text in its order.
const QChar kLRM(0x200E);

// Gives -1 for a missing line as well as for one that is not a number, so callers need to test for
// one value only.
int intLine(const QString& description, const char* key) {
  bool ok = false;
  const int n = BackupDescriptionValue(description, QString::fromLatin1(key)).toInt(&ok);
  return ok ? n : -1;
}

}  // namespace

// An id that is not listed, including the -1 of a description without one, gets the default name.
QString BackupAppName(int progId) {
  switch (progId) {
    case 1: return u(SThisAppName);
    case 2: return QStringLiteral("حقوق و دستمزد اروا");
    case 3: return QStringLiteral("انبار و فروش اروا");
    case 4: return QStringLiteral("اتوماسيون اداري اروا");
    default: return QStringLiteral("Unknown Application");
  }
}

// ---- TBackupDlg ----

QStringList TBackupDlg::DfmResources() const { return {AdminFormText("TBackupDlg")}; }

void TBackupDlg::cb_PasswordProtectedClick(TObject*) {
  const bool on = cb_PasswordProtected->Checked();
  for (TControl* c : std::initializer_list<TControl*>{lbl_Password, edt_Password, lbl_repeatPassword, edt_RepeatPassword})
    c->SetEnabled(on);
}

// Sets the modal result only when the checks pass; a return before that leaves the dialog open.
// The password boxes are not looked at while protection is off.
void TBackupDlg::btn_OKClick(TObject*) {
  if (cb_PasswordProtected->Checked()) {
    if (edt_Password->GetText().isEmpty()) {
      ShowMessageDlg(u(SPasswordNotSet), mtError, MsgBtn(mbOK));
      return;
    }
    if (edt_Password->GetText() != edt_RepeatPassword->GetText()) {
      ShowMessageDlg(u(SPasswordRepeatDiffers), mtError, MsgBtn(mbOK));
      return;
    }
  }
  SetModalResult(mrOk);
}

TBackupRequest TBackupDlg::Request() const {
  TBackupRequest r;
  r.Title = edt_Name->GetText();
  r.SameServerOnly = cb_SeverNameSence->Checked();
  // Text typed before the protection was unticked stays in the disabled box, so it must not reach
  // the request.
  if (cb_PasswordProtected->Checked())
    r.Password = edt_Password->GetText();
  return r;
}

// ---- TBaseBackupIdentifyDlg ----

QStringList TBaseBackupIdentifyDlg::DfmResources() const { return {AdminFormText("TBaseBackupIdentifyDlg")}; }

// Rows are name=value lines, which Row later finds by name. The name ends at the first equals
// sign, so a key must not contain one, while a value may.
void TBaseBackupIdentifyDlg::AddRow(const QString& key, const QString& value) {
  ValueList->Strings()->Add(key + QLatin1Char('=') + value);
}

QString TBaseBackupIdentifyDlg::Row(const QString& key) const { return ValueList->Values(key); }

// Mode 0 only identifies the backup, 1 verifies it and 2 restores it. The fields are set first
// because UpdateRestrictions and the rows below read them.
void TBaseBackupIdentifyDlg::Fill(const TBackupIdentity& id, int mode, const QString& fileName) {
  const TBackupHeader& h = id.Header;
  const QStringList lines = h.Description.split(QLatin1Char('\r'));
  SameServerOnly = BackupDescriptionValue(h.Description, QStringLiteral("SNS")) == QLatin1String("1");
  PasswordProtected = BackupDescriptionValue(h.Description, QStringLiteral("PWP")) == QLatin1String("1");
  ProgId = intLine(h.Description, "PN");
  DBVersion = intLine(h.Description, "DV");
  Mode = mode;
  ServerDiffers = id.ServerDiffers;
  DatabaseDiffers = id.DatabaseDiffers;
  FileName = fileName;
  BackupDBName = h.DBName;
  // Without this, a second Fill would add its rows below the old ones.
  ValueList->Strings()->Clear();
  // The value column's title is the file, shortened in its middle.
  const QString path = QFontMetrics(ValueList->Font()->ToQFont())
                           .elidedText(fileName, Qt::ElideMiddle, std::max(40, ValueList->Width() / 2 - 4));
  // The path gets half the list's width less 4 pixels, but at least 40: a list 400 wide leaves
  // 196.
  ValueList->TitleCaptions()->SetStrings({QStringLiteral("فايل پشتيبان"), path});
  UpdateRestrictions();
  // One of the two button panels is shown: the bottom one for identifying, the other for verify
  // and restore.
  pnl_Bottom->SetVisible(mode == 0);
  pnl_Restore->SetVisible(mode != 0);
  SetCaption(u(mode == 0 ? SIdentifyCaption : mode == 1 ? SVerifyCaption : SRestoreCaption));
  if (mode != 0)
    lbl_ConfirmRestore->SetCaption(u(mode == 1 ? SVerifyQuestion : SRestoreQuestion));
  const QString app = BackupAppName(ProgId);
  const auto solar = [](const QDateTime& d) {
    // An invalid date gives an empty cell instead of a made-up day.
    return d.isValid() ? SolarDateToStr(DateTimeToSolar(EncodeDate(d.date().year(), d.date().month(), d.date().day())))
                       : QString();
  };
  AddRow(QStringLiteral("عنوان (نام) پشتيبان"), h.Title);
  // A version of -1 means the description had none, so the program's name stands alone.
  AddRow(QStringLiteral("نوع پشتيبان"), DBVersion != -1 ? FormatV(u(SAppVersion), app, DBVersion) : app);
  AddRow(QStringLiteral("نام شرکت"), BackupDescriptionValue(h.Description, QStringLiteral("CN")));
  // The marks on both sides keep a Latin name in order within the right-to-left text.
  AddRow(QStringLiteral("نام پايگاه"), kLRM + h.DBName + kLRM);
  AddRow(QStringLiteral("تاريخ ايجاد پايگاه"), solar(h.Created.startOfDay()));
  // Converted first, so that the day shown is the local one: 22:00 UTC is already 01:30 of the
  // next day in a zone 3.5 hours ahead.
  AddRow(QStringLiteral("تاريخ تهيه پشتيبان"), solar(h.Taken.toLocalTime()));
  AddRow(QStringLiteral("نام رايانه سرور"), h.ServerName);
  // With both limits the two texts are joined by a space, with one only that text appears, and
  // with neither the row says there is no restriction.
  AddRow(
      QStringLiteral("بازيابي"),
      SameServerOnly || PasswordProtected
          ? (SameServerOnly ? u(SSameServerOnly) + (PasswordProtected ? QStringLiteral(" ") : QString()) : QString()) +
                (PasswordProtected ? u(SWithPassword) : QString())
          : u(SNoRestriction));
  ShowDescriptionRows(lines);
  ValueList->RefreshGrid();
}

void TBaseBackupIdentifyDlg::UpdateRestrictions() {
  // A different server matters only when the backup is bound to its own; without that mark,
  // ServerDiffers does not stop a restore.
  Restorable = ProgId == TProgSpec::Current().ProgId && !(SameServerOnly && ServerDiffers);
  pnl_Mismatch->SetVisible(Mode == 2 && !Restorable);
  // Set even while the panel is hidden, since ConfirmRestore shows this caption as its error. If
  // both reasons apply, the other program is the one named.
  lbl_Mismatch->SetCaption(u(ProgId != TProgSpec::Current().ProgId ? SOtherProgramBackup : SOtherServerBackup));
  // A protected backup is read with its password, to verify it as well as
  // to restore it.
  pnl_Password->SetVisible(Mode != 0 && PasswordProtected && Restorable);
  // This holds for verify as well: a backup that cannot be restored here cannot be verified here
  // either.
  btn_Yes->SetEnabled(Restorable);
}

// The refusals come first, so nobody answers questions about a restore that cannot go on. A backup
// of another database needs two confirmations, one for the difference and one for the replacing;
// any other needs only the second.
bool TBaseBackupIdentifyDlg::ConfirmRestore() {
  if (!Restorable) {
    ShowMessageDlg(lbl_Mismatch->Caption(), mtError, MsgBtn(mbOK));
    return false;
  }
  if (PasswordProtected && edt_Password->GetText().isEmpty()) {
    ShowMessageDlg(u(SBackupWrongPassword), mtError, MsgBtn(mbOK));
    return false;
  }
  if (DatabaseDiffers && ShowMessageDlg(FormatV(u(SOtherDatabaseQuestion), BackupDBName), mtWarning,
                                        MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return false;
  return ShowMessageDlg(u(SReplaceQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// Only a yes is checked. Closing in another way leaves CanClose as it came in, so the user can
// always back out without a password.
void TBaseBackupIdentifyDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() == mrYes && Mode == 2)
    CanClose = ConfirmRestore();
  else if (ModalResult() == mrYes && Mode == 1 && PasswordProtected && edt_Password->GetText().isEmpty()) {
    ShowMessageDlg(u(SBackupWrongPassword), mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}

// ---- TBackupIdentifyDlg ----

QString TBackupIdentifyDlg::DateText(const QString& value) const {
  // Relies on ChristianStart, which ShowDescriptionRows sets before its first date. Such dates are
  // shown as written, not converted to the solar calendar.
  if (ChristianStart)
    return kLRM + value;
  // ISO dates, and the short dates older backups wrote.
  QDate d = QDate::fromString(value, Qt::ISODate);
  TDateTime x = 0;
  if (d.isValid())
    return SolarDateToStr(DateTimeToSolar(EncodeDate(d.year(), d.month(), d.day())));
  if (TryTextToDate(value, x))
    return SolarDateToStr(DateTimeToSolar(x));
  // Text that neither form can read is shown as it stands, so the row still tells what the backup
  // holds.
  return kLRM + value;
}

void TBackupIdentifyDlg::ShowDescriptionRows(const QStringList& lines) {
  // The keys below are read only for this program's own backups; another program's backup keeps
  // just the common rows.
  if (ProgId != TProgSpec::Current().ProgId)
    return;
  // Joined again with the separator Fill split at, because BackupDescriptionValue searches a whole
  // description.
  const QString description = lines.join(QLatin1Char('\r'));
  const auto value = [&](const QString& key) { return BackupDescriptionValue(description, key); };
  ChristianStart = value(QStringLiteral("FS")) == QLatin1String("0");
  AddRow(QStringLiteral("شروع عمليات مالي"), DateText(value(QStringLiteral("SD"))));
  // A missing date is left blank here, as DateText can put its mark even before an empty text.
  AddRow(QStringLiteral("تاريخ ثبت قطعي"), value(QStringLiteral("PD")).isEmpty() ? QString() : DateText(value(QStringLiteral("PD"))));
  const QString count = QStringLiteral("تعداد كل اسناد"), last = QStringLiteral("آخرين سند");
  // Below 202 there is one count and one last document for everything (AC, LN, LD); from 202 on,
  // each module has its own, numbered 0 to 4. A missing version is -1 and so takes the older form.
  if (DBVersion < 202) {
    AddRow(count, value(QStringLiteral("AC")));
    // Both values go into one arg call, so a percent sign and digit inside the first cannot be
    // taken for the place of the second.
    AddRow(last, QStringLiteral("%1  -  %2").arg(value(QStringLiteral("LN")), DateText(value(QStringLiteral("LD")))));
    return;
  }
  static const char* const modules[] = {"حسابداري", "دريافت و پرداخت", "انبار", "فروش", "دستمزد"};
  int counts[5], total = 0;
  for (int n = 0; n < 5; ++n) {
    // A missing or unreadable count becomes 0, and a negative one is raised to 0 so that it cannot
    // lower the total. With AC0=12, AC3=5 and no others, the total is 17 and only the first and
    // fourth modules get rows.
    counts[n] = std::max(0, value(QStringLiteral("AC%1").arg(n)).toInt());
    total += counts[n];
  }
  AddRow(count, QString::number(total));
  for (int n = 0; n < 5; ++n)
    if (counts[n] > 0)
      AddRow(QStringLiteral("     ") + u(modules[n]), QString::number(counts[n]));
  // A second pass, so that the last documents are listed together below all the counts.
  for (int n = 0; n < 5; ++n)
    if (counts[n] > 0)
      AddRow(last + QLatin1Char(' ') + u(modules[n]),
             QStringLiteral("%1  -  %2")
                 .arg(value(QStringLiteral("LN%1").arg(n)), DateText(value(QStringLiteral("LD%1").arg(n)))));
}

// ---- TRefreshDefDlg ----

QStringList TRefreshDefDlg::DfmResources() const { return {AdminFormText("TRefreshDefDlg")}; }

// Each box stands for one bit, and GetOptions must use the same ones. An options value of 5 (1 +
// 4) ticks cb_Add and cb_ModifyMD. Bits above 16 have no box and are lost: 37 comes back as 5.
void TRefreshDefDlg::SetOptions(const QString& companyName, int options) {
  lbl_CoName->SetCaption(FormatV(u(SRefreshCompany), companyName));
  cb_Add->SetChecked(options & 1);
  cb_ModifyZfd->SetChecked(options & 2);
  cb_ModifyMD->SetChecked(options & 4);
  cb_ModifyGenZpd->SetChecked(options & 8);
  cb_ModifyZpd->SetChecked(options & 16);
}

int TRefreshDefDlg::GetOptions() const {
  return (cb_Add->Checked() ? 1 : 0) | (cb_ModifyZfd->Checked() ? 2 : 0) | (cb_ModifyMD->Checked() ? 4 : 0) |
         (cb_ModifyGenZpd->Checked() ? 8 : 0) | (cb_ModifyZpd->Checked() ? 16 : 0);
}

// An empty choice is refused, so after this handler accepts, GetOptions has at least one bit set.
void TRefreshDefDlg::btn_OKClick(TObject*) {
  if (GetOptions() == 0) {
    ShowMessageDlg(u(SNoRefreshOption), mtError, MsgBtn(mbOK));
    return;
  }
  SetModalResult(mrOk);
}
