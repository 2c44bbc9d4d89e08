// The template choosers and the column-set definition dialog: every action
// leaves the rows a fresh read shows.
#include "designer/print/tests/MDDefFixture.h"

namespace {

using TemplateChooser = ZpdDefDialog;

// Joins the captions of the tree with commas, each node before its children and a branch before
// the next sibling. Depth is not shown, so this checks which nodes there are and their order, not
// their nesting.
QString chooserShape(TTmplSelectDlg* d) {
  QStringList out;
  std::function<void(TTreeNode*)> walk = [&](TTreeNode* n) {
    for (; n; n = n->GetNextSibling()) {
      out << n->Text();
      walk(n->GetFirstChild());
    }
  };
  walk(d->TheTreeView->Items()->GetFirstNode());
  return out.join(QLatin1Char(','));
}

// Each case opens its own dialog, makes one choice and checks that the OK button, the selected
// number, the double click and the close query agree on whether the choice is good.
TEST_P(TemplateChooser, OffersTheKindsTemplatesReadOnce) {
  seed();
  struct Case {
    const char* what;
    int kind;
    bool parentChooser;
    int select;  // by number; 0 and below: SelectNum only
    bool selectable;
  };
  const Case cases[] = {
      {"a general template in a kind's chooser", Kind, false, 1, false},
      {"the kind's own template", Kind, false, 3, true},
      {"a general template among the general ones", 0, false, 2, true},
      {"a general template as an imported template's parent", Kind, true, 1, true},
      {"no number", Kind, false, 0, false},
      {"a negative number", Kind, false, -1, false},
  };
  // Slot 0 only fills the place, so that a case's select can be the index: 3 gives mine. Cases
  // with 0 or -1 do not index it.
  const int nums[] = {0, general, generalChild, mine};
  for (const Case& c : cases) {
    TTmplSelectDlg* d = c.parentChooser
                            ? Create<TSelectParentForXMLZpdDlg>(nullptr, c.kind, static_cast<IAppServer*>(app->DCOMConn()))
                            : Create<TTmplSelectDlg>(nullptr, c.kind, static_cast<IAppServer*>(app->DCOMConn()));
    EXPECT_FALSE(d->ZpdDefCDS->Active()) << c.what << ": the tree is the only copy";
    // The chooser of kind 0 lists the general templates alone; another kind's chooser lists its
    // own templates beside them. The brackets hold the maker number of the templates that have
    // one.
    EXPECT_QEQ(chooserShape(d), c.kind ? u8("general - [10],general child,mine,mine child,maker - [20]")
                                       : u8("general - [10],general child"));
    const int num = c.select > 0 ? nums[c.select] : c.select;
    // A positive case picks a node in the tree; the others go through SelectNum, as no node stands
    // for 0 or -1.
    if (c.select > 0)
      d->TheTreeView->SetSelected(FindTemplateNode(d->TheTreeView, num));
    else
      d->SelectNum(num);
    EXPECT_EQ(d->btn_OK->Enabled(), c.selectable) << c.what;
    // A node that is selected but not acceptable still answers -1, as the first case shows with
    // the general template.
    EXPECT_EQ(d->GetSelectedNum(), c.selectable ? num : -1) << c.what;
    // A double click closes only with OK enabled; a refused OK stays open.
    d->SetModalResult(mrNone);
    d->TheTreeViewDblClick(d->TheTreeView);
    EXPECT_EQ(d->ModalResult(), c.selectable ? mrOk : mrNone) << c.what;
    // OK is forced even where its button is disabled, so the close query has to refuse by itself
    // and show why.
    d->SetModalResult(mrOk);
    bool canClose = true;
    TShownErrors errors;
    d->FormCloseQuery(d, canClose);
    EXPECT_EQ(canClose, c.selectable) << c.what;
    EXPECT_EQ(errors.Texts, c.selectable ? QStringList{} : QStringList{u8(STmplNotSelected)}) << c.what;
    d->Free();
  }
  // Rows written after the chooser opened do not show.
  auto* d = Create<TTmplSelectDlg>(nullptr, Kind, static_cast<IAppServer*>(app->DCOMConn()));
  insert("later", Kind, general, -1, 9);
  // The highest number belongs to the row just inserted; the tree was filled before that, so it
  // has no node for it.
  EXPECT_EQ(FindTemplateNode(d->TheTreeView, scalar(QStringLiteral("select max(pt_Num) from _PrnTemplate"))), nullptr);
  d->Free();
}

// In both functions `chosen` carries the number in and out: it is replaced when the dialog ends
// with OK and left alone on Cancel.
TEST_P(TemplateChooser, TheImportChoosersShowTheFilesNamesAndAnswerTheChoice) {
  seed();
  IAppServer* broker = static_cast<IAppServer*>(app->DCOMConn());
  QStringList labels;
  int chosen = mine;
  {
    // The step has to be queued before the call, because the call returns only after its dialog
    // has closed.
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TSelectParentForXMLZpdDlg*>(f);
      ASSERT_NE(d, nullptr);
      labels << d->Caption() << d->lbl_ZpdName->Caption() << d->lbl_ParentName->Caption();
      EXPECT_EQ(d->GetSelectedNum(), mine) << "the given parent is preselected";
      // A general template is accepted here as the parent of an imported template. The column
      // set's chooser further down disables OK for the same node.
      d->TheTreeView->SetSelected(FindTemplateNode(d->TheTreeView, general));
      d->SetModalResult(mrOk);
    });
    EXPECT_TRUE(SelectParentForXMLZpd(u8("وارده"), u8("پدر"), Kind, chosen, broker));
  }
  EXPECT_EQ(chosen, general);
  EXPECT_EQ(labels, (QStringList{u8("تعيين فرم چاپى سرگروه (پدر)"), u8("نام فرم چاپي: وارده"),
                                 u8("نام فرم سرگروه (پدر): پدر")}));
  labels.clear();
  chosen = 0;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TSelectTmplForXMLMDDlg*>(f);
      ASSERT_NE(d, nullptr);
      labels << d->Caption() << d->lbl_MDName->Caption() << d->lbl_OrgTmplName->Caption();
      d->TheTreeView->SetSelected(FindTemplateNode(d->TheTreeView, general));
      EXPECT_FALSE(d->btn_OK->Enabled()) << "a column set's template is of its kind";
      d->TheTreeView->SetSelected(FindTemplateNode(d->TheTreeView, maker));
      d->SetModalResult(mrOk);
    });
    EXPECT_TRUE(SelectTmplForXMLMD(u8("ستونها"), u8("فرم"), Kind, chosen, broker));
  }
  EXPECT_EQ(chosen, maker);
  EXPECT_EQ(labels, (QStringList{u8("تعيين فرم چاپى براي مجموعه ستون"), u8("نام مجموعه ستون: ستونها"),
                                 u8("نام فرم چاپي: فرم")}));
  {
    // The number going in is mine, so a chooser that wrote its result in spite of the Cancel would
    // show here unless it picked that same template.
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    chosen = mine;
    EXPECT_FALSE(SelectTmplForXMLMD(u8("ستونها"), u8("فرم"), Kind, chosen, broker));
    EXPECT_EQ(chosen, mine);
  }
}

