// What leaves the detail list, on both backends, in process and over
// vivur-server: its print to a PDF file read back with pdftotext, its grid
// exported to a workbook read back by openpyxl; and the pickers that lead
// into it: the tree dialog's select-by-list button and the code edits'
// ellipsis buttons of the parameter page.
#include "ListsFixture.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "client/Settings.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBoundBtns.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/ui/DesktopServices.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/GridToExcel.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/PrnTemplate.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

namespace {

#define NEED_OPENPYXL() VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl")

class ListOutput : public Lists {
 protected:
  void TearDown() override {
    SetCodePickers({});
    Lists::TearDown();
  }
  // A column set of the detail list's kind: the report's title (variable
  // 300) in the header, the code and the name in the rows.
  int columnSet() {
    RegisterZpdMetaDataClasses();
    TDataSetDef* dsd = DetBaseDD_DM->dsd_DetList;
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    for (double w : {60.0, 90.0})
      md->AppendColumn()->SetWidth(w);
    auto row = [&](const char* band, TZpdMetaDataBandType type) {
      TZpdRow* r = md->Rows()->Add();
      for (int i = 0; i < md->Cols()->Count(); ++i)
        r->Cells()->Add();
      r->SetBandName(QString::fromLatin1(band));
      r->SetBandType(type);
      r->SetHeight(6);
      return r;
    };
    TZpdRow* hdr = row("HdrBand", btHdr);
    hdr->Cell(1)->SetCellContentKind(ckVField);
    hdr->Cell(1)->SetContentId(300);
    hdr->Cell(1)->SetDataSetDef(dsd);
    TZpdRow* det = row("DetailBand", btSubDet);
    const char* fields[] = {"det_Code", "det_Name"};
    for (int i = 0; i < 2; ++i) {
      det->Cell(i)->SetCellContentKind(ckField);
      det->Cell(i)->SetDataSetDef(dsd);
      det->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
    }
    const QString text = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    return StoreColumnSet(*conn, DetListKind, "TSimpleTemplate", text);
  }
  static QString norm(const QString& s) { return s.normalized(QString::NormalizationForm_KC); }
};

TEST_P(ListOutput, TheDetailListPrintsItsTitleAndNamesToPdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  app->GetSettings()->SetUserMDDef(DetListKind, columnSet(), false);
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  auto* t = Create<TDetListPrnTmpl>(nullptr);
  struct Free {
    TPrnTemplate* t;
    ~Free() {
      t->Free();
      SetPrnPageAnalyzer({});
    }
  } free{t};
  t->Params->DetMode = 1;
  t->ApplyParams();
  const QString pdf = testkit::tempDir() + QStringLiteral("/detlist.pdf");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  // Compared without spaces: pdftotext breaks some Persian words apart and
  // mirrors the brackets and signs around numbers.
  auto bare = [](QString s) { return norm(s.remove(QRegularExpression(QStringLiteral("\\s")))); };
  const QString text = bare(cupsqueue::PdfPageTexts(pdf).join(QString()));
  EXPECT_TRUE(text.contains(bare(u("فهرست تفصيليهاي عملياتي")))) << text.toStdString();
  // The operational rows in code order; groups are left out.
  int at = -1;
  for (const char* name : {"علي", "O'Neil", "شرکت الف", "سهم"}) {
    const int next = int(text.indexOf(bare(u(name))));
    EXPECT_GT(next, at) << name << "\n" << text.toStdString();
    at = next;
  }
  EXPECT_FALSE(text.contains(bare(u("شرکتها"))));
  EXPECT_FALSE(text.contains(bare(u("ديگر"))));
}

TEST_P(ListOutput, TheDetailListGoesToAWorkbookRowForRow) {
  NEED_OPENPYXL();
  QStringList opened;
  SetExcelExportFolder(testkit::tempDir());
  SetOpenUrlHook([&](const QUrl& url) {
    opened << url.toLocalFile();
    return true;
  });
  struct Unhook {
    ~Unhook() { SetOpenUrlHook({}); }
  } unhook;
  TDetListCDSFrame* f = detList([](TDetListParams&) {});
  const QStringList shown = names(f, "det_Name");
  ASSERT_EQ(shown.size(), 6);
  f->btn_Excel->Click();
  ASSERT_EQ(opened.size(), 1);
  const QJsonObject book = sheettest::ReadWorkbook(opened[0]);
  const QJsonObject sheet = book[QStringLiteral("sheets")].toArray()[0].toObject();
  // Titles in row 2, then one row per detail, then the footer.
  EXPECT_EQ(sheet[QStringLiteral("max_row")].toInt(), 2 + shown.size() + 1);
  QStringList values;
  const QJsonObject cells = sheet[QStringLiteral("cells")].toObject();
  for (auto it = cells.begin(); it != cells.end(); ++it)
    values << it.value().toObject()[QStringLiteral("value")].toVariant().toString();
  for (const QString& name : shown)
    EXPECT_TRUE(values.contains(name)) << name.toStdString();
}

// The detail picker's select-by-list button opens the list as a picker
// (operational details in mode 1) and jumps the tree to the chosen row; the
// one-class dialog and the account dialog have no such button.
TEST_P(ListOutput, TheTreePickerChoosesThroughTheList) {
  InstallAccountPickers();
  {
  ModalSteps steps;
  steps
      .Then([](TCustomForm* f) {
        auto* dlg = dynamic_cast<TSelectDetByTreeDlg*>(f);
        ASSERT_TRUE(dlg);
        TToolButton* b = dlg->TreeFrame()->btn_SelectByList;
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->Visible());
        EXPECT_EQ(b->Hint(), u("انتخاب از فهرست تفصيليها"));
        b->Click();
      })
      .Then([](TCustomForm* f) {
        auto* dlg = dynamic_cast<TDetListDlg*>(f);
        ASSERT_TRUE(dlg);
        EXPECT_EQ(dlg->ContentFrame->cb_DetMode->ItemIndex(), 1);
        dlg->ContentFrame->edt_SrchStr->SetText(u("شرکت الف"));
        f->SetModalResult(mrOk);
      })
      .Then([](TCustomForm* f) {
        auto* host = dynamic_cast<TFloatChildForm*>(f);
        ASSERT_TRUE(host);
        auto* list = dynamic_cast<TDetListCDSFrame*>(host->Frame);
        ASSERT_TRUE(list);
        quint16 k = 13;
        list->FrameKeyDown(k, 0);
      })
      // The tree again, at the list's choice; the user then takes another.
      .Then([this](TCustomForm* f) {
        auto* dlg = dynamic_cast<TSelectDetByTreeDlg*>(f);
        ASSERT_TRUE(dlg);
        TItemNode* n = dlg->TreeFrame()->SelectedNode();
        ASSERT_TRUE(n);
        EXPECT_EQ(n->Code, detCode(firmA));
        dlg->TreeFrame()->JumpToCode(detCode(reza), false);
        dlg->btn_OK->Click();
      });
  QString code;
  int key = -1;
  ASSERT_TRUE(SelectDetByTree(1, -1, code, key));
  EXPECT_EQ(code, detCode(reza));
  EXPECT_EQ(key, reza);
  }
  for (const bool filtered : {true, false}) {
    ModalSteps hidden;
    hidden.Then([](TCustomForm* f) {
      auto* dlg = dynamic_cast<TSelectByTreeDlg*>(f);
      ASSERT_TRUE(dlg);
      EXPECT_FALSE(dlg->TreeFrame()->btn_SelectByList->Visible());
      f->SetModalResult(mrCancel);
    });
    QString none;
    int k = -1;
    EXPECT_FALSE(filtered ? SelectFilteredDet(0, 1, -1, k, none) : SelectAccByTree(0, -1, none, k));
  }
}

