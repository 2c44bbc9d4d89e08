// The accounting editor: lines into totals and back on the server under the
// voucher's edit lock and read back, the partial-lines view, the protected
// lines (read-only fields, refused edits and deletes), and Ctrl+P / Ctrl+Q
// printing exactly the shown voucher.
#include "AccEditorFixture.h"
#include "ArtColumnSet.h"

#include "accounting/vouchers/ui/ArtKDM.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "accounting/vouchers/ui/ArtPrnTmpl.h"
#include "client/AccHU.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <QFileInfo>

namespace {

// Adds a row count on the server and a menu-driven conversion to the editor fixture, so the tests
// can compare what the editor shows with what the database holds.
class AccUpdateArtFrame : public AccEditorTest {
 protected:
  // The condition is appended after an "and", so one containing "or" must bring its own
  // parentheses, or it would also count lines of other vouchers.
  int count(const char* where, int key) {
    return number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and ") + QString::fromLatin1(where),
                  {DbValue(key)});
  }
  // Opens the menu and clicks a conversion item; the confirmation is
  // answered Yes.
  QStringList convert(TMenuItem* item) {
    // The popup handler sets which items are enabled, so it runs before the check and the click.
    // An exception from the click passes through to the caller; otherwise the messages shown are
    // returned, so the confirmation text can be compared.
    editor->menu_Totalize->DoPopup();
    EXPECT_TRUE(item->Enabled()) << item->Name().toStdString();
    ModalSteps steps;
    steps.Answer(mrYes);
    item->Click();
    return steps.Messages;
  }
};