VIVUR_CDSFRAME_ROADS(TemplateChooser);

// ---- the column-set dialog

TEST_P(MDDefDialog, AddsAndRenamesThroughTheEditDialog) {
  seed();
  openSets();
  EXPECT_QEQ(md->Caption(), u8("تعريف مجموعه ستونهاي چاپي - ") + app->dd_Units->DescZpd);
  // With no row to act on, the six buttons in the middle are off and only the first and the last
  // two are on. Once a set is stored, all nine are expected on.
  EXPECT_EQ(setButtons(), (std::vector<bool>{true, false, false, false, false, false, false, true, true}));
  // The handlers are called directly, past the disabled state of the buttons, so each must cope
  // with an empty list by itself.
  for (TToolButton* b : {md->btn_Copy, md->btn_Delete, md->btn_Modify, md->btn_ModifyContent, md->btn_Preview,
                         md->btn_SaveXML, md->btn_MoveUp, md->btn_MoveDown})
    b->OnClick(b);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnMetaData")), 0) << "an empty list: nothing to act on";
  // An empty name, then a general template, are refused in the dialog; a
  // named set of the kind's template is stored.
  QStringList messages;
  // Builds a step that notes the caption and the name it finds before filling in its own values.
  // The name, number and result are captured by value because the step runs after this call has
  // returned; number 0 clears the selection.
  auto fill = [&](const QString& name, int num, TModalResult result) {
    return [&messages, name, num, result](TCustomForm* f) {
      auto* d = dynamic_cast<TMDEditDlg*>(f);
      ASSERT_NE(d, nullptr);
      messages << d->Caption() + QLatin1Char('|') + d->GetMDName();
      d->SetMDName(name);
      d->TheTreeView->SetSelected(num ? FindTemplateNode(d->TheTreeView, num) : nullptr);
      d->SetModalResult(result);
    };
  };
  {
    TShownErrors errors;
    ModalSteps steps;
    // The refused tries run while the dialog stays up.
    steps.Then([&](TCustomForm* f) {
      fill(QString(), mine, mrOk)(f);
      // The refused OK leaves the dialog's modal loop running, and the timer makes the next try
      // from inside it. Each try starts the following one, which fixes their order. The form
      // pointer is copied, since the step's parameter is gone by the time the timer fires.
      QTimer::singleShot(20, [&, f] {
        fill(u8("ستونها"), general, mrOk)(f);
        QTimer::singleShot(20, [&, f] { fill(u8("ستونها"), mine, mrOk)(f); });
      });
    });
    click(md->btn_Add);
    messages << errors.Texts;
  }
  // Each entry shows the name as it stood before that try. The first try left it empty, so the
  // second also finds it empty; the third finds the name the second had entered, so a refusal
  // keeps what was typed. The two refusals follow, as they are added after the click.
  EXPECT_EQ(messages, (QStringList{u8(SMDEditDlgCaption) + QLatin1Char('|'), u8(SMDEditDlgCaption) + QLatin1Char('|'),
                                   u8(SMDEditDlgCaption) + u8("|ستونها"), u8(SMDNoName), u8(STmplNotSelected)}));
  // The first set stored in an empty table has order 1 and no maker number.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnMetaData where pmd_Desc = ? and pmd_TemplateNum = ? and "
                                  "pmd_Kind = ? and pmd_OrvaId is null and pmd_Order = 1"),
                   {DbValue(u8("ستونها")), DbValue(mine), DbValue(Kind)}),
            1);
  EXPECT_EQ(setButtons(), (std::vector<bool>{true, true, true, true, true, true, true, true, true}));
  // Rename: the dialog starts from the row; Cancel keeps it.
  messages.clear();
  {
    ModalSteps steps;
    // Another name and template are entered before the Cancel, so anything wrongly kept would show
    // when the dialog opens again below.
    steps.Then(fill(u8("دوم"), maker, mrCancel));
    click(md->btn_Modify);
  }
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TMDEditDlg*>(f);
      ASSERT_NE(d, nullptr);
      // The template is still the one stored by the Add, which shows that the cancelled change did
      // not reach the row.
      EXPECT_EQ(d->GetSelectedNum(), mine);
      fill(u8("نو"), maker, mrOk)(f);
    });
    click(md->btn_Modify);
  }
  EXPECT_QEQ(storedSets(), u8("نو"));
  EXPECT_EQ(scalar(QStringLiteral("select pmd_TemplateNum from _PrnMetaData")), maker);
  EXPECT_QEQ(md->GetEditCaption(0), u8(SMDEditCaption) + QStringLiteral(" - ") + md->GroupName() + u8(" - نو"));
}

