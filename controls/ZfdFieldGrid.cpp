/*
 * Turns the current record of a dataset into "key=value" lines and paints them as a two-column
 * grid. A data link event, a change in the row collection or a call from a setter leads to
 * RefreshRows, which empties the list and lets each field append its line through AddRow. The
 * field is stored as the line's object, and DrawOwnCell casts it back to find that row's colours,
 * fonts and alignment. Text and the choice of rows are therefore fixed at rebuild time, while the
 * look is read at paint time, so a plain repaint is enough for the latter. RefreshRows does
 * nothing while the form is loading, and Loaded makes up for it.
 */
#include "controls/ZfdFieldGrid.h"

#include "controls/OrvaFormatter.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdTextFormat_p.h"
#include "core/DataSetDef.h"
#include "platform/ui/AppStyle.h"

#include <QHeaderView>
#include <QPainter>

namespace {

// The constructor sets these titles and the TitleCaptions store condition compares against them. A
// form that kept the defaults holds no copy, so editing the texts here also changes the titles of
// such forms.
const QString kTitleCaption = QString::fromUtf16(u"عنوان");
const QString kTitleContent = QString::fromUtf16(u"محتوي");

// Dates, times and durations are not numbers here, although IsValueEmpty does treat a zero in them
// as empty.
bool IsNumber(TDDFieldDataType t) {
  return t == dftInteger || t == dftCurrency || t == dftBCD || t == dftFloat || t == dftLargeInt;
}

// Centred text is left as it is. Applying it twice gives the first alignment back, which
// DrawOwnCell relies on for numbers.
TAlignment Mirrored(TAlignment a) {
  return a == taLeftJustify ? taRightJustify : a == taRightJustify ? taLeftJustify : a;
}

}  // namespace

// ---- TZFGField

