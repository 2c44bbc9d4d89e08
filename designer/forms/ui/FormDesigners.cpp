/*
 * Moves a stored design between its DFM text and the live design form, and sets what may be
 * inserted, selected, copied or deleted there. A screen part passes through a temporary TZfdFrame:
 * on writing, the controls go from the form into the frame and back again; on reading, they go
 * from the frame to the form for good. A print template stays on the form and is written as its
 * difference from ancestor_, a second form read from the same base text, so LoadTemplate must run
 * before GetDfmText for that comparison to exist. Both designers count positions from the right
 * edge, as their hosts read right to left.
 */
#include "designer/forms/ui/FormDesigners.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBoundLabel.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdPanelGroup.h"
#include "controls/ZfdTypes.h"
#include "designer/forms/ui/DefDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCGrids.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdTemplateReader.h"

#include <algorithm>
#include <cmath>

namespace {

// Moves `c` from one owner to another.
void ChangeOwner(TComponent* c, TComponent* from, TComponent* to) {
  // Removed before it is inserted, so that the component never stands in two owners' lists at
  // once.
  from->RemoveComponent(c);
  to->InsertComponent(c);
}

// `c` and every control inside it that `from` owns go to `to`.
void ChangeOwnerDeep(TControl* c, TComponent* from, TComponent* to) {
  // The owner is tested at each level, so the inner controls of a compound control that owns them
  // itself stay with it. The descent goes on even below such a control, as `from` may own
  // something deeper down.
  if (c->Owner() == from) ChangeOwner(c, from, to);
  if (auto* w = dynamic_cast<TWinControl*>(c))
    for (int i = 0; i < w->ControlCount(); ++i) ChangeOwnerDeep(w->Controls(i), from, to);
}

// Lays the look of the part from the design form onto the frame, or back.
void CopyFormLookToFrame(TRAFDForm* form, TZfdFrame* frame) {
  // The client size is used, so the design window's own border and title do not count as part of
  // the stored size.
  frame->SetWidth(form->ClientWidth());
  frame->SetHeight(form->ClientHeight());
  frame->SetBiDiMode(form->BiDiMode());
  frame->SetZfdAutoScroll(form->AutoScroll());
  frame->SetAutoSize(form->AutoSize());
  frame->SetColor(form->Color());
  frame->Font()->Assign(form->Font());
  frame->SetXMLData(form->XMLData);
  frame->SetCtl3D(form->Ctl3D());
  // The flags last: setting a value clears its flag. The frame has no
  // container, so a flag keeps the value written beside it.
  frame->SetParentBiDiMode(form->ParentBiDiMode());
  frame->SetParentColor(form->ParentColor());
  frame->SetParentFont(form->ParentFont());
  frame->SetParentCtl3D(form->StoredParentCtl3D);
}

// Values come first and the follow flags last, as in the other direction. A followed value copied
// here is only provisional: SetDfmText lets the host's look replace it right afterwards.
void CopyFrameLookToForm(TZfdFrame* frame, TRAFDForm* form) {
  form->SetClientWidth(frame->Width());
  form->SetClientHeight(frame->Height());
  form->SetBiDiMode(frame->BiDiMode());
  form->SetAutoScroll(frame->ZfdAutoScroll());
  form->SetAutoSize(frame->AutoSize());
  form->SetColor(frame->Color());
  form->Font()->Assign(frame->Font());
  form->XMLData = frame->XMLData();
  form->SetCtl3D(frame->Ctl3D());
  form->StoredParentCtl3D = frame->ParentCtl3D();
  form->SetFollowsHost(frame->ParentBiDiMode(), frame->ParentColor(), frame->ParentFont());
}

// Turns the design form's notifications off for a scope.
struct TQuietForm {
  // The end of the scope sets Notifications to true whatever it was before, so two of these on one
  // form must not be nested.
  TRAFDForm* form;
  explicit TQuietForm(TRAFDForm* f) : form(f) { form->Notifications = false; }
  ~TQuietForm() { form->Notifications = true; }
};

// Holds the design form's painting while controls move in or out of it.
struct TNoPaint {
  QWidget* w;
  // The earlier state is kept and put back, so a scope inside an already held one does not start
  // painting too early.
  bool was;
  explicit TNoPaint(QWidget* widget) : w(widget), was(widget->updatesEnabled()) { w->setUpdatesEnabled(false); }
  ~TNoPaint() { w->setUpdatesEnabled(was); }
};

// Disables aligning of a control for a scope.
struct TAlignOff {
  TWinControl* c;
  explicit TAlignOff(TWinControl* w) : c(w) { c->DisableAlign(); }
  ~TAlignOff() { c->EnableAlign(); }
};

// Treats the given point as the control's right edge and returns its left. With left 100 and width
// 41 the result is 60. A control that would start left of its container moves right in steps of 8:
// left 10 and width 40 give -29, then 3.
int RightToLeftLeft(int left, int width) {
  left = left + 1 - width;
  while (left < 0) left += 8;
  return left;
}

}  // namespace

