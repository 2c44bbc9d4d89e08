/*
 * Composes the text of labels and database fields on a report and keeps a caption label placed
 * beside each control. TZpdLabel takes its value from a virtual field, TZpdDBText from a dataset
 * field; both share TZpdTextParts for the fixed caption, the rule for empty values and the format.
 * In design they show a name in angle brackets, while in printing Print composes the text afresh.
 * TZpdTextParts also passes changes of the control on to its TZpdBoundLabel, which works out its
 * own position.
 */
#include "report/ui/ZpdLabel.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdBoundLabel.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/DB.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "report/ui/OrvaBRExporter.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdGraphics.h"
#include "report/ui/ZpdPublish_p.h"

#include <QRegularExpression>

QString ZpdNotAssignedCaption() { return QString::fromUtf16(u"تعيين نشده"); }
QString ZpdDesignCaption(const QString& name) { return QLatin1Char('<') + name + QLatin1Char('>'); }

namespace {

// Dates, times and durations do not count as numbers here, so their alignment is not swapped.
bool isNumberType(TDDFieldDataType t) {
  return t == dftInteger || t == dftCurrency || t == dftBCD || t == dftFloat || t == dftLargeInt;
}

// Relies on the declared order of TZfdLabelPos: the positions above the control come first, and
// those below run from lpDR to lpDL. Reordering the enum would make Place match the wrong
// dimension.
bool isVertical(TZfdLabelPos p) { return p <= lpUR || (p >= lpDR && p <= lpDL); }

// The printing report as the application object's print contents see it.
class ReportContext : public IOrvaPrnContext {
 public:
  // The report must not be null, since every getter dereferences it; valueOf checks that before it
  // creates a context.
  explicit ReportContext(TCustomBandReport* r) : r_(r) {}
  int PrintedPageNo() const override { return r_->SectionPageNumber; }
  int ReportRowNo() const override { return r_->RowNumber; }
  QString ReportTitle() const override { return r_->ReportTitle; }
  QString ColumnSetName() const override { return r_->ColumnSetDesc(); }
  QString TemplateName() const override { return r_->TemplateDesc(); }

 private:
  TCustomBandReport* r_;
};

// The dataset whose record number a label shows: that of its own
// definition, else the report's.
class LabelDataSet : public IOrvaCDSFrame {
 public:
  LabelDataSet(TDataSetDef* own, TCustomBandReport* r) : own_(own), r_(r) {}
  TOrvaCDS* FrameCDS() const override {
    // Both pointers may be null; the result is then null, as it is when the bound dataset is not a
    // TOrvaCDS.
    TDataSetDef* d = own_ ? own_ : (r_ ? r_->DefDataSetDef() : nullptr);
    return d ? dynamic_cast<TOrvaCDS*>(d->BoundDataSet()) : nullptr;
  }

 private:
  TDataSetDef* own_;
  TCustomBandReport* r_;
};

// The band a control registers with for record notices: its sub-detail
// (child bands followed up to their parent).
TBRSubDetail* subDetailOf(TBRPrintable* c) {
  TBRCustomBand* b = c->ParentBand();
  // The limit of 100 steps ends the walk even if child bands were to name each other as parents.
  for (int guard = 0; guard < 100; ++guard) {
    auto* child = dynamic_cast<TBRChildBand*>(b);
    if (!child || !child->ParentBand()) break;
    b = child->ParentBand();
  }
  // Null when the band reached is not a sub-detail; Prepare then registers with the report
  // instead.
  return dynamic_cast<TBRSubDetail*>(b);
}

}  // namespace

// ---- TZpdBoundLabel

