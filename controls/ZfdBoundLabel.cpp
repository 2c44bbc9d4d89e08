/*
 * Keeps a label, and the buttons beside the same control, in place around that control. SetExists,
 * the spacing and size-following setters and AdjustSize end in SetLabelPos, which works out the
 * bounds afresh from the control's current rectangle. PlaceCompanions moves the buttons first and
 * the label last, because a label at the side steps around the buttons through LabelEdges. The
 * mirror helpers swap left and right when a screen is flipped.
 */
#include "controls/ZfdBoundLabel.h"

#include "controls/ZfdBoundBtns.h"

// The implementing class must also be a TControl, as the cast result is used unchecked. For a
// control at left 100, 50 wide, with one existing right button 20 wide and spacing 3, the edges
// come out as 100 and 173.
void IZfdCompanionOwner::LabelEdges(int& left, int& right) const {
  auto* self = dynamic_cast<const TControl*>(this);
  left = self->Left();
  right = self->Left() + self->Width();
  for (TZfdBoundSpeedBtn* b : CompanionButtons()) {
    if (!b || !b->Exists()) continue;
    if (b->BtnPos() == bpLeft)
      left -= b->Width() + b->Spacing();
    else
      right += b->Width() + b->Spacing();
  }
}

void IZfdCompanionOwner::PlaceCompanions(const TZfdBoundSpeedBtn* from) const {
  bool after = from == nullptr;
  for (TZfdBoundSpeedBtn* b : CompanionButtons()) {
    if (!b) continue;
    if (after) b->UpdatePosition();
    // The flag is set after the placement test, so `from` itself stays where it is and the buttons
    // later in the list move.
    if (b == from) after = true;
  }
  // Passing the current position is not idle: the setter is also the placement routine, so this
  // lays the label out again.
  if (TZfdBoundLabel* l = CompanionLabel()) l->SetLabelPos(l->LabelPos());
}

TZfdLabelPos MirrorLabelPos(TZfdLabelPos pos) {
  switch (pos) {
    case lpUL: return lpUR;
    case lpUR: return lpUL;
    case lpRU: return lpLU;
    case lpLU: return lpRU;
    case lpR: return lpL;
    case lpL: return lpR;
    case lpRD: return lpLD;
    case lpLD: return lpRD;
    case lpDR: return lpDL;
    case lpDL: return lpDR;
    default: return pos;
  }
}

void MirrorAnchors(TControl* c) {
  const TAnchors a = c->Anchors();
  const bool l = a & (1u << akLeft), r = a & (1u << akRight);
  // The exclusive or flips both bits, which swaps them when exactly one is set. A control anchored
  // to both sides or to neither is left alone, since flipping would turn both into none and none
  // into both.
  if (l != r) c->SetAnchors(a ^ ((1u << akLeft) | (1u << akRight)));
}

VIVUR_DEFINE_CLASS(TZfdBoundLabel, TLabel, nullptr, [](TClassBuilder<TZfdBoundLabel>& b) {
  b.Prop("Exists", TPropKind::Boolean, &TZfdBoundLabel::Exists, &TZfdBoundLabel::SetExists).Def(0);
  b.Enum("LabelPos", ZfdLabelPosInfo(), &TZfdBoundLabel::LabelPos, &TZfdBoundLabel::SetLabelPos).Def(lpRU);
  b.Prop("FollowBoundedSize", TPropKind::Boolean, &TZfdBoundLabel::FollowBoundedSize,
         &TZfdBoundLabel::SetFollowBoundedSize)
      .Def(0);
  b.Prop("Spacing", TPropKind::Integer, &TZfdBoundLabel::Spacing, &TZfdBoundLabel::SetSpacing).Def(3);
  // At the other positions the coordinates are computed from the control, so storing them would
  // serve nothing.
  const auto freeOnly = [](const TPersistent* o) { return static_cast<const TZfdBoundLabel*>(o)->LabelPos() == lpFree; };
  b.Prop("ZfdTop", TPropKind::Integer, &TZfdBoundLabel::ZfdTop, &TZfdBoundLabel::SetZfdTop).StoredIf(freeOnly);
  b.Prop("ZfdLeft", TPropKind::Integer, &TZfdBoundLabel::ZfdLeft, &TZfdBoundLabel::SetZfdLeft).StoredIf(freeOnly);
  // The label follows its owner's direction; its place and visibility
  // derive from the owner and Exists.
  b.Republish("BiDiMode").NotStored();
  b.Republish("ParentBiDiMode").NotStored();
  b.Republish("Left").NotStored();
  b.Republish("Top").NotStored();
  b.Republish("Visible").NotStored();
  b.Republish("FocusControl").NotStored();
})