VIVUR_DEFINE_CLASS(TZFGField, TCollectionItem, nullptr, [](TClassBuilder<TZFGField>& b) {
  auto self = [](const TPersistent* o) { return static_cast<const TZFGField*>(o); };
  b.Prop("Caption", TPropKind::String, &TZFGField::Caption, &TZFGField::SetCaption);
  b.Enum("CaptionAlignment", AlignmentInfo(), &TZFGField::CaptionAlignment, &TZFGField::SetCaptionAlignment)
      .Def(taLeftJustify);
  // SetCaptionColor also clears CaptionParentColor. Storing the colour of a row that still follows
  // its grid would cut that tie on loading, so it is written only for rows with a colour of their
  // own.
  b.Prop("CaptionColor", TPropKind::Color, &TZFGField::CaptionColor, &TZFGField::SetCaptionColor)
      .NoDefault()
      .StoredIf([self](const TPersistent* o) { return !self(o)->CaptionParentColor(); })
      .Idents = &ColorIdents();
  b.Prop("CaptionParentColor", TPropKind::Boolean, &TZFGField::CaptionParentColor,
         &TZFGField::SetCaptionParentColor)
      .Def(1);
  // Editing the font does not clear CaptionParentFont, unlike setting the colour. The flag has to
  // be switched off for the row's own font to be drawn and stored.
  b.Object("CaptionFont", &TZFGField::CaptionFont).StoredIf([self](const TPersistent* o) {
    return !self(o)->CaptionParentFont();
  });
  b.Prop("CaptionParentFont", TPropKind::Boolean, &TZFGField::CaptionParentFont, &TZFGField::SetCaptionParentFont)
      .Def(1);
  b.Prop("HideCaptionIfEmpty", TPropKind::Boolean, &TZFGField::HideCaptionIfEmpty,
         &TZFGField::SetHideCaptionIfEmpty)
      .Def(1);
  b.Enum("Alignment", AlignmentInfo(), &TZFGField::Alignment, &TZFGField::SetAlignment).Def(taLeftJustify);
  b.Prop("Color", TPropKind::Color, &TZFGField::Color, &TZFGField::SetColor)
      .NoDefault()
      .StoredIf([self](const TPersistent* o) { return !self(o)->ParentColor(); })
      .Idents = &ColorIdents();
  b.Prop("ParentColor", TPropKind::Boolean, &TZFGField::ParentColor, &TZFGField::SetParentColor).Def(1);
  b.Object("Font", &TZFGField::Font).StoredIf([self](const TPersistent* o) { return !self(o)->ParentFont(); });
  b.Prop("ParentFont", TPropKind::Boolean, &TZFGField::ParentFont, &TZFGField::SetParentFont).Def(1);
  b.Prop("Visible", TPropKind::Boolean, &TZFGField::Visible, &TZFGField::SetVisible).Def(1);
  b.Prop("Enabled", TPropKind::Boolean, &TZFGField::Enabled, &TZFGField::SetEnabled).Def(1);
  b.Prop("FixCap", TPropKind::String, &TZFGField::FixCap, &TZFGField::SetFixCap);
  b.Prop("FieldName", TPropKind::WideString, &TZFGField::FieldName, &TZFGField::SetFieldName);
  b.Prop("FieldDesc", TPropKind::WideString, &TZFGField::FieldDesc, &TZFGField::SetFieldDesc);
  PublishZfdTextFormat(b);
  b.Prop("XMLData", TPropKind::WideString, &TZFGField::XMLData, &TZFGField::SetXMLData);
  b.Prop("ParentBiDiMode", TPropKind::Boolean, &TZFGField::ParentBiDiMode, &TZFGField::SetParentBiDiMode).Def(1);
  // Publishes OwnBiDiMode because BiDiMode() gives the grid's value while ParentBiDiMode is on.
  b.Enum("BiDiMode", BiDiModeInfo(), &TZFGField::OwnBiDiMode, &TZFGField::SetBiDiMode)
      .NoDefault()
      .StoredIf([self](const TPersistent* o) { return !self(o)->ParentBiDiMode(); });
  b.Enum("OrvAppCtrl", OrvAppCtrlInfo(), &TZFGField::OrvAppCtrl, &TZFGField::SetOrvAppCtrl).Def(nacHideIfEmpty);
  // SetHeight clears UseDefaultHeight, so a default height must stay unstored or loading it would
  // pin the row.
  b.Prop("Height", TPropKind::Integer, &TZFGField::Height, &TZFGField::SetHeight)
      .NoDefault()
      .StoredIf([self](const TPersistent* o) { return !self(o)->UseDefaultHeight(); });
  b.Prop("UseDefaultHeight", TPropKind::Boolean, &TZFGField::UseDefaultHeight, &TZFGField::SetUseDefaultHeight)
      .Def(1);
  b.Prop("CaptionWordWrap", TPropKind::Boolean, &TZFGField::CaptionWordWrap, &TZFGField::SetCaptionWordWrap).Def(0);
  b.Prop("WordWrap", TPropKind::Boolean, &TZFGField::WordWrap, &TZFGField::SetWordWrap).Def(0);
})

TZFGField::TZFGField(TCollection* collection)
    : TCollectionItem(collection), captionFont_(std::make_unique<TFont>()), font_(std::make_unique<TFont>()) {
  // The grid's look is copied as a starting point. It shows only once a parent flag is switched
  // off; until then drawing uses the grid's current values. Without a grid the member initialisers
  // stand.
  if (TZfdFieldGrid* g = Grid()) {
    captionFont_->Assign(g->Font());
    font_->Assign(g->Font());
    captionColor_ = color_ = g->Color();
    bidiMode_ = g->TControl::BiDiMode();
    height_ = g->DefaultRowHeight();
  }
  // Hooked up after the copies above, so that filling the fonts does not repaint the grid.
  captionFont_->OnChange = [this] { Changed(); };
  font_->OnChange = [this] { Changed(); };
}

TZFGField::~TZFGField() {
  // The handlers capture this, and the fonts outlive the destructor's body, so they are unhooked
  // first.
  captionFont_->OnChange = nullptr;
  font_->OnChange = nullptr;
}

// Null when the item is in no collection or in one of another type, so callers have to check.
TZfdFieldGrid* TZFGField::Grid() const {
  auto* fields = dynamic_cast<TZFGFields*>(Collection());
  return fields ? fields->Grid() : nullptr;
}