VIVUR_DEFINE_CLASS(TZpdBoundLabel, TBRLabel, nullptr, [](TClassBuilder<TZpdBoundLabel>& b) {
  auto self = [](const TPersistent* o) { return static_cast<const TZpdBoundLabel*>(o); };
  b.Prop("Exists", TPropKind::Boolean, &TZpdBoundLabel::Exists, &TZpdBoundLabel::SetExists).Def(0);
  b.Enum("LabelPos", ZfdLabelPosInfo(), &TZpdBoundLabel::LabelPos, &TZpdBoundLabel::SetLabelPos).Def(lpRU);
  b.Prop("FollowBoundedSize", TPropKind::Boolean, &TZpdBoundLabel::FollowBoundedSize,
         &TZpdBoundLabel::SetFollowBoundedSize)
      .Def(0);
  b.Prop("Spacing", TPropKind::Float, &TZpdBoundLabel::Spacing, &TZpdBoundLabel::SetSpacing);
  b.Republish("BiDiMode").NotStored();
  b.Republish("ParentBiDiMode").NotStored();
  // A position is stored only for lpFree, because Place computes it for the others. A size is
  // stored when the label is free or does not size itself.
  auto free = [self](const TPersistent* o) { return self(o)->LabelPos() == lpFree; };
  auto sized = [self](const TPersistent* o) { return !self(o)->LabelAutoSize() || self(o)->LabelPos() == lpFree; };
  b.Prop("ZpdTop", TPropKind::Float, &TZpdBoundLabel::ZpdTop, &TZpdBoundLabel::SetZpdTop).StoredIf(free);
  b.Prop("ZpdLeft", TPropKind::Float, &TZpdBoundLabel::ZpdLeft, &TZpdBoundLabel::SetZpdLeft).StoredIf(free);
  b.Prop("ZpdWidth", TPropKind::Float, &TZpdBoundLabel::ZpdWidth, &TZpdBoundLabel::SetZpdWidth).StoredIf(sized);
  b.Prop("ZpdHeight", TPropKind::Float, &TZpdBoundLabel::ZpdHeight, &TZpdBoundLabel::SetZpdHeight).StoredIf(sized);
  b.Republish("Enabled").NotStored();
  b.Republish("Frame").NotStored();
  b.Republish("Size").NotStored();
  b.Republish("ZpdPreviewOnly").NotStored();
  b.Republish("Transparent").Def(1);
  b.Prop("AutoSize", TPropKind::Boolean, &TZpdBoundLabel::AutoSizeLabel, &TZpdBoundLabel::SetAutoSizeLabel).Def(1);
})

TZpdBoundLabel::TZpdBoundLabel(TComponent* owner) : TBRLabel(owner) {
  SetName(QStringLiteral("SubBRLabel"));
  SetCaption(QString());
  SetTransparent(true);
  SetWordWrap(false);
  SetLabelAutoSize(true);
  // Starts disabled; FollowEnabled enables it once Exists is set and the control itself is
  // enabled.
  SetEnabled(false);
}

// The labelled control is the label's owner. The result is null for an owner of another kind,
// which the callers allow for.
TBRPrintable* TZpdBoundLabel::BoundControl() const { return dynamic_cast<TBRPrintable*>(Owner()); }

void TZpdBoundLabel::SetExists(bool v) {
  if (exists_ == v) return;
  exists_ = v;
  FollowParent();
  FollowEnabled();
}

void TZpdBoundLabel::FollowParent() {
  TBRPrintable* o = BoundControl();
  // A label that does not exist only loses its parent; the object stays, with its caption and
  // settings, ready to be switched on again.
  TWinControl* parent = exists_ && o ? o->Parent() : nullptr;
  if (Parent() != parent) {
    SetParent(parent);
    if (parent) {
      // The parent's font and colour are taken up only when the parent really changes, so a later
      // call leaves a font set by hand alone.
      SetParentFont(true);
      SetParentColor(true);
    }
  }
  if (o) SetBiDiMode(o->BiDiMode());
  if (parent) Place();
}

void TZpdBoundLabel::FollowEnabled() {
  TBRPrintable* o = BoundControl();
  SetEnabled(o && o->Enabled() && exists_ && !hiddenForEmpty_);
}

void TZpdBoundLabel::SetHiddenForEmpty(bool v) {
  if (hiddenForEmpty_ == v) return;
  hiddenForEmpty_ = v;
  FollowEnabled();
}

bool TZpdBoundLabel::IsPrintEnabled() const {
  TBRPrintable* o = BoundControl();
  // Asks the control as well, so the caption does not print beside a control that is not printing.
  return exists_ && !hiddenForEmpty_ && Enabled() && (!o || o->IsPrintEnabled());
}

