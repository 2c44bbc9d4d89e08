// The run dialogs: one frame per variable (an aggregate with its total),
// the file's checks by kind, the values taken only on OK, and the sales
// export's options with their checks.
#include "fileio/WExpVar.h"
#include "fileio/ui/WExportDlg.h"

#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

// The order is fixed, as the tests reach variables and frames by index: 0 is the plain number, 1
// the aggregate with its total, 2 the text.
TWExpVarCompPtr threeVars() {
  TWExpVarCompPtr c = ReadExpVarsText({});
  TWExpVar* plain = c->ExpVars()->Add();
  plain->Desc = QStringLiteral("plain");
  plain->NumValue = 3;
  TWExpVar* agg = c->ExpVars()->Add();
  agg->Desc = QStringLiteral("agg");
  agg->IsAgg = true;
  agg->NumValue = 5;
  agg->AggValue = 50;
  TWExpVar* text = c->ExpVars()->Add();
  text->Desc = QStringLiteral("text");
  text->DataType = evdText;
  text->StrValue = QStringLiteral("t");
  return c;
}

}  // namespace

TEST(WExportDlg, EachVariableHasItsFrame) {
  TWExpVarCompPtr vars = threeVars();
  auto* d = Create<TWExportDlg>(nullptr);
  // Prepared without being shown, so the frames can be read directly. The dialog gets a bare
  // pointer to the variables, which stay owned by the test and outlive it.
  d->Prepare(ekDBF, QStringLiteral("bank"), vars.get(), {});
  EXPECT_EQ(d->Caption(), u8("صدور اطلاعات به فايل DBF"));
  EXPECT_EQ(d->lbl_ExpDef->Caption(), u8("روش صدور: bank"));
  const auto frames = d->VarFrames();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0]->Name(), QStringLiteral("FRM1"));
  EXPECT_EQ(frames[0]->lbl_Value->Caption(), u8("مقدار متغير: "));
  // An edit that a variable does not use is null rather than hidden, so code that reaches into a
  // frame must know the kind of its variable.
  EXPECT_EQ(frames[0]->edt_AggValue, nullptr);
  EXPECT_EQ(frames[1]->lbl_Value->Caption(), u8("مقدار جاري: "));
  ASSERT_NE(frames[1]->edt_AggValue, nullptr);
  EXPECT_GT(frames[1]->Height(), frames[0]->Height());
  EXPECT_NE(frames[2]->edt_StrValue, nullptr);
  d->Free();
}

TEST(WExportDlg, TheFileIsCheckedByKindAndValuesTakenOnOK) {
  const QString missing = testkit::tempDir() + QStringLiteral("/nothere.dbf");
  // A file left by an earlier run would let the second OK pass and the not-found message would
  // never come.
  QFile::remove(missing);
  TWExpVarCompPtr vars = threeVars();
  QString path;
  {
    ModalSteps steps;
    // The queue follows the dialog through two refusals: OK with an empty path, the message
    // answered, OK with a path that does not exist, the message answered, then cancel. A refused
    // OK leaves the dialog open, which is why each refusal is followed by a further step.
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); })
        .Answer(mrOk)
        .Then([&](TCustomForm* f) {
          auto* d = static_cast<TWExportDlg*>(f);
          d->edt_FilePath->SetText(missing);
          // Typed so that the cancel has an edit to drop: the variable must still hold 3
          // afterwards, not 8.
          d->VarFrames()[0]->edt_NumValue->SetAsFloat(8);
          f->SetModalResult(mrOk);
        })
        .Answer(mrOk)
        .Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    EXPECT_FALSE(TWExportDlg::Execute(ekDBF, QStringLiteral("m"), vars.get(), path));
    EXPECT_EQ(steps.Messages, (QStringList{u8(SNoFilePath), u8(SFileNotFound).arg(missing)}));
  }
  EXPECT_DOUBLE_EQ(vars->ExpVars()->Items(0)->NumValue, 3);  // cancelled: as it was

  // A text file need not exist; the edits go back into the variables.
  const QString newText = testkit::tempDir() + QStringLiteral("/new.txt");
  // Removed first so that the path surely names no file when OK is pressed; no answer to a message
  // is queued for this run.
  QFile::remove(newText);
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    auto* d = static_cast<TWExportDlg*>(f);
    d->edt_FilePath->SetText(newText);
    d->VarFrames()[1]->edt_NumValue->SetAsFloat(6);
    d->VarFrames()[1]->edt_AggValue->SetAsFloat(60);
    d->VarFrames()[2]->edt_StrValue->SetText(QStringLiteral("u"));
    f->SetModalResult(mrOk);
  });
  // The same variables as in the cancelled run are used again, now to show that OK does write the
  // number, the total and the text back.
  ASSERT_TRUE(TWExportDlg::Execute(ekText, QStringLiteral("m"), vars.get(), path));
  EXPECT_EQ(path, newText);
  EXPECT_DOUBLE_EQ(vars->ExpVars()->Items(1)->NumValue, 6);
  EXPECT_DOUBLE_EQ(vars->ExpVars()->Items(1)->AggValue, 60);
  EXPECT_EQ(vars->ExpVars()->Items(2)->StrValue, QStringLiteral("u"));
}

