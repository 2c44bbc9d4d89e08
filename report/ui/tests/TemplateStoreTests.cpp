// A template holding every printable control is written, read into a fresh
// form and written again to the same text.
#include "platform/ui/DfmStream.h"
#include "platform/ui/Strings.h"
#include "report/ui/BRCustomLabel.h"
#include "report/ui/BRDBText.h"
#include "report/ui/BRExpr.h"
#include "report/ui/BRExprMemo.h"
#include "report/ui/BRImage.h"
#include "report/ui/BRRichText.h"
#include "report/ui/BRShape.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdGraphics.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/ReportRig.h"

#include <QTextDocument>

// Comparing the two texts covers all the stored properties at once without naming them. A property
// lost by the writer would be missing from both, so expected fragments are looked for in the first
// text and some values are read from the rebuilt controls.
TEST(TemplateStore, EveryControlReadsBackToTheSameText) {
  ReportRig rig;
  rig.form->SetName(QStringLiteral("PrnForm"));
  TBRCustomBand* title = rig.band(rbTitle, 30);
  // The controls lie on top of each other in the same box. That does no harm, as nothing is
  // painted here and only the stored text counts.
  const auto place = [&](TBRPrintable* c, const QString& name) {
    c->SetName(name);
    c->SetParent(title);
    c->Size()->SetLeft(5);
    c->Size()->SetWidth(40);
    c->Size()->SetHeight(8);
  };
  auto* label = Create<TBRLabel>(rig.form);
  place(label, QStringLiteral("Label1"));
  // Persian letters, so the text must also survive characters outside ASCII.
  label->SetCaption(QStringLiteral("\u062C\u0645\u0639 \u06A9\u0644"));
  label->SetAlignment(taRightJustify);
  label->SetAutoStretch(true);
  label->SetZpdUserLineSpacing(true);
  label->SetZpdLineSpacing(55);
  // With the parent's font switched off, the size of 11 belongs to the label itself, and the list
  // below expects it in the text.
  label->SetParentFont(false);
  label->Font()->SetSize(11);
  label->SetCellLeftMargin(1.5);
  auto* dbText = Create<TBRDBText>(rig.form);
  place(dbText, QStringLiteral("DBText1"));
  dbText->SetDataField(QStringLiteral("Amount"));
  dbText->SetMask(QStringLiteral("#,##0"));
  auto* expr = Create<TBRExpr>(rig.form);
  place(expr, QStringLiteral("Expr1"));
  expr->SetExpression(QStringLiteral("SUM(Rows.Amount)"));
  expr->GroupContexted = true;
  expr->ResetAfterPrint = true;
  // A reference to another component. It is stored as a name, "Master = Report", and has to be
  // resolved again when read.
  expr->SetMaster(rig.report);
  auto* memo = Create<TBRExprMemo>(rig.form);
  place(memo, QStringLiteral("Memo1"));
  // The second line is the word that closes an object in this format, so it must be read back as
  // part of the string and not as the end of the memo.
  memo->MemoLines()->SetText(QStringLiteral("Total {SUM(Rows.Amount)}\nend"));
  memo->RemoveBlankLines = true;
  auto* shape = Create<TBRShape>(rig.form);
  place(shape, QStringLiteral("Star1"));
  shape->SetShape(qrsStar);
  shape->SetLineCount(5);
  // A negative percentage, so the sign has to survive too.
  shape->SetRadiusPercent(-20);
  shape->SetOffsetDegree(15);
  shape->Pen()->SetWidth(3);
  auto* image = Create<TBRImage>(rig.form);
  place(image, QStringLiteral("Image1"));
  // Gives the picture property real image data to carry through the text.
  QImage pic(8, 4, QImage::Format_RGB32);
  pic.fill(Qt::blue);
  image->Picture()->SetImage(pic);
  image->SetCenter(true);
  image->SetStretch(true);
  auto* dbImage = Create<TBRDBImage>(rig.form);
  place(dbImage, QStringLiteral("DBImage1"));
  dbImage->DataField = QStringLiteral("Logo");
  dbImage->Center = false;
  auto* rich = Create<TBRRichText>(rig.form);
  place(rich, QStringLiteral("Rich1"));
  rich->SetPlainText(QStringLiteral("\u0633\u0644\u0627\u0645"));
  rich->SetAutoStretch(true);
  auto* dbRich = Create<TBRDBRichText>(rig.form);
  place(dbRich, QStringLiteral("DBRich1"));
  dbRich->DataField = QStringLiteral("Notes");

  const QString first = TDfmWriter().WriteRoot(rig.form, nullptr);
  // Without these checks two texts that both lack a control would still compare equal.
  for (const char* expected : {"TBRLabel", "TBRDBText", "TBRExpr", "TBRExprMemo", "TBRShape", "TBRImage", "TBRDBImage",
                               "TBRRichText", "TBRDBRichText", "FontSize = 11", "Shape = qrsStar", "Master = Report"})
    EXPECT_TRUE(first.contains(QString::fromLatin1(expected))) << expected << "\n" << first.toStdString();

  ReportRig again;
  // The stored text brings its own report, so the one the rig made is removed first. Otherwise the
  // form would hold two and the name Report would already be taken.
  again.report->Free();
  again.form->SetName(QStringLiteral("PrnForm"));
  TDfmReader().ReadRoot(first, again.form);
  // Two forms cannot share a name: the one read is renamed.
  QString second = TDfmWriter().WriteRoot(again.form, nullptr);
  // Including the colon limits the replacement to the heading "name: class", so the same name
  // elsewhere in the text stays as it was written.
  second.replace(again.form->Name() + QLatin1Char(':'), QStringLiteral("PrnForm:"));
  // Compared as standard strings so that a failure prints readable text.
  EXPECT_EQ(second.toStdString(), first.toStdString());
  auto* readExpr = dynamic_cast<TBRExpr*>(again.form->FindComponent(QStringLiteral("Expr1")));
  ASSERT_NE(readExpr, nullptr);
  EXPECT_TRUE(readExpr->GroupContexted);
  // The master must be the report on the newly read form, not the one on the first form, which
  // still exists at this point.
  EXPECT_EQ(readExpr->Master(), again.form->FindComponent(QStringLiteral("Report")));
  auto* readRich = dynamic_cast<TBRRichText*>(again.form->FindComponent(QStringLiteral("Rich1")));
  ASSERT_NE(readRich, nullptr);
  // Equal texts would not show whether the rich text was really loaded, so the document itself is
  // checked.
  EXPECT_EQ(readRich->Document()->toPlainText(), QStringLiteral("\u0633\u0644\u0627\u0645"));
}