// Repaints only. The lines in the list stay as they were until the next RefreshRows.
void TZFGField::Changed() {
  if (TZfdFieldGrid* g = Grid()) g->viewport()->update();
}

// Needs a rebuild, not a repaint, because at run time AddRow leaves hidden rows out of the list.
void TZFGField::SetVisible(bool v) {
  visible_ = v;
  if (TZfdFieldGrid* g = Grid()) g->RefreshRows();
}

// Copies the design of a row but not its run-time binding: fieldDef_ and usedOnce_ stay as they
// are.
void TZFGField::Assign(const TPersistent* source) {
  auto* f = dynamic_cast<const TZFGField*>(source);
  if (!f) {
    TCollectionItem::Assign(source);
    return;
  }
  caption_ = f->caption_;
  captionAlignment_ = f->captionAlignment_;
  captionParentColor_ = f->captionParentColor_;
  // When the source follows its grid, its own colour means nothing, so this row keeps the one it
  // had. The fonts, colour, reading direction and height below follow the same rule.
  if (!captionParentColor_) captionColor_ = f->captionColor_;
  captionParentFont_ = f->captionParentFont_;
  if (!captionParentFont_) captionFont_->Assign(f->captionFont_.get());
  hideCaptionIfEmpty_ = f->hideCaptionIfEmpty_;
  alignment_ = f->alignment_;
  parentColor_ = f->parentColor_;
  if (!parentColor_) color_ = f->color_;
  parentFont_ = f->parentFont_;
  if (!parentFont_) font_->Assign(f->font_.get());
  visible_ = f->visible_;
  enabled_ = f->enabled_;
  fixCap_ = f->fixCap_;
  fieldName_ = f->fieldName_;
  fieldDesc_ = f->fieldDesc_;
  xmlData_ = f->xmlData_;
  format_ = f->format_;
  parentBiDiMode_ = f->parentBiDiMode_;
  if (!parentBiDiMode_) bidiMode_ = f->bidiMode_;
  appCtrl_ = f->appCtrl_;
  useDefaultHeight_ = f->useDefaultHeight_;
  if (!useDefaultHeight_) height_ = f->height_;
  captionWordWrap_ = f->captionWordWrap_;
  wordWrap_ = f->wordWrap_;
  Changed();
}

TBiDiMode TZFGField::BiDiMode() const {
  TZfdFieldGrid* g = Grid();
  return parentBiDiMode_ && g ? g->TControl::BiDiMode() : bidiMode_;
}

// The definition's bound field comes first, then a lookup by name in the grid's open dataset. A
// bound field whose dataset is closed gives null without trying the name.
TField* TZFGField::Field() const {
  TField* f = fieldDef_ ? fieldDef_->BoundField() : nullptr;
  if (!f) {
    // Bound by name while the binding gave no field of its own.
    TZfdFieldGrid* g = Grid();
    TDataSource* src = g ? g->GetDataSource() : nullptr;
    TDataSet* ds = src ? src->DataSet() : nullptr;
    if (ds && ds->Active() && !fieldName_.isEmpty()) f = ds->FindField(fieldName_);
  }
  // The value counts only while its dataset is open.
  return f && f->DataSet() && f->DataSet()->Active() ? f : nullptr;
}

// With nacAlwaysShow only a missing field counts as empty, so nulls and zeros still reach the
// formatter. In the other modes an integer 0 with a field definition is empty, and the row may
// vanish; without a definition the same 0 is judged by its text and counts as filled.
bool TZFGField::IsValueEmpty() const {
  TField* f = Field();
  if (appCtrl_ == nacAlwaysShow) return !f;
  if (!f || f->IsNull()) return true;
  if (!fieldDef_) return f->AsString().isEmpty();
  // Tested before the data type, so a pick-list value of 0 counts as filled: it is a choice, not a
  // missing amount.
  if (fieldDef_->GetEditStyle() == desPickListOnly) return false;
  switch (fieldDef_->DataType()) {
    case dftInteger: case dftLargeInt: case dftCurrency: case dftDate: case dftTime: case dftDateTime:
    case dftBCD: case dftFloat: case dftDuration:
      return f->AsFloat() == 0;
    // A boolean false is a real value; only null, handled above, makes these types empty.
    case dftBoolean: case dftBlob: case dftBinary:
      return false;
    default:
      return f->AsString().isEmpty();
  }
}

