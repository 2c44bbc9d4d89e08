/*
 * Draws a data-bound grid whose columns carry their own format settings, title and footer panel.
 * Cell text and aggregate footer text both go through one formatting helper, so a total looks like
 * the column above it. Each column creates its panel inside the grid's footer, and the grid's
 * layout pass lines the panels up with the columns whenever widths, order, scrolling limits or
 * direction are applied. Colours and fonts flow from grid to column to title under "use grid"
 * flags. Teardown has an order: columns go first, because they free the panels that sit in the
 * footer.
 */
#include "controls/ZfdDBGrid.h"

#include "controls/OrvaFormatter.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdHooks.h"
#include "controls/ZfdTextFormat_p.h"
#include "core/DataSetDef.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace {

// The light blue that selected rows of list screens are painted in.
constexpr TColor zdgClSkyBlue = TColor(0xF0CAA6);

// Works in double, so the product a * b cannot overflow int, and halves round away from zero; c
// must not be zero. MulDivRound(20, 120, 96) gives 25.
int MulDivRound(int a, int b, int c) { return int(std::llround(double(a) * b / c)); }

const TEnumInfo kFontToUse{QStringLiteral("TZfdColumnTitleFontToUse"), {"ctfGrid", "ctfColumn", "ctfTitle"}};

// Borrows the enumeration table of the edit control's property, so columns stream the same value
// names as the edits. The lookup result is dereferenced directly, which means TZfdDBEdit has to
// keep publishing a property called EnterHandling.
const TEnumInfo& EnterHandlingInfo() {
  return *TZfdDBEdit::StaticClassInfo().FindProp(QStringLiteral("EnterHandling"))->Enum;
}

// A field formatted with one set of format settings.
QString FormatWith(TField* f, TDataSetDef* def, TZfdTextFormat& fmt, const QString& xml, bool rtl, TDDField* fd) {
  // An unbound field gives an empty text instead of an error, so callers can pass Field()
  // unchecked.
  if (!f) return QString();
  QString text;
  // Passed as a local, so the DigitCount in the settings stays as it is even if the call changes
  // its argument.
  int decimals = fmt.DigitCount;
  // OmitDecZeros is negated on the way in because the parameter has the opposite sense.
  FormatFieldText(f, def, decimals, text, true, false, true, xml, fmt.LatinDate, fmt.DateFormat, fmt.NegativeNum,
                  fmt.ZeroValue, fmt.DigitShape, rtl, fmt.CurrFormat, fd, fmt.NumToText, !fmt.OmitDecZeros,
                  fmt.CommaSep);
  return text;
}

bool ZdgIsNumericType(TDDFieldDataType t) {
  return t == dftInteger || t == dftCurrency || t == dftBCD || t == dftFloat || t == dftLargeInt;
}

// Mirrors left and right; any other alignment, such as centred, comes back unchanged.
TAlignment Swapped(TAlignment a) {
  return a == taLeftJustify ? taRightJustify : a == taRightJustify ? taLeftJustify : a;
}

}  // namespace

const TEnumInfo& ZfdColumnTitleFontToUseInfo() { return kFontToUse; }

// ---- TZfdAuxContent

VIVUR_DEFINE_CLASS(TZfdAuxContent, TPersistent, nullptr, [](TClassBuilder<TZfdAuxContent>& b) {
  b.Ref<TDataSetDef>("DataSetDef", &TZfdAuxContent::DataSetDef, &TZfdAuxContent::SetDataSetDef);
  b.Prop("FieldName", TPropKind::String, &TZfdAuxContent::FieldName, &TZfdAuxContent::SetFieldName);
  b.Prop("FieldDesc", TPropKind::WideString, &TZfdAuxContent::FieldDesc, &TZfdAuxContent::SetFieldDesc);
  b.Enum("AggOp", ZfdAggOpInfo(), &TZfdAuxContent::AggOp, &TZfdAuxContent::SetAggOp).Def(aoNone);
  PublishZfdTextFormat(b);
  b.Prop("XMLData", TPropKind::WideString, &TZfdAuxContent::XMLData, &TZfdAuxContent::SetXMLData);
})

TPersistent* TZfdAuxContent::GetOwner() const { return text_; }

// Copies the settings only. FieldDef is left alone because BindAux supplies it, and the caption is
// not rebuilt here; TZfdFooterDBText::Assign does that once its own settings are in place too.
void TZfdAuxContent::Assign(const TPersistent* source) {
  if (auto* a = dynamic_cast<const TZfdAuxContent*>(source)) {
    dataSetDef_ = a->dataSetDef_;
    fieldName_ = a->fieldName_;
    fieldDesc_ = a->fieldDesc_;
    aggOp_ = a->aggOp_;
    xmlData_ = a->xmlData_;
    format_ = a->format_;
    return;
  }
  TPersistent::Assign(source);
}

// Every mode other than bdLeftToRight counts as right-to-left. The field comes from the caller
// because this object holds only settings, while the owning text holds the data link.
QString TZfdAuxContent::GetText(TField* field, TBiDiMode bidiMode) {
  return FormatWith(field, dataSetDef_, format_, xmlData_, bidiMode != bdLeftToRight, FieldDef);
}

// Takes over the main content settings of a footer text; ApplyTo writes the same six settings
// back, so the two must be kept in step when a setting is added.
void TZfdAuxContent::LoadFrom(const TZfdFooterDBText* text) {
  dataSetDef_ = text->DataSetDef();
  fieldName_ = text->FieldName();
  fieldDesc_ = text->FieldDesc();
  aggOp_ = text->AggOp();
  format_ = text->Format();
  xmlData_ = text->XMLData();
}

void TZfdAuxContent::ApplyTo(TZfdFooterDBText* text) const {
  text->SetDataSetDef(dataSetDef_);
  text->SetFieldName(fieldName_);
  text->SetFieldDesc(fieldDesc_);
  text->SetAggOp(aggOp_);
  // The format is assigned through the accessor rather than a setter, so the closing UpdateText is
  // what brings it into the caption.
  text->Format() = format_;
  text->SetXMLData(xmlData_);
  text->UpdateText();
}

