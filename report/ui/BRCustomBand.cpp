/*
 * Implements the bands a report is built from: their links to the report and to each other, their
 * size, and the checks made before and after one prints. A band joins a report through SetParent,
 * and changes of type, parent band, master, header or footer go through RebuildReport so that the
 * report orders and arranges its bands again. A group needs PrepareGroup before Check, as that
 * compiles its expression; PrintHeader then opens it and PrintFooter closes it. A controller band
 * passes its report and master on to the controller it owns. Links between bands are watched with
 * FreeNotification and cleared in Notification.
 */
#include "report/ui/BRCustomBand.h"

#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRController.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"

#include <QMessageBox>
#include <QPainter>
#include <cmath>

namespace {

// Indexed by the numeric value of TBRBandType, so the order must stay that of the enum and of the
// names in BRBandTypeInfo; index 8, for instance, is "Column Header" here and rbColumnHeader
// there.
const QStringList& typeDisplayNames() {
  static const QStringList n{"Title",        "Page Header",  "Detail",     "Page Footer",
                             "Summary",      "Group Header", "Group Footer", "Sub Detail",
                             "Column Header", "Overlay",     "Child"};
  return n;
}

int rnd(double v) { return int(std::nearbyint(v)); }

bool designing(const TComponent* c) { return c->HasState(csDesigning); }

// Null when the control sits on no form or the form has no designer, so callers must test the
// result.
TDesignerHook* designerOf(const TControl* c) {
  const TCustomForm* form = c->ParentForm();
  return form ? form->Designer() : nullptr;
}

}  // namespace

const TEnumInfo& BRBandTypeInfo() {
  static const TEnumInfo e{QStringLiteral("TBRBandType"),
                           {"rbTitle", "rbPageHeader", "rbDetail", "rbPageFooter", "rbSummary", "rbGroupHeader",
                            "rbGroupFooter", "rbSubDetail", "rbColumnHeader", "rbOverlay", "rbChild"}};
  return e;
}
const TEnumInfo& ZpdBandEditModeInfo() {
  static const TEnumInfo e{QStringLiteral("TZpdBandEditMode"), {"bemBoth", "bemTemplate", "bemMetaData", "bemNone"}};
  return e;
}
const TEnumInfo& ReprintHeaderStateInfo() {
  static const TEnumInfo e{QStringLiteral("TReprintHeaderState"), {"rhsNever", "rhsColumn", "rhsPage"}};
  return e;
}
const TEnumInfo& ZpdProgressOptionInfo() {
  static const TEnumInfo e{QStringLiteral("TZpdProgressOption"), {"npoPrnGuage", "npoPreviewGuage", "npoStatMsg"}};
  return e;
}

// value() yields an empty string for a type outside the list instead of failing.
QString BandTypeDisplayName(TBRBandType t) { return typeDisplayNames().value(int(t)); }
// Drops the spaces and adds the suffix, so "Page Header" becomes "PageHeaderBand".
QString BandTypeComponentName(TBRBandType t) {
  return QString(typeDisplayNames().value(int(t))).remove(QLatin1Char(' ')) + QStringLiteral("Band");
}

// ---- TBRCustomBand

VIVUR_DEFINE_CLASS(TBRCustomBand, TBRBasePanel, nullptr, [](TClassBuilder<TBRCustomBand>& b) {
  b.EventProp("AfterPrint", &TBRCustomBand::AfterPrint);
  b.Field("AlignToBottom", TPropKind::Boolean, &TBRCustomBand::AlignToBottom).Def(0);
  b.EventProp("BeforePrint", &TBRCustomBand::BeforePrint);
  b.Republish("Color").Def(qint64(clWhite));
  b.Field("ForceNewColumn", TPropKind::Boolean, &TBRCustomBand::ForceNewColumn).Def(0);
  b.Field("ForceNewPage", TPropKind::Boolean, &TBRCustomBand::ForceNewPage).Def(0);
  // Not stored because the answer is worked out from the report's band list; the child band's own
  // ParentBand carries the link.
  b.Prop("HasChild", TPropKind::Boolean, &TBRCustomBand::HasChild, &TBRCustomBand::SetHasChild).NotStored();
  b.Ref("LinkBand", &TBRCustomBand::LinkBandRef, &TBRCustomBand::SetLinkBandRef);
  b.Object("Size", &TBRCustomBand::Size);
  b.Field("ColumnBreak", TPropKind::Boolean, &TBRCustomBand::ColumnBreak).Def(0);
  b.Field("PageBreak", TPropKind::Boolean, &TBRCustomBand::PageBreak).Def(0);
  b.Prop("XMLData", TPropKind::WideString, &TBRCustomBand::XMLData, &TBRCustomBand::SetXMLData);
  b.Field("Desc", TPropKind::String, &TBRCustomBand::Desc);
  TPropInfo& mode = b.Field("BandEditMode", TPropKind::Enum, &TBRCustomBand::BandEditMode);
  mode.Enum = &ZpdBandEditModeInfo();
  mode.Def(bemBoth);
  b.Field("ZpdResetPageNum", TPropKind::Boolean, &TBRCustomBand::ZpdResetPageNum).Def(0);
})