// Two debits (100 and 200) and two credits (120 and 180) balance at 300. The test takes them
// through a refused conversion, the credit side alone, the partial view, back again, all lines, a
// single total, a failing request and a missing right; each stage starts from the state the one
// before left.
TEST_P(AccUpdateArtFrame, CreditLinesGoToTotalsAndBackUnderTheEditLock) {
  const int key = art(1);
  line(key, 1024, cash, 100, QStringLiteral("d1"));
  line(key, 2048, cash, 200, QStringLiteral("d2"));
  line(key, 3072, capital, -120, QStringLiteral("c1"));
  line(key, 4096, capital, -180, QStringLiteral("c2"));
  open(key);
  editor->menu_Totalize->DoPopup();
  EXPECT_TRUE(editor->mi_TotalizeArt_Cre->Enabled());
  EXPECT_FALSE(editor->mi_UntotalizeTrans->Enabled()) << "the current line is no total";

  // Another session holds the voucher: the lock's message, nothing sent.
  {
    // Only the switch of session ends with the block. The lock stays with the second session until
    // its own EndArtEdit below.
    TActMngr::TUseApp use(*second());
    TActMngr::StartArtEdit(key);
  }
  try {
    convert(editor->mi_TotalizeArt_Cre);
    ADD_FAILURE() << "converted a voucher another session edits";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.message().startsWith(u(SArtLocked))) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(second()->GetUserInf().Name)) << "the holder is named";
  }
  // The refusal must come before anything is converted: the server still has no total for this
  // voucher.
  EXPECT_EQ(count("tr_TotalState <> 0", key), 0);
  {
    TActMngr::TUseApp use(*second());
    TActMngr::EndArtEdit(key);
  }

  // The credit side only (ACC 2): one total of 300 over the two lines.
  EXPECT_EQ(convert(editor->mi_TotalizeArt_Cre), QStringList{FormatV(u(SAccConfirmTotalize), u(SAccTotalizeScopeCre))});
  // 120 + 180 = 300 rials, kept in ten-thousandths: 3000000. The two credit lines stay in the
  // table and point to the total through tr_ParentKey, while the debit lines are untouched.
  EXPECT_EQ(count("tr_TotalState <> 0 and tr_Cre = 3000000", key), 1);
  EXPECT_EQ(count("tr_ParentKey is not null and tr_Cre > 0", key), 2);
  EXPECT_EQ(count("tr_ParentKey is not null and tr_Deb > 0", key), 0);
  EXPECT_TRUE(lockFreeFor(second(), key)) << "the lock is released";
  EXPECT_FALSE(editor->ShowPartials);
  // The total carries the description of its first line, c1, so three rows are shown and c2 is not
  // among them.
  EXPECT_EQ(shownDescs(), (QStringList{QStringLiteral("d1"), QStringLiteral("d2"), QStringLiteral("c1")}))
      << "the total stands for its lines";
  // The total is the last row. LineTotalizedState gives 1 on a total and, in the partial view
  // further down, 2 on a line that belongs to one.
  rows()->Last();
  EXPECT_EQ(editor->LineTotalizedState(), 1);
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_TotalizedState"))->AsInteger(), 1);

  // The partial view shows the credit lines again, and only while viewing.
  editor->mi_UntotalizeView->Click();
  EXPECT_TRUE(editor->ShowPartials);
  // This condition drops the totals themselves and keeps ordinary and partial lines alike: two
  // debits and two credits, four rows.
  EXPECT_EQ(editor->LinesWhere(), QStringLiteral("(tr_ArtKey = :art_Key) AND tr_TotalState = 0"));
  EXPECT_EQ(shownDescs().size(), 4);
  rows()->Last();
  EXPECT_EQ(editor->LineTotalizedState(), 2);
  editor->menu_Totalize->DoPopup();
  EXPECT_TRUE(editor->mi_UntotalizeView->Checked());
  EXPECT_TRUE(editor->mi_UntotalizeView->Enabled());
  // While the voucher is being edited neither the view nor the totals may change. The edit has to
  // end before the next convert, which expects its menu item enabled.
  editor->StartEdit();
  editor->menu_Totalize->DoPopup();
  EXPECT_FALSE(editor->mi_UntotalizeView->Enabled());
  EXPECT_FALSE(editor->mi_TotalizeArt->Enabled());
  editor->EndEdit();

  // Back from totals: every line stands on its own, the totals view again.
  EXPECT_EQ(convert(editor->mi_UntotalizeArt), QStringList{FormatV(u(SAccConfirmUntotalize), u(SAccTotalizeScopeAll))});
  // Neither totals nor links to a parent may remain; a leftover link would hide its line in the
  // totals view, which must now show all four.
  EXPECT_EQ(count("(tr_TotalState <> 0 or tr_ParentKey is not null)", key), 0);
  EXPECT_FALSE(editor->ShowPartials);
  EXPECT_EQ(shownDescs().size(), 4);

  // All lines to totals, then the current total line alone back.
  convert(editor->mi_TotalizeArt);
  // One total for each side: debits and credits are never summed into the same line.
  EXPECT_EQ(count("tr_TotalState <> 0", key), 2);
  // The command works on the current line. In the totals view c1 can only be the credit total, as
  // the line it got its description from is hidden there; the state check below confirms it.
  ASSERT_TRUE(rows()->Locate(QStringLiteral("tr_Desc"), QStringLiteral("c1")));
  ASSERT_EQ(editor->LineTotalizedState(), 1);
  editor->menu_Totalize->DoPopup();
  EXPECT_TRUE(editor->mi_UntotalizeTrans->Enabled());
  EXPECT_EQ(convert(editor->mi_UntotalizeTrans), QStringList{u(SAccConfirmUntotalizeTrans)});
  // Only the credit total is dissolved; the debit total keeps its lines.
  EXPECT_EQ(count("tr_TotalState <> 0 and tr_Deb > 0", key), 1);
  EXPECT_EQ(count("tr_TotalState <> 0 and tr_Cre > 0", key), 0);
  EXPECT_TRUE(lockFreeFor(second(), key));

  // A failing request releases the lock and leaves the voucher unread.
  conn->execute(QStringLiteral("update _Transes set tr_TotalState = 1 where tr_ArtKey = ? and tr_Cre > 0 and "
                               "tr_Desc = 'c1'"),
                {DbValue(key)});
  // The line was made a total directly in the database, which the open editor has not read. Its
  // menu therefore still offers the conversion, and the failure comes only after the lock was
  // taken.
  EXPECT_THROW(convert(editor->mi_TotalizeArt_Cre), Exception) << "the credit side is already a total";
  EXPECT_TRUE(lockFreeFor(second(), key));

  // Without 286 the partial view is not given.
  withoutFacilities({FacShowPartials});
  // open() frees the former editor and creates a new one, so the withdrawn right counts from the
  // start: the partial view is asked for but not given.
  EXPECT_FALSE(open(key, true)->ShowPartials);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    editor->menu_Totalize->DoPopup();
    // The refusal is shown as a message first and then ends the click with a silent EAbort, so
    // both the answer and the exception are expected.
    EXPECT_THROW(editor->mi_UntotalizeView->Click(), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(app->GetNoRightText(FacShowPartials))) << "the refusal names the facility";
  }
  EXPECT_FALSE(editor->ShowPartials);
}