// ---- TZfdFooterDBText

VIVUR_DEFINE_CLASS(TZfdFooterDBText, TZfdDBText, nullptr, [](TClassBuilder<TZfdFooterDBText>& b) {
  b.Prop("HasFreeContent", TPropKind::Boolean, &TZfdFooterDBText::HasFreeContent,
         &TZfdFooterDBText::SetHasFreeContent)
      .Def(0);
  b.Prop("HasAuxContent", TPropKind::Boolean, &TZfdFooterDBText::HasAuxContent, &TZfdFooterDBText::SetHasAuxContent)
      .Def(0);
  // Auxiliary settings are streamed only while the flag is on; settings kept behind a cleared flag
  // do not survive saving.
  b.Object("AuxContent", &TZfdFooterDBText::AuxContent).StoredIf([](const TPersistent* o) {
    return static_cast<const TZfdFooterDBText*>(o)->HasAuxContent();
  });
  b.Republish("FieldDesc").StoredIf([](const TPersistent* o) {
    return static_cast<const TZfdFooterDBText*>(o)->HasFreeContent();
  });
  b.Republish("Transparent").Def(1);
  // Placed by its panel.
  for (const char* n : {"BoundLabel", "Align", "Left", "Top", "Width", "Height"}) b.Republish(n).NotStored();
})

TZfdFooterDBText::TZfdFooterDBText(TComponent* owner)
    : TZfdDBText(owner),
      aux_(std::make_unique<TZfdAuxContent>(this)),
      auxLink_(std::make_unique<TFieldDataLink>()) {
  SetFieldDesc(QString());
  SetAlign(alClient);
  SetTransparent(true);
  // The auxiliary content has a data link of its own and can therefore follow a different source
  // from the main field. Both parts share one caption, so a change on this link rebuilds the whole
  // of it.
  auxLink_->OnDataChange = [this](TObject*) { UpdateText(); };
}

TZfdFooterDBText::~TZfdFooterDBText() {
  // The handler is removed before the source, so that detaching cannot call UpdateText on an
  // object that is being destroyed.
  auxLink_->OnDataChange = nullptr;
  auxLink_->SetDataSource(nullptr);
}

// Copies appearance and content settings but no data source or field binding; those come from
// BindFooter and BindAux. A source of another class is left to the base.
void TZfdFooterDBText::Assign(const TPersistent* source) {
  auto* t = dynamic_cast<const TZfdFooterDBText*>(source);
  if (!t) {
    TZfdDBText::Assign(source);
    return;
  }
  SetAlignment(t->TZfdDBText::Alignment());
  Font()->Assign(t->Font());
  SetParentFont(t->TControl::ParentFont());
  SetAggOp(t->AggOp());
  SetFixCap(t->TZfdDBText::FixCap());
  SetWordWrapZfd(t->WordWrapZfd());
  SetLayout(t->Layout());
  SetBiDiMode(t->TControl::BiDiMode());
  SetParentBiDiMode(t->TControl::ParentBiDiMode());
  SetVisible(t->Visible());
  // The flags are written directly because their setters would rebuild the caption from
  // half-copied settings. The single UpdateText at the end sees the complete state.
  hasFree_ = t->hasFree_;
  hasAux_ = t->hasAux_;
  aux_->Assign(t->aux_.get());
  SetDataSetDef(t->DataSetDef());
  SetFieldName(t->FieldName());
  SetFieldDesc(t->FieldDesc());
  SetXMLData(t->XMLData());
  Format() = t->Format();
  UpdateText();
}

void TZfdFooterDBText::SetHasFreeContent(bool v) {
  hasFree_ = v;
  UpdateText();
}

void TZfdFooterDBText::SetHasAuxContent(bool v) {
  hasAux_ = v;
  UpdateText();
}

// The column is found through the owner, not the parent. The result is null when the text is not
// owned by a footer panel or the panel has no column, so callers have to check it.
TZfdColumn* TZfdFooterDBText::Column() const {
  auto* p = dynamic_cast<TZfdFooterPanel*>(Owner());
  return p ? p->Column() : nullptr;
}

TZfdDBGrid* TZfdFooterDBText::Grid() const {
  TZfdColumn* c = Column();
  return c ? c->ZfdGrid() : nullptr;
}

// Free content uses the given definition as the text's own; otherwise it is kept as the
// aggregate's definition for UpdateText. The choice depends on hasFree_ at the time of the call,
// so that flag must be set before binding.
void TZfdFooterDBText::BindFooter(TDataSource* src, const QString& field, TDDField* fieldDef) {
  if (hasFree_) SetDefFieldDef(fieldDef);
  aggFieldDef_ = hasFree_ ? nullptr : fieldDef;
  SetDataSource(src);
  SetDataField(field);
  UpdateText();
}

void TZfdFooterDBText::BindAux(TDataSource* src, const QString& field, TDDField* fieldDef) {
  aux_->FieldDef = fieldDef;
  auxLink_->SetDataSource(src);
  auxLink_->SetFieldName(field);
  UpdateText();
}