void TZpdBoundLabel::SetLabelPos(TZfdLabelPos v) {
  labelPos_ = v;
  Place();
}
void TZpdBoundLabel::SetFollowBoundedSize(bool v) {
  followBoundedSize_ = v;
  Place();
}
void TZpdBoundLabel::SetSpacing(double v) {
  spacing_ = v;
  Place();
}
void TZpdBoundLabel::SetAutoSizeLabel(bool v) {
  SetLabelAutoSize(v);
  Place();
}
double TZpdBoundLabel::ZpdTop() const { return Size()->GetTop(); }
// The Zpd setters write the size directly without calling Place, so a top or left set for a
// position other than lpFree lasts only until the next placement.
void TZpdBoundLabel::SetZpdTop(double v) { Size()->SetTop(v); }
double TZpdBoundLabel::ZpdLeft() const { return Size()->GetLeft(); }
void TZpdBoundLabel::SetZpdLeft(double v) { Size()->SetLeft(v); }
double TZpdBoundLabel::ZpdWidth() const { return Size()->GetWidth(); }
void TZpdBoundLabel::SetZpdWidth(double v) { Size()->SetWidth(v); }
double TZpdBoundLabel::ZpdHeight() const { return Size()->GetHeight(); }
void TZpdBoundLabel::SetZpdHeight(double v) { Size()->SetHeight(v); }

void TZpdBoundLabel::TextChanged() {
  TBRLabel::TextChanged();
  // A bar in the caption marks a line break: "Name|Date" prints on two lines. The lines are formed
  // before Place because it uses the label's measured size.
  SetPrintText(QString(Caption()).replace(QLatin1Char('|'), QLatin1Char('\n')));
  FormatLines();
  Place();
}

void TZpdBoundLabel::Prepare() {
  TBRLabel::Prepare();
  // Repeated after the base Prepare so that the print text holds line breaks and not bars.
  SetPrintText(QString(Caption()).replace(QLatin1Char('|'), QLatin1Char('\n')));
}

void TZpdBoundLabel::Place() {
  TBRPrintable* o = BoundControl();
  // Leaves a free label where the user put it, and waits while either control is loading, when the
  // sizes may still be incomplete. The placing_ flag stops a size change made below from starting
  // a second placement.
  if (!o || placing_ || labelPos_ == lpFree || HasState(csLoading) || o->HasState(csLoading)) return;
  placing_ = true;
  // Clears the flag however the method is left, including by an exception.
  struct Done {
    bool& f;
    ~Done() { f = false; }
  } done{placing_};
  if (LabelAutoSize()) FormatLines();
  TBRPrintableSize* os = o->Size();
  TBRPrintableSize* ls = Size();
  const double oL = os->GetLeft(), oT = os->GetTop(), oW = os->GetWidth(), oH = os->GetHeight();
  // The followed dimension is set before the label's size is read below, so centring and right or
  // bottom alignment use the new size.
  if (followBoundedSize_) {
    if (isVertical(labelPos_)) ls->SetWidth(oW);
    else ls->SetHeight(oH);
  }
  const double lW = ls->GetWidth(), lH = ls->GetHeight(), s = spacing_;
  double left = ls->GetLeft(), top = ls->GetTop();
  // This switch moves the label off the control's edge, and the next one aligns it along that
  // edge. For a control at left 20, top 50, 40 wide and 10 high, with a 30 by 6 label and spacing
  // 2, lpUR gives top 42 and left 30, and lpR gives left 62 and top 52.
  switch (labelPos_) {
    case lpUL: case lpU: case lpUR: top = oT - lH - s; break;
    case lpRU: case lpR: case lpRD: left = oL + oW + s; break;
    case lpDR: case lpD: case lpDL: top = oT + oH + s; break;
    case lpLD: case lpL: case lpLU: left = oL - lW - s; break;
    case lpFree: break;
  }
  switch (labelPos_) {
    case lpU: case lpD: left = oL + (oW - lW) / 2; break;
    case lpUR: case lpDR: left = oL + oW - lW; break;
    case lpUL: case lpDL: left = oL; break;
    case lpRU: case lpLU: top = oT; break;
    case lpR: case lpL: top = oT + (oH - lH) / 2; break;
    case lpRD: case lpLD: top = oT + oH - lH; break;
    case lpFree: break;
  }
  ls->SetLeft(left);
  ls->SetTop(top);
}

