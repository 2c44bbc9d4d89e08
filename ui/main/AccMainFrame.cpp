/*
 * Builds the client's home frame in code: a column of buttons that pass menu command names to
 * RunCommand, a bottom panel with the session's details, and a clock in the remaining space.
 * AfterConstruction makes the controls first and then fills them through UpdateClock and
 * RefreshInfo. From there on a timer keeps the clock current, while session texts and button
 * states change only when RefreshInfo or one of the label updaters is called. App may be null,
 * which counts as not logged in.
 */
#include "ui/main/AccMainFrame.h"

#include "client/OrvaUtils.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/SolarDate.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

VIVUR_DEFINE_CLASS(TAccMainFrame, TChildFrame, nullptr, [](TClassBuilder<TAccMainFrame>&) {})

namespace {

// Accounting, receipts and payments, inventory or sales usable: the Tag of
// the balances and ledgers.
constexpr int AccCfcInvSalesTag = 0x154;

}  // namespace

TAccMainFrame::TAccMainFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, int imageIndex)
    : TChildFrame(owner, parentForm, parentFrame, imageIndex) {}

void TAccMainFrame::AfterConstruction() {
  TChildFrame::AfterConstruction();
  btn_Close->SetVisible(false);
  btn_FloatDock->SetVisible(false);

  pnl_Right = new TPanel(this);
  pnl_Right->SetName(QStringLiteral("pnl_Right"));
  pnl_Right->SetParent(this);
  pnl_Right->SetAlign(alRight);
  pnl_Right->SetWidth(170);
  // Gets no command here, because which one to send depends on the user's rights at the moment of
  // the click.
  btn_NewArt = addButton("btn_NewArt", QString::fromUtf8("تنظيم سند جديد"), nullptr);
  btn_EditArt = addButton("btn_EditArt", QString::fromUtf8("اصلاح اسناد"), "mi_EditArt");
  btn_AccTree = addButton("btn_AccTree", QString::fromUtf8("درخت حسابها"), "mi_AccTree");
  btn_AccBal = addButton("btn_AccBal", QString::fromUtf8("تراز حسابها"), "mi_Rep4");
  btn_AccLedger = addButton("btn_AccLedger", QString::fromUtf8("دفتر حساب"), "mi_AccLedger");
  btn_DetTree = addButton("btn_DetTree", QString::fromUtf8("درخت تفصيليها"), "mi_DetTree");
  btn_DetBal = addButton("btn_DetBal", QString::fromUtf8("تراز تفصيليها"), "mi_Rep4Det");
  btn_DetLedger = addButton("btn_DetLedger", QString::fromUtf8("دفتر تفصيلي"), "mi_DetLedger");
  btn_NewArt->OnClick = [this](TObject*) {
    if (!App)
      return;
    const int kind = ChooseNewArtKind(App->PrefSW, [this](int k) { return App->IsSWFullUse(k); });
    // No kind is fully usable, so the click does nothing.
    if (kind < 0)
      return;
    if (RunCommand)
      RunCommand(kind == 0   ? QStringLiteral("mi_NewAccArt")
                 : kind == 1 ? QStringLiteral("mi_NewCFCArt")
                             : QStringLiteral("mi_NewWageArt"),
                 btn_NewArt->Caption());
  };

  pnl_Bottom = new TPanel(this);
  pnl_Bottom->SetName(QStringLiteral("pnl_Bottom"));
  pnl_Bottom->SetParent(this);
  pnl_Bottom->SetAlign(alBottom);
  // Five rows of 24 plus a margin: the last value starts at 6 + 4 * 24 = 102 and ends at 122 of
  // 132.
  pnl_Bottom->SetHeight(5 * 24 + 12);
  lbl_User = addValue(pnl_Bottom, "lbl_User", QString::fromUtf8("  كاربر"), 0);
  lbl_Server = addValue(pnl_Bottom, "lbl_Server", QString::fromUtf8("  سرور"), 1);
  lbl_SWs = addValue(pnl_Bottom, "lbl_SWs", QString::fromUtf8("  نرمافزارها"), 2);
  lbl_DB = addValue(pnl_Bottom, "lbl_DB", QString::fromUtf8("  سيستم اطلاعاتي"), 3);
  lbl_CFY = addValue(pnl_Bottom, "lbl_CFY", QString::fromUtf8("  سال مالي"), 4);

  pnl_Clt = new TPanel(this);
  pnl_Clt->SetName(QStringLiteral("pnl_Clt"));
  pnl_Clt->SetParent(this);
  // Takes what the right and bottom panels leave over.
  pnl_Clt->SetAlign(alClient);
  lbl_Date = addValue(pnl_Clt, "lbl_Date", QString::fromUtf8("تاريخ:"), 0);
  lbl_LatinDate = addValue(pnl_Clt, "lbl_LatinDate", QString(), 1);
  lbl_Time = addValue(pnl_Clt, "lbl_Time", QString::fromUtf8("ساعت:"), 2);

  TheTimer = new TTimer(this);
  TheTimer->SetName(QStringLiteral("TheTimer"));
  // Ten seconds, so a new minute shows at most about that much late.
  TheTimer->SetInterval(10000);
  TheTimer->OnTimer = [this](TObject* s) { TheTimerTimer(s); };
  TheTimer->SetEnabled(true);
  // DoCreate ran before the labels existed.
  UpdateClock(true);
  // Comes last, as it writes to labels and buttons from all the panels.
  RefreshInfo();
}

