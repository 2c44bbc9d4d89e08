/*
 * Builds the main window's menus, toolbar, user page and logo strip and keeps them in step with
 * the application object's session. AfterConstruction creates the widgets once, SetApp attaches
 * the application object and its callbacks, and RebuildMenus redraws what depends on the session
 * each time that changes. Menu items, buttons and shortcut keys end in RunCommandOrTell, which
 * finds a command by name in ownCommands_ first and among the registered main commands second. The
 * commands that end or switch a session close the open windows first and rebuild the menus through
 * scope guards, so the window matches the session even after an exception. app_ is borrowed and
 * may be null, so it is tested before use.
 */
#include "ui/main/MainForm.h"

#include "client/AccRequestEval.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdContainers.h"
#include "core/DataDef.h"
#include "designer/forms/ui/DefDlg.h"
#include "designer/print/ui/MDDefDlg.h"
#include "designer/print/ui/ZpdDefDlg.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/os/FloatEnv.h"
#include "platform/os/Registry.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DB.h"
#include "platform/ui/DesktopServices.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/CalcForm.h"
#include "ui/framework/CheckMarksCDSFrame.h"
#include "ui/framework/FormListDlg.h"
#include "ui/main/AccMainFrame.h"
#include "ui/main/AdminToolCheck.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"
#include "ui/main/SelFYDlg.h"
#include "ui/main/SplashForm.h"

#include <QCoreApplication>
#include <QPainter>
#include <QUrl>

#include <algorithm>

// Outside any namespace, as Qt asks.
static void initMainFormResources() { Q_INIT_RESOURCE(mainforms); }

VIVUR_DEFINE_CLASS(TMainForm, TParentMainForm, nullptr, [](TClassBuilder<TMainForm>&) {})

namespace {

// A group's index is also its bit in the uint8_t mask TBGS, so eight groups fill the mask and a
// ninth would need a wider type.
inline constexpr int ToolBarGroupCount = 8;
// Row order is the group number that button rows carry in Level and the bit their popup item
// flips. Moving a row means moving its tag in the table below too, and changes which group a mask
// bit shows.
const char* const kToolBarItems[ToolBarGroupCount][2] = {
    {"mi_tb_Acc", "حساب"},       {"mi_tb_Ledger", "دفتر"}, {"mi_tb_Balance", "تراز"},  {"mi_tb_Report", "گزارش"},
    {"mi_tb_Due", "سررسيد"},     {"mi_tb_Analysis", "تحليل"}, {"mi_tb_System", "سيستم"}, {"mi_tb_Wage", "دستمزد"}};
// Tags of the toolbar popup's items: the due-date and analysis groups need
// receipts and payments, the payroll group payroll.
constexpr int kToolBarItemTags[ToolBarGroupCount] = {0, 0, 0, 0, 0x10, 0x10, 0, 0x400};

// A button runs the command its handler names: "mi_AccTreeClick" runs
// "mi_AccTree".
QString commandOfHandler(const char* handler) {
  QString name = QString::fromLatin1(handler);
  // Just a trailing "Click" is cut, five characters. A handler name without it comes back
  // unchanged and is itself the command.
  if (name.endsWith(QLatin1String("Click")))
    name.chop(5);
  return name;
}

// Kinds of quantity-only inventory reports, captioned " (مقداري)".
bool isQuantityOnlyKind(int kind) {
  // Both ends of each range count: 409 and 424 are quantity-only, 410 to 423 are not.
  return (kind >= 387 && kind <= 409) || (kind >= 424 && kind <= 432) || (kind >= 439 && kind <= 441) ||
         (kind >= 445 && kind <= 447) || (kind >= 452 && kind <= 455);
}

// The logo strip's picture: the product's name on the strip's colour.
QImage logoPicture(QSize size) {
  QImage img(size, QImage::Format_ARGB32);
  img.fill(QColor(0, 128, 128));
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont f(QStringLiteral("DejaVu Sans"));
  // Whole-number arithmetic on the height: the strip of 200 by 48 gives 48 * 9 / 20 = 21 pixels.
  f.setPixelSize(size.height() * 9 / 20);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(255, 255, 0));
  p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QString::fromUtf8(SMainCaption));
  return img;
}

}  // namespace

bool IsLogoAddressAllowed(const QString& address) {
  // Strict mode rejects malformed text instead of repairing it. QUrl stores the scheme in lower
  // case, so "HTTPS" passes the comparison as well. Plain http, local files, an address without a
  // host and one with a user name before the host are refused.
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() && url.userInfo().isEmpty();
}

TMainForm::TMainForm(TComponent* owner) : TParentMainForm(owner) {}

namespace {

// The main window's answer to the payroll field definitions.
class TMainFormWFieldWindows : public IFieldDefWindows {
 public:
  // The form is borrowed. It owns this object through fieldDefWindows_ and withdraws the pointer
  // from TActMngr in its destructor, so form_ outlives each use.
  explicit TMainFormWFieldWindows(TMainForm* form) : form_(form) {}
  bool IsFieldDefUsed() override { return form_->IsWFieldsWindowOpen(); }
  bool ShowFieldDefUser(int mask) override { return form_->ShowWindowUsingWFields(mask); }

 private:
  TMainForm* form_;
};

}  // namespace

TMainForm::~TMainForm() {
  // The callback captures this form and would be called on a dead object if it stayed. The
  // application object must therefore still exist here, unless SetApp(nullptr) ran before.
  if (app_)
    app_->RebuildMenus = nullptr;
  // Cleared only while it is still this form's own object, so another form that has since put its
  // adapter there keeps it.
  if (TActMngr::FieldDefWindows == fieldDefWindows_.get())
    TActMngr::FieldDefWindows = nullptr;
}