// ---- the shared parts

TZpdTextParts::TZpdTextParts(TBRPrintable* control)
    : control_(control), format_(std::make_unique<TZpdFormatDef>([this] { RefreshText(); })) {}

TZpdTextParts::~TZpdTextParts() = default;

void TZpdTextParts::SetFixCap(const QString& v) {
  if (fixCap_ == v) return;
  fixCap_ = v;
  RefreshText();
}
void TZpdTextParts::SetOrvAppCtrl(TOrvAppCtrl v) {
  appCtrl_ = v;
  RefreshText();
}
void TZpdTextParts::SetHideBoundLabelIfEmpty(bool v) {
  hideIfEmpty_ = v;
  // The label must be shown again here, since ApplyEmptiness no longer touches it once the option
  // is off.
  if (!v && boundLabel_) boundLabel_->SetHiddenForEmpty(false);
  RefreshText();
}

void TZpdTextParts::ApplyDontPrintIfEmpty() {
  // Folds the flag into appCtrl_ and clears it, so a second call changes nothing.
  if (dontPrintIfEmpty_) appCtrl_ = nacHideIfEmpty;
  dontPrintIfEmpty_ = false;
}

bool TZpdTextParts::ShowsDesign() const {
  // True in the designer and also in a report's design preview, where names stand in for values.
  if (control_->HasState(csDesigning)) return true;
  TCustomBandReport* r = control_->ParentReport();
  return r && r->DesignPreview;
}

bool ZpdPlainValues(const TBRPrintable* control) {
  TCustomBandReport* r = control->ParentReport();
  // The cast is made only for an Orva export; any other export, or none, gives false.
  auto* e = r && r->ExportIsOrva() ? dynamic_cast<TOrvaBRExporter*>(r->ExportFilter()) : nullptr;
  return e && e->PlainValues();
}

bool TZpdTextParts::PlainValues() const { return ZpdPlainValues(control_); }

// Returns true when no value should be printed. A zero that is present is empty but not missing,
// so it prints under nacAlwaysShow and is left out otherwise. The caption label follows emptiness
// alone, so it can be hidden while the zero prints.
bool TZpdTextParts::ApplyEmptiness(bool missing, bool empty) {
  if (hideIfEmpty_ && boundLabel_) boundLabel_->SetHiddenForEmpty(empty);
  return appCtrl_ == nacAlwaysShow ? missing : empty;
}

void TZpdTextParts::ControlMoved() {
  if (boundLabel_) boundLabel_->Place();
}
void TZpdTextParts::ControlParentChanged() {
  if (boundLabel_) boundLabel_->FollowParent();
}
void TZpdTextParts::ControlEnabledChanged() {
  if (boundLabel_) boundLabel_->FollowEnabled();
}
void TZpdTextParts::ControlFlipped() {
  // Flipping the layout mirrors the side the label stands on, and SetLabelPos then places it anew.
  if (boundLabel_) boundLabel_->SetLabelPos(MirrorLabelPos(boundLabel_->LabelPos()));
}
void TZpdTextParts::PartsLoaded() {
  // Must precede RefreshText, whose result depends on appCtrl_.
  ApplyDontPrintIfEmpty();
  if (boundLabel_) {
    boundLabel_->FollowParent();
    boundLabel_->FollowEnabled();
  }
  RefreshText();
}

void TZpdTextParts::SwapNumberAlignment(TAlignment& a, bool number) const {
  // Left and right are swapped only for a bare number in left-to-right alignment. A fixed caption
  // or a number spelled out as words makes it ordinary text, and a centred value stays centred.
  if (!number || !fixCap_.isEmpty() || format_->Format().NumToText != ntNone || control_->UseRightToLeftAlignment())
    return;
  if (a == taLeftJustify) a = taRightJustify;
  else if (a == taRightJustify) a = taLeftJustify;
}

// ---- TZpdLabel

