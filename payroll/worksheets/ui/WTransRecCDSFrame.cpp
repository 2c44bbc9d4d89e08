/*
 * Shows one payroll event of a given kind as a record, steps from it to neighbouring events, and
 * prints it or a range of events. TWTransRecParams holds the current event and its person:
 * LoadEvent sets them from a key, StepEvent moves them, and ApplyDetailFilter turns them into the
 * query. The frame's buttons and keys drive the steps and then refresh the rows. Printing copies
 * the frame's parameters into a template narrowed to the shown event, and the print dialog can
 * widen that range again.
 */
#include "payroll/worksheets/ui/WTransRecCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "designer/forms/ui/DefDlg.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/language/WFieldValues.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WKeyList.h"
#include "payroll/screens/ui/WScreensQuery.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFormatDefFrame.h"
#include "payroll/worksheets/ui/WRecDD_DM.h"
#include "payroll/worksheets/ui/WTransParamsFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"
#include "ui/main/MainForm.h"

VIVUR_DEFINE_CLASS(TWTransRecCDSFrame, TWBaseRecCDSFrame, nullptr, [](TClassBuilder<TWTransRecCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWTransRecDlg, TReportDlg, nullptr, [](TClassBuilder<TWTransRecDlg>&) {})
VIVUR_DEFINE_CLASS(TWTransRecPrnTmpl, TWBaseRecPrnTmpl, nullptr, [](TClassBuilder<TWTransRecPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWTransRecPrnDlg, TWFixRecPrnDlg, nullptr, [](TClassBuilder<TWTransRecPrnDlg>&) {})

namespace {

QString wtr(const char* s) { return QString::fromUtf8(s); }

// The record view's settings and conditions of an event kind.
constexpr int kWtrSettingNum = 118;
// The keys of the key map, as the platform codes them.
constexpr quint16 kWtrUp = 38, kWtrDown = 40, kWtrF9 = 120;

}  // namespace

// ---- the parameters ----

TWTransRecParams::TWTransRecParams(int transKindKey)
    : TWBaseRecParams(WRecDD().MakeTransRecDDMngr(transKindKey), wrvTrans, transKindKey, 0, WTransRecFormKind,
                      kWtrSettingNum, 5000 + transKindKey),
      TransParams(std::make_unique<TWTransParams>(transKindKey, true)) {
  // Runs during construction, so it is this class's own version that is called, even for a derived
  // object. It adds the variables to the definition the base constructor has set up.
  AddReportVariables(DataDef);
}

TWTransRecParams::~TWTransRecParams() = default;

void TWTransRecParams::Assign(const TWRepParams& source) {
  // A source of another class or event kind is refused before anything is copied, since tables and
  // fields differ from kind to kind.
  const auto* s = dynamic_cast<const TWTransRecParams*>(&source);
  if (!s || s->TransKindKey != TransKindKey)
    throw Exception(QString::fromLatin1(SWTransRecKindMismatch));
  TWBaseRecParams::Assign(source);
  TransParams->Assign(*s->TransParams);
}

void TWTransRecParams::ApplyDetailFilter(TDataSetDef* def, bool many) {
  // The screen shows a single event, so its key replaces the whole condition: an EventKey of 57
  // gives "(wtr_Key = 57)". The ranges and states of TransParams play no part in this case.
  if (!many) {
    def->WhereClause = FormatV(QStringLiteral("(%s = %d)"), QStringLiteral("wtr_Key"), EventKey);
    return;
  }
  MstFix->ApplyMasterWhere(def, true);
  // Persons are ordered as FixOrder says, and the events of each person by date, series and
  // number, the same sequence StepEvent walks.
  QString order = FixOrder->AsOrderStr(def, false, true);
  for (const char* column : {"wtr_EffDate", "wtr_Series", "wtr_Num"})
    AddOrderByField(order, QString::fromLatin1(column), false);
  def->OrderByClause = order;
  // Read back only after ApplyMasterWhere has written the persons' condition, so that the events'
  // conditions are added to it and don't replace it.
  QString where = def->WhereClause;
  TransParams->AddWhere(where);
  def->WhereClause = where;
}

void TWTransRecParams::AddReportVariables(TDataDef* dd) {
  const struct {
    int id;
    const char* caption;
  } vars[] = {{330, "نوع رخداد"}, {331, "محدوده تاريخ رخدادها"}, {332, "محدوده شماره/سري رخدادها"}};
  // A variable already in the definition is skipped, so a second call adds no duplicates.
  for (const auto& v : vars)
    if (!dd->FindVirtualField(v.id))
      TVivURParams::AddDataDefVirtualField(dd, wtr(v.caption), v.id, true, true, 0, dftWideString, ducFree);
  // The presence of WFixCondVar is the sign that the base's variables are already there.
  if (!dd->FindVirtualField(WFixCondVar))
    TWBaseRecParams::AddReportVariables(dd);
}

void TWTransRecParams::GetReportVariable(int contentId, QVariant& value) {
  // Both parts are asked with the same id. The event part comes second, so its answer stands if
  // both set the value.
  TWBaseRecParams::GetReportVariable(contentId, value);
  TransParams->GetReportVariable(contentId, value);
}

void TWTransRecParams::UpdateCaptions(TDataSetDef* def) {
  TWBaseRecParams::UpdateCaptions(def);
  TransParams->UpdateCaptions();
}

void TWTransRecParams::LoadEvent(int eventKey) {
  bool found = false;
  // Each event kind has its own table: kind 12 reads _WTransInf12. The inner join means that an
  // event whose person has no row in _WFixInf counts as not found.
  WFirstFreeRow(QStringLiteral("wtr_Series, wtr_Num, wtr_EffDate, wtr_FixKey, fi_Num from _WTransInf%1 inner join "
                               "_WFixInf on fi_Key = wtr_FixKey where wtr_Key = ?")
                    .arg(TransKindKey),
                {eventKey}, [&](TOrvaCDS& ds) {
                  // The callback sets this only when a row came back. The fields are read by
                  // position and must follow the column list above.
                  found = true;
                  Series = ds.Fields()[0]->AsInteger();
                  Num = ds.Fields()[1]->AsInteger();
                  EffDate = ds.Fields()[2]->AsDateTime();
                  FixKey = ds.Fields()[3]->AsInteger();
                  FixNum = ds.Fields()[4]->AsLargeInt();
                });
  // Thrown before EventKey and MstFix change, so a failed load doesn't point them at a missing
  // event.
  if (!found)
    throw Exception(wtr(SWTransNotFound));
  EventKey = eventKey;
  MstFix->MasterKey = FixKey;
  // The person range shrinks to one number, so the master part shows only the event's own person.
  MstFix->FromNum = MstFix->ToNum = FixNum;
}

void TWTransRecParams::StepEvent(bool next, bool samePerson) {
  const QString cmp = next ? QStringLiteral(">") : QStringLiteral("<");
  const QString dir = next ? QString() : QStringLiteral("desc");
  // Events are ordered by date, then series, then number. From series 3, number 7 on some day, the
  // next may be 3/8 or 4/1 of that day or anything on a later date. Each branch needs the earlier
  // parts to be equal; a plain "greater" on every column would lose 4/1, as 1 is below 7.
  QString where = QStringLiteral(
                      "((wtr_EffDate %1 ?) or ((wtr_EffDate = ?) and (wtr_Series %1 ?)) or ((wtr_EffDate = ?) "
                      "and (wtr_Series = ?) and (wtr_Num %1 ?)))")
                      .arg(cmp);
  TWDeptOUParams* depts = MstFix->DeptOU();
  // The numbers are read only after ResolveDepts. An empty list adds no condition, and the step
  // then crosses all departments.
  depts->ResolveDepts();
  if (!depts->DeptNums.isEmpty())
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("fi_Dept in (%1)").arg(WCheckedKeyList(depts->DeptNums)));
  if (samePerson)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("wtr_FixKey = %1").arg(FixKey));
  bool found = false;
  // Sorting in the direction of the step and taking one row gives the nearest event. The bound
  // values follow the question marks: date, date, series, date, series, number. Department and
  // person conditions carry their values in the text and bind none. The two-value arg call fills
  // %2 and %3 together, so the condition's text isn't scanned for placeholders again.
  WFirstFreeRow(QStringLiteral("wtr_Key, wtr_Series, wtr_Num, wtr_EffDate, wtr_FixKey, fi_Num from _WTransInf%1 "
                               "inner join _WFixInf on fi_Key = wtr_FixKey where %2 order by wtr_EffDate %3, "
                               "wtr_Series %3, wtr_Num %3 limit 1")
                    .arg(TransKindKey)
                    .arg(where, dir),
                {WFieldValues::dateParam(EffDate), WFieldValues::dateParam(EffDate), Series,
                 WFieldValues::dateParam(EffDate), Series, Num},
                [&](TOrvaCDS& ds) {
                  found = true;
                  EventKey = ds.Fields()[0]->AsInteger();
                  Series = ds.Fields()[1]->AsInteger();
                  Num = ds.Fields()[2]->AsInteger();
                  EffDate = ds.Fields()[3]->AsDateTime();
                  FixKey = ds.Fields()[4]->AsInteger();
                  FixNum = ds.Fields()[5]->AsLargeInt();
                });
  // With no further event the current one stays untouched. Abort leaves the method, so StepClick
  // doesn't go on to refresh.
  if (!found) {
    ShowMessageDlg(wtr(next ? SWNoNextTrans : SWNoPriorTrans), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  // The new event may belong to another person, so the master part has to follow, as in LoadEvent.
  MstFix->MasterKey = FixKey;
  MstFix->FromNum = MstFix->ToNum = FixNum;
}

// ---- the frame ----

TWTransRecCDSFrame::TWTransRecCDSFrame(int eventKey, int transKindKey)
    : TWBaseRecCDSFrame(TWRecDD_DM::TransRecActFlags(), [eventKey, transKindKey] {
        auto p = std::make_unique<TWTransRecParams>(transKindKey);
        // Loading inside the factory means the frame never gets parameters without an event; an
        // unknown key throws out of the construction.
        p->LoadEvent(eventKey);
        return p;
      }) {}

// No event is loaded here. This form serves RegisterWTransRecDefKinds, where only the event kind
// is known.
TWTransRecCDSFrame::TWTransRecCDSFrame(int transKindKey)
    : TWBaseRecCDSFrame(TWRecDD_DM::TransRecActFlags(),
                        [transKindKey] { return std::make_unique<TWTransRecParams>(transKindKey); }) {}

// The cast holds because both constructors hand the base a factory that makes TWTransRecParams.
TWTransRecParams* TWTransRecCDSFrame::TransRecParams() const { return static_cast<TWTransRecParams*>(GetRepParams()); }

void TWTransRecCDSFrame::AfterConstruction() {
  TWBaseRecCDSFrame::AfterConstruction();
  // The inherited page buttons are reused for steps: next and previous page move among all events,
  // last and first page among those of the same person.
  const struct {
    TToolButton* button;
    const char* hint;
  } steps[] = {{btn_NextPage, SWNextTransRecHint},
               {btn_PrevPage, SWPrevTransRecHint},
               {btn_LastPage, SWNextFixTransHint},
               {btn_FirstPage, SWPrevFixTransHint}};
  for (const auto& s : steps) {
    // A button the base didn't provide is passed over; the others still work.
    if (!s.button)
      continue;
    s.button->SetVisible(true);
    s.button->SetHint(wtr(s.hint));
    s.button->OnClick = [this](TObject* b) { StepClick(b); };
  }
  // The person's next event just left of his previous one.
  if (btn_LastPage && btn_FirstPage)
    btn_LastPage->SetLeft(btn_FirstPage->Left() - 1);
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(wtr(SWFixRecOfTransHint));
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  }
}

void TWTransRecCDSFrame::StepClick(TObject* Sender) {
  // The pressed button alone tells the direction and whether the person is kept, so one handler
  // serves all four.
  const bool next = Sender == btn_NextPage || Sender == btn_LastPage;
  const bool samePerson = Sender == btn_LastPage || Sender == btn_FirstPage;
  TransRecParams()->StepEvent(next, samePerson);
  // The order matters: the parameters have moved, ApplyParams carries them to the query, the old
  // state is marked stale, and only then are the rows fetched.
  ApplyParams();
  DynCDS->MarkXMLStale();
  RefreshData(true);
}

void TWTransRecCDSFrame::btn_ViewClick(TObject*) {
  const int fix = TransRecParams()->FixKey;
  // Nothing opens while no person is known. The record opens with this frame's departments and in
  // the same floating or docked state.
  if (fix > 0)
    TWFixRecCDSFrame::ShowForFix(fix, TransRecParams()->MstFix->DeptOU(), Floating);
}

void TWTransRecCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Other shift-state bits are masked out, and the comparison below is exact: Ctrl+Down is taken,
  // Ctrl+Shift+Down goes to the base.
  const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
  if (mods == (1u << ssCtrl) && (key == kWtrUp || key == kWtrDown)) {
    // Ctrl+Down goes to the person's next event and Ctrl+Up to the previous one.
    TToolButton* b = key == kWtrDown ? btn_LastPage : btn_FirstPage;
    // The key is used up even when the button is missing, so it does not reach the base as
    // something else.
    key = 0;
    if (b)
      ClickBarButton(tb_Master, b);
    return;
  }
  if (mods == (1u << ssAlt) && key == kWtrF9) {
    key = 0;
    if (btn_View)
      ClickBarButton(tb_Master, btn_View);
    return;
  }
  TWBaseRecCDSFrame::FrameKeyDown(key, shift);
}

