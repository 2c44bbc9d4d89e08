/*
 * Edits how a designed control is placed: its alignment, anchors, sizes, start and, where they
 * apply, the alignment, direction and scrolling of its content. LoadFromComponent works out the
 * kind of control, shows the panels that suit it and lets loadPosition fill the fields. While the
 * page is open, a change of alignment sets the matching anchors, and updateEnabled greys whatever
 * that alignment decides by itself. SaveToComponent picks a branch by the same kinds and writes
 * through savePosition. SingleLine and Section, set on loading, steer the later steps, so a
 * control must be loaded before it is saved.
 */
#include "designer/forms/ui/LayoutFrame.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBImage.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdDrawBox.h"
#include "controls/ZfdLabel.h"
#include "designer/forms/ui/CePropAccess_p.h"
#include "designer/forms/ui/Designer.h"
#include "designer/forms/ui/ZDEditor.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

#include <algorithm>

namespace {

// The position of a text is the number of its fill mode: the combo's item index is cast to
// TCeFillMode, and the splitter's message picks its text by the mode. Reordering the texts would
// change what gets saved.
constexpr const char* fillModeTexts[] = {"انجام نشود",         "فضاي بالا را پر كند", "فضاي پائين را پر كند",
                                         "فضاي چپ را پر كند", "فضاي راست را پر كند", "تمام فضا را پر كند"};

template <class T>
bool layoutFrameIS(const TPersistent* c) {
  // Descendants of T count as well, so the order of tests matters wherever one tested class could
  // derive from another.
  return c->InheritsFrom(T::StaticClassInfo());
}
// The layout page's id in the screen catalogue: the classes that get it.
constexpr int LayoutPageId = 2;

// These two kinds have both an Alignment and a Layout property, so they share their panels and
// their branches in loading and saving.
bool isLabelLike(const TPersistent* c) { return layoutFrameIS<TZfdLabel>(c) || layoutFrameIS<TZfdDBText>(c); }

// The anchors an alignment gives a control.
TAnchors alignAnchors(TCeFillMode mode) {
  // An aligned control is tied to the side it lies on and to both ends of that side; fmTop gives
  // left, top and right. The default covers fmNone, with left and top. savePosition starts from
  // the same sets, so page and control agree.
  switch (mode) {
    case fmTop: return AnchorsOf({akLeft, akTop, akRight});
    case fmBottom: return AnchorsOf({akLeft, akRight, akBottom});
    case fmLeft: return AnchorsOf({akLeft, akTop, akBottom});
    case fmRight: return AnchorsOf({akRight, akTop, akBottom});
    case fmClient: return AnchorsOf({akLeft, akTop, akRight, akBottom});
    default: return AnchorsOf({akLeft, akTop});
  }
}

TAnchors withAnchor(TAnchors anchors, TAnchorKind kind, bool on) {
  // Each kind is the number of a bit in the set. Only that bit changes: taking akRight out of
  // left, top and right leaves left and top, and taking out a missing side changes nothing.
  return on ? anchors | (1u << kind) : anchors & ~(1u << kind);
}

}  // namespace

VIVUR_DEFINE_CLASS(TceLayoutFrame, TceFrame, nullptr, [](auto&) {})

