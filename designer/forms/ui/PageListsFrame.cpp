/*
 * Builds two list frames and three editor pages around them. An editor page's LoadFromComponent
 * hands the component to its list frame through Fill; from then on the tool bar buttons change
 * that component directly, while the page's other fields wait for SaveToComponent. The sheet list
 * treats a row number as a page index and rebuilds itself from the page control, whereas the panel
 * list keeps each panel as the object of its row and pushes the row order back to the group with
 * Restack. Fill therefore has to run before a button can do anything.
 */
#include "designer/forms/ui/PageListsFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaImages.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdPanelGroup.h"
#include "controls/ZfdTypes.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/forms/ui/CePropAccess_p.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"

#include <algorithm>

namespace {

// Only Yes confirms; No, Cancel and any other way out of the box count as a refusal, so callers
// need a single test.
bool confirmDelete(int controls) {
  return ShowMessageDlg(PageDeleteQuestion(controls), mtConfirmation,
                        MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel)) == mrYes;
}

}  // namespace

// The warning line is added only when there is something to lose: 0 controls give the bare
// question, 3 controls give a second line with 3 in place of %1.
QString PageDeleteQuestion(int controls) {
  QString text = u8("تاييد حذف \"صفحه\" تحت مكان نما.");
  if (controls > 0) text += QLatin1Char('\n') + u8(SPageListsControlCount).arg(controls);
  return text;
}

VIVUR_DEFINE_CLASS(TPageListFrameBase, TFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TPageControlPagesFrame, TPageListFrameBase, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TPanelsInGroupFrame, TPageListFrameBase, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TcePageCtrlFrame, TceFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TcePanelGroupFrame, TceFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TcePanelInGroupFrame, TceFrame, nullptr, [](auto&) {})

// ---- the list frames

TPageListFrameBase::TPageListFrameBase(TComponent* owner, bool withHints) : TFrame(owner) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 460, 200);
  lbl_Message = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Message"));
  // The notice takes the bottom edge and the tool bar the top, which leaves the list, aligned
  // alClient, whatever height remains.
  lbl_Message->SetAlign(alBottom);
  lbl_Message->SetWordWrap(true);
  lbl_Message->SetHeight(34);
  lbl_Message->SetCaption(u8(SPageListsNotice));
  tb_Local = MakeControl<TToolBar>(this, this, QStringLiteral("tb_Local"));
  tb_Local->SetAlign(alTop);
  tb_Local->SetShowHint(withHints);
  // Without the shared image object the buttons keep their image indexes but the bar has no image
  // list to draw them from.
  if (OrvaImages()) tb_Local->SetImages(OrvaImages()->imgl_InstancesToolBar);
  // Every button action goes through RunShowingException, so an exception thrown by a list
  // operation is dealt with there and does not leave the click handler. The action is copied into
  // OnClick because the parameter is gone once the button has been made.
  auto button = [this, withHints](const char* name, int image, const char* hint, std::function<void()> act) {
    auto* b = MakeControl<TToolButton>(this, tb_Local, l1(name));
    b->SetImageIndex(image);
    if (withHints) b->SetHint(u8(hint));
    b->OnClick = [act](TObject*) { RunShowingException(act); };
    return b;
  };
  // The actions read the button field and call the virtual methods at click time, not here, so the
  // field is already assigned and the derived frame fully constructed by then.
  btn_Add = button("btn_Add", tiAdd, "افزودن صفحه جدید", [this] { btn_AddClick(btn_Add); });
  btn_Edit = button("btn_Edit", tiModify, "اصلاح صفحه تحت مکاننما", [this] { btn_EditClick(btn_Edit); });
  btn_Delete = button("btn_Delete", tiDelete, "حذف صفحه تحت مکاننما", [this] { btn_DeleteClick(btn_Delete); });
  btn_MoveUp = button("btn_MoveUp", tiMoveUp, "انتقال صفحه تحت مکاننما به بالا", [this] { Move(-1); });
  btn_MoveDown = button("btn_MoveDown", tiMoveDown, "انتقال صفحه تحت مکاننما به پایین", [this] { Move(1); });
  lb_Pages = MakeControl<TListBox>(this, this, QStringLiteral("lb_Pages"));
  lb_Pages->SetAlign(alClient);
  lb_Pages->OnDblClick = [this](TObject*) { RunShowingException([this] { btn_EditClick(lb_Pages); }); };
}