void TWTransRecCDSFrame::WndProc(TMessage& m) {
  // Questions about the current person are answered from the event's wtr_FixKey; only messages not
  // handled there reach the base.
  if (!WAnswerPersonQuery(m, *DynCDS, "wtr_FixKey"))
    TWBaseRecCDSFrame::WndProc(m);
}

TWTransRecCDSFrame* TWTransRecCDSFrame::Prepare(int transKindKey, int eventKey, const TWDeptOUParams* depts) {
  // The right is required before a frame is created, so a refusal leaves nothing to free.
  TVivURParams::App().RequireRight(WTransRecFacility);
  auto* f = Create<TWTransRecCDSFrame>(eventKey, transKindKey);
  try {
    // The departments must be in place before PrepareReport. Null keeps those the parameters
    // already have.
    if (depts)
      f->TransRecParams()->MstFix->DeptOU()->Assign(*depts);
    if (!f->PrepareReport(false))
      Abort();
  } catch (...) {
    // Covers Abort as well as errors: the frame has no other holder yet, so it is freed here and
    // the exception is passed on.
    f->Free();
    throw;
  }
  return f;
}

TWTransRecCDSFrame* TWTransRecCDSFrame::ShowRecord(int transKindKey, int eventKey, bool floating,
                                                   const TWDeptOUParams* depts) {
  TWTransRecCDSFrame* f = Prepare(transKindKey, eventKey, depts);
  if (floating)
    f->Float();
  else
    f->Dock();
  return f;
}

