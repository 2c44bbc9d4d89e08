// The main window base: its application utilities, the closing of the
// calendar and reminder windows at logout, one definition dialog per kind
// and the notices to an open settings dialog.
#include "client/ui/OrvaCltApp.h"
#include "client/ui/OrvaSettingsDlg.h"
#include "platform/ui/ComCtrls.h"
#include "ui/framework/AppUtils.h"
#include "ui/framework/ParentMainForm.h"

#include <gtest/gtest.h>

namespace {

QStringList* journal = nullptr;
void note(const QString& s) {
  // Outside a running fixture the journal is null and the note is dropped.
  if (journal)
    *journal << s;
}

// A definition dialog of a kind, as the designers make them.
class TStandInDefDlg : public TForm, public IDefinitionDlg {
  VIVUR_CLASS(TStandInDefDlg)
 public:
  explicit TStandInDefDlg(TComponent* owner) : TForm(owner) {}
  // Set by the test after creation; two dialogs of this one class differ for the main form only by
  // this value.
  int Kind = 0;
  int GetKind() const override { return Kind; }
};

class TStandInCalendar : public TForm, public ICalendarWindow {
  VIVUR_CLASS(TStandInCalendar)
 public:
  explicit TStandInCalendar(TComponent* owner) : TForm(owner) {}
  // Noted in the destructor, so the entry proves that the window was really freed and not just
  // hidden.
  ~TStandInCalendar() override { note(QStringLiteral("calendar freed")); }
  int Rereads = 0;
  void RereadMonth() override { ++Rereads; }
};

class TStandInReminders : public TChildFrame, public IReminderListFrame {
  VIVUR_CLASS(TStandInReminders)
 public:
  using TChildFrame::TChildFrame;
  ~TStandInReminders() override { note(QStringLiteral("reminders freed")); }
  int Marks = 0;
  void MarkForReread() override { ++Marks; }
};

}  // namespace

VIVUR_DEFINE_CLASS(TStandInDefDlg, TForm, nullptr, [](TClassBuilder<TStandInDefDlg>&) {})
VIVUR_DEFINE_CLASS(TStandInCalendar, TForm, nullptr, [](TClassBuilder<TStandInCalendar>&) {})
VIVUR_DEFINE_CLASS(TStandInReminders, TChildFrame, nullptr, [](TClassBuilder<TStandInReminders>&) {})

namespace {

class TTestMainForm : public TParentMainForm {
 public:
  // The flag is set after the base constructor has run, so it can only affect what happens later
  // in the creation.
  TTestMainForm(TComponent* owner, bool noAppUtils) : TParentMainForm(owner) { NoAppUtils = noAppUtils; }
  void BeforeCloseForms() override { note(QStringLiteral("before")); }
};

// The application object as far as the main window asks it.
class TStandInApp : public TOrvaCltApp {
 public:
  explicit TStandInApp(TComponent* owner) : TOrvaCltApp(owner) {}
  // Tests switch this between calls on the same form, so the form has to ask again each time.
  bool Reminders = false;
  int GetFacilityCount() override { return 10; }
  QString GetDBNamePrefix() override { return QStringLiteral("_VivUR_"); }
  bool HasReminderService() override { return Reminders; }
};

struct Years : ICalenYearList {
  // No year is ever found; the tests only watch for the call to Clear.
  const std::vector<bool>* FindYear(int, bool) override { return nullptr; }
  void Clear() override { note(QStringLiteral("years cleared")); }
};

class ParentMainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before anything is created, so that no note is lost.
    journal = &log;
    app = Create<TStandInApp>(nullptr);
    app->CalenYearList = &years;
    form = Create<TTestMainForm>(nullptr, false);
  }
  void TearDown() override {
    form->Free();
    // The list belongs to the fixture, so it is detached before the application is freed.
    app->CalenYearList = nullptr;
    app->Free();
    // Cleared last: the form and the application may still write notes while they are freed, but
    // the log itself dies with the fixture.
    journal = nullptr;
  }
  template <class F>
  F* childForm() {
    // Created without an owner and then registered, so a test must call RemoveChildForm before it
    // frees the form.
    auto* f = Create<F>(nullptr);
    form->AddChildForm(f);
    return f;
  }
  TChildFrame* floating(TChildFrame* frame) {
    // Docked first and then floated, so the frame ends up in a window of its own. The result has
    // the base type, and callers cast it back to read the counters.
    frame->Dock();
    frame->Float();
    return frame;
  }
  QStringList log;
  Years years;
  TStandInApp* app = nullptr;
  TTestMainForm* form = nullptr;
};