VIVUR_DEFINE_CLASS(TZpdLabel, TBRLabel, CreatableFactory<TZpdLabel>(), [](TClassBuilder<TZpdLabel>& b) {
  ZPD_PUBLISH_FORMATDEF(TZpdLabel);
  ZPD_PUBLISH_FIXCAP(TZpdLabel);
  ZPD_PUBLISH_DONTPRINT(TZpdLabel);
  b.Prop("ContentId", TPropKind::Integer, &TZpdLabel::ContentId, &TZpdLabel::SetContentId).NoDefault();
  b.Prop("ContentName", TPropKind::String, &TZpdLabel::ContentName, &TZpdLabel::SetContentName);
  ZPD_PUBLISH_DATASETDEF(TZpdLabel);
  b.Republish("Caption").NotStored();
  ZPD_PUBLISH_APPCTRL(TZpdLabel);
  ZPD_PUBLISH_BOUNDLABEL(TZpdLabel);
  ZPD_PUBLISH_HIDELABEL(TZpdLabel);
})

TZpdLabel::TZpdLabel(TComponent* owner) : TZpdText<TBRLabel>(owner) {
  // Design mode shows this name until a content is chosen.
  contentName_ = ZpdNotAssignedCaption();
  boundLabel_ = Create<TZpdBoundLabel>(this);
  boundLabel_->FreeNotification(this);
}

TZpdLabel::~TZpdLabel() = default;

void TZpdLabel::SetContentId(int v) {
  if (contentId_ == v) return;
  contentId_ = v;
  RefreshText();
}

void TZpdLabel::SetContentName(const QString& v) {
  if (contentName_ == v) return;
  contentName_ = v;
  RefreshText();
}

void TZpdLabel::SetVirtualField(TDataDef* ADataDef, TVirtualField* AField) {
  dataDef_ = ADataDef;
  field_ = AField;
  RefreshText();
}

// Asks the data definition first and the application object only when that yields no value.
// Returns false without a field or when both leave the value invalid or null.
bool TZpdLabel::valueOf(QVariant& value) {
  if (!field_) return false;
  if (dataDef_) dataDef_->DoGetVirtualData(this, field_, value);
  if (!value.isValid() || value.isNull()) {
    TCustomBandReport* r = ParentReport();
    if (TOrvaCltApp* app = OrvaCltApp(); app && r) {
      // Both helpers live on the stack for this one call, so the callee must not keep pointers to
      // them.
      ReportContext context(r);
      LabelDataSet ds(DataSetDef(), r);
      app->GetPrnVirtualFieldValue(field_, &context, this, &ds, value);
    }
  }
  return value.isValid() && !value.isNull();
}

QString TZpdLabel::ComposeText() {
  QString text;
  // AdjustAlignment reads this flag later, so it is cleared first; an empty or design text then
  // keeps its alignment.
  numeric_ = false;
  const bool designing = ShowsDesign();
  // A band printing empty prints nothing of it, not even the caption.
  if (!designing && IsPrintingEmpty()) return QString();
  if (designing) {
    // Content 60007 shows no name in design, which leaves only what ApplyFixCap makes of an empty
    // text.
    if (contentId_ != 60007) text = ZpdDesignCaption(contentName_);
  } else {
    QVariant value;
    const bool missing = !valueOf(value);
    // Testing missing first protects field_, which may be null. A missing value makes
    // ApplyEmptiness return true whatever the setting, so the branch below can use field_ too.
    const bool empty = missing || IsEmptyValue(value, field_->DataType());
    if (!ApplyEmptiness(missing, empty)) {
      const TUnitRelation relation = field_->MainCurrBased ? urMainCurrBased : urNone;
      numeric_ = isNumberType(field_->DataType());
      FormatVariantValue(value, field_->DataType(), format_->Format().DigitCount, text, nullptr, relation, nullptr,
                         format_->Settings(UseRightToLeftReading(), XMLData(), PlainValues()));
    }
  }
  text.remove(DirMarkTail);
  QString out;
  // Also runs for an empty value, so the fixed caption and appCtrl_ decide together what remains
  // of it.
  ApplyFixCap(fixCap_, text, appCtrl_, out);
  return out;
}

void TZpdLabel::RefreshText() {
  if (HasState(csLoading) || HasState(csDestroying)) return;
  const QString text = ComposeText();
  // Outside design a prepared label keeps its Caption, because Print composes the text itself.
  // ComposeText has run by then, so numeric_ and the caption label's visibility are still brought
  // up to date.
  if (ShowsDesign() || !Prepared()) {
    if (text != Caption()) SetCaption(text);
  }
}