void TMainForm::AfterConstruction() {
  TParentMainForm::AfterConstruction();
  if (SplashAtCreation)
    ShowStartSplash(StartSplashMilliseconds);
  SetName(QStringLiteral("MainForm"));
  SetCaption(QString::fromUtf8(SMainCaption));
  fieldDefWindows_ = std::make_unique<TMainFormWFieldWindows>(this);
  TActMngr::FieldDefWindows = fieldDefWindows_.get();
  // RunCommand looks here before the registered commands, so an entry hides a registered command
  // of the same name. Several names may share one action, as mi_Exit and mi_Exit2 do.
  ownCommands_ = {
      {QStringLiteral("mi_Login"), [this] { mi_LoginClick(this); }},
      {QStringLiteral("mi_LoginToPelo"), [this] { mi_LoginToPeloClick(this); }},
      {QStringLiteral("mi_PeloAdmin"), [this] { mi_PeloAdminClick(this); }},
      {QStringLiteral("mi_Logout"), [this] { mi_LogoutClick(this); }},
      {QStringLiteral("mi_ChangeDB"), [this] { mi_ChangeDBClick(this); }},
      {QStringLiteral("mi_ChangeCFY"), [this] { lk_ChangeCFYClick(this); }},
      {QStringLiteral("lk_ChangeCFY"), [this] { lk_ChangeCFYClick(this); }},
      {QStringLiteral("mi_RefreshSystemUserInf"), [this] { mi_RefreshSystemUserInfClick(this); }},
      {QStringLiteral("mi_Exit"), [this] { mi_ExitClick(this); }},
      {QStringLiteral("mi_Exit2"), [this] { mi_ExitClick(this); }},
      {QStringLiteral("mi_FarsiCal"), [this] { mi_CalClick(MenuItem(QStringLiteral("mi_FarsiCal"))); }},
      {QStringLiteral("mi_LatinCal"), [this] { mi_CalClick(MenuItem(QStringLiteral("mi_LatinCal"))); }},
      {QStringLiteral("mi_Back"), [this] { btn_BackClick(this); }},
      {QStringLiteral("mi_Forward"), [this] { btn_ForwardClick(this); }},
      {QStringLiteral("mi_FormList"), [this] { ShowFormListDlg(this); }},
      {QStringLiteral("mi_Calc"), [this] { btn_CalculatorClick(this); }},
      {QStringLiteral("btn_Calculator"), [this] { btn_CalculatorClick(this); }},
      {QStringLiteral("mi_Splash"), [this] { mi_SplashClick(this); }},
      {QStringLiteral("mi_ResetConnection"), [this] { mi_ResetConnectionClick(this); }},
      // The general templates: no data definition, facility 18.
      {QStringLiteral("mi_ZpdDefSys"), [this] { OpenPrnTemplateDlg(this, nullptr, 0, {}); }},
  };
  // The check-mark names of a kind, under the item's caption.
  struct CheckMarkItem {
    const char* item;
    int kind, ddId;
  };
  // Each lambda copies c, because the list it refers to ends with the loop. The caption is looked
  // up when the command runs; by then buildMenus has made the item that carries it.
  for (const CheckMarkItem& c : {CheckMarkItem{"mi_CheckMarks", 0, 283}, CheckMarkItem{"mi_SalesADPriceBases", 2, 284},
                                 CheckMarkItem{"mi_SalesADGroups", 3, 285}, CheckMarkItem{"mi_WageTransKinds", 4, 396}})
    ownCommands_[QString::fromLatin1(c.item)] = [this, c] {
      ShowCheckMarks(this, c.kind, c.ddId, CommandCaption(QString::fromLatin1(c.item)));
    };
  // Menus, toolbar and user page must exist before RebuildMenus at the end, which uses st_CFY,
  // menu_ToolBar and the toolbar buttons without null tests.
  buildMenus();
  buildToolBar();
  buildUserPage();
  buildLogo();
  // The handler already installed is kept and called second. The exit question comes first, and
  // after a "no" the earlier handler is not run, so it closes nothing for an exit that was called
  // off.
  auto closeQueryAll = OnCloseQuery;
  OnCloseQuery = [this, closeQueryAll](TObject* s, bool& canClose) {
    FormCloseQuery(s, canClose);
    if (canClose && closeQueryAll)
      closeQueryAll(s, canClose);
  };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  if (auto* frame = GetAccMainFrame())
    frame->RefreshInfo();
  RebuildMenus();
}

// ---- building from the command table ----

void TMainForm::buildMenus() {
  // Both menus live as long as the form, and RebuildMenus switches between them with SetMenu.
  // mm_NotLogin has a single group, which takes the mcNotLoginItem rows without nesting.
  mm_Login = new TMainMenu(this);
  mm_Login->SetName(QStringLiteral("mm_Login"));
  mm_NotLogin = new TMainMenu(this);
  mm_NotLogin->SetName(QStringLiteral("mm_NotLogin"));
  auto* system2 = new TMenuItem(this);
  system2->SetName(QStringLiteral("mi_System2"));
  system2->SetCaption(QString::fromUtf8("س&يستم"));
  mm_NotLogin->Items()->Add(system2);

  // parents[n] is the item that receives rows of level n, beginning with the menu's root. Rows
  // must come in tree order, parent before children.
  std::vector<TMenuItem*> parents{mm_Login->Items()};
  for (const TMainCommandRow& row : MainCommandRows()) {
    if (row.Kind != mcMenuItem && row.Kind != mcNotLoginItem)
      continue;
    auto* item = new TMenuItem(this);
    const QString name = QString::fromLatin1(row.Name);
    // Separator rows share the name "-", so they stay unnamed and MenuItem does not find them by
    // it.
    if (name != QLatin1String("-"))
      item->SetName(name);
    item->SetCaption(QString::fromUtf8(row.Caption));
    item->Tag = row.Tag;
    // Keys must point to a string. An empty one means the item has no shortcut.
    if (*row.Keys)
      item->SetShortCut(TextToShortCut(QString::fromLatin1(row.Keys)));
    // A group's OnClick runs as it opens: it is no command.
    item->OnClick = [this, name, item](TObject*) {
      // The count is read at the click, so an item that gains children after this loop stops
      // acting as a command.
      if (item->Count() == 0)
        RunShowingException([&] { RunCommandOrTell(name, CommandCaption(name)); });
    };
    if (row.Kind == mcNotLoginItem) {
      system2->Add(item);
      continue;
    }
    // Cutting the list to Level + 1 forgets deeper parents of the branch before. For levels 0, 1,
    // 0: the first row goes under the root and becomes parents[1], the second goes under it, and
    // the third cuts the list back to the root. A level may exceed the previous row's by one at
    // most, since a larger jump would leave a null parent.
    parents.resize(size_t(row.Level) + 1);
    parents[size_t(row.Level)]->Add(item);
    parents.push_back(item);
  }
  // Replaces the handler set in the loop. Back and Forward copy the state of their buttons as the
  // menu opens, so nothing has to update the two items while they are hidden.
  if (TMenuItem* view = MenuItem(QStringLiteral("mg_View")))
    view->OnClick = [this](TObject*) {
      MenuItem(QStringLiteral("mi_Back"))->SetEnabled(btn_Back->Enabled());
      MenuItem(QStringLiteral("mi_Forward"))->SetEnabled(btn_Forward->Enabled());
    };
  for (const char* name : {"mi_FarsiCal", "mi_LatinCal"})
    if (TMenuItem* item = MenuItem(QString::fromLatin1(name)))
      item->SetRadioItem(true);
}