void TAccMainFrame::DoCreate() {
  TChildFrame::DoCreate();
  Fixed = true;
  // lbl_Time is made after the two date labels, so once it is set, everything UpdateClock writes
  // to exists.
  if (lbl_Time)
    UpdateClock(true);
}

TSpeedButton* TAccMainFrame::addButton(const char* name, const QString& caption, const char* command) {
  auto* b = new TSpeedButton(this);
  b->SetName(QString::fromLatin1(name));
  b->SetParent(pnl_Right);
  b->SetCaption(caption);
  b->SetFlat(true);
  // Counted after SetParent, so the button itself is included and the first one gets index 0. Tops
  // follow as 8, 48, 88; the order of the addButton calls is the order on screen.
  const int index = pnl_Right->ControlCount() - 1;
  b->SetBounds(8, 8 + index * 40, 154, 34);
  // With a null command OnClick is left to the caller. RunCommand is looked at on the click, so it
  // may be assigned after the frame is built.
  if (command)
    b->OnClick = [this, b, cmd = QString::fromLatin1(command)](TObject*) {
      if (RunCommand)
        RunCommand(cmd, b->Caption());
    };
  return b;
}

TLabel* TAccMainFrame::addValue(TPanel* panel, const char* name, const QString& title, int row) {
  auto* caption = new TLabel(this);
  caption->SetParent(panel);
  caption->SetCaption(title);
  // Both boxes are measured from the panel's width at this moment. In a panel 400 wide the title
  // spans 270 to 390 and the value 10 to 260, and the anchors keep these gaps when the panel is
  // resized.
  caption->SetBounds(panel->Width() - 130, 6 + row * 24, 120, 20);
  caption->SetAnchors((1u << akTop) | (1u << akRight));
  auto* value = new TLabel(this);
  value->SetName(QString::fromLatin1(name));
  value->SetParent(panel);
  // A box from the panel's left to its title, stretched with the panel and
  // read from its right: sized to its text, a value anchored at both sides
  // kept the left place it had when its text came.
  value->SetAutoSize(false);
  value->SetCaption(QString());
  value->SetBounds(10, 6 + row * 24, panel->Width() - 150, 20);
  value->SetAnchors((1u << akTop) | (1u << akLeft) | (1u << akRight));
  return value;
}

bool TAccMainFrame::loggedIn() const { return App && App->IsLoggedIn(); }

void TAccMainFrame::UpdateClock(bool force) {
  // The time is read once, so date and time cannot fall on different sides of midnight. Clock,
  // when set, replaces the system time.
  const TDateTime now = Clock ? Clock() : Now();
  const TDateTime today = DateOf(now);
  // Minutes always in two digits: 1:05, never 1:5.
  const QString time = FormatSolarDateTime(QStringLiteral("h:nn am/pm"), DateTimeToSolar(now));
  // today has no time part, so without force the two date labels are rewritten only when the day
  // changes.
  if (force || today != shownDate_) {
    lbl_Date->SetCaption(FormatSolarDateTime(QStringLiteral("dddd d mmmm yyyy"), DateTimeToSolar(today)));
    // In Persian, as the solar date above it reads.
    lbl_LatinDate->SetCaption(FormatDateTime(QStringLiteral("dddd d mmmm yyyy"), today, ChristianPersianFormatSettings()));
    shownDate_ = today;
  }
  // Compares the formatted text, so of the ticks within one minute only the first touches the
  // label.
  if (force || time != shownTime_) {
    lbl_Time->SetCaption(time);
    shownTime_ = time;
  }
}