TBRCustomBand::TBRCustomBand(TComponent* owner)
    : TBRBasePanel(owner), size_(std::make_unique<TBRBandSize>(this)) {
  SetBevelOuter(bvNone);
  SetCaption(QString());
  SetColor(clWhite);
  size_->ApplyToControl();
}

TBRCustomBand::~TBRCustomBand() = default;

double TBRCustomBand::NativeHeight() const { return size_->NativeHeight(); }

void TBRCustomBand::SetXMLData(const QString& v) {
  if (v != xmlData_) xmlData_ = v;
}

// The type is set before the rebuild so that the new band order is built from the new value.
void TBRCustomBand::SetBandType(TBRBandType t) {
  if (t == bandType_) return;
  bandType_ = t;
  RebuildReport();
}

// Does nothing without a report or while the report is loading or being destroyed, when its band
// list may be incomplete. The order is built first because arranging comes after it.
void TBRCustomBand::RebuildReport() {
  if (report_ && !report_->HasState(csDestroying | csLoading)) {
    report_->BuildBandOrder();
    report_->ArrangeBands();
  }
}

// Collected afresh on each call, in control order, and other kinds of control are left out.
// Indexes into it are therefore not indexes into Controls.
std::vector<TBRPrintable*> TBRCustomBand::Printables() const {
  std::vector<TBRPrintable*> out;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* p = dynamic_cast<TBRPrintable*>(Controls(i))) out.push_back(p);
  return out;
}

// Needs a report in design mode and an edit mode that includes the template. Tool and speed
// buttons are then accepted as they are, a tree only while one of its nodes is selected.
bool TBRCustomBand::AcceptsDrop(TObject* source) const {
  if (!report_ || !report_->HasState(csDesigning)) return false;
  if (BandEditMode != bemBoth && BandEditMode != bemTemplate) return false;
  if (dynamic_cast<TToolButton*>(source) || dynamic_cast<TSpeedButton*>(source)) return true;
  auto* tree = dynamic_cast<TTreeView*>(source);
  return tree && tree->Selected();
}

int TBRCustomBand::CompCount() const { return int(Printables().size()); }
// at() throws for an index out of range; a negative one turns into a huge size_t and throws too.
TComponent* TBRCustomBand::Comp(int AIndex) const { return Printables().at(size_t(AIndex)); }

// Follows next from start and refuses if it meets this band. If A already links to B, linking B to
// A starts at A, steps to B, which is this band, and returns true; a band linked to itself is
// caught at the first step.
bool TBRCustomBand::RefuseCircular(const TBRCustomBand* start,
                                   TBRCustomBand* (*next)(const TBRCustomBand*)) const {
  // The limit ends the walk on a chain that loops without passing through this band.
  int guard = 0;
  for (const TBRCustomBand* b = start; b && guard < 10000; b = next(b), ++guard)
    if (b == this) {
      // Only the designer shows a message; at run time the link is refused silently and the caller
      // keeps its old value.
      if (designing(this)) QMessageBox::warning(nullptr, QString(), QString::fromLatin1(kCircularLinking));
      return true;
    }
  return false;
}

// A refused link leaves the old one and its notification in place, because the check comes before
// either is touched.
void TBRCustomBand::SetLinkBand(TBRCustomBand* v) {
  if (v == linkBand_) return;
  if (v && RefuseCircular(v, [](const TBRCustomBand* b) { return b->LinkBand(); })) return;
  if (linkBand_) linkBand_->RemoveFreeNotification(this);
  linkBand_ = v;
  if (v) v->FreeNotification(this);
}

// The link is stored only on the child's side, so this searches the report's list and returns the
// first child that names this band as its parent.
TBRCustomBand* TBRCustomBand::GetChildBand() const {
  if (!report_) return nullptr;
  for (TBRCustomBand* b : report_->BandList())
    if (auto* c = dynamic_cast<TBRChildBand*>(b); c && c->BandType() == rbChild && c->ParentBand() == this)
      return c;
  return nullptr;
}

void TBRCustomBand::SetHasChild(bool v) {
  TBRCustomBand* child = GetChildBand();
  if (v == (child != nullptr)) return;
  if (v) {
    auto* c = Create<TBRChildBand>(Owner());
    TDesignerHook* designer = designerOf(this);
    c->SetName(designer ? designer->UniqueName(QStringLiteral("ChildBand"))
                        : TCustomBandReport::UniqueName(Owner(), QStringLiteral("ChildBand")));
    // The child must be on the report before it gets its parent band: outside loading,
    // SetParentBand returns without effect while ParentReport is null.
    c->SetParent(Parent());
    c->SetParentBand(this);
    return;
  }
  // Closes the gap before the child goes: with A, child, grandchild, the grandchild is hung on A
  // first. Otherwise freeing the child would leave it with no parent band. The cast holds because
  // GetChildBand returns only a TBRChildBand.
  if (TBRCustomBand* grand = child->GetChildBand()) static_cast<TBRChildBand*>(grand)->SetParentBand(this);
  child->Free();
}

