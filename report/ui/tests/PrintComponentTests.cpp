// The print components: their texts under the display rules, the bound
// label's place, plain values for exporters, design captions and the
// stored form (older DontPrintIfEmpty read, never written).
#include "controls/OrvaFormatter.h"
#include "controls/ZfdHooks.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/DB.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Screenshot.h"
#include "report/ui/OrvaBRExporter.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdGraphics.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/tests/ReportRig.h"

#include <QDir>
#include <QPainter>

namespace {

// Keeps the text of every control a run exports; plain on request.
class TControlRecorder : public TOrvaBRExporter {
 public:
  TControlRecorder() : TOrvaBRExporter(QString()) {}
  bool Plain = false;
  QStringList Texts;
  bool PlainValues() const override { return Plain; }
  void ExportControl(TBRPrintable* control, const QString& text) override {
    // Bound labels are left out, so the list holds the controls' own texts and a test can expect
    // one entry even when its control has a visible label.
    if (!dynamic_cast<TZpdBoundLabel*>(control)) Texts << text;
  }
};

struct PrintRig : ReportRig {
  // The member is initialised before the constructor body runs, so the band exists by the time the
  // first control is added to it.
  TBRCustomBand* title = band(rbTitle, 20);
  TControlRecorder recorder;
  PrintRig() { RegisterZpdComponentClasses(); }
  using ReportRig::add;
  // The using line keeps the base class's add reachable, which this template would otherwise hide.
  // The form owns the new control, so tests do not free it. Each one starts at the same place on
  // the title band, and a test that needs several side by side moves them.
  template <class T>
  T* add() {
    auto* c = Create<T>(form);
    c->SetParent(title);
    c->Size()->SetLeft(10);
    c->Size()->SetTop(5);
    c->Size()->SetWidth(60);
    c->Size()->SetHeight(6);
    return c;
  }
  // Each call starts with an empty list, so the result belongs to this run alone. The filter is
  // set and marked before the run and taken away after it, and a test may change its controls and
  // print again.
  QStringList print() {
    recorder.Texts.clear();
    report->SetExportFilter(&recorder);
    report->MarkOrvaExporter();
    run();
    report->SetExportFilter(nullptr);
    return recorder.Texts;
  }
};

// A record of one integer and one currency field with their definitions.
struct Amounts {
  // The fields are members that point into ds, so they must be declared after it and must exist
  // before CreateDataSet builds the record.
  TClientDataSet ds;
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TDataSource* src = Create<TDataSource>(nullptr);
  TIntegerField* count = ds.AddField<TIntegerField>("Cnt");
  TFloatField* amount = ds.AddField<TFloatField>("Amount");
  Amounts(int cnt, double amt) {
    // The definitions repeat the names of the dataset's fields. A control takes its value through
    // the data source and its type from the definition, and both are looked up by name.
    for (auto [name, type] : {std::pair{"Cnt", dftInteger}, std::pair{"Amount", dftFloat}}) {
      TDDField* f = def->Fields()->Add();
      f->FieldName = QString::fromLatin1(name);
      f->SetDataType(type);
    }
    // The order matters: fields first, then the dataset, then the record, and last the move to it,
    // so that a control bound later finds a current record.
    ds.CreateDataSet();
    ds.AppendRecord({cnt, amt});
    ds.First();
    src->SetDataSet(&ds);
  }
  // The source goes first because it points at ds. The dataset itself is a member and is destroyed
  // only after this body has run.
  ~Amounts() {
    src->Free();
    def->Free();
  }
};

}  // namespace