// Rebuilds the caption from the main and auxiliary parts. At design time it shows the operation's
// name in angle brackets, for example Sum as <Sum>, and no auxiliary text. At run time the main
// part is either the text's own display text or the column's aggregate. While the component is
// loading or being destroyed it does nothing, since the objects it reads may be incomplete.
void TZfdFooterDBText::UpdateText() {
  if (HasState(csLoading) || HasState(csDestroying)) return;
  QString main, auxText;
  if (HasState(csDesigning)) {
    if (AggOp() != aoNone) {
      AggOpCaption(AggOp(), main);
      main = QLatin1Char('<') + main + QLatin1Char('>');
    }
  } else {
    const bool rtl = TControl::BiDiMode() != bdLeftToRight;
    if (hasFree_) {
      main = GetDisplayText();
    } else if (TField* f = Field()) {
      // The column's aggregate, in the column's settings.
      TZfdColumn* c = Column();
      TZfdDBGrid* g = Grid();
      if (c) {
        // A count is a number whatever the column shows; the aggregate's own
        // definition, when the binding gave one, knows its type.
        const bool counting = AggOp() == aoCount || AggOp() == aoMSCount;
        // The aggregate's own definition wins, then none for a count, then the column's. With a
        // count of 12 under a date column and no aggregate definition, fd is null and the date
        // format is cleared, so 12 is not formatted by the column's date settings.
        TDDField* fd = aggFieldDef_ ? aggFieldDef_ : counting ? nullptr : c->FieldDef();
        // A copy, so clearing the date format below does not touch the column's settings.
        TZfdTextFormat fmt = c->Format();
        if (counting && !aggFieldDef_) fmt.DateFormat.clear();
        // The format is the column's, but the XMLData is this footer text's own.
        main = FormatWith(f, g ? g->DataSetDef() : nullptr, fmt, XMLData(), rtl, fd);
      } else {
        // Without a column there are no column settings to borrow, so the text falls back on its
        // own format.
        main = FormatWith(f, nullptr, Format(), XMLData(), rtl, nullptr);
      }
    }
    if (hasAux_) auxText = aux_->GetText(auxLink_->Field(), TControl::BiDiMode());
  }
  // The mark's tail character is for the editors; on a label it would show.
  main.remove(DirMarkTail);
  auxText.remove(DirMarkTail);
  QString caption;
  ApplyFixCapPair(TZfdDBText::FixCap(), main, auxText, caption);
  // Setting the caption only when it differs spares needless work, as UpdateText also runs after
  // each key press and mouse click in a multi-select grid.
  if (caption != Caption()) SetCaption(caption);
}

// ---- TZfdFooterPanel

VIVUR_DEFINE_CLASS(TZfdFooterPanel, TZfdPanel, nullptr, [](TClassBuilder<TZfdFooterPanel>& b) {
  b.Object("DBText", &TZfdFooterPanel::DBText);
  b.Republish("Style").Def(psLowered);
  b.Republish("BorderWidth").Def(3);
  b.Republish("ParentColor").Def(1);
  // Placed by the grid's footer layout.
  for (const char* n : {"Align", "ParentCtl3D", "Ctl3D", "Left", "Top", "Width", "Height", "Caption", "TabOrder"})
    b.Republish(n).NotStored();
})

TZfdFooterPanel::TZfdFooterPanel(TComponent* owner) : TZfdPanel(owner) {
  SetParentColor(true);
  SetStyle(psLowered);
  // The panel has to be the owner, because the text reaches its column and grid through Owner().
  text_ = Create<TZfdFooterDBText>(this);
  text_->SetParent(this);
}

// Copies the look and the text's settings but not the column link, so the panel keeps belonging to
// its own column.
void TZfdFooterPanel::Assign(const TPersistent* source) {
  auto* p = dynamic_cast<const TZfdFooterPanel*>(source);
  if (!p) {
    TZfdPanel::Assign(source);
    return;
  }
  SetColor(p->Color());
  SetParentColor(p->ParentColor());
  SetStyle(p->Style());
  text_->Assign(p->text_);
}

// ---- TZfdColumnTitle

VIVUR_DEFINE_CLASS(TZfdColumnTitle, TColumnTitle, nullptr, [](TClassBuilder<TZfdColumnTitle>& b) {
  b.Prop("UseGridColor", TPropKind::Boolean, &TZfdColumnTitle::UseGridColor, &TZfdColumnTitle::SetUseGridColor)
      .Def(1);
  b.Enum("FontToUse", kFontToUse, &TZfdColumnTitle::FontToUse, &TZfdColumnTitle::SetFontToUse).Def(ctfGrid);
  // The title's colour and font are stored only where they are its own.
  b.Republish("Color").StoredIf([](const TPersistent* o) {
    auto* t = static_cast<const TZfdColumnTitle*>(o);
    return !t->UseGridColor() && t->Color() != clBtnFace;
  });
  b.Republish("Font").StoredIf(
      [](const TPersistent* o) { return static_cast<const TZfdColumnTitle*>(o)->FontToUse() == ctfTitle; });
})

TZfdColumnTitle::TZfdColumnTitle(TZfdColumn* column) : TColumnTitle(column), column_(column) {}

void TZfdColumnTitle::Assign(const TPersistent* source) {
  TColumnTitle::Assign(source);
  if (auto* t = dynamic_cast<const TZfdColumnTitle*>(source)) {
    // The flags are copied without their setters, which would overwrite what the base has just
    // copied with the colour and font of this title's grid.
    useGridColor_ = t->useGridColor_;
    fontToUse_ = t->fontToUse_;
  }
}

// Switching the flag on takes the grid's fixed colour at once; switching it off keeps the present
// colour as the title's own.
void TZfdColumnTitle::SetUseGridColor(bool v) {
  useGridColor_ = v;
  if (TZfdDBGrid* g = v ? column_->ZfdGrid() : nullptr) SetColor(g->FixedColor());
}

void TZfdColumnTitle::SetFontToUse(TZfdColumnTitleFontToUse v) {
  fontToUse_ = v;
  ApplyFont();
}

// With ctfTitle nothing is copied and the title keeps its own font. The same holds for ctfGrid
// while the column has no grid. With ctfColumn the column's font must already be up to date, which
// is why ApplyFonts sets it first.
void TZfdColumnTitle::ApplyFont() {
  TZfdDBGrid* g = column_->ZfdGrid();
  if (fontToUse_ == ctfGrid && g)
    Font()->Assign(g->GridTitleFont());
  else if (fontToUse_ == ctfColumn)
    Font()->Assign(column_->Font());
}

// ---- TZfdColumn

