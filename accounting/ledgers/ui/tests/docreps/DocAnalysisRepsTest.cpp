// The analyses by receipt and payment instruments of an account and of a
// detail account on both backends, in process and over HTTP: the totals
// report from the menu with its dialog, the step to the next account and
// the drill-down into the grouped report; the masters' modes and the joins
// they need; the dialogs' checks; the stored follow-up definitions.
#include "DetailPrintRig.h"
#include "ModalSteps.h"
#include "docanalysis/DocAnalysisFixture.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "accounting/ledgers/ui/CFCDocFollow.h"
#include "accounting/ledgers/ui/DocAnalysisDlgs.h"
#include "accounting/ledgers/ui/DocAnalysisParamFrames.h"
#include "accounting/ledgers/ui/DocAnalysisReps.h"
#include "accounting/ledgers/ui/SWArtParamsFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/main/MainCommands.h"

namespace {

// Instrument label, due state, row kind, debit and credit of the rows a
// totals report shows, sorted; the amounts are read anew when the report's
// form (none stored here) left them out.
std::vector<TDocRow> shownRows(TDocAnalysisCDSFrame* f, const std::map<int, std::string>& labels) {
  std::vector<TDocRow> rows;
  TDataSet* d = f->LinesCDS();
  if (!d->FindField(QStringLiteral("cfcd_Deb"))) {
    for (QString name : {"cfcd_Deb", "cfcd_Cre"})
      f->DetDSD->UseField(name, nullptr, QString());
    f->DynCDS->MarkXMLStale();
    f->RefreshData(false);
    d = f->LinesCDS();
  }
  for (d->First(); !d->Eof(); d->Next()) {
    const TField* key = d->FindField(QStringLiteral("cfcd_Key"));
    rows.emplace_back(key && !key->IsNull() ? labels.at(key->AsInteger()) : std::string(),
                      d->FieldByName(QStringLiteral("cfcd_DueState"))->AsInteger(),
                      d->FieldByName(QStringLiteral("cfcd_LineKind"))->AsInteger(),
                      d->FieldByName(QStringLiteral("cfcd_Deb"))->AsCurrency().raw() / 10000,
                      d->FieldByName(QStringLiteral("cfcd_Cre"))->AsCurrency().raw() / 10000);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

template <class F>
QString messageOf(F check) {
  try {
    check();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

}  // namespace

class DocRepsTest : public DocAnalysisTest {
 protected:
  // The totals' dialog filters the lines over the transaction list's definitions.
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    DocAnalysisTest::SetUpTestSuite();
  }
  void SetUp() override {
    DocAnalysisTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    // The accounting vouchers of the books' year, every kind and state.
    art.SetupForSW(0, true, 15, 15, D1, true, FY1403(), FY1404() - 1, 0, 0);
    art.OpeningSpecial = true;
  }
  void TearDown() override {
    for (const char* c : {"mi_AccDoc", "mi_DetDoc", "mi_AccTransDoc", "mi_DetTransDoc"})
      UnregisterMainCommand(QString::fromLatin1(c));
    for (TComponent* f : frames)
      f->Free();
    if (host)
      while (!host->Frames.empty())
        host->Frames.back()->Free();
    DocAnalysisTest::TearDown();
  }
  template <class F>
  F* keep(F* f) {
    if (f && (host->Frames.empty() || host->Frames.back() != f))
      frames.push_back(f);
    return f;
  }
  template <class Frame>
  Frame* last() const {
    return host->Frames.empty() ? nullptr : dynamic_cast<Frame*>(host->Frames.back());
  }
  // A line of `account` with details on levels 1 to 3.
  void addDetLine(int account, const char* doc, qint64 deb, qint64 cre, int det1, int det2, int det3) {
    const int a = addArt("DD", 60, 60, EncodeDate(2024, 4, 12), D1, 0, 2, 0);
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_TotalState, tr_Deb, "
                                 "tr_Cre, tr_DueDate, tr_CFCDocKey, tr_Det1Key, tr_Det2Key, tr_Det3Key) values "
                                 "(?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?)"),
                  {a, account, DbValue(Currency::fromRaw(deb * 10000)), DbValue(Currency::fromRaw(cre * 10000)),
                   DbValue::fromDateTime(EncodeDate(2024, 5, 1)), Docs.at(doc), det1 ? DbValue(det1) : DbValue(),
                   det2 ? DbValue(det2) : DbValue(), det3 ? DbValue(det3) : DbValue()});
  }
  // Every treatment of the user's defaults summed.
  void summedDefaults() {
    TSettings* s = app->GetSettings();
    s->DocAnalysisNoRemState = s->DocAnalysisNoDueState = s->DocAnalysisOldDueState = s->DocAnalysisWillDueState =
        dtSummed;
    s->DocAnalysisHideNoDocs = s->DocAnalysisIncludeWaitDays = false;
  }

  TArtParams art;
  std::vector<TComponent*> frames;
};

// From the menu: the dialog must choose the account; its instruments per
// due state; Ctrl+PgDn steps to the next account; Enter on an instrument
// opens its lines, grouped, without dialog and titled by the instrument;
// that report's dialog keeps the instrument choice.
TEST_P(DocRepsTest, TheMenuAsksForTheAccountAndEnterOpensTheInstrumentsLines) {
  summedDefaults();
  RegisterDocAnalysisReports();
  const TMainCommand* cmd = FindMainCommand(QStringLiteral("mi_AccDoc"));
  ASSERT_TRUE(cmd);
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TAccDocDlg*>(form);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->GetText(), u(SAccDocCaption));
      EXPECT_TRUE(dlg->MstFrame->edt_Code->GetCode().isEmpty());
      dlg->MstFrame->edt_Code->SetCode(QStringLiteral("301"));
      dlg->ArtRangeFrame->LoadRange(art);
      dlg->btn_OK->Click();
    });
    (*cmd)();
  }
  auto* f = last<TAccDocCDSFrame>();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->GetCurrentAccKey(), acc);
  const std::vector<TDocRow> want = {{"", 0, drkStateSum, 5, 15}, {"", 2, drkNoDoc, 20, 0},
                                     {"", 2, drkNoRem, 60, 60},   {"A", 2, drkDoc, 100, 40},
                                     {"C", 2, drkDoc, 70, 0},     {"D", 2, drkDoc, 30, 0}};
  EXPECT_EQ(shownRows(f, DocLabels), want);

  // The drill-down on A's row.
  TDataSet* docs = f->LinesCDS();
  ASSERT_TRUE(docs->Locate(QStringLiteral("cfcd_Key"), Docs.at("A")));
  const size_t before = host->Frames.size();
  {
    ModalSteps none;
    f->btn_DetViewClick(nullptr);
  }
  ASSERT_EQ(host->Frames.size(), before + 1);
  auto* lines = last<TAccTransDocCDSFrame>();
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->Caption(), QStringLiteral("عمليات مدرك شماره 101"));
  EXPECT_EQ(lines->GetCurrentAccKey(), acc);
  EXPECT_EQ(lines->LinesCDS()->RecordCount(), 5);  // two lines, sum, remainder, blank
  auto* dlg = Create<TAccTransDocDlg>(nullptr);
  dlg->ParamsToControls(lines);
  EXPECT_FALSE(dlg->ContentFrame->cb_HideNoDocs->Enabled());
  EXPECT_EQ(dlg->ContentFrame->lbl_InternalMsg->Caption(), QStringLiteral("عمليات مدرك شماره 101"));
  dlg->Free();

  // Its lines cut at one: the instrument's sum row holds the server's sums
  // of both lines, at their scale.
  lines->DetDSD->TopRecCount = 1;
  lines->DynCDS->MarkXMLStale();
  lines->RefreshData(false);
  TDataSet* cut = lines->LinesCDS();
  EXPECT_EQ(cut->RecordCount(), 4);  // one line, sum, remainder, blank
  bool summed = false;
  for (cut->First(); !cut->Eof(); cut->Next())
    if (cut->FieldByName(QStringLiteral("tr_LineKind"))->AsInteger() == tdlSum) {
      summed = true;
      EXPECT_EQ(cut->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency(), Currency::fromInt64(100));
      EXPECT_EQ(cut->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency(), Currency::fromInt64(40));
    }
  EXPECT_TRUE(summed);

  // Ctrl+PgDn: the next account, whose one line is of A.
  ASSERT_TRUE(f->btn_NextPage);
  f->btn_NextPrevClick(f->btn_NextPage);
  EXPECT_EQ(f->GetCurrentAccKey(), other);
  EXPECT_EQ(shownRows(f, DocLabels), (std::vector<TDocRow>{{"A", 2, drkDoc, 999, 0}}));
}

