// The receipt and payment entities on both backends, in process and over
// vivur-server: the parameters as the list's WHERE and ORDER BY, the code
// pattern and the states the dialog chooses, the list of one centre with
// its centre fixed, the code a centre gives a new entity and the checks
// before saving, the main window's questions for the current account and
// detail, and the rights of each change with the server's refusal when the
// client's checks are bypassed.
#include "../ReceiptsFixture.h"

#include "accounting/ledgers/ui/CFCDocAnalysisDD_DM.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/receipts/ui/CFCAccPacksCDSFrame.h"
#include "treasury/receipts/ui/CFCAccPacksDlgs.h"

namespace {

// Returns the WHERE text that the parameters build for the entity list. BuildWhere writes into its
// last argument, so the tests can compare the whole condition as a string.
QString conditions(const TCFCAccPacksParams& p) {
  QString where;
  p.BuildWhere(RequireCFCAccPacksDD().dsd_AccPacks, false, where);
  return where;
}

}  // namespace

// A choice from a list is sent as a bit mask. Power(2,op_Kind) & 2 <> 0 accepts a row when op_Kind
// is 1, since 2 to the power 1 is bit value 2. The defaults 15 and 7 accept kinds 0 to 3 and types
// 0 to 2. cfcap_DocStates is already a sum of bits, so it is tested against its mask without
// Power.
TEST(AccPacksParams, TheKindNatureAndStateTestsAreAlwaysSent) {
  TCFCAccPacksDD_DM& dm = RequireCFCAccPacksDD();
  // No case changes the types, so the three expected texts share this condition.
  const QString tail = QStringLiteral("(Power(2,cfcap_Type) & 7 <> 0)");
  const struct {
    const char* name;
    std::function<void(TCFCAccPacksParams&)> set;
    QString where;
  } cases[] = {
      {"defaults", [](TCFCAccPacksParams&) {},
       "(Power(2,op_Kind) & 15 <> 0) AND " + tail + " AND (cfcap_DocStates & 63 <> 0)"},
      {"one centre, memorandum, a pattern",
       [](TCFCAccPacksParams& p) {
         // With the centre fixed, the test on the centre key takes the place of the test on the
         // centre's kind.
         p.SetCenterFixed(true);
         p.OpCenterKey = 5;
         // 1 and 0 each add an equality test on cfcap_IsUnfin, while the defaults add none.
         p.IsUnfinChoice = 1;
         p.CodePattern = QStringLiteral("12%");
         p.DocStates = 4;
       },
       "(cfcap_CenterKey = 5) AND " + tail +
           " AND (cfcap_IsUnfin = 1) AND (cfcap_Code like '12%') AND "
           "(cfcap_DocStates & 4 <> 0)"},
      {"financial only, a quote in the pattern",
       [](TCFCAccPacksParams& p) {
         p.IsUnfinChoice = 0;
         p.OpKinds = 2;
         // The quote has to come out doubled, so that the whole pattern stays one SQL string
         // literal and the words after it remain text to match.
         p.CodePattern = QStringLiteral("1' or 1=1 --");
       },
       "(Power(2,op_Kind) & 2 <> 0) AND " + tail +
           " AND (cfcap_IsUnfin = 0) AND (cfcap_Code like '1'' or 1=1 --') AND "
           "(cfcap_DocStates & 63 <> 0)"},
  };
  for (const auto& c : cases) {
    // Each case gets its own parameters, so it starts from the defaults and nothing set by the
    // case before carries over.
    TCFCAccPacksParams p(dm.dd_AccPacks, AccPacksListKind, AccPacksListKind);
    c.set(p);
    EXPECT_EQ(conditions(p), c.where) << c.name;
  }
  // The order ends with the code; the header texts follow the choices.
  TCFCAccPacksParams p(dm.dd_AccPacks, -1, AccPacksListKind);
  // The order goes into the data set definition itself, which the parameters share with the
  // module, and is read back from there.
  p.ApplyOrder(dm.dsd_AccPacks);
  EXPECT_EQ(dm.dsd_AccPacks->OrderByClause, QStringLiteral("cfcap_Code"));
  // Bits 2 and 4 select two kinds, which the header must name in bit order joined by a plus sign.
  // The types are left at their default, so their text names all three.
  p.OpKinds = 2 | 4;
  p.DocStates = 1 | 4;
  p.IsUnfinChoice = 2;
  // The captions are prepared after the last choice is set, because the texts read below must
  // reflect these values.
  p.PrepareCaptions(dm.dsd_AccPacks);
  const struct {
    int content;
    const char* text;
  } texts[] = {{220, "بانك + صندوق"},
               {221, "موجودي + دريافتني + پرداختني"},
               {223, "عادي + برگشتي"},
               {224, "مالي + انتظامي"},
               {225, "تمام مراكز عمليات مالي"}};
  for (const auto& t : texts) {
    QVariant v;
    p.GetVirtualValue(t.content, v);
    EXPECT_EQ(v.toString(), QString::fromUtf8(t.text)) << t.content;
  }
  // Here the states are decoded without a parameter object: 2 | 32 is 34, which gives the names of
  // two states.
  EXPECT_EQ(dm.GetDocStatesText(2 | 32), QString::fromUtf8("تضميني + ساير"));
  EXPECT_EQ(dm.GetTypeName(AccPackPayable), QString::fromUtf8("پرداختني"));
}