// Page control list.

TPageControlPagesFrame::TPageControlPagesFrame(TComponent* owner) : TPageListFrameBase(owner, false) {}

// Also called after a delete or a move to bring the rows back in step with the pages. A null page
// control leaves an empty list, and the buttons then do nothing.
void TPageControlPagesFrame::Fill(TZfdPageControl* pageControl) {
  PageControl = pageControl;
  // Read before Clear, which drops the selection; no selection (-1) counts as row 0. With three
  // pages and row 2 selected, deleting that page leaves two, so min(2, 1) selects row 1.
  const int row = std::max(0, lb_Pages->ItemIndex());
  lb_Pages->Items()->Clear();
  if (!pageControl) return;
  for (int i = 0; i < pageControl->PageCount(); ++i) lb_Pages->Items()->Add(pageControl->Pages(i)->Caption());
  const int count = lb_Pages->Items()->Count();
  lb_Pages->SetItemIndex(count == 0 ? -1 : std::min(row, count - 1));
}

// The sheet is created only after the caption has been accepted, so cancelling the prompt leaves
// nothing to clean up. The sheet gets the page control's own owner, and its name is derived from
// that owner too.
void TPageControlPagesFrame::btn_AddClick(TObject*) {
  if (!PageControl) return;
  QString caption = u8(SPageListsNewPage);
  if (!InputQueryDlg(u8(SPageListsAddCaption), u8(SPageListsPrompt), caption)) return;
  TComponent* owner = PageControl->Owner();
  auto* sheet = Create<TZfdTabSheet>(owner);
  try {
    sheet->SetName(ComponentNameBase(owner, QStringLiteral("PAGE")));
    sheet->SetCaption(caption);
    // Joins the page control last, when the name and caption are already set; a failure in any of
    // the three steps frees the sheet before the exception goes on.
    sheet->SetPageControl(PageControl);
  } catch (...) {
    sheet->Free();
    throw;
  }
  // Appending without a refill relies on the new sheet having taken the last page index, as rows
  // and page indexes must agree.
  lb_Pages->Items()->Add(caption);
  lb_Pages->SetItemIndex(lb_Pages->Items()->Count() - 1);
}

void TPageControlPagesFrame::btn_EditClick(TObject*) {
  const int row = lb_Pages->ItemIndex();
  // The row is used as a page index, so it is checked against the page control itself and not
  // against the list; -1 means nothing is selected.
  if (!PageControl || row < 0 || row >= PageControl->PageCount()) return;
  TTabSheet* sheet = PageControl->Pages(row);
  QString caption = sheet->Caption();
  if (!InputQueryDlg(u8(SPageListsRenameCaption), u8(SPageListsPrompt), caption)) return;
  // Sheet and row are both updated here, since a caption change alters no index and needs no
  // refill.
  sheet->SetCaption(caption);
  lb_Pages->Items()->SetString(row, caption);
}

void TPageControlPagesFrame::btn_DeleteClick(TObject*) {
  const int row = lb_Pages->ItemIndex();
  if (!PageControl || row < 0 || row >= PageControl->PageCount()) return;
  TTabSheet* sheet = PageControl->Pages(row);
  if (!confirmDelete(sheet->ControlCount())) return;
  // Freeing the sheet shifts the later pages down by one, so the list is rebuilt at once to keep
  // row numbers equal to page indexes.
  sheet->Free();
  Fill(PageControl);
}

