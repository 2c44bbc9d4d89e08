// The building blocks of the dialogs of this folder's master-detail
// reports (the detailed operations and the ledgers): labelled controls at
// their places on a page of the common width, pages and the frames that fill
// them, the code tree of a report's masters.
#pragma once

#include "accounting/accounts/ui/DetListDlg.h"
#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "accounting/ledgers/ui/TransMDRep.h"
#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/MstParams.h"

namespace transmdreps {

inline constexpr int kWidth = 560, kHeight = 420;
inline constexpr int kMaxLevel = 20;
inline constexpr int kMinIndent = 0, kMaxIndent = 50;
inline constexpr double kDefaultIndent = 12.0;

using ::u;

[[noreturn]] inline void fail(const QString& text) { throw Exception(text); }

inline TLabel* label(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  auto* l = PlaceControl<TLabel>(owner, parent, name, kWidth - 210, top + 2, 200, 20);
  l->SetCaption(u(caption));
  return l;
}

inline TCheckBox* check(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  auto* c = PlaceControl<TCheckBox>(owner, parent, name, 10, top, kWidth - 20, 22);
  c->SetCaption(u(caption));
  return c;
}

inline TComboBox* choices(TComponent* owner, TWinControl* parent, const char* name, int top, int width) {
  auto* c = PlaceControl<TComboBox>(owner, parent, name, kWidth - 220 - width, top, width, 24);
  c->SetStyle(csDropDownList);
  return c;
}

inline TZfdCodeEdit* codeEdit(TComponent* owner, TWinControl* parent, const char* name, int top, bool accounts) {
  auto* e = PlaceControl<TZfdCodeEdit>(owner, parent, name, kWidth - 400, top, 180, 24);
  AttachCodePicker(e, accounts);
  return e;
}

// The key stored with the chosen item; -1 without a choice.
inline int comboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

inline TTabSheet* sheet(TComponent* owner, TPageControl* pc, const char* name, const char* caption) {
  auto* ts = Create<TTabSheet>(owner);
  ts->SetName(QString::fromLatin1(name));
  ts->SetPageControl(pc);
  ts->SetCaption(u(caption));
  return ts;
}

template <class Frame>
Frame* embed(TComponent* owner, TWinControl* parent, const char* name) {
  auto* f = MakeControl<Frame>(owner, parent, QString::fromLatin1(name));
  f->SetAlign(alClient);
  return f;
}

// The conversion box and its unit, which only a ticked box enables.
inline void loadCnvCurr(TCheckBox* box, TComboBox* units, const TArtParams& a) {
  box->SetChecked(a.CnvCurr);
  box->SetEnabled(true);
  app().FillCurrUnitCombo(units, a.CnvCurrUnit);
  if (!a.CnvCurr && a.CnvCurrUnit <= 0)
    units->SetItemIndex(-1);
  units->SetEnabled(a.CnvCurr);
}

inline void checkCnvCurr(const TCheckBox* box, const TComboBox* units) {
  if (box->Checked() && comboKey(units) <= 0)
    fail(u(SNoCnvCurrUnit));
}

inline void saveCnvCurr(const TCheckBox* box, const TComboBox* units, TArtParams& a) {
  a.CnvCurr = box->Checked();
  a.CnvCurrUnit = a.CnvCurr ? comboKey(units) : 0;
}

inline TMstTreeParams& treeOf(TTransMDRepParams& p) {
  auto* t = dynamic_cast<TMstTreeParams*>(&p.MasterParams());
  if (!t)
    throw Exception(QStringLiteral("Sys Error: the report's masters are not of a code tree"));
  return *t;
}

}  // namespace transmdreps