TEST(ZpdBoundLabel, SitsAroundItsControlAsPlaced) {
  PrintRig rig;
  auto* l = rig.add<TZpdLabel>();
  l->Size()->SetLeft(10);
  l->Size()->SetTop(20);
  l->Size()->SetWidth(30);
  l->Size()->SetHeight(8);
  TZpdBoundLabel* b = l->BoundLabel();
  // Without this the label would fit itself to its caption, and the 12 by 4 used in the expected
  // places would not hold.
  b->SetAutoSizeLabel(false);
  b->SetExists(true);
  b->Size()->SetWidth(12);
  b->Size()->SetHeight(4);
  // The control spans 10 to 40 across and 20 to 28 down, and the gap is 1. Above gives top 20 - 4
  // - 1 = 15, below gives 29, right gives left 41, and left gives 10 - 12 - 1 = -3. Along an edge
  // the label is flush or centred: 10, 19 or 28 across and 20, 22 or 24 down. The first letter
  // names the side and the second the alignment on it.
  const struct {
    TZfdLabelPos pos;
    double left, top;
  } cases[] = {
      {lpUL, 10, 15}, {lpU, 19, 15}, {lpUR, 28, 15}, {lpRU, 41, 20}, {lpR, 41, 22}, {lpRD, 41, 24},
      {lpDR, 28, 29}, {lpD, 19, 29}, {lpDL, 10, 29}, {lpLD, -3, 24}, {lpL, -3, 22}, {lpLU, -3, 20},
  };
  for (const auto& c : cases) {
    b->SetLabelPos(c.pos);
    EXPECT_NEAR(b->Size()->GetLeft(), c.left, 0.3) << c.pos;
    EXPECT_NEAR(b->Size()->GetTop(), c.top, 0.3) << c.pos;
  }
  EXPECT_EQ(b->Parent(), rig.title);
  // The label follows its control.
  b->SetLabelPos(lpR);
  // The new place is 20 + 30 + 1 = 51, reached without setting the label's position again.
  l->Size()->SetLeft(20);
  EXPECT_NEAR(b->Size()->GetLeft(), 51, 0.3);
  // Following the bounded size: the control's height beside it.
  b->SetFollowBoundedSize(true);
  // The label was 4 high and takes over the control's 8.
  EXPECT_NEAR(b->Size()->GetHeight(), 8, 0.3);
  // A free label stays where it was put.
  b->SetLabelPos(lpFree);
  b->Size()->SetLeft(70);
  l->Size()->SetLeft(5);
  EXPECT_NEAR(b->Size()->GetLeft(), 70, 0.3);
  // Enabled with its control and while its value is not empty.
  EXPECT_TRUE(b->IsPrintEnabled());
  l->SetEnabled(false);
  EXPECT_FALSE(b->IsPrintEnabled());
  l->SetEnabled(true);
  // This label control has been given no content, so its value counts as empty and the bound label
  // hides although the control itself is enabled.
  b->SetHiddenForEmpty(true);
  EXPECT_FALSE(b->IsPrintEnabled());
  b->SetHiddenForEmpty(false);
  EXPECT_TRUE(b->IsPrintEnabled());
  // Gone when it does not exist.
  b->SetExists(false);
  // Switching the label off takes it off the band but does not destroy it, so the pointer can
  // still be asked.
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_FALSE(b->IsPrintEnabled());
}

TEST(ZpdBoundLabel, MirroringSwapsTheSides) {
  // Left and right change places on both the side and the alignment. The centred places above and
  // below and the free label have no mirror image and must stay as they are.
  const std::pair<TZfdLabelPos, TZfdLabelPos> cases[] = {
      {lpUL, lpUR}, {lpRU, lpLU}, {lpR, lpL}, {lpRD, lpLD}, {lpDR, lpDL}, {lpU, lpU}, {lpD, lpD}, {lpFree, lpFree}};
  for (auto [from, to] : cases) {
    // A new rig for each case keeps one flip from affecting the next.
    PrintRig rig;
    auto* l = rig.add<TZpdLabel>();
    l->BoundLabel()->SetExists(true);
    l->BoundLabel()->SetLabelPos(from);
    l->ChildFlipped();
    EXPECT_EQ(l->BoundLabel()->LabelPos(), to) << from;
  }
  // lpR with spacing 1 beside a control at 10, width 30: at 41, then at
  // the left after the band mirrors its children.
  PrintRig rig;
  auto* l = rig.add<TZpdLabel>();
  l->Size()->SetWidth(30);
  TZpdBoundLabel* b = l->BoundLabel();
  b->SetAutoSizeLabel(false);
  b->SetExists(true);
  b->Size()->SetWidth(8);
  b->SetLabelPos(lpR);
  EXPECT_NEAR(b->Size()->GetLeft(), 41, 0.3);
  l->ChildFlipped();
  EXPECT_EQ(b->LabelPos(), lpL);
  // The label's right edge plus the gap of 1 must meet the control's left edge. Comparing with the
  // control's present position keeps the check valid even if the control itself moves in the flip.
  EXPECT_NEAR(b->Size()->GetLeft() + 8 + 1, l->Size()->GetLeft(), 0.3);
}