// ---- TTabOrderList

void TTabOrderList::Record(TComponent* owner, TWinControl* container) {
  items_.clear();
  for (int i = 0; i < owner->ComponentCount(); ++i)
    if (auto* w = dynamic_cast<TWinControl*>(owner->Components(i)); w && w->Parent() == container)
      items_.push_back({w, w->TabOrder()});
  // The stable sort keeps controls with equal tab orders in the order in which the owner lists
  // them.
  std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
}

// Works from the smallest order up, so that each control is placed after those that come before
// it. Call it only once the controls have their new container, since a tab order counts within a
// container.
void TTabOrderList::Restore() const {
  for (const auto& [control, order] : items_) control->SetTabOrder(order);
}

// ---- TCtrlMover

void TCtrlMover::Move(TWinControl* source, TComponent* dest) {
  Source = source;
  Dest = dest;
  // Collected before anything moves, because SetParent takes a control out of the very list being
  // walked.
  std::vector<TControl*> children;
  for (int i = 0; i < source->ControlCount(); ++i)
    if (source->Controls(i)->Owner() == source) children.push_back(source->Controls(i));
  auto* destContainer = dynamic_cast<TWinControl*>(dest);
  for (TControl* c : children) {
    // If the destination is no windowed control, the controls change owner only and keep their
    // container.
    if (destContainer) c->SetParent(destContainer);
    ChangeOwnerDeep(c, source, dest);
  }
  // What is left after the controls have gone is announced and then moved too. The loop takes
  // index 0 each time, as the list shrinks with every move.
  if (source->ComponentCount() > 0) {
    ShowMessageDlg(QString::fromLatin1(SDsgnNonControlsInMove), mtInformation, MsgBtn(mbOK));
    while (source->ComponentCount() > 0) ChangeOwner(source->Components(0), source, dest);
  }
}

// ---- TZfdDesigner

TZfdDesigner::TZfdDesigner(int partKind, TBaseDefDlg* defDlg, TCustomForm* cmdForm, TBiDiMode hostBiDiMode,
                           TColor hostColor, const TFont* hostFont, bool hostCtl3D)
    : TBaseDesigner(defDlg, cmdForm, partKind, TDesignHostLook{hostBiDiMode, hostColor, hostFont, hostCtl3D}) {}

void TZfdDesigner::AfterConstruction() {
  TBaseDesigner::AfterConstruction();
  // Scrolling stays off until SetDfmText lays a part's own setting on the form.
  if (Form) Form->SetAutoScroll(false);
}

// No ancestor is given, so the whole frame is written and not just a difference.
QString TZfdDesigner::WriteFrame(TZfdFrame* frame) { return ComponentToDfmText(frame, nullptr); }