// A general account takes its sub-accounts' lines through "_Accs ac"; an
// operational one needs no join. A detail of a level with the voucher
// choice's levels 1 and 3 joins d1 and d3 only and takes the lines that
// name it there.
TEST_P(DocRepsTest, TheMastersModesJoinWhatTheirLinkNeeds) {
  summedDefaults();
  addDetLine(Accs.at(QStringLiteral("101")), "A", 7, 0, Dets.at(QStringLiteral("1001")), 0, 0);
  addDetLine(Accs.at(QStringLiteral("102")), "C", 0, 9, 0, 0, Dets.at(QStringLiteral("1002")));
  addDetLine(Accs.at(QStringLiteral("102")), "E", 4, 0, 0, Dets.at(QStringLiteral("1001")), 0);
  addDetLine(Accs.at(QStringLiteral("2")), "B", 3, 0, 0, 0, 0);

  auto* general = keep(TAccDocCDSFrame::OpenForAcc(Accs.at(QStringLiteral("1")), &art, nullptr, false));
  ASSERT_TRUE(general);
  EXPECT_EQ(general->AccParams().Acc().LevelMode, 1);
  EXPECT_TRUE(general->DetDSD->TableSQL.contains(QStringLiteral("inner join _Accs ac ")));
  // The books' own lines of 101 and 102 have no due date.
  EXPECT_EQ(shownRows(general, DocLabels), (std::vector<TDocRow>{{"", 0, drkStateSum, 4, 0},
                                                                  {"A", 2, drkDoc, 7, 0},
                                                                  {"C", 2, drkDoc, 0, 9},
                                                                  {"E", 2, drkDoc, 4, 0}}));

  auto* leaf = keep(TAccDocCDSFrame::OpenForAcc(Accs.at(QStringLiteral("101")), &art, nullptr, false));
  EXPECT_EQ(leaf->AccParams().Acc().LevelMode, 0);
  EXPECT_FALSE(leaf->DetDSD->TableSQL.contains(QStringLiteral("_Accs ac")));
  EXPECT_EQ(shownRows(leaf, DocLabels), (std::vector<TDocRow>{{"", 0, drkStateSum, 3, 0}, {"A", 2, drkDoc, 7, 0}}));

  TArtParams levels;
  levels.Assign(art);
  levels.DetLevels = 1 | 4;
  auto* det = keep(TDetDocCDSFrame::OpenForDet(Dets.at(QStringLiteral("10")), &levels, nullptr, false));
  ASSERT_TRUE(det);
  EXPECT_EQ(det->DetParams().Det().LevelMode, 1);
  const QString sql = det->DetDSD->TableSQL;
  EXPECT_TRUE(sql.contains(QStringLiteral("_Dets d1 ")));
  EXPECT_TRUE(sql.contains(QStringLiteral("_Dets d3 ")));
  for (const char* d : {"_Dets d2 ", "_Dets d4 ", "_Dets d5 ", "_Accs ac"})
    EXPECT_FALSE(sql.contains(QString::fromLatin1(d))) << d;
  // The books' line of 1001 on level 1 besides.
  EXPECT_EQ(shownRows(det, DocLabels), (std::vector<TDocRow>{{"", 0, drkStateSum, 1, 0},
                                                              {"A", 2, drkDoc, 7, 0},
                                                              {"C", 2, drkDoc, 0, 9}}));

  // The grouped report of the general account joins "_Accs ac" too and
  // lists the three lines with an instrument; the leaf's does not join it.
  auto* grouped = keep(TAccTransDocCDSFrame::OpenForAcc(Accs.at(QStringLiteral("1")), &art, nullptr, false));
  ASSERT_TRUE(grouped);
  EXPECT_TRUE(grouped->DetDSD->FindJoinTable(QStringLiteral("_Accs ac"))->AlwaysJoint);
  std::vector<std::string> docLines;
  TDataSet* l = grouped->LinesCDS();
  const TField* doc = l->FindField(QStringLiteral("tr_CFCDocKey"));
  ASSERT_TRUE(doc);
  for (l->First(); !l->Eof(); l->Next())
    if (!doc->IsNull() && l->FieldByName(QStringLiteral("tr_LineKind"))->IsNull())
      docLines.push_back(DocLabels.at(doc->AsInteger()));
  std::sort(docLines.begin(), docLines.end());
  EXPECT_EQ(docLines, (std::vector<std::string>{"A", "C", "E"}));
  auto* groupedLeaf = keep(TAccTransDocCDSFrame::OpenForAcc(Accs.at(QStringLiteral("101")), &art, nullptr, false));
  EXPECT_FALSE(groupedLeaf->DetDSD->FindJoinTable(QStringLiteral("_Accs ac"))->AlwaysJoint);

  // A key that is gone says so, and nothing stays open.
  const size_t open = host->Frames.size();
  EXPECT_EQ(messageOf([&] { TAccDocCDSFrame::OpenForAcc(99999, &art, nullptr, false); }), u(SAccNotFoundByKey));
  EXPECT_EQ(messageOf([&] { TDetTransDocCDSFrame::OpenForDet(99999, &art, nullptr, false); }),
            u(SDetNotFoundByKey));
  EXPECT_EQ(host->Frames.size(), open);
}

