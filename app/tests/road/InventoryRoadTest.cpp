// The inventory road on a fresh data folder and over vivur-server, as far
// as the base lists take it: after the login the user opens the warehouses, the receipt
// sheet kinds and the goods posting patterns from the main window's menu,
// adds a row to each in its dialog, saves, and reads it back in the list;
// then prints the warehouses to PDF, which shows the list's Persian
// captions and the warehouse typed. The batch list opens from the menu
// through its dialog, and a batch typed in its dialog is listed as new.
// A shipped issue kind is picked for a new issue sheet, which opens
// writable with the new sheet's title; its automatic batch choice refuses
// a sheet without a batch-based line. From Settings, the sales centre
// page's box opens the centre tree at its root, whose centre list stands
// on its shipped form, and, for "//", the centre search by name on its
// shipped form, both empty on a new system. The centre tree opens from the
// menu, a centre is added in its list and Alt+F12's summary shows it; the
// centre list then lists it. The goods sets open from the menu; a set is
// made there, named and saved in its editor, and listed. The counterparty
// rules open empty and the line description rules with the rules a new
// system ships, each under Persian titles; the line rules print to PDF.
#include "accounting/accounts/ui/UnitsCDSFrame.h"
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBImage.h"
#include "controls/ZfdLabel.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/ICInfoDlg.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/base/ui/InvBatchReportCDSFrame.h"
#include "inventory/base/ui/InvCenterListCDSFrame.h"
#include "inventory/base/ui/InvCenterTreeCDSFrame.h"
#include "inventory/base/ui/InvCenterTreeFrame.h"
#include "inventory/base/ui/InvDescRulesCDSFrame.h"
#include "inventory/base/ui/InvOtherArtKindsDlg.h"
#include "inventory/base/ui/MatAmountFormulaDlgs.h"
#include "inventory/base/ui/MatFinPatsCDSFrame.h"
#include "inventory/base/ui/MatImageCDSFrame.h"
#include "inventory/base/ui/MatInfoDlg.h"
#include "inventory/base/ui/MatListCDSFrame.h"
#include "inventory/base/ui/MatReplCDSFrame.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "inventory/base/ui/MatTreeCDSFrame.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/MatTreePrn.h"
#include "inventory/base/ui/SelectInvCenterByNameFrame.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/documents/ui/ExtInvArtCDSFrame.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtEAR.h"
#include "inventory/documents/ui/InvArtMatSetCopier.h"
#include "inventory/documents/ui/InvAutoBatchCDSFrame.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "inventory/documents/ui/RcvInvArtCDSFrame.h"
#include "inventory/documents/ui/RcvInvArtsDD_DM.h"
#include "inventory/documents/ui/XferInvArtCDSFrame.h"
#include "inventory/documents/ui/XferInvArtsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/InputSim.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/main/MainForm.h"
#include "ui/main/settings/AccSettingsDlg.h"
#include "ui/main/settings/usfSalesPages.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

namespace {

// A fixture for sheets, lists and dialogs driven through the main window. Frames that stand in the
// main window are fetched with Screen; frameIn is for those held inside a modal window, where the
// test gets just the window in its answer. addByDialog turns the row returned by AddByDialog into
// yes or no, for steps that don't need the row's cells.
class InventoryRoadTest : public road::TRoadBothWaysTest {
 protected:
  // The frame of a kind that a modal window holds.
  template <class Frame>
  static Frame* frameIn(QWidget* window) {
    // The first frame of the asked type wins and null means the window holds none, so a caller
    // must test the result before using it; both uses below report a failure and cancel the
    // window.
    for (QWidget* w : window->findChildren<QWidget*>())
      if (auto* f = dynamic_cast<Frame*>(w))
        return f;
    return nullptr;
  }
  bool addByDialog(TZfdDBGrid* grid, const char* nameField, const QString& name) {
    // AddByDialog hands back the cells of the new row, so an empty list means the row was not
    // found in the grid after the dialog.
    return !AddByDialog(grid, nameField, name).isEmpty();
  }
  static QStringList rowShowing(TZfdDBGrid* grid, const QString& text) { return RowShowing(grid, text); }
};

// One long walk in which later steps lean on earlier ones: the warehouse made first is the one the
// import file names by its code, and the receipt kind made here is among those offered for the new
// receipt sheet. The steps can't be reordered freely.
TEST_P(InventoryRoadTest, ANewCompanyDefinesItsWarehousesKindsAndPatterns) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  // Drops the messages left by the login, so that later checks of TakeSaid see just what their own
  // step said.
  TakeSaid();

  const QString stockName = QString::fromUtf8("انبار مرکزي");
  ROAD_STEP("warehouses: a new warehouse");
  Choose(QStringLiteral("mi_Stocks"));
  auto* stocks = Screen<TStocksCDSFrame>("TStocksCDSFrame");
  ASSERT_NE(stocks, nullptr) << "the warehouses did not open";
  // A title that still begins with the field prefix is a raw field name, which means the column
  // was given no caption of its own.
  for (const QString& title : GridTitles(stocks->dbg_Stocks))
    EXPECT_FALSE(title.startsWith(QStringLiteral("st_"))) << title.toStdString();
  ASSERT_TRUE(addByDialog(stocks->dbg_Stocks, "st_Name", stockName));
  // This looks for a whole cell equal to "1", not for the digit inside a cell: a row numbered 10
  // would not pass. The import step further down relies on this number.
  EXPECT_TRUE(rowShowing(stocks->dbg_Stocks, stockName).contains(QStringLiteral("1")))
      << "the first warehouse is not numbered 1: " << rowShowing(stocks->dbg_Stocks, stockName).join(' ').toStdString();

