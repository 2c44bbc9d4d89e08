/*
 * Shows the calendar's notes, occasions and lunar-year definitions as editable lists.
 * TCalenListFrame does the shared work: it builds the grid, registers the fields needed beyond it
 * and asks before a delete, while the three frames add their rights, default values and prints.
 * The notes frame turns on day_, where 0 means all notes; its filter, caption, buttons and
 * defaults follow from it. The show routines check the right first, then create the frame, open
 * its data and show it floating or modal. Two registration routines connect the lists to the menu
 * and to the definition dialogs.
 */
#include "office/calendar/ui/CalenLists.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "office/calendar/ui/CalenPrint.h"
#include "office/calendar/ui/CalenderForm.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TCalenListFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TCalenListFrame>&) {})
VIVUR_DEFINE_CLASS(TCalNotesFrame, TCalenListFrame, nullptr, [](TClassBuilder<TCalNotesFrame>&) {})
VIVUR_DEFINE_CLASS(TCalOccListFrame, TCalenListFrame, nullptr, [](TClassBuilder<TCalOccListFrame>&) {})
VIVUR_DEFINE_CLASS(TCalLunarFrame, TCalenListFrame, nullptr, [](TClassBuilder<TCalLunarFrame>&) {})

namespace {

enum : quint16 { kPageUp = 33, kPageDown = 34, kInsert = 45 };

QString field(const char* name) { return QString::fromLatin1(name); }

// The button belongs to the bar's owner, like the other components of the frame, and has the bar
// only as its visual parent. The caption also serves as the hint.
TToolButton* barButton(TToolBar* bar, const QString& name, const QString& caption, TToolButtonStyle style) {
  auto* b = Create<TToolButton>(bar->Owner());
  b->SetName(name);
  b->SetStyle(style);
  b->SetParent(bar);
  b->SetCaption(caption);
  b->SetHint(caption);
  return b;
}

// A solar day number moved by whole days.
double solarPlus(double day, int days) { return DateTimeToSolar(SolarToDateTime(day) + days); }

// Opens a list and shows it floating, or frees it when that fails.
template <typename Frame>
Frame* floatList(Frame* frame) {
  try {
    frame->OpenData();
    frame->Float();
  } catch (...) {
    frame->Free();
    throw;
  }
  return frame;
}

}  // namespace

TOrvaCltApp& CalenApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// ---- the lists' common part ----

TCalenListFrame::TCalenListFrame(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex, TDataDef* dataDef,
                                 int ddId, int zfdNum, QStringList gridFields, const char* deleteQuestion)
    : TMasterCDSFrame(mainForm, dataDef, CalenApp().DCOMConn(), CalenApp().SingleZfdCDS(), zfdNum, mainForm,
                      parentFrame, imageIndex, -1, -1, -1, nullptr, true, false),
      ddId_(ddId),
      gridFields_(std::move(gridFields)),
      deleteQuestion_(deleteQuestion) {}


void TCalenListFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  // This number is the same as the kind the list prints and is registered under: 2 occasions, 3
  // lunar years, 4 notes. Keep them equal when adding a list.
  DynCDS->SetDDId(ddId_);
  if (!ParentForm) {
    btn_FloatDock->SetVisible(false);
    btn_Home->SetVisible(false);
  }
}

void TCalenListFrame::SetFloatButtons(bool floating) {
  // The base step goes first so that whatever it does to the home button is overridden below.
  TMasterCDSFrame::SetFloatButtons(floating);
  if (!ParentForm)
    btn_Home->SetVisible(false);
}

