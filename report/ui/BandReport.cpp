/*
 * Lays out a banded report in the designer and generates its pages. CreateReport sets up the run
 * state and hands control to the controller; the bands pass through PrintBand, which checks due
 * breaks and free space, draws the band's printables and then prints its child band. When a band
 * does not fit, NewColumn moves to the next column or, past the last one, through NewPage and
 * EndPage, which print the page header and footer by the same PrintBand path. These methods share
 * the position (CurrentX, CurrentY, ColumnTop), the counters and the pending break flags, so they
 * work only within a run, while available_ is false.
 */
#include "report/ui/BandReport.h"

#include "platform/print/PagePicture.h"
#include "platform/ui/DB.h"
#include "platform/ui/DfmText.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Strings.h"
#include "report/ui/BRController.h"
#include "report/ui/BRExportFilter.h"
#include "report/ui/BRPrintDialog.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/OrvaBRExporter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QThread>
#include <cmath>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// Halves go to the even neighbour in the default rounding mode, so 2.5 gives 2 and 3.5 gives 4.
// Layout and printing share this rounding, which keeps positions computed in different places
// equal.
int brRnd(double v) { return int(std::nearbyint(v)); }

bool isPageSectionFooter(const TBRCustomBand* b) { return b->BandType() == rbPageFooter && b->IsSectionBand; }

// A band without height puts nothing on the page: a page or column break
// due before it waits for the next band that shows, so that a break after
// the last record cannot end the run on an empty page.
bool takesRoom(const TBRCustomBand* b) { return b->Height() != 0 && b->NativeHeight() != 0; }

}  // namespace


const TEnumInfo& BROptionInfo() {
  static const TEnumInfo e{QStringLiteral("TBROption"), {"FirstPageHeader", "LastPageFooter", "Compression"}};
  return e;
}

// ---- TBandReportBands

VIVUR_DEFINE_CLASS(TBandReportBands, TPersistent, nullptr, [](TClassBuilder<TBandReportBands>& b) {
  // These flags are derived from the bands that exist, so they are not stored; has() and set()
  // look at the report's band list each time.
  b.Prop("HasTitle", TPropKind::Boolean, &TBandReportBands::HasTitle, &TBandReportBands::SetHasTitle).NotStored();
  b.Prop("HasPageHeader", TPropKind::Boolean, &TBandReportBands::HasPageHeader, &TBandReportBands::SetHasPageHeader)
      .NotStored();
  b.Prop("HasColumnHeader", TPropKind::Boolean, &TBandReportBands::HasColumnHeader,
         &TBandReportBands::SetHasColumnHeader)
      .NotStored();
  b.Prop("HasDetail", TPropKind::Boolean, &TBandReportBands::HasDetail, &TBandReportBands::SetHasDetail).NotStored();
  b.Prop("HasPageFooter", TPropKind::Boolean, &TBandReportBands::HasPageFooter, &TBandReportBands::SetHasPageFooter)
      .NotStored();
  b.Prop("HasSummary", TPropKind::Boolean, &TBandReportBands::HasSummary, &TBandReportBands::SetHasSummary)
      .NotStored();
})

bool TBandReportBands::has(TBRBandType t) const { return report_ && report_->FindBand(t); }

// Switching a flag on creates a band, switching it off frees the first band of that type that
// FindBand returns. Asking for the state that already holds does nothing, so a second band is not
// created.
void TBandReportBands::set(TBRBandType t, bool v) {
  if (!report_ || v == has(t)) return;
  if (v) report_->CreateBand(t);
  else report_->FindBand(t)->Free();
}

// ---- TBRReportFunctions

VIVUR_DEFINE_CLASS(TBRReportFunctions, TPersistent, nullptr, [](auto&) {})

TBRReportFunctions::TBRReportFunctions() {
  // The entries start as literals. During a run CreateReport, NewColumn and NewPage overwrite
  // their values in place through ConstantOf.
  env_.DefineEntry(QStringLiteral("PAGENUMBER"), QStringLiteral("0"));
  env_.DefineEntry(QStringLiteral("COLUMNNUMBER"), QStringLiteral("0"));
  env_.DefineEntry(QStringLiteral("REPORTTITLE"), QStringLiteral("''"));
}

// Names are copied before expressions, as in reading, because the two lists are matched by
// position. A source of another class is left to the base.
void TBRReportFunctions::Assign(const TPersistent* source) {
  if (const auto* s = dynamic_cast<const TBRReportFunctions*>(source)) {
    env_.SetStrings(s->env_.Strings());
    env_.SetData(s->env_.Data());
    return;
  }
  TPersistent::Assign(source);
}

void TBRReportFunctions::DefineProperties(TFiler& filer) {
  auto list = [](const QStringList& items) {
    TDfmValue v;
    v.type = TDfmValue::List;
    for (const QString& s : items) v.ListItems.push_back(TDfmValue::string(s));
    return v;
  };
  // The list is checked and built in full before env_ is touched, so a value that is no list, or
  // holds an item that is no string, throws without changing the entries it was meant to replace.
  auto read = [](const TDfmValue& v) {
    if (v.type != TDfmValue::List) throw EReadError(QStringLiteral("Invalid property value"));
    QStringList out;
    for (const TDfmValue& item : v.ListItems) {
      if (item.type != TDfmValue::String) throw EReadError(QStringLiteral("Invalid property value"));
      out << item.Str;
    }
    return out;
  };
  // Against an ancestor with the same functions there is nothing to write.
  const auto* ancestor = dynamic_cast<const TBRReportFunctions*>(filer.Ancestor);
  // Both names and expressions must equal the ancestor's for the data to be left out; one changed
  // expression writes both lists. An empty set writes nothing either.
  const bool hasData = env_.Count() > 0 && !(ancestor && ancestor->env_.Strings() == env_.Strings() &&
                                             ancestor->env_.Data() == env_.Data());
  // Names first: the expressions are matched to them by position.
  filer.DefineProperty(
      QStringLiteral("Strings"), [this, read](const TDfmValue& v) { env_.SetStrings(read(v)); },
      [this, list] { return list(env_.Strings()); }, hasData);
  filer.DefineProperty(
      QStringLiteral("DATA"), [this, read](const TDfmValue& v) { env_.SetData(read(v)); },
      [this, list] { return list(env_.Data()); }, hasData);
}

// ---- TCustomBandReport