void TZpdLabel::Prepare() {
  TBRLabel::Prepare();
  TCustomBandReport* r = ParentReport();
  // Only content 60103 listens for records: to its own sub-detail if it stands in one, otherwise
  // to the report. Design preview does not count rows.
  if (contentId_ != 60103 || !r || r->DesignPreview) return;
  if (TBRSubDetail* sd = subDetailOf(this)) sd->AddNotifyClient(this);
  else r->AddNotifyClient(this);
}

void TZpdLabel::BRNotification(TObject* sender, int operation) {
  TBRLabel::BRNotification(sender, operation);
  // Advances the counter that ReportContext returns as the row number. A label that is not
  // print-enabled leaves it unchanged.
  if (operation == brnRecord && contentId_ == 60103 && IsPrintEnabled())
    if (TCustomBandReport* r = ParentReport()) ++r->RowNumber;
}

void TZpdLabel::Print(int offsetX, int offsetY) {
  if (!IsPrintEnabled()) return;
  // Composed at this moment so that the text belongs to the current record, page and row.
  SetPrintText(ComposeText());
  TBRLabel::Print(offsetX, offsetY);
}

void TZpdLabel::AdjustAlignment(TAlignment& alignment) const { SwapNumberAlignment(alignment, numeric_); }





// ---- TZpdDBText

VIVUR_DEFINE_CLASS(TZpdDBText, TBRDBText, CreatableFactory<TZpdDBText>(), [](TClassBuilder<TZpdDBText>& b) {
  ZPD_PUBLISH_FORMATDEF(TZpdDBText);
  ZPD_PUBLISH_DATASETDEF(TZpdDBText);
  b.Prop("FieldName", TPropKind::String, &TZpdDBText::FieldName, &TZpdDBText::SetFieldName);
  b.Prop("FieldDesc", TPropKind::WideString, &TZpdDBText::FieldDesc, &TZpdDBText::SetFieldDesc);
  ZPD_PUBLISH_FIXCAP(TZpdDBText);
  ZPD_PUBLISH_DONTPRINT(TZpdDBText);
  b.Prop("Caption", TPropKind::String, &TZpdDBText::Caption, &TZpdDBText::SetCaption).NotStored();
  ZPD_PUBLISH_APPCTRL(TZpdDBText);
  ZPD_PUBLISH_BOUNDLABEL(TZpdDBText);
  ZPD_PUBLISH_HIDELABEL(TZpdDBText);
})

TZpdDBText::TZpdDBText(TComponent* owner) : TZpdText<TBRDBText>(owner) {
  fieldDesc_ = ZpdNotAssignedCaption();
  boundLabel_ = Create<TZpdBoundLabel>(this);
  boundLabel_->FreeNotification(this);
}

TZpdDBText::~TZpdDBText() = default;

void TZpdDBText::SetFieldName(const QString& v) {
  if (fieldName_ == v) return;
  fieldName_ = v;
  RefreshText();
}

void TZpdDBText::SetFieldDesc(const QString& v) {
  if (fieldDesc_ == v) return;
  fieldDesc_ = v;
  RefreshText();
}

void TZpdDBText::BindData(TDataSource* ASource, const QString& ADataField) {
  // The dataset is read from the source now, so giving the source another dataset later is not
  // followed. A null source clears it.
  SetDataSet(ASource ? ASource->DataSet() : nullptr);
  SetDataField(ADataField);
}