void TAccMainFrame::TheTimerTimer(TObject*) { UpdateClock(false); }

// Vouchers can be started for kinds 0, 1 and 4 only. The preferred kind wins if it is one of these
// and fully usable, otherwise the first usable one: with 2 preferred and full use of 1 and 4 the
// result is 1. -1 means none.
int TAccMainFrame::ChooseNewArtKind(int preferred, const std::function<bool(int)>& fullUse) {
  static constexpr int kinds[] = {0, 1, 4};
  for (int k : kinds)
    if (k == preferred && fullUse(k))
      return k;
  for (int k : kinds)
    if (fullUse(k))
      return k;
  return -1;
}

QString TAccMainFrame::UserText(TAccCltApp* app) {
  const TUserInf& u = app->GetUserInf();
  // NTName stands in when the user has no name; the department is added only for a number above 0.
  QString text = u.Name.isEmpty() ? u.NTName : u.Name;
  if (u.Dept > 0)
    text += QStringLiteral(" - %1 %2").arg(QString::fromUtf8("بخش"), app->GetDeptName(u.Dept));
  return text;
}

QString TAccMainFrame::UsableKindsText(TAccCltApp* app, const QString& separator, bool markReportsOnly) {
  QStringList names;
  // Lists usable kinds in the order of their numbers. A kind that is usable but not fully gets the
  // reports-only suffix, if the caller asks for it; with no usable kind the text is empty.
  for (int k = 0; k < RegSWKindCount; ++k) {
    if (!app->IsSWUsable(k))
      continue;
    QString name = app->GetSWName(k);
    if (markReportsOnly && !app->IsSWFullUse(k))
      name += QString::fromUtf8(SReportsOnlySuffix);
    names << name;
  }
  return names.join(separator);
}

void TAccMainFrame::UpdateUserLabel() { lbl_User->SetCaption(loggedIn() ? UserText(App) : QString()); }

// Kept apart from RefreshInfo so that the fiscal year can be updated without touching the buttons.
void TAccMainFrame::UpdateFiscalYearLabel() {
  lbl_CFY->SetCaption(loggedIn() ? App->SysInf().CurFYText : QString());
}

void TAccMainFrame::RefreshInfo() {
  UpdateUserLabel();
  const bool in = loggedIn();
  if (in) {
    lbl_SWs->SetCaption(UsableKindsText(App, QStringLiteral(" + "), true));
    lbl_Server->SetCaption(App->GetServerText());
    lbl_DB->SetCaption(App->CName());
  } else {
    // Emptied after a logout, or the previous session's server, kinds and database would stay on
    // screen.
    lbl_Server->SetCaption(QString());
    lbl_SWs->SetCaption(QString());
    lbl_DB->SetCaption(QString());
  }
  UpdateFiscalYearLabel();
  // A button whose screen is not built yet is enabled all the same: it
  // says so when clicked.
  const bool ledgers = in && App->IsTagAllowed(AccCfcInvSalesTag);
  bool anyFull = false;
  // The loop does not run when logged out, so a null App is not touched and anyFull stays false.
  // Editing needs full use of at least one kind.
  for (int k = 0; in && k < AccSWKindCount; ++k)
    anyFull = anyFull || App->IsSWFullUse(k);
  btn_AccTree->SetEnabled(in);
  btn_DetTree->SetEnabled(in);
  btn_NewArt->SetEnabled(in && (App->IsSWFullUse(0) || App->IsSWFullUse(1)));
  btn_EditArt->SetEnabled(anyFull);
  btn_AccBal->SetEnabled(ledgers);
  btn_AccLedger->SetEnabled(ledgers);
  btn_DetBal->SetEnabled(ledgers);
  btn_DetLedger->SetEnabled(ledgers);
  SetCaption(QString::fromUtf8(SAccSystemTitle) + QString::fromUtf8(SVersionPrefix) + TAccCltApp::VersionText(TProgSpec::Current().ProgVersion));
}
