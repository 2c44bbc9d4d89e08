/*
 * Provides the editor pages for a field grid: one for its data set, default sizes, titles and
 * rows, and one for the caption of a single row. The fields page works on its own copy of the
 * rows, which the list frame shows as records and edits one at a time in a nested editor. The
 * grid's own rows change only when SaveToComponent assigns the copy back. The caption page reads
 * and writes its row by property name, so it serves screen and print rows alike, and it keeps the
 * chosen font and colour apart from the grid's so that either can be previewed.
 */
#include "designer/forms/ui/FieldGridFrame.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdFieldGrid.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/CePropAccess_p.h"
#include "designer/forms/ui/DefDlg.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"

namespace {

// The control that owns a row's collection (the screen or print grid).
TControl* gridOfRow(TPersistent* row) {
  // Each step may fail: the object may not be a collection item, the item may have no collection,
  // or the owner may not be a control. All of these give null, which the caption page's load
  // allows for.
  auto* item = dynamic_cast<TCollectionItem*>(row);
  TCollection* c = item ? item->Collection() : nullptr;
  return c ? dynamic_cast<TControl*>(c->GetOwner()) : nullptr;
}

// The row's "use the grid's colour" flag: the screen row's parent colour,
// the print row's transparent caption.
QString parentColorProp(TPersistent* row) {
  // Load and save both ask here, so they use the same flag for a given row.
  return ce::Has(row, QStringLiteral("CaptionParentColor")) ? QStringLiteral("CaptionParentColor")
                                                              : QStringLiteral("CaptionTransparent");
}

}  // namespace

VIVUR_DEFINE_CLASS(TZFGDSDChangeDlg, TDataSetChangeDlg, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TZFGFieldsCDSFrame, TLocalCDSFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TceZFGFieldsFrame, TceFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TceZFGFieldCaptionFrame, TceFrame, nullptr, [](auto&) {})

// ---- the question

TZFGDSDChangeDlg::TZFGDSDChangeDlg(TComponent* owner)
    : TDataSetChangeDlg(owner, u8(SZFGChangeQuestion), u8("تمام فیلدهاي تعريف شده حذف شوند"),
                        u8("فقط محتواي فیلدها حذف شوند")) {}

// ---- the row list

TZFGFieldsCDSFrame::TZFGFieldsCDSFrame(TComponent* owner) : TLocalCDSFrame(owner) {}

// The inherited step runs first, and the rest then sets up what it made. The field names here have
// to match those in the list columns and in ItemToRecord.
void TZFGFieldsCDSFrame::AfterConstruction() {
  TLocalCDSFrame::AfterConstruction();
  ItemNoun = u8("فيلد");
  SetItemHints(u8("فیلد"));
  lbl_Local->SetCaption(u8("فیلدها"));
  // Height is a text field, not a number, so that ItemToRecord can leave it blank for a row that
  // uses the default height.
  SetLocalFields({{QStringLiteral("Order"), TFieldType::ftInteger, 0},
                  {QStringLiteral("Caption"), TFieldType::ftWideString, 60},
                  {QStringLiteral("FieldDesc"), TFieldType::ftWideString, 60},
                  {QStringLiteral("Height"), TFieldType::ftWideString, 10}});
  AddListColumns(
      {{"Order", "ردیف", 40}, {"Caption", "عنوان", 150}, {"FieldDesc", "محتوي", 150}, {"Height", "ارتفاع", 60}});
}

// Fills the current record from a row; starting and posting the record is left to the caller.
// Order counts from 1 while Index counts from 0, so the first row shows 1. The cast is unchecked,
// so the collection may hold only TZFGField items.
void TZFGFieldsCDSFrame::ItemToRecord(TCollectionItem* item) {
  auto* f = static_cast<TZFGField*>(item);
  TClientDataSet* ds = LocalCDS();
  ds->FieldByName(QStringLiteral("Order"))->SetAsInteger(f->Index() + 1);
  ds->FieldByName(QStringLiteral("Caption"))->SetAsString(f->Caption());
  ds->FieldByName(QStringLiteral("FieldDesc"))->SetAsString(f->FieldDesc());
  ds->FieldByName(QStringLiteral("Height"))->SetAsString(f->UseDefaultHeight() ? QString()
                                                                                : QString::number(f->Height()));
}