TEST(TemplateStore, PrintComponentsAndAColumnSetReadBackToTheSameText) {
  // The reader finds classes by the names in the text, so both sets are registered before anything
  // is read.
  RegisterZpdComponentClasses();
  RegisterZpdMetaDataClasses();
  ReportRig rig;
  rig.form->SetName(QStringLiteral("PrnForm"));
  TBRCustomBand* title = rig.band(rbTitle, 30);
  // Counts the placed controls and sets them 10 apart: the first has its left edge at 5, the
  // second at 15. Each one thus stores a position of its own.
  int n = 0;
  const auto place = [&](TBRPrintable* c, const QString& name) {
    c->SetName(name);
    c->SetParent(title);
    c->Size()->SetLeft(5 + 10 * n++);
    c->Size()->SetWidth(40);
    c->Size()->SetHeight(8);
  };
  auto* label = Create<TZpdLabel>(rig.form);
  place(label, QStringLiteral("ZLabel"));
  label->SetContentId(60100);
  label->SetContentName(QStringLiteral("شماره صفحه"));
  label->SetFixCap(QStringLiteral("صفحه "));
  // Format() gives access to the stored format itself, so the digit shape is set in place.
  label->FormatDef()->Format().DigitShape = dsFarsi;
  label->BoundLabel()->SetExists(true);
  label->BoundLabel()->SetCaption(QStringLiteral("عنوان|دوم"));
  // The free position goes together with the left edge of 50 set below; the text must then contain
  // BoundLabel.ZpdLeft, and the last check compares the value.
  label->BoundLabel()->SetLabelPos(lpFree);
  label->BoundLabel()->Size()->SetLeft(50);
  auto* text = Create<TZpdDBText>(rig.form);
  place(text, QStringLiteral("ZText"));
  text->SetFieldName(QStringLiteral("Amount"));
  text->SetFieldDesc(QStringLiteral("مبلغ"));
  text->SetOrvAppCtrl(nacHideContentIfEmpty);
  text->SetHideBoundLabelIfEmpty(true);
  text->BoundLabel()->SetExists(true);
  text->BoundLabel()->SetLabelPos(lpU);
  auto* expr = Create<TZpdExpr>(rig.form);
  place(expr, QStringLiteral("ZExpr"));
  expr->SetExpression(QStringLiteral("SUM(A1)"));
  expr->SetUnitRelation(urMainCurrBased);
  expr->SetUseInMovingSum(true);
  expr->SetDesignKind(edkFree);
  TZpdExprVar* var = expr->ExprVars()->Add();
  // The same identifier as in SUM(A1) above; the variable ties it to the field Amount.
  var->SetIdStr(QStringLiteral("A1"));
  var->SetFieldName(QStringLiteral("Amount"));
  var->SetFixData(QStringLiteral("0"));
  auto* memo = Create<TZpdExprMemo>(rig.form);
  place(memo, QStringLiteral("ZMemo"));
  memo->SetMemoText(QStringLiteral("جمع $"));
  memo->MemoVars()->Add()->SetFieldName(QStringLiteral("Amount"));
  auto* shape = Create<TZpdShape>(rig.form);
  place(shape, QStringLiteral("ZShape"));
  shape->SetShape(qrsStar);
  auto* image = Create<TZpdImage>(rig.form);
  place(image, QStringLiteral("ZImage"));
  image->SetUseCompanyLogo(true);
  auto* dbImage = Create<TZpdDBImage>(rig.form);
  place(dbImage, QStringLiteral("ZDBImage"));
  dbImage->SetFieldName(QStringLiteral("Logo"));
  auto* rich = Create<TZpdRichText>(rig.form);
  place(rich, QStringLiteral("ZRich"));
  rich->SetPlainText(QStringLiteral("متن"));
  auto* dbRich = Create<TZpdDBRichText>(rig.form);
  place(dbRich, QStringLiteral("ZDBRich"));
  dbRich->SetFieldName(QStringLiteral("Notes"));
  // Owned by the form, so the column set is written as part of the form's text along with the
  // controls.
  auto* md = Create<TZpdMetaData>(rig.form, false);
  md->SetName(QStringLiteral("ColumnSet"));
  // The column is appended before the row is made, and the row's cell 0 is then filled without
  // adding a cell by hand.
  md->AppendColumn();
  TZpdRow* row = md->AddRowForBand(title, btHdr);
  row->Cell(0)->SetCellContentKind(ckVField);
  row->Cell(0)->SetContentId(60008);

  const QString first = TDfmWriter().WriteRoot(rig.form, nullptr);
  for (const char* expected : {"TZpdLabel", "TZpdDBText", "TZpdExpr", "TZpdExprMemo", "TZpdShape", "TZpdImage",
                               "TZpdDBImage", "TZpdRichText", "TZpdDBRichText", "TZpdMetaData", "ContentId = 60100",
                               "BoundLabel.Exists = True", "BoundLabel.LabelPos = lpFree", "BoundLabel.ZpdLeft",
                               "UseCompanyLogo = True", "DesignKind = edkFree", "ContentId = 60008"})
    EXPECT_TRUE(first.contains(QString::fromLatin1(expected))) << expected << "\n" << first.toStdString();
  // The label's place is stored under names such as BoundLabel.ZpdLeft, so its Size must not
  // appear as well, or the text would hold the same measure twice.
  EXPECT_FALSE(first.contains(QStringLiteral("BoundLabel.Size"))) << first.toStdString();
  // The bound label is written as BoundLabel properties of its control and must not turn up as a
  // component of its own.
  EXPECT_FALSE(first.contains(QStringLiteral("SubBRLabel"))) << "stored inside its control";

  ReportRig again;
  // As in the first test, the rig's own report makes way for the one in the text.
  again.report->Free();
  again.form->SetName(QStringLiteral("PrnForm"));
  TDfmReader().ReadRoot(first, again.form);
  QString second = TDfmWriter().WriteRoot(again.form, nullptr);
  second.replace(again.form->Name() + QLatin1Char(':'), QStringLiteral("PrnForm:"));
  EXPECT_EQ(second.toStdString(), first.toStdString());
  auto* readLabel = dynamic_cast<TZpdLabel*>(again.form->FindComponent(QStringLiteral("ZLabel")));
  ASSERT_NE(readLabel, nullptr);
  EXPECT_EQ(readLabel->BoundLabel()->Caption(), QStringLiteral("عنوان|دوم"));
  // The bar in a caption stands for a line break: Caption keeps it as stored, while PrintText puts
  // the two words on separate lines.
  EXPECT_EQ(readLabel->BoundLabel()->PrintText(), QStringLiteral("عنوان\nدوم"));
  // Compared with the first label and not with 50, and with a small tolerance, because the measure
  // has passed through decimal text.
  EXPECT_NEAR(readLabel->BoundLabel()->Size()->GetLeft(), label->BoundLabel()->Size()->GetLeft(), 0.01);
}