// The steps build on each other: the copy made first is the row the delete cases work on, and each
// move starts from the order the one before it left.
TEST_P(MDDefDialog, CopiesDeletesAndMovesAsTheRowsAllow) {
  seedSets();
  openSets();
  EXPECT_QEQ(listedSets(), QStringLiteral("first,second,third"));
  // A maker row's copy is the user's own, with its template and content.
  current(first);
  // shown() runs the action, answers the message boxes from the list and gives back their texts,
  // so a box too many or too few fails the comparison.
  EXPECT_EQ(shown([&] { md->btn_CopyClick(nullptr); }, {mrYes}), QStringList{u8(SMDConfirmCopy)});
  // Three sets were there, so the copy comes fourth. It has the maker row's template and text but
  // not its maker number.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnMetaData where pmd_Desc = ? and pmd_OrvaId is null and "
                                  "pmd_TemplateNum = ? and pmd_Dfm = 'F-DFM' and pmd_Order = 4"),
                   {DbValue(u8("تكرار first")), DbValue(maker)}),
            1);
  const int copy = scalar(QStringLiteral("select max(pmd_Num) from _PrnMetaData"));
  struct Delete {
    const char* what;
    int num;
    std::vector<TModalResult> answers;
    QString message;
    bool deleted;
  };
  // The order of the cases matters: the copy must survive the declined delete for the confirmed
  // one to have a row to remove. The maker row gets a refusal to acknowledge, not a question.
  const Delete deletes[] = {
      {"a maker row", first, {mrOk}, u8(SFormDefNoDeleteBuiltIn), false},
      {"declined", copy, {mrNo}, u8(SMDConfirmDelete), false},
      {"confirmed", copy, {mrYes}, u8(SMDConfirmDelete), true},
  };
  for (const Delete& c : deletes) {
    current(c.num);
    EXPECT_EQ(shown([&] { md->btn_DeleteClick(nullptr); }, c.answers), QStringList{c.message}) << c.what;
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnMetaData where pmd_Num = ?"), {DbValue(c.num)}),
              c.deleted ? 0 : 1)
        << c.what;
  }
  // Moves: the first up and the last down change nothing; others swap two
  // orders, also of rows the dialog added.
  ModalSteps copyAgain;
  // The first copy is gone by now, so this one of the second set again comes fourth, after the
  // three seeded rows.
  copyAgain.Answer(mrYes);
  current(second);
  click(md->btn_Copy);
  struct Move {
    int num;
    bool up;
    const char* order;
    int at;
  };
  // Number 0 picks a row by its position, for the copy that has no variable of its own. From
  // first, second, third, copy: third down gives first, second, copy, third; the copy up gives
  // first, copy, second, third; second up gives first, second, copy, third.
  const Move moves[] = {
      {first, true, "first,second,third,تكرار second", 1},
      {0, false, "first,second,third,تكرار second", 4},
      {third, false, "first,second,تكرار second,third", 4},
      {0, true, "first,تكرار second,second,third", 2},
      {second, true, "first,second,تكرار second,third", 2},
  };
  for (const Move& m : moves) {
    // Record 3 is the copy when the only case that moves up by position runs. The case that moves
    // down by position takes the last row, which cannot go further.
    if (m.num)
      current(m.num);
    else if (m.up)
      md->MDDefCDS->SetRecNo(3);
    else
      md->MDDefCDS->Last();
    click(m.up ? md->btn_MoveUp : md->btn_MoveDown);
    EXPECT_QEQ(storedSets(), u8(m.order)) << m.order;
    EXPECT_QEQ(listedSets(), storedSets());
    // The cursor must stay on the row that was moved, at its new place, so that a second click
    // moves the same row again.
    EXPECT_EQ(md->MDDefCDS->RecNo(), m.at) << m.order;
  }
}