TEST(ZpdLabel, ContentWithCaptionUnderTheDisplayRules) {
  PrintRig rig;
  auto* dd = Create<TDataDef>(rig.form);
  TVirtualField* balance = dd->VirtualFields()->AddVirtualField(QStringLiteral("مانده"), 7, ducFree, dftInteger, 0,
                                                                false, true);
  // Turned off for the plain integer, so that the expected texts are just the number given in each
  // case.
  balance->MainCurrBased = false;
  TVirtualField* none = dd->VirtualFields()->AddVirtualField(QStringLiteral("خالي"), 60007, ducFree, dftString, 0,
                                                             false, true);
  QVariant value;
  // The handler reads the variable by reference, so the loop below changes what the next run
  // prints. The second field is left without a value on purpose.
  dd->OnGetVirtualData = [&](TVirtualField* f, QVariant& v) {
    if (f == balance) v = value;
  };
  auto* l = rig.add<TZpdLabel>();
  l->FormatDef()->Format().DigitShape = dsLatin;
  l->SetFixCap(QStringLiteral("مانده: "));
  l->SetHideBoundLabelIfEmpty(true);
  l->BoundLabel()->SetExists(true);
  l->BoundLabel()->SetCaption(QStringLiteral("عنوان"));
  struct Case {
    TVirtualField* field;
    QVariant value;
    TOrvAppCtrl mode;
    QString printed;
    bool labelPrinted;
  };
  // The text and the bound label follow different rules. A 0 under nacAlwaysShow prints as "0",
  // yet its bound label is hidden because 0 counts as empty there. Under nacHideIfEmpty the fixed
  // caption goes along with the value, while a null value under nacAlwaysShow leaves the caption
  // standing alone.
  const Case cases[] = {
      {balance, 12, nacHideIfEmpty, QStringLiteral("مانده: 12"), true},
      {balance, 0, nacAlwaysShow, QStringLiteral("مانده: 0"), false},
      {balance, 0, nacHideIfEmpty, QString(), false},
      {balance, QVariant(), nacAlwaysShow, QStringLiteral("مانده: "), false},
      // "Empty" content: the fixed caption alone.
      {none, QVariant(), nacAlwaysShow, QStringLiteral("مانده: "), false},
  };
  for (const Case& c : cases) {
    value = c.value;
    l->SetContentId(c.field->ContentId);
    l->SetOrvAppCtrl(c.mode);
    l->SetVirtualField(dd, c.field);
    const QStringList printed = rig.print();
    // A hidden value still reaches the exporter as an empty text, so one entry is expected in each
    // case, including the one that prints nothing.
    ASSERT_EQ(printed.size(), 1) << c.value.toString().toStdString();
    QString got = printed[0];
    // The formatter may put direction marks around the value. They do not show, but they would
    // break the comparison.
    got.remove(LRMChar).remove(RLMChar);
    EXPECT_EQ(got, c.printed) << c.value.toString().toStdString() << " " << c.mode;
    EXPECT_EQ(l->BoundLabel()->IsPrintEnabled(), c.labelPrinted) << c.value.toString().toStdString();
  }
  // While designing: the content's name in angle brackets ("empty": none).
  l->SetContentName(QStringLiteral("مانده حساب"));
  l->SetContentId(7);
  l->SetDesigning(true);
  l->SetOrvAppCtrl(nacAlwaysShow);
  EXPECT_EQ(l->Caption(), QStringLiteral("مانده: <مانده حساب>"));
  // The name set above is still there, so it is this content number that keeps it out of the
  // caption.
  l->SetContentId(60007);
  EXPECT_EQ(l->Caption(), QStringLiteral("مانده: "));
}

TEST(ZpdLabel, APrintingEmptyBandPrintsNothing) {
  PrintRig rig;
  auto* sub = rig.ReportRig::add<TBRSubDetail>(QStringLiteral("Lines"));
  // The band hangs on the report as its master and has a dataset without rows, so only
  // SetPrintIfEmpty makes it print.
  sub->SetMaster(rig.report);
  auto rows = MakeRows({});
  sub->SetDataSet(rows.get());
  sub->SetPrintIfEmpty(true);
  // Built by hand because the rig's own add would put the control on the title band, where the
  // rule for empty bands does not apply.
  auto* l = Create<TZpdLabel>(rig.form);
  l->SetParent(sub);
  l->Size()->SetWidth(40);
  l->SetFixCap(QStringLiteral("ثابت"));
  l->SetContentId(60007);
  const QStringList printed = rig.print();
  // The control is exported, but its text is blank: on an empty band even the fixed caption is
  // dropped, unlike the same content in the test before.
  EXPECT_EQ(printed, QStringList{QString()});
}