// One voucher holds a line of each kind, and each is checked for its refusals and its read-only
// fields. Later parts delete within an edit and open a line's source documents.
TEST_P(AccUpdateArtFrame, ProtectedLinesKeepTheirAccountAndAmountsAndCannotBeDeleted) {
  const int key = art(1);
  // A voucher with art_OwnerSW 1, whose key the moved-in line carries in tr_AuxArtKey.
  conn->execute(
      QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW) "
                     "values (9, 9, '2024-03-01 00:00:00.000', 1, 1, 1)"));
  const int receipt = number(QStringLiteral("select max(art_Key) from _Arts"));
  line(key, 1024, cash, 100, QStringLiteral("ordinary"));
  line(key, 2048, cash, 50, QStringLiteral("moved"), {{"tr_OwnerSW", DbValue(1)}, {"tr_AuxArtKey", DbValue(receipt)}});
  line(key, 3072, cash, 40, QStringLiteral("cost"), {{"tr_CostArtKey", DbValue(77)}});
  // The key of the total is kept because the partial line must name it in tr_ParentKey; this link
  // is what marks that line as partial.
  const int total = line(key, 4096, capital, -190, QStringLiteral("total"), {{"tr_TotalState", DbValue(1)}});
  line(key, 0, capital, -190, QStringLiteral("partial"), {{"tr_ParentKey", DbValue(total)}});
  const QString swName = app->GetSWName(1);
  // partials selects the view in which the line can be found: a total is missing from the partial
  // view and its partial line from the totals view. The three flags stand for field groups that
  // are locked separately; a cost line, for example, locks account and amounts but leaves unit and
  // due fields open.
  struct Case {
    const char* desc;
    bool partials;
    QString editRefusal, deleteRefusal;  // empty: allowed
    bool accRO, unitRO, dueRO;
  } cases[] = {
      {"ordinary", false, {}, {}, false, false, false},
      {"total", false, u(SAccLineTotalNoEdit), u(SAccLineTotalNoDelete), true, true, false},
      {"partial", true, u(SAccLinePartialNoEdit), u(SAccLinePartialNoDelete), true, true, false},
      {"moved", false, FormatV(u(SAccLineMovedNoEdit), swName), FormatV(u(SAccLineMovedNoDelete), swName), true, true,
       true},
      {"cost", false, u(SAccLineCostNoEdit), u(SAccLineCostNoDelete), true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desc);
    // The editor is reopened only when the view changes. The rows before "partial" share one
    // editor, "partial" gets its own and the rest share a third.
    if (!editor || editor->ShowPartials != c.partials)
      open(key, c.partials);
    ASSERT_TRUE(rows()->Locate(QStringLiteral("tr_Desc"), QString::fromLatin1(c.desc)));
    // EAbort is caught ahead of Exception, so a silent stop reads as "<silent>" and cannot be
    // taken for a refusal with a text or for an allowed action.
    auto refusal = [](const std::function<void()>& f) {
      try {
        f();
      } catch (const EAbort&) {
        return QStringLiteral("<silent>");
      } catch (const Exception& e) {
        return e.message();
      }
      return QString();
    };
    EXPECT_EQ(refusal([&] { editor->CheckLineEditable(1); }), c.editRefusal);
    EXPECT_EQ(refusal([&] { editor->CheckLineEditable(0); }), QString()) << "a description edit is free";
    // An ordinary line passes the protection check and reaches the usual question. Answering No
    // ends in a silent abort, so the line is still there for the later parts. For protected lines
    // no answer is queued, as the refusal comes before the question.
    if (c.deleteRefusal.isEmpty()) {
      ModalSteps steps;
      steps.Answer(mrNo);
      EXPECT_EQ(refusal([&] { editor->TransCDSBeforeDelete(rows()); }), QStringLiteral("<silent>"))
          << "the common question follows";
    } else {
      EXPECT_EQ(refusal([&] { editor->TransCDSBeforeDelete(rows()); }), c.deleteRefusal);
    }
    // ReadOnly belongs to the field, not to the row, so the editor must set it anew whenever the
    // current line changes; the Locate above is what triggers that here.
    for (const char* f : {"tr_AccCode", "tr_AccName", "tr_Deb", "tr_Cre", "tr_Curr", "tr_CurrAmount"})
      EXPECT_EQ(rows()->FieldByName(QString::fromLatin1(f))->ReadOnly, c.accRO) << f;
    for (const char* f : {"tr_Unit", "tr_UnitAmount"})
      EXPECT_EQ(rows()->FieldByName(QString::fromLatin1(f))->ReadOnly, c.unitRO) << f;
    for (const char* f : {"tr_DueNum", "tr_DueDate"})
      EXPECT_EQ(rows()->FieldByName(QString::fromLatin1(f))->ReadOnly, c.dueRO) << f;
  }

  // While editing, the delete of a moved-in line is refused and keeps it.
  open(key);
  editor->StartEdit();
  ASSERT_TRUE(editor->Editing());
  ASSERT_TRUE(rows()->Locate(QStringLiteral("tr_Desc"), QStringLiteral("moved")));
  EXPECT_THROW(rows()->Delete(), Exception);
  // Four of the five lines are shown: ordinary, moved, cost and total. The partial line is hidden
  // behind its total.
  EXPECT_EQ(rows()->RecordCount(), 4);
  EXPECT_EQ(rows()->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("moved"));
  editor->EndEdit();

  // The source document and the cost sheet of a line.
  open(key);
  auto refusal = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  };
  ASSERT_TRUE(rows()->Locate(QStringLiteral("tr_Desc"), QStringLiteral("ordinary")));
  EXPECT_EQ(refusal([&] { editor->btn_DetViewClick(nullptr); }), u(SAccLineNotMoved));
  EXPECT_EQ(refusal([&] { editor->mi_ViewCostArtClick(nullptr); }), u(SAccLineNoCostArt));
  std::vector<std::pair<int, int>> opened;
  // OpenCostArt is static and outlives this test, and the function captures a local vector by
  // reference, so it must be reset before the test ends. The reset also sets up the last check,
  // where the menu item must be off.
  TAccUpdateArtFrame::OpenCostArt = [&](int sheet, int dept) { opened.emplace_back(sheet, dept); };
  ASSERT_TRUE(rows()->Locate(QStringLiteral("tr_Desc"), QStringLiteral("cost")));
  editor->DetViewMenu->DoPopup();
  EXPECT_TRUE(editor->mi_ViewCostArt->Enabled());
  editor->mi_ViewCostArtClick(nullptr);
  TAccUpdateArtFrame::OpenCostArt = nullptr;
  // 77 is the line's tr_CostArtKey; the department passed along is the user's own.
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{77, userDept()}}));
  editor->DetViewMenu->DoPopup();
  EXPECT_FALSE(editor->mi_ViewCostArt->Enabled()) << "no cost subsystem: the command is off";
}