// Gives the formatted value without the fixed caption, or an empty string when nothing should
// print. It also sets numeric_ and the caption label's visibility.
QString TZpdDBText::FieldText() {
  numeric_ = false;
  if (IsPrintingEmpty()) return QString();
  TField* f = DataSet() ? DataSet()->FindField(DataField()) : nullptr;
  const bool missing = !f;
  // A field without a definition counts as empty but not as missing, so nacAlwaysShow still lets
  // it through to the formatter.
  bool empty = missing || f->IsNull() || !fieldDef_;
  // Aggregates and fields edited only through a pick list are judged by null alone, so a 0 in them
  // counts as a value.
  if (!empty && f->FieldKind != TFieldKind::fkAggregate && fieldDef_->GetEditStyle() != desPickListOnly) {
    switch (fieldDef_->DataType()) {
      case dftInteger: case dftCurrency: case dftBCD: case dftFloat: case dftDuration: case dftLargeInt:
      case dftDate: case dftTime: case dftDateTime:
        // A stored zero counts as empty for dates, times and durations as well as for numbers.
        empty = f->AsFloat() == 0;
        break;
      case dftString: case dftWideString: case dftMemo: case dftCode: case dftAnsiMemo:
        empty = f->AsString().isEmpty();
        break;
      default:
        break;
    }
  }
  if (ApplyEmptiness(missing, empty)) return QString();
  numeric_ = fieldDef_ && isNumberType(fieldDef_->DataType());
  const bool plain = PlainValues();
  const TOrvaFormatSettings s = format_->Settings(UseRightToLeftReading(), XMLData(), plain);
  QString text;
  // A local variable goes to the formatter, and DigitCount takes its value only after the call
  // succeeds; an exception leaves the format as it was.
  int decimals = s.DecDigits;
  try {
    FormatFieldText(f, DataSetDef(), decimals, text, s.AddDirMark, false, true, XMLData(), s.LatinDate, s.DateFormat,
                    s.NegativeNum, s.ZeroValue, s.DigitShape, s.RightToLeft, s.CurrFormat, fieldDef_, s.NumToText,
                    s.FixedDecimals, s.CommaSep);
  } catch (const Exception&) {
    // A value the formatter cannot show prints empty; nothing is reported.
    return QString();
  }
  format_->Format().DigitCount = decimals;
  // The separator after the direction mark is no letter: printed, it would
  // show as a box beside the value.
  text.remove(DirMarkTail);
  return text;
}

void TZpdDBText::LoadFieldText() {
  QString text;
  // A band printing empty leaves out the fixed caption too, not just the value.
  if (!IsPrintingEmpty()) ApplyFixCap(fixCap_, FieldText(), appCtrl_, text);
  // The text goes either to the print text or to Lines. In the split CR LF is tried first, so the
  // pair makes one break and no empty line between.
  if (UsesCaptionText())
    SetPrintText(text);
  else
    Lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

void TZpdDBText::RefreshText() {
  // Acts only in design; a printing control gets its text in Print.
  if (HasState(csLoading) || HasState(csDestroying) || !ShowsDesign()) return;
  QString text;
  ApplyFixCap(fixCap_, ZpdDesignCaption(fieldDesc_), appCtrl_, text);
  if (text != Caption()) SetCaption(text);
}

void TZpdDBText::Print(int offsetX, int offsetY) {
  if (!IsPrintEnabled()) return;
  if (ShowsDesign()) {
    QString text;
    ApplyFixCap(fixCap_, ZpdDesignCaption(fieldDesc_), appCtrl_, text);
    SetPrintText(text);
    // Lines left from an earlier LoadFieldText must not stand beside the design text.
    Lines.clear();
  } else {
    LoadFieldText();
  }
  // Goes straight to TBRCustomLabel and so bypasses TBRDBText, because the text has already been
  // set above.
  TBRCustomLabel::Print(offsetX, offsetY);
}


void TZpdDBText::AdjustAlignment(TAlignment& alignment) const { SwapNumberAlignment(alignment, numeric_); }





// ---- registration

void RegisterZpdComponentClasses() {
  // The static initializer runs once, so repeated calls register nothing twice. The band report
  // classes are registered ahead of the controls built on them.
  static const bool done = [] {
    RegisterBandReportClasses();
    RegisterClasses({&TZpdLabel::StaticClassInfo(), &TZpdDBText::StaticClassInfo(), &TZpdExpr::StaticClassInfo(),
                     &TZpdExprMemo::StaticClassInfo(), &TZpdShape::StaticClassInfo(), &TZpdImage::StaticClassInfo(),
                     &TZpdDBImage::StaticClassInfo(), &TZpdRichText::StaticClassInfo(),
                     &TZpdDBRichText::StaticClassInfo()});
    return true;
  }();
  (void)done;
}