// Runs before the base DoCreate does its part: the grid, its columns and the extra fields must be
// in place by then. A subclass fills usedFields_ in its constructor, since a later addition would
// not be registered here.
void TCalenListFrame::DoCreate() {
  // The built-in grid; a designed form read by the base step replaces it.
  if (!DesignInstance) {
    dbg_List = Create<TZfdDBGrid>(this);
    dbg_List->SetName(QStringLiteral("dbg_List"));
    dbg_List->SetDataSetDef(DataDef->_DataSetDef());
    for (const QString& name : gridFields_)
      dbg_List->ZfdColumns(dbg_List->Columns()->Add()->Index())->SetDesignFieldName(name);
    dbg_List->SetParent(this);
    dbg_List->SetAlign(alClient);
  }
  // The used fields are marked on the runtime definition of DynCDS, so they are read even when no
  // column or control shows them.
  DynCDS->RegisterFrame(this);
  // What the rules and new rows read besides the shown fields.
  for (const QString& name : usedFields_)
    DynCDS->RuntimeDataDef()->_DataSetDef()->UseFieldByName(name, true);
  TMasterCDSFrame::DoCreate();
}

// Insert works as a click on the toolbar button, and only while that button could be clicked.
// Otherwise, or with Shift, Ctrl or Alt held, the key goes on to the base frame. Setting key to 0
// marks it as handled.
void TCalenListFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == kInsert && shift == 0 && tb_Master->Visible() && btn_Insert->Visible() && btn_Insert->Enabled()) {
    btn_Insert->Click();
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

void TCalenListFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  // Any answer but Yes, closing the box included, ends in Abort, which raises an exception and so
  // stops the delete before the row is touched.
  if (ShowMessageDlg(QString::fromUtf8(deleteQuestion_), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// Goes through the owned components at every depth, because a designed form may place a field in
// several controls or nest them in other components. Names are compared without regard to case.
void TCalenListFrame::disableFieldControls(const QString& name) {
  // A std::function is used because the lambda calls itself by name, which a plain auto variable
  // does not allow.
  std::function<void(TComponent*)> walk = [&](TComponent* owner) {
    for (int i = 0; i < owner->ComponentCount(); ++i) {
      TComponent* c = owner->Components(i);
      // A grid is handled by its columns, so only the matching column is disabled and the rest of
      // the grid stays usable.
      if (auto* grid = dynamic_cast<IZfdDefGrid*>(c)) {
        for (int k = 0; k < grid->DefColumnCount(); ++k)
          if (grid->DefColumn(k)->DesignFieldName().compare(name, Qt::CaseInsensitive) == 0)
            grid->DefColumn(k)->SetDefEnabled(false);
      } else if (auto* ctrl = dynamic_cast<IZfdDefCtrl*>(c)) {
        if (ctrl->DefFieldName().compare(name, Qt::CaseInsensitive) == 0)
          if (auto* control = dynamic_cast<TControl*>(c))
            control->SetEnabled(false);
      }
      // Grids and field controls are searched as well, since they may own further components.
      walk(c);
    }
  };
  walk(this);
}

// The caller's rights are all asked for before the template is created. The kind must be the one
// RegisterCalenDefKinds uses for the same list.
TPrnTemplate* TCalenListFrame::listTemplate(int kind, int mdNum, std::initializer_list<int> rights) {
  for (int right : rights)
    CalenApp().RequireRight(right);
  return Create<TSimpleTemplate>(this, true, kind, mdNum, CalenApp().SingleMDCDS(), CalenApp().SingleZpdCDS(), CalenApp().DCOMConn(),
                                 DataDef);
}

// ---- notes ----

TCalNotesFrame::TCalNotesFrame(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex, double day)
    : TCalenListFrame(mainForm, parentFrame, imageIndex, CalenApp().dd_CalenNotes, 4, CalenApp().GetCalenNotesFormDef(),
                      {field("cn_Day"), field("cn_Month"), field("cn_Year"), field("cn_Time"), field("cn_Desc"),
                       field("cn_AlertKind"), field("cn_AlertAllUsers")},
                      SDeleteNoteQuestion),
      day_(day) {
  // The owner of a note is not a grid column, yet requireOwnOrAll reads it and afterInsert writes
  // it. The other fields are named so that a designed form without them still has them in the
  // data.
  usedFields_ = {field("cn_AlertUserNum"), field("cn_Year"), field("cn_Month"), field("cn_Day"), field("cn_AlertKind")};
}

void TCalNotesFrame::AfterConstruction() {
  TCalenListFrame::AfterConstruction();
  // Both the caption and the filter come from day_, and the filter is set here so that it is in
  // place before the show routines open the data.
  SetCaption(NotesStatusText());
  // A frame of the form designer reads every note it may.
  if (!DesignInstance)
    DynCDS->SetWhereStr(WhereText());
  DynCDS->AfterInsert = [this](TDataSet*) { afterInsert(); };
}

// The day buttons are made in each case and hidden in the list of all notes. Their handlers read
// day_ at the moment of the click, so repeated clicks move on from the day then shown.
void TCalNotesFrame::DoCreate() {
  TCalenListFrame::DoCreate();
  sep_Days = barButton(tb_Master, QStringLiteral("sep_Days"), QString(), tbsSeparator);
  btn_FirstDay = barButton(tb_Master, QStringLiteral("btn_FirstDay"), QStringLiteral("اولين روز سال"), tbsButton);
  btn_PrevDay = barButton(tb_Master, QStringLiteral("btn_PrevDay"), QStringLiteral("روز قبل (Ctrl+PgUp)"), tbsButton);
  btn_NextDay = barButton(tb_Master, QStringLiteral("btn_NextDay"), QStringLiteral("روز بعد (Ctrl+PgDn)"), tbsButton);
  btn_LastDay = barButton(tb_Master, QStringLiteral("btn_LastDay"), QStringLiteral("آخرين روز سال"), tbsButton);
  btn_FirstDay->OnClick = [this](TObject*) { SetDay(StartOfTheSolarYear(day_)); };
  btn_PrevDay->OnClick = [this](TObject*) { SetDay(solarPlus(day_, -1)); };
  btn_NextDay->OnClick = [this](TObject*) { SetDay(solarPlus(day_, 1)); };
  btn_LastDay->OnClick = [this](TObject*) { SetDay(EndOfTheSolarYear(day_)); };
  for (TToolButton* b : {sep_Days, btn_FirstDay, btn_PrevDay, btn_NextDay, btn_LastDay})
    b->SetVisible(day_ != 0);
  // In the form designer the fields stay enabled; the limits below depend on the user and the day,
  // not on the design.
  if (DesignInstance)
    return;
  // Without right 2 a user cannot mark a note as one for all users.
  if (!CalenApp().HasRight(2))
    disableFieldControls(field("cn_AlertAllUsers"));
  // In a day's list the date is fixed: afterInsert fills it in, and the disabled controls keep a
  // note from being moved to another day there.
  if (day_ != 0)
    for (const char* name : {"cn_Year", "cn_Month", "cn_Day"})
      disableFieldControls(field(name));
}

// For user 7 and the day 1403/2/5 the text asks for owner 7 or none, year 1403 or none, month 2
// and day 5. A note without a year thus appears on that day in every year. The inner brackets are
// needed, as "and" binds more tightly than "or" in SQL.
QString TCalNotesFrame::WhereText() const {
  QString where = FormatV(QStringLiteral("((cn_AlertUserNum = %d) or (cn_AlertUserNum is Null))"),
                          CalenApp().GetUserInf().Num);
  if (day_ != 0) {
    int y = 0, m = 0, d = 0;
    DecodeSolarDate(day_, y, m, d);
    where += FormatV(QStringLiteral(" and ((cn_Year is null) or (cn_Year = %d)) and (cn_Month = %d) and (cn_Day = %d)"),
                     y, m, d);
  }
  return where;
}

QString TCalNotesFrame::NotesStatusText() const {
  if (day_ == 0)
    return QString::fromUtf8(SCalenNotesAllTitle);
  return FormatV(QString::fromUtf8(SCalenNotesDayTitle), SolarDateToStr(day_));
}

void TCalNotesFrame::SetDay(double day) {
  // The list of all notes never becomes a day's list: its buttons and disabled fields were settled
  // in DoCreate by day_ being 0.
  if (day_ == 0 || day == day_)
    return;
  // Pending changes of the day shown are applied or kept first.
  DynCDS->CheckBrowseMode();
  // When the changes cannot be applied the old day stays, with its rows and caption, and nothing
  // typed is lost.
  if (DynCDS->ChangeCount() > 0 && !ApplyUpdates())
    return;
  // Must come before the next two lines, since WhereText and NotesStatusText both read day_; the
  // refresh then reads the rows with the new filter.
  day_ = day;
  DynCDS->SetWhereStr(WhereText());
  SetCaption(NotesStatusText());
  RefreshData(false);
}

void TCalNotesFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Shift must be exactly Ctrl, so Ctrl+Shift+PgUp goes on to the base frame. PgUp moves one day
  // back and PgDn one day forward, across the end of a month or year too, because solarPlus adds
  // to the date and not to the day of the month.
  if (day_ != 0 && shift == (1u << ssCtrl) && (key == kPageUp || key == kPageDown)) {
    SetDay(solarPlus(day_, key == kPageUp ? -1 : 1));
    key = 0;
    return;
  }
  TCalenListFrame::FrameKeyDown(key, shift);
}

void TCalNotesFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TCalenListFrame::DynCDSBeforeInsert(DataSet);
  CalenApp().RequireRight(1);
  CalenApp().RequireIndependentUser(1);
}

// A day's list fills in the whole date. The list of all notes fills in only the current solar year
// and leaves month and day to the user. The new note belongs to the current user, so
// requireOwnOrAll asks no more than right 1 for it.
void TCalNotesFrame::afterInsert() {
  const double day = day_ != 0 ? day_ : SolarToday();
  int y = 0, m = 0, d = 0;
  DecodeSolarDate(day, y, m, d);
  DynCDS->FieldByName(field("cn_AlertUserNum"))->SetAsInteger(CalenApp().GetUserInf().Num);
  DynCDS->FieldByName(field("cn_Year"))->SetAsInteger(y);
  if (day_ != 0) {
    DynCDS->FieldByName(field("cn_Month"))->SetAsInteger(m);
    DynCDS->FieldByName(field("cn_Day"))->SetAsInteger(d);
  }
  DynCDS->FieldByName(field("cn_AlertKind"))->SetAsInteger(0);
  // Left untouched, the row goes without a question.
  DynCDS->ClearModified();
}

// Right 1 is enough for the user's own notes. A note of another user, or one without an owner,
// needs right 2 as well. A missing owner field counts as not own, so doubt leads to the stricter
// check.
void TCalNotesFrame::requireOwnOrAll() {
  CalenApp().RequireRight(1);
  TField* owner = DynCDS->FindField(field("cn_AlertUserNum"));
  const bool own = owner && !owner->IsNull() && owner->AsInteger() == CalenApp().GetUserInf().Num;
  if (!own)
    CalenApp().RequireRight(2);
}

void TCalNotesFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TCalenListFrame::DynCDSBeforeEdit(DataSet);
  requireOwnOrAll();
}

void TCalNotesFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  // The right is checked before the inherited step asks its question, so that a user is not asked
  // to confirm a delete that is then refused.
  requireOwnOrAll();
  TCalenListFrame::DynCDSBeforeDelete(DataSet);
}

TPrnTemplate* TCalNotesFrame::CreatePrnTemplate() {
  // Printing needs the right of the list itself, here 1, and right 5, which the other two lists
  // ask for as well.
  return listTemplate(4, CalenApp().GetCalenNotesMDDef(), {1, 5});
}

TZpdPrintDlg* TCalNotesFrame::CreatePrnDlg() { return Create<TCalNotesPrnDlg>(this); }

// ---- occasions ----

TCalOccListFrame::TCalOccListFrame(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex)
    : TCalenListFrame(mainForm, parentFrame, imageIndex, CalenApp().dd_CalenOccasions, 2,
                      CalenApp().GetCalenOccasionsFormDef(),
                      {field("co_Num"), field("co_Day"), field("co_Month"), field("co_CalenType"),
                       field("co_IsHoliday"), field("co_Desc")},
                      SDeleteOccasionQuestion) {
  // Named here because the insert handler writes this field, which a designed form may leave out.
  usedFields_ = {field("co_IsHoliday")};
}

void TCalOccListFrame::DoCreate() {
  TCalenListFrame::DoCreate();
  // A new occasion starts as an ordinary day and not with an empty flag. Clearing the modified
  // state lets an untouched row be dropped without a question.
  DynCDS->AfterInsert = [this](TDataSet*) {
    DynCDS->FieldByName(field("co_IsHoliday"))->SetAsBoolean(false);
    DynCDS->ClearModified();
  };
}