TEST(ZpdDBText, ZeroUnderTheDisplayRulesAndTheBoundLabel) {
  PrintRig rig;
  Amounts data(0, -1234.5);
  auto* t = rig.add<TZpdDBText>();
  t->FormatDef()->Format().DigitShape = dsLatin;
  t->SetFixCap(QStringLiteral("تعداد: "));
  t->SetHideBoundLabelIfEmpty(true);
  t->BoundLabel()->SetExists(true);
  t->SetFieldName(QStringLiteral("Cnt"));
  t->SetDefFieldDef(data.def->FindField(QStringLiteral("Cnt")));
  // The name, the definition and the data binding are three separate settings; the binding
  // supplies the value that the definition's type helps to format.
  t->BindData(data.src, QStringLiteral("Cnt"));
  t->SetOrvAppCtrl(nacAlwaysShow);
  QStringList printed = rig.print();
  ASSERT_EQ(printed.size(), 1);
  // Only the two ends are compared, because direction marks may stand between the caption and the
  // digit.
  EXPECT_TRUE(printed[0].startsWith(QStringLiteral("تعداد: "))) << printed[0].toStdString();
  EXPECT_TRUE(printed[0].endsWith(QLatin1Char('0'))) << printed[0].toStdString();
  t->SetOrvAppCtrl(nacHideIfEmpty);
  printed = rig.print();
  // The integer 0 counts as empty under this rule, so the caption disappears with it and the bound
  // label is switched off.
  EXPECT_EQ(printed, QStringList{QString()});
  EXPECT_FALSE(t->BoundLabel()->IsPrintEnabled());
  // A field the dataset does not have leaves the value empty, never an error.
  t->BindData(data.src, QStringLiteral("Gone"));
  t->SetOrvAppCtrl(nacAlwaysShow);
  printed = rig.print();
  QString want;
  // The expected text comes from the same caption function with an empty value, so it holds any
  // direction marks that the function adds.
  ApplyFixCap(QStringLiteral("تعداد: "), QString(), nacAlwaysShow, want);
  EXPECT_EQ(printed, QStringList{want});
}

// The formatter's separator after a value's direction mark is no letter: a
// print font draws it as a box beside every code, amount and date.
TEST(ZpdDBText, PrintsItsValueWithoutTheDirectionMarksSeparator) {
  PrintRig rig;
  Amounts data(111, 12345);
  auto* t = rig.add<TZpdDBText>();
  // Two fields in two digit shapes give four runs of the same control, so both integer and
  // fractional formatting are covered.
  for (const char* field : {"Cnt", "Amount"}) {
    for (TZfdDigitShape shape : {dsLatin, dsFarsi}) {
      t->FormatDef()->Format().DigitShape = shape;
      t->SetDefFieldDef(data.def->FindField(QString::fromLatin1(field)));
      t->BindData(data.src, QString::fromLatin1(field));
      const QString printed = rig.print().value(0);
      // value(0) gives an empty string when nothing was printed, and an empty string would pass
      // the next check without proving anything.
      EXPECT_FALSE(printed.isEmpty()) << field;
      EXPECT_FALSE(printed.contains(DirMarkTail)) << field << " " << int(shape);
    }
  }
}

TEST(ZpdDBText, PlainValuesForExportersWhateverTheFormatSays) {
  PrintRig rig;
  Amounts data(3, -1234.5);
  auto* t = rig.add<TZpdDBText>();
  // This is a reference to the control's own format and not a copy, so the checks at the end see
  // any change that an export might leave behind.
  TZfdTextFormat& f = t->FormatDef()->Format();
  f.DigitShape = dsFarsi;
  f.CommaSep = true;
  f.NegativeNum = nnParentheses;
  f.DigitCount = 1;
  t->SetDefFieldDef(data.def->FindField(QStringLiteral("Amount")));
  t->BindData(data.src, QStringLiteral("Amount"));
  const QString paper = rig.print().value(0);
  // On paper the negative amount stands in parentheses, which replace the minus sign.
  EXPECT_TRUE(paper.contains(QLatin1Char('('))) << paper.toStdString();
  EXPECT_FALSE(paper.contains(QLatin1Char('-'))) << paper.toStdString();
  rig.recorder.Plain = true;
  // The exporter now asks for plain values and gets Latin digits, a minus sign, no thousands
  // separator and no parentheses, all of which the format above would have changed.
  EXPECT_EQ(rig.print().value(0), QStringLiteral("-1234.5"));
  // The format itself is left as it was.
  EXPECT_EQ(f.DigitShape, dsFarsi);
  EXPECT_EQ(f.NegativeNum, nnParentheses);
}

TEST(ZpdDBText, NumbersSwapAlignmentOnlyWithoutCaptionOrWords) {
  PrintRig rig;
  Amounts data(5, 1);
  auto* t = rig.add<TZpdDBText>();
  t->SetBiDiMode(bdLeftToRight);
  t->SetAlignment(taLeftJustify);
  t->SetDefFieldDef(data.def->FindField(QStringLiteral("Cnt")));
  t->BindData(data.src, QStringLiteral("Cnt"));
  // A bare number in a left-aligned control is drawn on the right. A fixed caption, or the number
  // written out in words, makes it read as text, and then the chosen left alignment stays.
  const struct {
    QString fixCap;
    TZfdNumToText words;
    TAlignment drawn;
  } cases[] = {{QString(), ntNone, taRightJustify},
               {QStringLiteral("n "), ntNone, taLeftJustify},
               {QString(), ntFarsi, taLeftJustify}};
  for (const auto& c : cases) {
    t->SetFixCap(c.fixCap);
    t->FormatDef()->Format().NumToText = c.words;
    // The alignment is read after a run, so it is that of a control which has just printed its
    // value.
    rig.print();
    EXPECT_EQ(t->EffectiveAlignment(), c.drawn) << c.fixCap.toStdString() << " " << c.words;
  }
}