QString TZfdDesigner::GetDfmText() {
  // A form without components gives an empty text, whatever its colour or size. SetDfmText, in
  // turn, ignores an empty text and leaves the form as it stands.
  if (!Form || Form->ComponentCount() == 0) return QString();
  // Declared first so that it is destroyed last: by then moveBack has emptied it, and deleting it
  // takes no control along.
  std::unique_ptr<TZfdFrame> frame(Create<TZfdFrame>(nullptr));
  frame->SetName(QStringLiteral("ZfdFrame"));
  TCtrlMover mover;
  TTabOrderList tabs;
  CopyFormLookToFrame(Form, frame.get());
  TNoPaint noPaint(Form);
  TAlignOff formAlign(Form), frameAlign(frame.get());
  tabs.Record(Form, Form);
  // Remembered before the move, as the form may lose its active control once that control leaves
  // it.
  TWinControl* active = Form->ActiveControl();
  // Whatever happens while moving or writing, the controls come back to
  // the form: the frame must never take the design with it.
  struct MoveBack {
    TZfdDesigner* d;
    TZfdFrame* frame;
    const TTabOrderList& tabs;
    TWinControl* active;
    ~MoveBack() {
      TCtrlMover back;
      back.Move(frame, d->Form);
      tabs.Restore();
      if (active && active->Owner() == d->Form) d->Form->SetActiveControl(active);
    }
  } moveBack{this, frame.get(), tabs, active};
  mover.Move(Form, frame.get());
  tabs.Restore();
  if (active && active->Owner() == frame.get()) frame->SetZfdActiveControl(active);
  // The text is complete before the locals are destroyed. Then the controls go back first, and
  // only after that do aligning and painting resume.
  return WriteFrame(frame.get());
}

void TZfdDesigner::SetDfmText(const QString& text) {
  if (!Form || text.isEmpty()) return;
  std::unique_ptr<TZfdFrame> frame(Create<TZfdFrame>(nullptr));
  frame->SetDesigning(true);
  // The text is read into the frame before the form is touched, so an exception from reading
  // leaves the form as it was.
  ReadFormDefText(text, frame.get(), DefDlg ? DefDlg->FindComponentInstance : TFindComponentInstanceEvent());
  TQuietForm quiet(Form);
  CopyFrameLookToForm(frame.get(), Form);
  Form->TakeHostLookWhereFollowed({HostBiDiMode, HostColor, HostFont.get(), HostCtl3D});
  TTabOrderList tabs;
  {
    TNoPaint noPaint(Form);
    TAlignOff formAlign(Form);
    tabs.Record(frame.get(), frame.get());
    // Taken first: the frame forgets it as its owner lets it go.
    TWinControl* active = frame->ZfdActiveControl();
    // The design form is in the design state: what it takes on joins it.
    while (frame->ComponentCount() > 0) ChangeOwner(frame->Components(0), frame.get(), Form);
    // Owners have changed by now, but containers have not: the controls still sit in the frame.
    // They are listed first because SetParent shortens the frame's list.
    std::vector<TControl*> children;
    for (int i = 0; i < frame->ControlCount(); ++i) children.push_back(frame->Controls(i));
    for (TControl* c : children) c->SetParent(Form);
    tabs.Restore();
    if (active && active->Owner() == Form) Form->SetActiveControl(active);
  }
  Form->RaiseLayers();
}

void TZfdDesigner::AdjustInsertPos(TWinControl* container, TControl* control, int& width, int& left) {
  left = RightToLeftLeft(left, width);
  // Controls in a scroll box and aligned controls keep their anchors. The others swap the left
  // anchor for the right one, so that they hold their distance from the right edge.
  if (dynamic_cast<TScrollBox*>(container) || control->Align() != alNone) return;
  control->SetAnchors((control->Anchors() & ~(1u << akLeft)) | (1u << akRight));
}

bool TZfdDesigner::CanSelect(TComponent* c) {
  if (dynamic_cast<TTabSheet*>(c) || dynamic_cast<TDBCtrlPanel*>(c)) return false;
  // A panel can be selected only while it stands alone; inside a group it counts as part of the
  // group.
  if (auto* p = dynamic_cast<TCustomZfdPanelInGroup*>(c); p && p->PanelGroup()) return false;
  return true;
}