// Height that must fit together: this band and, with withLinks, those it links to. Disabled and
// section bands count as 0, so a band of 100 linked to one of 50 and then a disabled one of 30
// gives 150.
double TBRCustomBand::ChainHeight(bool withLinks) const {
  double h = Enabled() && !IsSectionBand ? NativeHeight() : 0;
  int guard = 0;
  if (withLinks)
    for (const TBRCustomBand* l = linkBand_; l && l != this && guard < 1000; l = l->linkBand_, ++guard)
      h += l->Enabled() && !l->IsSectionBand ? l->NativeHeight() : 0;
  return h;
}

// The sum is rounded before it is compared: with 200 units free and a chain of 150, a value of
// 50.4 still fits and 51 does not.
bool TBRCustomBand::CanExpand(double value) const {
  return report_ && report_->AvailableSpace() >= rnd(value + ChainHeight(true));
}

// When there is no room, it returns false and leaves both outputs untouched. True means earlier
// growth already covers the request. When the band grows now, the result is false as well, but
// expanded is set and expansion holds the new total.
bool TBRCustomBand::ExpandBand(double value, double& expansion, bool& expanded) {
  if (!CanExpand(expansion + value)) return false;
  if (Expanded >= expansion + value) {
    expansion = Expanded;
    expanded = true;
    return true;
  }
  // Must run before Expanded is raised, since it paints from the current bottom edge. With a
  // native height of 100, Expanded 20 and a value of 30, it fills 120 to 150 below CurrentY.
  FillBackground(value);
  Expanded += value;
  expansion = Expanded;
  expanded = true;
  return false;
}

double TBRCustomBand::RoomLeft() const { return report_ ? report_->AvailableSpace() - ChainHeight(true) : 0; }

void TBRCustomBand::MoveDown() {
  // Height and expansion are added before rounding, so 100.4 and 20.3 move the position by 121.
  if (report_) report_->CurrentY += rnd(NativeHeight() + Expanded);
}

// Paints only when the report draws on a printer whose page canvas has a live handle; in other
// cases the growth is still counted by ExpandBand but nothing is drawn.
void TBRCustomBand::FillBackground(double value) {
  if (!report_ || !report_->DrawOnPrinter || !report_->BRPrinter()) return;
  TBRPrinter* p = report_->BRPrinter();
  TCanvas* c = p->PageCanvas();
  if (!c || !c->Handle()) return;
  const double x = report_->BandPrintX(this);
  const double top = report_->CurrentY + NativeHeight() + Expanded;
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect(QRect(QPoint(p->ToDeviceX(x), p->ToDeviceY(top)),
                    QPoint(p->ToDeviceX(x + size_->NativeWidth()), p->ToDeviceY(top + value))));
}

bool TBRCustomBand::IsPrintingEmpty() const { return controller_ && controller_->PrintingEmpty; }

void TBRCustomBand::BeforePrintBand(bool& print) {
  print = Enabled();
  // In the designer Enabled alone decides: neither the section rules nor the event handler are
  // run.
  if (!print || designing(this)) return;
  // With several columns, section bands other than page footers print in the first column only.
  if (IsSectionBand && bandType_ != rbPageFooter && report_ && report_->ColumnNumber != 1) {
    print = false;
    return;
  }
  // Outside the design preview a section band follows its owner: with a group it prints while the
  // group is open, with a sub-detail while that controller is running. Other owners leave the
  // decision as it was.
  if (IsSectionBand && report_ && !report_->DesignPreview) {
    if (auto* g = dynamic_cast<TBRGroup*>(SectionOwner)) print = g->Open;
    else if (auto* sd = dynamic_cast<TBRSubDetail*>(SectionOwner))
      print = sd->BandController() && sd->BandController()->Running;
  }
  // The handler comes last and is called only if the band would print, so it is never asked about
  // a band ruled out above.
  if (print && BeforePrint) BeforePrint(this, print);
}

// The handler is called whatever printed says, but the page number reset is requested only by a
// band that really printed.
void TBRCustomBand::AfterPrintBand(bool printed) {
  if (AfterPrint && !designing(this)) AfterPrint(this, printed);
  if (printed && ZpdResetPageNum && report_) report_->ResetPageNumPending = true;
}