  if (Section("warehouses: printed to PDF")) {
    // Printing needs the test print queue. Without it the section is reported as left out on
    // stderr and the test goes on, instead of failing on a machine that has no queue.
    if (!cupsqueue::Ready()) {
      std::fprintf(stderr, "[road] left out: the warehouses' print (no test print queue)\n");
    } else {
      const QString pdf = Folder() + QStringLiteral("/stocks.pdf");
      // The chooser stands in for the file question and returns the fixed path. It holds pdf by
      // reference, so it must be in place before the print starts and gone before pdf leaves
      // scope.
      SetPrintFileChooser([&](const QString&, const QString&, const QString&, const QString&) { return pdf; });
      bool asked = false;
      // The answer has to be waiting before Ctrl+P is pressed, because the key brings up a modal
      // window and the test's own code can't act until that window has closed.
      Answer([&](TCustomForm* f) {
        asked = true;
        auto* d = dynamic_cast<TZpdPrintDlg*>(f);
        // A wrong window is reported and then cancelled rather than left open, so the modal run
        // ends and the test can go on to its other checks. The other answers that test for a
        // window's type follow the same pattern.
        if (!d) {
          ADD_FAILURE() << "not the print dialog: " << f->ClassInfo()->Name.toStdString();
          return f->SetModalResult(mrCancel);
        }
        EXPECT_EQ(d->Caption(), QString::fromUtf8(SStocksPrintTitle));
        PrintToFile(d->PrnSetupFrame, d->btn_Print);
      });
      // Ctrl+P goes to the control that has the focus, so the warehouse grid is focused first.
      Focus(stocks->dbg_Stocks);
      Press(Qt::Key_P, Qt::ControlModifier);
      // Takes the chooser away before this block ends; it refers to the local path and would
      // otherwise outlive it.
      SetPrintFileChooser({});
      EXPECT_TRUE(asked) << "Ctrl+P opened no print dialog";
      TakeSaid();
      // Fatal, since reading the page texts below makes no sense without the file.
      ASSERT_TRUE(QFileInfo::exists(pdf)) << "no PDF was written";
      // Text read from a PDF can hold Arabic presentation forms and different spacing.
      // Compatibility normalisation folds those forms to the plain letters and the blanks are
      // removed, so "صفحه 1" is compared as "صفحه1". Both the page text and the expected text go
      // through this, or they would not meet.
      const auto same = [](const QString& t) {
        return SameLetters(t).normalized(QString::NormalizationForm_KC).remove(QLatin1Char(' '));
      };
      const QString text = same(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
      // The report's title, the warehouse typed under the list's captions,
      // and the page's own texts: the company, the page number.
      for (const QString& s :
           {QString::fromUtf8("انبارها"), QString::fromUtf8("انبار مرکزي"), QString::fromUtf8("كد انبار"),
            QString::fromUtf8("نام انبار"), SystemName(), QString::fromUtf8("صفحه 1")})
        EXPECT_TRUE(text.contains(same(s))) << s.toStdString() << "\n" << text.toStdString();
    }
  }

  ROAD_STEP("receipt sheet kinds: a new kind");
  Choose(QStringLiteral("mi_InvArtKindsRcv"));
  auto* kinds = Screen<TInvArtKindsRepCDSFrame>("TInvArtKindsRepCDSFrame");
  ASSERT_NE(kinds, nullptr) << "the receipt sheet kinds did not open";
  ASSERT_NE(kinds->GetMstGrid(), nullptr);
  const QString kindName = QString::fromUtf8("رسيد خريد داخلي");
  // A new kind's transaction kinds and counterparties are the user's to
  // tick (the first of each), its default the first it allows.
  QString firstTransKind;
  // The callback fills what the dialog needs beyond the name. It returns nothing, which lets it
  // use the fatal checks: a failed one leaves the callback, not the whole test.
  const QStringList kindRow = AddByDialog(kinds->GetMstGrid(), "iak_Name", kindName, [&](TCustomForm* dlg) {
    for (const char* field : {"iak_TransKinds", "iak_OppKinds"}) {
      TZfdCheckListBox* list = nullptr;
      // The two check lists are told apart by the field they are bound to, and hidden ones are
      // passed over, so a list standing on a page that isn't shown doesn't count.
      for (QWidget* w : dlg->findChildren<QWidget*>())
        if (auto* l = dynamic_cast<TZfdCheckListBox*>(w); l && l->isVisible() && l->FieldName() == QLatin1String(field))
          list = l;
      ASSERT_NE(list, nullptr) << field << " is not shown";
      ASSERT_GT(list->Items()->Count(), 0) << field;
      Action(QStringLiteral("ticking ") + list->Items()->Strings(0));
      // The index is set to the first entry so that Space acts on it. Space toggles, so the check
      // below also relies on the entry starting unticked.
      list->SetItemIndex(0);
      Focus(list);
      Press(Qt::Key_Space);
      EXPECT_TRUE(list->Checked(0)) << field;
      // The text of the ticked transaction kind is kept because the listed row must show it later.
      // The default is typed as position 0, so the row is expected to show this same first text.
      if (QLatin1String(field) == QLatin1String("iak_TransKinds"))
        firstTransKind = list->Items()->Strings(0);
    }
    // Its position in the list, which the edit shows by its caption.
    EXPECT_TRUE(TypeIntoField(dlg, "iak_DefaultTransKind", QStringLiteral("0")));
  });
  EXPECT_FALSE(kindRow.isEmpty()) << "the new kind is not listed";
  EXPECT_TRUE(SameLetters(kindRow.join(QLatin1Char(' '))).contains(SameLetters(firstTransKind)))
      << kindRow.join(' ').toStdString();
  // Three shipped receipt kinds and the one just added make 4. A count of 3 would mean that the
  // typed name went into an existing row, which the search by name above could not tell apart.
  EXPECT_EQ(kinds->DynCDS->RecordCount(), 4) << "a kind was renamed rather than added";

  ROAD_STEP("posting patterns: a new pattern");
  Choose(QStringLiteral("mi_MatFinPats"));
  auto* pats = Screen<TMatFinPatsCDSFrame>("TMatFinPatsCDSFrame");
  ASSERT_NE(pats, nullptr) << "the posting patterns did not open";
  const QString patName = QString::fromUtf8("کالاي تجاري");
  ASSERT_TRUE(addByDialog(pats->dbg_Pats, "mfp_Name", patName));
  EXPECT_TRUE(rowShowing(pats->dbg_Pats, patName).contains(QStringLiteral("1")))
      << rowShowing(pats->dbg_Pats, patName).join(' ').toStdString();

  ROAD_STEP("batches: the list through its dialog, a new batch");
  bool asked = false;
  // The answer is set before the menu entry is chosen, because the list's dialog comes up during
  // Choose. The flag stays false if the list opens directly, which the check after Choose reports.
  AnswerWithOK("the batch list's dialog", asked);
  Choose(QStringLiteral("mi_InvBatches"));
  EXPECT_TRUE(asked) << "the batch list opened without its dialog";
  auto* batches = Screen<TInvBatchReportCDSFrame>("TInvBatchReportCDSFrame");
  ASSERT_NE(batches, nullptr) << "the batch list did not open";
  for (const QString& title : GridTitles(batches->dbg_Batches))
    EXPECT_FALSE(title.startsWith(QStringLiteral("ib_"))) << title.toStdString();
  const QString batchName = QString::fromUtf8("بچ بهاره");
  // Registered before the keys below, one of which brings up the batch dialog. If the name can't
  // be typed, the fields the dialog does show are printed, which tells a renamed field from a
  // missing dialog.
  Answer([&](TCustomForm* dlg) {
    EXPECT_TRUE(TypeIntoField(dlg, "ib_Date", QStringLiteral("1405/01/15")));
    EXPECT_TRUE(TypeIntoField(dlg, "ib_Name", batchName)) << ShownFields(dlg).join(' ').toStdString();
    ConfirmDialog(dlg);
  });
  Focus(batches->dbg_Batches);
  Press(Qt::Key_Insert);
  Press(Qt::Key_Return, Qt::ShiftModifier);
  // The focus is put back on the grid after the dialog, so that the save and refresh keys reach
  // the list. Saving comes before F5, so the row looked up afterwards is the saved one.
  Focus(batches->dbg_Batches);
  Press(Qt::Key_S, Qt::ControlModifier);
  Press(Qt::Key_F5);
  // Messages are taken before the row is looked up, so a refused save shows its own text and not
  // just a missing row.
  const QStringList said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  const QStringList row = rowShowing(batches->dbg_Batches, batchName);
  EXPECT_TRUE(row.contains(QStringLiteral("1")) && row.contains(QString::fromUtf8("جديد")))
      << "the first batch is not numbered 1 and new: " << row.join(' ').toStdString();

  ROAD_STEP("issue sheets: a new sheet of a shipped kind from the menu");
  bool picked = false;
  int kindKey = 0;
  // The picker's choice comes back through kindKey and is compared with the kind stored in the new
  // sheet, which proves that the picked kind, and not some default, was handed on.
  AnswerFirstInPicker(QStringLiteral("iak_Key"), picked, &kindKey);
  Choose(QStringLiteral("mi_NewInvExtArt_Custom"));
  EXPECT_TRUE(picked) << "no kind picker";
  auto* sheet = Screen<TExtInvArtCDSFrame>("TExtInvArtCDSFrame");
  ASSERT_NE(sheet, nullptr) << "the new issue sheet did not open";
  EXPECT_EQ(sheet->Caption(), QString::fromUtf8(SExtInvArtCaption) + QString::fromUtf8(" (جديد)"));
  EXPECT_TRUE(sheet->InvArtParams().IsNewArt());
  EXPECT_FALSE(sheet->IsReadOnly());
  EXPECT_EQ(sheet->DynCDS->FieldByName(QStringLiteral("iart_InvArtKindKey"))->AsInteger(), kindKey)
      << "the picked kind";
  // The sheet stands on its shipped form: the form's title above the
  // editor's own parts.
  bool titled = false;
  for (QWidget* w : sheet->findChildren<QWidget*>())
    if (auto* l = dynamic_cast<TZfdLabel*>(w); l && l->Name() == QLatin1String("lbl_Title") && l->isVisible())
      titled = SameLetters(l->FixCap()) == SameLetters(QString::fromUtf8(SExtInvArtCaption));
  EXPECT_TRUE(titled) << "the issue sheet shows no shipped form";
  // The automatic batch choice is in the sheet's menu; without a line of
  // batch-based goods it refuses before anything opens.
  ASSERT_NE(sheet->mi_AutoBatch, nullptr);
  EXPECT_TRUE(sheet->mi_AutoBatch->Visible());
  QString refused;
  // The command is expected to refuse by throwing to its caller. If it throws nothing, the text
  // stays empty and the comparison below fails; another type of exception isn't caught here and
  // fails the test by itself.
  try {
    sheet->mi_AutoBatch->Click();
  } catch (const Exception& e) {
    refused = e.Message;
  }
  EXPECT_EQ(refused, QString::fromUtf8(SAutoBatchNotBatchBased));
  // So is the specific-identification assistant, without a line of such
  // goods.
  ASSERT_NE(sheet->mi_AutoSpDetPRK, nullptr);
  EXPECT_TRUE(sheet->mi_AutoSpDetPRK->Visible());
  EXPECT_EQ(sheet->mi_AutoSpDetPRK->Caption(), QString::fromUtf8("تعيين خودکار مرجع شناسايي ويژه"));
  // Emptied so that a second command which throws nothing is compared as an empty text and not as
  // the first command's message.
  refused.clear();
  try {
    sheet->mi_AutoSpDetPRK->Click();
  } catch (const Exception& e) {
    refused = e.Message;
  }
  EXPECT_EQ(refused, QString::fromUtf8(SSpDetNotSpDet));
  // Both refusals must leave the sheet as it was: no line has been added by either command.
  EXPECT_EQ(sheet->InHandTransesCDS()->RecordCount(), 0);
  EXPECT_TRUE(sheet->CancelUpdates(true));
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("receipt and transfer sheets: new sheets from the menu on their shipped forms");
  // The receipt kind made above, picked from the receipt kinds; the one
  // transfer kind without a picker.
  const auto onShippedForm = [](TBaseInvArtCDSFrame* f, const char* caption) {
    EXPECT_EQ(f->Caption(), QString::fromUtf8(caption) + QString::fromUtf8(" (جديد)"));
    EXPECT_TRUE(f->InvArtParams().IsNewArt());
    bool onForm = false;
    for (QWidget* w : f->findChildren<QWidget*>())
      if (auto* l = dynamic_cast<TZfdLabel*>(w); l && l->Name() == QLatin1String("lbl_Title") && l->isVisible())
        onForm = SameLetters(l->FixCap()) == SameLetters(QString::fromUtf8(caption));
    EXPECT_TRUE(onForm) << caption << " shows no shipped form";
  };
  // Still true from the issue kind's picker; without the reset, the check below would pass even if
  // no receipt picker came up.
  picked = false;
  AnswerFirstInPicker(QStringLiteral("iak_Key"), picked, &kindKey);
  Choose(QStringLiteral("mi_NewInvRcv_Custom"));
  EXPECT_TRUE(picked) << "no receipt kind picker";
  auto* receipt = Screen<TRcvInvArtCDSFrame>("TRcvInvArtCDSFrame");
  ASSERT_NE(receipt, nullptr) << "the new receipt sheet did not open";
  onShippedForm(receipt, SRcvInvArtCaption);
  EXPECT_TRUE(receipt->ts_FreeTranses->TabVisible()) << "the receipt's free lines have no page";
  // The new receipt's imports from a request sheet and a temporary
  // receipt open their choice dialogs.
  for (const auto& [item, title] : {std::pair{receipt->mi_ImportInvPreArt, "فراخواني يک برگه درخواست"},
                                    std::pair{receipt->mi_ImportInvQrtArt, "فراخواني يک برگه رسيد موقت"}}) {
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->Enabled()) << title;
    bool shown = false;
    // The caption is copied into the lambda by name because a structured binding can't be captured
    // directly before C++20.
    Answer([&shown, title = title](TCustomForm* f) {
      // Cancelling both dialogs is part of the check: the receipt must still have no lines after
      // the loop.
      shown = f->Caption() == QString::fromUtf8(title);
      f->SetModalResult(mrCancel);
    });
    item->Click();
    Settle();
    EXPECT_TRUE(shown) << title;
  }
  EXPECT_TRUE(receipt->InHandTransesCDS()->IsEmpty());
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("receipt sheets: the exchange file commands of the save and insert menus");
  // An empty sheet is not written; a file line of unknown goods is refused
  // with its code, nothing appended.
  EXPECT_TRUE(ChooseFromDropDown(receipt, QStringLiteral("btn_ApplyUpdates"), QStringLiteral("mi_SaveEAR")));
  EXPECT_EQ(TakeSaid(), QStringList{QString::fromUtf8(SInvEAREmptyArt)});
  {
    const QString file = testkit::tempDir() + QStringLiteral("/road-unknown-goods-vq.xml");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The file names warehouse 1, the one numbered 1 near the start of this test, and one line
    // whose goods code exists nowhere. The header can therefore be taken over while the line must
    // be refused, and the two outcomes are checked apart.
    out.write("<_VQXML Class=\"0\" Stock=\"1\" Desc=\"road\"><_InvTrans Mat=\"ZZ99\" Amount=\"1\"/></_VQXML>");
    // Closed before the import so that the content is written out and the reader finds a complete
    // file.
    out.close();
    // The file question comes first and the confirmation after it, so both answers must be ready
    // before the menu entry is chosen.
    AnswerFile(file);
    bool confirmed = false;
    // The header too: the file's warehouse (the one made above) comes in.
    Answer([&confirmed](TCustomForm* f) {
      auto* d = dynamic_cast<TConfirmImportVQEInvArtDlg*>(f);
      confirmed = d != nullptr;
      // Ticking the box asks for the header as well as the lines; the warehouse and description
      // checks below depend on it. OK is given even for another window, and the flag then reports
      // the mistake.
      if (d)
        d->cb_ImportInvArtInf->SetChecked(true);
      f->SetModalResult(mrOk);
    });
    EXPECT_TRUE(ChooseFromDropDown(receipt, QStringLiteral("btn_DetInsert"), QStringLiteral("mi_ImportVQEInvArt")));
    EXPECT_TRUE(confirmed) << "no import confirmation";
    const QStringList said = TakeSaid();
    // Fatal, because the next check reads the first message. Exactly one is expected: the file has
    // one bad line, so a second message would mean the line was reported twice or something else
    // failed.
    ASSERT_EQ(said.size(), 1) << said.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(said[0].contains(QString::fromUtf8("كالا با كد ZZ99 يافت نشد."))) << said[0].toStdString();
    // A refused line does not undo the header: no line was added, yet the warehouse is set and the
    // description is "road", as in the file.
    EXPECT_EQ(receipt->InHandTransesCDS()->RecordCount(), 0);
    EXPECT_FALSE(receipt->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->IsNull());
    EXPECT_EQ(receipt->DynCDS->FieldByName(QStringLiteral("art_Desc"))->AsString(), QStringLiteral("road"));
  }
  EXPECT_TRUE(receipt->CancelUpdates(true));