// The checks of the grouped reports' pages and of the totals' options.
TEST_P(DocRepsTest, TheDialogsRefuseWhatCannotBeShown) {
  const TDateTime st = EncodeDate(2024, 5, 1), end = EncodeDate(2024, 6, 30);
  struct HideCase {
    bool noDues, oldDues, dues, willDues;
    TDateTime st, end;
    const char* message;  // nullptr: accepted
  };
  const HideCase hides[] = {
      {true, true, true, true, st, end, SNoDueStateShown},
      {true, false, true, true, 0, end, SNoDueStateShown},
      {true, true, true, false, st, 0, SNoDueStateShown},
      {true, false, true, true, st, end, nullptr},
      {true, true, false, true, st, end, nullptr},
      {false, true, true, true, 0, 0, nullptr},
      {false, false, false, false, end, st, SBadDueRange},
  };
  auto* c = Create<TAccTransDocContentFrame>(nullptr);
  c->MstFrame->edt_Code->SetCode(QStringLiteral("301"));
  c->MstFrame->cb_Mode->SetItemIndex(0);
  for (const HideCase& k : hides) {
    SCOPED_TRACE(std::to_string(&k - hides));
    TTransDocOptions& o = c->Options;
    o.cb_HideNoDues->SetChecked(k.noDues);
    o.cb_HideOldDues->SetChecked(k.oldDues);
    o.cb_HideDues->SetChecked(k.dues);
    o.cb_HideWillDues->SetChecked(k.willDues);
    SetDateOfEdit(o.edt_StDate, k.st);
    SetDateOfEdit(o.edt_EndDate, k.end);
    EXPECT_EQ(messageOf([&] { c->CheckParams(); }), k.message ? u(k.message) : QString());
  }
  c->Free();

  // The print page: the level whatever the mode, the codes' order, the indent.
  struct PrnCase {
    bool accounts;
    int mode, level;
    const char *st, *end;
    double indent;
    const char* message;
  };
  const QString indent = u("ميزان فرورفتگي بايد بين 0 و 50 ميليمتر باشد.");
  const PrnCase prns[] = {
      {true, 2, 0, "", "", 12, SBadTransRepLevel},  {true, 0, 21, "", "", 12, SBadTransRepLevel},
      {false, 1, 20, "", "", 50, nullptr},          {true, 2, 1, "", "", 50.5, "indent"},
      {true, 0, 1, "302", "301", 12, SBadAccPrnRange}, {false, 0, 1, "1001", "1001", 0, nullptr},
      {false, 0, 1, "20", "10", 0, SBadDetPrnRange},
  };
  for (const PrnCase& k : prns) {
    SCOPED_TRACE(std::to_string(&k - prns));
    TTransDocPrnContentFrame* p = k.accounts
                                      ? static_cast<TTransDocPrnContentFrame*>(Create<TAccTransDocPrnContentFrame>(nullptr))
                                      : Create<TDetTransDocPrnContentFrame>(nullptr);
    p->MstFrame->cb_Mode->SetItemIndex(k.mode);
    p->MstFrame->UpdateControls();
    p->MstFrame->edt_Level->SetAsInteger(k.level);
    p->MstFrame->edt_StCode->SetCode(QString::fromLatin1(k.st));
    p->MstFrame->edt_EndCode->SetCode(QString::fromLatin1(k.end));
    p->edt_CreLineIndent->SetAsFloat(k.indent);
    const QString want = !k.message ? QString() : QLatin1String(k.message) == QLatin1String("indent") ? indent
                                                                                                   : u(k.message);
    EXPECT_EQ(messageOf([&] { p->CheckParams(); }), want);
    p->Free();
  }

  // The totals' options: equal instrument detail codes pass, reversed ones
  // and a reversed range do not; no type ticked keeps only the lines
  // without an instrument.
  auto* o = Create<TDocAnalysisContentFrame>(nullptr);
  TProbeDocParams p;
  chooseYear(p.ArtParams());
  o->ParamsToControls(p);
  EXPECT_EQ(o->clb_DocsTypes->Items()->Count(), 4);
  EXPECT_EQ(o->clb_DocsKinds->Items()->Count(), 7);
  o->edt_DetStCode->SetCode(QStringLiteral("1001"));
  o->edt_DetEndCode->SetCode(QStringLiteral("1001"));
  EXPECT_EQ(messageOf([&] { o->CheckParams(); }), QString());
  o->edt_DetStCode->SetCode(QStringLiteral("1002"));
  EXPECT_EQ(messageOf([&] { o->CheckParams(); }), u(SBadDetPrnRange));
  o->edt_DetStCode->SetCode(QString());
  o->edt_DetEndCode->SetCode(QString());
  SetDateOfEdit(o->edt_StDate, end);
  SetDateOfEdit(o->edt_EndDate, st);
  EXPECT_EQ(messageOf([&] { o->CheckParams(); }), u(SBadDueRange));
  SetDateOfEdit(o->edt_StDate, 0);
  SetDateOfEdit(o->edt_EndDate, 0);
  o->clb_DocsTypes->UncheckAll();
  o->cb_NoRemState->SetItemIndex(dtShown);
  o->ControlsToParams(p);
  EXPECT_EQ(p.DocsTypes, 0);
  EXPECT_EQ(p.DocsKinds, DocsKindsAll);
  EXPECT_EQ(p.NoRemState, dtShown);
  for (const TDocRow& r : docRows(p)) {
    EXPECT_EQ(std::get<0>(r), "");
  }
  o->Free();
}