void TBRCustomBand::SetParent(TWinControl* parent) {
  // A band dropped on a band goes on that band's parent.
  if (auto* band = dynamic_cast<TBRCustomBand*>(parent)) parent = band->Parent();
  TCustomBandReport* old = report_;
  auto* fresh = dynamic_cast<TCustomBandReport*>(parent);
  if (old && old != fresh) {
    // The old report is left before the base call, so a SetBounds during that call finds no old
    // report to arrange.
    old->RemoveBand(this);
    report_ = nullptr;
  }
  TBRBasePanel::SetParent(parent);
  if (fresh && fresh != old) {
    // The report, font and units are in place before AddBand, so the report receives a band that
    // already measures in its units.
    SetParentReport(fresh);
    size_->ReportFont = fresh->Font();
    size_->SetUnits(fresh->Units());
    fresh->AddBand(this);
    SetZoom(fresh->Zoom());
  }
}

void TBRCustomBand::SetBounds(int left, int top, int width, int height) {
  const int oldWidth = Width(), oldHeight = Height();
  // Remembers a height read while loading, unless it is 40; Loaded puts it back if the band has
  // ended up at 40.
  if (HasState(csLoading) && height != 40 && height != oldHeight) loadedHeight_ = height;
  TBRBasePanel::SetBounds(left, top, width, height);
  // Nothing is arranged or aligned while loading, as neighbours and controls may not have been
  // read yet.
  if (HasState(csLoading)) return;
  // Only a height that differs from the pixel height size_ already stands for is handed back to
  // it. A native height of, say, 50.3 pixels thus isn't reported as changed when the panel is set
  // to 50.
  if (height != oldHeight && designing(this) && height != int(std::nearbyint(size_->FromNative(TBRUnit::Pixels, false, size_->NativeHeight()))))
    size_->PanelHeightChanged(height);
  // Arranging keeps a height that is set during a layout pass from starting another one.
  if (!Arranging && report_ && (height != oldHeight)) report_->ArrangeBands();
  for (TBRPrintable* p : Printables()) {
    if (p->AlignToBand()) p->AlignIt();
    p->ApplyZpdAlign();
    // A band that had no width before gives its controls nothing to compare with, so the first
    // real width is not reported to them.
    if (width != oldWidth && oldWidth > 0) p->ParentWidthChanged(oldWidth, width);
  }
}

void TBRCustomBand::DestroyingHook() {
  if (TCustomBandReport* r = report_) {
    // Cleared before RemoveBand, so that anything the removal triggers on this band, such as
    // RebuildReport, no longer reaches the report.
    report_ = nullptr;
    r->RemoveBand(this);
  }
  TBRBasePanel::DestroyingHook();
}

void TBRCustomBand::Loaded() {
  TBRBasePanel::Loaded();
  if (loadedHeight_ && Height() == 40) SetHeight(loadedHeight_);
  loadedHeight_ = 0;
  size_->ApplyToControl();
}

void TBRCustomBand::Notification(TComponent* c, TOperation op) {
  TBRBasePanel::Notification(c, op);
  if (op == TOperation::opRemove && c == linkBand_) linkBand_ = nullptr;
}

void TBRCustomBand::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  QColor fill = Enabled() ? ColorToQColor(Color()) : QColor(Qt::lightGray);
  // Comes after the Enabled test and overrides it: a band closed to template editing gets this
  // grey whether enabled or not.
  if (BandEditMode == bemMetaData || BandEditMode == bemNone) fill = QColor(224, 224, 224);
  p.fillRect(rect(), fill);
  if (report_ && report_->Page()->Ruler()) PaintRuler(p, report_->Units());
  p.setPen(QPen(QColor(Qt::darkGray), 1, Qt::DashLine));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  if (Frame()->HasLines()) {
    TCanvas canvas(&p);
    // Scales frame units to pixels so that 254 units span 96 pixels.
    const double f = 96.0 / 254;
    Frame()->Draw(&canvas, rect(), f, f);
  }
  QString label = Desc.isEmpty() ? GetBandTypeName() : Desc;
  if (BandEditMode == bemMetaData || BandEditMode == bemNone)
    label += QStringLiteral("\u200F (غير قابل تعريف)\u200F");
  QFont f(QStringLiteral("Tahoma"));
  f.setPointSize(6);
  p.setFont(f);
  p.setPen(QColor(112, 112, 112));
  const QFontMetrics fm(f);
  const int y = Height() - fm.height() - 4;
  // In right-to-left layout the text width is subtracted so that the label ends 6 pixels from the
  // right edge.
  const int x = UseRightToLeftAlignment() ? Width() - fm.horizontalAdvance(label) - 6 : 2;
  p.drawText(x, y + fm.ascent(), label);
}

// ---- TBRBand

VIVUR_DEFINE_CLASS(TBRBand, TBRCustomBand, CreatableFactory<TBRBand>(), [](TClassBuilder<TBRBand>& b) {
  // Only plain bands publish their type; child bands, groups and sub-details set theirs in the
  // constructor.
  b.Enum("BandType", BRBandTypeInfo(), &TBRBand::BandType, &TBRBand::SetBandType).NoDefault();
})