void TZfdDesigner::CheckInsertParent(TWinControl* container) {
  // Returning without an exception means the insertion is allowed. The group itself takes nothing;
  // a panel inside it does, as long as it is not collapsed.
  if (dynamic_cast<TCustomZfdPanelGroup*>(container))
    throw Exception(QString::fromUtf8(SDsgnNoInsertInPanelGroup));
  if (auto* p = dynamic_cast<TCustomZfdPanelInGroup*>(container); p && p->PanelGroup() && p->Collapsed())
    throw Exception(QString::fromUtf8(SDsgnNoInsertInCollapsed));
}

bool TZfdDesigner::IsDesignedControl() {
  if (TBaseDesigner::IsDesignedControl()) return true;
  auto* l = dynamic_cast<TZfdBoundLabel*>(HitControl);
  // A free label has a position of its own, so it is designed like a control even where the base
  // class does not count it as one.
  return l && l->LabelPos() == lpFree;
}

// ---- TZpdDesigner

TZpdDesigner::TZpdDesigner(TBaseDefDlg* defDlg, TCustomForm* cmdForm)
    : TBaseDesigner(defDlg, cmdForm, 0, TDesignHostLook{bdRightToLeft, clBtnFace, nullptr, true}) {}

namespace {
// Marks the component itself and everything it owns, at any depth. LoadTemplate calls it between
// reading the base text and the template's text, so components that only the template adds stay
// unmarked.
void MarkInherited(TComponent* c) {
  c->IncludeState(csInherited);
  for (int i = 0; i < c->ComponentCount(); ++i) MarkInherited(c->Components(i));
}
}  // namespace

void TZpdDesigner::LoadTemplate(const QString& text, TComponent* baseForm) {
  if (!Form) return;
  TQuietForm quiet(Form);
  BaseForm = baseForm;
  const TFindComponentInstanceEvent find = DefDlg ? DefDlg->FindComponentInstance : TFindComponentInstanceEvent();
  // A repeated load drops the old comparison form first, since the new base may differ or be null.
  if (ancestor_) {
    ancestor_->Free();
    ancestor_ = nullptr;
  }
  if (baseForm) {
    const QString baseText = ComponentToDfmText(baseForm, nullptr);
    // What the design is compared with when it is saved: the base form
    // read the same way onto a form made as the design form was, so that
    // only the template's own changes differ.
    ancestor_ = Create<TRAFDForm>(nullptr);
    // Border, position, bounds, look and name are made equal before reading; otherwise the design
    // form's own values would be written as changes of the template.
    ancestor_->SetBorderIcons(Form->BorderIcons());
    ancestor_->SetPosition(Form->Position());
    ancestor_->SetBounds(Form->Left(), Form->Top(), Form->Width(), Form->Height());
    ancestor_->TakeHostLook({HostBiDiMode, HostColor, HostFont.get(), HostCtl3D});
    ancestor_->SetName(Form->Name());
    ReadTemplateDfmText(baseText, ancestor_, find);
    ReadTemplateDfmText(baseText, Form, find);
    MarkInherited(Form);
  }
  if (!text.isEmpty()) ReadTemplateDfmText(text, Form, find);
  Form->SetDesigning(true);
  Form->SetCaption(GetFormCaption());
  // The caption set above belongs to the designer, not to the template. With the same one on both
  // forms it makes no difference to write.
  if (ancestor_) ancestor_->SetCaption(Form->Caption());
  Form->RaiseLayers();
}

TZpdDesigner::~TZpdDesigner() {
  if (ancestor_) ancestor_->Free();
}

// Nothing is drawn, although AlignToGrid does snap to steps of 5.
void TZpdDesigner::PaintGrid(TCanvas&) {}

// A band shows its contents zoomed, so the width is scaled before the left is worked out. Left
// 300, width 80 and zoom 50 give a shown width of 40 and a left of 261. The width passed in stays
// unscaled.
void TZpdDesigner::AdjustInsertPos(TWinControl* container, TControl* control, int& width, int& left) {
  if (auto* band = dynamic_cast<TBRCustomBand*>(container))
    left = RightToLeftLeft(left, width * band->Zoom() / 100);
  else
    left = RightToLeftLeft(left, width);
  if (auto* p = dynamic_cast<TBRPrintable*>(control); p && p->ZpdAlign() == npaAnchorLeft)
    p->SetZpdAlign(npaAnchorRight);
}

