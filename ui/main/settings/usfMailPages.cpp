/*
 * Builds the e-mail and the map coordinate pages, each in a system and a user variant told apart
 * by the mode. The e-mail page adds its password controls by hand below the table: AfterLoad fills
 * the box with marks if a password is set, the first edit removes them and sets typed_, and
 * AfterStore hands on the text only after such an edit. The coordinate page holds its text in
 * coord_ between AfterLoad and AfterStore, and the map picker changes it there.
 */
#include "ui/main/settings/usfMailPages.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/OrvaSettingsDlg.h"
#include "platform/ui/StdCtrls.h"

namespace {

using F = TusfField;
constexpr auto UmpSys = TSettingsPageMode::System;
constexpr auto UmpUser = TSettingsPageMode::User;

// What fills the password box for a password set before this dialog: a
// character nobody types, so that the first edit tells it from typing.
constexpr QChar StoredMark(0xE000);
// A fixed count, so the box tells nothing about the length of the stored password.
constexpr int StoredMarkCount = 8;

// These names and those below must match emailFields; ApplyRules switches the two groups
// separately.
const char* const SmtpControls[] = {"edt_SMTPServerName", "edt_SMTPPort", "edt_TimeOut", "cb_Authentication",
                                    "cb_UseSSL"};
const char* const SenderControls[] = {"edt_SenderName", "edt_UserName"};

// Gives eight fields in system mode and ten in user mode, where each group gets a box for using
// the system's values.
std::vector<TusfField> emailFields(TSettingsPageMode mode) {
  std::vector<TusfField> fields;
  auto userSwitch = [&](const char* name) {
    if (mode == UmpUser)
      fields.push_back({.Kind = F::Check, .Name = name, .Caption = SUseSysCaption});
  };
  userSwitch("cb_UseSysSMTPParams");
  fields.insert(fields.end(),
                {{.Kind = F::Text, .Name = "edt_SMTPServerName", .Caption = "نام سرور SMTP"},
                 {.Kind = F::Num, .Name = "edt_SMTPPort", .Caption = "پورت SMTP"},
                 {.Kind = F::Num, .Name = "edt_TimeOut", .Caption = "Time Out (ثانیه)", .Prop = "SMTPTimeOut"},
                 {.Kind = F::List,
                  .Name = "cb_Authentication",
                  .Caption = "نحوه شناسايي",
                  .Items = {"Anonymous", "Basic", "NTLM"},
                  .Prop = "SMTPAuthentication"},
                 {.Kind = F::Check, .Name = "cb_UseSSL", .Caption = "اتصال با پروتکل SSL", .Prop = "SMTPUseSSL"},
                 {.Kind = F::Note, .Name = "lbl_SenderTitle", .Caption = SMailSenderCaption}});
  userSwitch("cb_UseSysEmailSenderParams");
  fields.insert(fields.end(), {{.Kind = F::Text, .Name = "edt_SenderName", .Caption = "نام ارسالکننده", .Prop = "SMTPSenderName"},
                               {.Kind = F::Text, .Name = "edt_UserName", .Caption = "نام کاربري", .Prop = "SMTPUserName"}});
  return fields;
}

}  // namespace

// ---- e-mail