// The same two deletes are tried twice: through the dialogs, where the client refuses, and through
// plain data sets, where the server has to.
TEST_P(MDDefDialog, DeletesNeedTheirFacilityOnTheClientAndOnTheServer) {
  // The in-process caller is this machine's administrator, who holds every
  // facility.
  if (!isHttp()) GTEST_SKIP();
  seedSets();
  // Nothing hangs under this template, so no child or column set of it can be the reason for a
  // refusal.
  const int spare = insert("spare", Kind, general, -1, 9);
  withoutFacilities({MDDeleteFacility, ZpdDeleteFacility});
  openSets();
  current(second);
  // The missing right is the only message, so the question whether to delete is not asked first.
  EXPECT_EQ(shown([&] { md->btn_DeleteClick(nullptr); }, {mrOk}), QStringList{app->GetNoRightText(MDDeleteFacility)});
  open();
  select(spare);
  EXPECT_EQ(shown([&] { dlg->btn_DeleteClick(nullptr); }, {mrOk}), QStringList{app->GetNoRightText(ZpdDeleteFacility)});
  // A client that deletes the rows itself.
  for (const auto& [provider, key, num] : {std::tuple{"MDDP", "pmd_Num", second}, std::tuple{"ZpdDP", "pt_Num", spare}}) {
    TOrvaCDS ds;
    ds.ProviderName = QString::fromLatin1(provider);
    ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds.Params().CreateParam(TFieldType::ftInteger, QStringLiteral("AKind")).Value = Kind;
    QStringList refusals;
    // The handler keeps the server's message and cancels the change.
    ds.OnReconcileError = [&](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& action) {
      refusals << e.Message;
      action = TReconcileAction::raCancel;
    };
    ds.Open();
    // Delete removes the current row, so the test must stop here if the wanted row was not found.
    ASSERT_TRUE(ds.Locate(QString::fromLatin1(key), num));
    ds.Delete();
    // With -1 any number of failed rows is tolerated, and the refusal arrives through the handler
    // above.
    ds.ApplyUpdates(-1);
    ASSERT_EQ(refusals.size(), 1) << provider;
    EXPECT_TRUE(refusals[0].contains(u8(SAccessLevelError))) << refusals[0].toStdString();
  }
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnMetaData where pmd_Num = ?"), {DbValue(second)}), 1);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_Num = ?"), {DbValue(spare)}), 1);
}

// The steps share `keys`, the modifier keys the dialog takes as held. A value stays in force until
// the next assignment, so the order of the blocks matters.
TEST_P(MDDefDialog, TheMakerChordsAndTheHiddenKeys) {
  seedSets();
  openSets();
  // Content: a maker row only behind Ctrl+Alt and the warning; the editor
  // gets the row's template, name and text, and its save stores the text.
  struct Case {
    TShiftState keys;
    TModalResult answer;
    QString message;
    bool edits;
  };
  const Case cases[] = {{0, mrOk, u8(SFormDefBuiltInNoModify), false},
                        {Ctrl | Alt, mrNo, u8(SFormDefBuiltInWarning), false},
                        {Ctrl | Alt, mrYes, u8(SFormDefBuiltInWarning), true}};
  current(first);
  for (const Case& c : cases) {
    keys = c.keys;
    // Emptied for each case, so that a refused one shows an empty text and not what an earlier
    // case left.
    md->Edited.clear();
    EXPECT_EQ(shown([&] { md->btn_ModifyContentClick(nullptr); }, {c.answer}), QStringList{c.message});
    EXPECT_EQ(md->Edited, c.edits ? QStringLiteral("%1|first|F-DFM").arg(maker) : QString());
  }
  // Released here; otherwise the lines after it would still run with Ctrl and Alt held.
  keys = 0;
  current(second);
  md->SaveContent(QStringLiteral("S-DFM"));
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnMetaData where pmd_Num = ? and pmd_Dfm = 'S-DFM'"),
                   {DbValue(second)}),
            1);
  // Ctrl on Exit shows the text and keeps the dialog.
  keys = Ctrl;
  click(md->btn_Exit);
  EXPECT_QEQ(md->Shown, QStringLiteral("S-DFM"));
  // Ctrl on Preview asks for a kind; one the template is not of is refused
  // (over HTTP the caller may not move rows between kinds at all), text
  // that is no number raises.
  const QString kindRefusal = isHttp() ? u8(SAdminsOnly) : u8("نوع مجموعه ستون گزارش چاپي با نوع فرم گزارش چاپي مطابقت ندارد.");
  // Ctrl is still held from the Exit click, which is what makes Preview ask for a kind. 209 reads
  // as a number and fails when the row is to be written; x fails already as a number.
  for (const auto& [entered, message] : {std::pair{QStringLiteral("209"), kindRefusal},
                                         std::pair{QStringLiteral("x"), QStringLiteral("'x' is not a valid integer value")}}) {
    ModalSteps steps;
    // `entered` is a structured binding, which a lambda could not capture by default before C++20,
    // hence the copy with an initializer.
    steps.Then([&, entered = entered](TCustomForm* box) {
      EXPECT_QEQ(box->Caption(), QStringLiteral("Change MD Kind"));
      box->findChild<QLineEdit*>()->setText(entered);
      box->SetModalResult(mrOk);
    });
    // Only 209 brings a message box that waits for an answer. For x the exception comes out of the
    // click itself.
    if (entered == QStringLiteral("209")) steps.Answer(mrOk);
    try {
      md->btn_PreviewClick(nullptr);
    } catch (const EAbort&) {
    } catch (const Exception& e) {
      // The text of an exception joins the messages of the boxes, so both cases are checked by the
      // same lines below. EAbort is caught before this and adds nothing.
      steps.Messages << e.message();
    }
    ASSERT_EQ(steps.Messages.size(), 1) << entered.toStdString() << steps.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(steps.Messages[0].contains(message)) << steps.Messages[0].toStdString();
  }
  EXPECT_EQ(md->Previewed, 0);
  // All three sets are still of their kind, so neither entry changed a stored row.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnMetaData where pmd_Kind = ?"), {DbValue(Kind)}), 3);
  // The maker toggle: the row's own number, unless another row holds it.
  md->Edited.clear();
  keys = Ctrl | Shift;
  current(third);
  // The first set is given the third set's number as its maker number. When the third is then
  // toggled to its own number, checkOrvaId finds that other row and refuses. Over HTTP the refusal
  // is that only administrators may do this.
  conn->execute(QStringLiteral("update _PrnMetaData set pmd_OrvaId = ? where pmd_Num = ?"), {DbValue(third), DbValue(first)});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    click(md->btn_ModifyContent);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(isHttp() ? u8(SAdminsOnly) : u8(SMDOrvaIdTaken))) << steps.Messages[0].toStdString();
  }
  // One row still holds the number: the first set, which was given it by hand.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnMetaData where pmd_OrvaId = ?"), {DbValue(third)}), 1);
  if (!isHttp()) {
    // Nobody else holds the second set's number, so the same chord stores it as the maker number.
    current(second);
    click(md->btn_ModifyContent);
    EXPECT_EQ(scalar(QStringLiteral("select pmd_OrvaId from _PrnMetaData where pmd_Num = ?"), {DbValue(second)}), second);
  }
  EXPECT_TRUE(md->Edited.isEmpty()) << "the chord opens no editor";
}