VIVUR_DEFINE_CLASS(TZfdColumn, TColumn, nullptr, [](TClassBuilder<TZfdColumn>& b) {
  b.Prop("_FieldName", TPropKind::String, &TZfdColumn::DesignFieldName_, &TZfdColumn::SetDesignFieldName_);
  b.Prop("FieldDesc", TPropKind::WideString, &TZfdColumn::FieldDesc, &TZfdColumn::SetFieldDesc);
  PublishZfdTextFormat(b);
  b.Prop("XMLData", TPropKind::WideString, &TZfdColumn::XMLData, &TZfdColumn::SetXMLData);
  b.Object("Panel", &TZfdColumn::Panel);
  b.Prop("UseGridColor", TPropKind::Boolean, &TZfdColumn::UseGridColor, &TZfdColumn::SetUseGridColor).Def(1);
  b.Prop("UseGridFont", TPropKind::Boolean, &TZfdColumn::UseGridFont, &TZfdColumn::SetUseGridFont).Def(1);
  b.Prop("ParentBiDiMode", TPropKind::Boolean, &TZfdColumn::ParentBiDiMode, &TZfdColumn::SetParentBiDiMode).Def(1);
  // The mode is stored only when it is the column's own. Loading it goes through SetBiDiMode,
  // which also clears ParentBiDiMode, so no default may suppress it.
  b.Enum("BiDiMode", BiDiModeInfo(), &TZfdColumn::OwnBiDiMode, &TZfdColumn::SetBiDiMode)
      .NoDefault()
      .StoredIf([](const TPersistent* o) { return !static_cast<const TZfdColumn*>(o)->ParentBiDiMode(); });
  b.Enum("EnterHandling", EnterHandlingInfo(), &TZfdColumn::EnterHandling, &TZfdColumn::SetEnterHandling)
      .Def(nehNone);
  // Colour and font follow the grid's while the column uses them.
  b.Republish("Color").StoredIf([](const TPersistent* o) {
    auto* c = static_cast<const TZfdColumn*>(o);
    return !c->UseGridColor() && c->Color() != clWindow;
  });
  b.Republish("Font").StoredIf([](const TPersistent* o) { return !static_cast<const TZfdColumn*>(o)->UseGridFont(); });
  b.Republish("Title").ObjectClass = &TZfdColumnTitle::StaticClassInfo();
})

TZfdColumn::TZfdColumn(TCollection* collection) : TColumn(collection) {
  // The title object is replaced first, because the ZfdTitle() calls below need this class's
  // title.
  SetTitleObject(new TZfdColumnTitle(this));
  // Only a column whose collection belongs to a grid gets a panel. In any other collection panel_
  // stays null, so code using the panel has to check for that. The panel is owned by the grid but
  // shown inside the footer.
  if (TZfdDBGrid* g = ZfdGrid()) {
    panel_ = Create<TZfdFooterPanel>(g);
    panel_->SetBorderWidth(3);
    panel_->SetColumn(this);
    // Asks that the grid be told when the panel goes, so its Notification can make the column drop
    // the pointer.
    panel_->FreeNotification(g);
    panel_->SetParent(g->Footer());
    bidiMode_ = g->TControl::BiDiMode();
    if (g->HasState(csDesigning)) panel_->SetDesigning(true);
    Font()->Assign(g->Font());
    SetColor(g->Color());
    ZfdTitle()->SetColor(g->FixedColor());
    ZfdTitle()->ApplyFont();
    g->LayoutFooter();
  }
}

TZfdColumn::~TZfdColumn() {
  if (panel_) {
    // The pointer is cleared before the panel is freed, so the grid's Notification does not find
    // it on this column. Detaching the column first keeps the footer text from reaching a column
    // that is being destroyed.
    TZfdFooterPanel* p = std::exchange(panel_, nullptr);
    p->SetColumn(nullptr);
    p->Free();
  }
}

TZfdDBGrid* TZfdColumn::ZfdGrid() const {
  // Null for a column without a collection or in one that no TZfdDBGrid owns, such as a temporary
  // list.
  return Collection() ? dynamic_cast<TZfdDBGrid*>(Collection()->GetOwner()) : nullptr;
}

// The base copies what any column has; the rest is copied only from another TZfdColumn. Footer
// settings are carried over when both columns have a panel. The bound field definition is not
// copied.
void TZfdColumn::Assign(const TPersistent* source) {
  TColumn::Assign(source);
  auto* c = dynamic_cast<const TZfdColumn*>(source);
  if (!c) return;
  designFieldName_ = c->designFieldName_;
  fieldDesc_ = c->fieldDesc_;
  xmlData_ = c->xmlData_;
  format_ = c->format_;
  useGridColor_ = c->useGridColor_;
  useGridFont_ = c->useGridFont_;
  parentBiDiMode_ = c->parentBiDiMode_;
  bidiMode_ = c->bidiMode_;
  enterHandling_ = c->enterHandling_;
  if (panel_ && c->panel_) panel_->Assign(c->panel_);
  ColumnChanged();
}

void TZfdColumn::SetXMLData(const QString& v) { xmlData_ = v; }

void TZfdColumn::ColumnChanged() {
  // Setting the width to itself marks the column changed (the grid repaints).
  SetWidth(Width());
}

// Turning the flag on adopts the grid's colour immediately, and turning it off leaves the current
// colour as the column's own. SetUseGridFont works the same way for the font.
void TZfdColumn::SetUseGridColor(bool v) {
  useGridColor_ = v;
  if (TZfdDBGrid* g = v ? ZfdGrid() : nullptr) SetColor(g->Color());
}

void TZfdColumn::SetUseGridFont(bool v) {
  useGridFont_ = v;
  if (TZfdDBGrid* g = v ? ZfdGrid() : nullptr) Font()->Assign(g->Font());
}

void TZfdColumn::SetParentBiDiMode(bool v) {
  if (v == parentBiDiMode_) return;
  parentBiDiMode_ = v;
  // While the flag is set, BiDiMode reads the grid directly. This copy is the value the column
  // falls back on once the flag is cleared.
  if (TZfdDBGrid* g = v ? ZfdGrid() : nullptr) bidiMode_ = g->TControl::BiDiMode();
  ColumnChanged();
}

// Giving a column a mode of its own ends its following of the grid, even if the value equals the
// grid's.
void TZfdColumn::SetBiDiMode(TBiDiMode v) {
  bidiMode_ = v;
  parentBiDiMode_ = false;
  ColumnChanged();
}