TusfEmailParams::TusfEmailParams(TComponent* owner, TSettingsPageMode mode)
    : TusfTablePage(owner, mode == UmpSys ? 95 : 96, mode, emailFields(mode), "تنظيمات SMTP:", true) {
  // The result is used without a check, so both names must be in the table in either mode.
  for (const char* name : {"edt_SMTPServerName", "edt_UserName"})
    Control<TEdit>(name)->SetBiDiMode(bdLeftToRight);
  int top = NextTop();
  lbl_Password = new TLabel(this);
  lbl_Password->SetName(QStringLiteral("lbl_Password"));
  lbl_Password->SetParent(Host());
  lbl_Password->SetCaption(QString::fromUtf8("کلمه عبور"));
  // The caption stands to the right of the box, which ends at 210; the 3 pixels centre it roughly
  // on the box's height.
  lbl_Password->SetBounds(218, top + 3, 250, 18);
  edt_Password = new TEdit(this);
  edt_Password->SetName(QStringLiteral("edt_Password"));
  edt_Password->SetParent(Host());
  edt_Password->SetBounds(8, top, 202, 21);
  edt_Password->SetBiDiMode(bdLeftToRight);
  edt_Password->SetPasswordChar(QLatin1Char('*'));
  edt_Password->OnChange = [this](TObject*) { passwordChanged(); };
  top += 28;
  cb_ShowPW = new TCheckBox(this);
  cb_ShowPW->SetName(QStringLiteral("cb_ShowPW"));
  cb_ShowPW->SetParent(Host());
  cb_ShowPW->SetCaption(QString::fromUtf8("نمایش کلمه عبور"));
  cb_ShowPW->SetBounds(8, top, 444, 20);
  cb_ShowPW->OnClick = [this](TObject*) { applyShowPW(); };
}

// The pending edit belongs to the settings, not to the page, so it is still there when the dialog
// is opened again.
TSmtpPasswordEdit& TusfEmailParams::passwordEdit() const {
  TSettings* s = AccCltApp()->GetSettings();
  return Mode() == UmpSys ? s->GetSysSettings()->SMTPPasswordEdit() : s->SMTPPasswordEdit();
}

// A pending edit is asked first because it overrides what is stored: a pending empty text means
// the password is to be cleared, so the answer is false.
bool TusfEmailParams::storedPasswordSet() const {
  const TSmtpPasswordEdit& pending = passwordEdit();
  // Typed in an earlier run of the dialog and not sent yet.
  if (pending.Changed())
    return !pending.Text().isEmpty();
  TAccCltApp* app = AccCltApp();
  if (Mode() == UmpUser && app->GetUserInf().Num <= 0)
    return false;
  return HasSmtpPassword(*app, Mode() == UmpSys ? TSmtpScope::System : TSmtpScope::User);
}

void TusfEmailParams::AfterLoad() {
  const bool set = storedPasswordSet();
  // Keeps passwordChanged from taking the page's own SetText for typing.
  loading_ = true;
  edt_Password->SetText(set ? QString(StoredMarkCount, StoredMark) : QString());
  loading_ = false;
  // Must come before applyShowPW, which reads it.
  typed_ = false;
  cb_ShowPW->SetChecked(false);
  applyShowPW();
}

// Typing "a" after the eight marks leaves "a"; one backspace leaves seven marks, which are removed
// too, so the box is empty and the password will be cleared.
void TusfEmailParams::passwordChanged() {
  if (loading_ || typed_)
    return;
  // The first edit: what stood for the stored password goes, what was
  // typed stays (nothing left: the password is cleared).
  typed_ = true;
  QString text = edt_Password->GetText();
  if (text.contains(StoredMark)) {
    text.remove(StoredMark);
    loading_ = true;
    edt_Password->SetText(text);
    loading_ = false;
  }
  applyShowPW();
}

// A null character turns masking off. Before the first edit the box stays masked even if cb_ShowPW
// is ticked.
void TusfEmailParams::applyShowPW() {
  edt_Password->SetPasswordChar(cb_ShowPW->Checked() && typed_ ? QChar() : QLatin1Char('*'));
}

// Without the test, the marks themselves would be set as the new password.
void TusfEmailParams::AfterStore() {
  if (typed_)
    passwordEdit().Set(edt_Password->GetText());
}

// The system page has no switch boxes to ask, hence the early return.
void TusfEmailParams::ApplyRules() {
  if (Mode() != UmpUser)
    return;
  for (const char* name : SmtpControls)
    Enable(name, !Checked("cb_UseSysSMTPParams"));
  for (const char* name : SenderControls)
    Enable(name, !Checked("cb_UseSysEmailSenderParams"));
}