TEST(ZpdExpr, ResultsFormattedAndDesignedWithTheirDescription) {
  PrintRig rig;
  auto* e = rig.add<TZpdExpr>();
  e->FormatDef()->Format().DigitShape = dsLatin;
  e->SetFixCap(QStringLiteral("جمع: "));
  const struct {
    QString expression;
    TOrvAppCtrl mode;
    QString printed;
  } cases[] = {
      {QStringLiteral("2+3"), nacAlwaysShow, QStringLiteral("جمع: 5")},
      {QStringLiteral("0"), nacHideIfEmpty, QString()},
      {QStringLiteral("'x'"), nacAlwaysShow, QStringLiteral("جمع: x")},
  };
  for (const auto& c : cases) {
    e->SetExpression(c.expression);
    e->SetOrvAppCtrl(c.mode);
    QString got = rig.print().value(0);
    got.remove(LRMChar).remove(RLMChar);
    EXPECT_EQ(got, c.printed) << c.expression.toStdString();
  }
  // A design preview prints the description instead of a value.
  rig.report->DesignPreview = true;
  e->SetOrvAppCtrl(nacAlwaysShow);
  const QString designed = rig.print().value(0);
  // The fixed caption stays in front of the description, just as it would stand in front of a
  // value.
  EXPECT_EQ(designed, QStringLiteral("جمع: ") + e->ExprDesc());
  EXPECT_TRUE(e->ExprDesc().contains(QStringLiteral("<فرمول>")));
}

TEST(ZpdExprMemo, VariablesFillThePlaceholdersInOrder) {
  PrintRig rig;
  Amounts data(7, 2);
  // The definition is tied to the dataset so that the memo's variable, which knows only the
  // definition and a field name, can reach the record.
  data.def->BindToDataSet(&data.ds, false);
  auto* m = rig.add<TZpdExprMemo>();
  // Before any text is set, the memo shows a placeholder that means "empty".
  EXPECT_EQ(m->MemoText(), QStringLiteral("<خالي>"));
  EXPECT_TRUE(m->WordWrap());
  TZpdMemoVar* v = m->MemoVars()->Add();
  v->SetDataSetDef(data.def);
  v->SetFieldName(QStringLiteral("Cnt"));
  v->SetFixCap(QStringLiteral("n="));
  v->FormatDef()->Format().DigitShape = dsLatin;
  v->SetDefFieldDef(data.def->FindField(QStringLiteral("Cnt")));
  // The search ignores case and returns a position counted from 0, while the placeholders in the
  // text count from 1.
  EXPECT_EQ(m->IndexOfVar(data.def, QStringLiteral("cnt")), 0);
  // Without a definition, the field name alone decides the match.
  EXPECT_EQ(m->IndexOfVar(nullptr, QStringLiteral("CNT")), 0);
  // The field exists in the definition, but no variable uses it, which is what -1 reports.
  EXPECT_EQ(m->IndexOfVar(data.def, QStringLiteral("Amount")), -1);
  // {1} stands for the first variable with its own caption and format. {1=1} is evaluated as a
  // condition, and its true result prints as the Persian word for yes.
  m->SetMemoText(QStringLiteral("تعداد {1} و {1=1}"));
  QString got = rig.print().value(0);
  got.remove(LRMChar).remove(RLMChar);
  QString first;
  ApplyFixCap(QStringLiteral("n="), QStringLiteral("7"), nacAlwaysShow, first);
  EXPECT_EQ(got, QStringLiteral("تعداد ") + first + QStringLiteral(" و بلي"));
}