TBiDiMode TZfdColumn::BiDiMode() const {
  TZfdDBGrid* g = ZfdGrid();
  return parentBiDiMode_ && g ? g->TControl::BiDiMode() : bidiMode_;
}

void TZfdColumn::SetPickList(const QStringList& items) { PickList()->SetText(items.join(QLatin1Char('\n'))); }

IZfdDefFooter* TZfdColumn::Footer() const { return panel_ ? panel_->DBText() : nullptr; }

// Direction is asked of the grid, so an OnColIsRTL handler affects the formatting as well as the
// drawing. Without a grid the text is formatted left to right.
QString TZfdColumn::DisplayText() {
  TZfdDBGrid* g = ZfdGrid();
  return FormatWith(Field(), g ? g->DataSetDef() : nullptr, format_, xmlData_, g && g->ColumnIsRTL(this), fieldDef_);
}

// ---- TZfdDBGrid

VIVUR_DEFINE_CLASS(TZfdDBGrid, TDBGrid, CreatableFactory<TZfdDBGrid>(), [](TClassBuilder<TZfdDBGrid>& b) {
  b.Object("Footer", &TZfdDBGrid::Footer);
  b.Ref<TDataSetDef>("DataSetDef", &TZfdDBGrid::DataSetDef, &TZfdDBGrid::SetDataSetDef);
  b.Prop("XMLData", TPropKind::WideString, &TZfdDBGrid::XMLData, &TZfdDBGrid::SetXMLData);
  // Routes the property through this class's SetFixedColor, so a loaded or edited value also
  // reaches the footer and the titles that use the grid's colour.
  b.Republish("FixedColor").Set = [](TPersistent* o, const QVariant& v) {
    static_cast<TZfdDBGrid*>(o)->SetFixedColor(TColor(v.toLongLong()));
  };
  b.Object("ZfdTitleFont", &TZfdDBGrid::ZfdTitleFont)
      .StoredIf([](const TPersistent* o) { return !static_cast<const TZfdDBGrid*>(o)->ZfdTitleUseGridFont(); });
  b.Prop("ZfdTitleUseGridFont", TPropKind::Boolean, &TZfdDBGrid::ZfdTitleUseGridFont,
         &TZfdDBGrid::SetZfdTitleUseGridFont)
      .Def(1);
  b.Prop("ZfdFooterUseGridFont", TPropKind::Boolean, &TZfdDBGrid::ZfdFooterUseGridFont,
         &TZfdDBGrid::SetZfdFooterUseGridFont)
      .Def(1);
  b.EventProp("OnColWidthsChanged", &TZfdDBGrid::OnColWidthsChanged);
  b.EventProp("OnColWidthChanged", &TZfdDBGrid::OnColWidthChanged);
  b.Republish("Options").Def(ZfdDBGridDefaultOptions);
  b.EventProp("OnZfdDrawDataCell", &TZfdDBGrid::OnZfdDrawDataCell);
  b.EventProp("OnColIsRTL", &TZfdDBGrid::OnColIsRTL);
  // The grid's own title font gives way to ZfdTitleFont.
  b.Republish("TitleFont").NotStored();
  b.Republish("Align").Def(alClient);
})

TZfdDBGrid::TZfdDBGrid(TComponent* owner) : TDBGrid(owner), zfdTitleFont_(std::make_unique<TFont>()) {
  // Must come before any column is added: DragDrop and DrawColumnCell cast columns to TZfdColumn
  // without checking.
  Columns()->SetItemClass(TZfdColumn::StaticClassInfo(),
                          [](TCollection* c) -> TCollectionItem* { return new TZfdColumn(c); });
  SetOptions(ZfdDBGridDefaultOptions);
  zfdTitleFont_->Assign(Font());
  // Ignored while the titles use the grid's font, since the font is then only a copy that
  // ApplyFonts itself refreshes.
  zfdTitleFont_->OnChange = [this] {
    if (!titleUseGridFont_) ApplyFonts();
  };
  footer_ = Create<TZfdFooter>(this);
  footer_->SetExists(true);
  // 20 pixels at 96 dpi scaled to the screen, plus a fixed 6: 26 at 96 dpi and 36 at 144 dpi.
  footer_->SetHeight(MulDivRound(20, Screen::PixelsPerInch(), 96) + 6);
  footer_->Font()->Assign(Font());
  // The footer takes its direction from the grid rather than from its parent, so inheriting is
  // switched off before the mode is set.
  footer_->SetParentBiDiMode(false);
  footer_->SetBiDiMode(TControl::BiDiMode());
  footer_->OnClientChanged = [this](TObject*) { LayoutFooter(); };
  SetAlign(alClient);
}

TZfdDBGrid::~TZfdDBGrid() {
  zfdTitleFont_->OnChange = nullptr;
  // The footer is already null here if DestroyingHook has run.
  if (footer_) footer_->OnClientChanged = nullptr;
  // Columns free their panels while the grid is still whole.
  Columns()->Clear();
}

// Clears the columns while the footer holding their panels still exists, then lets go of the
// footer. With footer_ null, later calls such as LayoutFooter return early instead of using a
// freed object. The base hook has to come last.
void TZfdDBGrid::DestroyingHook() {
  Columns()->Clear();
  // The footer goes with the components the grid owns, before the grid's
  // destructor runs and without a notification to the grid.
  if (footer_) footer_->OnClientChanged = nullptr;
  footer_ = nullptr;
  TDBGrid::DestroyingHook();
}

void TZfdDBGrid::SetDataSetDef(TDataSetDef* v) {
  if (dataSetDef_ == v) return;
  // The registration moves along with the pointer, so that Notification can clear it when the
  // definition is freed before the grid.
  if (dataSetDef_) dataSetDef_->RemoveFreeNotification(this);
  dataSetDef_ = v;
  if (v) v->FreeNotification(this);
}