// Ctrl+P and Ctrl+Q print to a PDF file through the print dialog; pdftotext
// shows the shown voucher's rows and none of the other voucher's.
TEST_P(AccUpdateArtFrame, CtrlPAndCtrlQPrintExactlyThisVoucher) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  InitAccDDIds();
  // The other voucher has the same date and department as the printed one, so neither could keep
  // its lines out of the print; only the number and key differ.
  const int other = art(1);
  line(other, 1024, cash, 70, QStringLiteral("سطر ديگر"));
  line(other, 2048, capital, -70, QStringLiteral("سطر ديگر"));
  const int key = art(2, 0);  // a draft prints too
  line(key, 1024, cash, 100, QStringLiteral("خريد كالا"));
  line(key, 2048, capital, -100, QStringLiteral("آورده شريك"));
  // tr_AccName is included because the account name is searched for in the printed text below,
  // along with the descriptions.
  const QStringList lineFields = {QStringLiteral("tr_AccName"), QStringLiteral("tr_Desc"), QStringLiteral("tr_Deb"),
                                  QStringLiteral("tr_Cre")};
  // Each key prints through its own template, so both templates need a column set for the user
  // before the editor prints.
  app->GetSettings()->SetUserMDDef(AccDDId(ArtPrnTmplDDIdSlot),
                                   InsertArtColumnSet(*conn, AccDDId(ArtPrnTmplDDIdSlot), ArtMD_DD_DM->dsd_Art,
                                                      ArtMD_DD_DM->dsd_Transes, lineFields),
                                   false);
  app->GetSettings()->SetUserMDDef(AccDDId(ArtKDMPrnTmplDDIdSlot),
                                   InsertArtColumnSet(*conn, AccDDId(ArtKDMPrnTmplDDIdSlot), ArtKDM_DD_DM->dsd_Art,
                                                      ArtKDM_DD_DM->dsd_Transes, lineFields),
                                   false);
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  open(key);
  for (const quint16 letter : {quint16('P'), quint16('Q')}) {
    SCOPED_TRACE(letter == 'P' ? "Ctrl+P" : "Ctrl+Q");
    const QString pdf = testkit::tempDir() + QStringLiteral("/voucher-%1.pdf").arg(QChar(letter));
    // A file left by an earlier run would satisfy the existence check even if nothing was printed.
    QFile::remove(pdf);
    // The chooser captures pdf by reference, which lives for one round only: it is set anew in
    // each round and cleared after the loop.
    SetPrintFileChooser([&](const QString&, const QString&, const QString&, const QString&) { return pdf; });
    QString dialogClass;
    {
      ModalSteps steps;
      steps.Then([&](TCustomForm* f) {
        auto* d = dynamic_cast<TArtPrnDlg*>(f);
        // If another window comes up, such as an error message, its text is reported and the
        // window cancelled, so the test fails with a reason instead of waiting in the modal loop.
        if (!d) {
          auto* m = dynamic_cast<TMessageForm*>(f);
          ADD_FAILURE() << "not the print dialog: " << (m ? m->Message->GetText() : f->GetText()).toStdString();
          f->SetModalResult(mrCancel);
          return;
        }
        dialogClass = d->ClassName();
        TPrinterSetupFrame* p = d->PrnSetupFrame;
        // The printer is chosen first, then printing to a file, then Browse asks the chooser for
        // the path. The handlers are called by hand, so the dialog has taken in each choice before
        // the next step.
        p->cb_Printers->SetItemIndex(int(p->cb_Printers->Items()->IndexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER"))));
        p->cb_PrintersChange(p->cb_Printers);
        p->cb_PrintToFile->SetChecked(true);
        p->cb_PrintToFileClick(p->cb_PrintToFile);
        p->btn_BrowseClick(nullptr);
        d->btn_Print->Click();
      });
      quint16 k = letter;
      // The key is passed by reference, and 0 afterwards means that the editor has handled it.
      editor->FrameKeyDown(k, TShiftState(1u << ssCtrl));
      EXPECT_EQ(k, 0);
    }
    EXPECT_EQ(editor->PrintKDM, letter == 'Q');
    // The Ctrl+Q dialog also passes the cast to TArtPrnDlg above, so only its class name tells the
    // two apart.
    EXPECT_EQ(dialogClass, letter == 'Q' ? QStringLiteral("TArtKDMPrnDlg") : QStringLiteral("TArtPrnDlg"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // Text extracted from a PDF may hold Arabic letters in their presentation forms. NFKC folds
    // these into the plain letters; the searched strings are normalized too, so both sides compare
    // alike.
    const QString text = cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')).normalized(QString::NormalizationForm_KC);
    for (const char* s : {"خريد كالا", "آورده شريك", "صندوق"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(s).normalized(QString::NormalizationForm_KC))) << s << "\n"
                                                                                                 << text.toStdString();
    EXPECT_FALSE(text.contains(QString::fromUtf8("سطر ديگر").normalized(QString::NormalizationForm_KC)));
  }
  SetPrintFileChooser({});
  SetPrnPageAnalyzer({});
}

}  // namespace

// Without this instantiation the TEST_P cases of the class would not run.
VIVUR_ACC_ROADS(AccUpdateArtFrame);