TReportDlg* TWTransRecCDSFrame::CreateReportDlg() { return Create<TWTransRecDlg>(nullptr); }

TPrnTemplate* TWTransRecCDSFrame::CreatePrnTemplate() {
  return Create<TWTransRecPrnTmpl>(nullptr, TransRecParams()->TransKindKey);
}

void TWTransRecCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // A template of another class, or one without event parameters, is left as it is.
  auto* t = dynamic_cast<TWTransRecPrnTmpl*>(tmpl);
  if (!t || !t->TransRecParams())
    return;
  TWTransRecParams& p = *t->TransRecParams();
  const TWTransRecParams& shown = *TransRecParams();
  p.Assign(shown);
  // Assign copied the screen's choices; now the print is narrowed to the event shown. Series 3 and
  // number 7 give "3/7" at both ends, for the one person. The start date becomes 0, which
  // TWTransParamsFrame treats as not given.
  p.MstFix->FromNum = p.MstFix->ToNum = shown.FixNum;
  p.TransParams->FromDate = 0;
  p.TransParams->FromSeriesNum = p.TransParams->ToSeriesNum = FormatV(QStringLiteral("%d/%d"), shown.Series, shown.Num);
  // Comes last, because the query is built from the ranges set above.
  t->PrepareQuery();
}