TEST(ZpdComponents, AnOlderTemplateReadsDontPrintIfEmptyAsTheHidingRule) {
  PrintRig rig;
  // The names end up in the written text, where the lines below search for them, and they are how
  // the controls are found after reading.
  rig.form->SetName(QStringLiteral("PrnForm"));
  auto* l = rig.add<TZpdLabel>();
  l->SetName(QStringLiteral("L1"));
  auto* t = rig.add<TZpdDBText>();
  t->SetName(QStringLiteral("T1"));
  auto* e = rig.add<TZpdExpr>();
  e->SetName(QStringLiteral("E1"));
  QString text = TDfmWriter().WriteRoot(rig.form, nullptr);
  EXPECT_FALSE(text.contains(QStringLiteral("DontPrintIfEmpty")));
  // Marks the three header lines, so "object L1: TZpdLabel" becomes "object L1: TMPTZpdLabel".
  // This lets the next replacement touch these three objects and no others.
  for (const char* name : {"L1", "T1", "E1"})
    text.replace(QStringLiteral("object %1: ").arg(QLatin1String(name)),
                 QStringLiteral("object %1: ").arg(QLatin1String(name)) + QStringLiteral("TMP"));
  // Removes the mark and adds the old property as the object's first line. The first group is the
  // class name; the second is the line end found there, used again so that the text keeps one kind
  // of line break.
  text.replace(QRegularExpression(QStringLiteral("TMP(T\\w+)(\\r?\\n)")), QStringLiteral("\\1\\2DontPrintIfEmpty = True\\2"));
  // Confirms that the old form was really built; otherwise a failed replacement would look like a
  // fault in the reader.
  ASSERT_EQ(text.count(QStringLiteral("DontPrintIfEmpty")), 3) << text.toStdString();
  PrintRig again;
  // The text describes the whole first form, so the second rig gives up its own report before
  // reading. From here on, only the form of this rig may be used.
  again.report->Free();
  TDfmReader().ReadRoot(text, again.form);
  for (const char* name : {"L1", "T1", "E1"}) {
    // The three classes share this part, so one cast serves them all, and a null result also
    // catches a control that was not found.
    auto* parts = dynamic_cast<TZpdTextParts*>(again.form->FindComponent(QLatin1String(name)));
    ASSERT_NE(parts, nullptr) << name;
    EXPECT_EQ(parts->OrvAppCtrl(), nacHideIfEmpty) << name;
  }
  // Reading the old property and writing again must convert it, leaving only the newer rule in the
  // text.
  EXPECT_FALSE(TDfmWriter().WriteRoot(again.form, nullptr).contains(QStringLiteral("DontPrintIfEmpty")));
}

TEST(ZpdComponents, AggregateCaptions) {
  // The captions that precede a value end in a blank, while the one for 2 does not. The numbers 0
  // and 7 have no caption and give an empty text instead of an error.
  const std::pair<int, const char16_t*> cases[] = {{0, u""},          {1, u"جمع "},        {2, u"تعداد"},
                                                   {3, u"ميانگين "}, {4, u"بيشترين "},    {5, u"كمترين "},
                                                   {6, u"جمع منقول "}, {7, u""}};
  for (auto [op, caption] : cases) EXPECT_EQ(ZpdAggOpCaption(op), QString::fromUtf16(caption)) << op;
}