QString TZpdDesigner::GetDfmText() {
  if (!Form) return QString();
  const bool shown = Form->Visible();
  // Hidden while writing, so that its being on screen does not get into the text. Show brings it
  // back even if writing throws.
  Form->SetVisible(false);
  struct Show {
    TRAFDForm* f;
    bool on;
    ~Show() {
      if (on) f->SetVisible(true);
    }
  } show{Form, shown};
  return ComponentToDfmText(Form, ancestor_ ? static_cast<TComponent*>(ancestor_) : BaseForm);
}

bool TZpdDesigner::CanSelect(TComponent* c) {
  if (dynamic_cast<TCustomBandReport*>(c)) return false;
  if (auto* b = dynamic_cast<TBRCustomBand*>(c)) return b->BandEditMode == bemBoth || b->BandEditMode == bemTemplate;
  return true;
}

void TZpdDesigner::CheckInsertParent(TWinControl* container) {
  auto* band = dynamic_cast<TBRCustomBand*>(container);
  if (!band) throw Exception(QString::fromUtf8(SZpdInsertOnlyInBands));
  // These are the modes that CanSelect does not accept either: a band closed to the template can
  // be neither selected nor filled.
  if (band->BandEditMode == bemMetaData || band->BandEditMode == bemNone)
    throw Exception(QString::fromUtf8(SZpdBandNotDefinable));
}

void TZpdDesigner::CheckCopy() {
  // A single band in the selection refuses the whole copy, the other components included.
  for (TComponent* c : Selection.List())
    if (dynamic_cast<TBRCustomBand*>(c)) throw Exception(QString::fromUtf8(SZpdBandsNoClipboard));
}

bool TZpdDesigner::PasteClassAllowed(const TClassInfo& cls) { return ZpdTemplateClassAllowed(cls); }

bool TZpdDesigner::IsDesignedControl() {
  if (TBaseDesigner::IsDesignedControl()) return true;
  auto* l = dynamic_cast<TZpdBoundLabel*>(HitControl);
  return l && l->LabelPos() == lpFree;
}

void TZpdDesigner::AlignToGrid() {
  if (!Form) return;
  const bool rtl = Form->UseRightToLeftReading();
  bool aligned = false;
  for (TComponent* x : Selection.List()) {
    auto* p = dynamic_cast<TBRPrintable*>(x);
    auto* band = p ? dynamic_cast<TBRCustomBand*>(p->Parent()) : nullptr;
    if (!band) continue;
    TBRPrintableSize* size = p->Size();
    // Rounds to the nearest multiple of 5: a top of 12.4 becomes 10, and 12.5 becomes 15.
    size->SetTop(std::trunc((size->GetTop() + 2.5) / 5) * 5);
    if (rtl) {
      const double bandWidth = band->Size()->Width();
      // Right to left, the right edge is snapped instead. In a band 190 wide, left 100 and width
      // 41 leave 49 on the right; n is 10, so the gap becomes 50 and the left 99.
      const double n = std::trunc((bandWidth - size->GetLeft() - size->GetWidth() + 2.5) / 5);
      size->SetLeft(bandWidth - 5 * n - size->GetWidth());
    } else {
      size->SetLeft(std::trunc((size->GetLeft() + 2.5) / 5) * 5);
    }
    aligned = true;
  }
  if (aligned) Modified();
}

void TZpdDesigner::DeleteSelection() {
  for (TComponent* c : Selection.List())
    if (dynamic_cast<TBRCustomBand*>(c)) {
      // One band stops the deletion altogether. It is reported by a message, not an exception, and
      // nothing has been deleted at that point.
      ShowMessageDlg(QString::fromUtf8(SZpdBandsNoDelete), mtError, MsgBtn(mbOK));
      return;
    }
  TBaseDesigner::DeleteSelection();
}