TPrnTemplate* TCalOccListFrame::CreatePrnTemplate() {
  return listTemplate(2, CalenApp().GetCalenOccasionsMDDef(), {3, 5});
}

TZpdPrintDlg* TCalOccListFrame::CreatePrnDlg() { return Create<TCalOccPrnDlg>(this); }

// ---- lunar years ----

namespace {

// Gives 17 names: five for the year and its base, then cl_MonthLen1 to cl_MonthLen12. Their order
// is the column order of the built-in grid.
QStringList lunarFields() {
  QStringList names = {field("cl_Year"), field("cl_BaseYear"), field("cl_BaseMonth"), field("cl_BaseDay"),
                       field("cl_BaseMonthLen")};
  for (int m = 1; m <= 12; ++m)
    names << QStringLiteral("cl_MonthLen%1").arg(m);
  return names;
}

}  // namespace

TCalLunarFrame::TCalLunarFrame(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex)
    : TCalenListFrame(mainForm, parentFrame, imageIndex, CalenApp().dd_CalenLunar, 3, CalenApp().GetCalenLunarFormDef(),
                      lunarFields(), SDeleteLunarQuestion) {
  EscCloses = false;
}

// The parameter is ignored, as no question is asked. A row being edited or inserted is cancelled;
// a row already posted but not yet applied goes back to its earlier values; an unchanged row is
// left alone and the result is still true. False means only that the data is not open. Pending
// changes in other rows stay.
bool TCalLunarFrame::CancelUpdates(bool) {
  if (!DynCDS->Active())
    return false;
  if (DynCDS->State() == TDataSetState::dsEdit || DynCDS->State() == TDataSetState::dsInsert)
    DynCDS->Cancel();
  else if (DynCDS->UpdateStatus() != TUpdateStatus::usUnmodified)
    DynCDS->RevertRecord();
  return true;
}