TEST(ZpdComponents, ADesignedTemplateShowsCaptionsShapesAndPictures) {
  PrintRig rig;
  rig.form->SetBounds(0, 0, 820, 260);
  rig.report->SetBounds(0, 0, 800, 240);
  // Gives room for a second row: the star and the picture start at 18, are 16 high and so end at
  // 34.
  rig.title->Size()->SetHeight(40);
  auto* l = rig.add<TZpdLabel>();
  l->SetContentName(QStringLiteral("شماره صفحه"));
  l->SetFixCap(QStringLiteral("صفحه "));
  l->BoundLabel()->SetExists(true);
  l->BoundLabel()->SetCaption(QStringLiteral("برچسب"));
  l->BoundLabel()->SetLabelPos(lpD);
  auto* t = rig.add<TZpdDBText>();
  t->Size()->SetLeft(80);
  t->SetFieldDesc(QStringLiteral("مبلغ"));
  auto* e = rig.add<TZpdExpr>();
  e->Size()->SetLeft(150);
  auto* star = rig.add<TZpdShape>();
  star->Size()->SetLeft(10);
  star->Size()->SetTop(18);
  star->Size()->SetWidth(20);
  star->Size()->SetHeight(16);
  star->SetShape(qrsStar);
  star->SetLineCount(5);
  star->SetRadiusPercent(-40);
  // Black makes the star stand out, as the check below counts dark pixels inside its rectangle.
  star->Brush()->SetColor(clBlack);
  auto* pic = rig.add<TZpdImage>();
  pic->Size()->SetLeft(40);
  pic->Size()->SetTop(18);
  pic->Size()->SetWidth(20);
  pic->Size()->SetHeight(16);
  QImage blue(40, 20, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  pic->Picture()->SetImage(blue);
  auto* rich = rig.add<TZpdRichText>();
  rich->Size()->SetLeft(70);
  rich->Size()->SetTop(18);
  rich->Size()->SetWidth(40);
  rich->Size()->SetHeight(8);
  // Set before the captions are read and the form is drawn, since only the designer shows content
  // names in place of values.
  rig.form->SetDesigning(true);
  EXPECT_EQ(l->Caption(), QStringLiteral("صفحه <شماره صفحه>"));
  EXPECT_EQ(t->Caption(), QStringLiteral("<مبلغ>"));
  EXPECT_EQ(e->Caption(), e->ExprDesc());

  const QImage shot = GrabControl(rig.form);
  // The picture goes to the folder named by the environment variable if there is one, and
  // otherwise to the temporary folder.
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  QDir().mkpath(dir);
  SaveScreenshot(rig.form, dir + QStringLiteral("/print-template-design.png"));
  auto count = [&](TBRPrintable* c, auto test) {
    // The control's corner is translated to the form's coordinates because the screenshot covers
    // the whole form. right() and bottom() are the last pixels inside a QRect, so the loops
    // include them.
    const QRect r(c->mapTo(rig.form, QPoint(0, 0)), c->size());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += test(shot.pixelColor(x, y));
    return n;
  };
  // The limits are low on purpose: they prove that something was drawn without depending on exact
  // shapes or fonts.
  EXPECT_GT(count(star, [](const QColor& c) { return c.lightness() < 60; }), 20) << "the star is drawn";
  EXPECT_GT(count(pic, [](const QColor& c) { return c.blue() > 200 && c.red() < 60; }), 20) << "the picture is drawn";
  EXPECT_GT(count(l, [](const QColor& c) { return c.lightness() < 100; }), 10) << "the caption is written";
}

TEST(ZpdLabel, ThePrintedRowNumberCountsTheRecordsItPrints) {
  PrintRig rig;
  auto rows = MakeRows({{QStringLiteral("a"), 1}, {QStringLiteral("a"), 2}, {QStringLiteral("b"), 3}});
  rig.report->SetDataSet(rows.get());
  TBRCustomBand* detail = rig.band(rbDetail, 6);
  auto* dd = Create<TDataDef>(rig.form);
  TVirtualField* rowNo = dd->VirtualFields()->AddVirtualField(QStringLiteral("شماره رديف گزارش چاپي"), 60103, ducFree,
                                                              dftInteger, 0, false, true);
  // The number is read from the report when the content is asked for, so it shows the count at the
  // moment each record prints.
  dd->OnGetVirtualData = [&](TVirtualField*, QVariant& v) { v = rig.report->RowNumber; };
  auto* l = Create<TZpdLabel>(rig.form);
  l->SetParent(detail);
  l->Size()->SetWidth(30);
  l->FormatDef()->Format().DigitShape = dsLatin;
  l->SetContentId(60103);
  l->SetVirtualField(dd, rowNo);
  QStringList printed = rig.print();
  for (QString& s : printed) s.remove(LRMChar).remove(RLMChar);
  // The count runs on across the change from group a to group b and does not start again at 1.
  EXPECT_EQ(printed, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
  // A design preview counts nothing and shows the content's name.
  rig.report->DesignPreview = true;
  // Set back to 0 after the real run, so the last check can tell whether the preview counted.
  rig.report->RowNumber = 0;
  l->SetContentName(QStringLiteral("رديف"));
  printed = rig.print();
  EXPECT_EQ(printed.value(0), QStringLiteral("<رديف>"));
  EXPECT_EQ(rig.report->RowNumber, 0);
}

TEST(ZpdImage, ALogoPictureAsksTheApplicationForTheLogoOutsideTheDesigner) {
  // This test uses no PrintRig, which would register the classes, and the reader needs them to
  // create TZpdImage from its name.
  RegisterZpdComponentClasses();
  QImage logo(6, 3, QImage::Format_RGB32);
  logo.fill(Qt::red);
  int asked = 0;
  // Counts the questions and supplies the logo itself; returning true reports that a picture was
  // set.
  SetCompanyLogoHook([&](TPicture* p) {
    ++asked;
    p->SetImage(logo);
    return true;
  });
  // Only the first picture has the flag, so a count of one after reading also proves that the
  // plain picture does not ask.
  const QString text = QStringLiteral(
      "object F: TForm\n"
      "  object Logo: TZpdImage\n"
      "    UseCompanyLogo = True\n"
      "  end\n"
      "  object Plain: TZpdImage\n"
      "  end\n"
      "end\n");
  auto* form = Create<TForm>(nullptr);
  TDfmReader().ReadRoot(text, form);
  auto* shown = dynamic_cast<TZpdImage*>(form->FindComponent(QStringLiteral("Logo")));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(shown->Picture()->Image().size(), logo.size());
  form->Free();
  // While designed the stored picture stays as it is.
  auto* designed = Create<TForm>(nullptr);
  // Must come before reading, because the logo is fetched while the form is being read.
  designed->SetDesigning(true);
  TDfmReader().ReadRoot(text, designed);
  // The count is still the one from the first form.
  EXPECT_EQ(asked, 1);
  designed->Free();
  // The hook refers to local variables of this test and must not outlive them.
  SetCompanyLogoHook({});
}

TEST(ZpdFormatDef, StyleComboItemsDrawTheStyleAndLeaveTheCanvasAsItWas) {
  // The widget only lends its palette. White and black are fixed here so that the expected pixels
  // do not depend on the desktop's colours.
  QWidget combo;
  QPalette pal = combo.palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  combo.setPalette(pal);
  QImage image(60, 20, QImage::Format_RGB32);
  // Green appears in none of the expected pixels, so a spot that was not painted would show.
  image.fill(Qt::green);
  QPainter painter(&image);
  TCanvas canvas(&painter);
  canvas.Brush()->SetColor(0x0000FF);  // the item background: red
  canvas.Brush()->SetStyle(bsSolid);
  // The pen gets a colour and style that drawing a solid black line has to change, so the checks
  // afterwards prove that both are restored.
  canvas.Pen()->SetColor(0x00FF00);
  canvas.Pen()->SetStyle(psDot);
  DrawPenStyleComboItem(&combo, canvas, psSolid, QRect(0, 0, 60, 20));
  EXPECT_EQ(canvas.Pen()->Color(), TColor(0x00FF00));
  EXPECT_EQ(canvas.Pen()->Style(), psDot);
  EXPECT_EQ(canvas.Brush()->Color(), TColor(0x0000FF));
  EXPECT_EQ(canvas.Brush()->Style(), bsSolid);
  // The painter must be finished before the image's pixels are read.
  painter.end();
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red)) << "the edge in the brush colour";
  EXPECT_EQ(image.pixelColor(10, 3), QColor(Qt::white)) << "the inner window colour";
  EXPECT_EQ(image.pixelColor(30, 10), QColor(Qt::black)) << "the line across the middle";
  // The item is 60 wide and its inner field stops three pixels before the edge, so column 58 still
  // has the background colour.
  EXPECT_EQ(image.pixelColor(58, 10), QColor(Qt::red)) << "the right edge three pixels in";

  QImage brushes(40, 20, QImage::Format_RGB32);
  // A solid brush fills the middle with the text colour and a clear one leaves the window colour.
  // The corner is white in both, so only the middle tells them apart.
  for (auto [style, inner] : {std::pair{bsSolid, QColor(Qt::black)}, std::pair{bsClear, QColor(Qt::white)}}) {
    brushes.fill(Qt::green);
    QPainter p2(&brushes);
    TCanvas c2(&p2);
    DrawBrushStyleComboItem(&combo, c2, style, QRect(0, 0, 40, 20));
    // Ends this pass's painter before the pixels are read and before the next pass refills the
    // same image.
    p2.end();
    EXPECT_EQ(brushes.pixelColor(0, 0), QColor(Qt::white)) << style;
    EXPECT_EQ(brushes.pixelColor(20, 10), inner) << style;
  }
}