VIVUR_DEFINE_CLASS(TCustomBandReport, TBRBasePanel, nullptr, [](TClassBuilder<TCustomBandReport>& b) {
  b.EventProp("AfterPrint", &TCustomBandReport::AfterPrint);
  b.EventProp("AfterPreview", &TCustomBandReport::AfterPreview);
  b.Object("Bands", &TCustomBandReport::Bands);
  b.EventProp("BeforePrint", &TCustomBandReport::BeforePrint);
  b.Object("Description", &TCustomBandReport::Description);
  b.Object("Functions", &TCustomBandReport::FunctionsObject);
  b.EventProp("OnEndPage", &TCustomBandReport::OnEndPage);
  b.EventProp("OnPreview", &TCustomBandReport::OnPreview);
  b.EventProp("OnStartPage", &TCustomBandReport::OnStartPage);
  b.Set("Options", BROptionInfo(), [](const TCustomBandReport* r) { return r->Options; },
        &TCustomBandReport::SetOptions)
      .NoDefault();
  b.Object("Page", &TCustomBandReport::Page);
  b.Object("PrinterSettings", &TCustomBandReport::PrinterSettings);
  b.Prop("PrintIfEmpty", TPropKind::Boolean, &TCustomBandReport::PrintIfEmpty, &TCustomBandReport::SetPrintIfEmpty)
      .Def(1);
  b.Field("ReportTitle", TPropKind::String, &TCustomBandReport::ReportTitle);
  b.Field("ShowProgress", TPropKind::Boolean, &TCustomBandReport::ShowProgress).Def(1);
  b.Field("SnapToGrid", TPropKind::Boolean, &TCustomBandReport::SnapToGrid).Def(1);
  b.Enum("Units", BRUnitInfo(), &TCustomBandReport::Units, &TCustomBandReport::SetUnits).NoDefault();
  b.Prop("Zoom", TPropKind::Integer, &TCustomBandReport::Zoom, &TCustomBandReport::SetZoom).Def(100);
  b.Ref("DataSetDef", &TCustomBandReport::DataSetDef, &TCustomBandReport::SetDataSetDef);
  b.Prop("XMLData", TPropKind::WideString, &TCustomBandReport::XMLData, &TCustomBandReport::SetXMLData);
  b.EventProp("ZpdGetStatMsg", &TCustomBandReport::ZpdGetStatMsg);
  b.EventProp("ZpdCreateWaitForm", &TCustomBandReport::ZpdCreateWaitForm);
  b.EventProp("OnGetHTMLFileName", &TCustomBandReport::OnGetHTMLFileName);
  b.EventProp("OnGetHTMLFileNameModes", &TCustomBandReport::OnGetHTMLFileNameModes);
  b.EventProp("OnValidateHtmlFileMode", &TCustomBandReport::OnValidateHtmlFileMode);
  b.EventProp("OnGetEmailAddr", &TCustomBandReport::OnGetEmailAddr);
})

TCustomBandReport::TCustomBandReport(TComponent* owner)
    : TBRBasePanel(owner),
      bands_(std::make_unique<TBandReportBands>(this)),
      description_(std::make_unique<TStrings>()),
      functions_(std::make_unique<TBRReportFunctions>()),
      page_(std::make_unique<TBRPage>()),
      printerSettings_(std::make_unique<TBandReportPrinterSettings>()),
      measure_(1, 1, QImage::Format_RGB32) {
  // Text is measured at the one logical resolution of the engine.
  const int dpm = brRnd(TPagePicture::Dpi / 0.0254);
  // The image is one pixel large and serves only to carry the resolution. A Dpi of 300, for
  // example, would give 300 / 0.0254 = 11811 dots per metre.
  measure_.setDotsPerMeterX(dpm);
  measure_.setDotsPerMeterY(dpm);
  controller_ = Create<TBRCustomController>(this);
  controller_->SetMaster(this);
  controller_->SetReport(this);
  page_->ReportFont = Font();
  Font()->SetName(QStringLiteral("Arial"));
  Font()->SetSize(10);
  SetBevelOuter(bvNone);
  SetCaption(QString());
  SetColor(clWhite);
  SetParentFont(false);
  // Keeps the panel as large as the paper, in pixels. While the form loads the page's measures
  // arrive one by one, so this waits; Loaded then calls it once. SetBounds installs the same
  // function again after taking it off, so the two copies must stay alike.
  page_->OnPaperResized = [this] {
    if (HasState(csLoading)) return;
    SetBounds(Left(), Top(), brRnd(page_->FromNative(TBRUnit::Pixels, true, page_->Native(TBRPage::Width))),
              brRnd(page_->FromNative(TBRUnit::Pixels, false, page_->Native(TBRPage::Length))));
  };
  page_->OnMeasureChanged = [this] { ArrangeBands(); };
  page_->OnPaperResized();
}

void TCustomBandReport::AfterConstruction() {
  TBRBasePanel::AfterConstruction();
  // The panel's size is computed from the paper, so the form must not scale it a second time.
  if (auto* form = dynamic_cast<TCustomForm*>(Owner())) form->SetScaled(false);
}

TCustomBandReport::~TCustomBandReport() {
  // Freed in the body, while the page, the functions and the other members still exist.
  if (controller_) controller_->Free();
}

void TCustomBandReport::BeforeDestruction() {
  // A background run ends before its report goes; it needs this thread's
  // events to finish (its wait form and errors go through them).
  // The wait runs the calls the run hands to this thread directly: when
  // the report goes from inside a delivery of posted events (a deferred
  // delete), a nested event loop need not deliver them.
  if (backgroundRuns_ > 0) Cancel();
  // The wait is cut into short slices with messages handled between them: one long wait would
  // block the very thread the run needs in order to end.
  for (auto& run : runs_)
    while (!run->WaitFor(10)) ProcessMessages();
  runs_.clear();
  // From here on RemoveBand, BuildBandOrder and ArrangeBands return at once, so bands that leave
  // during destruction do not trigger a new layout. It is set after the runs have ended, since
  // they still use the list.
  destroyingReport_ = true;
  TBRBasePanel::BeforeDestruction();
}

// The report takes over the new controller and frees the old one first, so c must be neither null
// nor the current controller. Values kept in the old one, such as PrintIfEmpty, are not carried
// over.
void TCustomBandReport::ReplaceController(TBRCustomController* c) {
  if (controller_) controller_->Free();
  controller_ = c;
  c->SetMaster(this);
  c->SetReport(this);
}

bool TCustomBandReport::PrintIfEmpty() const { return controller_->PrintIfEmpty; }
void TCustomBandReport::SetPrintIfEmpty(bool v) { controller_->PrintIfEmpty = v; }

void TCustomBandReport::SetOptions(TBROptions v) { Options = v; }

// Walks the page, the bands with their printables and the printables placed directly on the
// report, so that they share one unit. CreateReport relies on this to put the whole report into
// Native for a run and back afterwards.
void TCustomBandReport::SetUnits(TBRUnit u) {
  units_ = u;
  page_->SetUnits(u);
  for (TBRCustomBand* b : bands_list_) {
    b->Size()->SetUnits(u);
    for (TBRPrintable* p : b->Printables()) p->Size()->SetUnits(u);
  }
  for (TBRPrintable* p : Printables()) p->Size()->SetUnits(u);
}

// Values outside 1 to 300 are ignored, not clamped. The page and the panel each hold the zoom, and
// both must have the new one before the paper is measured again and the bands are placed.
void TCustomBandReport::SetZoom(int zoom) {
  if (zoom < 1 || zoom > 300 || zoom == Zoom()) return;
  page_->SetZoom(zoom);
  TBRBasePanel::SetZoom(zoom);
  page_->OnPaperResized();
  ArrangeBands();
}

// The free notification pairs with Notification, which clears the pointer when the component goes.
// The old component is released from it first, so its later removal does not concern this report.
void TCustomBandReport::SetDataSetDef(TComponent* v) {
  if (v == dataSetDef_) return;
  if (dataSetDef_) dataSetDef_->RemoveFreeNotification(this);
  dataSetDef_ = v;
  if (v) v->FreeNotification(this);
}

void TCustomBandReport::SetXMLData(const QString& v) {
  if (v != xmlData_) xmlData_ = v;
}

// A new description also replaces the report title. Setting the same description again leaves a
// title that was changed in between.
void TCustomBandReport::SetColumnSetDesc(const QString& v) {
  if (v == columnSetDesc_) return;
  columnSetDesc_ = v;
  ReportTitle = v;
}

void TCustomBandReport::SetTemplateDesc(const QString& v) {
  if (v != templateDesc_) templateDesc_ = v;
}