TPrnTemplate* TCalLunarFrame::CreatePrnTemplate() {
  return listTemplate(3, CalenApp().GetCalenLunarMDDef(), {4, 5});
}

// This list has no print dialog class of its own; the common one gets its caption here.
TZpdPrintDlg* TCalLunarFrame::CreatePrnDlg() {
  auto* dlg = Create<TZpdPrintDlg>(this);
  dlg->SetCaption(QString::fromUtf8(SLunarPrintCaption));
  return dlg;
}

// ---- show routines ----

TCalNotesFrame* ShowCalenNotesFrame(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex) {
  // The right is asked for before anything is created. The day 0.0 selects the list of all notes.
  CalenApp().RequireRight(1);
  return floatList(Create<TCalNotesFrame>(mainForm, parentFrame, imageIndex, 0.0));
}

TCalOccListFrame* ShowCalOccListFrame(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex) {
  CalenApp().RequireRight(3);
  return floatList(Create<TCalOccListFrame>(mainForm, parentFrame, imageIndex));
}

TCalLunarFrame* ShowCalLunarFrame(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex) {
  CalenApp().RequireRight(4);
  return floatList(Create<TCalLunarFrame>(mainForm, parentFrame, imageIndex));
}

// The null main form makes this a frame without float and home buttons, and a day of 0 would show
// all notes.
bool ShowDayNotesEditor(double solarDay) {
  CalenApp().RequireRight(1);
  auto* frame = Create<TCalNotesFrame>(nullptr, nullptr, 0, solarDay);
  // Frees the frame on every way out, also when opening the data or the modal run throws. The
  // frame must therefore not be used after this function returns.
  struct Free {
    TCalNotesFrame* f;
    ~Free() { f->Free(); }
  } free{frame};
  frame->OpenData();
  frame->ShowModalFrame();
  return true;
}