// Runs a nested editor on a private document loaded from the row's XML. The row gets new XML only
// through the callback given to Execute. The locals are destroyed in reverse order, so the grid's
// data set is put back first, then the nested editor goes, and the document it worked on goes
// last.
int TZFGFieldsCDSFrame::EditItem(TCollectionItem* item, int nextState, int prevState) {
  auto* row = static_cast<TZFGField*>(item);
  TDOMDocument document;
  document.loadXML(row->XMLData());
  TNestedCompEdit editor(Editor, nextState, prevState);
  // The row's pages list the fields of the data set chosen on the page,
  // which the grid takes only when the outer editor saves.
  TZfdFieldGrid* grid = row->Grid();
  TDataSetDef* const gridDef = grid ? grid->DataSetDef() : nullptr;
  if (grid) grid->SetDataSetDef(DataSetDef);
  // A destructor does the restoring so that the grid gets its own data set back also when Setup or
  // Execute throws.
  struct Restore {
    TZfdFieldGrid* grid;
    TDataSetDef* def;
    ~Restore() {
      if (grid) grid->SetDataSetDef(def);
    }
  } restore{grid, gridDef};
  editor->Setup(false, Editor ? Editor->PartKind : 0, &document, row);
  return editor->Execute(&document, row, [&] { row->SetXMLData(DocumentRootXML(document)); });
}

// The page sets DataSetDef on this frame separately, and it must be current before a row is
// edited, since EditItem lends it to the grid.
void TZFGFieldsCDSFrame::SetFields(TZFGFields* fields, TCompEditDlg* editor) {
  Editor = editor;
  LoadCollection(fields);
}

// ---- the fields page

TceZFGFieldsFrame::TceZFGFieldsFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor), Fields(std::make_unique<TZFGFields>(nullptr)) {
  // Fields already holds an empty collection here, so cb_DataSetDefChange can read its count
  // before any component is loaded.
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  auto* top = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Top"));
  top->SetAlign(alTop);
  top->SetHeight(34);
  top->SetBevelOuter(bvNone);
  lbl_DataSetDef = MakeControl<TLabel>(this, top, QStringLiteral("lbl_DataSetDef"));
  lbl_DataSetDef->SetCaption(u8("انتخاب فیلدها از"));
  lbl_DataSetDef->SetBounds(360, 9, 110, 18);
  cb_DataSetDef = MakeControl<TComboBox>(this, top, QStringLiteral("cb_DataSetDef"));
  cb_DataSetDef->SetStyle(csDropDownList);
  cb_DataSetDef->SetBounds(10, 6, 340, 22);
  cb_DataSetDef->OnChange = [this](TObject* s) { cb_DataSetDefChange(s); };
  auto* bottom = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Bottom"));
  bottom->SetAlign(alBottom);
  bottom->SetHeight(64);
  bottom->SetBevelOuter(bvNone);
  // Puts a label beside an 80-wide edit that starts at the same left: with left 240 the edit ends
  // at 320 and the label starts at 330. With left 10 the label runs from 100 to 240, just up to
  // the next edit, so widening either one makes them overlap.
  auto label = [&](const char* name, const char* caption, int top, int left) {
    auto* l = MakeControl<TLabel>(this, bottom, l1(name));
    l->SetCaption(u8(caption));
    l->SetBounds(left + 90, top + 3, 140, 18);
  };
  label("lbl_ColWidth", "عرض ستون عنوان", 6, 240);
  edt_ColWidth = MakeControl<TZfdNumEdit>(this, bottom, QStringLiteral("edt_ColWidth"));
  edt_ColWidth->SetBounds(240, 6, 80, 22);
  label("lbl_DefRowHeight", "پیش فرض ارتفاع سطرها", 6, 10);
  edt_DefRowHeight = MakeControl<TZfdNumEdit>(this, bottom, QStringLiteral("edt_DefRowHeight"));
  edt_DefRowHeight->SetBounds(10, 6, 80, 22);
  label("lbl_CaptionTitle", "تیتر ستون عنوان", 36, 240);
  edt_CaptionTitle = MakeControl<TEdit>(this, bottom, QStringLiteral("edt_CaptionTitle"));
  edt_CaptionTitle->SetBounds(240, 36, 80, 22);
  label("lbl_DataTitle", "تیتر ستون محتوی", 36, 10);
  edt_DataTitle = MakeControl<TEdit>(this, bottom, QStringLiteral("edt_DataTitle"));
  edt_DataTitle->SetBounds(10, 36, 80, 22);
  FieldsCDSFrame = Create<TZFGFieldsCDSFrame>(this);
  FieldsCDSFrame->SetName(QStringLiteral("FieldsCDSFrame"));
  FieldsCDSFrame->SetParent(this);
  // Takes the room that the top and bottom panels leave.
  FieldsCDSFrame->SetAlign(alClient);
}