// The emptiness test runs before formatting, so a zero that counts as empty gives an empty string
// whatever the format's ZeroValue says.
QString TZFGField::GetDisplayText() const {
  if (IsValueEmpty()) return QString();
  TField* f = Field();
  if (!f) return QString();
  TZfdFieldGrid* g = Grid();
  TZfdTextFormat fmt = format_;
  int decimals = fmt.DigitCount;
  QString text;
  FormatFieldText(f, g ? g->DataSetDef() : nullptr, decimals, text, true, false, true, xmlData_, fmt.LatinDate,
                  fmt.DateFormat, fmt.NegativeNum, fmt.ZeroValue, fmt.DigitShape, BiDiMode() != bdLeftToRight,
                  fmt.CurrFormat, fieldDef_, fmt.NumToText, !fmt.OmitDecZeros, fmt.CommaSep);
  return text;
}

void TZFGField::AddRow(TStrings* list) const {
  QString key = caption_;
  // The equals sign separates key from value in the list, so a caption "A=B" becomes "A B";
  // otherwise "B" would slip into the value.
  key.replace(QLatin1Char('='), QLatin1Char(' '));
  QString value;
  TZfdFieldGrid* g = Grid();
  // In the designer hidden and empty rows are listed too, with the description as a placeholder:
  // "Date" is passed on as "<Date>".
  if (g && g->HasState(csDesigning)) {
    ApplyFixCap(fixCap_, QLatin1Char('<') + fieldDesc_ + QLatin1Char('>'), nacAlwaysShow, value);
  } else {
    if (!visible_) return;
    const QString text = GetDisplayText();
    const bool empty = text.isEmpty();
    // For an empty text with hideCaptionIfEmpty_ on, these two modes drop the whole row. Other
    // modes keep the row but lose the caption, and with hideCaptionIfEmpty_ off the row stays with
    // its caption.
    if ((appCtrl_ == nacHideIfEmpty || appCtrl_ == nacShowFixCapIfNotEmpty) && empty && hideCaptionIfEmpty_) return;
    if (empty && hideCaptionIfEmpty_) key.clear();
    ApplyFixCap(fixCap_, text, appCtrl_, value);
  }
  // RefreshRows and DrawOwnCell get the field back from this object. The pointer is good only as
  // long as the collection item lives.
  list->AddObject(key + QLatin1Char('=') + value, const_cast<TZFGField*>(this));
}

// ---- TZFGFields, TZFGDataLink

TZFGFields::TZFGFields(TZfdFieldGrid* grid) : TOwnedCollection<TZFGField>(grid), grid_(grid) {}

void TZFGDataLink::ActiveChanged() { grid_->RefreshRows(); }
// The changed field is ignored on purpose: one value turning empty can remove a row and shift
// those below it.
void TZFGDataLink::RecordChanged(TField*) { grid_->RefreshRows(); }

// ---- TZfdFieldGrid

VIVUR_DEFINE_CLASS(TZfdFieldGrid, TValueListEditor, CreatableFactory<TZfdFieldGrid>(),
                   [](TClassBuilder<TZfdFieldGrid>& b) {
                     b.Republish("Options").Def(ZfdFieldGridDefaultOptions);
                     b.Republish("TitleCaptions").StoredIf([](const TPersistent* o) {
                       const TStrings* t = static_cast<const TZfdFieldGrid*>(o)->TitleCaptions();
                       return t->ToStringList() != QStringList({kTitleCaption, kTitleContent});
                     });
                     // Strings and RowCount follow from Fields and the record, so storing them
                     // would only save a passing state.
                     b.Republish("Strings").NotStored();
                     b.Republish("RowCount").NotStored();
                     b.Object("Fields", &TZfdFieldGrid::Fields, TPropKind::Collection);
                     b.Ref<TDataSetDef>("DataSetDef", &TZfdFieldGrid::DataSetDef, &TZfdFieldGrid::SetDataSetDef);
                     b.Prop("XMLData", TPropKind::WideString, &TZfdFieldGrid::XMLData, &TZfdFieldGrid::SetXMLData);
                     b.EventProp("OnFieldIsRTL", &TZfdFieldGrid::OnFieldIsRTL);
                   })

