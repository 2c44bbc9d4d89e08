/*
 * Ties an OK or Cancel button to the editing state of its data source. The data link's callbacks
 * end in UpdateEnabled, while the stored flags feed UpdateKind; Loaded runs both again once the
 * streamed values are in. A click first posts or cancels the record and only then runs the base
 * click, so a record that is refused stops it.
 */
#include "controls/ZfdBitBtn.h"

#include "core/ui/OrvaCDS.h"
#include "platform/ui/Forms.h"

void TZfdBtnDataLink::ActiveChanged() { button_->UpdateEnabled(); }
void TZfdBtnDataLink::EditingChanged() { button_->UpdateEnabled(); }

VIVUR_DEFINE_CLASS(TZfdBitBtn, TBitBtn, CreatableFactory<TZfdBitBtn>(), [](TClassBuilder<TZfdBitBtn>& b) {
  b.Ref<TDataSetDef>("DataSetDef", &TZfdBitBtn::DataSetDef, &TZfdBitBtn::SetDataSetDef);
  b.Prop("ZfdEndsModal", TPropKind::Boolean, &TZfdBitBtn::ZfdEndsModal, &TZfdBitBtn::SetZfdEndsModal).Def(1);
  b.Prop("ZfdCancel", TPropKind::Boolean, &TZfdBitBtn::ZfdCancel, &TZfdBitBtn::SetZfdCancel).Def(0);
  b.Prop("ZfdKeyActive", TPropKind::Boolean, &TZfdBitBtn::ZfdKeyActive, &TZfdBitBtn::SetZfdKeyActive).Def(1);
  b.Prop("XMLData", TPropKind::WideString, &TZfdBitBtn::XMLData, &TZfdBitBtn::SetXMLData);
  // Derived from the three flags.
  for (const char* name : {"Kind", "ModalResult", "Default", "Cancel", "Glyph"}) b.Republish(name).NotStored();
})

TZfdBitBtn::TZfdBitBtn(TComponent* owner) : TBitBtn(owner) {
  UpdateKind();
  UpdateEnabled();
}

// Detaches the link while the button is still whole, because the link's callbacks call
// UpdateEnabled on it.
TZfdBitBtn::~TZfdBitBtn() { link_.SetDataSource(nullptr); }

void TZfdBitBtn::SetDataSetDef(TDataSetDef* v) {
  // Asks to be told when the definition is freed, so that Notification can clear the pointer kept
  // here.
  if (v) v->FreeNotification(this);
  dataSetDef_ = v;
}

void TZfdBitBtn::SetZfdEndsModal(bool v) {
  endsModal_ = v;
  UpdateKind();
  UpdateEnabled();
}

void TZfdBitBtn::SetZfdCancel(bool v) {
  cancel_ = v;
  UpdateKind();
  UpdateEnabled();
}

void TZfdBitBtn::SetZfdKeyActive(bool v) {
  keyActive_ = v;
  UpdateKind();
}

void TZfdBitBtn::SetDataSource(TDataSource* v) {
  if (v) v->FreeNotification(this);
  link_.SetDataSource(v);
  UpdateEnabled();
}

void TZfdBitBtn::Notification(TComponent* c, TOperation op) {
  TBitBtn::Notification(c, op);
  if (op != TOperation::opRemove) return;
  // Goes through the setter, not just the link, so that the button is also disabled or enabled
  // anew without its source.
  if (c == link_.DataSource()) SetDataSource(nullptr);
  if (c == dataSetDef_) dataSetDef_ = nullptr;
}

void TZfdBitBtn::Loaded() {
  TBitBtn::Loaded();
  UpdateKind();
  UpdateEnabled();
}

// The kind sets modal result, default and cancel; the flags then decide
// them. The caption stays what it was.
void TZfdBitBtn::UpdateKind() {
  // While loading, the flags may be only partly read; Loaded calls this again when they are
  // complete.
  if (HasState(csLoading)) return;
  const QString caption = Caption();
  if (cancel_) {
    SetKind(bkCancel);
    SetModalResult(endsModal_ ? mrCancel : mrNone);
    SetCancel(keyActive_);
    SetDefault(false);
  } else {
    SetKind(bkOK);
    SetModalResult(endsModal_ ? mrOk : mrNone);
    SetDefault(keyActive_);
    SetCancel(false);
  }
  SetCaption(caption);
}

bool TZfdBitBtn::IsDataEditing() const {
  TDataSet* ds = link_.DataSet();
  return link_.Active() && ds && ds->CanModify() && link_.Editing();
}

void TZfdBitBtn::UpdateEnabled() {
  const bool editing = IsDataEditing();
  // OK works only during editing, so it starts disabled until a source is bound. Cancel also stays
  // enabled when it ends a modal form, as there must be a way out with nothing to cancel.
  SetEnabled(cancel_ ? editing || endsModal_ : editing);
}

void TZfdBitBtn::Click() {
  TDataSource* src = link_.DataSource();
  TDataSet* ds = link_.DataSet();
  if (IsDataEditing() && src && src->State() != TDataSetState::dsInactive && ds) {
    auto* orva = dynamic_cast<TOrvaCDS*>(ds);
    try {
      if (cancel_) {
        ds->Cancel();
        // With AutoApply the pending updates are dropped too, after the record's own edit is
        // cancelled.
        if (orva && orva->AutoApply) orva->CancelUpdates();
      } else if (orva) {
        orva->PostOrCancel();
      } else {
        ds->CheckBrowseMode();
      }
    } catch (const Exception& e) {
      // A refused record keeps the dialog open, the record in its editing
      // state, and says why.
      ShowException(e);
      return;
    }
  }
  TBitBtn::Click();
}