TEST(ZpdImage, PicturesGiveTheHtmlExportTheirBytes) {
  PrintRig rig;
  auto* image = rig.add<TZpdImage>();
  EXPECT_TRUE(image->HtmlPictureBytes().isEmpty()) << "no picture, nothing to embed";
  QImage blue(8, 5, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  image->Picture()->SetImage(blue);
  image->SetStretch(true);
  const QByteArray bytes = image->HtmlPictureBytes();
  // "BM" is the signature of a bitmap file; the next line decodes the bytes again to show that
  // they hold the whole 8 by 5 picture.
  EXPECT_TRUE(bytes.startsWith("BM"));
  EXPECT_EQ(QImage::fromData(bytes).size(), blue.size());
  // Starts from the printable base class, which is the type an exporter is handed, and finds the
  // picture interface from there.
  auto* asPicture = dynamic_cast<IZpdHtmlPicture*>(static_cast<TBRPrintable*>(image));
  ASSERT_NE(asPicture, nullptr);
  EXPECT_TRUE(asPicture->HtmlStretch());

  TClientDataSet ds;
  ds.FieldDefs().Add(QStringLiteral("Logo"), TFieldType::ftBlob);
  ds.CreateDataSet();
  // These bytes only begin like a GIF and cannot be decoded, so getting them back unchanged proves
  // that a stored picture is passed on without being converted.
  ds.AppendRecord({QByteArray("GIF89a-bytes")});
  auto* src = Create<TDataSource>(rig.form);
  src->SetDataSet(&ds);
  auto* field = rig.add<TZpdDBImage>();
  field->BindData(src, QStringLiteral("Logo"));
  EXPECT_EQ(field->HtmlPictureBytes(), QByteArray("GIF89a-bytes"));
}
