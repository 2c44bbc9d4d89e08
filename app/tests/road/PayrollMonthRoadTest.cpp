// A payroll month posted through the screens on a fresh system, in local
// mode and over the server: the user adds an organisation unit in the unit
// tree, a personnel field for the base pay and a main salary field for the
// month's pay in their edit modes, a calculation method for the month whose
// post program (the pay is the base pay) he writes and compiles in the
// program editor, and a person with his base pay typed in the personnel
// worksheet's grid; then he calculates and posts the month in its
// worksheet, where the person leaves the list; copies the main salary
// report's shipped list form and adds the pay as a column in the designer;
// finds the person's pay of the month in the report and prints it to PDF;
// makes a text export method whose line is the pay and exports the
// report's rows through the report's export button into a file; opens
// the person's complete record from the report's row; then adds the
// salary expense and the salaries payable in the accounts tree, a salary
// voucher pattern whose lines, typed in their dialog, debit the pay per
// person and credit its total, asks the report again with the salary
// voucher setting for his department, makes the voucher of all its rows
// through the pattern chooser and the header, and reads it back in the
// payroll voucher editor with its amounts; then he opens the aggregated
// salary report on its shipped form and finds the month's row; last the
// control report before posting shows the next month's pay, calculated by
// the server and stored nowhere, and its row opens as a complete salary
// record.
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "app/tests/road/PayrollRoadKit.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataDef.h"
#include "designer/forms/ui/CmdForm.h"
#include "designer/forms/ui/ColumnsFrame.h"
#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/ContentFrame.h"
#include "designer/forms/ui/Designer.h"
#include "fileio/ui/WExportDlg.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/ui/WBaseFieldDefCDSFrame.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/definitions/ui/WEditorCDSFrame.h"
#include "payroll/definitions/ui/WFieldSelDlg.h"
#include "payroll/definitions/ui/WOrgUnitTreeCDSFrame.h"
#include "payroll/definitions/ui/WSysPrgsCDSFrame.h"
#include "payroll/definitions/ui/WZfdDefDlg.h"
#include "payroll/exchange/ui/WExpDefsCDSFrame.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/logs/ui/WEditLogDescDlg.h"
#include "payroll/reports/ui/WAggedRepCDSFrame.h"
#include "payroll/reports/ui/WMainBPRepCDSFrame.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/reports/ui/WMstOURepCDSFrame.h"
#include "payroll/reports/ui/WPrePostRecCDSFrame.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/vouchers/ui/WFPLinesCDSFrame.h"
#include "payroll/vouchers/ui/WFinPatsCDSFrame.h"
#include "payroll/vouchers/ui/WageUpdateArtFrame.h"
#include "payroll/worksheets/ui/WBPWRInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "payroll/worksheets/ui/WPostCDSFrame.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/InputSim.h"
#include "ui/main/MainForm.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Runs one long scenario in which every stage feeds later ones: the numbers of the two new fields
// make up the program text and the grid column names, and the 45000 typed for the person must come
// back in the report, the export file, the voucher and the control report. Answers to modal
// windows are queued in the order the windows open, before the action that opens the first. Since
// an ASSERT in such a handler leaves only the handler, handlers set flags that the test checks
// afterwards. The two helper methods work as a pair: one clicks the ellipsis, the other answers
// the picker it opens.
class PayrollMonthRoadTest : public road::TPayrollRoadTest {
 protected:
  // Over the server the road's books are its own: no other road's unit,
  // method or person meets its numbers.
  bool OwnServerSystem() const override { return true; }
  // Clicks the ellipsis of the window's shown edit of a field-number
  // field, which opens the field picker; false when there is none.
  bool clickFieldEllipsis(TCustomForm* dlg, const char* field) {
    // Hidden edits bound to the same field are passed over, because a user could not click them.
    // The loop does not stop at a match, so with several shown edits of the field the last one
    // found is used.
    TZfdDBEdit* edit = nullptr;
    for (QWidget* w : dlg->findChildren<QWidget*>())
      if (auto* e = dynamic_cast<TZfdDBEdit*>(w); e && e->isVisible() && e->FieldName() == QLatin1String(field))
        edit = e;
    // Nothing has been focused or clicked yet at this point, so a false result means the dialog is
    // as it was and the caller can report the fields it shows.
    if (!edit || !edit->EllipsisBtn())
      return false;
    Focus(edit);
    Action(QStringLiteral("the ellipsis of ") + QLatin1String(field));
    // The picker opens from this click, while the dialog that holds the edit is still open. Its
    // answer must therefore be queued before, behind the answer of that dialog.
    inputsim::MouseClick(edit->EllipsisBtn());
    Settle();
    return true;
  }
  // The next window, the field picker, takes the field of the name.
  void answerFieldPicker(const QString& name, bool& picked) {
    // The handler runs after this method has returned, so the name is captured by value. The flag
    // is captured by reference and must outlive the window; it must also come in false, since the
    // search below stops at a true flag.
    Answer([this, name, &picked](TCustomForm* form) {
      auto* picker = dynamic_cast<TWFieldSelDlg*>(form);
      if (!picker) {
        ADD_FAILURE() << "not the field picker: " << form->ClassInfo()->Name.toStdString();
        // A wrong window is cancelled as well as reported, so that it does not stay open and hold
        // up the rest of the test.
        return form->SetModalResult(mrCancel);
      }
      // The search is run at once instead of being waited for, so that the result list is filled
      // before the loop below reads it.
      picker->RunPendingSearch();
      // The first result that contains the name is taken, so a field whose name is part of
      // another's could lose to it. The scenario looks for the only main salary field it has made.
      for (int i = 0; i < picker->lb_Res->Count() && !picked; ++i)
        if (picker->lb_Res->Items()->Strings(i).contains(name)) {
          picker->lb_Res->SetSelected(i, true);
          picked = true;
        }
      // When no result fits, the picker is cancelled and the flag stays false, which is how the
      // caller learns of it.
      picker->SetModalResult(picked ? mrOk : mrCancel);
    });
  }
  // Clicks the window's OK button (by its name).
};