TEST_F(ParentMainFormTest, OwnsTheApplicationUtilitiesUnlessToldNot) {
  ASSERT_NE(form->AppUtils, nullptr);
  EXPECT_EQ(form->AppUtils->Owner(), form);
  auto* bare = Create<TTestMainForm>(nullptr, true);
  EXPECT_EQ(bare->AppUtils, nullptr);
  EXPECT_EQ(bare->FindComponent(QString()), nullptr);
  bare->Free();
  EXPECT_EQ(form->GeoLocTreeImageIndex(), 3);
  EXPECT_EQ(form->CoordSelImageIndex(), 3);
}

// At most one definition dialog per kind: a request for a kind brings up
// that kind's dialog only.
TEST_F(ParentMainFormTest, OneDefinitionDialogPerKind) {
  auto* five = childForm<TStandInDefDlg>();
  five->Kind = 5;
  five->SetCaption(QStringLiteral("five"));
  auto* seven = childForm<TStandInDefDlg>();
  seven->Kind = 7;
  seven->SetCaption(QStringLiteral("seven"));
  auto* calendar = childForm<TStandInCalendar>();
  // The kind matters only for definition dialogs, so the calendar is found even when 9 is asked
  // for. Asking for TForm finds nothing although all three windows derive from it: the class must
  // match exactly.
  const struct {
    const TClassInfo* cls;
    int kind;
    bool found;
    TCustomForm* shown;
  } cases[] = {
      {&TStandInDefDlg::StaticClassInfo(), 7, true, seven},
      {&TStandInDefDlg::StaticClassInfo(), 5, true, five},
      {&TStandInDefDlg::StaticClassInfo(), 9, false, nullptr},
      {&TStandInCalendar::StaticClassInfo(), 9, true, calendar},  // not a definition dialog: by class
      {&TForm::StaticClassInfo(), 0, false, nullptr},
  };
  for (const auto& c : cases) {
    // All three are hidden before each request, so a window visible afterwards was brought up by
    // this call. Where nothing is found, shown is null and none may be visible.
    for (TCustomForm* f : {static_cast<TCustomForm*>(five), static_cast<TCustomForm*>(seven),
                           static_cast<TCustomForm*>(calendar)})
      f->Hide();
    EXPECT_EQ(form->ActivateChildForm(c.cls, c.kind), c.found) << c.kind;
    for (TCustomForm* f : {static_cast<TCustomForm*>(five), static_cast<TCustomForm*>(seven),
                           static_cast<TCustomForm*>(calendar)})
      EXPECT_EQ(f->Visible(), f == c.shown) << c.kind << " " << f->GetText().toStdString();
  }
  for (TCustomForm* f : {static_cast<TCustomForm*>(five), static_cast<TCustomForm*>(seven),
                         static_cast<TCustomForm*>(calendar)}) {
    form->RemoveChildForm(f);
    f->Free();
  }
}

// At logout the calendar goes, then the reminder lists, then the
// application's calendar years, between the two notices.
TEST_F(ParentMainFormTest, ClosingFormsAtLogout) {
  for (bool reminders : {false, true}) {
    log.clear();
    app->Reminders = reminders;
    childForm<TStandInCalendar>();
    // Owned by the form and docked; whether it survives CloseForms depends on the reminder
    // service.
    auto* docked = Create<TStandInReminders>(form, form, nullptr, 0);
    docked->Dock();
    // A child form that is not a calendar, to show that closing leaves such windows alone.
    auto* other = childForm<TStandInDefDlg>();
    form->OnFormsClosing = [](TObject*) { note(QStringLiteral("closing")); };
    form->OnFormsClosed = [](TObject*) { note(QStringLiteral("closed")); };
    form->CloseForms();
    // The calendar and the reminder lists are freed before the closing notice; only the clearing
    // of the years falls between closing and closed. That makes five entries without the service
    // and six with it.
    QStringList want{QStringLiteral("before"), QStringLiteral("calendar freed")};
    if (reminders)
      want << QStringLiteral("reminders freed");
    want << QStringLiteral("closing") << QStringLiteral("years cleared") << QStringLiteral("closed");
    EXPECT_EQ(log, want) << reminders;
    EXPECT_EQ(form->ChildForms, std::vector<TCustomForm*>{other}) << "only the calendar goes";
    EXPECT_EQ(form->IsDockedFrame(docked), !reminders);
    // Without the service the list is still docked and has to be freed here. The note this writes
    // is dropped by the clear at the start of the next round.
    if (!reminders)
      docked->Free();
    form->RemoveChildForm(other);
    other->Free();
  }
}