// The password controls are not in the table, so they are switched here, together with the
// sender's group and not the server's.
void TusfEmailParams::AfterEnabling() {
  const bool on = Mode() != UmpUser || !Checked("cb_UseSysEmailSenderParams");
  for (TControl* c : std::initializer_list<TControl*>{lbl_Password, edt_Password, cb_ShowPW})
    c->SetEnabled(on);
}

// ---- map coordinates

TusfCoordParams::TusfCoordParams(TComponent* owner, TSettingsPageMode mode)
    : TusfTablePage(owner, mode == UmpSys ? 111 : 112, mode, [mode] {
        // Run on the spot, so that the base class gets the finished table; it uses the parameter
        // because the page's own Mode() is not ready yet.
        std::vector<TusfField> fields = {
            {.Kind = F::Note, .Name = "lbl_Note", .Caption = mode == UmpSys ? SCoordSysNote : SCoordUserNote}};
        if (mode == UmpUser)
          fields.push_back({.Kind = F::Check, .Name = "cb_UseSysCoord", .Caption = SUseSysCaption});
        return fields;
      }()) {
  // The explanation takes three lines.
  int top = 8;
  // The note ends at 78 and the next control starts at 86: the button on the system page, the
  // switch box on the user page, whose button moves to 114.
  Control("lbl_Note")->SetBounds(8, top, 444, 70);
  top += 78;
  if (TControl* useSys = Control("cb_UseSysCoord")) {
    useSys->SetTop(top);
    top += 28;
  }
  btn_Map = new TButton(this);
  btn_Map->SetName(QStringLiteral("btn_Map"));
  btn_Map->SetParent(Host());
  btn_Map->SetCaption(QString::fromUtf8("انتخاب عرض و طول جغرافیایی از نقشه گوگل"));
  btn_Map->SetBounds(8, top, 300, 25);
  btn_Map->OnClick = [this](TObject* sender) { btn_MapClick(sender); };
}

void TusfCoordParams::AfterLoad() { coord_ = Value(QStringLiteral("Coord")).toString(); }

void TusfCoordParams::AfterStore() { SetValue(QStringLiteral("Coord"), coord_); }

void TusfCoordParams::AfterEnabling() {
  btn_Map->SetEnabled((Mode() == UmpSys || !Checked("cb_UseSysCoord")) && FindSettingsCoordPicker());
}

void TusfCoordParams::btn_MapClick(TObject*) {
  const TSettingsCoordPicker* pick = FindSettingsCoordPicker();
  if (!pick)
    return;
  TAccCltApp* app = AccCltApp();
  bool marked = !coord_.trimmed().isEmpty() && app->TryParseCoordinates(coord_);
  QString coord = coord_;
  // An empty or unreadable text falls back to the system's coordinate on the user page, and to the
  // built-in point if that is blank or on the system page.
  if (!marked) {
    coord = Mode() == UmpUser ? app->GetSettings()->GetSysSettings()->Coord : QString();
    if (coord.trimmed().isEmpty())
      coord = SettingsBuiltInCoord();
  }
  // The picker works on a copy, so a false result leaves coord_ alone and the fallback point is
  // not taken for a choice.
  if ((*pick)(marked, coord))
    coord_ = coord;
}

// ---- registration

void RegisterMailSettingsPages() {
  // The ids must match those the constructors derive from the mode.
  RegisterSettingsPage(95, UmpSys, [](TComponent* o) { return Create<TusfEmailSysParams>(o); });
  RegisterSettingsPage(96, UmpUser, [](TComponent* o) { return Create<TusfEmailUserParams>(o); });
  RegisterSettingsPage(111, UmpSys, [](TComponent* o) { return Create<TusfCoordSysParams>(o); });
  RegisterSettingsPage(112, UmpUser, [](TComponent* o) { return Create<TusfCoordUserParams>(o); });
}