double TCustomBandReport::ColumnWidth(int index) const {
  return index >= 0 && index < int(columnWidths_.size()) ? columnWidths_[size_t(index)] : 0;
}

void TCustomBandReport::SetVLineSettings(bool exists, TPenStyle style, int width, TColor color) {
  vlines_ = VLineSettings{exists, style, width, color};
}

void TCustomBandReport::AddNotifyClient(TBRPrintable* control) { controller_->AddNotifyClient(control); }

// Finds just the direct child controls. Printables inside a band come from that band's own list,
// which is why callers walk both.
std::vector<TBRPrintable*> TCustomBandReport::Printables() const {
  std::vector<TBRPrintable*> out;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* p = dynamic_cast<TBRPrintable*>(Controls(i))) out.push_back(p);
  return out;
}

// Returns the first match in list order. That matters while a child band prints under its parent's
// type: BuildBandOrder puts the title, page header and page footer ahead of their children, so the
// parent is still the one found.
TBRCustomBand* TCustomBandReport::FindBand(TBRBandType type) const {
  for (TBRCustomBand* b : bands_list_)
    if (b->BandType() == type) return b;
  return nullptr;
}

// Counts up from 1 until the owner has no component of that name: with TitleBand1 taken, TitleBand
// gives TitleBand2. Without an owner the first candidate is returned.
QString TCustomBandReport::UniqueName(TComponent* owner, const QString& baseName) {
  for (int n = 1;; ++n) {
    const QString name = baseName + QString::number(n);
    if (!owner || !owner->FindComponent(name)) return name;
  }
}

// The band belongs to the designer's root if there is one, else to the report's owner, else to the
// report. Type and name are set before the parent, so whatever reacts to the new parent sees the
// band complete.
TBRCustomBand* TCustomBandReport::CreateBand(TBRBandType type) {
  TCustomForm* form = ParentForm();
  TDesignerHook* designer = form ? form->Designer() : nullptr;
  TComponent* owner = designer && designer->GetRoot() ? designer->GetRoot() : (Owner() ? Owner() : this);
  auto* band = Create<TBRBand>(owner);
  band->SetBandType(type);
  const QString base = BandTypeComponentName(type);
  // The designer's service keeps the letters of a base name ("TitleBand").
  band->SetName(designer ? designer->UniqueName(base) : UniqueName(owner, base));
  band->SetParent(this);
  return band;
}

// A band already listed is ignored. During loading the two calls below return at once and the band
// keeps its place of arrival until Loaded sorts the list.
void TCustomBandReport::AddBand(TBRCustomBand* band) {
  if (std::find(bands_list_.begin(), bands_list_.end(), band) != bands_list_.end()) return;
  bands_list_.push_back(band);
  BuildBandOrder();
  ArrangeBands();
}

void TCustomBandReport::RemoveBand(TBRCustomBand* band) {
  if (destroyingReport_) return;
  const auto it = std::find(bands_list_.begin(), bands_list_.end(), band);
  if (it == bands_list_.end()) return;
  bands_list_.erase(it);
  BuildBandOrder();
  ArrangeBands();
}

// Rebuilds bands_list_ in print order, with each chain of child bands straight after its parent. A
// band already placed ends the chain, which also stops a chain that leads back to itself, and
// bands being destroyed are dropped.
void TCustomBandReport::BuildBandOrder() {
  if (HasState(csLoading) || destroyingReport_) return;
  AssignControllerBands();
  controller_->SetReport(this);
  controller_->BuildLists();
  std::vector<TBRCustomBand*> order;
  auto add = [&](TBRCustomBand* b) {
    for (int guard = 0; b && guard < 1000; ++guard) {
      if (b->HasState(csDestroying) || std::find(order.begin(), order.end(), b) != order.end()) return;
      order.push_back(b);
      b = b->GetChildBand();
    }
  };
  auto addType = [&](TBRBandType t) {
    for (TBRCustomBand* b : std::vector<TBRCustomBand*>(bands_list_))
      if (b->BandType() == t) add(b);
  };
  // The page header precedes the title because NewPage prints the header first and reserves the
  // title's room below it.
  addType(rbPageHeader);
  if (FindBand(rbTitle)) addType(rbTitle);
  addType(rbColumnHeader);
  std::vector<TBRCustomBand*> fromController;
  controller_->AddBandsToPrintOrder(fromController);
  for (TBRCustomBand* b : fromController) add(b);
  addType(rbPageFooter);
  // Picks up what no earlier step claimed, such as a child without a parent; without this pass
  // such bands would vanish from the list.
  for (TBRCustomBand* b : std::vector<TBRCustomBand*>(bands_list_)) add(b);
  bands_list_ = order;
}

// Stacks the bands from the top margin down in list order, so BuildBandOrder has to run first. The
// column width is what the margins and gaps leave: a width of 2100 with margins of 100 each, two
// columns and a gap of 50 gives (2100 - 200 - 50) / 2 = 925.
void TCustomBandReport::ArrangeBands() {
  if (HasState(csLoading) || destroyingReport_ || !page_) return;
  const double width = page_->Native(TBRPage::Width);
  const double lr = page_->Native(TBRPage::LeftMargin) + page_->Native(TBRPage::RightMargin);
  const int columns = std::max(1, page_->Columns());
  const double columnWidth = (width - lr - page_->Native(TBRPage::ColumnSpace) * (columns - 1)) / columns;
  auto px = [this](double native, bool horizontal) {
    return brRnd(page_->FromNative(TBRUnit::Pixels, horizontal, native));
  };
  int y = px(page_->Native(TBRPage::TopMargin), false);
  for (TBRCustomBand* b : bands_list_) {
    if (b->HasState(csDestroying)) continue;
    b->Arranging = true;
    TBRBandType governing = b->BandType();
    int guard = 0;
    // A child band is laid out like the band at the top of its chain, so the climb goes on until a
    // type other than rbChild turns up. An orphan stays rbChild and gets the column width.
    for (const TBRCustomBand* up = b; governing == rbChild && up && guard < 1000; ++guard) {
      auto* child = dynamic_cast<const TBRChildBand*>(up);
      up = child ? child->ParentBand() : nullptr;
      if (up) governing = up->BandType();
    }
    const bool full = governing == rbTitle || governing == rbPageHeader || governing == rbSummary ||
                      governing == rbOverlay || (governing == rbPageFooter && !b->IsSectionBand);
    TBRBandSize* s = b->Size();
    const TBRUnit u = s->Units();
    // The width is computed in Native and must be set in that unit; the band's own unit is put
    // back right after.
    s->SetUnits(TBRUnit::Native);
    s->SetWidth(full ? width - lr : columnWidth);
    s->SetUnits(u);
    b->SetBounds(px(page_->Native(TBRPage::LeftMargin), true), y, b->Width(), b->Height());
    y += b->Height();
    b->Arranging = false;
  }
}