void TMainForm::buildToolBar() {
  menu_ToolBar = new TPopupMenu(this);
  menu_ToolBar->SetName(QStringLiteral("menu_ToolBar"));
  // Items are added in bit order, and menu_ToolBarPopup relies on item i standing for bit i.
  for (int bit = 0; bit < ToolBarGroupCount; ++bit) {
    auto* item = new TMenuItem(this);
    item->SetName(QString::fromLatin1(kToolBarItems[bit][0]));
    item->SetCaption(QString::fromUtf8(kToolBarItems[bit][1]));
    item->Tag = kToolBarItemTags[bit];
    // Flipping one bit shows or hides one group: with the mask at 0xFF, bit 3 gives 0xFF ^ 0x08 =
    // 0xF7 and hides group 3, and a second click restores it.
    item->OnClick = [this, bit](TObject*) {
      if (app_)
        app_->TBGS ^= uint8_t(1u << bit);
      UpdateToolBar();
    };
    menu_ToolBar->Items()->Add(item);
  }
  menu_ToolBar->OnPopup = [this](TObject* s) { menu_ToolBarPopup(s); };
  TheMainToolBar->SetPopupMenu(menu_ToolBar);
  TheMainToolBar->SetShowHint(true);
  // Pictures only: the captions are the buttons' hints. Picture 0 and 1 are
  // back and forward, then the buttons in the table's order.
  imgl_ToolBar = new TImageList(this);
  imgl_ToolBar->SetName(QStringLiteral("imgl_ToolBar"));
  imgl_ToolBar->SetWidth(ToolBarImageSize);
  imgl_ToolBar->SetHeight(ToolBarImageSize);
  // Resources linked in from a static library are not registered by themselves. Without this call
  // the first picture below would be null and the loop would load nothing.
  initMainFormResources();
  // Pictures are numbered with two digits from 00, and the first number without a picture ends the
  // loop. A gap in the numbering therefore drops the pictures after it.
  for (int i = 0;; ++i) {
    const QPixmap picture(QStringLiteral(":/mainforms/toolbar/%1.xpm").arg(i, 2, 10, QLatin1Char('0')));
    if (picture.isNull())
      break;
    imgl_ToolBar->Add(picture);
  }
  TheMainToolBar->SetImages(imgl_ToolBar);
  TheMainToolBar->SetShowCaptions(false);
  TheMainToolBar->SetButtonWidth(ToolBarImageSize + 8);
  TheMainToolBar->SetButtonHeight(ToolBarImageSize + 8);
  btn_Back->SetImageIndex(0);
  btn_Forward->SetImageIndex(1);
  btn_Back->SetHint(btn_Back->Caption());
  btn_Forward->SetHint(btn_Forward->Caption());
  // The index moves on for buttons and not for separators. Inserting a button row in the command
  // table shifts the picture of each later button, so the pictures must be renumbered with it.
  int imageIndex = 2;

  for (const TMainCommandRow& row : MainCommandRows()) {
    if (row.Kind != mcButton && row.Kind != mcSeparator)
      continue;
    auto* b = new TToolButton(this);
    const QString name = QString::fromLatin1(row.Name);
    // Separators need a name of their own here, unlike in the menus: buttonGroups_ is keyed by it,
    // and UpdateToolBar finds the component through it to show or hide it.
    b->SetName(name);
    b->SetParent(TheMainToolBar);
    b->Tag = row.Tag;
    // In button and separator rows Level holds the toolbar group, not a nesting depth.
    buttonGroups_[name] = row.Level;
    if (row.Kind == mcSeparator) {
      b->SetStyle(tbsSeparator);
      b->SetWidth(8);
      continue;
    }
    b->SetHint(QString::fromUtf8(row.Caption));
    b->SetCaption(QString::fromUtf8(row.Caption));
    b->SetImageIndex(imageIndex++);
    // Kept beside the click handler so that UnbuiltCommands, markUnbuiltCommands and
    // CommandCaption can tell which command a button stands for.
    buttonCommands_[name] = commandOfHandler(row.Handler);
    b->OnClick = [this, cmd = commandOfHandler(row.Handler)](TObject*) {
      RunShowingException([&] { RunCommandOrTell(cmd, CommandCaption(cmd)); });
    };
  }
}

void TMainForm::buildUserPage() {
  ts_User = new TTabSheet(this);
  ts_User->SetName(QStringLiteral("ts_User"));
  ts_User->SetPageControl(MainPageCtrl);
  ts_User->SetCaption(QString::fromUtf8("كـاربــر"));
  // The running top edge of the next control. The labels move it from 8 to 30, 52, 92 and 132,
  // where the refresh button goes; the group boxes follow at 162 and 294 and the check boxes start
  // at 426.
  int top = 8;
  auto text = [&](const char* name, int lines) {
    auto* l = new TLabel(this);
    l->SetName(QString::fromLatin1(name));
    l->SetParent(ts_User);
    l->SetWordWrap(true);
    l->SetBounds(6, top, ts_User->Width() - 12, 18 * lines);
    l->SetAnchors((1u << akTop) | (1u << akLeft) | (1u << akRight));
    top += 18 * lines + 4;
    return l;
  };
  st_User = text("st_User", 1);
  st_Server = text("st_Server", 1);
  st_DataBase = text("st_DataBase", 2);
  st_CFY = text("st_CFY", 2);
  btn_RefreshUserSysInf = new TSpeedButton(this);
  btn_RefreshUserSysInf->SetName(QStringLiteral("btn_RefreshUserSysInf"));
  btn_RefreshUserSysInf->SetParent(ts_User);
  btn_RefreshUserSysInf->SetCaption(QString::fromUtf8("بازخواني كاربر و سيستم"));
  btn_RefreshUserSysInf->SetBounds(6, top, 180, 24);
  btn_RefreshUserSysInf->OnClick = [this](TObject* s) { RunShowingException([&] { mi_RefreshSystemUserInfClick(s); }); };
  top += 30;

  auto group = [&](const char* name, const char* caption) {
    auto* g = new TGroupBox(this);
    g->SetName(QString::fromLatin1(name));
    g->SetParent(ts_User);
    g->SetCaption(QString::fromUtf8(caption));
    // Room for five rows of 20 pixels and 26 for the frame and caption, 126 in all. Row k starts
    // at 20 + 20 * k, so the fifth ends at 118, while a sixth would end at 138, outside the box.
    g->SetBounds(6, top, 180, 5 * 20 + 26);
    top += 5 * 20 + 32;
    return g;
  };
  gb_PreferedSW = group("gb_PreferedSW", " نرمافزار داراي اولويت ");
  gb_IncludeSW = group("gb_IncludeSW", " گزارشها شامل ");
  for (int k = 0; k < AccSWKindCount; ++k) {
    rb_SW[k] = new TRadioButton(this);
    rb_SW[k]->SetName(QStringLiteral("rb_SW%1").arg(k));
    rb_SW[k]->SetParent(gb_PreferedSW);
    rb_SW[k]->SetBounds(8, 20 + 20 * k, 160, 18);
    rb_SW[k]->OnClick = [this, k](TObject*) {
      // Writes the preference only for the button that is now checked, so an event from one being
      // switched off cannot overwrite the new choice.
      if (app_ && rb_SW[k]->Checked())
        app_->PrefSW = k;
    };
    cb_SW[k] = new TCheckBox(this);
    cb_SW[k]->SetName(QStringLiteral("cb_SW%1").arg(k));
    cb_SW[k]->SetParent(gb_IncludeSW);
    cb_SW[k]->SetBounds(8, 20 + 20 * k, 160, 18);
    cb_SW[k]->OnClick = [this, k](TObject*) {
      if (app_)
        app_->IncSW[size_t(k)] = cb_SW[k]->Checked();
    };
  }
  // flag is the member that stores the user's wish, and test is the method that gives the answer
  // in force. Passing both as member pointers lets three boxes share one handler.
  auto check = [&](const char* name, const char* caption, bool TAccCltApp::*flag, bool (TAccCltApp::*test)()) {
    auto* c = new TCheckBox(this);
    c->SetName(QString::fromLatin1(name));
    c->SetParent(ts_User);
    c->SetCaption(QString::fromUtf8(caption));
    c->SetBounds(6, top, 180, 18);
    top += 22;
    // The flag changes only when the box says other than its test answers
    // now (a user without the facility always has the test's answer).
    c->OnClick = [this, c, flag, test](TObject*) {
      // UpdateUserOptions sets the box from the same test, so an event raised by that finds the
      // two equal and writes nothing.
      if (app_ && c->Checked() != (app_->*test)())
        app_->*flag = c->Checked();
    };
    return c;
  };
  cb_NonFinInvArts = check("cb_NonFinInvArts", "برگه انبار مقداري", &TAccCltApp::NonFinInvArts, &TAccCltApp::IsNonFinInvArts);
  cb_NonFinInvReps = check("cb_NonFinInvReps", "گزارشهاي انبار مقداري", &TAccCltApp::NonFinInvReps,
                           &TAccCltApp::IsNonFinInvReps);
  cb_SalesRevDisabled = check("cb_SalesRevDisabled", "فاكتور، پس از خروج كالا", &TAccCltApp::SalesRevDisabled,
                              &TAccCltApp::IsSalesRevDisabled);
}