// Takes -1 for up and 1 for down; a move past either end is ignored.
void TPageControlPagesFrame::Move(int step) {
  const int row = lb_Pages->ItemIndex();
  if (!PageControl || row < 0 || row >= PageControl->PageCount()) return;
  const int to = row + step;
  if (to < 0 || to >= PageControl->PageCount()) return;
  PageControl->Pages(row)->SetPageIndex(to);
  // Selected before the refill because Fill keeps the current row: moving row 2 up selects row 1,
  // and Fill then shows the moved sheet's caption there.
  lb_Pages->SetItemIndex(to);
  Fill(PageControl);
}

// Panel group list.

TPanelsInGroupFrame::TPanelsInGroupFrame(TComponent* owner) : TPageListFrameBase(owner, true) {}

// Gives the panel stored with a row, or null for a row out of range, including the -1 of an empty
// selection. Callers use the null as their only check of the row.
TCustomZfdPanelInGroup* TPanelsInGroupFrame::panelAt(int row) const {
  if (row < 0 || row >= lb_Pages->Items()->Count()) return nullptr;
  return dynamic_cast<TCustomZfdPanelInGroup*>(lb_Pages->Items()->Objects(row));
}

void TPanelsInGroupFrame::Fill(TCompEditDlg* editor, TZfdPanelGroup* panelGroup) {
  Editor = editor;
  PanelGroup = panelGroup;
  lb_Pages->Items()->Clear();
  if (!panelGroup) return;
  std::vector<TCustomZfdPanelInGroup*> panels = panelGroup->Panels();
  // Sorts a local copy, so the group's own order is untouched. The stable sort keeps panels with
  // an equal Top in the order the group gave them.
  std::stable_sort(panels.begin(), panels.end(), [](auto* a, auto* b) { return a->Top() < b->Top(); });
  for (TCustomZfdPanelInGroup* p : panels) lb_Pages->Items()->AddObject(p->Caption(), p);
  if (!panels.empty()) lb_Pages->SetItemIndex(0);
}

// Makes the list order the real order in the group. It runs after each add, edit, delete and move,
// because each of these can change the order or a height that the later panels' places depend on.
void TPanelsInGroupFrame::Restack() {
  if (!PanelGroup) return;
  std::vector<TCustomZfdPanelInGroup*> listed;
  for (int i = 0; i < lb_Pages->Items()->Count(); ++i)
    if (TCustomZfdPanelInGroup* p = panelAt(i)) listed.push_back(p);
  if (listed.empty()) return;
  // Holds back the group's own aligning while the panels pass through temporary positions; it must
  // be paired with the EnableAlign at the end.
  PanelGroup->DisableAlign();
  // The group keeps its panels ordered by Top as they move: bringing each
  // to the front in reverse list order gives the list's order without two
  // panels ever sharing a Top; then each takes its place.
  for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
    // The minimum is taken over all the group's panels, afresh for each step, since the previous
    // step has just changed it. For A, B, C at 0, 30, 80, C goes to -1, B to -2 and A to -3.
    int front = (*it)->Top();
    for (const TCustomZfdPanelInGroup* p : PanelGroup->Panels()) front = std::min(front, p->Top());
    (*it)->SetTop(front - 1);
  }
  // Heights of 30, 50 and 20 give Tops of 0, 30 and 80.
  int top = 0;
  for (TCustomZfdPanelInGroup* p : listed) {
    p->SetTop(top);
    top += p->Height();
  }
  PanelGroup->EnableAlign();
}

// The document is a fresh, empty one that lives only for this call. The nested editor takes over
// the outer editor's PartKind, or 0 when there is no outer editor.
bool TPanelsInGroupFrame::EditPanel(TCustomZfdPanelInGroup* panel) {
  TNestedCompEdit editor(Editor, 0, 0);
  TDOMDocument document;
  editor->Setup(false, Editor ? Editor->PartKind : 0, &document, panel);
  return editor->Execute(&document, panel, {}) == mrOk;
}