// The list frame is owned by this page and is freed by the base class, after the member Fields has
// already been destroyed.
TceZFGFieldsFrame::~TceZFGFieldsFrame() {
  // The list lets go of the working copy before it goes.
  FieldsCDSFrame->Collection = nullptr;
}

void TceZFGFieldsFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  auto* grid = dynamic_cast<TZfdFieldGrid*>(component);
  // Any other component is passed over silently and the controls stay as they were;
  // SaveToComponent does the same.
  if (!grid) return;
  TDataDef* dataDef = GetDataDef();
  if (!dataDef || !dataDef->_DataSetDef()) throw Exception(l1(SZFGNoDataSetDef));
  cb_DataSetDef->Items()->BeginUpdate();
  ListDataSetDefs(dataDef, cb_DataSetDef->Items(), 1u << ducScrOnly, GetDefKind());
  cb_DataSetDef->Items()->EndUpdate();
  // Looks for the grid's data set in the list and falls back to the first entry. With three
  // entries and a match at position 2 the index is 2, without a match it is 0, and only an empty
  // list leaves -1. After the fallback, saving gives the grid that first entry even if the user
  // chose nothing.
  int index = -1;
  for (int i = 0; i < cb_DataSetDef->Items()->Count() && index < 0; ++i)
    if (grid->DataSetDef() && cb_DataSetDef->Items()->Objects(i) == grid->DataSetDef()) index = i;
  if (index < 0 && cb_DataSetDef->Items()->Count() > 0) index = 0;
  cb_DataSetDef->SetItemIndex(index);
  // With one entry or none there is nothing to choose, so the box is disabled, but its entry is
  // still used and saved.
  const bool choice = cb_DataSetDef->Items()->Count() > 1;
  cb_DataSetDef->SetEnabled(choice);
  lbl_DataSetDef->SetEnabled(choice);
  // The assignment destroys the previous copy, so SetFields must point the list at the new one
  // before the list is used again.
  Fields = std::make_unique<TZFGFields>(grid);
  Fields->Assign(grid->Fields());
  FieldsCDSFrame->DataSetDef = selectedDef();
  // Remembered so that cb_DataSetDefChange can return to this entry when the user cancels.
  DataSetDefIndex = index;
  FieldsCDSFrame->SetFields(Fields.get(), Editor);
  ce::SetNum(edt_ColWidth, grid->DefaultColWidth());
  ce::SetNum(edt_DefRowHeight, grid->DefaultRowHeight());
  TStrings* titles = grid->TitleCaptions();
  // The grid may hold fewer than two titles; a missing one is shown empty. Saving writes both, so
  // a grid loaded with one title ends up with two entries, the second one empty if left alone.
  edt_CaptionTitle->SetText(titles->Count() > 0 ? titles->Strings(0) : QString());
  edt_DataTitle->SetText(titles->Count() > 1 ? titles->Strings(1) : QString());
}

void TceZFGFieldsFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  auto* grid = dynamic_cast<TZfdFieldGrid*>(component);
  if (!grid) return;
  grid->SetDataSetDef(selectedDef());
  grid->SetDefaultColWidth(ce::NumOf(edt_ColWidth));
  grid->SetDefaultRowHeight(ce::NumOf(edt_DefRowHeight));
  grid->TitleCaptions()->SetStrings({edt_CaptionTitle->GetText(), edt_DataTitle->GetText()});
  // Replaces the grid's rows with the working copy, including what the nested editors changed in
  // it.
  grid->Fields()->Assign(Fields.get());
}

// Gives null when nothing is selected or the entry's object is not a TDataSetDef. SaveToComponent
// passes that null on to the grid.
TDataSetDef* TceZFGFieldsFrame::selectedDef() const {
  const int i = cb_DataSetDef->ItemIndex();
  return i >= 0 ? dynamic_cast<TDataSetDef*>(cb_DataSetDef->Items()->Objects(i)) : nullptr;
}

void TceZFGFieldsFrame::cb_DataSetDefChange(TObject*) {
  // Stays -1 when there are no rows: no question is asked then and neither branch below runs.
  int op = -1;
  if (Fields->Count() > 0) {
    auto* dlg = Create<TZFGDSDChangeDlg>(nullptr);
    const bool ok = dlg->ShowModal() == mrOk;
    // The choice has to be read before Free destroys the dialog.
    op = dlg->rg_Op->ItemIndex();
    dlg->Free();
    if (!ok) {
      // The box already shows the new entry, so cancelling puts the old one back. DataSetDefIndex,
      // the list's data set and the rows have not been touched yet.
      cb_DataSetDef->SetItemIndex(DataSetDefIndex);
      return;
    }
  }
  DataSetDefIndex = cb_DataSetDef->ItemIndex();
  FieldsCDSFrame->DataSetDef = selectedDef();
  // The numbers follow the order of the two options passed in the TZFGDSDChangeDlg constructor: 0
  // removes the rows, 1 keeps them with their captions and heights but clears the field each one
  // shows.
  if (op == 0) {
    Fields->Clear();
  } else if (op == 1) {
    for (int r = 0; r < Fields->Count(); ++r) {
      Fields->GetItem(r)->SetFieldDesc(QString());
      Fields->GetItem(r)->SetFieldName(QString());
    }
  }
  // The rows were changed directly in the collection, so the list's records have to be filled
  // again from it.
  FieldsCDSFrame->LoadCollection(Fields.get());
}

// ---- the caption page