// A panel resized by hand changes the paper only for the Custom size, and not while loading. With
// other paper sizes the page keeps its measures.
void TCustomBandReport::SetBounds(int left, int top, int width, int height) {
  const int oldW = Width(), oldH = Height();
  TBRBasePanel::SetBounds(left, top, width, height);
  if ((width != oldW || height != oldH) && page_ && page_->GetPaperSize() == TBRPaperSize::Custom &&
      !HasState(csLoading)) {
    // Taken off while the page is changed: setting a width or length could call it, and it would
    // enter SetBounds again before both sides are taken over.
    page_->OnPaperResized = nullptr;
    // The panel shows the page in whole screen pixels: a side that already
    // shows the page's own size keeps its measure (210 mm is 793.7 pixels,
    // shown as 794, which read back would be 210.1 mm). A side resized here
    // takes the pixels' size in whole tenths of a millimetre.
    auto take = [this](int index, bool horizontal, int pixels) {
      if (pixels == brRnd(page_->FromNative(TBRUnit::Pixels, horizontal, page_->Native(index)))) return;
      // At 96 pixels per inch and zoom 100, a side dragged to 800 pixels becomes 800 * 254 / 96 =
      // 2116.67, rounded to 2117, which is 211.7 mm.
      const double native = std::nearbyint(page_->ToNative(TBRUnit::Pixels, horizontal, pixels));
      const TBRUnit u = page_->Units();
      page_->SetUnits(TBRUnit::Native);
      if (index == TBRPage::Width)
        page_->SetWidth(native);
      else
        page_->SetLength(native);
      page_->SetUnits(u);
    };
    take(TBRPage::Width, true, width);
    take(TBRPage::Length, false, height);
    page_->OnPaperResized = [this] {
      if (HasState(csLoading)) return;
      SetBounds(Left(), Top(), brRnd(page_->FromNative(TBRUnit::Pixels, true, page_->Native(TBRPage::Width))),
                brRnd(page_->FromNative(TBRUnit::Pixels, false, page_->Native(TBRPage::Length))));
    };
    ArrangeBands();
  }
}

// The height of the bounding rectangle is that of a text line in this font, not of the letter's
// ink, so any letter would do. The cast is needed because the metrics take a non-const device.
int TCustomBandReport::TextHeight(TFont* font) const {
  if (!font) return 0;
  const QFontMetricsF m(font->ToQFont(), const_cast<QImage*>(&measure_));
  return brRnd(m.boundingRect(QStringLiteral("A")).height());
}

int TCustomBandReport::TextWidth(TFont* font, const QString& text) const {
  if (!font) return 0;
  const QFontMetricsF m(font->ToQFont(), const_cast<QImage*>(&measure_));
  return brRnd(m.horizontalAdvance(text)) + 1;
}

// Gives the same widths as TextWidth but builds the metrics once, for callers that measure many
// texts. Copies of the function share the metrics, and later changes to the font do not reach
// them.
std::function<int(const QString&)> TCustomBandReport::TextWidthMeasure(TFont* font) const {
  if (!font) return [](const QString&) { return 0; };
  auto m = std::make_shared<QFontMetricsF>(font->ToQFont(), const_cast<QImage*>(&measure_));
  return [m](const QString& text) { return brRnd(m->horizontalAdvance(text)) + 1; };
}

TDataSet* TCustomBandReport::GetDataSetByName(const QString& name) const {
  return DataSetByNameHook ? DataSetByNameHook(name) : nullptr;
}

// The adapters are cleared when CreateReport ends, so a result is to be used within the run and
// not kept.
TBRDataSet* TCustomBandReport::BRDataSetByName(const QString& name) {
  return adapters_.Of(GetDataSetByName(name));
}

// Catches up on the layout work that was skipped during loading. The base goes first, because
// these steps do nothing while csLoading is set, and the order is built before the bands are
// stacked by it.
void TCustomBandReport::Loaded() {
  TBRBasePanel::Loaded();
  page_->OnPaperResized();
  SetUnits(units_);
  BuildBandOrder();
  ArrangeBands();
}

void TCustomBandReport::Notification(TComponent* c, TOperation op) {
  TBRBasePanel::Notification(c, op);
  if (op == TOperation::opRemove && c == dataSetDef_) dataSetDef_ = nullptr;
}

// Controls with a parent are left to that parent's own listing; naming them here as well would
// write them twice.
void TCustomBandReport::GetChildren(const TGetChildProc& proc, TComponent* root) {
  TBRBasePanel::GetChildren(proc, root);
  if (root != this) return;
  // As the root of a stream, the report also lists what it owns that has
  // no parent control.
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    auto* ctl = dynamic_cast<TControl*>(c);
    if (!ctl || !ctl->Parent()) proc(c);
  }
}

// ---- IZpdReport

TDataSetDef* TCustomBandReport::DefDataSetDef() const { return dynamic_cast<TDataSetDef*>(dataSetDef_); }
void TCustomBandReport::SetDefDataSetDef(TDataSetDef* ADef) { SetDataSetDef(ADef); }
// Takes effect only with a TBRController; under another controller the data set is ignored.
void TCustomBandReport::SetDefDataSet(TDataSet* ADataSet) {
  if (auto* c = dynamic_cast<TBRController*>(controller_)) c->DataSet = ADataSet;
}
void TCustomBandReport::SetDataSetLookup(const std::function<TDataSet*(const QString&)>& ALookup) {
  DataSetByNameHook = ALookup;
}
// The old entry goes first, so registering a name again replaces its expression instead of adding
// a second entry.
void TCustomBandReport::RegisterExpression(const QString& AName, const QString& AText) {
  Functions().RemoveEntry(AName);
  Functions().DefineEntry(AName, AText);
}

// ---- design painting

void TCustomBandReport::paintEvent(QPaintEvent*) {
  // Painted from back to front: a picture covers the background, and the ruler, margins, frame and
  // column marks lie over it.
  QPainter p(this);
  p.fillRect(rect(), Enabled() ? ColorToQColor(Color()) : QColor(Qt::lightGray));
  if (!designPicture_.isNull()) p.drawImage(rect(), designPicture_);
  if (page_->Ruler()) PaintRuler(p, units_);
  PaintMargins(p);
  PaintFrame(p);
  if (page_->Columns() >= 2) PaintColumns(p);
}

void TCustomBandReport::PaintMargins(QPainter& p) {
  auto px = [this](int i, bool h) { return brRnd(page_->FromNative(TBRUnit::Pixels, h, page_->Native(i))); };
  p.setPen(QPen(QColor(Qt::gray), 1, Qt::DotLine));
  p.drawRect(QRect(QPoint(px(TBRPage::LeftMargin, true), px(TBRPage::TopMargin, false)),
                   QPoint(Width() - px(TBRPage::RightMargin, true), Height() - px(TBRPage::BottomMargin, false))));
}

void TCustomBandReport::PaintFrame(QPainter& p) {
  if (!Frame()->HasLines()) return;
  auto px = [this](int i, bool h) { return brRnd(page_->FromNative(TBRUnit::Pixels, h, page_->Native(i))); };
  TCanvas canvas(&p);
  // Pixels per tenth of a millimetre, as an inch has 254 of them. A Dpi of 254 at zoom 50 would
  // give 0.5.
  const double f = TPagePicture::Dpi / 254.0 * Zoom() / 100;
  Frame()->Draw(&canvas,
                QRect(QPoint(px(TBRPage::LeftMargin, true), px(TBRPage::TopMargin, false)),
                      QPoint(Width() - px(TBRPage::RightMargin, true), Height() - px(TBRPage::BottomMargin, false))),
                f, f);
}