// The parameter page's code edits open the code pickers and take their
// choice.
TEST_P(ListOutput, TheCodeEditsPickFromTheTrees) {
  InstallAccountPickers();
  auto* dlg = Create<TDetListDlg>(nullptr);
  struct Free {
    TDetListDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  TDLDetParamsFrame& c = *dlg->ContentFrame;
  for (TZfdCodeEdit* e : {c.edt_DetStCode, c.edt_DetEndCode, c.edt_DetCodePat}) {
    SCOPED_TRACE(e->Name().toStdString());
    ASSERT_TRUE(e->EllipsisBtn()->Exists());
    e->SetCode(QStringLiteral("03"));
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* tree = dynamic_cast<TSelectDetByTreeDlg*>(f);
      ASSERT_TRUE(tree);
      // The picker starts at the edit's code.
      ASSERT_TRUE(tree->TreeFrame()->SelectedNode());
      EXPECT_EQ(tree->TreeFrame()->SelectedNode()->Code, QStringLiteral("03"));
      tree->TreeFrame()->JumpToCode(detCode(firmA), false);
      tree->btn_OK->Click();
    });
    e->EllipsisBtn()->Click();
    EXPECT_EQ(e->GetCode(), detCode(firmA));
  }
}

}  // namespace

VIVUR_ACC_ROADS(ListOutput);