// Builds a small column set by hand, two columns and two rows on the bands of a template, and asks
// the dialog for the frames and the description of each kind of part.
TEST_P(MDDefDialog, TheCatalogueNamesTheColumnSetsParts) {
  seed();
  openSets();
  auto* over = Create<TSimpleTemplate>(nullptr, app->dd_Units);
  over->HdrBand->Desc = u8("سرستون");
  auto* model = Create<TZpdMetaData>(nullptr, true);
  model->AppendColumn();
  model->AppendColumn();
  model->AddRowForBand(over->DetailBand, btSubDet);
  TZpdRow* row = model->AddRowForBand(over->HdrBand, btHdr);
  model->BindRows(over->Report);
  // Cells and columns count from 0, so index 1 is described as number 2 in the cases below.
  TZpdCell* cell = row->Cell(1);
  auto* exprVar = cell->ExprVars()->Add();
  struct Case {
    TPersistent* part;
    std::vector<int> ids;
    QString desc;
  };
  const Case cases[] = {
      {model->Cols()->Items(1), {41}, u8("ستون 2")},
      {row, {42, 43}, u8("سطر - سرستون")},
      {cell, {44, 45, 46, 47, 48}, u8("سلول 2")},
      {model->VLine(), {49}, u8("شيوه رسم خط")},
      {exprVar, {29}, u8("متغير فرمول")},
      {model, {}, QStringLiteral("Unknown Component")},
  };
  for (const Case& c : cases) {
    // The list starts with a number that is no expected answer, which shows that GetFrameIds
    // replaces the contents. For the unknown part it must come back empty.
    std::vector<int> ids{99};
    md->GetFrameIds(false, 0, c.part, ids);
    EXPECT_EQ(ids, c.ids) << c.desc.toStdString();
    EXPECT_QEQ(md->GetComponentDesc(c.part), c.desc);
  }
  QStringList captions;
  // The last number, 22, is one the dialog has no frame for: it gets the caption for unknown
  // frames here and no class below.
  for (int id : {21, 29, 41, 42, 43, 44, 45, 46, 47, 48, 49, 22}) captions << md->GetFrameCaption(id);
  EXPECT_EQ(captions.join(QLatin1Char('|')),
            u8("محتوي|محتوي|جانمايي|جانمايي و محتوي|چاپ|محتوي|فرمت|جانمايي|چاپ|تصوير زمينه|خطوط عمودي جدا كننده "
               "سلولها|Unknown Frame"));
  EXPECT_EQ(md->GetFrameClass(false, 0, 22, nullptr), nullptr);
  // The set is bound to the template's report, so it is freed first, while that report still
  // exists.
  model->Free();
  over->Free();
}

// The preview is built over the template chain, with the set's title.
TEST_P(MDDefDialog, ThePreviewBuildsTheSetOverItsTemplate) {
  const TTemplateTexts texts(app->dd_Units);
  // The child is inserted without a text of its own, so the label looked for in the preview has to
  // come from the root's text.
  const int root = insert("root", 0, -1, -1, 1, texts.Root);
  const int child = insert("child", Kind, root, -1, 1);
  const int set = insertSet("set", child, -1, 1, ColumnSetText(app->dd_Units, u8("سرستون اول")));
  openSets();
  current(set);
  QStringList seen;
  md->OnPreview = [&](TPrnTemplate* t) {
    ASSERT_NE(t->Report, nullptr);
    seen << t->Report->ReportTitle << t->Report->TemplateDesc();
    for (const char* name : {"RootLbl"}) seen << (t->FindComponent(QString::fromLatin1(name)) ? "found" : "missing");
    QString captions;
    // Labels may be owned by the template or by its report, so both are searched.
    for (TComponent* owner : {static_cast<TComponent*>(t), static_cast<TComponent*>(t->Report)})
      for (int i = 0; i < owner->ComponentCount(); ++i)
        if (auto* l = dynamic_cast<TZpdLabel*>(owner->Components(i))) captions += l->FixCap() + QLatin1Char(';');
    // If the heading is missing, all captions found are noted instead, and the failed comparison
    // then shows what was built.
    seen << (captions.contains(u8("سرستون اول")) ? QStringLiteral("cell") : captions);
  };
  click(md->btn_Preview);
  EXPECT_EQ(md->Previewed, 1);
  EXPECT_EQ(seen, (QStringList{QStringLiteral("set"), QStringLiteral("child"), QStringLiteral("found"),
                               QStringLiteral("cell")}));
}