void TCustomBandReport::PaintColumns(QPainter& p) {
  auto px = [this](double n) { return page_->FromNative(TBRUnit::Pixels, true, n); };
  const int columns = page_->Columns();
  const double left = px(page_->Native(TBRPage::LeftMargin)), space = px(page_->Native(TBRPage::ColumnSpace));
  const double w = std::nearbyint((Width() - left - px(page_->Native(TBRPage::RightMargin)) - space * (columns - 1)) /
                                  columns);
  const int top = brRnd(page_->FromNative(TBRUnit::Pixels, false, page_->Native(TBRPage::TopMargin)));
  p.setPen(QPen(QColor(Qt::gray), 1, Qt::DotLine));
  for (int k = 1; k < columns; ++k) {
    // The right edge of column k and the left edge of the next one. With left 40, width 300 and
    // gap 20, the first pair is 340 and 360, the second 660 and 680. The marks run only through
    // the top margin.
    const int x1 = brRnd(left + k * w + (k - 1) * space), x2 = brRnd(left + k * (space + w));
    p.drawLine(x1, 0, x1, top);
    p.drawLine(x2, 0, x2, top);
  }
}

// ---- generation

bool TCustomBandReport::onUiThread() const {
  // Without an application object no thread counts as the user-interface thread, and CreateReport
  // then behaves as in a background run.
  return QCoreApplication::instance() && QThread::currentThread() == qApp->thread();
}

void TCustomBandReport::ExecuteController() { controller_->Execute(); }

// Serves the column number as well as the page number. If the functions hold no such constant,
// nothing happens.
void TCustomBandReport::setPageNumberConstant(const QString& name, int value) {
  if (TBREvElement* e = Functions().ConstantOf(name)) TBREvEnvironment::SetIntegerConstant(e, value);
}

// A cancelled run is aborted in each case. Otherwise a composite run stays open, since it was
// opened outside this report, and a run of its own is ended if it draws and aborted if it does
// not.
void TCustomBandReport::closeRunAfterError(bool composite) {
  TBRPrinter* printer = BRPrinter();
  if (!printer) return;
  if (!Cancelled && composite) return;
  if (!Cancelled && DrawOnPrinter) printer->EndRun();
  else printer->AbortRun();
}

// Runs the report once from start to end; a call while a run is under way returns without effect.
// With composite set, the report prints into a printer run that is already open: it takes the
// paper from the printer and carries on at the current page and height, where a run of its own
// resets both.
void TCustomBandReport::CreateReport(bool composite) {
  if (!available_) return;
  const bool visible = Visible();
  if (onUiThread()) designPicture_ = QImage();
  // A background run must not reach the widgets that follow the page's
  // measures; their layout stays as the user-interface thread left it.
  struct PageCallbacks {
    TBRPage* page;
    std::function<void()> resized, changed;
    bool held;
    PageCallbacks(TBRPage* p, bool hold) : page(p), held(hold) {
      if (!held) return;
      resized = std::exchange(page->OnPaperResized, nullptr);
      changed = std::exchange(page->OnMeasureChanged, nullptr);
    }
    // Runs on each way out, early return and exception included, so the page gets its callbacks
    // back.
    ~PageCallbacks() {
      if (!held) return;
      page->OnPaperResized = resized;
      page->OnMeasureChanged = changed;
    }
  } callbacks(page_.get(), !onUiThread());
  // Margins wider than the paper would give columns of negative width. Both are dropped: a width
  // of 1000 with margins of 600 and 500 leaves -100. The page keeps the zero margins after the
  // run.
  if (page_->Native(TBRPage::Width) - page_->Native(TBRPage::LeftMargin) - page_->Native(TBRPage::RightMargin) < 0) {
    page_->SetLeftMargin(0);
    page_->SetRightMargin(0);
  }
  if (page_->Native(TBRPage::Length) - page_->Native(TBRPage::TopMargin) - page_->Native(TBRPage::BottomMargin) < 0) {
    page_->SetTopMargin(0);
    page_->SetBottomMargin(0);
  }
  {
    std::lock_guard g(cancelLock_);
    // A run on the screen's thread starts afresh; a background run keeps
    // a stop that came before its thread got here.
    if (onUiThread()) cancelRequested_ = false;
    available_ = false;
    Cancelled = cancelRequested_;
  }
  Finished = false;
  HeaderJustPrinted = false;
  bodyOnPage_ = false;
  firstColumnArmed_ = false;
  pendingPageBreak_ = pendingColumnBreak_ = false;
  BreakingForSpace = false;
  runDataSets_.clear();
  // Shared by the veto, the error and the normal end. available_ is set last, because it lets the
  // next run begin.
  auto finish = [&] {
    runDataSets_.clear();
    adapters_.Clear();
    // The run changes no visibility; a background run could not touch the
    // widget anyway.
    if (onUiThread() && Visible() != visible) SetVisible(visible);
    available_ = true;
  };
  bool print = true;
  if (!HasState(csDesigning)) {
    // A handler can refuse the run here. Neither the units nor the printer have been touched yet,
    // so finish() is enough to undo the start.
    if (BeforePrint) BeforePrint(this, print);
    if (BeforeGenerationHook) BeforeGenerationHook(this);
  }
  if (!print) {
    finish();
    return;
  }
  const TBRUnit savedUnits = units_;
  bool prepared = false;
  try {
    SetUnits(TBRUnit::Native);
    TBRPrinter* printer = BRPrinter();
    if (!printer) throw EBRError(QStringLiteral("Report has no printer"));
    if (composite) {
      page_->SetPaperSize(printer->Settings().PaperSize);
      page_->SetOrientation(printer->Settings().Orientation);
      ColumnNumber = 1;
    } else {
      SetupPrinter();
      printer->Title = ReportTitle;
      printer->SetCompression(Options & BROption(Compression));
      printer->BeginRun();
      // The printer's run starts uncancelled; a stop that came before
      // still holds.
      if (Cancelled) printer->CancelRun();
      // A height of -1 means that no page is open. AvailableSpace then gives 0, and with PageCount
      // at 0 the first band makes checkSpace call NewColumn.
      CurrentY = -1;
      PageCount = 0;
      // Starting in the last column makes that first NewColumn wrap round to column 1 and open
      // page 1, so the first page needs no code of its own.
      ColumnNumber = page_->Columns();
    }
    // A filter that is already active, as in a composite run, is not started again.
    if (exportFilter_ && !exportFilter_->Active)
      exportFilter_->StartExport(brRnd(page_->Native(TBRPage::Width)), brRnd(page_->Native(TBRPage::Length)), Font());
    // Needs the Native units set above and must come before the first band, since AvailableSpace
    // subtracts the footer's height.
    MeasurePageFooter();
    for (TBRCustomBand* b : bands_list_) {
      b->SetParentReport(this);
      for (TBRPrintable* p : b->Printables()) p->SetParentReport(this);
    }
    for (TBRPrintable* p : Printables()) p->SetParentReport(this);
    CurrentX = brRnd(page_->Native(TBRPage::LeftMargin));
    controller_->BuildLists();
    GlobalEnvironment().CompileAll();
    // The data sets and the lookup go in before CompileAll, so that names met while compiling can
    // be resolved.
    Functions().AssignDataSets(&runDataSets_);
    Functions().OnDataSetByName = [this](const QString& name) { return BRDataSetByName(name); };
    RowNumber = 0;
    SectionPageNumber = 0;
    Functions().CompileAll();
    if (TBREvElement* title = Functions().ConstantOf(QStringLiteral("REPORTTITLE")))
      TBREvEnvironment::SetStringConstant(title, ReportTitle);
    setPageNumberConstant(QStringLiteral("PAGENUMBER"), PageCount);
    setPageNumberConstant(QStringLiteral("COLUMNNUMBER"), ColumnNumber);
    // Set before the first Prepare, so that a failure halfway still leads to the clean-up below.
    // Unprepare may therefore reach objects whose Prepare never ran.
    prepared = true;
    controller_->Prepare();
    for (TBRCustomBand* b : bands_list_)
      for (TBRPrintable* p : b->Printables()) p->Prepare();
    for (TBRPrintable* p : Printables()) p->Prepare();
    ExecuteController();
    // Only the report tagged as the last one closes the page; the others leave it open for the
    // next report to continue on.
    if (composite) {
      if (Tag == CompositeLastReportTag) {
        Finished = true;
        EndPage();
      }
    } else {
      CurrentX = brRnd(page_->Native(TBRPage::LeftMargin));
      // Must be set before EndPage, which uses it to leave out the footer on the last page when
      // LastPageFooter is off.
      Finished = true;
      if (!Cancelled) EndPage();
      if (exportFilter_ && !exportFilter_->RecordsPagesInRun()) exportFilter_->FinishExport();
    }
    SetUnits(savedUnits);
    for (TBRCustomBand* b : bands_list_)
      for (TBRPrintable* p : b->Printables()) p->Unprepare();
    for (TBRPrintable* p : Printables()) p->Unprepare();
    controller_->Unprepare();
    Functions().ReleaseAll();
    GlobalEnvironment().ReleaseAll();
    // Cleared before the printer run is closed: if closing throws, the handler below does not
    // release everything a second time.
    prepared = false;
    // A run that does not draw is aborted as well, as it has no pages to deliver. An uncancelled
    // composite run is left to whoever opened it.
    if (Cancelled) printer->AbortRun();
    else if (!composite) DrawOnPrinter ? printer->EndRun() : printer->AbortRun();
  } catch (...) {
    SetUnits(savedUnits);
    if (prepared) {
      for (TBRCustomBand* b : bands_list_)
        for (TBRPrintable* p : b->Printables()) p->Unprepare();
      for (TBRPrintable* p : Printables()) p->Unprepare();
      controller_->Unprepare();
      Functions().ReleaseAll();
      GlobalEnvironment().ReleaseAll();
    }
    closeRunAfterError(composite);
    finish();
    throw;
  }
  finish();
}