// Drops pointers to components that are being removed. A column must forget a panel freed from
// elsewhere, because its destructor would otherwise free it a second time.
void TZfdDBGrid::Notification(TComponent* c, TOperation op) {
  TDBGrid::Notification(c, op);
  if (op != TOperation::opRemove) return;
  if (c == dataSetDef_) dataSetDef_ = nullptr;
  if (c == footer_) footer_ = nullptr;
  if (auto* p = dynamic_cast<TZfdFooterPanel*>(c))
    for (int i = 0; i < Columns()->Count(); ++i)
      if (ZfdColumns(i)->Panel() == p) ZfdColumns(i)->ForgetPanel();
}

void TZfdDBGrid::SetFixedColor(TColor v) {
  if (v == FixedColor()) return;
  TDBGrid::SetFixedColor(v);
  if (footer_) footer_->SetFillerColor(v);
  for (int i = 0; i < Columns()->Count(); ++i)
    if (ZfdColumns(i)->ZfdTitle()->UseGridColor()) ZfdColumns(i)->ZfdTitle()->SetColor(v);
}

TFont* TZfdDBGrid::GridTitleFont() const { return titleUseGridFont_ ? Font() : zfdTitleFont_.get(); }

void TZfdDBGrid::SetZfdTitleUseGridFont(bool v) {
  // The flag is set before the font is assigned, so the OnChange handler ignores that assignment
  // and ApplyFonts runs once, below. After the flag is switched off, the title font starts out as
  // the last copy of the grid's.
  titleUseGridFont_ = v;
  if (v) zfdTitleFont_->Assign(Font());
  ApplyFonts();
}

void TZfdDBGrid::SetZfdFooterUseGridFont(bool v) {
  footerUseGridFont_ = v;
  if (v && footer_) footer_->Font()->Assign(Font());
}

void TZfdDBGrid::ApplyFonts() {
  // The counter stops a nested call set off by the font assignments below. During loading nothing
  // is applied, and Loaded makes up for it.
  if (applyingFonts_ || HasState(csLoading)) return;
  ++applyingFonts_;
  Columns()->BeginUpdate();
  if (titleUseGridFont_) zfdTitleFont_->Assign(Font());
  if (footerUseGridFont_ && footer_) footer_->Font()->Assign(Font());
  for (int i = 0; i < Columns()->Count(); ++i) {
    TZfdColumn* c = ZfdColumns(i);
    // The column's font comes before its title's, because a ctfColumn title copies it.
    if (c->UseGridFont()) c->Font()->Assign(Font());
    c->ZfdTitle()->ApplyFont();
  }
  Columns()->EndUpdate();
  --applyingFonts_;
}

void TZfdDBGrid::ApplyFont() {
  TDBGrid::ApplyFont();
  ApplyFonts();
}

void TZfdDBGrid::ApplyColor() {
  TDBGrid::ApplyColor();
  for (int i = 0; i < Columns()->Count(); ++i)
    if (ZfdColumns(i)->UseGridColor()) ZfdColumns(i)->SetColor(Color());
}

void TZfdDBGrid::ApplyBiDiMode() {
  TDBGrid::ApplyBiDiMode();
  if (!footer_) return;
  footer_->SetBiDiMode(TControl::BiDiMode());
  LayoutFooter();
}

void TZfdDBGrid::ParentBiDiModeChanged() {
  TDBGrid::ParentBiDiModeChanged();
  if (footer_) footer_->SetBiDiMode(TControl::BiDiMode());
  LayoutFooter();
}

void TZfdDBGrid::SetParent(TWinControl* parent) {
  TDBGrid::SetParent(parent);
  // The footer is a sibling of the grid, placed in the same parent, so it has to follow whenever
  // the grid moves. With a null parent it is detached too, and LayoutFooter then does nothing.
  if (footer_ && footer_->Exists()) {
    footer_->SetParent(parent);
    if (parent) footer_->Show();
  }
  LayoutFooter();
}

void TZfdDBGrid::SetEnabled(bool v) {
  TDBGrid::SetEnabled(v);
  // As a sibling, the footer does not inherit the grid's enabled state or visibility; both are
  // passed on by hand, here and in SetVisible.
  if (footer_) footer_->SetEnabled(v);
}

void TZfdDBGrid::SetVisible(bool v) {
  TDBGrid::SetVisible(v);
  if (footer_ && footer_->Exists()) footer_->SetVisible(v);
}

void TZfdDBGrid::Loaded() {
  TDBGrid::Loaded();
  ApplyFonts();
  LayoutFooter();
}

void TZfdDBGrid::Resized() {
  TDBGrid::Resized();
  LayoutFooter();
}

// Places each visible column's panel next to the previous one, starting after the filler. With a
// filler of 12, grid lines of 1 and widths of 100 and 80, the panels start at 12 and 113. Right to
// left in a client width of 500, pos starts at 488 and the panels start at 387 and 306.
void TZfdDBGrid::LayoutFooter() {
  if (!footer_ || !footer_->Parent()) return;
  const bool indicator = HasOption(dgIndicator);
  // Set before the filler's width is read below, since the starting position depends on it.
  footer_->SetIndicatorWidth(indicator ? IndicatorWidth() : 0);
  footer_->SetFillerColor(FixedColor());
  const int filler = footer_->Filler()->Width();
  const bool rtl = UseRightToLeftAlignment();
  int pos = rtl ? footer_->ClientWidth() - filler : filler;
  const int first = LeftCol();
  for (int i = 0; i < Columns()->Count(); ++i) {
    TZfdColumn* c = ZfdColumns(i);
    TZfdFooterPanel* p = c->Panel();
    if (!p) continue;
    p->SetVisible(c->Visible());
    if (!c->Visible()) continue;
    const int h = footer_->Height();
    // Columns scrolled out at the leading edge are parked far outside instead of hidden, so a
    // panel's visibility goes on mirroring its column's. They take up no room in pos.
    if (i < first) {
      p->SetBounds(-1000000, 0, c->Width() + GridLineWidth(), h);
      continue;
    }
    const int w = c->Width() + GridLineWidth();
    int left;
    // Right to left, pos is the right edge of the free space, so the width is subtracted before
    // placing; left to right, it is the left edge and moves on afterwards.
    if (rtl) {
      left = pos - w;
      pos = left;
    } else {
      left = pos;
      pos += w;
    }
    p->SetBounds(left, 0, w, h);
  }
}