// The master frame keeps the previous levels' tick when its mode leaves the
// level mode; the detail range page takes closing vouchers only over all
// fiscal years with the special processing.
TEST_P(DocRepsTest, TheMasterAndRangePagesFollowTheirModes) {
  auto* m = Create<TMstDetParamsFrame>(nullptr);
  m->cb_Mode->SetItemIndex(1);
  m->cb_ModeChange(nullptr);
  EXPECT_TRUE(m->cb_IPL->Enabled());
  m->cb_IPL->SetChecked(true);
  m->cb_Mode->SetItemIndex(0);
  m->cb_ModeChange(nullptr);
  EXPECT_FALSE(m->cb_IPL->Enabled());
  EXPECT_TRUE(m->cb_IPL->Checked());
  m->Free();

  auto* r = Create<TDetPOBArtParamsFrame>(nullptr);
  TArtParams all;
  all.Assign(art);
  all.OpeningSpecial = true;
  r->LoadRange(all);
  r->rb_AllFYs->SetChecked(true);
  r->rb_FYClick(r->rb_AllFYs);
  EXPECT_TRUE(r->cb_ProcessInitArts->Enabled());
  TZfdCheckListBox* kinds = r->SWsFrame->Pages[0].cb_ArtKind;
  kinds->SetChecked(TSWArtParamsFrame::KindClosing, true);
  TArtParams saved;
  r->SaveRange(saved);
  EXPECT_TRUE(saved.OpeningSpecial);
  EXPECT_TRUE(saved.SWParams(0).KindSet & (1 << TSWArtParamsFrame::KindClosing));
  // The current year only: the box is off and the closing kinds are left
  // out though it stays ticked.
  r->rb_SingleFY->SetChecked(true);
  r->rb_FYClick(r->rb_SingleFY);
  EXPECT_FALSE(r->cb_ProcessInitArts->Enabled());
  EXPECT_TRUE(r->cb_ProcessInitArts->Checked());
  r->SaveRange(saved);
  EXPECT_FALSE(saved.SWParams(0).KindSet & (1 << TSWArtParamsFrame::KindClosing));
  EXPECT_FALSE(saved.SWParams(0).KindSet & (1 << TSWArtParamsFrame::KindProfitLoss));
  r->Free();
}