TBRBand::TBRBand(TComponent* owner) : TBRCustomBand(owner) {}

// ---- TBRChildBand

VIVUR_DEFINE_CLASS(TBRChildBand, TBRCustomBand, CreatableFactory<TBRChildBand>(), [](TClassBuilder<TBRChildBand>& b) {
  b.Ref("ParentBand", &TBRChildBand::ParentBand, &TBRChildBand::SetParentBand);
})

TBRChildBand::TBRChildBand(TComponent* owner) : TBRCustomBand(owner) { bandType_ = rbChild; }

// The check climbs from the new parent through child bands and ends at the first band that is no
// child. If child 2 hangs on child 1, giving child 1 the parent child 2 starts at child 2, climbs
// to child 1 and is refused.
void TBRChildBand::SetParentBand(TBRCustomBand* v) {
  if (v == parentBand_) return;
  // While reading, the report is known only once the band is placed.
  if (!ParentReport() && !HasState(csLoading | csReading)) return;
  if (v && RefuseCircular(v, [](const TBRCustomBand* b) -> TBRCustomBand* {
        auto* c = dynamic_cast<const TBRChildBand*>(b);
        return c ? c->ParentBand() : nullptr;
      }))
    return;
  if (parentBand_) parentBand_->RemoveFreeNotification(this);
  parentBand_ = v;
  if (v) v->FreeNotification(this);
  RebuildReport();
}

// A child of a child asks upwards until a band that has a controller answers; without a parent
// band the answer is false.
bool TBRChildBand::IsPrintingEmpty() const { return parentBand_ && parentBand_->IsPrintingEmpty(); }

void TBRChildBand::Notification(TComponent* c, TOperation op) {
  TBRCustomBand::Notification(c, op);
  if (op == TOperation::opRemove && c == parentBand_) parentBand_ = nullptr;
}

// ---- TBRGroup

namespace {
// Only these two have a data loop to follow. SetMaster in groups and controller bands ignores
// anything else but accepts null.
bool validMaster(TComponent* c) {
  return dynamic_cast<TCustomBandReport*>(c) || dynamic_cast<TBRControllerBand*>(c);
}
}  // namespace

VIVUR_DEFINE_CLASS(TBRGroup, TBRCustomBand, CreatableFactory<TBRGroup>(), [](TClassBuilder<TBRGroup>& b) {
  b.Field("Expression", TPropKind::String, &TBRGroup::Expression);
  b.Ref("FooterBand", &TBRGroup::FooterBand, &TBRGroup::SetFooterBand);
  b.Ref("Master", &TBRGroup::Master, &TBRGroup::SetMaster);
  b.Field("ReprintOnNewPage", TPropKind::Boolean, &TBRGroup::ReprintOnNewPage).Def(0);
})

TBRGroup::TBRGroup(TComponent* owner) : TBRCustomBand(owner), evaluator_(std::make_unique<TBREvaluator>()) {
  // Set directly, not through SetBandType, since there is no report to rebuild yet.
  bandType_ = rbGroupHeader;
}

TBRGroup::~TBRGroup() = default;

// The new footer is forced to the group footer type. The previous one is merely let go and keeps
// its type and its place on the report.
void TBRGroup::SetFooterBand(TBRCustomBand* v) {
  if (v == footerBand_ || v == this) return;
  if (footerBand_) footerBand_->RemoveFreeNotification(this);
  footerBand_ = v;
  if (v) {
    v->FreeNotification(this);
    v->SetBandType(rbGroupFooter);
  }
  RebuildReport();
}

void TBRGroup::SetMaster(TComponent* v) {
  if (v == master_ || (v && !validMaster(v))) return;
  if (master_) master_->RemoveFreeNotification(this);
  master_ = v;
  if (v) v->FreeNotification(this);
  RebuildReport();
}

// Null when the group follows the report itself, because a report is not a controller band.
IZpdBand* TBRGroup::GroupMaster() const { return dynamic_cast<TBRControllerBand*>(master_); }

void TBRGroup::SetParentReport(TCustomBandReport* r) {
  TBRCustomBand::SetParentReport(r);
  // A band placed by hand follows the report at once. While reading, the stored master may still
  // be to come, so the default waits for Loaded.
  if (r && !master_ && !HasState(csLoading | csReading)) SetMaster(r);
}

// A stored band without a master follows the report's own loop.
void TBRGroup::Loaded() {
  TBRCustomBand::Loaded();
  if (!master_ && ParentReport()) SetMaster(ParentReport());
}

void TBRGroup::Notification(TComponent* c, TOperation op) {
  TBRCustomBand::Notification(c, op);
  if (op != TOperation::opRemove) return;
  if (c == footerBand_) footerBand_ = nullptr;
  if (c == master_) master_ = nullptr;
}