TZfdFieldGrid::TZfdFieldGrid(TComponent* owner)
    : TValueListEditor(owner), fields_(std::make_unique<TZFGFields>(this)),
      link_(std::make_unique<TZFGDataLink>(this)) {
  SetOptions(ZfdFieldGridDefaultOptions);
  TitleCaptions()->SetText(kTitleCaption + QLatin1Char('\n') + kTitleContent);
  fields_->OnUpdate = [this](TCollectionItem*) { RefreshRows(); };
  // The caption column keeps its width as the grid's default once resized.
  QObject::connect(horizontalHeader(), &QHeaderView::sectionResized, static_cast<QTableWidget*>(this),
                   [this](int col, int, int size) {
                     // The refreshing_ test keeps width changes during a rebuild from becoming the
                     // default.
                     if (col == 0 && !refreshing_) SetDefaultColWidth(size);
                   });
}

TZfdFieldGrid::~TZfdFieldGrid() {
  // The handler captures this and would call RefreshRows on a dying grid if freeing fields_
  // reported an update.
  fields_->OnUpdate = nullptr;
  link_->SetDataSource(nullptr);
}

void TZfdFieldGrid::SetDataSource(TDataSource* src) {
  // Asks to be told when the source is freed, so that Notification can unhook the link.
  if (src) src->FreeNotification(this);
  link_->SetDataSource(src);
  RefreshRows();
}

void TZfdFieldGrid::Notification(TComponent* c, TOperation op) {
  TValueListEditor::Notification(c, op);
  if (op != TOperation::opRemove) return;
  // The source and the definition are held by plain pointers, which a later rebuild would follow,
  // so they are dropped on removal.
  if (c == link_->DataSource()) link_->SetDataSource(nullptr);
  if (c == dataSetDef_) dataSetDef_ = nullptr;
}

void TZfdFieldGrid::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  if (HasState(csDesigning)) {
    accept = AcceptsFieldDrop(this, source, dataSetDef_);
    return;
  }
  TValueListEditor::DragOver(source, x, y, state, accept);
}

void TZfdFieldGrid::DragDrop(TObject* source, int x, int y) {
  if (!HasState(csDesigning)) {
    TControl::DragDrop(source, x, y);
    return;
  }
  const std::vector<TDDField*> dropped = DroppedFields(source, dataSetDef_);
  // Raised before the collection is touched, so a refused drop leaves the rows unchanged.
  if (dropped.empty()) throw Exception(QString::fromUtf16(SZfdNoSuitableDrop));
  // Brackets the loop so that several dropped fields count as one change of the collection.
  fields_->BeginUpdate();
  for (TDDField* f : dropped) {
    TZFGField* r = fields_->Add();
    r->SetFieldName(f->FieldName);
    r->SetFieldDesc(f->Desc);
    r->SetCaption(f->Desc);
    const TDDFieldDataType t = f->DataType();
    // Thousands separators start switched on for currency, BCD and float fields; integers start
    // without them.
    r->Format().CommaSep = t == dftCurrency || t == dftBCD || t == dftFloat;
  }
  fields_->EndUpdate();
  NotifyDesignerModified(this);
  RefreshRows();
}

void TZfdFieldGrid::Loaded() {
  // The inherited call ends the loading state, without which RefreshRows would return at once.
  TValueListEditor::Loaded();
  RefreshRows();
}

void TZfdFieldGrid::RefreshRows() {
  // A call made during a rebuild is dropped, not queued, which stops changes to the list or the
  // columns from starting a second rebuild inside the first.
  if (refreshing_ || HasState(csLoading) || HasState(csDestroying)) return;
  refreshing_ = true;
  TStrings* list = Strings();
  list->BeginUpdate();
  list->Clear();
  for (int i = 0; i < fields_->Count(); ++i) fields_->Items(i)->AddRow(list);
  list->EndUpdate();
  // Rows of their own height keep it through every rebuild.
  for (int r = 1; r < TStringGrid::RowCount(); ++r) {
    // Reset first, since after a rebuild this index may belong to another field. A height of 0 or
    // less is ignored and the default stays.
    SetRowHeights(r, DefaultRowHeight());
    if (auto* f = dynamic_cast<TZFGField*>(RowObject(r)); f && !f->UseDefaultHeight() && f->Height() > 0)
      SetRowHeights(r, f->Height());
  }
  refreshing_ = false;
}