TZfdBoundLabel::TZfdBoundLabel(TComponent* owner) : TLabel(owner) {
  SetName(QStringLiteral("SubLabel"));
  SetCaption(QString());
  TLabel::SetVisible(false);
  if (auto* w = dynamic_cast<TWinControl*>(owner)) SetFocusControl(w);
}

TControl* TZfdBoundLabel::BoundControl() const { return dynamic_cast<TControl*>(Owner()); }

void TZfdBoundLabel::SetExists(bool v) {
  exists_ = v;
  TControl* c = BoundControl();
  if (v) {
    if (c) {
      SetParent(c->Parent());
      SetBiDiMode(c->BiDiMode());
      SetEnabled(c->Enabled());
    }
    UpdateVisibility();
  } else {
    Hide();
    SetParent(nullptr);
  }
  // Placement is skipped while the label does not exist, so a newly existing label catches up here
  // with moves made in the meantime.
  SetLabelPos(labelPos_);
}

void TZfdBoundLabel::SetHiddenForEmpty(bool v) {
  if (hiddenForEmpty_ == v) return;
  hiddenForEmpty_ = v;
  UpdateVisibility();
}

void TZfdBoundLabel::UpdateVisibility() {
  TControl* c = BoundControl();
  SetVisible(exists_ && !hiddenForEmpty_ && (!c || c->Visible()));
}

void TZfdBoundLabel::SetFollowBoundedSize(bool v) {
  followBoundedSize_ = v;
  SetLabelPos(labelPos_);
}

void TZfdBoundLabel::SetSpacing(int v) {
  spacing_ = v;
  SetLabelPos(labelPos_);
}

// A new size shifts labels that are centred or aligned by their far edge, so the place is worked
// out again. A call arriving while SetLabelPos is placing returns at its placing_ guard.
void TZfdBoundLabel::AdjustSize() {
  TLabel::AdjustSize();
  SetLabelPos(labelPos_);
}

void TZfdBoundLabel::SetLabelPos(TZfdLabelPos pos) {
  labelPos_ = pos;
  // A label that does not exist takes its place when it is made to; until
  // then it keeps only a size that follows the control's (the size is
  // stored), so moving a control does not lay out its hidden label.
  if (placing_ || HasState(csLoading) || (!exists_ && !followBoundedSize_)) return;
  TControl* c = BoundControl();
  if (!c) return;
  placing_ = true;
  int left = Left(), top = Top(), width = Width(), height = Height();
  // These range tests depend on the enum's order: above, right, below, left. A value added in the
  // middle of TZfdLabelPos would join whichever side encloses it.
  const bool above = pos <= lpUR, right = pos >= lpRU && pos <= lpRD, below = pos >= lpDR && pos <= lpDL,
             leftSide = pos >= lpLD && pos <= lpLU;
  // The size is settled before the position, because the formulas below use the label's new width
  // and height.
  if (followBoundedSize_) {
    if (above || below)
      width = c->Width();
    else
      height = c->Height();
  }
  if (exists_) {
    int leftEdge = c->Left(), rightEdge = c->Left() + c->Width();
    if (auto* owner = dynamic_cast<IZfdCompanionOwner*>(c)) owner->LabelEdges(leftEdge, rightEdge);
    if (above) top = c->Top() - height - spacing_;
    if (right) left = rightEdge + spacing_;
    if (below) top = c->Top() + c->Height() + spacing_;
    if (leftSide) left = leftEdge - width - spacing_;
    // The first step set the distance from the control; this one aligns along its side. Labels
    // above or below align to the control's own rectangle, not to the edges widened by buttons: a
    // 30 wide label at lpU over a control at left 100, 50 wide, goes to 110.
    switch (pos) {
      case lpUL: case lpDL: left = c->Left(); break;
      case lpU: case lpD: left = c->Left() + (c->Width() - width) / 2; break;
      case lpUR: case lpDR: left = c->Left() + c->Width() - width; break;
      case lpRU: case lpLU: top = c->Top(); break;
      case lpR: case lpL: top = c->Top() + (c->Height() - height) / 2; break;
      case lpRD: case lpLD: top = c->Top() + c->Height() - height; break;
      case lpFree: break;
    }
  }
  SetBounds(left, top, width, height);
  placing_ = false;
}