TceZFGFieldCaptionFrame::TceZFGFieldCaptionFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor), GridFont(std::make_unique<TFont>()), ChosenFont(std::make_unique<TFont>()) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 360);
  auto* lbl = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Caption"));
  lbl->SetCaption(u8("عنوان فیلد"));
  lbl->SetBounds(370, 13, 100, 18);
  edt_Caption = MakeControl<TEdit>(this, this, QStringLiteral("edt_Caption"));
  edt_Caption->SetBounds(10, 10, 350, 22);
  lbl = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Alignment"));
  lbl->SetCaption(u8("جانمائي افقي"));
  lbl->SetBounds(370, 43, 100, 18);
  cb_Alignment = MakeControl<TComboBox>(this, this, QStringLiteral("cb_Alignment"));
  cb_Alignment->SetStyle(csDropDownList);
  cb_Alignment->SetBounds(160, 40, 200, 22);
  // The item's index is stored as CaptionAlignment itself, so reordering these items would change
  // the meaning of saved rows.
  for (const char* i : {"مطابق جهت محتوي", "مخالف جهت محتوي", "وسط"}) cb_Alignment->Items()->Add(u8(i));
  auto check = [this](TWinControl* parent, const char* name, const char* caption, int top) {
    auto* c = MakeControl<TCheckBox>(this, parent, l1(name));
    c->SetCaption(u8(caption));
    c->SetBounds(10, top, 440, 20);
    return c;
  };
  cb_HideIfEmpty = check(this, "cb_HideIfEmpty", "اگر محتوی صفر یا \"خالی\" باشد بازنمایی نشود", 70);
  cb_WordWrap = check(this, "cb_WordWrap", "شكستن متن در بيش از يك سطر", 94);
  gb_FontColor = MakeControl<TGroupBox>(this, this, QStringLiteral("gb_FontColor"));
  gb_FontColor->SetCaption(u8("رنگ و قلم عنوان"));
  gb_FontColor->SetBounds(10, 124, 460, 150);
  pnl_Sample = MakeControl<TPanel>(this, gb_FontColor, QStringLiteral("pnl_Sample"));
  pnl_Sample->SetBounds(200, 20, 250, 50);
  pnl_Sample->SetCaption(u8("نمونه رنگ و قلم"));
  // The sample must not inherit font and colour from the group box, as it shows the ones picked
  // here.
  pnl_Sample->SetParentFont(false);
  pnl_Sample->SetParentColor(false);
  btn_Font = MakeControl<TButton>(this, gb_FontColor, QStringLiteral("btn_Font"));
  btn_Font->SetCaption(u8("انتخاب قلم"));
  btn_Font->SetBounds(90, 20, 100, 24);
  btn_Font->OnClick = [this](TObject* s) { btn_FontClick(s); };
  dlg_Font = Create<TFontDialog>(this);
  cb_ParentFont = check(gb_FontColor, "cb_ParentFont", "از قلم خاصي استفاده نشود", 78);
  cb_ParentFont->OnClick = [this](TObject* s) { cb_ParentFontClick(s); };
  cb_ParentColor = check(gb_FontColor, "cb_ParentColor", "از رنگ خاصي استفاده نشود", 104);
  // Narrows and moves the box that check laid out across the full width, to make room for the
  // colour list, which ends at 210.
  cb_ParentColor->SetBounds(230, 104, 220, 20);
  cb_ParentColor->OnClick = [this](TObject* s) { cb_ParentColorClick(s); };
  clb_Color = MakeControl<TOrvaColorBox>(this, gb_FontColor, QStringLiteral("clb_Color"));
  clb_Color->SetBounds(10, 102, 200, 22);
  clb_Color->OnSelect = [this](TObject* s) { clb_ColorSelect(s); };
}

// Defined here because deleting the two fonts needs the complete TFont type.
TceZFGFieldCaptionFrame::~TceZFGFieldCaptionFrame() = default;

void TceZFGFieldCaptionFrame::LoadFromComponent(TDOMDocument*, TPersistent* row) {
  TControl* grid = gridOfRow(row);
  if (grid) GridFont->Assign(grid->Font());
  // Without a grid the window colour stands in, and GridFont keeps the font it had.
  GridColor = grid ? grid->Color() : clWindow;
  auto* captionFont = dynamic_cast<TFont*>(ce::Object(row, QStringLiteral("CaptionFont")));
  const bool parentFont = ce::Get(row, QStringLiteral("CaptionParentFont")).toBool();
  // A row without a font of its own starts from the grid's, so unticking the box begins with the
  // look the user already sees. The colour below is handled the same way.
  ChosenFont->Assign(parentFont || !captionFont ? GridFont.get() : captionFont);
  const bool parentColor = ce::Get(row, parentColorProp(row)).toBool();
  ChosenColor = parentColor ? GridColor : TColor(ce::Get(row, QStringLiteral("CaptionColor")).toLongLong());
  edt_Caption->SetText(ce::Get(row, QStringLiteral("Caption")).toString());
  cb_Alignment->SetItemIndex(ce::Get(row, QStringLiteral("CaptionAlignment")).toInt());
  cb_WordWrap->SetChecked(ce::Get(row, QStringLiteral("CaptionWordWrap")).toBool());
  cb_HideIfEmpty->SetChecked(ce::Get(row, QStringLiteral("HideCaptionIfEmpty")).toBool());
  cb_ParentFont->SetChecked(parentFont);
  cb_ParentColor->SetChecked(parentColor);
  // Called by hand once the fonts, colours and boxes are all set, so that the sample and the
  // enabled states are right even if SetChecked changed nothing.
  cb_ParentFontClick(nullptr);
  cb_ParentColorClick(nullptr);
}