// The reminder operations do nothing without a reminder service (this
// system's case); with one, every other list of the class is marked.
TEST_F(ParentMainFormTest, ReminderOperationsNeedTheService) {
  auto* calendar = childForm<TStandInCalendar>();
  auto* docked = Create<TStandInReminders>(form, form, nullptr, 0);
  docked->SetCaption(QStringLiteral("a"));
  docked->Dock();
  auto* floats = floating(Create<TStandInReminders>(form, form, nullptr, 0));
  floats->SetCaption(QStringLiteral("b"));
  auto* caller = Create<TStandInReminders>(form, form, nullptr, 0);
  caller->SetCaption(QStringLiteral("c"));
  caller->Dock();
  // The counters are not reset between the rounds, so a count of 1 at the end means the round
  // without the service added nothing.
  for (bool reminders : {false, true}) {
    app->Reminders = reminders;
    form->MarkZrdFramesStale(&TStandInReminders::StaticClassInfo(), QStringLiteral("c"));
    // TChildFrame is the base of the reminder lists, yet asking for it must mark none of them;
    // otherwise the counts below would reach 2.
    form->MarkZrdFramesStale(&TChildFrame::StaticClassInfo(), QStringLiteral("c"));  // another class
    form->RefreshCalendarForm();
  }
  EXPECT_EQ(docked->Marks, 1);
  EXPECT_EQ(static_cast<TStandInReminders*>(floats)->Marks, 1);
  // The caption passed in names the calling list, which is left out of the marking.
  EXPECT_EQ(caller->Marks, 0);
  EXPECT_EQ(calendar->Rereads, 1);
  app->Reminders = false;
  // Without the service this must free nothing.
  form->FreeZrdFrames();
  EXPECT_TRUE(form->IsDockedFrame(docked));
  app->Reminders = true;
  // This frees all three lists, the caller included, so their pointers must not be used from here
  // on.
  form->FreeZrdFrames();
  ProcessMessages();  // a floating frame's window is released
  // Only the frames the form counts as fixed may remain.
  EXPECT_EQ(form->Frames.size(), size_t(form->FixedFrameCount));
  EXPECT_EQ(form->ChildForms, std::vector<TCustomForm*>{calendar}) << "the floating list's window went with it";
  form->RemoveChildForm(calendar);
  calendar->Free();
}

// Changed form definitions and column sets reach an open settings dialog;
// print templates do not concern it.
TEST_F(ParentMainFormTest, ChangedDefinitionsReachTheSettingsDialog) {
  form->FormDefsChanged();  // no dialog open: nothing
  auto* dlg = childForm<TOrvaSettingsDlg>();
  const struct {
    // A pointer to the notice method, so that one loop can send all four notices.
    void (TParentMainForm::*change)();
    bool reaches;
  } cases[] = {{&TParentMainForm::FormDefsChanged, true},
               {&TParentMainForm::MDDefsChanged, true},
               {&TParentMainForm::PrnTmplDefsChanged, false},
               {&TParentMainForm::AddrBookChanged, false}};
  for (const auto& c : cases) {
    // Cleared before each notice, or a flag left from an earlier case would hide that the next one
    // did not arrive.
    dlg->DefsChanged = false;
    (form->*c.change)();
    EXPECT_EQ(dlg->DefsChanged, c.reaches);
  }
  form->RemoveChildForm(dlg);
  dlg->Free();
}

}  // namespace