// ---- page layout

double TCustomBandReport::PageHeight() const {
  TBRPrinter* p = BRPrinter();
  return p ? p->PageHeight() : page_->Native(TBRPage::Length);
}

double TCustomBandReport::PrintablePageLength() const {
  return page_->Native(TBRPage::Length) - page_->Native(TBRPage::TopMargin) - page_->Native(TBRPage::BottomMargin);
}

// The detail band's width has priority, because its columns set the step in NewColumn. Without one
// it is computed from the page: 2100 wide, margins of 100, three columns and gaps of 50 give (1900
// - 100) / 3 = 600.
double TCustomBandReport::ColumnWidthNative() const {
  if (TBRCustomBand* d = FindBand(rbDetail)) return d->Size()->NativeWidth();
  const int columns = std::max(1, page_->Columns());
  return double((brRnd(page_->Native(TBRPage::Width) -
                       (page_->Native(TBRPage::LeftMargin) + page_->Native(TBRPage::RightMargin))) -
                 brRnd(page_->Native(TBRPage::ColumnSpace)) * (columns - 1)) /
                columns);
}

// Full-width bands start at the left margin whatever the current column. Their child bands do too,
// as they carry the parent's type while they print.
double TCustomBandReport::BandPrintX(const TBRCustomBand* band) const {
  const TBRBandType t = band->BandType();
  if (t == rbTitle || t == rbPageHeader || t == rbSummary || (t == rbPageFooter && !band->IsSectionBand))
    return brRnd(page_->Native(TBRPage::LeftMargin));
  return CurrentX;
}

// Room left above the page footer: a height of 2970, bottom margin 100, footer 80 and position
// 2500 leave 290. It is 0 outside a run or before the first page, and can turn negative below a
// band that overran. An unpaged export reports the paper length instead, wherever the position is.
double TCustomBandReport::AvailableSpace() const {
  if (available_ || CurrentY == -1) return 0;
  if (exportFilter_ && exportFilter_->IsUnpaged() && BRPrinter()) return BRPrinter()->PaperLengthValue();
  return brRnd(PageHeight() - page_->Native(TBRPage::BottomMargin) - PageFooterHeight - CurrentY);
}

// Adds up the enabled footer bands with their children. The part made of section bands is also
// kept apart, because MoveToPageFooter skips it.
void TCustomBandReport::MeasurePageFooter() {
  PageFooterHeight = SectionFooterHeight = 0;
  for (TBRCustomBand* b : bands_list_) {
    if (b->BandType() != rbPageFooter) continue;
    int guard = 0;
    for (TBRCustomBand* c = b; c && guard < 1000; c = c->GetChildBand(), ++guard) {
      if (!c->Enabled()) continue;
      PageFooterHeight += c->NativeHeight();
      if (c->IsSectionBand) SectionFooterHeight += c->NativeHeight();
    }
  }
}

// Goes to the footer's own content, below the section part. With length 2970, bottom margin 100
// and a footer of 120 of which 40 are section bands, the footer begins at 2750 and its content at
// 2790.
void TCustomBandReport::MoveToPageFooter() {
  CurrentY = brRnd(page_->Native(TBRPage::Length) - page_->Native(TBRPage::BottomMargin) - PageFooterHeight +
                   SectionFooterHeight);
}

// Accepts null, so callers can pass the result of FindBand directly. It only chooses the height to
// start at; both cases use the maximum, so a band is not moved up over what is already printed.
void TCustomBandReport::PrintBand(TBRCustomBand* band) {
  if (!band) return;
  if (band->AlignToBottom) {
    // Without LastPageFooter no footer follows the summary, so its room is given up and the
    // summary can go down to the bottom margin.
    if (band->BandType() == rbSummary && !(Options & BROption(LastPageFooter))) PageFooterHeight = 0;
    CurrentY = std::max(CurrentY, double(brRnd(PageHeight() - page_->Native(TBRPage::BottomMargin) -
                                               band->NativeHeight() - PageFooterHeight)));
  } else if (band->BandType() == rbSummary) {
    // The summary spans the page and must clear the longest column: if column 1 ended at 2600 and
    // column 2 stands at 900, it starts at 2600.
    CurrentY = std::max(CurrentY, MaxColumnY);
  }
  printBandBody(band);
}

// A break left by an earlier band comes before the band's own ForceNewPage, and that before
// ForceNewColumn; one call takes one of them at most. Title, header, footer and overlay are left
// out, as headers and footers print from within a page change and would start another.
void TCustomBandReport::checkPageBreaks(TBRCustomBand* band) {
  const TBRBandType t = band->BandType();
  if (t == rbTitle || t == rbPageHeader || t == rbPageFooter || t == rbOverlay || PageCount <= 0) return;
  const bool room = takesRoom(band);
  if (pendingPageBreak_) {
    if (room) StartNewPage();
  } else if (pendingColumnBreak_) {
    if (room) NewColumn(false);
  } else if (band->ForceNewPage) {
    HandleForceNewPage();
  } else if (band->ForceNewColumn) {
    StartNewColumn();
  }
}