// A stored follow-up: the user's defaults when new, its stored choices,
// dates relative to today, its window; a code that is gone warns and opens
// the dialog; an entity definition is refused.
TEST_P(DocRepsTest, AStoredFollowUpOpensTheTotalsWithItsChoices) {
  TSettings* s = app->GetSettings();
  s->DocAnalysisNoRemState = dtShown;
  s->DocAnalysisWillDueState = dtHidden;
  s->DocAnalysisOldDueState = dtSummed;
  s->DocAnalysisHideNoDocs = true;
  // A definition holds no voucher choice: the user's defaults, here every
  // year and department.
  s->ArtParamsAllFYs = s->ArtParamsAllDepts = true;
  auto* fresh = Create<TCFCDocFollow>(nullptr);
  EXPECT_EQ(fresh->DocsTypes, DocsTypesAll);
  EXPECT_EQ(fresh->DocsKinds, DocsKindsAll);
  EXPECT_EQ(fresh->NoRemState, dtShown);
  EXPECT_EQ(fresh->WillDueState, dtHidden);
  EXPECT_TRUE(fresh->HideNoDocs);
  fresh->Free();
  s->DocAnalysisHideNoDocs = false;

  const QString text = QStringLiteral(
      "object CFCDocFollow: TCFCDocFollow\r\n  Kind = 0\r\n  MasterCode = '301'\r\n  StDateKind = 1\r\n"
      "  StDayCount = 0\r\n  EndDateKind = 2\r\n  EndDayCount = 30\r\n  ShowDlg = False\r\n  ShowFloat = True\r\n"
      "  DocsTypes = 1\r\n  NoRemState = 2\r\n  NoDueState = 1\r\nend\r\n");
  const int key = app->InsertInstance(0, u("پيگيري 301"), QStringLiteral("TCFCDocFollow"), text, 0, 0);
  auto* def = Create<TCFCDocFollow>(nullptr);
  def->LoadInstance(key);
  EXPECT_EQ(def->MasterCode, QStringLiteral("301"));
  EXPECT_EQ(def->DocsTypes, 1);
  TDocAnalysisCDSFrame* f = nullptr;
  {
    ModalSteps none;
    f = keep(RunCFCDocFollow(*def));
  }
  def->Free();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->Floating);
  const TDocAnalysisParams& p = f->DocParams();
  EXPECT_EQ(p.StDate, Date());
  EXPECT_EQ(p.EndDate, Date() + 30);
  EXPECT_EQ(f->GetCurrentAccKey(), acc);
  // Every due date is before today: one summed row of the receivables (B
  // is payable) and the lines without an instrument; no due date hidden.
  EXPECT_EQ(shownRows(f, DocLabels), (std::vector<TDocRow>{{"", ddsOldDue, drkStateSum, 230, 50}}));

  // A deleted master: the warning, then the dialog without a master.
  auto* gone = Create<TCFCDocFollow>(nullptr);
  gone->MasterCode = QStringLiteral("399");
  {
    ModalSteps steps;
    steps.Answer(mrOk).Then([](TCustomForm* form) {
      auto* dlg = dynamic_cast<TAccDocDlg*>(form);
      ASSERT_TRUE(dlg);
      EXPECT_TRUE(dlg->MstFrame->edt_Code->GetCode().isEmpty());
      form->SetModalResult(mrCancel);
    });
    EXPECT_THROW(RunCFCDocFollow(*gone), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], u("حساب با كد 399 يافت نشد. تعريف گزارش نادرست است."));
  }
  EXPECT_TRUE(gone->ShowDlg);
  EXPECT_EQ(gone->MasterKey, 0);
  // A detail whose limiting account is gone: warned, the limit dropped.
  gone->Kind = dfkDet;
  gone->MasterCode = QStringLiteral("1001");
  gone->SingleAccCode = QStringLiteral("399");
  gone->ShowDlg = false;
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    gone->ResolveCodes();
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], u("حساب با كد 399 (محدود كننده عمليات تفصيلي) يافت نشد. تعريف گزارش نادرست است."));
  }
  EXPECT_EQ(gone->MasterKey, Dets.at(QStringLiteral("1001")));
  EXPECT_EQ(gone->LimitAccKey, 0);
  EXPECT_TRUE(gone->ShowDlg);
  // An entity's definition goes to the runner the receipts module hands
  // over, resolved.
  gone->Kind = dfkAccPack;
  gone->MasterCode.clear();
  EXPECT_TRUE(messageOf([&] { RunCFCDocFollow(*gone); }).startsWith(QStringLiteral("Sys Error")));
  const TCFCDocFollow* ran = nullptr;
  SetEntityFollowRunner([&](const TCFCDocFollow& f) -> TDocAnalysisCDSFrame* {
    ran = &f;
    return nullptr;
  });
  RunCFCDocFollow(*gone);
  SetEntityFollowRunner({});
  EXPECT_EQ(ran, gone);
  gone->Free();
  EXPECT_EQ(TAccDocCDSFrame::OpenFromFollow(nullptr), nullptr);
}