// A main form that counts the notices of changed column sets, so that the test can tell one notice
// from none or several.
class TNoticedMainForm : public TParentMainForm {
 public:
  explicit TNoticedMainForm(TComponent* owner) : TParentMainForm(owner) { NoAppUtils = true; }
  int Notices = 0;
  void MDDefsChanged() override { ++Notices; }
};

TEST_P(MDDefDialog, OneDialogPerKindOnTheMainWindowTellsItOfChanges) {
  seedSets();
  auto* main = Create<TNoticedMainForm>(nullptr);
  // The main form becomes the dialog's owner, so freeing the main form at the end of the test
  // frees the dialog too.
  TMDDefDlg* opened = OpenColumnSetDlg(main, app->dd_Units, Kind, TPrnTemplateFactory(NewListTemplate), u8("گروه"));
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->Owner(), main);
  EXPECT_TRUE(opened->Visible());
  EXPECT_EQ(opened->Templates, app->SingleZpdCDS());
  EXPECT_QEQ(opened->Caption(), u8(SMDDefsCaption) + u8(" - گروه"));
  // The second call passes an empty factory and still succeeds, because the dialog already open
  // for this kind is given back.
  EXPECT_EQ(OpenColumnSetDlg(main, app->dd_Units, Kind, {}), opened) << "brought forward";
  // Lets pending layout and paint events run before the picture is taken and the button positions
  // are compared.
  QApplication::processEvents();
  EXPECT_TRUE(opened->grab().save(testkit::tempDir() + QStringLiteral("/mddefdlg.png")));
  if (!qEnvironmentVariableIsEmpty("VIVUR_SHOTS")) opened->grab().save(qEnvironmentVariable("VIVUR_SHOTS"));
  // The buttons stand in a row from the right edge.
  EXPECT_GT(static_cast<QWidget*>(opened->btn_Add)->x(), static_cast<QWidget*>(opened->btn_Modify)->x());
  EXPECT_GT(static_cast<QWidget*>(opened->btn_Modify)->x(), static_cast<QWidget*>(opened->btn_Exit)->x());
  ASSERT_TRUE(opened->MDDefCDS->Locate(QStringLiteral("pmd_Num"), second));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    opened->btn_Copy->OnClick(opened->btn_Copy);
  }
  // One copy gives exactly one notice, and the list goes from three rows to four.
  EXPECT_EQ(main->Notices, 1);
  EXPECT_EQ(opened->MDDefCDS->RecordCount(), 4);
  main->Free();
}