TceLayoutFrame::TceLayoutFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 420);
  gb_Place = MakeControl<TGroupBox>(this, this, QStringLiteral("gb_Place"));
  gb_Place->SetAlign(alTop);
  gb_Place->SetHeight(236);
  gb_Place->SetCaption(u8("   مكان و اندازه    "));
  auto label = [this](TWinControl* parent, const char* name, const char* caption, int top, int left) {
    auto* l = MakeControl<TLabel>(this, parent, l1(name));
    l->SetCaption(u8(caption));
    l->SetBounds(left + 86, top + 3, 120, 18);
    return l;
  };
  auto num = [this](TWinControl* parent, const char* name, int top, int left) {
    auto* e = MakeControl<TZfdNumEdit>(this, parent, l1(name));
    e->SetBounds(left, top, 80, 22);
    return e;
  };
  auto check = [this](TWinControl* parent, const char* name, const char* caption, int top, int left) {
    auto* c = MakeControl<TCheckBox>(this, parent, l1(name));
    c->SetCaption(u8(caption));
    c->SetBounds(left, top, 220, 20);
    return c;
  };
  // The first item is selected at once, so a combo with fixed items starts with a valid index.
  auto combo = [this](TWinControl* parent, const char* name, int top, std::initializer_list<const char*> items) {
    auto* c = MakeControl<TComboBox>(this, parent, l1(name));
    c->SetStyle(csDropDownList);
    c->SetBounds(10, top, 300, 22);
    for (const char* i : items) c->Items()->Add(u8(i));
    c->SetItemIndex(0);
    return c;
  };
  label(gb_Place, "lbl_Align", "تعيين به طور خودكار", 20, 260);
  cb_Align = combo(gb_Place, "cb_Align", 20, {});
  // The combo was made empty because its texts come from the shared array, so the selection has to
  // be made again once the items exist.
  for (const char* t : fillModeTexts) cb_Align->Items()->Add(u8(t));
  cb_Align->SetItemIndex(0);
  // Hooked up after the first selection, since the handler reaches anchor boxes and number fields
  // that are created only further down.
  cb_Align->OnChange = [this](TObject* s) { cb_AlignChange(s); };
  cb_AnchorRight = check(gb_Place, "cb_AnchorRight", "فاصله از جداره راست ثابت بماند", 52, 240);
  cb_AnchorLeft = check(gb_Place, "cb_AnchorLeft", "فاصله از جداره چپ ثابت بماند", 52, 10);
  cb_AnchorTop = check(gb_Place, "cb_AnchorTop", "فاصله از جداره بالا ثابت بماند", 76, 240);
  cb_AnchorBottom = check(gb_Place, "cb_AnchorBottom", "فاصله از جداره پائين ثابت بماند", 76, 10);
  cb_AnchorTop->OnClick = [this](TObject* s) { cb_AnchorTopClick(s); };
  cb_AnchorBottom->OnClick = [this](TObject* s) { cb_AnchorBottomClick(s); };
  lbl_Width = label(gb_Place, "lbl_Width", "عرض", 108, 240);
  edt_Width = num(gb_Place, "edt_Width", 108, 240);
  lbl_Height = label(gb_Place, "lbl_Height", "ارتفاع", 108, 10);
  edt_Height = num(gb_Place, "edt_Height", 108, 10);
  lbl_Top = label(gb_Place, "lbl_Top", "نقطه شروع از بالا", 138, 240);
  edt_Top = num(gb_Place, "edt_Top", 138, 240);
  lbl_Left = label(gb_Place, "lbl_Left", "نقطه شروع از چپ", 138, 10);
  edt_Left = num(gb_Place, "edt_Left", 138, 10);
  lbl_MinWidth = label(gb_Place, "lbl_MinWidth", "حداقل عرض", 168, 240);
  edt_MinWidth = num(gb_Place, "edt_MinWidth", 168, 240);
  lbl_MinHeight = label(gb_Place, "lbl_MinHeight", "حداقل ارتفاع", 168, 10);
  edt_MinHeight = num(gb_Place, "edt_MinHeight", 168, 10);
  btn_Draw = MakeControl<TButton>(this, gb_Place, QStringLiteral("btn_Draw"));
  btn_Draw->SetCaption(u8("رسم جدول"));
  btn_Draw->SetBounds(10, 200, 100, 26);
  btn_Draw->OnClick = [this](TObject* s) { btn_DrawClick(s); };

  auto panel = [this](const char* name, int height) {
    auto* p = MakeControl<TPanel>(this, this, l1(name));
    p->SetAlign(alTop);
    p->SetHeight(height);
    p->SetBevelOuter(bvNone);
    return p;
  };
  pnl_Alignment = panel("pnl_Alignment", 30);
  label(pnl_Alignment, "lbl_Alignment", "جانمائي افقي", 4, 260);
  // The item index is read from and written to the Alignment property without any mapping, so the
  // order of these texts must stay that of the property's values. The same holds for the Layout
  // combo below.
  cb_Alignment = combo(pnl_Alignment, "cb_Alignment", 4, {"مطابق جهت محتوي", "مخالف جهت محتوي", "وسط"});
  pnl_Layout = panel("pnl_Layout", 30);
  label(pnl_Layout, "lbl_Layout", "جانمائي عمودي", 4, 260);
  cb_Layout = combo(pnl_Layout, "cb_Layout", 4, {"بالا", "وسط", "پائين"});
  pnl_BiDiMode = panel("pnl_BiDiMode", 30);
  label(pnl_BiDiMode, "lbl_BiDiMode", "جهت محتويات", 4, 260);
  cb_BiDiMode = combo(pnl_BiDiMode, "cb_BiDiMode", 4, {"خنثي", "صريح - راست به چپ", "صريح - چپ به راست"});
  pnl_AutoSizeScroll = panel("pnl_AutoSizeScroll", 30);
  cb_AutoScroll = check(pnl_AutoSizeScroll, "cb_AutoScroll", "امكان جابجائي محتويات با لغزش (Scroll)", 4, 160);
  cb_AutoScroll->SetWidth(310);

  // A working copy of the drawing: the drawing editor changes this one, and the designed control
  // receives it only in SaveToComponent.
  DrawBox = Create<TZfdDrawBox>(this);
}

