/*
 * Supplies the balance report's print and its workbook export with rows of their own, read by the
 * template's dataset. OpenData shapes the dataset definition from Params before the base class
 * opens it, the handlers attached in BindDataDef adjust designed columns, and the after-open
 * handler copies user prices when a source dataset was given. The export wraps the same template
 * class, and the registration at the end ties it to the print kinds. Money is withheld by field in
 * the export and by control in the print.
 */
#include "inventory/reports/ui/InvBalPrnTmpl.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/InvMonetaryPrint.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "report/ui/BandReport.h"
#include "ui/framework/XLExport.h"
#include "ui/main/DefKinds.h"

VIVUR_DEFINE_CLASS(TInvBalPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TInvBalPrnTmpl>& b) {
  b.Method("DynCDSAfterOpen", &TInvBalPrnTmpl::DynCDSAfterOpen);
})

namespace {

TAccCltApp& ibpApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the inventory balance print needs the application object"));
  return *a;
}

// The two facilities of a kind, refused with their message and a silent
// stop; any other kind stops.
int ibpRequire(int kind) {
  // The constructor calls this within the arguments of its base class, so a refused kind stops the
  // construction before the base or Params exists.
  if (kind < ibkMat || kind > ibkBatch)
    Abort();
  TAccCltApp& a = ibpApp();
  a.RequireRight(FacPrintInvBalances);
  a.RequireRight(FacInvBalBase + kind);
  return kind;
}

int ibpColumnSet(int formIndex) {
  TAccCltApp* a = AccCltApp();
  return a && a->GetSettings() ? a->GetSettings()->GetMDDefNum(formIndex) : 0;
}

// Without an application object the answer is no, so money stays hidden instead of an error being
// raised as in ibpApp.
bool ibpMayShowMoney() {
  TAccCltApp* a = AccCltApp();
  return a && a->HasRight(FacInvMonetaryPrints);
}

}  // namespace

TInvBalPrnTmpl::TInvBalPrnTmpl(TComponent* owner, TDataSet* source, int kind)
    : TSimpleTemplate(owner, true, TInvBalRepParams::FormIndexOfKind(ibpRequire(kind)),
                      ibpColumnSet(TInvBalRepParams::FormIndexOfKind(kind)), ibpApp().SingleMDCDS(),
                      ibpApp().SingleZpdCDS(), static_cast<IAppServer*>(ibpApp().DCOMConn()),
                      TInvBalRepParams::DataDefOfKind(kind)),
      Params(std::make_unique<TInvBalRepParams>(kind)),
      SourceDataSet(source) {}

TInvBalPrnTmpl::TInvBalPrnTmpl(TComponent* owner, TDataDef* dataDef) : TSimpleTemplate(owner, dataDef) {}

TInvBalPrnTmpl::~TInvBalPrnTmpl() = default;

void TInvBalPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TSimpleTemplate::BindDataDef(dataDef);
  // The handlers hang on the dataset, so they can be attached only after the base has bound the
  // definition, and not at all when that left no dataset.
  if (!DynCDS)
    return;
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  // Designed columns become conditional sums over the user's conditions.
  DynCDS->OnUseField = [this](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                              bool& changed) { DynCDSUseField(name, sql, xml, changed); };
  DynCDS->OnXLUseField = [this](TDataSetDef*, const QString& column, QString& field, QString& patField, QString&,
                                bool&) { DynCDSXLUseField(column, field, patField); };
}

void TInvBalPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The kind is derived from the definition here because the designer's constructor receives none.
  const int kind = RequireInvBalDD().KindOfReport(dataDef);
  if (kind < ibkMat || kind > ibkBatch)
    Abort();
  TAccCltApp& a = ibpApp();
  a.CheckRight(FacPrintInvBalances);
  a.CheckRight(FacInvBalBase + kind);
  Params = std::make_unique<TInvBalRepParams>(kind);
}

