/*
 * Gives rows one look, blank, coloured or plain, on a screen grid and on a print's detail bands,
 * and opens drill-downs by key. The grid asks its look callback as each cell is drawn; the
 * template asks PrintRowLook before a detail band prints. PrepareTheReport wires the bands,
 * HookData ties the calculation to the dataset's opening, and DropData takes those handlers off
 * before the dataset goes.
 */
#include "accounting/balances/ui/BalRowsReport.h"

#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Menus.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"

#include <QPainter>

VIVUR_DEFINE_CLASS(TBalRowsPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TBalRowsPrnTmpl>& b) {
  b.Method("DetailBandBeforePrint", &TBalRowsPrnTmpl::DetailBandBeforePrint);
})

namespace {

TAccCltApp& brrApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the balance reports need the accounting application"));
  return *a;
}

// Puts the rights check inside a constructor argument, so that it runs before the base class is
// constructed.
int checkedKind(int facility, int kind) {
  brrApp().RequireRight(facility);
  return kind;
}

int columnSet(int kind) {
  TAccCltApp& a = brrApp();
  return a.GetSettings() ? a.GetSettings()->GetMDDefNum(kind) : 0;
}

}  // namespace

void HookBalRowsGrid(TZfdDBGrid* grid, std::function<TBalRowLook()> look, std::function<void(TObject*)> open) {
  if (!grid)
    return;
  grid->SetDefaultDrawing(false);
  grid->OnDrawColumnCell = [grid, look = std::move(look)](TObject*, const QRect& rect, int col, TColumn* column,
                                                          TGridDrawState state) {
    const TBalRowLook l = look();
    if (l.Blank) {
      grid->Canvas()->fillRect(rect, grid->Canvas()->brush());
      return;
    }
    const bool selected = (state & (1u << gdSelected)) || (state & (1u << gdFocused));
    // A selected or focused cell keeps the brush it came with, so the highlight stays visible on
    // coloured rows.
    if (l.Colored && !selected)
      grid->Canvas()->setBrush(ColorToQColor(l.Color));
    grid->DefaultDrawColumnCell(rect, col, column, state);
  };
  grid->OnDblClick = std::move(open);
}

void ApplyBalMenuRights(std::initializer_list<TPopupMenu*> menus) {
  TAccCltApp& a = brrApp();
  for (TPopupMenu* m : menus)
    for (int i = 0; i < m->Items()->Count(); ++i)
      a.ApplyMenuRights(m->Items()->Items(i));
}

bool OpenBalLedgerDrill(unsigned message, int key, const TArtParams* art, const TFilterDef* conds, bool floating) {
  const TTransMDRepOpener* opener = FindTransMDRepOpener(message);
  // A key of 0 or below is refused like a message without an opener. True means that an opener was
  // called, not what it did.
  if (key <= 0 || !opener)
    return false;
  TTransMDRepDrill d;
  d.ArtParams = art;
  d.DetFilter = conds;
  d.MasterKey = key;
  d.Floating = floating;
  (*opener)(d);
  return true;
}

bool OpenBalItemDrill(const QString& item, bool detail, int key, const TArtParams* art, const TFilterDef* conds,
                      bool floating) {
  const TBalAccountDrillOpener* opener = FindBalanceAccountDrill(item);
  if (key <= 0 || !opener)
    return false;
  // One of the two keys is set: key 42 with detail true goes to DetKey, and AccKey keeps its
  // default.
  TBalAccountDrill d;
  (detail ? d.DetKey : d.AccKey) = key;
  d.ArtParams = art;
  d.ArtConds = conds;
  d.Floating = floating;
  (*opener)(d);
  return true;
}

// ---- the print ----

TBalRowsPrnTmpl::TBalRowsPrnTmpl(TComponent* owner, int facility, int kind, TDataDef* dataDef)
    : TSimpleTemplate(owner, true, checkedKind(facility, kind), columnSet(kind), brrApp().SingleMDCDS(),
                      brrApp().SingleZpdCDS(), static_cast<IAppServer*>(brrApp().DCOMConn()), dataDef) {}

TBalRowsPrnTmpl::TBalRowsPrnTmpl(TComponent* owner, int kind, TDataDef* dataDef, ForExport)
    : TSimpleTemplate(owner, true, kind, columnSet(kind), brrApp().SingleMDCDS(), brrApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(brrApp().DCOMConn()), dataDef) {}

TBalRowsPrnTmpl::TBalRowsPrnTmpl(TComponent* owner, TDataDef* dataDef) : TSimpleTemplate(owner, dataDef) {}

TBalRowsPrnTmpl::~TBalRowsPrnTmpl() { DropData(); }

void TBalRowsPrnTmpl::DropData() {
  // The handlers are cleared while the dataset still exists, so its destruction cannot call into a
  // descendant already partly destroyed. A second call finds DynCDS empty, so a descendant's
  // destructor and this class's can both call it.
  if (DynCDS) {
    DynCDS->AfterOpen = nullptr;
    DynCDS->OnUseField = nullptr;
  }
  DynCDS.reset();
}

void TBalRowsPrnTmpl::HookData(std::function<void(TDataSet*)> calculate, TOnUseFieldEvent useField) {
  if (!DynCDS)
    return;
  DynCDS->SetAutoApply(false);
  // The calculation runs from AfterOpen, so the hooks must be set before the dataset is opened.
  DynCDS->AfterOpen = std::move(calculate);
  DynCDS->OnUseField = std::move(useField);
}

void TBalRowsPrnTmpl::PrepareTheReport(bool background) {
  TSimpleTemplate::PrepareTheReport(background);
  printables_.clear();
  for (TBRCustomBand* b = DetailBand; b; b = b->GetChildBand()) {
    b->BeforePrint = [this](TBRCustomBand* s, bool& print) { DetailBandBeforePrint(s, print); };
    for (TBRPrintable* c : b->Printables())
      printables_.push_back(c);
  }
  if (Report)
    Report->ReportTitle = PrintTitle();
}

void TBalRowsPrnTmpl::DetailBandBeforePrint(TBRCustomBand*, bool&) {
  // Both states are written each time because printables and bands keep their last setting: after
  // a blank row the labels must be switched on again, and after a coloured row a plain one needs
  // white back. The band's print flag is not touched, so a blank row is not suppressed here.
  const TBalRowLook look = PrintRowLook();
  for (TBRPrintable* c : printables_)
    c->SetEnabled(!look.Blank);
  const TColor color = look.Colored ? look.Color : TColor(0xFFFFFF);
  for (TBRCustomBand* b = DetailBand; b; b = b->GetChildBand())
    b->SetColor(color);
}