void TZfdFieldGrid::SetCell(int col, int row, const QString& value) {
  // The same rule as in AddRow, for captions set through a cell; the title row is not a
  // "key=value" line and is passed on unchanged.
  if (row > 0 && col == 0) {
    QString key = value;
    TValueListEditor::SetCell(col, row, key.replace(QLatin1Char('='), QLatin1Char(' ')));
    return;
  }
  TValueListEditor::SetCell(col, row, value);
}

// The handler receives the row's own direction and may overrule it. This affects drawing only, as
// GetDisplayText formats by BiDiMode().
bool TZfdFieldGrid::FieldIsRTL(const TZFGField* field) const {
  bool rtl = field->BiDiMode() != bdLeftToRight;
  if (OnFieldIsRTL) OnFieldIsRTL(field, rtl);
  return rtl;
}

bool TZfdFieldGrid::DrawOwnCell(QPainter* p, int col, int row, const QRect& cellRect, TGridDrawState state) {
  const bool gridRtl = UseRightToLeftAlignment();
  auto* field = row > 0 ? dynamic_cast<TZFGField*>(RowObject(row)) : nullptr;
  const bool rtl = field ? FieldIsRTL(field) : gridRtl;
  const bool enabled = Enabled() && (!field || field->Enabled());
  const bool value = col == 1;
  // Background.
  TColor back = row == 0 ? clBtnFace : Color();
  // The two sides of a row have separate colours: this test serves the value cell, the next one
  // the caption cell.
  if (field && value && !field->ParentColor()) back = field->Color();
  if (field && !value && !field->CaptionParentColor()) back = field->CaptionColor();
  p->fillRect(cellRect, ColorToQColor(back));
  // Text: alignment, font and wrapping of the cell's side of the row.
  TAlignment a = taLeftJustify;
  const TFont* font = Font();
  bool wrap = false;
  if (field && value) {
    a = field->Alignment();
    if (!field->ParentFont()) font = field->Font();
    wrap = field->WordWrap();
    // Makes numbers keep the same side in both directions. With taLeftJustify, a number in a
    // left-to-right row is mirrored here to the right; in a right-to-left row the later mirroring
    // does the same. Other text goes left and right respectively. Without a field definition the
    // type is unknown and the value is placed as text.
    if (!rtl && field->FieldDef() && IsNumber(field->FieldDef()->DataType())) a = Mirrored(a);
  } else if (field) {
    a = field->CaptionAlignment();
    if (!field->CaptionParentFont()) font = field->CaptionFont();
    wrap = field->CaptionWordWrap();
  }
  if (rtl) a = Mirrored(a);
  p->setFont(font->ToQFont());
  QColor pen = ColorToQColor(font->Color());
  if ((state & (1u << gdSelected)) && hasFocus()) pen = ColorToQColor(clHighlightText);
  // Comes after the selection test, so a disabled row stays grey even when selected.
  if (!enabled) pen = ColorToQColor(clBtnShadow);
  p->setPen(pen);
  // The rectangle is drawn mirrored in a right-to-left grid (the view
  // already lays the columns out mirrored); the text 2 pixels inside.
  QRect r = cellRect.adjusted(2, 2, -2, -2);
  int flags = (a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) |
              Qt::AlignTop | Qt::TextExpandTabs;
  if (wrap) flags |= Qt::TextWordWrap;
  QString text = Cells(col, row);
  text.replace(QLatin1Char('|'), QLatin1Char('\n'));
  text.remove(DirMarkTail);  // drawn, the mark's tail would show as a box
  p->setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
  // The alignment is already mirrored for right to left. Without AlignAbsolute Qt would swap left
  // and right again under the right-to-left layout direction.
  p->drawText(r, flags | Qt::AlignAbsolute, ShownText(text));
  return true;
}
