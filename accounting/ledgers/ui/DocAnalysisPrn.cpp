/*
 * Colours, blanks and numbers the printed rows of the instrument analyses through handlers hooked
 * in BindDataDef. For the totals, opening the data looks up the row-kind field and, if chosen,
 * runs the grouping by detail accounts; the detail band's handler then reads that field row by row
 * to pick boldness, colour and visibility. For the lines, opening installs a calculation handler
 * that fills in the voucher number.
 */
#include "accounting/ledgers/ui/DocAnalysisPrn.h"

#include "accounting/ledgers/ui/DocAnalysisCalcers.h"
#include "accounting/ledgers/ui/DocAnalysisFrames.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/ui/Graphics.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "ui/framework/ArtParams.h"

VIVUR_DEFINE_CLASS(TDocAnalysisPrnTmpl, TBaseTransMDRepPrnTmpl, nullptr, [](TClassBuilder<TDocAnalysisPrnTmpl>& b) {
  b.Method("DynCDSAfterOpen", &TDocAnalysisPrnTmpl::DynCDSAfterOpen);
  b.Method("DetailBndBeforePrint", &TDocAnalysisPrnTmpl::DetailBndBeforePrint);
})
VIVUR_DEFINE_CLASS(TTransDocAnalysisPrnTmpl, TBaseTransMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TTransDocAnalysisPrnTmpl>&) {})

namespace {

// The font style is a set of bits, so just the bold bit is switched and italics or underline
// survive.
void setBold(TBRPrintable* c, bool bold) {
  TFontStyles style = c->Font()->Style();
  c->Font()->SetStyle(bold ? (style | (1u << fsBold)) : (style & ~(1u << fsBold)));
}

// Band colours are kept blue in the high byte, as the screen's.
constexpr unsigned kWhite = 0xFFFFFF;

}  // namespace

// ---- the totals ----

void TDocAnalysisPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  if (!dataDef || !DynCDS)
    return;
  DetailBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { DetailBndBeforePrint(band, print); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
}

void TDocAnalysisPrnTmpl::DynCDSSetUpRunTime() {
  TDataSet* docs = LinesDataSet();
  LineKindField = docs ? docs->FindField(QStringLiteral("cfcd_LineKind")) : nullptr;
  DueStateField = docs ? docs->FindField(QStringLiteral("cfcd_DueState")) : nullptr;
  RouteDocRowCaptions(docs);
}

// The fields are looked up on each open, before the grouping runs on the same rows. Params is
// tested first because DocParams() dereferences it.
void TDocAnalysisPrnTmpl::DynCDSAfterOpen(TDataSet*) {
  DynCDSSetUpRunTime();
  TDataSet* docs = LinesDataSet();
  if (docs && Params && DocParams().GroupByDocDet)
    TGroupByDocDetCalcer::Run(DocParams(), DynCDS.get(), WaitForm, docs);
}

void TDocAnalysisPrnTmpl::PrepareTheReport(bool background) {
  TBaseTransMDRepPrnTmpl::PrepareTheReport(background);
  for (TBRPrintable* c : FieldPrintables(this, {"cfccb_Desc"}))
    DescControls.push_back(c);
}

void TDocAnalysisPrnTmpl::DetailBndBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* docs = DetailBnd->DataSet();
  if (!docs)
    return;
  // Covers a band printed before the open handler has found the field.
  if (!LineKindField)
    DynCDSSetUpRunTime();
  // A missing or null row kind counts as 0.
  const int kind = LineKindField && !LineKindField->IsNull() ? LineKindField->AsInteger() : 0;
  for (TBRPrintable* c : DescControls)
    setBold(c, kind != drkDoc);
  const unsigned color = kind == drkDetSum                        ? DocDetSumRowColor
                         : kind == drkDoc || kind == drkDetComp ? kWhite
                                                                  : DocSumRowColor;
  // Visibility is set on each row, not just switched off for compensating ones, because the same
  // controls print the next row and would otherwise stay hidden.
  for (TBRCustomBand* b = DetailBnd; b; b = b->GetChildBand()) {
    b->SetColor(TColor(color));
    for (TBRPrintable* c : b->Printables())
      c->SetEnabled(kind != drkDetComp);
  }
}

// ---- the lines ----

void TTransDocAnalysisPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  if (!dataDef || !DynCDS)
    return;
  DynCDS->OnSetUpRunTime = [this](TObject*) { DynCDSSetUpRunTime(); };
  DynCDS->AfterOpen = [this](TDataSet*) { DynCDSSetUpRunTime(); };
}

void TTransDocAnalysisPrnTmpl::DynCDSSetUpRunTime() {
  TDataSet* lines = LinesDataSet();
  if (!lines)
    return;
  // A number of 0 or less leaves art_CalcNum unset, so the column prints empty instead of showing
  // a zero.
  lines->OnCalcFields = [this](TDataSet* ds) {
    TField* calc = ds->FindField(QStringLiteral("art_CalcNum"));
    const int num = Params ? CurrentArtNumOf(ds, Params->ArtParams()) : 0;
    if (calc && num > 0)
      calc->SetAsInteger(num);
  };
}