void TInvBalPrnTmpl::DynCDSUseField(QString& name, QString& sql, const QString& xml, bool& changed) {
  if (Params)
    Params->BalParams.UseField(name, sql, xml, changed);
}

void TInvBalPrnTmpl::DynCDSXLUseField(const QString& column, QString& field, QString& patField) {
  TInvBalParams::MapExcelColumn(column, field, patField);
}

void TInvBalPrnTmpl::OpenData(bool inThread) {
  if (!Params)
    throw Exception(QStringLiteral("Sys Error: the inventory balance print has no parameters"));
  TDataSetDef* dsd = DynCDS->GetDataSetDef(nullptr);
  if (!dsd)
    throw Exception(QStringLiteral("Sys Error: the inventory balance print has no definition"));
  // The copy of the user prices pairs the rows by goods.
  if (QString key = QStringLiteral("mat_Key"); SourceDataSet && dsd->FindField(key))
    dsd->UseField(key, nullptr, QString());
  // The definition has to be complete before the base opens the data: the key field, the
  // parameters and the period SQL come first, and the XML is marked stale once they are in place.
  Params->ApplyToDataSet(dsd, true);
  if (DynCDS->Active())
    Params->BalParams.RefreshPeriodFieldSQL(dsd);
  DynCDS->MarkXMLStale();
  TSimpleTemplate::OpenData(inThread);
}

void TInvBalPrnTmpl::DynCDSAfterOpen(TDataSet* ds) {
  // Change logging goes off before the copy, so the prices written into the rows are not kept as
  // pending changes.
  if (auto* cds = dynamic_cast<TClientDataSet*>(ds))
    cds->SetLogChanges(false);
  if (SourceDataSet && ds)
    copyUserPrices();
}

// Walks both datasets in step and pairs rows by position, using mat_Key only to confirm each pair.
// Both must therefore list the goods in the same order: with source keys 5, 8, 9 against 5, 9, the
// first row is copied and the second stops with SInvBalGoodsChanged, as 8 meets 9. The four fields
// are looked up first, so a missing one is reported before any row moves.
void TInvBalPrnTmpl::copyUserPrices() {
  TDataSet* src = SourceDataSet;
  TDataSet* dst = DynCDS.get();
  TField* srcPrice = src->FindField(QStringLiteral("bal_UserPrice"));
  if (!srcPrice)
    throw Exception(QString::fromUtf8(SInvBalSrcNoUserPrice));
  TField* srcKey = src->FindField(QStringLiteral("mat_Key"));
  if (!srcKey)
    throw Exception(QString::fromUtf8(SInvBalSrcNoMatKey));
  TField* dstPrice = dst->FindField(QStringLiteral("bal_UserPrice"));
  if (!dstPrice)
    throw Exception(QString::fromUtf8(SInvBalFormNoUserPrice));
  TField* dstKey = dst->FindField(QStringLiteral("mat_Key"));
  if (!dstKey)
    throw Exception(QString::fromUtf8(SInvBalDstNoMatKey));
  // The screen's rows stay where the user left them.
  const TBookmark mark = src->GetBookmark();
  src->DisableControls();
  dst->DisableControls();
  // Runs on a normal end and on an exception alike. The source returns to its bookmark while its
  // controls are still disabled, so the screen doesn't follow the walk through the rows.
  struct Restore {
    TDataSet *src, *dst;
    TBookmark mark;
    ~Restore() {
      dst->EnableControls();
      if (!mark.isEmpty() && src->BookmarkValid(mark))
        src->GotoBookmark(mark);
      src->EnableControls();
    }
  } restore{src, dst, mark};
  // The price field may be read-only, which would refuse the assignments below; the former setting
  // is kept for after the loop.
  const bool wasReadOnly = dstPrice->ReadOnly;
  dstPrice->ReadOnly = false;
  dst->First();
  for (src->First(); !src->Eof(); src->Next()) {
    if (dst->Eof() || dstKey->AsInteger() != srcKey->AsInteger())
      throw Exception(QString::fromUtf8(SInvBalGoodsChanged));
    dst->Edit();
    // A missing price is copied as null, so that it stays distinct from a price of zero.
    if (srcPrice->IsNull())
      dstPrice->Clear();
    else
      dstPrice->SetAsCurrency(srcPrice->AsCurrency());
    dst->Post();
    dst->Next();
  }
  dstPrice->ReadOnly = wasReadOnly;
  dst->First();
}