// The detail totals printed for 1001 to 1002 over levels 1 and 3: one PDF
// file a detail, named by its code, holding that detail's name and
// instruments only; the page status is the detail's name and the mail
// goes to the detail.
TEST_P(DocRepsTest, TheDetailTotalsPrintSendsEachDetailApart) {
  VIVUR_REQUIRE(exporttest::popplerReady(), "poppler-utils");
  summedDefaults();
  addDetLine(Accs.at(QStringLiteral("101")), "A", 7, 0, Dets.at(QStringLiteral("1001")), 0, 0);
  addDetLine(Accs.at(QStringLiteral("102")), "C", 0, 9, 0, 0, Dets.at(QStringLiteral("1002")));
  TCFCDocAnalysisDD_DM& dd = CFCDocAnalysisDD();
  StoreTwoColumnSet(*conn, *app, DetDocKind, dd.dd_CFCDetDoc->_DataSetDef(), "det_Name", "det_Code", dd.dsd_DetDocs,
                    "cfcd_Num", "cfcd_Cre");
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  auto* t = Create<TDetDocPrnTmpl>(nullptr);
  struct Free {
    TPrnTemplate* t;
    ~Free() {
      t->Free();
      SetPrnPageAnalyzer({});
    }
  } guard{t};
  auto& p = static_cast<TDetDocParams&>(*t->Params);
  p.ArtParams().Assign(art);
  p.ArtParams().DetLevels = 1 | 4;
  p.MasterParams().FromCode = QStringLiteral("1001");
  p.MasterParams().ToCode = QStringLiteral("1002");
  p.NoRemState = p.NoDueState = p.OldDueState = p.WillDueState = dtSummed;
  p.SetEachMasterInNewPage(true);
  p.SetPrintEmptyMasters(false);
  t->PrepareQuery();
  const QString dir = testkit::tempDir() + QStringLiteral("/doc-per-detail");
  ExpectEachDetailApart(t, dir, {{QStringLiteral("1001"), u("علي")}, {QStringLiteral("1002"), u("رضا")}});
  // Each file holds its own instrument: A (101) with 1001, C (103) with 1002.
  const QStringList files = QDir(dir).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(files.size(), 2);
  const QString first = cupsqueue::PdfPageTexts(dir + u'/' + files[0], true).join(u'\n');
  const QString second = cupsqueue::PdfPageTexts(dir + u'/' + files[1], true).join(u'\n');
  EXPECT_TRUE(first.contains(QStringLiteral("101")) && !first.contains(QStringLiteral("103"))) << first.toStdString();
  EXPECT_TRUE(second.contains(QStringLiteral("103")) && !second.contains(QStringLiteral("101")))
      << second.toStdString();
}

