// The caption that belongs to another control and keeps its place beside
// it (`TZfdBoundLabel`), and what every control with such companions (the
// bound label, the speed buttons of Part of the edits) shares: companions
// take the control's parent, visibility, enabled state and direction, move
// with it and change sides when the screen is mirrored.
#pragma once

#include "controls/ZfdTypes.h"
#include "platform/ui/StdCtrls.h"

#include <vector>

class TZfdBoundLabel;
class TZfdBoundSpeedBtn;

// What a control offers its companions.
class IZfdCompanionOwner {
 public:
  virtual ~IZfdCompanionOwner() = default;
  virtual TZfdBoundLabel* CompanionLabel() const { return nullptr; }
  // Buttons in stacking order (each may be absent).
  virtual std::vector<TZfdBoundSpeedBtn*> CompanionButtons() const { return {}; }
  // Buttons stack outward (the data-aware edit) instead of all standing
  // directly beside the control.
  virtual bool ButtonsStack() const { return false; }
  // The edges a bound label steps around: the control's, widened by the
  // buttons that exist on each side.
  void LabelEdges(int& left, int& right) const;
  // A button of the control was made to exist.
  virtual void ButtonExistsChanged(TZfdBoundSpeedBtn* button) {}
  // Re-places the buttons after `from` (all with none) and then the label.
  void PlaceCompanions(const TZfdBoundSpeedBtn* from = nullptr) const;
};

// Reached through these so that this header needs not the button class.
bool ZfdButtonExists(const TZfdBoundSpeedBtn* b);
TControl* ZfdButtonControl(TZfdBoundSpeedBtn* b);
void ZfdToggleButtonPos(TZfdBoundSpeedBtn* b);

// The mirrored place when a screen's children are flipped.
TZfdLabelPos MirrorLabelPos(TZfdLabelPos pos);
// One of the left and right anchors set: it becomes the other.
void MirrorAnchors(TControl* control);

class TZfdBoundLabel : public TLabel {
  VIVUR_CLASS(TZfdBoundLabel)
 public:
  explicit TZfdBoundLabel(TComponent* owner);

  bool Exists() const { return exists_; }
  void SetExists(bool v);
  TZfdLabelPos LabelPos() const { return labelPos_; }
  // The setter of LabelPos and the placement routine.
  void SetLabelPos(TZfdLabelPos pos);
  bool FollowBoundedSize() const { return followBoundedSize_; }
  void SetFollowBoundedSize(bool v);
  int Spacing() const { return spacing_; }
  void SetSpacing(int v);
  int ZfdTop() const { return Top(); }
  void SetZfdTop(int v) { SetTop(v); }
  int ZfdLeft() const { return Left(); }
  void SetZfdLeft(int v) { SetLeft(v); }

  // Hidden while the owner's value is empty.
  bool HiddenForEmpty() const { return hiddenForEmpty_; }
  void SetHiddenForEmpty(bool v);
  // Visible = Exists and not hidden for an empty value (and the owner shown).
  void UpdateVisibility();
  TControl* BoundControl() const;

  void AdjustSize() override;

 private:
  bool exists_ = false;
  TZfdLabelPos labelPos_ = lpRU;
  bool followBoundedSize_ = false;
  int spacing_ = 3;
  bool hiddenForEmpty_ = false;
  bool placing_ = false;
};

// A control of `Base` with a bound label and buttons beside it. The derived
// class creates the companions and answers for them.
template <class Base>
class TZfdCompanions : public Base, public IZfdCompanionOwner {
 public:
  using Base::Base;

  void SetBounds(int left, int top, int width, int height) override {
    Base::SetBounds(left, top, width, height);
    this->PlaceCompanions();
  }
  void SetParent(TWinControl* parent) override {
    Base::SetParent(parent);
    ForEachExisting([parent](TControl* c) { c->SetParent(parent); });
    if (TZfdBoundLabel* l = CompanionLabel(); l && l->Exists()) l->UpdateVisibility();
    for (TZfdBoundSpeedBtn* b : CompanionButtons())
      if (ZfdButtonExists(b)) ZfdButtonControl(b)->Show();
    this->PlaceCompanions();
  }
  void SetVisible(bool v) override {
    Base::SetVisible(v);
    for (TZfdBoundSpeedBtn* b : CompanionButtons())
      if (ZfdButtonExists(b)) ZfdButtonControl(b)->SetVisible(v);
    if (TZfdBoundLabel* l = CompanionLabel()) l->UpdateVisibility();
  }
  void SetEnabled(bool v) override {
    Base::SetEnabled(v);
    ForEachExisting([v](TControl* c) { c->SetEnabled(v); });
  }
  void ChildFlipped() override {
    Base::ChildFlipped();
    FlipCompanions();
  }
  void Loaded() override {
    Base::Loaded();
    this->PlaceCompanions();
  }
  void Notification(TComponent* c, TOperation op) override {
    Base::Notification(c, op);
    if (op == TOperation::opRemove) CompanionRemoved(c);
  }

 protected:
  // The platform already swapped the anchors; the label and buttons follow.
  virtual void FlipCompanions() {
    for (TZfdBoundSpeedBtn* b : CompanionButtons())
      if (b) ZfdToggleButtonPos(b);
    if (TZfdBoundLabel* l = CompanionLabel()) l->SetLabelPos(MirrorLabelPos(l->LabelPos()));
  }
  virtual void CompanionRemoved(TComponent* c) {}
  void ApplyBiDiMode() override {
    Base::ApplyBiDiMode();
    if (!switchingBiDi_)
      if (TZfdBoundLabel* l = CompanionLabel()) l->SetBiDiMode(this->BiDiMode());
  }
  // Set while the control changes its own direction (the label stays).
  bool switchingBiDi_ = false;

 private:
  template <class F>
  void ForEachExisting(F f) {
    if (TZfdBoundLabel* l = CompanionLabel(); l && l->Exists()) f(l);
    for (TZfdBoundSpeedBtn* b : CompanionButtons())
      if (ZfdButtonExists(b)) f(ZfdButtonControl(b));
  }
};