TEST(WExportDlg, ATextRunAsksBeforeAnExistingFileIsReplaced) {
  const QString existing = testkit::tempDir() + QStringLiteral("/old.txt");
  {
    // The inner block closes the file before any dialog looks at it.
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kept");
  }
  TWExpVarCompPtr vars = threeVars();
  const struct {
    TExpFileMode Mode;
    int Kind;
    // Every mrNo in the list makes the loop below queue one more OK, so the list must end with an
    // answer that closes the dialog.
    QList<TModalResult> Answers;  // to the question, in order
    bool Ok;
    int Questions;
  } cases[] = {
      {TExpFileMode::Replace, ekText, {mrNo, mrYes}, true, 2},  // No keeps the dialog open
      {TExpFileMode::Append, ekText, {}, true, 0},
      {TExpFileMode::Replace, ekDBF, {}, true, 0},
  };
  for (const auto& c : cases) {
    // The path goes in already filled, so the step can press OK without typing one.
    QString path = existing;
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    // For {mrNo, mrYes} the queue becomes OK, No, OK, Yes: the question is asked twice and the run
    // is accepted on the second time.
    for (TModalResult a : c.Answers) {
      steps.Answer(a);
      if (a == mrNo)
        steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    }
    EXPECT_EQ(TWExportDlg::Execute(c.Kind, QStringLiteral("m"), vars.get(), path, c.Mode), c.Ok);
    EXPECT_EQ(steps.Messages.size(), c.Questions);
    // Messages is empty in the cases without a question, so its first item may be read only here.
    if (c.Questions) {
      EXPECT_EQ(steps.Messages[0], u8(SReplaceTextFile).arg(existing));
    }
  }
}

TEST(SalesExportDlg, OptionsAreCheckedAndReturned) {
  // An empty file that exists is enough for the path check, which leaves the options as the one
  // thing that can be refused.
  const QString mdb = testkit::tempDir() + QStringLiteral("/exists.mdb");
  {
    QFile f(mdb);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const struct {
    const char* Name;
    bool SumLTP;
    double LTP;
    bool Parent;
    int Level;
    // The text also decides the expected result: a case with a message must return false, one
    // without must return true.
    const char* Message;  // empty: accepted
  } cases[] = {
      {"level 25", false, 0, true, 25, SMatLevelRange},
      {"level 0", false, 0, true, 0, SMatLevelRange},
      {"aggregation without a threshold", true, 0, false, 2, SNoLTPValue},
      {"accepted", true, 1000000, true, 3, ""},
  };
  for (const auto& c : cases) {
    TWExpVarCompPtr vars = ReadExpVarsText({});
    QString path = mdb;
    TTTMSOptions o;
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = static_cast<TSalesExportDlg*>(f);
      d->cb_SumLTP->SetChecked(c.SumLTP);
      d->edt_LTPValue->SetAsFloat(c.LTP);
      d->cb_ExportParentMats->SetChecked(c.Parent);
      d->edt_MatLevel->SetAsInteger(c.Level);
      f->SetModalResult(mrOk);
    });
    // A refused case needs two more steps, one to answer the message and one to cancel the dialog
    // that stays open behind it.
    if (*c.Message)
      steps.Answer(mrOk).Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    const bool ok = TSalesExportDlg::Execute(ekSales, QStringLiteral("ttms"), vars.get(), path, o);
    EXPECT_EQ(ok, !*c.Message) << c.Name;
    if (*c.Message)
      EXPECT_EQ(steps.Messages, QStringList{u8(c.Message)}) << c.Name;
    else {
      // The expected values repeat the accepted row of the table, so a second accepted case with
      // other values would need its own.
      EXPECT_TRUE(o.SumLTP && o.ExportParentMats) << c.Name;
      EXPECT_DOUBLE_EQ(o.LTPValue, 1000000);
      EXPECT_EQ(o.MatLevel, 3);
    }
  }
  // The cost export without aggregation: the option is off and cannot be set.
  auto* d = Create<TSalesExportDlg>(nullptr);
  // No variables are passed here. SetOptions comes after Prepare and asks for aggregation, to show
  // that the kind overrules the option handed in.
  d->Prepare(ekCostNoAgg, QStringLiteral("cost"), nullptr, mdb);
  TTTMSOptions on;
  on.SumLTP = true;
  d->SetOptions(on);
  EXPECT_FALSE(d->Options().SumLTP);
  EXPECT_FALSE(d->cb_SumLTP->Enabled());
  EXPECT_FALSE(d->cb_ExportParentMats->Visible());
  d->Free();
}