// A file that cannot be opened reads as an empty text.
QString readText(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return QString::fromUtf8(f.readAll());
}
void writeText(const QString& path, const QString& text) {
  QFile f(path);
  // The same file name is written again and again with texts of different length; truncating
  // leaves no tail of a longer one.
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(text.toUtf8());
}
// The attribute names of the root and of its first child, and the child's
// children, as an independent reader sees them.
QString fileLayout(const QString& path) {
  QProcess p;
  // Prints four parts with bars between them: root, first child, that child's children, and the
  // number of children of the root. The path is passed as an argument, so it needs no quoting
  // inside the script.
  p.start(QStringLiteral("python3"),
          {QStringLiteral("-c"),
           QStringLiteral("import sys, xml.etree.ElementTree as E; r = E.parse(sys.argv[1]).getroot(); "
                          "print(r.tag + ':' + ','.join(r.keys()) + '|' + r[0].tag + ':' + ','.join(r[0].keys()) + '|' + "
                          "','.join(c.tag for c in r[0]) + '|' + str(len(r)))"),
           path});
  // If Python is missing, fails or takes longer than 30 seconds, the output is empty or incomplete
  // and the caller's comparison fails.
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Files written here are read into a second database, where the numbers
// differ: maker ids find their rows, the rest asks or arrives anew.
TEST_P(MDDefDialog, ExchangeFilesCarryASetIntoASecondDatabase) {
  seedSets();
  conn->execute(QStringLiteral("update _PrnTemplate set pt_Dfm = null"));
  // The first set gets a real column-set text, because loading a file refuses a text that does not
  // read.
  const QString setText = ColumnSetText(app->dd_Units, u8("سرستون"));
  conn->execute(QStringLiteral("update _PrnMetaData set pmd_Dfm = ? where pmd_Num = ?"), {DbValue(setText), DbValue(first)});
  // Not a folder of its own but the start of the file names. It holds the backend and the road, so
  // runs with other parameters write other files.
  const QString dir = testkit::tempDir() + QStringLiteral("/md-%1-%2-").arg(int(backend())).arg(isHttp());
  const QString makerSet = dir + QStringLiteral("maker.xml"), userSet = dir + QStringLiteral("user.xml"),
                makerTemplate = dir + QStringLiteral("template.xml");
  open();
  select(maker);
  dlg->SaveToXMLFile(makerTemplate);
  openSets();
  current(first);
  md->SaveToXMLFile(makerSet);
  EXPECT_QEQ(fileLayout(makerSet),
             QStringLiteral("_VQXML:AppId,Ver,Srv,DBN,CN,CrtTime,Desc|_MD:TmplNId,TmplName,NId,Name,Kind|_Dfm|1"));
  current(second);
  md->SaveToXMLFile(userSet);
  // The user's set and its template have no maker numbers, so both NId attributes are absent, and
  // a set without a text has no _Dfm element.
  EXPECT_QEQ(fileLayout(userSet), QStringLiteral("_VQXML:AppId,Ver,Srv,DBN,CN,CrtTime,Desc|_MD:TmplName,Name,Kind||1"));
  EXPECT_TRUE(readText(makerSet).contains(QStringLiteral("TmplName=\"maker\""))) << "the template's name, written as stored";
  // A set whose template is not found is not written.
  md->MDDefCDS->Append();
  md->MDDefCDS->FieldByName(QStringLiteral("pmd_Desc"))->SetAsString(QStringLiteral("orphan"));
  // No template has this number. The row is not posted, and the Cancel below drops it again.
  md->MDDefCDS->FieldByName(QStringLiteral("pmd_TemplateNum"))->SetAsInteger(999999);
  EXPECT_EQ(shown([&] { md->SaveToXMLFile(dir + QStringLiteral("y.xml")); }, {}), QStringList{u8(SMDTemplateNotFound)});
  EXPECT_FALSE(QFile::exists(dir + QStringLiteral("y.xml")));
  md->MDDefCDS->Cancel();

  // The second database: other numbers, the general templates shipped.
  md->Free();
  md = nullptr;
  dlg->Free();
  dlg = nullptr;
  // The base fixture is taken down and set up again inside the test, which gives an empty database
  // while the saved files and the local variables stay.
  CDSFrameTest::TearDown();
  CDSFrameTest::SetUp();
  // A fatal failure inside SetUp only leaves SetUp, so the test has to look for it and stop by
  // itself.
  ASSERT_FALSE(HasFatalFailure());
  // These rows use up numbers, so the general template gets another number than before and can be
  // matched only by its maker number, 10.
  for (int i = 0; i < 3; ++i) insert("filler", 0, -1, -1, 5 + i);
  general = insert("general", 0, -1, 10, 1);
  // A template of kind 9 with maker number 40, for the file that names a maker template of the
  // wrong kind and for the import into kind 9 at the end.
  const int other = insert("other kind", 9, general, 40, 1);
  const int local = insert("local", Kind, general, -1, 2);
  openSets();
  const QString makerText = readText(makerSet), userText = readText(userSet);
  const QString appId = QStringLiteral("AppId=\"%1\"").arg(app->AppId);
  struct Case {
    const char* what;
    QString file;
    std::vector<TModalResult> answers;
    QString message;
  };
  // Apart from the first, the cases reuse a saved file, changed in one point or not at all. The
  // replacements look for Kind="205", so they do nothing if the fixture's kind is another. The
  // unreadable text also names a maker template that is not here, yet the text is reported: it is
  // checked first.
  const Case refused[] = {
      {"no column set", QStringLiteral("<?xml version=\"1.0\"?><_VQXML><_Zpd/></_VQXML>"), {}, u8(SFormDefFileInvalid)},
      {"another program's", QString(userText).replace(appId, QStringLiteral("AppId=\"%1\"").arg(app->AppId + 1)), {},
       u8(SFormDefFileOtherApp)},
      {"another kind", QString(userText).replace(QStringLiteral("Kind=\"205\""), QStringLiteral("Kind=\"50\"")), {},
       u8(SMDFileOtherKind).arg(md->GroupName())},
      {"nameless", QString(userText).replace(QStringLiteral("Name=\"second\""), QStringLiteral("Name=\"\"")), {},
       u8(SMDFileNoName)},
      {"a text making other classes",
       QString(userText).replace(QRegularExpression(QStringLiteral("<_MD([^>]*?)\\s*/>")),
                                 QStringLiteral("<_MD\\1><_Dfm>object X: TZpdMetaData\n  object D: TDataSetDef\n  end\nend</_Dfm></_MD>")),
       {}, u8(SFormDefFileInvalid)},
      {"a text that does not read", QString(makerText).replace(QStringLiteral("object"), QStringLiteral("objekt")), {},
       u8(SFormDefFileInvalid)},
      {"a maker template not here", makerText, {},
       u8(SMDFileNoMakerTemplate) + u8(SZpdFileTemplateName).arg(QStringLiteral("maker"))},
      {"a maker template of another kind", QString(makerText).replace(QStringLiteral("TmplNId=\"20\""), QStringLiteral("TmplNId=\"40\"")),
       {}, u8(SZpdFileMakerOtherKind)},
      {"the question declined", userText, {mrNo}, u8(SMDFileImport) + u8(SMDFileName).arg(QStringLiteral("second"))},
      {"the template chooser cancelled", userText, {mrYes}, u8(SMDFileImport) + u8(SMDFileName).arg(QStringLiteral("second"))},
  };
  for (const Case& c : refused) {
    writeText(dir + QStringLiteral("in.xml"), c.file);
    EXPECT_EQ(shown([&] { md->LoadFromXMLFile(dir + QStringLiteral("in.xml")); }, c.answers), QStringList{c.message})
        << c.what << "\n" << c.file.toStdString();
    // After each refusal the table must still be empty, so no part of a refused file is stored.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnMetaData")), 0) << c.what;
  }
  // The chooser was given the set's name and the template's name from the file. Only the last case
  // gets as far as the chooser, since the one before it declines the question.
  EXPECT_QEQ(md->ChooserShown, QStringLiteral("second|mine"));
  // The maker template first, then its set: both arrive as maker rows.
  open();
  shown([&] { dlg->LoadFromXMLFile(makerTemplate); }, {mrYes});
  // The parent has another number in this database, so it was found by its maker number.
  const int arrived = scalar(QStringLiteral("select pt_Num from _PrnTemplate where pt_OrvaId = 20 and pt_ParentNum = ?"),
                             {DbValue(general)});
  ASSERT_GT(arrived, 0);
  shown([&] { md->LoadFromXMLFile(makerSet); }, {mrYes});
  // The set hangs on the template's new number and its text is the same as the one saved from the
  // first database.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnMetaData where pmd_OrvaId = 30 and pmd_TemplateNum = ? and "
                                  "pmd_Kind = ? and pmd_Desc = 'first' and pmd_Dfm = ?"),
                   {DbValue(arrived), DbValue(Kind), DbValue(setText)}),
            1);
  // Kept so that the next import can be shown to change this row and not to add one.
  const int num = scalar(QStringLiteral("select pmd_Num from _PrnMetaData where pmd_OrvaId = 30"));
  // Again, renamed and without its text: the row is replaced in place.
  writeText(dir + QStringLiteral("in.xml"),
            QString(makerText)
                .replace(QStringLiteral("Name=\"first\""), QStringLiteral("Name=\"renewed\""))
                .replace(QRegularExpression(QStringLiteral("<_Dfm>.*</_Dfm>"), QRegularExpression::DotMatchesEverythingOption),
                         QString()));
  // The file has the maker number of a row already here, so the question is whether to replace it,
  // not whether to import.
  EXPECT_EQ(shown([&] { md->LoadFromXMLFile(dir + QStringLiteral("in.xml")); }, {mrYes}),
            QStringList{u8(SMDFileReplace) + u8(SMDFileName).arg(QStringLiteral("renewed"))});
  // The number is the same as before, and a file without a text clears the stored one.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnMetaData where pmd_Num = ? and pmd_Desc = 'renewed' and "
                                  "pmd_Dfm is null and pmd_TemplateNum = ?"),
                   {DbValue(num), DbValue(arrived)}),
            1);
  // The user's set goes on the template chosen for it.
  md->ChosenTemplate = local;
  // This file names its template without a maker number, so the row goes where the chooser says
  // and not to a template of that name.
  shown([&] { md->LoadFromXMLFile(userSet); }, {mrYes});
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnMetaData where pmd_Desc = 'second' and pmd_TemplateNum = ? "
                                  "and pmd_OrvaId is null"),
                   {DbValue(local)}),
            1);
  EXPECT_QEQ(storedSets(), QStringLiteral("renewed,second"));
  EXPECT_QEQ(listedSets(), storedSets());
  // A maker set already here but of another kind.
  insertSet("elsewhere", other, 77, 1, QString(), 9);
  // With NId 77 the user's file matches the row just inserted, which is of kind 9 while the file
  // is of kind 205, so it is refused without a question.
  writeText(dir + QStringLiteral("in.xml"), QString(userText).replace(QStringLiteral("Name=\"second\""),
                                                                      QStringLiteral("NId=\"77\" Name=\"second\"")));
  EXPECT_EQ(shown([&] { md->LoadFromXMLFile(dir + QStringLiteral("in.xml")); }, {}), QStringList{u8(SMDFileMakerOtherKind)});
  // Kinds up to 100 are every program's: a file of kind 9 from another
  // program is read.
  md->Free();
  md = nullptr;
  openSets(9);
  // The same foreign program number was refused above for kind 205. Maker number 40 leads straight
  // to the template of kind 9, so only the import question appears and no chooser.
  writeText(dir + QStringLiteral("in.xml"),
            QString(userText)
                .replace(appId, QStringLiteral("AppId=\"%1\"").arg(app->AppId + 1))
                .replace(QStringLiteral("Kind=\"205\""), QStringLiteral("Kind=\"9\""))
                .replace(QStringLiteral("Name=\"second\""), QStringLiteral("TmplNId=\"40\" Name=\"nine\"")));
  EXPECT_EQ(shown([&] { md->LoadFromXMLFile(dir + QStringLiteral("in.xml")); }, {mrYes}),
            QStringList{u8(SMDFileImport) + u8(SMDFileName).arg(QStringLiteral("nine"))});
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnMetaData where pmd_Desc = 'nine' and pmd_Kind = 9 and "
                                  "pmd_TemplateNum = ?"),
                   {DbValue(other)}),
            1);
}

VIVUR_CDSFRAME_ROADS(MDDefDialog);

}  // namespace