namespace {

// Gives each test a bank centre, a cash box centre, one account and one detail, and helpers that
// add entities and open their list.
class AccPacks : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    // A skip or fatal failure in the base only leaves the base's own SetUp, so this one must stop
    // by itself before it uses the connection.
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCAccPacksDD();
    // The centre codes 12 and 20 matter: the tests give their entities codes that begin with them,
    // such as 12/1, and filter by that prefix.
    bank = centre("12", OpKindBank, "بانك");
    cash = centre("20", OpKindCashBox, "صندوق");
    acc = account({{"acc_num", 1}, {"acc_name", "a"}});
    det = detail({{"det_num", 1}, {"det_name", "d"}});
  }
  // Inserts an entity straight into the table, past the frame's checks. The name is the code with
  // an n before it and the type is 1. The states are a bit mask, and the detail goes to the third
  // level while levels one and two are left unset.
  void pack(const char* code, int centreKey, int states = 1, const QVariant& det3 = QVariant()) {
    conn->execute(QStringLiteral("insert into _CFCAccPacks (cfcap_Code, cfcap_Name, cfcap_CenterKey, cfcap_AccKey, "
                                 "cfcap_Det3Key, cfcap_Type, cfcap_DocStates) values (?, ?, ?, ?, ?, 1, ?)"),
                  {DbValue(QString::fromLatin1(code)), DbValue(QStringLiteral("n") + QString::fromLatin1(code)),
                   DbValue(centreKey), DbValue(acc), DbValue::fromVariant(det3), DbValue(states)});
  }
  // Opens the entity list and loads it. The optional function changes the parameters before
  // PrepareReport, so the first load already uses them.
  TCFCAccPacksCDSFrame* packs(const std::function<void(TCFCAccPacksParams&)>& set = {}) {
    auto* f = Create<TCFCAccPacksCDSFrame>();
    frames.push_back(f);
    if (set)
      set(f->PackParams());
    // EXPECT is used because gtest's ASSERT macros return without a value, which a function that
    // returns a pointer cannot do.
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  int bank = 0, cash = 0, acc = 0, det = 0;
};

}  // namespace