TCeFillMode TceLayoutFrame::GetFillMode() const {
  // With nothing selected the index is -1, which the clamp turns into fmNone.
  return TCeFillMode(std::clamp(cb_Align->ItemIndex(), int(fmNone), int(fmClient)));
}

void TceLayoutFrame::SetFillMode(TCeFillMode mode) {
  // Choosing the current mode again does nothing, so anchors the user has ticked by hand are not
  // reset to the defaults.
  if (mode == GetFillMode()) return;
  cb_Align->SetItemIndex(mode);
  // The handler is run directly so that anchors and enabled fields follow. It may also refuse the
  // mode and fall back to fmNone.
  cb_AlignChange(cb_Align);
}

// Leaves enabled only what the fill mode does not decide. With fmLeft these are the right anchor
// and the width; the other anchors, the height and the start are greyed. A section keeps both
// sizes editable in every mode, matching savePosition, but never its top and bottom anchors.
void TceLayoutFrame::updateEnabled() {
  const TCeFillMode m = GetFillMode();
  cb_AnchorRight->SetEnabled(m == fmNone || m == fmLeft);
  cb_AnchorLeft->SetEnabled(m == fmNone || m == fmRight);
  cb_AnchorTop->SetEnabled((m == fmNone || m == fmBottom) && !Section);
  cb_AnchorBottom->SetEnabled((m == fmNone || m == fmTop) && !Section);
  const bool width = m == fmNone || m == fmLeft || m == fmRight || Section;
  const bool height = m == fmNone || m == fmTop || m == fmBottom || Section;
  lbl_Width->SetEnabled(width);
  edt_Width->SetEnabled(width);
  lbl_Height->SetEnabled(height);
  edt_Height->SetEnabled(height);
  for (TControl* c : std::initializer_list<TControl*>{lbl_Top, edt_Top, lbl_Left, edt_Left})
    c->SetEnabled(m == fmNone);
}

void TceLayoutFrame::setDefaultAnchors(TCeFillMode mode) {
  const TAnchors a = alignAnchors(mode);
  cb_AnchorLeft->SetChecked(a & (1u << akLeft));
  cb_AnchorRight->SetChecked(a & (1u << akRight));
  // The bottom first: with the single-line rule the top one wins.
  cb_AnchorBottom->SetChecked(a & (1u << akBottom));
  cb_AnchorTop->SetChecked(a & (1u << akTop));
}

void TceLayoutFrame::btn_DrawClick(TObject*) {
  if (!TZDEditor::Execute(DrawBox))
    return;
  // The drawing editor may have changed the size. SaveToComponent writes these fields after
  // assigning the drawing, so old numbers left here would override the new size.
  edt_Width->SetAsInteger(DrawBox->Width());
  edt_Height->SetAsInteger(DrawBox->Height());
}