void TMainForm::buildLogo() {
  img_Orva = new TImage(this);
  img_Orva->SetName(QStringLiteral("img_Orva"));
  img_Orva->SetParent(pnl_Orva);
  img_Orva->SetAlign(alClient);
  img_Orva->SetStretch(true);
  img_Orva->SetCursor(crHandPoint);
  img_Orva->Picture()->SetImage(logoPicture(QSize(200, 48)));
  // The mouse-up event carries the shift state, which img_OrvaClick needs to tell a plain click
  // from one with Ctrl and Shift.
  img_Orva->OnMouseUp = [this](TObject*, TMouseButton button, TShiftState shift, int, int) {
    if (button == mbLeft)
      RunShowingException([&] { img_OrvaClick(shift); });
  };
}

void TMainForm::SetApp(TAccCltApp* app) {
  // The object is not owned. Null just drops the pointer and leaves the display as it is.
  app_ = app;
  if (!app)
    return;
  // The object's second number is a chosen definition's, not an event-kind
  // key: its callers get the dialogs of the whole kind.
  app->OnShowFormDefs = [this](int kind, int) { DoShowFormDefs(kind); };
  app->OnShowPrnTemplates = [this](int kind, int) { DoShowPrnTemplates(kind); };
  app->OnShowMDDefs = [this](int kind, int) { DoShowMDDefs(kind); };
  app->RebuildMenus = [this] { RebuildMenus(); };
  app->OnSessionLost = [this] { sessionLost(); };
  for (int k = 0; k < AccSWKindCount; ++k) {
    rb_SW[k]->SetCaption(app->GetSWName(k));
    cb_SW[k]->SetCaption(rb_SW[k]->Caption());
  }
  // The frame may have been created before the application object arrived, so it is handed over
  // here as well as in CreateMainFormFrame.
  if (auto* frame = GetAccMainFrame())
    frame->App = app;
  RebuildMenus();
}

TChildFrame* TMainForm::CreateMainFormFrame() {
  auto* frame = Create<TAccMainFrame>(this, this, nullptr, 0);
  // app_ can still be null at this point; SetApp and RebuildMenus pass it on later.
  frame->App = app_;
  frame->RunCommand = [this](const QString& name, const QString& shownAs) { RunCommandOrTell(name, shownAs); };
  return frame;
}

// Null when there is no main frame or it is of another class, so callers test the result.
TAccMainFrame* TMainForm::GetAccMainFrame() const { return dynamic_cast<TAccMainFrame*>(MainFrame); }

int TMainForm::FormImageIndex(TCustomForm* form) const {
  // The class name must match exactly. A class derived from one of these, like a null form, gets
  // the parent's answer.
  const QString cls = form ? form->ClassInfo()->Name : QString();
  if (cls == QLatin1String("TAccSettingsDlg"))
    return 130;
  if (cls == QLatin1String("TCalcForm"))
    return 18;
  if (cls == QLatin1String("TCalenderForm"))
    return 19;
  return TParentMainForm::FormImageIndex(form);
}

TMenuItem* TMainForm::MenuItem(const QString& name) const { return dynamic_cast<TMenuItem*>(FindComponent(name)); }

TComponent* TMainForm::ToolButton(const QString& name) const {
  // Limited to names built from the toolbar rows, so a menu item's name gives null although
  // FindComponent would find it.
  return buttonGroups_.count(name) ? FindComponent(name) : nullptr;
}

int TMainForm::ToolButtonGroup(const QString& name) const {
  auto it = buttonGroups_.find(name);
  // -1 marks a name that is no toolbar button or separator, since 0 is a real group.
  return it == buttonGroups_.end() ? -1 : it->second;
}

bool TMainForm::RunCommand(const QString& name) {
  // True says that a handler was found and called, not that it did anything: a handler may return
  // at once when nobody is logged in. Exceptions pass through to the caller.
  if (auto it = ownCommands_.find(name); it != ownCommands_.end()) {
    it->second();
    return true;
  }
  if (const TMainCommand* cmd = FindMainCommand(name)) {
    (*cmd)();
    return true;
  }
  return false;
}

bool TMainForm::HasCommand(const QString& name) const { return ownCommands_.count(name) || FindMainCommand(name); }

QStringList TMainForm::UnbuiltCommands() const {
  QStringList names;
  for (const TMainCommandRow& row : MainCommandRows()) {
    const QString name = QString::fromLatin1(row.Name);
    if (row.Kind == mcButton) {
      // at() throws for an unknown name, so buildToolBar must have run; it enters each button row
      // in the map. The list gets the button's name, not the command's.
      if (!HasCommand(buttonCommands_.at(name)))
        names << name;
    } else if (row.Kind == mcMenuItem && name != QLatin1String("-")) {
      TMenuItem* item = MenuItem(name);
      // An item with children is a group and needs no handler. Rows of the logged-out menu are not
      // looked at.
      if (item && item->Count() == 0 && !HasCommand(name))
        names << name;
    }
  }
  return names;
}

// A command no handler serves yet says so in its hint too.
void TMainForm::markUnbuiltCommands() {
  for (const TMainCommandRow& row : MainCommandRows()) {
    const QString name = QString::fromLatin1(row.Name);
    const QString caption = StripAccelChars(QString::fromUtf8(row.Caption)).trimmed();
    const QString unbuilt = Format(QString::fromUtf8(SCommandNotBuilt), {caption});
    if (row.Kind == mcButton) {
      if (auto* b = dynamic_cast<TToolButton*>(FindComponent(name)))
        b->SetHint(HasCommand(buttonCommands_.at(name)) ? caption : unbuilt);
    } else if (row.Kind == mcMenuItem && name != QLatin1String("-")) {
      // An item whose command has a handler gets its hint cleared, so the notice goes away once a
      // handler has been registered.
      if (TMenuItem* item = MenuItem(name); item && item->Count() == 0)
        item->SetHint(HasCommand(name) ? QString() : unbuilt);
    }
  }
}

void TMainForm::RunCommandOrTell(const QString& name, const QString& shownAs) {
  if (RunCommand(name))
    return;
  // The caption may still hold the "&" of its access key, which would show up in the message, so
  // it is stripped here.
  ShowMessageDlg(Format(QString::fromUtf8(SCommandNotBuilt), {StripAccelChars(shownAs).trimmed()}), mtInformation,
                 MsgBtn(mbOK));
}

QString TMainForm::CommandCaption(const QString& name) const {
  if (TMenuItem* item = MenuItem(name))
    return StripAccelChars(item->Caption()).trimmed();
  // A command without a menu item takes the caption of the first button in the map that runs it.
  // If there is none either, the bare command name is returned, so a message still says something.
  for (const auto& [button, command] : buttonCommands_)
    if (command == name)
      if (const TMainCommandRow* row = FindMainCommandRow(button))
        return QString::fromUtf8(row->Caption);
  return name;
}

// ---- start-up and the state of the window ----