void TPanelsInGroupFrame::btn_AddClick(TObject*) {
  if (!PanelGroup) return;
  TComponent* owner = PanelGroup->Owner();
  // The panel has to exist before the nested editor can work on it, so unlike a new sheet it is
  // created first and freed again when the editor is not closed with OK.
  TCustomZfdPanelInGroup* panel = PanelGroup->CreatePanel(owner);
  bool ok = false;
  try {
    panel->SetName(ComponentNameBase(owner, QStringLiteral("PIG")));
    panel->SetCaption(u8(SPageListsNewPage));
    ok = EditPanel(panel);
  } catch (...) {
    panel->Free();
    throw;
  }
  // Stands outside the try block so that the exception raised by Abort cannot reach the handler
  // above and free the panel twice. Abort also skips the list update below.
  if (!ok) {
    panel->Free();
    Abort();
  }
  lb_Pages->Items()->AddObject(panel->Caption(), panel);
  lb_Pages->SetItemIndex(lb_Pages->Items()->Count() - 1);
  Restack();
}

void TPanelsInGroupFrame::btn_EditClick(TObject*) {
  const int row = lb_Pages->ItemIndex();
  TCustomZfdPanelInGroup* panel = panelAt(row);
  // The nested editor runs as the last of these conditions, so it opens only for a valid row;
  // anything but OK leaves the row and the stacking alone.
  if (!PanelGroup || !panel || !EditPanel(panel)) return;
  lb_Pages->Items()->SetString(row, panel->Caption());
  Restack();
}

void TPanelsInGroupFrame::btn_DeleteClick(TObject*) {
  const int row = lb_Pages->ItemIndex();
  TCustomZfdPanelInGroup* panel = panelAt(row);
  if (!PanelGroup || !panel || !confirmDelete(panel->PanelControlCount())) return;
  // The row goes before the panel does, so the list never holds a pointer to a freed panel when
  // Restack reads it.
  lb_Pages->Items()->Delete(row);
  // The count is already the reduced one: deleting row 2 of three selects row 1, and deleting the
  // only row gives min(0, -1), which clears the selection.
  lb_Pages->SetItemIndex(std::min(row, lb_Pages->Items()->Count() - 1));
  panel->Free();
  Restack();
}

void TPanelsInGroupFrame::Move(int step) {
  const int row = lb_Pages->ItemIndex();
  const int to = row + step;
  if (!PanelGroup || !panelAt(row) || to < 0 || to >= lb_Pages->Items()->Count()) return;
  TStrings* items = lb_Pages->Items();
  std::vector<std::pair<QString, TObject*>> rows;
  // Text and panel are copied out as pairs before Clear empties the list, then put back in the new
  // order. Rows A, B, C with row 2 moved up become A, C, B, with row 1 selected.
  for (int i = 0; i < items->Count(); ++i) rows.emplace_back(items->Strings(i), items->Objects(i));
  std::swap(rows[size_t(row)], rows[size_t(to)]);
  items->Clear();
  for (const auto& [text, object] : rows) items->AddObject(text, object);
  lb_Pages->SetItemIndex(to);
  Restack();
}

// ---- the pages