void TZfdDBGrid::ColWidthChanged(int index, bool byUser) {
  // The panels are realigned before the events, so handlers see the new layout. A change by the
  // user reports its column index; any other change raises only the general event.
  LayoutFooter();
  if (byUser) {
    if (OnColWidthChanged) OnColWidthChanged(this, index);
  } else if (OnColWidthsChanged) {
    OnColWidthsChanged(this);
  }
}

// Returns the previous count so that a caller can put it back.
int TZfdDBGrid::SetLinkBufferCount(int count) {
  const int old = DataLink()->BufferCount();
  DataLink()->SetBufferCount(count);
  return old;
}

QWidget* TZfdDBGrid::GetInplaceEdit() const {
  // Looks for a visible line edit or combo box directly under the viewport. The result is null
  // outside editor mode or when the editor is of another kind.
  if (!EditorMode()) return nullptr;
  const auto editors = viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* w : editors)
    if (w->isVisible() && (qobject_cast<QLineEdit*>(w) || w->inherits("QComboBox"))) return w;
  return nullptr;
}

// Returns false, with no event, for the first column or an index out of range. Otherwise the event
// follows the new layout: moving column 2 reports 2 and 1. MoveColumnDown mirrors this at the
// other end.
bool TZfdDBGrid::MoveColumnUp(int index) {
  if (index <= 0 || index >= Columns()->Count()) return false;
  Columns()->Items(index)->SetIndex(index - 1);
  LayoutFooter();
  if (OnColumnMoved) OnColumnMoved(this, index, index - 1);
  return true;
}

bool TZfdDBGrid::MoveColumnDown(int index) {
  if (index < 0 || index >= Columns()->Count() - 1) return false;
  Columns()->Items(index)->SetIndex(index + 1);
  LayoutFooter();
  if (OnColumnMoved) OnColumnMoved(this, index, index + 1);
  return true;
}

bool TZfdDBGrid::IsHighlightBrush(const QColor& brush) const {
  // Colours are compared after conversion to QColor, because constants such as clHighlight stand
  // for system colours and have to be resolved first.
  for (TColor c : {zdgClSkyBlue, clHighlight, clBtnFace, GradientEndColor()})
    if (ColorToQColor(c) == brush) return true;
  return false;
}

bool TZfdDBGrid::IsHighlightBrush(TColor brush) const { return IsHighlightBrush(ColorToQColor(brush)); }

bool TZfdDBGrid::IsHighlightBrush() const { return Canvas() && IsHighlightBrush(Canvas()->brush().color()); }

bool TZfdDBGrid::ColumnIsRTL(const TZfdColumn* column) const {
  bool rtl = column && column->BiDiMode() != bdLeftToRight;
  // The handler runs last and may overrule the column's mode. It is called for a null column too,
  // with rtl starting as false.
  if (OnColIsRTL) OnColIsRTL(column, rtl);
  return rtl;
}

// A numeric column set to taLeftJustify comes back as taRightJustify when it reads left to right.
// Right-to-left columns, other types and columns without a field definition keep their setting.
TAlignment TZfdDBGrid::DataCellAlignment(const TZfdColumn* column) const {
  const TAlignment a = column->Alignment();
  // Numbers of a left-to-right column keep to the side they are read from.
  if (!ColumnIsRTL(column) && column->FieldDef() && ZdgIsNumericType(column->FieldDef()->DataType())) return Swapped(a);
  return a;
}

void TZfdDBGrid::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  if (HasState(csDesigning)) {
    accept = AcceptsFieldDrop(this, source, dataSetDef_);
    return;
  }
  TDBGrid::DragOver(source, x, y, state, accept);
}

void TZfdDBGrid::DragDrop(TObject* source, int x, int y) {
  if (!HasState(csDesigning)) {
    TControl::DragDrop(source, x, y);
    return;
  }
  const std::vector<TDDField*> fields = DroppedFields(source, dataSetDef_);
  // Thrown before any column is added, so a failed drop leaves the grid unchanged.
  if (fields.empty()) throw Exception(QString::fromUtf16(SZfdNoSuitableDrop));
  for (TDDField* f : fields) {
    auto* c = static_cast<TZfdColumn*>(Columns()->Add());
    c->SetWidth(70);
    c->SetDesignFieldName(f->FieldName);
    c->SetFieldDesc(f->Desc);
    c->Title()->SetCaption(f->Desc);
    const TDDFieldDataType t = f->DataType();
    // Digit grouping is switched on for currency, BCD and float fields; integer and other fields
    // start without it.
    c->Format().CommaSep = t == dftCurrency || t == dftBCD || t == dftFloat;
  }
  LayoutFooter();
  NotifyDesignerModified(this);
}

// If the column is not in this grid, the selection stays where it was.
void TZfdDBGrid::SelectColumnField(IZfdDefColumn* column) {
  for (int i = 0; i < Columns()->Count(); ++i)
    if (ZfdColumns(i) == column) SetSelectedIndex(i);
}

void TZfdDBGrid::DrawColumnCell(const QRect& rect, int dataCol, TColumn* column, TGridDrawState state) {
  auto* c = static_cast<TZfdColumn*>(column);
  bool doDefault = true;
  // The handler can clear doDefault to take over the drawing. OnDrawColumnCell comes last in
  // either case, so it paints over what is already there.
  if (OnZfdDrawDataCell) OnZfdDrawDataCell(this, rect, dataCol, c, state, doDefault);
  if (doDefault && DefaultDrawing()) DefaultDrawDataCell(rect, c, state);
  if (OnDrawColumnCell) OnDrawColumnCell(this, rect, dataCol, column, state);
}

void TZfdDBGrid::DefaultDrawColumnCell(const QRect& rect, int dataCol, TColumn* column, TGridDrawState state) {
  if (auto* c = dynamic_cast<TZfdColumn*>(column))
    DefaultDrawDataCell(rect, c, state);
  else
    TDBGrid::DefaultDrawColumnCell(rect, dataCol, column, state);
}