// Data sets, functions and the name lookup are given to the evaluator before Compile, so the
// expression can be resolved against them. Resetting HasValue makes the first Check of the run
// report a change.
void TBRGroup::PrepareGroup() {
  TCustomBandReport* r = ParentReport();
  evaluator_->AssignDataSets(r ? &r->RunDataSets() : nullptr);
  evaluator_->LocalEnvironment = r ? &r->Functions() : nullptr;
  auto* sub = dynamic_cast<TBRSubDetail*>(master_);
  // The lookup keeps the report and master found now; a later SetMaster has no effect on it until
  // the group is prepared again.
  evaluator_->OnDataSetByName = [r, sub](const QString& name) -> TBRDataSet* {
    // The column-set model writes group expressions over this name.
    if (sub && name.compare(QLatin1String("NOUNDERLINEWARPMEH"), Qt::CaseInsensitive) == 0)
      return r ? r->Adapters().Of(sub->DataSet()) : nullptr;
    return r ? r->BRDataSetByName(name) : nullptr;
  };
  evaluator_->Compile(Expression);
  HasValue = false;
  Changed = false;
  Open = false;
  HeaderPage = 1;
}

namespace {
// A change of kind counts as a change of value, so integer 1 and float 1.0 differ. Floats are
// compared exactly, and errors by their text, so the same error on successive records does not
// start new groups.
bool sameResult(const TBREvResult& a, const TBREvResult& b) {
  if (a.Kind != b.Kind) return false;
  switch (a.Kind) {
    case TBREvResultType::INTEGER: return a.IntResult == b.IntResult;
    case TBREvResultType::FLOAT: return a.FloatResult == b.FloatResult;
    case TBREvResultType::STRING: return a.StringResult == b.StringResult;
    case TBREvResultType::BOOLEAN: return a.BooleanResult == b.BooleanResult;
    case TBREvResultType::ERROR: return a.StringResult == b.StringResult;
  }
  return false;
}
}  // namespace

// Compares the current record with the value that opened the group: for A, A, B the results are
// true, false, true. The stored value is replaced only on a change, and the first call after
// PrepareGroup always counts as one.
bool TBRGroup::Check() {
  const TBREvResult v = evaluator_->Evaluate();
  if (!HasValue) {
    value_ = v;
    HasValue = true;
    Changed = true;
    return true;
  }
  Changed = !sameResult(v, value_);
  if (Changed) value_ = v;
  return Changed;
}

// Takes the current value as the group's new one and marks a change without comparing, so the next
// Check measures against this record.
void TBRGroup::Reevaluate() {
  value_ = evaluator_->Evaluate();
  HasValue = true;
  Changed = true;
}

void TBRGroup::PrintHeader(bool reprint) {
  TCustomBandReport* r = ParentReport();
  if (!r) return;
  // Reset before printing so that the header already sees row 0; a reprint on a later page must
  // not restart the count.
  if (!reprint && ResetRowNumber) r->RowNumber = 0;
  r->PrintBand(this);
  Open = true;
  // Read after PrintBand, so that a page change during printing is included and CheckReprint does
  // not ask for the same header again.
  HeaderPage = r->PageCount;
}

void TBRGroup::PrintFooter() {
  if (footerBand_ && ParentReport()) ParentReport()->PrintBand(footerBand_);
  // The group is closed even when it has no footer to print.
  Open = false;
}

// Reuses Changed to mean "print the header again". With the header on page 2 and the report on
// page 3 it sets Changed and moves HeaderPage to 3, so a second call on that page clears it.
void TBRGroup::CheckReprint() {
  TCustomBandReport* r = ParentReport();
  if (ReprintOnNewPage && Open && r && HeaderPage != r->PageCount) {
    Changed = true;
    HeaderPage = r->PageCount;
  } else {
    Changed = false;
  }
}

void TBRGroup::UnprepareGroup() { evaluator_->Release(); }

// ---- TBRControllerBand

VIVUR_DEFINE_CLASS(TBRControllerBand, TBRCustomBand, nullptr, [](TClassBuilder<TBRControllerBand>& b) {
  b.Ref("Master", &TBRControllerBand::Master, &TBRControllerBand::SetMaster);
})

TBRControllerBand::TBRControllerBand(TComponent* owner) : TBRCustomBand(owner) {
  // Called from a constructor, so an override of CreateController in a derived class is not
  // reached here. The controller must exist from the start, as the setters below use it without a
  // null test.
  ownController_ = CreateController();
}

TBRControllerBand::~TBRControllerBand() {
  if (ownController_) ownController_->Free();
}

TBRController* TBRControllerBand::CreateController() {
  auto* c = Create<TBRController>(this);
  c->DetailBand = this;
  return c;
}