// Measures the band together with its children, so a chain that does not fit moves on as a whole:
// 300 left and a chain of 350 start a new column. Page footers print in room already set aside and
// always fit. Without a page yet, NewColumn is called in any case.
void TCustomBandReport::checkSpace(TBRCustomBand* band) {
  const TBRBandType t = band->BandType();
  const bool detail = t == rbDetail || t == rbSubDetail;
  const int chain = brRnd(band->ChainHeight(true));
  // A band taller than the printable page prints where it stands only at
  // the top of a column; further down it would go off the paper.
  const bool tallAtTop = chain > PrintablePageLength() && CurrentY <= ColumnTop;
  const bool room = takesRoom(band);
  // Below a band that ran past the page's end there is no space left, but
  // a band of no height needs none.
  const bool fits = t == rbPageFooter || AvailableSpace() >= chain || tallAtTop || (chain == 0 && !room);
  if (fits && PageCount > 0) {
    if (detail) BreakingForSpace = false;
  } else {
    // Tells HandleForceNewPage that a new column is already on its way, so headers repeated during
    // it do not force a page of their own.
    BreakingForSpace = detail;
    NewColumn(false);
  }
  HeaderJustPrinted = false;
  if (room) pendingPageBreak_ = pendingColumnBreak_ = false;
}

// Order matters here: the handler may refuse the band, then breaks and space are settled, then the
// clients learn of the record, and only then is anything drawn. The child band prints at the end
// even if its parent was refused.
void TCustomBandReport::printBandBody(TBRCustomBand* band) {
  bool print = true;
  band->BeforePrintBand(print);
  TBRCustomController* ctl = band->Controller();
  if (print) {
    checkPageBreaks(band);
    checkSpace(band);
    if (ctl && !ctl->PrintingEmpty) ctl->NotifyClients(brnRecord);
    // A band that is disabled or without height draws nothing, but its breaks, notifications and
    // AfterPrintBand still take place.
    if (band->Height() != 0 && band->NativeHeight() != 0 && band->Enabled()) {
      if (exportIsOrva_) static_cast<TOrvaBRExporter*>(exportFilter_)->ExportBand(band);
      band->Expanded = 0;
      TBRPrinter* printer = BRPrinter();
      const bool toPaper = DrawOnPrinter && printer->Destination() == TBRDestination::Printer;
      const TBRBandType t = band->BandType();
      const bool pageRules = t != rbTitle && t != rbSummary;
      bool firstPass = true;
      for (;;) {
        // Taken anew in each pass, since NewColumn moves both CurrentX and CurrentY between
        // passes.
        const double x = BandPrintX(band);
        const double w = band->Size()->NativeWidth(), h = band->NativeHeight();
        band->PrintRect = QRect(QPoint(printer->ToDeviceX(x), printer->ToDeviceY(CurrentY)),
                                QPoint(printer->ToDeviceX(x + w), printer->ToDeviceY(CurrentY + h)));
        TCanvas* canvas = printer->PageCanvas();
        // Nothing lies under a band when it prints: white on the white
        // page would only add to every page's drawing.
        if (DrawOnPrinter && canvas->Handle() && band->Color() != clWhite) {
          canvas->Brush()->SetStyle(bsSolid);
          canvas->Brush()->SetColor(band->Color());
          canvas->FillRect(band->PrintRect);
        }
        // Controls meant for preview only drop out when the output goes to a real printer. Title
        // and summary bands do not ask AppCtrlsAllowPrint. The two arrays below run parallel to
        // this list.
        std::vector<TBRPrintable*> taking;
        for (TBRPrintable* c : band->Printables())
          if (c->Enabled() && !(c->GetZpdPreviewOnly() && toPaper) && (!pageRules || c->AppCtrlsAllowPrint()))
            taking.push_back(c);
        std::vector<char> due(taking.size()), wasUnfinished(taking.size());
        for (size_t i = 0; i < taking.size(); ++i) {
          TBRPrintable* c = taking[i];
          // In a continuation only unfinished controls print again, besides those that repeat on
          // each part of a split band.
          due[i] = firstPass || !c->Finished || c->ReprintOnBandSplit();
          wasUnfinished[i] = !firstPass && !c->Finished;
          c->Advanced = false;
        }
        const int y = brRnd(CurrentY);
        // Controls with a fixed place go first, as they decide how far the band grows. Movable
        // ones and those that follow another control wait for the second loop. PrintedInPass means
        // complete in this pass, which is what followers test.
        for (size_t i = 0; i < taking.size(); ++i) {
          TBRPrintable* c = taking[i];
          c->PrintedInPass = false;
          if (due[i] && c->ZpdLayout() != nlMovable && !c->ZpdPrintAfter()) {
            c->Print(brRnd(x), y);
            c->PrintedInPass = c->Finished;
          }
        }
        for (size_t i = 0; i < taking.size(); ++i) {
          TBRPrintable* c = taking[i];
          const bool movable = c->ZpdLayout() == nlMovable;
          if (c->PrintedInPass && c->ZpdLayout() == nlExpandable && !c->ZpdPrintAfter()) {
            // Drawn to the band's growth, which is known only after the first loop.
            c->PrintToHeight(band->Expanded);
          } else if (due[i] && (movable || c->ZpdPrintAfter())) {
            if (!c->ZpdPrintAfter() || c->ZpdPrintAfter()->PrintedInPass) {
              // Lifts the mark that an earlier pass left while this control was waiting; it would
              // otherwise keep asking for another pass.
              if (!firstPass && c->ZpdPrintAfter()) c->Finished = true;
              // A movable control shifts down by the growth: at position 500 with 60 of growth it
              // prints at 560.
              c->Print(brRnd(x), movable ? brRnd(CurrentY + band->Expanded) : y);
            } else if (c->ZpdPrintAfter()) {
              // Still owed: it prints in the continuation where its
              // predecessor completes instead of being lost.
              c->Finished = false;
            }
          }
        }
        bool finished = true, advanced = false;
        for (size_t i = 0; i < taking.size(); ++i) {
          finished = finished && taking[i]->Finished;
          advanced = advanced || (wasUnfinished[i] && (taking[i]->Finished || taking[i]->Advanced));
        }
        // Comes after the contents because the frame must enclose the growth, unlike PrintRect,
        // which was set before it was known.
        if (DrawOnPrinter && canvas->Handle() && band->Frame()->HasLines()) {
          const QRect r(QPoint(printer->ToDeviceX(x), printer->ToDeviceY(CurrentY)),
                        QPoint(printer->ToDeviceX(x + w), printer->ToDeviceY(CurrentY + h + band->Expanded)));
          band->Frame()->Draw(canvas, r, printer->YFactor(), printer->XFactor());
        }
        band->MoveDown();
        // A continuation at the top of a fresh column in which nothing
        // advanced would repeat forever: the band ends there.
        if (!finished && !firstPass && !advanced) {
          for (TBRPrintable* c : taking) c->Finished = true;
          finished = true;
        }
        if (finished || Cancelled) break;
        // Suppresses forced pages of the headers repeated at the top of the next column. It is
        // cleared again before the band continues.
        BreakingForSpace = true;
        NewColumn(false);
        BreakingForSpace = false;
        band->Expanded = 0;
        firstPass = false;
      }
      // Where it ended, the page holds the band.
      if (t != rbTitle && t != rbPageHeader && t != rbPageFooter && t != rbColumnHeader && t != rbOverlay)
        bodyOnPage_ = true;
    }
    band->AfterPrintBand(true);
    const TBRBandType t = band->BandType();
    if (!DesignPreview && t != rbPageHeader && t != rbPageFooter && t != rbOverlay) {
      // The break is only noted here and carried out by the next band that shows; a page break
      // takes the place of a column break.
      if (band->PageBreak) pendingPageBreak_ = true;
      else if (band->ColumnBreak) pendingColumnBreak_ = true;
    }
  } else {
    // A disabled band still reports its record to the clients; one refused by its handler while
    // enabled does not.
    if (!band->Enabled() && ctl && !ctl->PrintingEmpty) ctl->NotifyClients(brnRecord);
    if (band->AfterPrint && !band->HasState(csDesigning)) band->AfterPrint(band, false);
  }
  if (TBRCustomBand* child = band->GetChildBand()) {
    const TBRBandType t = band->BandType();
    if (isPageSectionFooter(band) && !child->IsSectionBand) MoveToPageFooter();
    // The child prints under its parent's type, so that position, width and break rules treat it
    // alike. The field is put back to rbChild on an exception as well, or the next band order
    // would take the child for a header or footer.
    const bool inherit = t == rbTitle || t == rbPageHeader || t == rbPageFooter || t == rbSummary;
    if (inherit) child->bandType_ = t;
    try {
      PrintBand(child);
    } catch (...) {
      if (inherit) child->bandType_ = rbChild;
      throw;
    }
    if (inherit) child->bandType_ = rbChild;
  }
  BreakingForSpace = false;
}