TEST_P(PayrollMonthRoadTest, AMonthPostedThroughTheScreensShowsInTheMainSalaryReport) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  const QString unitName = QString::fromUtf8("اداره مركزي");
  ROAD_STEP("unit tree: the unit the person works in");
  // A fatal failure inside a helper returns from the helper alone. The macro turns it into a stop
  // of the test, as the person added later needs this unit.
  ASSERT_NO_FATAL_FAILURE(addUnit(unitName));

  const QString rateName = QString::fromUtf8("حقوق پايه"), payName = QString::fromUtf8("حقوق ماهانه");
  ROAD_STEP("personnel fields: the person's base pay");
  addAmountField("mi_WFixDef", "TWFixFieldDefCDSFrame", "fd_Name", rateName, true);
  // The first field of each kind on a fresh system.
  const TWFieldDef* rate = WCltFieldMngrs().Fix.FindByNum(1);
  ASSERT_NE(rate, nullptr) << "the client's definitions lack the personnel field";
  // Number 1 is only right while no other personnel field exists, and the name check catches the
  // case where another field holds it. The pointer is used up to the back-pay steps, where its
  // number makes the column name fi_FI1.
  EXPECT_EQ(rate->Name, rateName);
  EXPECT_EQ(rate->DataType, wdtAmount);

  ROAD_STEP("main salary fields: the month's pay");
  addAmountField("mi_WMainDef", "TWMainFieldDefCDSFrame", "md_Name", payName, true);
  // Main fields are numbered apart from the personnel fields, so this is number 1 too. The two do
  // not clash because programs and columns tell them apart by prefix: MA1 is the pay, FI1 the base
  // pay.
  const TWFieldDef* pay = WCltFieldMngrs().Main.FindByNum(1);
  ASSERT_NE(pay, nullptr) << "the client's definitions lack the main field";
  EXPECT_EQ(pay->Name, payName);
  EXPECT_EQ(pay->DataType, wdtAmount);

  ROAD_STEP("calculation methods: the month's method");
  Choose(QStringLiteral("mi_WSysPrgs"));
  auto* methods = Screen<TWSysPrgsCDSFrame>("TWSysPrgsCDSFrame");
  ASSERT_NE(methods, nullptr) << "the calculation methods did not open";
  QString month;
  Answer([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TWMonthDlg*>(form);
    ASSERT_NE(dlg, nullptr) << "not the month chooser";
    // The month is read before Return closes the chooser. The one offered first is accepted, and
    // its text is what the later dialogs and grid rows are searched for.
    month = dlg->WMonthFrame->cb_Month->currentText();
    Focus(dlg->WMonthFrame->cb_Month);
    Press(Qt::Key_Return);
  });
  Focus(methods->dbg_List);
  Press(Qt::Key_Insert);
  ASSERT_FALSE(month.isEmpty()) << "the month chooser was not shown";
  EXPECT_TRUE(TakeSaid().isEmpty());
  ASSERT_FALSE(RowShowing(methods->dbg_List, month).isEmpty())
      << "the month is not in the list: " << month.toStdString();

  // The month's pay is the person's base pay.
  const QString program = QStringLiteral("MA%1 = FI%2 ;").arg(pay->Num).arg(rate->Num);
  ROAD_STEP("calculation methods: the post program written and compiled");
  ASSERT_TRUE(methods->mi_EditPost->Visible());
  // The popup is run before Enabled is read, so the item is tested in the state it has when the
  // menu is open, not in the state left from before.
  methods->pm_Edit->DoPopup();
  ASSERT_TRUE(methods->mi_EditPost->Enabled());
  Action(QStringLiteral("mi_EditPost"));
  methods->mi_EditPost->Click();
  Settle();
  auto* editor = Screen<TWEditorCDSFrame>("TWEditorCDSFrame");
  ASSERT_NE(editor, nullptr) << "the program editor did not open";
  Focus(editor->mem_Src);
  // With both fields numbered 1 the text typed is "MA1 = FI1 ;", so a base pay of 45000 must give
  // a month's pay of 45000 throughout the test.
  Type(program);
  Press(Qt::Key_F2);
  // The whole list is compared, not just searched: any message besides the one of a successful
  // compilation fails the step.
  EXPECT_EQ(TakeSaid(), QStringList{QString::fromUtf8(SWEditorCompiled)});
  EXPECT_FALSE(editor->pnl_Error->isVisible());
  ASSERT_TRUE(ClickButton(editor, QStringLiteral("btn_Close")));
  Settle();
  // Closing right after the compilation must not raise a message, such as a question about unsaved
  // text.
  EXPECT_TRUE(TakeSaid().isEmpty());

  // A back-pay run takes the month's salary off with the depost program
  // before posting it again: the base pay stays as it is.
  ROAD_STEP("calculation methods: the depost program written and compiled");
  ASSERT_TRUE(methods->mi_EditDepost->Visible());
  methods->pm_Edit->DoPopup();
  ASSERT_TRUE(methods->mi_EditDepost->Enabled());
  Action(QStringLiteral("mi_EditDepost"));
  methods->mi_EditDepost->Click();
  Settle();
  // The editor of the post program was closed above, so the same class name now finds the one
  // opened for the depost program.
  auto* depostEditor = Screen<TWEditorCDSFrame>("TWEditorCDSFrame");
  ASSERT_NE(depostEditor, nullptr) << "the program editor did not open";
  Focus(depostEditor->mem_Src);
  // QString::arg fills every %1 with the one number, so the text typed is "FI1 = FI1 ;".
  Type(QStringLiteral("FI%1 = FI%1 ;").arg(rate->Num));
  Press(Qt::Key_F2);
  EXPECT_EQ(TakeSaid(), QStringList{QString::fromUtf8(SWEditorCompiled)});
  EXPECT_FALSE(depostEditor->pnl_Error->isVisible());
  ASSERT_TRUE(ClickButton(depostEditor, QStringLiteral("btn_Close")));
  Settle();
  EXPECT_TRUE(TakeSaid().isEmpty());

  const QString surname = QString::fromUtf8("احمدي"), name = QString::fromUtf8("علي");
  ROAD_STEP("personnel worksheet: a new person");
  // Filled in by addPersonInGrid. It is used right after the call, which is why a fatal failure in
  // the helper has to end the test there.
  TWFixInfCDSFrame* sheet = nullptr;
  ASSERT_NO_FATAL_FAILURE(addPersonInGrid(surname, name, QStringLiteral("01"),
                                          {{QStringLiteral("fi_FI%1").arg(rate->Num), QStringLiteral("45000")}},
                                          sheet));
  QStringList said;
  const QStringList person = RowShowing(sheet->dbg_List, surname);
  // QStringList::contains compares whole cells, so the 1 has to stand in a cell of its own and is
  // not found inside 45000. The back-pay history is asked for the same number near the end.
  EXPECT_TRUE(person.contains(QStringLiteral("1"))) << person.join(' ').toStdString();
  EXPECT_TRUE(person.contains(unitName)) << person.join(' ').toStdString();

  ROAD_STEP("mi_WPost: the month's unposted person");
  bool monthShown = false;
  Answer([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TWPostDlg*>(form);
    ASSERT_NE(dlg, nullptr) << "not the post dialog";
    // The handler only records whether the month was on offer and presses OK in either case, so
    // the dialog closes and the missing month is reported after Choose.
    monthShown = chooseMonth(dlg->MonthFrame, month);
    clickOK(dlg);
  });
  Choose(QStringLiteral("mi_WPost"));
  EXPECT_TRUE(monthShown) << "the post dialog does not offer " << month.toStdString();
  auto* post = Screen<TWPostCDSFrame>("TWPostCDSFrame");
  ASSERT_NE(post, nullptr) << "the worksheet did not open";
  TZfdDBGrid* postGrid = ShownGrid(post);
  ASSERT_NE(postGrid, nullptr);
  ASSERT_EQ(GridRows(postGrid).size(), 1u);
  EXPECT_FALSE(RowShowing(postGrid, surname).isEmpty());

  ROAD_STEP("mi_WPost: the person posted under a described run");
  const QString runDesc = QString::fromUtf8("حقوق ماه اول");
  bool described = false;
  // Two kinds of answer are prepared for one click: the description window is served by this
  // handler, the confirmation by the standing answer mrYes.
  Answer([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TWEditLogDescDlg*>(form);
    ASSERT_NE(dlg, nullptr) << "not the run's description";
    Focus(dlg->edt_Desc);
    Type(runDesc);
    described = true;
    clickOK(dlg);
  });
  AnswerMessagesWith(mrYes);
  ClickRow(postGrid, 0);
  ASSERT_TRUE(ClickButton(post, QStringLiteral("btn_Post"))) << "the worksheet offers no post";
  // The standing answer is withdrawn as soon as the action is over, so that a later, unforeseen
  // question is not silently answered with yes.
  AnswerMessagesWith(0);
  EXPECT_TRUE(described) << "the run's description was not asked";
  said = TakeSaid();
  // One message is expected, and it must quote the description typed above, which shows that the
  // text reached the confirmation.
  ASSERT_EQ(said.size(), 1) << said.join(' ').toStdString();
  EXPECT_TRUE(said[0].contains(runDesc)) << said[0].toStdString();
  EXPECT_TRUE(GridRows(postGrid).empty()) << "the posted person stayed in the list";

  // The shipped list form of the report shows no salary field (a fresh
  // system has none): the user copies it and adds the month's pay as a
  // column of its grid in the designer.
  ROAD_STEP("the report's list form: a copy with the pay column");
  Window()->ShowFormDefsOfKind(WMainRepFormKind, 0);
  Settle();
  TWMstZfdDefDlg* forms = nullptr;
  // The dialog is matched by its kind as well as its class, because the class alone does not say
  // which forms it lists.
  for (TCustomForm* f : Window()->ChildForms)
    if (auto* d = dynamic_cast<TWMstZfdDefDlg*>(f); d && d->GetKind() == WMainRepFormKind)
      forms = d;
  ASSERT_NE(forms, nullptr) << "the report's form dialog did not open";
  AnswerMessagesWith(mrYes);
  inputsim::MouseClick(forms->btn_Copy);
  Settle();
  AnswerMessagesWith(0);
  EXPECT_EQ(TakeSaid(), QStringList{QString::fromUtf8(SFormDefConfirmCopy)});
  // Two records are the shipped form and its copy.
  ASSERT_EQ(forms->FormDefCDS->RecordCount(), 2);
  // The name is taken from the current record, which after copying has to be the copy. Both salary
  // reports later pick their form by this name, and only the copy gets the pay column they look
  // for.
  const QString formName = forms->FormDefCDS->FieldByName(QStringLiteral("fd_Name"))->AsString();
  bool designed = false, columnAdded = false, fieldPicked = false;
  // Three answers are queued in a row for windows that open inside one another: the designer, the
  // grid's editor and the column's editor. Each handler clicks the button that opens the next
  // window and goes on once that one has closed, so the order of the three calls must follow the
  // nesting.
  Answer([&](TCustomForm* f) {
    auto* cmd = dynamic_cast<TZfdCmdForm*>(f);
    ASSERT_NE(cmd, nullptr) << "not the designer: " << f->ClassInfo()->Name.toStdString();
    designed = true;
    TZfdDBGrid* grid = nullptr;
    // The search starts at the designed form and not at the designer window, so a grid belonging
    // to the designer's own tools cannot be taken. The first grid met is kept.
    for (QWidget* w : cmd->Designer->Form->findChildren<QWidget*>())
      if (!grid)
        grid = dynamic_cast<TZfdDBGrid*>(w);
    ASSERT_NE(grid, nullptr) << "the shipped part has no grid";
    Action(QStringLiteral("a click on the designed grid"));
    inputsim::MouseClick(grid, QPoint(grid->width() / 2, grid->height() / 2));
    Settle();
    // The edit button is meant for the selected control, so the click must have selected the grid,
    // and nothing else with it, before the button is pressed.
    ASSERT_EQ(cmd->Designer->SelectionCount(), 1);
    inputsim::MouseClick(cmd->btn_EditControl);
    Settle();
    // Saving comes before leaving, and after the nested editors have closed, so that the new
    // column is part of what is saved.
    inputsim::MouseClick(cmd->btn_Save);
    Settle();
    inputsim::MouseClick(cmd->btn_Exit);
    Settle();
  });
  // The grid's editor: its columns page adds a column.
  Answer([&](TCustomForm* f) {
    auto* editor = dynamic_cast<TCompEditDlg*>(f);
    ASSERT_NE(editor, nullptr) << "not the grid's editor: " << f->ClassInfo()->Name.toStdString();
    auto* columns = dynamic_cast<TceColumnsFrame*>(editor->FindPage(TceColumnsFrame::StaticClassInfo()));
    ASSERT_NE(columns, nullptr) << "the grid's editor has no columns page";
    columnAdded = true;
    // This click opens the third window. The OK of the grid's editor below is pressed only after
    // the column has got its field there.
    inputsim::MouseClick(columns->btn_Add);
    Settle();
    inputsim::MouseClick(editor->btn_OK);
    Settle();
  });
  // The new column's editor: the pay field chosen as its content.
  Answer([&](TCustomForm* f) {
    auto* editor = dynamic_cast<TCompEditDlg*>(f);
    ASSERT_NE(editor, nullptr) << "not the column's editor: " << f->ClassInfo()->Name.toStdString();
    auto* content = dynamic_cast<TceContentFrame*>(editor->FindPage(TceContentFrame::StaticClassInfo()));
    ASSERT_NE(content, nullptr) << "the column's editor has no content page";
    TComboBox* box = content->cb_FieldName;
    int item = -1;
    for (int i = 0; i < box->Items()->Count() && item < 0; ++i)
      if (SameLetters(box->Items()->Strings(i)).contains(SameLetters(payName)))
        item = i;
    ASSERT_GE(item, 0) << "the pay field is not offered: " << box->Items()->ToStringList().join(" | ").toStdString();
    Focus(box);
    Press(Qt::Key_Home);
    // Home puts the box on item 0 and each Down moves it by one, so item 3 takes three presses.
    // The count is bounded by the number of items, so a box that does not react ends the loop
    // instead of hanging the test.
    for (int i = 0; i < box->Items()->Count() && box->ItemIndex() != item; ++i)
      Press(Qt::Key_Down);
    fieldPicked = box->ItemIndex() == item;
    inputsim::MouseClick(editor->btn_OK);
    Settle();
  });
  // This click starts the whole chain, and the three flags are checked after it. They tell which
  // of the nested windows was the first not to come.
  inputsim::MouseClick(forms->btn_Det);
  Settle();
  EXPECT_TRUE(designed) << "the designer did not open";
  EXPECT_TRUE(columnAdded) << "the grid's editor did not open";
  EXPECT_TRUE(fieldPicked) << "the pay field was not chosen";
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  forms->Close();
  Settle();

  ROAD_STEP("mi_WMainRep: the person's salary of the month");
  bool formChosen = false;
  Answer([&](TCustomForm* form) {
    auto* combo = dynamic_cast<TComboBox*>(form->FindComponent(QStringLiteral("cb_Zfd")));
    ASSERT_NE(combo, nullptr) << "the report's dialog offers no form";
    Focus(combo);
    Press(Qt::Key_Home);
    // The counter only limits the key presses; the text shown decides when to stop. It is compared
    // by its beginning, so anything the list writes after the form's name does no harm.
    for (int i = 0; i < combo->Items()->Count() && !combo->currentText().startsWith(formName); ++i)
      Press(Qt::Key_Down);
    formChosen = combo->currentText().startsWith(formName);
    clickOK(form);
  });
  Choose(QStringLiteral("mi_WMainRep"));
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  auto* report = Screen<TWMainRepCDSFrame>("TWMainRepCDSFrame");
  ASSERT_NE(report, nullptr) << "the report did not open";
  TZfdDBGrid* repGrid = ShownGrid(report);
  ASSERT_NE(repGrid, nullptr);
  const std::vector<QStringList> rows = GridRows(repGrid);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(formChosen) << "the copied form is not offered";
  EXPECT_TRUE(rows[0].contains(surname)) << rows[0].join(' ').toStdString();
  EXPECT_TRUE(rows[0].contains(month)) << rows[0].join(' ').toStdString();
  // The column is found by its field name, mi_MA1, and not by a fixed position. The text behind
  // qPrintable lives only until the end of this statement, which is enough as the result is a
  // number.
  const int payColumn = columnOf(repGrid, qPrintable(QStringLiteral("mi_MA%1").arg(pay->Num)));
  ASSERT_GE(payColumn, 0) << GridTitles(repGrid).join(" | ").toStdString();
  // Only the digits are compared, so the way the grid groups them, as in 45,000, does not matter.
  EXPECT_EQ(DigitsOf(rows[0].value(payColumn)), QStringLiteral("45000")) << rows[0].join(' ').toStdString();
  Shot(QStringLiteral("TWMainRepCDSFrame"));

  // The shipped column set prints the person and the month (no payroll
  // field is in it).
  if (Section("mi_WMainRep: printed to PDF")) {
    // Compatibility normalisation turns the joined Arabic letter shapes that a PDF may carry back
    // into plain letters, and dropping the spaces makes word gaps irrelevant. The same folding is
    // applied to the expected texts, or they would not match.
    const auto same = [](const QString& t) {
      return SameLetters(t).normalized(QString::NormalizationForm_KC).remove(QLatin1Char(' '));
    };
    const QString text = same(PrintedText(QStringLiteral("mainrep.pdf"), [&] {
      EXPECT_TRUE(ClickButton(report, QStringLiteral("btn_Print"))) << "the report offers no print";
    }));
    // An empty text skips the comparison, so the texts are looked for only when there is a print
    // to read.
    if (!text.isEmpty())
      for (const QString& t : {surname, name, month, unitName})
        EXPECT_TRUE(text.contains(same(t))) << t.toStdString() << "\n" << text.toStdString();
  }

  const QString methodName = QString::fromUtf8("فهرست حقوق بانک");
  ROAD_STEP("text export methods: a method whose line is the month's pay");
  Choose(QStringLiteral("mi_WExpTxt"));
  auto* methods2 = Screen<TWExpDefsCDSFrame>("TWExpDefsCDSFrame");
  ASSERT_NE(methods2, nullptr) << "the export methods did not open";
  bool methodTyped = false;
  Answer([&](TCustomForm* dlg) {
    // The code page is chosen only if the name could be typed. The fields shown are printed on
    // failure, which tells a missing field from one that refused its value.
    methodTyped =
        TypeIntoField(dlg, "ted_Name", methodName) && ChooseInField(dlg, "ted_CodePage", QStringLiteral("UTF-8"));
    EXPECT_TRUE(methodTyped) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    ConfirmDialog(dlg);
  });
  // The list starts in grid edit; out of it a new row opens its dialog.
  ASSERT_TRUE(ClickButton(methods2, QStringLiteral("btn_GridEdit")));
  Focus(methods2->dbg_Defs);
  Press(Qt::Key_Insert);
  ASSERT_TRUE(methodTyped) << "Insert opened no dialog for the method";
  Focus(methods2->dbg_Defs);
  // The row is saved and the list reloaded before the method is looked for, so what is found is
  // the stored row and not just the one typed.
  Press(Qt::Key_S, Qt::ControlModifier);
  Press(Qt::Key_F5);
  ASSERT_FALSE(RowShowing(methods2->dbg_Defs, methodName).isEmpty()) << "the method typed is not in the list";
  ASSERT_TRUE(ClickButton(methods2, QStringLiteral("btn_WExpLines"))) << TakeSaid().join(' ').toStdString();
  auto* expLines = Screen<TWExpLinesCDSFrame>("TWExpLinesCDSFrame");
  ASSERT_NE(expLines, nullptr) << "the method's lines did not open";
  bool linePicked = false;
  Answer([&](TCustomForm* dlg) {
    // The content type is chosen before the field, because the ellipsis is searched for among the
    // shown edits only and the main field's edit belongs to this type.
    EXPECT_TRUE(ChooseInField(dlg, "tel_ContentType", QString::fromUtf8("آخرين مقدار يکي از فيلدهاي اصلي حقوق")))
        << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    EXPECT_TRUE(clickFieldEllipsis(dlg, "tel_ContentMainFieldNumName"))
        << "no main field with an ellipsis; shown: " << ShownFields(dlg).join(' ').toStdString();
    ConfirmDialog(dlg);
  });
  // Queued behind the answer of the line's dialog, since the picker opens from within it.
  answerFieldPicker(payName, linePicked);
  ASSERT_TRUE(ClickButton(expLines, QStringLiteral("btn_DetGridEdit")));
  Focus(expLines->dbg_Lines);
  Press(Qt::Key_Insert);
  EXPECT_TRUE(linePicked) << "the pay field was not picked";
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  EXPECT_EQ(GridRows(expLines->dbg_Lines).size(), 1u);

  ROAD_STEP("mi_WMainRep: all rows exported to a text file");
  const QString exported = Folder() + QStringLiteral("/bank.txt");
  bool selected = false, filed = false;
  Answer([&](TCustomForm* form) {
    selected = ClickButton(form, QStringLiteral("btn_Select"));
    EXPECT_TRUE(selected) << "the methods offer no choice";
    // Without a method to select the window is cancelled, so the failure is reported instead of
    // the test waiting at an open window.
    if (!selected)
      form->SetModalResult(mrCancel);
  });
  Answer([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TWExportDlg*>(form);
    ASSERT_NE(dlg, nullptr) << "not the export dialog: " << form->ClassInfo()->Name.toStdString();
    Focus(dlg->edt_FilePath);
    // All of the path already offered is marked first, so that typing replaces it instead of
    // adding to it.
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(exported);
    filed = true;
    clickOK(dlg);
  });
  ASSERT_TRUE(ChooseFromDropDown(report, QStringLiteral("btn_WExp"), QStringLiteral("mi_WExpTxtAll")))
      << "the report offers no text export of all rows";
  EXPECT_TRUE(selected && filed);
  // The messages are not required to be absent here; they are kept to explain a missing file.
  said = TakeSaid();
  QFile file(exported);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "nothing exported; said: " << said.join(' ').toStdString();
  // An amount goes out in the machine's hundredths.
  const QString text = QString::fromUtf8(file.readAll());
  // 45000 in hundredths is 45000 * 100 = 4500000, written without separators.
  EXPECT_TRUE(text.contains(QStringLiteral("4500000"))) << text.toStdString();

  ROAD_STEP("the person's complete record from the report's row");
  Focus(repGrid);
  // The key acts on the report's current row, hence the focus on its grid just before. With Alt
  // the personnel record opens; the control report further down uses F9 alone for the salary
  // record.
  Press(Qt::Key_F9, Qt::AltModifier);
  auto* record = Screen<TWFixRecCDSFrame>("TWFixRecCDSFrame");
  ASSERT_NE(record, nullptr) << "Alt+F9 opened no record";
  EXPECT_EQ(record->Caption(), QString::fromUtf8(SWFixRecDlgCaption));
  ASSERT_NE(record->dbg_Lines, nullptr);
  // One line a field with a value: the base pay typed in the worksheet.
  const std::vector<QStringList> lines = GridRows(record->dbg_Lines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].contains(rateName)) << lines[0].join(' ').toStdString();
  // Any cell may hold the amount, so the check does not depend on the order of the record's
  // columns.
  EXPECT_TRUE(std::any_of(lines[0].begin(), lines[0].end(), [](const QString& cell) {
    return DigitsOf(cell) == QLatin1String("45000");
  })) << lines[0].join(' ').toStdString();
  Shot(QStringLiteral("TWFixRecCDSFrame"));
  ASSERT_TRUE(ClickButton(record, QStringLiteral("btn_Close")));
  Settle();

  ROAD_STEP("accounts tree: the salary expense and the salaries payable");
  Choose(QString::fromUtf8("درخت حسابها"));
  auto* accounts = Screen<TAccTreeCDSFrame>("TAccTreeCDSFrame");
  ASSERT_NE(accounts, nullptr) << "the accounts tree did not open";
  const QString expenseName = QString::fromUtf8("هزينه حقوق"), payableName = QString::fromUtf8("حقوق پرداختني");
  QString expense, payable;
  {
    const QString group =
        AddToTree(accounts->TreeFrame, accounts->dbg_Accs, "acc_Name", {}, QString::fromUtf8("حسابهاي حقوق"));
    ASSERT_FALSE(group.isEmpty());
    const QString sub =
        AddToTree(accounts->TreeFrame, accounts->dbg_Accs, "acc_Name", group, QString::fromUtf8("حقوق کارکنان"));
    ASSERT_FALSE(sub.isEmpty());
    // The expense and the payable account are added under the same parent. The codes returned here
    // are what the two pattern lines are typed with, so an empty one must end the test before
    // that.
    expense =
        AddToTree(accounts->TreeFrame, accounts->dbg_Accs, "acc_Name", sub, expenseName, "acc_ChildrenDigitCount");
    payable =
        AddToTree(accounts->TreeFrame, accounts->dbg_Accs, "acc_Name", sub, payableName, "acc_ChildrenDigitCount");
    ASSERT_FALSE(expense.isEmpty());
    ASSERT_FALSE(payable.isEmpty());
  }
  ASSERT_TRUE(ClickButton(accounts, QStringLiteral("btn_Close")));
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();

  // The month's pay goes to the expense, a line per person, and its total
  // to the salaries payable: the sides typed as the list writes them.
  const QString patName = QString::fromUtf8("سند حقوق ماهانه");
  ROAD_STEP("salary voucher patterns: the month's salary voucher");
  Choose(QStringLiteral("mi_WFinPats"));
  auto* patterns = Screen<TWFinPatsCDSFrame>("TWFinPatsCDSFrame");
  ASSERT_NE(patterns, nullptr) << "the patterns did not open";
  bool patTyped = false;
  Answer([&](TCustomForm* dlg) {
    patTyped = TypeIntoField(dlg, "fp_Name", patName) && ChooseInField(dlg, "fp_Kind", QString::fromUtf8("سند حقوق"));
    EXPECT_TRUE(patTyped) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    ConfirmDialog(dlg);
  });
  // As with the export methods, grid editing is switched off first, and Insert then opens the
  // dialog answered above.
  ASSERT_TRUE(ClickButton(patterns, QStringLiteral("btn_GridEdit")));
  Focus(patterns->dbg_FinPats);
  Press(Qt::Key_Insert);
  ASSERT_TRUE(patTyped) << "Insert opened no dialog for the pattern";
  Focus(patterns->dbg_FinPats);
  Press(Qt::Key_S, Qt::ControlModifier);
  Press(Qt::Key_F5);
  ASSERT_FALSE(RowShowing(patterns->dbg_FinPats, patName).isEmpty()) << "the pattern typed is not in the list";
  ASSERT_TRUE(ClickButton(patterns, QStringLiteral("btn_FinPatLines"))) << TakeSaid().join(' ').toStdString();
  auto* patLines = Screen<TWFPLinesCDSFrame>("TWFPLinesCDSFrame");
  ASSERT_NE(patLines, nullptr) << "the pattern's lines did not open";
  // Each entry is one side of the voucher. The debit names no totalling and keeps the default, a
  // line per person; the credit asks for the sum of all items. With a single person both sides
  // come to 45000.
  const struct {
    const char* side;
    QString account;
    const char* total;  // the totalling's item, null for the default
    const char* desc;
  } patternLines[] = {{"بدهکار", expense, nullptr, "حقوق ماه"},
                      {"بستانکار", payable, "جمع کل یراي تمام اقلام", "جمع حقوق ماه"}};
  for (const auto& l : patternLines) {
    Step(QStringLiteral("the pattern's line: ") + QString::fromUtf8(l.side));
    // Both flags belong to one pass of the loop, so a success with the first line cannot hide a
    // failure with the second.
    bool lineTyped = false, fieldChosen = false;
    Answer([&](TCustomForm* dlg) {
      lineTyped = ChooseInField(dlg, "fpl_ContentType", QString::fromUtf8(SWFPLMainFieldItem));
      EXPECT_TRUE(lineTyped) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
      EXPECT_TRUE(clickFieldEllipsis(dlg, "fpl_ContentMainFieldNumName"))
          << "no main field with an ellipsis; shown: " << ShownFields(dlg).join(' ').toStdString();
      // The flag is set anew from the remaining fields. The chain stops at the first field that
      // fails, and a null total skips the totalling without counting as a failure.
      lineTyped = TypeIntoField(dlg, "fpl_IsCredit", QString::fromUtf8(l.side)) &&
                  TypeIntoField(dlg, "fpl_AccCode", l.account) &&
                  (!l.total || ChooseInField(dlg, "fpl_TotalState", QString::fromUtf8(l.total))) &&
                  TypeIntoField(dlg, "fpl_TransDesc", QString::fromUtf8(l.desc));
      EXPECT_TRUE(lineTyped) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
      ConfirmDialog(dlg);
    });
    answerFieldPicker(payName, fieldChosen);
    // A new row of the grid, typed in its dialog.
    Focus(patLines->dbg_Lines);
    Press(Qt::Key_Insert);
    // Grid editing stays on in this list, so Insert only adds the row and this button opens its
    // dialog. The two queued answers wait until then.
    ASSERT_TRUE(ClickButton(patLines, QStringLiteral("btn_DetEditByDlg")));
    EXPECT_TRUE(fieldChosen) << "the pay field was not picked";
    EXPECT_TRUE(lineTyped) << "the line was not typed";
    said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  }
  {
    const std::vector<QStringList> shownLines = GridRows(patLines->dbg_Lines);
    // The order matters as well as the number: the debit was typed first and must be shown first.
    ASSERT_EQ(shownLines.size(), 2u);
    EXPECT_TRUE(shownLines[0].contains(QString::fromUtf8("بدهکار"))) << shownLines[0].join(' ').toStdString();
    EXPECT_TRUE(shownLines[1].contains(QString::fromUtf8("بستانکار"))) << shownLines[1].join(' ').toStdString();
  }

  // The report asked again with the salary voucher setting for the
  // user's department alone.
  ROAD_STEP("mi_WMainRep: the month's salaries to be vouchered");
  bool settingChosen = false, oneDept = false;
  Answer([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TWMainRepDlg*>(form);
    ASSERT_NE(dlg, nullptr) << "not the report's dialog: " << form->ClassInfo()->Name.toStdString();
    Focus(dlg->cb_ArtMode);
    Press(Qt::Key_Home);
    const QString salaries = QString::fromUtf8("حقوق");
    // The setting is compared as a whole, unlike the form's name, because this one word could also
    // be part of another item's text.
    for (int i = 0; i < dlg->cb_ArtMode->Items()->Count() && dlg->cb_ArtMode->currentText() != salaries; ++i)
      Press(Qt::Key_Down);
    settingChosen = dlg->cb_ArtMode->currentText() == salaries;
    EXPECT_TRUE(settingChosen) << dlg->cb_ArtMode->Items()->ToStringList().join(" | ").toStdString();
    // The departments' page: the user's own department ticked alone.
    Action(QStringLiteral("the departments' page"));
    dlg->PageCtrl->SetActivePage(dlg->ts_DeptOU);
    Settle();
    TCheckListBox* depts = dlg->DeptOUParamsFrame->clb_Depts;
    const int own = App()->GetUserInf().Dept;
    // Only boxes in the wrong state are toggled. If the user's department is unticked and another
    // is ticked, both get a space; a box that is already right is left alone, as a space would
    // undo it.
    for (int i = 0; i < depts->Items()->Count(); ++i) {
      const bool mine = LookupKeyOf(depts->Items(), i) == own;
      if (depts->Checked(i) != mine) {
        Action(QStringLiteral("ticking department ") + depts->Items()->Strings(i));
        // The item is made current before the list gets the focus, because the space key toggles
        // the current item.
        depts->SetItemIndex(i);
        Focus(depts);
        Press(Qt::Key_Space);
      }
      // Read after the toggling, so it reports what the box finally shows and not that the key was
      // pressed.
      oneDept = oneDept || (mine && depts->Checked(i));
    }
    clickOK(form);
  });
  Choose(QStringLiteral("mi_WMainRep"));
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  EXPECT_TRUE(settingChosen && oneDept) << "the setting or the department was not chosen";
  auto* toVoucher = Screen<TWMainRepCDSFrame>("TWMainRepCDSFrame");
  ASSERT_NE(toVoucher, nullptr) << "the report did not open";
  TZfdDBGrid* toVoucherGrid = ShownGrid(toVoucher);
  ASSERT_NE(toVoucherGrid, nullptr);
  ASSERT_EQ(GridRows(toVoucherGrid).size(), 1u);

  ROAD_STEP("mi_MakeArtAll: the salary voucher of every row");
  bool patChosen = false, headerShown = false;
  // The pattern chooser comes before the header, so it is queued first. The plain confirmation is
  // left to the standing answer below.
  AnswerFirstInPicker(QStringLiteral("fp_Key"), patChosen);
  Answer([&](TCustomForm* dlg) {
    headerShown = true;
    ConfirmDialog(dlg);
  });
  AnswerMessagesWith(mrYes);
  ASSERT_TRUE(ChooseFromDropDown(toVoucher, QStringLiteral("btn_MakeArt"), QStringLiteral("mi_MakeArtAll")))
      << "the report offers no voucher of all rows";
  AnswerMessagesWith(0);
  EXPECT_TRUE(patChosen) << "the pattern chooser was not shown";
  EXPECT_TRUE(headerShown) << "the voucher's header was not asked";
  said = TakeSaid();
  // The first message names the chosen pattern, the second reports the voucher made. Any other
  // count means that a question was added or the voucher was not made.
  ASSERT_EQ(said.size(), 2) << said.join('\n').toStdString();
  EXPECT_TRUE(said[0].contains(patName)) << said[0].toStdString();
  // The voucher's key is known only from this message, so it is cut out of the text by its label.
  // It is then used to choose the voucher and to check the editor's key.
  const QRegularExpressionMatch made = QRegularExpression(QString::fromUtf8("شماره توالي: (\\d+)")).match(said[1]);
  ASSERT_TRUE(made.hasMatch()) << said[1].toStdString();
  // Two lines are one debit for the single person and one credit for the total.
  EXPECT_TRUE(said[1].contains(QString::fromUtf8("تعداد سطرهاي سند: 2"))) << said[1].toStdString();
  const int artKey = made.captured(1).toInt();
  // Its record vouchered, the report of the records still to voucher
  // shows none.
  EXPECT_TRUE(GridRows(toVoucherGrid).empty()) << "the vouchered salary stayed in the report";

  ROAD_STEP("mi_DisplayArt: the salary voucher read back");
  bool artAsked = false;
  AnswerVoucherChoice(4, artKey, artAsked);
  Choose(QStringLiteral("mi_DisplayArt"));
  EXPECT_TRUE(artAsked) << "mi_DisplayArt asked no voucher";
  auto* art = Screen<TWageUpdateArtFrame>("TWageUpdateArtFrame");
  ASSERT_NE(art, nullptr) << "the payroll editor did not open";
  EXPECT_EQ(art->ArtKey, artKey);
  TZfdDBGrid* artGrid = art->GetDetGrid();
  ASSERT_NE(artGrid, nullptr) << "the editor shows no lines";
  Settle();
  const std::vector<QStringList> artRows = GridRows(artGrid);
  ASSERT_EQ(artRows.size(), 2u);
  // The debit of the person's pay and the credit of the total, at the
  // amount's one scale.
  for (size_t i = 0; i < artRows.size(); ++i) {
    // Row 0 is the expense and row 1 the payable account, in the order of the pattern's lines.
    // Both must show 45,000, since the total of one person is his own pay.
    const QString row = artRows[i].join(QLatin1Char(' '));
    EXPECT_TRUE(SameLetters(row).contains(SameLetters(i == 0 ? expenseName : payableName))) << row.toStdString();
    EXPECT_TRUE(row.contains(QStringLiteral("45,000"))) << row.toStdString();
  }
  Shot(QStringLiteral("TWageUpdateArtFrame-made"));

  // The user's levels of a fresh system: the month alone.
  ROAD_STEP("mi_WAggedRep: the posted month's row of the aggregated salary report");
  bool aggFormChosen = false;
  Answer([&](TCustomForm* form) {
    auto* combo = dynamic_cast<TComboBox*>(form->FindComponent(QStringLiteral("cb_Zfd")));
    ASSERT_NE(combo, nullptr) << "the report's dialog offers no form";
    Focus(combo);
    Press(Qt::Key_Home);
    // An empty list has no current item and gives -1, so this tells whether the dialog offers a
    // form at all.
    aggFormChosen = combo->ItemIndex() >= 0;
    Shot(QStringLiteral("TWAggedRepDlg"));
    // The level of the list in its dialog, looked at and left as it is.
    auto* levels = dynamic_cast<QWidget*>(form->FindComponent(QStringLiteral("LevelsFrame")));
    ASSERT_NE(levels, nullptr) << "the report's dialog lists no levels";
    // This click opens the level's window from inside the present handler. The next answer serves
    // it, and the report's own OK follows once it is closed.
    EXPECT_TRUE(ClickButton(levels, QStringLiteral("btn_Edit"))) << "the levels cannot be edited";
    clickOK(form);
  });
  bool levelShown = false;
  Answer([&](TCustomForm* form) {
    auto* kind = dynamic_cast<TComboBox*>(form->FindComponent(QStringLiteral("cb_LevelKind")));
    levelShown = kind && kind->currentText() == QString::fromUtf8("ماه و سال");
    Shot(QStringLiteral("TWARLevelDlg"));
    // Cancelling keeps the level unchanged, so the report still runs with the default settings
    // that the row count below relies on.
    form->SetModalResult(mrCancel);
  });
  Choose(QStringLiteral("mi_WAggedRep"));
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  EXPECT_TRUE(aggFormChosen) << "the shipped form is not offered";
  EXPECT_TRUE(levelShown) << "the level's dialog did not show the month level";
  auto* agged = Screen<TWAggedRepCDSFrame>("TWAggedRepCDSFrame");
  ASSERT_NE(agged, nullptr) << "the aggregated report did not open";
  TZfdDBGrid* aggGrid = ShownGrid(agged);
  ASSERT_NE(aggGrid, nullptr);
  const std::vector<QStringList> aggRows = GridRows(aggGrid);
  // The month's group, after the title row that the default settings add.
  ASSERT_EQ(aggRows.size(), 2u);
  EXPECT_TRUE(aggRows[1].contains(month)) << aggRows[1].join(' ').toStdString();
  Shot(QStringLiteral("TWAggedRepCDSFrame"));

  // The next month, not posted yet: the server calculates it for the
  // report with the month's method, and stores nothing.
  ROAD_STEP("mi_WPrePostMainRep: the next month's salary before it is posted");
  // Read before the report runs and compared after it: an equal value shows that calculating the
  // next month did not count as posting it.
  const int storedBefore = TWMonthDlg::ReadLastPostedMonth();
  QString nextMonth;
  bool controlFormChosen = false;
  Answer([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TWMainRepDlg*>(form);
    ASSERT_NE(dlg, nullptr) << "not the report's dialog";
    // The months offered end with the one after the last posted.
    Focus(dlg->MonthFrame->cb_Month);
    Press(Qt::Key_End);
    // One month has been posted so far, so the last one offered must differ from it. That is
    // checked after the report has opened.
    nextMonth = dlg->MonthFrame->cb_Month->currentText();
    auto* combo = dlg->cb_Zfd;
    Focus(combo);
    Press(Qt::Key_Home);
    for (int i = 0; i < combo->Items()->Count() && !combo->currentText().startsWith(formName); ++i)
      Press(Qt::Key_Down);
    controlFormChosen = combo->currentText().startsWith(formName);
    clickOK(form);
  });
  Choose(QStringLiteral("mi_WPrePostMainRep"));
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  EXPECT_TRUE(controlFormChosen) << "the copied form is not offered";
  EXPECT_FALSE(nextMonth.isEmpty());
  EXPECT_NE(nextMonth, month) << "the next month is not offered";
  // The two salary reports opened earlier are still among the frames and have the same class, so
  // the class name cannot single out the control report. Its mode does.
  TWMainRepCDSFrame* controlReport = nullptr;
  for (TChildFrame* f : Window()->Frames)
    if (auto* r = dynamic_cast<TWMainRepCDSFrame*>(f); r && r->GetMainRepParams()->Mode == wmrmPrePost)
      controlReport = r;
  ASSERT_NE(controlReport, nullptr) << "the control report did not open";
  TZfdDBGrid* controlGrid = ShownGrid(controlReport);
  ASSERT_NE(controlGrid, nullptr);
  const std::vector<QStringList> controlRows = GridRows(controlGrid);
  ASSERT_EQ(controlRows.size(), 1u);
  EXPECT_TRUE(controlRows[0].contains(surname)) << controlRows[0].join(' ').toStdString();
  const int controlPay = columnOf(controlGrid, qPrintable(QStringLiteral("mi_MA%1").arg(pay->Num)));
  ASSERT_GE(controlPay, 0) << GridTitles(controlGrid).join(" | ").toStdString();
  // The base pay is still 45000 and the program copies it, so the unposted month must show the
  // same pay as the posted one.
  EXPECT_EQ(DigitsOf(controlRows[0].value(controlPay)), QStringLiteral("45000"))
      << controlRows[0].join(' ').toStdString();
  EXPECT_EQ(TWMonthDlg::ReadLastPostedMonth(), storedBefore) << "the control report posted the month";
  Shot(QStringLiteral("TWMainRepCDSFrame-prepost"));

  ROAD_STEP("the control report's row as a complete salary record");
  Focus(controlGrid);
  Press(Qt::Key_F9);
  auto* controlRecord = Screen<TWPrePostRecCDSFrame>("TWPrePostRecCDSFrame");
  ASSERT_NE(controlRecord, nullptr) << "F9 opened no record of the control row";
  EXPECT_EQ(controlRecord->Caption(), QString::fromUtf8(SWPrePostRecTitle));
  ASSERT_NE(controlRecord->dbg_Lines, nullptr);
  // The pay calculated for the month, which nothing has stored yet.
  const std::vector<QStringList> controlLines = GridRows(controlRecord->dbg_Lines);
  // The month's pay is the only main salary field with a value, so the record has one line.
  ASSERT_EQ(controlLines.size(), 1u);
  EXPECT_TRUE(std::any_of(controlLines[0].begin(), controlLines[0].end(), [](const QString& cell) {
    return DigitsOf(cell) == QLatin1String("45000");
  })) << controlLines[0].join(' ').toStdString();
  Shot(QStringLiteral("TWPrePostRecCDSFrame"));
  ASSERT_TRUE(ClickButton(controlRecord, QStringLiteral("btn_Close")));
  Settle();

  // Afterwards the person's base pay is revised: his posted salary is
  // gathered into the back-pay worksheet, recalculated under a described
  // back-pay run, and the salary's back-pay history shows the run.
  ROAD_STEP("personnel worksheet: the person's base pay revised");
  // The worksheet opened at the start, brought to the front as its tab.
  auto* fixes = Screen<TWFixInfCDSFrame>("TWFixInfCDSFrame");
  ASSERT_NE(fixes, nullptr) << "the personnel worksheet is not open";
  // The frame is already open from the start of the test, so it is shown again instead of being
  // opened from the menu.
  Window()->ShowFrame(fixes);
  Settle();
  // The button is a switch: clicking it while it is down would turn grid editing off, and the cell
  // below could not be typed in.
  if (!fixes->btn_GridEdit->Down())
    ASSERT_TRUE(ClickButton(fixes, QStringLiteral("btn_GridEdit")));
  Focus(fixes->dbg_List);
  ClickRow(fixes->dbg_List, 0);
  // The 50000 replaces the 45000 the posted month was calculated with. This difference is the
  // reason for the back-pay run that follows.
  typeInCell(fixes->dbg_List, qPrintable(QStringLiteral("fi_FI%1").arg(rate->Num)), QStringLiteral("50000"));
  // Saved before the worksheet is asked for, so that the recalculation works with the revised pay
  // and not with an edit still held in the grid.
  Press(Qt::Key_S, Qt::ControlModifier);
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();

  ROAD_STEP("mi_WBPWRInf: the posted salary gathered into the back-pay worksheet");
  Answer([&](TCustomForm* form) { clickOK(form); });
  Choose(QStringLiteral("mi_WBPWRInf"));
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  auto* bpw = Screen<TWBPWRInfCDSFrame>("TWBPWRInfCDSFrame");
  ASSERT_NE(bpw, nullptr) << "the back-pay worksheet did not open";
  TZfdDBGrid* bpwGrid = ShownGrid(bpw);
  ASSERT_NE(bpwGrid, nullptr);
  // The list must start empty, so that the single row counted after the insert is known to come
  // from it.
  EXPECT_TRUE(GridRows(bpwGrid).empty());
  bool addAsked = false;
  Answer([&](TCustomForm* form) {
    // The type is only recorded and OK is pressed in any case, so an unexpected window is closed
    // and the flag reports it.
    addAsked = dynamic_cast<TWBPWRAddDlg*>(form) != nullptr;
    clickOK(form);
  });
  AnswerMessagesWith(mrYes);
  ASSERT_TRUE(ClickButton(bpw, QStringLiteral("btn_Insert"))) << "the worksheet offers no insert";
  AnswerMessagesWith(0);
  EXPECT_TRUE(addAsked) << "the add dialog did not open";
  said = TakeSaid();
  // The expected text is built from the same format string with the number 1, for the one posted
  // salary of the one person. A different count or a further message fails the comparison.
  EXPECT_EQ(said, QStringList{FormatV(QString::fromUtf8(SWBPWRAddConfirm), 1)});
  ASSERT_EQ(GridRows(bpwGrid).size(), 1u);
  EXPECT_FALSE(RowShowing(bpwGrid, surname).isEmpty());
  Shot(QStringLiteral("TWBPWRInfCDSFrame"));

  ROAD_STEP("mi_PostBPAll: the worksheet recalculated under a described back-pay run");
  const QString bpDesc = QString::fromUtf8("اصلاح حقوق پايه");
  bool bpDescribed = false;
  Answer([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TWEditLogDescDlg*>(form);
    ASSERT_NE(dlg, nullptr) << "not the back-pay run's description";
    Focus(dlg->edt_Desc);
    Type(bpDesc);
    bpDescribed = true;
    clickOK(dlg);
  });
  AnswerMessagesWith(mrYes);
  ASSERT_TRUE(ChooseFromDropDown(bpw, QStringLiteral("btn_PostBP"), QStringLiteral("mi_PostBPAll")))
      << "the worksheet offers no back-pay run";
  AnswerMessagesWith(0);
  EXPECT_TRUE(bpDescribed) << "the run's description was not asked";
  said = TakeSaid();
  // The first message asks for confirmation and quotes the description; the second reports the run
  // made, with its count of 1.
  ASSERT_EQ(said.size(), 2) << said.join(' ').toStdString();
  EXPECT_TRUE(said[0].contains(bpDesc)) << said[0].toStdString();
  EXPECT_EQ(said[1], FormatV(QString::fromUtf8(SWBPWRLogMade), 1));
  // A recalculated row has to leave the worksheet, as a posted person leaves the posting list.
  EXPECT_TRUE(GridRows(bpwGrid).empty()) << "the recalculated row stayed in the worksheet";

  ROAD_STEP("mi_WMainBPRep: the salary's back-pay run");
  Answer([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TWMainBPRepDlg*>(form);
    ASSERT_NE(dlg, nullptr) << "not the back-pay history's dialog";
    Focus(dlg->MstFixParamsFrame->edt_PNum);
    Type(QStringLiteral("1"));
    // Tab leaves the edit before OK is clicked, so the number typed is complete when the dialog is
    // confirmed.
    Press(Qt::Key_Tab);
    clickOK(dlg);
  });
  Choose(QStringLiteral("mi_WMainBPRep"));
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  auto* history = Screen<TWMainBPRepCDSFrame>("TWMainBPRepCDSFrame");
  ASSERT_NE(history, nullptr) << "the back-pay history did not open";
  ASSERT_NE(history->GetMstGrid(), nullptr);
  ASSERT_NE(history->GetDetGrid(), nullptr);
  const std::vector<QStringList> salary = GridRows(history->GetMstGrid());
  ASSERT_EQ(salary.size(), 1u);
  EXPECT_TRUE(salary[0].contains(surname)) << salary[0].join(' ').toStdString();
  const std::vector<QStringList> runs = GridRows(history->GetDetGrid());
  // The salary in the upper grid has one run in the lower one, and the description typed for the
  // run identifies it.
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_FALSE(RowShowing(history->GetDetGrid(), bpDesc).isEmpty()) << runs[0].join(' ').toStdString();
  Shot(QStringLiteral("TWMainBPRepCDSFrame"));

  // The unit is asked by its jump code, the first unit of the first level.
  ROAD_STEP("mi_WOUMainRep: the unit's people with their salaries of the month");
  bool unitTypedInDialog = false, unitFormChosen = false;
  // The answer is prepared before the menu command, and its two flags are filled while Choose
  // runs. They are therefore meaningful only after it.
  answerUnitReportDialog(QStringLiteral("1"), unitTypedInDialog, unitFormChosen, QStringLiteral("TWOUMainRepDlg"));
  Choose(QStringLiteral("mi_WOUMainRep"));
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  EXPECT_TRUE(unitTypedInDialog);
  EXPECT_TRUE(unitFormChosen) << "the shipped form is not offered";
  auto* units = Screen<TWMstOURepCDSFrame>("TWMstOURepCDSFrame");
  ASSERT_NE(units, nullptr) << "the unit report did not open";
  ASSERT_NE(units->GetMstGrid(), nullptr);
  const std::vector<QStringList> unitRows = GridRows(units->GetMstGrid());
  ASSERT_EQ(unitRows.size(), 1u);
  EXPECT_TRUE(SameLetters(unitRows[0].join(' ')).contains(SameLetters(unitName)))
      << unitRows[0].join(' ').toStdString();
  ASSERT_NE(units->GetDetGrid(), nullptr);
  const std::vector<QStringList> peopleRows = GridRows(units->GetDetGrid());
  // One row is expected although two months have been calculated, because the control report
  // stored nothing for the second.
  ASSERT_EQ(peopleRows.size(), 1u);
  EXPECT_TRUE(peopleRows[0].contains(surname)) << peopleRows[0].join(' ').toStdString();
  EXPECT_TRUE(peopleRows[0].contains(month)) << peopleRows[0].join(' ').toStdString();
  Shot(QStringLiteral("TWMstOURepCDSFrame"));
  // The only unit: no next one, the unit kept.
  ASSERT_TRUE(ClickButton(units, QStringLiteral("btn_NextPage"))) << "no button to the next unit";
  said = TakeSaid();
  EXPECT_EQ(said, QStringList{QString::fromUtf8(SWNoNextOU)}) << said.join(' ').toStdString();
  // The people are counted again after the message, since a failed step to the next unit must not
  // clear the unit on show.
  EXPECT_EQ(GridRows(units->GetDetGrid()).size(), 1u);
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

// A TEST_P suite has no runs until it is instantiated, and this line names the suite for that. It
// can stand outside the unnamed namespace because the class is still visible in the same source
// file.
ROAD_BOTH_WAYS(PayrollMonthRoadTest);