void TBRControllerBand::SetMaster(TComponent* v) {
  if (v == master_ || (v && !validMaster(v)) || v == this) return;
  // A report as master cannot close a circle, so only controller bands are checked; the walk
  // upwards ends where the master is the report. If B runs under A, putting A under B is refused.
  if (auto* band = dynamic_cast<TBRControllerBand*>(v);
      band && RefuseCircular(band, [](const TBRCustomBand* b) -> TBRCustomBand* {
        auto* c = dynamic_cast<const TBRControllerBand*>(b);
        return c ? dynamic_cast<TBRControllerBand*>(c->Master()) : nullptr;
      }))
    return;
  if (master_) master_->RemoveFreeNotification(this);
  master_ = v;
  if (v) v->FreeNotification(this);
  // Band and controller each hold the master, and both must be set before the rebuild so that the
  // new order sees the same nesting.
  ownController_->SetMaster(v);
  RebuildReport();
}

void TBRControllerBand::SetParentReport(TCustomBandReport* r) {
  TBRCustomBand::SetParentReport(r);
  ownController_->SetReport(r);
  if (r && !master_ && !HasState(csLoading | csReading)) SetMaster(r);
}

void TBRControllerBand::Loaded() {
  TBRCustomBand::Loaded();
  if (!master_ && ParentReport()) SetMaster(ParentReport());
}

// The basic controller band adds only itself; TBRSubDetail also places its header and footer
// around it.
void TBRControllerBand::AddPrintOrder(std::vector<TBRCustomBand*>& order) { order.push_back(this); }

void TBRControllerBand::Notification(TComponent* c, TOperation op) {
  TBRCustomBand::Notification(c, op);
  if (op == TOperation::opRemove && c == master_) {
    master_ = nullptr;
    // The controller keeps its own copy of the master, which would otherwise point to a freed
    // component.
    ownController_->SetMaster(nullptr);
  }
}

// ---- TBRSubDetailGroupBands

VIVUR_DEFINE_CLASS(TBRSubDetailGroupBands, TPersistent, nullptr, [](TClassBuilder<TBRSubDetailGroupBands>& b) {
  b.Prop("HasHeader", TPropKind::Boolean, &TBRSubDetailGroupBands::HasHeader, &TBRSubDetailGroupBands::SetHasHeader)
      .NotStored();
  b.Prop("HasFooter", TPropKind::Boolean, &TBRSubDetailGroupBands::HasFooter, &TBRSubDetailGroupBands::SetHasFooter)
      .NotStored();
})

bool TBRSubDetailGroupBands::HasHeader() const { return owner_ && owner_->HeaderBand(); }
bool TBRSubDetailGroupBands::HasFooter() const { return owner_ && owner_->FooterBand(); }

// Turning the header off frees the band itself; the owner's pointers are cleared by its
// Notification. The equality test guarantees that there is a header to free at that point.
void TBRSubDetailGroupBands::SetHasHeader(bool v) {
  if (!owner_ || v == HasHeader() || !owner_->ParentReport()) return;
  if (v) owner_->SetHeaderBand(owner_->ParentReport()->CreateBand(rbGroupHeader));
  else owner_->HeaderBand()->Free();
}

void TBRSubDetailGroupBands::SetHasFooter(bool v) {
  if (!owner_ || v == HasFooter() || !owner_->ParentReport()) return;
  if (v) owner_->SetFooterBand(owner_->ParentReport()->CreateBand(rbGroupFooter));
  else owner_->FooterBand()->Free();
}

// ---- TBRSubDetail

VIVUR_DEFINE_CLASS(TBRSubDetail, TBRControllerBand, CreatableFactory<TBRSubDetail>(), [](TClassBuilder<TBRSubDetail>& b) {
  b.Object("Bands", &TBRSubDetail::Bands);
  b.Ref("FooterBand", &TBRSubDetail::FooterBand, &TBRSubDetail::SetFooterBand);
  b.Ref("HeaderBand", &TBRSubDetail::HeaderBand, &TBRSubDetail::SetHeaderBand);
  b.EventProp("OnNeedData", &TBRSubDetail::OnNeedData);
  // The defaults declared here agree with the controller's initial values, PrintBefore false,
  // PrintIfEmpty true and rhsNever, and have to change together with them.
  b.Prop("PrintBefore", TPropKind::Boolean, &TBRSubDetail::PrintBefore, &TBRSubDetail::SetPrintBefore).Def(0);
  b.Prop("PrintIfEmpty", TPropKind::Boolean, &TBRSubDetail::PrintIfEmpty, &TBRSubDetail::SetPrintIfEmpty).Def(1);
  b.Enum("ReprintHeaderState", ReprintHeaderStateInfo(), &TBRSubDetail::ReprintHeaderState,
         &TBRSubDetail::SetReprintHeaderState)
      .Def(rhsNever);
  b.Ref("DataSetDef", &TBRSubDetail::DataSetDef, &TBRSubDetail::SetDataSetDef);
  b.Set("ZpdProgressOptions", ZpdProgressOptionInfo(), &TBRSubDetail::ZpdProgressOptions,
        &TBRSubDetail::SetZpdProgressOptions)
      .NoDefault();
  b.Prop("ZpdGuageLabel", TPropKind::String, &TBRSubDetail::ZpdGuageLabel, &TBRSubDetail::SetZpdGuageLabel);
})