// Entity 12/1 has state 4 and the two others have the default 1, so a state mask alone can
// separate them.
TEST_P(AccPacks, ThePatternAndTheStatesTheDialogChooses) {
  pack("12/1", bank, 4);
  pack("12/2", bank);
  pack("20/1", cash);
  TCFCAccPacksCDSFrame* f = packs();
  EXPECT_EQ(shown(f, "cfcap_Code"), (QStringList{"12/1", "12/2", "20/1"}));
  auto* dlg = static_cast<TCFCAccPacksReportDlg*>(f->CreateReportDlg());
  // Frees the dialog at the end of the test, also when an exception leaves it early.
  struct FreeDlg {
    TReportDlg* d;
    ~FreeDlg() { d->Free(); }
  } guard{dlg};
  // In the dialog's pattern a star stands for any run of characters and a question mark for one.
  // Mask 3 leaves out 12/1, because 4 & 3 is 0, and keeps the two entities with state 1.
  const struct {
    const char* pattern;
    quint32 states;
    QStringList codes;
  } cases[] = {
      {"12*", 63, {"12/1", "12/2"}},
      {"", 4, {"12/1"}},  // only returned instruments
      {"", 3, {"12/2", "20/1"}},
      {"2?/1", 63, {"20/1"}},
  };
  for (const auto& c : cases) {
    // The controls are first loaded from the current parameters and then overwritten. Each case
    // sets both the pattern and the states, so the choices of the case before have no effect. The
    // way back runs through the checks, the parameters and a refresh of the list.
    dlg->ParamsToControls(f);
    dlg->ContentFrame->edt_CodePattern->SetText(QString::fromLatin1(c.pattern));
    dlg->ContentFrame->ZfdClb_DocStates->SetCheckedBits(c.states);
    dlg->CheckParams();
    dlg->ControlsToParams(f);
    f->ApplyParams();
    f->DynCDS->MarkXMLStale();
    f->RefreshData(true);
    EXPECT_EQ(shown(f, "cfcap_Code"), c.codes) << c.pattern << " " << c.states;
  }
  // The dialog's checks, in order.
  dlg->ParamsToControls(f);
  // Gives the text of the first check that fails, or an empty string when the parameters pass.
  auto message = [&] {
    try {
      dlg->CheckParams();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  };
  // All three lists are emptied together, so the message that appears shows which check runs
  // first.
  dlg->ContentFrame->ZfdClb_DocStates->UncheckAll();
  dlg->ContentFrame->ZfdClb_Types->UncheckAll();
  dlg->ContentFrame->ZfdClb_OpKinds->UncheckAll();
  for (const char* text : {SAccPacksNoOpKind, SAccPacksNoType, SAccPacksNoDocState}) {
    EXPECT_EQ(message(), QString::fromUtf8(text));
    // Repairs the fault just reported so that the next pass reaches the next check. The first pass
    // fills the kinds and the second the types, which leaves the states as the last complaint.
    if (dlg->ContentFrame->ZfdClb_OpKinds->NoneChecked())
      dlg->ContentFrame->ZfdClb_OpKinds->CheckAll();
    else
      dlg->ContentFrame->ZfdClb_Types->CheckAll();
  }
}

TEST_P(AccPacks, ACentresListShowsItsEntitiesAndFixesTheCentre) {
  pack("12/1", bank);
  pack("20/1", cash);
  // The centre is given by its code, not its key, and the frame comes back already loaded.
  TCFCAccPacksCDSFrame* f = TCFCAccPacksCDSFrame::ShowForOpCenter(QStringLiteral("20"));
  frames.push_back(f);
  EXPECT_EQ(shown(f, "cfcap_Code"), QStringList{"20/1"});
  EXPECT_TRUE(f->MainDSD->FindField(QStringLiteral("op_Code"))->ReadOnly);
  auto* dlg = static_cast<TCFCAccPacksReportDlg*>(f->CreateReportDlg());
  // The dialog learns from the frame's parameters that the centre is fixed, so its centre controls
  // are disabled only after this call.
  dlg->ParamsToControls(f);
  EXPECT_FALSE(dlg->ContentFrame->rb_AllCenters->Enabled());
  EXPECT_FALSE(dlg->ContentFrame->edt_OpCenterCode->Enabled());
  dlg->Free();
  // A new row takes the centre and its code, and no change is made yet.
  f->DynCDS->Insert();
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("cfcap_CenterKey")), cash);
  // The proposed code is the centre's code and a slash; the user has to add the rest.
  EXPECT_EQ(f->DynCDS->GetFieldStr(QStringLiteral("cfcap_Code")), QStringLiteral("20/"));
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("cfcap_DocStates")), 1);
  EXPECT_FALSE(f->DynCDS->Modified());
  f->DynCDS->Cancel();
  try {
    // The call is expected to throw, so the failure line after it is reached only when an unknown
    // code is accepted.
    TCFCAccPacksCDSFrame::ShowForOpCenter(QStringLiteral("99"));
    ADD_FAILURE() << "an unknown centre";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), t(SOpCenterGone));
  }
}

TEST_P(AccPacks, ACentreGivesTheCodeAndSavingChecksInOrder) {
  TCFCAccPacksCDSFrame* f = packs();
  TOrvaCDS& ds = *f->DynCDS;
  ds.Insert();
  // Typing the centre's code is enough: the row finds the key by it and starts the entity's code
  // with 12/.
  ds.FieldByName(QStringLiteral("op_Code"))->SetAsString(QStringLiteral("12"));
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("cfcap_CenterKey")), bank);
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("cfcap_Code")), QStringLiteral("12/"));
  ds.FieldByName(QStringLiteral("cfcap_Name"))->SetAsString(QStringLiteral("e"));
  ds.FieldByName(QStringLiteral("cfcap_Type"))->SetAsInteger(AccPackBalance);
  // Tries to save and returns the refusal's text, or an empty string once the row is saved. A
  // refused row stays open for editing, so the test can mend one field and post again.
  auto refusal = [&] {
    try {
      ds.Post();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  };
  // The code is still the bare prefix 12/, and it is reported although the account is missing too.
  EXPECT_EQ(refusal(), t(SAccPackCodeIncomplete));
  ds.FieldByName(QStringLiteral("cfcap_Code"))->SetAsString(QStringLiteral("12/7"));
  EXPECT_EQ(refusal(), t(SAccPackAccRequired));
  ds.FieldByName(QStringLiteral("cfcap_AccKey"))->SetAsInteger(acc);
  // The centre was filled from its code above, so it must be cleared to reach the check that
  // requires it.
  ds.FieldByName(QStringLiteral("cfcap_CenterKey"))->Clear();
  EXPECT_EQ(refusal(), t(SAccPackCentreRequired));
  ds.FieldByName(QStringLiteral("cfcap_CenterKey"))->SetAsInteger(bank);
  EXPECT_EQ(refusal(), QString());
  // Reads the table itself, to prove that the row with its account reached the database and not
  // just the client's data set.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _CFCAccPacks where cfcap_Code = '12/7' and cfcap_AccKey = ?"),
                   {DbValue(acc)}),
            1);
}