TZpdPrintDlg* TWTransRecCDSFrame::CreatePrnDlg() { return Create<TWTransRecPrnDlg>(nullptr); }

// ---- the dialog ----

void TWTransRecDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetText(wtr(SWTransRecDlgCaption));
  SetClientWidth(560);
  SetClientHeight(560);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 548, 500);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  lbl_TransKind = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_TransKind", "نوع رخداد", 420, 10, 110);
  msg_TransKind = PlaceCaptioned<TLabel>(this, ts_Content, "msg_TransKind", "", 100, 10, 310);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم نمايش", 420, 40, 110);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", 100, 38, 310, 24);
  // Only listed forms can be chosen, so ItemIndex is enough to tell whether there is a choice.
  cb_Zfd->SetStyle(csDropDownList);
  RecParamsFrame = PlaceControl<TWBaseRecParamsFrame>(this, ts_Content, "RecParamsFrame", 4, 70, 520, 400);
  // An event's lines are its own kind's fields: no personnel or salary
  // kinds to choose.
  RecParamsFrame->ShowLists(false, false, false);
  ts_Format = AddPage(this, PageCtrl, "ts_Format", "فرمت");
  FormatDefFrame = FillPage<TWFormatDefFrame>(this, ts_Format, "FormatDefFrame");
  ts_Dept = AddPage(this, PageCtrl, "ts_Dept", "بخش");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_Dept, "DeptOUParamsFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TWTransRecDlg::ParamsToControls(TComponent* reportFrame) {
  auto* f = static_cast<TWTransRecCDSFrame*>(reportFrame);
  TWTransRecParams& p = *f->TransRecParams();
  msg_TransKind->SetCaption(
      FormatV(QStringLiteral("(%d) %s"), p.TransParams->TransKindCode, p.TransParams->TransKindName));
  RecParamsFrame->SetParams(p);
  FormatDefFrame->SetFormat(&p.Format);
  DeptOUParamsFrame->SetParams(*p.MstFix->DeptOU());
  TVivURParams::App().FillFormDefCombo(WTransRecFormKind, cb_Zfd, p.ZfdNum);
  // A frame that has read its stored form keeps it.
  lbl_Zfd->SetEnabled(!ReportCreated);
  cb_Zfd->SetEnabled(!ReportCreated);
}