void TZfdDBGrid::DefaultDrawDataCell(const QRect& rect, TZfdColumn* column, TGridDrawState state) {
  QPainter* p = Canvas();
  if (!p) return;
  // The background is painted before the field is checked, so cells of unbound columns still show
  // selection and colour.
  FillCellBackground(rect, state);
  if (!column->Field()) return;
  const bool rtl = ColumnIsRTL(column);
  const TAlignment a = DataCellAlignment(column);
  p->setFont(column->Font()->ToQFont());
  QString text = column->DisplayText();
  text.remove(DirMarkTail);  // drawn, the mark's tail would show as a box
  DrawGridCellText(*p, rect, 2, rtl, a, text, 2);
}

void TZfdDBGrid::keyPressEvent(QKeyEvent* e) {
  // Numeric-pad keys carry an extra modifier; without masking it, the exact comparison with Ctrl
  // below would fail.
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  if (e->key() == Qt::Key_F12 && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
    // Focus leaves the grid forward, as Tab would from the form.
    if (TCustomForm* f = ParentForm()) f->SelectNext(this, true, true);
    return;
  }
  // Ctrl+A selects all rows only in a multi-select grid with an open data set and a definition,
  // outside the cell editor and in browse state. In all other cases the key goes on to the base,
  // so an edit in progress is not disturbed by moving through the records.
  if (e->key() == Qt::Key_A && mods == Qt::ControlModifier && HasOption(dgMultiSelect) && DataLink()->Active() &&
      dataSetDef_ && !EditorMode()) {
    TDataSet* ds = DataLink()->DataSet();
    if (ds->State() == TDataSetState::dsBrowse) {
      SelectAll();
      return;
    }
  }
  TDBGrid::keyPressEvent(e);
  // The key may have changed the selected rows, so the footer texts are rebuilt; mouse presses do
  // the same.
  if (HasOption(dgMultiSelect)) RefreshFooterTexts();
}

void TZfdDBGrid::RefreshFooterTexts() {
  for (int i = 0; i < Columns()->Count(); ++i)
    if (TZfdFooterPanel* p = ZfdColumns(i)->Panel()) p->DBText()->UpdateText();
}

void TZfdDBGrid::mousePressEvent(QMouseEvent* e) {
  TDBGrid::mousePressEvent(e);
  if (HasOption(dgMultiSelect)) RefreshFooterTexts();
}

void TZfdDBGrid::focusOutEvent(QFocusEvent* e) {
  // Focus going to another screen frame leaves the grid's record as it is.
  if (FocusLeavesFrame(this)) {
    // Calls the table view's handler directly, bypassing TDBGrid's, then does the focus
    // bookkeeping and repaint itself.
    QTableView::focusOutEvent(e);
    WidgetFocusOut(e);
    viewport()->update();
    return;
  }
  TDBGrid::focusOutEvent(e);
}

// Walks the whole data set and bookmarks every row, so the caller must make sure it is open.
// Exactly ZfdMaxSelectAllRows rows are still accepted; above that a message is shown and the
// selection stays as it was.
void TZfdDBGrid::SelectAll() {
  TDataSet* ds = DataLink()->DataSet();
  if (ds->RecordCount() > ZfdMaxSelectAllRows) {
    ShowException(Exception(
        QString::fromUtf16(u"تعداد سطرها بيش از حد مجاز (%1) است.").arg(ZfdMaxSelectAllRows)));
    return;
  }
  const TBookmark here = ds->GetBookmark();
  // Keeps bound controls from following the cursor through every row. EnableControls must be
  // reached on both the normal and the exception path, or they would stay frozen.
  ds->DisableControls();
  try {
    SelectedRows()->Clear();
    for (ds->First(); !ds->Eof(); ds->Next()) SelectedRows()->Select(ds->GetBookmark(), true);
    // Returns to the row the user was on, provided its bookmark still holds after the walk.
    if (ds->BookmarkValid(here)) ds->GotoBookmark(here);
  } catch (...) {
    ds->EnableControls();
    throw;
  }
  ds->EnableControls();
  viewport()->update();
  RefreshFooterTexts();
}

// Copies look, footer and columns but sets no data source. Alignment is held off until the end, so
// the parent does not lay out half-copied sizes.
void TZfdDBGrid::Assign(const TPersistent* source) {
  auto* g = dynamic_cast<const TZfdDBGrid*>(source);
  if (!g) {
    TDBGrid::Assign(source);
    return;
  }
  DisableAlign();
  SetDataSetDef(g->dataSetDef_);
  SetReadOnly(g->ReadOnly());
  SetColor(g->Color());
  SetParentColor(g->TControl::ParentColor());
  Font()->Assign(g->Font());
  SetParentFont(g->TControl::ParentFont());
  TControl::SetVisible(g->Visible());
  Constraints()->SetMinWidth(g->Constraints()->MinWidth());
  Constraints()->SetMinHeight(g->Constraints()->MinHeight());
  SetBiDiMode(g->TControl::BiDiMode());
  SetParentBiDiMode(g->TControl::ParentBiDiMode());
  zfdTitleFont_->Assign(g->zfdTitleFont_.get());
  titleUseGridFont_ = g->titleUseGridFont_;
  SetFixedColor(g->FixedColor());
  if (footer_ && g->footer_) {
    footer_->SetExists(g->footer_->Exists());
    footer_->SetHeight(g->footer_->Height());
    footer_->Font()->Assign(g->footer_->Font());
    footer_->SetColor(g->footer_->Color());
  }
  footerUseGridFont_ = g->footerUseGridFont_;
  SetCtl3D(g->Ctl3D());
  SetParentCtl3D(g->ParentCtl3D());
  // Columns come after the grid's fonts and colours, because a newly created column takes its
  // starting values from the grid in its constructor. Their footer panels are filled along the way
  // by TZfdColumn::Assign.
  Columns()->Assign(g->Columns());
  EnableAlign();
  LayoutFooter();
}