void TMainForm::StartUp() {
  if (app_) {
    app_->ReadRegSettings();
    // Login is tried at once only when the settings name a database. A failure is shown and
    // start-up goes on to the logged-out window.
    if (!app_->DBName.isEmpty())
      RunShowingException([this] { app_->Login(); });
  }
  SetStandardFloatEnv();
  RebuildMenus();
}

void TMainForm::UpdateFiscalYearPanel() {
  QString text = QString::fromUtf8("سال مالي: ");
  if (app_ && app_->IsLoggedIn())
    text += app_->SysInf().CurFYText + QLatin1Char('\n') + QString::fromUtf8("شروع عمليات: ") +
            app_->SysInf().CurFYStartText;
  st_CFY->SetCaption(text);
  if (auto* frame = GetAccMainFrame())
    frame->UpdateFiscalYearLabel();
}

void TMainForm::UpdateUserPanel() {
  QString text = QString::fromUtf8("كاربر: ");
  if (app_ && app_->IsLoggedIn())
    text += TAccMainFrame::UserText(app_);
  st_User->SetCaption(text);
}

void TMainForm::UpdateUserOptions() {
  const bool in = app_ && app_->IsLoggedIn();
  gb_PreferedSW->SetVisible(in);
  gb_IncludeSW->SetVisible(in);
  cb_NonFinInvArts->SetVisible(in);
  cb_NonFinInvReps->SetVisible(in);
  cb_SalesRevDisabled->SetVisible(in);
  if (!in)
    return;
  // The ticks show the tests' answers, while the rights below decide whether the user may change
  // them. A box can thus be ticked and greyed.
  cb_NonFinInvArts->SetChecked(app_->IsNonFinInvArts());
  cb_NonFinInvArts->SetEnabled(app_->HasRight(377));
  cb_NonFinInvReps->SetChecked(app_->IsNonFinInvReps());
  cb_NonFinInvReps->SetEnabled(app_->HasRight(378));
  cb_SalesRevDisabled->SetChecked(app_->IsSalesRevDisabled());
  cb_SalesRevDisabled->SetEnabled(app_->HasRight(819));
  for (int k = 0; k < AccSWKindCount; ++k) {
    const bool usable = app_->IsSWUsable(k);
    rb_SW[k]->SetChecked(app_->PrefSW == k);
    rb_SW[k]->SetEnabled(usable);
    cb_SW[k]->SetChecked(app_->IncSW[size_t(k)]);
    cb_SW[k]->SetEnabled(usable);
  }
}

void TMainForm::UpdateToolBar() {
  // Without an application object every group counts as switched on, so only the tags decide.
  const uint8_t groups = app_ ? app_->TBGS : 0xFF;
  for (int i = 0; i < menu_ToolBar->Items()->Count(); ++i) {
    TMenuItem* item = menu_ToolBar->Items()->Items(i);
    if (app_ && app_->IsLoggedIn())
      app_->ApplyMenuRights(item);
  }
  const bool in = app_ && app_->IsLoggedIn();
  for (const auto& [name, group] : buttonGroups_) {
    auto* b = dynamic_cast<TToolButton*>(FindComponent(name));
    // While logged out a button shows if the low 16 bits of its tag are zero: a tag of 0x10 hides
    // it, 0x10000 does not. RebuildMenus then leaves such a button visible but greyed.
    const bool usable = in ? app_->IsTagAllowed(b->Tag) : (b->Tag & 0xFFFF) == 0;
    b->SetVisible(usable && (groups & (1u << group)));
  }
  fitToolBarHeight();
}

// The bar wraps its buttons into rows; it grows to show every row.
void TMainForm::fitToolBarHeight() {
  // Button positions are read below, so the bar must be laid out first. Hidden buttons are passed
  // over, and starting from one button's height keeps an empty bar from collapsing.
  TheMainToolBar->Realign();
  int bottom = TheMainToolBar->ButtonHeight();
  for (int i = 0; i < TheMainToolBar->ButtonCount(); ++i)
    if (TToolButton* b = TheMainToolBar->Buttons(i); b->Visible())
      bottom = std::max(bottom, b->Top() + b->Height());
  // With the lowest visible button at top 34 and 32 high, the bar becomes 66 + 2 = 68. Setting the
  // height only when it differs keeps a resize from setting off another layout without need.
  if (TheMainToolBar->Height() != bottom + 2)
    TheMainToolBar->SetHeight(bottom + 2);
}

void TMainForm::resizeEvent(QResizeEvent* e) {
  TParentMainForm::resizeEvent(e);
  // Resize events can come before buildToolBar has run, so the image list is tested as the sign
  // that the bar is being built.
  if (TheMainToolBar && imgl_ToolBar)
    fitToolBarHeight();
}

void TMainForm::menu_ToolBarPopup(TObject*) {
  const uint8_t groups = app_ ? app_->TBGS : 0xFF;
  for (int i = 0; i < ToolBarGroupCount; ++i)
    menu_ToolBar->Items()->Items(i)->SetChecked(groups & (1u << i));
}

void TMainForm::prepareLoginMenu() {
  // mm_Login is changed while the other menu is showing; RebuildMenus puts it up when it is
  // complete. The caller must have made sure that app_ is set and logged in.
  SetMenu(mm_NotLogin);
  TMenuItem* root = mm_Login->Items();
  for (int i = 0; i < root->Count(); ++i)
    app_->ApplyMenuRights(root->Items(i));
  if (TMenuItem* item = MenuItem(QStringLiteral("mi_AutoDevArt")); item && !app_->IsSWFullUse(0))
    item->SetVisible(false);
  // Runs after the rights were applied, because it reads the visibility they produced.
  // mi_LockInvArts gives way when mi_LockArts can be reached, which needs its group to be visible
  // too.
  TMenuItem* arts = MenuItem(QStringLiteral("mg_Arts"));
  TMenuItem* lockArts = MenuItem(QStringLiteral("mi_LockArts"));
  if (TMenuItem* lockInv = MenuItem(QStringLiteral("mi_LockInvArts"));
      lockInv && arts && lockArts && arts->Visible() && lockArts->Visible())
    lockInv->SetVisible(false);
  UpdateToolBar();
  // The program's modules unless the application object was given others.
  for (TComponent* module : app_->DefinitionModules ? app_->DefinitionModules() : GlobalModules()) {
    // Done again on each logged-in rebuild, so the field rights follow the user of the present
    // session.
    for (int i = 0; i < module->ComponentCount(); ++i) {
      TComponent* c = module->Components(i);
      if (auto* dsd = dynamic_cast<TDataSetDef*>(c))
        app_->ApplyDSDFieldRights(dsd);
      else if (auto* dd = dynamic_cast<TDataDef*>(c))
        app_->ApplyDDVirtualFieldRights(dd);
    }
  }
}