// The totals' print dialogs, loaded from a report: they show its master,
// refuse a level outside 1 to 20, a reversed code range and a reversed
// due range, and hand what they hold to the template (the empty-masters
// box is the inverse of the stored flag).
TEST_P(DocRepsTest, TheTotalsPrintDialogsLoadCheckAndApplyTheirChoices) {
  summedDefaults();
  TCFCDocAnalysisDD_DM& dd = CFCDocAnalysisDD();
  StoreTwoColumnSet(*conn, *app, AccDocKind, dd.dd_CFCAccDoc->_DataSetDef(), "acc_Name", "acc_Code", dd.dsd_AccDocs,
                    "cfcd_Num", "cfcd_Cre");
  StoreTwoColumnSet(*conn, *app, DetDocKind, dd.dd_CFCDetDoc->_DataSetDef(), "det_Name", "det_Code", dd.dsd_DetDocs,
                    "cfcd_Num", "cfcd_Cre");
  const TDateTime st = EncodeDate(2024, 5, 1), end = EncodeDate(2024, 6, 30);
  for (bool accounts : {true, false}) {
    SCOPED_TRACE(accounts ? "accounts" : "details");
    TDocAnalysisCDSFrame* f =
        accounts ? static_cast<TDocAnalysisCDSFrame*>(keep(TAccDocCDSFrame::OpenForAcc(acc, &art, nullptr, false)))
                 : keep(TDetDocCDSFrame::OpenForDet(Dets.at(QStringLiteral("1001")), &art, nullptr, false));
    ASSERT_TRUE(f);
    TPrnTemplate* t = f->CreatePrnTemplate();
    struct FreeT {
      TPrnTemplate* t;
      ~FreeT() { t->Free(); }
    } tguard{t};
    f->PreparePrnTemplate(t);
    auto* dlg = dynamic_cast<TDocPrnDlg*>(f->CreatePrnDlg());
    ASSERT_TRUE(dlg);
    struct FreeD {
      TDocPrnDlg* d;
      ~FreeD() { d->Free(); }
    } dguard{dlg};
    EXPECT_EQ(dlg->GetText(), u(accounts ? SAccDocPrnCaption : SDetDocPrnCaption));
    dlg->LoadSetup(f, dynamic_cast<IZpdPrintTarget*>(t));
    const QString own = accounts ? QStringLiteral("301") : QStringLiteral("1001");
    EXPECT_EQ(dlg->MstFrame->edt_StCode->GetCode(), own);
    EXPECT_EQ(dlg->MstFrame->edt_EndCode->GetCode(), own);
    const struct {
      const char* name;
      int level;
      const char *from, *to;
      TDateTime dueFrom, dueTo;
      const char* message;
    } cases[] = {
        {"level 0", 0, "", "", 0, 0, SBadTransRepLevel},
        {"level 21", 21, "", "", 0, 0, SBadTransRepLevel},
        {"codes reversed", 1, "9", "1", 0, 0, accounts ? SBadAccPrnRange : SBadDetPrnRange},
        {"due range reversed", 1, "1", "9", end, st, SBadDueRange},
        {"a good setup", 20, "1", "9", st, end, nullptr},
    };
    for (const auto& k : cases) {
      SCOPED_TRACE(k.name);
      dlg->MstFrame->edt_Level->SetAsInteger(k.level);
      dlg->MstFrame->edt_StCode->SetCode(QString::fromLatin1(k.from));
      dlg->MstFrame->edt_EndCode->SetCode(QString::fromLatin1(k.to));
      SetDateOfEdit(dlg->ContentFrame->edt_StDate, k.dueFrom);
      SetDateOfEdit(dlg->ContentFrame->edt_EndDate, k.dueTo);
      EXPECT_EQ(messageOf([&] { dlg->CheckSetup(); }), k.message ? u(k.message) : QString());
    }
    for (bool hide : {true, false}) {
      dlg->MstFrame->cb_HideEmpty->SetChecked(hide);
      dlg->ApplySetup(dynamic_cast<IZpdPrintTarget*>(t));
      auto& p = static_cast<TDocAnalysisParams&>(*dynamic_cast<TBaseTransMDRepPrnTmpl*>(t)->Params);
      EXPECT_EQ(p.MasterParams().FromCode, QStringLiteral("1"));
      EXPECT_EQ(p.MasterParams().ToCode, QStringLiteral("9"));
      EXPECT_EQ(dynamic_cast<TMstTreeParams&>(p.MasterParams()).Level, 20);
      EXPECT_EQ(p.PrintEmptyMasters(), !hide);
      // A new dialog loads what was applied.
      auto* again = dynamic_cast<TDocPrnDlg*>(f->CreatePrnDlg());
      struct FreeA {
        TDocPrnDlg* d;
        ~FreeA() { d->Free(); }
      } aguard{again};
      again->LoadSetup(f, dynamic_cast<IZpdPrintTarget*>(t));
      EXPECT_EQ(again->MstFrame->cb_HideEmpty->Checked(), hide);
      EXPECT_EQ(again->MstFrame->edt_StCode->GetCode(), QStringLiteral("1"));
    }
  }
}

VIVUR_CDSFRAME_ROADS(DocRepsTest);