void RegisterCalenListCommands(TParentMainForm* mainForm) {
  // Each opens with the tree image of its item's row.
  const struct {
    const char* item;
    const TClassInfo* cls;
    std::function<void(int)> show;
  } lists[] = {
      {"mi_CalenOcc", &TCalOccListFrame::StaticClassInfo(),
       [mainForm](int image) { ShowCalOccListFrame(mainForm, mainForm ? mainForm->MainFrame : nullptr, image); }},
      {"mi_CalenNotes", &TCalNotesFrame::StaticClassInfo(),
       [mainForm](int image) { ShowCalenNotesFrame(mainForm, mainForm ? mainForm->MainFrame : nullptr, image); }},
      {"mi_CalenLunar", &TCalLunarFrame::StaticClassInfo(),
       [mainForm](int image) { ShowCalLunarFrame(mainForm, mainForm ? mainForm->MainFrame : nullptr, image); }},
  };
  // The class given with each item lets an open list of that class be found and activated; the
  // show routine is for the case where there is none.
  for (const auto& l : lists)
    RegisterReuseFirst(QString::fromLatin1(l.item), mainForm, l.cls, l.show);
  // The calendar window calls the day's editor through this static member, so it has to be set
  // before that window needs it.
  TCalenderForm::ShowDayNotesEditor = ShowDayNotesEditor;
}

void RegisterCalenDefKinds() {
  TDefKindRow body;
  // The application object is asked for when the handler runs, not now. Registration therefore
  // works before that object exists, where CalenApp would throw.
  body.DataDef = [] { return CalenApp().dd_CalenBody; };
  body.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* { return Create<TCalBodyPrnTmpl>(owner); };
  TDefKindHandlers::RegisterPrint(1, body);
  const struct {
    int kind;
    // A pointer to a member names the data definition without needing an application object yet;
    // it is applied to CalenApp() inside the lambdas.
    TDataDef* TOrvaCltApp::*dataDef;
  } lists[] = {
      {2, &TOrvaCltApp::dd_CalenOccasions}, {3, &TOrvaCltApp::dd_CalenLunar}, {4, &TOrvaCltApp::dd_CalenNotes}};
  for (const auto& l : lists) {
    TDefKindRow row;
    // The member pointer is copied into the lambda, because the table is local and gone by the
    // time the handler is called.
    row.DataDef = [dd = l.dataDef] { return CalenApp().*dd; };
    row.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
      return Create<TSimpleTemplate>(owner, dataDef);
    };
    TDefKindHandlers::RegisterPrint(l.kind, row);
  }
  // The lists' screens, made with their plain constructors for a default
  // form (the dialog runs the design constructor).
  const struct {
    int kind;
    TDataDef* TOrvaCltApp::*dataDef;
    const TClassInfo* cls;
    std::function<TBaseCDSFrame*()> construct;
  } screens[] = {
      {2, &TOrvaCltApp::dd_CalenOccasions, &TCalOccListFrame::StaticClassInfo(),
       [] { return new TCalOccListFrame(nullptr, nullptr, 0); }},
      {3, &TOrvaCltApp::dd_CalenLunar, &TCalLunarFrame::StaticClassInfo(),
       [] { return new TCalLunarFrame(nullptr, nullptr, 0); }},
      {4, &TOrvaCltApp::dd_CalenNotes, &TCalNotesFrame::StaticClassInfo(),
       [] { return new TCalNotesFrame(nullptr, nullptr, 0, 0); }},
  };
  // The same three kinds are registered a second time under FormDefs, now with a frame class and
  // its constructor in place of a print template. The constructors call CalenApp themselves, so an
  // application object must exist when Construct is called.
  for (const auto& s : screens) {
    TDefKindRow row;
    row.DataDef = [dd = s.dataDef] { return CalenApp().*dd; };
    row.FrameClass.Class = s.cls;
    row.FrameClass.Construct = s.construct;
    TDefKindHandlers::Register(TDefDispatcher::FormDefs, s.kind, std::move(row));
  }
}