TcePageCtrlFrame::TcePageCtrlFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 420);
  frm_Pages = Create<TPageControlPagesFrame>(this);
  frm_Pages->SetName(QStringLiteral("frm_Pages"));
  frm_Pages->SetParent(this);
  frm_Pages->SetAlign(alTop);
  frm_Pages->SetHeight(230);
  auto* p = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Options"));
  p->SetAlign(alClient);
  p->SetBevelOuter(bvNone);
  // Makes a drop-down and its label, naming the label after the box: cb_Style gives lbl_Style. The
  // first item is selected before any OnChange is attached, so building the page triggers no rule.
  auto combo = [&](const char* name, const char* caption, int top, std::initializer_list<const char*> items) {
    auto* l = MakeControl<TLabel>(this, p, l1(name).replace(0, 2, QStringLiteral("lbl")));
    l->SetCaption(u8(caption));
    l->SetBounds(270, top + 3, 200, 18);
    auto* c = MakeControl<TComboBox>(this, p, l1(name));
    c->SetStyle(csDropDownList);
    c->SetBounds(10, top, 250, 22);
    for (const char* i : items) c->Items()->Add(u8(i));
    c->SetItemIndex(0);
    return c;
  };
  auto check = [&](const char* name, const char* caption, int top) {
    auto* c = MakeControl<TCheckBox>(this, p, l1(name));
    c->SetCaption(u8(caption));
    c->SetBounds(10, top, 460, 20);
    return c;
  };
  // The item order here and in the style box must follow the enumerators, as loading and saving
  // convert between item index and enum value by a plain cast.
  cb_TabPosition = combo("cb_TabPosition", "محل عناوين صفحات", 6, {"بالا", "پايين", "راست", "چپ"});
  cb_TabPosition->OnChange = [this](TObject* s) { cb_TabPositionChange(s); };
  cb_Style = combo("cb_Style", "نحوه نمايش عناوين", 34, {"برگه", "تكمه", "تكمه مسطح"});
  cb_MultiLine = check("cb_MultiLine", "امكان نمايش عناوين صفحات در چند سطر", 62);
  cb_HotTrack = check("cb_HotTrack", "عناوين به عبور mouse حساس باشند", 86);
  cb_Themed = check("cb_Themed", "نمایش بر حسب Windows Theme", 110);
}

// Any position but the first forces the first style and multi-line titles, and locks both fields.
// Going back to the first position only unlocks them; the values they had before are not restored.
void TcePageCtrlFrame::cb_TabPositionChange(TObject*) {
  const bool first = cb_TabPosition->ItemIndex() <= 0;
  if (!first) {
    cb_Style->SetItemIndex(0);
    cb_MultiLine->SetChecked(true);
  }
  cb_Style->SetEnabled(first);
  cb_MultiLine->SetEnabled(first);
}

void TcePageCtrlFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  auto* pc = dynamic_cast<TZfdPageControl*>(component);
  if (!pc) return;
  frm_Pages->Fill(pc);
  cb_TabPosition->SetItemIndex(int(pc->TabPosition()));
  cb_Style->SetItemIndex(int(pc->Style()));
  cb_MultiLine->SetChecked(pc->MultiLine());
  cb_HotTrack->SetChecked(pc->HotTrack());
  cb_Themed->SetChecked(pc->ZfdThemed());
  // Run last, once all the fields are filled, so that the lock state fits the loaded position. For
  // a position other than the first, the forced values replace the loaded ones on the page.
  cb_TabPositionChange(cb_TabPosition);
}

void TcePageCtrlFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  auto* pc = dynamic_cast<TZfdPageControl*>(component);
  if (!pc) return;
  pc->SetHotTrack(cb_HotTrack->Checked());
  pc->SetMultiLine(cb_MultiLine->Checked());
  pc->SetZfdThemed(cb_Themed->Checked());
  pc->SetStyle(TTabStyle(cb_Style->ItemIndex()));
  pc->SetTabPosition(TTabPosition(cb_TabPosition->ItemIndex()));
}