TBRSubDetail::TBRSubDetail(TComponent* owner)
    : TBRControllerBand(owner), bands_(std::make_unique<TBRSubDetailGroupBands>(this)) {
  bandType_ = rbSubDetail;
}

TBRSubDetail::~TBRSubDetail() = default;

// This and the following accessors keep no copy in the band: the controller's value is the only
// one, so the loop sees a change at once.
TDataSet* TBRSubDetail::DataSet() const { return ownController_->DataSet; }
void TBRSubDetail::SetDataSet(TDataSet* ds) { ownController_->DataSet = ds; }
bool TBRSubDetail::PrintBefore() const { return ownController_->PrintBefore(); }
void TBRSubDetail::SetPrintBefore(bool v) {
  if (v == PrintBefore()) return;
  ownController_->SetPrintBefore(v);
  // Printing before or after the master's detail changes the band order, unlike the plain settings
  // below, which need no rebuild.
  RebuildReport();
}
bool TBRSubDetail::PrintIfEmpty() const { return ownController_->PrintIfEmpty; }
void TBRSubDetail::SetPrintIfEmpty(bool v) { ownController_->PrintIfEmpty = v; }
TReprintHeaderState TBRSubDetail::ReprintHeaderState() const { return ownController_->ReprintHeaderState; }
void TBRSubDetail::SetReprintHeaderState(TReprintHeaderState v) { ownController_->ReprintHeaderState = v; }
TZpdProgressOptions TBRSubDetail::ZpdProgressOptions() const { return ownController_->ZpdProgressOptions; }
void TBRSubDetail::SetZpdProgressOptions(TZpdProgressOptions v) { ownController_->ZpdProgressOptions = v; }
QString TBRSubDetail::ZpdGuageLabel() const { return ownController_->ZpdGuageLabel; }
void TBRSubDetail::SetZpdGuageLabel(const QString& v) { ownController_->ZpdGuageLabel = v; }
void TBRSubDetail::SetGaugeIndex(int index) { ownController_->SetGaugeIndex(index); }
void TBRSubDetail::AddNotifyClient(TBRPrintable* control) { ownController_->AddNotifyClient(control); }

void TBRSubDetail::SetDataSetDef(TComponent* v) {
  if (v == dataSetDef_) return;
  if (dataSetDef_) dataSetDef_->RemoveFreeNotification(this);
  dataSetDef_ = v;
  if (v) v->FreeNotification(this);
}

// Any component can be stored as the definition; one of another type reads as null here.
TDataSetDef* TBRSubDetail::DefDataSetDef() const { return dynamic_cast<TDataSetDef*>(dataSetDef_); }
void TBRSubDetail::SetDefDataSetDef(TDataSetDef* ADef) { SetDataSetDef(ADef); }

// The header is held by the band for ordering and by the controller for printing, so both pointers
// are set together. The band given is turned into a group header whatever type it had.
void TBRSubDetail::SetHeaderBand(TBRCustomBand* v) {
  if (v == headerBand_ || v == this) return;
  if (headerBand_) headerBand_->RemoveFreeNotification(this);
  headerBand_ = v;
  ownController_->HeaderBand = v;
  if (v) {
    v->FreeNotification(this);
    v->SetBandType(rbGroupHeader);
  }
  RebuildReport();
}

void TBRSubDetail::SetFooterBand(TBRCustomBand* v) {
  if (v == footerBand_ || v == this) return;
  if (footerBand_) footerBand_->RemoveFreeNotification(this);
  footerBand_ = v;
  ownController_->FooterBand = v;
  if (v) {
    v->FreeNotification(this);
    v->SetBandType(rbGroupFooter);
  }
  RebuildReport();
}

// Header and footer enclose the band itself, and a missing one is simply left out.
void TBRSubDetail::AddPrintOrder(std::vector<TBRCustomBand*>& order) {
  if (headerBand_) order.push_back(headerBand_);
  order.push_back(this);
  if (footerBand_) order.push_back(footerBand_);
}

void TBRSubDetail::Notification(TComponent* c, TOperation op) {
  TBRControllerBand::Notification(c, op);
  if (op != TOperation::opRemove) return;
  // Both copies are cleared, or the controller's loop would still hold the freed band.
  if (c == headerBand_) headerBand_ = ownController_->HeaderBand = nullptr;
  if (c == footerBand_) footerBand_ = ownController_->FooterBand = nullptr;
  if (c == dataSetDef_) dataSetDef_ = nullptr;
}