// A column without a field definition, or without the InvMonetaryTag bit, always passes; the right
// is asked for only when the bit is set.
bool TInvBalPrnTmpl::CanExportField(const TDDField* field) {
  return !field || !(field->Tag & InvMonetaryTag) || ibpMayShowMoney();
}

bool TInvBalPrnTmpl::CanPrint(TComponent* control, TComponent*) { return InvMonetaryControlPrints(control); }

void TInvBalPrnTmpl::PrepareTheReport(bool background) {
  TSimpleTemplate::PrepareTheReport(background);
  DisableBarredInvPrintControls(this);
}

// The list receives a plain pointer into Params, so the template must outlive the list's use and
// keep the same Params meanwhile.
void TInvBalPrnTmpl::AddExtraDataSets(std::vector<TObject*>& list) {
  if (Params)
    list.push_back(&Params->BalParams);
}

void TInvBalPrnTmpl::GetInvBalVData(int contentId, QVariant& value) {
  if (Params)
    Params->GetPrintVarValue(contentId, value);
}

namespace {

// The workbook side: monetary columns stay empty for a user without 378,
// and the balance parameters are read besides the rows.
class TInvBalXLExport : public TXLTemplateExport {
 public:
  using TXLTemplateExport::TXLTemplateExport;
  // The unchecked cast holds because the factory in CreateForExcel creates nothing but
  // TInvBalPrnTmpl.
  TInvBalPrnTmpl* tmpl() const { return static_cast<TInvBalPrnTmpl*>(Template); }
  void AddExtraDataSets(std::vector<TObject*>& list) override { tmpl()->AddExtraDataSets(list); }
  bool CanPrint(TDDField* field, TDataSetDef*) override { return TInvBalPrnTmpl::CanExportField(field); }
};

}  // namespace

std::unique_ptr<TXLTemplateExport> TInvBalPrnTmpl::CreateForExcel(TDataDef* dataDef,
                                                                  const std::vector<TXlsxTable*>& listObjects) {
  const int kind = RequireInvBalDD().KindOfReport(dataDef);
  // The kind is captured by value for the factory. The template is created without a source
  // dataset, so no user prices are copied, and through the constructor that requires the rights.
  return ::CreateForExcel(
      [kind](IAppServer*, TDataDef*) -> TPrnTemplate* { return Create<TInvBalPrnTmpl>(nullptr, nullptr, kind); },
      dataDef, listObjects,
      [](TPrnTemplate* t, TDataDef* dd, const TXLListObjects& los) -> std::unique_ptr<TXLTemplateExport> {
        return std::make_unique<TInvBalXLExport>(t, dd, los);
      });
}

void RegisterInvBalPrintKinds() {
  for (int index = 448; index <= 455; ++index) {
    // The eight indexes are two runs of the same four kinds: 449 gives 1 % 4 = 1 and 453 gives 5 %
    // 4 = 1, so both share one definition.
    const int kind = (index - 448) % 4;
    TDefKindRow row;
    row.DataDef = [kind] { return TInvBalRepParams::DataDefOfKind(kind); };
    row.TemplateClass = [](TComponent* owner, TDataDef* dd) -> TPrnTemplate* {
      return Create<TInvBalPrnTmpl>(owner, dd);
    };
    TDefKindHandlers::RegisterPrint(index, row);
  }
}