// No page is forced while a break for space is under way or just after a header has printed, since
// the band would then leave a nearly empty page behind. The header mark is used up by this.
void TCustomBandReport::HandleForceNewPage() {
  if (available_ || BreakingForSpace) {
    BreakingForSpace = false;
    return;
  }
  if (HeaderJustPrinted) HeaderJustPrinted = false;
  else StartNewPage();
  BreakingForSpace = false;
}

// The first request in column 1 only arms the flag. Of several groups that each ask for a column,
// the first stays where it is and the second moves on.
void TCustomBandReport::StartNewColumn() {
  if (available_) return;
  if (firstColumnArmed_ || ColumnNumber > 1) NewColumn(false);
  else firstColumnArmed_ = true;
}

// Steps through the remaining columns until the count wraps to 1: from column 2 of 3 it goes to 3
// and then to column 1 of the next page. Columns passed over still get their headers.
void TCustomBandReport::StartNewPage() {
  int guard = 0;
  do {
    NewColumn(true);
  } while (ColumnNumber != 1 && ++guard < 10000);
}

// Advances one column, or one page after the last column, and then repeats the headers there.
// After a page change CurrentX has already been put back to the left margin by EndPage.
void TCustomBandReport::NewColumn(bool endOfSubject) {
  const double colw = ColumnWidthNative();
  const int columns = std::max(1, page_->Columns());
  const double space = brRnd(page_->Native(TBRPage::ColumnSpace));
  if (ColumnNumber >= columns) {
    ColumnNumber = 1;
    NewPage(endOfSubject);
  } else {
    CurrentX += space + colw;
    MaxColumnY = std::max(MaxColumnY, CurrentY);
    CurrentY = ColumnTop;
    ++ColumnNumber;
  }
  // Columns run from right to left here: with left margin 100, width 600, gap 50 and three
  // columns, column 1 starts at 100 + 650 * 2 = 1400 and column 3 at 100.
  if (BiDiMode() == bdRightToLeft)
    CurrentX = brRnd(page_->Native(TBRPage::LeftMargin) + (colw + space) * (columns - ColumnNumber));
  setPageNumberConstant(QStringLiteral("COLUMNNUMBER"), ColumnNumber);
  // At the start of the report there is nothing to repeat, and the title has yet to print above
  // the column header.
  if (ColumnNumber == 1 && PageCount == 1) return;
  controller_->ReprintHeaders();
  if (TBRCustomBand* ch = FindBand(rbColumnHeader)) PrintBand(ch);
  controller_->ReprintGroupHeaders();
}

// Closes the current page before the counters move, so its footer still shows the old number, and
// sets the new number before OnStartPage and the page header use it.
void TCustomBandReport::NewPage(bool endOfSubject) {
  EndPage();
  if (exportFilter_) exportFilter_->NewExportPage();
  if (ResetPageNumPending) {
    SectionPageNumber = 0;
    ResetPageNumPending = false;
  }
  ++SectionPageNumber;
  ++PageCount;
  bodyOnPage_ = false;
  setPageNumberConstant(QStringLiteral("PAGENUMBER"), PageCount);
  // A run that does not draw opens the first page only; later pages are just counted.
  if (DrawOnPrinter || PageCount == 1) BRPrinter()->NewPage(endOfSubject);
  CurrentY = brRnd(page_->Native(TBRPage::TopMargin));
  if (OnStartPage && !HasState(csDesigning)) OnStartPage(this);
  if (PageCount > 1 || (Options & BROption(FirstPageHeader))) PrintBand(FindBand(rbPageHeader));
  // Taken after the page header, so that further columns start below it.
  ColumnTop = CurrentY;
  MaxColumnY = -1;
  // Further columns on page 1 must also clear the title, which has not printed yet: a header
  // ending at 300 and a title of 200 give a ColumnTop of 500, while CurrentY stays at 300 for the
  // title itself.
  if (PageCount == 1)
    if (TBRCustomBand* title = FindBand(rbTitle)) {
      int guard = 0;
      for (TBRCustomBand* b = title; b && guard < 1000; b = b->GetChildBand(), ++guard)
        if (b->Enabled()) ColumnTop += b->NativeHeight();
    }
}

// Prints the footer, then the page's own printables and frame, and calls OnEndPage while the page
// is still open. Before the first page there is nothing to close but the export page. The footer
// is left out only when the run has finished and LastPageFooter is off.
void TCustomBandReport::EndPage() {
  if (PageCount > 0) {
    TBRCustomBand* footer = FindBand(rbPageFooter);
    if (footer && !footer->IsSectionBand) {
      MoveToPageFooter();
      if (!(Finished && !(Options & BROption(LastPageFooter)))) PrintBand(footer);
    } else if (footer) {
      // A column set's carried totals made the page footer a page-section
      // band and moved its own content to its child: the totals print above
      // that content while their section runs, the content on every page.
      CurrentY = brRnd(page_->Native(TBRPage::Length) - page_->Native(TBRPage::BottomMargin) - PageFooterHeight);
      if (!(Finished && !(Options & BROption(LastPageFooter)))) PrintBand(footer);
    }
    // NewColumn depends on this after a page change, as it does not set the position itself when
    // reading left to right.
    CurrentX = brRnd(page_->Native(TBRPage::LeftMargin));
    PrintPageFrame();
    if (OnEndPage && !HasState(csDesigning)) OnEndPage(this);
  }
  if (exportFilter_) exportFilter_->EndExportPage();
}

// Printables placed directly on the report belong to no band, so they print once per page,
// measured from the page's corner. The frame follows the margins and is drawn only when the run
// draws.
void TCustomBandReport::PrintPageFrame() {
  for (TBRPrintable* p : Printables()) p->Print(0, 0);
  TBRPrinter* printer = BRPrinter();
  if (!DrawOnPrinter || !printer || !Frame()->HasLines() || !printer->PageCanvas()->Handle()) return;
  const QRect r(QPoint(printer->ToDeviceX(page_->Native(TBRPage::LeftMargin)),
                       printer->ToDeviceY(page_->Native(TBRPage::TopMargin))),
                QPoint(printer->ToDeviceX(page_->Native(TBRPage::Width) - page_->Native(TBRPage::RightMargin)),
                       printer->ToDeviceY(page_->Native(TBRPage::Length) - page_->Native(TBRPage::BottomMargin))));
  Frame()->Draw(printer->PageCanvas(), r, printer->YFactor(), printer->XFactor());
}