  ROAD_STEP("transfer sheets: a new sheet from the menu on its shipped form");
  Choose(QStringLiteral("mi_NewInvXfer"));
  auto* transfer = Screen<TXferInvArtCDSFrame>("TXferInvArtCDSFrame");
  ASSERT_NE(transfer, nullptr) << "the new transfer sheet did not open";
  onShippedForm(transfer, SXferInvArtCaption);
  // The sheet is given up before its counter grid is read, so the next line relies on the frame
  // outliving CancelUpdates.
  EXPECT_TRUE(transfer->CancelUpdates(true));
  EXPECT_NE(transfer->CounterLinesGrid(), nullptr) << "the transfer shows no counter lines";
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("settings: the centre pickers of the sales centre page");
  Choose(QStringLiteral("mi_SystemSettings"));
  // The settings window isn't modal, so no answer is set for it. Choose returns while it is open,
  // and it is found among the main window's child forms, where the first match is kept.
  TAccSettingsDlg* settings = nullptr;
  for (TCustomForm* f : Window()->ChildForms)
    if (!settings)
      settings = dynamic_cast<TAccSettingsDlg*>(f);
  ASSERT_NE(settings, nullptr) << "the system settings did not open";
  settings->SelectSettingNode(46, 0, 0);
  // The page is looked up by its id after its node has been selected, and then by its type. Either
  // one failing leaves null, which ends the test before the box is used.
  TusfSRevInvCenters* centres = nullptr;
  for (TusfBase* p : settings->Pages())
    if (p->GetPageId() == 46)
      centres = dynamic_cast<TusfSRevInvCenters*>(p);
  ASSERT_NE(centres, nullptr) << "no sales centre page";
  ASSERT_TRUE(centres->Box(4)->EllipsisBtn()->Enabled()) << "the centre box offers no picker";
  // The answers run inside modal windows, so they just note what they saw; the checks come
  // together after both pickers have closed.
  bool treeShown = false, searchShown = false, listOnItsForm = false, searchOnItsForm = false;
  // The shipped form's header of a window: its title, or an edit of the
  // field.
  const auto showsPart = [](QWidget* w, const char* title, const char* field) {
    for (QWidget* c : w->findChildren<QWidget*>()) {
      if (!c->isVisible())
        continue;
      if (auto* l = dynamic_cast<TZfdLabel*>(c); l && title && l->Name() == QLatin1String("lbl_Title"))
        return SameLetters(l->FixCap()) == SameLetters(QString::fromUtf8(title));
      if (auto* e = dynamic_cast<TZfdDBEdit*>(c); e && field && e->FieldName() == QLatin1String(field))
        return true;
    }
    return false;
  };
  // The tree dialog at its root; its edit menu opens the centres of the
  // root in the list over the tree, on the centre dialog's shipped form.
  Answer([&](TCustomForm* f) {
    auto* dlg = dynamic_cast<TSelectInvCenterByTreeDlg*>(f);
    treeShown =
        dlg && dlg->Tree->RootNode() && dlg->Tree->RootNode()->Text().contains(QString::fromUtf8(SInvCenterTreeRoot));
    // The list opens from inside this answer and takes the second one. The tree is cancelled after
    // that, so it stays open underneath while the list is looked at.
    if (dlg)
      dlg->mi_EditClick(nullptr);
    f->SetModalResult(mrCancel);
  });
  Answer([&](TCustomForm* f) {
    // The list and the search stand in a floating window of a general type, so the window is
    // recognised first and then the frame inside it. A wrong type at either level leaves the flags
    // false.
    auto* window = dynamic_cast<TFloatChildForm*>(f);
    auto* list = window ? dynamic_cast<TInvCenterTreeDlgMstCDSFrame*>(window->Frame) : nullptr;
    listOnItsForm = list && showsPart(list, nullptr, "ic_Name");
    f->SetModalResult(mrCancel);
  });
  centres->Box(4)->EllipsisBtn()->Click();
  Answer([&](TCustomForm* f) {
    auto* window = dynamic_cast<TFloatChildForm*>(f);
    auto* search = window ? dynamic_cast<TSelectInvCenterByNameFrame*>(window->Frame) : nullptr;
    searchShown = search && search->lbl_Count->Caption() == QString::fromUtf8("يافتهها: 0");
    searchOnItsForm = search && showsPart(search, "فهرست مراكز مصرف يا تامين كالا و خدمات", nullptr);
    f->SetModalResult(mrCancel);
  });
  // The same button serves both pickers; the text in the box decides. "//" leads to the search by
  // name, while the first click, without it, led to the tree.
  centres->Box(4)->SetText(QStringLiteral("//"));
  centres->Box(4)->EllipsisBtn()->Click();
  EXPECT_TRUE(treeShown) << "the centre tree dialog did not open at its root";
  EXPECT_TRUE(searchShown) << "\"//\" did not open the centre search by name";
  EXPECT_TRUE(listOnItsForm) << "the centre list over the tree shows no shipped form";
  EXPECT_TRUE(searchOnItsForm) << "the centre search shows no shipped form";
  // The search was cancelled, so the typed "//" must still stand in the box; a pick would have
  // replaced it.
  EXPECT_TRUE(centres->Box(4)->GetCleanText() == QStringLiteral("//")) << "a cancelled pick changed the box";
  settings->Close();
  Settle();
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

TEST_P(InventoryRoadTest, ACentreAddedInTheTreeShowsInItsSummaryAndTheList) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("centre tree: a new centre");
  Choose(QStringLiteral("mi_InvCenterTree"));
  auto* tree = Screen<TInvCenterTreeCDSFrame>("TInvCenterTreeCDSFrame");
  ASSERT_NE(tree, nullptr) << "the centre tree did not open";
  for (const QString& title : GridTitles(tree->dbg_Centers))
    EXPECT_FALSE(title.startsWith(QStringLiteral("ic_"))) << title.toStdString();
  const QString name = QString::fromUtf8("انبار مرکزي");
  const QStringList row = AddByDialog(tree->dbg_Centers, "ic_Name", name);
  ASSERT_FALSE(row.isEmpty()) << "the new centre is not listed";
  // The code is given by the system and not typed, so it is read from the new row for use in the
  // summary. Of the cells that start with a digit the longest is taken: from "1", "0001" and the
  // name it would be "0001". On equal length the first one stays.
  QString code;
  for (const QString& cell : row)
    if (!cell.isEmpty() && cell.at(0).isDigit() && cell.size() > code.size())
      code = cell;
  EXPECT_FALSE(code.isEmpty()) << row.join(' ').toStdString();