void TMainForm::RebuildMenus() {
  // The session state is read once, and the panels that handle both states are refreshed first.
  // Everything is derived from app_, so the method may be called repeatedly, once the widgets
  // exist.
  const bool in = app_ && app_->IsLoggedIn();
  UpdateFiscalYearPanel();
  UpdateUserOptions();
  UpdateUserPanel();
  if (in) {
    SetMenu(mm_NotLogin);
    st_Server->SetCaption(QString::fromUtf8("سرور: ") + app_->GetServerText());
    st_DataBase->SetCaption(QString::fromUtf8("سيستم اطلاعاتي: ") + app_->CName() + QLatin1Char('\n') +
                            QString::fromUtf8("شروع عمليات: ") + app_->SysInf().DateToText(app_->SysInf().StartDate));
    prepareLoginMenu();
    const bool local = app_->IsLocalMode();
    // Must follow prepareLoginMenu, whose UpdateToolBar sets the button's visibility from rights
    // and group. Local mode can only take it away here: a button already hidden stays hidden.
    if (auto* b = dynamic_cast<TToolButton*>(FindComponent(QStringLiteral("btn_TBChangeDB"))))
      b->SetVisible(!local && b->Visible());
    // This item, mi_Logout and the two calendar items are used without null tests, so the command
    // table must keep rows with these names.
    MenuItem(QStringLiteral("mi_ChangeDB"))->SetVisible(!local);
    MenuItem(QStringLiteral("mi_Logout"))
        ->SetCaption(QString::fromUtf8(local ? SLogoutLocalCaption : SLogoutCaption));
    MenuItem(QStringLiteral("mi_FarsiCal"))->SetChecked(!app_->IsLatinCalendar());
    MenuItem(QStringLiteral("mi_LatinCal"))->SetChecked(app_->IsLatinCalendar());
    SetMenu(mm_Login);
    QString caption = QString::fromUtf8(SMainCaption);
    const QString kinds = TAccMainFrame::UsableKindsText(app_, QStringLiteral("+"), false);
    if (!kinds.isEmpty())
      caption += QStringLiteral(" (") + kinds + QLatin1Char(')');
    SetCaption(caption);
  } else {
    st_Server->SetCaption(QString::fromUtf8("سرور: "));
    st_DataBase->SetCaption(QString::fromUtf8("سيستم اطلاعاتي: "));
    SetMenu(mm_NotLogin);
    SetCaption(QString::fromUtf8(SMainCaption));
    // The other branch gets its toolbar update inside prepareLoginMenu.
    UpdateToolBar();
  }
  btn_RefreshUserSysInf->SetVisible(in);
  // The builders run on every rebuild, logged in or not, so each must cope with the items it made
  // the time before.
  for (const auto& build : MenuBuilders)
    build();
  // A command whose screen is not built yet stays enabled: it says so.
  for (const auto& [name, group] : buttonGroups_)
    dynamic_cast<TToolButton*>(FindComponent(name))->SetEnabled(in);
  // After the builders, since an item they give children has become a group and is then skipped.
  markUnbuiltCommands();
  if (auto* frame = GetAccMainFrame()) {
    frame->App = app_;
    frame->RefreshInfo();
  }
}

// ---- the session commands ----