void TWTransRecDlg::CheckParams() {
  // The first failing check throws and ends the validation. The form is checked only while its
  // combo is enabled, because ControlsToParams ignores it for a report already created.
  TReportDlg::CheckParams();
  RecParamsFrame->Validate();
  FormatDefFrame->Validate();
  DeptOUParamsFrame->Validate();
  // Without a form of the kind the record shows in its own grid.
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(wtr(SWRecNoDisplayForm));
}

void TWTransRecDlg::ControlsToParams(TComponent* reportFrame) {
  auto* f = static_cast<TWTransRecCDSFrame*>(reportFrame);
  TWTransRecParams& p = *f->TransRecParams();
  RecParamsFrame->GetParams(p);
  FormatDefFrame->GetFormat(&p.Format);
  DeptOUParamsFrame->GetParams(*p.MstFix->DeptOU());
  // With a created report or no selection, both form numbers keep their values.
  if (!ReportCreated && cb_Zfd->ItemIndex() >= 0) {
    // The item's object slot holds the form number itself; a negative one is stored as 0.
    p.ZfdNum = std::max(0, int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(cb_Zfd->ItemIndex()))));
    p.DisplayFormNum = p.ZfdNum;
  }
}

// ---- the print ----

namespace {

// Runs as an argument of the base constructor, so an exception from here stops the template before
// its base is built. Without settings the column set is 0.
int wtrPrintColumnSet() {
  TAccCltApp& a = TVivURParams::App();
  a.RequireRight(WTransRecFacility);
  a.RequireRight(WRepPrintFacility);
  return a.Settings ? a.Settings->GetMDDefNum(WTransRecFormKind) : 0;
}

}  // namespace