// The totalling dialog's checks, then the file totalled by buyer under the
// typed goods name and the closing message.
TEST(SumTTMSDlg, TheDialogChecksThenTheFileIsTotalled) {
  const QString file = testkit::tempDir() + QStringLiteral("/sum.mdb");
  // Create must start from no file, not from the result of an earlier run.
  QFile::remove(file);
  const TMdbTableSpec table{QStringLiteral("Foroush_Detail"), {}};
  // The rows below are filled by position: 1 is the goods name, 3 to 16 are the fourteen text
  // columns, 17 is Sarjam and 18 is Price. A column added in between shifts these numbers.
  std::vector<TMdbColumn> cols = {
      {"Radif", TMdbType::Long, 0}, {"KalaKhadamatName", TMdbType::Text, 100}, {"KalaCode", TMdbType::Text, 20}};
  for (const char* c : {"BargashtType", "HCKharidarTypeCode", "KharidarPostCode", "KharidarPerCityCode", "KharidarTell",
                        "KharidarAddress", "KharidarName", "KharidarLastNameSherkatName", "KharidarEconomicNO",
                        "KharidarNationalCode", "HCKharidarType1Code", "KharidarHozeh", "StateCode", "CityCode"})
    cols.push_back({QString::fromLatin1(c), TMdbType::Text, 50});
  cols.push_back({"Sarjam", TMdbType::Bool, 0});
  for (const char* c : {"Price", "MaliatArzeshAfzoodeh", "AvarezArzeshAfzoodeh"})
    cols.push_back({QString::fromLatin1(c), TMdbType::Double, 0});
  TMdbFile::Create(file, {{table.Name, cols}});
  {
    // The writer lives in its own block, so that it is gone before the totalling opens the same
    // file.
    TMdbFile f(file, TMdbFile::TMode::Write);
    TMdbRow r(qsizetype(cols.size()));
    r[1] = QStringLiteral("a");
    r[17] = false;
    r[18] = 5.0;
    // The same row twice: one buyer and one goods name, so the two prices of 5 must end as one row
    // of 10.
    f.AppendRows(table.Name, {r, r});
  }
  ModalSteps steps;
  steps
      .Then([](TCustomForm* f) {
        auto* d = static_cast<TSumTTMSDlg*>(f);
        d->rg_SumMode->SetItemIndex(1);
        // The handler is called by hand, so the check that follows does not depend on whether
        // setting the index fires it.
        d->rg_SumMode->OnClick(d->rg_SumMode);
        EXPECT_TRUE(d->edt_MatName->Enabled());
        f->SetModalResult(mrOk);
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) {
        // The quotes in the name show that it reaches the file as typed, whatever way it is
        // written.
        static_cast<TSumTTMSDlg*>(f)->edt_MatName->SetText(QString::fromUtf8("کالای \"ویژه\""));
        f->SetModalResult(mrOk);
      })
      .Answer(mrOk);
  ASSERT_TRUE(SumSalesTTMSFile(file));
  EXPECT_EQ(steps.Messages, (QStringList{u8("نام کالا (سرجمع) تعيين نشده است."), u8(SSumTTMSDone)}));
  const std::vector<TMdbRow> rows = TMdbFile(file).Rows(table.Name);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][1].toString(), QString::fromUtf8("کالای \"ویژه\""));
  EXPECT_DOUBLE_EQ(rows[0][18].toDouble(), 10);
}