  ROAD_STEP("centre summary: Alt+F12 on the new centre");
  bool shown = false;
  Answer([&](TCustomForm* f) {
    auto* dlg = dynamic_cast<TICInfoDlg*>(f);
    if (!dlg) {
      ADD_FAILURE() << "not the centre summary: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    shown = true;
    // The summary joins code and name with two blanks, so this also proves that the code found in
    // the row is the centre's whole code and not a part of it.
    EXPECT_EQ(SameLetters(dlg->lbl_Code_Name->Caption()), SameLetters(code + QStringLiteral("  ") + name));
    // A centre just made has no detail account and no use in sheets: the summary must say that it
    // is not set and count 0, rather than leave the labels blank.
    EXPECT_EQ(dlg->lbl_Det_Code_Name->Caption(), QString::fromUtf8(SICInfoNotSet));
    EXPECT_FALSE(dlg->ts_AB->TabVisible());
    EXPECT_EQ(dlg->UsageLabel(QStringLiteral("lbl_InvArtIC"))->Caption(), QStringLiteral("0"));
    f->SetModalResult(mrCancel);
  });
  // The summary is asked for the centre under the cursor, so the tree's list gets the focus before
  // the menu entry is chosen.
  Focus(tree->dbg_Centers);
  Choose(QStringLiteral("mi_ICInfo"));
  EXPECT_TRUE(shown) << "Alt+F12 showed no summary";

  ROAD_STEP("centre list: the new centre listed");
  bool asked = false;
  AnswerWithOK("the centre list's dialog", asked);
  Choose(QStringLiteral("mi_InvCenterList"));
  EXPECT_TRUE(asked) << "the centre list opened without its dialog";
  auto* list = Screen<TInvCenterListCDSFrame>("TInvCenterListCDSFrame");
  ASSERT_NE(list, nullptr) << "the centre list did not open";
  for (const QString& title : GridTitles(list->dbg_List))
    EXPECT_FALSE(title.startsWith(QStringLiteral("ic_"))) << title.toStdString();
  // The name was added through the tree's list and is looked up in another screen, so this shows
  // that the centre was stored and not just held by the first grid.
  EXPECT_FALSE(RowShowing(list->dbg_List, name).isEmpty()) << "the centre list does not show the new centre";
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

TEST_P(InventoryRoadTest, AGoodsSetIsMadeFromTheMenuAndListed) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("goods sets: a new set named and saved in its editor");
  const QString setName = QString::fromUtf8("لوازم اداري");
  bool listShown = false, edited = false;
  QStringList row;
  // The goods sets and their editor are both modal, one inside the other, so the work is nested:
  // this answer drives the list, and the one inside it drives the editor. What the test needs
  // afterwards is carried out through the variables declared above.
  Answer([&](TCustomForm* listWindow) {
    auto* list = frameIn<TMatSetListCDSFrame>(listWindow);
    if (!list) {
      ADD_FAILURE() << "not the goods sets: " << listWindow->ClassInfo()->Name.toStdString();
      return listWindow->SetModalResult(mrCancel);
    }
    listShown = true;
    EXPECT_TRUE(GridRows(list->dbg_SetList).empty()) << "a new system has no goods set";
    // Set just before Insert is pressed, because Insert opens the editor over the list. The inner
    // answer has finished by the time Press returns.
    Answer([&](TCustomForm* editorWindow) {
      auto* editor = frameIn<TMatSetLinesCDSFrame>(editorWindow);
      if (!editor) {
        ADD_FAILURE() << "not the set editor: " << editorWindow->ClassInfo()->Name.toStdString();
        return editorWindow->SetModalResult(mrCancel);
      }
      // A new set starts with a ready name. Checking it first shows that the editor opened on a
      // new set, and that the name found later in the list came from the typing below.
      EXPECT_EQ(editor->DynCDS->GetFieldStr(QStringLiteral("ms_Name")), QString::fromUtf8(SNewMatSetName));
      // The editor stands on its shipped form: its title above the editor's
      // own name edit and lines.
      bool titled = false;
      for (QWidget* w : editor->findChildren<QWidget*>())
        if (auto* l = dynamic_cast<TZfdLabel*>(w); l && l->Name() == QLatin1String("lbl_Title") && l->isVisible())
          titled = SameLetters(l->FixCap()) == SameLetters(QString::fromUtf8("تدوين يك مجموعه كالا"));
      EXPECT_TRUE(titled) << "the set editor shows no shipped form";
      edited = TypeIntoField(editorWindow, "ms_Name", setName);
      Focus(editor->dbg_Lines);
      Press(Qt::Key_F2);
      // The set counts as new until it is stored, so this turning false is the sign that F2 saved
      // it and did not merely end the edit.
      EXPECT_FALSE(editor->IsNewSet()) << "F2 did not save the set";
      editorWindow->close();
      Settle();
    });
    Focus(list->dbg_SetList);
    Press(Qt::Key_Insert);
    // Read while the list window is still open, since its grid goes with it. The row is copied to
    // the outer variable for the check after the menu command.
    row = RowShowing(list->dbg_SetList, setName);
    listWindow->close();
    Settle();
  });
  Choose(QStringLiteral("mi_EditMatSets"));
  EXPECT_TRUE(listShown) << "the goods sets did not open";
  EXPECT_TRUE(edited) << "the new set's name could not be typed";
  EXPECT_FALSE(row.isEmpty()) << "the saved set is not listed";
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("issue sheets: Alt+Insert on a new sheet's lines offers the set to call up");
  bool kindPicked = false;
  AnswerFirstInPicker(QStringLiteral("iak_Key"), kindPicked);
  Choose(QStringLiteral("mi_NewInvExtArt_Custom"));
  auto* sheet = Screen<TExtInvArtCDSFrame>("TExtInvArtCDSFrame");
  ASSERT_NE(sheet, nullptr) << "the new issue sheet did not open";
  // Kept apart so a failure tells whether the dialog was wrong or just the new set was missing
  // from its choices.
  bool setOffered = false, dialogShown = false;
  Answer([&](TCustomForm* f) {
    auto* dlg = dynamic_cast<TInvArtMatSetSelectDlg*>(f);
    dialogShown = dlg && dlg->Caption() == QString::fromUtf8("فراخواني يک مجموعه کالا");
    // The result is gathered over the whole list, so entries after the matching one don't reset
    // it. The names are compared exactly, as both come from the same typed text.
    if (dlg)
      for (int i = 0; i < dlg->cb_Set->Items()->Count(); ++i)
        setOffered = setOffered || dlg->cb_Set->Items()->Strings(i) == setName;
    f->SetModalResult(mrCancel);
  });
  ASSERT_NE(sheet->GetDetGrid(), nullptr);
  // Alt+Insert is meant for the sheet's lines, so their grid is focused first; the null check
  // above comes before this use.
  Focus(sheet->GetDetGrid());
  Press(Qt::Key_Insert, Qt::AltModifier);
  EXPECT_TRUE(dialogShown) << "Alt+Insert opened no goods-set dialog";
  EXPECT_TRUE(setOffered) << "the new set is not offered";
  // Cancelling the dialog must leave the sheet without lines, even though a set was ready to be
  // chosen.
  EXPECT_TRUE(sheet->InHandTransesCDS()->IsEmpty()) << "a cancelled call-up appended lines";
  EXPECT_TRUE(sheet->CancelUpdates(true));
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

TEST_P(InventoryRoadTest, TheDescriptionRulesOpenFromTheMenuAndPrint) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("counterparty rules: an empty list");
  Choose(QStringLiteral("mi_InvArtDescRules"));
  auto* artRules = Screen<TInvArtDescRulesCDSFrame>("TInvArtDescRulesCDSFrame");
  ASSERT_NE(artRules, nullptr) << "the counterparty rules did not open";
  const QStringList artTitles = GridTitles(artRules->dbg_InvArtDescRules);
  EXPECT_TRUE(artTitles.contains(QString::fromUtf8("كلاس برگه انبار"))) << artTitles.join(' ').toStdString();
  for (const QString& title : artTitles)
    EXPECT_FALSE(title.startsWith(QStringLiteral("iadr_"))) << title.toStdString();
  // A new system ships no rules of this sort, in contrast to the line rules below, so the same
  // look at the grid expects opposite results in the two lists.
  EXPECT_TRUE(GridRows(artRules->dbg_InvArtDescRules).empty()) << "a new system has no counterparty rule";

  ROAD_STEP("line description rules: the shipped rules");
  Choose(QStringLiteral("mi_InvTransDescRules"));
  auto* lineRules = Screen<TInvTransDescRulesCDSFrame>("TInvTransDescRulesCDSFrame");
  ASSERT_NE(lineRules, nullptr) << "the line description rules did not open";
  for (const QString& title : GridTitles(lineRules->dbg_InvTransDescRules))
    EXPECT_FALSE(title.startsWith(QStringLiteral("itdr_"))) << title.toStdString();
  const QStringList first = RowShowing(lineRules->dbg_InvTransDescRules, QString::fromUtf8("تحويل به"));
  EXPECT_FALSE(first.isEmpty()) << "the shipped issue rule is not listed";
  Shot(QStringLiteral("line-description-rules"));

  if (Section("line description rules: printed to PDF")) {
    // The action that starts the print is handed over, so that PrintedText can prepare for the
    // print dialog before the keys are pressed and read the file once it is done.
    const QString text = PrintedText(QStringLiteral("line-rules.pdf"), [&] {
      Focus(lineRules->dbg_InvTransDescRules);
      Press(Qt::Key_P, Qt::ControlModifier);
    });
    // Null means there is no printed text to look at, and the checks are skipped. An empty text
    // that isn't null still goes through them and fails, so a blank page doesn't pass.
    if (!text.isNull()) {
      const auto same = [](const QString& t) {
        return SameLetters(t).normalized(QString::NormalizationForm_KC).remove(QLatin1Char(' '));
      };
      // Title, column caption, a value out of a shipped rule and the page number: together they
      // show that the heading, the list's content and the page's own text were printed.
      for (const char* s : {"قوانين شرح رخدادهاي انبار", "شرح رخداد", "برگشت ورود دوره جاري", "صفحه 1"})
        EXPECT_TRUE(same(text).contains(same(QString::fromUtf8(s)))) << s << "\n" << text.toStdString();
    }
  }
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

TEST_P(InventoryRoadTest, TheGoodsListOpensFromTheMenuWithItsDialog) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("goods list: its dialog, then the list");
  bool dialogShown = false;
  Answer([&](TCustomForm* f) {
    auto* dlg = dynamic_cast<TMatListDlg*>(f);
    if (!dlg) {
      ADD_FAILURE() << "not the goods list's dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    // The dialog is judged in one flag: its caption, a filled choice box and five price methods.
    // The order matters, as the parts of the form are read after the caption has matched.
    dialogShown = dlg->Caption() == QString::fromUtf8(SMatListCaption) && dlg->cb_Zfd->Items()->Count() > 0 &&
                  dlg->ContentFrame->clb_PriceMethod->Items()->Count() == 5;
    // OK is given whatever the flag says, so the list still opens and its own checks run.
    f->SetModalResult(mrOk);
  });
  Choose(QStringLiteral("mi_MatList"));
  EXPECT_TRUE(dialogShown) << "the goods list opened without its dialog, shipped form or price methods";
  auto* list = Screen<TMatListCDSFrame>("TMatListCDSFrame");
  ASSERT_NE(list, nullptr) << "the goods list did not open";
  const QStringList titles = GridTitles(list->dbg_List);
  EXPECT_FALSE(titles.isEmpty());
  for (const QString& title : titles)
    EXPECT_FALSE(title.startsWith(QStringLiteral("mat_")) || title.startsWith(QStringLiteral("mst_")))
        << title.toStdString();
  EXPECT_TRUE(GridRows(list->dbg_List).empty()) << "a new system has no goods";
  Shot(QStringLiteral("goods-list"));

  ROAD_STEP("goods list: the repeated bar codes");
  bool barCodesShown = false;
  Answer([&](TCustomForm* f) {
    auto* dlg = dynamic_cast<TMatBarCodeMissingDlg*>(f);
    if (!dlg) {
      ADD_FAILURE() << "not the bar code dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    // OK runs the search with the dialog still up, so the result can be read straight after it.
    // With no goods the result box must have no line; Cancel then closes the dialog.
    dlg->btn_OK->Click();
    barCodesShown = dlg->Caption() == QString::fromUtf8(SMatBarCodesCaption) && dlg->mem_Result->Lines()->Count() == 0;
    f->SetModalResult(mrCancel);
  });
  EXPECT_TRUE(ClickButton(list, QStringLiteral("btn_View"))) << "no bar code button";
  EXPECT_TRUE(barCodesShown) << "the repeated bar codes did not open empty";
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

TEST_P(InventoryRoadTest, TheGoodsTreeOpensFromTheMenuAndPrintsItsTree) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("goods tree: the tree beside the root's list");
  Choose(QStringLiteral("mi_MatTree"));
  auto* tree = Screen<TMatTreeCDSFrame>("TMatTreeCDSFrame");
  ASSERT_NE(tree, nullptr) << "the goods tree did not open";
  EXPECT_EQ(tree->Caption(), QString::fromUtf8("درخت كالاها و خدمات"));
  const QStringList titles = GridTitles(tree->dbg_Mats);
  EXPECT_FALSE(titles.isEmpty());
  for (const QString& title : titles)
    EXPECT_FALSE(title.startsWith(QStringLiteral("mat_"))) << title.toStdString();
  EXPECT_TRUE(GridRows(tree->dbg_Mats).empty()) << "a new system has no goods";
  ASSERT_NE(tree->TreeFrame->RootNode(), nullptr);
  // The item is tested for null first, so a missing item shows as a failed check and not as a
  // crash.
  EXPECT_TRUE(tree->mi_ReplaceUnit &&
              tree->mi_ReplaceUnit->Caption() == QString::fromUtf8("جستجو و جايگزيني در واحد كالا"));
  Shot(QStringLiteral("goods-tree"));

  ROAD_STEP("goods tree: the list's print dialog, then the tree printed");
  bool listDialog = false;
  Answer([&](TCustomForm* f) {
    auto* d = dynamic_cast<TMatTreePrnDlg*>(f);
    // The same dialog class serves both prints and PrintKind tells them apart: 0 for the list
    // printed from its menu item, 1 for the tree printed by Ctrl+P below.
    listDialog = d && d->PrintKind == 0;
    f->SetModalResult(mrCancel);
  });
  tree->mi_PrintList->Click();
  Settle();
  EXPECT_TRUE(listDialog) << "\"چاپ فهرست كالاها\" opened no list print";
  // Asked once, so that the chooser, the answer and the file check agree. Without a queue the
  // dialog is still opened and its kind checked; it is then cancelled instead of printed.
  const bool queue = cupsqueue::Ready();
  if (!queue)
    std::fprintf(stderr, "[road] left out: the goods tree's print to PDF (no test print queue)\n");
  const QString pdf = Folder() + QStringLiteral("/goodstree.pdf");
  if (queue)
    SetPrintFileChooser([&](const QString&, const QString&, const QString&, const QString&) { return pdf; });
  bool treeDialog = false;
  Answer([&](TCustomForm* f) {
    auto* d = dynamic_cast<TMatTreePrnDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the goods print dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    treeDialog = d->PrintKind == 1;
    if (queue)
      PrintToFile(d->PrnSetupFrame, d->btn_Print);
    else
      f->SetModalResult(mrCancel);
  });
  Focus(tree->dbg_Mats);
  Press(Qt::Key_P, Qt::ControlModifier);
  Settle();
  // Cleared after the print whether or not it was set, so the local path isn't referred to after
  // this test.
  SetPrintFileChooser({});
  EXPECT_TRUE(treeDialog) << "Ctrl+P opened no tree print";
  // Messages of the print are dropped here; the file and its text are what decides whether it
  // worked.
  TakeSaid();
  if (queue) {
    ASSERT_TRUE(QFileInfo::exists(pdf)) << "no PDF was written";
    const QString text = SameLetters(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
    EXPECT_TRUE(text.contains(SameLetters(QString::fromUtf8("درخت كالاها")))) << text.toStdString();
  }
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

// A unit, then two goods items made in the goods tree through its goods
// dialog; the second one's information (Alt+F11 on it) given a picture from
// a file and the first as its replacement; both read back when the
// information opens again.
TEST_P(InventoryRoadTest, AGoodsPictureAndAReplacementAreAddedInItsInformation) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  // In a grid: to a column by Tab, then typed into its cell.
  const auto toColumn = [&](TZfdDBGrid* grid, const char* field) {
    // Tab is pressed until the cursor stands in the column, at most 10 times: a column three steps
    // away takes three. No selected field counts as not there yet, and the result is false when
    // the column was not reached.
    for (int i = 0; i < 10 && (!grid->SelectedField() || grid->SelectedField()->FieldName != QLatin1String(field)); ++i)
      Press(Qt::Key_Tab);
    return grid->SelectedField() && grid->SelectedField()->FieldName == QLatin1String(field);
  };
  const auto typeInCell = [&](const QString& text) {
    // The first key opens the cell's editor, which takes the rest.
    Type(text.left(1));
    if (text.size() > 1)
      Type(text.mid(1));
  };

  ROAD_STEP("units: the unit goods are counted in");
  Choose(QStringLiteral("mi_Units"));
  auto* units = Screen<TAccUnitsCDSFrame>("TAccUnitsCDSFrame");
  ASSERT_NE(units, nullptr) << "the units did not open";
  // A new row in the grid, its name typed in its column, saved.
  Focus(units->dbg_List);
  Press(Qt::Key_Insert);
  toColumn(units->dbg_List, "ut_Name");
  // The goods below choose this unit by the same name, so it has to be saved before they are made.
  typeInCell(QString::fromUtf8("عدد"));
  // The fraction digits from their list: its first entry, no digits.
  toColumn(units->dbg_List, "ut_FracCount");
  // F2 opens the cell's list, Down moves to the first entry and Return takes it. The unit is then
  // saved and read again, as with the batches.
  Press(Qt::Key_F2);
  Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  Press(Qt::Key_S, Qt::ControlModifier);
  Press(Qt::Key_F5);
  {
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  }
  ASSERT_FALSE(RowShowing(units->dbg_List, QString::fromUtf8("عدد")).isEmpty()) << "the unit is not listed";
  units->window()->close();
  Settle();

  ROAD_STEP("goods tree: two goods items");
  Choose(QStringLiteral("mi_MatTree"));
  auto* tree = Screen<TMatTreeCDSFrame>("TMatTreeCDSFrame");
  ASSERT_NE(tree, nullptr) << "the goods tree did not open";
  const QString spare = QString::fromUtf8("مهره يدکي"), bolt = QString::fromUtf8("پيچ");
  // Filled in the order of the loop below: codes[0] is the spare nut, codes[1] the bolt. The
  // replacement step relies on this order.
  QStringList codes;
  for (const QString& name : {spare, bolt}) {
    bool opened = false;
    Answer([&](TCustomForm* dlg) {
      opened = true;
      EXPECT_TRUE(TypeIntoField(dlg, "mat_Name", name)) << ShownFields(dlg).join(' ').toStdString();
      // The item is made without a subgroup, and its unit is picked from the units, where the one
      // saved above must be on offer.
      EXPECT_TRUE(ChooseInField(dlg, "mat_CDC", QString::fromUtf8("فاقد زيرگروه")));
      EXPECT_TRUE(ChooseInField(dlg, "mat_UnitName", QString::fromUtf8("عدد")));
      // The stock limits start at zero: nothing to type for them.
      ConfirmDialog(dlg);
    });
    Focus(tree->dbg_Mats);
    Press(Qt::Key_Insert);
    EXPECT_TRUE(opened) << "Insert opened no dialog";
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    const QStringList row = RowShowing(tree->dbg_Mats, name);
    ASSERT_FALSE(row.isEmpty()) << name.toStdString() << " is not listed";
    QString code;
    // The same rule as for the centre's code: the longest cell that starts with a digit is taken
    // as the code the system gave.
    for (const QString& cell : row)
      if (!cell.isEmpty() && cell.at(0).isDigit() && cell.size() > code.size())
        code = cell;
    codes << code;
  }
  // The replacement is entered by codes[0], so the list must be complete before it is used.
  ASSERT_EQ(codes.size(), 2);

  ROAD_STEP("goods information: a picture from a file and a replacement");
  const QString picture = Folder() + QStringLiteral("/bolt.png");
  {
    // A small plain picture made on the spot, so the test needs no file of its own. Its content
    // doesn't matter later; just its presence is checked.
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture));
  }
  bool shown = false;
  Answer([&](TCustomForm* f) {
    auto* d = dynamic_cast<TMatInfoDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the goods information: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    shown = true;
    EXPECT_TRUE(SameLetters(d->lbl_Code_Name->Caption()).contains(SameLetters(bolt)));
    // The tab is made active and the events are let through before its frame is looked at; the
    // null check after it keeps a missing frame from ending in a crash.
    d->pc_Info->SetActivePage(d->ts_MatImage);
    Settle();
    if (!d->ImageFrame) {
      ADD_FAILURE() << "the picture tab shows no picture";
      return f->SetModalResult(mrCancel);
    }
    // The picture's menu reads a file through the chooser.
    AnswerFile(picture);
    // No right click is made here, so the picture's menu is built and brought up to date by hand
    // before its item is run.
    d->ImageFrame->img_Main->CreateImageMenu();
    d->ImageFrame->img_Main->UpdateImageMenu();
    d->ImageFrame->img_Main->ImageMenuClick(d->ImageFrame->img_Main->ImageMenuItem(1));
    Settle();
    // The tab's own OK confirms the picture. It is pressed before turning to the replacements, so
    // the two changes are stored separately.
    inputsim::MouseClick(d->ImageFrame->btn_OK);
    Settle();
    d->pc_Info->SetActivePage(d->ts_MatRepl);
    Settle();
    if (!d->ReplFrame) {
      ADD_FAILURE() << "the replacements tab shows no list";
      return f->SetModalResult(mrCancel);
    }
    Focus(d->ReplFrame->dbg_Repl);
    Press(Qt::Key_Insert);
    Focus(d->ReplFrame->dbg_Repl);
    EXPECT_TRUE(toColumn(d->ReplFrame->dbg_Repl, "nmtrp_MatCode"));
    // The replacement is typed by the first item's code; the row is then looked for by that item's
    // name, which shows that the code was resolved to the right goods.
    typeInCell(codes[0]);
    Press(Qt::Key_Return);
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(RowShowing(d->ReplFrame->dbg_Repl, spare).isEmpty()) << "the replacement is not listed";
    // Cancel just closes the window. The picture was confirmed by its own button and the
    // replacement by Ctrl+S, so both must still be there when the information is opened again.
    f->SetModalResult(mrCancel);
  });
  Focus(tree->dbg_Mats);
  Choose(QStringLiteral("mi_MatInfo"));
  EXPECT_TRUE(shown) << "Alt+F11 showed no goods information";
  {
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  }

  ROAD_STEP("goods information: the picture and the replacement read back");
  bool readBack = false;
  Answer([&](TCustomForm* f) {
    auto* d = dynamic_cast<TMatInfoDlg*>(f);
    // Another window is cancelled without a message here; the flag stays false and the check after
    // the command reports it.
    if (!d)
      return f->SetModalResult(mrCancel);
    readBack = true;
    d->pc_Info->SetActivePage(d->ts_MatImage);
    Settle();
    // This is a newly opened dialog, so a picture in it must have been read from storage and not
    // left over from the first one.
    EXPECT_TRUE(d->ImageFrame && !d->ImageFrame->img_Main->Picture().isNull()) << "the picture was not kept";
    d->pc_Info->SetActivePage(d->ts_MatRepl);
    Settle();
    EXPECT_TRUE(d->ReplFrame && !RowShowing(d->ReplFrame->dbg_Repl, spare).isEmpty()) << "the replacement was not kept";
    f->SetModalResult(mrCancel);
  });
  Focus(tree->dbg_Mats);
  Choose(QStringLiteral("mi_MatInfo"));
  EXPECT_TRUE(readBack);
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

TEST_P(InventoryRoadTest, TheOtherKindsAndTheAmountFormulasOpenFromTheMenu) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("other sheet kinds: the transfer kind numbered by warehouse, with price change");
  bool asked = false;
  Answer([&](TCustomForm* f) {
    asked = true;
    auto* d = dynamic_cast<TInvOtherArtKindsDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the other kinds' dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    EXPECT_EQ(d->Caption(), QString::fromUtf8(SInvOtherArtKindsCaption));
    EXPECT_EQ(d->cb_Kind->Items()->Count(), 6);
    // Setting the index in code is followed by a call of the change handler, so that the dialog
    // fills its fields for the transfer kind as after a user's choice. The default kind and the
    // check box below are handled the same way.
    d->cb_Kind->SetItemIndex(3);
    d->cb_KindChange(d->cb_Kind);
    EXPECT_EQ(d->cb_DefaultTransKind->Items()->Count(), 2);
    // The second of the two choices; the reopened dialog must show index 1 again.
    d->cb_DefaultTransKind->SetItemIndex(1);
    d->cb_DefaultTransKind->OnChange(d->cb_DefaultTransKind);
    d->cb_NumberByStock->SetChecked(true);
    d->cb_NumberByStock->OnClick(d->cb_NumberByStock);
    d->edt_DefaultSeries->SetAsInteger(1);
    d->btn_OK->Click();
  });
  Choose(QStringLiteral("mi_InvOtherArtKinds"));
  EXPECT_TRUE(asked) << "the other kinds' dialog did not open";
  ROAD_STEP("other sheet kinds: opened again, the transfer kind reads back");
  Answer([&](TCustomForm* f) {
    auto* d = dynamic_cast<TInvOtherArtKindsDlg*>(f);
    if (!d)
      return f->SetModalResult(mrCancel);
    // The kind has to be chosen again before reading, because the fields show the settings of the
    // kind selected in the box.
    d->cb_Kind->SetItemIndex(3);
    d->cb_KindChange(d->cb_Kind);
    EXPECT_EQ(d->cb_DefaultTransKind->ItemIndex(), 1);
    EXPECT_TRUE(d->cb_NumberByStock->Checked());
    // Left by Cancel, so reading the settings back can't write them a second time.
    d->btn_Cancel->Click();
  });
  Choose(QStringLiteral("mi_InvOtherArtKinds"));

  ROAD_STEP("amount formulas: the definitions' tree");
  Choose(QStringLiteral("mi_DefMatAmountFormulas"));
  // This window isn't modal and is looked for among the application's top-level windows. Hidden
  // ones are passed over, so one that was made but not shown counts as not opened.
  TMatAmountFormulaTreeDlg* tree = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = dynamic_cast<TMatAmountFormulaTreeDlg*>(w); t && w->isVisible())
      tree = t;
  ASSERT_NE(tree, nullptr) << "the amount formulas did not open";
  EXPECT_EQ(tree->Caption(), QString::fromUtf8(SMAFTreeCaption));
  EXPECT_TRUE(tree->btn_Preview->Visible());
  EXPECT_FALSE(tree->btn_ModifyName->Visible());
  Shot(QStringLiteral("amount-formulas"));
  tree->Close();
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

// The tests above are parameterised and need this to be run at all: once on a data folder and once
// over the server. A new test in this class is covered without a further line.
ROAD_BOTH_WAYS(InventoryRoadTest);