void TceLayoutFrame::cb_AlignChange(TObject*) {
  // While loadPosition fills the page the choice is not the user's: asking CheckAutoFill or
  // setting default anchors then would replace what the control really has.
  if (!loading_) {
    const TCeFillMode mode = GetFillMode();
    // Only a real fill mode has to be agreed by the editor, and a page without an editor accepts
    // it unasked. A refusal puts the combo back to fmNone.
    if (mode != fmNone && Editor && !Editor->CheckAutoFill()) {
      cb_Align->SetItemIndex(fmNone);
    } else {
      setDefaultAnchors(mode);
    }
  }
  // Comes last so that the enabled fields follow the mode that finally stands, even after a
  // refusal.
  updateEnabled();
}

void TceLayoutFrame::cb_AnchorTopClick(TObject*) {
  // A single-line control tied to both top and bottom would be stretched in height, so ticking one
  // box unticks the other. The other box's handler acts only on a ticked box, so the two cannot
  // call each other endlessly.
  if (SingleLine && cb_AnchorTop->Checked()) cb_AnchorBottom->SetChecked(false);
}

void TceLayoutFrame::cb_AnchorBottomClick(TObject*) {
  if (SingleLine && cb_AnchorBottom->Checked()) cb_AnchorTop->SetChecked(false);
}

void TceLayoutFrame::loadPosition(TControl* control) {
  loading_ = true;
  // Fill modes and alignments share their numbers, as savePosition's cast back relies on. An
  // alignment beyond fmClient is shown as fmClient.
  TCeFillMode mode = TCeFillMode(std::clamp(int(control->Align()), int(fmNone), int(fmClient)));
  if (Section) {
    // A section's mode comes from the editor's PartKind and not from its own Align: 1 and 2 show
    // as top, 3 as client, 4 and 5 as bottom. Another number, or no editor, shows as none.
    const int kind = Editor ? Editor->PartKind : 0;
    mode = kind == 1 || kind == 2 ? fmTop : kind == 3 ? fmClient : kind == 4 || kind == 5 ? fmBottom : fmNone;
  }
  cb_Align->SetItemIndex(mode);
  // The anchors are the control's own, not the defaults of its mode, so a side freed or tied
  // earlier is shown as it was saved.
  const TAnchors a = control->Anchors();
  cb_AnchorLeft->SetChecked(a & (1u << akLeft));
  cb_AnchorRight->SetChecked(a & (1u << akRight));
  cb_AnchorBottom->SetChecked(a & (1u << akBottom));
  cb_AnchorTop->SetChecked(a & (1u << akTop));
  ce::SetNum(edt_Width, control->Width());
  ce::SetNum(edt_Height, control->Height());
  ce::SetNum(edt_MinWidth, control->Constraints()->MinWidth());
  ce::SetNum(edt_MinHeight, control->Constraints()->MinHeight());
  ce::SetNum(edt_Top, control->Top());
  ce::SetNum(edt_Left, control->Left());
  loading_ = false;
  updateEnabled();
}

void TceLayoutFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  auto* control = dynamic_cast<TControl*>(component);
  const std::vector<int> ids = ScreenFrameIds(component);
  // SaveToComponent makes the same test, so a component that does not get this page is neither
  // shown nor changed.
  if (!control || std::find(ids.begin(), ids.end(), LayoutPageId) == ids.end()) return;
  // Both flags must be set before loadPosition, because the anchor handlers and updateEnabled read
  // them.
  SingleLine = layoutFrameIS<TZfdDBEdit>(control) || layoutFrameIS<TZfdDBComboBox>(control) ||
               layoutFrameIS<TZfdDBLookupComboBox>(control);
  Section = layoutFrameIS<TRAFDForm>(control);
  const bool image = layoutFrameIS<TZfdDBImage>(control);
  btn_Draw->SetVisible(layoutFrameIS<TZfdDrawBox>(control));
  lbl_Height->SetVisible(!SingleLine);
  edt_Height->SetVisible(!SingleLine);
  lbl_MinHeight->SetVisible(!SingleLine);
  edt_MinHeight->SetVisible(!SingleLine);
  pnl_Alignment->SetVisible(isLabelLike(control) || layoutFrameIS<TZfdDBMemo>(control));
  pnl_Layout->SetVisible(isLabelLike(control));
  pnl_BiDiMode->SetVisible(!image && !layoutFrameIS<TZfdBevel>(control) && !layoutFrameIS<TZfdImage>(control) &&
                           !layoutFrameIS<TZfdDrawBox>(control) && !layoutFrameIS<TZfdSplitter>(control));
  pnl_AutoSizeScroll->SetVisible(Section);
  // updateEnabled never touches this combo, so the state set here lasts through loadPosition;
  // grids and sections are locked after it.
  cb_Align->SetEnabled(!layoutFrameIS<TZfdBitBtn>(control) && !image);

  bool direction = true;
  if (auto* draw = dynamic_cast<TZfdDrawBox*>(control)) {
    DrawBox->Assign(draw);
  } else if (isLabelLike(control)) {
    cb_Alignment->SetItemIndex(ce::Get(control, QStringLiteral("Alignment")).toInt());
    cb_Layout->SetItemIndex(ce::Get(control, QStringLiteral("Layout")).toInt());
  } else if (layoutFrameIS<TZfdDBMemo>(control)) {
    cb_Alignment->SetItemIndex(ce::Get(control, QStringLiteral("Alignment")).toInt());
  } else if (image) {
    // An image field never fills a space nor stretches between two sides;
    // the editor gives these back on Cancel.
    if (Editor) Editor->ComponentChangedOnLoad();
    control->SetAlign(alNone);
    TAnchors a = control->Anchors();
    // When opposite sides are both anchored the left and the top one stay: all four anchors become
    // left and top. SaveToComponent refuses such pairs for an image field, so loading must not
    // show one.
    if ((a & (1u << akLeft)) && (a & (1u << akRight))) a = withAnchor(a, akRight, false);
    if ((a & (1u << akTop)) && (a & (1u << akBottom))) a = withAnchor(a, akBottom, false);
    control->SetAnchors(a);
    // The direction panel is hidden for image fields and their branch in SaveToComponent writes no
    // direction, so none is read.
    direction = false;
  }
  // Runs after the branch above so that an image field is shown with the alignment and anchors it
  // has just been given.
  loadPosition(control);
  if (layoutFrameIS<TZfdDBGrid>(control))
    cb_Align->SetEnabled(false);
  if (Section) {
    cb_AutoScroll->SetChecked(ce::Get(control, QStringLiteral("AutoScroll")).toBool());
    cb_Align->SetEnabled(false);
  }
  if (direction) cb_BiDiMode->SetItemIndex(ce::BiDiItem(control));
}