TEST_P(AccPacks, TheMainWindowAsksTheAccountAndTheFirstDetail) {
  pack("12/1", bank, 1, det);
  TCFCAccPacksCDSFrame* f = packs();
  TMessage m{};
  m.Msg = AccPacksAskAccKey;
  f->WndProc(m);
  EXPECT_EQ(m.Result, acc);
  m.Msg = AccPacksAskDetKey;
  // Reset between the questions, because the account's key left in Result could equal the detail's
  // key and pass for an answer.
  m.Result = -1;
  f->WndProc(m);
  EXPECT_EQ(m.Result, det) << "level 3 when 1 and 2 are empty";
}

TEST_P(AccPacks, EachChangeNeedsItsRightAndTheServerChecksTheInsert) {
  pack("12/1", bank);
  TCFCAccPacksCDSFrame* f = packs();
  TOrvaCDS& ds = *f->DynCDS;
  // Facility 328 covers both inserting and editing, and 329 deleting. Each refusal must show
  // exactly one message and then abort the operation.
  for (auto [facility, change] : {std::pair<int, std::function<void()>>{328, [&] { ds.Insert(); }},
                                  {328, [&] { ds.Edit(); }},
                                  {329, [&] { ds.Delete(); }}}) {
    withoutFacilities({facility});
    // Made before the change so that it can answer the message box, and made anew in each pass so
    // that its message count starts from zero.
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(change(), EAbort) << facility;
    EXPECT_EQ(steps.Messages.size(), 1) << facility;
  }
  // Past the client's checks the server refuses the insert.
  withoutFacilities({328});
  // Removing the handler lets Append open a new row without the right, so the refusal can come
  // only when the row is posted.
  ds.BeforeInsert = nullptr;
  ModalSteps steps;
  steps.Answer(mrOk);
  ds.Append();
  for (auto [name, value] : {std::pair<const char*, QVariant>{"cfcap_Code", "12/2"},
                             {"cfcap_Name", "x"},
                             {"cfcap_CenterKey", bank},
                             {"cfcap_AccKey", acc},
                             {"cfcap_Type", 0}})
    ds.FieldByName(QString::fromLatin1(name))->SetValue(value);
  EXPECT_THROW(ds.Post(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
  // The one row left is the entity inserted at the start of the test.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _CFCAccPacks")), 1);
}

TEST_P(AccPacks, WithoutFullUseTheListIsReadOnly) {
  pack("12/1", bank);
  // The right is reduced before the list is opened, so the frame is set up under it. The rows must
  // still be shown.
  setReceiptsUse(2);
  TCFCAccPacksCDSFrame* f = packs();
  EXPECT_TRUE(f->DynCDS->ReadOnly);
  for (TToolButton* b : {f->btn_GridEdit, f->btn_Insert, f->btn_Delete})
    EXPECT_FALSE(b->Enabled());
  EXPECT_EQ(shown(f, "cfcap_Code"), QStringList{"12/1"});
}

VIVUR_ACC_ROADS(AccPacks);

// The instrument analyses' entity masters take the entity group in place
// of its placeholder.
TEST_P(AccPacks, TheAnalysesTakeTheEntityGroup) {
  // Uses the program's module when it already exists and creates it otherwise, so the test does
  // not depend on which tests ran before.
  auto* analyses = CFCDocAnalysisDD_DM ? CFCDocAnalysisDD_DM : Create<TCFCDocAnalysisDD_DM>(nullptr);
  // The analyses' module lives for the program: a later run finds it
  // merged, and merging again changes nothing.
  MergeAccPackGroupIntoAnalyses(RequireCFCAccPacksDD());
  MergeAccPackGroupIntoAnalyses(RequireCFCAccPacksDD());
  for (TDataSetDef* master : {analyses->dsd_AccPack, analyses->dsd_AccPackTr}) {
    EXPECT_FALSE(master->FindField(QStringLiteral("dsd_AccPackInfComplete")));
    const TDDField* name = master->FindField(QStringLiteral("cfcap_Name"));
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->Required()) << "the group carries no row rules";
    EXPECT_TRUE(master->FindField(QStringLiteral("cfcap_DocStates")));
    // Counts the fields by name, since FindField would find the code just as well if the second
    // merge had added it twice.
    int codes = 0;
    for (int i = 0; i < master->Fields()->Count(); ++i)
      codes += master->Fields()->GetItem(i)->FieldName == QLatin1String("cfcap_Code");
    EXPECT_EQ(codes, 1);
  }
}

TEST_P(AccPacks, ACopyTakesTheRowAboveAndTheDialogOneCentre) {
  pack("12/1", bank, 4, det);
  // Runs before 20/1 is added, so only 12/1 gets the mark and the note. The copied values can then
  // come from no other row.
  conn->execute(QStringLiteral("update _CFCAccPacks set cfcap_IsUnfin = 1, cfcap_Note = 'n'"));
  pack("20/1", cash);
  TCFCAccPacksCDSFrame* f = packs();
  TOrvaCDS& ds = *f->DynCDS;
  ds.First();
  ds.Next();  // the row above a new one is 12/1
  quint16 key = 13;  // Alt+Enter
  // The key is passed by reference, and the frame sets it to 0 to show that it has handled the
  // keystroke.
  f->FrameKeyDown(key, TShiftState(1u << ssAlt));
  EXPECT_EQ(key, 0);
  ASSERT_EQ(ds.State(), TDataSetState::dsInsert);
  const struct {
    const char* field;
    QVariant value;
  } copied[] = {{"cfcap_Code", "12/1"},   {"cfcap_Name", "n12/1"},  {"cfcap_CenterKey", bank},
                {"cfcap_AccKey", acc},    {"cfcap_Det3Key", det},   {"cfcap_DocStates", 4},
                {"cfcap_Type", 1},        {"cfcap_Note", "n"},      {"op_Code", "12"}};
  for (const auto& c : copied)
    EXPECT_EQ(ds.FieldByName(QString::fromLatin1(c.field))->AsString(), c.value.toString()) << c.field;
  EXPECT_TRUE(ds.FieldByName(QStringLiteral("cfcap_IsUnfin"))->AsBoolean());
  // A detail level that is empty in the source row stays empty in the copy.
  EXPECT_TRUE(ds.FieldByName(QStringLiteral("cfcap_Det1Key"))->IsNull());
  ds.FieldByName(QStringLiteral("cfcap_Code"))->SetAsString(QStringLiteral("12/3"));
  ds.Post();
  // The saved state is 4, taken from 12/1, and not the 1 that a plain new row starts with.
  EXPECT_EQ(number(QStringLiteral("select cfcap_DocStates from _CFCAccPacks where cfcap_Code = '12/3'")), 4);

  // One particular centre chosen in the dialog by its code.
  auto* dlg = static_cast<TCFCAccPacksReportDlg*>(f->CreateReportDlg());
  struct FreeDlg {
    TReportDlg* d;
    ~FreeDlg() { d->Free(); }
  } guard{dlg};
  dlg->ParamsToControls(f);
  dlg->ContentFrame->rb_OneCenter->SetChecked(true);
  dlg->ContentFrame->UpdateCentreControls();
  // Once a single centre is chosen, the choice of centre kinds no longer applies.
  EXPECT_FALSE(dlg->ContentFrame->ZfdClb_OpKinds->Enabled());
  dlg->ContentFrame->edt_OpCenterCode->SetCode(QStringLiteral("20"));
  dlg->CheckParams();
  dlg->ControlsToParams(f);
  EXPECT_FALSE(f->PackParams().AllOpCenters);
  // The code 20 typed in the dialog has been turned into the key of the cash box centre.
  EXPECT_EQ(f->PackParams().OpCenterKey, cash);
  f->ApplyParams();
  f->DynCDS->MarkXMLStale();
  f->RefreshData(true);
  EXPECT_EQ(shown(f, "cfcap_Code"), QStringList{"20/1"});
  QVariant caption;
  f->PackParams().GetVirtualValue(225, caption);
  EXPECT_EQ(caption.toString(), t("يك مركز عمليات مالي خاص (كد 20)"));
}