TWTransRecPrnTmpl::TWTransRecPrnTmpl(TComponent* owner, int transKindKey)
    : TWBaseRecPrnTmpl(owner, WTransRecFormKind, wtrPrintColumnSet(),
                       [transKindKey] { return std::make_unique<TWTransRecParams>(transKindKey); }) {}

// Gives null when the template holds no event parameters, so users of a template that comes from
// elsewhere test the result first.
TWTransRecParams* TWTransRecPrnTmpl::TransRecParams() const { return dynamic_cast<TWTransRecParams*>(RecParams()); }

void TWTransRecPrnDlg::AfterConstruction() {
  TWFixRecPrnDlg::AfterConstruction();
  SetText(wtr(SWTransRecPrnDlgCaption));
  // The event part takes the top of the inherited page, from 4 to 164, so the persons' frame is
  // moved down to 170 to stay clear of it.
  TransParamsFrame = PlaceControl<TWTransParamsFrame>(this, ts_Content, "TransParamsFrame", 4, 4, 500, 160);
  MstFixPrnFrame->SetTop(170);
  // The inherited check boxes stay the same controls; only their captions now speak of events, not
  // persons.
  MstFixPrnFrame->cb_NewPagePerFix->SetCaption(wtr("هر رخداد در يك صفحه جداگانه چاپ شود"));
  MstFixPrnFrame->cb_ResetPageNum->SetCaption(wtr("شماره صفحه در هر رخداد از يك آغاز شود"));
  // An event's lines are its own kind's fields: no personnel kinds.
  RecParamsFrame->ShowLists(false, false, false);
  ts_FixFilter->SetCaption(wtr("شرايط"));
  FixFilterFrame->lbl_Local->SetCaption(wtr("شرايط رخدادها"));
}

void TWTransRecPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TWFixRecPrnDlg::LoadSetup(callingFrame, tpl);
  // A target that isn't an event record template gets the base's setup only, and the event part
  // keeps its initial state.
  if (auto* t = dynamic_cast<TWTransRecPrnTmpl*>(tpl); t && t->TransRecParams())
    TransParamsFrame->SetParams(*t->TransRecParams()->TransParams);
}

void TWTransRecPrnDlg::CheckSetup() {
  // The event part is checked before the base, so its refusal is the one shown when both would
  // fail.
  TransParamsFrame->Validate();
  TWFixRecPrnDlg::CheckSetup();
}

void TWTransRecPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  // The events first: the base prepares the query last.
  if (auto* t = dynamic_cast<TWTransRecPrnTmpl*>(tpl); t && t->TransRecParams())
    TransParamsFrame->GetParams(*t->TransRecParams()->TransParams);
  TWFixRecPrnDlg::ApplySetup(tpl);
}

// ---- registration ----

void RegisterWTransRecDefKinds() {
  // Ties the form kind to what is needed to work with its definitions without an event: the frame
  // class, a data manager made for an event kind, a print template made from a data definition,
  // and a frame made from the kind alone.
  TFormDefFrameClass frame;
  frame.Class = &TWTransRecCDSFrame::StaticClassInfo();
  RegisterWRecDefKind(
      WTransRecFormKind, TWRecDD_DM::TransRecActFlags(),
      [](int transKindKey) -> std::unique_ptr<TWDDMngr> { return WRecDD().MakeTransRecDDMngr(transKindKey); }, frame,
      [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* { return Create<TWTransRecPrnTmpl>(owner, dataDef); },
      [](int transKindKey) -> TBaseCDSFrame* { return new TWTransRecCDSFrame(transKindKey); });
}