void TceZFGFieldCaptionFrame::SaveToComponent(TDOMDocument*, TPersistent* row) {
  ce::Set(row, QStringLiteral("Caption"), edt_Caption->GetText());
  // With nothing selected the index is -1, which is saved as 0, the first alignment.
  ce::Set(row, QStringLiteral("CaptionAlignment"), qint64(std::max(0, cb_Alignment->ItemIndex())));
  ce::Set(row, QStringLiteral("CaptionWordWrap"), cb_WordWrap->Checked());
  ce::Set(row, QStringLiteral("HideCaptionIfEmpty"), cb_HideIfEmpty->Checked());
  ce::Set(row, QStringLiteral("CaptionParentFont"), cb_ParentFont->Checked());
  // The row's own font is overwritten only when it is in use; otherwise it keeps its earlier
  // value. The colour follows the same rule.
  if (!cb_ParentFont->Checked())
    if (auto* font = dynamic_cast<TFont*>(ce::Object(row, QStringLiteral("CaptionFont")))) font->Assign(ChosenFont.get());
  if (!cb_ParentColor->Checked()) ce::Set(row, QStringLiteral("CaptionColor"), qint64(ChosenColor));
  // Written after the colour, so that the flag ends up as the box says whatever setting the colour
  // does to it.
  ce::Set(row, parentColorProp(row), cb_ParentColor->Checked());
}

// Changes only the edit box; the row gets the text when the page is saved.
void TceZFGFieldCaptionFrame::SetFieldCaptionDefault(const QString& oldCaption, const QString& newCaption) {
  edt_Caption->SetText(ce::FollowFieldCaption(edt_Caption->GetText(), oldCaption, newCaption));
}

void TceZFGFieldCaptionFrame::btn_FontClick(TObject*) {
  // The dialog works on its own copy of the font, so cancelling leaves ChosenFont and the sample
  // as they were.
  dlg_Font->Font()->Assign(ChosenFont.get());
  if (!dlg_Font->Execute(Widget())) return;
  ChosenFont->Assign(dlg_Font->Font());
  pnl_Sample->Font()->Assign(ChosenFont.get());
}

// ChosenFont is not overwritten when the box is ticked, so unticking it brings back the font
// picked earlier.
void TceZFGFieldCaptionFrame::cb_ParentFontClick(TObject*) {
  pnl_Sample->Font()->Assign(cb_ParentFont->Checked() ? GridFont.get() : ChosenFont.get());
  btn_Font->SetEnabled(!cb_ParentFont->Checked());
}

// The sample switches to the grid's colour, but the colour list goes on showing ChosenColor while
// disabled, so the earlier pick returns when the box is unticked.
void TceZFGFieldCaptionFrame::cb_ParentColorClick(TObject*) {
  pnl_Sample->SetColor(cb_ParentColor->Checked() ? GridColor : ChosenColor);
  clb_Color->SetSelected(ChosenColor);
  clb_Color->SetEnabled(!cb_ParentColor->Checked());
}

void TceZFGFieldCaptionFrame::clb_ColorSelect(TObject*) {
  ChosenColor = clb_Color->Selected();
  // Reuses the box's handler to repaint the sample with the new colour.
  cb_ParentColorClick(nullptr);
}