TcePanelGroupFrame::TcePanelGroupFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor), HeaderFont(std::make_unique<TFont>()) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  frm_Pages = Create<TPanelsInGroupFrame>(this);
  frm_Pages->SetName(QStringLiteral("frm_Pages"));
  frm_Pages->SetParent(this);
  frm_Pages->SetAlign(alTop);
  frm_Pages->SetHeight(220);
  gb_Header = MakeControl<TGroupBox>(this, this, QStringLiteral("gb_Header"));
  gb_Header->SetAlign(alClient);
  gb_Header->SetCaption(u8(" تنظیمات مربوط به عنوان صفحهها "));
  auto label = [&](const char* name, const char* caption, int top) {
    auto* l = MakeControl<TLabel>(this, gb_Header, l1(name));
    l->SetCaption(u8(caption));
    l->SetBounds(300, top + 3, 160, 18);
  };
  label("lbl_Alignment", "جانمائي افقي متن", 20);
  cb_Alignment = MakeControl<TComboBox>(this, gb_Header, QStringLiteral("cb_Alignment"));
  cb_Alignment->SetStyle(csDropDownList);
  cb_Alignment->SetBounds(140, 20, 150, 22);
  for (const char* i : {"مطابق جهت محتوي", "مخالف جهت محتوي", "وسط"}) cb_Alignment->Items()->Add(u8(i));
  label("lbl_Height", "ارتفاع", 48);
  edt_Height = MakeControl<TZfdNumEdit>(this, gb_Header, QStringLiteral("edt_Height"));
  edt_Height->SetBounds(210, 48, 80, 22);
  cb_ParentFont = MakeControl<TCheckBox>(this, gb_Header, QStringLiteral("cb_ParentFont"));
  cb_ParentFont->SetCaption(u8("از قلم خاصي استفاده نشود"));
  cb_ParentFont->SetBounds(240, 78, 220, 20);
  // Uses btn_Font, which is created just below, so the box must not be clicked or checked before
  // that.
  cb_ParentFont->OnClick = [this](TObject*) { btn_Font->SetEnabled(!cb_ParentFont->Checked()); };
  btn_Font = MakeControl<TButton>(this, gb_Header, QStringLiteral("btn_Font"));
  btn_Font->SetCaption(u8("انتخاب قلم"));
  btn_Font->SetBounds(120, 76, 100, 24);
  btn_Font->OnClick = [this](TObject* s) { btn_FontClick(s); };
  dlg_Font = Create<TFontDialog>(this);
  rg_GradiantDir = MakeControl<TRadioGroup>(this, gb_Header, QStringLiteral("rg_GradiantDir"));
  rg_GradiantDir->SetCaption(u8(" تغییر رنگ تدریجی "));
  rg_GradiantDir->SetBounds(240, 106, 220, 70);
  rg_GradiantDir->Items()->Add(u8("به صورت افقی"));
  rg_GradiantDir->Items()->Add(u8("به صورت عمودی"));
  label("lbl_BaseColor", "از رنگ", 110);
  clb_BaseColor = MakeControl<TOrvaColorBox>(this, gb_Header, QStringLiteral("clb_BaseColor"));
  clb_BaseColor->SetBounds(10, 130, 180, 22);
  label("lbl_GradiantColor", "تا رنگ", 156);
  clb_GradiantColor = MakeControl<TOrvaColorBox>(this, gb_Header, QStringLiteral("clb_GradiantColor"));
  clb_GradiantColor->SetBounds(10, 176, 180, 22);
}

// Defined here, where Graphics.h is included, because unique_ptr needs the complete TFont to
// delete it.
TcePanelGroupFrame::~TcePanelGroupFrame() = default;

// The dialog works on its own copy of the font, so cancelling leaves HeaderFont as it was. The
// component sees the choice only in SaveToComponent.
void TcePanelGroupFrame::btn_FontClick(TObject*) {
  dlg_Font->Font()->Assign(HeaderFont.get());
  if (dlg_Font->Execute(Widget())) HeaderFont->Assign(dlg_Font->Font());
}

void TcePanelGroupFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  auto* g = dynamic_cast<TZfdPanelGroup*>(component);
  if (!g) return;
  frm_Pages->Fill(Editor, g);
  cb_Alignment->SetItemIndex(int(g->HeaderAlignment()));
  ce::SetNum(edt_Height, g->HeaderHeight());
  // While the parent font is in use, the group's own font is the starting point, so choosing a
  // special font begins from the one in effect.
  HeaderFont->Assign(g->HeaderParentFont() ? g->Font() : g->HeaderFont());
  cb_ParentFont->SetChecked(g->HeaderParentFont());
  // Set directly, so that the button's state does not depend on SetChecked running the box's
  // OnClick.
  btn_Font->SetEnabled(!g->HeaderParentFont());
  rg_GradiantDir->SetItemIndex(int(g->GradientDirection()));
  clb_BaseColor->SetSelected(g->GradientBaseColor());
  clb_GradiantColor->SetSelected(g->GradientColor());
}

void TcePanelGroupFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  auto* g = dynamic_cast<TZfdPanelGroup*>(component);
  if (!g) return;
  // A box with no selection reports -1, which max turns into the first value; the gradient
  // direction is handled the same way.
  g->SetHeaderAlignment(TAlignment(std::max(0, cb_Alignment->ItemIndex())));
  g->SetHeaderHeight(ce::NumOf(edt_Height));
  g->SetHeaderParentFont(cb_ParentFont->Checked());
  // A font chosen on the page is dropped when the parent font box is ticked at the time of saving.
  if (!g->HeaderParentFont()) g->HeaderFont()->Assign(HeaderFont.get());
  g->SetGradientDirection(TGradientDirection(std::max(0, rg_GradiantDir->ItemIndex())));
  g->SetGradientBaseColor(clb_BaseColor->Selected());
  g->SetGradientColor(clb_GradiantColor->Selected());
}

TcePanelInGroupFrame::TcePanelInGroupFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 200);
  auto label = [&](const char* name, const char* caption, int top) {
    auto* l = MakeControl<TLabel>(this, this, l1(name));
    l->SetCaption(u8(caption));
    l->SetBounds(330, top + 3, 140, 18);
  };
  label("lbl_Caption", "عنوان", 10);
  edt_Caption = MakeControl<TEdit>(this, this, QStringLiteral("edt_Caption"));
  edt_Caption->SetBounds(10, 10, 310, 22);
  label("lbl_Height", "ارتفاع", 40);
  edt_Height = MakeControl<TZfdNumEdit>(this, this, QStringLiteral("edt_Height"));
  edt_Height->SetBounds(240, 40, 80, 22);
  cb_Collapsed = MakeControl<TCheckBox>(this, this, QStringLiteral("cb_Collapsed"));
  cb_Collapsed->SetCaption(u8("به صورت \"بسته شده\" نمايش داده شود"));
  cb_Collapsed->SetBounds(10, 70, 460, 20);
  label("lbl_BiDiMode", "جهت محتويات", 100);
  cb_BiDiMode = MakeControl<TComboBox>(this, this, QStringLiteral("cb_BiDiMode"));
  cb_BiDiMode->SetStyle(csDropDownList);
  cb_BiDiMode->SetBounds(10, 100, 310, 22);
  for (const char* i : {"خنثي", "صريح - راست به چپ", "صريح - چپ به راست"}) cb_BiDiMode->Items()->Add(u8(i));
}

void TcePanelInGroupFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  auto* p = dynamic_cast<TCustomZfdPanelInGroup*>(component);
  if (!p) return;
  edt_Caption->SetText(p->Caption());
  // The Height of a collapsed panel is not its full one, so the field then shows ExpandedHeight
  // instead.
  ce::SetNum(edt_Height, p->Collapsed() ? p->ExpandedHeight() : p->Height());
  cb_Collapsed->SetChecked(p->Collapsed());
  cb_BiDiMode->SetItemIndex(ce::BiDiItem(p));
}

void TcePanelInGroupFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  auto* p = dynamic_cast<TCustomZfdPanelInGroup*>(component);
  if (!p) return;
  p->SetCaption(edt_Caption->GetText());
  p->SetHeight(ce::NumOf(edt_Height));
  p->SetCollapsed(cb_Collapsed->Checked());
  ce::SaveBiDi(p, cb_BiDiMode->ItemIndex());
}