bool TMainForm::ask(const QString& text) {
  // When set, Confirm answers in place of the dialog. Without it, anything but Yes counts as a
  // refusal, including a dialog that is just dismissed.
  if (Confirm)
    return Confirm(text);
  return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// Every window is asked first; one that refuses leaves all open.
bool TMainForm::closeAllWindows() {
  if (!CloseAllFrames())
    return false;
  CloseForms();
  return true;
}

void TMainForm::mi_LoginClick(TObject*) {
  if (app_ && app_->Login())
    RebuildMenus();
}

void TMainForm::endLocalMode() {
  app_->SetLocalBroker(nullptr);
  // The in-process server stays reachable by an empty server name.
  app_->SetLocalServer(LocalModule);
}

void TMainForm::mi_LoginToPeloClick(TObject*) {
  if (!app_ || !LocalModule)
    return;
  app_->SetLocalBroker(LocalModule);
  bool done = false;
  // Undoes the switch to the local broker on every way out, including an exception from
  // CheckProgram or Login, unless a login is in force by then.
  struct Finally {
    TMainForm* form;
    bool& done;
    ~Finally() {
      if (!form->app_->IsLoggedIn())
        form->endLocalMode();
    }
  } finally{this, done};
  {
    // The inner scope ends before Login, so the hourglass covers CheckProgram and no more, and it
    // is taken back if that throws.
    Screen::SetCursor(crHourGlass);
    struct Restore {
      ~Restore() { Screen::SetCursor(crDefault); }
    } restore;
    app_->CheckProgram();
  }
  if (app_->Login())
    RebuildMenus();
  done = true;
}

void TMainForm::mi_PeloAdminClick(TObject*) {
  const QString program = QCoreApplication::applicationFilePath();
  RequireAdminToolPlace(program, [](const QString& text) { ShowMessageDlg(text, mtInformation, MsgBtn(mbOK)); });
  RunAdminTool();
  if (OnActivate)
    OnActivate(this);
}

void TMainForm::mi_LogoutClick(TObject*) {
  if (!app_ || !app_->IsLoggedIn())
    return;
  // Read while the session still exists, for use in the question.
  const QString server = app_->GetServerText();
  const QString question = HasOpenWindows() ? Format(QString::fromUtf8(SLogoutQuestionLong), {server})
                                            : Format(QString::fromUtf8(SLogoutQuestionShort), {server});
  // The windows are asked only after a yes. A refusal at either step leaves the session as it was.
  if (!ask(question) || !closeAllWindows())
    return;
  // Guards run in reverse order of declaration: ResetBroker below ends local mode first, then the
  // menus are rebuilt and see the final state. Both run even if LogoutCurrent throws.
  struct Rebuild {
    TMainForm* form;
    ~Rebuild() { form->RebuildMenus(); }
  } rebuild{this};
  struct ResetBroker {
    TMainForm* form;
    ~ResetBroker() {
      if (form->app_->IsLocalMode())
        form->endLocalMode();
    }
  } reset{this};
  app_->LogoutCurrent();
}

void TMainForm::sessionLost() {
  // Nothing can be saved without the session: the windows close, each
  // asking as it closes (a row being edited whether to give it up), and the
  // program shows itself logged out, for a new login. A window the user
  // keeps keeps the session's state until the next call meets the loss.
  if (!app_ || !app_->IsLoggedIn() || !closeAllWindows())
    return;
  // Declared before ResetBroker for the same reason as in mi_LogoutClick: the rebuild has to come
  // last.
  struct Rebuild {
    TMainForm* form;
    ~Rebuild() { form->RebuildMenus(); }
  } rebuild{this};
  struct ResetBroker {
    TMainForm* form;
    ~ResetBroker() {
      if (form->app_->IsLocalMode())
        form->endLocalMode();
    }
  } reset{this};
  app_->ForgetSession();
}

void TMainForm::mi_ChangeDBClick(TObject*) {
  // RebuildMenus hides this item in local mode, and testing its visibility makes the command
  // refuse there too when it is run by name or from the toolbar button.
  TMenuItem* item = MenuItem(QStringLiteral("mi_ChangeDB"));
  if (!app_ || (item && !item->Visible()))
    return;
  // With no window open nothing can be lost, so no question is asked.
  if (HasOpenWindows() && !ask(QString::fromUtf8(SChangeDBQuestion)))
    return;
  if (!closeAllWindows())
    return;
  struct Rebuild {
    TMainForm* form;
    ~Rebuild() { form->RebuildMenus(); }
  } rebuild{this};
  app_->ChangeDatabase();
}

void TMainForm::lk_ChangeCFYClick(TObject*) {
  if (!app_ || !app_->IsLoggedIn())
    return;
  // Goes in as the current year's start and comes back as the chosen one. A false result means no
  // choice was made, and the session keeps its year.
  TDateTime start = app_->SysInf().CurFYStart;
  if (!ShowSelectFiscalYear(app_, this, start))
    return;
  app_->SysInf().SetCurrentFiscalYear(start);
  UpdateFiscalYearPanel();
}

void TMainForm::mi_RefreshSystemUserInfClick(TObject*) {
  if (!app_ || !app_->IsLoggedIn())
    return;
  // User and system data are fetched before the rebuild, which takes rights and captions from
  // them.
  app_->RefreshUserInf();
  app_->RefreshSysInf();
  RebuildMenus();
  // In both pairs the definitions are reloaded first, because the fields are rebuilt from them.
  app_->ReloadTagsDef();
  app_->RebuildTagFields();
  app_->ReloadTBLCptDef();
  app_->RebuildTBLCptFields();
}

// Goes through Close, so the exit question and the saving of settings apply as for the window's
// own close button.
void TMainForm::mi_ExitClick(TObject*) { Close(); }

void TMainForm::mi_CalClick(TObject* Sender) {
  // The choice is read from the sender's name, so the sender must be one of the two calendar
  // items; that is why ownCommands_ passes the item and not the form.
  auto* item = static_cast<TMenuItem*>(Sender);
  if (!app_ || !item)
    return;
  const bool latin = item->Name() == QLatin1String("mi_LatinCal");
  MenuItem(QStringLiteral("mi_FarsiCal"))->SetChecked(!latin);
  MenuItem(QStringLiteral("mi_LatinCal"))->SetChecked(latin);
  // The ticks are set before this test, so picking the current calendar again still leaves them
  // right, and the open forms are not closed for it.
  if (latin == app_->IsLatinCalendar())
    return;
  app_->SetCalenLatin(latin);
  CloseForms();
}

void TMainForm::btn_CalculatorClick(TObject*) {
  // Each click makes a new calculator owned by the main window. If adding or showing it fails, it
  // is taken off the list and freed before the exception goes on.
  auto* calc = Create<TCalcForm>(this);
  try {
    AddChildForm(calc);
    calc->Show();
  } catch (...) {
    RemoveChildForm(calc);
    calc->Free();
    throw;
  }
}

void TMainForm::Notification(TComponent* c, TOperation op) {
  TParentMainForm::Notification(c, op);
  if (op != TOperation::opRemove)
    return;
  // A child form destroyed from elsewhere leaves the list here. Otherwise ChildForms would keep a
  // dangling pointer, and FindOpenFrameOf would follow it.
  if (auto* form = dynamic_cast<TCustomForm*>(c); form && IsChildForm(form))
    RemoveChildForm(form);
}

void TMainForm::mi_SplashClick(TObject*) { ShowSplashModal(); }

void TMainForm::mi_ResetConnectionClick(TObject*) {
  if (!app_)
    return;
  Screen::SetCursor(crHourGlass);
  struct Restore {
    ~Restore() { Screen::SetCursor(crDefault); }
  } restore;
  // The old connection is dropped first, so that CheckProgram has to work over a new one.
  app_->DCOMConn()->Disconnect();
  app_->CheckProgram();
}

bool TMainForm::img_OrvaClick(TShiftState shift) {
  const TShiftState ctrlShift = (1u << ssCtrl) | (1u << ssShift);
  // Both bits must be set, so Ctrl alone opens the web page like a plain click. Further keys, such
  // as Alt, do not matter.
  if ((shift & ctrlShift) == ctrlShift) {
    mi_SplashClick(this);
    return true;
  }
  TRegistry reg;
  if (!reg.OpenKeyReadOnly(QString::fromLatin1(SAccClientSettingsKey)))
    return false;
  const QString address = reg.ReadString(QString::fromLatin1(SLogoAddressValue));
  // Only a web page, never a program or a local file, whatever the
  // settings file says.
  if (!IsLogoAddressAllowed(address))
    return false;
  // Trimmed and parsed just as in IsLogoAddressAllowed, so what is opened is what was checked.
  return OpenUrl(QUrl(address.trimmed(), QUrl::StrictMode));
}

void TMainForm::FormCloseQuery(TObject*, bool& CanClose) {
  // Nothing is asked when closing has already been refused or when exitConfirmed_ says that the
  // answer is known.
  if (CanClose && !exitConfirmed_)
    CanClose = ask(QString::fromUtf8(SExitQuestion));
}

void TMainForm::FormClose(TObject*, TCloseAction&) {
  if (!app_)
    return;
  // Closing goes on whatever fails here.
  try {
    // Saving and logging out have separate try blocks, so a failure to write the settings does not
    // keep the session from being ended.
    app_->WriteRegSettings();
  } catch (const Exception&) {
  }
  if (app_->IsLoggedIn()) {
    try {
      app_->LogoutCurrent();
    } catch (const Exception&) {
    }
  }
}

// ---- the active frame and the keys ----

bool TMainForm::TestActiveFrame(unsigned message) { return TParentForm::AskActiveFrame(message); }

int TMainForm::AskActiveFrame(unsigned message) { return int(AskActiveFrameResult(message)); }

bool TMainForm::RunIfUsable(int tag, const std::function<void()>& handler) {
  // False means that the handler was not called, for want of an application object or of the
  // right.
  if (!app_ || !app_->IsTagAllowed(tag))
    return false;
  handler();
  return true;
}

bool TMainForm::FormShortCut(quint16 shortCut) {
  if (!app_ || !app_->IsLoggedIn())
    return false;
  struct Key {
    const char* keys;
    const char* tagOf;    // the button or item whose Tag decides; none: no test
    const char* command;  // run by name
  };
  // F7, for example, runs mi_AccDateLedgerHot if the tag of btn_AccDateLedger is allowed. Only the
  // tag is read, so a key works even while its button's group is switched off.
  static const Key keys[] = {
      {"F7", "btn_AccDateLedger", "mi_AccDateLedgerHot"},
      {"F8", "btn_DetDateLedger", "mi_DetDateLedgerHot"},
      {"Ctrl+F7", "btn_AccTrans", "mi_AccTransHot"},
      {"Ctrl+F8", "btn_DetTrans", "mi_DetTransHot"},
      {"Ctrl+F11", "btn_MatTrans", "btn_MatTrans"},
      {"Ctrl+F12", "btn_ICTrans", "btn_ICTrans"},
      {"Shift+F7", "btn_AccLedger", "mi_AccLedgerHot"},
      {"Shift+F8", "btn_DetLedger", "mi_DetLedgerHot"},
      {"Shift+F11", "btn_MatDL", "btn_MatDL"},
      {"Shift+F12", "btn_ICDL", "btn_ICDL"},
      {"Ctrl+Alt+S", nullptr, "mi_SrchAll"},
      {"Ctrl+Alt+T", "btn_AccDetTrans", "btn_AccDetTrans"},
      {"Ctrl+Alt+Y", "btn_AccDetDateLedger", "btn_AccDetDateLedger"},
      {"Ctrl+Alt+F12", "mi_SalesCreRep", "mi_SalesCreRep"},
      {"Ctrl+Shift+T", "btn_AccDetTagTrans", "btn_AccDetTagTrans"},
      {"Ctrl+Shift+Y", "btn_AccDetTagDateLedger", "btn_AccDetTagDateLedger"},
  };
  for (const Key& k : keys) {
    if (TextToShortCut(QString::fromLatin1(k.keys)) != shortCut)
      continue;
    const QString command = QString::fromLatin1(k.command);
    const auto run = [&] { RunCommandOrTell(command, CommandCaption(command)); };
    if (!k.tagOf) {
      run();
      return true;
    }
    TComponent* source = FindComponent(QString::fromLatin1(k.tagOf));
    // The first row with this key decides. If the component is not found or its tag is not
    // allowed, the answer is false and IsShortCut offers the key to the parent.
    return source && RunIfUsable(source->Tag, run);
  }
  return false;
}

bool TMainForm::IsShortCut(quint16 shortCut) {
  bool handled = false;
  // If the command throws, the error is shown and handled stays false, so the parent still gets
  // the key.
  RunShowingException([&] { handled = FormShortCut(shortCut); });
  return handled || TParentMainForm::IsShortCut(shortCut);
}

// ---- kinds and their definition dialogs ----

QString TMainForm::GetKindCaption(int kind, const QString& caption) const {
  return isQuantityOnlyKind(kind) ? caption + QString::fromUtf8(" (مقداري)") : caption;
}

void TMainForm::DoShowFormDefs(int kind) { ShowFormDefsOfKind(kind, 0); }
void TMainForm::DoShowPrnTemplates(int kind) { ShowPrnTemplatesOfKind(kind, 0); }
void TMainForm::DoShowMDDefs(int kind) { ShowMDDefsOfKind(kind, 0); }

// The right comes first, whatever the kind: a kind no module registered
// opens nothing after it.
const TDefKindRow* TMainForm::requireKindRow(TDefDispatcher dispatcher, int kind, int facility) {
  if (!app_)
    return nullptr;
  // Null is returned both without an application object and for a kind nobody registered. The
  // callers open nothing in either case.
  app_->RequireRight(facility);
  return TDefKindHandlers::Find(dispatcher, kind);
}

// A module row opens its own dialog; a plain row goes to the generic opener.
static bool openedByModule(const TDefKindRow& row, int kind, int wEventKind) {
  if (row.Open) {
    row.Open(kind, wEventKind);
    return true;
  }
  // Gives the module a chance to prepare before the generic dialog opens. The false result tells
  // the caller to go on and open it.
  if (row.BeforeOpen)
    row.BeforeOpen();
  return false;
}

// A row without a data definition gives null, which the openers take, as the general templates of
// mi_ZpdDefSys show.
static TDataDef* rowDataDef(const TDefKindRow& row) { return row.DataDef ? row.DataDef() : nullptr; }

void TMainForm::ShowFormDefsOfKind(int kind, int wEventKind) {
  const TDefKindRow* row =
      requireKindRow(TDefDispatcher::FormDefs, kind, TAccRequestEval::GetFormDefKindFacility(kind));
  // The data definition is fetched only after openedByModule has run, so a BeforeOpen hook can
  // still influence it.
  if (row && !openedByModule(*row, kind, wEventKind))
    OpenFormDefDlg(this, rowDataDef(*row), kind, row->HasDetail, row->FrameClass, row->GroupName, row->FormCaption);
}

void TMainForm::ShowPrnTemplatesOfKind(int kind, int wEventKind) {
  const TDefKindRow* row =
      requireKindRow(TDefDispatcher::PrnTemplates, kind, TAccRequestEval::GetPrnTemplateKindFacility(kind));
  if (row && !openedByModule(*row, kind, wEventKind))
    OpenPrnTemplateDlg(this, rowDataDef(*row), kind, row->TemplateClass, row->GroupName);
}

void TMainForm::ShowMDDefsOfKind(int kind, int wEventKind) {
  const TDefKindRow* row = requireKindRow(TDefDispatcher::MDDefs, kind, TAccRequestEval::GetMDKindFacility(kind));
  if (row && !openedByModule(*row, kind, wEventKind))
    OpenColumnSetDlg(this, rowDataDef(*row), kind, row->TemplateClass, row->GroupName);
}

// ---- the screens that keep the tags they were built with

void TMainForm::MarkMeanDateDocListStale() {
  // Nothing happens when no such frame is open or when it does not implement IStaleList: the cast
  // gives null for both.
  if (auto* list = dynamic_cast<IStaleList*>(FindOpenFrameOf("TMeanDateDocListCDSFrame")))
    list->MarkStale();
}

TChildFrame* TMainForm::FindOpenFrameOf(const char* className) const {
  const QLatin1String name(className);
  auto isOf = [&](const TChildFrame* f) {
    // Walks up the chain of parent classes, so a frame of a derived class is found under its base
    // class's name too.
    for (const TClassInfo* c = f->ClassInfo(); c; c = c->Parent)
      if (c->Name == name)
        return true;
    return false;
  };
  // Docked frames are searched before those hosted in floating forms, and the first match is
  // returned even if several are open.
  for (TChildFrame* f : Frames)
    if (isOf(f))
      return f;
  for (TCustomForm* form : ChildForms)
    if (auto* host = dynamic_cast<TFloatChildForm*>(form); host && host->Frame && isOf(host->Frame))
      return host->Frame;
  return nullptr;
}

namespace {

// The activity masks of the open payroll windows, docked frames first,
// then floating frames and child forms, with how each is brought forward.
void forEachWFieldsWindow(const TMainForm& form,
                          const std::function<bool(int mask, std::function<void()> show)>& visit) {
  // The form is const for IsWFieldsWindowOpen's sake, but the show callbacks change it. They run
  // only if visit calls them, and that method does not.
  auto* self = const_cast<TMainForm*>(&form);
  for (TChildFrame* f : form.Frames)
    if (auto* owner = dynamic_cast<const IWActivityOwner*>(f))
      if (visit(owner->WActFlags(), [self, f] { self->ShowFrame(f); }))
        return;
  for (TCustomForm* child : form.ChildForms) {
    const IWActivityOwner* owner = dynamic_cast<const IWActivityOwner*>(child);
    // The child form itself is asked first. Its hosted frame counts only when the form does not
    // implement the interface.
    if (auto* host = dynamic_cast<TFloatChildForm*>(child); !owner && host && host->Frame)
      owner = dynamic_cast<const IWActivityOwner*>(host->Frame);
    if (owner && visit(owner->WActFlags(), [self, child] { self->ShowChildForm(child); }))
      return;
  }
}

}  // namespace

bool TMainForm::ShowWindowUsingWFields(int mask) {
  bool shown = false;
  forEachWFieldsWindow(*this, [&](int flags, const std::function<void()>& show) {
    // One shared bit is enough: a widened mask of 6 against 2 gives 2 and the window is shown,
    // while 4 against 2 gives 0 and the search goes on to the next window.
    if ((TActMngr::WidenActivityMask(flags) & mask) == 0)
      return false;
    show();
    shown = true;
    return true;
  });
  return shown;
}

bool TMainForm::IsWFieldsWindowOpen() const {
  bool open = false;
  // Assigns and returns in one step: a window with no activity flags sets open to false and the
  // search goes on, and the first with any flag ends it with true.
  forEachWFieldsWindow(*this, [&](int flags, const std::function<void()>&) { return open = flags != 0; });
  return open;
}

bool TMainForm::ConfirmTagsDefChange(int kind) {
  // Kind 0 concerns the account tree, and any other kind the article frame. With that screen
  // closed the change is allowed without a question.
  const TChildFrame* open = FindOpenFrameOf(kind == 0 ? "TAccTreeCDSFrame" : "TUpdateArtFrame");
  if (!open)
    return true;
  const QString text =
      Format(QString::fromUtf8(STagsDefScreenOpen), {open->Caption(), QString::fromUtf8(kind == 0 ? "حساب" : "رخداد")});
  return ShowMessageDlg(text, mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}