// Writes only what the mode leaves open, the counterpart of updateEnabled. The alignment goes in
// before anchors and sizes, and a single-line control's height and minimum height are never
// written.
void TceLayoutFrame::savePosition(TControl* control) {
  control->Constraints()->SetMinWidth(ce::NumOf(edt_MinWidth));
  if (!SingleLine) control->Constraints()->SetMinHeight(ce::NumOf(edt_MinHeight));
  const TCeFillMode mode = GetFillMode();
  // A section's mode on the page was derived from its part, so it is not written back as an
  // alignment.
  if (!Section) control->SetAlign(TAlign(mode));
  auto saveHeight = [&] {
    if (!SingleLine) control->SetHeight(ce::NumOf(edt_Height));
  };
  // The anchors the alignment gives, with the one side the mode leaves free
  // from its box.
  auto anchorsWith = [&](TAnchorKind free, const TCheckBox* box) {
    // With fmTop and the bottom box ticked, left, top and right gain bottom, so all four sides are
    // anchored. The boxes of the fixed sides are not consulted.
    control->SetAnchors(withAnchor(alignAnchors(mode), free, box->Checked()));
  };
  switch (mode) {
    case fmNone: {
      // Free anchors and a free position need an unaligned control. One that is still aligned
      // after the assignment above is refused before its anchors and box are written.
      if (!Section && control->Align() != alNone) throw Exception(l1(SLayoutAnchorsOfAligned));
      TAnchors a = 0;
      a = withAnchor(a, akLeft, cb_AnchorLeft->Checked());
      a = withAnchor(a, akTop, cb_AnchorTop->Checked());
      a = withAnchor(a, akRight, cb_AnchorRight->Checked());
      a = withAnchor(a, akBottom, cb_AnchorBottom->Checked());
      control->SetAnchors(a);
      control->SetWidth(ce::NumOf(edt_Width));
      control->SetTop(ce::NumOf(edt_Top));
      control->SetLeft(ce::NumOf(edt_Left));
      saveHeight();
      break;
    }
    case fmTop:
    case fmBottom:
      if (mode == fmTop)
        anchorsWith(akBottom, cb_AnchorBottom);
      else
        anchorsWith(akTop, cb_AnchorTop);
      // Along a top or bottom side the width follows from the alignment; only a section takes it
      // from the field.
      if (Section) control->SetWidth(ce::NumOf(edt_Width));
      saveHeight();
      break;
    case fmLeft:
    case fmRight:
      if (mode == fmLeft)
        anchorsWith(akRight, cb_AnchorRight);
      else
        anchorsWith(akLeft, cb_AnchorLeft);
      control->SetWidth(ce::NumOf(edt_Width));
      if (Section) saveHeight();
      break;
    case fmClient:
      // A control that fills everything gets neither anchors nor sizes from the page. A section is
      // not aligned here, so its sizes still are written.
      if (Section) {
        control->SetWidth(ce::NumOf(edt_Width));
        saveHeight();
      }
      break;
  }
}

void TceLayoutFrame::SaveDirection(TControl* control) const { ce::SaveBiDi(control, cb_BiDiMode->ItemIndex()); }

void TceLayoutFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  auto* control = dynamic_cast<TControl*>(component);
  const std::vector<int> ids = ScreenFrameIds(component);
  if (!control || std::find(ids.begin(), ids.end(), LayoutPageId) == ids.end()) return;
  if (auto* draw = dynamic_cast<TZfdDrawBox*>(control)) {
    // The drawing is assigned first so that the position, size and direction on the page have the
    // last word.
    draw->Assign(DrawBox);
    savePosition(control);
    SaveDirection(control);
    draw->Invalidate();
  } else if (isLabelLike(control)) {
    savePosition(control);
    SaveDirection(control);
    ce::Set(control, QStringLiteral("Alignment"), qint64(cb_Alignment->ItemIndex()));
    ce::Set(control, QStringLiteral("Layout"), qint64(cb_Layout->ItemIndex()));
  } else if (layoutFrameIS<TZfdDBMemo>(control)) {
    savePosition(control);
    SaveDirection(control);
    ce::Set(control, QStringLiteral("Alignment"), qint64(cb_Alignment->ItemIndex()));
  } else if (layoutFrameIS<TZfdDBImage>(control)) {
    // Both checks come before savePosition, so a refused combination leaves the control as it was.
    if (cb_AnchorLeft->Checked() && cb_AnchorRight->Checked()) throw Exception(u8(SLayoutImageHorz));
    if (cb_AnchorTop->Checked() && cb_AnchorBottom->Checked()) throw Exception(u8(SLayoutImageVert));
    savePosition(control);
  } else if (Section) {
    savePosition(control);
    SaveDirection(control);
    ce::Set(control, QStringLiteral("AutoScroll"), cb_AutoScroll->Checked());
  } else if (layoutFrameIS<TZfdSplitter>(control)) {
    const TCeFillMode mode = GetFillMode();
    // A splitter has to lie along one side, so no alignment and filling everything are both
    // refused, with the text of the chosen mode in the message, before anything is written.
    if (mode == fmNone || mode == fmClient) throw Exception(u8(SLayoutSplitterMode).arg(u8(fillModeTexts[mode])));
    savePosition(control);
    SaveDirection(control);
  } else {
    // Bevels and plain images come here too. Their direction panel is hidden, but its combo was
    // filled on loading, so the item written is the one read from the control.
    savePosition(control);
    SaveDirection(control);
  }
}
